#pragma once
// The chart state shared by the result chart routines: the chart data (available
// series, slots, shown window, X-label parts), the value table and tool bar state,
// the sum slots, and what the chart panel shows (`gPanelGrafico`) and the value
// table holds (`gTablaValores`), both without widgets.
//
// What the windows call: they read these tables after a change notice
// (core/charts/modelo_grafico.h); `pReiniciarGrafico` runs at case close,
// `pCerrarEsquemaGrafico` when the scheme window closes.
//
// Also used from other tables: `gNumSeriesExtra`, `gNumPeriodosTabla`,
// `gMarcaSeriesEco` (core/runs/resultados.h), `gTipoGraficoRiesgo`
// (core/runs/riesgo.h).

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

inline constexpr int kNumColoresSeries = 25;

// Buttons of the chart tool bar `Toolbar4` by position.
enum BotonBarraGrafico : int {
    kBotonBarrasApi = 1,
    kBotonBarras = 2,
    kBotonLineasApi = 3,
    kBotonLineas = 4,
    kBotonVerTabla = 6,
    kBotonEditarGrafico = 8,
    kBotonExportarEPS = 10,
    kBotonCopiarImagen = 12,
    kBotonMedia = 13,
    kBotonHojaExcel = 15,
    kBotonAtras = 16,
    kBotonAdelante = 17,
};
inline constexpr int kNumBotonesBarraGrafico = 18;

// What the chart panel shows, apart from the chart itself. The windows mirror it.
struct PanelGrafico {
    PanelGrafico() { habilitado.llenar(true); }
    // `Toolbar4` buttons 1..18: enabled. Buttons 1..4 are a group: `tipoPresionado`
    // is the pressed one (0 none).
    ArregloFijo<bool, kNumBotonesBarraGrafico> habilitado{};
    std::int16_t tipoPresionado = 0;
    bool verTablaPresionado = false;  // button 6
    // Caption of the series format dialog's label `lserieElegida` (and, while shown,
    // of the main window's `LserieElegida`): text 968, with the series name after it.
    std::string serieElegida;
    bool serieElegidaVisible = false;  // `LserieElegida` shown
    // Colour sample of the chosen series (nothing: the button-face colour).
    bool hayColorMuestra = false;
    std::int32_t colorMuestra = 0;  // red + 256 × green + 65536 × blue
    // `Tgrafico` button 4 "Utilidades" enabled; its items 1 "Minimos" and 3 "Maximos"
    // enabled, item 4 "Objetivos" visible.
    bool utilidadesHabilitado = false;
    bool minimosHabilitado = true;
    bool maximosHabilitado = true;
    bool objetivosVisible = true;
    // Items "Minimos", "Medias", "Maximos" and "Valores" of "Utilidades": period
    // values only, disabled while annual totals are shown.
    bool itemsPeriodoHabilitados = true;
    // The utility series shown (0 none, 1 mean, 2 minimum, 3 maximum, 4 target) and
    // whether value labels are shown; the items are captioned from these.
    std::int16_t utilidadMostrada = 0;
    bool valoresMostrados = false;
    // Series format dialog: "v.m. ele" visible, the sum label `lSuma` shown,
    // "Seleccionar todos" enabled, the formula shown by `lSuma`.
    bool vmEleVisible = false;
    bool sumaVisible = true;
    bool seleccionarTodosHabilitado = false;
    std::string textoSuma;
    // The chart kind whose item carries the check mark in the scheme window's result
    // chart menu (1 flows, 2 economic, 3 marginal value per element, 4 resource
    // value, 5 risk; 0 none).
    std::int16_t marcaTipo = 0;
    // The value of the last chosen point for the chart pop-up, and whether its item
    // (and the separator before it) is shown.
    std::string valorPunto;
    bool valorPuntoVisible = false;
    // The chart control and the value grid hidden by the series format dialog's
    // lists while they hold no chart series.
    bool graficoOculto = false;
    // The panel shown, and its height in twips (the table adds `gAltoBarraGrafico`).
    bool visible = false;
    std::int32_t alto = 2370;
};

// The value table under the chart: texts by row 0..filas-1 and column
// 0..columnas-1 (row 0 and column 0 are headings), widths and heights in twips.
struct TablaValoresGrafico {
    std::int32_t filas = 0;
    std::int32_t columnas = 0;
    Matriz<std::string> texto;  // [row, column]
    Matriz<std::uint8_t> negrita;      // bold and centred headings
    Arreglo<std::int32_t> anchos;  // by column 0..columnas-1 (position = column + 1)
    Arreglo<std::int32_t> altos;   // by row 0..filas-1 (position = row + 1); 0: default
    std::int32_t ancho = 10215;
    std::int32_t alto = 1215;
    void pDimensionar(std::int32_t nFilas, std::int32_t nColumnas);
    std::int32_t fAncho(std::int32_t columna) const;
    std::int32_t fAlto(std::int32_t fila) const;
    const std::string& fTexto(std::int32_t fila, std::int32_t columna) const;
};

struct TablasGrafico {
    // --- Chart data.
    std::int32_t gNumSeriesDisp = 0;
    Arreglo<std::string> gNombresSeries;
    // [available series 0..gNumSeriesDisp, period 1..].
    Matriz<double> gValoresSeries;
    std::int16_t gNumColumnasMedia = 1;
    std::int16_t gNumSeriesSimultaneas = 6;
    std::int16_t gNumSeriesGrafico = 11;
    std::int16_t gNumSeriesUsadas = 0;
    Arreglo<std::int16_t> gColumnaEnSlot = Arreglo<std::int16_t>(11);
    std::int16_t gSerieElegida = 0;
    std::int16_t gSerieActual = 0;
    Arreglo<std::int16_t> gSerieEnGrafico;
    Arreglo<std::int16_t> gColumnaDeSerie = Arreglo<std::int16_t>(11);
    std::int32_t gNumPasosGrafico = 0;
    // Always in periods (also while annual totals are shown).
    std::int32_t gPasoInicialGrafico = 0;
    std::int32_t gAnioInicialGrafico = 0;
    std::int32_t gAnioFinalGrafico = 0;
    std::int16_t gGraficoTotalesAnuales = 0;
    std::int16_t gGraficoApilado = 0;
    Arreglo<std::string> gEtiquetasAnio;
    Arreglo<std::string> gEtiquetasMes;
    std::int16_t gEtiquetaMensual = 1;
    std::int16_t gModoEtiquetaMes = 0;
    std::int16_t gAnioCalendario = 1;
    std::int16_t gPalabraAnio = 0;
    // The X-label option last chosen in the series format dialog, 0 to 7 (a new
    // chart labels its rows by year number, option 0).
    std::int16_t gModoEtiquetaX = 0;
    std::string gTextoEtiquetaAnio;
    // Chart kind shown: 0 none, 1 flows, 2 economic, 3 marginal value per element,
    // 4 resource value, 5 risk.
    std::int16_t gTipoGrafico = 0;
    // `gCargasTablas` (core/runs/resultados.h) when the shown kind took its table
    // from the store (-1 none).
    std::int32_t gCargaEnGrafico = -1;
    // Labelling kind: 1 flows, 2 economic benefits, 3 resource value at the nodes,
    // 4 marginal value per element, 5 water quality, 6 risk.
    std::int16_t gTipoConfigGrafico = 0;
    std::string gElemElegido;
    std::int16_t gContadorGraficos = 0;

    // --- Value table and tool bar.
    std::int16_t gTablaVisible = 0;
    std::int16_t gDecimalesGrilla = 0;
    std::int16_t gAltoBarraGrafico = 1390;
    std::int16_t gFilasTablaValores = 6;

    // --- Utility series, risk chart, sums, axis choice.
    // The series whose utility series is shown.
    std::int16_t gSerieAuxiliar = 0;
    // The demand or reservoir of the risk chart, by number within its class.
    std::int16_t gElemGraficoRiesgo = 0;
    // The sum slot worked on (1..4) and the formula of each (1..gNumSeriesExtra).
    std::int16_t gSumaActual = 1;
    Arreglo<std::string> gLeyendasSuma;
    // The two-step counters of "Dividir" and of "v.m. ele", each its own (the
    // series format dialog's load sets both to 0).
    std::int16_t gPasoOperacion = 0;
    std::int16_t gPasoVmEle = 0;
    // The column of the marginal-value table (4) shown by "v.m. ele"; 0 none.
    std::int32_t gColumnaResVmEle = 0;
    // The axis last chosen in the chart options (0 X, 1 Y, 2 secondary Y).
    std::int16_t gEjeElegido = 0;
    // Red, green and blue of the default colour of series slots 1..25 [1..3, slot].
    Matriz<std::int16_t> gColoresSeries{3, kNumColoresSeries};
    // The path of the last chart EPS file.
    std::string gArchEpsGrafico;

    PanelGrafico panel;
    TablaValoresGrafico tabla;
};

extern TablasGrafico gTablasGrafico;

inline auto& gNumSeriesDisp = gTablasGrafico.gNumSeriesDisp;
inline auto& gNombresSeries = gTablasGrafico.gNombresSeries;
inline auto& gValoresSeries = gTablasGrafico.gValoresSeries;
inline auto& gNumColumnasMedia = gTablasGrafico.gNumColumnasMedia;
inline auto& gNumSeriesSimultaneas = gTablasGrafico.gNumSeriesSimultaneas;
inline auto& gNumSeriesGrafico = gTablasGrafico.gNumSeriesGrafico;
inline auto& gNumSeriesUsadas = gTablasGrafico.gNumSeriesUsadas;
inline auto& gColumnaEnSlot = gTablasGrafico.gColumnaEnSlot;
inline auto& gSerieElegida = gTablasGrafico.gSerieElegida;
inline auto& gSerieActual = gTablasGrafico.gSerieActual;
inline auto& gSerieEnGrafico = gTablasGrafico.gSerieEnGrafico;
inline auto& gColumnaDeSerie = gTablasGrafico.gColumnaDeSerie;
inline auto& gNumPasosGrafico = gTablasGrafico.gNumPasosGrafico;
inline auto& gPasoInicialGrafico = gTablasGrafico.gPasoInicialGrafico;
inline auto& gAnioInicialGrafico = gTablasGrafico.gAnioInicialGrafico;
inline auto& gAnioFinalGrafico = gTablasGrafico.gAnioFinalGrafico;
inline auto& gGraficoTotalesAnuales = gTablasGrafico.gGraficoTotalesAnuales;
inline auto& gGraficoApilado = gTablasGrafico.gGraficoApilado;
inline auto& gEtiquetasAnio = gTablasGrafico.gEtiquetasAnio;
inline auto& gEtiquetasMes = gTablasGrafico.gEtiquetasMes;
inline auto& gEtiquetaMensual = gTablasGrafico.gEtiquetaMensual;
inline auto& gModoEtiquetaMes = gTablasGrafico.gModoEtiquetaMes;
inline auto& gAnioCalendario = gTablasGrafico.gAnioCalendario;
inline auto& gPalabraAnio = gTablasGrafico.gPalabraAnio;
inline auto& gModoEtiquetaX = gTablasGrafico.gModoEtiquetaX;
inline auto& gTextoEtiquetaAnio = gTablasGrafico.gTextoEtiquetaAnio;
inline auto& gTipoGrafico = gTablasGrafico.gTipoGrafico;
inline auto& gCargaEnGrafico = gTablasGrafico.gCargaEnGrafico;
inline auto& gTipoConfigGrafico = gTablasGrafico.gTipoConfigGrafico;
inline auto& gElemElegido = gTablasGrafico.gElemElegido;
inline auto& gContadorGraficos = gTablasGrafico.gContadorGraficos;
inline auto& gTablaVisible = gTablasGrafico.gTablaVisible;
inline auto& gDecimalesGrilla = gTablasGrafico.gDecimalesGrilla;
inline auto& gAltoBarraGrafico = gTablasGrafico.gAltoBarraGrafico;
inline auto& gFilasTablaValores = gTablasGrafico.gFilasTablaValores;
inline auto& gSerieAuxiliar = gTablasGrafico.gSerieAuxiliar;
inline auto& gElemGraficoRiesgo = gTablasGrafico.gElemGraficoRiesgo;
inline auto& gSumaActual = gTablasGrafico.gSumaActual;
inline auto& gLeyendasSuma = gTablasGrafico.gLeyendasSuma;
inline auto& gPasoOperacion = gTablasGrafico.gPasoOperacion;
inline auto& gPasoVmEle = gTablasGrafico.gPasoVmEle;
inline auto& gColumnaResVmEle = gTablasGrafico.gColumnaResVmEle;
inline auto& gEjeElegido = gTablasGrafico.gEjeElegido;
inline auto& gColoresSeries = gTablasGrafico.gColoresSeries;
inline auto& gArchEpsGrafico = gTablasGrafico.gArchEpsGrafico;
inline auto& gPanelGrafico = gTablasGrafico.panel;
inline auto& gTablaValores = gTablasGrafico.tabla;

// Height of the title band in twips, measured once per process (0 until then).
extern std::int16_t gAltoTituloGrafico;

// Case close: the chart state and the chart control's model back to their start
// (listeners are told).
void pReiniciarGrafico();

// The scheme window closes: the value table hidden when shown, `gContadorGraficos`,
// `gResultadosCargados` and `gTipoGrafico` to 0, the chart data erased, the chart
// emptied.
void pCerrarEsquemaGrafico();

}  // namespace velk
