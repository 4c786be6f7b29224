#pragma once
// The demand results window without its widgets: the rows of its two tabs from the
// indicator stores, the default column widths, the size rules in twips and the
// opening command.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velk {

// A number with `decimales` fixed decimals as the user reads it (the windows pass the
// regional form; without one the point form is used).
using FormaDecimal = std::function<std::string(double valor, int decimales)>;

// The rows of one tab: each row holds the texts of columns 0..columnas-1.
struct FilasResultados {
    int columnas = 0;
    std::vector<std::vector<std::string>> filas;
};

inline constexpr int kColumnasUsos = 13;

// What the window keeps for the whole run of the program (a case close does not
// reset it): the column widths in force (0 for a hidden column), how often the
// window was loaded, and the indicator load whose reading warnings were shown.
struct EstadoVentanaResultados {
    std::array<std::int16_t, kColumnasUsos> gAnchoColumnas{};
    std::int16_t vecesCargada = 0;
    std::int32_t cargaAvisada = -1;
};
inline EstadoVentanaResultados gEstadoVentanaResultados;
inline auto& gAnchoColumnas = gEstadoVentanaResultados.gAnchoColumnas;

// 13 demand columns, or 12 when the horizon is under ten years.
int fColumnasUsos();
// The default column widths in twips, column 2 by case mode.
std::array<std::int16_t, kColumnasUsos> fAnchosDefectoUsos();

// One row per demand in record order.
FilasResultados fFilasUsos(const FormaDecimal& forma = {});
// One row per conduit with a minimum-volume requirement: type 1, then, in a
// simulation case, types 2 to 4. A conduit whose indicators no file gave (they
// came from the summary file, which holds the demands' alone) shows its name and
// number with the failures and the guarantee empty, not as 0 failures and 0.0 %.
FilasResultados fFilasConducciones(const FormaDecimal& forma = {});
// The demands whose ten-year value was read although the table has no such column
// (12 columns and a value other than -9), for the reading warning.
std::vector<int> fUsosConAviso();
// The warning for demand `i`.
std::string fTextoAvisoUso(int i);

// The headings of column c of the demands tab.
std::string fEncabezadoUsos(int c);

// The window's sizes in twips, and how a size asked for is fitted to the content.
struct MedidasResultados {
    std::int32_t ancho = 0, alto = 0;  // the window
    std::int32_t anchoMarco = 0, altoMarco = 0;
    std::int32_t anchoGrilla = 0, altoGrilla = 0;
    std::int32_t anchoTab = 0, altoTab = 0;
    std::int16_t conBarraVertical = 0;
};

// After a fill: the grid's natural height for `filas` rows (the heading row
// included) and the sizes that follow from it.
std::int32_t fAltoNaturalGrilla(int filas);

// Fits a window dragged to `ancho` x `alto` to its content: the column widths add up
// to `anchoTotal`, the grid's natural height is `altoNatural`; `m` holds the sizes
// before (the frame's and the grid's heights, the scroll-bar flag) and gets the new
// ones. `pestanaUsos` is true on the demands tab.
void pAjustarMedidasResultados(std::int32_t ancho, std::int32_t alto, std::int32_t anchoTotal,
                               std::int32_t altoNatural, bool pestanaUsos, MedidasResultados& m);

// The opening command of the menu (`barra` false) and of the tool bar button (`barra`
// true: results are loaded only while none are, and a failing step does not stop
// it). Answers whether the window is to be shown; on a failure its message has
// been shown.
bool fAbrirResultadosUsos(bool barra = false);

}  // namespace velk
