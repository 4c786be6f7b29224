// The chart EPS of a large result chart (11 series over 32,760 monthly steps) as bars
// and as lines, written to a file, against writing the bar chart's bytes, kept in
// memory, with plain I/O in blocks of 1 MiB (one write of the whole 47 MB cost the
// kernel more than the export's writes in parts).
// Each iteration runs the export and then the plain write of the bar chart's bytes,
// each timed on its own: measured as two benchmarks one after the other, each side
// had the machine's load of its own turn (under load the plain write once took five
// times as long as the export). The row's time is the export's; the counters
// "plano_ms" and "plano_cpu_ms" are the plain write's, "cpu_ms" the export's CPU time
// (the benchmark's own CPU time covers both), and the table takes its ratios from them.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "casos.h"
#include "core/eps/grafico_eps.h"
#include "support/grafico_eps_prueba.h"

namespace velk::bench {
namespace {

constexpr int kSeries = 11;
constexpr int kAnios = 2730;  // 32,760 steps

double fCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double fMs(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

// Plain I/O: the bytes in blocks of 1 MiB.
bool fEscribirPlano(const std::string& ruta, const std::string& bytes) {
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    if (f == nullptr) return false;
    constexpr std::size_t kBloque = std::size_t{1} << 20;
    bool bien = true;
    for (std::size_t desde = 0; desde < bytes.size() && bien; desde += kBloque) {
        const std::size_t n = std::min(kBloque, bytes.size() - desde);
        bien = std::fwrite(bytes.data() + desde, 1, n, f) == n;
    }
    return std::fclose(f) == 0 && bien;
}

void pExportar(benchmark::State& estado, bool lineas) {
    const tGraficoEps grafico = prueba::fGraficoPrueba(kSeries, kAnios, lineas);
    const std::string ruta = fCarpetaSalida(lineas ? "grafico-lineas" : "grafico-barras") + "grafico.eps";
    // The baseline: the bytes of the bar chart, written whole.
    tGraficoEps barras = prueba::fGraficoPrueba(kSeries, kAnios);
    const std::string bytes = fTextoGraficoEps(barras);
    const std::string plano = fCarpetaSalida(lineas ? "grafico-plano-lineas" : "grafico-plano-barras") + "grafico.eps";
    double cpu = 0, planoMuro = 0, planoCpu = 0;
    for (auto _ : estado) {
        auto m0 = std::chrono::steady_clock::now();
        double c0 = fCpuMs();
        tGraficoEps g = grafico;
        if (!pExportarGraficoEPS(g, ruta)) estado.SkipWithError("no se escribió");
        cpu += fCpuMs() - c0;
        estado.SetIterationTime(fMs(m0) / 1000);
        m0 = std::chrono::steady_clock::now();
        c0 = fCpuMs();
        if (!fEscribirPlano(plano, bytes)) estado.SkipWithError("no se escribió la base");
        planoCpu += fCpuMs() - c0;
        planoMuro += fMs(m0);
    }
    const double n = static_cast<double>(estado.iterations());
    estado.counters["pasos"] = 12.0 * kAnios;
    estado.counters["cpu_ms"] = cpu / n;
    estado.counters["plano_ms"] = planoMuro / n;
    estado.counters["plano_cpu_ms"] = planoCpu / n;
}

void BM_GraficoEpsBarras(benchmark::State& estado) { pExportar(estado, false); }
BENCHMARK(BM_GraficoEpsBarras)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_GraficoEpsLineas(benchmark::State& estado) { pExportar(estado, true); }
BENCHMARK(BM_GraficoEpsLineas)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace velk::bench
