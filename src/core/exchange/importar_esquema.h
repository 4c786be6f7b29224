#pragma once
// An outside scheme read by `pLeerArchRE2` / `pLeerArchRED` turned into the
// drawing: drawn nodes and lines attached through the case's element records, the
// network nodes placed by model node number, and the name labels. Then the import
// and reopen sequences that read the case's data files first.
//
// Every failure (a full drawing, a line end that cannot be attached, an intake
// without its record, a number outside the case's tables, model numbers that are
// not 1 to N, a network node numbered outside 1 to N, fewer network nodes than the
// case's model nodes, a line whose ends the save would write into the case's
// records as other numbers than the data file holds, an intake of the data that is
// not drawn) shows its message and answers false; the import is then abandoned and
// the caller closes the case. Nothing is ever written. Two node records with one
// number in their class, and two line records of one element (one element drawn
// twice, which the saved case could not be opened with, or whose ends the save
// would take from either) are damage of the scheme file: the refusal names the file
// and both records, as the reader's refusals do.

#include <cstdint>
#include <string>

namespace velk {

// The conversions: the drawing tables start empty and are filled from the records.
bool pPasarRE2aNudosYlineas();
bool pPasarREDaNudosYlineas();

// The drawn node of a line end. Selector 1 or 2: `numero` is a model node number
// (a missing one, with a record position given, goes to the nearest final node);
// any other selector is the type code of a node element with `numero` its number.
// Answers false (its message shown) when the end cannot be attached.
bool pUbicarExtremoLinea(std::int16_t selector, std::int16_t numero, std::int16_t& nudo, std::int16_t registro);

// The sequences. The caller has set the paths (`gArchRE2` / `gArchRED`,
// `gCarpetaCaso`, `gArchDatos`, for "*.red" `gArchFisico`), `gTipoEsquema`, `gModo`
// and `gEsquemaPropio` "NO", on an empty drawing. Each answers whether the scheme
// was read and drawn.
bool pImportarATsim();
bool pImportarATopti();
// The same when a recent "re2" or "red" case is reopened.
bool pAbrirCasoATsim();
bool pAbrirCasoATopti();

// True when `ruta` names an outside scheme ("re2" or "red", any letter case).
bool fEsEsquemaExterno(const std::string& ruta);
// Sets the case globals for an import of the outside scheme `ruta` (kind by its last
// three characters, "re2" or "red") as the import menus do.
void pPrepararImportacion(const std::string& ruta);

}  // namespace velk
