// Building the main window (tool bar icons, menus, panels) against an empty Qt main
// window, both shown and painted once offscreen.

#include <QMainWindow>
#include <QPixmap>

#include "casos.h"
#include "gui/app/frmMain.h"

namespace velk::bench {
namespace {

template <class Ventana>
void pConstruirYPintar(benchmark::State& estado) {
    for (auto _ : estado) {
        auto* v = new Ventana();
        v->show();
        QPixmap imagen = v->grab();
        benchmark::DoNotOptimize(imagen);
        delete v;
    }
}

void BM_VentanaPrincipal(benchmark::State& estado) { pConstruirYPintar<frmMain>(estado); }
BENCHMARK(BM_VentanaPrincipal)->Unit(benchmark::kMillisecond);

void BM_VentanaVacia(benchmark::State& estado) { pConstruirYPintar<QMainWindow>(estado); }
BENCHMARK(BM_VentanaVacia)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velk::bench
