#pragma once
// How every reader joins a name a case file gives to the case folder, and finds its
// file on disk. Each line that holds a name has its own rule (`ReglaNombre`):
//
//   name as written              EnCarpeta                  ComoEscrito                Salida
//   "Acu.dat", "sub\Acu.dat"     case folder + name         case folder + name         case folder + name
//   "..\Acu.dat"                 case folder + "../Acu.dat" case folder + "../Acu.dat" case folder + "../Acu.dat"
//   "\datos\Acu.dat"             case folder + "datos/..."  by its trailing parts (*)  case folder + "datos/..."
//   "C:\...", "\\servidor\..."   by its trailing parts (*)  by its trailing parts (*)  its file name there
//   "/..."                       a full path                a full path                a full path
//
// (*) A full path of Windows, which cannot exist here: its trailing parts are looked
// for under the case folder, longest first ("C:\casos\vega\sub\demo.apo" finds
// "sub/demo.apo" before "demo.apo"), so a case moved with its folders reads the files
// it read, and one moved without them finds them by their names. A path that is not
// found stays the path it names, and its reader gives its missing-file message; it is
// never replaced by a file of the same name elsewhere; where the trailing parts find
// more than one file, the reader names the one it takes (`fRutaLeidaNombrada`). A
// file the models write is no file to look for: a full path of Windows names its file
// name in the case folder, whatever is on disk, for the program and the model
// stand-ins alike. A drive is a letter and ":" before a separator: "A:Apo.apo" is a
// name of the case folder.

#include <string>
#include <vector>

namespace velk {

enum class ReglaNombre {
    // The name follows the case folder: "Datos.dat" lines 2 and 5 to 13, an
    // aquifer's own data file. A leading "\" is a folder of the case folder.
    EnCarpeta,
    // The name of a series file: "Datos.dat" lines 3 and 4, the series files of the
    // optimisation data file. As `EnCarpeta` ("sub\Apo.apo" and "..\Apo.apo" follow
    // the case folder), save that a leading "\" is the root of a drive: the name is a
    // full path of Windows, found by its trailing parts.
    ComoEscrito,
    // A file the models write: "Datos.dat" lines 6 to 8. As `EnCarpeta`, save that a
    // full path of Windows is its file name in the case folder.
    Salida,
};

// True when the name is a full path of Windows: a drive ("C:\...", "C:/..."), a
// network path ("\\servidor\...") or, under `ComoEscrito`, a name that starts at "\".
bool fRutaDeWindows(const std::string& nombre, ReglaNombre regla);
// A name read from a case file as a path, by its line's rule: "\" becomes "/", a path
// that starts at "/" stands as it is, a full path of Windows becomes the file of the
// case folder its trailing parts name (the longest that is on disk; its file name
// when none is), any other name follows the case folder (a name that holds ":"
// further on too: "cuenca:2026/Acu.dat", "A:Apo.apo"). Only the trailing parts of a
// full path of Windows are looked up on disk.
std::string fRutaDeCaso(const std::string& nombre, const std::string& carpetaCaso, ReglaNombre regla);
// The file a name of a case file names, as the disk holds it: `fRutaDeCaso`, each
// part found whatever its letter case when no file has it exactly (`fRutaEnDisco`).
std::string fRutaLeida(const std::string& nombre, const std::string& carpetaCaso, ReglaNombre regla);
// The files under the case folder that the trailing parts of a full path of Windows
// find, longest first (empty for any other name, and for `Salida`).
std::vector<std::string> fCandidatosDeRuta(const std::string& nombre, const std::string& carpetaCaso,
                                           ReglaNombre regla);
// `fRutaLeida` for a reader of the case: when the name finds more than one file, a
// message names them and the one read (text 2985), so that no namesake is read in
// silence.
std::string fRutaLeidaNombrada(const std::string& nombre, const std::string& carpetaCaso, ReglaNombre regla);
// True when a path (a name already joined to its folder) starts with `carpeta` and
// what follows stays inside it (`fNombreDentroDeCarpeta`: no "..", no full path).
bool fRutaDentroDeCarpeta(const std::string& ruta, const std::string& carpeta);

// How the case names a file again, the writers' side (`fNombreDeRuta`,
// core/base/archivos.h): a file inside the case folder by its name there, a name that
// climbs out of it ("..\Apo.apo") as the case held it, any other file by its full
// path, folded.
//
// True when two paths name one file: both there and the same file, or neither there
// and the same place once the folders they pass through are resolved.
bool fMismoArchivo(const std::string& a, const std::string& b);
// A full path without "." and ".." ("/a/b/../Apo.apo" as "/a/Apo.apo") where that is
// the same file; as it stands otherwise (it climbs through a folder that is not there,
// and folded it would name another file), and a name that is no full path.
std::string fRutaPlegada(const std::string& ruta);
// The path by which a copy of the case in `carpeta` names a file outside the case's
// folder `anterior` that `ruta` names: the name the case held, relative to the new
// folder, while it names the same file from there (a copy beside the case keeps
// "..\Apo.apo"); otherwise the file's full path, folded (`fRutaPlegada`).
std::string fRutaDeCopiaFuera(const std::string& ruta, const std::string& anterior, const std::string& carpeta);

}  // namespace velk
