// The element flow chart: the column each item looks for, the series added once,
// the panel opened with a new flows chart, and the message when nothing matches.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/base/textos.h"
#include "core/charts/grafico_flujo.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"

namespace velk {
namespace {

class GraficoFlujo : public prueba::PruebaGrafico {
protected:
    // A flows table of two years whose columns are named as the model names them;
    // column c holds c × 1000 + period.
    void SetUp() override {
        PruebaGrafico::SetUp();
        gNumAnios = 2;
        gPeriodosAnio = 12;
        pNombresPeriodos();
        const std::vector<std::string> nombres = {" Emb10 ", " Emb1 ", "ev-EmbalseL", "volAcu1", "F-Can1",
                                                  "f-Emb1", " sRes ", "cauAcu1", "dDem1"};
        TablaLeida t;
        t.periodos = 24;
        t.columnas = static_cast<std::int32_t>(nombres.size()) + 5;
        t.nombres.redim(t.columnas);
        t.valores.redim(t.columnas, 24);
        for (std::int32_t c = 1; c <= t.columnas; ++c) {
            const auto n = static_cast<std::size_t>(c);
            t.nombres[c] = n <= nombres.size() ? nombres[n - 1] : (c == t.columnas ? "Media" : "Suma  1");
            for (int p = 1; p <= 24; ++p) t.valores(c, p) = c * 1000.0 + p;
        }
        pGuardarTablaResultados(1, t);
        gArchivosPrn[30] = "TodoPRN.wri";
        gResultadosCargados = 1;
        gAnioFinalGrafico = 2;
        gTipoEsquema = "red";
        // Input files named, so that the stale check has nothing to say.
        gArchDatos = gArchAportaciones = gArchCostos = "datos";
        gGanchosGrafico.pMostrarPanel = [this] { ++paneles; };
        gGanchosGrafico.pCursorEspera = [this](bool espera) { cursor += espera ? 1 : -1; };
    }
    void TearDown() override {
        gGanchosGrafico = {};
        PruebaGrafico::TearDown();
    }
    std::size_t fMensajesSinColumna() const {
        return static_cast<std::size_t>(std::count_if(interaccion.mostrados.begin(), interaccion.mostrados.end(),
                                                      [](const auto& m) { return m.texto == fMensajeSinColumnaFlujo(); }));
    }
    int paneles = 0;
    int cursor = 0;
};

TEST_F(GraficoFlujo, CadaItemBuscaSuColumna) {
    struct Caso {
        int item;
        std::int16_t clase;
        bool linea;
        const char* nombre;
        const char* buscada;
        std::int16_t serie;  // 0: none matches
    };
    const Caso casos[] = {
        // Tag and the name's first 8 characters, from a 20-character name.
        {2, 10, false, "EmbalseLargoDeVeinte", "ev-EmbalseL", 3},
        // Volume: "vol" on an aquifer, the bare name on a reservoir.
        {1, 7, false, "Acu1", "volAcu1", 4},
        {1, 10, false, "Emb1", "Emb1", 2},  // not "Emb10", which comes first
        // Infiltration: "F-" on a line, "f-" on a node.
        {3, 2, true, "Can1", "F-Can1", 5},
        {3, 10, false, "Emb1", "f-Emb1", 6},
        // Trailing blanks of the 11 characters dropped.
        {4, 5, false, "Res       Z", "sRes", 7},
        {8, 7, false, "Acu1", "cauAcu1", 8},
        {5, 5, false, "Dem1", "dDem1", 9},
        // No such column.
        {6, 7, false, "Acu1", "b-Acu1", 0},
        {7, 7, false, "Acu1", "r-Acu1", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.buscada);
        EXPECT_EQ(fColumnaBuscadaFlujo(c.item, c.clase, c.linea, c.nombre), c.buscada);
        interaccion.mostrados.clear();
        const auto r = mnuGraficoFlujoVol_Click(c.item, c.clase, c.linea, c.nombre);
        EXPECT_EQ(gSerieActual, c.serie);
        EXPECT_EQ(cursor, 0);
        if (c.serie == 0) {
            EXPECT_EQ(r, ResultadoFlujo::SinColumna);
            EXPECT_EQ(fMensajesSinColumna(), 1u);
            continue;
        }
        EXPECT_EQ(r, ResultadoFlujo::Agregada);
        EXPECT_TRUE(interaccion.mostrados.empty());
        const std::int16_t slot = gSerieElegida;
        EXPECT_EQ(gColumnaEnSlot[slot], c.serie);
        EXPECT_EQ(gColumnaDeSerie[slot], c.serie);
        EXPECT_FALSE(MSChart1.serie(slot).excluida);
        EXPECT_EQ(fDato(5, slot), c.serie * 1000.0 + 5);
        EXPECT_EQ(gPanelGrafico.serieElegida, fCaptionSerie(c.serie));
        // Taken out again, so that the slots do not run out.
        std::int16_t quitado = 0;
        pQuitarSerie(c.serie, quitado);
    }
    // Characters, not bytes, are counted.
    EXPECT_EQ(fNombreColumnaResultado("Embalse Ñandú del río"), "Embalse Ñan");
}

TEST_F(GraficoFlujo, PanelCerradoAbreGraficoNuevoYSerieUnaVez) {
    gPanelGrafico.visible = false;
    EXPECT_EQ(mnuGraficoFlujoVol_Click(1, 10, false, "Emb1"), ResultadoFlujo::Agregada);
    EXPECT_EQ(paneles, 1);
    EXPECT_TRUE(gPanelGrafico.visible);
    EXPECT_EQ(gTipoGrafico, 1);
    EXPECT_EQ(gNumSeriesUsadas, 1);
    EXPECT_EQ(MSChart1.serie(1).leyenda, "Emb1");
    EXPECT_TRUE(gPanelGrafico.habilitado[kBotonEditarGrafico]);
    // The same item again: only the value table is refreshed.
    pMostrarTablaValores(true, 15000, 12000);
    for (int k = 1; k <= MSChart1.columnas(); ++k) EXPECT_EQ(MSChart1.serie(k).excluida, k != 1) << k;
    gTablaValores.texto(1, 1) = "x";
    EXPECT_EQ(mnuGraficoFlujoVol_Click(1, 10, false, "Emb1"), ResultadoFlujo::YaMostrada);
    EXPECT_EQ(gNumSeriesUsadas, 1);
    EXPECT_EQ(paneles, 1);
    EXPECT_NE(gTablaValores.fTexto(1, 1), "x");
    // Another element joins the chart in the next slot.
    EXPECT_EQ(mnuGraficoFlujoVol_Click(1, 10, false, "Emb10"), ResultadoFlujo::Agregada);
    EXPECT_EQ(gNumSeriesUsadas, 2);
    EXPECT_EQ(gColumnaEnSlot[2], 1);
}

TEST_F(GraficoFlujo, SinEsquemaOSinResultadosNoHaceNada) {
    gTipoEsquema.clear();
    EXPECT_EQ(mnuGraficoFlujoVol_Click(1, 10, false, "Emb1"), ResultadoFlujo::SinEsquema);
    EXPECT_EQ(paneles, 0);
    EXPECT_EQ(gTipoGrafico, 0);
    EXPECT_EQ(cursor, 0);
    // No all-results file: the flows chart's own message, nothing looked for.
    gTipoEsquema = "red";
    gArchivosPrn[30].clear();
    EXPECT_EQ(mnuGraficoFlujoVol_Click(1, 10, false, "Emb1"), ResultadoFlujo::SinColumna);
    EXPECT_EQ(fMensajesSinColumna(), 0u);
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(cursor, 0);
    EXPECT_EQ(mnuGraficoFlujoVol_Click(9, 10, false, "Emb1"), ResultadoFlujo::SinEsquema);
}

TEST_F(GraficoFlujo, MensajeDeOchoTrozos) {
    const std::string m = fMensajeSinColumnaFlujo();
    EXPECT_EQ(std::count(m.begin(), m.end(), '\r'), 7);
    EXPECT_EQ(m.rfind("Los valores que pretende ver son todos nulos\r o no se puede", 0), 0u);
    EXPECT_NE(m.find("\r\rSi está seguro"), std::string::npos);
    mnuGraficoFlujoVol_Click(2, 10, false, "Nada");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Informacion);
}

}  // namespace
}  // namespace velk
