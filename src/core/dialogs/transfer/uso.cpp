/*
 * Moves one demand between its record in `gUsos` and the form, with one load and store pair for
 * simulation and another for optimisation. A load picks the aquifer or return through the same
 * `pElegir...` functions that serve a choice on the form, so dependent lists and enabled boxes are
 * ready before the stored values go in. A store first grows the tables to hold the demand, then
 * writes the fields. Both modes share the record's name, failure criteria and monthly volumes, so
 * storing in one mode changes what the other loads.
 */
#include "core/dialogs/transfer/uso.h"

#include <algorithm>

#include "core/base/formato.h"
#include "core/base/grilla_texto.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/condu.h"
#include "core/runs/riesgo.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

// Looks at the item in `gItemActual`, not at the demand number given to the loads; an index
// outside the table counts as not visible.
bool fVisible() {
    const long i = gItemActual;
    return i >= 0 && i <= gEtiqNudoVisible.ultimo() && gEtiqNudoVisible[i] != 0;
}

bool fRiesgo() { return gOpRiesgo != 0; }

// Only ever grows, keeping the larger of the present and the needed size in each dimension. For
// demand 3 with 4 levels, a 5 x 2 table becomes 5 x 4, so the rows of demands 4 and 5 survive.
void pCrecerRiesgoUso(std::int16_t n) {
    if (gCoefRestUso.ultimo() < n) gCoefRestUso.redimPreservar(n);
    for (Matriz<std::int16_t>* m : {&gVolNivelesUso, &gProbNivelesUso})
        if (m->ultimo1() < n || m->ultimo2() < gNumNivelesProbUso)
            m->redimPreservar(std::max<long>(n, m->ultimo1()), std::max<long>(gNumNivelesProbUso, m->ultimo2()));
}

// The count and the table are checked apart, since the table may already be longer than the count.
// Storing at one past the count is what adds a demand.
void pCrecerUsos(std::int16_t n) {
    if (n > gNumUsos) gNumUsos = n;
    if (gUsos.ultimo() < n) gUsos.redimPreservar(n);
}

// Level k goes to box k - 1 and its probability to box k + 3, so k = 2 fills boxes 1 and 5; the
// eight boxes have room for four levels. A demand the risk tables don't reach yet loads zeros.
void pCargarRiesgo(std::int16_t n, FormUso& f) {
    for (int k = 1; k <= gNumNivelesProbUso; ++k) {
        const bool hay = n <= gVolNivelesUso.ultimo1() && k <= gVolNivelesUso.ultimo2();
        const bool hayP = n <= gProbNivelesUso.ultimo1() && k <= gProbNivelesUso.ultimo2();
        f.TBniveles[static_cast<std::size_t>(k - 1)].pCargar(hay ? gVolNivelesUso(n, k) : 0);
        f.TBniveles[static_cast<std::size_t>(k + 3)].pCargar(hayP ? gProbNivelesUso(n, k) : 0);
    }
    const double c = n <= gCoefRestUso.ultimo() ? gCoefRestUso[n] : 0.0;
    f.TBcoefRestriccionDem.pCargar(c, fFormaFija(c, 3));
}

}  // namespace

// "ninguno" takes position 0, so position k is aquifer or return number k. The choosing functions
// rely on this when they pass the position on as the aquifer's number.
void pListasUso(FormUso& f) {
    f.CBacuiRecarga.items = {fTexto(36)};
    for (long a = 1; a <= gNumAcuiferos && a <= gAcuiferos.ultimo(); ++a)
        f.CBacuiRecarga.items.push_back(gAcuiferos[a].nombre);
    f.CBacuiBombeo.items = f.CBacuiRecarga.items;
    f.CBretorno.items = {fTexto(36)};
    for (long r = 1; r <= gNumRetornos && r <= gRetornos.ultimo(); ++r) f.CBretorno.items.push_back(gRetornos[r].nombre);
}

void pElegirAcuiferoRecargaUso(FormUso& f, int k) {
    // An aquifer chosen again shows the action it had.
    const int antes = f.CBacuiRecarga.indice;
    // The action must be saved under the old position before the new choice, because the refill
    // below replaces the list it belongs to.
    if (antes != k) f.memoria.pGuardar("CBacuiRecarga", antes, {&f.CBaeRecarga});
    f.CBacuiRecarga.pElegir(k);
    pLlenarAccionesAcuifero(static_cast<std::int16_t>(k), f.CBaeRecarga, nullptr);
    if (antes != k) f.memoria.fDevolver("CBacuiRecarga", k, {&f.CBaeRecarga});
    f.CBaeRecarga.habilitada = k > 0;
}

void pElegirAcuiferoBombeoUso(FormUso& f, int k) {
    const int antes = f.CBacuiBombeo.indice;
    if (antes != k) f.memoria.pGuardar("CBacuiBombeo", antes, {&f.CBaeBombeo, &f.CBpcBombeo});
    f.CBacuiBombeo.pElegir(k);
    pLlenarAccionesAcuifero(static_cast<std::int16_t>(k), f.CBaeBombeo, &f.CBpcBombeo);
    if (antes != k) f.memoria.fDevolver("CBacuiBombeo", k, {&f.CBaeBombeo, &f.CBpcBombeo});
    const bool h = k > 0;
    f.CBaeBombeo.habilitada = f.CBpcBombeo.habilitada = f.TBvolMaxBombeo.habilitada = h;
    // Comes last, because both the refill and the returned memory can change the parameter on
    // which the threshold depends.
    pElegirParametroBombeoUso(f, f.CBpcBombeo.indice);
}

void pElegirParametroBombeoUso(FormUso& f, int k) {
    // The entry shown again keeps a stored parameter the list lacks.
    if (k != f.CBpcBombeo.indice) f.CBpcBombeo.pElegir(k);
    f.TBumbralBombeo.habilitada = f.CBpcBombeo.fValor() > 0 && f.CBacuiBombeo.indice > 0;
}

void pElegirRetornoUso(FormUso& f, int k) {
    const int antes = f.CBretorno.indice;
    // With return 2 at 0.3, choosing "ninguno" saves 0.3 under position 2 and empties the box;
    // choosing 2 again finds the box empty and brings 0.3 back. Going straight from one return to
    // another leaves the text in the box as it is.
    if (antes != k) f.memoria.pGuardar("CBretorno", antes, {}, {&f.TBcoefRetorno});
    f.CBretorno.pElegir(k);
    f.TBcoefRetorno.habilitada = k > 0;
    // "ninguno" empties the coefficient; a return chosen again gets back the one it had.
    if (k == 0) f.TBcoefRetorno.pCargarTexto("");
    else if (antes != k && f.TBcoefRetorno.texto.empty()) f.memoria.fDevolver("CBretorno", k, {}, {&f.TBcoefRetorno});
}

// ---------------------------------------------------------------- simulation

void pFISaFormUso(std::int16_t n, FormUso& f) {
    if (n < 1 || n > gNumUsos || n > gUsos.ultimo()) return;
    const tUso& u = gUsos[n];
    f.CBnombre.texto = u.nombre;
    // An aquifer the list lacks selects nothing and is kept; an action the refilled
    // list lacks likewise.
    f.CBacuiRecarga.pCargar(u.acuiferoRecarga);
    // Refills the action list for this aquifer, so it has to run before the stored action is
    // loaded. With no position selected there is nothing to refill from.
    if (f.CBacuiRecarga.indice >= 0) pElegirAcuiferoRecargaUso(f, f.CBacuiRecarga.indice);
    if (u.acuiferoRecarga > 0) f.CBaeRecarga.pCargar(u.accionRecarga);
    else f.CBaeRecarga.pElegir(0);
    f.CBacuiBombeo.pCargar(u.acuiferoBombeo);
    if (f.CBacuiBombeo.indice >= 0) pElegirAcuiferoBombeoUso(f, f.CBacuiBombeo.indice);
    if (u.acuiferoBombeo > 0) f.CBaeBombeo.pCargar(u.accionBombeo);
    else f.CBaeBombeo.pElegir(0);
    f.CBpcBombeo.pCargar(u.parametroBombeo);
    // Repeated here because the choice of aquifer judged the threshold before the stored parameter
    // was loaded.
    pElegirParametroBombeoUso(f, f.CBpcBombeo.indice);
    f.TBumbralBombeo.pCargar(u.umbralBombeo);
    f.TBvolMaxBombeo.pCargar(u.volMaxBombeo);
    for (int k = 1; k <= 6; ++k) f.tbFallo[static_cast<std::size_t>(k - 1)].pCargar(u.criteriosFallo[k]);
    const int p = gPeriodosAnio;
    double suma = 0;
    for (int m = 1; m <= p; ++m) {
        // Month m stands in column m - 1 and the total right after the last month: with 12
        // periods, columns 0 to 11 and then 12.
        f.MSFlexGrid1.pCargar(1, m - 1, u.volMes[m], 5, 0);
        suma += u.volMes[m];
    }
    f.MSFlexGrid1.pCargar(1, p, suma, 6, 0);
    if (fRiesgo()) pCargarRiesgo(n, f);
    f.ChBnombre.marcada = fVisible();
}

bool pFormAFISUso(std::int16_t n, const FormUso& f) {
    if (n < 1) return false;
    pCrecerUsos(n);
    if (fRiesgo()) pCrecerRiesgoUso(n);
    // Taken after the growth above, so that entry n exists even for a new demand.
    tUso& u = gUsos[n];
    u.nombre = gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
    u.acuiferoRecarga = f.CBacuiRecarga.fValor();
    u.accionRecarga = f.CBaeRecarga.fValor();
    u.acuiferoBombeo = f.CBacuiBombeo.fValor();
    u.accionBombeo = f.CBaeBombeo.fValor();
    u.parametroBombeo = f.CBpcBombeo.fValor();
    u.umbralBombeo = f.TBumbralBombeo.fValor();
    u.volMaxBombeo = f.TBvolMaxBombeo.fValor();
    // Fields that depend on an aquifer are zeroed without one, so that values left in disabled
    // boxes don't reach the record.
    if (u.acuiferoRecarga == 0) u.accionRecarga = 0;
    if (u.acuiferoBombeo == 0) {
        u.accionBombeo = u.parametroBombeo = 0;
        u.umbralBombeo = u.volMaxBombeo = 0;
    }
    for (int k = 1; k <= 6; ++k) u.criteriosFallo[k] = f.tbFallo[static_cast<std::size_t>(k - 1)].fValor();
    for (int m = 1; m <= gPeriodosAnio; ++m) u.volMes[m] = f.MSFlexGrid1.fValor(1, m - 1);
    // With risk off the stored levels, probabilities and coefficient stay as they were. The cells
    // written here exist because `pCrecerRiesgoUso` ran first.
    if (fRiesgo()) {
        for (int k = 1; k <= gNumNivelesProbUso; ++k) {
            gVolNivelesUso(n, k) = f.TBniveles[static_cast<std::size_t>(k - 1)].fEntero();
            gProbNivelesUso(n, k) = f.TBniveles[static_cast<std::size_t>(k + 3)].fEntero();
        }
        gCoefRestUso[n] = f.TBcoefRestriccionDem.fValor();
    }
    return false;
}

// ---------------------------------------------------------------- optimisation

void pOPTaFormUso(std::int16_t n, FormUso& f) {
    if (n < 1 || n > gNumUsos || n > gUsos.ultimo()) return;
    const tUso& u = gUsos[n];
    f.CBnombre.texto = u.nombre;
    f.TBprioridad.pCargar(u.prioridadOpt);
    f.TBvolAnual.pCargar(u.volAnualOpt);
    f.TBvolAnual2.pCargar(u.volAnualOpt);
    f.CBretorno.pCargar(u.retornoOpt);
    if (f.CBretorno.indice >= 0) pElegirRetornoUso(f, f.CBretorno.indice);
    // Loaded after the choice of return, which may empty this box or put a remembered coefficient
    // in it.
    f.TBcoefRetorno.pCargar(u.coefRetornoOpt);
    for (int k = 1; k <= 6; ++k) f.tbFallo[static_cast<std::size_t>(k - 1)].pCargar(u.criteriosFallo[k]);
    for (int k = 1; k <= 3; ++k)
        f.TBnivel[static_cast<std::size_t>(k - 1)].pCargar(u.porcVolNivel[k], fFormaFija(u.porcVolNivel[k], 0));
    const int p = gPeriodosAnio;
    double suma = 0, sumaVol = 0;
    for (int m = 1; m <= p; ++m) {
        const double pm = n <= gDemandaMensual.ultimo1() && m <= gDemandaMensual.ultimo2() ? gDemandaMensual(n, m) : 0.0;
        f.MSFlexGrid1.pCargar(1, m - 1, pm, 5, 0);
        f.MSFlexGrid1.pCargar(2, m - 1, u.volMes[m], 4, 1);
        suma += pm;
        sumaVol += u.volMes[m];
    }
    std::int16_t d = 0;
    fDecimalesSegunAncho(suma, d, 0, 6);
    // The total is shown with one decimal fewer than the width allows, but not fewer than none: d
    // = 3 gives 2, d = 0 gives 0.
    f.MSFlexGrid1.pCargar(1, p, suma, fFormaFija(suma, std::max(0, d - 1)));
    f.MSFlexGrid1.pCargar(2, p, sumaVol, 5, 1);
    f.ChBnombre.marcada = fVisible();
}

bool pFormAoptUso(std::int16_t n, const FormUso& f) {
    if (n < 1) return false;
    pCrecerUsos(n);
    if (gDemandaMensual.ultimo1() < n || gDemandaMensual.ultimo2() < gPeriodosAnio + 1)
        gDemandaMensual.redimPreservar(std::max<long>(n, gDemandaMensual.ultimo1()),
                                       std::max<long>(gPeriodosAnio + 1, gDemandaMensual.ultimo2()));
    tUso& u = gUsos[n];
    u.nombre = gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
    u.prioridadOpt = f.TBprioridad.fEntero();
    // The second box shows the same volume and is not read back.
    u.volAnualOpt = f.TBvolAnual.fValor();
    // A negative value from the list is stored as 0, the number of "ninguno".
    u.retornoOpt = std::max<std::int16_t>(0, f.CBretorno.fValor());
    u.coefRetornoOpt = f.TBcoefRetorno.fValor();
    for (int k = 1; k <= 6; ++k) u.criteriosFallo[k] = f.tbFallo[static_cast<std::size_t>(k - 1)].fValor();
    for (int m = 1; m <= gPeriodosAnio; ++m) {
        gDemandaMensual(n, m) = f.MSFlexGrid1.fValor(1, m - 1);
        // Row 2 of the grid is not read: the volume comes from the percentage, so 600 a year at 8
        // gives 48. The percentages are used as typed, without scaling them to a sum of 100.
        u.volMes[m] = u.volAnualOpt * gDemandaMensual(n, m) / 100;
    }
    for (int k = 1; k <= 3; ++k) u.porcVolNivel[k] = f.TBnivel[static_cast<std::size_t>(k - 1)].fValor();
    return false;
}

}  // namespace velk
