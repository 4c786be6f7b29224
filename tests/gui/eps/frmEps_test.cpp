// The EPS options dialog: defaults, what "Aceptar", "Cancelar" and Esc store, the
// refused values, the captions; and the scheme window's EPS command.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/base/archivos.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/eps/esquema_eps.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/tablas_dxf.h"
#include "core/session/caso_demostracion.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/eps/frmEps.h"
#include "gui/scheme/frmOrugc.h"
#include "support/teclas_qt.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class PruebaFrmEps : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
        pReiniciarOpcionesEps();
        gEPStamElem = 1;  // to see that "Aceptar" stores
        gArchEpsEsquema.clear();
    }
    void TearDown() override {
        frmEps::pDescargar();
        QApplication::processEvents();
        frmOrugc::ganchos = {};
        gArchEpsEsquema.clear();
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
        gRadioSimbolo = 0;
        PruebaApp::TearDown();
    }
};

TEST_F(PruebaFrmEps, DefectosAceptados) {
    frmEps* d = frmEps::fInstancia();
    EXPECT_EQ(frmEps::fInstancia(), d);
    // The fields as the dialog loads, hidden ones too: each shows what its option
    // keeps (the letter size 1.1 times 15, kept as 16).
    const char* textos[7] = {"16", "15", "1.8", "2", "10", "400", "1"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(d->tOpciones1[i]->text(), textos[i]) << i;
    EXPECT_FALSE(d->tOpciones1[4]->isVisibleTo(d));
    EXPECT_TRUE(d->obNombre[1]->isChecked());
    EXPECT_TRUE(d->tOpciones1[0]->alignment() & Qt::AlignRight);
    gExito = 0;
    d->show();
    d->CBaceptar_Click();
    EXPECT_EQ(gExito, 1);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(gEPStamLetra, 16);
    EXPECT_EQ(gEPStamElem, 15);
    EXPECT_DOUBLE_EQ(gEPSgrosorLineas, 1.8);
    EXPECT_DOUBLE_EQ(gEPSgrosorSimbolos, 2);
    EXPECT_DOUBLE_EQ(gEPSescala, 1);
    EXPECT_EQ(gEPSsimbolosRellenos, "NO");
    EXPECT_EQ(gEPSnombreCondu, "NO");
    EXPECT_DOUBLE_EQ(gRadioSimbolo, 24);
    // What the exports' tests take as the dialog accepted unchanged.
    const OpcionesEps aceptadas = gOpcionesEps;
    pOpcionesEpsDelDialogo();
    EXPECT_TRUE(gOpcionesEps == aceptadas);

    // Edited: element size 20, a comma width, filled symbols, names "Si".
    d->tOpciones1[1]->setText("20");
    d->tOpciones1[2]->setText("2,2");
    d->tOpciones1[0]->setText("18.0");
    d->Check1->setChecked(true);
    d->obNombre[0]->setChecked(true);
    d->CBaceptar_Click();
    EXPECT_DOUBLE_EQ(gRadioSimbolo, 32);
    EXPECT_DOUBLE_EQ(gEPSgrosorLineas, 2.2);
    EXPECT_EQ(gEPStamLetra, 18);
    EXPECT_EQ(gEPSsimbolosRellenos, "SI");
    EXPECT_EQ(gEPSnombreCondu, "SI");
}

TEST_F(PruebaFrmEps, ValoresRechazados) {
    frmEps* d = frmEps::fInstancia();
    // A number below its bound names the box; a text that is no number gets the
    // number message.
    for (const char* campo : {"abc", "0", "-3"}) {
        interaccion.pLimpiar();
        gExito = 0;
        d->tOpciones1[1]->setText(campo);
        d->CBaceptar_Click();
        EXPECT_EQ(gExito, 0) << campo;
        EXPECT_EQ(gEPStamElem, 1) << campo;
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << campo;
        if (std::string(campo) == "abc") {
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
            continue;
        }
        EXPECT_NE(interaccion.mostrados[0].texto.find(fTexto(1361)), std::string::npos);
        EXPECT_NE(interaccion.mostrados[0].texto.find(d->lOpciones1[1]->text().toStdString()), std::string::npos);
    }
    d->tOpciones1[1]->setText("15");
    d->tOpciones1[3]->setText("-1");
    interaccion.pLimpiar();
    d->CBaceptar_Click();
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
}

// A size or a position is a whole number of 16 bits: a fraction or a number beyond
// is refused with the number message and the box shows its text from before again,
// whether "Aceptar" is pressed or the box is left; what the box takes is stored as
// typed.
TEST_F(PruebaFrmEps, UnTamanoOUnaPosicionNoEnteraSeRechaza) {
    frmEps* d = frmEps::fInstancia();
    d->show();
    QApplication::processEvents();
    const struct {
        int campo;
        const char* texto;
    } rechazados[] = {
        {0, "1.5"}, {0, "16.5"}, {1, "2.5"}, {1, "1.095"}, {1, "40000"}, {0, "32768"},
        {4, "40000"}, {5, "-40000"}, {4, "10.5"}, {1, "+-5"},
    };
    for (const auto& r : rechazados) {
        const QString antes = d->tOpciones1[r.campo]->text();
        interaccion.pLimpiar();
        gExito = 0;
        d->tOpciones1[r.campo]->setText(r.texto);
        d->CBaceptar_Click();
        EXPECT_EQ(gExito, 0) << r.texto;
        EXPECT_EQ(gEPStamElem, 1) << r.texto;
        EXPECT_EQ(d->tOpciones1[r.campo]->text(), antes) << r.texto;
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << r.texto;
        // A fraction gets the whole-number message, any other refusal the number message.
        const bool fraccion = fNumeroTecleado(r.texto).has_value() && !fNumeroEntero(*fNumeroTecleado(r.texto));
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(fraccion ? kMensajeEntero : kMensajeNumero)) << r.texto;
    }
    // Taken: whole numbers in any form the rule reads; the widths keep fractions.
    const struct {
        int campo;
        const char* texto;
    } tomados[] = {{0, "20.0"}, {1, "32767"}, {4, "-32768"}, {5, "40,0"}, {2, "2.25"}};
    for (const auto& t : tomados) d->tOpciones1[t.campo]->setText(t.texto);
    interaccion.pLimpiar();
    d->CBaceptar_Click();
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gEPStamLetra, 20);
    EXPECT_EQ(gEPStamElem, 32767);
    EXPECT_EQ(gEPSposX, -32768);
    EXPECT_EQ(gEPSposY, 40);
    EXPECT_DOUBLE_EQ(gEPSgrosorLineas, 2.25);

    // Typed and left: the box gets its text back, the message once the focus moved.
    d->show();
    d->activateWindow();
    d->tOpciones1[1]->setFocus();
    QApplication::processEvents();
    d->tOpciones1[1]->selectAll();
    QTest::keyClicks(d->tOpciones1[1], "2.5");
    EXPECT_EQ(d->tOpciones1[1]->text(), "2.5");
    interaccion.pLimpiar();
    d->tOpciones1[2]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(d->tOpciones1[1]->text(), "32767");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeEntero));
}

TEST_F(PruebaFrmEps, CancelarYEscape) {
    frmEps* d = frmEps::fInstancia();
    d->tOpciones1[1]->setText("30");
    gExito = 0;
    d->CBcancelar_Click();
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gEPStamElem, 1);
    // Cancel keeps the texts for the next time.
    EXPECT_EQ(frmEps::fInstancia()->tOpciones1[1]->text(), "30");
    // Esc unloads: the next time shows the defaults.
    d->show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &esc);
    QApplication::processEvents();
    EXPECT_EQ(gEPStamElem, 1);
    EXPECT_EQ(frmEps::fInstancia()->tOpciones1[1]->text(), "15");
}

// A text refused, left in a box by "Cancelar", does not come back with the dialog:
// the next "Aceptar", with a value typed elsewhere, stores.
TEST_F(PruebaFrmEps, CancelarNoGuardaLoRechazado) {
    frmEps* d = frmEps::fInstancia();
    d->show();
    QApplication::processEvents();
    d->tOpciones1[0]->setFocus();
    d->tOpciones1[0]->selectAll();
    pTeclas(d->tOpciones1[0], "2.5");
    interaccion.pLimpiar();
    d->CBcancelar_Click();
    QApplication::processEvents();
    EXPECT_EQ(d->tOpciones1[0]->text(), "16");
    d->show();
    QApplication::processEvents();
    d->tOpciones1[2]->setText("2.2");
    gExito = 0;
    d->CBaceptar_Click();
    EXPECT_EQ(gExito, 1);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gEPStamLetra, 16);
    EXPECT_EQ(gEPSgrosorLineas, 2.2);
}

TEST_F(PruebaFrmEps, RotulosEnTresIdiomas) {
    for (int idioma : {1, 2, 3}) {
        gIdioma = idioma;
        frmEps* d = frmEps::fInstancia();
        d->show();
        QApplication::processEvents();
        EXPECT_EQ(d->windowTitle().toStdString(), fTexto(830) + "  ") << idioma;
        EXPECT_EQ(d->CBaceptar->text().toStdString(), fTexto(3));
        EXPECT_EQ(d->lOpciones1[2]->text().toStdString(), fTexto(835));
        EXPECT_EQ(d->obNombre[1]->text().toStdString(), fTexto(31));
        d->hide();
    }
    gIdioma = 1;
}

TEST_F(PruebaFrmEps, ComandoDelEsquema) {
    const std::string caso = (carpeta / "caso").string() + "/";
    fs::create_directories(caso);
    ASSERT_TRUE(fGuardarCasoDemostracion(caso));
    frmMain* f = fIniciar("", [](frmMain& m) { pConectarShell(m); });
    interaccion.archivos.push_back(caso + "Cuenca.rhs");
    f->mnuArchAbrir->trigger();
    interaccion.pLimpiar();
    auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->mnuExportarEPS->isEnabled());

    // Cancelled in the dialog: nothing written.
    const std::string ruta = caso + "Cuenca.eps";
    interaccion.archivos.push_back(ruta);
    QTimer::singleShot(0, [] { frmEps::fInstancia()->CBcancelar_Click(); });
    e->mnuExportarEPS->trigger();
    EXPECT_FALSE(fExisteArchivo(ruta));
    EXPECT_TRUE(interaccion.mostrados.empty());
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].filtro, "Encapsulated postcript (*.eps)|*.eps");
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, fTexto(1726));

    // Accepted: the file and the message.
    interaccion.pLimpiar();
    interaccion.archivos.push_back(ruta);
    QTimer::singleShot(0, [] { frmEps::fInstancia()->CBaceptar_Click(); });
    e->mnuExportarEPS->trigger();
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(ruta, bytes));
    EXPECT_EQ(bytes.substr(0, 23), "%!PS-Adobe-3.0 EPSF-3.0");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Archivo " + ruta + "\n  creado exitosamente. !!");
    EXPECT_EQ(gArchEpsEsquema, ruta);
}

}  // namespace
}  // namespace velk::prueba
