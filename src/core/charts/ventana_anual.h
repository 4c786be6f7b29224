#pragma once
// The values of the chart rows for the shown window, by period or as annual totals,
// and the block of the spreadsheet chart window.
//
// The window's first step `gPasoInicialGrafico` is always held in periods, also
// while annual totals are shown: a chart row is then one whole year of the window
// (the sum of its periods), and the window moves by whole years (`pFijarVentanaGrafico`,
// `pMoverVentanaGrafico` in core/charts/datos_grafico.h take years). Switching the
// totals on and off therefore shows the year sums of the window and then the same
// periods again.
//
// What the windows call: `fBloqueHoja` on every activation of the spreadsheet
// window, `fLetraColumna` for its column headings.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velk {

// The value at a time step (1 = first period of the results), or nothing.
using FuentePaso = std::function<std::optional<double>(std::int64_t paso)>;

// The value of chart row `fila` (1..) of the shown window: the period
// `gPasoInicialGrafico` + fila, or under annual totals the sum of the periods of
// year `fila` of the window (nothing when none of them holds a value).
std::optional<double> fValorFilaVentana(const FuentePaso& fuente, std::int32_t fila);
// The same for available series `serie` of the chart data (nothing outside the
// table, and for a quotient by zero).
std::optional<double> fValorSerieFila(std::int32_t serie, std::int32_t fila);

// The block of the spreadsheet chart window: one column per available series shown
// in the chart (`gSerieEnGrafico` = 1, in their order), one row per chart row of the
// window (steps, or whole years under annual totals).
struct BloqueHoja {
    std::vector<std::int32_t> series;  // available series by column, from column B
    std::int32_t filas = 0;
    // [column index][row − 1]
    std::vector<std::vector<std::optional<double>>> valores;
};
BloqueHoja fBloqueHoja();

// The letters of sheet column `columna` (1 A, 2 B, 27 AA); empty below 1.
std::string fLetraColumna(std::int32_t columna);

}  // namespace velk
