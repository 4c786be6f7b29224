#pragma once
// The data-file and result-file viewers of the scheme window and the rebuild of the
// all-results chart table from the per-class result tables.

#include <cstdint>

namespace velk {

// The stale-results kind checked before result viewer entry `i` opens (0: none).
std::int16_t fTipoVerificacionVisor(int i);

// Data viewer entry `i` (0 to 11) in the text editor, without any check.
void mnuVerArchDatos_Click(int i);
// Result viewer entry `i` (0 to 7): from entry 1 on, the stale-results notice first
// (each time), and nothing opens when the planner cancels it; entry 1 goes to the
// web browser when the annual results are HTML, the others to the word processor.
void mnuVerArchResultados_Click(int i);
// "&Crear arch. p/ flujo": rebuilds the all-results table and reloads the results,
// which the chart shown then takes (`GanchosEjecucion::pSeguirGraficos`); text 1600
// reports a table that was written.
void mnuResGraficosFluCrear_Click();

}  // namespace velk
