#pragma once
// Taking drawn lines or nodes out of the drawing tables.

#include <functional>

namespace velk {

// Drawn line `l` (node `n`) leaves the drawing tables with its label; the later ones
// move down one place and line ends keep pointing at the same nodes. Records, class
// counts and numbers within class are the caller's.
void pQuitarLineaDibujo(long l);
void pQuitarNudoDibujo(long n);
// Every drawn line (node) for which `quitar` answers true leaves the tables in one
// pass: the tables end as taking them out one by one from the first would leave
// them, places past the new count included, in time linear in the drawing.
void pQuitarLineasDibujo(const std::function<bool(long)>& quitar);
void pQuitarNudosDibujo(const std::function<bool(long)>& quitar);

}  // namespace velk
