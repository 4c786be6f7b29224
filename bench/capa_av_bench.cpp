// The ArcView layer files of as many records as the case's drawn elements (a point
// layer and a polyline layer of six points, 33 fields each): written into "AV3" and
// the point layer read back.

#include "casos.h"
#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/exchange/capa_av.h"
#include "core/exchange/leer_shp.h"

namespace velk::bench {
namespace {

// Builds the same layer on every call. The values of each row follow the order of campos, and
// shape and row are added together, so record k and row k describe the same element.
CapaAV fCapa(const std::string& nombre, int tipo, long n) {
    CapaAV capa;
    capa.nombre = nombre;
    capa.tipoForma = tipo;
    capa.campos = {{"IDoru", 'N', 4, 0}, {"Nombre", 'C', 40, 0}};
    for (int c = 3; c <= 33; ++c) capa.campos.push_back({"Campo " + std::to_string(c), 'N', 10, 3});
    for (long k = 1; k <= n; ++k) {
        RegistroSHP r;
        const int puntos = tipo == kFormaPunto ? 1 : 6;
        // Record 2 of a polyline runs from (20, 10) to (25, 5); a point layer keeps only p = 0,
        // here (20, 10).
        for (int p = 0; p < puntos; ++p) r.puntos.push_back({k * 10.0 + p, k * 5.0 - p});
        capa.registros.push_back(std::move(r));
        std::vector<ValorBDF> fila = {std::int64_t{k}, "Elemento " + std::to_string(k)};
        // Steps of 1/8 need at most three decimals, as many as these fields declare: k = 1, c = 3
        // gives 3.125.
        for (int c = 3; c <= 33; ++c) fila.emplace_back(k * 0.125 + c);
        capa.atributos.push_back(std::move(fila));
    }
    return capa;
}

void BM_EscribirCapasAV(benchmark::State& estado) {
    const long n = estado.range(0);
    const std::string carpeta = fCarpetaSalida("capas-av-" + std::to_string(n)) + "AV3";
    // Both layers are built before the loop, so that only the writing is timed.
    const CapaAV puntos = fCapa("nudos", kFormaPunto, n), lineas = fCapa("condu1", kFormaPolilinea, n);
    for (auto _ : estado) {
        if (!fEscribirCapaAV(puntos, carpeta) || !fEscribirCapaAV(lineas, carpeta))
            estado.SkipWithError("no se escribió");
    }
    pElementos(estado);
}
BENCHMARK(BM_EscribirCapasAV)->Apply(pTamanos);

void BM_LeerNudosSHP(benchmark::State& estado) {
    const long n = estado.range(0);
    const std::string carpeta = fCarpetaSalida("nudos-shp-" + std::to_string(n));
    if (!fEscribirCapaAV(fCapa("nudos", kFormaPunto, n), carpeta)) estado.SkipWithError("no se escribió");
    // pLeerArchSHP takes no path: the folder is handed over in this global, set before the loop,
    // and the layer is picked up from gCapaLeida.
    gCarpetaCaso = carpeta;
    for (auto _ : estado) {
        if (!pLeerArchSHP()) estado.SkipWithError("no se leyó");
        benchmark::DoNotOptimize(gCapaLeida);
    }
    pElementos(estado);
}
BENCHMARK(BM_LeerNudosSHP)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
