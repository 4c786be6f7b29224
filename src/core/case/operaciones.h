#pragma once
// Operations that keep the case tables consistent: the flat element list look-up
// and the rotation of the monthly tables. The intake list has its own home,
// core/case/tomas.h, and the network nodes' model numbering
// core/case/numeracion_modelo.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

// Puts an entry in the flat element list after the entry `ultimo` and moves `ultimo`
// to it, growing the list (and `gNumElemLista`) when the reserved size is used up.
void pAgregarALista(std::int16_t& ultimo, const std::string& nombre, std::int16_t numero, std::int16_t clase);

// The index of an element's entry in the flat element list, or -99.
// Class codes below 20 look for that class and number; a code 20 or above looks for
// the number formed by the digits of `numero` followed by those of `clase` - 20
// (positive for codes 20 and 51, negative for the others), so an intake is found as
// class 20 + its position with its demand's number.
std::int16_t fPosicionEnLista(std::int16_t clase, std::int16_t numero);

// Rotates every monthly table when the first month of the hydrological year changes
// from `anterior` to `nuevo` (both 1..P).
void pRotarMeses(std::int16_t anterior, std::int16_t nuevo);
// For each new period position 1..P, the previous position that holds the same
// calendar month.
Arreglo<std::int16_t> fPosicionesRotadas(std::int16_t anterior, std::int16_t nuevo, std::int16_t periodos);

}  // namespace velk
