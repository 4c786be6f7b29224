#include "core/scheme/dibujo.h"

namespace velk {

namespace {

void pColor(Matriz<std::int16_t>& tabla, long clase, int rojo, int verde, int azul) {
    tabla(1, clase) = static_cast<std::int16_t>(rojo);
    tabla(2, clase) = static_cast<std::int16_t>(verde);
    tabla(3, clase) = static_cast<std::int16_t>(azul);
}

}  // namespace

Matriz<std::int16_t> TablasDibujoEsquema::fColoresNudosIniciales() {
    Matriz<std::int16_t> t(3, 10);
    pColor(t, 1, 120, 120, 120);
    pColor(t, 2, 250, 0, 0);
    pColor(t, 3, 255, 130, 0);
    pColor(t, 4, 80, 80, 80);
    pColor(t, 5, 0, 130, 60);
    pColor(t, 6, 140, 140, 30);
    pColor(t, 7, 180, 120, 120);
    pColor(t, 8, 90, 170, 240);
    pColor(t, 9, 0, 0, 0);
    pColor(t, 10, 120, 120, 120);
    return t;
}

Matriz<std::int16_t> TablasDibujoEsquema::fColoresLineasIniciales() {
    Matriz<std::int16_t> t(3, 30);
    pColor(t, 1, 210, 70, 90);
    pColor(t, 2, 250, 0, 250);
    pColor(t, 3, 150, 0, 150);
    pColor(t, 4, 120, 20, 220);
    pColor(t, 5, 120, 120, 190);
    pColor(t, 6, 140, 140, 30);
    pColor(t, 7, 0, 60, 130);
    pColor(t, 8, 120, 60, 0);
    pColor(t, 9, 90, 170, 240);
    pColor(t, 10, 0, 130, 60);
    pColor(t, 11, 255, 130, 0);
    pColor(t, 12, 255, 130, 0);
    pColor(t, 21, 255, 100, 100);
    pColor(t, 22, 255, 100, 100);
    pColor(t, 23, 240, 0, 240);
    pColor(t, 24, 240, 0, 240);
    pColor(t, 25, 210, 105, 10);
    pColor(t, 26, 210, 105, 10);
    pColor(t, 27, 140, 140, 30);
    pColor(t, 28, 150, 0, 150);
    pColor(t, 29, 140, 140, 30);
    return t;
}

ArregloFijo<std::int16_t, 15> TablasDibujoEsquema::fClaseNudoDeClaseInicial() {
    ArregloFijo<std::int16_t, 15> t;
    t[1] = 7;    // aquifers
    t[2] = 8;    // inflows
    t[4] = 3;    // hydro plants
    t[10] = 10;  // reservoirs
    t[11] = 10;  // nodes
    t[13] = 6;   // returns
    t[15] = 5;   // demands
    return t;
}

ArregloFijo<std::int16_t, 15> TablasDibujoEsquema::fClaseLineaDeClaseInicial() {
    ArregloFijo<std::int16_t, 15> t;
    t[3] = 8;  // additional pumpings
    for (long k = 5; k <= 9; ++k) t[k] = static_cast<std::int16_t>(k - 4);  // conduits of types 1 to 5
    t[12] = 7;  // artificial recharges
    t[14] = 10;  // intakes
    return t;
}

TablasDibujoEsquema gTablasDibujoEsquema;

void pDimensionarTextos(long n) {
    auto& t = gTablasDibujoEsquema;
    t.gTextoTamano.redimPreservar(n);
    t.gTextoFuente.redimPreservar(n);
    t.gTextoTexto.redimPreservar(n);
    t.gTextoVisible.redimPreservar(n);
    t.gTextoPos.redimPreservar(2, n);
    t.gTextoColor.redimPreservar(n);
    t.gTextoEstilo.redimPreservar(n);
}

void pReiniciarDibujoEsquema() {
    const std::int16_t flechas = gDibujarSiempreFlechas;
    gTablasDibujoEsquema = TablasDibujoEsquema{};
    gDibujarSiempreFlechas = flechas;
}

void pIniciarModeloDibujo() {
    auto& d = gTablasDibujo;
    const TablasDibujo nuevas;
    d.gNumNudosDibujo = 0;
    d.gCoordNudos = nuevas.gCoordNudos;
    d.gClaseNudo = nuevas.gClaseNudo;
    d.gNroNudoEnClase = nuevas.gNroNudoEnClase;
    d.gColorNudo = nuevas.gColorNudo;
    d.gNumNudosPorClase = nuevas.gNumNudosPorClase;
    d.gNumLineasEnNudo = nuevas.gNumLineasEnNudo;
    d.gTipoNudoRed = nuevas.gTipoNudoRed;
    d.gPuntosLineas = nuevas.gPuntosLineas;
    d.gClaseLinea = nuevas.gClaseLinea;
    d.gNroLineaEnClase = nuevas.gNroLineaEnClase;
    d.gMzInciLineasDibujo = nuevas.gMzInciLineasDibujo;
    d.gColorLinea = nuevas.gColorLinea;
    d.gNumLineasPorClase = nuevas.gNumLineasPorClase;

    gColoresNudos = TablasDibujoEsquema::fColoresNudosIniciales();
    gColoresLineas = TablasDibujoEsquema::fColoresLineasIniciales();
    gTamSimbolo = 12.0;
    gTamSimboloBase = 12.0;
    gTamNroSimbolo = 0.7;
    gFactorZoom = 1.0;
    gFuenteDefecto = "Times New Roman";
    gTamLetraDefecto = 11;

    auto& o = gTablasDibujoEsquema;
    o.gDibujarNumeros = -1;
    o.ClaseNudoDeClase = TablasDibujoEsquema::fClaseNudoDeClaseInicial();
    o.ClaseLineaDeClase = TablasDibujoEsquema::fClaseLineaDeClaseInicial();
    o.ToleranciaSeleccion = kToleranciaInicial;
    o.gVistasZoom.redim(7, kSlotsZoom);
    o.gZoomActual = 1;
}

}  // namespace velk
