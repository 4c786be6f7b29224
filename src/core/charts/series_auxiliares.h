#pragma once
// The utility series of a series of the chart: its monthly mean over the horizon,
// and the monthly minimum, maximum or target that the case data give for the
// element the series belongs to. One at a time, drawn in black in the chart's last
// slot (U, the smaller of the slot count and the series count) and kept in the last
// available series, so that the window moves and the annual totals refill it like
// any series.
//
// What the windows call: nothing directly. The chart panel's "Utilidades" items
// (`pUtilidad`, core/charts/panel_grafico.h) draw through `pAgregarSerieAuxiliar`,
// and the chosen-series entry (`pSerieElegida`) asks `pBuscarObjetivoSerie` which
// items apply.

#include <cstdint>
#include <string>

namespace velk {

// Codes of the utility series.
enum CodigoSerieAuxiliar : std::int16_t {
    kAuxMedia = 1,
    kAuxMinimo = 2,
    kAuxMaximo = 3,
    kAuxObjetivo = 4,
};

// Whether element name `elemento` is the one of series name `serie`: the series name
// (trimmed) begins the element's name. A result heading holds at most 11 characters,
// so a name shorter than that is a whole name ("Emb1" is not "Emb10"): the element's
// name is cut to the longer of 11 characters and the series name, trimmed, and must
// equal it.
bool fElementoDeSerie(const std::string& elemento, const std::string& serie);

// Which element available series `serie` belongs to: 4 a conduit of type 1 with a
// monthly minimum above 0, 2 a conduit of type 2, 3 or 4 with one (it replaces a 4),
// 44 a reservoir (when no conduit matched), 0 otherwise (also for `serie` < 1).
void pBuscarObjetivoSerie(std::int16_t serie, std::int16_t& resultado);

// Draws utility series `codigo` (1 mean, 2 minimum, 3 maximum, 4 target) of
// available series `serie`. `serie` < 1 shows text 1563. An unknown code or no
// matching element draws nothing and says nothing. Answers whether it was drawn.
bool pAgregarSerieAuxiliar(std::int16_t serie, std::int16_t codigo);

}  // namespace velk
