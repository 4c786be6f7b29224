/*
 * Reads chart rows through a step source, giving either one step or a year's sum. The series
 * reader supplies such a source from the shared value matrix, and the sheet block calls it for
 * each row of each charted series. Window start and totals mode are shared state read at each
 * call.
 */
#include "core/charts/ventana_anual.h"

#include <cmath>

#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"

namespace velk {

namespace {

std::int32_t fPeriodos() { return gPeriodosAnio > 0 ? gPeriodosAnio : 1; }

}  // namespace

std::optional<double> fValorFilaVentana(const FuentePaso& fuente, std::int32_t fila) {
    const std::int64_t inicio = gPasoInicialGrafico;
    if (gGraficoTotalesAnuales == 0) return fuente(inicio + fila);
    const std::int32_t P = fPeriodos();
    double suma = 0;
    bool hay = false;
    // With 12 periods, start 0 and row 2, this reads steps 13 to 24, skipping absent ones.
    for (std::int32_t p = 1; p <= P; ++p)
        if (const auto v = fuente(inicio + static_cast<std::int64_t>(fila - 1) * P + p)) {
            suma += *v;
            hay = true;
        }
    return hay ? std::optional<double>(suma) : std::nullopt;
}

std::optional<double> fValorSerieFila(std::int32_t serie, std::int32_t fila) {
    return fValorFilaVentana(
        [serie](std::int64_t paso) -> std::optional<double> {
            if (serie < 0 || serie > gValoresSeries.ultimo1() || paso < 1 || paso > gValoresSeries.ultimo2())
                return std::nullopt;
            const double v = gValoresSeries(serie, static_cast<long>(paso));
            // NaN becomes nothing here, otherwise one such step would turn the whole year's sum
            // into NaN.
            if (std::isnan(v)) return std::nullopt;
            return v;
        },
        fila);
}

BloqueHoja fBloqueHoja() {
    BloqueHoja b;
    b.filas = fFilasVentana();
    for (std::int32_t i = 1; i <= gNumSeriesDisp && i <= gSerieEnGrafico.ultimo(); ++i) {
        if (gSerieEnGrafico[i] != 1) continue;
        b.series.push_back(i);
        auto& columna = b.valores.emplace_back();
        columna.reserve(static_cast<std::size_t>(b.filas));
        for (std::int32_t r = 1; r <= b.filas; ++r) columna.push_back(fValorSerieFila(i, r));
    }
    return b;
}

std::string fLetraColumna(std::int32_t columna) {
    std::string s;
    // Letters have no zero digit, hence n - 1: 28 gives B, then n = 1 puts A in front, making AB.
    for (std::int32_t n = columna; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    return s;
}

}  // namespace velk
