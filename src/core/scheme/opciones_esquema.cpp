/*
 * Applies whole-scheme drawing settings straight to the case's drawing tables: class colours,
 * label fonts, label visibility and a common shift. The colour functions share one mapping from
 * list item to drawing classes, so reading and writing a colour agree on what an item covers.
 * Changes set gModificado to -1, and nothing here redraws.
 */
#include "core/scheme/opciones_esquema.h"

#include "core/base/colores.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"

namespace velk {

TablasOpcionesEsquema gTablasOpcionesEsquema;

void pReiniciarOpcionesEsquema() { gTablasOpcionesEsquema = TablasOpcionesEsquema{}; }

// The order inside each list matters, because fColorDeItem shows the colour of the first class.
// Item 13, for example, shows node class 6, but setting it also recolours line classes 6 and 27.
std::vector<ClaseColoreada> fClasesDeItemColor(int item) {
    switch (item) {
        case 1: return {{true, 7}};
        case 2: return {{true, 8}, {false, 9}};
        case 3: return {{false, 8}};
        case 4: return {{true, 3}, {false, 11}, {false, 12}};
        case 5:
        case 6:
        case 7:
        case 8:
        // Item 5 gives line class 1 and item 9 gives line class 5.
        case 9: return {{false, static_cast<std::int16_t>(item - 4)}};
        case 10: return {{true, 2}};
        case 11: return {{true, 10}};
        case 12: return {{false, 7}};
        case 13: return {{true, 6}, {false, 6}, {false, 27}};
        case 14: return {{false, 10}};
        case 15: return {{true, 5}};
        default: return {};
    }
}

std::int32_t fColorDeItem(int item) {
    const auto clases = fClasesDeItemColor(item);
    if (clases.empty()) return 0;
    const auto& t = clases.front().nudo ? gColoresNudos : gColoresLineas;
    const long c = clases.front().clase;
    return fRGB(t(1, c), t(2, c), t(3, c));
}

void pFijarColorDeItem(int item, std::int32_t color) {
    // An item without classes skips the loop, so the case is not marked modified.
    for (const auto& c : fClasesDeItemColor(item)) {
        auto& t = c.nudo ? gColoresNudos : gColoresLineas;
        t(1, c.clase) = fRojo(color);
        t(2, c.clase) = fVerde(color);
        t(3, c.clase) = fAzul(color);
        gModificado = -1;
    }
}

void pAplicarFuenteEtiquetas(const std::string& nombre, std::int16_t tamano) {
    // The second bound keeps the loop inside the label table when it holds fewer entries than
    // there are drawn lines.
    for (long i = 1; i <= gNumLineasDibujo && i <= gEtiqLineaTamano.ultimo(); ++i) {
        gEtiqLineaTamano[i] = tamano;
        gEtiqLineaFuente[i] = nombre;
    }
    for (long i = 1; i <= gNumNudosDibujo && i <= gEtiqNudoTamano.ultimo(); ++i) {
        gEtiqNudoTamano[i] = tamano;
        gEtiqNudoFuente[i] = nombre;
    }
    gFuenteDefecto = nombre;
    gTamLetraDefecto = tamano;
    gModificado = -1;
}

void pVisibilidadEtiquetas(bool visibles) {
    const std::int16_t v = visibles ? -1 : 0;
    for (long i = 1; i <= gNumNudosDibujo && i <= gEtiqNudoVisible.ultimo(); ++i) gEtiqNudoVisible[i] = v;
    for (long i = 1; i <= gNumLineasDibujo && i <= gEtiqLineaVisible.ultimo(); ++i) gEtiqLineaVisible[i] = v;
    gModificado = -1;
}

// The offsets are relative and stay set afterwards, so a second call moves everything by the same
// amount again. A zero shift returns before the case is marked modified.
void pDesplazarEsquema() {
    const double dx = gDesplazamientoX, dy = gDesplazamientoY;
    if (dx == 0 && dy == 0) return;
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        gCoordNudos(1, i) += dx;
        gCoordNudos(2, i) += dy;
        gEtiqNudoPos(1, i) += dx;
        gEtiqNudoPos(2, i) += dy;
    }
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        // Rows 1 to 12 hold six points as x, y pairs, so p takes the x rows 1, 3, 5, 7, 9 and 11.
        for (long p = 1; p <= 12; p += 2) {
            gPuntosLineas(p, i) += dx;
            gPuntosLineas(p + 1, i) += dy;
        }
        if (i <= gEtiqLineaPos.ultimo2()) {
            gEtiqLineaPos(1, i) += dx;
            gEtiqLineaPos(2, i) += dy;
        }
    }
    for (long i = 1; i <= gNumTextos && i <= gTextoPos.ultimo2(); ++i) {
        gTextoPos(1, i) += dx;
        gTextoPos(2, i) += dy;
    }
    gModificado = -1;
}

void pFijarOpcion(std::int16_t& opcion, bool marcada) {
    const std::int16_t v = marcada ? -1 : 0;
    // The comparison must come before the assignment, or a change would never be noticed.
    if (opcion != v) gModificado = -1;
    opcion = v;
}

}  // namespace velk
