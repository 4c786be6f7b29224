#pragma once
// The other cases of a folder a case is saved into, and the one question before a
// save replaces a file they read. Every command that writes a case into a folder
// under a scheme file it names ("Guardar como", the conversion, the save of an
// imported scheme, the tools) asks it, once, when every file of the save is written
// and none is in place yet (`fSecuenciaGuardar`, core/session/guardar_caso.cpp).
//
// - The cases of a folder: every scheme a planner can open from there, the
//   program's own in either mode ("*.rhs", "*.rho") and the outside schemes the
//   import reads with the folder's data files ("*.re2", "*.red"), letter case of
//   the extension aside; the scheme file being saved is not another case.
// - Their files: every file of the folder's own level that a case there reads is
//   found as its reader finds it (`fBuscarEnCarpeta`: the exact name, else the one
//   that differs only in letter case), so a file the save writes under a name the
//   folder holds in another letter case is the file that reader takes. The writers
//   write such a file under the name the folder holds (`fRutaEnCarpeta`), never a
//   second one beside it.
// - The question: while another case is there, a file of the folder the save would
//   replace, or hide from its reader under another letter case, with a content that
//   gives its reader something else, is named in text 3570 with 3571; "No" keeps
//   every old file and the save writes nothing (cancelled). The price-equation file
//   gives the same functions when its records hold the same elements, months and
//   coefficients, whatever their element names say (a month's name follows the
//   interface language). A file copied into a subfolder asks for itself (1612).

#include <filesystem>
#include <string>
#include <vector>

namespace velk {

class GuardadoConjunto;

// The schemes of the folder of `esquema` that a planner can open, other than it, in
// name order.
std::vector<std::filesystem::path> fOtrosCasosDeCarpeta(const std::string& esquema);

// Whether two contents of the file `ruta` give its reader the same thing: the same
// bytes, or, for the price-equation file, the same functions.
bool fMismoParaSuLector(const std::filesystem::path& ruta, const std::string& viejo, const std::string& nuevo);

// The question before the files of the save `guardado`, whose scheme file is
// `esquema`, go in place: true when nothing another case of the folder reads would
// change, or the planner lets it change.
bool fReemplazarArchivosDeOtrosCasos(const GuardadoConjunto& guardado, const std::string& esquema);

}  // namespace velk
