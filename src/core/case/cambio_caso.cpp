#include "core/case/cambio_caso.h"

#include <algorithm>
#include <vector>

#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

std::vector<OyenteCaso*>& Oyentes() {
    static std::vector<OyenteCaso*> oyentes;
    return oyentes;
}

int& Profundidad() {
    static int profundidad = 0;
    return profundidad;
}

bool fOyendo(const OyenteCaso* o) {
    const auto& v = Oyentes();
    return std::find(v.begin(), v.end(), o) != v.end();
}

// Each window in the order it began to hear; a window that went while an earlier one
// was told is not told.
template <typename F>
void pAvisar(F aviso) {
    const std::vector<OyenteCaso*> copia = Oyentes();
    for (OyenteCaso* o : copia)
        if (fOyendo(o)) aviso(*o);
}

// The account at a command's start: every element of the case (its records' list and
// the flat list as it stands) where it is.
void pAbrirCuenta() {
    CuentaCambio& c = gCuentaCambio();
    c.destinos.clear();
    for (const tElementoLista& e : fListaDesdeRegistros())
        if (e.clase != 0) c.destinos[{e.clase, e.numero}] = ClaveElemento{e.clase, e.numero};
    const long n = std::min<long>(gNumElemLista, gListaElementos.ultimo());
    for (long q = 1; q <= n; ++q) {
        const tElementoLista& e = gListaElementos[q];
        if (e.clase != 0) c.destinos[{e.clase, e.numero}] = ClaveElemento{e.clase, e.numero};
    }
}

}  // namespace

CuentaCambio& gCuentaCambio() {
    static CuentaCambio cuenta;
    return cuenta;
}

void pReiniciarCuentaCambio() { gCuentaCambio() = CuentaCambio{}; }

void pAnotarMapa(const MapaElementos& mapa) {
    if (Profundidad() == 0 || !mapa) return;
    for (auto& par : gCuentaCambio().destinos) {
        std::optional<ClaveElemento>& ahora = par.second;
        if (ahora) ahora = mapa(ahora->first, ahora->second);
    }
}

std::optional<ClaveElemento> fDestinoTrasCambio(const ClaveElemento& antes) {
    const auto& d = gCuentaCambio().destinos;
    const auto it = d.find(antes);
    return it == d.end() ? std::nullopt : it->second;
}

OyenteCaso::OyenteCaso() { Oyentes().push_back(this); }

OyenteCaso::~OyenteCaso() {
    auto& v = Oyentes();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

CambioCaso::CambioCaso() {
    if (Profundidad()++ != 0) return;
    try {
        pAbrirCuenta();
        pAvisar([](OyenteCaso& o) { o.pAntesDeCambiar(); });
    } catch (...) {
        --Profundidad();
        throw;
    }
}

CambioCaso::~CambioCaso() {
    if (--Profundidad() == 0) pAvisar([](OyenteCaso& o) { o.pDespuesDeCambiar(); });
}

bool fCambiandoCaso() { return Profundidad() > 0; }

}  // namespace velk
