/*
 * Builds the sum series of the format dialog and switches the marginal-value column on and off.
 * The sums live among the last available series and are changed in place, period by period, so an
 * operation works on the result of the ones before it. An operation with an entry resolves it to
 * `gSerieActual`, changes the data and formula of slot `gSumaActual`, then refills the chart
 * column and publishes the formula. Division and "v.m. ele" work in two presses, counted in
 * `gPasoOperacion` and `gPasoVmEle`.
 */
#include "core/charts/sumas_grafico.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/runs/resultados.h"

namespace velk {

namespace {

// The extra series are the last ones available: with 20 series, 5 of them extra, slot 2 is series
// 20 - 5 + 2 = 17.
std::int32_t fSerieSuma(std::int32_t k) { return gNumSeriesDisp - gNumSeriesExtra + k; }
// The same offset, counted over the chart's slots instead of the available series.
std::int32_t fColumnaSuma(std::int32_t k) { return gNumSeriesGrafico - gNumSeriesExtra + k; }

// Periods the operations run over: the horizon, within the table.
std::int64_t fPeriodosSuma() {
    const std::int64_t n = static_cast<std::int64_t>(gNumAnios) * gPeriodosAnio;
    return std::min<std::int64_t>(n, gValoresSeries.ultimo2());
}

bool fSerieValida(std::int32_t i) { return i >= 0 && i <= gValoresSeries.ultimo1(); }

std::string fBase(std::int32_t k) { return fTexto(1035) + fFormaConSigno(static_cast<std::int64_t>(k)) + "="; }

// The formula of the slot worked on (created when the dialog has not set them).
std::string& fLeyenda() {
    // Creating them through `pIniciarSumas` also returns to slot 1 and clears both step counters.
    if (gLeyendasSuma.ultimo() < gNumSeriesExtra) pIniciarSumas();
    return gLeyendasSuma[std::clamp<long>(gSumaActual, 1, gLeyendasSuma.ultimo())];
}

void pMostrarFormula() {
    gPanelGrafico.textoSuma = fLeyenda();
    pAvisarCambioGrafico(kCambioPanel);
}

// The series of the selected entry into gSerieActual; false when none is selected.
bool fSerieEntrada(const std::string& entrada, std::int16_t serie) {
    if (entrada.empty()) return false;
    // A series number in range wins over the name; the mean columns at the end are outside the
    // choice.
    if (serie >= 1 && serie <= gNumSeriesDisp - gNumColumnasMedia) {
        gSerieActual = serie;
        return true;
    }
    for (std::int32_t i = 1; i <= gNumSeriesDisp - gNumColumnasMedia && i <= gNombresSeries.ultimo(); ++i)
        if (fRecortar(gNombresSeries[i]) == entrada) {
            gSerieActual = static_cast<std::int16_t>(i);
            break;
        }
    // Also reached when no name matches; `gSerieActual` then keeps its earlier value.
    return true;
}

void pRefrescar() { pRellenarColumnaGrafico(fColumnaSuma(gSumaActual), fSerieSuma(gSumaActual)); }

void pOperar(const std::string& entrada, std::int16_t serie, const char* signo, double factor) {
    if (!fSerieEntrada(entrada, serie)) return;
    const std::int32_t s = fSerieSuma(gSumaActual);
    const std::int32_t i = gSerieActual;
    fLeyenda() += std::string(" ") + signo + " " + entrada;
    // `factor` is 1 or -1: a sum of 5 less a value of 3 gives 5 + (-1) * 3 = 2. A period without a
    // value in either series ends without one, since NaN carries through.
    if (fSerieValida(s) && fSerieValida(i))
        for (std::int64_t t = 1; t <= fPeriodosSuma(); ++t) gValoresSeries(s, t) += factor * gValoresSeries(i, t);
    pRefrescar();
    if (gTablaVisible == 1) pLlenarTablaValores(static_cast<std::int16_t>(s));
    pMostrarFormula();
}

}  // namespace

std::int32_t fColumnaVmEle() { return gNumSeriesGrafico + 1; }

void pIniciarSumas() {
    gLeyendasSuma.redim(gNumSeriesExtra);
    // With 5 extra series and 1 mean column, entries 1..4 get a formula and entry 5 gets text 73.
    // Only texts are set here; the data of the sums stay.
    for (std::int32_t k = 1; k <= gNumSeriesExtra - gNumColumnasMedia; ++k) gLeyendasSuma[k] = fBase(k) + " ";
    if (gNumSeriesExtra >= 1) gLeyendasSuma[gNumSeriesExtra] = fTexto(73);
    gSumaActual = 1;
    gPasoOperacion = 0;
    gPasoVmEle = 0;
    gPanelGrafico.textoSuma = gLeyendasSuma.ultimo() >= 1 ? gLeyendasSuma[1] : std::string();
    pAvisarCambioGrafico(kCambioPanel);
}

void pElegirSuma(int opcion) {
    // Options outside 0..3 are pulled to the nearest: 0 gives slot 1, 7 gives slot 4.
    gSumaActual = static_cast<std::int16_t>(std::clamp(opcion, 0, 3) + 1);
    pMostrarFormula();
}

void pSumar(const std::string& entrada, std::int16_t serie) { pOperar(entrada, serie, "+", 1.0); }
void pRestar(const std::string& entrada, std::int16_t serie) { pOperar(entrada, serie, "-", -1.0); }

void pVaciarSuma() {
    const std::int32_t s = fSerieSuma(gSumaActual);
    fLeyenda() = fBase(gSumaActual);
    if (fSerieValida(s))
        for (std::int64_t t = 1; t <= fPeriodosSuma(); ++t) gValoresSeries(s, t) = 0;
    pRefrescar();
    // The argument is only tested for being above 0. The table shows placeholders, not the zeros
    // just stored.
    if (gTablaVisible == 1) pVaciarTablaValores(gSumaActual);
    pMostrarFormula();
}

void pDividir(const std::string& entrada, std::int16_t serie) {
    // Step 1 copies the entry into the sum as numerator, step 2 divides by the entry: 10 and then
    // 4 leave 2.5.
    ++gPasoOperacion;
    if (fSerieEntrada(entrada, serie)) {
        const std::int32_t s = fSerieSuma(gSumaActual);
        const std::int32_t i = gSerieActual;
        const bool valido = fSerieValida(s) && fSerieValida(i);
        if (gPasoOperacion == 1) {
            // The numerator starts the formula again.
            fLeyenda() = fBase(gSumaActual) + " " + entrada;
            if (valido)
                for (std::int64_t t = 1; t <= fPeriodosSuma(); ++t) gValoresSeries(s, t) = gValoresSeries(i, t);
        } else {
            fLeyenda() += " / " + entrada;
            // A zero divisor leaves that period without a value.
            if (valido)
                for (std::int64_t t = 1; t <= fPeriodosSuma(); ++t) {
                    const double d = gValoresSeries(i, t);
                    gValoresSeries(s, t) =
                        d != 0 ? gValoresSeries(s, t) / d : std::numeric_limits<double>::quiet_NaN();
                }
        }
        pRefrescar();
        pMostrarFormula();
    }
    // The second press closes the cycle, so the next one takes a numerator again.
    if (gPasoOperacion >= 2) gPasoOperacion = 0;
}

void pVmEle() {
    const std::int32_t a = gSerieActual;
    if (a < 1 || a > gMarcaSeriesEco.ultimo() || gMarcaSeriesEco[a] != 2) return;
    if (a > gNombresRes[1].ultimo()) return;
    const std::string& nombre = gNombresRes[1][a];
    // Looks in result table 4 for the exact name that the current series has in table 1; 0 means
    // none, and the call ends there.
    std::int32_t j = 0;
    for (std::int32_t c = 1; c <= gNumColumnasRes[4] && c <= gNombresRes[4].ultimo(); ++c)
        if (gNombresRes[4][c] == nombre) {
            j = c;
            break;
        }
    if (j == 0) return;
    // Counted only after the checks, so a press that finds nothing does not flip the state.
    ++gPasoVmEle;
    auto& serie = MSChart1.serie(fColumnaVmEle());
    if (gPasoVmEle == 1) {
        // Stored before the fill, whose series argument 0 names no available series, as those
        // count from 1.
        gColumnaResVmEle = j;
        pRellenarColumnaGrafico(fColumnaVmEle(), 0);
        serie.ejeSecundario = true;
        serie.excluida = false;
        serie.leyenda = " v.m. " + nombre;
        MSChart1.ejes[2].escalaOculta = false;
    } else {
        serie.excluida = true;
        serie.leyenda.clear();
        MSChart1.ejes[2].escalaOculta = true;
        gColumnaResVmEle = 0;
        gPasoVmEle = 0;
    }
    pAvisarCambioGrafico(kCambioDatos | kCambioEstilo);
}

}  // namespace velk
