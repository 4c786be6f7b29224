// The class ranges of the series lists over the all-results layout, the series
// offered by the available list, and the years typed for the shown window.

#include <gtest/gtest.h>

#include <vector>

#include "core/case/opciones.h"
#include "core/charts/clases_grafico.h"
#include "core/charts/grafico_prueba.h"
#include "core/runs/columnas.h"
#include "core/runs/resultados.h"
#include "core/scheme/nombres_arch.h"

namespace velk {
namespace {

using R = std::vector<RangoColumnas>;

class ClasesGrafico : public prueba::PruebaGrafico {
protected:
    // A simulation case: 2 reservoirs, 3 conduits of type 1, 1 inflow, 1 demand,
    // 2 hydro plants, 1 recharge, 1 pumping, 1 return.
    void pCasoSimulacion() {
        gModo = "Sim";
        gNumEmbalses = 2;
        gEmbalses.redim(2);
        gEmbalses[1].tipoPerdidas = 2;  // evaporation
        gEmbalses[2].tipoPerdidas = 3;  // infiltration
        gNumCondu1 = 3;
        gNumAportaciones = 1;
        gNumUsos = 1;
        gUsos.redim(1);
        gNumCentrales = 2;
        gNumRecargas = 1;
        gNumBombeos = 1;
        gNumRetornos = 1;
        gArchivosPrn[4] = "/caso/Embfilt.prn";  // the reservoirs' infiltration table is there
        gEmbalses[1].nombre = "Alto";
        gEmbalses[2].nombre = "Bajo";
        gCentrales.redim(2);
        gCentrales[1].nombre = "Salto";
        gCentrales[2].nombre = "Presa";
    }
    // A table of `leidas` columns stored in slot 1 (none when 0), as a load stores
    // it: its names row holds every group, the plants' energy columns only
    // `conEnergia`, the reservoirs' infiltration only `conFiltracion`.
    static void pTablaCargada(std::int32_t leidas, bool conEnergia, bool conFiltracion = true) {
        if (leidas <= 0) {
            gNumColumnasRes[1] = 0;
            return;
        }
        const std::vector<std::string> todos = fNombresColumnas();
        std::vector<std::string> n;
        std::size_t i = 0;
        for (const GrupoColumnas& g : fDisposicionColumnas())
            for (long j = 1; j <= g.elementos; ++j, ++i)
                if ((conEnergia || g.prefijo != "E") && (conFiltracion || g.fuente != "Embfilt.prn"))
                    n.push_back(todos[i]);
        TablaLeida t;
        t.columnas = leidas + gNumSeriesExtra;
        t.nombres.redim(t.columnas);
        for (std::size_t k = 0; k < n.size(); ++k) t.nombres[static_cast<long>(k) + 1] = n[k];
        pGuardarTablaResultados(1, t);
    }
};

TEST_F(ClasesGrafico, RangosDeSimulacion) {
    pCasoSimulacion();
    // Class-list codes: 10 reservoirs, 5 conduits of type 1, 2 inflows, 15 demands,
    // 4 hydro plants, 12 recharges, 3 pumpings, 13 returns, 1 aquifers, 6 type 2.
    struct Caso {
        tClaseCombo codigo;
        R sinEnergia, conEnergia;
    } casos[] = {
        {10, {{1, 4}}, {{1, 4}}},
        {5, {{5, 7}}, {{5, 7}}},
        {2, {{8, 8}}, {{8, 8}}},
        {15, {{9, 10}}, {{9, 10}}},
        {4, {{11, 12}}, {{11, 14}}},  // the energy columns follow the plants
        {12, {{13, 13}}, {{15, 15}}},
        {3, {{14, 14}}, {{16, 16}}},
        {13, {{15, 15}}, {{17, 17}}},
        {1, {}, {}},  // no aquifers
        {6, {}, {}},  // no conduits of type 2
        {11, {}, {}},  // nodes have no columns
    };
    // The energy option, and the columns of the loaded table (0: none loaded): a
    // rebuilt table holds no energy column, one the model wrote holds them.
    const struct {
        std::int16_t opcion;
        std::int32_t leidas;
        bool energia;
    } tablas[] = {{0, 0, false}, {1, 0, true}, {1, 17, true}, {1, 15, false}, {0, 15, false}};
    for (const auto& t : tablas) {
        gOpEnergiaTodo = t.opcion;
        // With the energy option, 15 columns are either every group but the energy
        // columns or every group but the reservoirs' infiltration (two each): the
        // names row tells which.
        pTablaCargada(t.leidas, t.energia);
        const bool energia = t.energia;
        for (const auto& c : casos)
            EXPECT_EQ(fRangosClase(c.codigo, false), energia ? c.conEnergia : c.sinEnergia)
                << "clase " << c.codigo << " opción " << t.opcion << " columnas " << t.leidas;
        const std::int32_t n = energia ? 17 : 15;
        EXPECT_EQ(fRangosClase(0, true), (R{{1, n}}));
        EXPECT_EQ(fRangosClase(0, false), R{});  // "elija una clase"
        EXPECT_EQ(fPrimeraColumnaSuma(), n + 1);
    }
}

TEST_F(ClasesGrafico, RangosDeOptimizacion) {
    // The optimisation layout: reservoirs, demands (two columns each), conduits,
    // evaporation of the reservoirs, returns, aquifers (pumped, recharged), the
    // demands' aquifer columns, inflows.
    gModo = "Opti";
    gNumEmbalses = 2;
    gNumUsos = 2;
    gUsos.redim(2);
    gUsos[1].acuiferoRecarga = 1;
    gNumCondu1 = 1;
    gNumRetornos = 1;
    gNumAcuiferos = 1;
    gNumAportaciones = 1;
    gArchivosPrn[6] = "/caso/Evapo.prn";
    EXPECT_EQ(fRangosClase(10, false), (R{{1, 2}, {8, 9}}));
    EXPECT_EQ(fRangosClase(15, false), (R{{3, 6}, {13, 13}}));
    EXPECT_EQ(fRangosClase(5, false), (R{{7, 7}}));
    EXPECT_EQ(fRangosClase(13, false), (R{{10, 10}}));
    EXPECT_EQ(fRangosClase(1, false), (R{{11, 12}}));
    EXPECT_EQ(fRangosClase(2, false), (R{{14, 14}}));
    EXPECT_EQ(fRangosClase(0, true), (R{{1, 14}}));
    EXPECT_EQ(fPrimeraColumnaSuma(), 15);
}

TEST_F(ClasesGrafico, SinTablaDePerdidasSusColumnasNoEstan) {
    // The rebuild writes no loss columns without their table: the later classes move
    // left, and every class keeps its own columns.
    pCasoSimulacion();
    gArchivosPrn[4].clear();
    EXPECT_EQ(fRangosClase(10, false), (R{{1, 2}}));
    EXPECT_EQ(fRangosClase(5, false), (R{{3, 5}}));
    EXPECT_EQ(fRangosClase(13, false), (R{{13, 13}}));
    EXPECT_EQ(fPrimeraColumnaSuma(), 14);
    // The table loaded: rebuilt without the loss table (13 columns), or written by a
    // model with every group (15; 17 with the energy columns) and the loss table
    // taken away since: the table's own columns stay where they are.
    const struct {
        std::int16_t opcion;
        std::int32_t leidas;
        R embalses, tipo1, retornos;
    } cargadas[] = {{0, 13, {{1, 2}}, {{3, 5}}, {{13, 13}}},
                    {0, 15, {{1, 4}}, {{5, 7}}, {{15, 15}}},
                    {1, 17, {{1, 4}}, {{5, 7}}, {{17, 17}}}};
    for (const auto& c : cargadas) {
        SCOPED_TRACE(c.leidas);
        gOpEnergiaTodo = c.opcion;
        pTablaCargada(c.leidas, c.opcion != 0, c.leidas != 13);
        EXPECT_EQ(fRangosClase(10, false), c.embalses);
        EXPECT_EQ(fRangosClase(5, false), c.tipo1);
        EXPECT_EQ(fRangosClase(13, false), c.retornos);
        EXPECT_EQ(fPrimeraColumnaSuma(), c.leidas + 1);
    }
    gOpEnergiaTodo = 0;
    gNumColumnasRes[1] = 0;
    gModo = "Opti";
    gNumUsos = 0;
    gNumRecargas = 0;
    EXPECT_EQ(fRangosClase(10, false), (R{{1, 2}}));
    EXPECT_EQ(fRangosClase(5, false), (R{{3, 5}}));
    gArchivosPrn[6] = "/caso/Evapo.prn";
    EXPECT_EQ(fRangosClase(10, false), (R{{1, 2}, {6, 7}}));
}

TEST_F(ClasesGrafico, SeriesOfrecidas) {
    pCasoSimulacion();
    // 15 element columns, then the four sums and the mean.
    pPrepararGrafico(3, 15);
    gTipoGrafico = 1;
    auto lista = [](tClaseCombo c, bool todos) { return fSeriesOfrecidas(c, todos); };
    using V = std::vector<std::int16_t>;
    EXPECT_EQ(lista(10, false), (V{1, 2, 3, 4, 16, 17, 18, 19}));
    EXPECT_EQ(lista(0, false), (V{16, 17, 18, 19}));  // only the sums
    // A series in a slot is never offered, whatever the class.
    fAgregar(2);
    fAgregar(17);
    EXPECT_EQ(lista(10, false), (V{1, 3, 4, 16, 18, 19}));
    EXPECT_EQ(lista(0, true).size(), 15u + 4u - 2u);
    // The reservoir column counts follow the case.
    EXPECT_EQ(gNumEmbalsesEvapo, 1);
    EXPECT_EQ(gNumEmbalsesFiltra, 1);
    // Other chart kinds: every column but the mean, whatever the class.
    gTipoGrafico = 2;
    EXPECT_EQ(lista(10, false).size(), 15u + 4u - 2u);
    EXPECT_EQ(lista(10, false).back(), 19);
}

TEST_F(ClasesGrafico, AniosTecleados) {
    gNumAnios = 10;
    struct Caso {
        double inicial, final;
        bool aceptada;
        std::int32_t i, f;
        bool corrigeI, corrigeF;
    } casos[] = {
        {0, 15, true, 0, 10, false, true},   // past the horizon: its end
        {12, 10, true, 0, 10, true, false},  // start past the horizon: 0
        {3, 7, true, 3, 7, false, false},
        {2.5, 7.5, true, 2, 8, false, false},  // halves to even
        {3.4, 7, true, 3, 7, false, false},
        {4, 4, false, 4, 4, false, false},   // no whole year
        {6, 2, false, 6, 2, false, false},
        {-3, 5, true, 0, 5, true, false},
    };
    for (const auto& c : casos) {
        const AniosVentana v = fAniosTecleados(c.inicial, c.final);
        SCOPED_TRACE(testing::Message() << c.inicial << " .. " << c.final);
        EXPECT_EQ(v.aceptada, c.aceptada);
        EXPECT_EQ(v.inicial, c.i);
        EXPECT_EQ(v.final, c.f);
        EXPECT_EQ(v.corregidoInicial, c.corrigeI);
        EXPECT_EQ(v.corregidoFinal, c.corrigeF);
    }
}

}  // namespace
}  // namespace velk
