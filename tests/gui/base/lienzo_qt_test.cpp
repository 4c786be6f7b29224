/*
 * Draws on a 200 by 100 pixel image through a scale whose y axis points up, then checks single
 * pixels.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "core/base/colores.h"
#include "gui/base/lienzo_qt.h"

namespace velk {
namespace {

TEST(LienzoQt, PintaEnUnidadesDeUsuarioConYHaciaArriba) {
    QImage imagen(200, 100, QImage::Format_RGB32);
    {
        QPainter p(&imagen);
        LienzoQt l(p, 200, 100);
        l.pEscala(0, 100, 200, -100);  // y grows upwards
        l.pLimpiar();
        l.pAnchoLapiz(3);
        // Pixel row is 100 minus y, so y from 90 to 70 covers rows 10 to 30.
        l.pRectangulo(10, 90, 30, 70, fRGB(255, 0, 0), true);
        l.pLinea(100, 10, 190, 10, fRGB(0, 0, 255));
    }
    EXPECT_EQ(imagen.pixelColor(20, 20), QColor(255, 0, 0));   // near the top
    EXPECT_EQ(imagen.pixelColor(150, 90), QColor(0, 0, 255));  // near the bottom
    EXPECT_EQ(imagen.pixelColor(150, 20), QColor(255, 255, 255));
}

}  // namespace
}  // namespace velk
