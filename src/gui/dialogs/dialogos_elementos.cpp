#include "gui/dialogs/dialogos_elementos.h"

#include "core/scheme/comandos.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/scheme/elementos.h"
#include "gui/dialogs/lines/frmCondu.h"
#include "gui/dialogs/lines/nuevo_indicador.h"
#include "gui/dialogs/nodes/frmIndicaAlarma.h"
#include "gui/dialogs/nodes/frmNudo.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

void pConectarDialogosElementos() {
    // Plain and final nodes (network nodes of kind 1 and 4).
    pRegistrarDialogoElemento(2, 10, 1, [](ElementoNuevo& e) { return fFrmNudo().fMostrarNuevo(e); });
    pRegistrarDialogoEdicion(2, 10, 1, [](long i, std::int16_t p) { return fFrmNudo().fMostrarExistente(i, p); });

    // Conduits of types 1 to 5 (line classes 1 to 5).
    for (std::int16_t c = 1; c <= 5; ++c) {
        pRegistrarDialogoElemento(1, c, 0, [c](ElementoNuevo& e) {
            gTipoConduEditada = c;
            return fFrmCondu().fMostrarNueva(e);
        });
        pRegistrarDialogoEdicion(1, c, 0, [c](long i, std::int16_t p) {
            gTipoConduEditada = c;
            return fFrmCondu().fMostrarExistente(i, p);
        });
    }
    // Restriction indicators: modal from the menu command, modeless from the node-class menu.
    frmOrugc::ganchos.pMostrarIndicaAlarma = [] { fFrmIndicaAlarma().pMostrar(true); };
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal = [] { fFrmIndicaAlarma().pMostrar(false); };
    // "Nuevo indicador ..." of the conduit and intake dialogs.
    pRegistrarEditorIndicadorNuevo(fNuevoIndicadorAlarma);
}

}  // namespace velk
