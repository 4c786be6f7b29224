// The risk chart on small risk tables (two demands, two reservoirs, four steps):
// each kind's levels and rows, the presentations, the table kept with its kind,
// and the cases that leave the chart as it was.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/grafico_riesgo.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tipos_grafico.h"
#include "core/runs/riesgo.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/reiniciar_caso.h"

namespace velk {
namespace {

constexpr int kPasos = 4;

class GraficoRiesgo : public prueba::PruebaGrafico {
protected:
    void SetUp() override {
        PruebaGrafico::SetUp();
        pCaso(0);
    }
    void TearDown() override {
        gGanchosGrafico = {};
        PruebaGrafico::TearDown();
    }
    // The case, its risk levels and its four risk tables; value (row r, step j) of
    // kind t is t × 10000 + r × 100 + j + base.
    void pCaso(int base) {
        gModo = "Sim";
        gTipoEsquema = "red";
        // Input files named, so that the stale check has nothing to say.
        gArchDatos = gArchAportaciones = gArchCostos = "datos";
        pPrepararGrafico(1, 2);
        gNumUsos = 2;
        gUsos.redim(2);
        gUsos[1].nombre = "Dem1";
        gUsos[2].nombre = "Dem2";
        gNumEmbalses = 2;
        gEmbalses.redim(2);
        gEmbalses[1].nombre = "Emb1";
        gEmbalses[2].nombre = "Emb2";
        for (long k = 1; k <= 12; ++k) {
            gEmbalses[2].volMinMes[k] = k == 5 ? 10 : 20;
            gEmbalses[2].volMaxMes[k] = k == 7 ? 60 : 30;
        }
        gNumSeriesRiesgo = 3;
        gProbNivelesUso.redim(2, 4);
        gVolNivelesUso.redim(2, 4);
        gNivelesRiesgoEmb.redim(2, 9);
        gNumIntervalosEmb.redim(2);
        gIntervalosEmb.redim(2, 20);
        for (long e = 1; e <= 2; ++e) {
            for (long i = 1; i <= 4; ++i) {
                gProbNivelesUso(e, i) = static_cast<std::int16_t>(e * 10 + i);
                gVolNivelesUso(e, i) = static_cast<std::int16_t>(25 * i - e);
            }
            for (long i = 1; i <= 9; ++i) gNivelesRiesgoEmb(e, i) = static_cast<std::int16_t>(10 * i + e);
        }
        gNumIntervalosEmb[1] = 2;
        gNumIntervalosEmb[2] = 3;
        gIntervalosEmb(1, 1) = 50;
        gIntervalosEmb(1, 2) = 100;
        gIntervalosEmb(2, 1) = 5;
        gIntervalosEmb(2, 2) = 60;
        gIntervalosEmb(2, 3) = 100;
        const char* nombres[] = {"Demanda2.rsk", "Demandas.rsk", "Embalse2.rsk", "Embalses.rsk"};
        std::string* rutas[] = {&gArchRiesgoDemanda2, &gArchRiesgoDemandas, &gArchRiesgoEmbalse2, &gArchRiesgoEmbalses};
        for (int t = 1; t <= 4; ++t) {
            *rutas[t - 1] = (carpeta / nombres[t - 1]).string();
            std::ofstream f(*rutas[t - 1], std::ios::binary);
            f << "Riesgo\r\n 1 1 " << kPasos << " 1 1\r\n";
            long fila = 0;
            for (std::int32_t e = 1; e <= 2; ++e) {
                const std::int32_t R = fFilasRiesgo(static_cast<std::int16_t>(t), e);
                f << "elemento\r\n";
                if (t == 2 || t == 4) f << "niveles\r\n";
                for (int j = 1; j <= kPasos; ++j) {
                    for (std::int32_t k = 1; k <= R; ++k) f << ' ' << t * 10000 + (fila + k) * 100 + j + base;
                    f << "\r\n";
                }
                fila += R;
            }
        }
        gGanchosGrafico.fElegirElementoRiesgo = [this] {
            ++dialogos;
            if (elegido < 0) return false;
            pAceptarElementoRiesgo(elegido - 1);
            return true;
        };
        gGanchosGrafico.pMostrarSeriesElemento = [this](const std::string& e) {
            ++seriesElemento;
            EXPECT_EQ(e, "");
        };
    }
    double fValor(int t, long fila, int j, int base = 0) { return t * 10000 + fila * 100 + j + base; }

    int elegido = 2;  // element the dialog gives; -1 cancels
    int dialogos = 0;
    int seriesElemento = 0;
};

TEST_F(GraficoRiesgo, CadaTipoSusNivelesYFilas) {
    struct Caso {
        std::int16_t tipo;
        int elemento;
        std::int32_t R, o;
        std::vector<std::string> nombres;
        bool lineas;
    };
    const Caso casos[] = {
        {1, 2, 4, 4, {"Un 21 % de prob.", "Un 22 % de prob.", "Un 23 % de prob.", "Un 24 % de prob."}, true},
        // The bands in reverse: series 1 lies between levels R − 1 and R.
        {2, 1, 4, 0,
         {"Entre 74 % y 99 % del vol. mens.", "Entre 49 % y 74 % del vol. mens.", "Entre 24 % y 49 % del vol. mens.",
          "Entre 0 % y 24 % del vol. mens."},
         false},
        {3, 2, 9, 9, {"Un 12 % de prob.", "Un 22 % de prob."}, true},
        // The reservoir's volumes 10 to 60 split at 0, 5, 60 and 100 %, one decimal.
        {4, 2, 3, 2, {"Entre 10 y 12.5 [hm3]", "Entre 12.5 y 40 [hm3]", "Entre 40 y 60 [hm3]"}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        elegido = c.elemento;
        gTipoGraficoRiesgo = c.tipo;
        ASSERT_TRUE(pGraficoRiesgo());
        EXPECT_EQ(gTipoRiesgoCargado, c.tipo);
        EXPECT_EQ(gElemGraficoRiesgo, c.elemento);
        EXPECT_EQ(gNumSeriesDisp, c.R);
        for (std::size_t i = 0; i < c.nombres.size(); ++i) EXPECT_EQ(gNombresSeries[static_cast<long>(i) + 1], c.nombres[i]);
        EXPECT_EQ(gNombresSeries.ultimo(), c.R + 5);
        for (std::int32_t i = 1; i <= c.R; ++i)
            for (int j = 1; j <= kPasos; ++j) EXPECT_EQ(gValoresSeries(i, j), fValor(c.tipo, c.o + i, j));
        EXPECT_EQ(gValoresSeries(0, 3), 3);
        EXPECT_EQ(gNumColumnasMedia, 0);
        EXPECT_EQ(gPasoInicialGrafico, 0);
        EXPECT_EQ(gNumPasosGrafico, kPasos - 1);
        EXPECT_EQ(MSChart1.filas(), kPasos - 1);
        EXPECT_EQ(gTipoConfigGrafico, 6);
        EXPECT_EQ(gTipoGrafico, 5);
        for (std::int32_t k = 1; k <= MSChart1.columnas(); ++k) EXPECT_TRUE(MSChart1.serie(k).excluida) << k;
        EXPECT_EQ(MSChart1.tipo, c.lineas ? kTipoLineas2D : kTipoBarras2D);
        EXPECT_EQ(MSChart1.apilado, !c.lineas);
        for (std::int32_t k = 1; k <= 7; ++k) {
            const auto& s = MSChart1.serie(k);
            EXPECT_EQ(s.mostrarMarcadores, c.lineas) << k;
            if (c.lineas) {
                EXPECT_EQ(s.marcador.tamano, k == 3 ? 40 : 7);
                EXPECT_EQ(s.marcador.estilo, 9);
                EXPECT_FALSE(s.marcadorAutomatico);
            }
        }
        // A level the user picks goes to its trailing slot (R at most 5).
        if (c.R <= 5) {
            const std::int16_t slot = fAgregar(2);
            EXPECT_EQ(slot, gNumSeriesGrafico - c.R + 2);
            EXPECT_EQ(fDato(2, slot), fValor(c.tipo, c.o + 2, 2));
            EXPECT_EQ(MSChart1.serie(slot).leyenda, c.nombres[1]);
        }
    }
    EXPECT_EQ(dialogos, 4);
    EXPECT_EQ(seriesElemento, 4);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(GraficoRiesgo, LaTablaSeLeeDeNuevoTrasOtroCasoOUnaEjecucion) {
    gTipoGraficoRiesgo = 1;
    ASSERT_TRUE(pGraficoRiesgo());
    EXPECT_EQ(gValoresSeries(1, 1), fValor(1, 5, 1));
    // New tables on disk: the kind's table stays until the results are marked
    // unloaded (a model run), which drops it.
    pCaso(7);
    gTipoGraficoRiesgo = 1;
    ASSERT_TRUE(pGraficoRiesgo());
    EXPECT_EQ(gValoresSeries(1, 1), fValor(1, 5, 1));
    pOlvidarTablaRiesgo();
    EXPECT_EQ(gTipoRiesgoCargado, 0);
    ASSERT_TRUE(pGraficoRiesgo());
    EXPECT_EQ(gValoresSeries(1, 1), fValor(1, 5, 1, 7));
    // Another case: the close-case reset drops it too.
    pReiniciarCaso();
    EXPECT_EQ(gTipoRiesgoCargado, 0);
    EXPECT_EQ(gTablaRiesgo.ultimo1(), 0);
    pCaso(3);
    gTipoGraficoRiesgo = 1;
    ASSERT_TRUE(pGraficoRiesgo());
    EXPECT_EQ(gValoresSeries(1, 1), fValor(1, 5, 1, 3));
    // A table read for a kind whose dialog was cancelled is known as that kind's.
    elegido = -1;
    gTipoGraficoRiesgo = 2;
    EXPECT_FALSE(pGraficoRiesgo());
    EXPECT_EQ(gTipoRiesgoCargado, 2);
    elegido = 1;
    gTipoGraficoRiesgo = 1;
    ASSERT_TRUE(pGraficoRiesgo());
    EXPECT_EQ(gValoresSeries(1, 1), fValor(1, 1, 1, 3));
}

TEST_F(GraficoRiesgo, SinElementoSinTablaOCanceladoElGraficoQueda) {
    // A flows-like chart with one series shown.
    fAgregar(1);
    gTipoGrafico = 1;
    const double antes = fDato(3, 1);
    auto intacto = [&] {
        EXPECT_EQ(gNumSeriesDisp, 7);
        EXPECT_EQ(fDato(3, 1), antes);
        EXPECT_FALSE(MSChart1.serie(1).excluida);
        EXPECT_EQ(gTipoGrafico, 1);
    };
    auto mensaje = [&](int texto) {
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(texto), 0), 0u);
        interaccion.mostrados.clear();
    };
    // Cancelled (index 0: kind 1): nothing drawn, the kind shown stays.
    elegido = -1;
    EXPECT_FALSE(mnuResGraficosRiesgo1_Click(0));
    EXPECT_EQ(gTipoGraficoRiesgo, 1);
    intacto();
    EXPECT_TRUE(interaccion.mostrados.empty());
    // A class without elements: the list is empty and gives element 0.
    gNumEmbalses = 0;
    EXPECT_TRUE(fNombresElementosRiesgo(3).empty());
    elegido = 0;
    EXPECT_FALSE(mnuResGraficosRiesgo1_Click(3));
    mensaje(1493);
    intacto();
    gNumEmbalses = 2;
    // A missing table: the reader's text with the path, no dialog.
    gArchRiesgoDemandas = (carpeta / "falta.rsk").string();
    const int d = dialogos;
    EXPECT_FALSE(mnuResGraficosRiesgo1_Click(1));
    EXPECT_EQ(dialogos, d);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + gArchRiesgoDemandas);
    interaccion.mostrados.clear();
    intacto();
    // An optimisation case: the dialog accepts without storing, then text 1493.
    gModo = "Opti";
    gArchRiesgoEmbalses.clear();
    elegido = 1;
    EXPECT_FALSE(mnuResGraficosRiesgo1_Click(4));
    EXPECT_EQ(gElemGraficoRiesgo, 2);
    mensaje(1493);
    intacto();
    // No dialog installed: nothing is chosen.
    gModo = "Sim";
    gGanchosGrafico.fElegirElementoRiesgo = nullptr;
    EXPECT_FALSE(mnuResGraficosRiesgo1_Click(0));
    intacto();
    // Index 2 is the separator.
    EXPECT_FALSE(mnuResGraficosRiesgo1_Click(2));
}

TEST_F(GraficoRiesgo, MenuDeRiesgoYDialogo) {
    // The names by kind, in number order; an element above the count is lowered.
    EXPECT_EQ(fNombresElementosRiesgo(2), (std::vector<std::string>{"Dem1", "Dem2"}));
    EXPECT_EQ(fNombresElementosRiesgo(4), (std::vector<std::string>{"Emb1", "Emb2"}));
    elegido = 5;
    gTablaVisible = 0;
    ASSERT_TRUE(mnuResGraficosRiesgo1_Click(1));
    EXPECT_EQ(gTipoGraficoRiesgo, 2);
    EXPECT_EQ(gElemGraficoRiesgo, 2);
    EXPECT_EQ(gValoresSeries(1, 1), fValor(2, 5, 1));
    const auto& p = gPanelGrafico;
    EXPECT_TRUE(p.visible);
    EXPECT_FALSE(p.sumaVisible);
    EXPECT_TRUE(p.seleccionarTodosHabilitado);
    EXPECT_FALSE(p.utilidadesHabilitado);
    EXPECT_EQ(p.marcaTipo, 0);
    EXPECT_TRUE(p.habilitado[kBotonEditarGrafico]);
    EXPECT_FALSE(p.habilitado[kBotonVerTabla]);
    // The panel's "Graficar" items reach the same chart.
    elegido = 1;
    pMenuGraficar("EstadoEmb");
    EXPECT_EQ(gTipoGraficoRiesgo, 3);
    EXPECT_EQ(gTipoGrafico, 5);
    EXPECT_EQ(gNumSeriesDisp, 9);
    // The parent item.
    gElemElegido = "x";
    mnuResGraficosRiesgo_Click();
    EXPECT_EQ(gElemElegido, "");
}

}  // namespace
}  // namespace velk
