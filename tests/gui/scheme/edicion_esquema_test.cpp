// Editing the scheme in the scheme window: placing nodes, drawing lines, selecting,
// dragging, the element pop-up, copy and paste, delete.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <deque>
#include <functional>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/lineas.h"
#include "core/scheme/elementos.h"
#include "core/scheme/trazado.h"
#include "core/scheme/vista.h"
#include "gui/app/frmSimOpti.h"
#include "gui/app/panel_elementos.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/edicion_esquema.h"
#include "gui/scheme/frmEtiqueta.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/superficie.h"

namespace velk::prueba {
namespace {

// An entry of a menu or of its submenus, by name.
QAction* fEntrada(QMenu* menu, const QString& nombre) {
    for (QAction* x : menu->actions()) {
        if (x->objectName() == nombre) return x;
        if (x->menu())
            if (QAction* a = fEntrada(x->menu(), nombre)) return a;
    }
    return nullptr;
}

class PruebaEdicion : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
        pConectarEdicionEsquema();
        // The user's choices in the pop-ups, by entry name; an empty name dismisses.
        gMostrarMenuEmergente = [this](QMenu* menu) -> QAction* {
            menus.push_back(menu->objectName());
            if (elecciones.empty()) return nullptr;
            const QString nombre = elecciones.front();
            elecciones.pop_front();
            QAction* a = nombre.isEmpty() ? nullptr : fEntrada(menu, nombre);
            if (a && a->isEnabled()) a->trigger();
            return a;
        };
    }
    void TearDown() override {
        gMostrarMenuEmergente = {};
        frmOrugc::ganchos = {};
        PruebaApp::TearDown();
    }
    frmOrugc* fNuevo() {
        f = fIniciar();
        // The window size the positions below were laid out for.
        f->resize(6500 / 15, 6500 / 15);
        pAlMostrarse([this] { f->fFrmSimOpti().CBsim->click(); });
        f->mnuArchNuevo_Click();
        e = dynamic_cast<frmOrugc*>(gFrmOrugc);
        return e;
    }
    void pAccion(int i) { e->CBaccion_Click(i); }
    // Positions of a nominal 5000 by 5000 square laid on the view the window shows.
    double fK() const { return std::min(e->vista.escala.ancho, -e->vista.escala.alto) / 5000.0; }
    double X(double a) const { return e->vista.escala.izquierda + a * fK(); }
    double Y(double b) const { return e->vista.escala.abajo() + b * fK(); }
    void pClic(double x, double y, Qt::MouseButton b = Qt::LeftButton) {
        e->Picture1_MouseDown(b, b, X(x), Y(y));
        e->Picture1_MouseUp(b, Qt::NoButton, X(x), Y(y));
    }
    // Accepts, as it stands, an element dialog that opens before the next events.
    static void pAceptarDialogo() {
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
        });
    }
    // Accepts an element dialog that opens before the next events, "Visible" set as
    // given, and answers what it showed there before.
    static void pAceptarConVisible(bool visible, bool* mostrado = nullptr) {
        QTimer::singleShot(0, [visible, mostrado] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                if (auto* c = w->findChild<QCheckBox*>("ChBnombre")) {
                    if (mostrado) *mostrado = c->isChecked();
                    c->setChecked(visible);
                }
                if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
            }
        });
    }
    // Accepts an element dialog that opens before the next events after a press on
    // "Cambiar color" (the colour chooser answered from the queue).
    static void pAceptarConColor() {
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                if (auto* c = w->findChild<QPushButton*>("CBcolor")) c->click();
                if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
            }
        });
    }
    // A line of the pop-up entry from the press at (x1, y1) to the press at (x2, y2),
    // its dialog accepted as it stands.
    void pLinea(const char* entrada, double x1, double y1, double x2, double y2) {
        elecciones.push_back(entrada);
        pAceptarDialogo();
        pClic(x1, y1);
        pClic(x2, y2);
    }
    void pNudo(const char* entrada, double x, double y) {
        elecciones.push_back(entrada);
        pAceptarDialogo();
        pClic(x, y);
        QCoreApplication::processEvents();
    }

    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
    std::deque<QString> elecciones;
    std::vector<QString> menus;
};

TEST_F(PruebaEdicion, ColocarNudosYTrazarLineas) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuEmbalse", 2000, 3000);
    pNudo("mnuClaNuUso", 3000, 3000);
    pNudo("mnuClaNuAportacion", 1000, 4000);
    pNudo("", 500, 500);  // dismissed
    ASSERT_EQ(gNumNudosDibujo, 4);
    EXPECT_EQ(gNumEmbalses, 1);
    EXPECT_EQ(gNumUsos, 1);
    EXPECT_EQ(gNumAportaciones, 1);
    EXPECT_EQ(menus.front(), "mnuClaseNudo");

    pAccion(1);
    elecciones.push_back("mnuClaLiCondu1");
    pAceptarDialogo();
    pClic(1000, 3000);
    EXPECT_TRUE(e->frLinea[0]->isVisible());
    pClic(2000, 3000);
    ASSERT_EQ(gNumLineasDibujo, 1);
    EXPECT_EQ(gNumCondu1, 1);
    EXPECT_FALSE(e->frLinea[0]->isVisible());
    // Its name, in the case's label font, 0.7 symbol sizes right of point 3 and 0.6
    // times the template's font size above it.
    EXPECT_EQ(gEtiqLineaFuente[1], gFuenteDefecto);
    EXPECT_DOUBLE_EQ(gEtiqLineaPos(1, 1), gPuntosLineas(5, 1) + 0.7 * gTamSimbolo);
    EXPECT_DOUBLE_EQ(gEtiqLineaPos(2, 1), gPuntosLineas(6, 1) + 0.6 * kTamFuentePlantilla);
    // A use starts no line: no pop-up is shown, and no marker (it takes no line out).
    const auto shown = menus.size();
    pClic(3000, 3000);
    EXPECT_EQ(menus.size(), shown);
    EXPECT_FALSE(e->frLinea[0]->isVisible());
    // A final node starts no line either, but the marker shows the press on it.
    pAceptarDialogo();
    const long final = fColocarNudo(X(4000), Y(3000), 10, 1);
    QCoreApplication::processEvents();
    ASSERT_GT(final, 0);
    gTipoNudoRed(0, gNroNudoEnClase[final]) = 4;  // a final node, as a case file brings it
    pClic(4000, 3000);
    EXPECT_EQ(menus.size(), shown);
    EXPECT_TRUE(e->frLinea[0]->isVisible());
    EXPECT_EQ(gNumLineasDibujo, 1);
    // An intake, then a line cancelled with the right button.
    elecciones.push_back("mnuClaLiToma");
    pAceptarDialogo();
    pClic(2000, 3000);
    pClic(3000, 3000);
    EXPECT_EQ(gNumTomas, 1);
    elecciones.push_back("mnuClaLiCondu2");
    pAceptarDialogo();
    pClic(2000, 3000);
    EXPECT_EQ(gNumCondu2, 1);
    elecciones.push_back("mnuLineaCancelar");
    pClic(2000, 3000, Qt::RightButton);
    EXPECT_EQ(menus.back(), "mnuLineaCancela");
    EXPECT_EQ(gNumCondu2, 0);
    EXPECT_EQ(gNumLineasDibujo, 2);
    // Esc and a change of mode drop an unfinished line too, with its record.
    elecciones.push_back("mnuClaLiCondu3");
    pAceptarDialogo();
    pClic(2000, 3000);
    EXPECT_EQ(gNumCondu3, 1);
    e->Picture1_KeyPress(27);
    EXPECT_EQ(gNumCondu3, 0);
    EXPECT_EQ(gNumLineasDibujo, 2);
    elecciones.push_back("mnuClaLiCondu4");
    pAceptarDialogo();
    pClic(2000, 3000);
    EXPECT_EQ(gNumCondu4, 1);
    pAccion(0);
    EXPECT_EQ(gNumCondu4, 0);
    EXPECT_EQ(gNumLineasDibujo, 2);
    // Back in line mode the next press starts a new line.
    pAccion(1);
    elecciones.push_back("mnuClaLiCondu1");
    pAceptarDialogo();
    pClic(1000, 3000);
    pClic(2000, 3000);
    EXPECT_EQ(gNumCondu1, 2);
    EXPECT_EQ(gNumLineasDibujo, 3);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// A node placed from the node-class menu and made final in its dialog: the case's
// first final node is; beside a return placed and not yet joined, which its file
// keeps as ending at that final node (none), a second one is not. "Aceptar" refuses
// it naming the return and the dialog stays open; cancelled, no node is placed.
TEST_F(PruebaEdicion, ElMenuDeClaseNoColocaUnSegundoNudoFinalJuntoAUnElementoSinUnir) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    // The node's dialog: "nudo final", "Aceptar"; still open after it, "Cancelar".
    const auto pFinal = [this](double x, double y) {
        bool abierto = false;
        elecciones.push_back("mnuClaNuNudo");
        QTimer::singleShot(0, [&abierto] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            w->findChild<QRadioButton*>("OBazud(2)")->click();
            w->findChild<QPushButton*>("CBaceptar")->click();
            abierto = w->isVisible();
            if (abierto) w->findChild<QPushButton*>("CBcancelar")->click();
        });
        pClic(x, y);
        QCoreApplication::processEvents();
        return abierto;
    };
    EXPECT_FALSE(pFinal(1000, 3000));
    ASSERT_EQ(gNumNudosDibujo, 1);
    ASSERT_EQ(gTipoNudoRed(0, 1), 4);
    pNudo("mnuClaNuRetorno", 2000, 3000);
    ASSERT_EQ(gNumRetornos, 1);
    ASSERT_EQ(gRetornos[1].nudoEntrega, 0);
    interaccion.pLimpiar();
    EXPECT_TRUE(pFinal(3000, 3000));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3670, {"\"" + gRetornos[1].nombre + "\""}));
    EXPECT_EQ(gNumNudosDibujo, 2);
    EXPECT_EQ(gNumNudosPorClase[10], 1);
}

TEST_F(PruebaEdicion, IndicacionesDeLaBarraDeEstadoYElIndicadorDeAlarma) {
    ASSERT_NE(fNuevo(), nullptr);
    // What panel 3 says while each pop-up and each new element's dialog is open.
    std::vector<QString> vistas;
    const auto elegir = gMostrarMenuEmergente;
    gMostrarMenuEmergente = [&, elegir](QMenu* m) {
        vistas.push_back(f->fPanel(3)->text());
        return elegir(m);
    };
    auto dialogo = [&](ElementoNuevo&) {
        vistas.push_back(f->fPanel(3)->text());
        return true;
    };
    pRegistrarDialogoElemento(2, 10, 1, dialogo);
    pRegistrarDialogoElemento(1, 1, 0, dialogo);
    struct Paso {
        int accion;  // 0 nodes, 1 lines
        const char* entrada;
        double x, y;
        std::vector<int> durante;  // the prompts seen in the pop-up and the dialog
        int despues;
    } pasos[] = {
        {0, "mnuClaNuNudo", 1000, 3000, {1773, 1774}, 1771},
        {0, "", 2000, 3000, {1773}, 1771},
        {0, "mnuClaNuNudo", 2000, 3000, {1773, 1774}, 1771},
        {1, "mnuClaLiCondu1", 1000, 3000, {1772, 1774}, 1775},
        {1, nullptr, 2000, 3000, {}, 1770},
        {1, "", 1000, 3000, {1772}, 1770},
    };
    for (const auto& p : pasos) {
        if (e->OBaccion[p.accion]->isChecked() == false) pAccion(p.accion);
        vistas.clear();
        if (p.entrada) elecciones.push_back(p.entrada);
        pClic(p.x, p.y);
        std::vector<QString> esperadas;
        for (int t : p.durante) esperadas.push_back(fT(t));
        EXPECT_EQ(vistas, esperadas) << p.x << " " << (p.entrada ? p.entrada : "-");
        EXPECT_EQ(f->fPanel(3)->text(), fT(p.despues)) << p.x << " " << (p.entrada ? p.entrada : "-");
    }
    EXPECT_EQ(gNumLineasDibujo, 1);
    pRegistrarDialogoElemento(2, 10, 1, {});
    pRegistrarDialogoElemento(1, 1, 0, {});

    // "&Indicador Alarma" opens the indicator editor only when the case has
    // reservoirs; it places no node either way.
    int editor = 0;
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal = [&] { ++editor; };
    pAccion(0);
    EXPECT_TRUE(e->mnuClaNuIndicadorAlarma->isEnabled());
    const auto nudos = gNumNudosDibujo;
    pNudo("mnuClaNuIndicadorAlarma", 3000, 1000);
    EXPECT_EQ(editor, 0);
    EXPECT_EQ(gNumNudosDibujo, nudos);
    EXPECT_EQ(f->fPanel(3)->text(), fT(1771));
    pNudo("mnuClaNuEmbalse", 3000, 3000);
    ASSERT_EQ(gNumEmbalses, 1);
    pNudo("mnuClaNuIndicadorAlarma", 3000, 1000);
    EXPECT_EQ(editor, 1);
    EXPECT_EQ(gNumNudosDibujo, nudos + 1);
    EXPECT_EQ(f->fPanel(3)->text(), fT(1771));
}

TEST_F(PruebaEdicion, SeleccionarArrastrarCopiarPegarYBorrar) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pNudo("mnuClaNuCentral", 3000, 3000);
    pAccion(1);
    elecciones.push_back("mnuClaLiCondu1");
    pAceptarDialogo();
    pClic(1000, 3000);
    pClic(2000, 3000);
    ASSERT_EQ(gNumLineasDibujo, 1);

    pAccion(2);
    pClic(3000, 3000);
    EXPECT_EQ(fSeleccion(), (ElementoDibujo{2, 3, 1}));
    EXPECT_TRUE(e->frNudo->isVisible());
    // Dragging the node's handle moves the node.
    e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, X(3000), Y(3000));
    e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, X(3500), Y(2500));
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 3), X(3500));
    EXPECT_EQ(gModificado, -1);

    // Copy the plant from the pop-up, paste it with a right press elsewhere.
    elecciones.push_back("mnuFunCopiar");
    pClic(3500, 2500, Qt::RightButton);
    EXPECT_EQ(menus.back(), "mnuFunciones");
    elecciones.push_back("mnuFunPegar");
    pAceptarDialogo();
    pClic(4000, 2000, Qt::RightButton);
    ASSERT_EQ(gNumNudosDibujo, 4);
    EXPECT_EQ(gNumCentrales, 2);
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 4), std::nearbyint(X(4000)));

    // Select the conduit by its inner point and change its type: its own type is not
    // offered.
    pClic(1210, 3010);
    ASSERT_EQ(fSeleccion().tipo, 1);
    EXPECT_TRUE(e->frLinea[5]->isVisible());
    EXPECT_FALSE(e->mnuFunCambiarCondu[1]->isEnabled());
    for (int k = 2; k <= 4; ++k) EXPECT_TRUE(e->mnuFunCambiarCondu[k]->isEnabled()) << k;
    EXPECT_FALSE(e->mnuFunCambiarCondu[5]->isVisible());
    elecciones.push_back("mnuFunCambiarCondu(2)");
    pClic(1210, 3010, Qt::RightButton);
    EXPECT_EQ(gClaseLinea[1], 2);
    EXPECT_EQ(gNumCondu2, 1);

    // Delete it from the edit menu: the tool bar's selected element goes with it (a
    // deletion declined keeps it), and the status bar asks for another.
    const QString nombre = f->Lmensajes->text();
    ASSERT_FALSE(nombre.isEmpty());
    interaccion.respuestas.push_back(Respuesta::No);
    e->mnuEditarBorrar->trigger();
    EXPECT_EQ(gNumLineasDibujo, 1);
    EXPECT_EQ(f->Lmensajes->text(), nombre);
    interaccion.respuestas.push_back(Respuesta::Si);
    e->mnuEditarBorrar->trigger();
    EXPECT_EQ(gNumLineasDibujo, 0);
    EXPECT_EQ(gNumCondu2, 0);
    EXPECT_FALSE(e->frLinea[5]->isVisible());
    EXPECT_TRUE(f->Lmensajes->text().isEmpty());
    EXPECT_EQ(f->fPanel(3)->text(), fT(1779));
    // The same from the element's pop-up.
    pClic(4000, 2000);
    ASSERT_EQ(fSeleccion(), (ElementoDibujo{2, 3, 2}));
    ASSERT_FALSE(f->Lmensajes->text().isEmpty());
    interaccion.respuestas.push_back(Respuesta::Si);
    elecciones.push_back("mnuFunBorrar");
    pClic(4000, 2000, Qt::RightButton);
    EXPECT_EQ(gNumCentrales, 1);
    EXPECT_TRUE(f->Lmensajes->text().isEmpty());
}

// A type-5 conduit that no line draws, joining a drawn conduit's two nodes in its
// direction: type 5 is offered for that conduit, and chosen, the line takes it.
TEST_F(PruebaEdicion, ElTipoCincoSeOfreceParaElQueNoTieneLinea) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pAccion(1);
    elecciones.push_back("mnuClaLiCondu1");
    pAceptarDialogo();
    pClic(1000, 3000);
    pClic(2000, 3000);
    ASSERT_EQ(gNumLineasDibujo, 1);
    if (gCondu5.ultimo() < 1) gCondu5.redimPreservar(1);
    gNumCondu5 = 1;
    gCondu5[1] = tCondu5{};
    gCondu5[1].nombre = "Sin linea";
    gCondu5[1].nudoInicial = 1;
    gCondu5[1].nudoFinal = 2;
    pAccion(2);
    pClic(1210, 3010);
    ASSERT_EQ(fSeleccion().tipo, 1);
    EXPECT_TRUE(e->mnuFunCambiarCondu[5]->isVisible());
    EXPECT_TRUE(e->mnuFunCambiarCondu[5]->isEnabled());
    elecciones.push_back("mnuFunCambiarCondu(5)");
    pClic(1210, 3010, Qt::RightButton);
    EXPECT_EQ(gClaseLinea[1], 5);
    EXPECT_EQ(gNroLineaEnClase[1], 1);
    EXPECT_EQ(gEtiqLineaTexto[1], "Sin linea");
    EXPECT_EQ(gNumCondu5, 1);
    EXPECT_EQ(gNumCondu1, 0);
}

// The pop-up's type change asks before the line takes a conduit that has no line:
// "no" to type 5, offered only for that, changes nothing and type 5 stays offered;
// "no" to type 2 is the plain change, which keeps the conduit's data; "yes" takes it.
TEST_F(PruebaEdicion, ElCambioDeTipoPreguntaAntesDeTomarUnRegistro) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pAccion(1);
    elecciones.push_back("mnuClaLiCondu1");
    pAceptarDialogo();
    pClic(1000, 3000);
    pClic(2000, 3000);
    ASSERT_EQ(gNumLineasDibujo, 1);
    ASSERT_EQ(gNumCondu1, 1);
    gCondu1[1].nombre = gEtiqLineaTexto[1] = "Con linea";
    gCondu1[1].volMaxMes[1] = 77;
    // A type-5 and a type-2 conduit with no line, both from node 1 to node 2.
    if (gCondu5.ultimo() < 1) gCondu5.redimPreservar(1);
    gNumCondu5 = 1;
    gCondu5[1] = tCondu5{};
    gCondu5[1].nombre = "Sin linea 5";
    gCondu5[1].nudoInicial = 1;
    gCondu5[1].nudoFinal = 2;
    if (gCondu2.ultimo() < 1) gCondu2.redimPreservar(1);
    gNumCondu2 = 1;
    gCondu2[1] = tCondu2{};
    gCondu2[1].nombre = "Sin linea 2";
    gCondu2[1].nudoInicial = 1;
    gCondu2[1].nudoFinal = 2;
    pAccion(2);
    pClic(1210, 3010);
    ASSERT_EQ(fSeleccion(), (ElementoDibujo{1, 1, 1}));
    gModificado = 0;
    interaccion.pLimpiar();
    interaccion.respuestas.push_back(Respuesta::No);
    elecciones.push_back("mnuFunCambiarCondu(5)");
    pClic(1210, 3010, Qt::RightButton);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              fTextoCon(3293, {"Con linea", "Sin linea 5", "5"}));
    EXPECT_EQ(gClaseLinea[1], 1);
    EXPECT_EQ(gNumCondu1, 1);
    EXPECT_EQ(gNumCondu5, 1);
    EXPECT_EQ(gEtiqLineaTexto[1], "Con linea");
    EXPECT_EQ(gModificado, 0);
    EXPECT_TRUE(e->mnuFunCambiarCondu[5]->isVisible());

    interaccion.pLimpiar();
    interaccion.respuestas.push_back(Respuesta::No);
    elecciones.push_back("mnuFunCambiarCondu(2)");
    pClic(1210, 3010, Qt::RightButton);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              fTextoCon(3292, {"Con linea", "Sin linea 2", "2"}));
    EXPECT_EQ(gClaseLinea[1], 2);
    EXPECT_EQ(gNroLineaEnClase[1], 2);
    EXPECT_EQ(gNumCondu2, 2);
    EXPECT_EQ(gCondu2[2].nombre, "Con linea");
    EXPECT_EQ(gCondu2[2].volMaxMes[1], 77);
    EXPECT_EQ(gCondu2[1].nombre, "Sin linea 2");
    EXPECT_EQ(gNumCondu1, 0);
    EXPECT_EQ(gModificado, -1);

    // Back to type 1, then to type 5 with a yes: the line draws "Sin linea 5".
    elecciones.push_back("mnuFunCambiarCondu(1)");
    pClic(1210, 3010, Qt::RightButton);
    ASSERT_EQ(gClaseLinea[1], 1);
    interaccion.pLimpiar();
    interaccion.respuestas.push_back(Respuesta::Si);
    elecciones.push_back("mnuFunCambiarCondu(5)");
    pClic(1210, 3010, Qt::RightButton);
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(gClaseLinea[1], 5);
    EXPECT_EQ(gEtiqLineaTexto[1], "Sin linea 5");
    EXPECT_EQ(gNumCondu1, 0);
    EXPECT_EQ(gNumCondu5, 1);
}

TEST_F(PruebaEdicion, LasMarcasDeLaLineaSiguenAlZoom) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3500);
    pAccion(1);
    pLinea("mnuClaLiCondu1", 1000, 3000, 2000, 3500);
    ASSERT_EQ(gNumLineasDibujo, 1);
    pAccion(2);
    pClic(1210, 3110);
    ASSERT_EQ(fSeleccion().tipo, 1);
    for (QAction* zoom : {e->mnuZoomTotal, e->mnuZoomMenos, e->mnuZoomPrevio, e->mnuZoomSiguiente}) {
        zoom->trigger();
        for (int k = 0; k <= 5; ++k) {
            const QPointF p = e->Picture1->fAPixel(gPuntosLineas(2 * k + 1, 1), gPuntosLineas(2 * k + 2, 1));
            EXPECT_TRUE(e->frLinea[k]->isVisible()) << zoom->objectName().toStdString() << " " << k;
            EXPECT_EQ(e->frLinea[k]->pos(), QPoint(static_cast<int>(std::lround(p.x())),
                                                   static_cast<int>(std::lround(p.y()))))
                << zoom->objectName().toStdString() << " " << k;
        }
    }
}

TEST_F(PruebaEdicion, MenuDelElementoSegunSuClase) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuUso", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pNudo("mnuClaNuAportacion", 4500, 3000);
    pAccion(1);
    elecciones.push_back("mnuClaLiConexion");
    pClic(4500, 3000);
    pClic(2000, 3000);
    pAccion(2);
    pClic(1000, 3000);
    pClic(1000, 3000, Qt::RightButton);  // dismissed
    EXPECT_EQ(menus.back(), "mnuFunciones");
    EXPECT_TRUE(e->mnuGraficoFlujoVol[4]->isVisible());
    EXPECT_TRUE(e->mnuGraficoFlujoVol[5]->isVisible());
    EXPECT_FALSE(e->mnuGraficoFlujoVol[1]->isVisible());
    EXPECT_FALSE(e->mnuFunAlinear->isVisible());
    EXPECT_TRUE(e->mnuPropEco[1]->isVisible());
    // A plain node has no economic properties; a connection cannot be copied or edited.
    pClic(2000, 3000);
    pClic(2000, 3000, Qt::RightButton);
    EXPECT_FALSE(e->mnuPropEco[1]->isVisible());
    pClic(3510, 3010);
    ASSERT_EQ(fSeleccion().tipo, 1);
    EXPECT_FALSE(e->mnuEditarBorrar->isEnabled());
    bool copiar = true;
    gMostrarMenuEmergente = [&](QMenu*) -> QAction* {
        copiar = e->mnuFunCopiar->isEnabled();
        return nullptr;
    };
    pClic(3510, 3010, Qt::RightButton);
    EXPECT_FALSE(copiar);
    EXPECT_TRUE(e->mnuFunAlinear->isVisible());
    EXPECT_TRUE(e->mnuFunCopiar->isEnabled());  // enabled again afterwards
}

// The element pop-up prepares its entries for the element selected at the time, also
// when a search selected it: an entry prepared for an earlier selection (the conduit
// type change) would act on a node as if it were a line.
TEST_F(PruebaEdicion, MenuDelElementoSigueALaBusqueda) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pAccion(1);
    pLinea("mnuClaLiCondu1", 1000, 3000, 2000, 3000);
    pAccion(2);
    pClic(1210, 3010);
    ASSERT_EQ(fSeleccion().tipo, 1);
    ASSERT_TRUE(e->mnuFunCambiarCond->menuAction()->isVisible());
    std::int16_t clase = 11, numero = 2;
    e->pBuscarElem(clase, numero);
    ASSERT_EQ(fSeleccion(), (ElementoDibujo{2, 10, 2}));
    bool cambiar = true;
    gMostrarMenuEmergente = [&](QMenu*) -> QAction* {
        cambiar = e->mnuFunCambiarCond->menuAction()->isVisible();
        return nullptr;
    };
    pClic(4000, 1000, Qt::RightButton);
    EXPECT_FALSE(cambiar);
    // A right press on a line's handle offers "Editar elem." again, hidden as the
    // pop-up of an optimisation case's intake leaves it.
    pClic(1210, 3010);
    ASSERT_EQ(fSeleccion().tipo, 1);
    e->mnuFunEditar->setVisible(false);
    bool editar = false;
    gMostrarMenuEmergente = [&](QMenu*) -> QAction* {
        editar = e->mnuFunEditar->isVisible();
        return nullptr;
    };
    pClic(1400, 3000, Qt::RightButton);
    EXPECT_TRUE(e->frLinea[2]->isVisible());
    EXPECT_TRUE(editar);
}

// A handle that crosses the canvas border shows after a press (cut by the border),
// not after a search; a search shows no label handle. An edit through the dialog
// shows the new name in the tool bar; a pasted line leaves the status bar as it was.
TEST_F(PruebaEdicion, MarcasEnElBordeNombreEditadoYPegadoDeLinea) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuUso", 0, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pNudo("mnuClaNuNudo", 3000, 3000);
    pAccion(2);
    pClic(0, 3000);
    ASSERT_EQ(fSeleccion(), (ElementoDibujo{2, 5, 1}));
    EXPECT_TRUE(e->frNudo->isVisible());
    EXPECT_LT(e->frNudo->x(), 0);
    EXPECT_TRUE(e->frTexto->isVisible());
    std::int16_t clase = 15, numero = 1;
    e->pBuscarElem(clase, numero);
    EXPECT_EQ(fIndiceSeleccionado(), 1);
    EXPECT_FALSE(e->frNudo->isVisible());
    EXPECT_FALSE(e->frTexto->isVisible());
    clase = 11;
    e->pBuscarElem(clase, numero);
    EXPECT_TRUE(e->frNudo->isVisible());
    EXPECT_FALSE(e->frTexto->isVisible());

    pClic(0, 3000);
    ASSERT_FALSE(f->Lmensajes->text().isEmpty());
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (auto* c = w->findChild<QComboBox*>("CBnombre")) c->setEditText("Riegos del sur");
            if (auto* b = w->findChild<QPushButton*>("CBaceptar")) b->click();
        }
    });
    e->mnuFunEditar->trigger();
    EXPECT_EQ(gEtiqNudoTexto[1], "Riegos del sur");
    // The tool bar names the element as it is now called.
    EXPECT_EQ(f->Lmensajes->text(), "Riegos del sur");

    pAccion(1);
    elecciones.push_back("mnuClaLiCondu1");
    pAceptarDialogo();
    pClic(2000, 3000);
    pClic(3000, 3000);
    pAccion(2);
    pClic(2210, 3010);
    ASSERT_EQ(fSeleccion().tipo, 1);
    e->mnuEditarCopiar->trigger();
    f->fPanel(3)->setText("antes");
    elecciones.push_back("mnuFunPegar");
    pAceptarDialogo();
    pClic(4000, 1000, Qt::RightButton);
    EXPECT_EQ(gNumLineasDibujo, 2);
    EXPECT_EQ(f->fPanel(3)->text(), "antes");
}

TEST_F(PruebaEdicion, ArrastrarElNombreDeUnNudo) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuUso", 1000, 3000);
    const double lx = gEtiqNudoPos(1, 1), ly = gEtiqNudoPos(2, 1);
    // Outside Select a press on a name goes to the name: no node is placed, no line
    // started, no zoom made.
    const std::size_t menusAntes = menus.size();
    for (int accion : {0, 1, 3}) {
        pAccion(accion);
        if (accion == 3) e->vista.HerramientaZoom = kZoomPan;
        const Escala antes = e->vista.escala;
        e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, lx + 2, ly - 2);
        e->Picture1_MouseMove(Qt::NoButton, Qt::LeftButton, lx + 400, ly - 400);
        e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, lx + 400, ly - 400);
        EXPECT_EQ(gNumNudosDibujo, 1) << accion;
        EXPECT_EQ(gNumLineasDibujo, 0) << accion;
        EXPECT_EQ(menus.size(), menusAntes) << accion;
        EXPECT_DOUBLE_EQ(e->vista.escala.ancho, antes.ancho) << accion;
        EXPECT_DOUBLE_EQ(e->vista.escala.izquierda, antes.izquierda) << accion;
    }
    pAccion(2);
    // A press on the label takes it: its handle shows at the label.
    e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, lx + 2, ly - 2);
    e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, lx + 2, ly - 2);
    ASSERT_TRUE(e->frTexto->isVisible());
    // Dragging the handle moves the label, not the node.
    e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, lx + 1, ly - 1);
    e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, X(2000), Y(2000));
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(1, 1), X(2000));
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(2, 1), Y(2000));
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 1), X(1000));
    // A right press on it offers the label pop-up without "Borrar".
    elecciones.push_back("mnuTextoOcultar");
    gModificado = 0;
    e->Picture1_MouseDown(Qt::RightButton, Qt::RightButton, X(2000) + 2, Y(2000) - 2);
    EXPECT_EQ(menus.back(), "mnuTexto");
    EXPECT_EQ(gEtiqNudoVisible[1], 0);
    EXPECT_EQ(gModificado, -1);
}

TEST_F(PruebaEdicion, SelecDesdeLaListaDeAccionesCancelaLaLinea) {
    ASSERT_NE(fNuevo(), nullptr);
    pConectarPanel(*f);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    f->CBaccion->setCurrentIndex(1);
    elecciones.push_back("mnuClaLiCondu1");
    pAceptarDialogo();
    pClic(1000, 3000);
    ASSERT_EQ(gNumCondu1, 1);
    ASSERT_TRUE(e->frLinea[0]->isVisible());
    // The main window's action list: Select drops the line with its record.
    f->CBaccion->setCurrentIndex(2);
    EXPECT_EQ(e->fAccion(), kAccionSelec);
    EXPECT_EQ(gNumCondu1, 0);
    EXPECT_EQ(gNumLineasDibujo, 0);
    EXPECT_FALSE(e->frLinea[0]->isVisible());
    // Back in line mode the next two presses draw a whole line.
    f->CBaccion->setCurrentIndex(1);
    elecciones.push_back("mnuClaLiCondu1");
    pAceptarDialogo();
    pClic(1000, 3000);
    pClic(2000, 3000);
    EXPECT_EQ(gNumCondu1, 1);
    EXPECT_EQ(gNumLineasDibujo, 1);
    EXPECT_EQ(gMzInciLineasDibujo(2, 1), 2);
}

TEST_F(PruebaEdicion, ConLaBarraDeBusquedaUnCambioDeIdiomaNoCambiaLaAccion) {
    ASSERT_NE(fNuevo(), nullptr);
    pConectarPanel(*f);
    pAccion(0);
    pNudo("mnuClaNuEmbalse", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pNudo("mnuClaNuNudo", 3000, 3000);
    e->mnuBarraHerr2->trigger();
    ASSERT_TRUE(e->fBarraBusquedaMarcada());
    // To Portuguese and back: the windows take the language as not yet applied, and
    // the scheme window captions itself again at each activation.
    e->mnuHerrIdioma[3]->trigger();
    e->mnuHerrIdioma[1]->trigger();
    ASSERT_NE(gIdiomaAplicado, gIdioma);
    f->CBaccion->setCurrentIndex(1);
    const QString elemento = f->Lmensajes->text();
    // A press on drawn node n (the panel shown, the view has other proportions).
    auto pulsar = [this](long n) {
        e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, gCoordNudos(1, n), gCoordNudos(2, n));
        e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, gCoordNudos(1, n), gCoordNudos(2, n));
    };
    struct Caso {
        const char* entrada;
        long desde, hasta;
        std::int16_t& cuenta;
    } casos[] = {{"mnuClaLiCondu1", 1, 2, gNumCondu1}, {"mnuClaLiCondu4", 2, 3, gNumCondu4}};
    for (const Caso& c : casos) {
        const std::int16_t antes = c.cuenta;
        const long lineas = gNumLineasDibujo;
        elecciones.push_back(c.entrada);
        pAceptarDialogo();
        pulsar(c.desde);
        ASSERT_EQ(c.cuenta, antes + 1) << c.entrada;
        e->pNombresIdiomaFRMd();  // the window active again once the dialog closed
        EXPECT_EQ(e->fAccion(), kAccionLineas) << c.entrada;
        EXPECT_EQ(f->CBaccion->currentIndex(), 1) << c.entrada;
        EXPECT_EQ(f->Lmensajes->text(), elemento) << c.entrada;
        pulsar(c.hasta);
        ASSERT_EQ(gNumLineasDibujo, lineas + 1) << c.entrada;
        EXPECT_EQ(c.cuenta, antes + 1) << c.entrada;
        EXPECT_EQ(gMzInciLineasDibujo(2, gNumLineasDibujo), c.hasta) << c.entrada;
    }
    // A line left without its end leaves no record behind, nor an entry in the search
    // panel that listed it: given up with Esc, with "Cancelar línea" or by a change of
    // mode.
    e->pNombresIdiomaFRMd();
    const int listados = f->CBele[1]->count();
    const QString cantidad = QString::fromStdString(fTexto(85)) + " " + QString::number(listados);
    ASSERT_EQ(f->lCantidad->text(), cantidad);
    const std::function<void()> abandonos[] = {
        [this] { e->Picture1_KeyPress(27); },
        [this] {
            elecciones.push_back("mnuLineaCancelar");
            e->Picture1_MouseDown(Qt::RightButton, Qt::RightButton, gCoordNudos(1, 3), gCoordNudos(2, 3));
            e->Picture1_MouseUp(Qt::RightButton, Qt::NoButton, gCoordNudos(1, 3), gCoordNudos(2, 3));
        },
        [this] { f->CBaccion->setCurrentIndex(0); },
    };
    for (std::size_t k = 0; k < std::size(abandonos); ++k) {
        SCOPED_TRACE(k);
        f->CBaccion->setCurrentIndex(1);
        elecciones.push_back("mnuClaLiCondu1");
        pAceptarDialogo();
        pulsar(3);
        ASSERT_EQ(gNumCondu1, 2);
        e->pNombresIdiomaFRMd();  // activated again: the panel lists the new conduit
        EXPECT_EQ(f->CBele[1]->count(), listados + 1);
        abandonos[k]();
        EXPECT_EQ(gNumCondu1, 1);
        EXPECT_EQ(gNumLineasDibujo, 2);
        EXPECT_EQ(f->CBele[1]->count(), listados);
        EXPECT_EQ(f->lCantidad->text(), cantidad);
    }
    EXPECT_EQ(e->fAccion(), 0);
}

TEST_F(PruebaEdicion, TextosLibresYDobleClicEnLasEtiquetas) {
    ASSERT_NE(fNuevo(), nullptr);
    auto editor = [](const char* texto, bool aceptar) {
        QTimer::singleShot(0, [texto, aceptar] {
            fFrmTexto().TBtexto->setText(texto);
            (aceptar ? fFrmTexto().CBaceptar : fFrmTexto().CBcancelar)->click();
        });
    };
    // A new free text from the node-class pop-up, right of the press.
    pAccion(0);
    pNudo("mnuClaNuUso", 1000, 3000);
    editor("Zona regable", true);
    pNudo("mnuClaNuTexto", 3000, 1000);
    ASSERT_EQ(gNumTextos, 1);
    EXPECT_EQ(gTextoTexto[1], "Zona regable");
    EXPECT_DOUBLE_EQ(gTextoPos(1, 1), std::nearbyint(X(3000)) + 1.4 * gTamSimbolo);
    EXPECT_EQ(gNumNudosDibujo, 1);
    editor("Nada", false);
    pNudo("mnuClaNuTexto", 3000, 2000);
    EXPECT_EQ(gNumTextos, 1);

    // A double click on the use's name renames the use; the selection's name follows.
    pAccion(2);
    pClic(1000, 3000);
    ASSERT_EQ(fSeleccion().tipo, 2);
    const QPointF nombre = e->Picture1->fAPixel(gEtiqNudoPos(1, 1) + 2, gEtiqNudoPos(2, 1) - 2);
    editor("Riegos del norte", true);
    QMouseEvent doble(QEvent::MouseButtonDblClick, nombre, e->Picture1->mapToGlobal(nombre), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(e->Picture1, &doble);
    EXPECT_EQ(gUsos[1].nombre, "Riegos del norte");
    EXPECT_EQ(gEtiqNudoTexto[1], "Riegos del norte");
    EXPECT_EQ(f->Lmensajes->text(), QString("Riegos del norte"));
    // Cancelled, the name stays.
    editor("Otro", false);
    e->Picture1_DblClick(Qt::LeftButton, Qt::LeftButton, gEtiqNudoPos(1, 1) + 2, gEtiqNudoPos(2, 1) - 2);
    EXPECT_EQ(gUsos[1].nombre, "Riegos del norte");
    // The free text too.
    editor("Zona regable sur", true);
    e->Picture1_DblClick(Qt::LeftButton, Qt::LeftButton, gTextoPos(1, 1) + 2, gTextoPos(2, 1) - 2);
    EXPECT_EQ(gTextoTexto[1], "Zona regable sur");

    // The label pop-up on the free text: "Ocultar" leaves it, "Borrar" hides it.
    elecciones.push_back("mnuTextoOcultar");
    e->Picture1_MouseDown(Qt::RightButton, Qt::RightButton, gTextoPos(1, 1) + 2, gTextoPos(2, 1) - 2);
    EXPECT_EQ(menus.back(), "mnuTexto");
    EXPECT_EQ(gTextoVisible[1], -1);
    elecciones.push_back("mnuTextoBorrar");
    e->Picture1_MouseDown(Qt::RightButton, Qt::RightButton, gTextoPos(1, 1) + 2, gTextoPos(2, 1) - 2);
    EXPECT_EQ(gTextoVisible[1], 0);
    EXPECT_FALSE(e->mnuTextoBorrar->isVisible());
    // Elsewhere a double click counts as a press: here it places a node.
    pAccion(0);
    elecciones.push_back("mnuClaNuNudo");
    pAceptarDialogo();
    e->Picture1_DblClick(Qt::LeftButton, Qt::LeftButton, X(4500), Y(4500));
    QCoreApplication::processEvents();
    EXPECT_EQ(gNumNudosDibujo, 2);
    delete &fFrmTexto();
}

TEST_F(PruebaEdicion, BuscarElementoEIrAEl) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuEmbalse", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pNudo("mnuClaNuEmbalse", 3000, 3000);
    std::int16_t clase = 10, numero = 2;
    e->pBuscarElem(clase, numero);
    EXPECT_EQ(fIndiceSeleccionado(), 3);
    clase = 11;
    numero = 1;
    e->pBuscarElem(clase, numero);
    EXPECT_EQ(fIndiceSeleccionado(), 2);
    const std::int16_t ranura = gZoomActual;
    const double cx = X(2000), cy = Y(3000);
    e->pCentrarEnElemento();
    EXPECT_DOUBLE_EQ(e->vista.escala.izquierda + e->vista.escala.ancho / 2, cx);
    EXPECT_DOUBLE_EQ(e->vista.escala.arriba + e->vista.escala.alto / 2, cy);
    EXPECT_EQ(gZoomActual, ranura % 91 + 1);
    EXPECT_TRUE(e->frNudo->isVisible());
    // An element that does not exist leaves nothing selected.
    clase = 2;
    numero = 3;
    e->pBuscarElem(clase, numero);
    EXPECT_EQ(fIndiceSeleccionado(), 0);
    EXPECT_FALSE(e->frNudo->isVisible());
}

// A colour chosen in the dialog of an element being created goes to that element,
// whichever element's dialog was shown before: a conduit and an intake drawn in line
// mode, a use placed in node mode.
TEST_F(PruebaEdicion, ElColorElegidoAlCrearQuedaEnElElementoNuevo) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pNudo("mnuClaNuUso", 3000, 3000);
    pNudo("mnuClaNuNudo", 1000, 1000);
    pAccion(1);
    pLinea("mnuClaLiCondu1", 1000, 3000, 2000, 3000);
    ASSERT_EQ(gNumLineasDibujo, 1);
    struct Caso {
        const char* nombre;
        int accion;  // 0 nodes, 1 lines
        const char* entrada;
        double x1, y1, x2, y2;
    } casos[] = {
        {"conduit", 1, "mnuClaLiCondu1", 1000, 1000, 2000, 3000},
        {"intake", 1, "mnuClaLiToma", 2000, 3000, 3000, 3000},
        {"use", 0, "mnuClaNuUso", 4000, 1000, 0, 0},
    };
    std::int32_t color = 0x204060;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The planner opens the first conduit's dialog and accepts it as it stands.
        pAccion(2);
        pClic(1210, 2990);
        ASSERT_EQ(fSeleccion(), (ElementoDibujo{1, 1, 1}));
        pAceptarDialogo();
        e->mnuFunEditar->trigger();
        const auto lineas = gColorLinea;
        const auto nudos = gColorNudo;
        const long antes = c.accion == 1 ? gNumLineasDibujo : gNumNudosDibujo;

        pAccion(c.accion);
        interaccion.colores.push_back(++color);
        elecciones.push_back(c.entrada);
        pAceptarConColor();
        pClic(c.x1, c.y1);
        if (c.accion == 1) pClic(c.x2, c.y2);
        QCoreApplication::processEvents();
        EXPECT_TRUE(interaccion.colores.empty());
        const long nuevo = c.accion == 1 ? gNumLineasDibujo : gNumNudosDibujo;
        ASSERT_EQ(nuevo, antes + 1);
        EXPECT_EQ(c.accion == 1 ? gColorLinea[nuevo] : gColorNudo[nuevo], color);
        for (long i = 1; i <= gNumLineasDibujo; ++i) {
            if (c.accion == 0 || i != nuevo) {
                EXPECT_EQ(gColorLinea[i], lineas[i]) << "line " << i;
            }
        }
        for (long i = 1; i <= gNumNudosDibujo; ++i) {
            if (c.accion == 1 || i != nuevo) {
                EXPECT_EQ(gColorNudo[i], nudos[i]) << "node " << i;
            }
        }
    }
}

// A paste shows the copied element's "Visible" flag, not that of the element whose
// dialog was shown last, and "Aceptar" gives the new label the flag shown.
TEST_F(PruebaEdicion, PegarMuestraElVisibleDelElementoCopiado) {
    ASSERT_NE(fNuevo(), nullptr);
    pAccion(0);
    pNudo("mnuClaNuNudo", 1000, 3000);
    pNudo("mnuClaNuNudo", 2000, 3000);
    pNudo("mnuClaNuNudo", 1000, 1000);
    pNudo("mnuClaNuNudo", 2000, 1000);
    pAccion(1);
    // The first conduit's name hidden, the second's shown.
    for (const bool visible : {false, true}) {
        const double y = visible ? 1000 : 3000;
        elecciones.push_back("mnuClaLiCondu1");
        pAceptarConVisible(visible);
        pClic(1000, y);
        pClic(2000, y);
    }
    ASSERT_EQ(gNumLineasDibujo, 2);
    ASSERT_EQ(gEtiqLineaVisible[1], 0);
    ASSERT_NE(gEtiqLineaVisible[2], 0);
    // Pressed below each line, away from the copies pasted above them.
    const double abajo[] = {0, 2990, 990};
    struct Caso {
        long copiada, mostrada;  // the conduit copied; the one whose dialog was shown last
    } casos[] = {{1, 2}, {2, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.copiada);
        pAccion(2);
        // A press on empty canvas first: one on the selected line's handle opens it.
        pClic(4500, 200);
        pClic(1210, abajo[c.mostrada]);
        ASSERT_EQ(fIndiceSeleccionado(), c.mostrada);
        pAceptarDialogo();
        e->mnuFunEditar->trigger();
        pClic(1210, abajo[c.copiada]);
        ASSERT_EQ(fIndiceSeleccionado(), c.copiada);
        e->mnuEditarCopiar->trigger();
        const bool copiado = gEtiqLineaVisible[c.copiada] != 0;
        bool mostrado = !copiado;
        elecciones.push_back("mnuFunPegar");
        pAceptarConVisible(copiado, &mostrado);
        pClic(4000, 2000, Qt::RightButton);
        ASSERT_EQ(gClaseLinea[gNumLineasDibujo], 1);
        EXPECT_EQ(mostrado, copiado);
        EXPECT_EQ(gEtiqLineaVisible[gNumLineasDibujo] != 0, copiado);
        // Nothing changed on the lines already drawn.
        EXPECT_EQ(gEtiqLineaVisible[1], 0);
        EXPECT_NE(gEtiqLineaVisible[2], 0);
    }
}

}  // namespace
}  // namespace velk::prueba
