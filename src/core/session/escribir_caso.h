#pragma once
// The writers of a case as a whole, under the case's names or under a new scheme
// file: a simulation case's scheme file "*.rhs" with its control file, options file,
// series names, companion files and drawing section; an optimisation case's scheme
// file "*.rho" with its options file and "DatAdi.txt". Each writes every file of the
// case at once or none (`GuardadoConjunto`, core/base/archivos.h). The save
// sequence that runs them after the topology pass and the design check, for the
// windows and the tools, is core/session/guardar_caso.h.

#include <string>

#include "core/base/archivos.h"
#include "core/session/resultado_caso.h"

namespace velk {

// Writes the open case into its folder under its file names. An optimisation case
// ("rho") writes its optimisation data files. A simulation case writes the physical
// data file with its drawing section, the risk data files and the options file, then
// the control file with the cost and chart-selection files. Nothing is written when a
// drawn element has no number within its class or the scheme file or the control
// file cannot be replaced; a file that fails on the way is named in the result, and
// then no file of the case is replaced (all are written before any goes in).
// Risk files the case names but did not read (the risk option off) are kept as they
// stand and named in a message.
// `separador` is the physical data file's separator (empty: one blank).
ResultadoCaso fEscribirArchivosCaso(const std::string& separador = std::string());

// Whether the case names risk files (`gHayRiesgo`) whose data are not in memory (the
// risk option off: the opening could not read them, or an import did not): no save
// writes them from memory or names others in their place.
bool fHayRiesgoSinLeer();

// Puts the files of a save in place (`GuardadoConjunto::fConfirmar`) and shows the
// file that could not be, unless its writer has shown it already.
bool fConfirmarGuardado(GuardadoConjunto& guardado);

// Writes the open case as the scheme file `ruta`: its folder becomes the case folder
// and every case file name follows it before anything is written; the files the
// case reads from its old folder (series, aquifer data files) are copied along, and
// a different file of the same name in the new folder is only replaced when the
// user says so (in the folder's own level, while another case of the folder is
// there, the save's question about the files of the folder's cases asks,
// core/session/otros_casos.h); a fixed name goes under the name the new folder
// holds for it in any letter case; "DatAdi.txt" goes with a case that has one. The cost file is the one
// the save would keep or write (`fCostosDelCaso`, settled in the old folder). A
// simulation copy names its risk files after its scheme file (save a name of the
// case's own when it stays in the case folder, `pNombresRiesgoDeCopia`): written from
// the risk data in memory, or, when the case did not read them, carried as they stand
// and named in a message (named by the copy only when both are there). Every file
// goes in at once, or none.
ResultadoCaso fEscribirArchivosCasoComo(const std::string& ruta, const std::string& separador = std::string());

// The risk names a copy of a simulation case into `carpeta` starts from, the case's
// own folder still set: the usual names (empty, so that they follow the new scheme
// file), save a name other than the usual one when the copy stays in the case folder,
// which is the case's own and is kept.
void pNombresRiesgoDeCopia(const std::string& carpeta);

}  // namespace velk
