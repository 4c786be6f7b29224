/*
 * Finds the drawn node or line nearest to a point, spreads a line's points between its ends and
 * measures the box around the nodes. Both node searches share one scan of the table the caller
 * hands in and differ in what they report, while the line search and the box read the global
 * drawing tables. None of them writes to those tables; results go out through the reference
 * parameters. Nodes and lines are numbered from 1, which leaves 0 free to mean none.
 */
#include "core/scheme/geometria.h"

#include <algorithm>
#include <cmath>

#include "core/case/dibujo.h"

namespace velk {

double fDistancia(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

// Index of the nearest of the first `cuenta` nodes and its distance (0 and
// kSinDistancia with none).
std::pair<long, double> fNudoMasCercano(double x, double y, const Matriz<double>& tabla, long cuenta) {
    long mejor = 0;
    double dMejor = kSinDistancia;
    for (long i = 1; i <= cuenta; ++i) {
        double d = fDistancia(x, y, tabla(1, i), tabla(2, i));
        // Strictly less, so a later node at the same distance does not replace an earlier one:
        // with distances 5, 3, 3 the answer is node 2.
        if (d < dMejor) {
            dMejor = d;
            mejor = i;
        }
    }
    return {mejor, dMejor};
}

}  // namespace

void pBuscarNudoCercano(double tolerancia, double x, double y, double& xSal, double& ySal,
                        const Matriz<double>& tabla, long cuenta, std::int16_t& encontrado, std::int16_t& nudo,
                        double& distancia) {
    encontrado = 0;
    nudo = 0;
    distancia = kSinDistancia;
    auto [mejor, dMejor] = fNudoMasCercano(x, y, tabla, static_cast<std::int16_t>(cuenta));
    // A hit needs a node: with no node at all, a tolerance above the no-hit distance
    // must not report node 0 as found.
    if (mejor > 0 && dMejor < tolerancia) {
        encontrado = 1;
        nudo = static_cast<std::int16_t>(mejor);
        distancia = dMejor;
        xSal = tabla(1, mejor);
        ySal = tabla(2, mejor);
    } else {
        xSal = x;
        ySal = y;
    }
}

void pAjustarANudo(double tolerancia, double x, double y, double& xSal, double& ySal, const Matriz<double>& tabla,
                   std::int16_t cuenta, std::int16_t& encontrado, std::int16_t& nudo) {
    // Only the flag is reset here. After a miss `nudo` still holds what the caller passed in, so
    // `encontrado` has to be tested before it is used.
    encontrado = 0;
    auto [mejor, dMejor] = fNudoMasCercano(x, y, tabla, cuenta);
    if (mejor > 0 && dMejor < tolerancia) {
        encontrado = 1;
        nudo = static_cast<std::int16_t>(mejor);
        xSal = tabla(1, mejor);
        ySal = tabla(2, mejor);
    } else {
        xSal = x;
        ySal = y;
    }
}

void pBuscarLineaCercana(double& tolerancia, double x, double y, long cuenta, std::int16_t& encontrado,
                         std::int16_t& linea, PuntosLinea& puntos, double& distancia) {
    tolerancia = kToleranciaLinea;
    encontrado = 0;
    linea = 0;
    distancia = kSinDistancia;
    long mejor = 0;
    double dMejor = kSinDistancia;
    cuenta = std::min<long>(cuenta, gNumLineasDibujo);  // never the stale rows of deleted lines
    for (long i = 1; i <= cuenta; ++i) {
        double d = kSinDistancia;
        // Point k has its x in row 2k-1 and its y in row 2k of the line's column. The ends, k 1
        // and 6, are passed over, so a click near an end counts only if an inner point is near
        // too.
        for (long k = 2; k <= 5; ++k)
            d = std::min(d, fDistancia(x, y, gPuntosLineas(2 * k - 1, i), gPuntosLineas(2 * k, i)));
        if (d > 0 && d < dMejor) {
            dMejor = d;
            mejor = i;
        }
    }
    if (mejor > 0 && dMejor < tolerancia) {
        encontrado = 1;
        linea = static_cast<std::int16_t>(mejor);
        distancia = dMejor;
        for (long k = 1; k <= 6; ++k) puntos[k] = {gPuntosLineas(2 * k - 1, mejor), gPuntosLineas(2 * k, mejor)};
    }
}

void pFijarExtremosLinea(double x1, double y1, double x6, double y6, PuntosLinea& puntos) {
    puntos[1] = {x1, y1};
    puntos[6] = {x6, y6};
    // Each step is a fifth of the way: from x1 0 to x6 100 the inner points get 20, 40, 60 and 80.
    for (long k = 2; k <= 5; ++k)
        puntos[k] = {x1 + static_cast<double>(k - 1) * (x6 - x1) / 5.0, y1 + static_cast<double>(k - 1) * (y6 - y1) / 5.0};
}

void pExtensionEsquema(double& izquierda, double& arriba, double& derecha, double& abajo, double margen) {
    izquierda = kSinExtension;
    abajo = kSinExtension;
    if (gNumNudosDibujo < 1) return;
    // The first node seeds all four limits, so the loop starts at node 2 and negative coordinates
    // need no special start value. The return above has ruled out an empty table.
    double xMin = gCoordNudos(1, 1), xMax = xMin, yMin = gCoordNudos(2, 1), yMax = yMin;
    for (long i = 2; i <= gNumNudosDibujo; ++i) {
        xMin = std::min(xMin, gCoordNudos(1, i));
        xMax = std::max(xMax, gCoordNudos(1, i));
        yMin = std::min(yMin, gCoordNudos(2, i));
        yMax = std::max(yMax, gCoordNudos(2, i));
    }
    izquierda = xMin - margen;
    abajo = yMin - margen;
    if (xMax > derecha) derecha = xMax + margen;
    if (yMax > arriba) arriba = yMax + margen;
}

}  // namespace velk
