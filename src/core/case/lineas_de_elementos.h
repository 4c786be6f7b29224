#pragma once
// Lines that belong to one element of their own: a return's discharge (line class
// 6), an inflow's connection (9), a hydro plant's intake connection (11) and its
// discharge connection (12). Such a line has no record: it gives its element's record
// the node at its other end. Its element is the symbol its element end stands on (the
// start of classes 6, 9 and 12, the end of class 11), so its number within its class
// is that symbol's number within its own class. Everything that reaches the record of
// such a line (the topology pass, the drawing section's reader and writer, the layers,
// the label editor, the selection) takes the number from here, and the commands that
// change a symbol's number or a line's ends write it again with
// `pNumerarLineasDeElementos`: no command keeps it in step by counting.

#include <cstdint>

namespace velk {

// Whether line class `clase` belongs to an element of its own (6, 9, 11, 12).
bool fLineaDeElemento(std::int16_t clase);

// The drawing class of the symbol that owns a line of class `clase` (6 return, 8
// inflow, 3 hydro plant), 0 for any other class.
std::int16_t fClaseNudoDeElemento(std::int16_t clase);

// A connection (class 9) started at a hydro plant (node class 3) is the plant's
// discharge connection, class 12: the line tool draws it so, and older scheme files
// kept it in class 9. Every other class, and a connection from anything else, is its
// own.
std::int16_t fClaseConexionDePlanta(std::int16_t claseLinea, std::int16_t claseNudoInicio);

// The drawn node that owns drawn line `linea`: the drawn node at its element end when
// that node is a symbol of the owning class; 0 for a line of any other class, a line
// whose element end is on no node yet (a connection into a plant before its end
// press), or one drawn from another kind of node (a stored drawing's variety).
long fNudoDeElementoDeLinea(long linea);

// The number within its class of drawn line `linea`: for a line of an element of its
// own, the number of its owning symbol (see above); otherwise, and when it has none,
// the line's own `gNroLineaEnClase`.
std::int16_t fNumeroDeLinea(long linea);

// Writes `fNumeroDeLinea` into `gNroLineaEnClase` for every drawn line of an element
// of its own. Run after anything that changes a symbol's number or a line's ends.
void pNumerarLineasDeElementos();

}  // namespace velk
