#pragma once
// The risk data of a simulation case (the physical data file's name with "rsk" and
// "VolIniEmb.rsk") and the four risk result tables a risk run leaves in the case
// folder ("Demanda2.rsk", "Demandas.rsk", "Embalse2.rsk", "Embalses.rsk").
//
// Numbers are separated by blanks (a TAB belongs to its field), and a line holds
// the numbers its place asks for and nothing after them (a line of none holds only
// blanks). A file shorter than the case's elements need, a field that is not a
// number, a number split by a blank or one more on its line, or a reservoir with
// more than 20 intervals is refused with its line, and what was read before stays.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/arreglo.h"
#include "core/runs/lectores.h"

namespace velk {

inline constexpr std::int16_t gMaxIntervalosEmb = 20;
inline constexpr std::int16_t gNumNivelesEmb = 9;
inline constexpr std::int16_t gNumNivelesProbUso = 4;
inline constexpr std::int16_t gNumNivelesVolUso = 4;

struct TablasRiesgo {
    // The risk chart kind (1 "EstadoUsos", 2 "ProbUsos", 3 "EstadoEmb", 4 "ProbEmb").
    std::int16_t gTipoGraficoRiesgo = 0;
    // [row, step]; row 0 and step 0 stay 0.
    Matriz<double> gTablaRiesgo;
    std::int16_t gColsTablaRiesgo = 0;
    std::int16_t gFilasTablaRiesgo = 0;
    // The kind whose table `gTablaRiesgo` holds (0 none).
    std::int16_t gTipoRiesgoCargado = 0;
};

extern TablasRiesgo gTablasRiesgo;

inline auto& gTipoGraficoRiesgo = gTablasRiesgo.gTipoGraficoRiesgo;
inline auto& gTablaRiesgo = gTablasRiesgo.gTablaRiesgo;
inline auto& gColsTablaRiesgo = gTablasRiesgo.gColsTablaRiesgo;
inline auto& gFilasTablaRiesgo = gTablasRiesgo.gFilasTablaRiesgo;
inline auto& gTipoRiesgoCargado = gTablasRiesgo.gTipoRiesgoCargado;

// The close-case reset (the table and its kind dropped with the rest).
void pReiniciarRiesgo();
// The risk table read and its kind dropped, the chart kind kept: results marked
// unloaded (a model run), so that the next risk chart reads its table again.
void pOlvidarTablaRiesgo();

// Splits a line into at most `cuenta` fields 1..cuenta, separated by blanks only (a
// TAB belongs to its field); the line comes back without its leading blanks.
void pSepararCamposRiesgo(std::string& linea, std::int16_t cuenta, Arreglo<std::string>& campos);

// Reads both risk data files' bytes into the risk tables of the case (all
// re-created first). Answers false with `rechazo` set (and the tables as they
// were) when a file is refused; `enVolIni` tells which file.
bool fLeerDatosRiesgoBytes(std::string_view riesgo, std::string_view volIni, RechazoLectura& rechazo,
                           bool& enVolIni);
// The same on the case's files: a missing file shows text 1557 with its path (and,
// while the case still names it, the line of the control file that does); a refused
// one its line. Answers whether the data were read.
bool pLeerDatosRiesgo();

// The risk option switched on: the case's risk data file and initial volumes file
// (named, or by their usual names where the case names none and such a file is
// there) are read, each one that is there; what is not there starts empty, so that
// no save writes a file from data that were not read from it. Answers false when a
// file that is there cannot be read or is refused (shown with its path, and its line):
// the option is then to stay off.
bool fLeerRiesgoAlActivar();

// The risk option as the general definitions' "Aceptar" sets it from its check box:
// switched on, the risk files are read (`fLeerRiesgoAlActivar`) and one refused leaves
// the option off; switched off, the control file stops naming the risk files, so that
// the case reopens with the option off (the files themselves stay). Answers the
// option in force (-1 on, 0 off).
std::int16_t fCambiarOpcionRiesgo(bool marcada);

// The table of `tipo` (1..4) from its bytes, with the file's own step count.
bool fLeerTablaRiesgoBytes(std::string_view bytes, std::int16_t tipo, Matriz<double>& tabla, std::int16_t& pasos,
                           std::int16_t& filas, RechazoLectura& rechazo);
// Reads the result table of `gTipoGraficoRiesgo` into `gTablaRiesgo`. A missing
// file shows text 1557 with its path. Answers whether it was read.
bool pLeerResultadoRiesgo();

// The result table file of a kind (empty when the case has none).
const std::string& fArchTablaRiesgo(std::int16_t tipo);

}  // namespace velk
