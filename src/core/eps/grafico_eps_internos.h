#pragma once
// What the parts of the chart EPS writer share among themselves.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/eps/grafico_eps.h"

namespace velk::eps_grafico {

// While a chart is written to a file, the text goes out in parts of about this size
// (tests make it small).
extern std::size_t gTrozoEps;
// Hands the text built so far to the file being written, if it is this text.
void pVolcarEps(std::string& archivo);

inline void pLinea(std::string& archivo, std::string_view linea) {
    archivo += linea;
    archivo += "\r\n";
    if (archivo.size() >= gTrozoEps) pVolcarEps(archivo);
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
