/*
 * Sets the start state of the scheme window's drawing at two depths. The full reset returns both
 * the saved tables and the window's own to their initial values, while the model start overwrites
 * only chosen fields and leaves the rest standing. Both class maps come from the same two builders
 * that initialise the window object.
 */
#include "core/scheme/dibujo.h"

#include "core/base/reiniciar.h"

namespace velk {

// Codes not set here stay 0, meaning no drawn node; 10 and 11 share class 10, so the map cannot be
// inverted.
ArregloFijo<std::int16_t, 15> TablasVentanaEsquema::fClaseNudoDeClaseInicial() {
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

ArregloFijo<std::int16_t, 15> TablasVentanaEsquema::fClaseLineaDeClaseInicial() {
    ArregloFijo<std::int16_t, 15> t;
    t[3] = 8;  // additional pumpings
    // Code 5 gives class 1 and code 9 gives class 5.
    for (long k = 5; k <= 9; ++k) t[k] = static_cast<std::int16_t>(k - 4);  // conduits of types 1 to 5
    t[12] = 7;  // artificial recharges
    t[14] = 10;  // intakes
    return t;
}

TablasVentanaEsquema gTablasVentanaEsquema;

void pReiniciarDibujoEsquema() {
    // Kept aside because the resets below would otherwise lose the option.
    const std::int16_t flechas = gDibujarSiempreFlechas;
    pReiniciarTablasDibujoEsquema();
    pReiniciarTablas(gTablasVentanaEsquema);
    gDibujarSiempreFlechas = flechas;
}

void pIniciarModeloDibujo() {
    auto& d = gTablasDibujo;
    // A fresh set supplies the initial tables, so fields not copied from it, such as the line
    // count, keep their values.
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

    auto& o = gTablasVentanaEsquema;
    o.gDibujarNumeros = -1;
    o.ClaseNudoDeClase = TablasVentanaEsquema::fClaseNudoDeClaseInicial();
    o.ClaseLineaDeClase = TablasVentanaEsquema::fClaseLineaDeClaseInicial();
    o.ToleranciaSeleccion = kToleranciaInicial;
    // The slot number goes back to 1 along with the emptied history.
    o.gVistasZoom.redim(7, kSlotsZoom);
    o.gZoomActual = 1;
}

}  // namespace velk
