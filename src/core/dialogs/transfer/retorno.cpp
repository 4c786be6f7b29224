/*
 * Loads and stores the records of returns, recharges and pumpings. A load leaves the form
 * untouched when the number has no record; a store instead raises the count and enlarges the array
 * until the number fits, then writes the fields. Recharges and pumpings need their action lists
 * filled from an aquifer before the stored choice is loaded, and a recharge looks that aquifer up
 * through the drawing first. The label state comes from the drawn item in `gItemActual`, not from
 * the record number.
 */
#include "core/dialogs/transfer/retorno.h"

#include <string>

#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/condu.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

// `gItemActual` may lie outside the table, which reads as not marked. The caller picks the table:
// node labels for returns, line labels for recharges and pumpings.
bool fMarcado(const Arreglo<std::int16_t>& etiquetas) {
    const long i = gItemActual;
    return i >= 0 && i <= etiquetas.ultimo() && etiquetas[i] != 0;
}

// The result refers to text inside `f`, so it must not outlive the form.
const std::string& fNombreForm(const FormElemento& f) {
    return gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
}

}  // namespace

// The write to `items[0]` relies on `pLlenarAccionesAcuifero` having put at least one entry in the
// list.
void pLlenarAccionesRecarga(std::int16_t a, ListaOpciones& acciones) {
    pLlenarAccionesAcuifero(a, acciones, nullptr);
    acciones.items[0] = "por determinar";
}

// Follows the chain from recharge to drawn line, to the node at its end, to that node's number
// within its class. Each link is range-checked before it is used as an index, and a break at any
// of them falls back to the recorded aquifer.
std::int16_t fAcuiferoRecarga(std::int16_t n) {
    // Equal values with separate meanings: one is a kind of line, the other a class of node.
    constexpr std::int16_t kLineaRecarga = 7, kNudoAcuifero = 7;
    // A recharge with no record yet falls back to 0.
    const std::int16_t registrado =
        n >= 1 && n <= gNumRecargas && n <= gRecargas.ultimo() ? gRecargas[n].acuifero : std::int16_t{0};
    const long linea = fDibujadoDeElemento(1, kLineaRecarga, n);
    if (linea < 1 || linea > gMzInciLineasDibujo.ultimo2()) return registrado;
    const long fin = gMzInciLineasDibujo(2, linea);
    if (fin < 1 || fin > gNumNudosDibujo || gClaseNudo[fin] != kNudoAcuifero) return registrado;
    const std::int16_t a = gNroNudoEnClase[fin];
    return a >= 1 && a <= gNumAcuiferos ? a : registrado;
}

// ---------------------------------------------------------------- returns

void pFISaFormRetorno(std::int16_t n, FormRetorno& f) {
    if (n < 1 || n > gNumRetornos || n > gRetornos.ultimo()) return;
    f.CBnombre.texto = gRetornos[n].nombre;
    f.ChBnombre.marcada = fMarcado(gEtiqNudoVisible);
}

void pOPTaFormRetorno(std::int16_t n, FormRetorno& f) { pFISaFormRetorno(n, f); }

bool pFormAFISRetorno(std::int16_t n, const FormRetorno& f) {
    if (n < 1) return false;
    // The count and the array are checked separately, because the array may already have room
    // beyond the count.
    if (n > gNumRetornos) gNumRetornos = n;
    if (gRetornos.ultimo() < n) gRetornos.redimPreservar(n);
    gRetornos[n].nombre = fNombreForm(f);
    return false;
}

bool pFormAoptRetorno(std::int16_t n, const FormRetorno& f) { return pFormAFISRetorno(n, f); }

// ---------------------------------------------------------------- recharges

void pFISaFormRecarga(std::int16_t n, FormRecarga& f) {
    if (n < 1 || n > gNumRecargas || n > gRecargas.ultimo()) return;
    const tRecarga& r = gRecargas[n];
    f.CBnombre.texto = r.nombre;
    // The list has to be filled before the stored action is loaded into it on the next line.
    pLlenarAccionesRecarga(fAcuiferoRecarga(n), f.CBaeInfiltra);
    f.CBaeInfiltra.pCargar(r.accionElemental);
    f.TBvolMaxRecarga.pCargar(r.volMaxMes);
    f.ChBnombre.marcada = fMarcado(gEtiqLineaVisible);
}

bool pFormAFISRecarga(std::int16_t n, const FormRecarga& f) {
    if (n < 1) return false;
    if (n > gNumRecargas) gNumRecargas = n;
    if (gRecargas.ultimo() < n) gRecargas.redimPreservar(n);
    // The reference is taken after the resize, which may move the records.
    tRecarga& r = gRecargas[n];
    r.nombre = fNombreForm(f);
    // The aquifer stays as stored (0 for a new recharge until the save sets it).
    r.accionElemental = f.CBaeInfiltra.fValor();
    r.volMaxMes = f.TBvolMaxRecarga.fValor();
    return false;
}

// ---------------------------------------------------------------- pumpings

void pFISaFormBombeo(std::int16_t n, FormBombeo& f) {
    if (n < 1 || n > gNumBombeos || n > gBombeos.ultimo()) return;
    const tBombeo& b = gBombeos[n];
    f.CBnombre.texto = b.nombre;
    // Both lists are filled here, ahead of the two choices loaded below. Unlike a recharge, a
    // pumping uses the recorded aquifer and does not consult the drawing.
    pLlenarAccionesAcuifero(b.acuifero, f.CBaeBombeo, &f.CBpcBombeo);
    f.CBaeBombeo.pCargar(b.accionElemental);
    f.CBpcBombeo.pCargar(b.parametroControl);
    f.TBumbralBombeo.pCargar(b.volUmbral);
    f.TBvolMaxBombeo.pCargar(b.volMaxBombeo);
    // `TBprioridad` carries the isopriority group and `TBfallo` the percentage `maxSI`; the store
    // must keep the same pairing.
    f.TBprioridad.pCargar(b.grupoIso);
    f.TBfallo.pCargar(b.maxSI);
    f.ChBnombre.marcada = fMarcado(gEtiqLineaVisible);
}

bool pFormAFISBombeo(std::int16_t n, const FormBombeo& f) {
    if (n < 1) return false;
    if (n > gNumBombeos) gNumBombeos = n;
    if (gBombeos.ultimo() < n) gBombeos.redimPreservar(n);
    tBombeo& b = gBombeos[n];
    b.nombre = fNombreForm(f);
    // The aquifer and the delivery node stay as stored (the save sets them from
    // the drawn line).
    b.accionElemental = f.CBaeBombeo.fValor();
    b.parametroControl = f.CBpcBombeo.fValor();
    b.volUmbral = f.TBumbralBombeo.fValor();
    b.volMaxBombeo = f.TBvolMaxBombeo.fValor();
    b.maxSI = f.TBfallo.fValor();
    b.grupoIso = f.TBprioridad.fEntero();
    return false;
}

}  // namespace velk
