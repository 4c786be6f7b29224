#pragma once
// The scheme drawing as a DXF file of AutoCAD Release 14 ("AC1014"): HEADER,
// CLASSES, TABLES, BLOCKS, ENTITIES and OBJECTS, in the tables' layers and blocks,
// Windows-1252 text with CR LF line ends. The whole file is built in memory and
// written at once, so a failure leaves any previous file as it was.

#include <optional>
#include <string>

namespace velk {

// The path of the last DXF file chosen, kept for as long as the program runs.
inline std::string gArchDxf;

// The file of the open scheme as bytes. Sets the cut radius (node-symbol size times
// 2.24) and the tables up first; the entities set the letter size of the EPS options
// as they go. Nothing when the handle sequence breaks ("fCodigoSiguiente Stop" shown).
std::optional<std::string> fTextoEsqDxf();

// Writes the file to `ruta`. Answers false after showing text 1415 and the path when
// it cannot be written.
bool fEscribirEsqDxf(const std::string& ruta);

// The export to `gArchDxf`: the file, then the closing message. Answers success.
bool pImprimirEsqDxf();

}  // namespace velk
