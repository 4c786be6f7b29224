/*
 * Keeps the numbering of a case's elements consistent between its records, the flat lists and the
 * drawing. Intakes exist twice, inside each demand (`gUsos[d].tomas[k]`) and in the flat list
 * `gTomas`, whose entries name their demand and position; one group of functions copies between
 * the two forms and closes gaps after a removal. Another group rotates monthly series when the
 * first month changes, and a third builds maps from old to new node numbers and applies them to
 * the records. The last functions tie drawn intake lines to intakes, by list entry in a simulation
 * and by rank among the demand's lines in an optimisation. Almost everything works on the shared
 * global tables, with indices from 1, so the counts must be current before a call.
 */
#include "core/case/operaciones.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/dibujo.h"
#include "core/case/nudos_de_registros.h"
#include "core/case/tablas.h"

namespace velk {

// Appends after `ultimo` and moves the caller's counter on to the new element. The array grows by
// one only when it is full: with `ultimo` 5 and an upper bound of 5 it is extended to 6, and
// `gNumElemLista` is raised to 6 if it was lower. When there is room already, `gNumElemLista` is
// left alone.
void pAgregarALista(std::int16_t& ultimo, const std::string& nombre, std::int16_t numero, std::int16_t clase) {
    const long siguiente = static_cast<long>(ultimo) + 1;
    if (siguiente > gListaElementos.ultimo()) {
        gListaElementos.redimPreservar(siguiente);
        if (siguiente > gNumElemLista) gNumElemLista = static_cast<std::int16_t>(siguiente);
    }
    gListaElementos[siguiente] = tElementoLista{nombre, numero, clase};
    ultimo = static_cast<std::int16_t>(siguiente);
}

// Answers the list position of an element, or -99 when there is none. Classes below 20 are matched
// by class and number. From 20 on, the list number itself is composed of the digits of `numero`
// followed by those of `clase - 20`, and the class field is not compared: number 12 of class 23
// gives "123", which is looked for as -123.
std::int16_t fPosicionEnLista(std::int16_t clase, std::int16_t numero) {
    const long n = std::min<long>(gNumElemLista, gListaElementos.ultimo());
    if (clase < 20) {
        for (long i = 1; i <= n; ++i)
            if (gListaElementos[i].clase == clase && gListaElementos[i].numero == numero)
                return static_cast<std::int16_t>(i);
        return -99;
    }
    const std::string texto = std::to_string(numero) + std::to_string(clase - 20);
    long long v = 0;
    if (!fLeerEntero(texto, v)) return -99;
    // Only classes 20 and 51 are stored with a positive number; the others from 20 up are
    // negative. The sign keeps apart elements whose joined digits could be equal.
    const long long buscado = (clase == 20 || clase == 51) ? v : -v;
    for (long i = 1; i <= n; ++i) {
        const auto& e = gListaElementos[i];
        if (e.nombre.empty() && e.clase == 0) continue;  // not an element
        if (e.numero == buscado) return static_cast<std::int16_t>(i);
    }
    return -99;
}

namespace {

// Copies the fields of an intake that the flat list carries (not its demand, its
// position or its losses coefficient).
void pCopiarToma(const tToma& de, tToma& a) {
    a.nombre = de.nombre;
    a.nudoToma = de.nudoToma;
    a.cotaToma = de.cotaToma;
    a.volAnual = de.volAnual;
    a.prioridad = de.prioridad;
    a.indicadorAlarma = de.indicadorAlarma;
    a.periodoIndicador = de.periodoIndicador;
    a.coefRetorno = de.coefRetorno;
    a.coefConsumo = de.coefConsumo;
    a.retorno = de.retorno;
    a.coefRestriccion = de.coefRestriccion;
    for (long m = 1; m <= gPeriodosAnio; ++m) a.volMes[m] = de.volMes[m];
}

// A fresh flat-list entry that keeps only its demand, position and name.
void pLimpiarEntrada(tToma& t) {
    // Starting from a default record clears each field not named here, so a field added to the
    // intake later is reset as well unless it is carried over explicitly.
    tToma limpia;
    limpia.uso = t.uso;
    limpia.posicionEnUso = t.posicionEnUso;
    limpia.nombre = t.nombre;
    t = limpia;
}

// Checks that demand and position can be used as indices. It does not compare `k` with the
// demand's `numTomas`, because `pTomasListaAMatriz` may be about to raise that count.
bool fTomaValida(std::int16_t d, std::int16_t k) {
    return d >= 1 && d <= gNumUsos && d <= gUsos.ultimo() && k >= 1 && k <= gMaxTomasUso && k <= kMaxTomasUso;
}

}  // namespace

// Refreshes the flat list from the demands without changing its order: each entry's own `uso` and
// `posicionEnUso` decide which intake is copied into it. Those two fields must therefore be set
// beforehand; `pListarTomas` is the one that assigns them anew.
void pTomasMatrizALista() {
    if (gNumUsos <= 0 || gNumTomas <= 0) return;
    if (gTomas.ultimo() < gNumTomas) gTomas.redimPreservar(gNumTomas);
    for (long i = 0; i <= gNumTomas; ++i) pLimpiarEntrada(gTomas[i]);
    for (long i = 1; i <= gNumTomas; ++i) {
        tToma& entrada = gTomas[i];
        // An entry whose demand was never assigned has nothing to copy.
        if (!fTomaValida(entrada.uso, entrada.posicionEnUso)) continue;
        pCopiarToma(gUsos[entrada.uso].tomas[entrada.posicionEnUso], entrada);
    }
}

// Rebuilds the list in demand order and gives each entry its demand and position. With 2 intakes
// in demand 1 and 3 in demand 2, entry 4 becomes demand 2, position 2. `gNumTomas` is read but not
// updated; the array is sized for the larger of it and the real total, so the filling loop stays
// within bounds even when the two differ.
void pListarTomas() {
    long total = 0;
    for (long d = 1; d <= gNumUsos; ++d) total += std::min<long>(gUsos[d].numTomas, kMaxTomasUso);
    if (gNumUsos <= 0 || gNumTomas <= 0) return;
    if (gTomas.ultimo() < std::max<long>(gNumTomas, total)) gTomas.redimPreservar(std::max<long>(gNumTomas, total));
    for (long i = 0; i <= gNumTomas; ++i) pLimpiarEntrada(gTomas[i]);
    long i = 0;
    for (long d = 1; d <= gNumUsos; ++d) {
        const long n = std::min<long>(gUsos[d].numTomas, kMaxTomasUso);
        for (long k = 1; k <= n; ++k) {
            ++i;
            tToma& entrada = gTomas[i];
            entrada.uso = static_cast<std::int16_t>(d);
            entrada.posicionEnUso = static_cast<std::int16_t>(k);
            pCopiarToma(gUsos[d].tomas[k], entrada);
        }
    }
}

// Copies the list entries back into their demands, the reverse of `pTomasMatrizALista`. The walk
// stops at the first entry whose demand lies above `gNumUsos`; entries before it that name no
// usable demand are dropped from the list and `gNumTomas` shrinks with them. If the second of 5
// entries has demand 0, entries 1, 3, 4 and 5 become 1 to 4.
void pTomasListaAMatriz() {
    if (gTomas.ultimo() < gNumTomas) gTomas.redimPreservar(gNumTomas);
    std::vector<long> quedan;  // entries kept, in order
    long i = 1;
    for (; i <= gNumTomas; ++i) {
        const tToma& entrada = gTomas[i];
        const std::int16_t d = entrada.uso, k = entrada.posicionEnUso;
        if (d > gNumUsos) break;
        if (!fTomaValida(d, k)) continue;  // an intake line of no demand: dropped
        quedan.push_back(i);
        tUso& uso = gUsos[d];
        // The count only grows here, to reach the highest position seen. A demand that has lost
        // intakes must have had its `numTomas` lowered before, as `pQuitarTomaDeUso` does.
        if (uso.numTomas < k) uso.numTomas = k;
        tToma& toma = uso.tomas[k];
        pCopiarToma(entrada, toma);
    }
    // Entries after the end of the walk stay as they are.
    for (; i <= gNumTomas; ++i) quedan.push_back(i);
    if (static_cast<long>(quedan.size()) == gNumTomas) return;
    // Compact the list so that no real intake falls outside the reduced count.
    Arreglo<tToma> tomas(static_cast<long>(quedan.size()));
    long j = 0;
    for (long de : quedan) tomas[++j] = gTomas[de];
    gTomas = std::move(tomas);
    gNumTomas = static_cast<std::int16_t>(quedan.size());
}

// Removes intake `k` of demand `d` by moving the later ones down a place, together with their
// columns in `gGrupoIsoToma`. Removing 2 of 4 turns 3 into 2 and 4 into 3, and `numTomas` becomes
// 3. List entries pointing above `k` are lowered to match; the list keeps its length, and an entry
// naming `k` itself is not touched.
void pQuitarTomaDeUso(std::int16_t d, std::int16_t k) {
    if (!fTomaValida(d, k)) return;
    tUso& u = gUsos[d];
    const long n = std::min<long>(u.numTomas, kMaxTomasUso);
    if (k > n) return;
    auto cerrar = [d, k, n](auto& m) {
        if (m.ultimo1() < d) return;
        for (long j = k; j < n && j + 1 <= m.ultimo2(); ++j) m(d, j) = m(d, j + 1);
    };
    for (long j = k; j < n; ++j) {
        u.tomas[j] = u.tomas[j + 1];
        // The copied record still carries its former position, so it has to be rewritten to agree
        // with its new slot.
        u.tomas[j].posicionEnUso = static_cast<std::int16_t>(j);
    }
    cerrar(gGrupoIsoToma);
    --u.numTomas;
    for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i)
        if (gTomas[i].uso == d && gTomas[i].posicionEnUso > k) --gTomas[i].posicionEnUso;
}

// Adapts the flat list to the removal of demand `d`. Entries of that demand get 0 and 0, which
// `fTomaValida` rejects, so the next `pTomasListaAMatriz` drops them; entries of later demands
// move down by one, as the demands themselves do.
void pQuitarUsoDeTomas(std::int16_t d) {
    for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i) {
        tToma& t = gTomas[i];
        if (t.uso == d) t.uso = t.posicionEnUso = 0;
        else if (t.uso > d) --t.uso;
    }
}

// For each place `l` of the year that starts in `nuevo`, gives the place the same month had in the
// year that started in `anterior`. From October (10) to January (1) with 12 periods, `l` = 1 is
// month 1, and (1 - 10) wrapped to 3, plus 1, gives 4: January was the fourth month. `periodos`
// must be above 0.
Arreglo<std::int16_t> fPosicionesRotadas(std::int16_t anterior, std::int16_t nuevo, std::int16_t periodos) {
    Arreglo<std::int16_t> s(periodos);
    for (long l = 1; l <= periodos; ++l) {
        const long mes = (nuevo - 1 + l - 1) % periodos + 1;
        // In C++ the remainder of a negative number is negative or zero, so `periodos` is added
        // and the remainder taken again to land in 0 to `periodos` - 1.
        s[l] = static_cast<std::int16_t>(((mes - anterior) % periodos + periodos) % periodos + 1);
    }
    return s;
}

namespace {

// Reads from a copy, because writing in place would overwrite months that are still to be moved.
// Only the places covered by `s` change; anything stored after them stays.
void pRotar(tMeses& t, const Arreglo<std::int16_t>& s) {
    const tMeses copia = t;
    for (long l = 1; l <= s.ultimo(); ++l) t[l] = copia[s[l]];
}

void pRotarFila(Matriz<double>& m, long fila, const Arreglo<std::int16_t>& s) {
    if (fila > m.ultimo1() || m.ultimo2() < s.ultimo()) return;
    std::vector<double> copia(static_cast<std::size_t>(s.ultimo()) + 1);
    for (long l = 1; l <= s.ultimo(); ++l) copia[static_cast<std::size_t>(l)] = m(fila, l);
    for (long l = 1; l <= s.ultimo(); ++l) m(fila, l) = copia[static_cast<std::size_t>(s[l])];
}

}  // namespace

// Reorders the monthly data of the case in memory for a new first month, with one rotation table
// for all series. It does nothing when a month lies outside 1 to `gPeriodosAnio`. It does not
// record the new first month, and a second call with the same arguments would rotate the data
// again.
void pRotarMeses(std::int16_t anterior, std::int16_t nuevo) {
    const std::int16_t p = gPeriodosAnio;
    if (anterior == nuevo || p < 1 || p > kMaxPeriodosAnio) return;
    if (anterior < 1 || anterior > p || nuevo < 1 || nuevo > p) return;
    const auto s = fPosicionesRotadas(anterior, nuevo, p);
    // Any mode other than "Opti" counts as simulation here, whereas `fEntradasSinLinea` asks for
    // exactly "Sim".
    const bool sim = gModo != "Opti";

    for (long i = 1; i <= gNumEmbalses; ++i) {
        tEmbalse& e = gEmbalses[i];
        pRotar(e.volMaxMes, s);
        if (sim) pRotar(e.volObjetivoMes, s);
        pRotar(e.volMinMes, s);
        pRotar(e.evaporacionMes, s);
    }
    for (long j = 1; j <= gNumCondu1; ++j) {
        pRotar(gCondu1[j].volMinMes, s);
        pRotar(gCondu1[j].volMaxMes, s);
        if (!sim && gCondu1[j].indCoste == 2) pRotarFila(gCostesMesCondu1, j, s);
    }
    if (sim) {
        for (long j = 1; j <= gNumCondu2; ++j) {
            pRotar(gCondu2[j].volMinMes, s);
            pRotar(gCondu2[j].volMaxMes, s);
        }
        for (long j = 1; j <= gNumCondu3; ++j) {
            pRotar(gCondu3[j].volMinMes, s);
            pRotar(gCondu3[j].volMaxMes, s);
        }
        for (long j = 1; j <= gNumCondu4; ++j) {
            pRotar(gCondu4[j].volMinMes, s);
            pRotar(gCondu4[j].volMaxMes, s);
        }
    }
    for (long d = 1; d <= gNumUsos; ++d) {
        tUso& u = gUsos[d];
        pRotar(u.volMes, s);  // the annual total at P + 1 stays
        if (!sim) {
            pRotarFila(gDemandaMensual, d, s);
        } else {
            const long n = std::min<long>(u.numTomas, kMaxTomasUso);
            for (long k = 1; k <= n; ++k) pRotar(u.tomas[k].volMes, s);
        }
    }
    if (sim) {
        // The flat list holds its own copy of the monthly volumes. Were it not rotated along with
        // the demands, the next copy between the two forms would bring the old order back.
        for (long i = 1; i <= gNumTomas && i <= gTomas.ultimo(); ++i) pRotar(gTomas[i].volMes, s);
        for (long c = 1; c <= gNumCentrales; ++c) pRotar(gCentrales[c].volObjetivoMes, s);
        pRotarMesesAcuiferos(s);
    }
}

// Replaces a node number by its entry in the map. Numbers outside the map, 0 included, are kept,
// while an entry of 0 in the map clears the reference.
void pMapearNudo(std::int16_t& v, const Arreglo<std::int16_t>& mapa) {
    if (v >= 1 && v <= mapa.ultimo()) v = mapa[v];
}

// Changes the node fields of the records in place through the pointers the walk hands out. Fields
// of origin `Propio` are skipped and keep their number; `pMapearNudosModelo`, in contrast, maps
// every field it is handed.
void pMapearNudosDeRegistros(const Arreglo<std::int16_t>& mapa) {
    pRecorrerNudosDeRegistros([&](const CampoNudo& c, const NudoDeRegistro& r) {
        if (c.origen != OrigenNudo::Propio) pMapearNudo(*r.nudo, mapa);
    });
}

void pMapearExtremosDeLineas(const Arreglo<std::int16_t>& mapa) {
    pRecorrerNudosDeRegistros([&](const CampoNudo& c, const NudoDeRegistro& r) {
        if (c.claseLinea != 0) pMapearNudo(*r.nudo, mapa);
    });
}

// Takes a snapshot of the node kinds, with an unused element at 0 so that indices equal network
// numbers. With a snapshot from before an edit, `fNumeracionModelo` can still work out the former
// numbering afterwards.
std::vector<std::int16_t> fTiposNudosRed() {
    const long red = fUltimoRed();
    std::vector<std::int16_t> tipos(static_cast<std::size_t>(std::max<long>(red, 0)) + 1, 0);
    for (long j = 1; j <= red; ++j) tipos[static_cast<std::size_t>(j)] = gTipoNudoRed(0, j);
    return tipos;
}

// Numbers the network nodes as the model does: first those that are not final, in order, then the
// final ones (kind 4). Kinds 0, 4, 2 for nodes 1, 2, 3 give the numbers 1, 3, 2. A node with a
// negative kind takes no number and leaves no gap.
Arreglo<std::int16_t> fNumeracionModelo(const std::vector<std::int16_t>& tipos) {
    const long red = static_cast<long>(tipos.size()) - 1;
    Arreglo<std::int16_t> numero(std::max<long>(red, 0));
    long k = 0;
    for (long j = 1; j <= red; ++j)
        if (tipos[static_cast<std::size_t>(j)] != 4 && tipos[static_cast<std::size_t>(j)] >= 0)
            numero[j] = static_cast<std::int16_t>(++k);
    for (long j = 1; j <= red; ++j)
        if (tipos[static_cast<std::size_t>(j)] == 4) numero[j] = static_cast<std::int16_t>(++k);
    return numero;
}

Arreglo<std::int16_t> fNumeracionModelo() { return fNumeracionModelo(fTiposNudosRed()); }

// Builds the map from old to new model numbers by passing through the network numbers: old model
// number, old network node, new network node (`mapaRed`), new model number. With `antes` 1, 2, 3,
// the middle node removed (`mapaRed` 1, 0, 2) and `despues` 1, 2, the result is 1, 0, 2, where 0
// marks the removed node. Nodes beyond the end of `mapaRed` keep their network number.
Arreglo<std::int16_t> fMapaModelo(const Arreglo<std::int16_t>& antes, const Arreglo<std::int16_t>& despues,
                                  const Arreglo<std::int16_t>& mapaRed) {
    long tope = 0;
    for (long s = 1; s <= antes.ultimo(); ++s) tope = std::max<long>(tope, antes[s]);
    Arreglo<std::int16_t> mapa(tope);
    for (long m = 1; m <= tope; ++m) mapa[m] = static_cast<std::int16_t>(m);
    for (long s = 1; s <= antes.ultimo(); ++s) {
        if (antes[s] < 1) continue;
        const long t = s <= mapaRed.ultimo() ? mapaRed[s] : s;
        mapa[antes[s]] = t >= 1 && t <= despues.ultimo() ? despues[t] : std::int16_t{0};
    }
    return mapa;
}

bool fMapaCambia(const Arreglo<std::int16_t>& mapa) {
    for (long m = 1; m <= mapa.ultimo(); ++m)
        if (mapa[m] != m) return true;
    return false;
}

void pMapearNudosModelo(const Arreglo<std::int16_t>& mapa) {
    if (!fMapaCambia(mapa)) return;
    pRecorrerNudosDeRegistros([&](const CampoNudo&, const NudoDeRegistro& r) { pMapearNudo(*r.nudo, mapa); });
    // The reservoir at each model node moves with its node.
    const Arreglo<std::int16_t> embalses = gEmbalseDeNudo;
    // The old places are all cleared before any is filled. In a single loop, clearing a later
    // place could erase a reservoir just moved there.
    for (long m = 1; m <= std::min(mapa.ultimo(), embalses.ultimo()); ++m) gEmbalseDeNudo[m] = 0;
    for (long m = 1; m <= std::min(mapa.ultimo(), embalses.ultimo()); ++m) {
        const long a = mapa[m];
        // A node mapped to 0 is gone, so its reservoir is not entered again.
        if (a < 1 || embalses[m] == 0) continue;
        if (a > gEmbalseDeNudo.ultimo()) gEmbalseDeNudo.redimPreservar(a);
        gEmbalseDeNudo[a] = embalses[m];
    }
}

// Renumbers the network so that final nodes (kind 4) come last, and reorders the drawing tables to
// match. Answers true only when some node changed its number; the node counts are refreshed in
// either case. `gNumNudosPorClase` and `gNumEmbalses` must be up to date when it is called.
bool pNumerarNudosModelo() {
    gNumNudosFinales = 0;
    gNumNudos = 0;
    gNumNudosRed = static_cast<std::int16_t>(gNumNudosPorClase[1] + gNumNudosPorClase[2] + gNumNudosPorClase[4] +
                                             gNumNudosPorClase[10]);
    const long red = gNumNudosRed;
    Arreglo<std::int16_t> nuevo(red);
    long numero = 0;
    for (long i = 1; i <= red; ++i)
        if (gTipoNudoRed(0, i) != 4) nuevo[i] = static_cast<std::int16_t>(++numero);
    const long noFinales = numero;
    for (long i = 1; i <= red; ++i)
        if (gTipoNudoRed(0, i) == 4) nuevo[i] = static_cast<std::int16_t>(++numero);
    // The nodes that are not final include the reservoirs, which are counted apart. With 10
    // network nodes, 2 of them final and 3 reservoirs, `gNumNudos` is 5 and `gNumNudosFinales` is
    // 2.
    gNumNudos = static_cast<std::int16_t>(noFinales - gNumEmbalses);
    gNumNudosFinales = static_cast<std::int16_t>(red - noFinales);

    bool igual = true;
    for (long i = 1; i <= red; ++i) igual = igual && nuevo[i] == i;
    if (igual) return false;

    // New drawing index of every drawn node: the non-final nodes first, in order.
    const long nudos = gNumNudosDibujo;
    // Only drawn nodes of class 10 have a network number to look up in `gTipoNudoRed`; the other
    // classes stay in the first group. This reads the live tables, so both passes over `indice`
    // must finish before those tables are rewritten.
    auto fEsFinal = [&](long j) { return gClaseNudo[j] == 10 && gTipoNudoRed(0, gNroNudoEnClase[j]) == 4; };
    Arreglo<std::int16_t> indice(nudos);
    long k = 0;
    for (long j = 1; j <= nudos; ++j)
        if (!fEsFinal(j)) indice[j] = static_cast<std::int16_t>(++k);
    for (long j = 1; j <= nudos; ++j)
        if (fEsFinal(j)) indice[j] = static_cast<std::int16_t>(++k);

    // The loop below writes to places it has yet to read, so the values come from a full copy of
    // the drawing tables.
    const TablasDibujo antes = gTablasDibujo;
    for (long j = 1; j <= nudos; ++j) {
        const long n = indice[j];
        gClaseNudo[n] = antes.gClaseNudo[j];
        gCoordNudos(1, n) = antes.gCoordNudos(1, j);
        gCoordNudos(2, n) = antes.gCoordNudos(2, j);
        gColorNudo[n] = antes.gColorNudo[j];
        gNumLineasEnNudo(1, n) = antes.gNumLineasEnNudo(1, j);
        gNumLineasEnNudo(2, n) = antes.gNumLineasEnNudo(2, j);
        // Two numberings meet here: `indice` is the place in the drawing and `nuevo` the network
        // number. Only class 10 nodes carry a network number; the others keep the number within
        // their class.
        gNroNudoEnClase[n] = antes.gClaseNudo[j] == 10 ? nuevo[antes.gNroNudoEnClase[j]] : antes.gNroNudoEnClase[j];
        gEtiqNudoTexto[n] = antes.gEtiqNudoTexto[j];
        gEtiqNudoVisible[n] = antes.gEtiqNudoVisible[j];
        gEtiqNudoPos(1, n) = antes.gEtiqNudoPos(1, j);
        gEtiqNudoPos(2, n) = antes.gEtiqNudoPos(2, j);
        gEtiqNudoColor[n] = antes.gEtiqNudoColor[j];
        gEtiqNudoEstilo[n] = antes.gEtiqNudoEstilo[j];
        gEtiqNudoTamano[n] = antes.gEtiqNudoTamano[j];
        gEtiqNudoFuente[n] = antes.gEtiqNudoFuente[j];
    }
    // The network nodes' names and kinds follow their new numbers.
    if (gNombresNudosModelo.ultimo() < red) gNombresNudosModelo.redimPreservar(red);
    const Arreglo<std::string> nombres = gNombresNudosModelo;
    for (long i = 1; i <= red; ++i) {
        gNombresNudosModelo[nuevo[i]] = nombres[i];
        gTipoNudoRed(0, nuevo[i]) = antes.gTipoNudoRed(0, i);
        gTipoNudoRed(1, nuevo[i]) = antes.gTipoNudoRed(1, i);
    }
    for (long l = 1; l <= gNumLineasDibujo; ++l)
        for (long e = 1; e <= 2; ++e) {
            const long j = antes.gMzInciLineasDibujo(e, l);
            // Line ends hold drawing indices, so they follow `indice` and not `nuevo`. An end
            // outside the drawn nodes is left as it is.
            if (j >= 1 && j <= nudos) gMzInciLineasDibujo(e, l) = indice[j];
        }

    // The records keep their numbers: they name the nodes by model number, the
    // nodes that are not final in their order and the final nodes after them, which
    // is what this numbering gives the drawing.
    // Rank of each number among the non-reservoir nodes, before and after.
    Arreglo<std::int16_t> rangoAntes(red), rangoDespues(red);
    for (long i = 1, r = 0, q = 0; i <= red; ++i) {
        if (antes.gTipoNudoRed(0, i) != 2) rangoAntes[i] = static_cast<std::int16_t>(++r);
        if (gTipoNudoRed(0, i) != 2) rangoDespues[i] = static_cast<std::int16_t>(++q);
    }
    const Arreglo<std::string> nombresNudos = gNombresNudos;
    for (long i = 1; i <= red; ++i) {
        // `gNombresNudos` has no places for reservoirs (kind 2), so names move by rank. Kinds 4,
        // 2, 0 become numbers 3, 1, 2: the ranks before are 1, none, 2, and the ranks after by new
        // number are none, 1, 2. The name at 1 goes to 2 and the name at 2 to 1. A reservoir has
        // rank 0 and is skipped by the test below.
        const long de = rangoAntes[i], a = rangoDespues[nuevo[i]];
        if (de >= 1 && de <= nombresNudos.ultimo() && a >= 1 && a <= gNombresNudos.ultimo())
            gNombresNudos[a] = nombresNudos[de];
    }
    return true;
}

namespace {

long fTomasDeUso(long d) { return std::clamp<long>(gUsos[d].numTomas, 0, kMaxTomasUso); }

bool fEsTomaDeRegistros(long d, long k) {
    return d >= 1 && d <= gNumUsos && d <= gUsos.ultimo() && k >= 1 && k <= fTomasDeUso(d);
}

bool fOptimizacion(std::string_view modo) { return modo == "Opti"; }

bool fEsLineaToma(long linea) {
    return linea >= 1 && linea <= gNumLineasDibujo && linea <= gClaseLinea.ultimo() && gClaseLinea[linea] == 10;
}

// The demand at the end of a drawn intake line, as the save's topology step takes
// it; 0 when the line ends on none.
long fUsoAlFinal(long linea) {
    const long b = gMzInciLineasDibujo(2, linea);
    if (b < 1 || b > gNumNudosDibujo || b > gNroNudoEnClase.ultimo()) return 0;
    const long d = gNroNudoEnClase[b];
    return d >= 1 && d <= gNumUsos && d <= gUsos.ultimo() ? d : 0;
}

// Whether intake line `linea` starts at the network node demand `d` of an
// optimisation case takes its water from.
bool fDesdeNudoDeUso(long linea, long d) {
    const long a = gMzInciLineasDibujo(1, linea);
    if (a < 1 || a > gNumNudosDibujo || a > gClaseNudo.ultimo() || a > gNroNudoEnClase.ultimo()) return false;
    return gClaseNudo[a] == 10 && gNroNudoEnClase[a] == gUsos[d].nudoTomaOpt;
}

// Whether intake line `a` stands before intake line `b` of demand `d` in an
// optimisation case: a line from the demand's node first, then the lower number
// within the class, then the earlier drawn.
bool fAntesEnUso(long a, long b, long d) {
    // The final comparison by line index settles equal numbers, so two different lines never tie
    // and `fTomaDeLineaOpti` gives each line of a demand its own position.
    const bool desdeA = fDesdeNudoDeUso(a, d), desdeB = fDesdeNudoDeUso(b, d);
    if (desdeA != desdeB) return desdeA;
    if (gNroLineaEnClase[a] != gNroLineaEnClase[b]) return gNroLineaEnClase[a] < gNroLineaEnClase[b];
    return a < b;
}

// The position is one more than the number of lines of the same demand that stand before this one.
// For lines numbered 4, 2 and 7, where only 7 starts at the demand's node, 7 gets position 1, 2
// gets 2 and 4 gets 3.
TomaEnUso fTomaDeLineaOpti(long linea) {
    const long d = fUsoAlFinal(linea);
    if (d == 0) return {};
    long posicion = 1;
    for (long i = 1; i <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++i)
        if (i != linea && gClaseLinea[i] == 10 && fUsoAlFinal(i) == d && fAntesEnUso(i, linea, d)) ++posicion;
    return {static_cast<std::int16_t>(d), static_cast<std::int16_t>(posicion)};
}

}  // namespace

TomaEnUso fTomaDeLinea(long linea) { return fTomaDeLinea(linea, gModo); }

// Answers the demand and position a drawn line stands for, or an empty pair. In a simulation the
// line's number within its class is an index into `gTomas`, and the entry found must name an
// intake that the demand's records really have.
TomaEnUso fTomaDeLinea(long linea, std::string_view modo) {
    if (!fEsLineaToma(linea)) return {};
    if (fOptimizacion(modo)) return fTomaDeLineaOpti(linea);
    const long n = gNroLineaEnClase[linea];
    if (n < 1 || n > gNumTomas || n > gTomas.ultimo()) return {};
    const tToma& t = gTomas[n];
    if (!fEsTomaDeRegistros(t.uso, t.posicionEnUso)) return {};
    return {t.uso, t.posicionEnUso};
}

long fLineaDeToma(std::int16_t uso, std::int16_t posicion) { return fLineaDeToma(uso, posicion, gModo); }

// Inverse of `fTomaDeLinea`, found by trying the intake lines in drawing order; 0 means none. In
// an optimisation a position is a rank among lines and may exceed the demand's `numTomas`, so it
// is only required to be at least 1.
long fLineaDeToma(std::int16_t uso, std::int16_t posicion, std::string_view modo) {
    if (fOptimizacion(modo) ? uso < 1 || uso > gNumUsos || posicion < 1 : !fEsTomaDeRegistros(uso, posicion)) return 0;
    const TomaEnUso buscada{uso, posicion};
    for (long i = 1; i <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++i)
        if (gClaseLinea[i] == 10 && fTomaDeLinea(i, modo) == buscada) return i;
    return 0;
}

long fOrdenDeToma(std::int16_t uso, std::int16_t posicion) { return fOrdenDeToma(uso, posicion, gModo); }

// Place of an intake when counting demand by demand, 0 if it does not exist. With 2 and 3 intakes
// in the first two demands, position 2 of demand 3 is 2 + 2 + 3 = 7. An optimisation counts one
// intake per demand, so the order is the demand number.
long fOrdenDeToma(std::int16_t uso, std::int16_t posicion, std::string_view modo) {
    if (fOptimizacion(modo)) return uso >= 1 && uso <= gNumUsos && posicion == 1 ? uso : 0;
    if (!fEsTomaDeRegistros(uso, posicion)) return 0;
    long orden = posicion;
    for (long d = 1; d < uso; ++d) orden += fTomasDeUso(d);
    return orden;
}

TomaEnUso fTomaEnOrden(long orden) { return fTomaEnOrden(orden, gModo); }

// Inverse of `fOrdenDeToma`: subtracts the count of each demand until the rest fits. Order 7 with
// counts 2, 3 and 4 leaves 5, then 2, which is position 2 of demand 3. An order beyond the last
// intake gives an empty pair.
TomaEnUso fTomaEnOrden(long orden, std::string_view modo) {
    if (orden < 1) return {};
    if (fOptimizacion(modo)) return orden <= gNumUsos ? TomaEnUso{static_cast<std::int16_t>(orden), 1} : TomaEnUso{};
    for (long d = 1; d <= std::min<long>(gNumUsos, gUsos.ultimo()); ++d) {
        if (orden <= fTomasDeUso(d)) return {static_cast<std::int16_t>(d), static_cast<std::int16_t>(orden)};
        orden -= fTomasDeUso(d);
    }
    return {};
}

// Finds the index in `gTomas` of an intake, preferring the number of the line that draws it.
// Answers 0 in an optimisation, where lines are not tied to list entries.
long fEntradaDeToma(std::int16_t uso, std::int16_t posicion) {
    if (fOptimizacion(gModo)) return 0;
    if (const long l = fLineaDeToma(uso, posicion); l != 0) return gNroLineaEnClase[l];
    // An intake no line draws (its row lost from the drawing, or the intake a
    // conversion gave a demand that had no intake line) keeps the entry that names it.
    if (!fEsTomaDeRegistros(uso, posicion)) return 0;
    for (long i = 1; i <= std::min<long>(gNumTomas, gTomas.ultimo()); ++i)
        if (gTomas[i].uso == uso && gTomas[i].posicionEnUso == posicion) return i;
    return 0;
}

// Marks the list entries that some intake line uses as its number, then collects the rest in list
// order. An entry only needs an existing demand and a position of at least 1; the position is not
// compared with the demand's count.
std::vector<long> fEntradasSinLinea() {
    std::vector<long> r;
    if (gModo != "Sim") return r;
    const long tomas = std::min<long>(gNumTomas, gTomas.ultimo());
    std::vector<bool> dibujada(static_cast<std::size_t>(std::max<long>(tomas, 0)) + 1, false);
    for (long i = 1; i <= std::min<long>(gNumLineasDibujo, gClaseLinea.ultimo()); ++i)
        if (gClaseLinea[i] == 10 && gNroLineaEnClase[i] >= 1 && gNroLineaEnClase[i] <= tomas)
            dibujada[static_cast<std::size_t>(gNroLineaEnClase[i])] = true;
    for (long i = 1; i <= tomas; ++i) {
        const tToma& t = gTomas[i];
        if (!dibujada[static_cast<std::size_t>(i)] && t.uso >= 1 && t.uso <= gNumUsos && t.uso <= gUsos.ultimo() &&
            t.posicionEnUso >= 1)
            r.push_back(i);
    }
    return r;
}

std::int16_t fTomasSinLinea(std::int16_t uso) {
    std::int16_t n = 0;
    for (long i : fEntradasSinLinea())
        if (gTomas[i].uso == uso) ++n;
    return n;
}

// Compares names only, so a line is left out as soon as any intake of any demand has its name. A
// label shared by several unmatched lines appears once for each of them.
std::vector<std::string> fTomasSinNombre() {
    std::unordered_set<std::string> nombres;
    for (long d = 1; d <= gNumUsos; ++d) {
        const long n = std::min<long>(gUsos[d].numTomas, kMaxTomasUso);
        for (long k = 1; k <= n; ++k) nombres.insert(gUsos[d].tomas[k].nombre);
    }
    std::vector<std::string> r;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == 10 && !nombres.count(gEtiqLineaTexto[i])) r.push_back(gEtiqLineaTexto[i]);
    return r;
}

// Fills `gTomaDeLinea` with an intake number for each drawn intake line; other lines keep 0.
// Numbers are given in three passes of falling certainty: the intake already joined and of the
// same name, then a free intake of the same name, then a number without an intake. The order
// matters: matching by name first could take an intake that belongs to another line of that name.
void pComprobarTomas() {
    gTomaDeLinea.redim(gNumLineasDibujo);
    // The name of each intake in the order demand by demand, and the places that
    // carry each name, in that order.
    std::vector<const std::string*> nombreEn(1, nullptr);
    std::unordered_map<std::string, std::vector<std::int16_t>> porNombre;
    std::int16_t p = 0;
    for (long d = 1; d <= gNumUsos; ++d) {
        const long n = fTomasDeUso(d);
        for (long k = 1; k <= n; ++k) {
            ++p;
            nombreEn.push_back(&gUsos[d].tomas[k].nombre);
            porNombre[gUsos[d].tomas[k].nombre].push_back(p);
        }
    }
    // Each intake goes to one line: two lines of one number would be one element
    // twice, which the reading refuses.
    std::vector<bool> dada(static_cast<std::size_t>(p) + 1, false);
    const auto dar = [&](long i, std::int16_t q) {
        gTomaDeLinea[i] = q;
        dada[static_cast<std::size_t>(q)] = true;
    };
    // First the intake a line was joined to, when it carries the line's name: two
    // intakes of one name each keep their own line.
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        const TomaEnUso t = fTomaDeLinea(i);
        const auto q = static_cast<std::int16_t>(fOrdenDeToma(t.uso, t.posicion));
        // Lines of other classes also pass through here; they yield an empty pair and so order 0,
        // and are skipped.
        if (q < 1 || static_cast<std::size_t>(q) >= nombreEn.size()) continue;
        if (*nombreEn[static_cast<std::size_t>(q)] == gEtiqLineaTexto[i] && !dada[static_cast<std::size_t>(q)]) dar(i, q);
    }
    // Then by name: the first intake of the line's name not given to a line yet.
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        if (gClaseLinea[i] != 10 || gTomaDeLinea[i] != 0) continue;
        const auto it = porNombre.find(gEtiqLineaTexto[i]);
        if (it == porNombre.end()) continue;
        for (std::int16_t q : it->second)
            if (!dada[static_cast<std::size_t>(q)]) {
                dar(i, q);
                break;
            }
    }
    // A line whose name matches no intake left keeps the number it had, so that the
    // case can be read and saved again, unless another line has that number; then it
    // takes the next number above every intake and every line. The message below
    // reports it. An intake that no line draws is no such fault: the highest line's
    // number is then below the intake count.
    bool sinToma = false;
    std::unordered_set<long> usados;
    std::int16_t maximo = 0;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == 10 && gTomaDeLinea[i] != 0) {
            usados.insert(gTomaDeLinea[i]);
            maximo = std::max(maximo, gTomaDeLinea[i]);
        }
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        if (gClaseLinea[i] != 10 || gTomaDeLinea[i] != 0) continue;
        sinToma = true;
        std::int16_t n = gNroLineaEnClase[i];
        if (n == 0 || usados.count(n)) {
            n = std::max(maximo, p);
            // The increment happens inside the test, so the search starts one above the larger of
            // `maximo` and the intake count `p`. With `maximo` 5 and `p` 6 the first number tried
            // is 7. The limit of 32767 keeps the 16-bit number from overflowing.
            while (n < 32767 && usados.count(++n)) {
            }
        }
        gTomaDeLinea[i] = n;
        usados.insert(n);
        maximo = std::max(maximo, n);
    }
    // Besides a line without an intake, two mismatches with `gNumTomas` are reported: a line
    // number above it, and a total of the demands' intakes that differs from it. The message only
    // informs; the numbers assigned above stay in `gTomaDeLinea`.
    if (sinToma || maximo > gNumTomas || p != gNumTomas)
        fMensaje("Problema en la asignación de las tomas.  Controle los valores existentes en el archivo de datos "
                 "físicos.",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
}

}  // namespace velk
