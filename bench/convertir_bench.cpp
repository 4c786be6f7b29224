// The conversion of the case at capacity to optimisation: the records, the drawing
// with its labels and the flat element list with the economic rows.

#include "casos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/scheme/convertir.h"

namespace velk::bench {
namespace {

void BM_ConvertirSimAOpti(benchmark::State& estado) {
    const long n = estado.range(0);
    for (auto _ : estado) {
        estado.PauseTiming();
        pAbrir(n);
        pDimensionarEco();
        gTablasEco.gEcoCargado = true;
        estado.ResumeTiming();
        pConvertirSimAOpti();
    }
    pElementos(estado);
}
BENCHMARK(BM_ConvertirSimAOpti)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
