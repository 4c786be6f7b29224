#include "core/exchange/opciones_eps.h"

#include <cmath>

namespace velk {

OpcionesEps gOpcionesEps;

namespace {

std::int16_t fRedondeo16(double x) {
    const double r = std::nearbyint(x);
    if (!(r >= -32768)) return -32768;
    return static_cast<std::int16_t>(r > 32767 ? 32767 : r);
}

}  // namespace

CamposEps fCamposEpsIniciales() {
    const OpcionesEps inicio;
    const double tamElem = inicio.gEPStamElem;
    return {tamElem * 1.1, tamElem, inicio.gEPSgrosorLineas, 2, double(inicio.gEPSposX), double(inicio.gEPSposY),
            inicio.gEPSescala};
}

OpcionesEps fOpcionesDeCampos(const CamposEps& c, bool simbolosRellenos, bool nombreCondu) {
    OpcionesEps o;
    o.gEPStamLetra = fRedondeo16(c.tamLetra);
    o.gEPStamElem = fRedondeo16(c.tamElem);
    o.gEPSgrosorLineas = c.grosorLineas;
    o.gEPSgrosorSimbolos = c.grosorSimbolos;
    o.gEPSposX = fRedondeo16(c.posX);
    o.gEPSposY = fRedondeo16(c.posY);
    o.gEPSescala = c.escala;
    o.gEPSsimbolosRellenos = simbolosRellenos ? "SI" : "NO";
    o.gEPSnombreCondu = nombreCondu ? "SI" : "NO";
    return o;
}

void pReiniciarOpcionesEps() { gOpcionesEps = OpcionesEps{}; }

void pOpcionesEpsDelDialogo() { gOpcionesEps = fOpcionesDeCampos(fCamposEpsIniciales(), false, false); }

}  // namespace velk
