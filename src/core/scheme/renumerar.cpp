#include "core/scheme/renumerar.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/lineas_de_elementos.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

namespace {

using Orden = Arreglo<std::int16_t>;

// A full order and its inverse: orden[k] is the old number of the new number k,
// nuevo[old] the new number of the old one.
struct Permutacion {
    long n = 0;
    Orden orden;
    Orden nuevo;
};

Permutacion fPermutacion(const Orden& orden, long n) {
    Permutacion p;
    p.n = n;
    p.orden.redim(n);
    p.nuevo.redim(n);
    for (long k = 1; k <= n; ++k) {
        p.orden[k] = orden[k];
        p.nuevo[orden[k]] = static_cast<std::int16_t>(k);
    }
    return p;
}

// A reference to an old number becomes the new number; 0 and numbers outside the
// renumbered range stay.
void pMapear(std::int16_t& v, const Permutacion& p) {
    if (v >= 1 && v <= p.n) v = p.nuevo[v];
}

// A programming fault like the drawing's: the dialog proposes only the class's own
// elements, each once.
constexpr int kOrdenNoValido = 2624;

std::string fConBlanco(long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

// Moves entries 1..n of a table to their new places (entry k takes old entry orden[k]).
template <class A>
void pPermutar(A& a, const Permutacion& p) {
    if (a.ultimo() < p.n) return;
    std::vector<std::decay_t<decltype(a[1])>> copia;
    copia.reserve(static_cast<std::size_t>(p.n) + 1);
    copia.push_back(a[0]);
    for (long i = 1; i <= p.n; ++i) copia.push_back(a[i]);
    for (long k = 1; k <= p.n; ++k) a[k] = copia[static_cast<std::size_t>(p.orden[k])];
}

// Moves rows 1..n of a table whose first index is the element.
template <class T>
void pPermutarFilas(Matriz<T>& m, const Permutacion& p) {
    if (m.ultimo1() < p.n) return;
    const Matriz<T> copia = m;
    for (long k = 1; k <= p.n; ++k)
        for (long j = 0; j <= m.ultimo2(); ++j) m(k, j) = copia(p.orden[k], j);
}

// ---------------------------------------------------------------------------------
// Tables kept by other parts of the system, keyed by or holding element numbers.
// Each one follows its elements here; a table that does not exist yet has its place.

// Per-element tables outside the records: optimisation values, iso-priority groups,
// risk data, the returns of the demands of an optimisation case and the series file
// entries of the inflows of an optimisation case (`gArchivosPrn` at
// `gAportacionesReservadas` + number).
void pRenumerarTablasDeElementos(std::int16_t clase, const Permutacion& p) {
    switch (clase) {
        case kClaseCondu1: pPermutarFilas(gCostesMesCondu1, p); break;
        case kClaseCentrales:
            pPermutar(gGrupoIsoCentral, p);
            pPermutar(gValorRiesgoCentral, p);
            break;
        case kClaseBombeos: pPermutar(gGrupoIsoBombeo, p); break;
        case kClaseEmbalses:
            pPermutar(gNumIntervalosEmb, p);
            pPermutarFilas(gIntervalosEmb, p);
            pPermutar(gVolIniRiesgo, p);
            pPermutarFilas(gNivelesRiesgoEmb, p);
            break;
        case kClaseUsos:
            pPermutarFilas(gDemandaMensual, p);
            pPermutarFilas(gGrupoIsoToma, p);
            pPermutar(gCoefRestUso, p);
            pPermutarFilas(gVolNivelesUso, p);
            pPermutarFilas(gProbNivelesUso, p);
            break;
        case kClaseAportaciones:
            if (gModo == "Opti") {
                const long base = gAportacionesReservadas;
                if (base + p.n <= gArchivosPrn.ultimo()) {
                    const auto copia = gArchivosPrn;
                    for (long k = 1; k <= p.n; ++k) gArchivosPrn[base + k] = copia[base + p.orden[k]];
                }
            }
            break;
        default: break;
    }
}

// The data kept per entry of the flat element list (the economic functions) follows
// the list's entries: `desde[q]` is the old position of the entry now at position q,
// `anterior` the list before.
void pRenumerarDatosDeLista(const std::vector<tElementoLista>& anterior, const Orden& desde) {
    pSeguirPosiciones(anterior, desde);
}

// ---------------------------------------------------------------------------------
// The flat element list: the entries of the renumbered class keep the list positions
// the class has, in the new order, with their new numbers.

std::int16_t fClaseLista(std::int16_t clase) {
    switch (clase) {
        case kClaseAcuiferos: return 11;
        case kClaseAportaciones: return 7;
        case kClaseBombeos: return 12;
        case kClaseCentrales: return 9;
        case kClaseEmbalses: return 1;
        case kClaseRecargas: return 10;
        case kClaseRetornos: return 13;
        case kClaseUsos: return 8;
        default:
            if (clase >= kClaseCondu1 && clase <= kClaseCondu5)
                return static_cast<std::int16_t>(clase - kClaseCondu1 + 2);
            return 0;
    }
}

void pReordenarLista(std::int16_t clase, const Permutacion& p) {
    const long total = std::min<long>(gNumElemLista, gListaElementos.ultimo());
    const std::int16_t c = fClaseLista(clase);
    if (c == 0 || total < 1) return;
    Orden desde(total);
    for (long q = 0; q <= total; ++q) desde[q] = static_cast<std::int16_t>(q);
    std::vector<tElementoLista> anterior;
    for (long q = 0; q <= total; ++q) anterior.push_back(gListaElementos[q]);
    // The demands carry their pumping entries (class 14) and their intakes (class 15,
    // number -(10 x demand + position)).
    std::vector<std::int16_t> clases{c};
    if (clase == kClaseUsos) clases = {8, 14, 15};
    bool cambio = false;
    for (std::int16_t cl : clases) {
        std::vector<long> posiciones;
        for (long q = 1; q <= total; ++q)
            if (gListaElementos[q].clase == cl) posiciones.push_back(q);
        struct Entrada {
            long clave;
            long posicion;
            tElementoLista e;
        };
        std::vector<Entrada> entradas;
        for (long q : posiciones) {
            tElementoLista e = gListaElementos[q];
            long clave = e.numero;
            if (cl == 15) {
                std::int16_t d = static_cast<std::int16_t>(-e.numero / 10);
                const long k = -e.numero % 10;
                pMapear(d, p);
                e.numero = static_cast<std::int16_t>(-(10 * d + k));
                clave = 10L * d + k;
            } else {
                pMapear(e.numero, p);
                clave = e.numero;
            }
            entradas.push_back({clave, q, e});
        }
        std::stable_sort(entradas.begin(), entradas.end(),
                         [](const Entrada& a, const Entrada& b) { return a.clave < b.clave; });
        for (std::size_t r = 0; r < posiciones.size(); ++r) {
            const long q = posiciones[r];
            if (gListaElementos[q] != entradas[r].e || entradas[r].posicion != q) cambio = true;
            gListaElementos[q] = entradas[r].e;
            desde[q] = static_cast<std::int16_t>(entradas[r].posicion);
        }
    }
    if (cambio) pRenumerarDatosDeLista(anterior, desde);
}

// ---------------------------------------------------------------------------------
// Model-node references. The model nodes are the class-10 numbers of the network
// nodes; a renumbering of reservoirs or of plain nodes gives drawn network nodes
// other class-10 numbers, and every record that names a node follows.

// The network nodes by class-10 number: 1..count.
long fNumNudosRed() {
    long red = 0;
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        if (gClaseNudo[i] == 10) red = std::max<long>(red, gNroNudoEnClase[i]);
    red = std::max<long>(red, gNumNudosRed);
    return std::min<long>(red, gTipoNudoRed.ultimo2());
}

// Keeps the drawn network nodes in the table in the order of their class-10 numbers
// (the redraw reads a network node's kind at its running count): the network nodes
// take the table positions they had, sorted by number; the other nodes stay.
void pOrdenarNudosRed() {
    const long nudos = gNumNudosDibujo;
    std::vector<long> posiciones;
    for (long i = 1; i <= nudos; ++i)
        if (gClaseNudo[i] == 10) posiciones.push_back(i);
    std::vector<long> porNumero = posiciones;
    std::stable_sort(porNumero.begin(), porNumero.end(),
                     [](long a, long b) { return gNroNudoEnClase[a] < gNroNudoEnClase[b]; });
    if (porNumero == posiciones) return;
    Orden indice(nudos);
    for (long i = 1; i <= nudos; ++i) indice[i] = static_cast<std::int16_t>(i);
    for (std::size_t r = 0; r < posiciones.size(); ++r) indice[porNumero[r]] = static_cast<std::int16_t>(posiciones[r]);

    const TablasDibujo antes = gTablasDibujo;
    for (long j = 1; j <= nudos; ++j) {
        const long n = indice[j];
        gClaseNudo[n] = antes.gClaseNudo[j];
        gNroNudoEnClase[n] = antes.gNroNudoEnClase[j];
        gCoordNudos(1, n) = antes.gCoordNudos(1, j);
        gCoordNudos(2, n) = antes.gCoordNudos(2, j);
        gColorNudo[n] = antes.gColorNudo[j];
        gNumLineasEnNudo(1, n) = antes.gNumLineasEnNudo(1, j);
        gNumLineasEnNudo(2, n) = antes.gNumLineasEnNudo(2, j);
        gEtiqNudoTexto[n] = antes.gEtiqNudoTexto[j];
        gEtiqNudoVisible[n] = antes.gEtiqNudoVisible[j];
        gEtiqNudoPos(1, n) = antes.gEtiqNudoPos(1, j);
        gEtiqNudoPos(2, n) = antes.gEtiqNudoPos(2, j);
        gEtiqNudoColor[n] = antes.gEtiqNudoColor[j];
        gEtiqNudoEstilo[n] = antes.gEtiqNudoEstilo[j];
        gEtiqNudoTamano[n] = antes.gEtiqNudoTamano[j];
        gEtiqNudoFuente[n] = antes.gEtiqNudoFuente[j];
    }
    for (long l = 1; l <= gNumLineasDibujo; ++l)
        for (long e = 1; e <= 2; ++e) {
            const long j = antes.gMzInciLineasDibujo(e, l);
            if (j >= 1 && j <= nudos) gMzInciLineasDibujo(e, l) = indice[j];
        }
}

// Gives the drawn network nodes new class-10 numbers (`mapa`: old number -> new)
// and moves with them what is kept by class-10 number: kind and variant, model-node
// name; then every node reference of the records, which go by model number, and the
// node table order.
void pAplicarMapaNudos(const Orden& mapa) {
    const Arreglo<std::int16_t> antes = fNumeracionModelo();
    const long red = mapa.ultimo();
    const Matriz<std::int16_t> tipos = gTipoNudoRed;
    for (long s = 1; s <= red; ++s) {
        gTipoNudoRed(0, mapa[s]) = tipos(0, s);
        gTipoNudoRed(1, mapa[s]) = tipos(1, s);
    }
    if (gNombresNudosModelo.ultimo() < red) gNombresNudosModelo.redimPreservar(red);
    const Arreglo<std::string> nombres = gNombresNudosModelo;
    for (long s = 1; s <= red; ++s) gNombresNudosModelo[mapa[s]] = nombres[s];
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        if (gClaseNudo[i] == 10) pMapearNudo(gNroNudoEnClase[i], mapa);
    pMapearNudosModelo(fMapaModelo(antes, fNumeracionModelo(), mapa));
    pOrdenarNudosRed();
}

// The class-10 numbers of the network nodes of the given kinds, in number order.
std::vector<long> fNudosRedDeTipo(long red, bool embalses) {
    std::vector<long> s;
    for (long i = 1; i <= red; ++i)
        if ((gTipoNudoRed(0, i) == 2) == embalses) s.push_back(i);
    return s;
}

// ---------------------------------------------------------------------------------
// The drawing: which drawn symbols and lines carry the class's numbers.

bool fHayDibujo() { return gNumNudosDibujo > 0 || gNumLineasDibujo > 0; }

// Every number 1..n has a drawn symbol of the node class (or a line of the line
// class); otherwise the message names the first number without one.
bool fDibujoCompleto(bool nudo, std::int16_t claseDibujo, long n) {
    if (!fHayDibujo()) return true;
    std::vector<bool> hay(static_cast<std::size_t>(n) + 1, false);
    const long total = nudo ? gNumNudosDibujo : gNumLineasDibujo;
    for (long i = 1; i <= total; ++i) {
        const std::int16_t c = nudo ? gClaseNudo[i] : gClaseLinea[i];
        const std::int16_t v = nudo ? gNroNudoEnClase[i] : gNroLineaEnClase[i];
        if (c == claseDibujo && v >= 1 && v <= n) hay[static_cast<std::size_t>(v)] = true;
    }
    for (long k = 1; k <= n; ++k)
        if (!hay[static_cast<std::size_t>(k)]) {
            fMensaje(std::string(nudo ? "Problema en la renumeración del tipo de nudo "
                                      : "Problema en la renumeración del tipo de línea ") +
                         fConBlanco(claseDibujo) + "-" + fConBlanco(k),
                     Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return false;
        }
    return true;
}

void pRenumerarNudosDibujo(std::int16_t claseDibujo, const Permutacion& p) {
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        if (gClaseNudo[i] == claseDibujo) pMapear(gNroNudoEnClase[i], p);
}

void pRenumerarLineasDibujo(std::int16_t claseDibujo, const Permutacion& p) {
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        if (gClaseLinea[i] == claseDibujo) pMapear(gNroLineaEnClase[i], p);
}

// ---------------------------------------------------------------------------------
// The members.

// The flat intake list is the intakes' working copy between saves (the intake
// dialog and the deletes keep it): each entry names its demand and its position there,
// the intakes of a demand at positions 1, 2, ...; an entry of no demand (a line drawn
// since the last save, an intake whose demand was deleted) names none of the case's.
// False, with the message, when an intake of a demand has no position of its own.
bool fTomasRenumerables() {
    if (gModo != "Sim") return true;
    const long tomas = std::min<long>(gNumTomas, gTomas.ultimo());
    std::vector<std::vector<bool>> vistas(static_cast<std::size_t>(std::max<long>(gNumUsos, 0)) + 1,
                                          std::vector<bool>(kMaxTomasUso + 1, false));
    bool sano = true;
    for (long t = 1; t <= tomas && sano; ++t) {
        const std::int16_t d = gTomas[t].uso, k = gTomas[t].posicionEnUso;
        if (d < 1 || d > gNumUsos) continue;
        sano = k >= 1 && k <= kMaxTomasUso &&
               !vistas[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)];
        if (sano) vistas[static_cast<std::size_t>(d)][static_cast<std::size_t>(k)] = true;
    }
    for (std::size_t d = 1; d < vistas.size() && sano; ++d)
        for (std::size_t k = 2; k <= kMaxTomasUso; ++k)
            if (vistas[d][k] && !vistas[d][k - 1]) sano = false;
    if (!sano)
        fMensaje("Problema en la renumeración de tomas", Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return sano;
}

void pRenumerarRegistrosUsos(const Permutacion& p) {
    pPermutar(gUsos, p);
    // An optimisation case keeps no intake records: its intake lines go by the
    // demand they end on.
    if (gModo != "Sim") return;
    // The flat list in the new order: the intakes of the demands by their new
    // numbers, each at its position, then the entries of no demand in their order;
    // each intake line keeps naming its entry.
    const long tomas = std::min<long>(gNumTomas, gTomas.ultimo());
    std::vector<long> desde;  // new entry -> old entry
    for (long k = 1; k <= p.n; ++k)
        for (std::int16_t posicion = 1; posicion <= kMaxTomasUso; ++posicion)
            for (long t = 1; t <= tomas; ++t)
                if (gTomas[t].uso == p.orden[k] && gTomas[t].posicionEnUso == posicion) desde.push_back(t);
    for (long t = 1; t <= tomas; ++t)
        if (gTomas[t].uso < 1 || gTomas[t].uso > p.n) desde.push_back(t);
    pRenumerarTomas(desde);
    pMapearReferencias(Referido::Uso, p.nuevo);
    // The demands' intake tables from the list (a demand's losses coefficient per
    // intake, which the list does not carry, moved with its record).
    for (long d = 1; d <= p.n; ++d) gUsos[d].numTomas = 0;
    for (long t = 1; t <= tomas; ++t) {
        const std::int16_t d = gTomas[t].uso, k = gTomas[t].posicionEnUso;
        if (d < 1 || d > p.n || k < 1 || k > kMaxTomasUso) continue;
        tUso& u = gUsos[d];
        const double perdidas = u.tomas[k].coefPerdidas;
        u.tomas[k] = gTomas[t];
        u.tomas[k].coefPerdidas = perdidas;
        u.numTomas = std::max<std::int16_t>(u.numTomas, k);
    }
    for (long d = 1; d <= p.n; ++d)
        for (long k = gUsos[d].numTomas + 1; k <= kMaxTomasUso; ++k) gUsos[d].tomas[k] = tToma{};
}

void pRenumerarEmbalsesYNudos(const Permutacion& p) {
    // Reservoir k stays the k-th reservoir of the class-10 numbering: the drawn node
    // of reservoir orden[k] takes the class-10 number that reservoir k's node had.
    const long red = fNumNudosRed();
    const auto ranuras = fNudosRedDeTipo(red, true);
    Orden mapa(red);
    for (long s = 1; s <= red; ++s) mapa[s] = static_cast<std::int16_t>(s);
    if (static_cast<long>(ranuras.size()) >= p.n)
        for (long k = 1; k <= p.n; ++k)
            mapa[ranuras[static_cast<std::size_t>(p.orden[k] - 1)]] =
                static_cast<std::int16_t>(ranuras[static_cast<std::size_t>(k - 1)]);
    // The records move with their nodes; the node map gives each its node again.
    pPermutar(gEmbalses, p);
    // Reservoir numbers that other records hold (the indicators' too).
    pMapearReferencias(Referido::Embalse, p.nuevo);
    pAplicarMapaNudos(mapa);
    // The reservoir at each model node, by its new number.
    for (long m = 1; m <= gEmbalseDeNudo.ultimo(); ++m) pMapear(gEmbalseDeNudo[m], p);
}

void pRenumerarNudosRed(const Permutacion& p) {
    // Plain nodes are numbered by their rank among the network nodes that are not
    // reservoirs (plain and final nodes), the ranks' class-10 numbers being the
    // places they take.
    const long red = fNumNudosRed();
    const auto ranuras = fNudosRedDeTipo(red, false);
    Orden mapa(red);
    for (long s = 1; s <= red; ++s) mapa[s] = static_cast<std::int16_t>(s);
    if (static_cast<long>(ranuras.size()) >= p.n)
        for (long k = 1; k <= p.n; ++k)
            mapa[ranuras[static_cast<std::size_t>(p.orden[k] - 1)]] =
                static_cast<std::int16_t>(ranuras[static_cast<std::size_t>(k - 1)]);
    if (gNombresNudos.ultimo() >= p.n) pPermutar(gNombresNudos, p);
    pAplicarMapaNudos(mapa);
}

// Final nodes have no model node and come after every plain node: an order that puts
// one before a plain node keeps the plain nodes first, each group in the order given.
void pFinalesAlFinal(Orden& orden, long n) {
    const long red = fNumNudosRed();
    const auto ranuras = fNudosRedDeTipo(red, false);
    auto fFinal = [&](long rango) {
        return rango >= 1 && rango <= static_cast<long>(ranuras.size()) &&
               fEsNudoFinal(ranuras[static_cast<std::size_t>(rango - 1)]);
    };
    std::vector<std::int16_t> v;
    for (long k = 1; k <= n; ++k) v.push_back(orden[k]);
    std::stable_partition(v.begin(), v.end(), [&](std::int16_t r) { return !fFinal(r); });
    for (long k = 1; k <= n; ++k) orden[k] = v[static_cast<std::size_t>(k - 1)];
}

struct ClaseDibujo {
    bool nudo = true;        // a symbol or a line
    std::int16_t clase = 0;  // drawing class (0: none)
};

ClaseDibujo fDibujoDeClase(std::int16_t clase) {
    switch (clase) {
        case kClaseAcuiferos: return {true, 7};
        case kClaseAportaciones: return {true, 8};
        case kClaseBombeos: return {false, 8};
        case kClaseCentrales: return {true, 3};
        case kClaseRecargas: return {false, 7};
        case kClaseRetornos: return {true, 6};
        case kClaseUsos: return {true, 5};
        default:
            if (clase >= kClaseCondu1 && clase <= kClaseCondu5)
                return {false, static_cast<std::int16_t>(clase - kClaseCondu1 + 1)};
            return {true, 0};
    }
}

}  // namespace

std::int16_t fElementosDeClase(std::int16_t clase) {
    switch (clase) {
        case kClaseAcuiferos: return gNumAcuiferos;
        case kClaseAportaciones: return gNumAportaciones;
        case kClaseBombeos: return gNumBombeos;
        case kClaseCentrales: return gNumCentrales;
        case kClaseCondu1: return gNumCondu1;
        case kClaseCondu1 + 1: return gNumCondu2;
        case kClaseCondu1 + 2: return gNumCondu3;
        case kClaseCondu1 + 3: return gNumCondu4;
        case kClaseCondu5: return gNumCondu5;
        case kClaseEmbalses: return gNumEmbalses;
        case kClaseNudos: return static_cast<std::int16_t>(fNudosRedDeTipo(fNumNudosRed(), false).size());
        case kClaseRecargas: return gNumRecargas;
        case kClaseRetornos: return gNumRetornos;
        case kClaseUsos: return gNumUsos;
        default: return 0;
    }
}

bool fCompletarOrden(Arreglo<std::int16_t>& orden, std::int16_t n, std::int16_t total) {
    if (n < 0 || n > total || orden.ultimo() < n) return false;
    std::vector<bool> usado(static_cast<std::size_t>(std::max<long>(total, 0)) + 1, false);
    for (long k = 1; k <= n; ++k) {
        const std::int16_t v = orden[k];
        if (v < 1 || v > total || usado[static_cast<std::size_t>(v)]) return false;
        usado[static_cast<std::size_t>(v)] = true;
    }
    Arreglo<std::int16_t> completo(total);
    for (long k = 1; k <= n; ++k) completo[k] = orden[k];
    long k = n;
    for (long v = 1; v <= total; ++v)
        if (!usado[static_cast<std::size_t>(v)]) completo[++k] = static_cast<std::int16_t>(v);
    orden = std::move(completo);
    return true;
}

bool pRenumerarClase(std::int16_t clase, std::int16_t n, const Arreglo<std::int16_t>& ordenDado) {
    const std::int16_t total = fElementosDeClase(clase);
    Arreglo<std::int16_t> orden = ordenDado;
    if (total < 1 || !fCompletarOrden(orden, n, total)) {
        fMensaje(fTexto(kOrdenNoValido), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    if (clase == kClaseNudos) pFinalesAlFinal(orden, total);
    const Permutacion p = fPermutacion(orden, total);

    // The drawing must hold the symbol of every element of a node class before
    // anything changes. A record of a line class that no line draws (a case written
    // without it) takes its place in the order like the drawn ones.
    const ClaseDibujo dibujo = fDibujoDeClase(clase);
    if (dibujo.clase != 0 && dibujo.nudo && !fDibujoCompleto(dibujo.nudo, dibujo.clase, total)) return false;
    if (clase == kClaseUsos && !fTomasRenumerables()) return false;
    if (clase == kClaseEmbalses && fHayDibujo() &&
        static_cast<long>(fNudosRedDeTipo(fNumNudosRed(), true).size()) < total) {
        fMensaje("Problema en la renumeración del tipo de nudo " + fConBlanco(10) + "-" + fConBlanco(total),
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
    // The windows beside the scheme end their numbers first and follow their elements.
    const CambioCaso cambio;
    // The price-equation file names elements by class and number: its functions are
    // read before the numbers change, so that they follow their elements.
    fAsegurarEco(gArchEcuaPrecio);

    switch (clase) {
        case kClaseAcuiferos: {
            pPermutar(gAcuiferos, p);
            pMapearReferencias(Referido::Acuifero, p.nuevo);
            break;
        }
        case kClaseAportaciones: pPermutar(gAportaciones, p); break;
        case kClaseBombeos: pPermutar(gBombeos, p); break;
        case kClaseCentrales: pPermutar(gCentrales, p); break;
        case kClaseCondu1: pPermutar(gCondu1, p); break;
        case kClaseCondu1 + 1: pPermutar(gCondu2, p); break;
        case kClaseCondu1 + 2: pPermutar(gCondu3, p); break;
        case kClaseCondu1 + 3: pPermutar(gCondu4, p); break;
        case kClaseCondu5: pPermutar(gCondu5, p); break;
        case kClaseEmbalses: pRenumerarEmbalsesYNudos(p); break;
        case kClaseNudos: pRenumerarNudosRed(p); break;
        case kClaseRecargas: pPermutar(gRecargas, p); break;
        case kClaseRetornos: {
            pPermutar(gRetornos, p);
            pMapearReferencias(Referido::Retorno, p.nuevo);
            break;
        }
        case kClaseUsos: pRenumerarRegistrosUsos(p); break;
        default: return false;
    }
    if (dibujo.clase != 0) {
        if (dibujo.nudo)
            pRenumerarNudosDibujo(dibujo.clase, p);
        else
            pRenumerarLineasDibujo(dibujo.clase, p);
    }
    // A plant's connections, an inflow's connection and a return's discharge take
    // their symbol's new number.
    pNumerarLineasDeElementos();
    pRenumerarTablasDeElementos(clase, p);
    pReordenarLista(clase, p);
    // The selected and the copied element are held by their numbers.
    if (dibujo.clase != 0) pOlvidarSeleccionYCopia(dibujo.nudo ? 2 : 1, dibujo.clase);
    if (dibujo.nudo)
        for (std::int16_t linea : {6, 9, 11, 12})
            if (fClaseNudoDeElemento(linea) == dibujo.clase) pOlvidarSeleccionYCopia(1, linea);
    return true;
}

bool pRenumerarAcuiferos(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseAcuiferos, n, o);
}
bool pRenumerarAportaciones(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseAportaciones, n, o);
}
bool pRenumerarBombeosAdi(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseBombeos, n, o);
}
bool pRenumerarCentrales(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseCentrales, n, o);
}
bool pRenumerarCondu1(std::int16_t n, const Arreglo<std::int16_t>& o) { return pRenumerarClase(kClaseCondu1, n, o); }
bool pRenumerarCondu2(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseCondu1 + 1, n, o);
}
bool pRenumerarCondu3(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseCondu1 + 2, n, o);
}
bool pRenumerarCondu4(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseCondu1 + 3, n, o);
}
bool pRenumerarCondu5(std::int16_t n, const Arreglo<std::int16_t>& o) { return pRenumerarClase(kClaseCondu5, n, o); }
bool pRenumerarEmbalses(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseEmbalses, n, o);
}
bool pRenumerarNudos(std::int16_t n, const Arreglo<std::int16_t>& o) { return pRenumerarClase(kClaseNudos, n, o); }
bool pRenumerarRecargas(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseRecargas, n, o);
}
bool pRenumerarRetornos(std::int16_t n, const Arreglo<std::int16_t>& o) {
    return pRenumerarClase(kClaseRetornos, n, o);
}
bool pRenumerarUsos(std::int16_t n, const Arreglo<std::int16_t>& o) { return pRenumerarClase(kClaseUsos, n, o); }

}  // namespace velk
