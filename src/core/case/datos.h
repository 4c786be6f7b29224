#pragma once
// The control file "Datos.dat" of a simulation case and the series names of its
// inflow and evaporation files.
//
// The control file names the case's files, one per line between single quotes: the
// physical data file, the inflow and evaporation series, the cost file, the output
// files, the chart-selection file and, with risk data, the risk data files.

#include <cstdint>
#include <string>

#include "core/base/archivos.h"
#include "core/base/arreglo.h"
#include "core/base/rutas_caso.h"
#include "core/case/tablas.h"

namespace velk {

// The line of a case file from which a file name was read: the file, the line, the
// name as the case holds it and as the line gives it.
struct OrigenNombreArchivo {
    std::string archivo;
    long linea = 0;
    std::string nombre;
    std::string leido;
    bool operator==(const OrigenNombreArchivo&) const = default;
};

// What a message about a file that cannot be read adds while the case still names it
// (`origen.nombre` is `nombre`): a line break, the case file and the line the name
// came from, and `texto` (the name expected: 1901 cost, 1902 inflow, 1903
// evaporation file, 2735 risk data file, 2736 initial volumes file) with the name as
// read; empty otherwise.
std::string fDeDondeNombre(const OrigenNombreArchivo& origen, const std::string& nombre, int texto);

struct TablasDatos {
    std::string gArchEcoDatos;  // economic output file "EcoDatos.wri"
    std::string gArchDatGraf;   // chart-selection file "DatGraf.txt"
    // "SI" once the case has risk lines in its control file. Those lines are the
    // case's record of the risk option: opening a case whose control file names a
    // risk data file that is there turns the option on; switching it off drops the
    // lines at the next save (the risk files stay).
    std::string gHayRiesgo = "NO";
    // Series of the inflow and evaporation files, 1..count.
    std::int16_t gNumSeriesApo = 0;
    Arreglo<std::string> gNombresSeriesApo;
    std::int16_t gNumSeriesEvapo = 0;
    Arreglo<std::string> gNombresSeriesEvapo;
    // Where the names of the inflow (1) and evaporation (2) files were read: the
    // file, its line and the name as it stood there (the control file of a
    // simulation case, the data file of an optimisation case). A series file that
    // cannot be read is shown with them while the case still names that file.
    ArregloFijo<OrigenNombreArchivo, 2> gOrigenSeries;
    // Where the cost file's name was read (the control file), shown with a cost file
    // that cannot be read while the case still names that file.
    OrigenNombreArchivo gOrigenCostos;
    // Where the names of the risk data file (1) and the initial volumes file (2) were
    // read (lines 12 and 13 of the control file), shown the same way.
    ArregloFijo<OrigenNombreArchivo, 2> gOrigenRiesgo;

    bool operator==(const TablasDatos&) const = default;
};

extern TablasDatos gTablasDatos;

inline std::string& gArchEcoDatos = gTablasDatos.gArchEcoDatos;
inline std::string& gArchDatGraf = gTablasDatos.gArchDatGraf;
inline std::string& gHayRiesgo = gTablasDatos.gHayRiesgo;
inline std::int16_t& gNumSeriesApo = gTablasDatos.gNumSeriesApo;
inline Arreglo<std::string>& gNombresSeriesApo = gTablasDatos.gNombresSeriesApo;
inline std::int16_t& gNumSeriesEvapo = gTablasDatos.gNumSeriesEvapo;
inline Arreglo<std::string>& gNombresSeriesEvapo = gTablasDatos.gNombresSeriesEvapo;
inline auto& gOrigenSeries = gTablasDatos.gOrigenSeries;
inline auto& gOrigenCostos = gTablasDatos.gOrigenCostos;
inline auto& gOrigenRiesgo = gTablasDatos.gOrigenRiesgo;

// Where the cost file of a save comes from (`fCostosDelCaso`).
enum class CostosDelCaso { Nombrados, DeLaCarpeta, PorDefecto };
// The one rule for the cost file of every save, settled in the case's own folder
// `gCarpetaCaso` before anything is written (the save where the case is, and a copy
// before the case's names move): the file `gArchCostos` names, when it is there;
// otherwise the case folder's "Costos.dat" (in any letter case), which the case did
// not read: it becomes `gArchCostos` as it stands (never written over from the
// coefficients in memory, see `pEscribirCostos`) and is named (text 1930); otherwise
// the default costs, `gArchCostos` then naming the case folder's "Costos.dat", which
// the caller writes (`pCrearCostos`).
CostosDelCaso fCostosDelCaso();

// Writes the control file `gArchDatos`, with the cost file `fCostosDelCaso` settles
// (the default costs written when it answers so), and the chart-selection file when
// the single chart file option is on.
// Answers whether every file it had to write was written; a missing physical data
// file name (text 1593) or a read-only control file (texts 1637, 1638) is shown and
// answered false with nothing written.
bool pCrearArchDatos();

// Reads the control file `gArchDatos` into the case's file names. Answers (and sets
// `gExito` to 1) when the file was read to its end. Each line the reader takes is
// checked against its role (a name between single quotes; the documented extension
// of the output and risk files); the lines it does not take (the version, the
// economic output, the chart-selection file, the separators) are not checked, and
// lines after the thirteenth are not read. The file must hold ten lines (eight or
// nine: the unused lines 9 and 10 may be missing), or thirteen or more with the
// risk files: a file that does not fit is shown, naming the file and the line, and
// refused with nothing taken. So is a file in which two
// lines name one file or an output (the economic output too) names the control
// file or the data file. An output name that leaves the case folder is shown and
// replaced by its default, as the risk names are. Each name is joined to the case
// folder by its line's rule (lines 3 and 4 `ReglaNombre::ComoEscrito`, the others
// `EnCarpeta`) and found whatever its letter case when no file has it exactly.
bool pLeerArchDatos();

// Reads the number and names of the series of the inflow and evaporation files. A
// file that cannot be read is shown (text 1569 or 1570) with its path and, when its
// name is still the one read from a case file, that file and line (`gOrigenSeries`).
void pLeerNombresSeries();
// Reads the series names of inflow series file `ruta` into `numSeries` and `nombres`;
// a file that cannot be read shows its message and leaves both as they were.
void pLeerNombresSeriesDe(const std::string& ruta, std::int16_t& numSeries, Arreglo<std::string>& nombres);

// The rule by which line `n` (1-based) of the control file joins its name to the case
// folder: the series files' names (lines 3 and 4) take a leading "\" for the root of a
// drive (`ReglaNombre::ComoEscrito`), the files the models write (lines 6 to 8) are
// never looked for on disk, every other name follows the case folder. The model
// stand-ins join the names by it too.
ReglaNombre fReglaDeLinea(long n);
// The default risk data file: the physical data file's path with "rsk" for its last
// three characters.
std::string fArchRiesgoDefecto();
// True when a risk file path of the case stays inside the case folder.
bool fRutaDentroDeCaso(const std::string& ruta);
// A risk file name (`gArchRiesgo`, `gArchVolIniEmb`) that leaves the case folder is
// shown and replaced by its default name.
void pRiesgoDentroDeCaso();

// Keeps the output names of the control file (economic, annual and summary results)
// in the case folder, shown and replaced by their defaults otherwise, and checks
// that no two lines of the file name one file and that no output names the control
// file or the data file. A conflict is shown (text 1637, the file and the two
// roles) and answered false: the control file must then not be written.
bool fNombresDelCasoSinConflicto();

// Writes a case file; when it cannot be written, shows text 1637 with its path and
// answers false.
bool fGuardarOAvisar(const ArchivoTexto& archivo);

void pReiniciarDatos();

}  // namespace velk
