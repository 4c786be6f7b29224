// The risk chart of the last reservoir of a case of E reservoirs with 20 volume
// intervals each over 600 steps (the table the probability of reservoirs reads):
// the element's rows found after every other reservoir's block and copied into a
// new chart.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "core/case/companeros.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/grafico_riesgo.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/runs/riesgo.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/reiniciar_caso.h"

namespace velk::bench {
namespace {

constexpr std::int32_t kPasosRiesgo = 600;

void pCasoRiesgo(std::int16_t embalses) {
    pReiniciarCaso();
    gModo = "Sim";
    gPeriodosAnio = 12;
    gNumEmbalses = embalses;
    gEmbalses.redim(embalses);
    gNumSeriesRiesgo = 10;
    gNumIntervalosEmb.redim(embalses);
    gIntervalosEmb.redim(embalses, 20);
    for (std::int32_t e = 1; e <= embalses; ++e) {
        gEmbalses[e].nombre = "Emb" + std::to_string(e);
        for (long k = 1; k <= 12; ++k) gEmbalses[e].volMaxMes[k] = 100;
        gNumIntervalosEmb[e] = 20;
        for (long i = 1; i <= 20; ++i) gIntervalosEmb(e, i) = static_cast<std::int16_t>(5 * i);
    }
    const std::int32_t filas = 20 * embalses;
    gTablaRiesgo.redim(filas, kPasosRiesgo);
    for (std::int32_t r = 1; r <= filas; ++r)
        for (std::int32_t j = 1; j <= kPasosRiesgo; ++j) gTablaRiesgo(r, j) = (r * j) % 100;
    gColsTablaRiesgo = kPasosRiesgo;
    gFilasTablaRiesgo = static_cast<std::int16_t>(filas);
    gTipoRiesgoCargado = 4;
    gTipoGraficoRiesgo = 4;
    gArchRiesgoEmbalses = "Embalses.rsk";
    gGanchosGrafico.fElegirElementoRiesgo = [embalses] {
        pAceptarElementoRiesgo(embalses - 1);
        return true;
    };
}

void BM_GraficoRiesgo(benchmark::State& estado) {
    pCasoRiesgo(static_cast<std::int16_t>(estado.range(0)));
    for (auto _ : estado) benchmark::DoNotOptimize(pGraficoRiesgo());
    gGanchosGrafico = {};
    estado.counters["embalses"] = static_cast<double>(estado.range(0));
}
BENCHMARK(BM_GraficoRiesgo)->Arg(100)->Arg(1000)->ArgName("E")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk::bench
