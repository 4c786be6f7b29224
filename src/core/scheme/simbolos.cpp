/*
 * Draws the scheme's point-element symbols on a surface, each as strokes measured in fractions of
 * the symbol size around the centre, with y growing upwards. A drawer sets the pen, strokes its
 * outline and then hands its number to `pEtiqueta`, which decides whether `pImprimirEtiqueta`
 * prints it; the final node skips that last step. Pen width, fill and font are state of the
 * surface that outlives a call, so a drawer sets what it depends on before stroking.
 */
#include "core/scheme/simbolos.h"

#include <cmath>
#include <initializer_list>

#include "core/base/colores.h"
#include "core/base/formato.h"
#include "core/scheme/dibujo.h"

namespace velk {

namespace {

// A closed polyline of offsets from the centre, scaled by `f`.
void pPolilinea(Lienzo& l, double x, double y, double f, std::initializer_list<PuntoLienzo> puntos,
                std::int32_t color) {
    // The list must hold at least two points, as both are read unchecked. The outline closes only
    // because callers repeat the first point at the end.
    auto it = puntos.begin();
    PuntoLienzo a = *it++;
    PuntoLienzo b = *it++;
    l.pLinea(x + a.x * f, y + a.y * f, x + b.x * f, y + b.y * f, color);
    for (; it != puntos.end(); ++it) l.pLineaHasta(x + it->x * f, y + it->y * f, color);
}

void pEtiqueta(double s, double x, double y, Lienzo& l, std::int16_t numero) {
    if (numero > 0 && gDibujarNumeros == -1) pImprimirEtiqueta(s, x, y, l, numero);
}

}  // namespace

void pDibujarSimboloUso(double tam, double x, double y, std::int16_t rojo, std::int16_t verde, std::int16_t azul,
                        Lienzo& l, std::int16_t numero, std::int16_t ancho, std::int16_t lleno) {
    l.pAnchoLapiz(ancho);
    // With `tam` 10 the half side is 9, giving a square of side 18.
    const double h = 0.9 * tam;
    l.pRectangulo(x - h, y - h, x + h, y + h, fRGB(rojo, verde, azul), lleno != 0);
    pEtiqueta(tam, x, y, l, numero);
}

void pDibujarSimboloEmbalse(double tam, double x, double y, std::int16_t rojo, std::int16_t verde, std::int16_t azul,
                            Lienzo& l, std::int16_t numero, std::int16_t ancho) {
    l.pAnchoLapiz(ancho);
    // The three offsets lie at distance 1 from the centre, 120 degrees apart, so the triangle is
    // equilateral with circumradius 1.15 `tam`.
    pPolilinea(l, x, y, 1.15 * tam, {{0, -1}, {0.866025, 0.5}, {-0.866025, 0.5}, {0, -1}}, fRGB(rojo, verde, azul));
    pEtiqueta(tam, x, y, l, numero);
}

void pDibujarSimboloAzud(double tam, double x, double y, std::int16_t rojo, std::int16_t verde, std::int16_t azul,
                         Lienzo& l, std::int16_t numero, std::int16_t ancho) {
    l.pAnchoLapiz(ancho);
    const double a = 0.85 * tam;
    // The label below gets the reduced size `a` too, so its font shrinks with the outline.
    pPolilinea(l, x, y, a, {{0.45, 0.7}, {0.85, -0.75}, {-0.85, -0.75}, {-0.45, 0.7}, {0.45, 0.7}},
               fRGB(rojo, verde, azul));
    pEtiqueta(a, x, y - 0.02 * a, l, numero);
}

void pDibujarSimboloAporta(double tam, double x, double y, std::int16_t rojo, std::int16_t verde, std::int16_t azul,
                           Lienzo& l, std::int16_t numero, std::int16_t ancho) {
    l.pAnchoLapiz(ancho);
    pPolilinea(l, x, y, 1.3 * tam,
               {{0, -0.5}, {-0.6, -0.15}, {-0.28, -0.15}, {-0.28, 0.8}, {0.28, 0.8}, {0.28, -0.15}, {0.6, -0.15},
                {0, -0.5}},
               fRGB(rojo, verde, azul));
    // The arrow reaches further above the centre (0.8) than below it (0.5), so the number is
    // raised a little.
    pEtiqueta(tam, x, y + 0.1 * tam, l, numero);
}

void pDibujarSimboloNudo(double tam, double x, double y, std::int16_t rojo, std::int16_t verde, std::int16_t azul,
                         Lienzo& l, std::int16_t numero, std::int16_t ancho) {
    l.pAnchoLapiz(ancho);
    // Fill set by an earlier drawing would otherwise carry over and turn this circle into a disc.
    l.pRellenoSolido(false);
    l.pCirculo(x, y, 0.85 * tam, fRGB(rojo, verde, azul));
    pEtiqueta(tam, x, y - 0.03 * tam, l, numero);
}

void pDibujarSimboloNudoFinal(double tam, double x, double y, std::int16_t rojo, std::int16_t verde,
                              std::int16_t azul, Lienzo& l, std::int16_t, std::int16_t ancho) {
    const std::int32_t color = fRGB(rojo, verde, azul);
    l.pAnchoLapiz(ancho);
    l.pRellenoSolido(true);
    l.pColorRelleno(color);
    l.pCirculo(x, y, 0.85 * tam, color);
    // Turned off again so that later shapes on this surface are not filled.
    l.pRellenoSolido(false);
}

void pDibujarSimboloRetorno(double tam, double x, double y, std::int16_t rojo, std::int16_t verde, std::int16_t azul,
                            Lienzo& l, std::int16_t numero, std::int16_t ancho) {
    const std::int32_t color = fRGB(rojo, verde, azul);
    l.pRellenoSolido(false);
    l.pAnchoLapiz(ancho);
    l.pArco(x, y, tam, 0, 3.14159, color);
    l.pArco(x, y, tam, 5.5, 6.2831853, color);
    // The tip sits at 315 degrees on the circle, about 5.498 radians, which is where the second
    // arc starts.
    const double px = x + 0.707107 * tam, py = y - 0.707107 * tam, e = tam / 5;
    l.pLinea(px, py, px + e, py - e, color);
    l.pLineaHasta(px - e, py - e, color);
    l.pLineaHasta(px - e, py + e, color);
    l.pLineaHasta(px, py, color);
    pEtiqueta(tam, x, y, l, numero);
}

void pDibujarSimboloCentral(double tam, double x, double y, std::int16_t rojo, std::int16_t verde, std::int16_t azul,
                            Lienzo& l, std::int16_t numero, std::int16_t ancho) {
    const std::int32_t color = fRGB(rojo, verde, azul);
    l.pAnchoLapiz(ancho);
    l.pArco(x, y, tam, 0, 3.14159, color);
    l.pArco(x, y, tam, 3.14159, 6.2831853, color);
    // The two half circles of radius `tam` / 3 meet at the centre: the right one arches up, the
    // left one down, forming the wave.
    l.pAnchoLapiz(1);
    l.pArco(x + tam / 3, y, tam / 3, 0, 3.14159, color);
    l.pArco(x - tam / 3, y, tam / 3, 3.14159, 6.2831853, color);
    pEtiqueta(tam, x, y, l, numero);
}

void pDibujarSimboloAcuifero(double tam, double x, double y, std::int16_t rojo, std::int16_t verde,
                             std::int16_t azul, Lienzo& l, std::int16_t numero, std::int16_t ancho) {
    l.pAnchoLapiz(ancho);
    pPolilinea(l, x, y, 1.15 * tam,
               {{0.84, -0.48}, {0.48, -0.84}, {-0.48, -0.84}, {-0.84, -0.48}, {-0.84, 0.48}, {-0.48, 0.84},
                {0.48, 0.84}, {0.84, 0.48}, {0.84, -0.48}},
               fRGB(rojo, verde, azul));
    pEtiqueta(tam, x, y, l, numero);
}

void pImprimirEtiqueta(double s, double x, double y, Lienzo& l, std::int16_t n) {
    // A factor of 0 stands for the default; the redraw's preparation stores it.
    const double factor = gTamNroSimbolo == 0 ? 0.7 : gTamNroSimbolo;
    double q = 1;
    // At zoom 1, or beyond the stored slots, `q` stays 1 and the font depends on the symbol size
    // alone.
    if (gZoomActual > 1 && gZoomActual <= kSlotsZoom) {
        auto v = [](long campo, long slot) { return gVistasZoom(campo, slot); };
        const long a = gZoomActual, p = gZoomActual - 1;
        double alto1 = v(kVistaAbajo, 1) - v(kVistaArriba, 1);
        double ancho = v(kVistaAnchoVentana, a);
        // A view never stored (zeros) leaves the ratio at 1.
        if (alto1 != 0 && ancho != 0)
            q = (v(kVistaAbajo, a) - v(kVistaArriba, a)) / alto1 * v(kVistaAnchoVentana, p) / ancho;
        // Also catches NaN, which a plain `q <= 0` would let through to the division.
        if (!(q > 0)) q = 1;
    }
    // `q` is the view's height relative to view 1, corrected by the window widths. With factor
    // 0.7, `s` 12, half the height and equal widths, `q` is 0.5 and the font floor(16.8) = 16,
    // against 8 unzoomed.
    double tamFuente = std::floor(factor * s / q);
    if (tamFuente <= 0) tamFuente = 1;
    l.pTamFuente(tamFuente);
    // The text is not measured: the shift left is a fixed share of `s` by digit count. At `s` 10,
    // number 7 starts 2.15 left of the centre, 42 starts 4.2 and 120 starts 9.
    double izquierda = n >= 100 ? x - 0.9 * s : n >= 10 ? x - 0.42 * s : x - 0.215 * s;
    l.pPosicion(izquierda, y + s / 2);
    l.pImprimir(fFormaGeneral(n));
}

}  // namespace velk
