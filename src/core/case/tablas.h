#pragma once
// The tables of the open case: file names, horizon, general state, the element
// records of every class with their counts, the dimension constants and the two
// flat lists (elements and intakes).
//
// The tables are process-wide. They are grouped in one struct whose member
// initialisers are their start values; the global names refer to its members, and
// `pReiniciarTablasCaso` returns them all to the start values at once.

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/arreglo.h"
#include "core/case/acuiferos.h"
#include "core/case/indicadores.h"
#include "core/case/registros.h"

namespace velk {

// The start values of `gParamAcuiferos`: 4, 2, 3, 11, 7, 1.
ArregloFijo<std::int16_t, 5> fParamAcuiferosInicial();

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
    std::string gArchDerivu;        // restriction-indicator file "derivu.avz"

    // Time horizon.
    std::int16_t gNumAnios = 0;
    std::int16_t gAnioInicial = 0;
    std::int16_t gPeriodosAnio = 12;
    // First month of the hydrological year (10, October).
    std::int16_t gMesInicial = 10;
    // The period names are in core/case/periodos.h.
    // Days per period.
    std::int16_t gDiasPeriodo = 30;

    // Dimension constants.
    std::int16_t gMaxTomasUso = static_cast<std::int16_t>(kMaxTomasUso);
    std::int16_t gMaxPuntosCurva = static_cast<std::int16_t>(kMaxPuntosCurva);
    std::int16_t gMaxPuntosCondu = static_cast<std::int16_t>(kMaxPuntosCondu);
    std::int16_t gMaxCeldasAcuifero = 40;
    std::int16_t gDimAcuiferoA = 10;
    std::int16_t gDimAcuiferoB = 10;
    std::int16_t gNumNivelesUso = 4;
    std::int16_t gAportacionesReservadas = 9;
    std::int16_t gMaxElemDibujo = 510;
    // The aquifer model type offered at each position 0..5 of the aquifer type list.
    ArregloFijo<std::int16_t, 5> gParamAcuiferos = fParamAcuiferosInicial();

    // Counts.
    std::int16_t gNumNudosModelo = 0;  // reservoirs plus plain nodes
    std::int16_t gNumEmbalses = 0;
    std::int16_t gNumCondu1 = 0;
    std::int16_t gNumCondu2 = 0;
    std::int16_t gNumCondu3 = 0;
    std::int16_t gNumCondu4 = 0;
    std::int16_t gNumCondu5 = 0;
    std::int16_t gNumAportaciones = 0;
    std::int16_t gNumUsos = 0;
    std::int16_t gNumCentrales = 0;
    std::int16_t gNumRecargas = 0;
    std::int16_t gNumAcuiferos = 0;
    std::int16_t gNumBombeos = 0;
    std::int16_t gNumRetornos = 0;
    std::int16_t gNumIndicadores = 0;
    std::int16_t gNumNudos = 0;          // plain nodes: model nodes minus reservoirs
    std::int16_t gNumNudosFinales = 0;   // final nodes (network nodes of kind 4)
    std::int16_t gNumNudosRed = 0;       // drawn network nodes of every kind
    std::int16_t gTotalTomasUsos = 0;    // intakes of all demands as read or written
    std::int16_t gNumTomas = 0;          // entries of the flat intake list
    std::int16_t gNumElemLista = 0;      // reserved size of the flat element list
    std::int16_t gNumGruposIsoFis = 0;   // iso-priority groups plus one (counts line)
    std::int16_t gNumIndicadoresAvz = 0; // the indicator tables are in "derivu.avz"
    // How the indicator tables are written: "SI", "NO" or "SI12".
    std::string gMarcaIndicadores = "SI";
    // The character codes a name check has shown since the physical data file's
    // read began (each is shown once, and only the first few).
    std::string gCaracteresAvisados;

    // The five control values of the physical data file (the third is the years).
    ArregloFijo<std::int16_t, 5> gValoresControl;
    // Counters of element sub-kinds raised while the physical data file is read.
    ArregloFijo<std::int16_t, 8> gCuentasEspeciales;

    // Element records, 1..count.
    Arreglo<tEmbalse> gEmbalses;
    Arreglo<tCondu1> gCondu1;
    Arreglo<tCondu2> gCondu2;
    Arreglo<tCondu3> gCondu3;
    Arreglo<tCondu4> gCondu4;
    Arreglo<tCondu5> gCondu5;
    Arreglo<tAportacion> gAportaciones;
    Arreglo<tUso> gUsos;
    Arreglo<tCentral> gCentrales;
    Arreglo<tRecarga> gRecargas;
    Arreglo<tAcuifero> gAcuiferos;
    Arreglo<tBombeo> gBombeos;
    Arreglo<tRetorno> gRetornos;
    Arreglo<tIndicadorAlarma> gIndicadoresAlarma;

    // Reservoir number at each model node (0..gNumNudosModelo).
    Arreglo<std::int16_t> gEmbalseDeNudo;
    // The line of each reservoir's node in the data file last read, reservoir 1
    // first: what a check against a drawing made after the reading (an import's)
    // names.
    std::vector<long> gLineasNudoEmbalse;
    // Names of the model nodes (0..gNumNudosModelo + 1) and of the plain nodes.
    Arreglo<std::string> gNombresNudosModelo;
    Arreglo<std::string> gNombresNudos;
    // Iso-priority group of each intake (demand, 1..gMaxTomasUso), plant and pumping.
    Matriz<std::int16_t> gGrupoIsoToma;
    Arreglo<std::int16_t> gGrupoIsoCentral;
    Arreglo<std::int16_t> gGrupoIsoBombeo;

    // The flat element list, 0..gNumElemLista, in the order of the physical data file.
    Arreglo<tElementoLista> gListaElementos;
    // The flat intake list, 1..gNumTomas: every intake of every demand.
    Arreglo<tToma> gTomas;

    // The result and series tables (1..30; no entry 0; empty: no such file). In an
    // optimisation case entry `gAportacionesReservadas` + i is the series file of
    // inflow i.
    ArregloFijo<std::string, 30> gArchivosPrn;

    // Optimisation tables that the month rotation moves: monthly user costs of
    // conduits of type 1 and monthly values of each demand (element, 1..P).
    Matriz<double> gCostesMesCondu1;
    Matriz<double> gDemandaMensual;

    // Model options that the physical data file reads or writes (16-bit booleans,
    // -1 true).
    std::int16_t gOpRiesgo = 0;
    std::int16_t gOpFactorApo = 0;

    // Code-page pair tables of the physical data file reader, rows 0..12: the
    // character found and the letter that replaces it.
    ArregloFijo<std::string, 12> gCarOrigenAcentos;
    ArregloFijo<std::string, 12> gCarDestinoAcentos;
    // Set by the ArcView uses update: the "usos" layer then carries the demand
    // results of this case; cleared with the case.
    bool gAVconResultadosUsos = false;

    bool operator==(const TablasCaso&) const = default;
};

extern TablasCaso gTablasCaso;

inline std::string& gCarpetaCaso = gTablasCaso.gCarpetaCaso;
inline std::string& gModo = gTablasCaso.gModo;
inline bool& gAVconResultadosUsos = gTablasCaso.gAVconResultadosUsos;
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
inline std::string& gArchDerivu = gTablasCaso.gArchDerivu;
inline std::int16_t& gModificado = gTablasCaso.gModificado;
inline std::int16_t& gExito = gTablasCaso.gExito;
inline std::int16_t& gNumAnios = gTablasCaso.gNumAnios;
inline std::int16_t& gAnioInicial = gTablasCaso.gAnioInicial;
inline std::int16_t& gPeriodosAnio = gTablasCaso.gPeriodosAnio;
inline std::int16_t& gMesInicial = gTablasCaso.gMesInicial;

inline auto& gMaxElemDibujo = gTablasCaso.gMaxElemDibujo;
inline auto& gParamAcuiferos = gTablasCaso.gParamAcuiferos;
inline auto& gValoresControl = gTablasCaso.gValoresControl;
inline auto& gCuentasEspeciales = gTablasCaso.gCuentasEspeciales;
inline auto& gEmbalses = gTablasCaso.gEmbalses;
inline auto& gCondu1 = gTablasCaso.gCondu1;
inline auto& gCondu2 = gTablasCaso.gCondu2;
inline auto& gCondu3 = gTablasCaso.gCondu3;
inline auto& gCondu4 = gTablasCaso.gCondu4;
inline auto& gCondu5 = gTablasCaso.gCondu5;
inline auto& gAportaciones = gTablasCaso.gAportaciones;
inline auto& gUsos = gTablasCaso.gUsos;
inline auto& gCentrales = gTablasCaso.gCentrales;
inline auto& gRecargas = gTablasCaso.gRecargas;
inline auto& gAcuiferos = gTablasCaso.gAcuiferos;
inline auto& gBombeos = gTablasCaso.gBombeos;
inline auto& gRetornos = gTablasCaso.gRetornos;
inline auto& gIndicadoresAlarma = gTablasCaso.gIndicadoresAlarma;
inline auto& gEmbalseDeNudo = gTablasCaso.gEmbalseDeNudo;
inline auto& gLineasNudoEmbalse = gTablasCaso.gLineasNudoEmbalse;
inline auto& gNombresNudosModelo = gTablasCaso.gNombresNudosModelo;
inline auto& gNombresNudos = gTablasCaso.gNombresNudos;
inline auto& gGrupoIsoToma = gTablasCaso.gGrupoIsoToma;
inline auto& gGrupoIsoCentral = gTablasCaso.gGrupoIsoCentral;
inline auto& gGrupoIsoBombeo = gTablasCaso.gGrupoIsoBombeo;
inline auto& gListaElementos = gTablasCaso.gListaElementos;
inline auto& gTomas = gTablasCaso.gTomas;
inline auto& gCostesMesCondu1 = gTablasCaso.gCostesMesCondu1;
inline auto& gDemandaMensual = gTablasCaso.gDemandaMensual;
inline auto& gArchivosPrn = gTablasCaso.gArchivosPrn;
inline auto& gCarOrigenAcentos = gTablasCaso.gCarOrigenAcentos;
inline auto& gCarDestinoAcentos = gTablasCaso.gCarDestinoAcentos;
inline auto& gMarcaIndicadores = gTablasCaso.gMarcaIndicadores;
inline auto& gCaracteresAvisados = gTablasCaso.gCaracteresAvisados;
inline auto& gDiasPeriodo = gTablasCaso.gDiasPeriodo;
inline auto& gMaxTomasUso = gTablasCaso.gMaxTomasUso;
inline auto& gMaxPuntosCurva = gTablasCaso.gMaxPuntosCurva;
inline auto& gMaxPuntosCondu = gTablasCaso.gMaxPuntosCondu;
inline auto& gMaxCeldasAcuifero = gTablasCaso.gMaxCeldasAcuifero;
inline auto& gDimAcuiferoA = gTablasCaso.gDimAcuiferoA;
inline auto& gDimAcuiferoB = gTablasCaso.gDimAcuiferoB;
inline auto& gNumNivelesUso = gTablasCaso.gNumNivelesUso;
inline auto& gAportacionesReservadas = gTablasCaso.gAportacionesReservadas;
inline auto& gNumNudosModelo = gTablasCaso.gNumNudosModelo;
inline auto& gNumEmbalses = gTablasCaso.gNumEmbalses;
inline auto& gNumCondu1 = gTablasCaso.gNumCondu1;
inline auto& gNumCondu2 = gTablasCaso.gNumCondu2;
inline auto& gNumCondu3 = gTablasCaso.gNumCondu3;
inline auto& gNumCondu4 = gTablasCaso.gNumCondu4;
inline auto& gNumCondu5 = gTablasCaso.gNumCondu5;
inline auto& gNumAportaciones = gTablasCaso.gNumAportaciones;
inline auto& gNumUsos = gTablasCaso.gNumUsos;
inline auto& gNumCentrales = gTablasCaso.gNumCentrales;
inline auto& gNumRecargas = gTablasCaso.gNumRecargas;
inline auto& gNumAcuiferos = gTablasCaso.gNumAcuiferos;
inline auto& gNumBombeos = gTablasCaso.gNumBombeos;
inline auto& gNumRetornos = gTablasCaso.gNumRetornos;
inline auto& gNumIndicadores = gTablasCaso.gNumIndicadores;
inline auto& gNumNudos = gTablasCaso.gNumNudos;
inline auto& gNumNudosFinales = gTablasCaso.gNumNudosFinales;
inline auto& gNumNudosRed = gTablasCaso.gNumNudosRed;
inline auto& gTotalTomasUsos = gTablasCaso.gTotalTomasUsos;
inline auto& gNumTomas = gTablasCaso.gNumTomas;
inline auto& gNumElemLista = gTablasCaso.gNumElemLista;
inline auto& gNumGruposIsoFis = gTablasCaso.gNumGruposIsoFis;
inline auto& gNumIndicadoresAvz = gTablasCaso.gNumIndicadoresAvz;
inline auto& gOpRiesgo = gTablasCaso.gOpRiesgo;
inline auto& gOpFactorApo = gTablasCaso.gOpFactorApo;

void pReiniciarTablasCaso();

// Gives every element array its shape from the counts in force: every record of
// every class anew (all fields at their start values), the node tables, the
// iso-priority groups and the flat element list, whose reserved size
// `gNumElemLista` is the sum of the class counts plus `gMaxTomasUso` entries per
// demand.
void pDimensionarElementos();

}  // namespace velk
