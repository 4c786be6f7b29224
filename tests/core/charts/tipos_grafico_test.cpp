// The result chart kinds on a result store of four tables, the chart-kind menu,
// the chart's click, point, delete and utilities handlers, and the chart-type
// buttons.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/base/textos.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/grafico_flujo.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/charts/tipos_grafico.h"
#include "core/runs/riesgo.h"

namespace velk {
namespace {

class TiposGrafico : public prueba::PruebaGrafico {
protected:
    // Three years; table s has columns "T<s>A", "T<s>B" and the five extra ones,
    // value s × 100000 + column × 1000 + period.
    void SetUp() override {
        PruebaGrafico::SetUp();
        gNumAnios = 3;
        gPeriodosAnio = 12;
        pNombresPeriodos();
        for (int s = 1; s <= 4; ++s) {
            TablaLeida t;
            t.periodos = 36;
            t.columnas = 7;
            t.nombres.redim(7);
            t.valores.redim(7, 36);
            for (int c = 1; c <= 7; ++c) {
                t.nombres[c] = c <= 2 ? "T" + std::to_string(s) + (c == 1 ? "A" : "B") : "x";
                for (int p = 1; p <= 36; ++p) t.valores(c, p) = s * 100000.0 + c * 1000 + p;
            }
            pGuardarTablaResultados(s, t);
        }
        for (long e : {1L, 2L, 29L, 30L}) gArchivosPrn[e] = "resultado";
        gResultadosCargados = 1;
        gAnioFinalGrafico = 3;
    }
    // A table of one column named `nombre` and the five extra ones.
    static TablaLeida fTablaDeUna(const std::string& nombre) {
        TablaLeida t;
        t.periodos = 36;
        t.columnas = 6;
        t.nombres.redim(6);
        t.valores.redim(6, 36);
        t.nombres[1] = nombre;
        return t;
    }
    std::size_t fCuenta(int texto) {
        return static_cast<std::size_t>(std::count_if(interaccion.mostrados.begin(), interaccion.mostrados.end(),
                                                      [&](const auto& m) { return m.texto == fTexto(texto); }));
    }
};

TEST_F(TiposGrafico, CadaTipoLeeSuTabla) {
    struct Caso {
        void (*entrada)();
        const char* primera;
        std::int16_t tipo, config;
    };
    const Caso casos[] = {
        {pGraficoFlujos, "T1A", 1, 1},
        {pGraficoEconomico, "T2A", 2, 2},
        {pGraficoEconomicoVM, "T4A", 3, 4},
        {pGraficoValorRecurso, "T3A", 4, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.primera);
        gTipoGrafico = 0;
        c.entrada();
        EXPECT_EQ(gTipoGrafico, c.tipo);
        EXPECT_EQ(gTipoConfigGrafico, c.config);
        EXPECT_EQ(gNombresSeries[1], c.primera);
        EXPECT_EQ(gNumSeriesDisp, 7);
        EXPECT_EQ(gNumPasosGrafico, 36);
        EXPECT_EQ(MSChart1.tipo, kTipoLineas2D);
        EXPECT_EQ(gNumSeriesUsadas, 0);
        for (long k = 1; k <= MSChart1.columnas(); ++k) EXPECT_TRUE(MSChart1.serie(k).excluida);
    }
    // The chosen series is reset by every kind but flows; no slot shows a series,
    // so the data buttons are off.
    EXPECT_EQ(gPanelGrafico.serieElegida, fTexto(968));
    EXPECT_FALSE(gPanelGrafico.habilitado[kBotonBarras]);

    // Flows already shown: nothing is drawn again.
    pGraficoFlujos();
    gNumSeriesDisp = 99;
    pGraficoFlujos();
    EXPECT_EQ(gNumSeriesDisp, 99);
    // The store changed since the chart took it (the all-results table rebuilt with
    // a column less): flows take the new table, also through the menu with the
    // panel shown.
    for (bool menu : {false, true}) {
        SCOPED_TRACE(menu);
        pGuardarTablaResultados(1, fTablaDeUna(menu ? "Menu" : "Nueva"));
        if (menu) {
            gTipoEsquema = "red";
            gPanelGrafico.visible = true;
            mnuResGraficosFlu_Click();
        } else {
            pGraficoFlujos();
        }
        EXPECT_EQ(gNombresSeries[1], menu ? "Menu" : "Nueva");
        EXPECT_EQ(gNumSeriesDisp, 6);
        gNumSeriesDisp = 99;
        pGraficoFlujos();
        EXPECT_EQ(gNumSeriesDisp, 99);
    }
}

TEST_F(TiposGrafico, ElGraficoMostradoSigueAlAlmacenQueCambio) {
    // Flows shown with a series drawn, then the store loaded again (the all-results
    // table rebuilt with a column less): the chart takes the new table at once as a
    // new chart, no slot keeping a column the table no longer has.
    gTipoEsquema = "red";
    gPanelGrafico.visible = true;
    pGraficoFlujos();
    std::int16_t slot = 0;
    pAgregarSerie(2, slot);
    ASSERT_GT(slot, 0);
    EXPECT_FALSE(pSeguirTablaResultados());  // up to date: nothing changes
    EXPECT_EQ(gNumSeriesUsadas, 1);
    pGuardarTablaResultados(1, fTablaDeUna("Nueva"));
    EXPECT_TRUE(pSeguirTablaResultados());
    EXPECT_EQ(gNombresSeries[1], "Nueva");
    EXPECT_EQ(gNumSeriesDisp, 6);
    EXPECT_EQ(gNumSeriesUsadas, 0);
    for (long k = 1; k <= gNumSeriesGrafico && k <= gColumnaEnSlot.ultimo(); ++k) EXPECT_EQ(gColumnaEnSlot[k], 0) << k;
    // The panel's "Flujos" item and the element flow chart, flows being shown, take a
    // store changed since the chart took it: neither offers nor draws the old columns.
    pGuardarTablaResultados(1, fTablaDeUna("Menu"));
    pMenuGraficar("Flujos");
    EXPECT_EQ(gNombresSeries[1], "Menu");
    EXPECT_EQ(gNumSeriesDisp, 6);
    pGuardarTablaResultados(1, fTablaDeUna("Elemento"));
    EXPECT_EQ(mnuGraficoFlujoVol_Click(1, 2, false, "Elemento"), ResultadoFlujo::Agregada);
    EXPECT_EQ(gNombresSeries[1], "Elemento");
    // Another kind shown follows its own table; the risk chart has none in the store.
    pGraficoEconomico();
    TablaLeida eco = fTablaDeUna("Eco");
    pGuardarTablaResultados(2, eco);
    EXPECT_TRUE(pSeguirTablaResultados());
    EXPECT_EQ(gTipoGrafico, 2);
    EXPECT_EQ(gNombresSeries[1], "Eco");
    gTipoGrafico = 5;
    pGuardarTablaResultados(2, eco);
    EXPECT_FALSE(pSeguirTablaResultados());
    EXPECT_EQ(gTipoGrafico, 5);
}

TEST_F(TiposGrafico, ArchivoFaltanteYVentanaTrasRiesgo) {
    gArchivosPrn[29].clear();
    pGraficoEconomico();
    pGraficoEconomicoVM();
    EXPECT_EQ(fCuenta(1490), 1u);
    EXPECT_EQ(gTipoGrafico, 2);
    EXPECT_EQ(gNombresSeries[1], "T2A");

    // After a risk chart of 20 steps the kind keeps that window, one step longer,
    // from the same first step; the rows shrink to it when a series is added.
    gTipoGrafico = 5;
    gTipoGraficoRiesgo = 2;
    gNumPasosGrafico = 20;
    gPasoInicialGrafico = 0;
    gAnioInicialGrafico = 1;
    gAnioFinalGrafico = 3;
    pGraficoValorRecurso();
    EXPECT_EQ(gTipoGraficoRiesgo, 0);
    EXPECT_EQ(gPasoInicialGrafico, 0);
    EXPECT_EQ(gNumPasosGrafico, 21);
    fAgregar(1);
    EXPECT_EQ(MSChart1.filas(), 21);
    EXPECT_EQ(fDato(1, 1), 301001);

    // Between result kinds the window stands as it is: 2 years from the second.
    gPasoInicialGrafico = 12;
    gNumPasosGrafico = 24;
    pGraficoEconomico();
    EXPECT_EQ(gPasoInicialGrafico, 12);
    EXPECT_EQ(gNumPasosGrafico, 24);
    fAgregar(1);
    EXPECT_EQ(MSChart1.filas(), 24);
    EXPECT_EQ(fDato(1, 1), 201013);
}

TEST_F(TiposGrafico, AbrirUnCasoDejaLaVentana) {
    // The chart reset of an opened case sets the step counts to the horizon and
    // leaves the window's first step and years as they are.
    gPasoInicialGrafico = 12;
    gAnioInicialGrafico = 1;
    gAnioFinalGrafico = 2;
    gNumPasosGrafico = 12;
    pIniciarEstadoGrafico(15000, 5000);
    EXPECT_EQ(gPasoInicialGrafico, 12);
    EXPECT_EQ(gAnioInicialGrafico, 1);
    EXPECT_EQ(gAnioFinalGrafico, 2);
    EXPECT_EQ(gNumPasosGrafico, 36);
    EXPECT_EQ(gNumPeriodosTabla, 36);
    // The rows of a new chart carry the month parts, empty until a label mode is
    // chosen, though the year parts are there.
    pCargarDatosGrafico(0, -1);
    EXPECT_EQ(gEtiquetaMensual, 1);
    EXPECT_EQ(MSChart1.fRotuloFila(1), "");
    EXPECT_EQ(fEtiquetaPaso(13), "");
    EXPECT_FALSE(gEtiquetasAnio[13].empty());
}

TEST_F(TiposGrafico, MenuGraficarMarcaElTipoMostrado) {
    gTipoEsquema = "red";
    gPanelGrafico.visible = true;
    int dialogos = 0;
    gGanchosGrafico.pMostrarGraOpciones = [&] { ++dialogos; };
    pMenuGraficar("Economicos");
    EXPECT_EQ(gTipoGrafico, 2);
    EXPECT_EQ(gPanelGrafico.marcaTipo, 2);
    EXPECT_EQ(dialogos, 2);  // by the command and by the menu
    // A missing result file: its message, the chart and its check mark stay.
    gArchivosPrn[2].clear();
    gTablaVisible = 1;
    pMenuGraficar("ValorRecurso");
    EXPECT_EQ(fCuenta(1492), 1u);
    EXPECT_EQ(gTipoGrafico, 2);
    EXPECT_EQ(gPanelGrafico.marcaTipo, 2);
    EXPECT_EQ(gTablaVisible, 0);
    // Flows twice draws once and clears the series flags.
    pMenuGraficar("Flujos");
    gSerieEnGrafico[1] = 1;
    gNumSeriesDisp = 99;
    pMenuGraficar("Flujos");
    EXPECT_EQ(gNumSeriesDisp, 99);
    EXPECT_EQ(gSerieEnGrafico[1], 0);
    EXPECT_EQ(gPanelGrafico.marcaTipo, 1);
    // Risk kinds: the utilities off, "Seleccionar todos" on, the risk hook runs.
    int riesgo = 0;
    gGanchosGrafico.pGraficoRiesgo = [&] {
        ++riesgo;
        return true;
    };
    pMenuGraficar("ProbEmb");
    EXPECT_EQ(riesgo, 1);
    EXPECT_EQ(gTipoGraficoRiesgo, 4);
    EXPECT_EQ(gTipoGrafico, 5);
    EXPECT_FALSE(gPanelGrafico.utilidadesHabilitado);
    EXPECT_TRUE(gPanelGrafico.seleccionarTodosHabilitado);
    // "Calidad", "Riesgo" and the "Tipo" button's item do nothing.
    for (const char* k : {"Calidad", "Riesgo", ""}) pMenuGraficar(k);
    EXPECT_EQ(riesgo, 1);
    gGanchosGrafico = {};

    // No scheme: the command does nothing.
    gTipoEsquema.clear();
    gTipoGrafico = 0;
    mnuResGraficosEco_Click();
    EXPECT_EQ(gTipoGrafico, 0);
}

TEST_F(TiposGrafico, ClicsPuntosYSacarSerie) {
    pGraficoFlujos();
    gNumAnios = 3;
    fAgregar(1);
    fAgregar(2);
    pSerieSeleccionada(5);  // a free slot
    EXPECT_EQ(gSerieActual, 0);
    EXPECT_FALSE(fMostrarMenuGrafico());
    pPuntoSeleccionado(2, 5);
    EXPECT_EQ(gPanelGrafico.valorPunto, "102,005.00");
    EXPECT_TRUE(gPanelGrafico.valorPuntoVisible);
    pSerieSeleccionada(2);
    EXPECT_EQ(gSerieActual, 2);
    EXPECT_EQ(gSerieElegida, 2);
    EXPECT_EQ(gPanelGrafico.serieElegida, fTexto(968) + "T1B");
    EXPECT_TRUE(gPanelGrafico.serieElegidaVisible);
    EXPECT_TRUE(gPanelGrafico.habilitado[kBotonVerTabla]);
    EXPECT_EQ(gPanelGrafico.colorMuestra, fValorColor(MSChart1.serie(2).pluma.color));
    EXPECT_FALSE(gPanelGrafico.valorPuntoVisible);
    EXPECT_TRUE(fMostrarMenuGrafico());

    // Utilities: the item flips only when the series was drawn.
    bool dibuja = true;
    gGanchosGrafico.pAgregarSerieAuxiliar = [&](std::int16_t, std::int16_t) { return dibuja; };
    pUtilidad(2);
    EXPECT_EQ(fTextoUtilidad(2), 952);
    pUtilidad(3);
    EXPECT_EQ(fTextoUtilidad(2), 962);
    EXPECT_EQ(fTextoUtilidad(3), 953);
    dibuja = false;
    pUtilidad(1);
    EXPECT_EQ(fTextoUtilidad(1), 961);
    EXPECT_EQ(gPanelGrafico.utilidadMostrada, 3);
    pValoresEnGrafico();
    EXPECT_EQ(MSChart1.serie(2).ubicacionRotulos, 6);
    EXPECT_EQ(fTextoUtilidad(6), 956);

    // Delete takes the series and its utility series out.
    int devuelta = -1;
    gGanchosGrafico.pDevolverSerieLista = [&](int k) { devuelta = k; };
    MSChart1.serie(7).excluida = false;  // the utility slot S = min(11, 7)
    EXPECT_TRUE(pSacarSerie());
    EXPECT_TRUE(MSChart1.serie(2).excluida);
    EXPECT_TRUE(MSChart1.serie(7).excluida);
    EXPECT_EQ(gPanelGrafico.utilidadMostrada, 0);
    EXPECT_EQ(devuelta, 2);  // the series taken out, by its number
    EXPECT_EQ(gPanelGrafico.serieElegida, fTexto(968));
    EXPECT_FALSE(gPanelGrafico.habilitado[kBotonVerTabla]);
    EXPECT_FALSE(fMostrarMenuGrafico());
    EXPECT_FALSE(pSacarSerie());  // no longer shown
    gGanchosGrafico = {};

    // With no series chosen a utility item says so and stays as it was.
    gSerieActual = 0;
    pUtilidad(4);
    EXPECT_EQ(fTextoUtilidad(4), 973);
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1563));
    pValoresEnGrafico();
    EXPECT_EQ(fTextoUtilidad(6), 956);
}

TEST_F(TiposGrafico, BotonesDeTipo) {
    pGraficoEconomico();
    pBotonTipoGrafico("Lineas");
    for (long k = 1; k <= MSChart1.columnas(); ++k) {
        EXPECT_TRUE(MSChart1.serie(k).marcador.visible);
        EXPECT_EQ(MSChart1.serie(k).marcador.estilo, 9);
    }
    EXPECT_EQ(MSChart1.tipo, kTipoLineas2D);
    EXPECT_EQ(gGraficoApilado, 0);
    pBotonTipoGrafico("BarrasApi");
    EXPECT_EQ(MSChart1.tipo, kTipoBarras2D);
    EXPECT_TRUE(MSChart1.apilado);
    EXPECT_EQ(gGraficoApilado, -1);
    EXPECT_FALSE(MSChart1.serie(4).mostrarMarcadores);
    EXPECT_EQ(gPanelGrafico.tipoPresionado, kBotonBarrasApi);
    pBotonTipoGrafico("Media");
    EXPECT_EQ(gPanelGrafico.tipoPresionado, kBotonBarrasApi);
}

}  // namespace
}  // namespace velk
