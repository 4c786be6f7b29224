// The price-equation file of the case at capacity: every element with a function per
// month, written and read back; the element list rebuilt with the functions.

#include "casos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"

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

namespace velk::bench {
namespace {

// The element list rebuilt after an element is drawn or renamed, the functions
// loaded and carried along.
void BM_ActualizarListaElementos(benchmark::State& estado) {
    pAbrir(estado.range(0));
    pDimensionarEco();
    gTablasEco.gEcoCargado = true;
    for (auto _ : estado) pActualizarListaElementos();
    pElementos(estado);
}
BENCHMARK(BM_ActualizarListaElementos)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
