/*
 * Paints a scheme line on a canvas from its six points: the polyline, then the arrowhead or mark
 * that belongs on it. The cut changes the points in place, and arrowheads, marks and label
 * positions are worked out from what it left, so the polyline has to be drawn first.
 * pDibujarLineaPegada runs that sequence for one line and then fills in its label row.
 */
#include "core/scheme/geometria.h"
#include "core/scheme/lineas.h"

#include <cmath>

#include "core/base/colores.h"
#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"

namespace velk {

namespace {

double fDistancia(const PuntoLienzo& a, const PuntoLienzo& b) { return velk::fDistancia(a.x, a.y, b.x, b.y); }

void pAnchoMinimo(std::int16_t& ancho, Lienzo& lienzo) {
    if (ancho == 0) ancho = 1;
    lienzo.pAnchoLapiz(ancho);
}

// The arrowhead with its tip at `punta`, coming from `desde`.
void pFlechaEn(const PuntoLienzo& desde, const PuntoLienzo& punta, double largo, double d, std::int32_t color,
               Lienzo& lienzo) {
    constexpr double kPi = 3.1415926;
    // 16 degrees in radians (16 times kPi is 50.2654816), the angle between each stroke and the
    // line.
    const double t = 50.2654816 / 180.0;
    // The sine of the line's slope angle; d must not be 0, which both callers check. The
    // arctangent below turns it into the angle, but at 1 or -1 its square root would be 0, hence
    // the two fixed cases, which also catch rounding just past 1.
    double s = (punta.y - desde.y) / d;
    double phi;
    if (s >= 1)
        phi = kPi / 2;
    else if (s <= -1)
        phi = -kPi / 2;
    else
        phi = std::atan(s / std::sqrt(1 - s * s));
    // phi lies between -90 and 90 degrees and cannot tell left from right; sx puts the strokes on
    // the side the line comes from. From (0, 0) to a tip at (10, 0) with `largo` 10, phi is 0, sx
    // is -1 and the strokes start near (0.39, 2.76) and (0.39, -2.76).
    double sx = desde.x > punta.x ? 1.0 : -1.0;
    double x1 = punta.x + sx * largo * std::cos(phi - t), y1 = punta.y - largo * std::sin(phi - t);
    double x2 = punta.x + sx * largo * std::cos(phi + t), y2 = punta.y - largo * std::sin(phi + t);
    // The first stroke must end at the tip, because pLineaHasta carries on from there.
    lienzo.pLinea(x1, y1, punta.x, punta.y, color);
    lienzo.pLineaHasta(x2, y2, color);
}

PuntoLienzo fMedio(const PuntosLinea& p) { return {(p[3].x + p[4].x) / 2, (p[3].y + p[4].y) / 2}; }

}  // namespace

void pCortarPolilinea(double tam, PuntosLinea& p, std::int16_t corte) {
    const double a = 1.1 * tam;
    // With `tam` 10 the cut is 11. For points at x 0, 10, 20, 30, 40, 50, P5 is too near P6 and P4
    // is the first far enough, so P6 goes to 39 and P5 to 30.
    if (corte >= kCorteFinal) {
        for (long i = 5; i >= 1; --i) {
            const double d = fDistancia(p[6], p[i]);
            if (d >= a) {
                p[6] = {p[6].x - a / d * (p[6].x - p[i].x), p[6].y - a / d * (p[6].y - p[i].y)};
                for (long k = i + 1; k <= 5; ++k) p[k] = p[i];
                break;
            }
        }
    }
    // Works on the points the end cut left. In the same example P3 is the first far enough from
    // P1, so P1 goes to 11 and P2 to 20, giving 11, 20, 20, 30, 30, 39.
    if (corte >= kCorteAmbos) {
        for (long i = 2; i <= 6; ++i) {
            const double d = fDistancia(p[1], p[i]);
            if (d >= a) {
                p[1] = {p[1].x - a / d * (p[1].x - p[i].x), p[1].y - a / d * (p[1].y - p[i].y)};
                for (long k = 2; k <= i - 1; ++k) p[k] = p[i];
                break;
            }
        }
    }
}

void pDibujarPolilinea(double tam, std::int16_t& ancho, PuntosLinea& p, std::int16_t rojo, std::int16_t verde,
                       std::int16_t azul, Lienzo& lienzo, std::int16_t corte, std::int16_t estilo) {
    pAnchoMinimo(ancho, lienzo);
    pCortarPolilinea(tam, p, corte);
    if (estilo != 0) lienzo.pEstiloTrazo(static_cast<EstiloTrazo>(estilo));
    const std::int32_t color = fRGB(rojo, verde, azul);
    lienzo.pLinea(p[1].x, p[1].y, p[2].x, p[2].y, color);
    for (long k = 3; k <= 6; ++k) lienzo.pLineaHasta(p[k].x, p[k].y, color);
    if (estilo != 0) lienzo.pEstiloTrazo(EstiloTrazo::Solido);
}

void pDibujarFlecha(std::int16_t& ancho, double largo, const PuntosLinea& p, std::int16_t rojo, std::int16_t verde,
                    std::int16_t azul, Lienzo& lienzo) {
    pAnchoMinimo(ancho, lienzo);
    double d = fDistancia(p[5], p[6]);
    // pFlechaEn divides by d. The cut can bring P6 right onto P5 when the two were exactly 1.1
    // `tam` apart.
    if (d == 0) return;
    if (!(0.3 * largo <= d || gDibujarSiempreFlechas != 0)) return;
    pFlechaEn(p[5], p[6], largo, d, fRGB(rojo, verde, azul), lienzo);
}

void pDibujarFlechaSec(std::int16_t& ancho, double largo, const PuntosLinea& p, std::int16_t rojo,
                       std::int16_t verde, std::int16_t azul, Lienzo& lienzo) {
    pAnchoMinimo(ancho, lienzo);
    double d = fDistancia(p[3], p[4]);
    const double l = 0.65 * largo;
    // The threshold is 0.3 x 0.65 x L in that order: 0.3 x (0.65 L) ends a bit higher
    // for some lengths (2.34 with L = 12) and would drop the arrowhead at the limit.
    if (d == 0 || !(0.3 * 0.65 * largo <= d)) return;
    pFlechaEn(p[3], p[4], l, d, fRGB(rojo, verde, azul), lienzo);
}

void pDibujarMarcaCirculo(std::int16_t& ancho, double radio, const PuntosLinea& p, std::int16_t rojo,
                          std::int16_t verde, std::int16_t azul, Lienzo& lienzo, std::int16_t lleno) {
    if (ancho == 0) {
        ancho = 1;
        lienzo.pRellenoSolido(false);
    }
    lienzo.pAnchoLapiz(ancho);
    const std::int32_t color = fRGB(rojo, verde, azul);
    PuntoLienzo c = fMedio(p);
    if (lleno != 0) {
        lienzo.pRellenoSolido(true);
        lienzo.pColorRelleno(color);
    }
    lienzo.pCirculo(c.x, c.y, radio, color);
    // Filling ends up off in every case, so a disc does not leave it on for the next shape.
    lienzo.pRellenoSolido(false);
}

void pDibujarMarcaCuadro(std::int16_t& ancho, double medioLado, const PuntosLinea& p, std::int16_t rojo,
                         std::int16_t verde, std::int16_t azul, Lienzo& lienzo, std::int16_t lleno) {
    if (ancho == 0) {
        ancho = 1;
        lienzo.pRellenoSolido(false);
    }
    lienzo.pAnchoLapiz(ancho);
    PuntoLienzo c = fMedio(p);
    lienzo.pRectangulo(c.x - medioLado, c.y - medioLado, c.x + medioLado, c.y + medioLado, fRGB(rojo, verde, azul),
                       lleno != 0);
    lienzo.pRellenoSolido(false);
}

PuntoLienzo fPosicionEtiquetaLinea(const PuntosLinea& p, double tam) {
    return {p[3].x + 0.7 * tam, p[3].y + 0.6 * kTamFuentePlantilla};
}

void pDibujarLineaPegada(double tam, PuntosLinea& puntos, Lienzo& lienzo) {
    const long clase = gNroClaseLinea;
    std::int16_t r = 0, g = 0, b = 0;
    // A class outside the colour table leaves the line black.
    if (clase >= 1 && clase <= gColoresLineas.ultimo2()) {
        r = gColoresLineas(1, clase);
        g = gColoresLineas(2, clase);
        b = gColoresLineas(3, clase);
    }
    std::int16_t ancho = 1;
    pDibujarPolilinea(tam, ancho, puntos, r, g, b, lienzo, kCorteAmbos, 0);
    ancho = 1;
    pDibujarFlecha(ancho, tam, puntos, r, g, b, lienzo);
    const long n = gNumLineasDibujo;
    if (n < 1 || n > gEtiqLineaFuente.ultimo()) return;
    gEtiqLineaFuente[n] = gFuenteDefecto;
    gEtiqLineaTamano[n] = gTamLetraDefecto;
    // pDibujarPolilinea has already moved `puntos`, so this uses P3 after the cut; at `tam` 10 the
    // label lies 7 to the right and 4.95 up.
    const PuntoLienzo pos = fPosicionEtiquetaLinea(puntos, tam);
    gEtiqLineaPos(1, n) = pos.x;
    gEtiqLineaPos(2, n) = pos.y;
    gEtiqLineaColor[n] = 0;
    gEtiqLineaEstilo[n] = 0;
}

}  // namespace velk
