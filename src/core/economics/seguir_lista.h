#pragma once
// The economic functions follow their elements when the flat element list changes:
// a renumbering moves the list's entries, a deletion, a change of a conduit's type
// or a conversion of the case rebuilds the list from the records. Each row of the
// economic tables goes with its element (by class code and number, through an
// old-to-new map); a deleted element's row goes and a new element gets an empty row.
// When the functions are loaded and an element changed its number or went, the next case save writes the
// price-equation file again with the new numbers.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/arreglo.h"
#include "core/case/registros.h"
#include "core/case/tomas.h"

namespace velk {

// The new class code and number of an element named by its old ones; none when
// the element is gone.
using MapaElementos = std::function<std::optional<std::pair<std::int16_t, std::int16_t>>(std::int16_t, std::int16_t)>;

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

// Run after every change of the flat list by these routines that is not part of a
// command on the case (an element renamed by its dialog or its label keeps its class
// and number): the open economic properties editor follows the list at once. Within a
// command (`CambioCaso`) it is not run: the notice at the command's end tells the
// windows instead.
std::function<void()>& fAvisoListaElementos();

// Who an entry of the flat list is, as a window beside the scheme holds it across a
// command that changes the case: its class, number and name, and which of the entries
// of its name and kind it is (names may repeat).
struct ElementoSeguido {
    std::int16_t clase = 0, numero = 0;
    std::string nombre;
    int orden = 0;  // 0: none
};
// The entry at flat-list position `posicion` (none outside the list).
ElementoSeguido fElementoSeguido(long posicion);
// Where `e` is in the flat list now: the entry of its class, number and name, or else
// the entry of its name among those of its kind (a conduit of any type) that holds
// its place among them; 0 when it is gone. Renumberings, deletions of other
// elements, a conduit's change of type, a conversion and every give-back keep names.
long fPosicionSeguida(const ElementoSeguido& e);

// While a command is made of several steps (a conduit-type change removes and adds a
// record), the record removal leaves the list to the command's own step.
bool& fSeguimientoSuspendido();

}  // namespace velk
