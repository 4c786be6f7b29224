/*
 * Loads and stores water intakes and keeps the form's dependent controls in step with the chosen
 * indicator and return. `pListasToma` has to run before a load, since the record's indicator and
 * return are selected in the lists it builds. The load then goes through the same two choosing
 * functions that set which controls are enabled. Storing an existing intake ends by passing it on
 * to its demand, so that call must follow the writing of the fields.
 */
#include "core/dialogs/transfer/toma.h"

#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tomas.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

bool fVisible() {
    const long i = gItemActual;
    return i >= 0 && i <= gEtiqLineaVisible.ultimo() && gEtiqLineaVisible[i] != 0;
}

// Searches the reservoirs for one placed on node `nudo`; the second limit guards against a count
// larger than the array.
bool fEnEmbalse(std::int16_t nudo) {
    for (long k = 1; k <= gNumEmbalses && k <= gEmbalses.ultimo(); ++k)
        if (gEmbalses[k].nudo == nudo) return true;
    return false;
}

}  // namespace

// Entry 0 is the choice of none, so entry k stands for record k in both lists.
void pListasToma(FormToma& f) {
    f.CBindicaAlarma.items = {fTexto(36)};
    for (long i = 1; i <= gNumIndicadores && i <= gIndicadoresAlarma.ultimo(); ++i)
        f.CBindicaAlarma.items.push_back(gIndicadoresAlarma[i].nombre);
    f.CBretorno.items = {fTexto(36)};
    for (long r = 1; r <= gNumRetornos && r <= gRetornos.ultimo(); ++r) f.CBretorno.items.push_back(gRetornos[r].nombre);
}

void pElegirIndicadorToma(FormToma& f, int k) {
    f.CBindicaAlarma.pElegir(k);
    f.OBActuaIndicador.habilitada = k > 0;
}

// The old coefficient is saved under the old index before `pElegir` replaces that index. With
// return 2 and 0.3 typed, choosing 0 saves 0.3 and empties the box; choosing 2 again finds it
// empty and gets 0.3 back. Going straight from 2 to 3 leaves 0.3 in place, because the box is not
// empty.
void pElegirRetornoToma(FormToma& f, int k) {
    const int antes = f.CBretorno.indice;
    if (antes != k) f.memoria.pGuardar("CBretorno", antes, {}, {&f.TBcoefRetorno});
    f.CBretorno.pElegir(k);
    f.TBcoefRetorno.habilitada = k > 0;
    // "ninguno" empties the coefficient; a return chosen again gets back the one it had.
    if (k == 0) f.TBcoefRetorno.pCargarTexto("");
    else if (antes != k && f.TBcoefRetorno.texto.empty()) f.memoria.fDevolver("CBretorno", k, {}, {&f.TBcoefRetorno});
}

void pFISaFormToma(std::int16_t i, FormToma& f) {
    if (i < 1 || i > gTomas.ultimo()) return;
    const tToma& t = gTomas[i];
    f.CBnombre.texto = t.nombre;
    f.TBcotaToma.pCargar(t.cotaToma);
    f.TBvolMaxAnual.pCargar(t.volAnual);
    f.TBprioridad.pCargar(t.prioridad);
    f.TBcoefRetorno.pCargar(t.coefRetorno);
    f.TBcoefConsumo.pCargar(t.coefConsumo);
    // Without a filled list the indicator is not selected at all; a negative index after loading
    // means no entry was chosen.
    if (!f.CBindicaAlarma.items.empty()) {
        f.CBindicaAlarma.pCargar(t.indicadorAlarma);
        if (f.CBindicaAlarma.indice >= 0) pElegirIndicadorToma(f, f.CBindicaAlarma.indice);
    }
    // The index is already set when `pElegirRetornoToma` runs, so it sees no change and leaves
    // `memoria` alone: it only enables the coefficient, or empties it for return 0.
    f.CBretorno.pCargar(t.retorno);
    if (f.CBretorno.indice >= 0) pElegirRetornoToma(f, f.CBretorno.indice);
    f.TBcotaToma.habilitada = fEnEmbalse(t.nudoToma);
    // The raw value is kept because the option can show only 0 or 1. A stored 5 shows as -1, and
    // the store writes 5 back while no option is picked.
    f.periodoIndicadorGuardado = t.periodoIndicador;
    f.OBActuaIndicador.elegida = t.periodoIndicador == 0 || t.periodoIndicador == 1 ? t.periodoIndicador : -1;
    const int p = gPeriodosAnio;
    double suma = 0;
    // Grid columns count from 0: with 12 periods the volumes fill columns 0 to 11 and their total
    // goes in column 12.
    for (int m = 1; m <= p; ++m) {
        f.MSFlexGrid1.pCargar(1, m - 1, t.volMes[m], 4, 0);
        suma += t.volMes[m];
    }
    f.MSFlexGrid1.pCargar(1, p, suma, 5, 0);
    if (gOpRiesgo != 0) {
        const double c = t.coefRestriccion;
        f.TBcoefRestriccionTom.pCargar(c, fFormaFija(c, 2));
    }
    f.ChBnombre.marcada = fVisible();
}

bool pFormAFISToma(std::int16_t i, const FormToma& f) {
    if (i < 1) return false;
    if (gTomas.ultimo() < i) gTomas.redimPreservar(i);
    // A place beyond the list is a new intake's: it starts clean.
    for (long k = gNumTomas + 1; k <= i; ++k) gTomas[k] = tToma{};
    // Raised only after the loop above, which needs the old count to know which places to clear.
    if (i > gNumTomas) gNumTomas = i;
    tToma& t = gTomas[i];
    // A new intake belongs to no demand until its line is completed.
    if (gModoDialogo == "Agregar") t.uso = t.posicionEnUso = 0;
    t.nombre = gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
    t.cotaToma = f.TBcotaToma.fValor();
    t.volAnual = f.TBvolMaxAnual.fValor();
    t.prioridad = f.TBprioridad.fEntero();
    t.indicadorAlarma = f.CBindicaAlarma.fValor();
    t.coefRetorno = f.TBcoefRetorno.fValor();
    t.coefConsumo = f.TBcoefConsumo.fValor();
    t.retorno = f.CBretorno.fValor();
    // A coefficient means nothing without a return, so it is zeroed whatever the box holds.
    if (t.retorno == 0) t.coefRetorno = 0;
    // A stored choice that is neither option stays unless the user picks one.
    if (f.OBActuaIndicador.elegida == -1) t.periodoIndicador = f.periodoIndicadorGuardado;
    else if (t.indicadorAlarma == 0) t.periodoIndicador = 0;
    else t.periodoIndicador = f.OBActuaIndicador.elegida == 1 && f.OBActuaIndicador.habilitada ? 1 : 0;
    // The total column is not read back; it is summed anew on each load.
    for (int m = 1; m <= gPeriodosAnio; ++m) t.volMes[m] = f.MSFlexGrid1.fValor(1, m - 1);
    // With `gOpRiesgo` at 0 the load does not fill this box, so the recorded coefficient is left
    // as it is.
    if (gOpRiesgo != 0) t.coefRestriccion = f.TBcoefRestriccionTom.fValor();
    // An intake shown is stored into its demand at once; a new one when its line is
    // completed (or at the save).
    if (gModoDialogo != "Agregar") pGuardarTomaEnUso(i);
    return false;
}

}  // namespace velk
