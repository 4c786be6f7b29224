/*
 * Shows the small dialogs and message boxes, clicks their buttons and checks captions, sizes and
 * what they leave behind. The dialogs are shown without blocking, so a test can click and then
 * read the outcome at once from the global gExito or gProgramasAux. The two message tests block
 * inside fMensaje instead, so they queue a timer beforehand that inspects and closes the box.
 * Language and paths are shared globals, which makes the order of changing them and showing a
 * dialog matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "gui/app/frmAboutVelk.h"
#include "gui/app/frmAvisoResul.h"
#include "gui/app/frmConvertirApo.h"
#include "gui/app/frmGeneral.h"
#include "gui/app/frmPaths.h"
#include "gui/app/frmSimOpti.h"
#include "gui/base/interaccion_qt.h"
#include "gui/charts/frmGraRiesgo.h"
#include "gui/economics/valor_recurso_qt.h"
#include "gui/eps/frmEps.h"
#include "gui/scheme/frmEtiqueta.h"
#include "gui/scheme/frmOpcionesDibujo.h"
#include "prueba_app.h"

namespace velk::prueba {
namespace {

using PruebaDialogos = PruebaApp;

TEST_F(PruebaDialogos, ClaseDeCasoNuevo) {
    frmSimOpti d;
    struct Caso {
        QPushButton* boton;
        std::int16_t exito;
    };
    // Each row pairs a button with the code it must leave in gExito: 6, 7 or 2. The 0 set before
    // each click is none of these, so a button that writes nothing fails.
    for (const Caso& c : {Caso{d.CBsim, 6}, Caso{d.CBopti, 7}, Caso{d.CBcancelar, 2}}) {
        gExito = 0;
        d.show();
        c.boton->click();
        EXPECT_EQ(gExito, c.exito);
        EXPECT_TRUE(d.isHidden());
    }
    // Esc cancels only from "Cancelar"; elsewhere it does nothing. The close box cancels.
    gExito = 0;
    d.show();
    // The key press is delivered synchronously to w, and Qt offers it to the parents as long as it
    // is not accepted, so the dialog's own Esc handling runs too. Focus is moved first, as it
    // would be for a typed key.
    auto esc = [](QWidget* w) {
        w->setFocus();
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &tecla);
    };
    esc(d.CBsim);
    EXPECT_EQ(gExito, 0);
    EXPECT_TRUE(d.isVisible());
    esc(d.CBcancelar);
    EXPECT_EQ(gExito, 2);
    EXPECT_TRUE(d.isHidden());
    gExito = 0;
    d.show();
    d.close();
    EXPECT_EQ(gExito, 2);

    // The same dialog object is shown again after the language changes, so its captions must be
    // taken when it shows, not only when it is built.
    gIdioma = 2;
    d.show();
    EXPECT_EQ(d.windowTitle(), "  " + QString::fromStdString(fTextoId(20023)));
    EXPECT_EQ(d.Lelija->text(), QString::fromStdString(fTextoId(20024)));
    d.hide();
}

TEST_F(PruebaDialogos, UnMensajeMuestraSuTituloEntero) {
    InteraccionQt qt;
    struct Caso {
        const char* texto;
        const char* titulo;
    } casos[] = {
        {"Establezca el path del Navegador en el menú", "No se encuentra el programa auxiliar"},
        {"Corto", "Atención"},
    };
    for (const Caso& c : casos) {
        QSize visto;
        // fMensaje returns only once the box is dismissed, so the inspection is queued before the
        // call and fires inside the box's own event loop. If it finds no box, visto keeps its
        // invalid size of width -1 and the width check below fails.
        QTimer::singleShot(0, [&visto] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(caja, nullptr);
            visto = caja->size();
            caja->button(QMessageBox::Ok)->click();
        });
        qt.fMensaje(c.texto, Botones::Aceptar, Icono::Informacion, c.titulo);
        QFont negrita = QApplication::font();
        negrita.setBold(true);
        // The title and, beside it, the frame's three buttons.
        EXPECT_GE(visto.width(), QFontMetrics(negrita).horizontalAdvance(QString::fromUtf8(c.titulo)) + 3 * 24)
            << c.titulo;
    }
}

// A list taller than the screen scrolls inside its box, whose buttons stay on the
// screen; a short message shows as it stands.
TEST_F(PruebaDialogos, UnMensajeMasAltoQueLaPantallaSeDesplaza) {
    InteraccionQt qt;
    std::string largo = "Hallazgos:";
    // The heading plus 400 lines makes 401; at 10 pixels a line that would already need 4010
    // pixels of height.
    for (int i = 1; i <= 400; ++i) largo += "\nEl elemento " + std::to_string(i) + " no tiene nombre.";
    struct Caso {
        std::string texto;
        bool desplaza;
    } casos[] = {{largo, true}, {"Corto", false}};
    const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
    for (const Caso& c : casos) {
        bool desplaza = false;
        QRect caja, boton;
        QString texto;
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(m, nullptr);
            desplaza = m->findChild<QScrollArea*>("TextoDesplazable") != nullptr;
            caja = m->frameGeometry();
            QAbstractButton* b = m->button(QMessageBox::Ok);
            // A widget's own position is relative to its parent, so the button's corner is mapped
            // to global coordinates, the ones the screen rectangle uses.
            boton = QRect(b->mapToGlobal(QPoint(0, 0)), b->size());
            texto = m->text();
            // Everything is copied out before this click, which ends the modal loop; the box is
            // not touched afterwards.
            b->click();
        });
        qt.fMensaje(c.texto, Botones::Aceptar, Icono::Exclamacion, "Atención");
        EXPECT_EQ(desplaza, c.desplaza) << c.texto.size();
        EXPECT_LE(caja.height(), pantalla.height()) << c.texto.size();
        EXPECT_TRUE(pantalla.contains(boton)) << c.texto.size();
        EXPECT_EQ(texto.toStdString(), c.texto);
    }
}

TEST_F(PruebaDialogos, AcercaDe) {
    frmAboutVelk d;
    d.show();
    EXPECT_EQ(d.windowTitle(), "  " + fT(590));
    EXPECT_EQ(d.lblVersion->text(), fT(80) + "1.0.0  -  " + fT(598));
    EXPECT_EQ(d.lblTitle->text(), fT(100));
    EXPECT_EQ(d.cmdOK->text(), fT(19));
    EXPECT_TRUE(d.cmdSysInfo->isHidden());
    d.cmdOK->click();
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

// Dialogs whose size is their content's, in each language: the window system shows no
// resize handle (a frame line under their buttons), and nothing of them is cut. Those
// from the about box on have no minimise or maximise box either.
TEST_F(PruebaDialogos, DialogosDeTamanoFijo) {
    for (int idioma : {1, 2}) {
        gIdioma = static_cast<std::int16_t>(idioma);
        std::vector<std::unique_ptr<QDialog>> dialogos;
        dialogos.emplace_back(new frmGeneral);
        dialogos.emplace_back(new frmOpEsquema);
        dialogos.emplace_back(new frmTexto);
        dialogos.emplace_back(new frmAboutVelk);
        dialogos.emplace_back(new frmPaths);
        dialogos.emplace_back(new frmAvisoResul);
        dialogos.emplace_back(new frmSimOpti);
        dialogos.emplace_back(new frmConvertirApo);
        dialogos.emplace_back(new frmSeleccionarNudos);
        dialogos.emplace_back(new frmEps);
        dialogos.emplace_back(new frmGraRiesgo);
        for (auto& d : dialogos) {
            SCOPED_TRACE(d->metaObject()->className() + std::string(" ") + std::to_string(idioma));
            d->show();
            // Lets pending layout and show events run before the sizes are read.
            QApplication::processEvents();
            EXPECT_EQ(d->minimumSize(), d->maximumSize());
            EXPECT_EQ(d->size(), d->minimumSize());
            // d refers to the vector's own element, so comparing addresses compares positions:
            // indexes 0 to 2 are exempt and the about box is index 3. Inserting or reordering
            // dialogs above moves this boundary.
            if (&d >= &dialogos[3]) {
                EXPECT_TRUE(d->windowFlags().testFlag(Qt::CustomizeWindowHint));
                EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
                EXPECT_FALSE(d->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            }
            d->hide();
        }
    }
    // The language is a global that outlives the loop, which ends with it at 2.
    gIdioma = 1;
}

TEST_F(PruebaDialogos, AvisoDeResultadosAntiguos) {
    frmAvisoResul d;
    d.show();
    EXPECT_EQ(d.windowTitle(), fT(1351) + "  ");
    EXPECT_EQ(d.Lelija->text(), fT(1754) + "\n" + fT(1755) + "\n\n" + fT(1756) + "\n" + fT(1757));
    d.CBsim->click();
    EXPECT_EQ(gExito, 1);
    EXPECT_TRUE(d.isHidden());
    d.show();
    d.CBcancelar->click();
    EXPECT_EQ(gExito, 0);
    // Set to 1 so that the 0 left by reject is a visible change.
    gExito = 1;
    d.show();
    d.reject();
    EXPECT_EQ(gExito, 0);
}

TEST_F(PruebaDialogos, PathsDeProgramasAuxiliares) {
    gProgramasAux = {"/a", "/b", "/c", "/d", "/e"};
    frmPaths d;
    d.show();
    EXPECT_EQ(d.Text1[4]->text(), "/e");
    // Character 0x26 is the ampersand, Qt's mnemonic marker in captions; the title is expected
    // without it.
    EXPECT_EQ(d.windowTitle(), QString("  " + fT(138)).remove(QChar(0x26)));
    EXPECT_EQ(d.cbExplo[2]->toolTip(), fT(139));

    // A cancelled browse leaves the row; a chosen program fills it.
    d.cbExplo[0]->click();
    // No file answer has been queued yet, which the browse takes as a cancel; the path pushed
    // below answers the second click.
    EXPECT_EQ(d.Text1[0]->text(), "/a");
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, "Elegir el programa Notepad:");
    interaccion.archivos.push_back(std::string("/usr/bin/editor"));
    d.cbExplo[0]->click();
    EXPECT_EQ(d.Text1[0]->text(), "/usr/bin/editor");

    // Cancel: nothing changes, and the next showing offers the old paths.
    d.CBcancelar->click();
    EXPECT_TRUE(d.isHidden());
    // The row already read "/usr/bin/editor", yet the global list keeps "/a": edits stay in the
    // boxes until accepted.
    EXPECT_EQ(gProgramasAux[0], "/a");
    EXPECT_FALSE(fExisteArchivo(gArchIni));
    d.show();
    EXPECT_EQ(d.Text1[0]->text(), "/a");

    // Accept: five lines, an empty one included.
    d.Text1[1]->clear();
    d.CBaceptar->click();
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(gProgramasAux, (std::array<std::string, 5>{"/a", "", "/c", "/d", "/e"}));
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(gArchIni, bytes));
    // The emptied second path still writes its line ending, so "/c" stays on the third line and no
    // later path moves up a slot.
    EXPECT_EQ(bytes, "/a\r\n\r\n/c\r\n/d\r\n/e\r\n");

    // A paths file that cannot be written: reported, the dialog stays, nothing changes.
    gArchIni = carpeta.string();
    // The paths file name now points at a folder, which cannot be opened for writing, so accepting
    // must fail.
    d.show();
    d.Text1[2]->setText("/nuevo");
    d.CBaceptar->click();
    EXPECT_FALSE(d.isHidden());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Critico);
    EXPECT_EQ(gProgramasAux[2], "/c");
    d.hide();
}

}  // namespace
}  // namespace velk::prueba
