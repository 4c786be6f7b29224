#include "core/scheme/nudos_finales.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/base/arreglo.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/reglas.h"
#include "core/scheme/topologia.h"

namespace velk {

namespace {

constexpr std::int16_t kClaseRed = 10;
constexpr std::int16_t kNudoFinal = 4;

bool fEsFinal(long nudoDibujo) {
    if (gClaseNudo[nudoDibujo] != kClaseRed) return false;
    const long n = gNroNudoEnClase[nudoDibujo];
    return n >= 1 && n <= gTipoNudoRed.ultimo2() && gTipoNudoRed(0, n) == kNudoFinal;
}

}  // namespace

ResultadoOrden pOrdenarNudosFinales() {
    gNumNudosModelo = 0;
    gNumNudosFinales = 0;
    gNumNudos = 0;
    gNumNudosRed = static_cast<std::int16_t>(gNumNudosPorClase[1] + gNumNudosPorClase[2] + gNumNudosPorClase[4] +
                                             gNumNudosPorClase[10]);
    const long red = std::min<long>(gNumNudosRed, gTipoNudoRed.ultimo2());

    // New network numbers: every other node keeps its order, the final nodes follow.
    Arreglo<std::int16_t> nuevo(red);
    long k = 0, finales = 0;
    for (long i = 1; i <= red; ++i) {
        if (gTipoNudoRed(0, i) == kNudoFinal)
            ++finales;
        else
            nuevo[i] = static_cast<std::int16_t>(++k);
    }
    gNumNudos = static_cast<std::int16_t>(k - gNumEmbalses);
    gNumNudosFinales = static_cast<std::int16_t>(finales);
    long siguiente = k;
    bool cambia = false;
    for (long i = 1; i <= red; ++i) {
        if (gTipoNudoRed(0, i) == kNudoFinal) nuevo[i] = static_cast<std::int16_t>(++siguiente);
        if (nuevo[i] != i) cambia = true;
    }
    if (!cambia) return ResultadoOrden::SinCambios;

    fMensaje(fTexto(1594), Botones::Aceptar, Icono::Informacion, std::string());

    // New drawn positions: the final network nodes behind every other drawn node.
    const long n = gNumNudosDibujo;
    Arreglo<std::int16_t> posicion(n);
    long p = 0;
    for (long i = 1; i <= n; ++i)
        if (!fEsFinal(i)) posicion[i] = static_cast<std::int16_t>(++p);
    for (long i = 1; i <= n; ++i)
        if (fEsFinal(i)) posicion[i] = static_cast<std::int16_t>(++p);

    // Every drawn node moves with its whole drawing data.
    const TablasDibujo antes = gTablasDibujo;
    for (long i = 1; i <= n; ++i) {
        const long d = posicion[i];
        gClaseNudo[d] = antes.gClaseNudo[i];
        const std::int16_t nro = antes.gNroNudoEnClase[i];
        gNroNudoEnClase[d] = antes.gClaseNudo[i] == kClaseRed && nro >= 1 && nro <= red ? nuevo[nro] : nro;
        gCoordNudos(1, d) = antes.gCoordNudos(1, i);
        gCoordNudos(2, d) = antes.gCoordNudos(2, i);
        gColorNudo[d] = antes.gColorNudo[i];
        gEtiqNudoTamano[d] = antes.gEtiqNudoTamano[i];
        gEtiqNudoFuente[d] = antes.gEtiqNudoFuente[i];
        gEtiqNudoTexto[d] = antes.gEtiqNudoTexto[i];
        gEtiqNudoVisible[d] = antes.gEtiqNudoVisible[i];
        gEtiqNudoPos(1, d) = antes.gEtiqNudoPos(1, i);
        gEtiqNudoPos(2, d) = antes.gEtiqNudoPos(2, i);
        gEtiqNudoColor[d] = antes.gEtiqNudoColor[i];
        gEtiqNudoEstilo[d] = antes.gEtiqNudoEstilo[i];
    }
    // The data kept by network number follow the new numbers.
    const Arreglo<std::string> nombres = gNombresNudosModelo;
    if (gNombresNudosModelo.ultimo() < red) gNombresNudosModelo.redimPreservar(red);
    for (long s = 1; s <= red; ++s) {
        gNombresNudosModelo[nuevo[s]] = s <= nombres.ultimo() ? nombres[s] : std::string();
        gTipoNudoRed(0, nuevo[s]) = antes.gTipoNudoRed(0, s);
        gTipoNudoRed(1, nuevo[s]) = antes.gTipoNudoRed(1, s);
    }
    // The lines keep their ends.
    for (long l = 1; l <= gNumLineasDibujo; ++l)
        for (long e = 1; e <= 2; ++e) {
            const std::int16_t v = antes.gMzInciLineasDibujo(e, l);
            if (v >= 1 && v <= n) gMzInciLineasDibujo(e, l) = posicion[v];
        }
    pRecontarLineasEnNudos();
    pOlvidarSeleccionYCopia(2, kClaseRed);
    if (!pPasarTopologiaDibujo("")) return ResultadoOrden::Fallido;
    return ResultadoOrden::Reordenado;
}

}  // namespace velk
