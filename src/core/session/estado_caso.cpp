/*
 * Copies and restores the tables a save may change, both through the same list.
 */
#include "core/session/estado_caso.h"

namespace velk {

EstadoCaso fTomarEstadoCaso() { return fTomarTablas(fTablasDelGuardado()); }

void pDevolverEstadoCaso(const EstadoCaso& e) {
    // Held before the restore, which would otherwise bring back the older window state.
    const EstadoPantalla pantalla = gEstadoPantalla;
    pDevolverTablas(fTablasDelGuardado(), e);
    gEstadoPantalla = pantalla;
}

}  // namespace velk
