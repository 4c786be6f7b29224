// The case-data exports of the case at capacity: every ArcView layer prepared
// (shapes, boxes and rows), and the Excel workbook written.

#include "casos.h"
#include "core/case/tablas.h"
#include "core/exchange/excel.h"
#include "core/exchange/preparar_av.h"

namespace velk::bench {
namespace {

void BM_PrepararCapasAV(benchmark::State& estado) {
    pAbrir(estado.range(0));
    for (auto _ : estado) {
        for (const auto& c : fCapasDelCaso()) {
            std::int16_t clase = c.clase;
            pPrepararCapaAV(clase, c.subtipo, c.linea);
            benchmark::DoNotOptimize(gCapaAV);
        }
    }
    pElementos(estado);
}
BENCHMARK(BM_PrepararCapasAV)->Apply(pTamanos);

void BM_CrearExcel(benchmark::State& estado) {
    pAbrir(estado.range(0));
    const std::string ruta = fCarpetaSalida("excel-" + std::to_string(estado.range(0))) + "caso.xlsx";
    for (auto _ : estado) {
        if (!fCrearExcel(ruta)) estado.SkipWithError("no se escribió");
    }
    pElementos(estado);
}
BENCHMARK(BM_CrearExcel)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
