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
// from `anterior` to `nuevo` (both 1..P): every value per period of the case keeps its
// calendar month, the element records' and the restriction indicators' tables (the
// economic functions turn with them through `pCambiarMesInicial`, core/app/general.h).
void pRotarMeses(std::int16_t anterior, std::int16_t nuevo);
// For each new period position 1..P, the previous position that holds the same
// calendar month.
Arreglo<std::int16_t> fPosicionesRotadas(std::int16_t anterior, std::int16_t nuevo, std::int16_t periodos);

// The one rotation of a table by period: new position l (1..P, P = `s`'s size) takes
// what previous position s(l) held; the positions after P stay.
template <class Tabla>
void pRotarPeriodos(Tabla& tabla, const Arreglo<std::int16_t>& s) {
    const Tabla copia = tabla;
    for (long l = 1; l <= s.ultimo(); ++l) tabla[l] = copia[s[l]];
}
// The new position of the period that was at position `anterior` (0 when none).
std::int16_t fPosicionRotada(const Arreglo<std::int16_t>& s, std::int16_t anterior);

}  // namespace velk
