/*
 * Finds the number of a line that hangs from a symbol by following its incidence to the drawn node
 * at its element end. The class table says which symbol to expect there, and a matching node's
 * number replaces the line's own. The last pass stores these numbers in the line table, so node
 * numbers and line ends must be up to date before it runs.
 */
#include "core/case/lineas_de_elementos.h"

#include "core/case/dibujo.h"

namespace velk {

bool fLineaDeElemento(std::int16_t clase) { return clase == 6 || clase == 9 || clase == 11 || clase == 12; }

std::int16_t fClaseNudoDeElemento(std::int16_t clase) {
    switch (clase) {
        case 6: return 6;
        case 9: return 8;
        case 11:
        case 12: return 3;
        default: return 0;
    }
}

std::int16_t fClaseConexionDePlanta(std::int16_t claseLinea, std::int16_t claseNudoInicio) {
    return claseLinea == 9 && claseNudoInicio == 3 ? std::int16_t{12} : claseLinea;
}

long fNudoDeElementoDeLinea(long linea) {
    if (linea < 1 || linea > gNumLineasDibujo || linea > gClaseLinea.ultimo()) return 0;
    const std::int16_t clase = gClaseLinea[linea];
    const std::int16_t claseNudo = fClaseNudoDeElemento(clase);
    if (claseNudo == 0) return 0;
    if (linea > gMzInciLineasDibujo.ultimo2()) return 0;
    // Row 1 holds the line's start node and row 2 its end; class 11 runs into its plant, so its
    // element is at the end.
    const long nudo = gMzInciLineasDibujo(clase == 11 ? 2 : 1, linea);
    if (nudo < 1 || nudo > gNumNudosDibujo || nudo > gClaseNudo.ultimo() || gClaseNudo[nudo] != claseNudo) return 0;
    return nudo;
}

std::int16_t fNumeroDeLinea(long linea) {
    if (linea < 1 || linea > gNroLineaEnClase.ultimo()) return 0;
    const long nudo = fNudoDeElementoDeLinea(linea);
    // A symbol numbered below 1 is passed over, and the line keeps its own number.
    if (nudo != 0 && gNroNudoEnClase[nudo] >= 1) return gNroNudoEnClase[nudo];
    return gNroLineaEnClase[linea];
}

void pNumerarLineasDeElementos() {
    for (long i = 1; i <= gNumLineasDibujo && i <= gNroLineaEnClase.ultimo(); ++i)
        if (fLineaDeElemento(gClaseLinea[i])) gNroLineaEnClase[i] = fNumeroDeLinea(i);
}

}  // namespace velk
