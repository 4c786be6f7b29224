#pragma once
// The chart state shared by the result chart routines: the labelling kind of the
// chart shown, the axis last chosen in the chart options, the element of the risk
// chart and the default series colours.

#include <cstdint>

#include "core/base/arreglo.h"

namespace velk {

inline constexpr int kNumColoresSeries = 25;

struct TablasGrafico {
    // Labelling kind: 1 flows, 2 economic benefits, 3 resource value at the nodes,
    // 4 marginal value per element, 5 water quality, 6 risk.
    std::int16_t gTipoConfigGrafico = 0;
    // The axis last chosen in the chart options (0 X, 1 Y, 2 secondary Y).
    std::int16_t gEjeElegido = 0;
    // The demand or reservoir of the risk chart, by number within its class.
    std::int16_t gElemGraficoRiesgo = 0;
    // Red, green and blue of the default colour of series slots 1..25 [1..3, slot].
    Matriz<std::int16_t> gColoresSeries{3, kNumColoresSeries};
};

extern TablasGrafico gTablasGrafico;

inline auto& gTipoConfigGrafico = gTablasGrafico.gTipoConfigGrafico;
inline auto& gEjeElegido = gTablasGrafico.gEjeElegido;
inline auto& gElemGraficoRiesgo = gTablasGrafico.gElemGraficoRiesgo;
inline auto& gColoresSeries = gTablasGrafico.gColoresSeries;

// Case close: the chart state and the chart control's model back to their start.
void pReiniciarGrafico();

}  // namespace velk
