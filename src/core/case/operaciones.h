#pragma once
// Operations that keep the case tables consistent: the flat element list look-up,
// the rotation of the monthly tables and the numbering of the network nodes. The
// intake list has its own home, core/case/tomas.h.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/arreglo.h"
#include "core/case/numeracion_modelo.h"

namespace velk {

// Puts an entry in the flat element list after the entry `ultimo` and moves `ultimo`
// to it, growing the list (and `gNumElemLista`) when the reserved size is used up.
void pAgregarALista(std::int16_t& ultimo, const std::string& nombre, std::int16_t numero, std::int16_t clase);

// The index of an element's entry in the flat element list, or -99.
// Class codes below 20 look for that class and number; a code 20 or above looks for
// the number formed by the digits of `numero` followed by those of `clase` - 20
// (positive for codes 20 and 51, negative for the others), so an intake is found as
// class 20 + its position with its demand's number.
std::int16_t fPosicionEnLista(std::int16_t clase, std::int16_t numero);

// Rotates every monthly table when the first month of the hydrological year changes
// from `anterior` to `nuevo` (both 1..P).
void pRotarMeses(std::int16_t anterior, std::int16_t nuevo);
// For each new period position 1..P, the previous position that holds the same
// calendar month.
Arreglo<std::int16_t> fPosicionesRotadas(std::int16_t anterior, std::int16_t nuevo, std::int16_t periodos);

// A node number `v` a record holds takes its new number: `mapa`[old number] is the
// new one; numbers beyond the map stay.
void pMapearNudo(std::int16_t& v, const Arreglo<std::int16_t>& mapa);

// The one node numbering of the records. Every node number a record holds (a
// reservoir's node and spill node, a plant's reservoir foot, the ends of conduits,
// the nodes of intakes, plants, recharges, inflows, pumpings and returns, an
// optimisation demand's intake node) and the reservoir table by node
// `gEmbalseDeNudo` name a network node by its model number: the network nodes that
// are not final in their class-10 order, then the final nodes in theirs. A record
// whose line is drawn gets its ends again from the drawing at every save; one with
// no drawn line keeps its numbers, so every command that deletes, renumbers, places
// or changes the kind of a network node takes the numbering before
// (`fNumeracionModelo`) and gives the records the new numbers
// (`pMapearNudosModelo` over `fMapaModelo`).
//
// The model number of each class-10 node 1..count of the kinds `tipos` (index 0 not
// used); a kind below 0 marks a node left out (number 0).
Arreglo<std::int16_t> fNumeracionModelo(const std::vector<std::int16_t>& tipos);
// The same for the drawn network nodes as they stand.
Arreglo<std::int16_t> fNumeracionModelo();
// The kinds of the drawn network nodes 1..count (index 0 not used).
std::vector<std::int16_t> fTiposNudosRed();
// Old model number -> new: `antes` is the numbering before a change, `despues` the
// one after it, and `mapaRed`[s] the class-10 number after the change of class-10
// node s before it (0: the node is gone).
Arreglo<std::int16_t> fMapaModelo(const Arreglo<std::int16_t>& antes, const Arreglo<std::int16_t>& despues,
                                  const Arreglo<std::int16_t>& mapaRed);
// Whether the map changes any number.
bool fMapaCambia(const Arreglo<std::int16_t>& mapa);
// Every node number the records hold, the reservoirs' own nodes included, follows
// the map, and the reservoir table by node follows its nodes.
void pMapearNudosModelo(const Arreglo<std::int16_t>& mapa);

// Renumbers the drawn network nodes so that the final nodes come last, moving the
// drawn nodes, their labels and the node names with them. The records keep their
// numbers: the model numbering counts the nodes that are not final in their order,
// final nodes after them, and this renumbering gives the class-10 numbers that
// numbering (the save's topology step then writes the drawn lines' ends). Answers
// whether any node moved.
bool pNumerarNudosModelo();

}  // namespace velk
