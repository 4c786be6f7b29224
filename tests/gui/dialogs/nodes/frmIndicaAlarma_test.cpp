// The restriction indicator editor and the element priorities window, in the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>

#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/modos.h"
#include "core/scheme/renumerar.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/base/pantalla.h"
#include "gui/dialogs/nodes/frmEmbalse.h"
#include "gui/dialogs/nodes/frmIndicaAlarma.h"
#include "gui/dialogs/nodes/frmPrioridadesElem.h"
#include "gui/scheme/edicion_esquema.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/caso_demostracion.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

class PruebaRestricciones : public PruebaApp {
protected:
    void TearDown() override {
        gMostrarMenuEmergente = nullptr;
        pDescargarPrioridades();
        frmOrugc::ganchos = {};
        PruebaApp::TearDown();
    }
    // The program with a copy of the demonstration case open in its scheme window.
    void pAbrir() {
        const auto caso = fCopiarDemostracion(carpeta);
        f = fIniciar("\"" + (caso / "Cuenca.rhs").string() + "\"", pConectarShell);
        ASSERT_NE(gFrmOrugc, nullptr);
        ASSERT_GT(gNumEmbalses, 0);
        interaccion.mostrados.clear();
    }
    static void pTecla(QWidget* w, int tecla) {
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(w, &k);
    }
    static frmIndicaAlarma& d() { return fFrmIndicaAlarma(); }
    // A new indicator on the first reservoir with points (0, 1) and (100, 0.5).
    static void pLlenarNuevo() {
        emit d().lbElemDisp->itemDoubleClicked(d().lbElemDisp->item(0));
        d().MSFlexGrid2->pFijarTextMatrix(1, 1, "0");
        d().MSFlexGrid2->pFijarTextMatrix(1, 2, "1");
        d().MSFlexGrid2->pFijarTextMatrix(2, 1, "100");
        d().MSFlexGrid2->pFijarTextMatrix(2, 2, ".5");
    }
    // The editor opened to add an indicator, filled so and accepted: what it returns.
    static int fAgregarLleno() {
        gModoDialogo = "Agregar";
        QTimer::singleShot(0, [] {
            pLlenarNuevo();
            d().CBaceptar->click();
        });
        return fNuevoIndicadorAlarma();
    }
    frmMain* f = nullptr;
};

TEST_F(PruebaRestricciones, EditorSinModoDesdeElMenuDeClasesYNuevoDesdeOtroDialogo) {
    pAbrir();
    gModoDialogo = "Agregar";
    gMarcaIndicadores = "NO";
    ASSERT_TRUE(frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal);
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    ASSERT_TRUE(d().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(d().TBnombre->isVisible());
    EXPECT_EQ(d().TBnombre->text().toStdString(), fTexto(1011) + " 1");
    EXPECT_EQ(d().lbElemDisp->count(), gNumEmbalses);
    EXPECT_FALSE(d().ChBnombre->isVisible());
    EXPECT_FALSE(d().cbEliminar->isEnabled());
    pLlenarNuevo();
    // Esc stores nothing.
    pTecla(&d(), Qt::Key_Escape);
    EXPECT_FALSE(d().isVisible());
    EXPECT_EQ(gNumIndicadores, 0);
    EXPECT_EQ(gMarcaIndicadores, "NO");
    EXPECT_EQ(gModificado, 0);

    // From a conduit's "Nuevo indicador": modal, answers the new number.
    gExito = 0;
    bool modal = false;
    QTimer::singleShot(0, [&modal] {
        modal = QApplication::activeModalWidget() == &d();
        pLlenarNuevo();
        // The calculator on the table.
        d().tbX->setText("50");
        EXPECT_EQ(d().lValor->text(), "V=                 I= 0.75");
        d().CBaceptar->click();
    });
    EXPECT_EQ(fNuevoIndicadorAlarma(), 1);
    EXPECT_TRUE(modal);
    EXPECT_EQ(gModoDialogo, "Agregar");
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(gMarcaIndicadores, "SI");
    EXPECT_EQ(gIndicadoresAlarma[1].puntosComun, 2);
    EXPECT_EQ(gIndicadoresAlarma[1].numEmbalses, 1);

    // Cancelled: 0.
    QTimer::singleShot(0, [] { d().CBcancelar->click(); });
    EXPECT_EQ(fNuevoIndicadorAlarma(), 0);
}

TEST_F(PruebaRestricciones, EditarYEliminarDesdeElMenu) {
    pAbrir();
    ASSERT_EQ(fAgregarLleno(), 1);
    gModificado = 0;
    gModoDialogo = "Mostrar";
    gIndiceElemDialogo = -99;
    QTimer::singleShot(0, [this] {
        EXPECT_EQ(d().CBnombre->currentText().toStdString(), fTexto(1011) + " 1");
        EXPECT_TRUE(d().cbEliminar->isEnabled());
        EXPECT_EQ(d().lbElemSelec->count(), 1);
        // The grid's pop-up clears the selected cells.
        QMenu* visto = nullptr;
        gMostrarMenuEmergente = [&visto](QMenu* m) -> QAction* {
            visto = m;
            QAction* eliminar = m->findChild<QAction*>("mnuEdEliminar");
            if (eliminar) eliminar->trigger();
            return eliminar;
        };
        Grilla& g = *d().MSFlexGrid2;
        g.pFijarRow(2);
        g.pFijarCol(1);
        g.pFijarRowSel(2);
        g.pFijarColSel(2);
        QMouseEvent clic(QEvent::MouseButtonPress, g.visualRect(g.model()->index(2, 1)).center(),
                         g.viewport()->mapToGlobal(QPoint()), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &clic);
        ASSERT_NE(visto, nullptr);
        EXPECT_EQ(g.TextMatrix(2, 1), "");
        EXPECT_EQ(g.TextMatrix(2, 2), "");
        // Now one point: "Aceptar" refuses with text 1759.
        d().CBaceptar->click();
        EXPECT_TRUE(d().isVisible());
        ASSERT_FALSE(interaccion.mostrados.empty());
        EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1759));
        // Deleted without a question.
        const auto mostrados = interaccion.mostrados.size();
        d().cbEliminar->click();
        EXPECT_EQ(interaccion.mostrados.size(), mostrados);
        EXPECT_FALSE(d().cbEliminar->isEnabled());
        EXPECT_EQ(d().lbElemSelec->count(), 0);
        d().CBcancelar->click();
    });
    QAction* editar = gFrmOrugc->fWidget()->findChild<QAction*>("mnuEditarAlarmas");
    ASSERT_NE(editar, nullptr);
    editar->setEnabled(true);
    editar->trigger();
    EXPECT_FALSE(d().isVisible());
    EXPECT_EQ(gNumIndicadores, 0);
    EXPECT_EQ(gModificado, -1);
}

// A refused text left in the calculator's box by Esc does not come back with the
// editor, and cells typed afterwards take their numbers with no message. A volume
// typed above the next point's is refused on Enter, the cell back to what it held,
// and "Aceptar" stores the points as they were.
TEST_F(PruebaRestricciones, LoRechazadoNoVuelveNiSeGuarda) {
    pAbrir();
    gModoDialogo = "Agregar";
    QTimer::singleShot(0, [] {
        emit d().lbElemDisp->itemDoubleClicked(d().lbElemDisp->item(0));
        d().MSFlexGrid2->pFijarTextMatrix(1, 1, "10");
        d().MSFlexGrid2->pFijarTextMatrix(1, 2, "1");
        d().MSFlexGrid2->pFijarTextMatrix(2, 1, "20");
        d().MSFlexGrid2->pFijarTextMatrix(2, 2, ".5");
        d().CBaceptar->click();
    });
    ASSERT_EQ(fNuevoIndicadorAlarma(), 1);
    gModoDialogo = "Mostrar";
    gIndiceElemDialogo = 0;
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    ASSERT_TRUE(d().isVisible());
    d().tbX->setFocus();
    d().tbX->selectAll();
    pTeclas(d().tbX, "1e");
    interaccion.mostrados.clear();
    pTecla(&d(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(d().isVisible());
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    QApplication::processEvents();
    EXPECT_NE(d().tbX->text(), "1e");
    Grilla& g = *d().MSFlexGrid2;
    g.setFocus();
    g.setCurrentCell(1, 2);
    pTeclas(&g, "0.8\r");
    QApplication::processEvents();
    EXPECT_EQ(g.TextMatrix(1, 2), "0.8");
    EXPECT_TRUE(interaccion.mostrados.empty());
    // Point 1's volume above point 2's: refused on Enter, the cell as it was.
    g.setCurrentCell(1, 1);
    pTeclas(&g, "1000\r");
    QApplication::processEvents();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1760));
    EXPECT_EQ(g.TextMatrix(1, 1).trimmed(), "10");
    EXPECT_EQ(g.TextMatrix(2, 1).trimmed(), "20");
    d().CBaceptar->click();
    EXPECT_FALSE(d().isVisible());
    EXPECT_EQ(gIndicadoresAlarma[1].tablaComun[1][1], 10);
    EXPECT_EQ(gIndicadoresAlarma[1].tablaComun[1][2], 20);
    EXPECT_EQ(gIndicadoresAlarma[1].puntosComun, 2);
}

// The table's points are the rows the planner filled. "0" Tab "1" Tab "100" Tab ".5"
// ended with Enter, Down or Tab makes an empty cell of row 3 current, nothing typed
// there: "Aceptar" stores 2 points with no message, never a point 0 / 0, and the case
// saved and opened again has them; the same with an existing indicator's last
// coefficient typed anew. A volume typed and ended with Enter, then a click elsewhere,
// leaves the empty volume below it empty, with no word of an order.
TEST_F(PruebaRestricciones, LosPuntosSonLasFilasLlenadas) {
    pAbrir();
    const std::string archivo = gCarpetaCaso + "Cuenca.rhs";
    struct Fin {
        const char* nombre;
        int tecla;
        int col;  // the column of row 3 the key makes current
    };
    const Fin fines[] = {{"Enter", Qt::Key_Return, 2}, {"Down", Qt::Key_Down, 2}, {"Tab", Qt::Key_Tab, 1}};
    const auto comprobar = [](std::int16_t n, double coef2) {
        EXPECT_EQ(gIndicadoresAlarma[n].puntosComun, 2);
        EXPECT_EQ(gIndicadoresAlarma[n].tablaComun[1][1], 0);
        EXPECT_EQ(gIndicadoresAlarma[n].tablaComun[1][2], 100);
        for (int m = 1; m <= gPeriodosAnio; ++m) {
            EXPECT_EQ(gIndicadoresAlarma[n].tablaComun[1 + m][1], 1) << m;
            EXPECT_EQ(gIndicadoresAlarma[n].tablaComun[1 + m][2], coef2) << m;
        }
    };
    for (const Fin& fin : fines) {
        SCOPED_TRACE(fin.nombre);
        gModoDialogo = "Agregar";
        QTimer::singleShot(0, [this, &fin] {
            const auto embalse = d().lbElemDisp->findItems("Embalse La Peña", Qt::MatchExactly);
            ASSERT_FALSE(embalse.isEmpty());
            emit d().lbElemDisp->itemDoubleClicked(embalse.first());
            Grilla& g = *d().MSFlexGrid2;
            g.setFocus();
            g.setCurrentCell(1, 1);
            for (const char* numero : {"0", "1", "100"}) {
                pTeclas(&g, numero);
                QTest::keyClick(&g, Qt::Key_Tab);
            }
            pTeclas(&g, ".5");
            QTest::keyClick(&g, static_cast<Qt::Key>(fin.tecla));
            EXPECT_EQ(g.currentRow(), 3);
            EXPECT_EQ(g.currentColumn(), fin.col);
            interaccion.mostrados.clear();
            d().CBaceptar->click();
            EXPECT_FALSE(d().isVisible());
            EXPECT_TRUE(interaccion.mostrados.empty());
            if (d().isVisible()) d().CBcancelar->click();
        });
        const std::int16_t n = fNuevoIndicadorAlarma();
        ASSERT_GT(n, 0);
        comprobar(n, 0.5);

        // The indicator shown again, its last coefficient typed anew.
        gModoDialogo = "Mostrar";
        gIndiceElemDialogo = static_cast<std::int16_t>(n - 1);
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        ASSERT_TRUE(d().isVisible());
        Grilla& g = *d().MSFlexGrid2;
        EXPECT_EQ(g.TextMatrix(3, 1), "");
        g.setFocus();
        g.setCurrentCell(2, 2);
        pTeclas(&g, ".25");
        QTest::keyClick(&g, static_cast<Qt::Key>(fin.tecla));
        interaccion.mostrados.clear();
        d().CBaceptar->click();
        EXPECT_FALSE(d().isVisible());
        EXPECT_TRUE(interaccion.mostrados.empty());
        if (d().isVisible()) d().CBcancelar->click();
        comprobar(n, 0.25);
    }
    ASSERT_EQ(gNumIndicadores, 3);

    // A volume ended with Enter, then a click on the coefficient beside it.
    gModoDialogo = "Agregar";
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    ASSERT_TRUE(d().isVisible());
    Grilla& g = *d().MSFlexGrid2;
    for (int fila = 1; fila < g.Rows(); ++fila)
        for (int col = 1; col <= 2; ++col) g.pFijarTextMatrix(fila, col, QString());
    g.setFocus();
    g.setCurrentCell(1, 1);
    interaccion.mostrados.clear();
    pTeclas(&g, "3\r");
    EXPECT_EQ(g.currentRow(), 2);
    g.setCurrentCell(1, 2);
    QApplication::processEvents();
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(g.TextMatrix(2, 1), "");
    EXPECT_EQ(g.TextMatrix(1, 1).trimmed().toDouble(), 3);
    d().CBcancelar->click();

    ASSERT_EQ(fGuardarCasoEn(archivo), ResultadoGuardar::Guardado);
    ASSERT_TRUE(fAbrirCaso(archivo).exito);
    ASSERT_EQ(gNumIndicadores, 3);
    for (std::int16_t n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        comprobar(n, 0.25);
    }
}

// "0" Tab "1" Tab "100" Tab ".5" Enter on a new indicator of "Embalse La Peña", then
// row 3 emptied again before "Aceptar", whatever emptied it (typed and erased, a
// refused paste, an empty field pasted, a paste into the row above it): the
// indicator holds the two points the planner typed, (0, 1) and (100, 0.5), every
// month, never a third point 0 / 0, and the case saved and opened again has them.
// In every language of the program.
TEST_F(PruebaRestricciones, LaFilaVaciadaNoEsUnPunto) {
    pAbrir();
    const std::string archivo = gCarpetaCaso + "Cuenca.rhs";
    struct Vaciado {
        const char* nombre;
        std::function<void(Grilla&)> vaciar;
        std::size_t mensajes;  // the messages the emptying itself shows
    };
    const auto pegar = [](Grilla& g, const char* texto) {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
    };
    const std::vector<Vaciado> vaciados{
        {"tecleado y borrado",
         [](Grilla& g) {
             pTeclas(&g, "5");
             QTest::keyClick(&g, Qt::Key_Backspace);
         },
         0},
        {"pegado rechazado", [&pegar](Grilla& g) { pegar(g, "-5"); }, 1},
        {"campo vacio pegado",
         [&pegar](Grilla& g) {
             pTeclas(&g, "5");
             pegar(g, " ");
         },
         0},
        {"pegado encima",
         [&pegar](Grilla& g) {
             QTest::keyClick(&g, Qt::Key_Up, Qt::ShiftModifier);
             pegar(g, ".5");
         },
         0},
    };
    const auto comprobar = [](std::int16_t n) {
        const tIndicadorAlarma& ind = gIndicadoresAlarma[n];
        EXPECT_EQ(ind.puntosComun, 2);
        EXPECT_EQ(ind.tablaComun[1][1], 0);
        EXPECT_EQ(ind.tablaComun[1][2], 100);
        for (int m = 1; m <= gPeriodosAnio; ++m) {
            EXPECT_EQ(ind.tablaComun[1 + m][1], 1) << m;
            EXPECT_EQ(ind.tablaComun[1 + m][2], 0.5) << m;
        }
    };
    std::int16_t creados = 0;
    for (const int idioma : {1, 2, 3}) {
        gIdioma = idioma;
        for (const Vaciado& v : vaciados) {
            SCOPED_TRACE(std::string(v.nombre) + " idioma " + std::to_string(idioma));
            gModoDialogo = "Agregar";
            frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
            ASSERT_TRUE(d().isVisible());
            const auto embalse = d().lbElemDisp->findItems("Embalse La Peña", Qt::MatchExactly);
            ASSERT_FALSE(embalse.isEmpty());
            emit d().lbElemDisp->itemDoubleClicked(embalse.first());
            Grilla& g = *d().MSFlexGrid2;
            g.setFocus();
            g.setCurrentCell(1, 1);
            interaccion.mostrados.clear();
            for (const char* numero : {"0", "1", "100"}) {
                pTeclas(&g, numero);
                QTest::keyClick(&g, Qt::Key_Tab);
            }
            pTeclas(&g, ".5\r");
            ASSERT_EQ(g.currentRow(), 3);
            ASSERT_EQ(g.currentColumn(), 2);
            v.vaciar(g);
            EXPECT_EQ(g.TextMatrix(3, 1), "");
            EXPECT_EQ(g.TextMatrix(3, 2), "");
            EXPECT_EQ(interaccion.mostrados.size(), v.mensajes);
            d().CBaceptar->click();
            EXPECT_FALSE(d().isVisible());
            EXPECT_EQ(interaccion.mostrados.size(), v.mensajes);
            if (d().isVisible()) d().CBcancelar->click();
            ASSERT_EQ(gNumIndicadores, ++creados);
            comprobar(creados);
        }
    }
    gIdioma = 1;
    ASSERT_EQ(fGuardarCasoEn(archivo), ResultadoGuardar::Guardado);
    ASSERT_TRUE(fAbrirCaso(archivo).exito);
    ASSERT_EQ(gNumIndicadores, creados);
    for (std::int16_t n = 1; n <= creados; ++n) {
        SCOPED_TRACE(n);
        comprobar(n);
    }
    // Shown again, the editor has the two points and an empty row 3.
    gModoDialogo = "Mostrar";
    gIndiceElemDialogo = 0;
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    ASSERT_TRUE(d().isVisible());
    const Grilla& g = *d().MSFlexGrid2;
    EXPECT_EQ(g.TextMatrix(2, 1).trimmed().toDouble(), 100);
    EXPECT_EQ(g.TextMatrix(2, 2).trimmed().toDouble(), 0.5);
    EXPECT_EQ(g.TextMatrix(3, 1), "");
    EXPECT_EQ(g.TextMatrix(3, 2), "");
    d().CBcancelar->click();
}

// A row filled only in part, or below an empty row, whatever filled or emptied it (a
// paste, the pop-up "Eliminar"), is neither stored as 0 nor dropped: "Aceptar"
// refuses it with the message naming the row, and nothing is stored.
TEST_F(PruebaRestricciones, UnaFilaSueltaSeRechazaNombrandola) {
    pAbrir();
    struct Caso {
        const char* nombre;
        int fila, col;        // the cell pasted into or cleared
        const char* pegado;   // nullptr: the pop-up "Eliminar" on the cell
        int filaMensaje;
    };
    const Caso casos[] = {{"volumen sin coeficiente", 3, 1, "150", 3},
                          {"coeficiente sin volumen", 3, 2, ".2", 3},
                          {"debajo de una fila vacia", 4, 1, "200\t.1", 4},
                          {"coeficiente eliminado", 2, 2, nullptr, 2}};
    gMostrarMenuEmergente = [](QMenu* m) -> QAction* {
        QAction* eliminar = m->findChild<QAction*>("mnuEdEliminar");
        if (eliminar) eliminar->trigger();
        return eliminar;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        gModoDialogo = "Agregar";
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        ASSERT_TRUE(d().isVisible());
        Grilla& g = *d().MSFlexGrid2;
        for (int fila = 1; fila < g.Rows(); ++fila)
            for (int col = 1; col <= 2; ++col) g.pFijarTextMatrix(fila, col, QString());
        pLlenarNuevo();
        g.setFocus();
        g.setCurrentCell(c.fila, c.col);
        if (c.pegado) {
            // The whole row when two fields are pasted.
            if (QString(c.pegado).contains('\t')) g.pFijarColSel(2);
            QApplication::clipboard()->setText(c.pegado);
            QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
        } else {
            QMouseEvent clic(QEvent::MouseButtonPress, g.visualRect(g.model()->index(c.fila, c.col)).center(),
                             g.viewport()->mapToGlobal(QPoint()), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(g.viewport(), &clic);
            ASSERT_EQ(g.TextMatrix(c.fila, c.col), "");
        }
        interaccion.mostrados.clear();
        d().CBaceptar->click();
        EXPECT_TRUE(d().isVisible());
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(1768, {std::to_string(c.filaMensaje)}));
        EXPECT_EQ(gNumIndicadores, 0);
        d().CBcancelar->click();
    }
}

// Every control of the editor that reads the table ends the number being typed
// first, with the cell's own check: "1.5" typed into point 2's coefficient and not
// left is refused there with text 1512, the cell back to 0.5, and the control does
// nothing more (the period, the option and the direction stay, no new indicator, no
// deletion, the calculator on 0.5). "Aceptar" then stores the indicator as it was.
TEST_F(PruebaRestricciones, LosControlesTerminanElNumeroTecleado) {
    pAbrir();
    ASSERT_EQ(fAgregarLleno(), 1);
    // One table per period, (0, 1) (100, 0.5) in each.
    tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    ind.puntosComun = 0;
    for (int m = 1; m <= gPeriodosAnio; ++m) {
        ind.puntosMes[m] = 2;
        ind.tablasMes[1][m][1] = 0;
        ind.tablasMes[2][m][1] = 1;
        ind.tablasMes[1][m][2] = 100;
        ind.tablasMes[2][m][2] = 0.5;
    }
    const tIndicadorAlarma antes = ind;
    struct Control {
        const char* nombre;
        std::function<void()> usar;
        std::function<void()> sinEfecto;
    };
    const std::vector<Control> controles{
        {"CBmeses",
         [] {
             d().CBmeses->setCurrentIndex(1);
             emit d().CBmeses->activated(1);
         },
         [] {
             EXPECT_EQ(d().CBmeses->currentIndex(), 0);
             EXPECT_EQ(d().editor.fPeriodo(), 1);
         }},
        {"OBmeses(0)", [] { d().OBmeses[0]->click(); }, [] { EXPECT_TRUE(d().OBmeses[1]->isChecked()); }},
        {"cbVariable",
         [] {
             d().cbVariable->setCurrentIndex(1);
             emit d().cbVariable->activated(1);
         },
         [] { EXPECT_EQ(d().cbVariable->currentIndex(), 0); }},
        {"tbX", [] { d().tbX->setText("100"); },
         [] { EXPECT_EQ(d().lValor->text(), "V=                 I= 0.50"); }},
        {"CBnuevoIndicador", [] { d().CBnuevoIndicador->click(); },
         [] {
             EXPECT_FALSE(d().TBnombre->isVisible());
             EXPECT_EQ(gModoDialogo, "Mostrar");
         }},
        {"cbEliminar", [] { d().cbEliminar->click(); }, [] { EXPECT_EQ(gNumIndicadores, 1); }},
    };
    for (const Control& c : controles) {
        SCOPED_TRACE(c.nombre);
        gModoDialogo = "Mostrar";
        gIndiceElemDialogo = 0;
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        ASSERT_TRUE(d().isVisible());
        ASSERT_TRUE(d().OBmeses[1]->isChecked());
        d().cbVariable->setCurrentIndex(0);
        emit d().cbVariable->activated(0);
        Grilla& g = *d().MSFlexGrid2;
        g.setFocus();
        g.setCurrentCell(2, 2);
        pTeclas(&g, "1.5");
        ASSERT_EQ(g.TextMatrix(2, 2).trimmed(), "1.5");
        interaccion.mostrados.clear();
        c.usar();
        QApplication::processEvents();
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1512));
        EXPECT_EQ(g.TextMatrix(2, 2).trimmed().toDouble(), 0.5);
        c.sinEfecto();
        d().CBaceptar->click();
        EXPECT_FALSE(d().isVisible());
        if (d().isVisible()) d().CBcancelar->click();
        EXPECT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(gIndicadoresAlarma[1], antes);
    }
}

// A new indicator starts with no table in any period, whichever way it is started
// ("Nuevo indicador" on an indicator with a table per period, or the editor opened
// to add one after that indicator was shown): the grid keeps what it showed, the
// other periods are empty, never the tables of the indicator shown before.
TEST_F(PruebaRestricciones, UnIndicadorNuevoEmpiezaSinTablas) {
    pAbrir();
    ASSERT_EQ(fAgregarLleno(), 1);
    ASSERT_GE(gPeriodosAnio, 2);
    tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    ind.puntosComun = 0;
    for (int m = 1; m <= gPeriodosAnio; ++m) {
        ind.puntosMes[m] = 2;
        ind.tablasMes[1][m][1] = 0;
        ind.tablasMes[2][m][1] = 1;
        ind.tablasMes[1][m][2] = 100 + m;
        ind.tablasMes[2][m][2] = 0.5;
    }
    const tIndicadorAlarma antes = ind;
    // The existing indicator shown (its per-period option and period 1).
    const auto mostrarExistente = [] {
        gModoDialogo = "Mostrar";
        gIndiceElemDialogo = 0;
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        ASSERT_TRUE(d().isVisible());
        ASSERT_TRUE(d().OBmeses[1]->isChecked());
        d().CBmeses->setCurrentIndex(0);
        emit d().CBmeses->activated(0);
        ASSERT_EQ(d().MSFlexGrid2->TextMatrix(2, 1).trimmed().toDouble(), 101);
    };
    struct Inicio {
        const char* nombre;
        std::function<void()> empezar;
    };
    const std::vector<Inicio> inicios{
        {"Nuevo indicador",
         [&mostrarExistente] {
             mostrarExistente();
             d().CBnuevoIndicador->click();
         }},
        {"Agregar",
         [&mostrarExistente] {
             mostrarExistente();
             d().CBcancelar->click();
             gModoDialogo = "Agregar";
             frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
         }},
    };
    for (const Inicio& inicio : inicios) {
        SCOPED_TRACE(inicio.nombre);
        inicio.empezar();
        ASSERT_TRUE(d().isVisible());
        ASSERT_TRUE(d().TBnombre->isVisible());
        ASSERT_TRUE(d().OBmeses[1]->isChecked());
        emit d().lbElemDisp->itemDoubleClicked(d().lbElemDisp->item(0));
        // Period 1's table as the grid showed it, period 2 without one.
        interaccion.mostrados.clear();
        d().CBaceptar->click();
        EXPECT_TRUE(d().isVisible());
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1761) + fFormaConSigno(2));
        EXPECT_EQ(gNumIndicadores, 1);
        d().CBmeses->setCurrentIndex(1);
        emit d().CBmeses->activated(1);
        EXPECT_EQ(d().editor.fPeriodo(), 2);
        for (int fila = 1; fila < d().MSFlexGrid2->Rows(); ++fila)
            for (int col = 1; col <= 2; ++col) EXPECT_EQ(d().MSFlexGrid2->TextMatrix(fila, col), "") << fila;
        d().CBcancelar->click();
        EXPECT_FALSE(d().isVisible());
        EXPECT_EQ(gNumIndicadores, 1);
        EXPECT_EQ(gIndicadoresAlarma[1], antes);
    }
}

// The reservoir lists leave the table as the grid shows it: a volume typed and ended
// before a reservoir is chosen is stored.
TEST_F(PruebaRestricciones, LasListasDeEmbalsesDejanLaTabla) {
    pAbrir();
    ASSERT_EQ(fAgregarLleno(), 1);
    gModoDialogo = "Mostrar";
    gIndiceElemDialogo = 0;
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    ASSERT_TRUE(d().isVisible());
    Grilla& g = *d().MSFlexGrid2;
    g.setFocus();
    g.setCurrentCell(2, 1);
    pTeclas(&g, "50\r");
    ASSERT_GE(d().lbElemDisp->count(), 1);
    emit d().lbElemDisp->itemDoubleClicked(d().lbElemDisp->item(0));
    EXPECT_EQ(g.TextMatrix(2, 1).trimmed().toDouble(), 50);
    emit d().lbElemSelec->itemDoubleClicked(d().lbElemSelec->item(0));
    ASSERT_GE(d().lbElemDisp->count(), 1);
    d().lbElemDisp->item(0)->setSelected(true);
    d().cbElegir[0]->click();
    d().cbElegir[3]->click();
    d().cbElegir[1]->click();
    EXPECT_EQ(g.TextMatrix(2, 1).trimmed().toDouble(), 50);
    interaccion.mostrados.clear();
    d().CBaceptar->click();
    EXPECT_FALSE(d().isVisible());
    EXPECT_TRUE(interaccion.mostrados.empty());
    // In the table the option keeps (one for every period, or period 1's).
    const tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    EXPECT_EQ(ind.puntosComun != 0 ? ind.tablaComun[1][2] : ind.tablasMes[1][1][2], 50);
    EXPECT_EQ(ind.numEmbalses, gNumEmbalses);
}

// A common table accepted, shown, "una tabla por mes" and month 7 chosen, Esc; shown
// again, the table typed into and "una tabla por mes": the grid keeps the table, as
// period 1's (the selector back on it), and "una tabla común" then stores it.
TEST_F(PruebaRestricciones, LaTablaComunNoSeVaciaAlElegirUnaPorMes) {
    pAbrir();
    gModoDialogo = "Agregar";
    QTimer::singleShot(0, [] {
        pLlenarNuevo();
        d().MSFlexGrid2->pFijarTextMatrix(3, 1, "300");
        d().MSFlexGrid2->pFijarTextMatrix(3, 2, ".25");
        d().CBaceptar->click();
    });
    ASSERT_EQ(fNuevoIndicadorAlarma(), 1);
    ASSERT_EQ(gIndicadoresAlarma[1].puntosComun, 3);
    gModoDialogo = "Mostrar";
    gIndiceElemDialogo = 0;
    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    ASSERT_TRUE(d().isVisible());
    d().OBmeses[1]->click();
    d().CBmeses->setCurrentIndex(6);
    emit d().CBmeses->activated(6);
    ASSERT_EQ(d().editor.fPeriodo(), 7);
    pTecla(&d(), Qt::Key_Escape);
    ASSERT_FALSE(d().isVisible());

    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
    ASSERT_TRUE(d().isVisible());
    EXPECT_TRUE(d().OBmeses[0]->isChecked());
    EXPECT_EQ(d().CBmeses->currentIndex(), 0);
    Grilla& g = *d().MSFlexGrid2;
    g.setFocus();
    g.setCurrentCell(3, 2);
    pTeclas(&g, ".2\r");
    interaccion.mostrados.clear();
    d().OBmeses[1]->click();
    EXPECT_EQ(d().editor.fPeriodo(), 1);
    EXPECT_EQ(d().CBmeses->currentIndex(), 0);
    EXPECT_EQ(g.TextMatrix(3, 1).trimmed().toDouble(), 300);
    EXPECT_EQ(g.TextMatrix(3, 2).trimmed().toDouble(), 0.2);
    d().OBmeses[0]->click();
    EXPECT_EQ(g.TextMatrix(3, 2).trimmed().toDouble(), 0.2);
    d().CBaceptar->click();
    EXPECT_FALSE(d().isVisible());
    EXPECT_TRUE(interaccion.mostrados.empty());
    const tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    EXPECT_EQ(ind.puntosComun, 3);
    EXPECT_EQ(ind.tablaComun[1][3], 300);
    for (int m = 1; m <= gPeriodosAnio; ++m) EXPECT_EQ(ind.tablaComun[1 + m][3], 0.2) << m;
}

// The editor shown beside the scheme (from the node-class menu, without modality),
// in English, on a new indicator on "Embalse La Peña" or on an existing one on
// "Embalse Río Frío", with nothing typed or with "1,500" typed as point 2's volume and
// not left; then every command that changes the case under it (a renumbering, a
// reservoir pasted and deleted, a conduit's type change, a paste, the interface
// language). "Aceptar" stores the reservoir the editor shows (none when it is gone,
// with text 1758) and the number as it was typed, 1500 in English, and the case saved
// and opened again has them.
TEST_F(PruebaRestricciones, ElEditorSigueAlCasoQueCambiaBajoEl) {
    // A copy of "Embalse La Peña" pasted (its reservoir dialog accepted as it opens).
    const auto pegarCopia = [](long* copia = nullptr) {
        pSeleccionar(2, fNudoDeEtiqueta("Embalse La Peña"));
        pCopiarElemento(false);
        pAlMostrarse([] {
            QWidget* dialogo = QApplication::activeModalWidget();
            ASSERT_NE(dialogo, nullptr);
            dialogo->findChild<QPushButton*>("CBaceptar")->click();
        });
        const long pegado = fPegarElemento(300, 300);
        ASSERT_NE(pegado, 0);
        if (copia) *copia = pegado;
    };
    struct Comando {
        const char* nombre;
        std::function<void(frmMain&)> hacer;
        const char* quitado;  // the reservoir it deletes
    };
    const std::vector<Comando> comandos{
        {"renumeracion 1 <-> 2",
         [](frmMain&) {
             Arreglo<std::int16_t> orden(2);
             orden[1] = 2;
             orden[2] = 1;
             ASSERT_TRUE(pRenumerarEmbalses(2, orden));
         },
         nullptr},
        {"pegado y borrado de una copia de Embalse La Peña",
         [this, &pegarCopia](frmMain&) {
             long copia = 0;
             ASSERT_NO_FATAL_FAILURE(pegarCopia(&copia));
             ASSERT_EQ(gNumEmbalses, 3);
             pSeleccionar(2, copia);
             for (int i = 0; i < 4; ++i) interaccion.respuestas.push_back(Respuesta::Si);
             ASSERT_TRUE(pBorrarElemento());
             interaccion.respuestas.clear();
             ASSERT_EQ(gNumEmbalses, 2);
         },
         nullptr},
        {"cambio de tipo de Canal Alto",
         [](frmMain&) { ASSERT_TRUE(pCambiarTipoCondu(fLineaDeEtiqueta("Canal Alto"), 3)); }, nullptr},
        {"pegado de una copia de Embalse La Peña", [&pegarCopia](frmMain&) { pegarCopia(); }, nullptr},
        {"idioma castellano", [](frmMain& m) { m.mnuHerrIdioma[1]->trigger(); }, nullptr},
    };
    int vuelta = 0;
    for (const Comando& c : comandos)
        for (const bool existente : {false, true})
            for (const bool tecleado : {false, true}) {
                const std::string nombre = existente ? "Embalse Río Frío" : "Embalse La Peña";
                SCOPED_TRACE(std::string(c.nombre) + ", " + nombre + (tecleado ? ", 1,500 tecleado" : ""));
                const auto dentro = carpeta / ("vuelta" + std::to_string(++vuelta));
                std::filesystem::create_directories(dentro);
                const auto caso = fCopiarDemostracion(dentro);
                const std::string archivo = (caso / "Cuenca.rhs").string();
                frmMain* m = fIniciar("\"" + archivo + "\"", pConectarShell);
                ASSERT_NE(gFrmOrugc, nullptr);
                m->mnuHerrIdioma[2]->trigger();
                ASSERT_EQ(gIdioma, 2);
                // The indicator: (0, 1) (100, 0.5) on the reservoir.
                const auto llenar = [&nombre] {
                    const auto items = d().lbElemDisp->findItems(QString::fromStdString(nombre), Qt::MatchExactly);
                    ASSERT_EQ(items.size(), 1);
                    emit d().lbElemDisp->itemDoubleClicked(items.first());
                    Grilla& g = *d().MSFlexGrid2;
                    for (auto [fila, col, texto] : {std::tuple{1, 1, "0"}, {1, 2, "1"}, {2, 1, "100"}, {2, 2, ".5"}})
                        g.pFijarTextMatrix(fila, col, texto);
                };
                if (existente) {
                    gModoDialogo = "Agregar";
                    QTimer::singleShot(0, [&llenar] {
                        llenar();
                        d().CBaceptar->click();
                    });
                    ASSERT_EQ(fNuevoIndicadorAlarma(), 1);
                    gModoDialogo = "Mostrar";
                    gIndiceElemDialogo = 0;
                    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
                    ASSERT_TRUE(d().isVisible());
                } else {
                    gModoDialogo = "Agregar";
                    frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
                    ASSERT_TRUE(d().isVisible());
                    llenar();
                }
                EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                if (tecleado) {
                    Grilla& g = *d().MSFlexGrid2;
                    g.setFocus();
                    g.setCurrentCell(2, 1);
                    pTeclas(&g, "1,500");
                    ASSERT_EQ(g.TextMatrix(2, 1).trimmed(), "1,500");
                }
                interaccion.mostrados.clear();
                ASSERT_NO_FATAL_FAILURE(c.hacer(*m));
                ASSERT_TRUE(d().isVisible());
                interaccion.mostrados.clear();
                const bool quitado = c.quitado && nombre == c.quitado;
                // The editor shows the reservoir chosen, and lists every other one.
                ASSERT_EQ(d().lbElemSelec->count(), quitado ? 0 : 1);
                if (!quitado) {
                    EXPECT_EQ(d().lbElemSelec->item(0)->text().toStdString(), nombre);
                }
                EXPECT_EQ(d().lbElemDisp->count() + d().lbElemSelec->count(), gNumEmbalses);
                d().CBaceptar->click();
                if (quitado) {
                    EXPECT_TRUE(d().isVisible());
                    ASSERT_EQ(interaccion.mostrados.size(), 1u);
                    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1758));
                    d().CBcancelar->click();
                    EXPECT_EQ(gNumIndicadores, 0);
                } else {
                    EXPECT_FALSE(d().isVisible());
                    EXPECT_TRUE(interaccion.mostrados.empty());
                    ASSERT_EQ(gNumIndicadores, 1);
                    // The reservoir drawn under that name first (a pasted copy comes after it).
                    const long nudo = fNudoDeEtiqueta(nombre);
                    ASSERT_GT(nudo, 0);
                    const auto comprobar = [&nombre, tecleado](std::int16_t numero) {
                        const tIndicadorAlarma& ind = gIndicadoresAlarma[1];
                        ASSERT_EQ(ind.numEmbalses, 1);
                        EXPECT_EQ(ind.embalses[1], numero);
                        EXPECT_EQ(gEmbalses[ind.embalses[1]].nombre, nombre);
                        EXPECT_EQ(ind.tablaComun[1][2], tecleado ? 1500 : 100);
                    };
                    comprobar(gNroNudoEnClase[nudo]);
                    const std::int16_t numero = gNroNudoEnClase[nudo];
                    gIdioma = 1;
                    ASSERT_EQ(fGuardarCasoEn(archivo), ResultadoGuardar::Guardado);
                    ASSERT_TRUE(fAbrirCaso(archivo).exito);
                    ASSERT_EQ(gNumIndicadores, 1);
                    comprobar(numero);
                }
                gModificado = 0;
                interaccion.pLimpiar();
                for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::No);
                ASSERT_NE(gFrmOrugc, nullptr);
                ASSERT_TRUE(gFrmOrugc->fCerrar());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                pCerrar(m);
                interaccion.pLimpiar();
            }
}

// The reservoir number of drawn network node `nudo` (0: not a reservoir).
std::int16_t fEmbalseDeNudo(long nudo) {
    if (nudo < 1 || gClaseNudo[nudo] != 10) return 0;
    const std::int16_t n = gNroNudoEnClase[nudo];
    if (gTipoNudoRed(0, n) != 2) return 0;
    std::int16_t r = 0;
    for (long k = 1; k <= n; ++k)
        if (gTipoNudoRed(0, k) == 2) ++r;
    return r;
}

// Reservoirs alike in name and data (copies of "Embalse La Peña" pasted and accepted
// under its name, their drawn labels told apart): the editor, shown without modality
// on the last copy, keeps it through a renumbering that swaps it with the original and
// through the deletion of the other copy, as the commands moved it; "Aceptar" stores
// it. A reservoir renamed through its dialog shows its new name in the lists at once.
TEST_F(PruebaRestricciones, ElEditorSigueAlEmbalseComoLoMueveElComando) {
    struct Fila {
        const char* caso;
        std::function<void()> comando;
    };
    const std::vector<Fila> filas{
        {"renumbering that swaps it with the original",
         [] {
             Arreglo<std::int16_t> orden(4);
             orden[1] = 4;
             orden[2] = 2;
             orden[3] = 3;
             orden[4] = 1;
             ASSERT_TRUE(pRenumerarEmbalses(4, orden));
         }},
        {"the other copy deleted",
         [this] {
             pSeleccionar(2, fNudoDeEtiqueta("copia 1"));
             for (int i = 0; i < 4; ++i) interaccion.respuestas.push_back(Respuesta::Si);
             ASSERT_TRUE(pBorrarElemento());
             interaccion.respuestas.clear();
             ASSERT_EQ(gNumEmbalses, 3);
         }},
        {"another reservoir renamed through its dialog",
         [] {
             const long nudo = fNudoDeEtiqueta("Embalse Río Frío");
             const std::int16_t r = fEmbalseDeNudo(nudo);
             ASSERT_GT(r, 0);
             pAlMostrarse([] {
                 frmEmbalse& e = fFrmEmbalse();
                 ASSERT_EQ(e.CBnombre->currentText(), "Embalse Río Frío");
                 e.CBnombre->setEditText("Embalse Nuevo");
                 gNombreEditado = 1;
                 e.CBaceptar->click();
             });
             fFrmEmbalse().fMostrarExistente(nudo, static_cast<std::int16_t>(r - 1));
             ASSERT_EQ(gEmbalses[r].nombre, "Embalse Nuevo");
         }},
    };
    int vuelta = 0;
    for (const Fila& fila : filas) {
        SCOPED_TRACE(fila.caso);
        const auto dentro = carpeta / ("embalses" + std::to_string(++vuelta));
        std::filesystem::create_directories(dentro);
        const auto caso = fCopiarDemostracion(dentro);
        frmMain* m = fIniciar("\"" + (caso / "Cuenca.rhs").string() + "\"", pConectarShell);
        ASSERT_NE(gFrmOrugc, nullptr);
        ASSERT_EQ(gNumEmbalses, 2);
        // Two copies, under the original's name.
        for (int k = 1; k <= 2; ++k) {
            pSeleccionar(2, fNudoDeEtiqueta("Embalse La Peña"));
            pCopiarElemento(false);
            pAlMostrarse([] {
                QWidget* dialogo = QApplication::activeModalWidget();
                ASSERT_NE(dialogo, nullptr);
                dialogo->findChild<QLineEdit*>("TBnombre")->setText("Embalse La Peña");
                dialogo->findChild<QPushButton*>("CBaceptar")->click();
            });
            for (int i = 0; i < 4; ++i) interaccion.respuestas.push_back(Respuesta::Si);
            const long copia = fPegarElemento(300, 200 + 100 * k);
            interaccion.respuestas.clear();
            ASSERT_NE(copia, 0);
            ASSERT_EQ(fEmbalseDeNudo(copia), 2 + k);
            ASSERT_EQ(gEmbalses[2 + k].nombre, "Embalse La Peña");
            gEtiqNudoTexto[copia] = "copia " + std::to_string(k);
        }
        ASSERT_EQ(gEmbalses[1].nombre, "Embalse La Peña");
        // A new indicator on the last copy, the editor left open.
        gModoDialogo = "Agregar";
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        ASSERT_TRUE(d().isVisible());
        for (int i = 0; i < d().lbElemDisp->count(); ++i)
            if (d().lbElemDisp->item(i)->data(Qt::UserRole).toInt() == 4) {
                emit d().lbElemDisp->itemDoubleClicked(d().lbElemDisp->item(i));
                break;
            }
        ASSERT_EQ(d().lbElemSelec->count(), 1);
        for (auto [fila, col, texto] : {std::tuple{1, 1, "0"}, {1, 2, "1"}, {2, 1, "100"}, {2, 2, ".5"}})
            d().MSFlexGrid2->pFijarTextMatrix(fila, col, texto);
        interaccion.mostrados.clear();
        ASSERT_NO_FATAL_FAILURE(fila.comando());
        ASSERT_TRUE(d().isVisible());
        const std::int16_t ahora = fEmbalseDeNudo(fNudoDeEtiqueta("copia 2"));
        ASSERT_GT(ahora, 0);
        ASSERT_EQ(d().lbElemSelec->count(), 1);
        EXPECT_EQ(d().lbElemSelec->item(0)->data(Qt::UserRole).toInt(), ahora);
        EXPECT_EQ(d().lbElemDisp->count() + d().lbElemSelec->count(), gNumEmbalses);
        // Every reservoir under the name it has now.
        for (QListWidget* l : {d().lbElemDisp, d().lbElemSelec})
            for (int i = 0; i < l->count(); ++i)
                EXPECT_EQ(l->item(i)->text().toStdString(), gEmbalses[l->item(i)->data(Qt::UserRole).toInt()].nombre);
        interaccion.mostrados.clear();
        d().CBaceptar->click();
        EXPECT_FALSE(d().isVisible());
        ASSERT_EQ(gNumIndicadores, 1);
        ASSERT_EQ(gIndicadoresAlarma[1].numEmbalses, 1);
        EXPECT_EQ(gIndicadoresAlarma[1].embalses[1], ahora);
        gModificado = 0;
        interaccion.pLimpiar();
        for (int i = 0; i < 3; ++i) interaccion.respuestas.push_back(Respuesta::No);
        ASSERT_TRUE(gFrmOrugc->fCerrar());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        pCerrar(m);
        interaccion.pLimpiar();
    }
}

TEST_F(PruebaRestricciones, VentanaDePrioridades) {
    pAbrir();
    // Room for the table at its corner.
    f->showNormal();
    f->move(0, 0);
    f->resize(760, 540);
    QAction* menu = gFrmOrugc->fWidget()->findChild<QAction*>("mnuVerPrioridades");
    ASSERT_NE(menu, nullptr);
    menu->setEnabled(true);
    menu->trigger();
    ASSERT_TRUE(fHayPrioridades());
    frmPrioridadesElem& p = fFrmPrioridadesElem();
    ASSERT_TRUE(p.isVisible());
    // At the top right of the main window's work area, 8 pixels in, for the size it
    // shows with (measured before it showed, it stood wider than the corner given).
    {
        const QWidget* zona = f->centralWidget();
        const QRect marco = fMarcoVentana(&p);
        EXPECT_EQ(marco.topRight() + QPoint(1, 0), zona->mapToGlobal(QPoint(zona->width() - 8, 8)));
    }
    EXPECT_EQ(p.CBtipoEle->currentText().toStdString(), fTexto(39));
    EXPECT_EQ(p.lCantidad->text().toStdString(), fTexto(85) + " " + std::to_string(p.MSFlexGrid1->Rows() - 1));
    // Without indicators the second tab is disabled.
    EXPECT_FALSE(p.SSTab1->isTabEnabled(1));
    // Shown in Spanish, both tables keep their design tool tip.
    const QString ayuda = QString::fromUtf8("Datos de prioridades de Vmín, Vobj o tomas.");
    EXPECT_EQ(p.MSFlexGrid1->toolTip(), ayuda);
    EXPECT_EQ(p.MSFlexGrid2->toolTip(), ayuda);

    // Another class, a hidden column, then all of them again.
    p.CBtipoEle_Click(p.CBtipoEle->count() - 1);
    EXPECT_NE(p.fCodigo(), 0);
    // The intakes' demand numbers do not keep the all-classes view's right alignment.
    ASSERT_EQ(p.fCodigo(), 14);
    ASSERT_NE(p.MSFlexGrid1->item(1, 4), nullptr);
    EXPECT_FALSE(p.MSFlexGrid1->item(1, 4)->textAlignment() & Qt::AlignRight);
    EXPECT_TRUE(p.MSFlexGrid1->isColumnHidden(1));
    p.pOcultarColumnas(2, 3);
    EXPECT_TRUE(p.MSFlexGrid1->isColumnHidden(3));
    EXPECT_TRUE(p.chbVerTodasCols->isVisible());
    p.chbVerTodasCols->setChecked(true);
    EXPECT_FALSE(p.MSFlexGrid1->isColumnHidden(3));
    EXPECT_FALSE(p.MSFlexGrid1->isColumnHidden(p.MSFlexGrid1->Cols() - 1));
    EXPECT_FALSE(p.chbVerTodasCols->isVisible());

    // The pop-up on a data row offers "Copiar" alone, on the heading the sorts too.
    std::vector<QString> acciones;
    gMostrarMenuEmergente = [&acciones](QMenu* m) -> QAction* {
        acciones.clear();
        for (QAction* a : m->actions())
            if (!a->isSeparator()) acciones.push_back(a->objectName());
        return nullptr;
    };
    p.pMenu(false);
    EXPECT_EQ(acciones, (std::vector<QString>{"mnuEdCopiar"}));
    p.pMenu(true);
    EXPECT_EQ(acciones.size(), 4u);

    // A click on a heading selects its column; the menu's sort takes the last column
    // selected, and a hidden column stays hidden.
    p.CBtipoEle_Click(0);
    Grilla& g = *p.MSFlexGrid1;
    ASSERT_GE(g.Rows(), 3);
    // Narrow columns are widened to 3902 twips together.
    int ancho = 0;
    for (int c = 0; c < g.Cols(); ++c)
        if (!g.isColumnHidden(c)) ancho += g.columnWidth(c);
    EXPECT_GE(ancho, 3902 / 15);
    auto clic = [&g](int col, Qt::MouseButton boton) {
        const QPoint en = g.visualRect(g.model()->index(0, col)).center();
        QMouseEvent e(QEvent::MouseButtonPress, en, g.viewport()->mapToGlobal(en), boton, boton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &e);
    };
    clic(2, Qt::LeftButton);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.ColSel(), 2);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.RowSel(), g.Rows() - 1);
    p.pOcultarColumnas(1, 1);
    std::string accion = "mnuOrdenarAZ(2)";
    gMostrarMenuEmergente = [&accion](QMenu* m) -> QAction* {
        for (QAction* a : m->actions())
            if (a->objectName().toStdString() == accion) a->trigger();
        return nullptr;
    };
    // The right click lands on column 0's heading: the sort is still on column 2.
    clic(0, Qt::RightButton);
    for (int f = 2; f < g.Rows(); ++f)
        EXPECT_GE(g.TextMatrix(f - 1, 2).toInt(), g.TextMatrix(f, 2).toInt()) << f;
    EXPECT_TRUE(g.isColumnHidden(1));
    gMostrarMenuEmergente = nullptr;

    // Esc hides it; the next showing starts on "todos" again.
    pTecla(&p, Qt::Key_Escape);
    EXPECT_FALSE(p.isVisible());
    f->Toolbar1_ButtonClick("VerPrioridades");
    EXPECT_TRUE(p.isVisible());
    EXPECT_EQ(p.fCodigo(), 0);

    // With an indicator the tab shows what it restricts; gone with the case.
    gNumIndicadores = 1;
    gIndicadoresAlarma.redim(1);
    gIndicadoresAlarma[1].nombre = "Alarma";
    p.pActivar();
    ASSERT_TRUE(p.SSTab1->isTabEnabled(1));
    p.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(p.CBnombre->currentText(), "Alarma");
    EXPECT_FALSE(p.MSFlexGrid2->isVisible());
    // An activation rebuilds the list behind the tab; its indicator list and grid
    // change when the tab or an indicator is chosen.
    gIndicadoresAlarma[1].nombre = "Otra";
    p.pActivar();
    EXPECT_EQ(p.CBnombre->currentText(), "Alarma");
    p.SSTab1->setCurrentIndex(0);
    p.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(p.CBnombre->currentText(), "Otra");
    gModificado = 0;
    ASSERT_TRUE(gFrmOrugc->fCerrar());
    EXPECT_FALSE(fHayPrioridades());
}


class TrabajoDelEditor : public PruebaRestricciones {
protected:
    // The program on a copy of the demonstration case (its saves connected), in language
    // `idioma`, with indicator "Restricción 1" on the first reservoir, (0, 1) (100, 0.5),
    // saved; the editor then shown on it without modality, with row 2's volume "250" typed
    // and not left (or, `suelta`, a coefficient ".25" typed alone in row 3, which "Aceptar"
    // refuses; or, without `teclear`, nothing typed). Answers the main window and the scheme
    // file.
    std::pair<frmMain*, std::string> fEditorConTrabajo(const std::filesystem::path& dentro, int idioma, bool suelta,
                                                       bool teclear = true) {
        std::filesystem::create_directories(dentro);
        const std::string archivo = (fCopiarDemostracion(dentro) / "Cuenca.rhs").string();
        frmMain* m = fIniciar("\"" + archivo + "\"", [](frmMain& f) {
            pConectarShell(f);
            pConectarArchivoEsquema();
        });
        EXPECT_NE(gFrmOrugc, nullptr);
        m->mnuHerrIdioma[idioma]->trigger();
        EXPECT_EQ(gIdioma, idioma);
        gModoDialogo = "Agregar";
        QTimer::singleShot(0, [] {
            emit fFrmIndicaAlarma().lbElemDisp->itemDoubleClicked(fFrmIndicaAlarma().lbElemDisp->item(0));
            Grilla& g = *fFrmIndicaAlarma().MSFlexGrid2;
            for (auto [fila, col, texto] : {std::tuple{1, 1, "0"}, {1, 2, "1"}, {2, 1, "100"}, {2, 2, ".5"}})
                g.pFijarTextMatrix(fila, col, texto);
            fFrmIndicaAlarma().CBaceptar->click();
        });
        EXPECT_EQ(fNuevoIndicadorAlarma(), 1);
        EXPECT_EQ(fGuardarCasoEn(archivo), ResultadoGuardar::Guardado);
        EXPECT_EQ(gModificado, 0);
        gModoDialogo = "Mostrar";
        gIndiceElemDialogo = 0;
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        EXPECT_TRUE(fFrmIndicaAlarma().isVisible());
        if (!teclear) return {m, archivo};
        Grilla& g = *fFrmIndicaAlarma().MSFlexGrid2;
        g.setFocus();
        g.setCurrentCell(suelta ? 3 : 2, suelta ? 2 : 1);
        pTeclas(&g, suelta ? ".25" : "250");
        return {m, archivo};
    }

    // The program ended and its windows let go, whatever the row left open.
    void pTerminar() {
        interaccion.pLimpiar();
        for (int i = 0; i < 4; ++i) interaccion.respuestas.push_back(Respuesta::No);
        QList<QPointer<frmMain>> abiertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmMain*>(w)) abiertas << f;
        for (auto& f : abiertas) delete f.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gFrmOrugc = nullptr;
        interaccion.pLimpiar();
    }
};

// The closing ("Cerrar", "Salir", the main window's close) with the indicator editor
// holding row 2's volume 250 typed, not accepted, nothing else changed since the save,
// in the three languages: the planner is asked about the editor's work, by its
// indicator's name. "Sí" stores it (then the save question saves it), "No" drops it
// (and nothing else asks), "Cancelar" keeps the case open with the number as typed; a
// loose row that "Aceptar" refuses keeps the case open with its message. What the
// case's file holds is what was answered.
TEST_F(TrabajoDelEditor, ElCierrePreguntaPorLoQueElEditorNoAcepto) {
    struct Cierre {
        const char* nombre;
        std::function<void(frmMain&)> cerrar;
    };
    const std::vector<Cierre> cierres{
        {"Cerrar", [](frmMain&) { dynamic_cast<frmOrugc*>(gFrmOrugc)->mnuArchCerrar->trigger(); }},
        {"Salir", [](frmMain&) { dynamic_cast<frmOrugc*>(gFrmOrugc)->mnuArchSalir->trigger(); }},
        {"ventana principal", [](frmMain& m) { m.close(); }},
    };
    struct Fila {
        const char* nombre;
        std::vector<Respuesta> respuestas;
        bool suelta;
        bool cierra;
        double guardado;
    };
    const std::vector<Fila> filas{
        {"Sí", {Respuesta::Si, Respuesta::Si}, false, true, 250},
        {"No", {Respuesta::No}, false, true, 100},
        {"Cancelar", {Respuesta::Cancelar}, false, false, 100},
        {"Sí, rechazado", {Respuesta::Si}, true, false, 100},
    };
    int vuelta = 0;
    for (int idioma = 1; idioma <= 3; ++idioma)
        for (const Cierre& c : cierres)
            for (const Fila& f : filas) {
                SCOPED_TRACE(std::string(c.nombre) + ", " + f.nombre + ", idioma " + std::to_string(idioma));
                const auto [m, archivo] =
                    fEditorConTrabajo(carpeta / ("vuelta" + std::to_string(++vuelta)), idioma, f.suelta);
                ASSERT_NE(m, nullptr);
                const QPointer<frmMain> principal(m);
                const std::string indicador = gIndicadoresAlarma[1].nombre;
                interaccion.pLimpiar();
                interaccion.respuestas.assign(f.respuestas.begin(), f.respuestas.end());
                c.cerrar(*m);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                // The case closed, or the program ended with it.
                const bool cerrado = gFrmOrugc == nullptr || principal.isNull() || !principal->isVisible();
                // The question first; then "Aceptar"'s refusal, or the save question when
                // "Sí" stored the work.
                ASSERT_GE(interaccion.mostrados.size(), f.respuestas.size());
                EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3732, {indicador}));
                if (f.respuestas.size() > 1 || f.suelta) {
                    ASSERT_GE(interaccion.mostrados.size(), 2u);
                    EXPECT_EQ(interaccion.mostrados[1].texto, f.suelta ? fTextoCon(1768, {"3"}) : fTexto(1747));
                }
                if (f.respuestas.size() == 1 && !f.suelta) {
                    EXPECT_EQ(interaccion.mostrados.size(), 1u);
                }
                EXPECT_EQ(cerrado, f.cierra);
                if (!f.cierra) {
                    ASSERT_NE(gFrmOrugc, nullptr);
                    EXPECT_TRUE(d().isVisible());
                    EXPECT_EQ(d().MSFlexGrid2->TextMatrix(f.suelta ? 3 : 2, f.suelta ? 2 : 1).trimmed().toDouble(),
                              f.suelta ? 0.25 : 250);
                    EXPECT_EQ(gIndicadoresAlarma[1].tablaComun[1][2], 100);
                }
                pTerminar();
                ASSERT_TRUE(fAbrirCaso(archivo).exito);
                ASSERT_EQ(gNumIndicadores, 1);
                EXPECT_EQ(gIndicadoresAlarma[1].tablaComun[1][2], f.guardado);
                pReiniciarAplicacion();
            }
}

// "Nuevo indicador ..." of "Canal Alto"'s dialog and of "Toma Azud"'s, with the
// indicator editor open without modality: with nothing pending, and with row 2's
// volume 250 typed and not accepted, answered "Sí" (stored), "No" (dropped) or
// "Cancelar" (kept, no new indicator). The planner gets the editor on a new indicator
// as with the editor closed; the element's list then chooses the indicator made there,
// or keeps "ninguno" when none was made; "Aceptar" stores that on the element.
TEST_F(TrabajoDelEditor, NuevoIndicadorConElEditorAbiertoSinModo) {
    struct Elemento {
        const char* etiqueta;
        std::function<std::int16_t()> indicador;
    };
    const std::vector<Elemento> elementos{
        {"Canal Alto",
         [] {
             for (long j = 1; j <= gNumCondu1; ++j)
                 if (gCondu1[j].nombre == "Canal Alto") return gCondu1[j].indicadorAlarma;
             return std::int16_t{-1};
         }},
        {"Toma Azud",
         [] {
             for (long k = 1; k <= gNumTomas; ++k)
                 if (gTomas[k].nombre == "Toma Azud") return gTomas[k].indicadorAlarma;
             return std::int16_t{-1};
         }},
    };
    struct Fila {
        const char* nombre;
        bool tecleado;
        std::optional<Respuesta> respuesta;  // to the question about the editor's work
        bool nuevoAceptado;   // the new indicator, when its editor shows, accepted
        bool editorNuevo;     // the editor showed on a new indicator
        double guardado;      // indicator 1's point 2 afterwards
    };
    const std::vector<Fila> filas{
        {"nada pendiente, aceptado", false, std::nullopt, true, true, 100},
        {"nada pendiente, cancelado", false, std::nullopt, false, true, 100},
        {"Sí", true, Respuesta::Si, true, true, 250},
        {"No", true, Respuesta::No, false, true, 100},
        {"Cancelar", true, Respuesta::Cancelar, true, false, 100},
    };
    int vuelta = 0;
    for (const Elemento& e : elementos)
        for (const Fila& f : filas) {
            SCOPED_TRACE(std::string(e.etiqueta) + ", " + f.nombre);
            const auto [m, archivo] =
                fEditorConTrabajo(carpeta / ("v" + std::to_string(++vuelta)), 1, false, f.tecleado);
            ASSERT_NE(m, nullptr);
            Grilla& g = *d().MSFlexGrid2;
            const std::string indicador = gIndicadoresAlarma[1].nombre;
            interaccion.pLimpiar();
            if (f.respuesta) interaccion.respuestas.push_back(*f.respuesta);
            bool editorNuevo = false;
            std::string elegido;
            pSeleccionar(1, fLineaDeEtiqueta(e.etiqueta));
            QTimer::singleShot(0, [&] {
                auto* dialogo = qobject_cast<frmElementoBase*>(QApplication::activeModalWidget());
                ASSERT_NE(dialogo, nullptr);
                auto* nuevo = dialogo->findChild<QPushButton*>("CBnuevoIndicador");
                ASSERT_NE(nuevo, nullptr);
                QTimer::singleShot(0, [&] {
                    editorNuevo = QApplication::activeModalWidget() == &d() && d().TBnombre->isVisible();
                    if (!editorNuevo) return;
                    if (f.nuevoAceptado) {
                        pLlenarNuevo();
                        d().CBaceptar->click();
                    } else {
                        d().CBcancelar->click();
                    }
                });
                nuevo->click();
                QApplication::processEvents();
                elegido = dialogo->findChild<QComboBox*>("CBindicaAlarma")->currentText().toStdString();
                dialogo->findChild<QPushButton*>("CBaceptar")->click();
            });
            fEditarSeleccion();
            EXPECT_EQ(editorNuevo, f.editorNuevo);
            const bool creado = f.editorNuevo && f.nuevoAceptado;
            EXPECT_EQ(gNumIndicadores, creado ? 2 : 1);
            EXPECT_EQ(elegido, creado ? gIndicadoresAlarma[2].nombre : fTexto(36));
            EXPECT_EQ(e.indicador(), creado ? 2 : 0);
            EXPECT_EQ(gIndicadoresAlarma[1].tablaComun[1][2], f.guardado);
            ASSERT_GE(interaccion.mostrados.size(), f.tecleado ? 1u : 0u);
            if (f.tecleado) {
                EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3732, {indicador}));
            }
            // "Cancelar" keeps the editor beside the scheme with the number as typed.
            EXPECT_EQ(d().isVisible(), f.respuesta == Respuesta::Cancelar);
            if (f.respuesta == Respuesta::Cancelar) {
                EXPECT_EQ(g.TextMatrix(2, 1).trimmed(), "250");
            }
            pTerminar();
            pReiniciarAplicacion();
        }
}

// The editor preparing a new indicator, rows typed, and the case converted to
// optimisation (which holds no indicator): the editor closes, the message naming the
// indicator whose work was not stored; the case converted holds no indicator, saved
// and opened again. With nothing typed it closes without a word.
TEST_F(TrabajoDelEditor, LaConversionAOptimizacionCierraElEditor) {
    int vuelta = 0;
    for (const bool tecleado : {true, false}) {
        SCOPED_TRACE(tecleado ? "filas tecleadas" : "nada tecleado");
        const auto dentro = carpeta / ("v" + std::to_string(++vuelta));
        std::filesystem::create_directories(dentro / "opti");
        const std::string archivo = (fCopiarDemostracion(dentro) / "Cuenca.rhs").string();
        frmMain* m = fIniciar("\"" + archivo + "\"", [](frmMain& f) {
            pConectarShell(f);
            pConectarArchivoEsquema();
        });
        ASSERT_NE(m, nullptr);
        ASSERT_NE(gFrmOrugc, nullptr);
        gModoDialogo = "Agregar";
        frmOrugc::ganchos.pMostrarIndicaAlarmaNoModal();
        ASSERT_TRUE(d().isVisible());
        const std::string indicador = d().TBnombre->text().toStdString();
        if (tecleado) pLlenarNuevo();
        interaccion.pLimpiar();
        const std::string opti = (dentro / "opti/Cuenca.rho").string();
        interaccion.archivos.push_back(opti);
        auto* esquema = dynamic_cast<frmOrugc*>(gFrmOrugc);
        ASSERT_NE(esquema, nullptr);
        esquema->mnuConvertir->trigger();
        ASSERT_EQ(gModo, "Opti");
        EXPECT_FALSE(d().isVisible());
        EXPECT_EQ(gNumIndicadores, 0);
        std::vector<std::string> textos;
        for (const auto& x : interaccion.mostrados) textos.push_back(x.texto);
        const bool nombrado =
            std::find(textos.begin(), textos.end(), fTextoCon(3731, {indicador})) != textos.end();
        EXPECT_EQ(nombrado, tecleado);
        pTerminar();
        ASSERT_TRUE(fAbrirCaso(opti).exito);
        EXPECT_EQ(gNumIndicadores, 0);
        pReiniciarAplicacion();
    }
}

}  // namespace
}  // namespace velk::prueba
