#pragma once
// The chart data routines: start a new chart, refill it for the shown window (by
// period or as annual totals), put a series into a slot and take it out, build the
// X-label parts, place title and legend, switch bars and lines, move the window.
// They write the chart model `MSChart1` and tell its listeners.
//
// What the windows call: `pCargarDatosGrafico` after a change of the window or of
// the annual switch, `pAgregarSerie` / `pQuitarSerie` from the series lists,
// `pCrearEtiquetasTiempo` from the label options, `pUbicarTituloYLeyenda` on resize,
// `pBotonTipoGrafico` for the four chart-type buttons, `pMoverVentanaGrafico` for
// "Atras" / "Adelante", `pTotalesAnuales` for the annual switch, `fEtiquetaPaso` for
// every X label (screen and EPS).

#include <cstdint>
#include <string>

namespace velk {

struct SerieGrafico;

// nuevo 0 starts a new chart, anything else refills the occupied slots for the
// shown window; reponerEtiquetas not 0 sizes the label tables to the window first.
// The row labels are always written.
void pCargarDatosGrafico(std::int16_t nuevo, std::int16_t reponerEtiquetas);

// Writes available series `serie` into chart column `columna` for the shown window
// (by period, or yearly sums under annual totals); steps outside the table hold no
// value.
void pRellenarColumnaGrafico(std::int32_t columna, std::int32_t serie);

// Puts available series `serie` into a slot and answers it in `slot` (1..slots), or
// -99 with text 1607/1608/1609 shown when no slot is free (nothing changed then).
void pAgregarSerie(std::int16_t serie, std::int16_t& slot);

// The caller shows the slot (clears `MSChart1.serie(slot).excluida`).
//
// Takes `serie` out of its slot; `slot` (set to 0 by the caller) answers the slot
// that showed it, 0 when none did.
void pQuitarSerie(std::int16_t serie, std::int16_t& slot);

// Builds `gEtiquetasAnio` and `gEtiquetasMes` for steps 0 .. window end + 1.
void pCrearEtiquetasTiempo(std::int16_t conPalabras, std::int16_t numerarAnios);

// Whether the X labels carry the month parts (`gEtiquetaMensual` is not 0). A newly
// opened case labels its rows by the month parts, which are empty until a label mode
// is chosen.
bool fEtiquetasConMes();
// The X label of a time step (1 = first period of the results), as the chart rows
// show it: the month part while the labels carry months, else the year part.
// Under annual totals a step is a year. Outside the tables: empty.
std::string fEtiquetaPaso(std::int32_t paso);
// The label index of chart row r (1..): `gPasoInicialGrafico` + r, or, under annual
// totals, the window's first year + r.
std::int32_t fPasoDeFila(std::int32_t fila);
// The chart rows the window shows: the steps, or whole years under annual totals.
std::int32_t fFilasVentana();

// Places the title and the legend around the plot.
void pUbicarTituloYLeyenda();

// Stacked bars / lines without stacking (the dialog's matching controls follow
// through the change notice: `gGraficoApilado` and `MSChart1.tipo`).
void pModoBarrasApiladas();
void pModoLineas();

// The markers of a line chart on slot `slot`: set by hand, shown, filled circles of
// size 7 (40 in slot 3, in the control's own unit). The caller shows them.
void pMarcadorLineas(SerieGrafico& s, std::int32_t slot);

// A chart-type button of the tool bar by key: "BarrasApi", "Barras", "LineasApi",
// "Lineas". Sets the markers of every slot (bars none; lines filled circles),
// `gGraficoApilado`, the chart type and stacking, and presses the button.
void pBotonTipoGrafico(const std::string& clave);

// "Atras" (-1) or "Adelante" (+1): the window one year back or forward, kept
// inside the horizon and the table; refills the chart when it moved. Answers
// whether it moved.
bool pMoverVentanaGrafico(int sentido);
// Sets the window to years [inicial, final) of the results (the axis dialog and
// the chart kinds) and refills the chart; clamped inside the table.
void pFijarVentanaGrafico(std::int32_t anioInicial, std::int32_t anioFinal);
// Recomputes first step and step count from the window's years and refills.
void pRecalcularVentanaGrafico();

// The annual-totals switch: -1 on, 0 off; rebuilds the labels and refills.
void pTotalesAnuales(std::int16_t activo);

}  // namespace velk
