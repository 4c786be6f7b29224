// The value table under the chart: layout, fill and clear, and the chart bar state.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"

namespace velk {
namespace {

using TablaValores = prueba::PruebaGrafico;

TEST_F(TablaValores, DisposicionPorAnios) {
    pPrepararGrafico(30, 1);
    pPrepararTablaValores(15000, 12000);
    const auto& t = gTablaValores;
    EXPECT_EQ(t.filas, 33);
    EXPECT_EQ(t.columnas, 14);
    EXPECT_EQ(t.fTexto(0, 0), fTexto(58) + " \\ " + fTexto(59));
    EXPECT_EQ(t.fTexto(1, 0), " 1940 / 41");
    EXPECT_EQ(t.fTexto(31, 0), "suma");
    EXPECT_EQ(t.fTexto(32, 0), "Media");
    EXPECT_EQ(t.fTexto(0, 1), "oct");
    EXPECT_EQ(t.fTexto(0, 13), "suma");
    EXPECT_EQ(t.fAlto(5), 200);
    EXPECT_EQ(t.fAncho(0), 1000);
    EXPECT_EQ(t.alto, 1300);
    EXPECT_TRUE(t.negrita(0, 3) && t.negrita(32, 0) && !t.negrita(0, 0));

    // Fewer than 5 years: as high as its rows and as wide as the scheme window − 760.
    pPrepararGrafico(3, 1);
    pPrepararTablaValores(15000, 12000);
    EXPECT_EQ(gTablaValores.alto, 1320);
    EXPECT_EQ(gTablaValores.ancho, 12000 - 760);
}

TEST_F(TablaValores, DecimalesPorMayorValor) {
    struct Caso {
        double base;  // every value is base + step / 1000
        const char* celda;
        const char* totalAnio;
        const char* media;
    };
    // Values over 2 years; the largest decides: <= 1000 two decimals, <= 10000 one,
    // above none (totals one fewer; 0 fewer takes the default form).
    const Caso casos[] = {
        {799.9, "799.90", "9,598.9", "799.91"},
        {4999.9, "4,999.9", "59,999", "4,999.9"},
        {19999.9, "20,000", "239,998.88", "20,000"},
        {-500, "-500.00", "-5,999.9", "-499.99"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.base);
        pPrepararGrafico(2, 1);
        for (int t = 1; t <= 24; ++t) gValoresSeries(1, t) = c.base + t / 1000.0;
        pPrepararTablaValores(15000, 12000);
        pLlenarTablaValores(1);
        EXPECT_EQ(gTablaValores.fTexto(1, 1), c.celda);
        EXPECT_EQ(gTablaValores.fTexto(1, 13), c.totalAnio);
        EXPECT_EQ(gTablaValores.fTexto(4, 1), c.media);
    }
    // Clearing grows a short table and puts the placeholder everywhere.
    gTablaValores.pDimensionar(2, 14);
    pVaciarTablaValores(1);
    EXPECT_EQ(gTablaValores.filas, 5);
    EXPECT_EQ(gTablaValores.fTexto(4, 13), kCeldaVacia);
    pVaciarTablaValores(0);  // nothing for no series
}

// The windows hand the user's regional form in: the cells and the totals take it.
TEST_F(TablaValores, FormaRegionalDeLasVentanas) {
    const std::string punto = fNumeroAgrupado(59999.3, 0);
    std::vector<int> decimales;
    gFormaRegionalTabla = [&decimales](double v, int d) {
        decimales.push_back(d);
        // A Spanish form: "." between groups, "," for the decimals.
        std::string t = fFormaFija(v, d);
        std::size_t coma = t.find('.');
        if (coma != std::string::npos) t[coma] = ',';
        else coma = t.size();
        for (std::size_t i = coma; i > (t[0] == '-' ? 4u : 3u); i -= 3) t.insert(i - 3, ".");
        return t;
    };
    struct Restaurar {
        ~Restaurar() { gFormaRegionalTabla = nullptr; }
    } restaurar;
    pPrepararGrafico(2, 1);
    for (int t = 1; t <= 24; ++t) gValoresSeries(1, t) = 4999.9 + t / 1000.0;
    pPrepararTablaValores(15000, 12000);
    pLlenarTablaValores(1);
    EXPECT_EQ(gTablaValores.fTexto(1, 1), "4.999,9");
    EXPECT_EQ(gTablaValores.fTexto(1, 13), "59.999");
    EXPECT_EQ(punto, "59,999");
    ASSERT_FALSE(decimales.empty());
    EXPECT_EQ(decimales.front(), 1);
    // No decimals asked: the default form, two.
    EXPECT_EQ(fNumeroAgrupado(0.5, -1), "0,50");
    // A period without a value keeps the placeholder.
    EXPECT_EQ(fNumeroAgrupado(std::nan(""), 2), kCeldaVacia);
}

TEST_F(TablaValores, MostrarOcultarYBarra) {
    pPrepararGrafico(2, 2);
    fAgregar(1);
    gSerieActual = 1;
    const std::int32_t alto = gPanelGrafico.alto;
    pMostrarTablaValores(true, 15000, 12000);
    EXPECT_EQ(gTablaVisible, 1);
    EXPECT_EQ(gPanelGrafico.alto, alto + 1390);
    EXPECT_TRUE(gPanelGrafico.verTablaPresionado);
    EXPECT_EQ(fTextoVerTabla(), 957);
    EXPECT_EQ(fTextoUtilidad(7), 957);
    EXPECT_EQ(gTablaValores.fTexto(1, 1), "1,001.0");
    // A window move leaves the table on the whole horizon.
    pFijarVentanaGrafico(1, 2);
    EXPECT_EQ(gTablaValores.fTexto(1, 1), "1,001.0");
    pDeshabilitarBarraGrafico();
    EXPECT_EQ(gTablaVisible, 0);
    EXPECT_EQ(gPanelGrafico.alto, alto);
    EXPECT_FALSE(gPanelGrafico.verTablaPresionado);
    EXPECT_FALSE(gPanelGrafico.habilitado[kBotonVerTabla]);
    EXPECT_FALSE(gPanelGrafico.habilitado[kBotonCopiarImagen]);
    EXPECT_TRUE(gPanelGrafico.habilitado[kBotonEditarGrafico]);
    // With text 968 alone "VerTabla" stays off when the bar comes back.
    gPanelGrafico.serieElegida = fTexto(968);
    pHabilitarBarraGrafico();
    EXPECT_TRUE(gPanelGrafico.habilitado[kBotonBarras]);
    EXPECT_FALSE(gPanelGrafico.habilitado[kBotonVerTabla]);
    gPanelGrafico.serieElegida = fTexto(968) + "S1";
    pHabilitarBarraGrafico();
    EXPECT_TRUE(gPanelGrafico.habilitado[kBotonVerTabla]);
}

TEST_F(TablaValores, CierreDelEsquema) {
    pPrepararGrafico(2, 2);
    fAgregar(1);
    gSerieActual = 1;
    pMostrarTablaValores(true, 15000, 12000);
    gContadorGraficos = 4;
    gResultadosCargados = 1;
    gTipoGrafico = 2;
    pCerrarEsquemaGrafico();
    EXPECT_EQ(gTablaVisible, 0);
    EXPECT_FALSE(gPanelGrafico.verTablaPresionado);
    EXPECT_EQ(gContadorGraficos, 0);
    EXPECT_EQ(gResultadosCargados, 0);
    EXPECT_EQ(gTipoGrafico, 0);
    EXPECT_EQ(gValoresSeries.ultimo1(), 0);
    EXPECT_EQ(MSChart1.filas(), 0);
    EXPECT_TRUE(MSChart1.serie(1).excluida);
}

}  // namespace
}  // namespace velk
