// The iso-priority groups of the risk analysis.

#include <algorithm>
#include <limits>
#include <vector>

#include "core/app/general.h"
#include "core/base/arreglo.h"
#include "core/base/ordenar.h"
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

// 0 followed by the distinct intake priorities of the ascending keys, 0 not repeated.
std::vector<std::int16_t> fListaGruposIso(const Arreglo<std::int16_t>& ordenTomas) {
    std::vector<std::int16_t> grupos{0};
    std::int16_t anterior = 0;
    for (long i = 1; i <= ordenTomas.ultimo(); ++i) {
        if (ordenTomas[i] != anterior) grupos.push_back(ordenTomas[i]);
        anterior = ordenTomas[i];
    }
    return grupos;
}

}  // namespace

void pArmarGruposIso() {
    std::vector<EntradaIso> todas;
    for (long u = 1; u <= gNumUsos && u <= gUsos.ultimo(); ++u)
        for (long k = 1; k <= gUsos[u].numTomas && k <= kMaxTomasUso; ++k)
            todas.push_back({gUsos[u].tomas[k].prioridad, 1, u, k});
    for (long c = 1; c <= gNumCentrales && c <= gCentrales.ultimo(); ++c) todas.push_back({gCentrales[c].prioridad, 2, c, 0});
    for (long b = 1; b <= gNumBombeos && b <= gBombeos.ultimo(); ++b) todas.push_back({gBombeos[b].grupoIso, 3, b, 0});
    if (todas.empty()) return;
    // Both lists sorted by key, ascending, each sorted position knowing the entry it
    // came from (the groups follow from the keys alone, whatever the order of equal
    // keys).
    std::vector<std::int16_t> clavesTodas, clavesTomas;
    for (const auto& e : todas) {
        clavesTodas.push_back(e.clave);
        if (e.clase == 1) clavesTomas.push_back(e.clave);
    }
    const auto fOrdenar = [](const std::vector<std::int16_t>& claves, Arreglo<std::int32_t>& indice) {
        const auto n = static_cast<long>(claves.size());
        Arreglo<std::int16_t> lista(n), ordenada(n);
        for (long i = 1; i <= n; ++i) lista[i] = claves[static_cast<std::size_t>(i - 1)];
        if (n <= std::numeric_limits<std::int16_t>::max()) {
            std::int16_t fila = 0;
            pOrdenarFilas(static_cast<std::int16_t>(n), 0, &lista, nullptr, &ordenada, nullptr, indice,
                          Direccion::MENaMAY, "", fila);
            return ordenada;
        }
        // More entries than the list sort counts (no drawn case comes near): the same
        // order of keys by a library sort.
        std::vector<std::int32_t> orden(static_cast<std::size_t>(n));
        for (long i = 1; i <= n; ++i) orden[static_cast<std::size_t>(i - 1)] = static_cast<std::int32_t>(i);
        std::stable_sort(orden.begin(), orden.end(), [&](std::int32_t a, std::int32_t b) { return lista[a] < lista[b]; });
        indice.redim(n);
        for (long i = 1; i <= n; ++i) {
            indice[i] = orden[static_cast<std::size_t>(i - 1)];
            ordenada[i] = lista[indice[i]];
        }
        return ordenada;
    };
    Arreglo<std::int32_t> indiceTodas, indiceTomas;
    const Arreglo<std::int16_t> ordenTodas = fOrdenar(clavesTodas, indiceTodas);
    const Arreglo<std::int16_t> ordenTomas = fOrdenar(clavesTomas, indiceTomas);

    // Room for the groups of every element.
    if (gGrupoIsoToma.ultimo1() < gNumUsos || gGrupoIsoToma.ultimo2() < kMaxTomasUso)
        gGrupoIsoToma.redimPreservar(std::max<long>(gNumUsos, gGrupoIsoToma.ultimo1()),
                                     std::max<long>(kMaxTomasUso, gGrupoIsoToma.ultimo2()));
    if (gGrupoIsoCentral.ultimo() < gNumCentrales) gGrupoIsoCentral.redimPreservar(gNumCentrales);
    if (gGrupoIsoBombeo.ultimo() < gNumBombeos) gGrupoIsoBombeo.redimPreservar(gNumBombeos);

    std::int16_t grupo = 0;
    for (long i = 1; i <= ordenTodas.ultimo(); ++i) {
        if (i > 1 && ordenTodas[i] != ordenTodas[i - 1]) ++grupo;
        const EntradaIso& e = todas[static_cast<std::size_t>(indiceTodas[i] - 1)];
        if (e.clase == 1)
            gGrupoIsoToma(e.elemento, e.toma) = grupo;
        else if (e.clase == 2)
            gGrupoIsoCentral[e.elemento] = grupo;
        else
            gGrupoIsoBombeo[e.elemento] = grupo;
    }
    const std::vector<std::int16_t> grupos = fListaGruposIso(ordenTomas);
    // The number of groups over intakes, plants and pumpings: the physical data
    // file's count.
    gNumGruposIsoFis = static_cast<std::int16_t>(grupo + 1);
    // Each coefficient stays with its group number; a group the risk data did not
    // list starts at 0.
    Arreglo<double> coeficientes(static_cast<long>(grupos.size()));
    for (std::size_t i = 0; i < grupos.size(); ++i) coeficientes[static_cast<long>(i) + 1] = fCoefGrupoIso(grupos[i]);
    gGruposIso.redim(static_cast<long>(grupos.size()));
    for (std::size_t i = 0; i < grupos.size(); ++i) gGruposIso[static_cast<long>(i) + 1] = grupos[i];
    gCoefRestGruposIso = std::move(coeficientes);
    gNumGruposIsoDistintos = static_cast<std::int16_t>(grupos.size());
    gNumGruposIsoRiesgo = gNumGruposIsoDistintos;
}

std::vector<std::int16_t> fGruposIsoListados() {
    bool hay = std::min<long>(gNumCentrales, gCentrales.ultimo()) > 0 || std::min<long>(gNumBombeos, gBombeos.ultimo()) > 0;
    std::vector<std::int16_t> claves;
    for (long u = 1; u <= gNumUsos && u <= gUsos.ultimo(); ++u)
        for (long k = 1; k <= gUsos[u].numTomas && k <= kMaxTomasUso; ++k) {
            claves.push_back(gUsos[u].tomas[k].prioridad);
            hay = true;
        }
    if (!hay) return {};
    std::sort(claves.begin(), claves.end());
    Arreglo<std::int16_t> orden(static_cast<long>(claves.size()));
    for (std::size_t i = 0; i < claves.size(); ++i) orden[static_cast<long>(i) + 1] = claves[i];
    return fListaGruposIso(orden);
}

double fCoefGrupoIso(std::int16_t grupo) {
    const long n = std::min({static_cast<long>(gNumGruposIsoRiesgo), gGruposIso.ultimo(), gCoefRestGruposIso.ultimo()});
    for (long k = 1; k <= n; ++k)
        if (gGruposIso[k] == grupo) return gCoefRestGruposIso[k];
    return 0.0;
}

bool fGruposIsoNoCoinciden() {
    std::vector<std::int16_t> listados = fGruposIsoListados();
    const long n = std::min<long>(gNumGruposIsoRiesgo, gGruposIso.ultimo());
    if (listados.empty() || n < 1) return false;
    std::vector<std::int16_t> delRiesgo;
    for (long k = 1; k <= n; ++k) delRiesgo.push_back(gGruposIso[k]);
    std::sort(delRiesgo.begin(), delRiesgo.end());
    // `listados` is ascending already.
    return delRiesgo != listados;
}

}  // namespace velk
