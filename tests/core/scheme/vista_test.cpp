#include "core/scheme/vista.h"

#include <cmath>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// A canvas twice as wide as high.
class Vista : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        v.pCargar(800, 400);
    }
    void pNudo(double x, double y) {
        ++gNumNudosDibujo;
        gCoordNudos(1, gNumNudosDibujo) = x;
        gCoordNudos(2, gNumNudosDibujo) = y;
    }
    ZoomEsquema v;
};

TEST_F(Vista, LoadShowsTheCanvasWithTheOriginBottomLeft) {
    EXPECT_EQ(v.escala, Escala::fDesdeEsquinas(0, 400, 800, 0));
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_EQ(fVistaZoom(1), (tVistaZoom{0, 400, 800, 0, 1.0, 800, 400}));
    EXPECT_EQ(fVistaZoom(2), tVistaZoom{});
    EXPECT_DOUBLE_EQ(gRelacionAspecto, 2.0);
    EXPECT_DOUBLE_EQ(gDiagonalInicial, std::sqrt(800.0 * 800 + 400 * 400));
    EXPECT_EQ(gTamSimbolo, 12.0);
    EXPECT_EQ(v.OrigenScrollX, 0);
    EXPECT_EQ(v.OrigenScrollY, 400);
}

TEST_F(Vista, ThreeZoomOutsAndThreePreviousReturnToTheInitialView) {
    const Escala inicial = v.escala;
    const double esperados[] = {0.8, 0.6, 0.4};
    for (double f : esperados) {
        const Escala antes = v.escala;
        ASSERT_TRUE(v.fZoomMenos());
        EXPECT_NEAR(gFactorZoom, f, 1e-12);
        EXPECT_NEAR(gTamSimbolo, 12 * std::sqrt(f), 1e-9);
        EXPECT_NEAR(v.escala.izquierda, antes.izquierda - 0.1 * antes.ancho, 1e-9);
        EXPECT_NEAR(v.escala.ancho, 1.2 * antes.ancho, 1e-9);
        EXPECT_NEAR(v.escala.alto, 1.2 * antes.alto, 1e-9);
    }
    // The fourth is refused and changes nothing.
    const Escala ultima = v.escala;
    v.HerramientaZoom = kZoomVentana;
    EXPECT_FALSE(v.fZoomMenos());
    EXPECT_NEAR(gFactorZoom, 0.4, 1e-12);
    EXPECT_EQ(v.escala, ultima);
    EXPECT_EQ(gZoomActual, 4);
    EXPECT_EQ(v.HerramientaZoom, kZoomVentana);

    const double atras[] = {0.6, 0.8, 1.0};
    for (double f : atras) {
        ASSERT_TRUE(v.fZoomPrevio());
        EXPECT_NEAR(gFactorZoom, f, 1e-12);
        EXPECT_NEAR(gTamSimbolo, 12 * std::sqrt(f), 1e-9);
    }
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_NEAR(v.escala.izquierda, inicial.izquierda, 1e-9);
    EXPECT_NEAR(v.escala.arriba, inicial.arriba, 1e-9);
    EXPECT_NEAR(v.escala.ancho, inicial.ancho, 1e-9);
    EXPECT_NEAR(v.escala.alto, inicial.alto, 1e-9);
    // At slot 1 there is nothing before.
    EXPECT_FALSE(v.fZoomPrevio());
    EXPECT_EQ(gZoomActual, 1);
}

TEST_F(Vista, ZoomWindowFollowsTheAspectRatio) {
    v.HerramientaZoom = kZoomVentana;
    v.pPulsar(100.4, 399.6);
    ASSERT_TRUE(v.fSoltarVentana(300, 350));
    EXPECT_EQ(v.escala, Escala::fDesdeEsquinas(100, 400, 300, 300));
    // The first window after load: the factor of the initial view.
    EXPECT_DOUBLE_EQ(gFactorZoom, 1.0);
    EXPECT_DOUBLE_EQ(gTamSimbolo, 12.0);
    EXPECT_EQ(gZoomActual, 2);
    EXPECT_EQ(fVistaZoom(2), (tVistaZoom{100, 400, 300, 300, 1.0, 800, 400}));
    EXPECT_EQ(v.OrigenScrollX, 100);
    EXPECT_EQ(v.OrigenScrollY, 400);
    EXPECT_EQ(v.HerramientaZoom, kZoomVentana);

    // A second window: the factor describes the view it replaces.
    v.pPulsar(100, 400);
    ASSERT_TRUE(v.fSoltarVentana(150, 375));
    EXPECT_NEAR(gFactorZoom, std::sqrt(200.0 * 200 + 100 * 100) / gDiagonalInicial, 1e-12);
    EXPECT_NEAR(gTamSimbolo, 12 * std::sqrt(gFactorZoom), 1e-12);
}

TEST_F(Vista, ZoomWindowDraggedUpwardKeepsTheViewButStoresIt) {
    v.pPulsar(100, 100);
    ASSERT_TRUE(v.fSoltarVentana(300, 300));
    EXPECT_EQ(v.escala, Escala::fDesdeEsquinas(0, 400, 800, 0));
    EXPECT_EQ(gZoomActual, 2);
    EXPECT_EQ(fVistaZoom(2), (tVistaZoom{0, 400, 800, 0, 1.0, 800, 400}));
}

TEST_F(Vista, ZoomTotal) {
    // Without nodes nothing changes.
    EXPECT_FALSE(v.fZoomTotal());
    EXPECT_EQ(gZoomActual, 1);

    // Nodes all at negative x: the right edge stays at x = 0.
    pNudo(-1000, 0);
    pNudo(-500, 10);
    gFactorZoom = 0.6;
    gTamSimbolo = 12 * std::sqrt(0.6);
    ASSERT_TRUE(v.fZoomTotal());
    const double margen = 5 * 12 * std::sqrt(0.6);
    EXPECT_DOUBLE_EQ(v.escala.izquierda, -1000 - margen);
    EXPECT_DOUBLE_EQ(v.escala.derecha(), 0);
    EXPECT_DOUBLE_EQ(v.escala.abajo(), -margen);
    // The height is extended to the aspect ratio.
    EXPECT_DOUBLE_EQ(v.escala.arriba, -margen + fUnidadEntera((1000 + margen) / 2));
    EXPECT_EQ(gFactorZoom, 1.0);
    EXPECT_EQ(gTamSimbolo, 12.0);
    EXPECT_EQ(gZoomActual, 2);
    EXPECT_EQ(fVistaZoom(2).factor, 1.0);

    // Nodes on both sides: the width is extended instead.
    gNumNudosDibujo = 0;
    pNudo(0, 0);
    pNudo(100, 400);
    ASSERT_TRUE(v.fZoomTotal());
    EXPECT_DOUBLE_EQ(v.escala.izquierda, -60);
    EXPECT_DOUBLE_EQ(v.escala.arriba, 460);
    EXPECT_DOUBLE_EQ(v.escala.abajo(), -60);
    EXPECT_DOUBLE_EQ(v.escala.ancho, 1040);
}

TEST_F(Vista, PanAndBack) {
    ASSERT_TRUE(v.fZoomMenos());
    v.HerramientaZoom = kZoomPan;
    const Escala antes = v.escala;
    v.pPulsar(100, 100);
    ASSERT_TRUE(v.fSoltarPan(130, 80));
    // Dragging right moves the drawing right.
    EXPECT_DOUBLE_EQ(v.escala.izquierda, antes.izquierda - 30);
    EXPECT_DOUBLE_EQ(v.escala.arriba, antes.arriba + 20);
    EXPECT_DOUBLE_EQ(v.escala.ancho, antes.ancho);
    EXPECT_EQ(gZoomActual, 3);
    EXPECT_NEAR(fVistaZoom(3).factor, 0.8, 1e-12);

    ASSERT_TRUE(v.fZoomPrevio());
    EXPECT_NEAR(v.escala.izquierda, antes.izquierda, 1e-9);
    EXPECT_NEAR(v.escala.arriba, antes.arriba, 1e-9);
    EXPECT_NEAR(gFactorZoom, 0.8, 1e-12);
    // And forward again.
    bool hay = true;
    ASSERT_TRUE(v.fZoomSiguiente(hay));
    EXPECT_FALSE(hay);
    EXPECT_NEAR(v.escala.izquierda, antes.izquierda - 30, 1e-9);
    // Onto a slot never written: stays.
    EXPECT_FALSE(v.fZoomSiguiente(hay));
    EXPECT_FALSE(hay);
    EXPECT_EQ(gZoomActual, 3);
}

TEST_F(Vista, RingOf91SlotsWrapsAndNextStopsAtItsEnd) {
    for (int i = 2; i <= 91; ++i) {
        v.pPulsar(0, 0);
        v.fSoltarPan(1, 0);
    }
    EXPECT_EQ(gZoomActual, 91);
    EXPECT_DOUBLE_EQ(fVistaZoom(91).izquierda, -90);
    // Next at the last slot stops there.
    bool hay = true;
    EXPECT_FALSE(v.fZoomSiguiente(hay));
    EXPECT_FALSE(hay);
    EXPECT_EQ(gZoomActual, 91);
    // Previous then next reaches slot 91 and says there is no more.
    ASSERT_TRUE(v.fZoomPrevio());
    ASSERT_TRUE(v.fZoomSiguiente(hay));
    EXPECT_EQ(gZoomActual, 91);
    EXPECT_FALSE(hay);
    // A 92nd view overwrites slot 1.
    v.pPulsar(0, 0);
    v.fSoltarPan(1, 0);
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_DOUBLE_EQ(fVistaZoom(1).izquierda, -91);
    // After the wrap, next reaches the older views.
    ASSERT_TRUE(v.fZoomSiguiente(hay));
    EXPECT_EQ(gZoomActual, 2);
    EXPECT_DOUBLE_EQ(v.escala.izquierda, -1);
    EXPECT_TRUE(hay);
}

TEST_F(Vista, ResizeBringsTheStoredViewsToTheNewSizeBeforePrevious) {
    ASSERT_TRUE(v.fZoomMenos());  // slot 2: (-80, 440) to (880, -40)
    v.pRedimensionar(400, 400);
    EXPECT_EQ(v.ZoomsDesactualizados, -1);
    EXPECT_DOUBLE_EQ(gRelacionAspecto, 1.0);
    // The unit size is kept: half the width shows half the units.
    EXPECT_DOUBLE_EQ(v.escala.ancho, 480);
    ASSERT_TRUE(v.fZoomPrevio());
    EXPECT_EQ(v.ZoomsDesactualizados, 0);
    EXPECT_EQ(fVistaZoom(1), (tVistaZoom{0, 400, 400, 0, 1.0, 400, 400}));
    EXPECT_NEAR(fVistaZoom(2).derecha, -80 + 480, 1e-9);
    EXPECT_EQ(v.escala, Escala::fDesdeEsquinas(0, 400, 400, 0));
}

TEST_F(Vista, AnOpenedCaseViewBecomesSlotOne) {
    ASSERT_TRUE(v.fZoomMenos());
    v.pFijarVistaInicial(Escala::fDesdeEsquinas(-100, 500, 700, 100));
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_EQ(fVistaZoom(1), (tVistaZoom{-100, 500, 700, 100, 1.0, 800, 400}));
    EXPECT_EQ(v.escala, Escala::fDesdeEsquinas(-100, 500, 700, 100));
}

// A reopened case's stored view keeps its corner and the proportions of the scheme:
// one unit size across and down, the least that shows the stored view whole on the
// canvas the main window's stored size gives.
TEST(VistaGuardada, KeepsTheCornerAndTheProportions) {
    struct Caso {
        const char* que;
        Escala guardada;
        double ancho, alto, anchoFinal, altoFinal;
        Escala esperada;
    };
    const Caso casos[] = {
        {"a canvas of the stored proportions", {-100, 900, 1600, -1000}, 800, 500, 800, 500, {-100, 900, 1600, -1000}},
        {"a higher canvas: the width rules", {-100, 900, 1600, -1000}, 800, 700, 800, 700, {-100, 900, 1600, -1400}},
        {"a wider canvas: the height rules", {0, 500, 1000, -500}, 1200, 400, 1200, 400, {0, 500, 1500, -500}},
        {"the canvas still to grow to the stored size", {0, 500, 1000, -500}, 500, 250, 1000, 500, {0, 500, 500, -250}},
        {"a final size not known", {0, 500, 1000, -500}, 1000, 1000, 0, 0, {0, 500, 1000, -1000}},
        {"no canvas yet", {0, 500, 1000, -500}, 0, 0, 0, 0, {0, 500, 1000, -500}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(fVistaGuardada(c.guardada, c.ancho, c.alto, c.anchoFinal, c.altoFinal), c.esperada) << c.que;
}

TEST_F(Vista, ScrollBars) {
    const RangoScroll r = fRangoScroll(801);
    EXPECT_EQ(r.maximo, 400);
    EXPECT_EQ(r.grande, 80);
    EXPECT_EQ(r.pequeno, 8);

    v.pScrollHorizontal(50);
    EXPECT_DOUBLE_EQ(v.escala.izquierda, 50);
    EXPECT_DOUBLE_EQ(v.escala.ancho, 800);
    v.pScrollVertical(30);
    EXPECT_DOUBLE_EQ(v.escala.arriba, 370);
    // Scrolling does not push a view.
    EXPECT_EQ(gZoomActual, 1);
    // A view left of the origin moves the origin.
    v.escala.izquierda = -20.6;
    v.pScrollHorizontal(0);
    EXPECT_EQ(v.OrigenScrollX, -21);
    EXPECT_DOUBLE_EQ(v.escala.izquierda, -21);
    // Large views stay exact.
    v.escala.arriba = 1.0e7;
    v.pScrollVertical(10);
    EXPECT_DOUBLE_EQ(v.escala.arriba, 1.0e7 - 10);
}

}  // namespace
}  // namespace velk
