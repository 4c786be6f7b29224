/*
 * Holds the single instance of the case's tables, puts it back to its start values and sizes the
 * element arrays. Sizing reads the counts stored in that same instance, so they must be set before
 * pDimensionarElementos runs.
 */
#include "core/case/tablas.h"

#include "core/base/reiniciar.h"

namespace velk {

TablasCaso gTablasCaso;

ArregloFijo<std::int16_t, 5> fParamAcuiferosInicial() {
    ArregloFijo<std::int16_t, 5> p;
    const std::int16_t tipos[] = {4, 2, 3, 11, 7, 1};
    // The bound 5 is the last index, not a length: positions 0 to 5 take the six types.
    for (long i = 0; i <= 5; ++i) p[i] = tipos[i];
    return p;
}

void pReiniciarTablasCaso() { pReiniciarTablas(gTablasCaso); }

void pDimensionarElementos() {
    long lista = static_cast<long>(gNumEmbalses) + gNumCondu1 + gNumCondu2 + gNumCondu3 + gNumCondu4 + gNumCondu5 +
                 gNumCentrales + gNumRecargas + gNumAcuiferos + gNumBombeos + gNumRetornos + gNumIndicadores +
                 gNumAportaciones + static_cast<long>(gMaxTomasUso) * gNumUsos;
    // Capped before narrowing to 16 bits, where a sum of 40000 would turn into -25536.
    if (lista > 32767) lista = 32767;
    gNumElemLista = static_cast<std::int16_t>(lista);
    gListaElementos.redim(gNumElemLista);

    gEmbalses.redim(gNumEmbalses);
    gEmbalseDeNudo.redim(gNumNudosModelo);
    gCondu1.redim(gNumCondu1);
    gCondu2.redim(gNumCondu2);
    gCondu3.redim(gNumCondu3);
    gCondu4.redim(gNumCondu4);
    gCondu5.redim(gNumCondu5);
    gUsos.redim(gNumUsos);
    gGrupoIsoToma.redim(gNumUsos, gMaxTomasUso);
    gRetornos.redim(gNumRetornos);
    gNombresNudosModelo.redim(gNumNudosModelo + 1);
    // With 10 model nodes and 3 reservoirs this passes 11: the 7 plain nodes plus 4.
    gNombresNudos.redim(gNumNudosModelo - gNumEmbalses + 4);
    gCentrales.redim(gNumCentrales);
    gGrupoIsoCentral.redim(gNumCentrales);
    gRecargas.redim(gNumRecargas);
    // A fresh inflow record has its factor at 1.
    gAportaciones.redim(gNumAportaciones);
    gAcuiferos.redim(gNumAcuiferos);
    gBombeos.redim(gNumBombeos);
    gGrupoIsoBombeo.redim(gNumBombeos);
    gIndicadoresAlarma.redim(gNumIndicadores);
}

}  // namespace velk
