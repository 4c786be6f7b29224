#include "gui/dialogs/dialogos_elementos.h"

#include "core/scheme/comandos.h"
#include "core/scheme/elementos.h"
#include "gui/dialogs/nodes/frmIndicaAlarma.h"
#include "gui/dialogs/nodes/frmEmbalse.h"
#include "gui/dialogs/nodes/frmNudo.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

void pConectarDialogosElementos() {
    // Plain and final nodes (network nodes of kind 1 and 4).
    pRegistrarDialogoElemento(2, 10, 1, [](ElementoNuevo& e) { return fFrmNudo().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(2, 10, 1, [](long i, std::int16_t p) { return fFrmNudo().fMostrarExistente(i, p); });
    // Restriction indicators: modal from the menu command, modeless from the node-class menu.
    frmOrugc::ganchos.pMostrarIndicaAlarma = [] { fFrmIndicaAlarma().pMostrar(true); };
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal = [] { fFrmIndicaAlarma().pMostrar(false); };
    // Reservoirs (network nodes of kind 2).
    pRegistrarDialogoElemento(2, 10, 2, [](ElementoNuevo& e) { return fFrmEmbalse().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(2, 10, 2, [](long i, std::int16_t p) { return fFrmEmbalse().fMostrarExistente(i, p); });
}

}  // namespace velk
