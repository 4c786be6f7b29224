#pragma once
// Fields that a file keeps as whole numbers: counts, element numbers, classes,
// priorities, months, years, codes. Every reader of such a field takes it through
// these, so that all of them agree on what a whole number is: a number in any of the
// files' forms ("2", "2.0", "02", "+2", "2E1", blanks around it) without a fraction,
// that its target holds. A fraction ("2.5") is damage, refused by the reader with
// its file and line; it is never rounded to a neighbouring number.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/base/formato.h"

namespace velk {

enum class CampoEntero {
    Entero,      // read into the target
    NoEsNumero,  // the field is not one number
    Fraccion,    // a number with a fraction
    NoCabe,      // a whole number the target cannot hold
};

// A value already read as a number, into the integer type T. From 2^53 on a double
// no longer holds every whole number, so the value may not be the one written: it
// is a number the target cannot hold (plain digits are read exactly below).
template <std::integral T>
CampoEntero fValorEntero(double valor, T& destino) {
    if (valor != std::trunc(valor)) return std::isfinite(valor) ? CampoEntero::Fraccion : CampoEntero::NoEsNumero;
    constexpr double kExacto = 9007199254740992.0;  // 2^53
    // Both bounds are exact as doubles: the least value is a power of two (or 0),
    // and the greatest is checked as below the power of two above it.
    const double tope = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!(valor >= static_cast<double>(std::numeric_limits<T>::min()) && valor < tope && std::fabs(valor) < kExacto))
        return CampoEntero::NoCabe;
    destino = static_cast<T>(valor);
    return CampoEntero::Entero;
}

// A field's text (as fLeerDouble reads it), into the integer type T: plain digits
// exactly (the 64-bit edges included), any other form of a whole number below 2^53.
template <std::integral T>
CampoEntero fLeerCampoEntero(std::string_view campo, T& destino) {
    // Plain digits are taken exactly: a double holds 53 bits of them.
    long long exacto = 0;
    if (fLeerEntero(campo, exacto)) {
        if (!std::in_range<T>(exacto)) return CampoEntero::NoCabe;
        destino = static_cast<T>(exacto);
        return CampoEntero::Entero;
    }
    double v = 0;
    if (!fLeerDouble(campo, v)) return CampoEntero::NoEsNumero;
    return fValorEntero(v, destino);
}

// A value rounded to the nearest whole number, halves to the even neighbour (2.5
// gives 2, 3.5 gives 4), when a 16-bit field holds it; none beyond it or for no
// number. For a value the program computes or a count it takes rounded; a number
// the planner types into a whole field goes through `fEnteroDeCampo`
// (core/base/numero_tecleado.h), which refuses a fraction.
std::optional<std::int16_t> fRedondeo16(double valor);
// The same, cut to the field's nearer end beyond it (0 for no number). Only for a
// slot of the drawing that holds no one's data, where the cut is harmless: a window
// size or scale read from a scheme, a marker size or a pen width of a chart's page.
std::int16_t fRedondeo16Acotado(double valor);

// What a reader says of a field that is not a whole number, after the file and the
// line: se esperaba un número entero en lugar de "2.5".
std::string fEsperabaEntero(std::string_view campo);

}  // namespace velk
