#pragma once
// The chart EPS of the chart shown in the main window's chart panel: the snapshot
// taken from the chart control's model and the chart state, and the export of it.

#include <string>

#include "core/eps/grafico_eps.h"

namespace velk {

// What the chart shows now: the control's settings (`MSChart1`), the series slots,
// values, time window, stacking, annual totals, risk kind and X labels (the year part
// while the month part is empty).
tGraficoEps fGraficoEpsMostrado();

// Writes the shown chart to `ruta` (messages as `pExportarGraficoEPS`). A chart
// without a window end gets the case's last year as its end.
bool pExportarGraficoMostradoEPS(const std::string& ruta);

}  // namespace velk
