#pragma once
// Default names of new elements of the scheme: a class prefix and the element's
// number at creation.

#include <cstdint>
#include <string>

namespace velk {

// The number used in the name and the number label of network node number `m`
// within class 10: m less the final nodes among 1..m.
std::int16_t fNumeroVisibleNudoRed(long m);

// Default name of drawn node `nudo` just appended (its class, kind and number set);
// empty for the classes that have no dialog (4, 9, final nodes).
std::string fNombreNuevoNudo(long nudo);
// Default name of a new line of class `clase` numbered `n` within its class; empty for
// return discharges, connections and the intakes of an optimisation case.
std::string fNombreNuevoLinea(std::int16_t clase, long n, const std::string& modo);
// The name proposed for a pasted element.
std::string fNombrePegado(const std::string& nombre);

}  // namespace velk
