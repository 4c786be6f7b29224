#pragma once
// The core's opening sequences. The case's open entry point `fAbrirCaso`: the reset
// of every subsystem, the reads of the case's files, the risk data. Around it, the
// opening and reopening from the menus and the recent-files list (`fLeerCasoDeRuta`,
// with the backup copies of a reopened case's files), the reopening of an imported
// outside scheme, and the close-case reset. The window side, which asks for the file
// before it creates the scheme window, is gui/app/abrir.h.

#include <string>

#include "core/session/resultado_caso.h"

namespace velk {

// The text `gTipoEsquema` holds after a case was closed: it matches no scheme kind
// and is not empty, so that a later new case is saved through "Guardar como".
inline constexpr const char* kTipoEsquemaCerrado = ":   Modo = \"";

// Opens the case of the scheme file `ruta`: resets the case tables, takes the scheme
// file's folder as the case folder and reads, for "*.rhs", the control file
// "Datos.dat" (a missing one is shown and the opening goes on), the options file, the
// series names and the physical data file with its drawing section and companion
// files; for "*.rho", the options file and the optimisation data files; then sets
// every case file name (`pSetearNombresArch`). On failure the case tables are reset.
ResultadoCaso fAbrirCaso(const std::string& ruta);

// Reopens a recent outside scheme: the case reset, the globals of the import and
// its reopen sequence (no backups), then its read-back (`fImportadoSeAbre`). On
// failure the case tables are reset.
bool fReabrirEsquemaExterno(const std::string& ruta);

// Backup of file F: F.bak (when it exists) is copied over F.bak.bak, then F over
// F.bak. Answers whether the copies were made (a missing F makes none; when F.bak
// cannot be moved on, F.bak is left as it was).
bool fRespaldarArchivo(const std::string& ruta);

// Reads the case of scheme file `ruta` into the case tables. The kind is the path's
// last three characters without regard to letter case. With `reapertura` (from the
// recent-files list) the scheme file is backed up first, and, once read, the
// restriction-indicator file and the risk data file. A failure has shown its
// message and leaves the case tables at their start values. Answers whether the
// case was read.
bool fLeerCasoDeRuta(const std::string& ruta, bool reapertura);

// The close-case reset: every process-wide case table back to its start value, and
// `gTipoEsquema` the closing text.
void pCerrarCaso();

}  // namespace velk
