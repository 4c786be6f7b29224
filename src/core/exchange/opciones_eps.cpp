/*
 * Holds the one set of drawing options and the conversions between it and the dialog's fields.
 */
#include "core/exchange/opciones_eps.h"

#include "core/base/campo_entero.h"

namespace velk {

OpcionesEps gOpcionesEps;

CamposEps fCamposEpsIniciales() {
    const OpcionesEps inicio;
    const std::int16_t tamLetra = fRedondeo16(inicio.gEPStamElem * 1.1).value_or(0);
    // The symbol line width is given here as 2 because a fresh `OpcionesEps` holds 0 for it.
    return {tamLetra, inicio.gEPStamElem, inicio.gEPSgrosorLineas, 2, inicio.gEPSposX, inicio.gEPSposY,
            inicio.gEPSescala};
}

OpcionesEps fOpcionesDeCampos(const CamposEps& c, bool simbolosRellenos, bool nombreCondu) {
    OpcionesEps o;
    o.gEPStamLetra = c.tamLetra;
    o.gEPStamElem = c.tamElem;
    o.gEPSgrosorLineas = c.grosorLineas;
    o.gEPSgrosorSimbolos = c.grosorSimbolos;
    o.gEPSposX = c.posX;
    o.gEPSposY = c.posY;
    o.gEPSescala = c.escala;
    o.gEPSsimbolosRellenos = simbolosRellenos ? "SI" : "NO";
    o.gEPSnombreCondu = nombreCondu ? "SI" : "NO";
    return o;
}

// Assigns into the existing object, so the `gEPS...` references bound to its members stay valid.
void pReiniciarOpcionesEps() { gOpcionesEps = OpcionesEps{}; }

void pOpcionesEpsDelDialogo() { gOpcionesEps = fOpcionesDeCampos(fCamposEpsIniciales(), false, false); }

}  // namespace velk
