#pragma once
// The flat element list: an entry appended, an element's entry found, and the list
// built from the element records, in the order in which the reader of the case's mode
// lists them: a simulation case reservoirs, conduits of types 1 to 5, each demand with
// its aquifer pumping and its intakes, returns, hydro plants, recharges, inflows,
// aquifers, additional pumpings and restriction indicators; an optimisation case
// reservoirs, inflows, conduits of type 1, demands, returns, the recharge and pumping
// entries of the demands and aquifers.

#include <cstdint>
#include <string>
#include <vector>

#include "core/case/registros.h"

namespace velk {

std::vector<tElementoLista> fListaDesdeRegistros();
// Replaces the flat list (and its count) with `fListaDesdeRegistros`.
void pListaDesdeRegistros();

// Puts an entry in the flat element list after the entry `ultimo` and moves `ultimo`
// to it, growing the list (and `gNumElemLista`) when the reserved size is used up.
void pAgregarALista(std::int16_t& ultimo, const std::string& nombre, std::int16_t numero, std::int16_t clase);

// The index of an element's entry in the flat element list, or -99.
// Class codes below 20 look for that class and number; a code 20 or above looks for
// the number formed by the digits of `numero` followed by those of `clase` - 20
// (positive for codes 20 and 51, negative for the others), so an intake is found as
// class 20 + its position with its demand's number.
std::int16_t fPosicionEnLista(std::int16_t clase, std::int16_t numero);

}  // namespace velk
