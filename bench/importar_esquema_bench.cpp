// The import of an outside scheme ("*.re2") of the case at each drawn-element count:
// reading the bytes, turning them into drawn nodes, lines and labels, and the redraw.

#include "casos.h"
#include "core/base/lienzo.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/exchange/esquema_externo.h"
#include "core/exchange/importar_esquema.h"
#include "core/scheme/esquema.h"
#include "support/esquema_externo_prueba.h"

namespace velk::bench {
namespace {

void BM_ImportarEsquemaRE2(benchmark::State& estado) {
    pAbrir(estado.range(0));
    const std::string bytes = prueba::fBytesZeZ(FormatoZeZ::RE2, prueba::fRegistrosDelDibujo(FormatoZeZ::RE2));
    gTipoEsquema = "re2";
    for (auto _ : estado) {
        if (!fLeerEsquemaZeZ(bytes, FormatoZeZ::RE2, "bench.re2") || !pPasarRE2aNudosYlineas()) {
            estado.SkipWithError("the scheme was not imported");
            break;
        }
        LienzoGrabador lienzo;
        pDibujarEsquema(0, lienzo, 1, -1);
        benchmark::DoNotOptimize(lienzo);
    }
    pElementos(estado);
}
BENCHMARK(BM_ImportarEsquemaRE2)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
