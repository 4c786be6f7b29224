#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <fstream>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/imagenes.h"
#include "gui/scheme/frmImagenes.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

TEST_F(PruebaVelk, ImagenesDeFondoSeAgreganAplicanYSeRecuerdan) {
    gCarpetaCaso = carpetaTexto();
    const std::string png = carpetaTexto() + "mapa.png";
    ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(QString::fromStdString(png)));
    const std::string emf = carpetaTexto() + "plano.emf";
    std::ofstream(emf) << "no picture";

    frmImagen f;
    f.show();
    // Without images the opening leaves "Ocultar imágen" as it was.
    EXPECT_FALSE(f.CBocultarTodas->isChecked());
    // A file that is no picture the platform loads (an EMF file): named, no entry.
    interaccion.archivos.push_back(emf);
    f.Carchivo->click();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1415) + emf);
    interaccion.mostrados.clear();
    EXPECT_EQ(f.LBimagenes->count(), 0);
    EXPECT_EQ(gNumImagenes, 0);
    EXPECT_EQ(gModificado, 0);
    // The chooser offers only the kinds of picture that load here.
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    const std::string& filtro = interaccion.pedidosArchivo[0].filtro;
    EXPECT_NE(filtro.find("Imágenes JPEG (*.jpg)|*.jpg|"), std::string::npos) << filtro;
    EXPECT_NE(filtro.find("Imágenes BMP (*.bmp)|*.bmp|"), std::string::npos) << filtro;
    EXPECT_EQ(filtro.find("emf"), std::string::npos) << filtro;
    EXPECT_EQ(filtro.find("wmf"), std::string::npos) << filtro;
    // A picture of the case folder is listed by its name; its size is recorded.
    interaccion.archivos.push_back(png);
    f.Carchivo->click();
    ASSERT_EQ(f.LBimagenes->count(), 1);
    EXPECT_EQ(f.LBimagenes->item(0)->text(), QString("mapa.png"));
    EXPECT_EQ(gImagenArchivo[1], png);
    EXPECT_DOUBLE_EQ(gImagenParam(1, kImagenAlto), 30);
    EXPECT_DOUBLE_EQ(gImagenParam(1, kImagenAncho), 40);
    EXPECT_EQ(gModificado, -1);

    // A never applied image shows zoom 1.
    f.LBimagenes->setCurrentRow(0);
    f.LBimagenes_Click(0);
    EXPECT_EQ(f.TBcoord[2]->text(), QString("1.00"));
    EXPECT_TRUE(f.CBocultarTodas->isChecked());
    f.TBcoord[0]->setText("-100");
    f.TBcoord[1]->setText("250.5");
    f.TBcoord[2]->setText("2");
    f.CBocultarTodas->setChecked(false);
    int redibujos = 0;
    QObject::connect(&f, &frmImagen::esquemaCambiado, [&] { ++redibujos; });
    f.CBaplicar->click();
    EXPECT_EQ(redibujos, 1);
    EXPECT_EQ(gImagenActual, 1);
    EXPECT_DOUBLE_EQ(gImagenRect[3], 80);
    EXPECT_DOUBLE_EQ(gImagenRect[4], -60);
    EXPECT_DOUBLE_EQ(gImagenParam(1, kImagenX), -100);

    // The next opening lists full paths and shows the applied image's values.
    f.CBcancelar->click();
    f.show();
    EXPECT_EQ(f.LBimagenes->item(0)->text().toStdString(), png);
    EXPECT_FALSE(f.CBocultarTodas->isChecked());
    EXPECT_EQ(f.TBcoord[0]->text(), QString("-100"));
    EXPECT_EQ(f.TBcoord[1]->text(), QString(" 250.5"));
    // Letters are not accepted in the coordinate boxes.
    f.TBcoord[0]->clear();
    QTest::keyClicks(f.TBcoord[0], "1a");
    EXPECT_EQ(f.TBcoord[0]->text(), QString("1"));
    f.TBcoord[0]->setText("-100");

    // TIFF and JPEG pictures load too.
    for (const char* nombre : {"orto.tif", "foto.jpg"}) {
        const std::string ruta = carpetaTexto() + nombre;
        ASSERT_TRUE(QImage(8, 6, QImage::Format_RGB32).save(QString::fromStdString(ruta)));
        interaccion.archivos.push_back(ruta);
        f.Carchivo->click();
    }
    EXPECT_EQ(gNumImagenes, 3);
    EXPECT_DOUBLE_EQ(gImagenParam(3, kImagenAncho), 8);

    // A missing file: message 1500.
    gImagenArchivo[1] = carpetaTexto() + "no-existe.png";
    interaccion.mostrados.clear();
    f.LBimagenes_Click(0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1500));

    // A listed file that is there but is no readable picture: named, and the dialog
    // stays as it was.
    gImagenArchivo[2] = emf;
    f.TBcoord[0]->setText("5");
    f.CBocultarTodas->setChecked(false);
    interaccion.mostrados.clear();
    f.LBimagenes_Click(1);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1415) + emf);
    EXPECT_EQ(f.TBcoord[0]->text(), QString("5"));
    EXPECT_FALSE(f.CBocultarTodas->isChecked());

    // "Eliminar" removes only a selected entry.
    f.LBimagenes->setCurrentRow(2);
    f.LBimagenes->currentItem()->setSelected(false);
    f.CBeliminarArch->click();
    EXPECT_EQ(gNumImagenes, 3);
    EXPECT_EQ(f.LBimagenes->count(), 3);
    f.LBimagenes->currentItem()->setSelected(true);
    f.CBeliminarArch->click();
    EXPECT_EQ(gNumImagenes, 2);
    EXPECT_EQ(f.LBimagenes->count(), 2);

    // A case closed: the next opening lists nothing.
    f.CBcancelar->click();
    gNumImagenes = 0;
    f.show();
    EXPECT_EQ(f.LBimagenes->count(), 0);
}

}  // namespace
}  // namespace velk
