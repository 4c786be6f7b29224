// The extents of the drawn scheme and the cut of line ends at the node symbols.

#include <gtest/gtest.h>

#include "core/case/dibujo.h"
#include "core/exchange/geometria_exportar.h"
#include "core/case/dibujo_esquema.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

class GeometriaExportar : public PruebaVelk {
protected:
    void TearDown() override {
        gRadioSimbolo = 0;
        PruebaVelk::TearDown();
    }
};

TEST_F(GeometriaExportar, CorteDeUnSegmento) {
    struct Caso {
        const char* que;
        double x1, y1, x2, y2, R;
        bool exito;
        double x, y;
    };
    const Caso casos[] = {
        {"shorter than R/2", 0, 0, 5, 5, 24, false, 0, 7},
        {"exactly R/2, horizontal", 1, 1, 13, 1, 24, true, 13, 1},
        {"exactly R/2, oblique", 1, 1, 7, 9, 20, true, 7, 9},
        {"length 0", 3, 3, 3, 3, 24, false, 0, 7},
        {"R = 0", 3, 4, 10, 20, 0, true, 3, 4},
        {"horizontal", 10, 5, 50, 5, 24, true, 22, 5},
        {"horizontal, backwards", 50, 5, 10, 5, 24, true, 38, 5},
        {"vertical", 5, 10, 5, 50, 24, true, 5, 22},
        {"vertical, downwards", 5, 50, 5, 10, 24, true, 5, 38},
        {"oblique", 0, 0, 30, 40, 24, true, 7.2, 9.6},
        {"oblique, backwards", 30, 40, 0, 0, 24, true, 22.8, 30.4},
        {"a cut point at x = 0 is a cut", 12, 5, -20, 5, 24, true, 0, 5},
    };
    for (const Caso& c : casos) {
        double x = 99, y = 7;
        EXPECT_EQ(pRecortarExtremoSegmento(c.x1, c.y1, c.x2, c.y2, c.R, x, y), c.exito) << c.que;
        EXPECT_NEAR(x, c.x, 1e-9) << c.que;
        EXPECT_NEAR(y, c.y, 1e-9) << c.que;
    }
}

TEST_F(GeometriaExportar, ExtremosDeUnaLinea) {
    auto linea = [](std::initializer_list<double> xs) {
        PuntosLinea p;
        long k = 0;
        for (double x : xs) p[++k] = PuntoLienzo{x, 0};
        return p;
    };
    auto xs = [](const std::vector<PuntoLienzo>& v) {
        std::vector<double> r;
        for (const auto& p : v) r.push_back(p.x);
        return r;
    };
    // Every inner point far from the ends: six vertices.
    PuntosLinea p = linea({0, 20, 40, 60, 80, 100});
    ExtremosLinea e = fExtremosLinea(p, 24);
    EXPECT_EQ(xs(fVerticesLinea(p, e)), (std::vector<double>{12, 20, 40, 60, 80, 88}));
    EXPECT_EQ(e.haciaFin.x, 80);
    // P2 within R/2 of P1 and P5 within R/2 of P6: the cuts go towards P3 and P4.
    p = linea({0, 5, 40, 60, 95, 100});
    e = fExtremosLinea(p, 24);
    EXPECT_EQ(e.saltadosInicio, 1);
    EXPECT_EQ(e.saltadosFin, 1);
    EXPECT_EQ(xs(fVerticesLinea(p, e)), (std::vector<double>{12, 40, 60, 88}));
    EXPECT_EQ(e.haciaFin.x, 60);
    // Every point within R/2 of both ends: the nodes' own points.
    p = linea({0, 2, 4, 6, 8, 10});
    e = fExtremosLinea(p, 24);
    EXPECT_EQ(xs(fVerticesLinea(p, e)), (std::vector<double>{0, 10}));
    EXPECT_EQ(e.haciaFin.x, 0);
}

TEST_F(GeometriaExportar, ExtensionDelEsquema) {
    gRadioSimbolo = 10;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // Nothing drawn: -R to 2R by -R to R.
    pCalcularExtensionEsquema(xmin, xmax, ymin, ymax);
    EXPECT_EQ(std::vector<double>({xmin, xmax, ymin, ymax}), std::vector<double>({-10, 20, -10, 10}));

    // A scheme wholly at negative coordinates keeps the maxima at 0.
    gNumNudosDibujo = 1;
    gCoordNudos(1, 1) = -50;
    gCoordNudos(2, 1) = -60;
    xmin = xmax = ymin = ymax = 0;
    pCalcularExtensionEsquema(xmin, xmax, ymin, ymax);
    EXPECT_EQ(std::vector<double>({xmin, xmax, ymin, ymax}), std::vector<double>({-60, 20, -70, 10}));

    // Nodes, the inner points of lines and the corner of visible texts count.
    gCoordNudos(1, 1) = 100;
    gCoordNudos(2, 1) = 200;
    gNumLineasDibujo = 1;
    for (long k = 1; k <= 6; ++k) {
        gPuntosLineas(2 * k - 1, 1) = 100 + 10 * k;
        gPuntosLineas(2 * k, 1) = 100;
    }
    gPuntosLineas(8, 1) = 230;  // P4 above everything
    pDimensionarTextos(2);
    gNumTextos = 2;
    gTextoVisible[1] = -1;
    gTextoPos(1, 1) = 400.1;
    gTextoPos(2, 1) = 20;
    gTextoVisible[2] = 0;  // hidden: does not count
    gTextoPos(1, 2) = -500;
    gTextoPos(2, 2) = 900;
    xmin = xmax = ymin = ymax = 0;
    pCalcularExtensionEsquema(xmin, xmax, ymin, ymax);
    EXPECT_DOUBLE_EQ(xmin, 90);
    EXPECT_DOUBLE_EQ(xmax, static_cast<double>(400.1f) + 20);  // the label keeps single precision
    EXPECT_DOUBLE_EQ(ymin, 10);
    EXPECT_DOUBLE_EQ(ymax, 240);
}

}  // namespace
}  // namespace velk::prueba
