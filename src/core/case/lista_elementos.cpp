#include "core/case/lista_elementos.h"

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

}  // namespace velk
