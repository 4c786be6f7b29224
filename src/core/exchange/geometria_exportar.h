#pragma once
// Plane geometry of the drawing exports (DXF and scheme EPS): the rectangle that
// encloses the drawn scheme, and the points where a line leaves the symbols of its
// end nodes, so that lines are drawn from the rim of a symbol instead of its centre.

#include <vector>

#include "core/base/arreglo.h"
#include "core/scheme/geometria.h"

namespace velk {

// The symbol radius R of the export that ran last: the extents are widened by it and
// the line ends are cut at half of it. The EPS options dialog sets it to the element
// size times 1.6, the DXF export to the node-symbol size times 2.24.
inline double gRadioSimbolo = 0;

// The widened extents of the drawn scheme. xmin and ymin are set here; xmax and ymax
// start from what the caller passes (both exports pass 0). Every drawn node, the six
// points of every drawn line and the stored position (left, top) of every visible
// free text count; the result is widened by R on the left, at the bottom and at the
// top and by 2R on the right. With nothing to count the minima are 0 too.
void pCalcularExtensionEsquema(double& xmin, double& xmax, double& ymin, double& ymax);

// The point of the segment from (x1, y1) towards (x2, y2) at R / 2 from (x1, y1).
// Answers false when the segment is shorter than that: then x is 0 and y untouched.
bool pRecortarExtremoSegmento(double x1, double y1, double x2, double y2, double R, double& x, double& y);

// Where a line is drawn between the symbols of its nodes.
struct ExtremosLinea {
    // The start point, cut from P1 towards P(saltadosInicio + 2).
    PuntoLienzo inicio;
    int saltadosInicio = 0;
    // The end point, cut from P6 towards `haciaFin` = P(5 - saltadosFin).
    PuntoLienzo fin;
    PuntoLienzo haciaFin;
    int saltadosFin = 0;
};

// The six points of line `j` of a point table (rows 1..12 as gPuntosLineas).
template <class M>
PuntosLinea fPuntosDeTabla(const M& tabla, long j) {
    PuntosLinea p;
    for (long k = 1; k <= 6; ++k) p[k] = PuntoLienzo{tabla(2 * k - 1, j), tabla(2 * k, j)};
    return p;
}

// The ends of a line, walking from P1 towards P2, P3 ... and from P6 towards P5,
// P4 ... until a point lies farther than R / 2. When every point lies within R / 2 of
// an end, that end keeps the node's own point (P1 or P6) and every inner point is
// skipped; the end's direction is then taken from the other end node.
ExtremosLinea fExtremosLinea(const PuntosLinea& p, double R);

// The vertices of the drawn line: the start point, the inner points not skipped at
// either end, and the end point.
std::vector<PuntoLienzo> fVerticesLinea(const PuntosLinea& p, const ExtremosLinea& e);

}  // namespace velk
