#pragma once
// The drawn connections and the element records describe the same scheme twice:
// the records by node numbers, the drawing by the drawn nodes at the ends of each
// line. These passes keep them in step.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

// Copies the connections of the drawing into the element records (conduit ends,
// return and pumping delivery nodes, recharge intake and aquifer, inflow entry
// nodes (a return's discharge and a connection write into the element their
// element end stands on, `fNumeroDeLinea`), the demands' intakes (the single intake node `tUso.nudoTomaOpt` of an
// optimisation demand, from the start of its own intake line as `fTomaDeLinea`
// pairs them: a demand keeps its node while one of its intake lines starts there,
// else takes the start of its lowest-numbered one), the plants' intake and
// discharge nodes). The scheme type is not used; callers pass the one the case had.
//
// Every line is checked before any record is written. A line whose number within
// its class, or whose end, lies outside its record class shows text 1568; a line
// whose start or end is not on a drawn node (intake lines only in a simulation or
// optimisation case) and an intake line that ends at demand 0 show which line it
// is. In every such case nothing is written and the answer is false: the save must
// not go on.
bool pPasarTopologiaDibujo(const std::string& tipoEsquema);

// The records as a save writes them from the drawing: the line ends above and, in a
// simulation case, each demand's intakes from the flat intake list (the intakes a
// demand had keep their order, an intake no line draws among them; one new to the
// demand follows them in the order of the line table). False when the
// ends cannot be written (see above); a table index out of range throws.
bool pPasarDibujoARegistros(const std::string& tipoEsquema);

// The same for the intakes alone: every intake line checked as above, then each
// demand's intakes (simulation) or its intake node (optimisation) as the save writes
// them, so that an intake line's end dragged onto another demand has moved its
// intake. False, with nothing written, when an intake line cannot be passed.
bool pPasarTomasARegistros();

// Whether every drawn line can be passed to the records, as the save checks them
// (the same messages), without writing anything.
bool fDibujoPasable();

// The node count an optimisation case's save checks with: its drawn network nodes.
std::int16_t fNudosModeloDelDibujo();

// The first drawn node standing exactly at (x, y), 0 when none: the node a line end
// there is attached to.
std::int16_t fNudoEnPunto(double x, double y);

// Fills the start and end node of every drawn line of classes 1 to 12 from the
// coordinates of its first and last point (exact equality; 0 when no node matches).
// Intake lines only in a simulation or optimisation case. A return's discharge and a
// connection then take the number of the element they now start (or end) at.
void pArmarMzInciLineas();

}  // namespace velk
