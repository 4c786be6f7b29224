#pragma once
// Drawing of the scheme's lines: the polyline through a line's six points, cut back
// where it enters the node symbols, the arrowhead at its end, the arrowhead in the
// middle of a secondary relation and the circle and square marks of the conduits
// of types 2 to 5.
//
// The points are the caller's working copy: the polyline moves them, and the
// arrowhead and mark drawers called afterwards see the moved points. A pen width of
// 0 is drawn as 1 and the 1 is written back.

#include <cstdint>

#include "core/base/lienzo.h"
#include "core/scheme/geometria.h"

namespace velk {

// Cut modes of the polyline.
inline constexpr std::int16_t kSinCorte = 0;
inline constexpr std::int16_t kCorteFinal = 1;
inline constexpr std::int16_t kCorteAmbos = 2;

// Cuts the polyline back where it enters the node symbols: `corte` 1 or more moves
// P6 1.1 `tam` towards the last point that far from it, the points between taking
// that point; 2 or more then does the same at P1. A line whose points all lie
// nearer than 1.1 `tam` to an end is not cut there.
void pCortarPolilinea(double tam, PuntosLinea& puntos, std::int16_t corte);

// The polyline P1..P6, cut first as `pCortarPolilinea` does. `estilo` 0 leaves the
// surface's draw style, any other is used for this polyline and then set back to
// solid.
void pDibujarPolilinea(double tam, std::int16_t& ancho, PuntosLinea& puntos, std::int16_t rojo, std::int16_t verde,
                       std::int16_t azul, Lienzo& lienzo, std::int16_t corte, std::int16_t estilo);

// An open V of two strokes of length `largo` with its tip at P6, pointing along
// P5 to P6; none when P5 and P6 coincide, nor when they are closer than 0.3 `largo`
// unless `gDibujarSiempreFlechas` is set.
void pDibujarFlecha(std::int16_t& ancho, double largo, const PuntosLinea& puntos, std::int16_t rojo,
                    std::int16_t verde, std::int16_t azul, Lienzo& lienzo);

// The same at P4 along P3 to P4, with strokes of 0.65 `largo`, whatever the option.
void pDibujarFlechaSec(std::int16_t& ancho, double largo, const PuntosLinea& puntos, std::int16_t rojo,
                       std::int16_t verde, std::int16_t azul, Lienzo& lienzo);

// A circle of radius `radio` at the middle of P3 and P4: a disc when `lleno` is not 0.
void pDibujarMarcaCirculo(std::int16_t& ancho, double radio, const PuntosLinea& puntos, std::int16_t rojo,
                          std::int16_t verde, std::int16_t azul, Lienzo& lienzo, std::int16_t lleno);

// A square of half side `medioLado` at the middle of P3 and P4, filled when `lleno`
// is not 0.
void pDibujarMarcaCuadro(std::int16_t& ancho, double medioLado, const PuntosLinea& puntos, std::int16_t rojo,
                         std::int16_t verde, std::int16_t azul, Lienzo& lienzo, std::int16_t lleno);

// Font size of a new label before its own size is set (the label template's).
inline constexpr double kTamFuentePlantilla = 8.25;

// Where a new line's name label goes (its left and top, in drawing units): 0.7
// `tam` right of point 3 of the points as cut, and 0.6 times the template's font
// size above it.
PuntoLienzo fPosicionEtiquetaLinea(const PuntosLinea& puntos, double tam);

// Draws a pasted line, already appended to the drawing tables as line
// gNumLineasDibujo of class gNroClaseLinea with its label's text and visible flag
// set, in its class colour, cut at both ends and with its arrowhead, and gives its
// label the default font, size, black plain text, placed beside point 3 as cut
// (fPosicionEtiquetaLinea).
void pDibujarLineaPegada(double tam, PuntosLinea& puntos, Lienzo& lienzo);

}  // namespace velk
