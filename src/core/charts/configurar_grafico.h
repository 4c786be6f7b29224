#pragma once
// The default look of the result chart and its titles by labelling kind. Both write
// the chart model `MSChart1` and touch no widget.

namespace velk {

// The default appearance (chart type for long horizons, legend, axes, grid pens,
// the hidden secondary axis, title font, footnote place) and the default series
// colours `gColoresSeries`. Runs at the end of the chart-state reset.
void pConfigurarGraficoInicial();

// The axis titles, the chart title and the footnote for `gTipoConfigGrafico`, once
// a chart kind has put its data in place (the title follows the plot's rectangle).
void pConfigurarGraficoResultados();

}  // namespace velk
