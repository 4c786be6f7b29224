#include "core/base/campo_entero.h"

#include "core/base/cadenas.h"

namespace velk {

std::string fEsperabaEntero(std::string_view campo) {
    return "se esperaba un número entero en lugar de \"" + fCita(campo) + "\"";
}

}  // namespace velk
