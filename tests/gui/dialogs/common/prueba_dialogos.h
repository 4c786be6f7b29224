/*
 * Gives window tests a fixture that connects the element dialogs before each test and takes them
 * apart afterwards. Setup registers them in one call; teardown deletes the shared dialog objects
 * and empties their registrations by tipo and class. Tests then open a case, find a drawn element
 * through fDibujado and drive its dialog through the scheme commands.
 */
#pragma once
// Window tests of the element dialogs: the dialogs registered at the dispatch point
// for the test, and the demonstration case at hand.

#include "core/case/dibujo.h"
#include "core/scheme/comandos.h"
#include "core/scheme/elementos.h"
#include "core/session/abrir.h"
#include "gui/dialogs/dialogos_elementos.h"
#include "gui/dialogs/nodes/frmEmbalse.h"
#include "gui/dialogs/nodes/frmAcuifero.h"
#include "gui/dialogs/nodes/frmAporta.h"
#include "gui/dialogs/nodes/frmCentral.h"
#include "gui/dialogs/lines/frmCondu.h"
#include "gui/dialogs/lines/frmBombeo.h"
#include "gui/dialogs/lines/frmRecarga.h"
#include "gui/dialogs/lines/frmRetorno.h"
#include "gui/dialogs/lines/frmToma.h"
#include "gui/dialogs/lines/frmUso.h"
#include "gui/dialogs/nodes/frmNudo.h"
#include "support/caso_demostracion.h"

namespace velk::prueba {

class PruebaDialogos : public PruebaVelk {
protected:
    void SetUp() override {
        // The base fixture is set up first and torn down last, so the dialogs live entirely within
        // its lifetime.
        PruebaVelk::SetUp();
        pConectarDialogosElementos();
    }
    void TearDown() override {
        delete &fFrmNudo();
        // An empty handler under the same key replaces the dialog's, so the dispatch point keeps
        // no link to a deleted dialog. Node class 10 has two keys, 1 for the plain node dialog and
        // 2 for the reservoir's.
        pRegistrarDialogoElemento(2, 10, 1, {});
        pRegistrarDialogoEdicion(2, 10, 1, {});
        delete &fFrmEmbalse();
        pRegistrarDialogoElemento(2, 10, 2, {});
        pRegistrarDialogoEdicion(2, 10, 2, {});
        delete &fFrmCentral();
        delete &fFrmAcuifero();
        delete &fFrmAporta();
        for (std::int16_t clase : {3, 7, 8}) {
            pRegistrarDialogoElemento(2, clase, 0, {});
            pRegistrarDialogoEdicion(2, clase, 0, {});
        }
        delete &fFrmCondu();
        // Line classes 1 to 5 share the one conduit dialog, so a single delete goes with five
        // registrations.
        for (std::int16_t c = 1; c <= 5; ++c) {
            pRegistrarDialogoElemento(1, c, 0, {});
            pRegistrarDialogoEdicion(1, c, 0, {});
        }
        // Demands, returns, intakes, recharges and pumpings.
        delete &fFrmToma();
        delete &fFrmUso();
        delete &fFrmRetorno();
        delete &fFrmRecarga();
        delete &fFrmBombeo();
        for (std::int16_t clase : {5, 6}) {
            pRegistrarDialogoElemento(2, clase, 0, {});
            pRegistrarDialogoEdicion(2, clase, 0, {});
        }
        // These are line classes: 7, 8 and 10 were also cleared above as nodes, but tipo keeps the
        // two numberings apart.
        for (std::int16_t clase : {7, 8, 10}) {
            pRegistrarDialogoElemento(1, clase, 0, {});
            pRegistrarDialogoEdicion(1, clase, 0, {});
        }
        PruebaVelk::TearDown();
    }
    // The drawn element number `n` of class `clase` (tipo 1 line, 2 node); 0 if none.
    static long fDibujado(std::int16_t tipo, std::int16_t clase, std::int16_t n) {
        const long cuantos = tipo == 1 ? gNumLineasDibujo : gNumNudosDibujo;
        // Drawn elements count from 1, which leaves 0 free to mean not found.
        for (long i = 1; i <= cuantos; ++i)
            if ((tipo == 1 ? gClaseLinea[i] : gClaseNudo[i]) == clase &&
                (tipo == 1 ? gNroLineaEnClase[i] : gNroNudoEnClase[i]) == n)
                return i;
        return 0;
    }
    // Opens a copy of the demonstration case; answers its folder.
    std::filesystem::path fAbrirDemostracion() {
        const auto caso = fCopiarDemostracion(carpeta);
        // EXPECT rather than ASSERT, because gtest's ASSERT needs a function returning void; a
        // failed opening is recorded and the folder is still returned.
        EXPECT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
        return caso;
    }
};

}  // namespace velk::prueba
