#pragma once
// The names of the periods of the year in the current language, and the rotation of
// the monthly tables when the year's first month changes.
//
// `gNombresMesesCalendario` holds them in calendar order and `gNombresMeses` in the
// order of the hydrological year, which starts at `gMesInicial`; position P + 1 of
// both (P = `gPeriodosAnio`) holds the word for the total ("suma"). The scheme
// window's captions rebuild both with `pNombresPeriodos`; grids and charts read them.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

struct TablasPeriodos {
    Arreglo<std::string> gNombresMesesCalendario;
    Arreglo<std::string> gNombresMeses;

    bool operator==(const TablasPeriodos&) const = default;
};

extern TablasPeriodos gTablasPeriodos;

inline Arreglo<std::string>& gNombresMesesCalendario = gTablasPeriodos.gNombresMesesCalendario;
inline Arreglo<std::string>& gNombresMeses = gTablasPeriodos.gNombresMeses;

// Rebuilds both tables from `gPeriodosAnio`, `gMesInicial` and the current language:
// with 12 periods the calendar names are the month names ("ene" to "dic"), with any
// other count "p 1" to "p P"; then position P + 1 "suma". The hydrological order
// starts at calendar position `gMesInicial`.
void pNombresPeriodos();

// Back to the start values (both tables empty).
void pReiniciarTablasPeriodos();

// Rotates every monthly table when the first month of the hydrological year changes
// from `anterior` to `nuevo` (both 1..P).
void pRotarMeses(std::int16_t anterior, std::int16_t nuevo);
// For each new period position 1..P, the previous position that holds the same
// calendar month.
Arreglo<std::int16_t> fPosicionesRotadas(std::int16_t anterior, std::int16_t nuevo, std::int16_t periodos);

}  // namespace velk
