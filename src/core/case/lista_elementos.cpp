/*
 * Builds the flat element list from the case's records, appends to it and searches it. The build
 * goes through a local vector and replaces the global list and its count in one step, while
 * appending works on the global list directly with a cursor the caller holds. The search depends
 * on the numbers the build gives to intakes, so the two encodings must change together.
 */
#include "core/case/lista_elementos.h"

#include <algorithm>
#include <string>

#include "core/base/formato.h"
#include "core/case/tablas.h"

namespace velk {

std::vector<tElementoLista> fListaDesdeRegistros() {
    std::vector<tElementoLista> l;
    auto poner = [&l](const std::string& nombre, long numero, std::int16_t clase) {
        l.push_back({nombre, static_cast<std::int16_t>(numero), clase});
    };
    auto clase = [&](const auto& tabla, long cuenta, std::int16_t codigo) {
        for (long i = 1; i <= cuenta && i <= tabla.ultimo(); ++i) poner(tabla[i].nombre, i, codigo);
    };
    if (gModo == "Opti") {
        clase(gEmbalses, gNumEmbalses, 1);
        clase(gAportaciones, gNumAportaciones, 7);
        clase(gCondu1, gNumCondu1, 2);
        clase(gUsos, gNumUsos, 8);
        clase(gRetornos, gNumRetornos, 13);
        for (long d = 1; d <= gNumUsos && d <= gUsos.ultimo(); ++d) {
            // These two entries carry no name, only the demand's number; an optimisation demand
            // with both aquifers gives its recharge first and its pumping next.
            if (gUsos[d].acuiferoRecarga != 0) poner(std::string(), d, 800);
            if (gUsos[d].acuiferoBombeo != 0) poner(std::string(), d, 14);
        }
        clase(gAcuiferos, gNumAcuiferos, 11);
        return l;
    }
    clase(gEmbalses, gNumEmbalses, 1);
    clase(gCondu1, gNumCondu1, 2);
    clase(gCondu2, gNumCondu2, 3);
    clase(gCondu3, gNumCondu3, 4);
    clase(gCondu4, gNumCondu4, 5);
    clase(gCondu5, gNumCondu5, 6);
    for (long d = 1; d <= gNumUsos && d <= gUsos.ultimo(); ++d) {
        const tUso& u = gUsos[d];
        poner(u.nombre, d, 8);
        if (u.acuiferoBombeo != 0 && u.accionBombeo != 0) poner("Bomb. " + u.nombre, d, 14);
        // An intake's number is negative and packs demand and position: intake 2 of demand 3
        // becomes -32. The position takes the last decimal digit, so it has to stay below 10 for
        // the number to be unique.
        for (long k = 1; k <= u.numTomas && k <= u.tomas.ultimo(); ++k) poner(u.tomas[k].nombre, -(10 * d + k), 15);
    }
    clase(gRetornos, gNumRetornos, 13);
    clase(gCentrales, gNumCentrales, 9);
    clase(gRecargas, gNumRecargas, 10);
    clase(gAportaciones, gNumAportaciones, 7);
    clase(gAcuiferos, gNumAcuiferos, 11);
    clase(gBombeos, gNumBombeos, 12);
    for (long i = 1; i <= gNumIndicadores && i <= gIndicadoresAlarma.ultimo(); ++i)
        poner(gIndicadoresAlarma[i].nombre, 0, 0);
    return l;
}

void pListaDesdeRegistros() {
    const std::vector<tElementoLista> l = fListaDesdeRegistros();
    gNumElemLista = static_cast<std::int16_t>(l.size());
    gListaElementos.redim(gNumElemLista);
    for (long q = 1; q <= gNumElemLista; ++q) gListaElementos[q] = l[static_cast<std::size_t>(q - 1)];
}

void pAgregarALista(std::int16_t& ultimo, const std::string& nombre, std::int16_t numero, std::int16_t clase) {
    const long siguiente = static_cast<long>(ultimo) + 1;
    // Room that is already reserved is filled without touching the count. With 5 places and
    // `ultimo` at 5, the list grows to 6 and the count is raised only if it was lower.
    if (siguiente > gListaElementos.ultimo()) {
        gListaElementos.redimPreservar(siguiente);
        if (siguiente > gNumElemLista) gNumElemLista = static_cast<std::int16_t>(siguiente);
    }
    gListaElementos[siguiente] = tElementoLista{nombre, numero, clase};
    ultimo = static_cast<std::int16_t>(siguiente);
}

std::int16_t fPosicionEnLista(std::int16_t clase, std::int16_t numero) {
    const long n = std::min<long>(gNumElemLista, gListaElementos.ultimo());
    if (clase < 20) {
        for (long i = 1; i <= n; ++i)
            if (gListaElementos[i].clase == clase && gListaElementos[i].numero == numero)
                return static_cast<std::int16_t>(i);
        return -99;
    }
    // Number and class offset are joined as text: demand 3 with class 22 gives "32", sought as
    // -32, which is how the build numbers its intake 2. From here on only the number is compared,
    // not the entry's class.
    const std::string texto = std::to_string(numero) + std::to_string(clase - 20);
    long long v = 0;
    if (!fLeerEntero(texto, v)) return -99;
    const long long buscado = (clase == 20 || clase == 51) ? v : -v;
    for (long i = 1; i <= n; ++i) {
        const auto& e = gListaElementos[i];
        if (e.nombre.empty() && e.clase == 0) continue;  // not an element
        if (e.numero == buscado) return static_cast<std::int16_t>(i);
    }
    return -99;
}

}  // namespace velk
