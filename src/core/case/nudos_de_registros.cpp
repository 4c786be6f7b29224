/*
 * Keeps one table that says, for each record field holding a network node, which drawn line gives
 * it and how to reach it in the records. Walking the table hands visitors a pointer to the live
 * field, so a write through it changes the record itself. The same rows tell whether the drawing
 * has the line behind a field, and which fields to fill when a line's end nodes are known. A new
 * node field needs a row here, or all of these will pass it by.
 */
#include "core/case/nudos_de_registros.h"

#include <algorithm>
#include <string_view>

#include "core/case/dibujo.h"
#include "core/case/operaciones.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"

namespace velk {

namespace {

using Visita = std::function<void(const NudoDeRegistro&)>;

template <class A>
long fHasta(std::int16_t cuenta, const A& a) {
    return std::min<long>(cuenta, a.ultimo());
}

// The field `campo` of every record 1..count of a class.
template <class A, class F>
void pCada(A& a, std::int16_t cuenta, F campo, const Visita& f) {
    for (long j = 1; j <= fHasta(cuenta, a); ++j) f({j, 0, &a[j].nombre, &campo(a[j])});
}

// Expands to the last two members of a row, the visitor of the class and the access by number. The
// lambdas capture nothing, which lets them convert to the plain function pointers the row holds.
// The visitor stops at the record count, but the access by number accepts any reserved record, so
// a field can be written before the count includes it.
#define VELK_CAMPO(arreglo, cuenta, campo)                                                           \
    [](const Visita& f) { pCada(arreglo, cuenta, [](auto& r) -> std::int16_t& { return r.campo; }, f); }, \
        [](long j) -> std::int16_t* { return j >= 1 && j <= arreglo.ultimo() ? &arreglo[j].campo : nullptr; }

// For rows whose field cannot be reached by one record number: an intake of a demand also needs
// its position.
std::int16_t* fNinguno(long) { return nullptr; }

void pTomasDeUsos(const Visita& f) {
    for (long d = 1; d <= fHasta(gNumUsos, gUsos); ++d) {
        tUso& u = gUsos[d];
        // Goes through all the slots, used or not, and marks those past `numTomas` as not in
        // force; a visitor that wants real intakes only must test `vigente`.
        for (long k = 1; k <= kMaxTomasUso; ++k)
            f({d, static_cast<std::int16_t>(k), &u.tomas[k].nombre, &u.tomas[k].nudoToma, k <= u.numTomas});
    }
}

void pTomasDeLista(const Visita& f) {
    for (long t = 1; t <= fHasta(gNumTomas, gTomas); ++t) f({t, 0, &gTomas[t].nombre, &gTomas[t].nudoToma});
}

// Whether a drawn line of class `clase` has number `numero` within it.
bool fLineaDeNumero(std::int16_t clase, long numero) {
    for (long l = 1; l <= gNumLineasDibujo && l <= gClaseLinea.ultimo(); ++l)
        if (gClaseLinea[l] == clase && gNroLineaEnClase[l] == numero) return true;
    return false;
}

// Whether a drawn line of class `clase` has the symbol of element `numero` of node
// class `claseNudo` at its end `extremo` (1 start, 2 end).
bool fLineaDeSimbolo(std::int16_t clase, std::int16_t extremo, std::int16_t claseNudo, long numero) {
    for (long l = 1; l <= gNumLineasDibujo && l <= gClaseLinea.ultimo(); ++l) {
        if (gClaseLinea[l] != clase) continue;
        const long n = gMzInciLineasDibujo(extremo, l);
        if (n >= 1 && n <= gNumNudosDibujo && gClaseNudo[n] == claseNudo && gNroNudoEnClase[n] == numero) return true;
    }
    return false;
}

}  // namespace

const std::vector<CampoNudo>& fCamposNudo() {
    using O = OrigenNudo;
    // After the name and the origin come the line class, the end the node stands on, the node
    // class at the other end, the mode and the copy flag. Rows with line class 0 have no line to
    // give them their node.
    static const std::vector<CampoNudo> campos = {
        {"tEmbalse.nudo", O::Propio, 0, 0, 0, "", false, VELK_CAMPO(gEmbalses, gNumEmbalses, nudo)},
        {"tEmbalse.nudoVertido", O::Dialogo, 0, 0, 0, "Sim", false, VELK_CAMPO(gEmbalses, gNumEmbalses, nudoVertido)},
        {"tCentral.embalsePie", O::Dialogo, 0, 0, 0, "", false, VELK_CAMPO(gCentrales, gNumCentrales, embalsePie)},
        {"tCondu1.nudoInicial", O::Linea, 1, 1, 10, "", false, VELK_CAMPO(gCondu1, gNumCondu1, nudoInicial)},
        {"tCondu1.nudoFinal", O::Linea, 1, 2, 10, "", false, VELK_CAMPO(gCondu1, gNumCondu1, nudoFinal)},
        {"tCondu2.nudoInicial", O::Linea, 2, 1, 10, "", false, VELK_CAMPO(gCondu2, gNumCondu2, nudoInicial)},
        {"tCondu2.nudoFinal", O::Linea, 2, 2, 10, "", false, VELK_CAMPO(gCondu2, gNumCondu2, nudoFinal)},
        {"tCondu3.nudoInicial", O::Linea, 3, 1, 10, "", false, VELK_CAMPO(gCondu3, gNumCondu3, nudoInicial)},
        {"tCondu3.nudoFinal", O::Linea, 3, 2, 10, "", false, VELK_CAMPO(gCondu3, gNumCondu3, nudoFinal)},
        {"tCondu4.nudoInicial", O::Linea, 4, 1, 10, "", false, VELK_CAMPO(gCondu4, gNumCondu4, nudoInicial)},
        {"tCondu4.nudoFinal", O::Linea, 4, 2, 10, "", false, VELK_CAMPO(gCondu4, gNumCondu4, nudoFinal)},
        {"tCondu5.nudoInicial", O::Linea, 5, 1, 10, "", false, VELK_CAMPO(gCondu5, gNumCondu5, nudoInicial)},
        {"tCondu5.nudoFinal", O::Linea, 5, 2, 10, "", false, VELK_CAMPO(gCondu5, gNumCondu5, nudoFinal)},
        {"tRecarga.nudoToma", O::Linea, 7, 1, 7, "", false, VELK_CAMPO(gRecargas, gNumRecargas, nudoToma)},
        {"tBombeo.nudoEntrega", O::Linea, 8, 2, 7, "", false, VELK_CAMPO(gBombeos, gNumBombeos, nudoEntrega)},
        {"tRetorno.nudoEntrega", O::Elemento, 6, 2, 6, "", false, VELK_CAMPO(gRetornos, gNumRetornos, nudoEntrega)},
        {"tAportacion.nudoEntrada", O::Elemento, 9, 2, 8, "", false,
         VELK_CAMPO(gAportaciones, gNumAportaciones, nudoEntrada)},
        {"tCentral.nudoToma", O::Elemento, 11, 1, 3, "", false, VELK_CAMPO(gCentrales, gNumCentrales, nudoToma)},
        {"tCentral.nudoDescarga", O::Elemento, 12, 2, 3, "", false,
         VELK_CAMPO(gCentrales, gNumCentrales, nudoDescarga)},
        {"tToma.nudoToma", O::Toma, 10, 1, 5, "Sim", false, pTomasDeUsos, fNinguno},
        {"gTomas.nudoToma", O::Toma, 10, 1, 5, "Sim", true, pTomasDeLista, fNinguno},
        {"tUso.nudoTomaOpt", O::Toma, 10, 1, 5, "Opti", false, VELK_CAMPO(gUsos, gNumUsos, nudoTomaOpt)},
    };
    return campos;
}

#undef VELK_CAMPO

void pRecorrerNudosDeRegistros(const std::function<void(const CampoNudo&, const NudoDeRegistro&)>& f) {
    // Rows are not filtered by mode or by the copy flag: the visitor gets the row too and has to
    // check `modo` and `copia` itself where they matter.
    for (const CampoNudo& c : fCamposNudo()) c.recorrer([&](const NudoDeRegistro& r) { f(c, r); });
}

bool fTieneLineaDibujada(const CampoNudo& c, const NudoDeRegistro& r) {
    switch (c.origen) {
        case OrigenNudo::Linea: return fLineaDeNumero(c.claseLinea, r.numero);
        case OrigenNudo::Elemento:
            // The element's symbol is at the opposite end from the network node, and 3 - `extremo`
            // swaps 1 and 2. A return's node is at end 2 of its class 6 line, so its symbol is
            // sought at end 1.
            return fLineaDeSimbolo(c.claseLinea, static_cast<std::int16_t>(3 - c.extremo), c.claseNudo, r.numero);
        case OrigenNudo::Toma:
            // In the flat list the record number is the intake line's own number, so no demand or
            // position is needed.
            if (c.copia) return fLineaDeNumero(10, r.numero);
            // An optimisation demand's intake is its first intake line.
            return fLineaDeToma(static_cast<std::int16_t>(r.numero), std::max<std::int16_t>(r.posicion, 1)) != 0;
        default: return false;
    }
}

// A class can match several rows: class 1 fills both ends of a conduit, while class 11 fills only
// the plant's intake node, from `inicio`. Intake rows are left out because their records go by
// demand rather than by line number, so class 10 writes nothing here.
void pPonerNudosDeLinea(std::int16_t clase, long numero, std::int16_t inicio, std::int16_t fin) {
    for (const CampoNudo& c : fCamposNudo()) {
        if (c.claseLinea != clase || c.origen == OrigenNudo::Toma) continue;
        if (std::int16_t* v = c.en(numero)) *v = c.extremo == 1 ? inicio : fin;
    }
}

}  // namespace velk
