#pragma once
// The drawing tables hold at most `kMaxElemDibujo` nodes and as many lines. Whoever
// adds a node or a line (placing, drawing, pasting, importing, reading a scheme)
// asks first; a full table refuses the addition with a message.

namespace velk {

// True when one more node fits; otherwise shows why not and answers false.
bool fHayLugarNudo();
// The same for `cuantas` more lines.
bool fHayLugarLinea(long cuantas = 1);
// The same for nodes, several at once.
bool fHayLugarNudos(long cuantos);

}  // namespace velk
