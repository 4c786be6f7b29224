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

long fUltimoRed() { return std::min<long>(gNumNudosPorClase[10], gTipoNudoRed.ultimo2()); }

std::int16_t fNudosFinalesHasta(long m) {
    long n = 0;
    for (long i = 1; i <= m && i <= gTipoNudoRed.ultimo2(); ++i)
        if (gTipoNudoRed(0, i) == 4) ++n;
    return static_cast<std::int16_t>(n);
}

std::int16_t fNudoModeloDeRed(long j) {
    if (j < 1 || j > fUltimoRed() || gTipoNudoRed(0, j) == 4) return 0;
    return static_cast<std::int16_t>(j - fNudosFinalesHasta(j));
}

long fRedDeNudoModelo(std::int16_t m) {
    if (m < 1) return 0;
    long modelo = 0;
    for (long j = 1; j <= fUltimoRed(); ++j)
        if (gTipoNudoRed(0, j) != 4 && ++modelo == m) return j;
    return 0;
}

}  // namespace velk
