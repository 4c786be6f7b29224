#include "core/case/cambio_caso.h"

#include <algorithm>
#include <vector>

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

}  // namespace

OyenteCaso::OyenteCaso() { Oyentes().push_back(this); }

OyenteCaso::~OyenteCaso() {
    auto& v = Oyentes();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

CambioCaso::CambioCaso() {
    if (Profundidad()++ != 0) return;
    try {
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
