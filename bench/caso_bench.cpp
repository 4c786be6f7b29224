// Opening and saving the case at capacity with every reader and writer, against
// reading and writing the same bytes with plain file I/O.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "casos.h"
#include "core/session/escribir_caso.h"

namespace velk::bench {
namespace {

void BM_Abrir(benchmark::State& estado) {
    const long n = estado.range(0);
    fCarpetaCaso(n);
    for (auto _ : estado) pAbrir(n);
    pElementos(estado);
}
BENCHMARK(BM_Abrir)->Apply(pTamanos);

void BM_Guardar(benchmark::State& estado) {
    const long n = estado.range(0);
    pAbrir(n);
    if (!fEscribirArchivosCasoComo(fCarpetaSalida("guardar") + "Capacidad.rhs")) estado.SkipWithError("no se guardó");
    for (auto _ : estado)
        if (!fEscribirArchivosCaso()) estado.SkipWithError("no se guardó");
    pElementos(estado);
}
BENCHMARK(BM_Guardar)->Apply(pTamanos);

// What casecopy does: open the case and save it into another folder.
void BM_AbrirGuardar(benchmark::State& estado) {
    const long n = estado.range(0);
    const std::string salida = fCarpetaSalida("copia") + "Capacidad.rhs";
    fCarpetaCaso(n);
    for (auto _ : estado) {
        pAbrir(n);
        if (!fEscribirArchivosCasoComo(salida)) estado.SkipWithError("no se guardó");
    }
    pElementos(estado);
}
BENCHMARK(BM_AbrirGuardar)->Apply(pTamanos);

// The baseline: every file of the case folder read and written with plain I/O.
void BM_CopiaPlana(benchmark::State& estado) {
    const long n = estado.range(0);
    const std::string origen = fCarpetaCaso(n), salida = fCarpetaSalida("plana");
    for (auto _ : estado) {
        for (const auto& e : std::filesystem::directory_iterator(origen)) {
            std::ifstream f(e.path(), std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            std::ofstream(salida + e.path().filename().string(), std::ios::binary) << bytes;
        }
    }
    pElementos(estado);
}
BENCHMARK(BM_CopiaPlana)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
