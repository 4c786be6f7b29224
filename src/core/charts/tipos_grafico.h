#pragma once
// The result chart kinds: flows (table 1), economic (2), marginal value per element
// (table 4) and resource value (table 3), their menu commands and the chart-kind
// menu of the panel.
//
// What the windows call: the four `mnuResGraficos*` commands from the scheme
// window's "Gráficos" menu, `pMenuGraficar` for the panel's "Graficar" items.

#include <cstdint>
#include <string>

namespace velk {

// Entry routines: copy the kind's result table into the chart data and start a new
// chart. A missing result file shows the kind's message and changes nothing.
void pGraficoFlujos();
void pGraficoEconomico();
void pGraficoEconomicoVM();
void pGraficoValorRecurso();

// After the result store was loaded again (the all-results table rebuilt): a result
// chart shown that took its table before takes the one now in the store, as a new
// chart that shows again those of its series the new table still has (found by
// name; the sums and the value table are not kept). Answers whether it did.
bool pSeguirTablaResultados();

// The scheme window's commands (stale-results check, check marks, panel, dialog).
void mnuResGraficosFlu_Click();
void mnuResGraficosEco_Click();
void mnuResGraficosPVM_Click();
void mnuResGraficosVM_Click();

// The "Graficar" items of the panel by key ("Flujos", "Economicos", "EconomicosVM",
// "ValorRecurso", "EstadoUsos", "ProbUsos", "EstadoEmb", "ProbEmb"; "Calidad",
// "Riesgo" and any other key do nothing).
void pMenuGraficar(const std::string& clave);

}  // namespace velk
