// The reservoir dialog's activation lists and a no-edit load and store of the last
// reservoir, which walk the network nodes and the node map, at each drawn-element
// count.

#include "casos.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/embalse.h"
#include "core/scheme/modos.h"

namespace velk::bench {
namespace {

void BM_ActivacionEmbalse(benchmark::State& estado) {
    pAbrir(estado.range(0));
    gModoDialogo = "Mostrar";
    const std::int16_t n = gNumEmbalses;
    for (auto _ : estado) {
        FormEmbalse f;
        pLlenarListasEmbalse(f, false);
        pFISaFormEmbalse(n, f);
        pFormAFISEmbalse(n, f);
        benchmark::DoNotOptimize(f);
    }
    pElementos(estado);
}
BENCHMARK(BM_ActivacionEmbalse)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
