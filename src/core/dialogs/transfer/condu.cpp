/*
 * Carries conduit data both ways between the record arrays and the dialog's form. `pCargarCondu`
 * and `fGuardarCondu` pick a loader or a writer from one table indexed by conduit type, and small
 * templates do the parts that several record types share. Loaders run the same handlers as a
 * user's choice, so their steps are ordered: a handler may refill a list or reset an option, and
 * the stored value has to be put in after it. Writers first grow the array to the element, then
 * read the form back, including the enabled state of the elevation boxes.
 */
#include "core/dialogs/transfer/condu.h"

#include <initializer_list>
#include <utility>

#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/indicadores.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

// Keeps the number of periods between 1 and `kMaxPeriodosAnio`, so 0 gives 1 and the monthly loops
// run at least once without passing the maximum.
int fPeriodos() { return gPeriodosAnio < 1 ? 1 : (gPeriodosAnio > kMaxPeriodosAnio ? int{kMaxPeriodosAnio} : gPeriodosAnio); }

// Elements count from 1. The counter and the array's own upper bound are both tested because they
// are separate values, and either may be the smaller.
template <class T>
bool fExiste(const Arreglo<T>& a, std::int16_t cuenta, std::int16_t n) {
    return n >= 1 && n <= cuenta && n <= a.ultimo();
}

// W1: element n of the type exists afterwards (new entries empty).
template <class T>
T& fCrecer(Arreglo<T>& a, std::int16_t& cuenta, std::int16_t n) {
    // The count jumps straight to n: with 3 elements and n = 5 it becomes 5, and element 4 exists
    // as well without having been written. A smaller n leaves the count alone.
    if (n > cuenta) cuenta = n;
    if (a.ultimo() < n) a.redimPreservar(n);
    return a[n];
}

// Takes labels and frames only. A text box is of another type, so callers set its `habilitada`
// themselves.
void pHabilitar(std::initializer_list<EstadoControl*> cs, bool h) {
    for (EstadoControl* c : cs) c->habilitada = h;
}

// C3: the monthly table. A stored maximum of exactly 10000 shows as 1000 (and is
// stored as 1000 only by "Aceptar").
template <class R>
void pCargarMeses(const R& r, FormCondu& f) {
    // Column 0 holds the row headings, so period m sits in column m of the grid and at index m of
    // the record.
    for (int m = 1; m <= fPeriodos(); ++m) {
        const double maximo = r.volMaxMes[m] == 10000.0 ? 1000.0 : r.volMaxMes[m];
        f.MSFlexGrid1.pCargar(1, m, maximo, fFormaConSigno(maximo));
        f.MSFlexGrid1.pCargar(2, m, r.volMinMes[m]);
    }
}

// W3: the monthly table; `conVmin` follows the minimums.
template <class R>
void pGuardarMeses(R& r, const FormCondu& f) {
    // Cleared first, because the loop can only set it: minimums 0, 0, 5 give 1, and a conduit
    // whose last minimum was set to 0 goes back to 0.
    r.conVmin = 0;
    for (int m = 1; m <= fPeriodos(); ++m) {
        r.volMaxMes[m] = f.MSFlexGrid1.fValor(1, m);
        r.volMinMes[m] = f.MSFlexGrid1.fValor(2, m);
        if (r.volMinMes[m] > 0) r.conVmin = 1;
    }
}

// C4. The boxes always take the conduit's own priority and failure, so that a
// conduit without minimum keeps them (the boxes are disabled then).
template <class R>
void pCargarVmin(const R& r, FormCondu& f) {
    const bool con = r.conVmin == 1;
    // The frame is only ever switched on here; a conduit without minimum leaves it as it was and
    // disables just the labels and boxes inside.
    if (con) f.frVmin.habilitada = true;
    pHabilitar({&f.Lprioridad, &f.LporcentajeFallo}, con);
    f.TBprioridad.habilitada = f.TBfallo.habilitada = con;
    f.TBprioridad.pCargar(r.prioridad);
    f.TBfallo.pCargar(r.falloAdmisible);
}

// W4.
template <class R>
void pGuardarVmin(R& r, const FormCondu& f) {
    // Stored whether or not the boxes are enabled, which is what lets a conduit without minimum
    // get back the priority and failure that `pCargarVmin` put there.
    r.prioridad = f.TBprioridad.fEntero();
    r.falloAdmisible = f.TBfallo.fValor();
}

// C5.
void pCargarVisible(FormCondu& f) {
    // An item below 0 or past the end of the array counts as not visible, so the box is cleared
    // instead of keeping the state of the item before.
    const long i = gItemActual;
    f.ChBnombre.marcada = i >= 0 && i <= gEtiqLineaVisible.ultimo() && gEtiqLineaVisible[i] != 0;
}

// W2.
const std::string& fNombre(const FormCondu& f) {
    // Both branches name strings inside `f`, so the reference returned lives as long as the form
    // and no copy is made.
    return gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
}

// The cost option and the user's cost (types 1 and 4): the box shows the conduit's own
// cost or nothing, never the one of the conduit shown before, which "Aceptar" would
// store once the user's cost is chosen.
template <class R>
void pCargarCoste(const R& r, FormCondu& f) {
    // The handler only decides which cost controls are active for the option and the case mode;
    // the box's content is settled by the two lines after it.
    pElegirCoste(f, r.indCoste);
    f.TBcosteUsuario.pCargarTexto("");
    if (r.indCoste == 2) f.TBcosteUsuario.pCargar(r.coste);
}

// The annual maximum shown (types 1 and 4).
void pCargarLimiteAnual(double v, FormCondu& f) {
    // A stored 0 stands for "no limit", any other value for a limit. The option goes through its
    // handler so that the box and the indicator's annual mode follow it.
    pElegirLimiteAnual(f, v != 0 ? 1 : 0);
    if (v != 0) f.TBlimiteAnual.pCargar(v);
    else f.TBlimiteAnual.pCargarTexto("");
}

// E1 for one end.
void pCargarCota(std::int16_t embalse, double cota, CajaTexto& caja, EstadoControl& rotulo) {
    // Reservoir number 0 means a free end, whose elevation can be edited. The disabled state set
    // for the other ends is not just for show: `pGuardarCotas` reads it back.
    const bool libre = embalse == 0;
    rotulo.habilitada = caja.habilitada = libre;
    if (libre) caja.pCargar(cota);
    else caja.pCargarTexto("");
}

// E2: an end at a reservoir's node takes no elevation.
template <class R>
void pCotasEnEmbalses(const R& r, FormCondu& f) {
    // Must run after `pCargarCota`, which may have enabled the box. It only disables, and leaves
    // the elevation already shown in place.
    for (long e = 1; e <= gNumEmbalses && e <= gEmbalses.ultimo(); ++e) {
        const std::int16_t nudo = gEmbalses[e].nudo;
        // A reservoir still without a node would otherwise match a conduit end whose node is also
        // 0 and lock its box.
        if (nudo == 0) continue;
        if (nudo == r.nudoInicial) f.Lentrada.habilitada = f.TBcota[0].habilitada = false;
        if (nudo == r.nudoFinal) f.Lsalida.habilitada = f.TBcota[1].habilitada = false;
    }
}

// E3. A disabled box marks its end as lying at a reservoir; a reservoir number the
// record already holds (the case reader's) stays.
template <class R>
void pGuardarCotas(R& r, const FormCondu& f) {
    r.cotaInicial = f.TBcota[0].fValor();
    r.cotaFinal = f.TBcota[1].fValor();
    // The 1 is a mark, not a looked-up number: a disabled inlet with 0 in the record becomes 1,
    // while one that already holds 3 stays 3.
    if (!f.TBcota[0].habilitada && r.embalseInicial == 0) r.embalseInicial = 1;
    if (!f.TBcota[1].habilitada && r.embalseFinal == 0) r.embalseFinal = 1;
}

// T1: the table always shows 10 points, the last one repeated; a table of 0 points
// shows empty.
template <class R>
void pCargarTablaHidraulica(const R& r, FormCondu& f) {
    // A stored count above the table's size is cut to it, so the reads below stay within the ten
    // points.
    const int puntos = r.numPuntos > kMaxPuntosCondu ? int{kMaxPuntosCondu} : r.numPuntos;
    for (int p = 1; p <= kMaxPuntosCondu; ++p) {
        if (puntos <= 0) {
            // Empty cells hold nothing (a copy of them carries no 0).
            for (int fila = 1; fila <= 2; ++fila) f.MSFlexGrid3.pFijarTexto(fila, p, std::string());
            continue;
        }
        // With 4 stored points, columns 1 to 4 show their own point and columns 5 to 10 all show
        // point 4.
        const int q = p <= puntos ? p : puntos;
        for (int fila = 1; fila <= 2; ++fila) {
            // The record is indexed point first, then row, the reverse of the grid's row and
            // column. `pGuardarTablaHidraulica` makes the same swap.
            const double v = r.tablaCotaVolumen[q][fila];
            f.MSFlexGrid3.pCargar(fila, p, v, fFormaConSigno(v));
        }
    }
}

// T2: 10 points; an untouched empty table stays a table of 0 points.
template <class R>
void pGuardarTablaHidraulica(R& r, const FormCondu& f) {
    // Emptiness is judged by the text and not by the value: a single cell with a typed 0 makes the
    // table a filled one.
    bool vacia = true;
    for (int p = 1; p <= kMaxPuntosCondu; ++p)
        for (int fila = 1; fila <= 2; ++fila)
            if (!f.MSFlexGrid3.fTexto(fila, p).empty()) vacia = false;
    if (vacia) {
        // The old points stay in the record, but with a count of 0 `pCargarTablaHidraulica` no
        // longer reads them.
        r.numPuntos = 0;
        return;
    }
    r.numPuntos = kMaxPuntosCondu;
    for (int p = 1; p <= kMaxPuntosCondu; ++p)
        for (int fila = 1; fila <= 2; ++fila) r.tablaCotaVolumen[p][fila] = f.MSFlexGrid3.fValor(fila, p);
}

// An aquifer list position, then its dependent lists: a dependent position the
// refilled list lacks (an action or output past the aquifer's) selects nothing and
// is kept, shown by its number and written back, as in the reservoir's and the
// demand's lists; with an aquifer the list lacks, the dependent lists hold their
// first entry only and keep the stored positions.
void pCargarAcuifero(ListaOpciones& acuiferos, std::int16_t acuifero, void (*elegir)(FormCondu&, int), FormCondu& f,
                     std::initializer_list<std::pair<ListaOpciones*, std::int16_t>> dependientes) {
    // The list's index already equals the aquifer when `elegir` runs, so the handler sees no
    // change and neither saves nor brings back a remembered action. The stored positions then come
    // from the record alone.
    acuiferos.pCargar(acuifero);
    const bool elegido = acuiferos.indice >= 0;
    if (elegido) elegir(f, acuiferos.indice);
    for (const auto& [lista, valor] : dependientes) {
        if (!elegido && lista->items.size() > 1) lista->items.resize(1);
        // Has to follow `elegir`, which refills the dependent lists and selects their first entry;
        // loaded earlier, the stored position would be lost.
        lista->pCargar(valor);
    }
}

}  // namespace

// Writes heading cells only, so it can run again after a change of language without touching the
// values in the tables.
void FormCondu::pRotularTablas() {
    MSFlexGrid1.pFijarTexto(1, 0, fTexto(3181));
    MSFlexGrid1.pFijarTexto(2, 0, fTexto(3182));
    MSFlexGrid2.pFijarTexto(1, 0, fTexto(3183));
    MSFlexGrid3.pFijarTexto(0, 0, fTexto(3184));
    MSFlexGrid3.pFijarTexto(1, 0, fTexto(3185));
    MSFlexGrid3.pFijarTexto(2, 0, "Vol. [hm³]");
}

FormCondu::FormCondu() {
    // These states belong to the options chosen at the start: with option 0 of both the annual
    // maximum and the cost, neither box takes input.
    Lhm3.habilitada = TBlimiteAnual.habilitada = TBcosteUsuario.habilitada = false;
    frActuaIndicador.habilitada = false;
    frCoefK.visible = false;
    TBnivel[0].texto = "50";
    TBnivel[1].texto = "78";
    TBnivel[2].texto = "92";
    for (auto& c : TBcoefInf) c.texto = "0";
    pRotularTablas();
    // Row 0 numbers the points 1 to 10; column 0 of that row already has its heading from
    // `pRotularTablas`.
    for (int p = 1; p <= kMaxPuntosCondu; ++p) MSFlexGrid3.pFijarTexto(0, p, std::to_string(p));
    for (TablaTexto* t : {&MSFlexGrid1, &MSFlexGrid2, &MSFlexGrid3}) t->pFijarCol(1);
}

// ---------------------------------------------------------------- handlers

void pLlenarAccionesAcuifero(std::int16_t k, ListaOpciones& acciones, ListaOpciones* parametros) {
    // Entry 0 is the "none" text, so action i of the aquifer ends up at position i, and the
    // position can be stored as the action's number.
    acciones.items = {fTexto(35)};
    if (parametros) parametros->items = {fTexto(36)};
    // Any k outside the known aquifers, 0 included, is a valid call that leaves just the first
    // entry in each list.
    if (k >= 1 && k <= gNumAcuiferos && k <= gAcuiferos.ultimo()) {
        const tAcuifero& a = gAcuiferos[k];
        for (long i = 1; i <= a.numAcciones && i <= a.nombresAcciones.ultimo(); ++i)
            acciones.items.push_back(a.nombresAcciones[i]);
        if (parametros)
            for (long i = 1; i <= a.numSalidas && i <= a.nombresSalidas.ultimo(); ++i)
                parametros->items.push_back(a.nombresSalidas[i]);
    }
    acciones.pElegir(0);
    if (parametros) parametros->pElegir(0);
}

void pElegirAcuiferoInfiltra(FormCondu& f, int k) {
    // An aquifer chosen again shows the action it had.
    const int antes = f.CBacuiInfiltra.indice;
    // Saved before the list is rebuilt, under the position being left; afterwards the old
    // selection would be gone. `fDevolver` below runs once the new entries exist.
    if (antes != k) f.memoria.pGuardar("CBacuiInfiltra", antes, {&f.CBaeInfiltra});
    f.CBacuiInfiltra.pElegir(k);
    // Reset for every k, so choosing "none" empties this list, unlike the type 3 handler, which
    // leaves its lists alone in that case.
    f.CBaeInfiltra.items = {fTexto(35)};
    f.CBaeInfiltra.pElegir(0);
    if (k >= 1) pLlenarAccionesAcuifero(static_cast<std::int16_t>(k), f.CBaeInfiltra, nullptr);
    if (antes != k) f.memoria.fDevolver("CBacuiInfiltra", k, {&f.CBaeInfiltra});
    const bool h = k >= 1;
    f.CBaeInfiltra.habilitada = h;
    f.LaeInfiltra.habilitada = h;
    for (int i = 0; i < 3; ++i) f.TBcoefInf[i].habilitada = f.LcoefInf[i].habilitada = h;
}

void pElegirAcuiferoInfiltra3(FormCondu& f, int k) {
    const int antes = f.CBacuiInfiltra3.indice;
    if (antes != k) f.memoria.pGuardar("CBacuiInfiltra3", antes, {&f.CBaeInfiltra3, &f.CBpcInfiltra3});
    f.CBacuiInfiltra3.pElegir(k);
    const bool h = k >= 1;
    // With k = 0 the lists keep their entries and are only disabled. `pFISaFormCondu3` therefore
    // empties them itself before it loads a record.
    if (h) pLlenarAccionesAcuifero(static_cast<std::int16_t>(k), f.CBaeInfiltra3, &f.CBpcInfiltra3);
    if (antes != k) f.memoria.fDevolver("CBacuiInfiltra3", k, {&f.CBaeInfiltra3, &f.CBpcInfiltra3});
    f.CBaeInfiltra3.habilitada = f.CBpcInfiltra3.habilitada = h;
    f.LaeInfiltra3.habilitada = f.LpcInfiltra3.habilitada = h;
}

// Only reacts to a choice: it does not move the selection of `CBindicaAlarma`, which the caller
// has to set.
void pElegirIndicador(FormCondu& f, int k) {
    if (k != 0) {
        f.frActuaIndicador.habilitada = true;
        f.OBActuaHabilitada[0] = true;
        // Reads the annual maximum from the form, so the limit has to be loaded first. Without a
        // limit above 0 the mode falls back to 0, even from mode 2; the loader puts the stored
        // mode in afterwards.
        if (f.OBlimiteAnual.elegida == 1 && f.TBlimiteAnual.fValor() > 0) f.OBActuaHabilitada[1] = true;
        else f.OBActuaIndicador.elegida = 0;
    } else {
        f.frActuaIndicador.habilitada = false;
        f.OBActuaHabilitada[0] = f.OBActuaHabilitada[1] = false;
    }
}

void pElegirLimiteAnual(FormCondu& f, int i) {
    // The indicator's mode "no limit" cleared comes back with the limit.
    const int antes = f.OBlimiteAnual.elegida;
    // The mode is saved before the line further down can clear it, and is given back only on a
    // return to the limited option.
    if (antes != i) f.memoria.pGuardar("OBlimiteAnual", antes, {}, {}, {&f.OBActuaIndicador});
    f.OBlimiteAnual.elegida = i;
    const bool limitado = i == 1;
    f.TBlimiteAnual.habilitada = f.Lhm3.habilitada = limitado;
    f.OBActuaHabilitada[1] = limitado;
    // The mode is cleared only while an indicator is selected; without one it stays as it is.
    if (!limitado && f.CBindicaAlarma.fValor() > 0) f.OBActuaIndicador.elegida = 0;
    if (antes != i && limitado) f.memoria.fDevolver("OBlimiteAnual", i, {}, {}, {&f.OBActuaIndicador});
}

// The user's cost has two forms: a single figure typed in the box, or, in an "Opti" case, a row of
// coefficients per period. Option 2 opens one or the other according to `gModo`.
void pElegirCoste(FormCondu& f, int i) {
    f.OBcoste.elegida = i;
    const bool opti = gModo == "Opti";
    if (i != 2) {
        f.TBcosteUsuario.habilitada = false;
        if (opti) f.frCoefK.visible = false;
    } else if (!opti) {
        f.TBcosteUsuario.habilitada = true;
        f.frCoefK.visible = false;
    } else {
        f.frCoefK.visible = true;
    }
}

void pHabilitarVmin(FormCondu& f, bool habilitar) {
    // The label's state tells whether the controls were already on, so this test must come before
    // they are enabled. A second minimum typed later then leaves the priority and failure as
    // entered.
    if (habilitar && !f.Lprioridad.habilitada) {
        f.TBprioridad.pCargarTexto("0");
        f.TBfallo.pCargarTexto("0");
    }
    pHabilitar({&f.Lprioridad, &f.LporcentajeFallo, &f.Lnivel0}, habilitar);
    f.TBprioridad.habilitada = f.TBfallo.habilitada = habilitar;
    // The frames are switched on but not off again here, while the controls inside them follow
    // `habilitar` both ways.
    if (habilitar) f.frVmin.habilitada = f.frNiveles.habilitada = true;
    for (auto& l : f.Lnivel) l.habilitada = habilitar;
    for (int k = 0; k < 3; ++k) {
        f.TBnivel[k].habilitada = habilitar;
        f.LineNivelActiva[k] = habilitar;
        if (!habilitar) f.TBnivel[k].pCargarTexto("0");
    }
}

// Copies exactly the members that `pHabilitarVmin` writes. If that handler comes to change another
// control, it has to be added here too, or a refused minimum would leave it altered.
void pReponerVmin(FormCondu& f, const FormCondu& antes) {
    f.Lprioridad = antes.Lprioridad;
    f.LporcentajeFallo = antes.LporcentajeFallo;
    f.Lnivel0 = antes.Lnivel0;
    f.TBprioridad = antes.TBprioridad;
    f.TBfallo = antes.TBfallo;
    f.frVmin = antes.frVmin;
    f.frNiveles = antes.frNiveles;
    f.Lnivel = antes.Lnivel;
    f.TBnivel = antes.TBnivel;
    f.LineNivelActiva = antes.LineNivelActiva;
}

// ---------------------------------------------------------------- loaders

void pFISaFormCondu1(std::int16_t n, FormCondu& f) {
    // A missing element leaves the form untouched, so it goes on showing what it held.
    if (!fExiste(gCondu1, gNumCondu1, n)) return;
    const tCondu1& r = gCondu1[n];
    f.CBnombre.texto = r.nombre;
    // Comes before the indicator because `pElegirIndicador` looks at the option and the value of
    // the annual maximum.
    pCargarLimiteAnual(r.volMaxAnual, f);
    f.CBindicaAlarma.pCargar(r.indicadorAlarma);
    // When the list lacks the stored indicator, the handler is run with the stored number instead,
    // so the frame is enabled for it all the same.
    if (f.CBindicaAlarma.indice >= 0) pElegirIndicador(f, f.CBindicaAlarma.indice);
    else if (r.indicadorAlarma != 0) pElegirIndicador(f, r.indicadorAlarma);
    // The stored mode is shown also without an indicator, so that it is stored back.
    if (r.modoIndicador >= 0 && r.modoIndicador <= 2) f.OBActuaIndicador.elegida = r.modoIndicador;
    pCargarVmin(r, f);
    pCargarCoste(r, f);
    pCargarMeses(r, f);
    pCargarVisible(f);
}

void pFISaFormCondu2(std::int16_t n, FormCondu& f) {
    if (!fExiste(gCondu2, gNumCondu2, n)) return;
    const tCondu2& r = gCondu2[n];
    f.CBnombre.texto = r.nombre;
    pCargarAcuifero(f.CBacuiInfiltra, r.acuiferoInfiltracion, &pElegirAcuiferoInfiltra, f,
                    {{&f.CBaeInfiltra, r.accionInfiltracion}});
    pCargarVmin(r, f);
    // The boxes count from 0 and the record's coefficients from 1: box 0 shows coefficient 1. The
    // writer uses the same shift.
    for (int k = 0; k < 3; ++k) f.TBcoefInf[k].pCargar(r.coefInfiltracion[k + 1]);
    pCargarMeses(r, f);
    pCargarVisible(f);
}

void pFISaFormCondu3(std::int16_t n, FormCondu& f) {
    if (!fExiste(gCondu3, gNumCondu3, n)) return;
    const tCondu3& r = gCondu3[n];
    f.CBnombre.texto = r.nombre;
    // The lists start from their first entry: a conduit with no aquifer shows no other
    // conduit's actions ("ninguno" chosen in the dialog leaves them as they are).
    pLlenarAccionesAcuifero(0, f.CBaeInfiltra3, &f.CBpcInfiltra3);
    pCargarAcuifero(f.CBacuiInfiltra3, r.acuiferoInfiltracion, &pElegirAcuiferoInfiltra3, f,
                    {{&f.CBaeInfiltra3, r.accionInfiltracion}, {&f.CBpcInfiltra3, r.parametroControl}});
    pCargarVmin(r, f);
    pCargarMeses(r, f);
    pCargarVisible(f);
}

void pFISaFormCondu4(std::int16_t n, FormCondu& f) {
    if (!fExiste(gCondu4, gNumCondu4, n)) return;
    const tCondu4& r = gCondu4[n];
    f.CBnombre.texto = r.nombre;
    pCargarLimiteAnual(r.volMaxAnual, f);
    pCargarVmin(r, f);
    pCargarCota(r.embalseInicial, r.cotaInicial, f.TBcota[0], f.Lentrada);
    pCargarCota(r.embalseFinal, r.cotaFinal, f.TBcota[1], f.Lsalida);
    pCargarCoste(r, f);
    pCargarMeses(r, f);
    pCargarTablaHidraulica(r, f);
    pCargarVisible(f);
    // Kept last: it has to override the enabled state that `pCargarCota` gave to each end.
    pCotasEnEmbalses(r, f);
}

void pFISaFormCondu5(std::int16_t n, FormCondu& f) {
    if (!fExiste(gCondu5, gNumCondu5, n)) return;
    const tCondu5& r = gCondu5[n];
    f.CBnombre.texto = r.nombre;
    pCargarCota(r.embalseInicial, r.cotaInicial, f.TBcota[0], f.Lentrada);
    pCargarCota(r.embalseFinal, r.cotaFinal, f.TBcota[1], f.Lsalida);
    pCargarTablaHidraulica(r, f);
    pCargarVisible(f);
    pCotasEnEmbalses(r, f);
}

void pOPTaFormCondu1(std::int16_t n, FormCondu& f) {
    if (!fExiste(gCondu1, gNumCondu1, n)) return;
    const tCondu1& r = gCondu1[n];
    f.CBnombre.texto = r.nombre;
    pElegirCoste(f, r.indCoste);
    const bool con = r.conVmin == 1;
    // Sets the same controls as `pHabilitarVmin`, but fills them from the record instead of
    // starting them at 0.
    if (con) f.frVmin.habilitada = f.frNiveles.habilitada = true;
    pHabilitar({&f.Lprioridad, &f.LporcentajeFallo, &f.Lnivel0}, con);
    for (auto& l : f.Lnivel) l.habilitada = con;
    f.TBprioridad.habilitada = f.TBfallo.habilitada = con;
    f.TBprioridad.pCargar(r.prioridad);
    f.TBfallo.pCargar(r.falloAdmisible);
    for (int k = 0; k < 3; ++k) {
        f.TBnivel[k].habilitada = con;
        f.LineNivelActiva[k] = con;
        // Shown as a whole number; the value is kept unless the box is edited.
        if (con) f.TBnivel[k].pCargar(r.porcNivel[k + 1], fFormaFija(r.porcNivel[k + 1], 0));
        else f.TBnivel[k].pCargarTexto("0");
    }
    pCargarMeses(r, f);
    // The coefficients show whatever the option: choosing the user's cost shows the
    // conduit's own, not those of the conduit shown before.
    for (int m = 1; m <= fPeriodos(); ++m) {
        // The coefficient table may have fewer rows or columns than the conduits and periods in
        // use; whatever it lacks shows as 0.
        const double k =
            (n <= gCostesMesCondu1.ultimo1() && m <= gCostesMesCondu1.ultimo2()) ? gCostesMesCondu1(n, m) : 0.0;
        f.MSFlexGrid2.pCargar(1, m, k, fFormaConSigno(k));
    }
    pCargarVisible(f);
}

// ---------------------------------------------------------------- writers

bool pFormAFISCondu1(std::int16_t n, const FormCondu& f) {
    // The answer is false here as well, so a caller cannot tell from it whether anything was
    // stored.
    if (n < 1) return false;
    tCondu1& r = fCrecer(gCondu1, gNumCondu1, n);
    r.nombre = fNombre(f);
    r.volMaxAnual = 0;
    if (f.OBlimiteAnual.elegida == 1) {
        r.volMaxAnual = f.TBlimiteAnual.fValor();
        // A stored 0 would load again as not limited.
        if (r.volMaxAnual == 0) r.volMaxAnual = 0.01;
    }
    r.indicadorAlarma = f.CBindicaAlarma.fValor();
    // Starts from 0 so that no choice at all, or a value other than 1 or 2, is stored as mode 0.
    r.modoIndicador = 0;
    if (f.OBActuaIndicador.elegida == 1) r.modoIndicador = 1;
    if (f.OBActuaIndicador.elegida == 2) r.modoIndicador = 2;
    pGuardarVmin(r, f);
    // With no option chosen the record keeps its own. The cost is replaced only under option 2, so
    // an earlier figure survives a change to another option.
    if (f.OBcoste.elegida >= 0) r.indCoste = static_cast<std::int16_t>(f.OBcoste.elegida);
    if (f.OBcoste.elegida == 2) r.coste = f.TBcosteUsuario.fEntero();
    pGuardarMeses(r, f);
    return false;
}

bool pFormAFISCondu2(std::int16_t n, const FormCondu& f) {
    if (n < 1) return false;
    tCondu2& r = fCrecer(gCondu2, gNumCondu2, n);
    r.nombre = fNombre(f);
    r.acuiferoInfiltracion = f.CBacuiInfiltra.fValor();
    r.accionInfiltracion = f.CBaeInfiltra.fValor();
    pGuardarVmin(r, f);
    for (int k = 0; k < 3; ++k) r.coefInfiltracion[k + 1] = f.TBcoefInf[k].fValor();
    pGuardarMeses(r, f);
    return false;
}

bool pFormAFISCondu3(std::int16_t n, const FormCondu& f) {
    if (n < 1) return false;
    tCondu3& r = fCrecer(gCondu3, gNumCondu3, n);
    r.nombre = fNombre(f);
    r.acuiferoInfiltracion = f.CBacuiInfiltra3.fValor();
    r.accionInfiltracion = f.CBaeInfiltra3.fValor();
    r.parametroControl = f.CBpcInfiltra3.fValor();
    pGuardarVmin(r, f);
    pGuardarMeses(r, f);
    return false;
}

bool pFormAFISCondu4(std::int16_t n, const FormCondu& f) {
    if (n < 1) return false;
    tCondu4& r = fCrecer(gCondu4, gNumCondu4, n);
    r.nombre = fNombre(f);
    r.volMaxAnual = f.OBlimiteAnual.elegida == 1 ? f.TBlimiteAnual.fValor() : 0.0;
    // Read from the form before the elevations, but independent of them; what matters is that
    // `fCrecer` has already made the record.
    pGuardarVmin(r, f);
    pGuardarCotas(r, f);
    if (f.OBcoste.elegida >= 0) r.indCoste = static_cast<std::int16_t>(f.OBcoste.elegida);
    if (f.OBcoste.elegida == 2) r.coste = f.TBcosteUsuario.fEntero();
    pGuardarMeses(r, f);
    pGuardarTablaHidraulica(r, f);
    return false;
}

bool pFormAFISCondu5(std::int16_t n, const FormCondu& f) {
    if (n < 1) return false;
    tCondu5& r = fCrecer(gCondu5, gNumCondu5, n);
    r.nombre = fNombre(f);
    pGuardarCotas(r, f);
    pGuardarTablaHidraulica(r, f);
    return false;
}

bool pFormAoptCondu1(std::int16_t n, const FormCondu& f) {
    if (n < 1) return false;
    tCondu1& r = fCrecer(gCondu1, gNumCondu1, n);
    // Takes the larger of the present width and the periods in use, so the table is never
    // narrowed: 3 by 12 with n = 5 and 4 periods becomes 5 by 12.
    const long periodos = gCostesMesCondu1.ultimo2() > fPeriodos() ? gCostesMesCondu1.ultimo2() : fPeriodos();
    if (gCostesMesCondu1.ultimo1() < n || gCostesMesCondu1.ultimo2() < periodos)
        gCostesMesCondu1.redimPreservar(gCostesMesCondu1.ultimo1() < n ? n : gCostesMesCondu1.ultimo1(), periodos);
    // From here on only the fields of the optimisation form are written; the annual maximum and
    // the indicator keep the values of the record.
    r.nombre = fNombre(f);
    pGuardarVmin(r, f);
    if (f.OBcoste.elegida >= 0 && f.OBcoste.elegida <= 2) r.indCoste = static_cast<std::int16_t>(f.OBcoste.elegida);
    for (int k = 0; k < 3; ++k) r.porcNivel[k + 1] = f.TBnivel[k].fValor();
    pGuardarMeses(r, f);
    // Tests the record and not the form: if no option is chosen, the stored one decides. Under
    // another option the coefficients are left as they were.
    if (r.indCoste == 2)
        for (int m = 1; m <= fPeriodos(); ++m) gCostesMesCondu1(n, m) = f.MSFlexGrid2.fValor(1, m);
    return false;
}

// ---------------------------------------------------------------- by type

const Transferencia<FormCondu>& fTransferenciaCondu(std::int16_t tipo) {
    // Each row gives the simulation loader, the optimisation loader, the simulation writer and the
    // optimisation writer, in that order; the row for type t is t - 1.
    static const Transferencia<FormCondu> kTipos[5]{
        {&pFISaFormCondu1, &pOPTaFormCondu1, &pFormAFISCondu1, &pFormAoptCondu1},
        {&pFISaFormCondu2, nullptr, &pFormAFISCondu2, nullptr},
        {&pFISaFormCondu3, nullptr, &pFormAFISCondu3, nullptr},
        {&pFISaFormCondu4, nullptr, &pFormAFISCondu4, nullptr},
        {&pFISaFormCondu5, nullptr, &pFormAFISCondu5, nullptr},
    };
    // A type outside 1 to 5 falls back to the procedures of type 1, so the reference is always to
    // a real row.
    return kTipos[(tipo >= 1 && tipo <= 5) ? tipo - 1 : 0];
}

void pCargarCondu(std::int16_t tipo, std::int16_t n, FormCondu& f) {
    pCargarSegunModo(fTransferenciaCondu(tipo), n, f);
}

bool fGuardarCondu(std::int16_t tipo, std::int16_t n, const FormCondu& f) {
    // Leaves before the table is consulted, since the optimisation writer of types 2 to 5 is null.
    if (gModo == "Opti" && tipo != 1) return false;
    return fGuardarSegunModo(*fClaseDialogo("frmCondu"), fTransferenciaCondu(tipo), n, f);
}

}  // namespace velk
