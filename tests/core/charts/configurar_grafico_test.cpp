// The result chart's default look and its titles by labelling kind, on the chart
// model alone.

#include <gtest/gtest.h>

#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/tablas.h"
#include "core/charts/configurar_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/runs/riesgo.h"
#include "support/fixture.h"

namespace velk {
namespace {

using Configurar = prueba::PruebaVelk;

// Pins both sides of the long-horizon limit: 10 years of 12 periods make 120 steps and give lines
// (3), while 9 years make 108 and stay bars (1). The minor division follows the same limit, 12 on
// a long horizon and 4 on a short one.
TEST_F(Configurar, HorizonteTipoYMarcas) {
    struct Caso {
        const char* modo;
        std::int16_t anios, particion;
        std::int16_t tipo, marca, divisionMenor;
    };
    // The type starts as bars (1): a long horizon (120 steps or more) turns it to
    // lines; the partition of an optimisation case counts only on a long horizon.
    const Caso casos[] = {
        {"Sim", 10, 1, 3, 12, 12}, {"Sim", 9, 1, 1, 12, 4},  {"Opti", 20, 5, 3, 60, 12},
        {"Opti", 9, 5, 1, 12, 4},  {"Sim", 20, 5, 3, 12, 12},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + std::to_string(c.anios));
        // The reset has to come before each case: the first one leaves the chart as lines, and the
        // next expects the bars it starts from.
        pReiniciarGrafico();
        gModo = c.modo;
        gNumAnios = c.anios;
        gPeriodosAnio = 12;
        // The partition is set for simulation cases too, so the last row shows it is ignored
        // there: 20 years with partition 5 still mark every 12 periods, where "Opti" marks every
        // 12 * 5 = 60.
        gParticionOpti[0] = c.particion;
        pConfigurarGraficoInicial();
        const auto& x = MSChart1.ejes[0];
        EXPECT_EQ(MSChart1.tipo, c.tipo);
        EXPECT_EQ(x.escalaCategorias.divisionesPorMarca, c.marca);
        EXPECT_EQ(x.escalaCategorias.divisionesPorRotulo, c.marca);
        EXPECT_EQ(x.escalaValores.divisionMenor, c.divisionMenor);
        EXPECT_EQ(x.escalaValores.divisionMayor, 2);
        EXPECT_FALSE(x.escalaValores.automatica);
        EXPECT_TRUE(MSChart1.ejes[1].escalaValores.automatica);
    }
}

TEST_F(Configurar, AspectoPorDefecto) {
    gNumAnios = 13;
    gPeriodosAnio = 12;
    gEjeElegido = 1;
    pConfigurarGraficoInicial();
    const auto& c = MSChart1;
    // More than 12 years: the scale of the axis last chosen is hidden.
    EXPECT_FALSE(c.ejes[0].escalaOculta);
    // The hidden axis is the one whose index is in gEjeElegido, here 1; axis 0 keeps its scale
    // although the horizon is just as long.
    EXPECT_TRUE(c.ejes[1].escalaOculta);
    EXPECT_TRUE(c.ejes[2].escalaOculta);
    EXPECT_TRUE(c.leyenda.visible);
    EXPECT_EQ(c.leyenda.tamanoFuente, 8);
    EXPECT_EQ(c.leyenda.estiloMarco, 1);
    // The parentheses around each colour are required: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    EXPECT_EQ(c.ejes[0].plumaMayor, (ColorGrafico{120, 120, 120}));
    EXPECT_EQ(c.ejes[1].plumaMenor, (ColorGrafico{160, 160, 160}));
    EXPECT_EQ(c.ejes[2].plumaMayor, (ColorGrafico{84, 84, 156}));
    EXPECT_EQ(c.ejes[2].plumaMenor, (ColorGrafico{100, 100, 160}));
    for (const auto& color : {c.ejes[2].plumaEje, c.ejes[2].titulo.colorFuente, c.ejes[2].rotulo.colorFuente})
        EXPECT_EQ(color, (ColorGrafico{70, 70, 130}));
    EXPECT_FALSE(c.ejes[0].rotulo.automatico);
    EXPECT_EQ(c.ejes[0].rotulo.orientacion, 0);
    EXPECT_EQ(c.ejes[0].rotulo.alineacionHorizontal, 0);
    EXPECT_EQ(c.titulo.fuente, "Times New Roman");
    EXPECT_EQ(c.titulo.tamanoFuente, 10);
    EXPECT_EQ(c.pie.ubicacion, 7);

    // 12 years hide nothing there.
    pReiniciarGrafico();
    gNumAnios = 12;
    // The same axis is chosen again, so the horizon is what separates this run from the one above:
    // 13 years hide its scale, 12 do not.
    gEjeElegido = 1;
    pConfigurarGraficoInicial();
    EXPECT_FALSE(MSChart1.ejes[0].escalaOculta);
    EXPECT_FALSE(MSChart1.ejes[1].escalaOculta);
}

TEST_F(Configurar, ColoresDeLasSeries) {
    // A stray value goes into a series that has no colour of its own. The last loop expects series
    // 9 back at the default colour, so writing just the coloured series would not be enough.
    gColoresSeries(1, 9) = 200;  // re-created at every run
    pConfigurarGraficoInicial();
    // The first index is the colour component, 1 to 3, and the second is the series.
    auto color = [](int s) { return ColorGrafico{gColoresSeries(1, s), gColoresSeries(2, s), gColoresSeries(3, s)}; };
    EXPECT_EQ(color(1), (ColorGrafico{255, 0, 0}));
    EXPECT_EQ(color(6), (ColorGrafico{120, 100, 240}));
    EXPECT_EQ(color(8), (ColorGrafico{255, 128, 0}));
    EXPECT_EQ(color(14), (ColorGrafico{0, 130, 190}));
    EXPECT_EQ(color(15), (ColorGrafico{100, 130, 160}));
    for (int s : {9, 10, 13, 16, 20, 25}) EXPECT_EQ(color(s), ColorGrafico{}) << s;
}

TEST_F(Configurar, TitulosPorTipo) {
    struct Caso {
        std::int16_t tipo;
        const char* titulo;
        const char* ejeY;
    };
    // Titles are compared exactly, so the trailing space of types 2 to 4 counts.
    const Caso casos[] = {
        {1, "Gráfico de flujo", "volumen [hm³]"},
        {2, "Gráfico de valor económico ", "[Meuros]"},
        {3, "Gráfico de valor del recurso en los nudos ", "[euros/hm³]"},
        {4, "Gráfico de valor marginal en los elementos ", "[euros/hm³]"},
    };
    // The title's right edge must come out as this 9000, while its left edge is expected at 1000,
    // not at the 300 given here.
    MSChart1.rectanguloTrazado = {300, 200, 9000, 4000};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        gTipoConfigGrafico = c.tipo;
        // Turned on before every call, so that finding it off afterwards proves the call itself
        // hides the footer.
        MSChart1.pie.visible = true;
        pConfigurarGraficoResultados();
        EXPECT_EQ(MSChart1.titulo.texto, c.titulo);
        EXPECT_EQ(MSChart1.ejes[1].titulo.texto, c.ejeY);
        EXPECT_EQ(MSChart1.ejes[0].titulo.texto, "tiempo [años]");
        EXPECT_EQ(MSChart1.ejes[1].titulo.orientacion, 2);
        EXPECT_FALSE(MSChart1.pie.visible);
        EXPECT_EQ(MSChart1.titulo.rectangulo.izquierda, 1000);
        EXPECT_EQ(MSChart1.titulo.rectangulo.derecha, 9000);
    }
    // The language changes after the Spanish cases, with no reset: a new call must replace the
    // titles already on the chart.
    gIdioma = 2;
    gTipoConfigGrafico = 1;
    pConfigurarGraficoResultados();
    EXPECT_EQ(MSChart1.titulo.texto, "Chart of flow");
    EXPECT_EQ(MSChart1.ejes[0].titulo.texto, "time [years]");
}

TEST_F(Configurar, TitulosDeRiesgo) {
    // Risk kinds 1 and 2 take the element's name from the demands, 3 and 4 from the reservoirs.
    // Demand 1 is left unnamed, so a wrong index or table would not yield the expected title.
    gNumUsos = 2;
    gUsos.redim(2);
    gUsos[2].nombre = "Abasto";
    gNumEmbalses = 1;
    gEmbalses.redim(1);
    gEmbalses[1].nombre = "Alto";
    gTipoConfigGrafico = 6;
    struct Caso {
        std::int16_t riesgo, elemento;
        std::string titulo;
        const char* ejeY;
    };
    // The second row spells its title out in full, which pins the joined wording; the others are
    // built from the same text table the code can read.
    const Caso casos[] = {
        {1, 2, fTexto(1712) + fTexto(1708) + "Abasto", "% del vol. mensual"},
        {2, 2, "Gráfico de probabilidad de magnitudes de fallos en el uso Abasto", "probabilidad [%]"},
        {3, 1, fTexto(1712) + fTexto(1710) + "Alto", "% del vol. mensual"},
        {4, 1, fTexto(1712) + fTexto(1711) + "Alto", "probabilidad [%]"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.riesgo);
        gTipoGraficoRiesgo = c.riesgo;
        gElemGraficoRiesgo = c.elemento;
        pConfigurarGraficoResultados();
        EXPECT_EQ(MSChart1.titulo.texto, c.titulo);
        // The footer is the title without its leading text 1712; for the first row that leaves
        // text 1708 followed by "Abasto".
        EXPECT_EQ(MSChart1.pie.texto, c.titulo.substr(fTexto(1712).size()));
        EXPECT_EQ(MSChart1.ejes[1].titulo.texto, c.ejeY);
    }
}

}  // namespace
}  // namespace velk
