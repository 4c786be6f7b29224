#pragma once
// Opening, reopening and closing a case from the menus and the recent-files list:
// the backup copies of a reopened case's files, the reading through the case's open
// entry point (core/session/abrir_caso.h), and the close-case reset.

#include <string>

namespace velk {

// The text `gTipoEsquema` holds after a case was closed: it matches no scheme kind
// and is not empty, so that a later new case is saved through "Guardar como".
inline constexpr const char* kTipoEsquemaCerrado = ":   Modo = \"";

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
