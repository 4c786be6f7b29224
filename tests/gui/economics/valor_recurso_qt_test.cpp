// The resource-value panel, the bar command and the delta dialog, and the conversion
// command, offscreen on the demonstration case.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <filesystem>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/economics/valor_recurso.h"
#include "core/scheme/nombres_arch.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/economics/valor_recurso_qt.h"
#include "gui/scheme/frmOrugc.h"

namespace velk::prueba {
namespace {

class PanelVMR : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
        pReiniciarValorRecurso();
        pCopiarCasoDemostracion(carpeta / "cuenca");
        f = fIniciar("", pConectarShell);
        interaccion.archivos.push_back((carpeta / "cuenca/Cuenca.rhs").string());
        f->mnuArchAbrir_Click();
        e = dynamic_cast<frmOrugc*>(gFrmOrugc);
        ASSERT_NE(e, nullptr);
        interaccion.pLimpiar();
    }
    void TearDown() override {
        frmSeleccionarNudos::pDescargar();
        frmOrugc::ganchos = {};
        pReiniciarValorRecurso();
        PruebaApp::TearDown();
    }
    static void pTeclear(QWidget* w, const QString& teclas) {
        for (QChar c : teclas) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &k);
        }
    }
    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
};

TEST_F(PanelVMR, PasosTeclasYArchivo) {
    ASSERT_FALSE(e->mnuBarraVMR->isChecked());
    e->mnuBarraVMR->trigger();
    EXPECT_TRUE(e->mnuBarraVMR->isChecked());
    EXPECT_TRUE(e->mnuBarraHerr2->isChecked());  // the side panel came first
    EXPECT_TRUE(f->frVMR->isVisibleTo(f));
    EXPECT_FALSE(f->tbNodosSel->isVisibleTo(f));
    // Steps appear in order.
    f->cbClaseCalculo->setCurrentIndex(5);
    emit f->cbClaseCalculo->activated(5);
    EXPECT_EQ(gClaseCalculoVMR, 11);
    emit f->cbClaseCalculo->activated(7);
    EXPECT_EQ(gClaseCalculoVMR, 13);
    f->cbClaseCalculo->setCurrentIndex(3);
    emit f->cbClaseCalculo->activated(3);
    EXPECT_TRUE(f->tbNodosSel->isVisibleTo(f));
    EXPECT_FALSE(f->tbDelta->isVisibleTo(f));
    pTeclear(f->tbNodosSel, "x-");
    EXPECT_EQ(f->tbNodosSel->text(), "");
    EXPECT_FALSE(f->tbDelta->isVisibleTo(f));
    pTeclear(f->tbNodosSel, "1, 2");
    EXPECT_EQ(f->tbNodosSel->text(), "1, 2");
    EXPECT_TRUE(f->tbDelta->isVisibleTo(f));
    // Pasted text passes the same filter.
    QApplication::clipboard()->setText("3x");
    f->tbNodosSel->paste();
    EXPECT_EQ(f->tbNodosSel->text(), "1, 2");
    f->tbDelta->selectAll();
    pTeclear(f->tbDelta, "-a0.5");
    EXPECT_EQ(f->tbDelta->text(), "0.5");
    EXPECT_TRUE(f->CBfinalVMR->isVisibleTo(f));
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(f->tbDelta, &salida);
    EXPECT_EQ(gDeltaVMR, 0.5);
    f->CBfinalVMR->click();
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, "Archivo " + gArchValRec + "\n  creado exitosamente. !!");
    EXPECT_TRUE(std::filesystem::exists(gArchValRec));

    // Closing unticks the item; the language change keeps the class.
    f->cbCerrarVMR->click();
    EXPECT_FALSE(e->mnuBarraVMR->isChecked());
    EXPECT_FALSE(f->frVMR->isVisibleTo(f));
    f->mnuHerrIdioma_Click(2);
    EXPECT_EQ(gClaseCalculoVMR, 3);
    EXPECT_EQ(f->cbClaseCalculo->currentIndex(), 3);
    f->mnuHerrIdioma_Click(1);

    // Shown again: the file fills the panel.
    pReiniciarValorRecurso();
    f->tbNodosSel->clear();
    e->mnuBarraVMR->trigger();
    EXPECT_TRUE(f->frVMR->isVisibleTo(f));
    EXPECT_EQ(f->tbNodosSel->text(), " 1,  2, ");
    EXPECT_EQ(f->tbDelta->text(), "0.500");
    EXPECT_EQ(f->cbClaseCalculo->currentIndex(), 3);
    EXPECT_TRUE(f->CBfinalVMR->isVisibleTo(f));
    f->grab().save(QString::fromStdString((carpeta / "panel.png").string()));

    // A damaged file: said, and the panel keeps what it held.
    ASSERT_TRUE(fEscribirBytes(gArchValRec, "corto\r\n"));
    interaccion.pLimpiar();
    e->mnuBarraVMR->trigger();
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto,
              "Los datos del archivo " + gArchValRec + " no se leyeron bien.\n Rehaga dicho archivo.");
    EXPECT_EQ(f->tbNodosSel->text(), " 1,  2, ");
}

TEST_F(PanelVMR, DialogoDelta) {
    frmSeleccionarNudos* d = frmSeleccionarNudos::fInstancia();
    f->tbNodosSel->clear();
    d->show();
    EXPECT_EQ(d->tbDelta->text(), "0.100");  // a delta of 0 is shown as 0.1
    EXPECT_FALSE(d->cbAceptar->isEnabled());
    EXPECT_EQ(d->windowTitle().toStdString(), fTexto(1128));
    d->grab().save(QString::fromStdString((carpeta / "delta.png").string()));
    d->tbDelta->clear();
    pTeclear(d->tbDelta, "-1.2.5a");
    EXPECT_EQ(d->tbDelta->text(), "-1.25");
    d->tbDelta->setText("0");
    interaccion.pLimpiar();
    d->cbAceptar_Click();
    std::vector<std::string> textos;
    for (const auto& m : interaccion.mostrados) textos.push_back(m.texto);
    EXPECT_EQ(textos, (std::vector<std::string>{fTexto(1530), fTexto(1531), fTexto(1532)}));
    EXPECT_TRUE(d->isVisible());

    // Accepted: the file is written and the dialog hidden.
    d->hide();
    gClaseCalculoVMR = 0;
    f->tbNodosSel->setText("1");
    d->show();
    EXPECT_TRUE(d->cbAceptar->isEnabled());
    d->tbDelta->setText("2");
    d->cbAceptar_Click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(gDeltaVMR, 2);
    EXPECT_TRUE(std::filesystem::exists(gArchValRec));
    d->cbCancelar_Click();
    EXPECT_EQ(frmSeleccionarNudos::fInstancia(), d);  // "Cancelar" only hides
    d->show();
    d->reject();  // Esc unloads
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(frmSeleccionarNudos::fInstancia(), nullptr);
}

TEST_F(PanelVMR, ConvertirDesdeElMenu) {
    ASSERT_TRUE(e->mnuConvertir->isEnabled());
    interaccion.archivos.push_back((carpeta / "opti/Cuenca.rho").string());
    std::filesystem::create_directories(carpeta / "opti");
    e->mnuConvertir->trigger();
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1742) + "\r" + fTexto(1743));
    EXPECT_EQ(gModo, "Opti");
    EXPECT_TRUE(f->OBopti->isChecked());
    EXPECT_EQ(e->mnuConvertir->text().toStdString(), fTexto(121));
    EXPECT_TRUE(std::filesystem::exists(carpeta / "opti/Cuenca.rho"));
    e->grab().save(QString::fromStdString((carpeta / "convertido.png").string()));
}

}  // namespace
}  // namespace velk::prueba
