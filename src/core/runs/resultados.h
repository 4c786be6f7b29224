#pragma once
// The result store of the open case and the demand and conduit indicators.
//
// Four slots: 1 flows and every physical result ("TodoPRN.wri"), 2 economic
// benefits ("SalVEe.wri"), 3 resource value ("SalVMR.wri"), 4 marginal value per
// element ("SalVMe.wri"). `pCargarResultados` fills them; the chart commands copy one
// slot into the chart data with `pCopiarTablaResultados`.
//
// Every reader reads into tables of its own and only replaces the store, the
// indicators or the risk data once the whole file was accepted: a refused file
// leaves what was loaded before.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/arreglo.h"
#include "core/runs/columnas.h"

namespace velk {

// The indicators of one demand, as the model programs report them.
struct tIndicadoresUso {
    std::int16_t fallosMens = 0;
    std::string textoFallos;  // optimisation: " a;b;c;d"
    double garantiaMens = 0;
    double garantiaVol = 0;
    double defMax1Mes = 0;
    double defMax2Meses = 0;
    std::int16_t fallosAnu = 0;
    double garantiaAnu = 0;
    std::string criterioUtah;
    double defMax1Anio = 0;
    double defMax2Anios = 0;
    double defMax10Anios = 0;  // -9: not computed (horizon under ten years)

    bool operator==(const tIndicadoresUso&) const = default;
};

// The minimum-volume result of a conduit of types 1 to 4.
struct tIndicadoresConduccion {
    double fallos = 0;
    double garantiaMens = 0;
    std::string detalleFallos;  // optimisation, type 1: "a;b;c;d"
    // A line of the all-results table's indicator block gave the values; the summary
    // file gives a conduit none.
    bool leido = false;

    bool operator==(const tIndicadoresConduccion&) const = default;
};

// The demand indicators and the four conduit arrays (types 1 to 4, index 1..4).
struct Indicadores {
    Arreglo<tIndicadoresUso> usos;
    ArregloFijo<Arreglo<tIndicadoresConduccion>, 4> conducciones;

    // Empty records at the counts of the open case.
    static Indicadores fVacios();
};

// A table as the result table reader gives it: names 1..columnas, values
// [column, period].
struct TablaLeida {
    std::int32_t periodos = 0;
    std::int32_t columnas = 0;
    Arreglo<std::string> nombres;
    Matriz<double> valores;
};

struct TablasResultados {
    // 1 once a load got past the years test; 0 after a run and at case close.
    std::int16_t gResultadosCargados = 0;
    // Extra series columns appended to every table (four sums and a mean).
    std::int16_t gNumSeriesExtra = 5;
    // Per slot 1..4.
    ArregloFijo<std::int32_t, 4> gNumPeriodosRes;
    ArregloFijo<std::int32_t, 4> gNumColumnasRes;
    ArregloFijo<Arreglo<std::string>, 4> gNombresRes;
    ArregloFijo<Matriz<double>, 4> gValoresRes;  // [period, column]
    // Capacity of the store: periods and columns.
    std::int32_t gCapacidadPeriodos = 0;
    std::int32_t gCapacidadColumnas = 0;
    std::int32_t gNumPeriodosTabla = 0;
    Arreglo<std::int16_t> gMarcaSeriesEco;
    std::int16_t gNumEmbalsesEvapo = 0;
    std::int16_t gNumEmbalsesFiltra = 0;
    std::int16_t gTotalSalidasAcuiferos = 0;

    Indicadores gIndicadores;
    // -1 once an all-results table without its indicator block was read.
    std::int16_t gIndicadoresDelResumen = 0;
    // Counts the loads of the indicators (each reader that replaces them adds one).
    std::int32_t gCargasIndicadores = 0;
    // Counts the tables put into the store (each adds one): a chart that took the
    // store before it changed (a rebuild of the all-results table) takes it again.
    std::int32_t gCargasTablas = 0;
    // The groups of the table in slot 1, fixed when it was stored: the columns the
    // rebuild wrote, whatever their names, when the load rebuilt it just before;
    // otherwise those its header told with the case as it was then (empty when it
    // told none).
    std::optional<std::vector<GrupoColumnas>> gGruposTabla;
    // The stale-results notice was shown for kind 1..5.
    ArregloFijo<std::int16_t, 5> gAvisoResulMostrado;
};

extern TablasResultados gTablasResultados;

inline auto& gResultadosCargados = gTablasResultados.gResultadosCargados;
inline auto& gNumSeriesExtra = gTablasResultados.gNumSeriesExtra;
inline auto& gNumPeriodosRes = gTablasResultados.gNumPeriodosRes;
inline auto& gNumColumnasRes = gTablasResultados.gNumColumnasRes;
inline auto& gNombresRes = gTablasResultados.gNombresRes;
inline auto& gValoresRes = gTablasResultados.gValoresRes;
inline auto& gNumPeriodosTabla = gTablasResultados.gNumPeriodosTabla;
inline auto& gMarcaSeriesEco = gTablasResultados.gMarcaSeriesEco;
inline auto& gNumEmbalsesEvapo = gTablasResultados.gNumEmbalsesEvapo;
inline auto& gNumEmbalsesFiltra = gTablasResultados.gNumEmbalsesFiltra;
inline auto& gTotalSalidasAcuiferos = gTablasResultados.gTotalSalidasAcuiferos;
inline auto& gIndicadoresUsos = gTablasResultados.gIndicadores.usos;
inline auto& gIndicadoresConducciones = gTablasResultados.gIndicadores.conducciones;
inline auto& gIndicadoresDelResumen = gTablasResultados.gIndicadoresDelResumen;
inline auto& gCargasIndicadores = gTablasResultados.gCargasIndicadores;
inline auto& gCargasTablas = gTablasResultados.gCargasTablas;
inline auto& gAvisoResulMostrado = gTablasResultados.gAvisoResulMostrado;
inline auto& gGruposTabla = gTablasResultados.gGruposTabla;

void pReiniciarResultados();

// Replaces the demand and conduit indicators with what a reader read.
void pPonerIndicadores(Indicadores&& ind);

// The expected column count of the all-results table of the open case: the
// length of `fDisposicionReconstruida` (core/runs/columnas.h); also sets the reservoir counts with evaporation and
// with infiltration and `gTotalSalidasAcuiferos`.
void pContarColumnasEsperadas(std::int32_t& cuenta);

// Loads the case's result files into the store. `reconstruir` 1 rebuilds the
// all-results table without asking and without the rebuild's success message (the
// rebuild command shows its own); 0 asks, and only when it is missing or older
// than a per-class table. Answers false when a result file was refused (its
// message has been shown) or nothing could be loaded. An all-results table whose
// header does not tell which element classes its columns belong to
// (`fDisposicionDeEncabezado`) is loaded and said so (`kTextoClasesDesconocidas`,
// the table's path): the charts then offer its columns under no class.
bool pCargarResultados(std::int16_t reconstruir);
inline constexpr int kTextoClasesDesconocidas = 3050;

// Stores a table read by the result table reader into slot `s` (periods beyond the
// store's capacity are dropped); for slot 1 also the groups its header tells
// (`gGruposTabla`); the load of the results stores its table with the groups it
// worked out once.
void pGuardarTablaResultados(int s, const TablaLeida& tabla);
// Copies slot `s` into chart data: names 0..columns, values [column, period].
void pCopiarTablaResultados(int s, std::int32_t& periodos, std::int32_t& columnas, Arreglo<std::string>& nombres,
                            Matriz<double>& valores);
// Turns the DOS code page's accented letters (read as Windows-1252) into the
// letters they stand for, in names 1..cuenta.
void pConvertirAcentosOEM(std::int32_t cuenta, Arreglo<std::string>& nombres);
std::string fConvertirAcentosOEM(const std::string& nombre);
// Marks each column of slot 1 with 2 when slot 2 has a column of the same name.
void pMarcarSeriesEconomicas();

// The message of a refused result file: text 1560, the path, and the line where
// the reading stopped with what was wrong there.
void pAvisarArchivoRechazado(const std::string& ruta, long linea, const std::string& que);

}  // namespace velk
