/*
 * Cuts one line of text into numbered fields, as strings or as numbers. Both splitters pass over
 * the first `salto` fields and stop after `salto` + n, so a caller gets a window of n fields out
 * of a longer row, stored from position 1. Nothing is kept between calls here, but the number
 * splitter may change the caller's delimiter, which then rules the rows that follow.
 */
#include "core/base/separar.h"

#include "core/base/codificacion.h"
#include "core/base/formato.h"

namespace velk {
namespace {
constexpr int kMaxPasos = 1000;
}

void pSepararTextos(const std::string& texto, char delimitador, std::int16_t modo, std::int32_t n,
                    Arreglo<std::string>& campos, std::int16_t salto) {
    campos.redim(n);
    // A text with no more characters than fields wanted is not split: "1 2" has 3 characters, so
    // with n = 3 the fields stay empty.
    if (static_cast<std::int64_t>(fLargoUtf8(texto)) <= n) return;
    const std::size_t largo = texto.size();
    long pieza = 0;
    int pasos = 0;
    auto pAsignar = [&](std::string valor) {
        ++pieza;
        if (pieza > salto && pieza <= static_cast<long>(salto) + n) campos[pieza - salto] = std::move(valor);
    };
    if (modo == 1) {
        // Position 0 is taken as the opening quote and is not tested. In "a","b" the first field
        // runs from 1 to the quote at 2, the next quote at 4 opens the second field, and the comma
        // between them is dropped.
        std::size_t inicio = 1;
        if (largo > 1 && texto[1] == delimitador) inicio = 2;
        while (pasos < kMaxPasos && inicio <= largo && pieza < static_cast<long>(salto) + n) {
            ++pasos;
            std::size_t cierre = texto.find(delimitador, inicio);
            if (cierre == std::string::npos) {
                pAsignar(texto.substr(inicio));
                break;
            }
            pAsignar(texto.substr(inicio, cierre - inicio));
            std::size_t apertura = texto.find(delimitador, cierre + 1);
            if (apertura == std::string::npos) break;
            inicio = apertura + 1;
        }
        return;
    }
    std::size_t pos = 0;
    while (pasos < kMaxPasos && pos < largo && pieza < static_cast<long>(salto) + n) {
        ++pasos;
        std::size_t fin = texto.find(delimitador, pos);
        if (fin == pos) {  // an empty place between delimiters
            ++pos;
            continue;
        }
        if (fin == std::string::npos) fin = largo;
        pAsignar(texto.substr(pos, fin - pos));
        pos = fin + 1;
    }
}

void pSepararValores(std::int32_t redimensionar, const std::string& texto, char& delimitador,
                     std::int16_t anchoExtra, std::int32_t n, Arreglo<double>& valores, std::int16_t salto) {
    if (redimensionar == 1) valores.redim(n);
    char delim = delimitador;
    // With a single field wanted, a missing delimiter is normal, so it is no sign of a
    // TAB-separated file.
    if (redimensionar == 1 && n > 1 && texto.find(delim) == std::string::npos &&
        texto.find('\t') != std::string::npos) {
        delim = '\t';
        delimitador = '\t';
    }
    const long total = static_cast<long>(salto) + n;
    const std::size_t largo = texto.size();
    std::size_t pos = 0;
    for (long i = 1; i <= total && pos <= largo; ++i) {
        // An empty place between delimiters (or before the first) is not a field.
        while (pos < largo && texto[pos] == delim) pos += 1 + static_cast<std::size_t>(anchoExtra);
        if (pos >= largo) break;
        std::size_t fin = (i == total) ? std::string::npos : texto.find(delim, pos);
        std::string campo = texto.substr(pos, fin == std::string::npos ? std::string::npos : fin - pos);
        if (i > salto) valores[i - salto] = fVal(campo);
        if (fin == std::string::npos) break;
        pos = fin + 1 + static_cast<std::size_t>(anchoExtra);
    }
}

}  // namespace velk
