#include "core/charts/grafico_flujo.h"

namespace velk {

std::string fNombreColumnaResultado(std::string_view nombre) { return std::string(nombre); }
std::string fEtiquetaFlujo(int, std::int16_t, bool) { return {}; }
std::string fColumnaBuscadaFlujo(int, std::int16_t, bool, std::string_view) { return {}; }
std::string fMensajeSinColumnaFlujo() { return {}; }
ResultadoFlujo mnuGraficoFlujoVol_Click(int, std::int16_t, bool, const std::string&) { return ResultadoFlujo::SinEsquema; }

}  // namespace velk
