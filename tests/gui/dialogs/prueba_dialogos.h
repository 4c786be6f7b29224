#pragma once
// Window tests of the element dialogs: the dialogs registered at the dispatch point
// for the test, and the demonstration case at hand.

#include "core/case/caso.h"
#include "core/scheme/comandos.h"
#include "core/scheme/elementos.h"
#include "gui/dialogs/dialogos_elementos.h"
#include "gui/dialogs/nodes/frmEmbalse.h"
#include "gui/dialogs/nodes/frmNudo.h"
#include "support/caso_demostracion.h"

namespace velk::prueba {

class PruebaDialogos : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pConectarDialogosElementos();
    }
    void TearDown() override {
        delete &fFrmNudo();
        pRegistrarDialogoElemento(2, 10, 1, {});
        pRegistrarDialogoEdicion(2, 10, 1, {});
        delete &fFrmEmbalse();
        pRegistrarDialogoElemento(2, 10, 2, {});
        pRegistrarDialogoEdicion(2, 10, 2, {});
        PruebaVelk::TearDown();
    }
    // Opens a copy of the demonstration case; answers its folder.
    std::filesystem::path fAbrirDemostracion() {
        const auto caso = fCopiarDemostracion(carpeta);
        EXPECT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").string()).exito);
        return caso;
    }
};

}  // namespace velk::prueba
