#pragma once
// The cases the benchmarks work on: the case at capacity of the tests with N drawn
// nodes and as many drawn lines, written once per N into the build tree.

#include <benchmark/benchmark.h>

#include <string>

namespace velk::bench {

// The drawn-element counts every growing benchmark runs at.
inline constexpr long kTamanos[] = {50, 100, 250, 510};

// The folder (ending in "/") of the case of `n` drawn nodes; written on first use.
const std::string& fCarpetaCaso(long n);
// The scheme file of that case.
std::string fEsquema(long n);
// An empty folder for a benchmark's output, ending in "/".
std::string fCarpetaSalida(const std::string& nombre);
// Opens the case of `n` drawn nodes (stops the run when it cannot).
void pAbrir(long n);

// The drawn-element counts as arguments, with the count in the results.
inline void pTamanos(benchmark::internal::Benchmark* b) {
    for (long n : kTamanos) b->Arg(n);
    b->ArgName("N")->Unit(benchmark::kMillisecond);
}

// Reports the drawn elements of a run, for the time per element.
inline void pElementos(benchmark::State& estado) {
    estado.counters["elementos"] = static_cast<double>(estado.range(0));
}

}  // namespace velk::bench
