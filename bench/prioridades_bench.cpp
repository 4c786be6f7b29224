// The element priorities window's tables of the case at capacity: the all-classes
// priorities table and the elements each restriction indicator acts on.

#include "casos.h"
#include "core/case/tablas.h"
#include "core/dialogs/nodes/prioridades.h"

namespace velk::bench {
namespace {

void BM_TablaPrioridades(benchmark::State& estado) {
    pAbrir(estado.range(0));
    for (auto _ : estado) {
        auto tabla = fTablaPrioridades(0);
        auto restringidos = pPonerRestriccion();
        benchmark::DoNotOptimize(tabla);
        benchmark::DoNotOptimize(restringidos);
    }
    pElementos(estado);
}
BENCHMARK(BM_TablaPrioridades)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
