#pragma once
// The options of the result chart as a whole, as the chart page of the series format
// dialog sets them: annual totals, background, decimals of the value table, the
// plot's right edge, the panel's height, chart type and stacking (with the matching
// chart tool bar button), markers, and the legend's visibility, frame and place.
// Every routine writes the chart model `MSChart1` or the chart state and tells the
// listeners.
//
// What the windows call: one routine per control of the page; the number boxes give
// the number their field read (core/base/numero_tecleado.h).

#include <cstdint>
#include <string>

#include "core/base/numero_tecleado.h"

namespace velk {

// The texts the scale boxes "Div. x etiq." and "Div. x tips" show after the annual
// switch.
struct DivisionesEscala {
    std::string porRotulo;
    std::string porMarca;
};

// Annual totals on or off. The window keeps its first period: on, the chart shows
// the year sums of the window, labelled by year, one division and one label per
// year on the chosen axis, the divisions per tick divided by the periods of a year
// (never below 1), and the utilities items of period values disabled; off, the same
// periods again with a year's periods per division, tick and label, and the items
// enabled again (not for a risk chart).
DivisionesEscala pTotalesAnualesGrafico(bool activo);

// The chart's background colour (red + 256 × green + 65536 × blue).
void pColorFondoGrafico(std::int32_t color);
// The decimals choice of the value table: list position 0 ("2"), 1 ("3"), 2 ("4").
void pDecimalesTablaGrafico(std::int16_t posicion);

// The right edges the plot can take: inside the chart, leaving the plot at least half
// of it (the legend beside the plot takes the rest: a wider one would need more room
// than the chart has, and widen the main window past the screen) and right of the
// plot's left edge. The chart page's box refuses any other edge, a negative one too,
// with the message that names these edges (`fMensajeBordeTrazado`).
struct LimitesBordeTrazado {
    std::int32_t minimo = 0;
    std::int32_t maximo = 0;
    bool fToma(std::int32_t derecha) const { return derecha >= minimo && derecha <= maximo; }
};
LimitesBordeTrazado fLimitesBordeTrazado();
MensajeCampo fMensajeBordeTrazado();
// The plot's right edge, kept within `fLimitesBordeTrazado`; the legend goes beside
// it. Answers the edge in force.
std::int32_t pBordeTrazadoGrafico(std::int32_t derecha);
// The panel's height: at most 5000 (answered, for the box), and the panel never
// below 2332.
std::int32_t pAltoPanelGraficoOpciones(std::int32_t alto);

// The chart type from the type list (0 bars, 1 lines), the stacking kept; the
// matching chart tool bar button is pressed.
void pTipoGraficoOpciones(std::int16_t entrada);
// Stacking on or off; the matching button is pressed.
void pApilarGraficoOpciones(bool apilar);
// The markers of every series shown or not.
void pMarcadoresGraficoOpciones(bool mostrar);
// The legend shown or not; its frame line; its place by the location buttons 0..8
// (row by row from the top left; the centre button 4 does nothing).
void pLeyendaGraficoOpciones(bool mostrar);
void pMarcoLeyendaGraficoOpciones(bool marco);
void pUbicarLeyendaGraficoOpciones(int boton);

// The location type of location button 0..8 (0..3 their own number, 5..8 one less);
// -1 for the centre button and outside the grid.
std::int16_t fUbicacionDeBoton(int boton);

}  // namespace velk
