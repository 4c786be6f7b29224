// The ticks of the bars and panels say what is shown: the search panel, the
// resource-value panel inside it, the chart panel, the tool bar and the status
// bar, whichever control showed or hid them.

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

#include <functional>
#include <string>
#include <vector>

#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

class MarcasDePaneles : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        e = fAbrirDemostracion(carpeta / "cuenca", f, [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        ASSERT_NE(e, nullptr);
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        gCarpetaModelos.clear();
        PruebaApp::TearDown();
    }
    // Every tick agrees with its panel.
    void pComprobar(const std::string& paso) {
        SCOPED_TRACE(paso);
        EXPECT_EQ(e->mnuBarraHerr2->isChecked(), f->PictureHerr->isVisible());
        EXPECT_EQ(f->fBoton(14)->isChecked(), f->PictureHerr->isVisible());
        EXPECT_EQ(e->mnuBarraVMR->isChecked(), f->fPanelLateralConstruido() && f->frVMR->isVisible());
        EXPECT_EQ(e->mnuBarraGrafico->isChecked(), f->PictureGrafico->isVisible());
        EXPECT_EQ(f->fBoton(15)->isChecked(), f->PictureGrafico->isVisible());
        EXPECT_EQ(e->mnuBarraHerr->isChecked(), f->Toolbar1->isVisible());
        EXPECT_EQ(e->mnuBarraEstado->isChecked(), f->statusBar()->isVisible());
    }
    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
};

TEST_F(MarcasDePaneles, CadaMarcaSigueLoQueSeMuestra) {
    pComprobar("case open");
    const std::vector<std::pair<std::string, std::function<void()>>> pasos = {
        {"resource-value panel", [&] { e->mnuBarraVMR->trigger(); }},
        // The search panel's own "x" takes the resource-value panel with it.
        {"search panel closed", [&] { f->CBcerrarSelec->click(); }},
        {"search panel again", [&] { e->mnuBarraHerr2->trigger(); }},
        {"resource-value panel closed", [&] { f->cbCerrarVMR->click(); }},
        {"resource-value panel again", [&] { e->mnuBarraVMR->trigger(); }},
        {"search panel from the tool bar", [&] { f->fBoton(14)->trigger(); }},
        {"search panel back from the tool bar", [&] { f->fBoton(14)->trigger(); }},
        {"chart panel", [&] { e->mnuBarraGrafico->trigger(); }},
        {"chart panel closed", [&] { f->CBcerrarGrafico->click(); }},
        {"chart panel from the tool bar", [&] { f->fBoton(15)->trigger(); }},
        // The main window's context menu hides the tool bar by itself.
        {"tool bar hidden", [&] { f->Toolbar1->toggleViewAction()->trigger(); }},
        {"tool bar back", [&] { e->mnuBarraHerr->trigger(); }},
        {"status bar", [&] { e->mnuBarraEstado->trigger(); }},
        {"status bar back", [&] { e->mnuBarraEstado->trigger(); }},
    };
    for (const auto& [paso, accion] : pasos) {
        accion();
        pComprobar(paso);
    }
    // The search panel was closed with the resource-value panel shown: its tick went
    // with it.
    f->CBcerrarSelec->click();
    EXPECT_FALSE(e->mnuBarraVMR->isChecked());
    EXPECT_FALSE(e->mnuBarraHerr2->isChecked());
}

}  // namespace
}  // namespace velk::prueba
