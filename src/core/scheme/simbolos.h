#pragma once
// The symbols of the scheme's point elements, each centred on its element's
// coordinates with its number within its drawing class printed at the symbol
// (when the number is above 0 and `gDibujarNumeros` is -1).
//
// Every drawer takes the symbol size, the centre, the colour, the surface, the
// number and the pen width of its strokes; they draw only.

#include <cstdint>

#include "core/base/lienzo.h"

namespace velk {

#define VELK_ARGS_SIMBOLO                                                                                       \
    double tam, double x, double y, std::int16_t rojo, std::int16_t verde, std::int16_t azul, Lienzo& lienzo, \
        std::int16_t numero, std::int16_t ancho

// Demand: a square of half side 0.9 S, filled when `lleno` is not 0.
void pDibujarSimboloUso(VELK_ARGS_SIMBOLO, std::int16_t lleno);
// Reservoir: a triangle with its apex at the bottom.
void pDibujarSimboloEmbalse(VELK_ARGS_SIMBOLO);
// Weir: a trapezoid, narrow side on top.
void pDibujarSimboloAzud(VELK_ARGS_SIMBOLO);
// Inflow: an arrow pointing down.
void pDibujarSimboloAporta(VELK_ARGS_SIMBOLO);
// Plain node: a circle.
void pDibujarSimboloNudo(VELK_ARGS_SIMBOLO);
// Final node: a disc, and no number.
void pDibujarSimboloNudoFinal(VELK_ARGS_SIMBOLO);
// Return: a circle open at the bottom right with an arrowhead into the gap.
void pDibujarSimboloRetorno(VELK_ARGS_SIMBOLO);
// Hydro plant: a circle with a wave through its centre (leaves the pen width at 1).
void pDibujarSimboloCentral(VELK_ARGS_SIMBOLO);
// Aquifer: an octagon.
void pDibujarSimboloAcuifero(VELK_ARGS_SIMBOLO);

#undef VELK_ARGS_SIMBOLO

// The number `n` at a symbol of size `s` centred at (x, y), in a font of
// `gTamNroSimbolo` x s points at the current zoom.
void pImprimirEtiqueta(double s, double x, double y, Lienzo& lienzo, std::int16_t n);

}  // namespace velk
