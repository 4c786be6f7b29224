#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "core/base/colores.h"
#include "core/base/formato.h"
#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/elementos.h"
#include "core/scheme/geometria.h"
#include "core/scheme/lineas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
using Llamadas = std::vector<std::string>;

class Lineas : public PruebaVelk {
protected:
    LienzoGrabador l;
    const std::int32_t rojo = fRGB(255, 0, 0);
};

PuntosLinea fRecta(double x1, double y1, double x6, double y6) {
    PuntosLinea p;
    pFijarExtremosLinea(x1, y1, x6, y6, p);
    return p;
}

TEST_F(Lineas, PolilineaRecortadaEnLosSimbolos) {
    // Along x from 0 to 100, S = 10: the cut radius is 11.
    auto p = fRecta(0, 0, 100, 0);
    std::int16_t ancho = 0;
    pDibujarPolilinea(10, ancho, p, 255, 0, 0, l, kCorteAmbos, 2);
    EXPECT_EQ(ancho, 1);
    EXPECT_EQ(l.llamadas, (Llamadas{
                              "linea 11 0 20 0 color=255 ancho=1 estilo=2",
                              "linea 20 0 40 0 color=255 ancho=1 estilo=2",
                              "linea 40 0 60 0 color=255 ancho=1 estilo=2",
                              "linea 60 0 80 0 color=255 ancho=1 estilo=2",
                              "linea 80 0 89 0 color=255 ancho=1 estilo=2",
                          }));
    EXPECT_EQ(l.estiloTrazo(), EstiloTrazo::Solido);

    // Points 4 and 5 within the radius of the end node: P6 moves towards P3, and
    // P4 and P5 become P3.
    p = fRecta(0, 0, 50, 0);  // 10 apart: 10, 20, 30, 40
    p[4] = {45, 0};
    p[5] = {48, 0};
    l.llamadas.clear();
    ancho = 2;
    pDibujarPolilinea(10, ancho, p, 255, 0, 0, l, kCorteFinal, 0);
    EXPECT_EQ(p[6].x, 39);
    EXPECT_EQ(p[4].x, 20);
    EXPECT_EQ(p[5].x, 20);
    EXPECT_EQ(p[1].x, 0);  // start not cut in mode 1
    EXPECT_EQ(l.llamadas.back(), "linea 20 0 39 0 color=255 ancho=2 estilo=0");

    // Nodes closer than 1.1 S: no cut at all.
    p = fRecta(0, 0, 10, 0);
    l.llamadas.clear();
    pDibujarPolilinea(10, ancho, p, 255, 0, 0, l, kCorteAmbos, 0);
    EXPECT_EQ(l.llamadas.front(), "linea 0 0 2 0 color=255 ancho=2 estilo=0");
    EXPECT_EQ(l.llamadas.back(), "linea 8 0 10 0 color=255 ancho=2 estilo=0");
}

TEST_F(Lineas, CorteDeLineasCortas) {
    // S = 10: every cut is 1.1 S = 11, however little of the line is left, and the
    // points between take the point the cut ran towards.
    gDibujarSiempreFlechas = 0;
    struct Caso {
        const char* que;
        double puntos[6];
        double p1, p2, p5, p6;
        size_t trazosFlecha;  // without "Dibujar siempre las flechas"
    } casos[] = {
        // Segments of 12: both ends cut by 11, a last segment of 1 and no arrowhead.
        {"segmentos de 12", {0, 12, 24, 36, 48, 60}, 11, 12, 48, 49, 0},
        // Inner points near the start: the start cut reaches P6 itself and the inner
        // points go onto it, so the last segment has no length.
        {"puntos junto al inicio", {0, 1, 2, 3, 4, 30}, 11, 19, 19, 19, 0},
        // Room enough: the last segment keeps its arrowhead.
        {"larga", {0, 20, 40, 60, 80, 100}, 11, 20, 80, 89, 2},
    };
    for (const auto& c : casos) {
        PuntosLinea p;
        for (long k = 1; k <= 6; ++k) p[k] = {c.puntos[k - 1], 0};
        std::int16_t ancho = 1;
        pDibujarPolilinea(10, ancho, p, 255, 0, 0, l, kCorteAmbos, 0);
        EXPECT_DOUBLE_EQ(p[1].x, c.p1) << c.que;
        EXPECT_DOUBLE_EQ(p[2].x, c.p2) << c.que;
        EXPECT_DOUBLE_EQ(p[5].x, c.p5) << c.que;
        EXPECT_DOUBLE_EQ(p[6].x, c.p6) << c.que;
        l.llamadas.clear();
        pDibujarFlecha(ancho, 10, p, 255, 0, 0, l);
        EXPECT_EQ(l.llamadas.size(), c.trazosFlecha) << c.que;
        // With the option, a last segment of some length gets its arrowhead, one of
        // none never.
        gDibujarSiempreFlechas = -1;
        l.llamadas.clear();
        pDibujarFlecha(ancho, 10, p, 255, 0, 0, l);
        EXPECT_EQ(l.llamadas.size(), p[5].x == p[6].x ? 0u : 2u) << c.que;
        gDibujarSiempreFlechas = 0;
    }
}

TEST_F(Lineas, EtiquetaDeLineaNuevaJuntoAlPunto3) {
    // 0.7 S right of point 3 and 0.6 times the template's font size above it, whether
    // or not the label's box crosses the line.
    for (const auto& p : {fRecta(0, 0, 200, 0), fRecta(0, 0, 0, 200), fRecta(0, 0, 150, -150)}) {
        const PuntoLienzo pos = fPosicionEtiquetaLinea(p, 22);
        EXPECT_DOUBLE_EQ(pos.x, p[3].x + 0.7 * 22);
        EXPECT_DOUBLE_EQ(pos.y, p[3].y + 0.6 * kTamFuentePlantilla);
    }
    // A new line's label goes beside point 3 as drawn: on a short line (nodes 25
    // apart, S = 10) the start cut reaches P6 and point 3 moves onto it, at 14.
    gNumLineasDibujo = 1;
    PuntosLinea p = fRecta(0, 0, 25, 0);
    for (long k = 1; k <= 6; ++k) {
        gPuntosLineas(2 * k - 1, 1) = p[k].x;
        gPuntosLineas(2 * k, 1) = p[k].y;
    }
    OpcionesNuevoElemento op;
    op.tamSimbolo = 10;
    pColocarEtiquetaLinea(1, op);
    EXPECT_DOUBLE_EQ(gEtiqLineaPos(1, 1), 14 + 7);
    EXPECT_DOUBLE_EQ(gEtiqLineaPos(2, 1), 0.6 * kTamFuentePlantilla);
    EXPECT_DOUBLE_EQ(gPuntosLineas(5, 1), 10);  // the line itself keeps its points
}

TEST_F(Lineas, FlechaYSuUmbral) {
    // Last segment along +x: the barbs run back towards -x at 16 degrees.
    auto p = fRecta(0, 0, 100, 0);
    std::int16_t ancho = 0;
    pDibujarFlecha(ancho, 10, p, 255, 0, 0, l);
    ASSERT_EQ(l.llamadas.size(), 2u);
    EXPECT_EQ(ancho, 1);
    const double t = 50.2654816 / 180.0;
    auto esperado = [&](double x1, double y1, double x2, double y2) {
        return fmt::format("linea {} {} {} {} color=255 ancho=1 estilo=0", fFormaGeneral(x1), fFormaGeneral(y1),
                           fFormaGeneral(x2), fFormaGeneral(y2));
    };
    EXPECT_EQ(l.llamadas[0], esperado(100 - 10 * std::cos(-t), -10 * std::sin(-t), 100, 0));
    EXPECT_EQ(l.llamadas[1], esperado(100, 0, 100 - 10 * std::cos(t), -10 * std::sin(t)));

    // Vertical, pointing down: barbs symmetric about the segment, above the tip.
    p = fRecta(0, 100, 0, 0);
    l.llamadas.clear();
    pDibujarFlecha(ancho, 10, p, 255, 0, 0, l);
    ASSERT_EQ(l.llamadas.size(), 2u);
    const double phi = -3.1415926 / 2;
    EXPECT_EQ(l.llamadas[0], esperado(-10 * std::cos(phi - t), -10 * std::sin(phi - t), 0, 0));
    EXPECT_EQ(l.llamadas[1], esperado(0, 0, -10 * std::cos(phi + t), -10 * std::sin(phi + t)));
    EXPECT_NEAR(-10 * std::cos(phi - t), 10 * std::cos(phi + t), 1e-6);  // symmetric about x = 0

    // Threshold 0.3 L with L = 12: 3.6 draws, 3.5 only with the option; 0 never.
    struct Caso {
        double largoUltimo;
        std::int16_t siempre;
        size_t trazos;
    } casos[] = {{3.6, 0, 2}, {3.5, 0, 0}, {3.5, -1, 2}, {0, -1, 0}};
    for (const auto& c : casos) {
        gDibujarSiempreFlechas = c.siempre;
        PuntosLinea q = fRecta(0, 0, 100, 0);
        q[5] = {0, 0};
        q[6] = {c.largoUltimo, 0};
        l.llamadas.clear();
        pDibujarFlecha(ancho, 12, q, 255, 0, 0, l);
        EXPECT_EQ(l.llamadas.size(), c.trazos) << c.largoUltimo << " " << c.siempre;
    }
    gDibujarSiempreFlechas = 0;
}

TEST_F(Lineas, FlechaSecundariaEnMedio) {
    auto p = fRecta(0, 0, 100, 0);  // P3 = 40, P4 = 60
    std::int16_t ancho = 1;
    pDibujarFlechaSec(ancho, 10, p, 255, 0, 0, l);
    ASSERT_EQ(l.llamadas.size(), 2u);
    const double t = 50.2654816 / 180.0;
    EXPECT_EQ(l.llamadas[0], fmt::format("linea {} {} 60 0 color=255 ancho=1 estilo=0",
                                         fFormaGeneral(60 - 6.5 * std::cos(-t)), fFormaGeneral(-6.5 * std::sin(-t))));
    // A middle segment shorter than 0.3 x 0.65 L: none, whatever the option.
    gDibujarSiempreFlechas = -1;
    p = fRecta(0, 0, 5, 0);  // segments of 1 < 1.95
    l.llamadas.clear();
    pDibujarFlechaSec(ancho, 10, p, 255, 0, 0, l);
    EXPECT_TRUE(l.llamadas.empty());
    // With L = 12 a middle segment of exactly 0.3 x 0.65 x 12 = 2.34 gets its arrowhead.
    gDibujarSiempreFlechas = 0;
    p = fRecta(0, 0, 100, 0);
    p[3] = {0, 0};
    p[4] = {2.34, 0};
    l.llamadas.clear();
    pDibujarFlechaSec(ancho, 12, p, 255, 0, 0, l);
    EXPECT_EQ(l.llamadas.size(), 2u);
    p[4] = {2.33, 0};
    l.llamadas.clear();
    pDibujarFlechaSec(ancho, 12, p, 255, 0, 0, l);
    EXPECT_TRUE(l.llamadas.empty());
}

TEST_F(Lineas, MarcasEnElMedioDeP3YP4) {
    auto p = fRecta(0, 0, 100, 50);  // P3 (40, 20), P4 (60, 30): middle (50, 25)
    std::int16_t ancho = 0;
    l.pRellenoSolido(true);
    pDibujarMarcaCirculo(ancho, 2.4, p, 255, 0, 0, l, 0);
    EXPECT_EQ(ancho, 1);
    ancho = 1;
    pDibujarMarcaCirculo(ancho, 2.4, p, 255, 0, 0, l, -1);
    pDibujarMarcaCuadro(ancho, 3, p, 255, 0, 0, l, 0);
    pDibujarMarcaCuadro(ancho, 3, p, 255, 0, 0, l, -1);
    EXPECT_EQ(l.llamadas, (Llamadas{
                              "circulo 50 25 2.4 color=255 relleno=no ancho=1 estilo=0",
                              "circulo 50 25 2.4 color=255 relleno=255 ancho=1 estilo=0",
                              "rectangulo 47 22 53 28 color=255 ancho=1 estilo=0",
                              "rectangulo-lleno 47 22 53 28 color=255 ancho=1 estilo=0",
                          }));
    EXPECT_FALSE(l.rellenoSolido());
}

TEST_F(Lineas, LineaPegada) {
    gNumLineasDibujo = 3;
    gNroClaseLinea = 10;
    gEtiqLineaEstilo[3] = 9;
    gEtiqLineaColor[3] = 255;
    auto p = fRecta(0, 0, 100, 0);
    pDibujarLineaPegada(10, p, l);
    EXPECT_EQ(l.llamadas.size(), 5u + 2);
    EXPECT_EQ(l.llamadas[0], "linea 11 0 20 0 color=" + std::to_string(fRGB(0, 130, 60)) + " ancho=1 estilo=0");
    EXPECT_EQ(gEtiqLineaPos(1, 3), 47);  // point 3 (40, 0) + 0.7 S
    EXPECT_DOUBLE_EQ(gEtiqLineaPos(2, 3), 0.6 * kTamFuentePlantilla);
    EXPECT_EQ(gEtiqLineaFuente[3], "Times New Roman");
    EXPECT_EQ(gEtiqLineaTamano[3], 11);
    EXPECT_EQ(gEtiqLineaColor[3], 0);
    EXPECT_EQ(gEtiqLineaEstilo[3], 0);
}

}  // namespace
}  // namespace velk
