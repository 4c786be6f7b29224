// The demand results window of the case at capacity: the rows of both tabs from the
// indicator stores, and the window's fill of each tab (grid, widths and size).

#include <QTabWidget>

#include "casos.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "core/runs/resultados_usos.h"
#include "gui/runs/frmUsosResultados.h"

namespace velk::bench {
namespace {

// Opens the case of `n` drawn nodes with indicators for every demand and conduit,
// and every conduit of types 1 to 4 with a minimum volume.
void pAbrirConIndicadores(long n) {
    pAbrir(n);
    pPonerIndicadores(Indicadores::fVacios());
    for (long k = 1; k <= gNumCondu1; ++k) gCondu1[k].conVmin = 1;
    for (long k = 1; k <= gNumCondu2; ++k) gCondu2[k].conVmin = 1;
    for (long k = 1; k <= gNumCondu3; ++k) gCondu3[k].conVmin = 1;
    for (long k = 1; k <= gNumCondu4; ++k) gCondu4[k].conVmin = 1;
}

void BM_FilasResultadosUsos(benchmark::State& estado) {
    pAbrirConIndicadores(estado.range(0));
    for (auto _ : estado) {
        auto usos = fFilasUsos();
        auto conducciones = fFilasConducciones();
        benchmark::DoNotOptimize(usos);
        benchmark::DoNotOptimize(conducciones);
    }
    pElementos(estado);
}
BENCHMARK(BM_FilasResultadosUsos)->Apply(pTamanos);

void BM_LlenarVentanaResultadosUsos(benchmark::State& estado) {
    pAbrirConIndicadores(estado.range(0));
    gEstadoVentanaResultados = {};
    frmUsosResultados ventana;
    for (auto _ : estado) {
        ventana.SSTab1->setCurrentIndex(0);  // fills the demands
        ventana.SSTab1->setCurrentIndex(1);  // fills the conduits
    }
    pElementos(estado);
}
BENCHMARK(BM_LlenarVentanaResultadosUsos)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
