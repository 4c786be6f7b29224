/*
 * Keeps the value table under the chart and the state of the chart's tool bar. Row 0 and column 0
 * hold headings, followed by one row per year, a sum row and a mean row, with the annual total in
 * the last column. Laying out sets sizes and headings, and filling writes the numbers afterwards,
 * so a new layout must be followed by a fill. Showing and hiding also change the panel's height,
 * and the routines that change this state end in a change notice for the window.
 */
#include "core/charts/tabla_valores.h"

#include <algorithm>
#include <cmath>

#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"

namespace velk {

std::string fNumeroAgrupado(double valor, int decimales) {
    if (!std::isfinite(valor)) return kCeldaVacia;
    if (decimales < 0) decimales = 2;
    if (gFormaRegionalTabla) return gFormaRegionalTabla(valor, decimales);
    std::string t = fFormaFija(valor, decimales);
    const bool negativo = !t.empty() && t[0] == '-';
    const std::size_t desde = negativo ? 1 : 0;
    std::size_t punto = t.find('.');
    if (punto == std::string::npos) punto = t.size();
    // Commas go in from right to left, so positions still to be visited do not shift: "-1234567.5"
    // becomes "-1234,567.5" and then "-1,234,567.5". `desde` keeps a comma from landing right
    // after the minus sign.
    for (std::size_t i = punto; i > desde + 3; i -= 3) t.insert(i - 3, ",");
    return t;
}

namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t fRedondearPar(double v) { return static_cast<std::int32_t>(std::nearbyint(v)); }

std::string fStr(std::int64_t n) { return fFormaConSigno(n); }

// Ensures the table has at least the rows and columns of the horizon.
void pAsegurarTamano(std::int32_t filas, std::int32_t columnas) {
    auto& t = gTablaValores;
    // Only grows the table; a larger one keeps its size.
    if (t.filas < filas || t.columnas < columnas) t.pDimensionar(std::max(t.filas, filas), std::max(t.columnas, columnas));
}

void pCelda(std::int32_t fila, std::int32_t columna, std::string texto) {
    auto& t = gTablaValores;
    // A cell outside the table is skipped silently, so callers may write without checking.
    if (fila < 0 || fila >= t.filas || columna < 0 || columna >= t.columnas) return;
    t.texto(fila, columna) = std::move(texto);
}

void pEncabezado(std::int32_t fila, std::int32_t columna, std::string texto) {
    pCelda(fila, columna, std::move(texto));
    // Not bounds-checked here, so the caller must make sure that the cell exists, as
    // `pRotularTablaValores` does with its size test.
    gTablaValores.negrita(fila, columna) = 1;
}

}  // namespace

void pPrepararTablaValores(std::int32_t anchoVentana, std::int32_t anchoEsquema) {
    auto& t = gTablaValores;
    const std::int32_t P = std::max<std::int32_t>(1, gPeriodosAnio);
    const std::int32_t Y = std::max<std::int32_t>(0, gNumAnios);
    // Width left for each period after the fixed parts: a window of 13735 with 12 periods gives
    // (13735 - 1735) / 12 = 1000.
    const std::int32_t c = fRedondearPar(static_cast<double>(anchoVentana - 400 - 945 - 390) / P);
    t.pDimensionar(Y + 3, P + 2);
    gFilasTablaValores = 6;
    t.anchos[1] = 1000;
    t.alto = gFilasTablaValores * 200 + 100;
    // With fewer than 5 years the height follows the rows: 3 years give 3 * 200 + 720 = 1320,
    // against 1300 for the standard 6 rows.
    if (Y < gFilasTablaValores - 1) {
        t.alto = Y * 200 + 720;
        t.ancho = anchoEsquema - 400 - 360;
    }
    pRotularTablaValores();
    // Heights and widths count from 1 while cells count from 0, hence the + 1.
    for (std::int32_t k = 1; k <= Y + 2; ++k) t.altos[k + 1] = 200;
    for (std::int32_t j = 1; j <= P + 1; ++j) t.anchos[j + 1] = c;
    pAvisarCambioGrafico(kCambioTabla);
}

void pRotularTablaValores() {
    auto& t = gTablaValores;
    const std::int32_t P = std::max<std::int32_t>(1, gPeriodosAnio);
    const std::int32_t Y = std::max<std::int32_t>(0, gNumAnios);
    if (t.filas < Y + 3 || t.columnas < P + 2) return;
    pCelda(0, 0, fTexto(58) + " \\ " + fTexto(59));
    for (std::int32_t k = 1; k <= Y + 2; ++k) {
        std::string r;
        if (k <= Y) {
            // The second year keeps its last two digits: an initial year of 1999 ends its first
            // label in "/ 00".
            const std::string sig = fStr(static_cast<std::int64_t>(gAnioInicial) + k);
            r = fStr(static_cast<std::int64_t>(gAnioInicial) + k - 1) + " / " + sig.substr(sig.size() >= 2 ? sig.size() - 2 : 0);
        } else {
            r = fTexto(k == Y + 1 ? 72 : 73);
        }
        pEncabezado(k, 0, r);
    }
    // Column P + 1 is the annual total, so its heading is the name after the last period; it stays
    // blank when there is none.
    for (std::int32_t j = 1; j <= P + 1; ++j)
        pEncabezado(0, j, j <= gNombresMeses.ultimo() ? gNombresMeses[j] : std::string());
    pAvisarCambioGrafico(kCambioTabla);
}

void pLlenarTablaValores(std::int16_t serie) {
    if (serie <= 0) return;
    const std::int32_t P = std::max<std::int32_t>(1, gPeriodosAnio);
    const std::int32_t N = std::max<std::int32_t>(0, gNumAnios);
    pAsegurarTamano(N + 3, P + 2);
    // Steps beyond the table, and steps without a value, show the placeholder and
    // leave their totals without a value.
    const auto valor = [&](std::int64_t i) {
        if (serie > gValoresSeries.ultimo1() || i < 1 || i > gValoresSeries.ultimo2()) return std::nan("");
        return gValoresSeries(serie, static_cast<long>(i));
    };
    // Starts at 0, so negative values do not affect the number of decimals.
    double M = 0;
    for (std::int64_t i = 1; i <= static_cast<std::int64_t>(N) * P; ++i) {
        const double v = valor(i);
        if (std::isfinite(v)) M = std::max(M, v);
    }
    // Larger values get fewer decimals: a maximum of 1000 adds 2, 1500 adds 1 and 20000 adds none.
    const int d = gDecimalesGrilla + (M <= 1000 ? 2 : M <= 10000 ? 1 : 0);
    std::vector<double> totalPeriodo(static_cast<std::size_t>(P) + 2, 0.0);
    for (std::int32_t y = 1; y <= N; ++y) {
        double totalAnio = 0;
        for (std::int32_t k = 1; k <= P; ++k) {
            const double v = valor(static_cast<std::int64_t>(y - 1) * P + k);
            pCelda(y, k, fNumeroAgrupado(v, d));
            // A NaN passes into the year's total, the period's total and the grand total, which is
            // how those cells come to show the placeholder.
            totalAnio += v;
            totalPeriodo[static_cast<std::size_t>(k)] += v;
        }
        pCelda(y, P + 1, fNumeroAgrupado(totalAnio, d - 1));
        // Annual totals add up to the corner cell: years of (1, 2) and (3, 4) give 3 and 7, so 10,
        // with a mean of 5.
        totalPeriodo[static_cast<std::size_t>(P) + 1] += totalAnio;
    }
    for (std::int32_t k = 1; k <= P + 1; ++k) {
        const double total = totalPeriodo[static_cast<std::size_t>(k)];
        pCelda(N + 1, k, fNumeroAgrupado(total, d - 1));
        pCelda(N + 2, k, N > 0 ? fNumeroAgrupado(total / N, d) : std::string(kCeldaVacia));
    }
    pAvisarCambioGrafico(kCambioTabla);
}

void pVaciarTablaValores(std::int16_t serie) {
    if (serie <= 0) return;
    const std::int32_t P = std::max<std::int32_t>(1, gPeriodosAnio);
    const std::int32_t N = std::max<std::int32_t>(0, gNumAnios);
    auto& t = gTablaValores;
    // Only missing rows cause a resize; `pCelda` skips columns that the table lacks.
    if (t.filas < N + 3) t.pDimensionar(N + 3, std::max(t.columnas, P + 2));
    for (std::int32_t r = 1; r <= N + 2 && r < t.filas; ++r)
        for (std::int32_t k = 1; k <= P + 1; ++k) pCelda(r, k, kCeldaVacia);
    pAvisarCambioGrafico(kCambioTabla);
}

int fTextoVerTabla() { return gTablaVisible != 0 ? 957 : 967; }

void pMostrarTablaValores(bool desdeBoton, std::int32_t anchoVentana, std::int32_t anchoEsquema) {
    // Must come before the fill, because the layout resizes the table and writes no values.
    if (desdeBoton) pPrepararTablaValores(anchoVentana, anchoEsquema);
    pLlenarTablaValores(gSerieActual);
    // Tested before the flag is set, so showing a visible table again does not add the bar's
    // height twice.
    if (gTablaVisible == 0) gPanelGrafico.alto += gAltoBarraGrafico;
    gTablaVisible = 1;
    gPanelGrafico.verTablaPresionado = true;
    pAvisarCambioGrafico(kCambioTabla | kCambioPanel);
}

void pOcultarTablaValores() {
    // Takes back the height only if the table was shown, the counterpart of
    // `pMostrarTablaValores`.
    if (gTablaVisible != 0) gPanelGrafico.alto -= gAltoBarraGrafico;
    gTablaVisible = 0;
    gPanelGrafico.verTablaPresionado = false;
    pAvisarCambioGrafico(kCambioTabla | kCambioPanel);
}

void pDesactivarGrilla() { pOcultarTablaValores(); }

void pDeshabilitarBarraGrafico() {
    if (gTablaVisible == 1) pOcultarTablaValores();
    auto& h = gPanelGrafico.habilitado;
    for (int b : {1, 2, 3, 4, 5, 6, 10, 12}) h[b] = false;
    pAvisarCambioGrafico(kCambioPanel);
}

void pHabilitarBarraGrafico() {
    auto& h = gPanelGrafico.habilitado;
    for (int b : {1, 2, 3, 4}) h[b] = true;
    // The bare text 968 means that no series is chosen, so there is nothing to tabulate and the
    // button stays off.
    h[kBotonVerTabla] = gPanelGrafico.serieElegida != fTexto(968);
    h[kBotonExportarEPS] = true;
    h[kBotonCopiarImagen] = true;
    pAvisarCambioGrafico(kCambioPanel);
}

}  // namespace velk
