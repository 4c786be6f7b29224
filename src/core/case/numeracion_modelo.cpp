/*
 * Numbers the network nodes for the model, first those that are not final and then the final ones,
 * each group in its existing order. There are two uses. A command that changes the network can
 * take the numbering before and after, join them into a map from old to new numbers and apply it
 * to the records. The other use reorders the drawing's own tables until each network node's index
 * equals its model number, and leaves the record references alone.
 */
#include "core/case/numeracion_modelo.h"

#include <algorithm>
#include <string>

#include "core/case/dibujo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"

namespace velk {

// Values outside the map, 0 among them, stay as they are. Each field must be mapped once only:
// with 1 going to 2 and 2 to 3, a second pass would take a 1 on to 3.
void pMapearNudo(std::int16_t& v, const Arreglo<std::int16_t>& mapa) {
    if (v >= 1 && v <= mapa.ultimo()) v = mapa[v];
}

std::vector<std::int16_t> fTiposNudosRed() {
    const long red = fUltimoRed();
    // Entry 0 is a filler that makes the indices match the node numbers, so the vector has one
    // entry more than there are nodes.
    std::vector<std::int16_t> tipos(static_cast<std::size_t>(std::max<long>(red, 0)) + 1, 0);
    for (long j = 1; j <= red; ++j) tipos[static_cast<std::size_t>(j)] = gTipoNudoRed(0, j);
    return tipos;
}

// Four nodes with only node 2 final get the numbers 1, 4, 2 and 3. A negative type that is not
// final is skipped and uses up no number.
Arreglo<std::int16_t> fNumeracionModelo(const std::vector<std::int16_t>& tipos) {
    const long red = static_cast<long>(tipos.size()) - 1;
    Arreglo<std::int16_t> numero(std::max<long>(red, 0));
    long k = 0;
    for (long j = 1; j <= red; ++j)
        if (!fTipoNudoFinal(tipos[static_cast<std::size_t>(j)]) && tipos[static_cast<std::size_t>(j)] >= 0)
            numero[j] = static_cast<std::int16_t>(++k);
    for (long j = 1; j <= red; ++j)
        if (fTipoNudoFinal(tipos[static_cast<std::size_t>(j)])) numero[j] = static_cast<std::int16_t>(++k);
    return numero;
}

Arreglo<std::int16_t> fNumeracionModelo() { return fNumeracionModelo(fTiposNudosRed()); }

// Follows each node from its old model number through `mapaRed` to its new index and from there to
// its new model number. With `antes` 1, 3, 2, `mapaRed` 1, 0, 2 and `despues` 1, 2, the result is
// 1, 2, 0: the node that had number 3 is gone. Nodes past the end of `mapaRed` keep their index.
Arreglo<std::int16_t> fMapaModelo(const Arreglo<std::int16_t>& antes, const Arreglo<std::int16_t>& despues,
                                  const Arreglo<std::int16_t>& mapaRed) {
    long tope = 0;
    for (long s = 1; s <= antes.ultimo(); ++s) tope = std::max<long>(tope, antes[s]);
    Arreglo<std::int16_t> mapa(tope);
    // Starts as the identity, so a number that no node had maps to itself and is not taken for a
    // deleted one.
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
    pRecorrerReferenciasNudo([&](const CampoReferencia&, const ReferenciaDeRegistro& r) { pMapearNudo(*r.valor, mapa); });
    // The reservoir at each model node moves with its node.
    const Arreglo<std::int16_t> embalses = gEmbalseDeNudo;
    // Clears the old places before filling the new ones, reading from the copy, since a new place
    // may be another node's old one. A reservoir whose node maps to 0 is not put back.
    for (long m = 1; m <= std::min(mapa.ultimo(), embalses.ultimo()); ++m) gEmbalseDeNudo[m] = 0;
    for (long m = 1; m <= std::min(mapa.ultimo(), embalses.ultimo()); ++m) {
        const long a = mapa[m];
        if (a < 1 || embalses[m] == 0) continue;
        if (a > gEmbalseDeNudo.ultimo()) gEmbalseDeNudo.redimPreservar(a);
        gEmbalseDeNudo[a] = embalses[m];
    }
}

// Returns whether the drawing was reordered. The three node counts are set in either case, and
// `gNumEmbalses` must already be right.
bool pNumerarNudosModelo() {
    gNumNudosFinales = 0;
    gNumNudos = 0;
    gNumNudosRed = static_cast<std::int16_t>(gNumNudosPorClase[1] + gNumNudosPorClase[2] + gNumNudosPorClase[4] +
                                             gNumNudosPorClase[10]);
    const long red = gNumNudosRed;
    Arreglo<std::int16_t> nuevo(red);
    long numero = 0;
    for (long i = 1; i <= red; ++i)
        if (!fEsNudoFinal(i)) nuevo[i] = static_cast<std::int16_t>(++numero);
    const long noFinales = numero;
    for (long i = 1; i <= red; ++i)
        if (fEsNudoFinal(i)) nuevo[i] = static_cast<std::int16_t>(++numero);
    // Reservoirs are among the nodes that are not final: 10 nodes with 3 final and 2 reservoirs
    // leave 5 here.
    gNumNudos = static_cast<std::int16_t>(noFinales - gNumEmbalses);
    gNumNudosFinales = static_cast<std::int16_t>(red - noFinales);

    bool igual = true;
    for (long i = 1; i <= red; ++i) igual = igual && nuevo[i] == i;
    if (igual) return false;

    // New drawing index of every drawn node: the non-final nodes first, in order.
    const long nudos = gNumNudosDibujo;
    // A separate order is needed because the drawn nodes also include element symbols, so a
    // drawing index is not a network number.
    Arreglo<std::int16_t> indice(nudos);
    long k = 0;
    for (long j = 1; j <= nudos; ++j)
        if (!fEsFinalDibujado(j)) indice[j] = static_cast<std::int16_t>(++k);
    for (long j = 1; j <= nudos; ++j)
        if (fEsFinalDibujado(j)) indice[j] = static_cast<std::int16_t>(++k);

    // The loops below write over the tables they move, so the old values have to come from this
    // copy.
    const TablasDibujo antes = gTablasDibujo;
    for (long j = 1; j <= nudos; ++j) {
        const long n = indice[j];
        gClaseNudo[n] = antes.gClaseNudo[j];
        gCoordNudos(1, n) = antes.gCoordNudos(1, j);
        gCoordNudos(2, n) = antes.gCoordNudos(2, j);
        gColorNudo[n] = antes.gColorNudo[j];
        gNumLineasEnNudo(1, n) = antes.gNumLineasEnNudo(1, j);
        gNumLineasEnNudo(2, n) = antes.gNumLineasEnNudo(2, j);
        // In class 10 the stored number is the network number and changes with it; symbols of
        // other classes keep theirs.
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
            // An end that is on no drawn node keeps its value.
            const long j = antes.gMzInciLineasDibujo(e, l);
            if (j >= 1 && j <= nudos) gMzInciLineasDibujo(e, l) = indice[j];
        }

    // The records keep their numbers: they name the nodes by model number, the
    // nodes that are not final in their order and the final nodes after them, which
    // is what this numbering gives the drawing.
    // Rank of each number among the non-reservoir nodes, before and after.
    Arreglo<std::int16_t> rangoAntes(red), rangoDespues(red);
    // The ranks after the change read the node kinds already moved above, so this must follow that
    // loop. With node 1 a reservoir and node 2 the only final one of four, node 2 goes from rank 1
    // to 3, and nodes 3 and 4 move up to 1 and 2.
    for (long i = 1, r = 0, q = 0; i <= red; ++i) {
        if (antes.gTipoNudoRed(0, i) != 2) rangoAntes[i] = static_cast<std::int16_t>(++r);
        if (gTipoNudoRed(0, i) != 2) rangoDespues[i] = static_cast<std::int16_t>(++q);
    }
    const Arreglo<std::string> nombresNudos = gNombresNudos;
    for (long i = 1; i <= red; ++i) {
        const long de = rangoAntes[i], a = rangoDespues[nuevo[i]];
        // Reservoirs have no rank and are left out by the lower bounds.
        if (de >= 1 && de <= nombresNudos.ultimo() && a >= 1 && a <= gNombresNudos.ultimo())
            gNombresNudos[a] = nombresNudos[de];
    }
    return true;
}

}  // namespace velk
