/*
 * Keeps the visible rectangle of the scheme and moves it through zoom, pan, scroll and history
 * commands. ZoomEsquema holds the live rectangle in `escala`, while the stored views, the current
 * slot, the zoom factor and the symbol size are shared globals. The load must come first, since it
 * dimensions the history and sets the aspect ratio and diagonal that the other commands read. A
 * command that makes a new view pushes it into the next slot; stepping back or forward only moves
 * the slot number and rebuilds `escala` from what is stored there. A resize just marks the stored
 * views, and a later command rescales them.
 */
#include "core/scheme/vista.h"

#include <algorithm>
#include <cmath>

#include "core/case/dibujo.h"
#include "core/scheme/geometria.h"

namespace velk {

TablasVista gTablasVista;

tVistaZoom fVistaZoom(long k) {
    return {gVistasZoom(kVistaIzquierda, k), gVistasZoom(kVistaArriba, k), gVistasZoom(kVistaDerecha, k),
            gVistasZoom(kVistaAbajo, k),     gVistasZoom(kVistaFactor, k), gVistasZoom(kVistaAnchoVentana, k),
            gVistasZoom(kVistaAltoVentana, k)};
}

void pGuardarVistaZoom(long k, const tVistaZoom& v) {
    gVistasZoom(kVistaIzquierda, k) = v.izquierda;
    gVistasZoom(kVistaArriba, k) = v.arriba;
    gVistasZoom(kVistaDerecha, k) = v.derecha;
    gVistasZoom(kVistaAbajo, k) = v.abajo;
    gVistasZoom(kVistaFactor, k) = v.factor;
    gVistasZoom(kVistaAnchoVentana, k) = v.ancho;
    gVistasZoom(kVistaAltoVentana, k) = v.alto;
}

// The rounding follows the floating-point environment, which by default sends ties to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
double fUnidadEntera(double valor) { return std::nearbyint(valor); }

// Takes the larger of the two units-per-pixel ratios so that neither side is cut off. A stored
// 1000 by -500 on a 500 by 500 final canvas gives max(2, 1) = 2, so a 500 by 500 canvas shows 1000
// by -1000. copysign carries over the stored signs, which keeps y growing upward.
Escala fVistaGuardada(const Escala& guardada, double ancho, double alto, double anchoFinal, double altoFinal) {
    if (!(ancho > 0 && alto > 0)) return guardada;
    // Without a usable final size the present canvas stands in for it, which also keeps the
    // divisions below away from zero.
    if (!(anchoFinal > 0 && altoFinal > 0)) {
        anchoFinal = ancho;
        altoFinal = alto;
    }
    const double unidad = std::max(std::abs(guardada.ancho) / anchoFinal, std::abs(guardada.alto) / altoFinal);
    return {guardada.izquierda, guardada.arriba, std::copysign(unidad * ancho, guardada.ancho),
            std::copysign(unidad * alto, guardada.alto)};
}

// Each step derives from the rounded value before it, not from the side: 805 gives 402 (402.5 goes
// to even), then 80, then 8.
RangoScroll fRangoScroll(double lado) {
    RangoScroll r;
    r.maximo = static_cast<int>(fUnidadEntera(lado / 2));
    r.grande = static_cast<int>(fUnidadEntera(r.maximo / 5.0));
    r.pequeno = static_cast<int>(fUnidadEntera(r.grande / 10.0));
    return r;
}

namespace {

// The square root makes symbols shrink more slowly than the factor: at factor 0.64 a base of 12
// gives 9.6.
void pSimboloSegunFactor() { gTamSimbolo = gTamSimboloBase * std::sqrt(gFactorZoom); }

}  // namespace

void ZoomEsquema::pCargar(double ancho, double alto) {
    anchoLienzo = ancho;
    altoLienzo = alto;
    escala = Escala::fDesdeEsquinas(0, alto, ancho, 0);
    OrigenScrollY = fUnidadEntera(escala.arriba);
    OrigenScrollX = fUnidadEntera(escala.izquierda);
    gRelacionAspecto = alto != 0 ? ancho / alto : 1.0;
    gFactorZoom = 1.0;
    gTamSimbolo = 12.0;
    gTamSimboloBase = 12.0;
    gDiagonalInicial = std::sqrt(ancho * ancho + alto * alto);
    HerramientaZoom = kZoomNinguna;
    ZoomsDesactualizados = 0;
    // Must come before slot 1 is written. Slots left at zero are what pActualizarZooms and
    // fZoomSiguiente recognise as unused.
    gVistasZoom.redim(7, kSlotsZoom);
    gZoomActual = 1;
    pGuardarVistaZoom(1, {escala.izquierda, escala.arriba, escala.derecha(), escala.abajo(), 1.0, ancho, alto});
}

void ZoomEsquema::pRedimensionar(double ancho, double alto) {
    // An empty canvas is ignored, so the last real size remains the base for the next rescaling
    // and the aspect ratio never divides by zero.
    if (ancho <= 0 || alto <= 0) return;
    // The unit size stays: the scale grows or shrinks with the canvas.
    if (anchoLienzo > 0) escala.ancho = escala.ancho / anchoLienzo * ancho;
    if (altoLienzo > 0) escala.alto = escala.alto / altoLienzo * alto;
    anchoLienzo = ancho;
    altoLienzo = alto;
    OrigenScrollY = fUnidadEntera(escala.arriba);
    OrigenScrollX = fUnidadEntera(escala.izquierda);
    gRelacionAspecto = ancho / alto;
    if (gZoomActual > 0) ZoomsDesactualizados = -1;
}

void ZoomEsquema::pActualizarZooms() {
    // n becomes the last slot in use: the search stops at the first slot whose right edge and
    // canvas height are both zero, and all slots count if none is.
    int n = kSlotsZoom;
    for (int j = 1; j <= kSlotsZoom; ++j) {
        if (gVistasZoom(kVistaDerecha, j) == 0 && gVistasZoom(kVistaAltoVentana, j) == 0) {
            n = j - 1;
            break;
        }
    }
    for (int j = 1; j <= n; ++j) {
        tVistaZoom v = fVistaZoom(j);
        // The top left corner stays and the units per pixel are kept. A view from 600 down to 0
        // stored at height 600 ends at 300 on a canvas 300 high.
        if (v.alto != 0) v.abajo = v.arriba - (v.arriba - v.abajo) / v.alto * altoLienzo;
        if (v.ancho != 0) v.derecha = v.izquierda - (v.izquierda - v.derecha) / v.ancho * anchoLienzo;
        pGuardarVistaZoom(j, v);
    }
    for (int j = 1; j <= n; ++j) {
        // Stamping the new size makes a second run harmless, because the ratios above are then 1.
        gVistasZoom(kVistaAnchoVentana, j) = anchoLienzo;
        gVistasZoom(kVistaAltoVentana, j) = altoLienzo;
    }
    ZoomsDesactualizados = 0;
    if (altoLienzo != 0) gRelacionAspecto = anchoLienzo / altoLienzo;
}

void ZoomEsquema::pEmpujarVista() {
    gZoomActual = static_cast<std::int16_t>(gZoomActual + 1);
    if (gZoomActual > kSlotsZoom || gZoomActual < 1) gZoomActual = 1;
    pGuardarVistaZoom(gZoomActual, {escala.izquierda, escala.arriba, escala.derecha(), escala.abajo(),
                                gFactorZoom,      anchoLienzo,   altoLienzo});
}

// Slot 1 is where fZoomPrevio stops, so stepping back cannot go past the view set here.
void ZoomEsquema::pFijarVistaInicial(const Escala& vista) {
    escala = vista;
    gZoomActual = 1;
    pGuardarVistaZoom(1, {escala.izquierda, escala.arriba, escala.derecha(), escala.abajo(), 1.0, anchoLienzo, altoLienzo});
}

bool ZoomEsquema::fZoomMenos() {
    gFactorZoom -= 0.2;
    // From 1.0 the factor can drop to 0.8, 0.6 and 0.4; the next step would give 0.2, so it is
    // undone and nothing else has changed.
    if (!(gFactorZoom >= 0.3)) {
        gFactorZoom += 0.2;
        return false;
    }
    const Escala v = escala;
    // The push claims the slot with the old view; the widened one replaces it below, once the
    // other slots match the canvas.
    pEmpujarVista();
    pActualizarZooms();
    // The height is negative, so subtracting a tenth of it raises the top. A width of 100 starting
    // at 0 becomes -10 to 110.
    escala = Escala::fDesdeEsquinas(v.izquierda - 0.1 * v.ancho, v.arriba - 0.1 * v.alto,
                                    v.izquierda + 1.1 * v.ancho, v.arriba + 1.1 * v.alto);
    pGuardarVistaZoom(gZoomActual, {escala.izquierda, escala.arriba, escala.derecha(), escala.abajo(),
                                gFactorZoom,      anchoLienzo,   altoLienzo});
    pSimboloSegunFactor();
    HerramientaZoom = kZoomNinguna;
    return true;
}

bool ZoomEsquema::fZoomTotal() {
    // Read before the symbol size returns to its base further down, so the margin follows the size
    // now on screen.
    const double margen = 5 * gTamSimbolo;
    // The node centres widened by the margin; right and top start from 0.
    double izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    pExtensionEsquema(izquierda, arriba, derecha, abajo, margen);
    if (izquierda == kSinExtension || abajo == kSinExtension) return false;
    const double w = derecha - izquierda, h = arriba - abajo;
    const double anchoNecesario = fUnidadEntera(std::abs(h) * gRelacionAspecto);
    const double altoNecesario = fUnidadEntera(std::abs(w) / gRelacionAspecto);
    // Only the side too short for the canvas shape grows, to the right or upward. With aspect 2, a
    // 100 by 100 extent needs a width of 200 and a height of 50, so just the right edge moves.
    if (std::abs(w) < anchoNecesario) derecha = izquierda + anchoNecesario;
    if (std::abs(h) < altoNecesario) arriba = abajo + altoNecesario;
    ZoomX2 = fUnidadEntera(derecha);
    ZoomY2 = fUnidadEntera(arriba);
    ZoomX1 = fUnidadEntera(izquierda);
    ZoomY1 = fUnidadEntera(abajo);
    gTamSimbolo = gTamSimboloBase;
    gFactorZoom = 1;
    pEmpujarVista();
    pActualizarZooms();
    pGuardarVistaZoom(gZoomActual, {izquierda, arriba, derecha, abajo, 1.0, anchoLienzo, altoLienzo});
    escala = Escala::fDesdeEsquinas(izquierda, arriba, derecha, abajo);
    HerramientaZoom = kZoomNinguna;
    return true;
}

// Leaves the slot number, factor and symbol size alone; the caller sets them. When both slots hold
// the same canvas size the stored corners come back unchanged.
void ZoomEsquema::pAplicarRanura(int k, int otro) {
    const tVistaZoom v = fVistaZoom(k);
    const tVistaZoom o = fVistaZoom(otro);
    double derecha = v.derecha, abajo = v.abajo;
    if (v.ancho != 0) derecha = v.izquierda - (v.izquierda - v.derecha) / v.ancho * o.ancho;
    if (v.alto != 0) abajo = v.arriba - (v.arriba - v.abajo) / v.alto * o.alto;
    escala = Escala::fDesdeEsquinas(v.izquierda, v.arriba, derecha, abajo);
}

bool ZoomEsquema::fZoomPrevio() {
    // Stored views must match the canvas before one is shown, or the picture would be stretched
    // after a resize.
    if (ZoomsDesactualizados == -1) pActualizarZooms();
    if (gZoomActual < 2) return false;
    gZoomActual = static_cast<std::int16_t>(gZoomActual - 1);
    pAplicarRanura(gZoomActual, gZoomActual + 1);
    gFactorZoom = gVistasZoom(kVistaFactor, gZoomActual);
    pSimboloSegunFactor();
    HerramientaZoom = kZoomNinguna;
    return true;
}

bool ZoomEsquema::fZoomSiguiente(bool& haySiguiente) {
    haySiguiente = true;
    if (ZoomsDesactualizados == -1) pActualizarZooms();
    if (gZoomActual < 1) return false;
    // The ring ends at its last slot.
    if (gZoomActual >= kSlotsZoom) {
        haySiguiente = false;
        return false;
    }
    const int k = gZoomActual + 1;
    const tVistaZoom v = fVistaZoom(k);
    const tVistaZoom anterior = fVistaZoom(k - 1);
    const double derecha = v.ancho != 0 ? v.izquierda - (v.izquierda - v.derecha) / v.ancho * anterior.ancho : 0;
    const double abajo = v.alto != 0 ? v.arriba - (v.arriba - v.abajo) / v.alto * anterior.alto : 0;
    // Four zero edges mean the slot was never written, so the current view stays and the button
    // goes off.
    if (v.izquierda == 0 && v.arriba == 0 && derecha == 0 && abajo == 0) {
        haySiguiente = false;
        return false;
    }
    gZoomActual = static_cast<std::int16_t>(k);
    gFactorZoom = v.factor;
    pSimboloSegunFactor();
    escala = Escala::fDesdeEsquinas(v.izquierda, v.arriba, derecha, abajo);
    HerramientaZoom = kZoomNinguna;
    // Looks one slot further so that the button is already disabled on reaching the last stored
    // view.
    if (k >= kSlotsZoom || (gVistasZoom(kVistaDerecha, k + 1) == 0 && gVistasZoom(kVistaAbajo, k + 1) == 0))
        haySiguiente = false;
    return true;
}

void ZoomEsquema::pPulsar(double x, double y) {
    ZoomX1 = fUnidadEntera(x);
    ZoomY1 = fUnidadEntera(y);
}

bool ZoomEsquema::fSoltarVentana(double x, double y) {
    ZoomX2 = fUnidadEntera(x);
    ZoomY2 = fUnidadEntera(y);
    // The dragged box is widened to the canvas shape, keeping the pressed corner. With aspect 2, a
    // drag from (100, 300) to (200, 280) needs a height of 50, so its bottom moves to 250.
    const double anchoNecesario = fUnidadEntera(std::abs(ZoomY2 - ZoomY1) * gRelacionAspecto);
    const double altoNecesario = fUnidadEntera(std::abs(ZoomX2 - ZoomX1) / gRelacionAspecto);
    if (std::abs(ZoomX2 - ZoomX1) < anchoNecesario) ZoomX2 = ZoomX1 + anchoNecesario;
    if (std::abs(ZoomY2 - ZoomY1) < altoNecesario) ZoomY2 = ZoomY1 - altoNecesario;
    // Only a box running right and down replaces the view; otherwise `escala` stays, yet a slot is
    // still pushed.
    if (ZoomX1 < ZoomX2 && ZoomY2 < ZoomY1) {
        // The factor describes the view being replaced.
        if (gDiagonalInicial != 0)
            gFactorZoom = std::sqrt(escala.ancho * escala.ancho + escala.alto * escala.alto) / gDiagonalInicial;
        escala = Escala::fDesdeEsquinas(ZoomX1, ZoomY1, ZoomX2, ZoomY2);
    }
    OrigenScrollY = fUnidadEntera(escala.arriba);
    OrigenScrollX = fUnidadEntera(escala.izquierda);
    pEmpujarVista();
    pActualizarZooms();
    pGuardarVistaZoom(gZoomActual, {escala.izquierda, escala.arriba, escala.derecha(), escala.abajo(),
                                gFactorZoom,      anchoLienzo,   altoLienzo});
    pSimboloSegunFactor();
    return true;
}

// Moves the view opposite to the drag so that the pressed point ends under the pointer: a press at
// x 100 released at 130 shifts the left edge by -30.
bool ZoomEsquema::fSoltarPan(double x, double y) {
    ZoomX2 = fUnidadEntera(x);
    ZoomY2 = fUnidadEntera(y);
    escala.izquierda += ZoomX1 - ZoomX2;
    escala.arriba += ZoomY1 - ZoomY2;
    pEmpujarVista();
    return true;
}

void ZoomEsquema::pScrollHorizontal(int valor) {
    // The origin drops to the view's left edge when a pan or zoom went beyond it, since the bar's
    // values start at 0 and could not reach that far.
    if (OrigenScrollX > escala.izquierda) OrigenScrollX = fUnidadEntera(escala.izquierda);
    escala.izquierda = valor + OrigenScrollX;
}

void ZoomEsquema::pScrollVertical(int valor) {
    if (escala.arriba > OrigenScrollY) OrigenScrollY = fUnidadEntera(escala.arriba);
    // Subtracted because y grows upward: with the origin at 600, a value of 50 puts the top at
    // 550.
    escala.arriba = OrigenScrollY - valor;
}

}  // namespace velk
