#pragma once
// Line splitters of the inflow series and result table readers.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

// Splits a line into texts. modo 1: fields enclosed by the delimiter (a quote);
// any other modo: fields separated by it (a run of delimiters counts as one).
// `campos` is resized to 1..n, all empty; the first `salto` fields are passed over.
void pSepararTextos(const std::string& texto, char delimitador, std::int16_t modo, std::int32_t n,
                    Arreglo<std::string>& campos, std::int16_t salto);

// Splits a line into numbers. With `redimensionar` 1 the values are resized to 1..n,
// all 0, and when the delimiter does not occur in the text (and more than one field
// is wanted) the delimiter becomes TAB for this and later rows. The last field runs
// to the end of the text. `anchoExtra` characters after every delimiter are passed
// over besides it.
void pSepararValores(std::int32_t redimensionar, const std::string& texto, char& delimitador,
                     std::int16_t anchoExtra, std::int32_t n, Arreglo<double>& valores, std::int16_t salto);

}  // namespace velk
