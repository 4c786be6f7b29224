#pragma once
// The axes page of the series format dialog without its widgets: the chosen axis
// (`gEjeElegido`: 0 X, 1 Y, 2 secondary Y) of the chart model `MSChart1`, its pens,
// grid lines, scale and ticks, the shown window of years and the eight X-label
// modes.
//
// What the windows call: `pElegirEje` from the axis list, the `p...Eje` routines from
// the pen lists, colour boxes and check boxes, `fAplicarCampoEscala` when a typed
// scale field is left, `pModoEtiquetasX` from the label options. Every routine tells
// the listeners.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/numero_tecleado.h"

namespace velk {

struct EjeGrafico;

// The axis chosen (its position in the axis list, 0..2).
void pElegirEje(int posicion);
EjeGrafico& fEjeElegidoGrafico();

// Pens of the chosen axis by the page's list index: 3 axis line, 5 major grid,
// 7 minor grid (width position 0..6); 4, 6, 8 the same three by colour.
void pAnchoPlumaEje(int indice, int posicion);
void pColorPlumaEje(int indice, std::int32_t color);
// The width position (0..6) and colour the page shows for a pen index 3..8.
int fPosicionPlumaEje(int indice);
std::int32_t fColorPlumaEje(int indice);

// The check boxes: the scale shown, automatic scale, ticks shown (the plot's lower
// edge moves by the tick length), major and minor grid lines, the X axis title.
void pMostrarEscalaEje(bool mostrar);
void pEscalaAutomaticaEje(bool automatica);
void pMostrarMarcasEje(bool mostrar);
void pRejillaMayorEje(bool mostrar);
void pRejillaMenorEje(bool mostrar);
void pTituloEjeX(bool mostrar);

// The number field of scale field 0..3 of the chosen axis: on the X axis the first
// and end year, whole and never negative (a year is whole: a fraction is refused with
// the whole-number message, never rounded into a year); on the Y axes a bound of any
// sign; for every axis the divisions per label and per tick, a count of the chart's
// (whole, not negative, within 16 bits). The page's box and the chart read a field by
// this one field: what the box takes is what the chart uses.
CampoNumero fCampoEscala(int campo);
// The texts of the four scale fields for the chosen axis: minimum and maximum (on
// the X axis the first and end year of the shown window), divisions per label and
// per tick.
std::array<std::string, 4> fTextosEscala();

// What a typed scale field leaves: the new texts of the fields that must show
// something else than what was typed, and, when the field was refused, its message
// (the field showing the value in force again).
struct CamposEscala : std::array<std::optional<std::string>, 4> {
    std::optional<MensajeCampo> mensaje;
    bool fRechazado() const { return mensaje.has_value(); }
};

// Applies a typed scale field 0..3 of the chosen axis, read by its field
// (`fCampoEscala`). On the X axis fields 0 and 1 set the shown window of years: the
// year typed with the other year in force (kept within 0..`gNumAnios` and inside
// the table: a first year past the end becomes 0, an end year past it the last
// year) and refill the chart. Refused, the value in force kept: a text the field
// refuses (its message: the number message, the whole-number one for a fraction of
// a year or of a count of divisions), and a year that leaves no year in the window
// (texts 2830 and 2831, naming the other year). The message of a refusal is shown
// unless `mostrar` is false (a box binding that shows it itself).
CamposEscala fAplicarCampoEscala(int campo, const std::string& texto, bool mostrar = true);

// X-label mode 0..7 ("Número del año" .. "Mes /año"); nothing unless the X axis
// is chosen. Rebuilds the label parts and writes the row labels.
void pModoEtiquetasX(int modo);

}  // namespace velk
