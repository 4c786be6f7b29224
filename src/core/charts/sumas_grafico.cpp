#include "core/charts/sumas_grafico.h"

#include "core/charts/estado_grafico.h"

namespace velk {
std::int32_t fColumnaVmEle() { return 0; }
void pIniciarSumas() {}
void pElegirSuma(int) {}
void pSumar(const std::string&) {}
void pRestar(const std::string&) {}
void pVaciarSuma() {}
void pDividir(const std::string&) {}
void pVmEle() {}

}  // namespace velk
