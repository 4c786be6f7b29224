#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/base/textos.h"
#include "core/case/series_util.h"
#include "core/case/series_conversion.h"
#include "core/case/tablas.h"
#include "gui/app/frmConvertirApo.h"
#include "prueba_app.h"
#include "support/fixture.h"

namespace velk {
namespace {

class FrmConvertirApo : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarOpcionesConvApo();
    }
    void TearDown() override {
        pReiniciarOpcionesConvApo();
        PruebaVelk::TearDown();
    }
    static QComboBox* lista(QWidget& w, const char* nombre) {
        return w.findChild<QComboBox*>(QString::fromUtf8(nombre));
    }
};

TEST_F(FrmConvertirApo, AceptarEnseguidaGuardaLosValoresIniciales) {
    gMesInicial = 10;
    frmConvertirApo f;
    ASSERT_NE(lista(f, "LBmesIni"), nullptr);
    ASSERT_NE(lista(f, "cbFormatoAño"), nullptr);
    EXPECT_EQ(lista(f, "LBmesIni")->count(), 12);
    EXPECT_EQ(lista(f, "LBmesIni")->itemText(0).toStdString(), fTexto(60));
    EXPECT_EQ(lista(f, "cbSeparador")->itemText(0).toStdString(), fTexto(882));
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Opciones para el archivo resultante"));
    f.show();
    EXPECT_EQ(f.findChild<QLabel*>("LmesIni")->text().toStdString(), fTexto(883));
    EXPECT_EQ(f.findChild<QPushButton*>("CBcontinuar")->text().toStdString(), fTexto(15));

    f.findChild<QPushButton*>("CBcontinuar")->click();
    EXPECT_EQ(gExito, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(gOpcionesConvApoFijadas);
    EXPECT_EQ(gOpcionesConvApo[1], 10);
    EXPECT_EQ(gOpcionesConvApo[2], 0);
    EXPECT_EQ(gOpcionesConvApo[3], 1);
    EXPECT_EQ(gOpcionesConvApo[4], 0);
}

TEST_F(FrmConvertirApo, EligeMesesYCancelarConservaLoAnterior) {
    frmConvertirApo f;
    struct Caso {
        int posicion, mes;
    } casos[] = {{0, 1}, {11, 12}};
    for (const auto& c : casos) {
        lista(f, "LBmesIni")->setCurrentIndex(c.posicion);
        lista(f, "cbFormatoAño")->setCurrentIndex(4);
        lista(f, "cbDecimales")->setCurrentIndex(3);
        f.findChild<QPushButton*>("CBcontinuar")->click();
        EXPECT_EQ(gOpcionesConvApo[1], c.mes);
        EXPECT_EQ(gOpcionesConvApo[2], 4);
        EXPECT_EQ(gOpcionesConvApo[4], 3);
    }
    lista(f, "LBmesIni")->setCurrentIndex(4);
    f.show();
    f.findChild<QPushButton*>("CBcancelar")->click();
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gOpcionesConvApo[1], 12);
    f.show();
    f.reject();  // Esc
    EXPECT_EQ(gExito, 0);
    EXPECT_FALSE(f.isVisible());

    // A dialog made again offers the choices last accepted.
    frmConvertirApo otra;
    EXPECT_EQ(lista(otra, "LBmesIni")->currentIndex(), 11);
    EXPECT_EQ(lista(otra, "cbFormatoAño")->currentIndex(), 4);
}

TEST_F(FrmConvertirApo, ElMenuDelEsquemaConvierteSoloSiSeAcepta) {
    // Cancelled: no file is asked for.
    QTimer::singleShot(0, [] { fFrmConvertirApo().findChild<QPushButton*>("CBcancelar")->click(); });
    mnuHerrConvertirApo1_Click(2, nullptr, "");
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());

    // Accepted: the conversion asks for its file (here cancelled).
    QTimer::singleShot(0, [] { fFrmConvertirApo().findChild<QPushButton*>("CBcontinuar")->click(); });
    mnuHerrConvertirApo1_Click(2, nullptr, "");
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_TRUE(gOpcionesConvApoFijadas);

    mnuHerrConvertirApo1_Click(3, nullptr, "");  // the separator does nothing
    pConvertirApoMenuPrincipal(1, nullptr, "");  // no dialog first
    EXPECT_EQ(interaccion.pedidosArchivo.size(), 2u);
    EXPECT_EQ(interaccion.pedidosArchivo[1].titulo, fTexto(1729));
}

// The main window's conversion, which shows no options dialog, run before the dialog was
// ever accepted: the file is written with the choices the dialog offers at once (the
// case's first month, years as "1971", TAB, one decimal), not with the empty options,
// whose first month names no month.
class ConversionMenuPrincipal : public prueba::PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        pReiniciarOpcionesConvApo();
    }
    void TearDown() override {
        pReiniciarOpcionesConvApo();
        PruebaApp::TearDown();
    }
};

TEST_F(ConversionMenuPrincipal, AntesDeAceptarLasOpcionesUsaLasDelDialogo) {
    const std::string uno = (carpeta / "uno.apo").string(), dos = (carpeta / "dos.apo").string();
    prueba::pEscribir(uno, prueba::fLineasTabla(1950, 3));
    prueba::pEscribir(dos, prueba::fLineasTabla(1950, 3));
    frmMain* f = fIniciar();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(gMesInicial, 10);
    interaccion.archivos = {uno, dos};  // the third file dialog is cancelled
    f->mnuHerrConvertirApo1[2]->trigger();
    EXPECT_FALSE(gOpcionesConvApoFijadas);
    const auto l = prueba::fLeer(carpeta / "AportaCol.apo");
    ASSERT_EQ(l.size(), 5u + 36u);
    EXPECT_EQ(l[5], "1950\t10\t51.0\t51.0");  // October, as the case's first month
    EXPECT_EQ(l[8], "1951\t 1\t54.0\t54.0");
    EXPECT_EQ(l[17].rfind("1951\t10\t", 0), 0u);  // twelve rows a year
}

}  // namespace
}  // namespace velk
