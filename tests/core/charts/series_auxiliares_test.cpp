// Utility series of the current series: the element a series belongs to, the mean,
// minimum, maximum and target series, their legends, and their place in the chart.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/textos.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/series_auxiliares.h"

namespace velk {
namespace {

class SeriesAuxiliares : public prueba::PruebaGrafico {
protected:
    // Three years; series 1..q named by `nombres`, value a × 1000 + step.
    void pPreparar(const std::vector<std::string>& nombres) {
        pPrepararGrafico(3, static_cast<std::int32_t>(nombres.size()));
        for (std::size_t i = 0; i < nombres.size(); ++i) gNombresSeries[static_cast<long>(i) + 1] = nombres[i];
    }
    // Reservoirs "Emb10" (1) and "Emb1" (2); conduits of type 1 "C1" (minimums 0)
    // and "C1b" (minimum 5 in March); of type 2 "C2" (minimum 3 in every period).
    void pCaso() {
        gNumEmbalses = 2;
        gEmbalses.redim(2);
        gEmbalses[1].nombre = "Emb10";
        gEmbalses[2].nombre = "Emb1";
        for (long k = 1; k <= 12; ++k) {
            gEmbalses[1].volMinMes[k] = 999;
            gEmbalses[2].volMinMes[k] = 10 + k;
            gEmbalses[2].volMaxMes[k] = 100 + k;
            gEmbalses[2].volObjetivoMes[k] = 50 + k;
        }
        gNumCondu1 = 2;
        gCondu1.redim(2);
        gCondu1[1].nombre = "C1";
        gCondu1[2].nombre = "C1b";
        gCondu1[2].volMinMes[6] = 5;
        for (long k = 1; k <= 12; ++k) gCondu1[2].volMaxMes[k] = 70;
        gNumCondu2 = 1;
        gCondu2.redim(1);
        gCondu2[1].nombre = "C2";
        for (long k = 1; k <= 12; ++k) gCondu2[1].volMinMes[k] = 3;
    }
    std::int16_t fObjetivo(std::int16_t serie) {
        std::int16_t r = -1;
        pBuscarObjetivoSerie(serie, r);
        return r;
    }
};

TEST_F(SeriesAuxiliares, ElementoDeLaSerie) {
    pCaso();
    pPreparar({" Emb1 ", "C1", "C1b", "C2", "Nada", "Emb"});
    // C2 also as a type-1 conduit with a minimum: the 2 replaces the 4.
    struct Caso {
        std::int16_t serie, objetivo;
    };
    for (const Caso c : {Caso{1, 44}, Caso{2, 0}, Caso{3, 4}, Caso{4, 2}, Caso{5, 0}, Caso{6, 0}, Caso{0, 0}})
        EXPECT_EQ(fObjetivo(c.serie), c.objetivo) << c.serie;
    gCondu1[1].nombre = "C2";
    gCondu1[1].volMinMes[1] = 1;
    EXPECT_EQ(fObjetivo(4), 2);
    // A name longer than the 11 characters of a result column.
    gEmbalses[2].nombre = "Emb1 muy largo";
    gNombresSeries[1] = "Emb1 muy la";
    EXPECT_EQ(fObjetivo(1), 44);
    EXPECT_TRUE(fElementoDeSerie("Emb1", " Emb1 "));
    // A heading longer than the cut: the series name begins the element's name.
    struct Nombres {
        const char* elemento;
        const char* serie;
        bool suyo;
    };
    for (const Nombres n : {Nombres{"Embalse del Norte Alto", "Embalse del Norte", true},
                            Nombres{"Embalse del Norte", "Embalse del Norte", true},
                            Nombres{"Embalse del Norte", "Embalse del Norte Alto", false},
                            Nombres{"Embalse del Sur Alto", "Embalse del Norte", false},
                            Nombres{"Presa Alta Norte", "Presa Alta", true},
                            Nombres{"Añoranza del río", "Añoranza del ", true}})
        EXPECT_EQ(fElementoDeSerie(n.elemento, n.serie), n.suyo) << n.elemento << " / " << n.serie;
    EXPECT_FALSE(fElementoDeSerie("Emb10", "Emb1"));
    EXPECT_FALSE(fElementoDeSerie("", "  "));
}

TEST_F(SeriesAuxiliares, ValoresYLeyendas) {
    pCaso();
    pPreparar({" Emb1 ", "C1", "C1b", "C2", "x5", "x6", "x7", "x8", "x9", "x10"});
    // 10 series and 5 extras: the utility slot is 11, the last series 15 keeps its name.
    struct Caso {
        std::int16_t serie, codigo;
        const char* leyenda;
        double enero, marzo;  // periods 4 and 6 of the pattern
    };
    const double m1 = 1000 + 12;  // mean of series 1 at period k: 1000 + k + 12
    const Caso casos[] = {
        {1, kAuxMedia, "Media Emb1", m1 + 4, m1 + 6},
        {1, kAuxMinimo, "Mínimo: Emb1", 14, 16},     // reservoir 2, not "Emb10"
        {1, kAuxMaximo, "Máximo Emb1", 104, 106},
        {1, kAuxObjetivo, "Objetivo Emb1", 54, 56},  // its own word
        {2, kAuxMinimo, "Mínimo: C1", 0, 0},         // all zero, still drawn
        {3, kAuxMaximo, "Máximo C1b", 70, 70},
        {4, kAuxMinimo, "Mínimo: C2", 3, 3},         // a type-2 conduit's minimum
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.leyenda);
        ASSERT_TRUE(pAgregarSerieAuxiliar(c.serie, c.codigo));
        const auto& s = MSChart1.serie(11);
        EXPECT_EQ(s.leyenda, c.leyenda);
        EXPECT_FALSE(s.excluida);
        EXPECT_EQ(gColumnaEnSlot[11], 15);
        EXPECT_EQ(gNombresSeries[15], "Media");
        EXPECT_EQ(gSerieAuxiliar, c.serie);
        // The same 12 values in every year of the horizon.
        for (int y = 0; y < 3; ++y) {
            EXPECT_EQ(fDato(y * 12 + 4, 11), c.enero);
            EXPECT_EQ(fDato(y * 12 + 6, 11), c.marzo);
            EXPECT_EQ(gValoresSeries(15, y * 12 + 6), c.marzo);
        }
    }
    EXPECT_TRUE(interaccion.mostrados.empty());
    // Nothing to draw: no message, nothing changes.
    MSChart1.serie(11).leyenda = "antes";
    for (auto [serie, codigo] : {std::pair{2, 4}, {5, 2}, {1, 0}, {1, 5}})
        EXPECT_FALSE(pAgregarSerieAuxiliar(static_cast<std::int16_t>(serie), static_cast<std::int16_t>(codigo)));
    EXPECT_EQ(MSChart1.serie(11).leyenda, "antes");
    EXPECT_TRUE(interaccion.mostrados.empty());
    // No series: text 1563.
    EXPECT_FALSE(pAgregarSerieAuxiliar(0, kAuxMedia));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1563));
}

TEST_F(SeriesAuxiliares, PocasSeriesBarrasYTotalesAnuales) {
    pCaso();
    pPreparar({" Emb1 "});
    // 1 series and 5 extras: slot 6 shows the last series, which takes the legend.
    MSChart1.tipo = kTipoBarras2D;
    ASSERT_TRUE(pAgregarSerieAuxiliar(1, kAuxMaximo));
    EXPECT_EQ(gNombresSeries[6], "Máximo Emb1");
    const auto& s = MSChart1.serie(6);
    EXPECT_EQ(s.leyenda, "Máximo Emb1");
    EXPECT_EQ(s.estiloRelleno, 0);
    EXPECT_EQ(s.relleno, (ColorGrafico{0, 0, 0}));
    // Lines: a black pen.
    MSChart1.tipo = kTipoLineas2D;
    ASSERT_TRUE(pAgregarSerieAuxiliar(1, kAuxMedia));
    EXPECT_EQ(MSChart1.serie(6).pluma.color, (ColorGrafico{0, 0, 0}));
    // Under annual totals the utility series is summed by year like any series.
    pTotalesAnuales(-1);
    ASSERT_EQ(MSChart1.filas(), 3);
    const double anual = 12 * (1000 + 12) + 78;  // the 12 monthly means
    for (int y = 1; y <= 3; ++y) EXPECT_EQ(fDato(y, 6), anual);
    ASSERT_TRUE(pAgregarSerieAuxiliar(1, kAuxObjetivo));
    EXPECT_EQ(fDato(2, 6), 12 * 50 + 78);
    // A new chart gives the slot its filled bars back.
    pCargarDatosGrafico(0, -1);
    EXPECT_EQ(MSChart1.serie(6).estiloRelleno, 1);
}

TEST_F(SeriesAuxiliares, UtilidadesDelPanelConLasRutinasDelNucleo) {
    pCaso();
    pPreparar({" Emb1 ", "Nada"});
    fAgregar(1);
    pSerieSeleccionada(1);
    EXPECT_TRUE(gPanelGrafico.objetivosVisible);
    EXPECT_TRUE(gPanelGrafico.minimosHabilitado);
    EXPECT_TRUE(gPanelGrafico.maximosHabilitado);
    pUtilidad(4);  // target
    EXPECT_EQ(gPanelGrafico.utilidadMostrada, 4);
    EXPECT_EQ(MSChart1.serie(7).leyenda, "Objetivo Emb1");
    // A series of no element: the item does not flip.
    fAgregar(2);
    pSerieSeleccionada(2);
    EXPECT_FALSE(gPanelGrafico.objetivosVisible);
    EXPECT_FALSE(gPanelGrafico.minimosHabilitado);
    pUtilidad(3);
    EXPECT_EQ(gPanelGrafico.utilidadMostrada, 4);
}

}  // namespace
}  // namespace velk
