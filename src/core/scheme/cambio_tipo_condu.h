#pragma once
// A conduit's change of type, a command of the scheme on a drawn conduit.

#include <cstdint>

namespace velk {

// The conduit drawn at `linea` becomes a conduit of type `tipo` (simulation cases):
// the common data are kept, its record moves to the end of the new type and the line
// into the new class.
bool pCambiarTipoCondu(long linea, std::int16_t tipo);

}  // namespace velk
