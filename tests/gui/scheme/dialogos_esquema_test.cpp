// The drawing dialogs open from the scheme window's menu and the main window's tool
// bar hooks.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "core/case/tablas.h"
#include "gui/app/abrir.h"
#include "gui/app/frmSimOpti.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/frmImagenes.h"
#include "gui/scheme/frmOpcionesDibujo.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/frmRenumerar.h"
#include "gui/scheme/superficie.h"

namespace velk::prueba {
namespace {

// Opens the drawing dialogs through the scheme window's menu action and the main window's hooks,
// and checks that each shows and that accepted options reach the canvas. Each test starts the main
// window, creates a new case and takes the scheme window from gFrmOrugc. A dialog's answer is
// registered with pAlMostrarse before the call that opens it, and the outcome is read after that
// call returns. The static scheme window hooks are emptied around each test.
class DialogosEsquema : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
    }
    void TearDown() override {
        frmOrugc::ganchos = {};
        PruebaApp::TearDown();
    }
};

TEST_F(DialogosEsquema, SeAbrenDesdeLosMenus) {
    frmMain* f = fIniciar("", pConectarShell);
    pAlMostrarse([f] { f->fFrmSimOpti().CBsim->click(); });
    f->mnuArchNuevo_Click();
    auto* w = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(w, nullptr);

    bool visto = false;
    pAlMostrarse([&] {
        visto = fFrmReordenarElem().isVisible();
        fFrmReordenarElem().CBcancelar->click();
    });
    w->mnuHerrRenumerar->trigger();
    EXPECT_TRUE(visto);

    // Reset so that the true left by the previous dialog cannot satisfy the next check.
    visto = false;
    pAlMostrarse([&] {
        visto = fFrmOpEsquema().isVisible();
        fFrmOpEsquema().CBcancelar->click();
    });
    // An unset hook ends the test here instead of being called below.
    ASSERT_TRUE(f->ganchos.pMostrarOpEsquema);
    f->ganchos.pMostrarOpEsquema();
    EXPECT_TRUE(visto);

    visto = false;
    pAlMostrarse([&] {
        visto = fFrmImagen().isVisible();
        fFrmImagen().CBcancelar->click();
    });
    f->ganchos.pMostrarImagen();
    EXPECT_TRUE(visto);
    pCerrar(f);
}

// Counts the paintings of a widget.
class ContadorPintadas : public QObject {
public:
    int pintadas = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++pintadas;
        // False lets the event go on to the widget, which still paints itself.
        return false;
    }
};

TEST_F(DialogosEsquema, LasOpcionesDeDibujoSeVenAlAceptar) {
    frmMain* f = fIniciar("", pConectarShell);
    pAlMostrarse([f] { f->fFrmSimOpti().CBsim->click(); });
    f->mnuArchNuevo_Click();
    auto* w = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(w, nullptr);
    ContadorPintadas contador;
    w->Picture1->installEventFilter(&contador);
    // Twice: the dialog stays loaded between openings and redraws every time.
    for (const char* tam : {"22", "8"}) {
        // Delivers paints still pending, so the count zeroed next covers only those that follow
        // the dialog's opening.
        QCoreApplication::processEvents();
        contador.pintadas = 0;
        pAlMostrarse([tam] {
            auto& d = fFrmOpEsquema();
            d.CBtamSimbolo->setCurrentIndex(d.CBtamSimbolo->findText(tam));
            d.CBaceptar->click();
        });
        f->ganchos.pMostrarOpEsquema();
        QCoreApplication::processEvents();
        // The first pass expects 22 and the second 8, so a size left from the first fails the
        // second.
        EXPECT_EQ(gTamSimbolo, QString(tam).toDouble());
        EXPECT_GT(contador.pintadas, 0) << tam;
    }
    w->Picture1->removeEventFilter(&contador);
    gModificado = 0;
    pCerrar(f);
}

}  // namespace
}  // namespace velk::prueba
