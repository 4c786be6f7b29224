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
// - What they read: a case of each kind looks in its folder for files of fixed name
//   (a simulation case: "Datos.dat", "ArchOpVelk.txt", "Costos.dat", "DatGraf.txt",
//   "derivu.avz", "VolIniEmb.rsk", "EcuaPrecio.txt"; an optimisation case:
//   "ArchOpVelk.txt", "DatAdi.txt", "EcuaPrecio.txt"; an outside scheme, what its
//   import reads: "Datos.dat", "Costos.dat", "derivu.avz" for a "*.re2", "Datgen.opt",
//   "DatAdi.txt" for a "*.red", and the functions both carry along), and for the
//   files the folder's control file names (physical data, series, risk files), which a
//   simulation case reads. A file of fixed name no case of the folder looks for is
//   nobody's: the save writes it without asking.
// - The question: while another case is there, a file of the folder the save would
//   replace, or hide from its reader under another letter case, with a content that
//   gives its reader something else, is named in text 3570; a file a reader of
//   another case looks for and does not find today, which the save would add, is
//   named apart in text 3650 (a file added is a change); then 3571 (only replaced
//   files) or 3651. "No" keeps every old file and the save writes nothing
//   (cancelled). A tool asks nobody: it answers "No" (core/base/interaccion.h). The
//   price-equation file gives the same functions when the load gives the same
//   coefficients and month modes to the same elements, its records applied in their
//   order, whatever their element names say (a month's name follows the interface
//   language). A file copied into a subfolder asks for itself (1612).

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
