#pragma once
// The texts of the result chart as the texts page of the series format dialog edits
// them: the wording of the title, the three axis titles and the footnote, and the
// font, size, orientation, alignment and place of these, of the legend and of the
// axis labels. Every routine writes the chart model `MSChart1` and tells the
// listeners.
//
// The text worked on is numbered as the page's chooser: 1 title, 2 X axis title,
// 3 Y axis title, 4 secondary Y axis title, 5 footnote, 6 legend, 7 X axis labels,
// 8 Y axis labels, 9 secondary Y axis labels. Which routine acts on which text is
// told at each; any other number changes nothing.

#include <cstdint>
#include <optional>
#include <string>

namespace velk {

enum TextoGrafico : std::int16_t {
    kTextoTitulo = 1,
    kTextoTituloEjeX = 2,
    kTextoTituloEjeY = 3,
    kTextoTituloEjeY2 = 4,
    kTextoPie = 5,
    kTextoLeyenda = 6,
    kTextoRotulosEjeX = 7,
    kTextoRotulosEjeY = 8,
    kTextoRotulosEjeY2 = 9,
};

// The text chosen on the texts page (its chooser's position + 1).
extern std::int16_t gTextoElegido;

// The wording of a text as the chart holds it (the legend an empty one; the axis
// labels none).
std::optional<std::string> fRedaccionTextoGrafico(std::int16_t texto);
// A text chosen: the title goes back to the top; answers the wording to show, as
// `fRedaccionTextoGrafico`.
std::optional<std::string> pElegirTextoGrafico(std::int16_t texto);
// The wording of the title (centred again), an axis title or the footnote.
void pRedactarTextoGrafico(std::int16_t texto, const std::string& redaccion);
// The font name and size of a text now (Arial 8 for any other number).
struct FuenteTextoGrafico {
    std::string nombre = "Arial";
    double tamano = 8;
};
FuenteTextoGrafico fFuenteTextoGrafico(std::int16_t texto);
// Font name and size (rounded to whole points) of any of the nine texts; the
// title's word wrap is switched on.
void pFuenteTextoGrafico(std::int16_t texto, const std::string& fuente, double tamano);
// Font size of any of the nine texts (the title's word wrap on, its alignment kept).
void pTamanoTextoGrafico(std::int16_t texto, double tamano);
// Orientation 0 horizontal, 2 reading upwards: title, axis titles, footnote, legend,
// and the axis labels (whose automatic layout is switched off).
void pOrientarTextoGrafico(std::int16_t texto, std::int16_t orientacion);
// Alignment, horizontal (`vertical` false: 0 left, 1 right, 2 centre) or vertical
// (0 top, 1 bottom, 2 centre), of the title, the axis titles, the footnote and the
// legend.
void pAlinearTextoGrafico(std::int16_t texto, bool vertical, std::int16_t posicion);
// The place of the title or the footnote by location button 0..8 (as the legend's
// buttons; the centre button does nothing).
void pUbicarTextoGrafico(std::int16_t texto, int boton);

}  // namespace velk
