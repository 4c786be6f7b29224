#include "core/exchange/opciones_eps.h"

namespace velk {

OpcionesEps gOpcionesEps;

void pReiniciarOpcionesEps() { gOpcionesEps = OpcionesEps{}; }

void pOpcionesEpsDelDialogo() {
    gOpcionesEps = OpcionesEps{};
    gEPStamLetra = 16;
    gEPSgrosorSimbolos = 2;
}

}  // namespace velk
