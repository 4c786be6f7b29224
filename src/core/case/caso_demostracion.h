#pragma once
// The demonstration case of the program: a small basin built in code, saved by the
// program's own writers into samples/ and opened by the run command when no case is
// given.

#include <string>

#include "core/case/caso.h"

namespace velk {

// Resets the case tables, fills them with the demonstration basin and writes its
// inflow series file into `carpeta` (ending in "/").
void pConstruirCasoDemostracion(const std::string& carpeta);

// Builds the demonstration case and saves it as `carpeta` + "Cuenca.rhs".
ResultadoCaso fGuardarCasoDemostracion(const std::string& carpeta);

// The optimisation demonstration case: the same basin reduced to one reservoir, two
// inflows of one series file, two conduits, two demands and a return, saved as
// `carpeta` + "Cuenca.rho".
void pConstruirCasoOptimizacion(const std::string& carpeta);
ResultadoCaso fGuardarCasoOptimizacion(const std::string& carpeta);

}  // namespace velk
