/*
 * Keeps a table of record fields that hold another element's number, and the walks that renumber,
 * list or rewrite them. A table row joins the field's description (the kind of element it names,
 * the drawn line it comes from, the mode it belongs to) with a walker that hands out a pointer to
 * the stored value, so a callback changes the record in place. The other functions filter those
 * walks by mode, by slot in use and by whether a line is drawn. Final nodes need their own
 * functions because in "Sim" mode some fields hold 0 for them instead of a number.
 */
#include "core/case/referencias.h"

#include <algorithm>
#include <string_view>

#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"

namespace velk {

namespace {

using Visita = std::function<void(const ReferenciaDeRegistro&)>;

// Last index a walk may touch: the count, cut to the array's own end, so a count of 5 over an
// array that ends at 3 stops at 3.
template <class A>
long fHasta(std::int16_t cuenta, const A& a) {
    return std::min<long>(cuenta, a.ultimo());
}

// The field `campo` of every record 1..count of a class.
template <class A, class F>
void pCada(A& a, std::int16_t cuenta, F campo, const Visita& f) {
    // The position is 0 because the field sits directly in the record; fTieneLineaDibujada turns
    // that 0 into intake 1 for a demand's optimisation field. The value goes out as a pointer, so
    // the array must not be resized during the walk.
    for (long j = 1; j <= fHasta(cuenta, a); ++j) f({j, 0, &a[j].nombre, &campo(a[j])});
}

// Expands to two lambdas, which fill two neighbouring columns of a table row: the walker and the
// lookup of one record by number. The walker stops at the count, while the lookup accepts any
// index of the array, so a record beyond the count can still be written by number. Outside the
// array the lookup gives null, which callers must test.
#define VELK_CAMPO(arreglo, cuenta, campo)                                                           \
    [](const Visita& f) { pCada(arreglo, cuenta, [](auto& r) -> std::int16_t& { return r.campo; }, f); }, \
        [](long j) -> std::int16_t* { return j >= 1 && j <= arreglo.ultimo() ? &arreglo[j].campo : nullptr; }

// Lookup for fields that a single number does not reach through their row, such as an intake
// inside a demand. The null makes pPonerNudosDeLinea pass over the row.
std::int16_t* fNinguno(long) { return nullptr; }

// Visits every slot of a demand, not just the used ones, and marks those past numTomas as not
// current. With numTomas = 2, slots 1 and 2 are current and slot 3 is handed out with the mark
// off: pMapearReferencias still renumbers it, while the searches for names skip it.
void pTomasDeUsos(const Visita& f) {
    for (long d = 1; d <= fHasta(gNumUsos, gUsos); ++d) {
        tUso& u = gUsos[d];
        for (long k = 1; k <= kMaxTomasUso; ++k)
            f({d, static_cast<std::int16_t>(k), &u.tomas[k].nombre, &u.tomas[k].nudoToma, k <= u.numTomas});
    }
}

// Here the record number is the place in the flat list, which fTieneLineaDibujada uses as the
// number of the class 10 line.
void pTomasDeLista(const Visita& f) {
    for (long t = 1; t <= fHasta(gNumTomas, gTomas); ++t) f({t, 0, &gTomas[t].nombre, &gTomas[t].nudoToma});
}

// A field of every intake of every demand, and of every entry of the flat list.
#define VELK_TOMAS(campo)                                                                           \
    [](const Visita& f) {                                                                           \
        for (long d = 1; d <= fHasta(gNumUsos, gUsos); ++d) {                                       \
            tUso& u = gUsos[d];                                                                     \
            for (long k = 1; k <= kMaxTomasUso; ++k)                                                \
                f({d, static_cast<std::int16_t>(k), &u.tomas[k].nombre, &u.tomas[k].campo, k <= u.numTomas}); \
        }                                                                                           \
    },                                                                                              \
        fNinguno
// Like VELK_CAMPO for the flat list, but with no lookup by number: the rows made with it are
// reached by walking only.
#define VELK_LISTA(campo)                                                                           \
    [](const Visita& f) {                                                                           \
        for (long t = 1; t <= fHasta(gNumTomas, gTomas); ++t) f({t, 0, &gTomas[t].nombre, &gTomas[t].campo}); \
    },                                                                                              \
        fNinguno

// The reservoirs an indicator sums, each at its place in the indicator's list.
void pEmbalsesDeIndicadores(const Visita& f) {
    // The name handed out is the indicator's, since the list entries are bare reservoir numbers.
    // Places past numEmbalses are visited too, marked as not current, so that a renumbering
    // reaches them.
    for (long k = 1; k <= fHasta(gNumIndicadores, gIndicadoresAlarma); ++k) {
        tIndicadorAlarma& ind = gIndicadoresAlarma[k];
        for (long j = 1; j <= ind.embalses.ultimo(); ++j)
            f({k, static_cast<std::int16_t>(j), &ind.nombre, &ind.embalses[j], j <= ind.numEmbalses});
    }
}

// What depends on an aquifer reference that goes.
void pSoltarInfiltracionEmbalse(const ReferenciaDeRegistro& r) { gEmbalses[r.numero].accionInfiltracion = 0; }
void pSoltarInfiltracion2(const ReferenciaDeRegistro& r) { gCondu2[r.numero].accionInfiltracion = 0; }
// The control parameter goes back to 0 together with the action; the class 2 version has only the
// action to clear.
void pSoltarInfiltracion3(const ReferenciaDeRegistro& r) {
    gCondu3[r.numero].accionInfiltracion = gCondu3[r.numero].parametroControl = 0;
}
void pSoltarRecargaUso(const ReferenciaDeRegistro& r) { gUsos[r.numero].accionRecarga = 0; }
// Clears the action with its parameter, threshold and maximum volume, so no pumping setting stays
// behind once the aquifer number is 0.
void pSoltarBombeoUso(const ReferenciaDeRegistro& r) {
    tUso& u = gUsos[r.numero];
    u.accionBombeo = u.parametroBombeo = 0;
    u.umbralBombeo = u.volMaxBombeo = 0.0;
}
// An entry of the flat list whose demand went has no place in any demand.
void pSoltarTomaDeUso(const ReferenciaDeRegistro& r) { gTomas[r.numero].posicionEnUso = 0; }

// Whether a drawn line of class `clase` has the symbol of element `numero` of node
// class `claseNudo` at its end `extremo` (1 start, 2 end).
bool fLineaDeSimbolo(std::int16_t clase, std::int16_t extremo, std::int16_t claseNudo, long numero) {
    // The incidence table gives an index into the drawing's nodes, not an element number, so the
    // class and the number within the class must both match: symbol 3 of one class and symbol 3 of
    // another are different elements. An end outside 1..gNumNudosDibujo counts as no match.
    for (long l = 1; l <= gNumLineasDibujo && l <= gClaseLinea.ultimo(); ++l) {
        if (gClaseLinea[l] != clase) continue;
        const long n = gMzInciLineasDibujo(extremo, l);
        if (n >= 1 && n <= gNumNudosDibujo && gClaseNudo[n] == claseNudo && gNroNudoEnClase[n] == numero) return true;
    }
    return false;
}

}  // namespace

// A row with a line class also says which end of the line gives the value. tCentral.nudoToma has
// 11, 1, 3: on a class 11 line the node is at end 1 and the plant's symbol, of class 3, at end 2.
// The walkers read the global arrays and counts at each call, so the table built on the first call
// follows later changes of the case. A new field that names an element needs a row here, or
// renumbering passes it by.
const std::vector<CampoReferencia>& fCamposReferencia() {
    using O = OrigenReferencia;
    using R = Referido;
    // campo, names, origin, line class, end, class at the other end, mode, copy, flat
    // list, a final node kept as 0, walker, field of a record, what depends on it.
    static const std::vector<CampoReferencia> campos = {
        {"tEmbalse.nudo", R::Nudo, O::Propio, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gEmbalses, gNumEmbalses, nudo), nullptr},
        {"tEmbalse.nudoVertido", R::Nudo, O::Dialogo, 0, 0, 0, "Sim", false, false, false,
         VELK_CAMPO(gEmbalses, gNumEmbalses, nudoVertido), nullptr},
        {"tCentral.embalsePie", R::Nudo, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCentrales, gNumCentrales, embalsePie), nullptr},
        {"tCondu1.nudoInicial", R::Nudo, O::Linea, 1, 1, 10, "", false, false, false,
         VELK_CAMPO(gCondu1, gNumCondu1, nudoInicial), nullptr},
        {"tCondu1.nudoFinal", R::Nudo, O::Linea, 1, 2, 10, "", false, false, true,
         VELK_CAMPO(gCondu1, gNumCondu1, nudoFinal), nullptr},
        {"tCondu2.nudoInicial", R::Nudo, O::Linea, 2, 1, 10, "", false, false, false,
         VELK_CAMPO(gCondu2, gNumCondu2, nudoInicial), nullptr},
        {"tCondu2.nudoFinal", R::Nudo, O::Linea, 2, 2, 10, "", false, false, true,
         VELK_CAMPO(gCondu2, gNumCondu2, nudoFinal), nullptr},
        {"tCondu3.nudoInicial", R::Nudo, O::Linea, 3, 1, 10, "", false, false, false,
         VELK_CAMPO(gCondu3, gNumCondu3, nudoInicial), nullptr},
        {"tCondu3.nudoFinal", R::Nudo, O::Linea, 3, 2, 10, "", false, false, true,
         VELK_CAMPO(gCondu3, gNumCondu3, nudoFinal), nullptr},
        {"tCondu4.nudoInicial", R::Nudo, O::Linea, 4, 1, 10, "", false, false, false,
         VELK_CAMPO(gCondu4, gNumCondu4, nudoInicial), nullptr},
        {"tCondu4.nudoFinal", R::Nudo, O::Linea, 4, 2, 10, "", false, false, true,
         VELK_CAMPO(gCondu4, gNumCondu4, nudoFinal), nullptr},
        {"tCondu5.nudoInicial", R::Nudo, O::Linea, 5, 1, 10, "", false, false, false,
         VELK_CAMPO(gCondu5, gNumCondu5, nudoInicial), nullptr},
        {"tCondu5.nudoFinal", R::Nudo, O::Linea, 5, 2, 10, "", false, false, true,
         VELK_CAMPO(gCondu5, gNumCondu5, nudoFinal), nullptr},
        {"tRecarga.nudoToma", R::Nudo, O::Linea, 7, 1, 7, "", false, false, true,
         VELK_CAMPO(gRecargas, gNumRecargas, nudoToma), nullptr},
        {"tBombeo.nudoEntrega", R::Nudo, O::Linea, 8, 2, 7, "", false, false, true,
         VELK_CAMPO(gBombeos, gNumBombeos, nudoEntrega), nullptr},
        {"tRetorno.nudoEntrega", R::Nudo, O::Elemento, 6, 2, 6, "", false, false, true,
         VELK_CAMPO(gRetornos, gNumRetornos, nudoEntrega), nullptr},
        {"tAportacion.nudoEntrada", R::Nudo, O::Elemento, 9, 2, 8, "", false, false, true,
         VELK_CAMPO(gAportaciones, gNumAportaciones, nudoEntrada), nullptr},
        {"tCentral.nudoToma", R::Nudo, O::Elemento, 11, 1, 3, "", false, false, false,
         VELK_CAMPO(gCentrales, gNumCentrales, nudoToma), nullptr},
        {"tCentral.nudoDescarga", R::Nudo, O::Elemento, 12, 2, 3, "", false, false, true,
         VELK_CAMPO(gCentrales, gNumCentrales, nudoDescarga), nullptr},
        {"tToma.nudoToma", R::Nudo, O::Toma, 10, 1, 5, "Sim", false, false, true, pTomasDeUsos, fNinguno, nullptr},
        {"gTomas.nudoToma", R::Nudo, O::Toma, 10, 1, 5, "Sim", true, true, true, pTomasDeLista, fNinguno, nullptr},
        {"tUso.nudoTomaOpt", R::Nudo, O::Toma, 10, 1, 5, "Opti", false, false, false,
         VELK_CAMPO(gUsos, gNumUsos, nudoTomaOpt), nullptr},

        {"tEmbalse.acuiferoInfiltracion", R::Acuifero, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gEmbalses, gNumEmbalses, acuiferoInfiltracion), pSoltarInfiltracionEmbalse},
        {"tCondu2.acuiferoInfiltracion", R::Acuifero, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCondu2, gNumCondu2, acuiferoInfiltracion), pSoltarInfiltracion2},
        {"tCondu3.acuiferoInfiltracion", R::Acuifero, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCondu3, gNumCondu3, acuiferoInfiltracion), pSoltarInfiltracion3},
        {"tUso.acuiferoRecarga", R::Acuifero, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gUsos, gNumUsos, acuiferoRecarga), pSoltarRecargaUso},
        {"tUso.acuiferoBombeo", R::Acuifero, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gUsos, gNumUsos, acuiferoBombeo), pSoltarBombeoUso},
        {"tRecarga.acuifero", R::Acuifero, O::Linea, 7, 2, 10, "", false, false, false,
         VELK_CAMPO(gRecargas, gNumRecargas, acuifero), nullptr},
        {"tBombeo.acuifero", R::Acuifero, O::Linea, 8, 1, 10, "", false, false, false,
         VELK_CAMPO(gBombeos, gNumBombeos, acuifero), nullptr},

        {"gTomas.uso", R::Uso, O::Toma, 10, 2, 10, "Sim", false, true, false, VELK_LISTA(uso), pSoltarTomaDeUso},

        {"tToma.retorno", R::Retorno, O::Dialogo, 0, 0, 0, "Sim", false, false, false, VELK_TOMAS(retorno), nullptr},
        {"gTomas.retorno", R::Retorno, O::Dialogo, 0, 0, 0, "Sim", true, true, false, VELK_LISTA(retorno), nullptr},
        {"tUso.retornoOpt", R::Retorno, O::Dialogo, 0, 0, 0, "Opti", false, false, false,
         VELK_CAMPO(gUsos, gNumUsos, retornoOpt), nullptr},

        {"tCondu1.indicadorAlarma", R::Indicador, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCondu1, gNumCondu1, indicadorAlarma), nullptr},
        {"tToma.indicadorAlarma", R::Indicador, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_TOMAS(indicadorAlarma), nullptr},
        {"gTomas.indicadorAlarma", R::Indicador, O::Dialogo, 0, 0, 0, "", true, true, false,
         VELK_LISTA(indicadorAlarma), nullptr},
        {"tCentral.indicadorAlarma", R::Indicador, O::Dialogo, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCentrales, gNumCentrales, indicadorAlarma), nullptr},

        {"tCentral.embalseToma", R::Embalse, O::Derivado, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCentrales, gNumCentrales, embalseToma), nullptr},
        {"tCondu4.embalseInicial", R::Embalse, O::Derivado, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCondu4, gNumCondu4, embalseInicial), nullptr},
        {"tCondu4.embalseFinal", R::Embalse, O::Derivado, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCondu4, gNumCondu4, embalseFinal), nullptr},
        {"tCondu5.embalseInicial", R::Embalse, O::Derivado, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCondu5, gNumCondu5, embalseInicial), nullptr},
        {"tCondu5.embalseFinal", R::Embalse, O::Derivado, 0, 0, 0, "", false, false, false,
         VELK_CAMPO(gCondu5, gNumCondu5, embalseFinal), nullptr},
        {"tIndicadorAlarma.embalses", R::Embalse, O::Dialogo, 0, 0, 0, "", false, false, false,
         pEmbalsesDeIndicadores, fNinguno, nullptr},
    };
    return campos;
}

// Copies the node rows once, in the order of the full table, so that the functions that look rows
// up by line class need not test the kind each time.
const std::vector<CampoReferencia>& fCamposReferenciaNudo() {
    static const std::vector<CampoReferencia> campos = [] {
        std::vector<CampoReferencia> r;
        for (const CampoReferencia& c : fCamposReferencia())
            if (c.referido == Referido::Nudo) r.push_back(c);
        return r;
    }();
    return campos;
}

#undef VELK_CAMPO
#undef VELK_TOMAS
#undef VELK_LISTA

void pRecorrerReferenciasNudo(const std::function<void(const CampoReferencia&, const ReferenciaDeRegistro&)>& f) {
    pRecorrerReferencias(Referido::Nudo, f);
}

// The origin decides how the line is found. A record that is itself a line is sought by its own
// number; an element with a symbol by that symbol at the end opposite the node, 3 - extremo, so a
// node at end 2 means a symbol at end 1; an intake by its list number or by demand and position.
// Values from dialogs, the record's own and derived ones have no line and give false.
bool fTieneLineaDibujada(const CampoReferencia& c, const ReferenciaDeRegistro& r) {
    switch (c.origen) {
        case OrigenReferencia::Linea: return fLineaDeNumero(c.claseLinea, r.numero) != 0;
        case OrigenReferencia::Elemento:
            return fLineaDeSimbolo(c.claseLinea, static_cast<std::int16_t>(3 - c.extremo), c.claseNudo, r.numero);
        case OrigenReferencia::Toma:
            if (c.lista) return fLineaDeNumero(10, r.numero) != 0;
            // An optimisation demand's intake is its first intake line.
            return fLineaDeToma(static_cast<std::int16_t>(r.numero), std::max<std::int16_t>(r.posicion, 1)) != 0;
        default: return false;
    }
}

// Writes to the record `numero` of line class `clase` the node of each end that has a field. A
// class 1 line sets both nudoInicial and nudoFinal; a class 7 line sets only nudoToma from
// `inicio`, because its other end is an aquifer and not a node field. Intake rows are left out:
// their lookup, where there is one, takes a demand's number and not a line's.
void pPonerNudosDeLinea(std::int16_t clase, long numero, std::int16_t inicio, std::int16_t fin) {
    for (const CampoReferencia& c : fCamposReferenciaNudo()) {
        if (c.claseLinea != clase || c.origen == OrigenReferencia::Toma) continue;
        if (std::int16_t* v = c.en(numero)) *v = c.extremo == 1 ? inicio : fin;
    }
}

// Base of the other walks: row by row, and within a row record by record. It filters by kind only,
// so callbacks also receive fields of the other mode, flat list copies and slots out of use, and
// must test for these themselves.
void pRecorrerReferencias(Referido q, const std::function<void(const CampoReferencia&, const ReferenciaDeRegistro&)>& f) {
    for (const CampoReferencia& c : fCamposReferencia())
        if (c.referido == q) c.recorrer([&](const ReferenciaDeRegistro& r) { f(c, r); });
}

// An empty mode means that the field counts in either mode; otherwise it must equal gModo exactly.
bool fCampoDelModo(const CampoReferencia& c) { return *c.modo == '\0' || gModo == c.modo; }

// Passes each stored number through `mapa`, where entry m holds the new number of element m and 0
// means it is gone. It must run once per change: with element 2 removed a stored 4 becomes 3, and
// a second pass would turn that into 2.
void pMapearReferencias(Referido q, const Arreglo<std::int16_t>& mapa) {
    // Every field of the kind, in the records of either mode and in the slots beyond a
    // count too: what a record keeps follows its element wherever it is kept.
    pRecorrerReferencias(q, [&](const CampoReferencia& c, const ReferenciaDeRegistro& r) {
        // A reference to the record's own field, so the assignment below changes the case. Values
        // outside the map stay as they are, and a 0 already there does not set off `soltar`; only
        // a number that the map turns into 0 does.
        std::int16_t& v = *r.valor;
        if (v < 1 || v > mapa.ultimo()) return;
        v = mapa[v];
        if (v == 0 && c.soltar) c.soltar(r);
    });
}

// Builds the map for taking one element out: with `quitado` 2 and `cuenta` 4 it holds 1, 0, 2, 3.
// If `quitado` is beyond `cuenta`, every number maps to itself.
Arreglo<std::int16_t> fMapaQuitado(std::int16_t quitado, std::int16_t cuenta) {
    // A negative count becomes 0, which gives an empty map; pMapearReferencias then changes
    // nothing.
    Arreglo<std::int16_t> mapa(std::max<long>(cuenta, 0));
    for (long m = 1; m <= cuenta; ++m)
        mapa[m] = static_cast<std::int16_t>(m < quitado ? m : m == quitado ? 0 : m - 1);
    return mapa;
}

// Equality is enough in either mode. The second way is for a node known to be final: in "Sim" a
// stored 0 names it too, if the field keeps final nodes as 0. Refusing `numero` below 1 first
// keeps empty fields from matching a 0.
bool fCampoNombra(const CampoReferencia& c, std::int16_t valor, std::int16_t numero, bool extremoFinal) {
    if (numero < 1) return false;
    if (valor == numero) return true;
    return valor == 0 && extremoFinal && c.finalComoCero && c.referido == Referido::Nudo && gModo == "Sim";
}

// Names the records that refer to the element through a field that should have a line, but have
// none drawn. With `sinFinal`, fields that can hold 0 for a final node are left out.
std::vector<std::string> fSinLineaNombran(Referido q, std::int16_t numero, bool sinFinal) {
    std::vector<std::string> r;
    if (numero < 1) return r;
    // The element to go (or the node to be made final) is no line's end: a 0 kept for
    // a final node names none of them.
    pRecorrerReferencias(q, [&](const CampoReferencia& c, const ReferenciaDeRegistro& x) {
        // Copies are skipped because the demand's own intake already gives the name, and slots out
        // of use because their numbers are leftovers.
        if (c.claseLinea == 0 || c.copia || !x.vigente || !fCampoNombra(c, *x.valor, numero) || !fCampoDelModo(c)) return;
        if (sinFinal && c.finalComoCero) return;
        if (fTieneLineaDibujada(c, x)) return;
        // A record can match through two fields, as a plant whose intake and discharge are the
        // same node, and is still listed once. Different records with the same name also share one
        // entry.
        if (std::find(r.begin(), r.end(), *x.nombre) == r.end()) r.push_back(*x.nombre);
    });
    return r;
}

// Quotes each name and puts a comma between them: Alfa and Beta give "Alfa", "Beta". No names give
// an empty string.
std::string fListaDeNombres(const std::vector<std::string>& nombres) {
    std::string lista;
    for (const auto& x : nombres) lista += (lista.empty() ? "\"" : ", \"") + x + "\"";
    return lista;
}

// Takes the node at one end of a drawn line into the element at its other end, for the rows whose
// origin is an element's symbol. `extremo` is the end where the element sits, and 0 accepts
// either. On a class 11 line the plant is at end 2, so an `extremo` of 1 changes nothing.
void pNudoDeLineaAlElemento(long linea, int extremo) {
    if (linea < 1 || linea > gNumLineasDibujo || linea > gClaseLinea.ultimo()) return;
    const std::int16_t clase = gClaseLinea[linea];
    // Taken once before the loop: position j is the network node's number within its class, and
    // the value there is the model number that records store.
    const Arreglo<std::int16_t> modelos = fNumeracionModelo();
    for (const CampoReferencia& c : fCamposReferenciaNudo()) {
        if (c.origen != OrigenReferencia::Elemento || c.claseLinea != clase) continue;
        if (extremo != 0 && 3 - c.extremo != extremo) continue;
        // Both ends are indices into the drawing's nodes. Each is checked for range and class
        // before use, so a loose end, or one on another kind of symbol, leaves the record
        // untouched.
        const long elemento = gMzInciLineasDibujo(3 - c.extremo, linea);
        const long nudo = gMzInciLineasDibujo(c.extremo, linea);
        if (elemento < 1 || elemento > gNumNudosDibujo || gClaseNudo[elemento] != c.claseNudo) continue;
        if (nudo < 1 || nudo > gNumNudosDibujo || gClaseNudo[nudo] != 10) continue;
        const long j = gNroNudoEnClase[nudo];
        // Null when the element's number has no place in its array.
        std::int16_t* v = c.en(gNroNudoEnClase[elemento]);
        if (v != nullptr && j >= 1 && j <= modelos.ultimo()) *v = modelos[j];
    }
}

namespace {

// Every field of the records of a simulation case that keeps 0 for a final node and
// holds it, in a record whose line is not drawn.
void pCadaFinalSinLinea(const std::function<void(const CampoReferencia&, const ReferenciaDeRegistro&)>& f) {
    // Outside simulation a 0 does not stand for a final node, the same rule as in fCampoNombra.
    if (gModo != "Sim") return;
    // Flat list copies are passed on too: pFinalesSinLineaAlNudo must write them along with the
    // demand's intake, and fSinLineaEnFinal drops them itself.
    pRecorrerReferenciasNudo([&](const CampoReferencia& c, const ReferenciaDeRegistro& r) {
        if (!c.finalComoCero || c.claseLinea == 0 || !r.vigente || !fCampoDelModo(c) || *r.valor != 0) return;
        if (!fTieneLineaDibujada(c, r)) f(c, r);
    });
}

}  // namespace

std::vector<std::string> fSinLineaEnFinal() {
    std::vector<std::string> r;
    pCadaFinalSinLinea([&](const CampoReferencia& c, const ReferenciaDeRegistro& x) {
        if (!c.copia && std::find(r.begin(), r.end(), *x.nombre) == r.end()) r.push_back(*x.nombre);
    });
    return r;
}

// Replaces the 0 by `numero` in the records that fSinLineaEnFinal names. Any list of names must be
// asked for first, since afterwards those fields no longer hold 0.
void pFinalesSinLineaAlNudo(std::int16_t numero) {
    if (numero < 1) return;
    pCadaFinalSinLinea([&](const CampoReferencia&, const ReferenciaDeRegistro& x) { *x.valor = numero; });
}

// Wider than fSinLineaEnFinal: besides a 0 it accepts the model number of a node that is final
// now, so it finds records whichever way they point at a final node.
std::vector<std::string> fSinLineaAlFinal() {
    std::vector<std::string> r;
    if (gModo != "Sim") return r;
    const std::vector<std::int16_t> finales = fNudosFinalesModelo();
    pRecorrerReferenciasNudo([&](const CampoReferencia& c, const ReferenciaDeRegistro& x) {
        if (!c.finalComoCero || c.claseLinea == 0 || c.copia || !x.vigente || !fCampoDelModo(c)) return;
        if (*x.valor != 0 && std::find(finales.begin(), finales.end(), *x.valor) == finales.end()) return;
        if (fTieneLineaDibujada(c, x)) return;
        if (std::find(r.begin(), r.end(), *x.nombre) == r.end()) r.push_back(*x.nombre);
    });
    return r;
}

// Model numbers of the nodes of a final type, in node order. The numbering is made from the same
// `tipos` that the loop reads, so the type and the number at position j belong to the same node.
// Position 0 of `tipos` is not read.
std::vector<std::int16_t> fNudosFinalesModelo() {
    const std::vector<std::int16_t> tipos = fTiposNudosRed();
    const Arreglo<std::int16_t> modelo = fNumeracionModelo(tipos);
    std::vector<std::int16_t> finales;
    for (long j = 1; j <= modelo.ultimo(); ++j)
        if (fTipoNudoFinal(tipos[static_cast<std::size_t>(j)])) finales.push_back(modelo[j]);
    return finales;
}

namespace {

// Every field at a line's end that keeps 0 for a final node in a simulation file, of
// the records of the case's mode (the intake list's copies left out) whose line is
// not drawn.
void pCadaExtremoSinLinea(const std::function<void(const CampoReferencia&, const ReferenciaDeRegistro&)>& f) {
    // Tests neither the mode of the case nor the value, which are left to the callback. Asking for
    // end 2 leaves out the intakes of demands and of recharges, which keep 0 for a final node as
    // well but have their node at end 1.
    pRecorrerReferenciasNudo([&](const CampoReferencia& c, const ReferenciaDeRegistro& r) {
        if (!c.finalComoCero || c.claseLinea == 0 || c.extremo != 2 || c.copia || !r.vigente || !fCampoDelModo(c))
            return;
        if (!fTieneLineaDibujada(c, r)) f(c, r);
    });
}

}  // namespace

// Names the records that would lose which final node they point at. With `aOptimizacion` that is a
// 0 in a simulation case; without it, a number that belongs to a final node, since 0 would stand
// for all of them. With finals 7 and 9, a stored 9 is listed only without `aOptimizacion`. An
// empty `queda` accepts every field.
std::vector<std::string> fFinalesSinLineaSinNombre(bool aOptimizacion,
                                                   const std::function<bool(const CampoReferencia&)>& queda) {
    std::vector<std::string> r;
    const std::vector<std::int16_t> finales = fNudosFinalesModelo();
    // With a single final node a 0 can mean only that one, so nothing is lost.
    if (finales.size() < 2) return r;
    const bool sim = gModo == "Sim";
    pCadaExtremoSinLinea([&](const CampoReferencia& c, const ReferenciaDeRegistro& x) {
        const std::int16_t v = *x.valor;
        const bool aFinal = std::find(finales.begin(), finales.end(), v) != finales.end();
        const bool perdido = aOptimizacion ? sim && v == 0 : aFinal;
        if (!perdido || (queda && !queda(c))) return;
        if (std::find(r.begin(), r.end(), *x.nombre) == r.end()) r.push_back(*x.nombre);
    });
    return r;
}

// Turns the 0 into the final node's model number, which is possible only when there is exactly
// one. With several the 0 stays, and fFinalesSinLineaSinNombre lists those records.
void pFinalSinLineaANumero() {
    if (gModo != "Sim") return;
    const std::vector<std::int16_t> finales = fNudosFinalesModelo();
    if (finales.size() != 1) return;
    pCadaExtremoSinLinea([&](const CampoReferencia&, const ReferenciaDeRegistro& x) {
        if (*x.valor == 0) *x.valor = finales.front();
    });
}

// The opposite step: numbers of final nodes become 0 where no line is drawn. It must run while the
// node types and numbering still match the stored values, because fNudosFinalesModelo works from
// the current ones.
void pSoltarFinalesSinLinea() {
    if (gModo != "Sim") return;
    const std::vector<std::int16_t> finales = fNudosFinalesModelo();
    if (finales.empty()) return;
    // Uses the general walk and not pCadaExtremoSinLinea, so that flat list copies and fields at
    // end 1, such as an intake's node, go to 0 as well.
    pRecorrerReferenciasNudo([&](const CampoReferencia& c, const ReferenciaDeRegistro& r) {
        if (!c.finalComoCero || c.claseLinea == 0 || !r.vigente || !fCampoDelModo(c)) return;
        if (std::find(finales.begin(), finales.end(), *r.valor) == finales.end() || fTieneLineaDibujada(c, r)) return;
        *r.valor = 0;
    });
}

}  // namespace velk
