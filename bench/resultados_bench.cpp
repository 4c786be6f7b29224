// Reading the all-results table "TodoPRN.wri" of the case at capacity (as many
// columns as the case's elements ask, every period of its years) and exporting its
// scheme as DXF and as EPS, against reading the same bytes with plain file I/O.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "casos.h"
#include "core/base/arreglo.h"
#include "core/case/tablas.h"
#include "core/eps/esquema_eps.h"
#include "core/exchange/dxf.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/runs/lectores.h"
#include "core/runs/resultados.h"
#include "core/runs/todoprn.h"

namespace velk::bench {
namespace {

// Writes the all-results table of the open case (values made up) and answers its path.
std::string fTodoPRN(long n) {
    pAbrir(n);
    std::int32_t columnas = 0;
    pContarColumnasEsperadas(columnas);
    const long periodos = static_cast<long>(gNumAnios) * gPeriodosAnio;
    Arreglo<std::string> nombres;
    Matriz<double> valores;
    nombres.redim(columnas);
    valores.redim(columnas, periodos);
    for (long c = 1; c <= columnas; ++c) {
        nombres[c] = "col" + std::to_string(c);
        for (long p = 1; p <= periodos; ++p) valores(c, p) = static_cast<double>(c * p % 997) / 8;
    }
    const std::string ruta = fCarpetaSalida("todoprn-" + std::to_string(n)) + "TodoPRN.wri";
    pEscribirTodoPRNsim(ruta, columnas, nombres, valores);
    return ruta;
}

void BM_LeerTodoPRN(benchmark::State& estado) {
    const long n = estado.range(0);
    const std::string ruta = fTodoPRN(n);
    for (auto _ : estado) {
        TablaLeida tabla;
        if (!pLeerTablaResultados(ruta, tabla, 3)) estado.SkipWithError("no se leyó");
        benchmark::DoNotOptimize(tabla);
    }
    pElementos(estado);
}
BENCHMARK(BM_LeerTodoPRN)->Apply(pTamanos);

// The baseline: the same file read with plain I/O.
void BM_LeerTodoPRNPlano(benchmark::State& estado) {
    const long n = estado.range(0);
    const std::string ruta = fTodoPRN(n);
    for (auto _ : estado) {
        std::ifstream f(ruta, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        benchmark::DoNotOptimize(bytes);
    }
    pElementos(estado);
}
BENCHMARK(BM_LeerTodoPRNPlano)->Apply(pTamanos);

void BM_ExportarDxf(benchmark::State& estado) {
    const long n = estado.range(0);
    pAbrir(n);
    for (auto _ : estado) {
        auto texto = fTextoEsqDxf();
        if (!texto) estado.SkipWithError("no se exportó");
        benchmark::DoNotOptimize(texto);
    }
    pElementos(estado);
}
BENCHMARK(BM_ExportarDxf)->Apply(pTamanos);

void BM_ExportarEps(benchmark::State& estado) {
    pAbrir(estado.range(0));
    pReiniciarOpcionesEps();
    gRadioSimbolo = gEPStamElem * 1.6;
    for (auto _ : estado) {
        auto texto = fTextoEsqEps();
        benchmark::DoNotOptimize(texto);
    }
    pElementos(estado);
}
BENCHMARK(BM_ExportarEps)->Apply(pTamanos);

}  // namespace
}  // namespace velk::bench
