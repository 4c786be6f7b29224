// Sum slots and series arithmetic: formulas, sums over the horizon, the slot's
// chart column over the window, emptying, quotients and the marginal value.

#include <gtest/gtest.h>

#include <cmath>

#include "core/base/textos.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/sumas_grafico.h"
#include "core/charts/tabla_valores.h"

namespace velk {
namespace {

using SumasGrafico = prueba::PruebaGrafico;

// Chart of 4 series S1..S4 over `anios` years: sum 1 is series 5, its column 7.
constexpr int kSuma1 = 5;
constexpr int kColumna1 = 7;

TEST_F(SumasGrafico, FormulasYSumas) {
    pPrepararGrafico(3, 4);
    pIniciarSumas();
    pSumar("S1");
    EXPECT_EQ(gPanelGrafico.textoSuma, " Suma  1=  + S1");
    pVaciarSuma();
    EXPECT_EQ(gPanelGrafico.textoSuma, " Suma  1=");
    pSumar("");  // nothing selected
    pSumar("S1");
    EXPECT_EQ(gPanelGrafico.textoSuma, " Suma  1= + S1");
    pSumar("S2");
    pRestar("S3");
    EXPECT_EQ(gPanelGrafico.textoSuma, " Suma  1= + S1 + S2 - S3");
    for (int t : {1, 20, 36}) EXPECT_DOUBLE_EQ(gValoresSeries(kSuma1, t), t);  // the thousands cancel
    // The slot's column follows the window, whether or not the sum is shown.
    pFijarVentanaGrafico(1, 3);
    pSumar("S4");
    EXPECT_DOUBLE_EQ(fDato(1, kColumna1), 4000.0 + 2 * 13);
    // A sum series as operand: its current values.
    pSumar("Suma  1");
    EXPECT_DOUBLE_EQ(gValoresSeries(kSuma1, 36), 2 * (4000.0 + 2 * 36));
    // Another slot keeps its own formula.
    pElegirSuma(1);
    EXPECT_EQ(gPanelGrafico.textoSuma, " Suma  2= ");
    pSumar("S1");
    pElegirSuma(0);
    EXPECT_EQ(gPanelGrafico.textoSuma, " Suma  1= + S1 + S2 - S3 + S4 + Suma  1");
}

TEST_F(SumasGrafico, VaciarPorFilasDelGrafico) {
    for (std::int16_t anual : {std::int16_t{-1}, std::int16_t{0}}) {
        pPrepararGrafico(30, 4);
        pIniciarSumas();
        fAgregar(kSuma1);
        pSumar("S1");
        pTotalesAnuales(anual);
        pVaciarSuma();
        const int filas = anual ? 30 : 360;
        ASSERT_EQ(MSChart1.filas(), filas);
        for (int r : {1, filas}) EXPECT_EQ(fDato(r, kColumna1), 0.0);
        EXPECT_EQ(gValoresSeries(kSuma1, 360), 0.0);
    }
}

TEST_F(SumasGrafico, DivisionSinValorEnCero) {
    pPrepararGrafico(2, 4);
    pIniciarSumas();
    for (int t = 1; t <= 24; t += 2) gValoresSeries(2, t) = 0;
    pDividir("S1");
    pDividir("S2");
    EXPECT_EQ(gPanelGrafico.textoSuma, " Suma  1= S1 / S2");
    EXPECT_TRUE(std::isnan(gValoresSeries(kSuma1, 1)));
    EXPECT_DOUBLE_EQ(gValoresSeries(kSuma1, 2), 1002.0 / 2002.0);
    EXPECT_FALSE(MSChart1.fDato(1, kColumna1).has_value());
    EXPECT_DOUBLE_EQ(fDato(2, kColumna1), 1002.0 / 2002.0);
    // The table shows the placeholder there and in the totals that include it.
    pLlenarTablaValores(kSuma1);
    EXPECT_EQ(gTablaValores.fTexto(1, 1), kCeldaVacia);
    EXPECT_EQ(gTablaValores.fTexto(1, 2), "0.50");
    EXPECT_EQ(gTablaValores.fTexto(1, 13), kCeldaVacia);
    EXPECT_EQ(gTablaValores.fTexto(3, 1), kCeldaVacia);
    // A third press is a new numerator, and the formula starts again.
    pDividir("S3");
    EXPECT_EQ(gPanelGrafico.textoSuma, " Suma  1= S3");
    EXPECT_DOUBLE_EQ(gValoresSeries(kSuma1, 1), 3001.0);
}

TEST_F(SumasGrafico, ValorMarginalEnEjeSecundario) {
    pPrepararGrafico(2, 4);
    // Flows column 1 "S1" has an economic twin and a column in table 4.
    for (int s : {1, 4}) {
        TablaLeida t;
        t.periodos = s == 4 ? 18 : 24;
        t.columnas = 2;
        t.nombres.redim(2);
        t.nombres[1] = s == 4 ? "otro" : " S1 ";
        t.nombres[2] = " S1 ";
        t.valores.redim(2, t.periodos);
        for (int p = 1; p <= t.periodos; ++p) t.valores(2, p) = 70000.0 + p;
        pGuardarTablaResultados(s, t);
    }
    gMarcaSeriesEco.redim(2);
    gMarcaSeriesEco[1] = 2;
    gTipoGrafico = 1;
    pIniciarSumas();
    gSerieActual = 1;
    pFijarVentanaGrafico(1, 2);
    pVmEle();
    const auto& vm = MSChart1.serie(fColumnaVmEle());
    EXPECT_EQ(fColumnaVmEle(), 12);
    EXPECT_FALSE(vm.excluida);
    EXPECT_TRUE(vm.ejeSecundario);
    EXPECT_FALSE(MSChart1.ejes[2].escalaOculta);
    EXPECT_EQ(vm.leyenda, " v.m.  S1 ");
    // The window's rows, within the 18 periods of table 4.
    EXPECT_DOUBLE_EQ(fDato(1, 12), 70013.0);
    EXPECT_DOUBLE_EQ(fDato(6, 12), 70018.0);
    EXPECT_FALSE(MSChart1.fDato(7, 12).has_value());
    // The slots and the series are untouched.
    EXPECT_EQ(gValoresSeries(1, 13), 1013.0);

    // "Dividir" counts its own steps: after "v.m. ele" it takes a numerator.
    pDividir("S2");
    EXPECT_DOUBLE_EQ(gValoresSeries(kSuma1, 3), 2003.0);
    gSerieActual = 1;  // the operand became the current series
    pVmEle();
    EXPECT_TRUE(vm.excluida);
    EXPECT_TRUE(MSChart1.ejes[2].escalaOculta);
    EXPECT_EQ(vm.leyenda, "");

    // Without a twin nothing happens.
    gMarcaSeriesEco[1] = 1;
    pVmEle();
    EXPECT_TRUE(vm.excluida);
}

}  // namespace
}  // namespace velk
