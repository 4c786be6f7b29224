#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>

#include "core/base/interaccion.h"
#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"
#include "core/session/abrir.h"
#include "core/session/reiniciar_caso.h"
#include "gui/scheme/vista_esquema.h"
#include "support/rutas_prueba.h"

namespace velk {
namespace {

// The demonstration case of samples/ drawn by the scheme view, on screen and for the
// printer.
class DemostracionDibujada : public ::testing::Test {
protected:
    void SetUp() override {
        pReiniciarCaso();
        pUsarInteraccion(&interaccion);
    }
    void TearDown() override {
        pUsarInteraccion(nullptr);
        pReiniciarCaso();
    }

    // Whether a pixel of exactly `color` lies within `radio` pixels of `centro`.
    static bool fColorCerca(const QImage& img, QPointF centro, int radio, const QColor& color) {
        for (int dx = -radio; dx <= radio; ++dx)
            for (int dy = -radio; dy <= radio; ++dy) {
                QPoint p(static_cast<int>(std::lround(centro.x())) + dx, static_cast<int>(std::lround(centro.y())) + dy);
                if (img.rect().contains(p) && img.pixelColor(p) == color) return true;
            }
        return false;
    }

    InteraccionGuionada interaccion;
};

TEST_F(DemostracionDibujada, EmbalseYConexionDeCentralEnSusColores) {
    auto r = fAbrirCaso(std::string(VELK_SOURCE_DIR) + "/samples/cuenca-demostracion/Cuenca.rhs");
    ASSERT_TRUE(r) << r.mensaje;
    VistaEsquema vista;
    vista.resize(800, 600);
    vista.pVistaTotal();
    vista.pRedibujar();
    EXPECT_TRUE(interaccion.mostrados.empty());

    // A reservoir: the top edge of its triangle, 0.575 S above its centre, left of its
    // number.
    long embalse = 0, red = 0;
    for (long i = 1; i <= gNumNudosDibujo && embalse == 0; ++i)
        if (gClaseNudo[i] == 10 && gTipoNudoRed(0, ++red) == 2) embalse = i;
    ASSERT_GT(embalse, 0);
    // A line from a node to a hydro plant, at the middle of its points 3 and 4.
    long conexion = 0;
    for (long j = 1; j <= gNumLineasDibujo && conexion == 0; ++j)
        if (gClaseLinea[j] == 11 || gClaseLinea[j] == 12) conexion = j;
    ASSERT_GT(conexion, 0);
    const QPointF enEmbalse = vista.fAPixeles(gCoordNudos(1, embalse) - 0.6 * gTamSimbolo,
                                              gCoordNudos(2, embalse) + 0.575 * gTamSimbolo);
    const QPointF enConexion = vista.fAPixeles((gPuntosLineas(5, conexion) + gPuntosLineas(7, conexion)) / 2,
                                               (gPuntosLineas(6, conexion) + gPuntosLineas(8, conexion)) / 2);

    QImage pantalla = vista.fImagen(QSize(800, 600), false);
    EXPECT_TRUE(fColorCerca(pantalla, enEmbalse, 2, QColor(250, 0, 0)));
    EXPECT_TRUE(fColorCerca(pantalla, enConexion, 2, QColor(255, 130, 0)));
    EXPECT_EQ(pantalla.pixelColor(2, 2), QColor(255, 255, 255));

    // The printed page shows the whole scheme in the same colours.
    QImage impresa(600, 800, QImage::Format_RGB32);
    {
        QPainter p(&impresa);
        vista.pImprimir(p, 600, 800, false);
    }
    bool rojo = false, naranja = false;
    for (int y = 0; y < impresa.height(); ++y)
        for (int x = 0; x < impresa.width(); ++x) {
            rojo = rojo || impresa.pixelColor(x, y) == QColor(250, 0, 0);
            naranja = naranja || impresa.pixelColor(x, y) == QColor(255, 130, 0);
        }
    EXPECT_TRUE(rojo);
    EXPECT_TRUE(naranja);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

}  // namespace
}  // namespace velk
