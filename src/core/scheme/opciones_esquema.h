#pragma once
// What the drawing options dialog changes in the drawing model: the default colours
// of the element classes, the font and visibility of every name label, and the shift
// of the whole scheme. Every change is written with the case and marks it modified.

#include <cstdint>
#include <string>
#include <vector>

namespace velk {

struct TablasOpcionesEsquema {
    // The shift of the whole scheme last typed (drawing units).
    double gDesplazamientoX = 0;
    double gDesplazamientoY = 0;
    // Name labels drawn on an opaque background (-1) or transparent (0); for the
    // scheme view, not written with the case.
    std::int16_t gEtiquetasOpacas = 0;
};

extern TablasOpcionesEsquema gTablasOpcionesEsquema;

inline auto& gDesplazamientoX = gTablasOpcionesEsquema.gDesplazamientoX;
inline auto& gDesplazamientoY = gTablasOpcionesEsquema.gDesplazamientoY;
inline auto& gEtiquetasOpacas = gTablasOpcionesEsquema.gEtiquetasOpacas;

void pReiniciarOpcionesEsquema();

// A drawing class whose default colour an item of the class list sets.
struct ClaseColoreada {
    bool nudo = true;  // node class (gColoresNudos) or line class (gColoresLineas)
    std::int16_t clase = 0;
};

// The classes that item 1..15 of the options dialog's class list colours (item 0 none).
std::vector<ClaseColoreada> fClasesDeItemColor(int item);
// The colour shown for an item: its first class's colour (0 for item 0).
std::int32_t fColorDeItem(int item);
// Sets the default colour of every class of the item.
void pFijarColorDeItem(int item, std::int32_t color);

// Every line and node name label takes the font name and size; they become the
// default label font. Free texts keep theirs.
void pAplicarFuenteEtiquetas(const std::string& nombre, std::int16_t tamano);
// Shows (true) or hides every node and line name label.
void pVisibilidadEtiquetas(bool visibles);
// Shifts every drawn node, line, name label and free text by the shift offsets.
void pDesplazarEsquema();

// A check-box option written at once (-1 checked, 0 not); marks the case modified
// when it changes.
void pFijarOpcion(std::int16_t& opcion, bool marcada);

}  // namespace velk
