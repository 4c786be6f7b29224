#pragma once
// Fields that a file keeps as whole numbers: counts, element numbers, classes,
// priorities, months, years, codes. Every reader of such a field takes it through
// these, so that all of them agree on what a whole number is: a number in any of the
// files' forms ("2", "2.0", "02", "+2", "2E1", blanks around it) without a fraction,
// that its target holds. A fraction ("2.5") is damage, refused by the reader with
// its file and line; it is never rounded to a neighbouring number.

#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <string_view>

#include "core/base/formato.h"

namespace velk {

enum class CampoEntero {
    Entero,      // read into the target
    NoEsNumero,  // the field is not one number
    Fraccion,    // a number with a fraction
    NoCabe,      // a whole number the target cannot hold
};

// A value already read as a number, into the integer type T.
template <std::integral T>
CampoEntero fValorEntero(double valor, T& destino) {
    if (valor != std::trunc(valor)) return std::isfinite(valor) ? CampoEntero::Fraccion : CampoEntero::NoEsNumero;
    if (!(valor >= static_cast<double>(std::numeric_limits<T>::min()) &&
          valor <= static_cast<double>(std::numeric_limits<T>::max())))
        return CampoEntero::NoCabe;
    destino = static_cast<T>(valor);
    return CampoEntero::Entero;
}

// A field's text (as fLeerDouble reads it), into the integer type T.
template <std::integral T>
CampoEntero fLeerCampoEntero(std::string_view campo, T& destino) {
    double v = 0;
    if (!fLeerDouble(campo, v)) return CampoEntero::NoEsNumero;
    return fValorEntero(v, destino);
}

// What a reader says of a field that is not a whole number, after the file and the
// line: se esperaba un número entero en lugar de "2.5".
std::string fEsperabaEntero(std::string_view campo);

}  // namespace velk
