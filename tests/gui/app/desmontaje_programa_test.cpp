// The case closed and the program ended with the focus in a number box of a window
// left open over them: the resource-value panel of the main window, the restriction
// indicator editor shown without a mode over the scheme. Every box of every window
// that shows (found by walking the program's windows) is given the focus and a text
// its field refuses, or a zero (which the delta's own check warns of); then the case is closed (for a window that goes with it) or the
// main window is closed, the focus left in the box until the window is destroyed (as
// where the window system tells late that a hidden window lost it). A window being
// destroyed checks nothing: under the sanitizers a check on what is left of it stops
// the test; besides, no message shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QtTest/QTest>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/campo_numero.h"
#include "gui/base/desmontaje.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

// How the window holding the box goes.
enum class Cierre { Caso, Programa };

class DesmontajePrograma : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        pVigilarDesmontaje();
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gCarpetaModelos.clear();
        PruebaApp::TearDown();
    }

    // Starts the program on a copy of the demonstration case and opens the windows
    // that stay open over it: the resource-value panel, the indicator editor.
    void pAbrir() {
        ++corrida;
        e = fAbrirDemostracion(carpeta / ("cuenca" + std::to_string(corrida)), f, [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        ASSERT_NE(e, nullptr);
        if (!e->mnuBarraVMR->isChecked()) e->mnuBarraVMR->trigger();
        // Its delta shows once a class is chosen and an element typed.
        emit f->cbClaseCalculo->activated(0);
        QTest::keyClicks(f->tbNodosSel, "1");
        gModoDialogo = "Agregar";
        ASSERT_TRUE(frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal);
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        QApplication::processEvents();
    }

    // The number boxes that show, by window and box name.
    static std::vector<std::pair<QString, QString>> fCajas() {
        std::set<std::pair<QString, QString>> cajas;
        for (QWidget* v : QApplication::topLevelWidgets())
            for (QLineEdit* c : v->findChildren<QLineEdit*>())
                if (CajaNumero::fDe(c) && c->isVisible() && c->isEnabled() && !c->isReadOnly())
                    cajas.emplace(c->window()->objectName(), c->objectName());
        return {cajas.begin(), cajas.end()};
    }

    // Whether window `v` goes with the case (it belongs to the scheme window).
    bool fDelCaso(const QWidget* v) const {
        for (const QWidget* p = v->parentWidget(); p; p = p->parentWidget())
            if (p == e) return true;
        return false;
    }

    static QWidget* fVentana(const QString& nombre) {
        for (QWidget* v : QApplication::topLevelWidgets())
            if (v->objectName() == nombre && v->isVisible()) return v;
        return nullptr;
    }

    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
    int corrida = 0;
};

TEST_F(DesmontajePrograma, CerrarConElFocoEnUnaCajaNoLaRevisa) {
    pAbrir();
    const auto cajas = fCajas();
    // The resource-value panel's delta, the indicator editor's abscissa.
    bool delta = false, abscisa = false;
    for (const auto& [ventana, caja] : cajas) {
        delta = delta || caja == "tbDelta";
        abscisa = abscisa || (ventana == "frmIndicaAlarma" && caja == "tbX");
    }
    EXPECT_TRUE(delta);
    EXPECT_TRUE(abscisa);
    gFrmOrugc->fCerrar();
    pCerrar(f);

    int cierres = 0;
    for (const auto& [nombreVentana, nombreCaja] : cajas) {
        for (const Cierre cierre : {Cierre::Caso, Cierre::Programa})
        for (const char* texto : {"1e400", "0"}) {
            pAbrir();
            QWidget* v = fVentana(nombreVentana);
            ASSERT_NE(v, nullptr) << nombreVentana.toStdString();
            if (cierre == Cierre::Caso && !fDelCaso(v)) {
                gFrmOrugc->fCerrar();
                pCerrar(f);
                continue;
            }
            const std::string donde = nombreVentana.toStdString() + "." + nombreCaja.toStdString() +
                                      (cierre == Cierre::Caso ? ", the case closed" : ", the program ended") + ", \"" + texto + "\"";
            auto* caja = v->findChild<QLineEdit*>(nombreCaja);
            ASSERT_NE(caja, nullptr) << donde;
            QPointer<QWidget> ventana(v);
            // Where a window manager runs, the window is active once it tells so.
            v->activateWindow();
            QApplication::setActiveWindow(v);
            caja->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([caja] { return caja->hasFocus(); }, 10000)) << donde;
            caja->selectAll();
            QTest::keyClicks(caja, texto);
            interaccion.mostrados.clear();
            QPointer<frmMain> principal(f);
            if (cierre == Cierre::Caso) {
                ASSERT_TRUE(gFrmOrugc->fCerrar()) << donde;
            } else {
                f->close();
            }
            // Until it is destroyed, the focus stays in the box, as it does where the
            // window system tells late that a hidden window lost it.
            if (ventana && !caja->hasFocus()) {
                QApplication::setActiveWindow(ventana);
                caja->setFocus();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(ventana.isNull()) << donde << ": the window stayed";
            if (cierre == Cierre::Programa) {
                EXPECT_TRUE(principal.isNull()) << donde << ": the program stayed";
            }
            QApplication::processEvents();
            for (const MensajeMostrado& m : interaccion.mostrados) ADD_FAILURE() << donde << ": showed " << m.texto;
            interaccion.mostrados.clear();
            ++cierres;
            if (cierre == Cierre::Caso) pCerrar(f);
        }
    }
    EXPECT_GE(cierres, 3);
}

}  // namespace
}  // namespace velk::prueba
