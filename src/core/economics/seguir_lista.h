#pragma once
// The economic functions follow their elements when the flat element list changes:
// a renumbering moves the list's entries, a deletion, a change of a conduit's type
// or a conversion of the case rebuilds the list from the records. Each row of the
// economic tables goes with its element (by class code and number, through an
// old-to-new map); a deleted element's row goes and a new element gets an empty row.
// When the functions are loaded and an element changed its number or went, the next case save writes the
// price-equation file again with the new numbers. Every such map is also composed into
// the account of the command under way (`pAnotarMapa`, core/case/cambio_caso.h), by
// which the windows beside the scheme keep their elements: one map, so that the rows and
// the windows never disagree.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/arreglo.h"
#include "core/case/cambio_caso.h"
#include "core/case/registros.h"
#include "core/case/tomas.h"

namespace velk {

// The list was reordered in place: the entry now at position q was at `desde`[q],
// and `anterior` is the list before.
void pSeguirPosiciones(const std::vector<tElementoLista>& anterior, const Arreglo<std::int16_t>& desde);

// Rebuilds the flat list from the records and carries each row by `mapa`.
void pSeguirListaElementos(const MapaElementos& mapa);

// Rebuilds the flat list from the records, every element keeping its number and its
// row: an element drawn, pasted or renamed since the case was read is listed at
// once, as a reopening lists it. The price-equation file is not marked for writing.
void pActualizarListaElementos();

// The map of a deleted element of flat-list class `clase` and number `numero`:
// the later elements of the class move one number down; a demand takes its pumping
// entry and its intakes along.
MapaElementos fMapaBorrado(std::int16_t clase, std::int16_t numero);
// The map of a conduit of flat-list class `clase` and number `numero` that becomes
// number `nuevo` of class `claseNueva`: the later conduits of its old class move
// one number down.
MapaElementos fMapaCambioClase(std::int16_t clase, std::int16_t numero, std::int16_t claseNueva, std::int16_t nuevo);

// The intakes' functions follow their intakes through a command that may move them
// (an intake line deleted, a demand deleted, an intake line completed, the save):
// made before it, `pSeguir` after it rebuilds the flat list and carries each intake's
// row to the place its intake now holds (`SeguimientoTomas`), and every other row by
// `resto` (each element keeping its number when none is given). A deleted intake's
// row goes, and an intake new to a place gets an empty one. Functions not yet read
// are read first from `archivo` (the case's price-equation file), by the list as it
// stood, whenever an intake moved. Without `siempre` nothing is done unless an intake
// moved or `resto` is given. An intake left with no place (its line dragged off its
// demand) keeps its function apart (`gFuncionesAparte`) until it holds a place again,
// as the save gives it one.
class SeguirFuncionesTomas {
public:
    explicit SeguirFuncionesTomas(std::string archivo);
    void pSeguir(const MapaElementos& resto = {}, bool siempre = false);

private:
    SeguimientoTomas tomas_;
    std::string archivo_;
    std::vector<tElementoLista> lista_;  // the flat list as it stood (functions not read)
};

// The flat list changed outside a command on the case (an element renamed by its
// dialog or its label keeps its class and number) is told to the windows beside the
// scheme as a command that moved nothing; within a command its notice at the end
// tells them.

// An entry of the flat list as a window beside the scheme holds it: its class and
// number (class 0: none). Across a command it is carried by the command's account
// (`fSeguidoTrasCambio`), never found again by its name.
struct ElementoSeguido {
    std::int16_t clase = 0, numero = 0;
    bool operator==(const ElementoSeguido&) const = default;
};
// The entry at flat-list position `posicion` (none outside the list).
ElementoSeguido fElementoSeguido(long posicion);
// Where `e` is in the flat list now, by its class and number; 0 when none.
long fPosicionSeguida(const ElementoSeguido& e);
// `e` as the command just ended moved it (none when it went).
ElementoSeguido fSeguidoTrasCambio(const ElementoSeguido& e);

// While a command is made of several steps (a conduit-type change removes and adds a
// record), the record removal leaves the list to the command's own step.
bool& fSeguimientoSuspendido();

}  // namespace velk
