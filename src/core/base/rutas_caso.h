#pragma once
// The one rule by which every reader joins a name a case file gives to the case
// folder (the names of "Datos.dat", an aquifer's own data file, an optimisation
// inflow's series file). `fRutaLeida` (core/base/archivos.h) then finds the file on
// disk.

#include <string>

namespace velk {

// A full path: one that starts at "/" (or "\"), or a drive-letter path ("C:\...") of a
// case written on Windows. Any other name a case file gives is relative to the case
// folder, a name that holds ":" further on too ("cuenca:2026/Acu.dat").
bool fRutaCompleta(const std::string& nombre);
// A name read from a case file as a path: "\" becomes "/", a full path stands as it
// is, any other name follows the case folder. Nothing is looked up on disk.
std::string fRutaDeCaso(const std::string& nombre, const std::string& carpetaCaso);

}  // namespace velk
