#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/base/colores.h"
#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/opciones_esquema.h"
#include "core/session/reiniciar_caso.h"
#include "gui/scheme/vista_esquema.h"

namespace velk {
namespace {

class VistaEsquemaPrueba : public ::testing::Test {
protected:
    void SetUp() override { pReiniciarCaso(); }
    void TearDown() override { pReiniciarCaso(); }

    long pNudo(std::int16_t clase, double x, double y) {
        long i = ++gNumNudosDibujo;
        gClaseNudo[i] = clase;
        gNroNudoEnClase[i] = ++gNumNudosPorClase[clase];
        gCoordNudos(1, i) = x;
        gCoordNudos(2, i) = y;
        gColorNudo[i] = -1;
        return i;
    }
    void pLinea(std::int16_t clase, long a, long b) {
        long j = ++gNumLineasDibujo;
        gClaseLinea[j] = clase;
        gNroLineaEnClase[j] = ++gNumLineasPorClase[clase];
        gColorLinea[j] = -1;
        for (long k = 1; k <= 6; ++k) {
            gPuntosLineas(2 * k - 1, j) = gCoordNudos(1, a) + (k - 1) * (gCoordNudos(1, b) - gCoordNudos(1, a)) / 5;
            gPuntosLineas(2 * k, j) = gCoordNudos(2, a) + (k - 1) * (gCoordNudos(2, b) - gCoordNudos(2, a)) / 5;
        }
    }
    // A reservoir at (100, 300) and a plant connection along y = 100.5, in a view of
    // 400 by 400 units shown at one unit a pixel.
    void pEsquemaPequeno() {
        pNudo(10, 100, 300);
        gTipoNudoRed(0, 1) = 2;
        long n = pNudo(10, 50, 100.5);
        gTipoNudoRed(0, 2) = 1;
        long c = pNudo(3, 350, 100.5);
        pLinea(11, n, c);
        gEtiqNudoTexto[1] = "E-1";
        gEtiqNudoVisible[1] = -1;
        gEtiqNudoTamano[1] = 11;
        gEtiqNudoFuente[1] = "Times New Roman";
        gEtiqNudoPos(1, 1) = 200;
        gEtiqNudoPos(2, 1) = 350;
        vista.resize(400, 400);
        vista.pFijarVista(0, 400, 400, 400);
        vista.pRedibujar();
    }

    VistaEsquema vista;
};

TEST_F(VistaEsquemaPrueba, PintaEnPantallaYEnLaImpresora) {
    pEsquemaPequeno();
    QImage pantalla = vista.fImagen(QSize(400, 400));
    // The top edge of the reservoir triangle (y = 306.9, pen 2) in the reservoir colour.
    EXPECT_EQ(pantalla.pixelColor(92, 93), QColor(250, 0, 0));
    // The connection from a node to a hydro plant in the plant colour.
    EXPECT_EQ(pantalla.pixelColor(200, 299), QColor(255, 130, 0));
    EXPECT_EQ(pantalla.pixelColor(200, 200), QColor(255, 255, 255));
    // The name label is painted by the view: something dark right of its left edge.
    bool texto = false;
    for (int x = 200; x < 230 && !texto; ++x)
        for (int y = 50; y < 65 && !texto; ++y) texto = pantalla.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(texto);

    // The printer gives the same drawing fitted to its page, with the name label.
    QImage impresa(400, 400, QImage::Format_RGB32);
    {
        QPainter p(&impresa);
        vista.pImprimir(p, 400, 400, false);
    }
    bool rojo = false, naranja = false, oscuro = false;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const QColor c = impresa.pixelColor(x, y);
            rojo = rojo || c == QColor(250, 0, 0);
            naranja = naranja || c == QColor(255, 130, 0);
            oscuro = oscuro || c == QColor(0, 0, 0);
        }
    EXPECT_TRUE(rojo);
    EXPECT_TRUE(naranja);
    EXPECT_TRUE(oscuro);
}

TEST_F(VistaEsquemaPrueba, PintarNoCambiaNada) {
    pNudo(2, 100, 300);  // a reservoir of an older scheme: the preparation upgrades it
    vista.resize(400, 400);
    vista.pFijarVista(0, 400, 400, 400);
    vista.pRedibujar();
    EXPECT_EQ(gClaseNudo[1], 10);
    TablasDibujo antes = gTablasDibujo;
    auto opciones = gNumLineasSec;
    for (int i = 0; i < 3; ++i) vista.fImagen(QSize(400, 400));
    EXPECT_TRUE(antes.gClaseNudo == gTablasDibujo.gClaseNudo);
    EXPECT_TRUE(antes.gTipoNudoRed == gTablasDibujo.gTipoNudoRed);
    EXPECT_EQ(opciones, gNumLineasSec);
}

TEST_F(VistaEsquemaPrueba, AciertosEnPixeles) {
    pEsquemaPequeno();
    EXPECT_EQ(vista.fNudoEn(QPointF(101, 101), 10), 1);  // (101, 299) units
    EXPECT_EQ(vista.fNudoEn(QPointF(150, 150), 10), 0);
    EXPECT_EQ(vista.fLineaEn(QPointF(110, 305)), 1);      // near the inner point (110, 100.5)
    auto e = vista.fEtiquetaEn(QPointF(205, 55));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoEtiqueta::Nudo);
    EXPECT_EQ(e->indice, 1);
    EXPECT_FALSE(vista.fEtiquetaEn(QPointF(195, 55)));
    // Handles of a selected node are painted black on its centre.
    vista.pSeleccionar(TipoSeleccion::Nudo, 2);
    QImage img = vista.fImagen(QSize(400, 400));
    EXPECT_EQ(img.pixelColor(50, 299), QColor(0, 0, 0));
}

TEST_F(VistaEsquemaPrueba, NombresOpacosTapanLoQueHayDebajo) {
    pEsquemaPequeno();
    // The reservoir's name laid over the plant connection (row 299).
    gEtiqNudoPos(2, 1) = 105;
    auto naranjas = [this] {
        const QImage img = vista.fImagen(QSize(400, 400), false);
        int n = 0;
        for (int x = 201; x < 215; ++x)
            for (int y = 296; y < 303; ++y) n += img.pixelColor(x, y) == QColor(255, 130, 0);
        return n;
    };
    gEtiquetasOpacas = 0;
    EXPECT_GT(naranjas(), 0);
    gEtiquetasOpacas = -1;
    EXPECT_EQ(naranjas(), 0);
    // The label is painted all the same.
    const QImage img = vista.fImagen(QSize(400, 400), false);
    bool texto = false;
    for (int x = 200; x < 230 && !texto; ++x)
        for (int y = 295; y < 310 && !texto; ++y) texto = img.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(texto);
    gEtiquetasOpacas = 0;
}

}  // namespace
}  // namespace velk
