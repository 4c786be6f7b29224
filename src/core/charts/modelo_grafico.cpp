/*
 * Holds the chart's data, labels and series settings and tells subscribers when they change. Rows
 * and columns count from 1: the vectors have one element more than the count and element 0 is not
 * addressed. `pFilas` and `pColumnas` resize the data and the matching labels together, which is
 * what lets the accessors index after a single range test. Outside the range, reads give an empty
 * value and writes are dropped. Changing the model notifies nobody by itself; the code that
 * changes it calls `pAvisarCambioGrafico`.
 */
#include "core/charts/modelo_grafico.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace velk {

std::int16_t fDivisionesMayoresDibujadas(const EscalaValoresGrafico& e) {
    const double alto = e.maximo - e.minimo;
    if (e.divisionMayor > 0 || !std::isfinite(alto) || !(alto > 0)) return e.divisionMayor;
    // Tries the counts in order of preference and takes the first whose step is 1, 2, 5 or 10
    // times a power of ten. For 0 to 100, five divisions give steps of 20. For 0 to 30, five give
    // 6 and four give 7.5, so six with steps of 5 win.
    for (const std::int16_t n : {5, 4, 6, 3, 7, 2, 8, 9, 10}) {
        const double paso = alto / n;
        const double cifra = paso / std::pow(10.0, std::floor(std::log10(paso)));
        // 10 is in the list because rounding in the logarithm can leave a step of exactly a power
        // of ten with a leading figure near 10 instead of 1.
        for (const double redonda : {1.0, 2.0, 5.0, 10.0})
            if (std::fabs(cifra - redonda) <= 1e-9 * redonda) return n;
    }
    // No count gives a round step, as for 0 to 11.
    return 5;
}

std::int32_t fValorColor(const ColorGrafico& c) {
    return static_cast<std::int32_t>(c.r) + 256 * static_cast<std::int32_t>(c.g) + 65536 * static_cast<std::int32_t>(c.b);
}

ColorGrafico fColorDeValor(std::int32_t valor) {
    // Undoes `fValorColor`: 33023 splits into red 255, green 128 and blue 0. Bits above the lowest
    // 24 are ignored.
    return {static_cast<std::int16_t>(valor & 0xFF), static_cast<std::int16_t>((valor >> 8) & 0xFF),
            static_cast<std::int16_t>((valor >> 16) & 0xFF)};
}

void ModeloGrafico::pFilas(std::int32_t n) {
    filas_ = std::max<std::int32_t>(0, n);
    // Values in the rows that remain are kept, and added rows start without a value.
    for (auto& c : datos_) c.resize(static_cast<std::size_t>(filas_) + 1);
    rotulosFila_.resize(static_cast<std::size_t>(filas_) + 1);
}

void ModeloGrafico::pColumnas(std::int32_t n) {
    columnas_ = std::max<std::int32_t>(0, n);
    const auto k = static_cast<std::size_t>(columnas_) + 1;
    // New columns get the current row count; existing ones already have it from `pFilas`. Don't
    // keep a reference from `serie` across this call, as resizing can move the series.
    datos_.resize(k, std::vector<std::optional<double>>(static_cast<std::size_t>(filas_) + 1));
    rotulosColumna_.resize(k);
    series.resize(k);
}

std::optional<double> ModeloGrafico::fDato(std::int32_t fila, std::int32_t columna) const {
    if (fila < 1 || fila > filas_ || columna < 1 || columna > columnas_) return std::nullopt;
    return datos_[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)];
}

void ModeloGrafico::pDato(std::int32_t fila, std::int32_t columna, std::optional<double> valor) {
    if (fila < 1 || fila > filas_ || columna < 1 || columna > columnas_) return;
    datos_[static_cast<std::size_t>(columna)][static_cast<std::size_t>(fila)] = valor;
}

void ModeloGrafico::pVaciarColumna(std::int32_t columna) {
    if (columna < 1 || columna > columnas_) return;
    auto& c = datos_[static_cast<std::size_t>(columna)];
    std::fill(c.begin(), c.end(), std::nullopt);
}

namespace {
// Returned by reference for labels out of range, so it has to outlive the call.
const std::string kVacio;
}

const std::string& ModeloGrafico::fRotuloFila(std::int32_t fila) const {
    if (fila < 1 || fila > filas_) return kVacio;
    return rotulosFila_[static_cast<std::size_t>(fila)];
}

void ModeloGrafico::pRotuloFila(std::int32_t fila, std::string texto) {
    if (fila < 1 || fila > filas_) return;
    rotulosFila_[static_cast<std::size_t>(fila)] = std::move(texto);
}

const std::string& ModeloGrafico::fRotuloColumna(std::int32_t columna) const {
    if (columna < 1 || columna > columnas_) return kVacio;
    return rotulosColumna_[static_cast<std::size_t>(columna)];
}

void ModeloGrafico::pRotuloColumna(std::int32_t columna, std::string texto) {
    if (columna < 1 || columna > columnas_) return;
    rotulosColumna_[static_cast<std::size_t>(columna)] = std::move(texto);
}

SerieGrafico& ModeloGrafico::serie(std::int32_t columna) {
    if (columna < 1 || columna > columnas_) {
        // Reset on each such call, so the caller gets default settings and its writes never reach
        // a real series.
        sobrante_ = SerieGrafico{};
        return sobrante_;
    }
    return series[static_cast<std::size_t>(columna)];
}

const SerieGrafico& ModeloGrafico::serie(std::int32_t columna) const {
    if (columna < 1 || columna > columnas_) return sobrante_;
    return series[static_cast<std::size_t>(columna)];
}

namespace {

struct Oyentes {
    int siguiente = 1;
    std::map<int, OyenteGrafico> lista;
};
Oyentes& fOyentes() {
    static Oyentes o;
    return o;
}

}  // namespace

int fSuscribirGrafico(OyenteGrafico oyente) {
    auto& o = fOyentes();
    // Numbers are not reused, so an old id cannot remove a later subscriber; the map also keeps
    // listeners in order of subscription.
    const int id = o.siguiente++;
    o.lista.emplace(id, std::move(oyente));
    return id;
}

void pDesuscribirGrafico(int id) { fOyentes().lista.erase(id); }

void pAvisarCambioGrafico(std::uint32_t cambios) {
    // A copy: a listener may subscribe or leave while being told.
    const auto lista = fOyentes().lista;
    // A listener removed during the round is still called in it, and one added waits for the next
    // change.
    for (const auto& [id, oyente] : lista)
        if (oyente) oyente(cambios);
}

}  // namespace velk
