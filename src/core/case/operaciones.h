#pragma once
// Operations that keep the case tables consistent: the rotation of the monthly
// tables. The flat element list has its own home, core/case/lista_elementos.h, the
// intake list core/case/tomas.h, and the network nodes' model numbering
// core/case/numeracion_modelo.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

// Rotates every monthly table when the first month of the hydrological year changes
// from `anterior` to `nuevo` (both 1..P).
void pRotarMeses(std::int16_t anterior, std::int16_t nuevo);
// For each new period position 1..P, the previous position that holds the same
// calendar month.
Arreglo<std::int16_t> fPosicionesRotadas(std::int16_t anterior, std::int16_t nuevo, std::int16_t periodos);

}  // namespace velk
