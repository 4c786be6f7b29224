// Every dialog, tool window and message box opens over the window it belongs to, at
// every showing; a window the program placed opens again where its frame stood when
// it was hidden. A window manager frames a window only after it is shown and places
// the ones given no place itself, so these tests also run on a virtual screen with
// one (`velk_gui_tests.gestor_ventanas`).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "gui/base/interaccion_qt.h"
#include "gui/base/pantalla.h"
#include "support/fixture.h"

namespace velk {
namespace {

// The frame as the window system has it (the widget's own copy of its borders may lag
// behind).
QRect fMarco(const QWidget* w) { return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry(); }

// Framed by the window system at this showing: its frame is where the window system
// put it. A starved window manager may tell a window's borders even after the program
// stops waiting for them: the frame is read once they are told, where it gives any.
void pEsperarColocada(QWidget* w) {
    EXPECT_TRUE(QTest::qWaitFor([w] { return fEnmarcada(w); }, 30000)) << w->objectName().toStdString();
    if (QGuiApplication::platformName() != "offscreen")
        static_cast<void>(
            QTest::qWaitFor([w] { return !w->windowHandle()->frameMargins().isNull(); }, 3000));
    QApplication::processEvents();
}

// Moves a framed window's frame to `esquina`, as the planner moves it, and waits until
// the window system has moved it there (Qt takes the new place at once; the window
// system tells its platform window when it has done the move).
void pMoverMarco(QWidget& w, QPoint esquina) {
    struct Aviso : QObject {
        bool movida = false;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Move && e->spontaneous()) movida = true;
            return false;
        }
    } aviso;
    w.windowHandle()->installEventFilter(&aviso);
    w.windowHandle()->setFramePosition(esquina);
    // The offscreen platform moves it at once, with no word.
    const bool dicho = QGuiApplication::platformName() != "offscreen";
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return (aviso.movida || !dicho) && fMarco(&w).topLeft() == esquina &&
                   w.geometry() == w.windowHandle()->geometry();
        },
        30000))
        << w.objectName().toStdString();
    w.windowHandle()->removeEventFilter(&aviso);
}

class VentanasSobreSuDuena : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pTodasLasVentanasEnPantalla();
        duena.setObjectName("duena");
        duena.setWindowTitle("Dueña");
        duena.resize(700, 450);
        duena.move(60, 40);
        duena.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&duena, 30000));
        // Framed, so that the moves below are the planner's.
        ASSERT_TRUE(QTest::qWaitFor([this] { return fEnmarcada(&duena); }, 30000));
        // Its borders told, as the main window's are long before any dialog opens.
        if (QGuiApplication::platformName() != "offscreen")
            static_cast<void>(
                QTest::qWaitFor([this] { return !duena.windowHandle()->frameMargins().isNull(); }, 10000));
    }
    // The owner moves between two showings, as the planner moves the main window.
    void pMoverDuena(int vez) {
        if (vez > 0) pMoverMarco(duena, QPoint(60 + 40 * vez, 40 + 25 * vez));
    }
    void pComprobarSobre(const QWidget* w, int vez) const {
        const QPoint centro = fMarco(w).center(), suyo = fMarco(&duena).center();
        // Centred by the frame it was expected to get: a kind of window the window
        // system frames with other borders than the windows framed before it may end
        // a few pixels off.
        EXPECT_LE((centro - suyo).manhattanLength(), 4)
            << w->objectName().toStdString() << " showing " << vez + 1 << ": centre " << centro.x() << ", "
            << centro.y() << ", its owner's " << suyo.x() << ", " << suyo.y();
    }
    QMainWindow duena;
};

TEST_F(VentanasSobreSuDuena, DialogosYVentanasDeHerramientasEnCadaApertura) {
    struct Caso {
        const char* nombre;
        std::function<QWidget*(QWidget*)> crear;
    } casos[] = {
        {"dialogo", [](QWidget* d) { return new QDialog(d); }},
        {"herramienta", [](QWidget* d) { return new QWidget(d, Qt::Tool); }},
        // Placed once by Qt, then moved by the program while shown: placed over its
        // owner again at its next showing.
        {"dialogoMovido", [](QWidget* d) { return new QDialog(d); }},
        // Captioned as it shows (a language chosen meanwhile), by a layout of a fixed
        // size: wider at one showing, narrower at the next, and centred for the size
        // it shows with.
        {"rotuladoAlMostrarse", [](QWidget* d) {
             auto* w = new QDialog(d);
             auto* capas = new QVBoxLayout(w);
             capas->setSizeConstraint(QLayout::SetFixedSize);
             auto* rotulo = new QLabel("Valor:", w);
             capas->addWidget(rotulo);
             struct AlMostrarse : QObject {
                 AlMostrarse(QDialog* w, QLabel* r) : QObject(w), rotulo(r) {}
                 bool eventFilter(QObject*, QEvent* e) override {
                     if (e->type() == QEvent::Show)
                         rotulo->setText(rotulo->text().size() > 10 ? "Valor:"
                                                                    : "(si el valor es negativo, la cantidad se "
                                                                      "detrae)\n\n\n\n\n");
                     return false;
                 }
                 QLabel* rotulo;
             };
             w->installEventFilter(new AlMostrarse(w, rotulo));
             return w;
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        QPointer<QWidget> w = c.crear(&duena);
        w->setObjectName(c.nombre);
        w->setWindowTitle(c.nombre);
        w->resize(260, 140);
        for (int vez = 0; vez < 4; ++vez) {
            pMoverDuena(vez);
            w->show();
            pEsperarColocada(w);
            pComprobarSobre(w, vez);
            if (std::string(c.nombre) == "dialogoMovido") w->move(w->pos() + QPoint(90, 70));
            w->hide();
        }
        delete w.data();
    }
}

// A message box opens over the window in front, however often one is shown.
TEST_F(VentanasSobreSuDuena, CadaMensajeSobreLaVentanaDeDelante) {
    InteraccionQt qt;
    qt.pPadre(&duena);
    for (int vez = 0; vez < 4; ++vez) {
        pMoverDuena(vez);
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja) return;
            pEsperarColocada(caja);
            pComprobarSobre(caja, vez);
            visto = true;
            caja->button(QMessageBox::Ok)->click();
        });
        qt.fMensaje("El número no es válido.", Botones::Aceptar, Icono::Exclamacion, "Problema");
        EXPECT_TRUE(visto) << vez;
    }
}

// A window that the planner or the window manager moves before it counts as framed
// stays where they put it: nothing moves it back over its owner. (A window manager
// that frames a dialog with no border at all, `VELK_GESTOR_SIN_BORDES`, tells no
// borders to wait for.)
TEST_F(VentanasSobreSuDuena, LaMovidaAntesDeEnmarcarseQuedaDondeLaPusieron) {
    QDialog w(&duena);
    w.setObjectName("dialogoApartado");
    w.setWindowTitle("Apartado");
    w.resize(260, 140);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, 30000));
    // Dragged aside as it shows: the window system moves it, not the program.
    const QPoint aparte = fMarco(&duena).topLeft() + QPoint(380, 250);
    w.windowHandle()->setFramePosition(aparte);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fMarco(&w).topLeft() == aparte; }, 30000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fEnmarcada(&w); }, 30000));
    QApplication::processEvents();
    EXPECT_EQ(fMarco(&w).topLeft(), aparte);
}

// A window the program placed itself opens where its frame stood when it was hidden,
// also where the planner had moved it, and never over its owner in its stead.
TEST_F(VentanasSobreSuDuena, LaColocadaPorElProgramaVuelveDondeQuedo) {
    QWidget w(&duena, Qt::Tool);
    w.setObjectName("tablaColocada");
    w.setWindowTitle("Tabla");
    w.resize(240, 160);
    pColocarEn(&w, QPoint(500, 30));
    QPoint esperada(500, 30);
    for (int vez = 0; vez < 4; ++vez) {
        w.show();
        pEsperarColocada(&w);
        EXPECT_EQ(fMarco(&w).topLeft(), esperada) << "showing " << vez + 1;
        // The planner moves it.
        esperada = fMarco(&w).topLeft() + QPoint(-35, 20);
        pMoverMarco(w, esperada);
        w.hide();
    }
}

}  // namespace
}  // namespace velk
