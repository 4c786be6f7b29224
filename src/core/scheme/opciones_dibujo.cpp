#include "core/scheme/opciones_dibujo.h"

namespace velk {

TablasOpcionesDibujo gTablasOpcionesDibujo;

ArregloFijo<std::int16_t, 15> TablasOpcionesDibujo::fClaseNudoDeClaseInicial() {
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

ArregloFijo<std::int16_t, 15> TablasOpcionesDibujo::fClaseLineaDeClaseInicial() {
    ArregloFijo<std::int16_t, 15> t;
    t[3] = 8;  // additional pumpings
    for (long k = 5; k <= 9; ++k) t[k] = static_cast<std::int16_t>(k - 4);  // conduits of types 1 to 5
    t[12] = 7;  // artificial recharges
    t[14] = 10;  // intakes
    return t;
}

// The arrow option is set once at program start and outlives the cases.
void pReiniciarOpcionesDibujo() {
    std::int16_t flechas = gDibujarSiempreFlechas;
    gTablasOpcionesDibujo = TablasOpcionesDibujo{};
    gDibujarSiempreFlechas = flechas;
}

}  // namespace velk
