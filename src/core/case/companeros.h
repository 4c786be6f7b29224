#pragma once
// The companion files that a simulation case hands the simulation model besides the
// physical data file and the control file: the cost coefficients "Costos.dat", the
// chart selection "DatGraf.txt" and the risk data files (the physical data file's
// name with "rsk", and "VolIniEmb.rsk").

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

struct TablasCompaneros {
    // Cost coefficients, eight blocks: reservoirs (6), conduits of type 1 (1), of
    // type 2 (2), of type 3 (2), other conduits (1), consumptive uses (3), hydro
    // plants (3), artificial recharge (1).
    ArregloFijo<Arreglo<std::int16_t>, 8> gCostos = fCostosPorDefecto();

    // Risk data.
    std::int16_t gMesIniRiesgo = 0;
    std::int16_t gAnioIniRiesgo = 0;
    std::int16_t gMesFinRiesgo = 0;
    std::int16_t gAnioFinRiesgo = 0;
    std::int16_t gNumSeriesRiesgo = 0;
    std::int16_t gNumGruposIsoRiesgo = 0;
    Arreglo<std::int16_t> gGruposIso;
    Arreglo<double> gCoefRestGruposIso;
    // The hydro plants' restriction coefficient: a whole number, as the risk data
    // file holds it (the dialog shows it with two decimals).
    std::int16_t gCoefRestCentrales = 0;
    Arreglo<std::int16_t> gNumIntervalosEmb;     // per reservoir
    Matriz<std::int16_t> gIntervalosEmb;         // (reservoir, interval)
    Matriz<std::int16_t> gNivelesRiesgoEmb;      // (reservoir, 1..9)
    Arreglo<double> gCoefRestUso;                // per demand
    Matriz<std::int16_t> gVolNivelesUso;         // (demand, 1..4)
    Matriz<std::int16_t> gProbNivelesUso;        // (demand, 1..4)
    Arreglo<double> gValorRiesgoCentral;         // per plant
    Arreglo<double> gVolIniRiesgo;               // per reservoir

    // The cost file that was refused on reading, or that a save took up unread
    // (empty: none): its coefficients are not in `gCostos`, so the file is never
    // written over from them.
    std::string costosRechazados;

    static ArregloFijo<Arreglo<std::int16_t>, 8> fCostosPorDefecto();

    bool operator==(const TablasCompaneros&) const = default;
};

extern TablasCompaneros gTablasCompaneros;

inline auto& gCostos = gTablasCompaneros.gCostos;
inline auto& gMesIniRiesgo = gTablasCompaneros.gMesIniRiesgo;
inline auto& gAnioIniRiesgo = gTablasCompaneros.gAnioIniRiesgo;
inline auto& gMesFinRiesgo = gTablasCompaneros.gMesFinRiesgo;
inline auto& gAnioFinRiesgo = gTablasCompaneros.gAnioFinRiesgo;
inline auto& gNumSeriesRiesgo = gTablasCompaneros.gNumSeriesRiesgo;
inline auto& gNumGruposIsoRiesgo = gTablasCompaneros.gNumGruposIsoRiesgo;
inline auto& gGruposIso = gTablasCompaneros.gGruposIso;
inline auto& gCoefRestGruposIso = gTablasCompaneros.gCoefRestGruposIso;
inline auto& gCoefRestCentrales = gTablasCompaneros.gCoefRestCentrales;
inline auto& gNumIntervalosEmb = gTablasCompaneros.gNumIntervalosEmb;
inline auto& gIntervalosEmb = gTablasCompaneros.gIntervalosEmb;
inline auto& gNivelesRiesgoEmb = gTablasCompaneros.gNivelesRiesgoEmb;
inline auto& gCoefRestUso = gTablasCompaneros.gCoefRestUso;
inline auto& gVolNivelesUso = gTablasCompaneros.gVolNivelesUso;
inline auto& gProbNivelesUso = gTablasCompaneros.gProbNivelesUso;
inline auto& gValorRiesgoCentral = gTablasCompaneros.gValorRiesgoCentral;
inline auto& gVolIniRiesgo = gTablasCompaneros.gVolIniRiesgo;

// Most state intervals a reservoir's risk data holds.
inline constexpr long kMaxIntervalosEmb = 20;

// Sizes the risk tables from the counts in force (contents kept where they fit).
void pDimensionarRiesgo();

// Sets the default coefficients and writes them to `gArchCostos`.
bool pCrearCostos();
// Writes the coefficients in force to `gArchCostos`; after a refused cost file,
// that file's bytes instead (nothing when it is `gArchCostos` itself).
bool pEscribirCostos();
// Reads `gArchCostos` into `gCostos`: 24 lines, per block a title line (starting
// with "*"), a column line and a line with the block's coefficients, whole numbers
// of -32768 to 32767, nothing but empty lines after them. A missing file, or one
// with a line that does not fit its place (shown with the file, the line and what
// was expected there), is answered false with `gCostos` unchanged.
bool pLeerCostos();
// Writes the chart-selection file `gArchDatGraf` from the counts in force.
bool pCrearDatGraf();
// Writes both risk data files; an empty separator becomes one blank. A risk period
// or series count out of range, or a risk file name that leaves the case folder, is
// shown; the out-of-range data write nothing, the bad name falls back to the
// default name. Answers whether both files were written.
bool pCrearArchRiesgo(std::string& separador);

void pReiniciarCompaneros();

}  // namespace velk
