// The chart EPS of a large result chart (11 series over 32,760 monthly steps) as bars
// and as lines, written to a file, against writing as many bytes with plain file I/O.

#include <fstream>

#include "casos.h"
#include "core/eps/grafico_eps.h"
#include "support/grafico_eps_prueba.h"

namespace velk::bench {
namespace {

constexpr int kSeries = 11;
constexpr int kAnios = 2730;  // 32,760 steps

void pExportar(benchmark::State& estado, bool lineas) {
    const tGraficoEps grafico = prueba::fGraficoPrueba(kSeries, kAnios, lineas);
    const std::string ruta = fCarpetaSalida(lineas ? "grafico-lineas" : "grafico-barras") + "grafico.eps";
    for (auto _ : estado) {
        tGraficoEps g = grafico;
        if (!pExportarGraficoEPS(g, ruta)) estado.SkipWithError("no se escribió");
    }
    estado.counters["pasos"] = 12.0 * kAnios;
}

void BM_GraficoEpsBarras(benchmark::State& estado) { pExportar(estado, false); }
BENCHMARK(BM_GraficoEpsBarras)->Unit(benchmark::kMillisecond);

void BM_GraficoEpsLineas(benchmark::State& estado) { pExportar(estado, true); }
BENCHMARK(BM_GraficoEpsLineas)->Unit(benchmark::kMillisecond);

// The baseline: the bytes of the bar chart written with plain I/O.
void BM_GraficoEpsPlano(benchmark::State& estado) {
    tGraficoEps g = prueba::fGraficoPrueba(kSeries, kAnios);
    const std::string bytes = fTextoGraficoEps(g);
    const std::string ruta = fCarpetaSalida("grafico-plano") + "grafico.eps";
    for (auto _ : estado) {
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}
BENCHMARK(BM_GraficoEpsPlano)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk::bench
