/*
 * Holds the single shared set of editing tables and converts between an element's identity (kind,
 * class, number in class) and its current drawing index by scanning the drawing's tables, so an
 * identity kept across a deletion is looked up afresh.
 */
#include "core/scheme/edicion.h"

#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"

namespace velk {

TablasEdicion gTablasEdicion;

Matriz<std::int16_t> TablasEdicion::fLimitesIniciales() {
    Matriz<std::int16_t> m(2, 10);
    const std::int16_t entrada[] = {99, 99, 1, 99, 5, 0, 5, 0, 0, 99};
    const std::int16_t salida[] = {99, 99, 1, 0, 0, 1, 5, 1, 0, 99};
    for (long c = 1; c <= 10; ++c) {
        m(1, c) = entrada[c - 1];
        m(2, c) = salida[c - 1];
    }
    return m;
}

// Assigns into the existing object instead of replacing it, because the header's LimitesConexiones
// reference stays bound to this object's member.
void pReiniciarTablasEdicion() { gTablasEdicion = TablasEdicion{}; }

long fIndiceDeElemento(const ElementoDibujo& e) {
    if (e.fVacio()) return 0;
    if (e.tipo == 2) {
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (gClaseNudo[i] == e.clase && gNroNudoEnClase[i] == e.numero) return i;
    } else if (e.tipo == 1) {
        for (long i = 1; i <= gNumLineasDibujo; ++i)
            if (gClaseLinea[i] == e.clase && fNumeroDeLinea(i) == e.numero) return i;
    }
    return 0;
}

ElementoDibujo fElementoDeIndice(std::int16_t tipo, long indice) {
    if (tipo == 2 && indice >= 1 && indice <= gNumNudosDibujo)
        return {2, gClaseNudo[indice], gNroNudoEnClase[indice]};
    if (tipo == 1 && indice >= 1 && indice <= gNumLineasDibujo)
        return {1, gClaseLinea[indice], fNumeroDeLinea(indice)};
    return {};
}


}  // namespace velk
