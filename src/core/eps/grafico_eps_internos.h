#pragma once
// What the parts of the chart EPS writer share among themselves.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/eps/grafico_eps.h"

namespace velk::eps_grafico {

inline void pLinea(std::string& archivo, std::string_view linea) {
    archivo += linea;
    archivo += "\r\n";
}

// Chart units to written units.
double fEscritoX(double x);
double fEscritoY(double y);
// A data value to written units, through the axis and the plot area.
double fX(double v);
double fY(double v);
// Notes a written point as drawn, for the box.
void pContarDibujado(double x, double y);

// A 16-bit value from a wider one, kept within range.
std::int16_t fEntero16(double v);

}  // namespace velk::eps_grafico
