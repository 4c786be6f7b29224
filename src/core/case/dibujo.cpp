/*
 * Holds the drawing tables and answers lookups on them, with 0 standing for no element. Nothing is
 * cached: the final nodes are counted again on each call, so answers follow edits of the tables at
 * once. `fNudoModeloDeRed` and `fRedDeNudoModelo` undo each other for nodes that are not final.
 */
#include "core/case/dibujo.h"

#include <algorithm>

#include "core/base/reiniciar.h"

namespace velk {

TablasDibujo gTablasDibujo;

void pReiniciarTablasDibujo() { pReiniciarTablas(gTablasDibujo); }

long fLineaDeNumero(std::int16_t clase, long numero) {
    for (long l = 1; l <= gNumLineasDibujo && l <= gClaseLinea.ultimo(); ++l)
        if (gClaseLinea[l] == clase && gNroLineaEnClase[l] == numero) return l;
    return 0;
}

std::int16_t fClaseDeExtremo(std::int16_t claseLinea, std::int16_t extremo) {
    if (claseLinea < 1 || claseLinea > 12 || (extremo != 1 && extremo != 2)) return 0;
    //                                        1   2   3   4   5  6   7  8  9  10  11  12
    static constexpr std::int16_t kInicio[] = {10, 10, 10, 10, 10, 6, 10, 7, 8, 10, 10, 3};
    static constexpr std::int16_t kFin[] = {10, 10, 10, 10, 10, 10, 7, 10, 10, 5, 3, 10};
    return (extremo == 1 ? kInicio : kFin)[claseLinea - 1];
}

// The smaller of count and table size, so loops up to it stay inside the table.
long fUltimoRed() { return std::min<long>(gNumNudosPorClase[10], gTipoNudoRed.ultimo2()); }

bool fEsNudoFinal(long j) { return j >= 1 && j <= gTipoNudoRed.ultimo2() && fTipoNudoFinal(gTipoNudoRed(0, j)); }

bool fEsFinalDibujado(long nudo) {
    return nudo >= 1 && nudo <= gNumNudosDibujo && gClaseNudo[nudo] == 10 && fEsNudoFinal(gNroNudoEnClase[nudo]);
}

std::int16_t fNudosFinalesHasta(long m) {
    long n = 0;
    for (long i = 1; i <= m && i <= gTipoNudoRed.ultimo2(); ++i)
        if (fEsNudoFinal(i)) ++n;
    return static_cast<std::int16_t>(n);
}

std::int16_t fNudoModeloDeRed(long j) {
    if (j < 1 || j > fUltimoRed() || fEsNudoFinal(j)) return 0;
    // With kinds 1, 4, 2 in nodes 1 to 3, node 3 gives 3 - 1 = 2, and model node 2 leads back to
    // 3.
    return static_cast<std::int16_t>(j - fNudosFinalesHasta(j));
}

long fRedDeNudoModelo(std::int16_t m) {
    if (m < 1) return 0;
    long modelo = 0;
    for (long j = 1; j <= fUltimoRed(); ++j)
        if (!fEsNudoFinal(j) && ++modelo == m) return j;
    return 0;
}

}  // namespace velk
