#include "core/charts/tipos_grafico.h"

#include "core/charts/estado_grafico.h"

namespace velk {
void pGraficoFlujos() {}
void pGraficoEconomico() {}
void pGraficoEconomicoVM() {}
void pGraficoValorRecurso() {}
void mnuResGraficosFlu_Click() {}
void mnuResGraficosEco_Click() {}
void mnuResGraficosPVM_Click() {}
void mnuResGraficosVM_Click() {}
void pMenuGraficar(const std::string&) {}

}  // namespace velk
