#pragma once
// The aquifer record (class 11): a groundwater store that demands, recharges and
// pumpings act on through its elementary actions and whose outputs switch the
// pumpings. Each aquifer follows one model type with its own parameters.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"
#include "core/case/registros.h"

namespace velk {

// Cells the per-cell tables hold room for until a case needs more.
inline constexpr long kCeldasAcuiferoInicial = 40;
// Room for elementary actions and for outputs of one aquifer.
inline constexpr long kDimAcuiferoA = 10;
inline constexpr long kDimAcuiferoB = 10;

// Aquifer (class 11). Model types: 1 eigenvalues with cells, actions and outputs;
// 2 single cell; 3 spring; 4 reservoir-like store; 5 and 6 not implemented (their
// lines are skipped); 7 spring with several cells; 11 three levels; 101..111 the
// type minus 100 with its parameters in the aquifer's own data file.
struct tAcuifero {
    std::string nombre;
    std::string archivoDatos;  // own data file (types above 100); relative to the case folder unless it holds ":"
    std::int16_t tipo = 0;
    std::int16_t numCeldas = 0;    // models 1 and 7
    std::int16_t numAcciones = 0;  // elementary actions; -1 for models 5 and 6
    std::int16_t numSalidas = 0;
    // Names of the actions and outputs, positions 1..kDimAcuiferoA (kDimAcuiferoB);
    // memory only for the names written.
    ArregloDiferido<std::string> nombresAcciones = ArregloDiferido<std::string>(kDimAcuiferoA);
    ArregloDiferido<std::string> nombresSalidas = ArregloDiferido<std::string>(kDimAcuiferoB);
    // What switches the pumpings: 0 nothing, 1 volume, 2 outflow to the river,
    // 3 flow with drain, 4 evaporation.
    std::int16_t controlBombeos = 0;
    double volUmbral = 0;  // value of the control parameter that switches the pumpings
    double volInicial = 0;     // models 2, 3 and 4 (hm³)
    double alfa = 0;           // model 2, 1/month
    double alfaManantial = 0;  // model 3
    tMeses volAforadoMes;      // model 3: gauged volume per month
    tMeses recargaLluviaMes;   // model 4: rain recharge per month
    // Model 11: evaporation alfa per month (positions P+1 and P+2 stay 0) and
    // historical recharge per month, initial volumes of the three levels.
    ArregloFijo<double, kMaxPeriodosAnio + 2> alfaEvaporacionMes;
    tMeses recargaHistoricaMes;
    ArregloFijo<double, 3> volInicialNiveles;
    // Model 7: alfa and initial volume of cells 1 and 2.
    ArregloFijo<double, 2> alfaCeldas;
    ArregloFijo<double, 2> volInicialCeldas;
    // Model 1, per cell 1..gMaxCeldasAcuifero: the eigenvalue, the share of a
    // cell's content left after one period (e^(-gDiasPeriodo x eigenvalue)) and the
    // second per-cell row.
    // The per-cell tables take their memory when first written: only the aquifers of
    // models 1 and 7 use them, and a case may hold hundreds of the others.
    ArregloDiferido<double> autovalores = ArregloDiferido<double>(kCeldasAcuiferoInicial);
    ArregloDiferido<double> decaimiento = ArregloDiferido<double>(kCeldasAcuiferoInicial);
    ArregloDiferido<double> valoresCelda = ArregloDiferido<double>(kCeldasAcuiferoInicial);
    // Model 1: coefficient of each cell (first index) for each action or output.
    // Model 7: coefficient of each action (first index) for cell 1 and cell 2.
    MatrizDiferida<double> coefAcciones = MatrizDiferida<double>(kCeldasAcuiferoInicial, kDimAcuiferoA);
    MatrizDiferida<double> coefSalidas = MatrizDiferida<double>(kCeldasAcuiferoInicial, kDimAcuiferoB);
    // Model 6: three-line groups skipped after its fixed lines.
    double numGruposOmitidos = 0;

    bool operator==(const tAcuifero&) const = default;
};

// Gives the per-cell tables of every aquifer room for `celdas` cells (never less
// than they have), keeping their contents, and raises `gMaxCeldasAcuifero` to it.
void pCrecerCeldasAcuiferos(long celdas);
// The per-cell tables of one aquifer with room for `gMaxCeldasAcuifero` cells.
void pAjustarCeldas(tAcuifero& acuifero);
// The per-cell tables of one aquifer with room for `celdas` cells (never less than
// they have): a reader grows each aquifer to what it needs.
void pDarCeldas(tAcuifero& acuifero, long celdas);

}  // namespace velk
