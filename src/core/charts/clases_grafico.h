#pragma once
// The series offered by the series format dialog's class list and the year window
// typed on its axes page.
//
// Under the flows chart the available series are the columns of the all-results
// table, laid out class after class as `fDisposicionColumnas` (core/runs/columnas.h)
// says; a class of the list stands for the columns of its groups (one or more
// ranges), and the sum series after the element columns are offered whatever the
// class. Every other chart kind offers all its columns but the mean.
//
// What the windows call: `fSeriesOfrecidas` to fill the available list,
// `fAniosTecleados` when a year field of the X axis is left.

#include <cstdint>
#include <vector>

#include "core/scheme/panel_elementos.h"

namespace velk {

// Columns `primera` .. `ultima` (both included) of the chart table.
struct RangoColumnas {
    std::int32_t primera = 0;
    std::int32_t ultima = 0;
    bool operator==(const RangoColumnas&) const = default;
};

// The column ranges of a class-list entry (code as `fItemsClases` gives it: 0 is the
// first entry, "todos" when `todos`, else "elija una clase") in the all-results
// layout of the open case. Nothing for a class without columns and for "elija una
// clase". Reads the case counts and options and `gModo`; a loaded table whose
// header does not tell its groups (`fDisposicionTabla`) has no class ranges, and
// "todos" takes all its columns.
std::vector<RangoColumnas> fRangosClase(tClaseCombo codigo, bool todos);

// The first column after the element columns of the all-results layout (the first
// sum series of the flows chart).
std::int32_t fPrimeraColumnaSuma();

// The available series to list, in order, for the chart kind shown: under the flows
// chart the columns of the class's ranges and then those from the first sum column,
// every other kind all columns; never the mean column, never a series already in a
// chart slot, never beyond the table.
std::vector<std::int16_t> fSeriesOfrecidas(tClaseCombo codigo, bool todos);

// The years typed in "Año ini:" and "Año fin:" (each rounded to the nearest whole
// number, halves to even). A start after the horizon becomes 0 and an end after it
// the horizon's end (`corregido...` tells which field must show the new value); a
// start below 0 becomes 0; a window without a whole year (end not after start) is
// refused and the window in force stays.
struct AniosVentana {
    bool aceptada = false;
    std::int32_t inicial = 0;
    std::int32_t final = 0;
    bool corregidoInicial = false;
    bool corregidoFinal = false;
};
AniosVentana fAniosTecleados(double inicial, double final);

}  // namespace velk
