#include "core/charts/grafico_riesgo.h"

#include "core/charts/panel_grafico.h"

namespace velk {

std::vector<std::string> fNombresElementosRiesgo(std::int16_t) { return {}; }
void pAceptarElementoRiesgo(int) {}
std::int32_t fFilasRiesgo(std::int16_t, std::int32_t) { return 0; }
std::int32_t fDesplazamientoRiesgo(std::int16_t, std::int32_t) { return 0; }
std::string fNombreNivelRiesgo(std::int16_t, std::int32_t, std::int32_t) { return {}; }
bool pGraficoRiesgo() { return false; }
void pRiesgoBarrasApiladas() {}
void pRiesgoLineas() {}
void mnuResGraficosRiesgo_Click() {}
bool mnuResGraficosRiesgo1_Click(int) { return false; }

void pGraficoRiesgoCore() { pGraficoRiesgo(); }

}  // namespace velk
