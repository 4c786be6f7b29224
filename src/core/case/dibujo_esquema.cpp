/*
 * Supplies the starting colours of the scheme's drawing tables, sizes their free-text arrays and
 * resets them. The two colour functions run as default member initialisers, so every
 * `TablasDibujoEsquema` built without other values starts with these palettes. They build fresh
 * tables and read no shared state, which lets them run while the global is still being
 * constructed.
 */
#include "core/case/dibujo_esquema.h"

#include "core/base/reiniciar.h"

namespace velk {

namespace {

void pColor(Matriz<std::int16_t>& tabla, long clase, int rojo, int verde, int azul) {
    tabla(1, clase) = static_cast<std::int16_t>(rojo);
    tabla(2, clase) = static_cast<std::int16_t>(verde);
    tabla(3, clase) = static_cast<std::int16_t>(azul);
}

}  // namespace

Matriz<std::int16_t> TablasDibujoEsquema::fColoresNudosIniciales() {
    Matriz<std::int16_t> t(3, 10);
    pColor(t, 1, 120, 120, 120);
    pColor(t, 2, 250, 0, 0);
    pColor(t, 3, 255, 130, 0);
    pColor(t, 4, 80, 80, 80);
    pColor(t, 5, 0, 130, 60);
    pColor(t, 6, 140, 140, 30);
    pColor(t, 7, 180, 120, 120);
    pColor(t, 8, 90, 170, 240);
    pColor(t, 9, 0, 0, 0);
    pColor(t, 10, 120, 120, 120);
    return t;
}

Matriz<std::int16_t> TablasDibujoEsquema::fColoresLineasIniciales() {
    // Classes 13 to 20 and 30 get no colour below and keep whatever a new `Matriz` holds.
    Matriz<std::int16_t> t(3, 30);
    pColor(t, 1, 210, 70, 90);
    pColor(t, 2, 250, 0, 250);
    pColor(t, 3, 150, 0, 150);
    pColor(t, 4, 120, 20, 220);
    pColor(t, 5, 120, 120, 190);
    pColor(t, 6, 140, 140, 30);
    pColor(t, 7, 0, 60, 130);
    pColor(t, 8, 120, 60, 0);
    pColor(t, 9, 90, 170, 240);
    pColor(t, 10, 0, 130, 60);
    pColor(t, 11, 255, 130, 0);
    pColor(t, 12, 255, 130, 0);
    pColor(t, 21, 255, 100, 100);
    pColor(t, 22, 255, 100, 100);
    pColor(t, 23, 240, 0, 240);
    pColor(t, 24, 240, 0, 240);
    pColor(t, 25, 210, 105, 10);
    pColor(t, 26, 210, 105, 10);
    pColor(t, 27, 140, 140, 30);
    pColor(t, 28, 150, 0, 150);
    pColor(t, 29, 140, 140, 30);
    return t;
}

TablasDibujoEsquema gTablasDibujoEsquema;

// The seven arrays describe one text per index, so they must change size together. `gNumTextos` is
// left alone: the caller keeps it in step with `n`.
void pDimensionarTextos(long n) {
    auto& t = gTablasDibujoEsquema;
    t.gTextoTamano.redimPreservar(n);
    t.gTextoFuente.redimPreservar(n);
    t.gTextoTexto.redimPreservar(n);
    t.gTextoVisible.redimPreservar(n);
    // Only the text dimension varies; the first stays at 2 for x and y.
    t.gTextoPos.redimPreservar(2, n);
    t.gTextoColor.redimPreservar(n);
    t.gTextoEstilo.redimPreservar(n);
}

void pReiniciarTablasDibujoEsquema() { pReiniciarTablas(gTablasDibujoEsquema); }

}  // namespace velk
