/*
 * Rounds computed values into 16-bit integers and words the message for a field that is not a
 * whole number.
 */
#include "core/base/campo_entero.h"

#include "core/base/cadenas.h"
#include "core/base/textos.h"

namespace velk {

std::optional<std::int16_t> fRedondeo16(double valor) {
    std::int16_t n = 0;
    if (fValorEntero(std::nearbyint(valor), n) != CampoEntero::Entero) return std::nullopt;
    return n;
}

std::int16_t fRedondeo16Acotado(double valor) {
    if (const auto n = fRedondeo16(valor)) return *n;
    // NaN compares false with 0, so without this test it would come out as 32767.
    if (std::isnan(valor)) return 0;
    return valor < 0 ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int16_t>::max();
}

std::string fEsperabaEntero(std::string_view campo) {
    return fTexto(1877) + "\"" + fCita(campo) + "\"";
}

}  // namespace velk
