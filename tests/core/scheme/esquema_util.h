#pragma once
// Small drawings for the scheme tests: drawn nodes and lines added one by one.

#include <cstdint>

#include "core/case/dibujo.h"

namespace velk::prueba {

// Adds a drawn node of a drawing class with its number within the class at (x, y);
// answers its drawn-node index.
inline std::int16_t fNudo(std::int16_t clase, std::int16_t numero, double x = 0, double y = 0) {
    long i = ++gNumNudosDibujo;
    gClaseNudo[i] = clase;
    gNroNudoEnClase[i] = numero;
    gCoordNudos(1, i) = x;
    gCoordNudos(2, i) = y;
    if (clase >= 1 && clase <= 10) ++gNumNudosPorClase[clase];
    return static_cast<std::int16_t>(i);
}

// Adds a drawn line of a class with its number within the class from drawn node a
// to drawn node b; answers its index.
inline long fLinea(std::int16_t clase, std::int16_t numero, std::int16_t a, std::int16_t b) {
    long i = ++gNumLineasDibujo;
    gClaseLinea[i] = clase;
    gNroLineaEnClase[i] = numero;
    gMzInciLineasDibujo(1, i) = a;
    gMzInciLineasDibujo(2, i) = b;
    gPuntosLineas(1, i) = gCoordNudos(1, a);
    gPuntosLineas(2, i) = gCoordNudos(2, a);
    gPuntosLineas(11, i) = gCoordNudos(1, b);
    gPuntosLineas(12, i) = gCoordNudos(2, b);
    return i;
}

}  // namespace velk::prueba
