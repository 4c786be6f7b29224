// The charts module's table of functions, its one exported symbol
// (gui/charts/modulo_graficos.h).

#include "gui/charts/grafico_qt.h"
#include "gui/charts/modulo_graficos.h"
#include "gui/economics/grafico_curvas_qt.h"
#include "gui/scheme/impresora_qt.h"

namespace velk {
namespace {

// Binds each field of ModuloGraficos to its implementation by position, so an entry moved here or
// in the struct lands on another field.
const ModuloGraficos kModulo = {
    kVersionModuloGraficos,
    &GraficoQt::pFijarModelo,
    [](QWidget* padre) -> Grafico* { return new GraficoQt(padre); },
    [](QWidget* padre) -> GraficoCurvas* { return new GraficoCurvasQt(padre); },
    &fHayImpresoraQt,
    &fElegirImpresoraQt,
    &fImprimirEnImpresora,
    &fImprimirEnPdfQt,
};

}  // namespace
}  // namespace velk

// C linkage keeps the name unmangled, so it matches the string in kEntradaModuloGraficos.
extern "C" __attribute__((visibility("default"))) const velk::ModuloGraficos* velk_modulo_graficos() {
    return &velk::kModulo;
}
