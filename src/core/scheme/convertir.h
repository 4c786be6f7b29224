#pragma once
// The conversion of the open case between simulation and optimisation: the element
// records, the drawing tables with their labels and the flat element list with the
// economic functions that follow their elements. The command that converts and saves
// the case at once under a new scheme file is `fConvertirCaso`
// (core/session/convertir_caso.h).

#include <optional>
#include <string>

namespace velk {

// Why the open case cannot be converted to the other mode (the message to show),
// nothing when it can: too many inflows for the optimisation model, a monthly
// cost that does not fit the user cost of 16 bits, maxima of a conduit that the
// simulation file would round (every month's above 100, one with a fraction), a
// record whose line is not drawn ending at a final node the other mode cannot name
// (`fFinalesSinLineaSinNombre`, core/case/referencias.h; text 3480, then 3620
// naming them).
std::optional<std::string> fMotivoSinConversion(bool aOptimizacion);

// The simulation case becomes an optimisation case: conduits of types 2 to 5 are
// folded into type 1 (records and drawn lines), hydro plants, recharges, aquifers,
// pumpings, indicators and intakes leave the case, and their drawn nodes and lines
// leave the drawing with their labels. A record whose line is not drawn and that
// keeps 0 for the case's one final node takes that node's number.
void pConvertirSimAOpti();
// The optimisation case becomes a simulation case: reservoir targets, one intake per
// demand and the user costs of the conduits are made from the optimisation values.
void pConvertirOptiASim();
// Both end with the flat element list of the new mode (the economic functions follow
// their elements), the selected and copied element forgotten and the line counts at
// the nodes rebuilt. Neither sets the mode, the scheme type or the file names.

}  // namespace velk
