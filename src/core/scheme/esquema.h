#pragma once
// The whole-scheme redraw, in two steps:
//
// - `pPrepararEsquema` runs once after a change of the drawing, before painting: it
//   turns the nodes of older schemes (classes 1, 2 and 4) into network nodes,
//   rebuilds the secondary relations when they are shown and reports, once, the
//   lines that cannot be drawn.
// - `pDibujarEsquema` paints the scheme from the tables onto a surface: background
//   image, node symbols, secondary relations, lines with their arrowheads and marks.
//   It changes no table and shows no message, so a window may call it at every
//   repaint. The name labels and free texts are painted by the scheme view
//   (core/scheme/etiquetas.h), which prints them with the scheme.

#include <cstdint>

#include "core/base/lienzo.h"

namespace velk {

// Symbol size when none is given, and the scale factor of the printer.
inline constexpr double kTamSimboloFijo = 12.0;
inline constexpr double kFactorImpresora = 27.0;

// The step before painting. Answers false when a line without a class stops the
// drawing of the lines (its message has been shown).
bool pPrepararEsquema();

// Paints the scheme. `tam` is the symbol size (0 is 12), `factor` multiplies every
// coordinate (1 on screen, 27 on the printer; the symbol size is not multiplied),
// `limpiar` -1 clears the surface first.
void pDibujarEsquema(double tam, Lienzo& lienzo, double factor, std::int16_t limpiar);

// The drawn-node index at which a connection line starts: the first node whose
// centre equals the line's point 1 exactly; 0 when there is none.
long fNudoInicialDeLinea(long linea);

}  // namespace velk
