#pragma once
// The value table under the chart (`gTablaValores`) and the chart tool bar state
// (`gPanelGrafico`). No widget: the window's grid copies the table on each notice.
//
// What the windows call: `pPrepararTablaValores` (layout; from the panel reset and
// before the tool bar shows the table), `pMostrarTablaValores` /
// `pOcultarTablaValores` for the "VerTabla" button and the "Tabla" item,
// `pDesactivarGrilla`, `pHabilitarBarraGrafico` / `pDeshabilitarBarraGrafico`.

#include <cstdint>
#include <functional>
#include <string>

namespace velk {

// The value table's placeholder of an empty cell.
inline constexpr const char* kCeldaVacia = "       - ";

// A number with `decimales` decimals (-1: the default, 2), digits grouped, in the
// user's regional form (`gFormaRegionalTabla`, which the windows install); without
// it, "." for the decimals and "," between groups of three digits.
std::string fNumeroAgrupado(double valor, int decimales);
inline std::function<std::string(double valor, int decimales)> gFormaRegionalTabla;

// Lays the table out: headings, sizes, widths (main window and scheme window widths
// in twips). Fills no values.
void pPrepararTablaValores(std::int32_t anchoVentana, std::int32_t anchoEsquema);
// The headings of a table laid out (years, sum and mean rows, periods), in the
// current language and the case's period names.
void pRotularTablaValores();
// Fills the table with available series `serie` over the whole horizon; nothing
// when serie <= 0.
void pLlenarTablaValores(std::int16_t serie);
// Fills every data cell with the placeholder; nothing when serie <= 0.
void pVaciarTablaValores(std::int16_t serie);

// Shows the table: from the tool bar (`desdeBoton`) it is laid out again first
// (window widths as for `pPrepararTablaValores`); from the menu item the button is
// pressed.
void pMostrarTablaValores(bool desdeBoton, std::int32_t anchoVentana, std::int32_t anchoEsquema);
void pOcultarTablaValores();
// Hides the table (the scheme window's public method): the button released.
void pDesactivarGrilla();

// The chart bar's data buttons off (the table hidden first) or on.
void pDeshabilitarBarraGrafico();
void pHabilitarBarraGrafico();

// The toggle captions by state: text 957 while the table is shown, else 967.
int fTextoVerTabla();

}  // namespace velk
