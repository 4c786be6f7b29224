#pragma once
// The flat element list built from the element records, in the order in which the
// reader of the case's mode lists them: a simulation case reservoirs, conduits of
// types 1 to 5, each demand with its aquifer pumping and its intakes, returns,
// hydro plants, recharges, inflows, aquifers, additional pumpings and restriction
// indicators; an optimisation case reservoirs, inflows, conduits of type 1,
// demands, returns, the recharge and pumping entries of the demands and aquifers.

#include <vector>

#include "core/case/registros.h"

namespace velk {

std::vector<tElementoLista> fListaDesdeRegistros();
// Replaces the flat list (and its count) with `fListaDesdeRegistros`.
void pListaDesdeRegistros();

}  // namespace velk
