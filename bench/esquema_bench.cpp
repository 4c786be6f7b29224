// The whole-scheme redraw on the recording canvas and on an image through the
// QPainter canvas (against an empty paint of the same image), the design check and
// a renumbering, at each drawn-element count.

#include <filesystem>

#include <QImage>
#include <QPainter>

#include "casos.h"
#include "core/base/interaccion.h"
#include "core/scheme/control.h"
#include "core/case/dibujo_esquema.h"
#include "core/scheme/esquema.h"
#include "core/scheme/renumerar.h"
#include "core/case/tablas.h"
#include "gui/base/lienzo_qt.h"

namespace velk::bench {
namespace {

constexpr int kAncho = 1400, kAlto = 1000;

void pEscalaDelCaso(Lienzo& lienzo) {
    lienzo.pEscala(gOpcionesPantalla[1], gOpcionesPantalla[2], gOpcionesPantalla[3], gOpcionesPantalla[4]);
}

void pPreparar(long n) {
    pAbrir(n);
    pPrepararEsquema();
}

void BM_RedibujoGrabador(benchmark::State& estado) {
    pPreparar(estado.range(0));
    for (auto _ : estado) {
        LienzoGrabador lienzo;
        pEscalaDelCaso(lienzo);
        pDibujarEsquema(0, lienzo, 1, -1);
        benchmark::DoNotOptimize(lienzo);
    }
    pElementos(estado);
}
BENCHMARK(BM_RedibujoGrabador)->Apply(pTamanos);

void BM_RedibujoImagen(benchmark::State& estado) {
    pPreparar(estado.range(0));
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    for (auto _ : estado) {
        QPainter pintor(&imagen);
        LienzoQt lienzo(pintor, kAncho, kAlto);
        pEscalaDelCaso(lienzo);
        pDibujarEsquema(0, lienzo, 1, -1);
    }
    pElementos(estado);
}
BENCHMARK(BM_RedibujoImagen)->Apply(pTamanos);

// The baseline: the same image cleared by a painter.
void BM_PinturaVacia(benchmark::State& estado) {
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    for (auto _ : estado) {
        QPainter pintor(&imagen);
        pintor.fillRect(imagen.rect(), Qt::white);
    }
    pElementos(estado);
}
BENCHMARK(BM_PinturaVacia)->Apply(pTamanos);

void BM_ControlDiseno(benchmark::State& estado) {
    pAbrir(estado.range(0));
    pUsarReloj([] { return FechaHora{2026, 1, 1, 12, 0}; });
    for (auto _ : estado) {
        // A report with findings is appended to: each run starts without one.
        estado.PauseTiming();
        std::error_code ec;
        std::filesystem::remove(gArchControl, ec);
        estado.ResumeTiming();
        pComprobarOru("");
    }
    pUsarReloj(nullptr);
    pElementos(estado);
}
BENCHMARK(BM_ControlDiseno)->Apply(pTamanos);

// The conduits of type 1 put in reverse order (each run reverses the previous one).
void BM_Renumerar(benchmark::State& estado) {
    pAbrir(estado.range(0));
    const std::int16_t total = gNumCondu1;
    Arreglo<std::int16_t> orden(total);
    for (long k = 1; k <= total; ++k) orden[k] = static_cast<std::int16_t>(total + 1 - k);
    for (auto _ : estado)
        if (!pRenumerarClase(kClaseCondu1, total, orden)) estado.SkipWithError("no se renumeró");
    pElementos(estado);
}
BENCHMARK(BM_Renumerar)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
