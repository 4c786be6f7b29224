/*
 * Connects the scheme window's dispatch point with the element dialogs. The one function stores
 * small callbacks under a triple of numbers: 1 for lines or 2 for nodes, then the drawing class,
 * then a kind that is 0 except for the class 10 nodes. One callback per triple takes a new element
 * and another takes an existing one by index. The restriction indicator dialog has no triple and
 * is reached through the hooks of `frmOrugc`. No dialog is opened here, since the callbacks run
 * later, when the scheme window asks for one.
 */
#include "gui/dialogs/dialogos_elementos.h"

#include "core/scheme/comandos.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/scheme/elementos.h"
#include "gui/dialogs/nodes/frmAcuifero.h"
#include "gui/dialogs/nodes/frmAporta.h"
#include "gui/dialogs/nodes/frmCentral.h"
#include "gui/dialogs/lines/frmCondu.h"
#include "gui/dialogs/lines/nuevo_indicador.h"
#include "gui/dialogs/lines/frmBombeo.h"
#include "gui/dialogs/lines/frmRecarga.h"
#include "gui/dialogs/lines/frmRetorno.h"
#include "gui/dialogs/lines/frmToma.h"
#include "gui/dialogs/lines/frmUso.h"
#include "gui/dialogs/nodes/frmIndicaAlarma.h"
#include "gui/dialogs/nodes/frmEmbalse.h"
#include "gui/dialogs/nodes/frmNudo.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

void pConectarDialogosElementos() {
    // Plain and final nodes (network nodes of kind 1 and 4).
    pRegistrarDialogoElemento(2, 10, 1, [](ElementoNuevo& e) { return fFrmNudo().fMostrarNuevo(e); });
    // The accessor is called inside the lambda, so registering builds no dialog. Moving the call
    // out, to capture a reference, would create the window at start-up and could leave the
    // callback with a dangling reference once that window is destroyed.
    pRegistrarDialogoEdicion(2, 10, 1, [](long i, std::int16_t p) { return fFrmNudo().fMostrarExistente(i, p); });
    pRegistrarNudoSinDialogo(pGuardarNudoSinDialogo);
    // Hydro plants, aquifers and inflows.
    pRegistrarDialogoElemento(2, 3, 0, [](ElementoNuevo& e) { return fFrmCentral().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(2, 3, 0, [](long i, std::int16_t p) { return fFrmCentral().fMostrarExistente(i, p); });
    pRegistrarDialogoElemento(2, 7, 0, [](ElementoNuevo& e) { return fFrmAcuifero().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(2, 7, 0, [](long i, std::int16_t p) { return fFrmAcuifero().fMostrarExistente(i, p); });
    pRegistrarDialogoElemento(2, 8, 0, [](ElementoNuevo& e) { return fFrmAporta().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(2, 8, 0, [](long i, std::int16_t p) { return fFrmAporta().fMostrarExistente(i, p); });
    // Restriction indicators: modal from the menu command, modeless from the node-class menu.
    frmOrugc::ganchos.pMostrarIndicaAlarma = [] { fFrmIndicaAlarma().pMostrar(true); };
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal = [] { fFrmIndicaAlarma().pMostrar(false); };
    frmOrugc::ganchos.fTerminarIndicaAlarma = [] {
        // This accessor can answer null, which counts as nothing left to finish, so the hook
        // answers true. With a dialog present, its own `fTerminarTrabajo` decides.
        frmIndicaAlarma* d = fFrmIndicaAlarmaHecho();
        return !d || d->fTerminarTrabajo();
    };
    // Reservoirs (network nodes of kind 2).
    pRegistrarDialogoElemento(2, 10, 2, [](ElementoNuevo& e) { return fFrmEmbalse().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(2, 10, 2, [](long i, std::int16_t p) { return fFrmEmbalse().fMostrarExistente(i, p); });

    // Conduits of types 1 to 5 (line classes 1 to 5).
    for (std::int16_t c = 1; c <= 5; ++c) {
        pRegistrarDialogoElemento(1, c, 0, [c](ElementoNuevo& e) {
            // One conduit dialog serves five types and reads this global for its title, lists,
            // tables and checks, so it must be set before `fFrmCondu()` runs, whose first call
            // also builds the window. The lambda captures `c` by value because the loop variable
            // is gone when the callback runs: the pair registered in the third pass keeps 3.
            gTipoConduEditada = c;
            return fFrmCondu().fMostrarNuevo(e);
        });
        pRegistrarDialogoEdicion(1, c, 0, [c](long i, std::int16_t p) {
            gTipoConduEditada = c;
            return fFrmCondu().fMostrarExistente(i, p);
        });
    }
    // Demands and returns (node classes 5 and 6); intakes, recharges and pumpings
    // (line classes 10, 7 and 8).
    pRegistrarDialogoElemento(2, 5, 0, [](ElementoNuevo& e) { return fFrmUso().fMostrarNueva(e); });
    pRegistrarDialogoEdicion(2, 5, 0, [](long i, std::int16_t p) { return fFrmUso().fMostrarExistente(i, p); });
    pRegistrarDialogoElemento(2, 6, 0, [](ElementoNuevo& e) { return fFrmRetorno().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(2, 6, 0, [](long i, std::int16_t p) { return fFrmRetorno().fMostrarExistente(i, p); });
    pRegistrarDialogoElemento(1, 10, 0, [](ElementoNuevo& e) { return fFrmToma().fMostrarNueva(e); });
    pRegistrarDialogoEdicion(1, 10, 0, [](long i, std::int16_t p) { return fFrmToma().fMostrarToma(i, p); });
    pRegistrarDialogoElemento(1, 7, 0, [](ElementoNuevo& e) { return fFrmRecarga().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(1, 7, 0, [](long i, std::int16_t p) { return fFrmRecarga().fMostrarExistente(i, p); });
    pRegistrarDialogoElemento(1, 8, 0, [](ElementoNuevo& e) { return fFrmBombeo().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(1, 8, 0, [](long i, std::int16_t p) { return fFrmBombeo().fMostrarExistente(i, p); });
    // "Nuevo indicador ..." of the conduit and intake dialogs.
    pRegistrarEditorIndicadorNuevo(fNuevoIndicadorAlarma);
}

}  // namespace velk
