// The chart data: slots, refills by period and as annual totals, X labels, the
// window moves, the panel's layout and the change notices.

#include <gtest/gtest.h>

#include "core/base/textos.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/charts/grafico_prueba.h"

namespace velk {
namespace {

using DatosGrafico = prueba::PruebaGrafico;

TEST_F(DatosGrafico, SlotsOrdinariosSumasYMedia) {
    pPrepararGrafico(2, 8);
    for (long k = 1; k <= MSChart1.columnas(); ++k) EXPECT_TRUE(MSChart1.serie(k).excluida) << k;
    EXPECT_EQ(MSChart1.columnas(), 12);  // eleven slots and the marginal-value column
    for (std::int16_t a = 1; a <= 6; ++a) EXPECT_EQ(fAgregar(a), a);
    std::int16_t slot = 0;
    pAgregarSerie(7, slot);
    EXPECT_EQ(slot, -99);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1607) + " 6" + fTexto(1608) + "\r" + fTexto(1609));
    EXPECT_EQ(gNumSeriesUsadas, 6);
    // Sum 1 has its own slot 7; "Media" takes the last one even when it is recorded.
    EXPECT_EQ(fAgregar(9), 7);
    gColumnaEnSlot[11] = 3;
    EXPECT_EQ(fAgregar(13), 11);
    EXPECT_EQ(gNumSeriesUsadas, 8);
    EXPECT_EQ(MSChart1.serie(1).leyenda, "S1");
    EXPECT_EQ(MSChart1.fRotuloColumna(1), "S1");
    EXPECT_EQ(fDato(5, 2), 2005);

    slot = 0;
    pQuitarSerie(8, slot);  // not shown
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(gNumSeriesUsadas, 8);
    pQuitarSerie(2, slot);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(gSerieElegida, 2);
    EXPECT_EQ(gColumnaEnSlot[2], 0);
    EXPECT_EQ(MSChart1.serie(2).leyenda, "");
    EXPECT_EQ(gNumSeriesUsadas, 7);
}

TEST_F(DatosGrafico, TotalesAnualesSoloAniosEnteros) {
    // 10 years: 10 rows of yearly sums; adding in annual mode gives what a refill does.
    pPrepararGrafico(10, 3);
    fAgregar(1);
    pTotalesAnuales(-1);
    ASSERT_EQ(MSChart1.filas(), 10);
    const auto anio = [](int a, int y) {
        double s = 0;
        for (int t = (y - 1) * 12 + 1; t <= y * 12; ++t) s += a * 1000.0 + t;
        return s;
    };
    for (int y = 1; y <= 10; ++y) EXPECT_DOUBLE_EQ(fDato(y, 1), anio(1, y));
    fAgregar(2);
    EXPECT_DOUBLE_EQ(fDato(10, 2), anio(2, 10));

    // A window of 100 periods: 8 rows; the last 4 periods leak into no row.
    pPrepararGrafico(10, 3);
    gNumPasosGrafico = 100;
    gGraficoTotalesAnuales = -1;
    fAgregar(1);
    fAgregar(2);
    pCargarDatosGrafico(-1, 0);
    EXPECT_EQ(MSChart1.filas(), 8);
    EXPECT_DOUBLE_EQ(fDato(1, 2), anio(2, 1));
    EXPECT_DOUBLE_EQ(fDato(8, 1), anio(1, 8));
}

TEST_F(DatosGrafico, EtiquetasPorModo) {
    struct Caso {
        std::int16_t modo, palabras, numerar;
        long paso;
        const char* mes;
        const char* anio;
    };
    // First period "oct" (hydrological year from October), first year 1940.
    const std::string cero = std::string(16, ' ') + " 1940";
    const Caso casos[] = {
        {5, 0, 0, 1, "oct/41", " 1941"}, {5, 0, 0, 25, "oct/43", " 1943"},   {2, 0, 0, 0, " O", cero.c_str()},
        {2, 0, 0, 2, " N", ""},          {3, 0, 0, 25, " 3/1", " 1943"},       {1, -1, 0, 13, " mes  13", "año  1942"},
        {1, -1, -1, 25, " mes  25", " 3"}, {4, 0, -1, 13, " oct", " 2"}, {0, 0, -1, 0, "0", "               1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.paso);
        pPrepararGrafico(3, 1);
        gModoEtiquetaMes = c.modo;
        pCrearEtiquetasTiempo(c.palabras, c.numerar);
        EXPECT_EQ(gEtiquetasMes[c.paso], c.mes);
        EXPECT_EQ(gEtiquetasAnio[c.paso], c.anio);
    }
    // The chart rows carry the month part, or the year part with monthly labels off,
    // through the same accessor as the export.
    gEtiquetaMensual = 0;
    pCargarDatosGrafico(-1, 0);
    EXPECT_EQ(MSChart1.fRotuloFila(13), fEtiquetaPaso(13));
    EXPECT_EQ(MSChart1.fRotuloFila(13), " 2");
}

TEST_F(DatosGrafico, MovimientosDeVentana) {
    pPrepararGrafico(10, 2);
    fAgregar(1);
    pFijarVentanaGrafico(0, 5);
    EXPECT_EQ(gNumPasosGrafico, 60);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(pMoverVentanaGrafico(+1));
    EXPECT_FALSE(pMoverVentanaGrafico(+1));
    EXPECT_EQ(gAnioInicialGrafico, 5);
    EXPECT_EQ(gAnioFinalGrafico, 10);
    EXPECT_EQ(gPasoInicialGrafico, 60);
    EXPECT_EQ(fDato(1, 1), 1061);
    EXPECT_EQ(MSChart1.filas(), 60);
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(pMoverVentanaGrafico(-1));
    EXPECT_FALSE(pMoverVentanaGrafico(-1));
    EXPECT_EQ(gAnioInicialGrafico, 0);
    EXPECT_EQ(fDato(1, 1), 1001);

    // A first year past the horizon goes back to 0 and does not move.
    gAnioInicialGrafico = 12;
    EXPECT_FALSE(pMoverVentanaGrafico(-1));
    EXPECT_EQ(gAnioInicialGrafico, 0);

    // A table shorter than the horizon bounds the moves.
    pPrepararGrafico(10, 2, 96);
    fAgregar(1);
    pFijarVentanaGrafico(3, 9);
    EXPECT_EQ(gAnioFinalGrafico, 8);
    EXPECT_FALSE(pMoverVentanaGrafico(+1));
    EXPECT_EQ(gPasoInicialGrafico + gNumPasosGrafico, 96);

    // The annual switch keeps the start in periods: the rows are the window's years.
    pPrepararGrafico(10, 2);
    fAgregar(1);
    pFijarVentanaGrafico(2, 5);
    pTotalesAnuales(-1);
    EXPECT_EQ(gPasoInicialGrafico, 24);
    ASSERT_EQ(MSChart1.filas(), 3);
    double s = 0;
    for (int t = 25; t <= 36; ++t) s += 1000 + t;
    EXPECT_DOUBLE_EQ(fDato(1, 1), s);
    EXPECT_EQ(gEtiquetasAnio[3], " 1943");
    gEtiquetaMensual = 0;
    pCargarDatosGrafico(-1, 0);
    EXPECT_EQ(MSChart1.fRotuloFila(1), " 1943");
    pTotalesAnuales(0);
    EXPECT_EQ(MSChart1.filas(), 36);
    EXPECT_EQ(fDato(1, 1), 1025);
}

TEST_F(DatosGrafico, DisenoDelPanel) {
    pPrepararGrafico(3, 1);
    gCuentaDisenoPanel = 0;
    struct Caso {
        std::int32_t alto, ancho, anchoVentana;
        std::int16_t tabla;
        std::int32_t altoPanel, altoGrafico, arribaTrazado;
    };
    const Caso casos[] = {
        {2000, 15000, 15000, 0, 2332, 1927, 1677},
        {4000, 15000, 15000, 0, 4000, 3595, 3345},
        {4000, 15000, 15000, 1, 4000, 2205, 3345},  // the plot top stays as it was
    };
    for (const auto& c : casos) {
        gTablaVisible = c.tabla;
        DisenoPanelGrafico d{c.alto, c.ancho, c.anchoVentana};
        pDisenarPanelGrafico(d);
        EXPECT_EQ(d.altoPanel, c.altoPanel);
        EXPECT_EQ(d.altoGrafico, c.altoGrafico);
        EXPECT_EQ(MSChart1.rectanguloTrazado.arriba, c.arribaTrazado);
        EXPECT_EQ(MSChart1.rectanguloTrazado.derecha, 15000 - 81 - 2002);
        EXPECT_EQ(d.izquierdaBoton, 15000 - 300 - 90);
    }
    // Title and legend are placed from the second resize on, the legend 1852 wide
    // by the layout rules, the plot's right edge 50 to its left.
    EXPECT_EQ(gContadorGraficos, 2);
    pReglaLeyenda(15000);
    pReglaTrazado();
    EXPECT_EQ(MSChart1.leyenda.rectangulo.derecha - MSChart1.leyenda.rectangulo.izquierda, 1852);
    EXPECT_EQ(MSChart1.rectanguloTrazado.derecha, 14919 - 2002);

    // Column widths: r = 390 for 3 years, 0 for 2; w <= 0 keeps the widths.
    pPrepararTablaValores(15000, 12000);
    DisenoPanelGrafico d{3000, 15000, 15000};
    pDisenarPanelGrafico(d);
    const std::int32_t w = static_cast<std::int32_t>((15000 - 480 - 1050 - 390) / 13.0 + 0.5);
    EXPECT_EQ(gTablaValores.fAncho(5), w);
    EXPECT_EQ(gTablaValores.ancho, 390 + 1000 + 13 * w + 50);
    gNumAnios = 2;
    DisenoPanelGrafico estrecho{3000, 1000, 1000};
    pDisenarPanelGrafico(estrecho);
    EXPECT_EQ(gTablaValores.fAncho(5), w);
    EXPECT_EQ(gTablaValores.ancho, 1000 + 0 + 50);
}

TEST_F(DatosGrafico, AvisosSobrevivenAlReinicio) {
    int avisos = 0;
    std::uint32_t ultimo = 0;
    const int id = fSuscribirGrafico([&](std::uint32_t c) {
        ++avisos;
        ultimo = c;
    });
    pReiniciarGrafico();
    EXPECT_EQ(ultimo, kCambioTodo);
    pPrepararGrafico(2, 2);
    avisos = 0;
    fAgregar(1);
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(ultimo & kCambioDatos);
    pDesuscribirGrafico(id);
    fAgregar(2);
    EXPECT_EQ(avisos, 1);
}

}  // namespace
}  // namespace velk
