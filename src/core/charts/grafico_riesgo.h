#pragma once
// The risk chart: one of the four risk result tables for one demand or reservoir,
// each level or band an available series, the table's columns the chart's steps.
// Kinds (`gTipoGraficoRiesgo`): 1 states of demands ("Demanda2.rsk", lines),
// 2 probability of demands ("Demandas.rsk", stacked bars), 3 states of reservoirs
// ("Embalse2.rsk", lines), 4 probability of reservoirs ("Embalses.rsk", stacked
// bars). The table read is kept with its kind (`gTipoRiesgoCargado`,
// core/runs/riesgo.h) until another kind is charted, the case is closed or a model
// run marks the results unloaded.
//
// What the windows call: `mnuResGraficosRiesgo_Click` and
// `mnuResGraficosRiesgo1_Click` from the scheme window's risk menu; the chart
// panel's "Graficar" risk items reach `pGraficoRiesgo` through `pMenuGraficar`.
// The element dialog `frmGraRiesgo` fills its list from `fNombresElementosRiesgo`
// and accepts with `pAceptarElementoRiesgo`. The windows install the hooks
// `gGanchosGrafico.fElegirElementoRiesgo` (the dialog shown modally) and
// `gGanchosGrafico.pMostrarSeriesElemento` (the series format dialog on its
// series page).

#include <cstdint>
#include <string>
#include <vector>

namespace velk {

// The element class of a kind: the demands for 1 and 2, the reservoirs for 3 and 4.
// Their names in number order (the dialog's list; position p is element p + 1).
std::vector<std::string> fNombresElementosRiesgo(std::int16_t tipo);

// The dialog's "Aceptar" with list position `posicion` (-1 none): in a simulation
// case `gElemGraficoRiesgo` := posicion + 1; in every case `gExito` := 1.
void pAceptarElementoRiesgo(int posicion);

// Rows per element R of kind `tipo` for element `e` (4, 4, 9, or the reservoir's
// interval count), and the element's first row − 1 in the kind's table.
std::int32_t fFilasRiesgo(std::int16_t tipo, std::int32_t e);
std::int32_t fDesplazamientoRiesgo(std::int16_t tipo, std::int32_t e);

// The series name of level i (1..R) of element `e` in kind `tipo`.
std::string fNombreNivelRiesgo(std::int16_t tipo, std::int32_t e, std::int32_t i);

// The risk chart of `gTipoGraficoRiesgo`: reads the risk data and the kind's table
// when needed, asks for the element, fills the chart data (R series, no mean
// column, steps 0 .. columns − 1, labelling kind 6), every level excluded and the
// series dialog shown. Answers whether a chart was drawn; otherwise (dialog
// cancelled, a table missing (text 1557), no risk values or the element's rows
// outside the table (text 1493)) the chart is as it was.
bool pGraficoRiesgo();

// The two presentations: stacked bars without markers; lines with filled circles
// (size 7, 40 in slot 3) on slots 1..7.
void pRiesgoBarrasApiladas();
void pRiesgoLineas();

// "Gráficos de riesgo" (the parent item): the risk kind chosen, no element.
void mnuResGraficosRiesgo_Click();
// Its items (index 0, 1, 3, 4): stale-results check (forced), the risk chart of
// kind 1, 2, 3, 4 and the panel shown. Answers whether a chart was drawn.
bool mnuResGraficosRiesgo1_Click(int indice);

}  // namespace velk
