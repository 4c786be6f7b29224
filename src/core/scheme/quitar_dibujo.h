#pragma once
// Taking one drawn line or node out of the drawing tables.

namespace velk {

// Drawn line `l` (node `n`) leaves the drawing tables with its label; the later ones
// move down one place and line ends keep pointing at the same nodes. Records, class
// counts and numbers within class are the caller's.
void pQuitarLineaDibujo(long l);
void pQuitarNudoDibujo(long n);

}  // namespace velk
