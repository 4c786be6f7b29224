#include "core/charts/series_auxiliares.h"

#include "core/charts/panel_grafico.h"

namespace velk {

bool fElementoDeSerie(const std::string&, const std::string&) { return false; }
void pBuscarObjetivoSerie(std::int16_t, std::int16_t& resultado) { resultado = 0; }
bool pAgregarSerieAuxiliar(std::int16_t, std::int16_t) { return false; }

std::int16_t fBuscarObjetivoSerieCore(std::int16_t serie) {
    std::int16_t r = 0;
    pBuscarObjetivoSerie(serie, r);
    return r;
}
bool pAgregarSerieAuxiliarCore(std::int16_t serie, std::int16_t codigo) { return pAgregarSerieAuxiliar(serie, codigo); }

}  // namespace velk
