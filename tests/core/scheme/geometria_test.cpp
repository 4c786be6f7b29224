#include <gtest/gtest.h>

#include <cmath>

#include "core/case/dibujo.h"
#include "core/scheme/geometria.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

class Geometria : public PruebaVelk {
protected:
    void pNudos(std::initializer_list<PuntoLienzo> nudos) {
        gNumNudosDibujo = 0;
        for (const auto& n : nudos) {
            ++gNumNudosDibujo;
            gCoordNudos(1, gNumNudosDibujo) = n.x;
            gCoordNudos(2, gNumNudosDibujo) = n.y;
        }
    }
    void pLinea(double x1, double y1, double x6, double y6) {
        PuntosLinea p;
        pFijarExtremosLinea(x1, y1, x6, y6, p);
        ++gNumLineasDibujo;
        for (long k = 1; k <= 6; ++k) {
            gPuntosLineas(2 * k - 1, gNumLineasDibujo) = p[k].x;
            gPuntosLineas(2 * k, gNumLineasDibujo) = p[k].y;
        }
    }
};

TEST_F(Geometria, NudoCercano) {
    pNudos({{0, 0}, {10, 0}, {-10, 0}, {100, 100}});
    struct Caso {
        double tol, x, y;
        int encontrado, nudo;
        double xs, ys, d;
    } casos[] = {
        {90000, 5, 0, 1, 1, 0, 0, 5},       // tie between 1 and 2: the lower index
        {90000, 9, 1, 1, 2, 10, 0, std::hypot(1, 1)},
        {5, 5, 0, 0, 0, 5, 0, kSinDistancia},  // exactly at the tolerance: no hit
        {5.01, 5, 0, 1, 1, 0, 0, 5},
        {20, 60, 60, 0, 0, 60, 60, kSinDistancia},  // nothing near: the click itself
        {90000, 99, 99, 1, 4, 100, 100, std::hypot(1, 1)},
        // The distance is the root of dx squared plus dy squared: from (-0.1, -0.1) to
        // node 1 that is 0.14142135623730953 (a hypot gives one bit less), so at that
        // tolerance it is no hit.
        {0.14142135623730953, -0.1, -0.1, 0, 0, -0.1, -0.1, kSinDistancia},
        {0.15, -0.1, -0.1, 1, 1, 0, 0, 0.14142135623730953},
    };
    for (const auto& c : casos) {
        double xs = -1, ys = -1, d = -1;
        std::int16_t enc = 7, nudo = 7;
        pBuscarNudoCercano(c.tol, c.x, c.y, xs, ys, gCoordNudos, gNumNudosDibujo, enc, nudo, d);
        EXPECT_EQ(enc, c.encontrado) << c.x << "," << c.y << " tol " << c.tol;
        EXPECT_EQ(nudo, c.nudo) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(xs, c.xs);
        EXPECT_DOUBLE_EQ(ys, c.ys);
        EXPECT_DOUBLE_EQ(d, c.d);
    }
}

TEST_F(Geometria, AjustarANudoDejaElNudoSinAcierto) {
    pNudos({{0, 0}, {50, 50}});
    double xs, ys;
    std::int16_t enc = 5, nudo = 9;
    pAjustarANudo(10, 48, 47, xs, ys, gCoordNudos, 2, enc, nudo);
    EXPECT_EQ(enc, 1);
    EXPECT_EQ(nudo, 2);
    EXPECT_EQ(xs, 50);
    EXPECT_EQ(ys, 50);
    pAjustarANudo(10, 25, 25, xs, ys, gCoordNudos, 2, enc, nudo);
    EXPECT_EQ(enc, 0);
    EXPECT_EQ(nudo, 2);  // untouched
    EXPECT_EQ(xs, 25);
    EXPECT_EQ(ys, 25);
}

TEST_F(Geometria, LineaCercanaPorSusPuntosInteriores) {
    pLinea(0, 0, 500, 0);      // inner points at 100, 200, 300, 400
    pLinea(0, 100, 500, 100);  // the same 100 higher
    pLinea(0, 50, 500, 50);    // between them
    struct Caso {
        double x, y;
        int encontrado, linea;
        double d;
    } casos[] = {
        {100, 25, 1, 1, 25},      // lines 1 and 3 at 25: the lower index
        {200, 80, 1, 2, 20},
        {100, 50, 1, 1, 50},      // on an inner point of line 3: that line does not count
        {0, 0, 0, 0, kSinDistancia},    // on the start node, 100 from the first inner point
        {150, 50, 1, 3, 50},
        {100, -60, 0, 0, kSinDistancia},  // exactly 60: no hit
        // Root of the squares just under 60 (a hypot rounds it to 60): a hit.
        {100.5, -59.997916630496427, 1, 1, 59.999999999999993},
    };
    for (const auto& c : casos) {
        double tol = 5;
        std::int16_t enc = 9, linea = 9;
        PuntosLinea p;
        p[1] = {-1, -1};
        double d = -1;
        pBuscarLineaCercana(tol, c.x, c.y, gNumLineasDibujo, enc, linea, p, d);
        EXPECT_EQ(tol, 60.0);
        EXPECT_EQ(enc, c.encontrado) << c.x << "," << c.y;
        EXPECT_EQ(linea, c.linea) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(d, c.d) << c.x << "," << c.y;
        if (c.encontrado) {
            EXPECT_EQ(p[6].x, 500);
            EXPECT_EQ(p[6].y, gPuntosLineas(12, c.linea));
        } else {
            EXPECT_EQ(p[1].x, -1);  // untouched
        }
    }
}

TEST_F(Geometria, ExtremosYExtension) {
    PuntosLinea p;
    pFijarExtremosLinea(0, 0, 10, 5, p);
    double esperados[][2] = {{0, 0}, {2, 1}, {4, 2}, {6, 3}, {8, 4}, {10, 5}};
    for (long k = 1; k <= 6; ++k) {
        EXPECT_DOUBLE_EQ(p[k].x, esperados[k - 1][0]);
        EXPECT_DOUBLE_EQ(p[k].y, esperados[k - 1][1]);
    }

    double iz, ar = 0, de = 0, ab;
    pExtensionEsquema(iz, ar, de, ab, 60);
    EXPECT_EQ(iz, kSinExtension);
    EXPECT_EQ(ab, kSinExtension);
    for (auto orden : {std::pair{100.0, 50.0}, std::pair{50.0, 100.0}}) {
        pNudos({{orden.first, 20}, {orden.second, 30}});
        ar = 0, de = 0;
        pExtensionEsquema(iz, ar, de, ab, 60);
        EXPECT_EQ(iz, -10);
        EXPECT_EQ(de, 160);
        EXPECT_EQ(ab, -40);
        EXPECT_EQ(ar, 90);
    }
    ar = 1000, de = 1000;  // the values passed in stand when larger
    pExtensionEsquema(iz, ar, de, ab, 60);
    EXPECT_EQ(de, 1000);
    EXPECT_EQ(ar, 1000);
}

}  // namespace
}  // namespace velk
