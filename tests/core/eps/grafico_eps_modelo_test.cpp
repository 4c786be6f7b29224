// The chart EPS snapshot of the shown chart, taken from the chart model and state.

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/textos.h"
#include "core/charts/configurar_grafico.h"
#include "core/eps/grafico_eps_modelo.h"
#include "core/charts/grafico_prueba.h"

namespace velk::prueba {
namespace {

using GraficoEpsMostrado = PruebaGrafico;

TEST_F(GraficoEpsMostrado, CopiaLoQueElGraficoMuestra) {
    pPrepararGrafico(3, 2);
    const std::int16_t s1 = fAgregar(1), s2 = fAgregar(2);
    ASSERT_TRUE(s1 > 0 && s2 > 0);
    gTipoConfigGrafico = 1;
    pConfigurarGraficoResultados();
    auto& c = MSChart1;
    c.serie(s2).oculta = true;
    c.serie(s1).pluma = {2, 25, {10, 20, 30}};
    c.ejes[1].escalaValores.automatica = false;
    c.ejes[1].escalaValores.minimo = -5;
    c.ejes[1].escalaValores.maximo = 20;
    c.ejes[0].escalaCategorias.divisionesPorRotulo = 12;

    tGraficoEps g = fGraficoEpsMostrado();
    EXPECT_EQ(g.tipo, kTipoBarras2D);
    EXPECT_EQ(g.titulo, c.titulo.texto);
    EXPECT_EQ(g.ejeY.titulo, fTexto(1702));
    EXPECT_EQ(g.ejeX.titulo, fTexto(1699));
    EXPECT_EQ(g.orientacionTituloY, 2);
    EXPECT_EQ(g.ejeY.minimo, -5);
    EXPECT_EQ(g.divisionesPorRotulo, 12);
    ASSERT_EQ(g.series.ultimo(), gNumSeriesGrafico);
    EXPECT_EQ(g.gColumnaDeSerie[s1], 1);
    EXPECT_EQ(g.gColumnaDeSerie[s2], 2);
    EXPECT_TRUE(g.series[s2].oculta);
    EXPECT_EQ(g.series[s1].estiloPluma, 2);
    EXPECT_EQ(g.series[s1].anchoPluma, 25);
    EXPECT_EQ(g.series[s1].colorPluma.azul, 30);
    EXPECT_EQ(g.gValoresSeries(2, 5), 2005);
    EXPECT_EQ(g.gAnioFinalGrafico, 3);
    // A new chart labels its rows by the month part, empty until a label mode gives
    // it a text; with monthly labels off, by the year part.
    ASSERT_EQ(gEtiquetaMensual, 1);
    EXPECT_EQ(g.gEtiquetaMensual, 1);
    EXPECT_TRUE(g.gEtiquetasMes[13].empty());
    gEtiquetaMensual = 0;
    g = fGraficoEpsMostrado();
    EXPECT_EQ(g.gEtiquetaMensual, 0);
    EXPECT_EQ(g.gEtiquetasAnio[13], gEtiquetasAnio[13]);
    EXPECT_FALSE(g.gEtiquetasAnio[13].empty());
    gEtiquetaMensual = 1;
    gModoEtiquetaMes = 1;
    pCrearEtiquetasTiempo(0, -1);
    g = fGraficoEpsMostrado();
    EXPECT_EQ(g.gEtiquetaMensual, 1);
    EXPECT_EQ(g.gEtiquetasMes[13], fEtiquetaPaso(13));
    gModoEtiquetaMes = 0;

    // Stacked lines: the markers the line buttons give, the stacking flag.
    pBotonTipoGrafico("LineasApi");
    g = fGraficoEpsMostrado();
    EXPECT_EQ(g.tipo, kTipoLineas2D);
    EXPECT_EQ(g.gGraficoApilado, -1);
    EXPECT_TRUE(g.series[s1].marcadorVisible);
    EXPECT_EQ(g.series[s1].estiloMarcador, 9);

    // A chart without a window end gets the case's last year, also on the chart.
    gAnioFinalGrafico = 0;
    const auto ruta = carpeta / "g.eps";
    EXPECT_TRUE(pExportarGraficoMostradoEPS(ruta.string()));
    EXPECT_EQ(gAnioFinalGrafico, 3);
    pReiniciarEpsGrafico();
}

// An automatic scale comes from the shown values, as the screen's does: bars from
// zero, lines around their values, in whole steps, with major and minor divisions.
TEST_F(GraficoEpsMostrado, EscalaAutomaticaDeLosValoresMostrados) {
    pPrepararGrafico(3, 2);
    ASSERT_GT(fAgregar(1), 0);
    ASSERT_GT(fAgregar(2), 0);
    auto& c = MSChart1;
    c.ejes[1].escalaValores.automatica = true;
    double bajo = 1e300, alto = -1e300;
    for (std::int32_t f = 1; f <= c.filas(); ++f)
        for (std::int32_t b = 1; b <= c.columnas(); ++b)
            if (const auto v = c.fDato(f, b)) {
                bajo = std::min(bajo, *v);
                alto = std::max(alto, *v);
            }
    ASSERT_GT(bajo, 0);
    for (const char* boton : {"Barras", "Lineas"}) {
        pBotonTipoGrafico(boton);
        const tGraficoEps g = fGraficoEpsMostrado();
        SCOPED_TRACE(boton);
        if (c.tipo == kTipoBarras2D)
            EXPECT_EQ(g.ejeY.minimo, 0);
        else
            EXPECT_GT(g.ejeY.minimo, 0);
        EXPECT_LE(g.ejeY.minimo, bajo);
        EXPECT_GE(g.ejeY.maximo, alto);
        ASSERT_GE(g.ejeY.divisionMayor, 1);
        EXPECT_LE(g.ejeY.divisionMayor, 10);
        EXPECT_EQ(g.ejeY.divisionMenor, 2 * g.ejeY.divisionMayor);
        const double paso = (g.ejeY.maximo - g.ejeY.minimo) / g.ejeY.divisionMayor;
        const double mantisa = paso / std::pow(10.0, std::floor(std::log10(paso)));
        EXPECT_TRUE(std::abs(mantisa - 1) < 1e-9 || std::abs(mantisa - 2) < 1e-9 || std::abs(mantisa - 5) < 1e-9)
            << paso;
    }
}

}  // namespace
}  // namespace velk::prueba
