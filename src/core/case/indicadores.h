#pragma once
// The restriction (alarm) indicator: it adds up the volumes stored in a group of
// reservoirs and turns the sum into a restriction coefficient (0..1) through a table
// of points, either one table for all periods or one table per period.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"
#include "core/case/registros.h"

namespace velk {

// Points of an indicator table; indicators a case can hold.
inline constexpr long kMaxPuntosIndicador = 10;
inline constexpr long kMaxIndicadores = 20;

// Rows 1..P+1 of points 1..10.
using tTablaIndicador = ArregloFijo<ArregloFijo<double, kMaxPuntosIndicador>, kMaxPeriodosAnio + 1>;

// Restriction indicator: no class code (entries of class 0 in the flat list).
struct tIndicadorAlarma {
    std::string nombre;
    std::int16_t numEmbalses = 0;
    // The reservoir numbers, positions 1..numEmbalses (room for gNumEmbalses).
    Arreglo<std::int16_t> embalses;
    // Points of the table common to all periods; 0: one table per period.
    std::int16_t puntosComun = 0;
    // Row 1 the volumes (hm³) of the points, row 1 + m the coefficients of period m.
    tTablaIndicador tablaComun;
    // Points of each period's table (when puntosComun is 0).
    ArregloFijo<std::int16_t, kMaxPeriodosAnio + 1> puntosMes;
    // Per-period tables: [1] volumes, [2] coefficients, each [period][point].
    ArregloFijo<tTablaIndicador, 2> tablasMes;

    bool operator==(const tIndicadorAlarma&) const = default;
};

}  // namespace velk
