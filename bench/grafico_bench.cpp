// The result chart at the largest sizes: a chart table of about 2,000 columns over
// N steps (32,760, the 16-bit step count, and a tenth of it), a new chart with all
// eleven slots filled, a window move, the annual-totals switch, the value table
// filled with a series over the whole horizon, a mean utility series and the block
// of the spreadsheet window.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/series_auxiliares.h"
#include "core/charts/tabla_valores.h"
#include "core/charts/ventana_anual.h"
#include "core/runs/resultados.h"
#include "core/session/reiniciar_caso.h"

namespace velk::bench {
namespace {

constexpr std::int32_t kColumnas = 2000;

// A chart table of kColumnas result columns and the five extra ones over n steps.
void pTablaGrafico(std::int32_t n) {
    pReiniciarCaso();
    gPeriodosAnio = 12;
    gNumAnios = static_cast<std::int16_t>(n / 12);
    pNombresPeriodos();
    gNumSeriesDisp = kColumnas + gNumSeriesExtra;
    gNombresSeries.redim(gNumSeriesDisp);
    gValoresSeries.redim(gNumSeriesDisp, n);
    for (std::int32_t a = 1; a <= gNumSeriesDisp; ++a) {
        gNombresSeries[a] = "serie " + std::to_string(a);
        if (a <= kColumnas)
            for (std::int32_t t = 1; t <= n; ++t) gValoresSeries(a, t) = static_cast<double>(a * t % 997) / 8;
    }
    gSerieEnGrafico.redim(gNumSeriesDisp);
    gNumPeriodosTabla = n;
    gNumPasosGrafico = n;
    gAnioFinalGrafico = gNumAnios;
    pCrearEtiquetasTiempo(0, -1);
}

// A new chart with six ordinary series, the four sums and the mean.
void pOnceSlots() {
    pCargarDatosGrafico(0, -1);
    gNumSeriesUsadas = 0;
    std::int16_t slot = 0;
    for (std::int16_t a = 1; a <= 6; ++a) pAgregarSerie(static_cast<std::int16_t>(a * 300), slot);
    for (std::int32_t a = kColumnas + 1; a <= gNumSeriesDisp; ++a) pAgregarSerie(static_cast<std::int16_t>(a), slot);
}

void pPasos(benchmark::internal::Benchmark* b) {
    b->Arg(3276)->Arg(32760)->ArgName("N")->Unit(benchmark::kMillisecond);
}

void BM_GraficoOnceSlots(benchmark::State& estado) {
    pTablaGrafico(static_cast<std::int32_t>(estado.range(0)));
    for (auto _ : estado) {
        pOnceSlots();
        benchmark::DoNotOptimize(MSChart1.fDato(1, 1));
    }
    estado.counters["pasos"] = static_cast<double>(estado.range(0));
}
BENCHMARK(BM_GraficoOnceSlots)->Apply(pPasos);

void BM_GraficoMoverVentana(benchmark::State& estado) {
    pTablaGrafico(static_cast<std::int32_t>(estado.range(0)));
    pOnceSlots();
    pFijarVentanaGrafico(0, gNumAnios - 1);
    int sentido = 1;
    for (auto _ : estado) {
        if (!pMoverVentanaGrafico(sentido)) {
            sentido = -sentido;
            pMoverVentanaGrafico(sentido);
        }
    }
}
BENCHMARK(BM_GraficoMoverVentana)->Apply(pPasos);

void BM_GraficoAnual(benchmark::State& estado) {
    pTablaGrafico(static_cast<std::int32_t>(estado.range(0)));
    pOnceSlots();
    std::int16_t anual = -1;
    for (auto _ : estado) {
        pTotalesAnuales(anual);
        anual = anual != 0 ? std::int16_t{0} : std::int16_t{-1};
    }
}
BENCHMARK(BM_GraficoAnual)->Apply(pPasos);

void BM_TablaValores(benchmark::State& estado) {
    pTablaGrafico(static_cast<std::int32_t>(estado.range(0)));
    pPrepararTablaValores(15000, 12000);
    for (auto _ : estado) {
        pLlenarTablaValores(300);
        benchmark::DoNotOptimize(gTablaValores.fTexto(1, 1));
    }
}
BENCHMARK(BM_TablaValores)->Apply(pPasos);

// The mean utility series of a series over the whole horizon, kept in the last
// series and drawn in the last slot.
void BM_SerieAuxiliarMedia(benchmark::State& estado) {
    pTablaGrafico(static_cast<std::int32_t>(estado.range(0)));
    pOnceSlots();
    for (auto _ : estado) {
        benchmark::DoNotOptimize(pAgregarSerieAuxiliar(300, kAuxMedia));
    }
}
BENCHMARK(BM_SerieAuxiliarMedia)->Apply(pPasos);
void BM_BloqueHoja(benchmark::State& estado) {
    pTablaGrafico(static_cast<std::int32_t>(estado.range(0)));
    pOnceSlots();
    for (std::int32_t a = 1; a <= 6; ++a) gSerieEnGrafico[a * 300] = 1;
    for (auto _ : estado) {
        const BloqueHoja b = fBloqueHoja();
        benchmark::DoNotOptimize(b.valores.data());
    }
}
BENCHMARK(BM_BloqueHoja)->Apply(pPasos);

}  // namespace
}  // namespace velk::bench
