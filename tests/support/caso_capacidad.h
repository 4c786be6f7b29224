#pragma once
// A simulation case at the drawing capacity, made in code with the case tables and
// saved by the program's writers: for the tests, the benchmarks, the fuzz seeds and
// the tool casegen. Not part of the program.
//
// The case repeats a module of the basin (two reservoirs, four plain nodes, two
// inflows, a demand with five intakes and its return, a plant, a recharge, a pumping
// and six aquifers of the model kinds, with conduits of types 1 to 5), chained by
// conduits; the drawn nodes left over are aquifers of the
// remaining model kinds (one with its own data file), the drawn lines left over are
// further conduits. It has restriction indicators with common and per-period tables
// (the file "derivu.avz") and an inflow series file with a column per inflow.

#include <string>

#include "core/session/resultado_caso.h"

namespace velk {

// The tables of a case of `nudos` drawn nodes and as many drawn lines (at least 18,
// at most 510) and `anios` years, with the case folder `carpeta` (ending in "/");
// writes there its inflow series file "Apo.apo" and the aquifer data files.
void pConstruirCasoCapacidad(const std::string& carpeta, long nudos = 510, long anios = 50);

// Builds the case and saves it as `carpeta` + "Capacidad.rhs".
ResultadoCaso fGuardarCasoCapacidad(const std::string& carpeta, long nudos = 510, long anios = 50);

}  // namespace velk
