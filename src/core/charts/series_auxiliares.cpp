/*
 * Computes and draws the utility series of a chart series, and finds which case element a series
 * belongs to. Elements are found by comparing names, class by class, in the conduit and reservoir
 * tables. A draw first works out one year of period values, then repeats them over the horizon in
 * the last available series, points the chosen slot at it, refills the chart column, styles it and
 * sends the change notice. That last series is shared storage, so a new draw overwrites the one
 * before.
 */
#include "core/charts/series_auxiliares.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/grafico_flujo.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"

namespace velk {

namespace {

// The word of the target series (its own text; the others are 73, 1051, 1052).
constexpr int kTextoObjetivo = 1780;

// Held at 1 or more because the period count is the divisor in `(m - 1) % P`.
std::int32_t fPeriodos() { return std::max<std::int32_t>(1, gPeriodosAnio); }

// An index outside the names gives an empty string, which `fElementoDeSerie` matches with no
// element.
std::string fNombreSerie(std::int16_t serie) {
    if (serie < 1 || serie > gNombresSeries.ultimo()) return {};
    return fRecortar(gNombresSeries[serie]);
}

// The first element of a class (1..n) whose name is the series' element.
template <class T>
const T* fPrimero(const Arreglo<T>& tabla, std::int16_t n, const std::string& serie) {
    // Bounded by the class count and by the table's own size, so a count larger than the table
    // reads nothing past its end.
    for (long k = 1; k <= n && k <= tabla.ultimo(); ++k)
        if (fElementoDeSerie(tabla[k].nombre, serie)) return &tabla[k];
    return nullptr;
}

bool fHayMinimo(const tMeses& minimos) {
    for (std::int32_t k = 1; k <= fPeriodos() && k <= minimos.ultimo(); ++k)
        if (minimos[k] > 0) return true;
    return false;
}

// The monthly minimum of the first conduit of a class that matches.
template <class T>
const tMeses* fMinimoDe(const Arreglo<T>& tabla, std::int16_t n, const std::string& serie) {
    const T* c = fPrimero(tabla, n, serie);
    return c ? &c->volMinMes : nullptr;
}

// Text n without its last character (the colon).
std::string fSinUltimo(const std::string& t) {
    // Walks by UTF-8 character, so `ultimo` ends as the byte where the last character starts:
    // "Máx:" has 5 bytes, `ultimo` is 4 and "Máx" is left. An empty text stays empty.
    std::size_t i = 0, ultimo = 0;
    while (i < t.size()) {
        ultimo = i;
        fLeerUtf8(t, i);
    }
    return t.substr(0, ultimo);
}

// The monthly values and the legend prefix of a utility series; nothing when
// there is none.
std::optional<std::string> fValoresAuxiliares(std::int16_t serie, std::int16_t codigo, std::vector<double>& v) {
    const std::int32_t P = fPeriodos();
    // Positions 1..P hold the values and 0 is unused, to match the 1-based period numbers. Periods
    // that a table lacks stay 0.
    v.assign(static_cast<std::size_t>(P) + 1, 0.0);
    const std::string nombre = fNombreSerie(serie);
    auto copiar = [&](const tMeses& m) {
        for (std::int32_t k = 1; k <= P && k <= m.ultimo(); ++k) v[static_cast<std::size_t>(k)] = m[k];
    };
    switch (codigo) {
    case kAuxMedia: {
        const std::int32_t N = std::max<std::int32_t>(1, gNumAnios);
        const long pasos = gValoresSeries.ultimo2();
        for (std::int32_t k = 1; k <= P; ++k) {
            double suma = 0;
            for (std::int32_t y = 1; y <= N; ++y) {
                // Step of period k in year y: with 12 periods, year 3 and period 2 give 2 * 12 + 2
                // = 26.
                const long m = static_cast<long>(y - 1) * P + k;
                if (serie > gValoresSeries.ultimo1() || m > pasos) continue;
                const double x = gValoresSeries(serie, m);
                if (!std::isnan(x)) suma += x;
            }
            v[static_cast<std::size_t>(k)] = suma / N;
        }
        return fTexto(73) + " ";
    }
    case kAuxMinimo:
        // The first table with a matching name gives the values, conduits before reservoirs, even
        // when its minimum is 0 throughout.
        if (const auto* c = fPrimero(gCondu1, gNumCondu1, nombre)) copiar(c->volMinMes);
        else if (const auto* m2 = fMinimoDe(gCondu2, gNumCondu2, nombre)) copiar(*m2);
        else if (const auto* m3 = fMinimoDe(gCondu3, gNumCondu3, nombre)) copiar(*m3);
        else if (const auto* m4 = fMinimoDe(gCondu4, gNumCondu4, nombre)) copiar(*m4);
        else if (const auto* e = fPrimero(gEmbalses, gNumEmbalses, nombre)) copiar(e->volMinMes);
        else return std::nullopt;
        return fTexto(1051) + " ";
    case kAuxMaximo:
        if (const auto* c = fPrimero(gCondu1, gNumCondu1, nombre)) copiar(c->volMaxMes);
        else if (const auto* e = fPrimero(gEmbalses, gNumEmbalses, nombre)) copiar(e->volMaxMes);
        else return std::nullopt;
        return fSinUltimo(fTexto(1052)) + " ";
    case kAuxObjetivo:
        if (const auto* e = fPrimero(gEmbalses, gNumEmbalses, nombre)) copiar(e->volObjetivoMes);
        else return std::nullopt;
        return fSinUltimo(fTexto(kTextoObjetivo)) + " ";
    default: return std::nullopt;
    }
}

}  // namespace

bool fElementoDeSerie(const std::string& elemento, const std::string& serie) {
    const std::string s = fRecortar(serie);
    if (s.empty()) return false;
    // Characters, not bytes.
    std::size_t largo = 0;
    for (std::size_t i = 0; i < s.size(); ++largo) fLeerUtf8(s, i);
    const std::string e = fRecortar(elemento);
    std::size_t i = 0;
    for (std::size_t n = 0; n < std::max<std::size_t>(11, largo) && i < e.size(); ++n) fLeerUtf8(e, i);
    // The trim is needed because the cut may end on a space: "Embalse La Vega" cut to 11
    // characters is "Embalse La ", which must still equal the series name "Embalse La".
    return fRecortarDerecha(e.substr(0, i)) == s;
}

void pBuscarObjetivoSerie(std::int16_t serie, std::int16_t& resultado) {
    resultado = 0;
    if (serie < 1) return;
    const std::string nombre = fNombreSerie(serie);
    if (nombre.empty()) return;
    // Remembers a name match even when that conduit has no minimum, so that a reservoir of the
    // same name cannot turn the result into 44.
    bool conducto = false;
    if (const auto* c = fPrimero(gCondu1, gNumCondu1, nombre)) {
        conducto = true;
        if (fHayMinimo(c->volMinMes)) resultado = 4;
    }
    const tMeses* otros[] = {fMinimoDe(gCondu2, gNumCondu2, nombre), fMinimoDe(gCondu3, gNumCondu3, nombre),
                             fMinimoDe(gCondu4, gNumCondu4, nombre)};
    for (const tMeses* m : otros) {
        if (!m) continue;
        conducto = true;
        if (fHayMinimo(*m)) resultado = 2;
    }
    if (!conducto && fPrimero(gEmbalses, gNumEmbalses, nombre)) resultado = 44;
}

bool pAgregarSerieAuxiliar(std::int16_t serie, std::int16_t codigo) {
    if (serie < 1) {
        pMensaje(fTexto(1563), Botones::Aceptar, Icono::Informacion, fTexto(1351));
        return false;
    }
    std::vector<double> v;
    // Computed before anything is written: a failure leaves the chart as it was, and a mean of the
    // last available series still reads its old values.
    const auto prefijo = fValoresAuxiliares(serie, codigo, v);
    if (!prefijo) return false;
    const std::int32_t D = gNumSeriesDisp;
    const std::int32_t U = std::min<std::int32_t>(gNumSeriesGrafico, D);
    if (D < 1 || U < 1 || D > gValoresSeries.ultimo1() || U > gColumnaEnSlot.ultimo()) return false;
    // Kept per period over the horizon in the last available series; the chart
    // shows it by the shown window's rule (periods or annual totals).
    const std::int32_t P = fPeriodos();
    const long pasos = std::min<long>(static_cast<long>(std::max<std::int16_t>(0, gNumAnios)) * P, gValoresSeries.ultimo2());
    // Repeats the year along the horizon: with P = 12, step 14 takes v[2].
    for (long m = 1; m <= pasos; ++m) gValoresSeries(D, m) = v[static_cast<std::size_t>((m - 1) % P + 1)];
    gColumnaEnSlot[U] = static_cast<std::int16_t>(D);
    // The values must already be in series D, since the column is refilled from it.
    pRellenarColumnaGrafico(U, D);
    auto& s = MSChart1.serie(U);
    // 2D lines take the black from the pen, the other chart types from the fill.
    if (MSChart1.tipo != kTipoLineas2D) {
        s.relleno = ColorGrafico{0, 0, 0};
        s.estiloRelleno = 0;
    } else {
        s.pluma.color = ColorGrafico{0, 0, 0};
    }
    const std::string leyenda = *prefijo + fNombreSerie(serie);
    // With fewer series than slots the legend also becomes the name of series D; otherwise only
    // the slot's legend changes.
    if (D < gNumSeriesGrafico) {
        if (D <= gNombresSeries.ultimo()) gNombresSeries[D] = leyenda;
        s.leyenda = fRecortar(leyenda);
    } else {
        s.leyenda = leyenda;
    }
    s.excluida = false;
    gSerieAuxiliar = serie;
    pAvisarCambioGrafico(kCambioDatos | kCambioEstilo);
    return true;
}

// The same answer as a return value, the form that the hook `fBuscarObjetivoSerie` takes.
std::int16_t fBuscarObjetivoSerieCore(std::int16_t serie) {
    std::int16_t r = 0;
    pBuscarObjetivoSerie(serie, r);
    return r;
}

bool pAgregarSerieAuxiliarCore(std::int16_t serie, std::int16_t codigo) { return pAgregarSerieAuxiliar(serie, codigo); }

}  // namespace velk
