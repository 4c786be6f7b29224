// The price-equation file of the case at capacity: every element with a function per
// month, written and read back.

#include "casos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"

namespace velk::bench {
namespace {

void BM_EcuaPrecio(benchmark::State& estado) {
    const long n = estado.range(0);
    pAbrir(n);
    pDimensionarEco();
    for (long e = 1; e <= gCoefEco.elementos(); ++e)
        for (long m = 1; m <= gCoefEco.meses(); ++m) {
            gCoefEco(e, m, 1) = static_cast<double>(e);
            gCoefEco(e, m, 2) = 0.5 * static_cast<double>(m);
        }
    const std::string ruta = fCarpetaSalida("ecuaprecio") + "EcuaPrecio.txt";
    for (auto _ : estado) {
        if (!pEscribirArchEcuaPrecio(ruta) || !pLeerArchEcuaPrecio(ruta)) estado.SkipWithError("no se escribió");
    }
    pElementos(estado);
}
BENCHMARK(BM_EcuaPrecio)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
