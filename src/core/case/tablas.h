#pragma once
// The tables of the open case: file names, horizon and general state.
//
// The tables are process-wide. They are grouped in one struct whose member
// initialisers are their start values; the global names refer to its members, and
// `pReiniciarTablasCaso` returns them all to the start values at once.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

struct TablasCaso {
    // The case folder, ending in its separator.
    std::string gCarpetaCaso;
    // Case mode: "Sim" or "Opti".
    std::string gModo = "Sim";
    // The kind of the open scheme by its extension: "rhs", "rho", "re2", "red" or empty.
    std::string gTipoEsquema;
    // "SI" when the case's data file carries the drawing section of the program's own
    // schemes, "NO" after an outside scheme was imported.
    std::string gEsquemaPropio = "SI";
    // Unsaved changes: -1, none: 0.
    std::int16_t gModificado = 0;
    // Result of the last dialog or checking operation: 1 accepted or succeeded, 0 not.
    std::int16_t gExito = 0;

    // Title and subtitle of the case.
    std::string gTituloCaso;
    std::string gSubtituloCaso;

    // The case's files (full paths; empty when not set).
    std::string gArchDatos;         // control file "Datos.dat"
    std::string gArchFisico;        // physical data file (the scheme file "*.rhs")
    std::string gArchOpciones;      // options file "ArchOpVelk.txt"
    std::string gArchControl;       // design-check report "ControlVelk.txt"
    std::string gArchAportaciones;  // inflow series
    std::string gArchEvaporacion;   // evaporation series
    std::string gArchCostos;        // cost file "Costos.dat"
    std::string gArchRiesgo;        // risk data file
    std::string gArchVolIniEmb;     // initial reservoir volumes for risk runs
    std::string gArchSalRes;        // summary results
    std::string gArchSalAnu;        // annual results

    // Time horizon.
    std::int16_t gNumAnios = 0;
    std::int16_t gAnioInicial = 0;
    std::int16_t gPeriodosAnio = 12;
    // First month of the hydrological year (10, October).
    std::int16_t gMesInicial = 10;
};

extern TablasCaso gTablasCaso;

inline std::string& gCarpetaCaso = gTablasCaso.gCarpetaCaso;
inline std::string& gModo = gTablasCaso.gModo;
inline std::string& gTipoEsquema = gTablasCaso.gTipoEsquema;
inline std::string& gEsquemaPropio = gTablasCaso.gEsquemaPropio;
inline std::string& gTituloCaso = gTablasCaso.gTituloCaso;
inline std::string& gSubtituloCaso = gTablasCaso.gSubtituloCaso;
inline std::string& gArchDatos = gTablasCaso.gArchDatos;
inline std::string& gArchFisico = gTablasCaso.gArchFisico;
inline std::string& gArchOpciones = gTablasCaso.gArchOpciones;
inline std::string& gArchControl = gTablasCaso.gArchControl;
inline std::string& gArchAportaciones = gTablasCaso.gArchAportaciones;
inline std::string& gArchEvaporacion = gTablasCaso.gArchEvaporacion;
inline std::string& gArchCostos = gTablasCaso.gArchCostos;
inline std::string& gArchRiesgo = gTablasCaso.gArchRiesgo;
inline std::string& gArchVolIniEmb = gTablasCaso.gArchVolIniEmb;
inline std::string& gArchSalRes = gTablasCaso.gArchSalRes;
inline std::string& gArchSalAnu = gTablasCaso.gArchSalAnu;
inline std::int16_t& gModificado = gTablasCaso.gModificado;
inline std::int16_t& gExito = gTablasCaso.gExito;
inline std::int16_t& gNumAnios = gTablasCaso.gNumAnios;
inline std::int16_t& gAnioInicial = gTablasCaso.gAnioInicial;
inline std::int16_t& gPeriodosAnio = gTablasCaso.gPeriodosAnio;
inline std::int16_t& gMesInicial = gTablasCaso.gMesInicial;

void pReiniciarTablasCaso();

}  // namespace velk
