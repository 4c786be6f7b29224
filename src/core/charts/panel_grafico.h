#pragma once
// The chart panel of the main window without its widgets: the chart-state reset
// of an opened case, the panel's layout in twips, the chosen-series entry, and
// what a click, a key, a pop-up item or a utilities item does to the chart.
//
// What the windows call: `pIniciarEstadoGrafico` after an open or import,
// `pDisenarPanelGrafico` on every resize, `pReglaTrazado` / `pReglaLeyenda` on the
// chart's layout notices, `pSerieElegida` wherever a series is chosen (its caption
// is `gPanelGrafico.serieElegida`), `pSerieSeleccionada`, `fValorPunto`,
// `fMostrarMenuGrafico`, `pSacarSerie` (Delete and "Sacar serie"), `pUtilidad` and
// `pValoresEnGrafico` for the utilities items, `pCerrarPanelGrafico`. The windows
// install `gGanchosGrafico` for what only they can do.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velk {

// What the chart routines ask of the windows. Any hook left empty is skipped.
struct GanchosGrafico {
    // The series format dialog shown (not modal) / hidden.
    std::function<void()> pMostrarGraOpciones;
    std::function<void()> pOcultarGraOpciones;
    // The scheme window's "Barra de gráficos" command, which shows the panel.
    std::function<void()> pMostrarPanel;
    // Hourglass (true) or arrow on the main and scheme windows.
    std::function<void(bool)> pCursorEspera;
    // The main window's tool combo to the selection tool.
    std::function<void()> pHerramientaSeleccion;
    // Main tool bar button 28 "VerOpGrafico" enabled or disabled.
    std::function<void(bool)> pBotonOpcionesGrafico;
    // The series format dialog's lists: the entry of available series `serie` back
    // from the chart list to the available one.
    std::function<void(int)> pDevolverSerieLista;
    // Which element a series belongs to for its utility series (0, 2, 4 or 44).
    std::function<std::int16_t(std::int16_t)> fBuscarObjetivoSerie;
    // Draws the utility series `codigo` of a series; answers whether it was drawn.
    std::function<bool(std::int16_t serie, std::int16_t codigo)> pAgregarSerieAuxiliar;
    // The risk chart of `gTipoGraficoRiesgo`.
    std::function<void()> pGraficoRiesgo;
};
extern GanchosGrafico gGanchosGrafico;

// The chart state of a newly opened or imported case (window over the whole
// horizon, labels, default look).
void pIniciarEstadoGrafico(std::int32_t anchoVentana, std::int32_t anchoEsquema);

// The panel's layout on resize. In: the panel's height and width and the main
// window's width (twips), the close button's width. Out: the panel height
// (at least 2332), the chart's size, the close button's left, the table's column
// widths and width; writes the plot rectangle and, from the second resize on,
// places title and legend.
struct DisenoPanelGrafico {
    std::int32_t altoPanel = 0;
    std::int32_t anchoPanel = 0;
    std::int32_t anchoVentana = 0;
    std::int32_t anchoBoton = 300;
    // Out.
    std::int32_t altoGrafico = 0;
    std::int32_t anchoGrafico = 0;
    std::int32_t izquierdaBoton = 0;
};
void pDisenarPanelGrafico(DisenoPanelGrafico& d);
// Resizes counted so far (lives with the main window).
extern std::int32_t gCuentaDisenoPanel;

// Plot right edge to the legend's left − 50; legend to chart width − 1952 ..
// chart width − 100 (panel width as for the layout).
void pReglaTrazado();
void pReglaLeyenda(std::int32_t anchoPanel);

// The chosen series entry: keeps `caption` as the chosen series' caption (text 968
// with or without a name), updates the tool bars, the colour sample, the value
// table and "v.m. ele", and tells listeners.
void pSerieElegida(const std::string& caption);
// Text 968 with the name of available series `serie` (nothing after it for 0).
std::string fCaptionSerie(std::int16_t serie);

// A series of the chart selected (slot 1..): it becomes the current series.
void pSerieSeleccionada(std::int32_t slot);
// A point selected: its value as the pop-up shows it (decimals choice + 2); empty
// when the point holds no value.
std::string fValorPunto(std::int32_t slot, std::int32_t fila);
// The same, kept in `gPanelGrafico` for the pop-up's value item (shown).
void pPuntoSeleccionado(std::int32_t slot, std::int32_t fila);
// Whether a right click shows the chart pop-up.
bool fMostrarMenuGrafico();
// Delete or "Sacar serie": the current series out of the chart (and its utility
// series with it). Answers whether a slot was freed.
bool pSacarSerie();

// Utilities items 1..4 (code 2 minimum, 1 mean, 3 maximum, 4 target by item): shows
// the item's utility series or takes it away; the state flips only when the series
// was drawn.
void pUtilidad(int item);
// The item "Valores": value labels on the chosen slot on or off (nothing without a
// current series).
void pValoresEnGrafico();
// Caption text number of utilities item 1..4 or 6 by its state.
int fTextoUtilidad(int item);

// The close button: panel hidden, dialog hidden, "EditarGrafico" disabled.
void pCerrarPanelGrafico();

}  // namespace velk
