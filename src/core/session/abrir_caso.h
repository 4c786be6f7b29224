#pragma once
// The case's open entry point: the reset of every subsystem, the reads of the case's
// files, the risk data; and the reopening of an imported outside scheme.

#include <string>

#include "core/session/resultado_caso.h"

namespace velk {

// Opens the case of the scheme file `ruta`: resets the case tables, takes the scheme
// file's folder as the case folder and reads, for "*.rhs", the control file
// "Datos.dat" (a missing one is shown and the opening goes on), the options file, the
// series names and the physical data file with its drawing section and companion
// files; for "*.rho", the options file and the optimisation data files. On failure
// the case tables are reset.
ResultadoCaso fAbrirCaso(const std::string& ruta);

// Reopens a recent outside scheme: the case reset, the globals of the import and
// its reopen sequence (no backups). On failure the case tables are reset.
bool fReabrirEsquemaExterno(const std::string& ruta);

}  // namespace velk
