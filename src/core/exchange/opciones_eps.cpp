#include "core/exchange/opciones_eps.h"

namespace velk {

OpcionesEps gOpcionesEps;

void pReiniciarOpcionesEps() { gOpcionesEps = OpcionesEps{}; }

}  // namespace velk
