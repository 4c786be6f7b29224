#pragma once
// The demonstration case of the program: a small basin built in code, saved by the
// program's own writers into samples/ and opened by the run command when no case is
// given.

#include <string>

#include "core/session/resultado_caso.h"

namespace velk {

// Resets the case tables, fills them with the demonstration basin and writes its
// inflow series file into `carpeta` (ending in "/").
void pConstruirCasoDemostracion(const std::string& carpeta);

// Building blocks of a case made in code (the demonstration case, the big cases of
// the tests and benchmarks). A drawn node of class `clase` with its number within the
// class, at (x, y), with its label; answers its drawing index.
long fNudoDibujo(std::int16_t clase, std::int16_t numero, double x, double y, const std::string& nombre);
// A drawn network node (class 10) of kind `tipo` (1 plain, 2 reservoir, 4 final),
// numbered next within its class, with its model node name.
long fNudoRed(std::int16_t tipo, double x, double y, const std::string& nombre);
// A straight drawn line of class `clase` from drawn node `desde` to `hasta`, numbered
// next within its class, with its label (hidden when empty).
void pLineaDibujo(std::int16_t clase, long desde, long hasta, const std::string& nombre);

// Builds the demonstration case and saves it as `carpeta` + "Cuenca.rhs".
ResultadoCaso fGuardarCasoDemostracion(const std::string& carpeta);

// The optimisation demonstration case: the same basin reduced to one reservoir, two
// inflows of one series file, two conduits, two demands and a return, saved as
// `carpeta` + "Cuenca.rho".
void pConstruirCasoOptimizacion(const std::string& carpeta);
ResultadoCaso fGuardarCasoOptimizacion(const std::string& carpeta);

}  // namespace velk
