// The iso-priority groups of the risk analysis.

#include <algorithm>
#include <vector>

#include "core/app/general.h"
#include "core/case/companeros.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

struct EntradaIso {
    std::int16_t clave = 0;
    int clase = 0;  // 1 intake, 2 plant, 3 pumping
    long elemento = 0;
    long toma = 0;
};

}  // namespace

void pArmarGruposIso() {
    std::vector<EntradaIso> todas;
    for (long u = 1; u <= gNumUsos && u <= gUsos.ultimo(); ++u)
        for (long k = 1; k <= gUsos[u].numTomas && k <= kMaxTomasUso; ++k)
            todas.push_back({gUsos[u].tomas[k].prioridad, 1, u, k});
    for (long c = 1; c <= gNumCentrales && c <= gCentrales.ultimo(); ++c) todas.push_back({gCentrales[c].prioridad, 2, c, 0});
    for (long b = 1; b <= gNumBombeos && b <= gBombeos.ultimo(); ++b) todas.push_back({gBombeos[b].grupoIso, 3, b, 0});
    if (todas.empty()) return;
    std::vector<std::int16_t> clavesTomas;
    for (const auto& e : todas)
        if (e.clase == 1) clavesTomas.push_back(e.clave);
    std::stable_sort(todas.begin(), todas.end(), [](const EntradaIso& a, const EntradaIso& b) { return a.clave < b.clave; });
    std::sort(clavesTomas.begin(), clavesTomas.end());

    // Room for the groups of every element.
    if (gGrupoIsoToma.ultimo1() < gNumUsos || gGrupoIsoToma.ultimo2() < kMaxTomasUso)
        gGrupoIsoToma.redimPreservar(std::max<long>(gNumUsos, gGrupoIsoToma.ultimo1()),
                                     std::max<long>(kMaxTomasUso, gGrupoIsoToma.ultimo2()));
    if (gGrupoIsoCentral.ultimo() < gNumCentrales) gGrupoIsoCentral.redimPreservar(gNumCentrales);
    if (gGrupoIsoBombeo.ultimo() < gNumBombeos) gGrupoIsoBombeo.redimPreservar(gNumBombeos);

    std::int16_t grupo = 0;
    for (std::size_t i = 0; i < todas.size(); ++i) {
        if (i > 0 && todas[i].clave != todas[i - 1].clave) ++grupo;
        const EntradaIso& e = todas[i];
        if (e.clase == 1)
            gGrupoIsoToma(e.elemento, e.toma) = grupo;
        else if (e.clase == 2)
            gGrupoIsoCentral[e.elemento] = grupo;
        else
            gGrupoIsoBombeo[e.elemento] = grupo;
    }
    std::vector<std::int16_t> grupos{0};
    std::int16_t anterior = 0;
    for (std::int16_t clave : clavesTomas) {
        if (clave != anterior) grupos.push_back(clave);
        anterior = clave;
    }
    gNumGruposIsoFis = static_cast<std::int16_t>(grupo + 1);
    gGruposIso.redim(static_cast<long>(grupos.size()));
    for (std::size_t i = 0; i < grupos.size(); ++i) gGruposIso[static_cast<long>(i) + 1] = grupos[i];
    gNumGruposIsoDistintos = static_cast<std::int16_t>(grupos.size());
    gCoefRestGruposIso.redimPreservar(gNumGruposIsoDistintos);
}

}  // namespace velk
