#pragma once
// Line geometry and hit tests of the scheme: the nearest node and the nearest line
// to a click, the snapping of a line end to a node, the spreading of a line's inner
// points between its ends and the extents of the drawn nodes. Everything is in
// drawing units, y upwards.

#include <cstdint>

#include "core/base/arreglo.h"
#include "core/base/lienzo.h"

namespace velk {

// The six points of a line, 1 (on the start node) to 6 (on the end node).
using PuntosLinea = ArregloFijo<PuntoLienzo, 6>;

// The distance between two points: the square root of dx squared plus dy squared,
// worked that way (std::hypot can differ in the last bit, and a distance right at a
// tolerance must compare as it always has).
double fDistancia(double x1, double y1, double x2, double y2);

// Distance that stands for "nothing found".
inline constexpr double kSinDistancia = 9999999999999.0;
// Start value of the extents.
inline constexpr double kSinExtension = 999999999999.0;
// Tolerance of the line search.
inline constexpr double kToleranciaLinea = 60.0;

// The nearest of the first `cuenta` nodes of `tabla` (row 1 x, row 2 y) to (x, y),
// when it lies strictly closer than `tolerancia`: `encontrado` 1, `nudo` its index,
// `distancia` its distance, (xSal, ySal) its centre. Otherwise `encontrado` 0,
// `nudo` 0, `distancia` kSinDistancia and (xSal, ySal) the point itself. Of equal
// distances the lowest index wins.
void pBuscarNudoCercano(double tolerancia, double x, double y, double& xSal, double& ySal,
                        const Matriz<double>& tabla, long cuenta, std::int16_t& encontrado, std::int16_t& nudo,
                        double& distancia);

// The same search for snapping a point to a node: `nudo` is left as it was when no
// node is close enough.
void pAjustarANudo(double tolerancia, double x, double y, double& xSal, double& ySal, const Matriz<double>& tabla,
                   std::int16_t cuenta, std::int16_t& encontrado, std::int16_t& nudo);

// The nearest of the first `cuenta` drawn lines by their inner points 2 to 5 (a line
// at distance 0 does not count). `tolerancia` is set to 60 and used as the
// tolerance. On a hit `encontrado` 1, `linea`, `puntos` and `distancia` are set;
// otherwise `encontrado` 0, `linea` 0, `distancia` kSinDistancia, `puntos` untouched.
void pBuscarLineaCercana(double& tolerancia, double x, double y, long cuenta, std::int16_t& encontrado,
                         std::int16_t& linea, PuntosLinea& puntos, double& distancia);

// Points 1 and 6 set, points 2 to 5 at one to four fifths between them.
void pFijarExtremosLinea(double x1, double y1, double x6, double y6, PuntosLinea& puntos);

// Extents of the drawn nodes widened by `margen`. `derecha` and `arriba` come in
// with the values they must at least keep; with no nodes `izquierda` and `abajo`
// stay kSinExtension.
void pExtensionEsquema(double& izquierda, double& arriba, double& derecha, double& abajo, double margen);

}  // namespace velk
