/*
 * Measures the drawn scheme and trims its lines for the exports. The extents come from folding
 * nodes, line points and visible label corners into one running rectangle, which is then widened
 * by gRadioSimbolo. For a line, fExtremosLinea tries successive points until
 * pRecortarExtremoSegmento can cut at half the radius, and fVerticesLinea turns the resulting ends
 * and skip counts into vertices, so both must be given the same six points.
 */
#include "core/exchange/geometria_exportar.h"

#include <cmath>

#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"

namespace velk {

namespace {

constexpr double kSinMinimo = 999999999.0;

class Extension {
public:
    void pContar(double x, double y) {
        contado_ = true;
        if (x > xmax) xmax = x;
        if (x < xmin) xmin = x;
        if (y > ymax) ymax = y;
        if (y < ymin) ymin = y;
    }
    // The corner of a label: compared in single precision, as the label keeps it.
    void pContarEtiqueta(double izquierda, double arriba) {
        contado_ = true;
        const float x = static_cast<float>(izquierda);
        const float y = static_cast<float>(arriba);
        // Both sides are narrowed, so a difference that single precision cannot hold does not move
        // the limit.
        if (static_cast<float>(xmin) > x) xmin = x;
        if (static_cast<float>(xmax) < x) xmax = x;
        if (static_cast<float>(ymin) > y) ymin = y;
        if (static_cast<float>(ymax) < y) ymax = y;
    }
    bool contado() const { return contado_; }

    double xmin = kSinMinimo, xmax = 0, ymin = kSinMinimo, ymax = 0;

private:
    bool contado_ = false;
};

}  // namespace

void pCalcularExtensionEsquema(double& xmin, double& xmax, double& ymin, double& ymax) {
    Extension e;
    e.xmax = xmax;
    e.ymax = ymax;
    for (long i = 1; i <= gNumNudosDibujo; ++i) e.pContar(gCoordNudos(1, i), gCoordNudos(2, i));
    for (long j = 1; j <= gNumLineasDibujo; ++j)
        for (long k = 1; k <= 6; ++k) e.pContar(gPuntosLineas(2 * k - 1, j), gPuntosLineas(2 * k, j));
    for (long t = 1; t <= gNumTextos; ++t)
        if (gTextoVisible[t] != 0) e.pContarEtiqueta(gTextoPos(1, t), gTextoPos(2, t));
    // With nothing counted the minima would still hold kSinMinimo; the maxima already hold the
    // caller's values.
    if (!e.contado()) e.xmin = e.ymin = 0;
    const double r = gRadioSimbolo;
    xmax = e.xmax + 2 * r;
    xmin = e.xmin - r;
    ymax = e.ymax + r;
    ymin = e.ymin - r;
}

bool pRecortarExtremoSegmento(double x1, double y1, double x2, double y2, double R, double& x, double& y) {
    const double r = R / 2;
    const double largo = fDistancia(x1, y1, x2, y2);
    if (r > largo) {
        x = 0;
        return false;
    }
    // From here r is at most largo. The special cases come before the slope because equal x values
    // would make it divide by zero.
    if (r == 0) {
        x = x1;
        y = y1;
    } else if (r == largo) {
        x = x2;
        y = y2;
    } else if (y1 == y2) {
        x = x1 < x2 ? x1 + r : x1 - r;
        y = y1;
    } else if (x1 == x2) {
        y = y1 < y2 ? y1 + r : y1 - r;
        x = x1;
    } else {
        // On the line y = m x + c, the crossing with the circle of radius r around
        // (x1, y1) that lies towards (x2, y2).
        const double m = (y1 - y2) / (x1 - x2);
        const double c = y1 - m * x1;
        // d is the horizontal share of r: from (0, 0) towards (3, 4) with R = 5, r is 2.5, m is
        // 4/3 and d is 1.5, giving the point (1.5, 2).
        const double d = r / std::sqrt(1 + m * m);
        x = x2 > x1 ? x1 + d : x1 - d;
        y = m * x + c;
    }
    return true;
}

ExtremosLinea fExtremosLinea(const PuntosLinea& p, double R) {
    ExtremosLinea e;
    bool hallado = false;
    for (int c = 0; c <= 4 && !hallado; ++c) {
        const PuntoLienzo& q = p[5 - c];
        if (pRecortarExtremoSegmento(p[6].x, p[6].y, q.x, q.y, R, e.fin.x, e.fin.y)) {
            e.haciaFin = q;
            e.saltadosFin = c;
            hallado = true;
        }
    }
    if (!hallado) {
        // The failed attempts have set e.fin.x to 0, so the whole point must be restored.
        e.fin = p[6];
        e.haciaFin = p[1];
        e.saltadosFin = 4;
    }
    hallado = false;
    for (int k = 0; k <= 4 && !hallado; ++k) {
        const PuntoLienzo& q = p[k + 2];
        if (pRecortarExtremoSegmento(p[1].x, p[1].y, q.x, q.y, R, e.inicio.x, e.inicio.y)) {
            e.saltadosInicio = k;
            hallado = true;
        }
    }
    if (!hallado) {
        e.inicio = p[1];
        e.saltadosInicio = 4;
    }
    return e;
}

std::vector<PuntoLienzo> fVerticesLinea(const PuntosLinea& p, const ExtremosLinea& e) {
    std::vector<PuntoLienzo> v{e.inicio};
    // Skips of 1 and 1 keep P3 and P4; when the two skips add up to more than 3 the loop adds
    // nothing and only the two ends remain.
    for (int k = e.saltadosInicio + 2; k <= 5 - e.saltadosFin; ++k) v.push_back(p[k]);
    v.push_back(e.fin);
    return v;
}

}  // namespace velk
