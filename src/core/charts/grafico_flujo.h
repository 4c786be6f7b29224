#pragma once
// The element flow chart: the scheme window's "Gráfico de flujo" items put the
// flows-table column of the selected element on the flows chart of the main
// window, opening or switching to that chart when needed.
//
// What the windows call: `mnuGraficoFlujoVol_Click` with the item (1..8) and the
// selected element (its drawing class, whether it is a line, its label text). The
// routine shows the hourglass (through `gGanchosGrafico.pCursorEspera`), the
// stale-results notice and the message when no column matches; the caller shows
// nothing more.

#include <cstdint>
#include <string>
#include <string_view>

namespace velk {

// How result columns name an element: its first 11 characters, trailing blanks
// dropped.
std::string fNombreColumnaResultado(std::string_view nombre);

// The column-name tag of item 1..8 for an element of drawing class `clase`
// (a line when `esLinea`): 1 none ("vol" for class 7), 2 "ev-", 3 "f-" ("F-" for
// a line), 4 "s", 5 "d", 6 "b-", 7 "r-", 8 "cau". Empty for another item.
std::string fEtiquetaFlujo(int item, std::int16_t clase, bool esLinea);

// The column looked for: the tag followed by the element's name, as result
// columns name it.
std::string fColumnaBuscadaFlujo(int item, std::int16_t clase, bool esLinea, std::string_view nombre);

// The eight-piece message shown when no column matches (pieces joined by CR).
std::string fMensajeSinColumnaFlujo();

// What a flow chart command did.
enum class ResultadoFlujo {
    SinEsquema,   // no scheme open: nothing happened
    Agregada,     // the series was added to the flows chart
    YaMostrada,   // the series was shown already: only the value table refreshed
    SinColumna,   // no column matches: the eight-piece message was shown
    SinLugar,     // no free slot: the slot message was shown
};

// `mnuGraficoFlujoVol(item)` on the selected element.
ResultadoFlujo mnuGraficoFlujoVol_Click(int item, std::int16_t clase, bool esLinea, const std::string& nombre);

}  // namespace velk
