/*
 * Moves a reservoir between its record and the dialog's form, and does the dialog's own work:
 * filling lists, correcting edited cells, interpolating the curve, keeping the risk intervals and
 * checking everything before it is accepted. `pLlenarListasEmbalse` has to run before a loader,
 * which looks up spill nodes and aquifers in the lists it fills. The writers grow the tables, give
 * the record a model node if it has none, store the fields and then update the node map.
 * Optimisation cases use the same records and helpers but skip the rows and fields they do not
 * show, so those keep their stored values.
 */
#include "core/dialogs/transfer/embalse.h"

#include <algorithm>
#include <cmath>

#include "core/base/formato.h"
#include "core/base/grilla_texto.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

// The curve table has one column more than this, as column 0 holds the headings; the risk table
// below is built the same way.
constexpr int kPuntosCurva = 10;
constexpr int kNivelesRiesgo = 9;

// Grows only: an array that already reaches n is left alone, so calling it again costs nothing and
// loses nothing.
template <class T>
void pAgrandar(Arreglo<T>& a, long n) {
    if (a.ultimo() < n) a.redimPreservar(n);
}

bool fOpti() { return gModo == "Opti"; }
bool fAgregando() { return gModoDialogo == "Agregar"; }

void pMensaje1362() { pMostrarMensajeCampo(MensajeCampo{.texto = 1362}); }

void pFijarVisible(FormEmbalse& f) {
    const long item = gItemActual;
    f.ChBnombre.marcada = item >= 0 && item <= gEtiqNudoVisible.ultimo() && gEtiqNudoVisible[item] != 0;
}

// The table grows to reservoir `n`.
void pCrecer(std::int16_t n) {
    // The node map is sized for the ordinary nodes plus one model node per reservoir. The
    // reservoir array is grown outside this test because it can be shorter than the count.
    if (n > gNumEmbalses) {
        gNumEmbalses = n;
        pAgrandar(gEmbalseDeNudo, gNumNudos + n);
    }
    pAgrandar(gEmbalses, n);
}

// The risk tables hold reservoir `n`.
void pCrecerRiesgo(std::int16_t n) {
    pAgrandar(gNumIntervalosEmb, n);
    pAgrandar(gVolIniRiesgo, n);
    // Each dimension takes the larger of what it has and what is needed, so growing one never cuts
    // the other. `pCrecerRiesgo` must run before the risk tables are written for n.
    if (gIntervalosEmb.ultimo1() < n || gIntervalosEmb.ultimo2() < kMaxIntervalosEmb)
        gIntervalosEmb.redimPreservar(std::max<long>(n, gIntervalosEmb.ultimo1()),
                                      std::max<long>(kMaxIntervalosEmb, gIntervalosEmb.ultimo2()));
    if (gNivelesRiesgoEmb.ultimo1() < n || gNivelesRiesgoEmb.ultimo2() < kNivelesRiesgo)
        gNivelesRiesgoEmb.redimPreservar(std::max<long>(n, gNivelesRiesgoEmb.ultimo1()),
                                         std::max<long>(kNivelesRiesgo, gNivelesRiesgoEmb.ultimo2()));
}

// The reservoir's entry of the node map: at its own model node, and nowhere else.
void pFijarMapa(std::int16_t n) {
    const std::int16_t nudo = gEmbalses[n].nudo;
    pAgrandar(gEmbalseDeNudo, std::max<long>(nudo, gNumNudos + n));
    // If reservoir 2 moves from node 4 to node 5, entry 4 goes back to 0 and entry 5 becomes 2.
    // Without this pass the reservoir would be found at both nodes.
    for (long i = 0; i <= gEmbalseDeNudo.ultimo(); ++i)
        if (gEmbalseDeNudo[i] == n && i != nudo) gEmbalseDeNudo[i] = 0;
    // Node 0 means no node, and gets no entry.
    if (nudo > 0) gEmbalseDeNudo[nudo] = n;
}

// The new network node's name, and the counts of model nodes.
void pNombreNuevoNudo(const FormEmbalse& f) {
    // The node just drawn is the last of the network, so the count also serves as its index. Runs
    // after `pCrecer`, because the total of model nodes below uses the reservoir count.
    const long j = gNumNudosPorClase[10];
    pAgrandar(gNombresNudosModelo, j);
    if (j >= 0) gNombresNudosModelo[j] = f.TBnombre.texto;
    gNumNudosModelo = static_cast<std::int16_t>(gNumNudos + gNumEmbalses);
    gNumNudosRed = gNumNudosPorClase[10];
}

// `nudosVertido` runs parallel to the list and turns a position into a model node. With nothing
// selected, the number kept by `pCargarVertido` is returned, or 0 if there is none.
std::int16_t fNudoVertidoElegido(const FormEmbalse& f) {
    const int i = f.CBnudoVertidos.indice;
    if (i >= 0 && i < static_cast<int>(f.nudosVertido.size())) return f.nudosVertido[static_cast<std::size_t>(i)];
    return f.CBnudoVertidos.guardado.value_or(0);
}

void pCargarVertido(FormEmbalse& f, std::int16_t nudo) {
    const auto it = std::find(f.nudosVertido.begin(), f.nudosVertido.end(), nudo);
    if (nudo != 0 && it != f.nudosVertido.end()) {
        f.CBnudoVertidos.pElegir(static_cast<int>(it - f.nudosVertido.begin()));
    } else {
        // A node the list lacks is not dropped: nothing is selected, but its number is kept so
        // that saving the form writes it back.
        f.CBnudoVertidos.pElegir(-1);
        if (nudo != 0) f.CBnudoVertidos.guardado = nudo;
    }
}

void pCargarMeses(FormEmbalse& f, const tEmbalse& e, bool opti) {
    // Also bounded by the columns of the grid, so `pDimensionarMeses` has to shape the tables
    // before they can show every period.
    for (int i = 1; i <= gPeriodosAnio && i < f.MSFlexGrid1.fCols(); ++i) {
        f.MSFlexGrid1.pCargar(kFilaVolMax, i, e.volMaxMes[i]);
        if (!opti) {
            f.MSFlexGrid1.pCargar(kFilaVolObj, i, e.volObjetivoMes[i]);
            // The intermediate row is worked out and not stored: a target of 60 and a minimum of
            // 20 show 40.
            f.MSFlexGrid1.pCargar(kFilaVolInt, i, (e.volObjetivoMes[i] + e.volMinMes[i]) / 2);
        } else {
            // Rows an optimisation case keeps nothing in show empty, not another
            // reservoir's.
            f.MSFlexGrid1.pFijarTexto(kFilaVolObj, i, "");
            f.MSFlexGrid1.pFijarTexto(kFilaVolInt, i, "");
        }
        f.MSFlexGrid1.pCargar(kFilaVolMin, i, e.volMinMes[i]);
        f.MSFlexGrid3.pCargar(1, i, e.evaporacionMes[i]);
    }
}

void pCargarCurva(FormEmbalse& f, const tEmbalse& e, int filaIni) {
    // Blanks the rows before `filaIni`. The simulation loader passes 1 and blanks none; the
    // optimisation loader passes 2, which empties row 1.
    for (int p = 1; p <= kPuntosCurva; ++p)
        for (int r = 1; r < filaIni; ++r) f.MSFlexGrid2.pFijarTexto(r, p, "");
    for (int p = 1; p <= kPuntosCurva; ++p)
        for (int r = filaIni; r <= 3; ++r) {
            const double v = e.curva[p][r];
            if (r == kFilaCota) {
                // Elevations show at least one decimal.
                std::int16_t d = 0;
                fDecimalesSegunAncho(v, d, 0, 0);
                f.MSFlexGrid2.pCargar(r, p, v, fFormaFija(v, std::max<int>(d, 1)));
            } else {
                f.MSFlexGrid2.pCargar(r, p, v);
            }
        }
}

void pGuardarMeses(const FormEmbalse& f, tEmbalse& e, bool opti) {
    for (int i = 1; i <= gPeriodosAnio && i < f.MSFlexGrid1.fCols(); ++i) {
        e.volMaxMes[i] = f.MSFlexGrid1.fValor(kFilaVolMax, i);
        // In an optimisation case the target row is blank on screen, so the record's targets are
        // left alone instead of being overwritten from it.
        if (!opti) e.volObjetivoMes[i] = f.MSFlexGrid1.fValor(kFilaVolObj, i);
        e.volMinMes[i] = f.MSFlexGrid1.fValor(kFilaVolMin, i);
        e.evaporacionMes[i] = f.MSFlexGrid3.fValor(1, i);
    }
}

// `filaIni` must match the one used in `pCargarCurva`; with 1 after a load with 2, the blanked row
// would replace the stored one.
void pGuardarCurva(const FormEmbalse& f, tEmbalse& e, int filaIni) {
    for (int p = 1; p <= kPuntosCurva; ++p)
        for (int r = filaIni; r <= 3; ++r) e.curva[p][r] = f.MSFlexGrid2.fValor(r, p);
}

std::string fDigitos(std::int16_t v) { return std::to_string(v); }

}  // namespace

// ---------------------------------------------------------------- form

FormEmbalse::FormEmbalse() {
    CBnombre.texto = "Embalse ";
    TBnombre.texto = "Embalse";
    for (CajaTexto* c : {&TBprioridad, &TBvolIni, &TBVolMaxSueltas, &TBcoefInf[0], &TBcoefInf[1], &TBcoefInf[2],
                         &tbVolFiltra, &tbX})
        c->texto = "0";
    Lfiltra = fRotuloFiltraVacio();
    // Already calls `pRotularTablas` while the other tables have no shape yet; the tests on the
    // row counts there skip them. The later call in this constructor heads them all.
    pDimensionarMeses();
    MSFlexGrid2.pDimensionar(4, kPuntosCurva + 1);
    MSFlexGrid2.pFijarTexto(3, 0, "Vol. [hm³]");
    for (int p = 1; p <= kPuntosCurva; ++p) MSFlexGrid2.pFijarTexto(0, p, " " + std::to_string(p));
    MSFlexGrid4.pDimensionar(2, kNivelesRiesgo + 1);
    for (int k = 1; k <= kNivelesRiesgo; ++k) MSFlexGrid4.pFijarTexto(0, k, "N " + std::to_string(k));
    pRotularTablas();
    // The order is shared with `fParCurva` and `fRotuloParSinValor`, which work from the position
    // alone; the three have to change together.
    cbVariable.items = {"CS", "CV", "SC", "SV", "VC", "VS"};
    cbVariable.pElegir(0);
    lValor = fRotuloParSinValor(0, false);
}

void FormEmbalse::pDimensionarMeses() {
    // At least one period column is made even when the number of periods is 0, which gives two
    // columns with the headings.
    const int cols = std::max<int>(gPeriodosAnio, 1) + 1;
    // A table that already has the right shape is not touched, so its cells stay. Checking the
    // first table is enough, as the evaporation table is always shaped with it.
    if (MSFlexGrid1.fCols() == cols && MSFlexGrid1.fFilas() == 5) return;
    MSFlexGrid1.pDimensionar(5, cols);
    MSFlexGrid3.pDimensionar(2, cols);
    pRotularTablas();
}

void FormEmbalse::pRotularTablas() {
    if (MSFlexGrid1.fFilas() == 5) {
        MSFlexGrid1.pFijarTexto(1, 0, fTexto(3181));
        MSFlexGrid1.pFijarTexto(2, 0, fTexto(3274));
        MSFlexGrid1.pFijarTexto(3, 0, fTexto(3275));
        MSFlexGrid1.pFijarTexto(4, 0, fTexto(3182));
        MSFlexGrid3.pFijarTexto(1, 0, fTexto(3278));
    }
    if (MSFlexGrid2.fFilas() == 4) {
        MSFlexGrid2.pFijarTexto(0, 0, fTexto(3184));
        MSFlexGrid2.pFijarTexto(1, 0, fTexto(3276));
        MSFlexGrid2.pFijarTexto(2, 0, fTexto(3277));
    }
    if (MSFlexGrid4.fFilas() == 2) {
        MSFlexGrid4.pFijarTexto(0, 0, fTexto(706));
        MSFlexGrid4.pFijarTexto(1, 0, fTexto(3279));
    }
}

// ---------------------------------------------------------------- transfer

void pFISaFormEmbalse(std::int16_t n, FormEmbalse& f) {
    if (n < 1 || n > gNumEmbalses || n > gEmbalses.ultimo()) return;
    const tEmbalse& e = gEmbalses[n];
    f.CBnombre.texto = e.nombre;
    pCargarVertido(f, e.nudoVertido);
    f.CBcolAporta.pCargar(e.colAportacion);
    f.CBcolEvapo.pCargar(e.colEvaporacion);
    f.TBprioridad.pCargar(e.prioridad);
    for (int i = 0; i < 3; ++i) f.TBcoefInf[i].pCargar(e.coefInfiltracion[i + 1]);
    // An empty list means that it has not been filled yet, in which case the form's aquifer
    // controls are left alone.
    if (!f.CBacuiInfiltra.items.empty()) {
        const std::int16_t a = e.acuiferoInfiltracion;
        if (a >= 0 && a < static_cast<int>(f.CBacuiInfiltra.items.size())) {
            // The handler rebuilds the action list for this aquifer, so the stored action can be
            // selected only after it.
            pElegirAcuiferoEmbalse(f, a);
        } else {
            // An aquifer the list lacks: nothing chosen, the stored one kept.
            pElegirAcuiferoEmbalse(f, 0);
            f.CBacuiInfiltra.pCargar(a);
        }
        if (!f.CBaeInfiltra.items.empty()) f.CBaeInfiltra.pCargar(e.accionInfiltracion);
    }
    f.TBvolIni.pCargar(e.volInicial);
    f.TBVolMaxSueltas.pCargar(e.volMaxSueltas);
    pCargarMeses(f, e, false);
    pCargarCurva(f, e, 1);
    // The risk tables are read only when the risk option is on; otherwise the controls for it keep
    // their content.
    if (gOpRiesgo != 0) {
        f.LBintervalos.items.clear();
        f.LBintervalos.pElegir(-1);
        // The risk arrays grow apart from the reservoirs, so a reservoir may have no entry in
        // them; it then shows no intervals, and levels and volume 0.
        const long cuenta = n <= gNumIntervalosEmb.ultimo() ? gNumIntervalosEmb[n] : 0;
        for (long k = 1; k <= cuenta && k <= gIntervalosEmb.ultimo2() && n <= gIntervalosEmb.ultimo1(); ++k)
            f.LBintervalos.items.push_back(fTextoIntervalo(fDigitos(gIntervalosEmb(n, k))));
        // Sorting as text gives numeric order because every entry is padded to three characters: "
        // 5", " 30", "100".
        std::sort(f.LBintervalos.items.begin(), f.LBintervalos.items.end());
        for (int k = 1; k <= kNivelesRiesgo; ++k) {
            const bool hay = n <= gNivelesRiesgoEmb.ultimo1() && k <= gNivelesRiesgoEmb.ultimo2();
            const std::int16_t v = hay ? gNivelesRiesgoEmb(n, k) : std::int16_t{0};
            f.MSFlexGrid4.pCargar(1, k, v, fDigitos(v));
        }
        const double vr = n <= gVolIniRiesgo.ultimo() ? gVolIniRiesgo[n] : 0.0;
        f.TBvolIniRiesgo.pCargar(vr, fFormaFija(vr, 2));
        // Built last, since the label counts the entries of the list.
        f.Lintervalos = fRotuloIntervalos(f);
    }
    pFijarVisible(f);
}

void pOPTaFormEmbalse(std::int16_t n, FormEmbalse& f) {
    if (n < 1 || n > gNumEmbalses || n > gEmbalses.ultimo()) return;
    const tEmbalse& e = gEmbalses[n];
    f.CBnombre.texto = e.nombre;
    f.TBprioridad.pCargar(e.prioridad);
    f.TBvolIni.pCargar(e.volInicial);
    // The flag blanks the target and intermediate rows. Spill node, data columns and seepage are
    // not loaded at all in this mode.
    pCargarMeses(f, e, true);
    pCargarCurva(f, e, 2);
    pFijarVisible(f);
}

// Adds up two independent losses: 2 when some period has evaporation, 3 for seepage. The result is
// 0, 2, 3 or 5, and 5 means both.
std::int16_t fTipoPerdidas(const tEmbalse& e, bool conInfiltracion) {
    std::int16_t tipo = 0;
    for (int i = 1; i <= gPeriodosAnio && i <= e.evaporacionMes.ultimo(); ++i)
        if (e.evaporacionMes[i] != 0) tipo = 2;
    // Seepage counts only with an aquifer, an action and at least one coefficient other than 0; an
    // aquifer chosen with all three at 0 adds nothing.
    if (conInfiltracion && e.accionInfiltracion > 0 && e.acuiferoInfiltracion > 0 &&
        (e.coefInfiltracion[1] != 0 || e.coefInfiltracion[2] != 0 || e.coefInfiltracion[3] != 0))
        tipo = static_cast<std::int16_t>(tipo + 3);
    return tipo;
}

bool pFormAFISEmbalse(std::int16_t n, const FormEmbalse& f) {
    if (n < 1) return false;
    const bool riesgo = gOpRiesgo != 0;
    pCrecer(n);
    // Taken after `pCrecer`, so that the element exists and the reference is not made before the
    // array is resized.
    tEmbalse& e = gEmbalses[n];
    e.nombre = fAgregando() ? f.TBnombre.texto : f.CBnombre.texto;
    // A reservoir keeps the model node it has; a number is assigned only while the record holds 0.
    if (e.nudo == 0) e.nudo = fNudoModeloNuevo();
    e.nudoVertido = fNudoVertidoElegido(f);
    e.colAportacion = f.CBcolAporta.fValor();
    e.colEvaporacion = f.CBcolEvapo.fValor();
    e.prioridad = f.TBprioridad.fEntero();
    for (int i = 0; i < 3; ++i) e.coefInfiltracion[i + 1] = f.TBcoefInf[i].fValor();
    e.acuiferoInfiltracion = f.CBacuiInfiltra.fValor();
    e.accionInfiltracion = f.CBaeInfiltra.fValor();
    e.volInicial = f.TBvolIni.fValor();
    e.volMaxSueltas = f.TBVolMaxSueltas.fValor();
    pGuardarMeses(f, e, false);
    // Works from the record, so the evaporation, the aquifer, the action and the coefficients have
    // to be stored before this call.
    e.tipoPerdidas = fTipoPerdidas(e, true);
    pGuardarCurva(f, e, 1);
    // Needs the final node number, so it comes after the node has been assigned.
    pFijarMapa(n);
    if (riesgo) {
        pCrecerRiesgo(n);
        // Entries beyond `kMaxIntervalosEmb` are not stored, which keeps the writes below inside
        // the width set by `pCrecerRiesgo`.
        const auto cuenta = static_cast<long>(std::min<std::size_t>(f.LBintervalos.items.size(), kMaxIntervalosEmb));
        gNumIntervalosEmb[n] = static_cast<std::int16_t>(cuenta);
        // The intervals passed their box's check (0 to 100, whole); a risk level the
        // field cannot hold keeps the record's value.
        for (long k = 1; k <= cuenta; ++k)
            gIntervalosEmb(n, k) =
                fEnteroDeCampo(fNumeroInicial(f.LBintervalos.items[static_cast<std::size_t>(k - 1)])).value_or(0);
        for (int k = 1; k <= kNivelesRiesgo; ++k)
            if (const auto nivel = fEnteroDeCampo(f.MSFlexGrid4.fValor(1, k))) gNivelesRiesgoEmb(n, k) = *nivel;
        gVolIniRiesgo[n] = f.TBvolIniRiesgo.fValor();
    }
    if (fAgregando()) pNombreNuevoNudo(f);
    return false;
}

bool pFormAoptEmbalse(std::int16_t n, const FormEmbalse& f) {
    if (n < 1) return false;
    pCrecer(n);
    tEmbalse& e = gEmbalses[n];
    e.nombre = fAgregando() ? f.TBnombre.texto : f.CBnombre.texto;
    if (e.nudo == 0) e.nudo = fNudoModeloNuevo();
    e.prioridad = f.TBprioridad.fEntero();
    e.volInicial = f.TBvolIni.fValor();
    pGuardarMeses(f, e, true);
    // Seepage is left out in this mode, so the loss type can only be 0 or 2, whatever the stored
    // coefficients say.
    e.tipoPerdidas = fTipoPerdidas(e, false);
    pGuardarCurva(f, e, 2);
    pFijarMapa(n);
    if (fAgregando()) pNombreNuevoNudo(f);
    return false;
}

// ---------------------------------------------------------------- network numbering

long fRedDeEmbalse(std::int16_t n) {
    // Model numbers skip the final nodes, so a network position less the final nodes met so far
    // gives the model number. With one final node among the first four, network node 4 is model
    // node 3.
    long finales = 0;
    for (long j = 1; j <= fUltimoRed(); ++j) {
        const std::int16_t tipo = gTipoNudoRed(0, j);
        if (fTipoNudoFinal(tipo)) ++finales;
        // Tested after the count above, which has to see each node of the network, not just those
        // of type 2.
        if (tipo != 2) continue;
        const long m = j - finales;
        if (m <= gEmbalseDeNudo.ultimo() && gEmbalseDeNudo[m] == n) return j;
    }
    return 0;
}

// The drawing comes first and the record's own node is the fallback; an n outside the array gives
// 0.
std::int16_t fNudoModeloDeEmbalse(std::int16_t n) {
    if (const long j = fRedDeEmbalse(n); j > 0) return fNudoModeloDeRed(j);
    return n >= 1 && n <= gEmbalses.ultimo() ? gEmbalses[n].nudo : std::int16_t{0};
}

// Gives the last network node its model number: with 8 nodes, and 2 from `fNudosFinalesHasta`, the
// result is 6. It holds only while the new node is the last one.
std::int16_t fNudoModeloNuevo() {
    const long j = gNumNudosPorClase[10];
    return static_cast<std::int16_t>(j - fNudosFinalesHasta(j));
}

// ---------------------------------------------------------------- activation

void pLlenarListasEmbalse(FormEmbalse& f, bool agregar) {
    f.CBacuiInfiltra.items = {fTexto(36)};
    // Run while the list has just its first entry, to disable the seepage controls and clear the
    // calculator. The aquifers added next keep position a equal to aquifer a.
    pElegirAcuiferoEmbalse(f, 0);
    f.CBaeInfiltra.items = {fTexto(35)};
    f.CBaeInfiltra.pElegir(0);
    for (long a = 1; a <= gNumAcuiferos && a <= gAcuiferos.ultimo(); ++a)
        f.CBacuiInfiltra.items.push_back(gAcuiferos[a].nombre);

    // Spill nodes: every model node by its number; a new reservoir, the last node
    // drawn, comes last under its new name.
    f.CBnudoVertidos.items.clear();
    f.nudosVertido.clear();
    // When adding, the last node is left out of the loop, as its name is still only in the form;
    // it is appended afterwards.
    const long ultimo = fUltimoRed() - (agregar ? 1 : 0);
    for (long j = 1; j <= ultimo; ++j) {
        const std::int16_t m = fNudoModeloDeRed(j);
        // Nodes without a model number cannot be stored as a spill node. Skipping them in both
        // lists keeps the positions of the two in step.
        if (m == 0) continue;
        // Two numberings meet here: the reservoir map goes by model node m, the names by network
        // node j.
        const std::int16_t r = m <= gEmbalseDeNudo.ultimo() ? gEmbalseDeNudo[m] : std::int16_t{0};
        std::string nombre;
        if (r > 0 && r <= gNumEmbalses && r <= gEmbalses.ultimo()) nombre = gEmbalses[r].nombre;
        else if (j <= gNombresNudosModelo.ultimo()) nombre = gNombresNudosModelo[j];
        f.CBnudoVertidos.items.push_back(nombre);
        f.nudosVertido.push_back(m);
    }
    f.CBnudoVertidos.pElegir(-1);
    if (agregar) {
        f.CBnudoVertidos.items.push_back(f.TBnombre.texto);
        f.nudosVertido.push_back(fNudoModeloNuevo());
        // A new reservoir starts out spilling at its own node.
        f.CBnudoVertidos.pElegir(static_cast<int>(f.CBnudoVertidos.items.size()) - 1);
    }

    // Without a data file the list holds one explanatory text and is disabled along with its
    // label; with one, entry k is column k of the file and entry 0 stands for none.
    auto columnas = [](ListaOpciones& l, bool& etiqueta, const std::string& archivo, long cuenta,
                       const Arreglo<std::string>& nombres) {
        if (!archivo.empty()) {
            l.items = {fTexto(35)};
            for (long k = 1; k <= cuenta && k <= nombres.ultimo(); ++k) l.items.push_back(nombres[k]);
        } else {
            l.items = {fTexto(3281)};
        }
        l.pElegir(0);
        l.habilitada = etiqueta = !archivo.empty();
    };
    columnas(f.CBcolAporta, f.LcolAportaHabilitada, gArchAportaciones, gNumSeriesApo, gNombresSeriesApo);
    columnas(f.CBcolEvapo, f.LcolEvapoHabilitada, gArchEvaporacion, gNumSeriesEvapo, gNombresSeriesEvapo);
}

void pNuevoEmbalse(FormEmbalse& f) { f.TBVolMaxSueltas.pCargar(1000); }

void pVertidoDeCopia(FormEmbalse& f, std::int16_t copiado) {
    if (copiado < 1 || copiado > gNumEmbalses || copiado > gEmbalses.ultimo()) return;
    const tEmbalse& e = gEmbalses[copiado];
    // A reservoir that spills at its own node hands on that habit and not the number: the copy
    // points to its own new node. Any other spill node is left as copied.
    if (e.nudoVertido != 0 && e.nudoVertido == e.nudo) pCargarVertido(f, fNudoModeloNuevo());
}

void pElegirAcuiferoEmbalse(FormEmbalse& f, int a) {
    // An aquifer chosen again shows the action it had.
    const int antes = f.CBacuiInfiltra.indice;
    // The action is saved under the aquifer being left, before the list is refilled, and brought
    // back only after the new entries are in place.
    if (antes != a) f.memoria.pGuardar("CBacuiInfiltra", antes, {&f.CBaeInfiltra});
    f.CBacuiInfiltra.pElegir(a);
    const bool hay = a >= 1 && a <= gNumAcuiferos && a <= gAcuiferos.ultimo();
    if (hay) {
        const tAcuifero& q = gAcuiferos[a];
        f.CBaeInfiltra.items = {fTexto(35)};
        for (long k = 1; k <= q.numAcciones && k <= q.nombresAcciones.ultimo(); ++k)
            f.CBaeInfiltra.items.push_back(q.nombresAcciones[k]);
        f.CBaeInfiltra.pElegir(0);
        if (antes != a) f.memoria.fDevolver("CBacuiInfiltra", a, {&f.CBaeInfiltra});
    } else {
        // Without an aquifer the calculator has nothing to work with, so its volume and result are
        // cleared; the action list is only disabled.
        f.tbVolFiltra.pCargarTexto("");
        f.Lfiltra = fRotuloFiltraVacio();
    }
    f.infiltracionHabilitada = hay;
    f.CBaeInfiltra.habilitada = hay;
    f.tbVolFiltra.habilitada = hay;
    for (CajaTexto& c : f.TBcoefInf) c.habilitada = hay;
}

void pAjustarModoEmbalse(FormEmbalse& f) {
    bool sim = gModo == "Sim";
    // In any other mode the form is left exactly as it is.
    if (!sim && gModo != "Opti") return;
    f.frVertidosVisible = f.frColumnasVisible = f.frInfiltracionVisible = f.LvolMaxSueltasVisible = sim;
    f.TBVolMaxSueltas.visible = sim;
    // The risk controls need both a simulation case and the risk option.
    f.riesgoHabilitado = sim && gOpRiesgo != 0;
    f.Lintervalos = fRotuloIntervalos(f);
    f.Lprioridad = fTexto(sim ? 845 : 7);
}

// ---------------------------------------------------------------- tables

bool fFilaBloqueadaEmbalse(int tabla, int fila, bool opti) {
    if (tabla == 1) return fila == kFilaVolInt || (opti && fila == kFilaVolObj);
    if (tabla == 2) return opti && fila == kFilaCota;
    return false;
}

void pRecalcularIntermedios(CeldasGrilla& g) {
    // A number still being typed counts as leaving its cell will read it.
    const auto valor = [&g](int f, int c) { return fValorTecleado(g, f, c).value_or(g.fValor(f, c)); };
    for (int c = 1; c < g.fCols(); ++c) {
        // A target of 80 and a minimum of 20 give 50. All columns are redone, not just the one
        // edited.
        const double medio = (valor(kFilaVolObj, c) + valor(kFilaVolMin, c)) / 2;
        g.pFijarValor(kFilaVolInt, c, medio, fTextoCeldaSegunAncho(medio));
    }
}

bool pSalirCeldaEmbalse(int tabla, CeldasGrilla& g, int fila, int col, bool opti) {
    // Headings and locked rows are accepted unread, so moving through them changes nothing and
    // shows no message.
    if (fila < 1 || col < 1 || fFilaBloqueadaEmbalse(tabla, fila, opti)) return true;
    const auto leido = fValorTecleado(g, fila, col);
    if (!leido) pMensaje1362();
    // An unreadable entry becomes 0 and still goes through the checks below, which may raise it to
    // a neighbour's value.
    double v = leido.value_or(0.0);
    if (tabla == 1) {
        // The next row below and above that takes part in the month's order.
        int abajo = 0, arriba = 0;
        // The intermediate row is passed over, and in an optimisation case the target row too,
        // leaving the maximum and the minimum as direct neighbours.
        if (fila == kFilaVolMax) abajo = opti ? kFilaVolMin : kFilaVolObj;
        if (fila == kFilaVolObj) abajo = kFilaVolMin, arriba = kFilaVolMax;
        if (fila == kFilaVolMin) arriba = opti ? kFilaVolMax : kFilaVolObj;
        // The cell is moved to the limit it breaks: with a maximum of 100 and a minimum of 20, a
        // target of 120 becomes 100 and one of 10 becomes 20.
        if (abajo != 0 && g.fValor(abajo, col) > v) {
            pMensaje1362();
            v = g.fValor(abajo, col);
        }
        if (arriba != 0 && g.fValor(arriba, col) < v) {
            pMensaje1362();
            v = g.fValor(arriba, col);
        }
        g.pFijarValor(fila, col, v, fTextoCeldaSegunAncho(v));
        // Must follow the write above, as the averages are read from the grid.
        if (!opti && (fila == kFilaVolObj || fila == kFilaVolMin)) pRecalcularIntermedios(g);
    } else if (tabla == 2) {
        // Each curve row may not fall from left to right. Between 5 and 9, a typed 3 becomes 5 and
        // a typed 12 becomes 9.
        if (col > 1 && g.fValor(fila, col - 1) > v) {
            pMensaje1362();
            v = g.fValor(fila, col - 1);
        }
        // A point not yet filled on the right reads as 0: the curve is filled from its
        // last point towards its first, or pasted whole.
        if (col < kPuntosCurva) {
            const double derecha = g.fValor(fila, col + 1);
            if (derecha < v) {
                pMensaje1362();
                v = derecha;
            }
        }
        g.pFijarValor(fila, col, v, fTextoCeldaSegunAncho(v, 5));
    } else {
        g.pFijarValor(fila, col, v, fTextoCeldaSegunAncho(v));
    }
    // True only if the entry could be read and was kept as typed; any correction gives false.
    return leido && v == *leido;
}

// ---------------------------------------------------------------- calculators

double fFiltracion(double a, double b, double c, double v) { return a + b * std::pow(v, c); }

std::string fRotuloFiltracion(const FormEmbalse& f) {
    const double p = fFiltracion(f.TBcoefInf[0].fValor(), f.TBcoefInf[1].fValor(), f.TBcoefInf[2].fValor(),
                                 f.tbVolFiltra.fValor());
    return "V=                    " + fTexto(3283) + fFormaFija(p, 2);
}

std::string fRotuloFiltraVacio() { return "V=                      " + fTexto(3282); }

ParCurva fParCurva(int indice) {
    // Each pair is the input row and the output row of the curve table.
    static constexpr ParCurva kPares[6] = {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
    if (indice < 0 || indice > 5) return {};
    return kPares[indice];
}

std::optional<double> fInterpolarCurva(const CeldasGrilla& g, int entrada, int salida, double x) {
    // The points up to the last one that holds a value.
    int ultimo = 0;
    // Columns at the end that hold only zeros are taken as not filled in; zeros before the last
    // filled point still count.
    for (int p = 1; p <= kPuntosCurva && p < g.fCols(); ++p)
        for (int r = 1; r <= 3; ++r)
            if (g.fValor(r, p) != 0) ultimo = p;
    if (ultimo < 2) return std::nullopt;
    // If no point reaches x, the last segment is used, so a value beyond the curve is extrapolated
    // from it.
    int fin = ultimo;
    for (int p = 1; p <= ultimo; ++p)
        if (g.fValor(entrada, p) >= x) {
            fin = p;
            break;
        }
    // A segment needs a point on its left, so an x at or below the first point uses the segment
    // from 1 to 2.
    if (fin < 2) fin = 2;
    const double x0 = g.fValor(entrada, fin - 1), x1 = g.fValor(entrada, fin);
    const double y0 = g.fValor(salida, fin - 1), y1 = g.fValor(salida, fin);
    // From (10, 100) to (20, 300) the slope is 20, and x = 15 gives 300 + 300 - 400 = 200. Two
    // equal inputs would divide by zero; slope 0 returns the right-hand value instead.
    const double pendiente = x1 == x0 ? 0.0 : (y1 - y0) / (x1 - x0);
    return pendiente * x + (y1 - x1 * pendiente);
}

std::string fRotuloParSinValor(int indice, bool opti) {
    // These four pairs use row 1 of the curve, which is blank in an optimisation case; only pairs
    // 3 and 5 do without it.
    if (opti && (indice == 0 || indice == 1 || indice == 2 || indice == 4)) return "?=                 ¿= ";
    static const char* kPares[6] = {"CS", "CV", "SC", "SV", "VC", "VS"};
    if (indice < 0 || indice > 5) return {};
    const std::string par = kPares[indice];
    return par.substr(0, 1) + "=                 " + par.substr(1, 1) + "= ";
}

void pInterpolarTabla(FormEmbalse& f) {
    const int i = f.cbVariable.indice;
    const ParCurva par = fParCurva(i);
    if (par.entrada == 0) return;
    // The label is set without a number first, so when the curve has fewer than two points the old
    // result does not stay on screen.
    f.lValor = fRotuloParSinValor(i, false);
    if (const auto y = fInterpolarCurva(f.MSFlexGrid2, par.entrada, par.salida, f.tbX.fValor()))
        f.lValor += fFormaFija(*y, 2);
}

// ---------------------------------------------------------------- intervals

std::string fTextoIntervalo(const std::string& texto) {
    // Pads on the left to three characters, so "5" becomes "  5" and "100" stays. The sort and the
    // search for duplicates both rely on this one form.
    const std::string t = "  " + texto;
    return t.substr(t.size() - 3);
}

std::optional<MensajeCampo> fBotonIntervalo(FormEmbalse& f, int boton) {
    auto& lista = f.LBintervalos;
    const int elegido = lista.indice;
    // Button 0 adds, 1 replaces and 2 removes; the last two need a selected entry.
    if ((boton == 1 || boton == 2) && elegido < 0)
        return MensajeCampo{.texto = 1470, .titulo = 1351, .icono = Icono::Informacion};
    if (boton == 2) {
        lista.items.erase(lista.items.begin() + elegido);
    } else {
        // The box's text as leaving it reads it: a click that comes before the box is
        // left must not take "30,5" for 30.
        const auto leido = fNumeroTecleado(f.TBintervalos.texto);
        if (!leido) return MensajeCampo{1362};
        const double v = *leido;
        if (v < 0 || v > 100) return MensajeCampo{.texto = 1472, .icono = Icono::Informacion};
        if (!fNumeroEntero(v)) return MensajeCampo{kMensajeEntero};
        const std::string t = fTextoIntervalo(fFormaFija(v, 0));
        if (std::find(lista.items.begin(), lista.items.end(), t) != lista.items.end())
            return MensajeCampo{.texto = 1471, .titulo = 1351, .icono = Icono::Informacion};
        // The limit applies to adding only, since a replacement leaves the number of entries as it
        // was.
        if (boton == 0 && static_cast<long>(lista.items.size()) >= kMaxIntervalosEmb)
            return MensajeCampo{.texto = 1478, .titulo = 1351, .icono = Icono::Informacion};
        // The old entry goes only after every check has passed, so a refused value leaves the list
        // whole.
        if (boton == 1) lista.items.erase(lista.items.begin() + elegido);
        lista.items.push_back(t);
        std::sort(lista.items.begin(), lista.items.end());
    }
    // Sorting and removing move the entries, so the old position would point at another interval.
    lista.pElegir(-1);
    f.Lintervalos = fRotuloIntervalos(f);
    return std::nullopt;
}

std::string fRotuloIntervalos(const FormEmbalse& f) {
    return fTexto(820) + fFormaConSigno(static_cast<std::int64_t>(f.LBintervalos.items.size()));
}

namespace {
constexpr int kRecomendados[kNivelesRiesgo] = {1, 5, 10, 25, 50, 75, 90, 95, 99};
}  // namespace

void pValoresRecomendados(FormEmbalse& f) {
    // The table is kept whole before it is overwritten, which is what lets `pQuitarRecomendados`
    // undo the change.
    f.nivelesAntes = f.MSFlexGrid4;
    for (int k = 1; k <= kNivelesRiesgo; ++k)
        f.MSFlexGrid4.pFijarTexto(1, k, " " + std::to_string(kRecomendados[k - 1]));
}

void pQuitarRecomendados(FormEmbalse& f) {
    if (!f.nivelesAntes) return;
    // A single level edited since then stops the undo, so the user's own figures are not replaced.
    for (int k = 1; k <= kNivelesRiesgo; ++k)
        if (f.MSFlexGrid4.fTexto(1, k) != " " + std::to_string(kRecomendados[k - 1])) return;
    const TablaTexto& t = *f.nivelesAntes;
    for (int k = 1; k <= kNivelesRiesgo && k < t.fCols(); ++k) {
        // A cell that had a stored value gets both the value and its text back, so a figure shown
        // rounded does not lose its precision.
        if (const auto v = t.fValorGuardado(1, k)) f.MSFlexGrid4.pCargar(1, k, *v, t.fTexto(1, k));
        else f.MSFlexGrid4.pFijarTexto(1, k, t.fTexto(1, k));
    }
    // Dropping the copy makes a second call do nothing.
    f.nivelesAntes.reset();
}

// ---------------------------------------------------------------- checks

ControlCampo fValidarVolIni(const std::string& texto) {
    ControlCampo r;
    double v = fNumeroInicial(texto);
    // A negative volume is replaced by 0 along with the message; there is no upper limit here, as
    // the comparison with the maximum is made in `fControlesAceptarEmbalse`.
    if (v < 0) {
        r.mensaje = MensajeCampo{.texto = 1474};
        v = 0;
    }
    r.texto = " " + fFormaGeneral(v);
    return r;
}

ControlCampo fValidarIntervalo(const std::string& texto, const std::string& anterior) {
    ControlCampo r;
    double v = fNumeroInicial(texto);
    // The two refusals differ: a fraction brings back the text the box had before, while a whole
    // number outside 0 to 100 is replaced by 0.
    if (!fNumeroEntero(v)) return {MensajeCampo{kMensajeEntero}, anterior};
    if (v < 0 || v > 100) {
        r.mensaje = MensajeCampo{.texto = 1472, .icono = Icono::Informacion};
        v = 0;
    }
    r.texto = fFormaFija(v, 0);
    return r;
}

bool fControlesAceptarEmbalse(const FormEmbalse& f) {
    // The initial volume is compared with the limits of the last period of the year, which is the
    // last column of the table.
    const int ultimo = f.MSFlexGrid1.fCols() - 1;
    const double vini = f.TBvolIni.fValor();
    const double vmax = f.MSFlexGrid1.fValor(kFilaVolMax, ultimo);
    const double vmin = f.MSFlexGrid1.fValor(kFilaVolMin, ultimo);
    // The maximum is tested first, and only the first failure is shown.
    for (auto [fuera, texto] : {std::pair{vmax < vini, 1475}, std::pair{vmin > vini, 1476}}) {
        if (!fuera) continue;
        pMostrarMensajeCampo(MensajeCampo{.texto = texto});
        return false;
    }
    const bool opti = fOpti();
    // An optimisation case shows no target or intermediate volumes: they take no
    // part in its order.
    auto volumen = [&f, opti](int r, int c) {
        return opti && (r == kFilaVolObj || r == kFilaVolInt) ? 0.0 : f.MSFlexGrid1.fValor(r, c);
    };
    auto curva = [&f](int r, int c) { return f.MSFlexGrid2.fValor(r, c); };
    auto niveles = [&f](int r, int c) { return f.MSFlexGrid4.fValor(r, c); };
    const bool riesgo = !opti && gOpRiesgo != 0;
    auto orden = fControlarOrdenTabla(volumen, 1, 1, 4, 1, ultimo, opti);
    // Each table is checked only if those before it were in order, so the user gets one message at
    // a time.
    if (!orden) orden = fControlarOrdenTabla(curva, 2, 1, 3, 1, kPuntosCurva, opti);
    if (!orden && riesgo) orden = fControlarOrdenTabla(niveles, 2, 1, 1, 1, kNivelesRiesgo, opti);
    if (orden) {
        pMostrarMensajeCampo(*orden);
        return false;
    }
    if (riesgo)
        for (int k = 1; k <= kNivelesRiesgo; ++k) {
            // Whole numbers in the risk file: a fraction is refused, never rounded.
            const double v = f.MSFlexGrid4.fValor(1, k);
            // The level has to fit the 16-bit field of the record. `pFormAFISEmbalse` would
            // silently keep the old value for one that does not, so it is refused here with a
            // message.
            if (const CampoNumero nivel = fCampoEntero16(-32768); !nivel.fToma(v)) {
                pMostrarMensajeCampo(fMensajeRechazo(nivel, v));
                return false;
            }
        }
    return true;
}

}  // namespace velk
