#pragma once
// Operations that keep the case tables consistent: the flat element list look-up,
// the intake copies between the demand records and the flat intake list, the
// rotation of the monthly tables and the numbering of the network nodes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/arreglo.h"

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

// Copies the intakes of the demand records into the flat intake list, following each
// entry's own demand and position (after a case is read, converted or imported).
void pTomasMatrizALista();
// Rebuilds the flat intake list from the demand records, demand by demand and intake
// by intake (after the demands are renumbered). `gNumTomas` is kept.
void pListarTomas();
// Copies the flat intake list back into the demand records (before a save and after
// an intake is drawn or edited). Entries of no demand are dropped from the list.
void pTomasListaAMatriz();
// The intake at position `posicion` of demand `uso` has left the flat list (its line
// deleted): it leaves the demand's record too, and the later intakes of the demand
// move one position down there, in the list and in the per-intake tables, so that the
// list and the records agree before the next save.
void pQuitarTomaDeUso(std::int16_t uso, std::int16_t posicion);
// Demand `uso` has left the records (the later ones one number down): the flat list's
// intakes name their demands' new numbers, and an intake of that demand none.
void pQuitarUsoDeTomas(std::int16_t uso);

// Rotates every monthly table when the first month of the hydrological year changes
// from `anterior` to `nuevo` (both 1..P).
void pRotarMeses(std::int16_t anterior, std::int16_t nuevo);
// For each new period position 1..P, the previous position that holds the same
// calendar month.
Arreglo<std::int16_t> fPosicionesRotadas(std::int16_t anterior, std::int16_t nuevo, std::int16_t periodos);

// Gives the network-node references that the records hold (the fields of the table
// `fCamposNudo`, core/case/nudos_de_registros.h, but a reservoir's own node) their new
// numbers: `mapa`[old number] is the new one; numbers beyond the map stay.
void pMapearNudo(std::int16_t& v, const Arreglo<std::int16_t>& mapa);
void pMapearNudosDeRegistros(const Arreglo<std::int16_t>& mapa);
// Only the fields of the table that a drawn line gives (the topology pass copies them
// from the drawing).
void pMapearExtremosDeLineas(const Arreglo<std::int16_t>& mapa);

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

// The one pairing of drawn intake lines with intakes. Whatever walks the intake
// lines or counts intakes demand by demand (the intake dialog's name list, the saved
// drawing and its reading, the save's topology step, the conversions, the returns
// among the secondary relations, the exported intake layer, the outside-scheme
// import) goes through these. Each pairs in the case's mode (`gModo`), or in the
// mode `modo` it is given ("Sim" or "Opti"; a conversion reads the case in the mode
// it converts from).
// In a simulation case a drawn intake line's number within its class names its
// entry of the flat intake list (the list follows the order in which the lines were
// drawn until a save is read again), and that entry names its demand and its
// position there. An optimisation case keeps no intake records: a demand takes its
// water from the start of its intake line, the one of the lines ending on it that
// starts at the demand's node (`tUso.nudoTomaOpt`) or, when none does, the one with
// the lowest number within the class (the earlier drawn of two alike); further lines
// into the demand (those a conversion keeps drawn) follow it in that order as
// positions 2, 3... and count for nothing.
struct TomaEnUso {
    std::int16_t uso = 0;       // 0: none
    std::int16_t posicion = 0;  // within the demand, 1..its intakes
    bool operator==(const TomaEnUso&) const = default;
};
// The intake of drawn line `linea`; none for a line of another class, or one whose
// entry names no intake of the demand records (in an optimisation case, one that
// ends on no demand).
TomaEnUso fTomaDeLinea(long linea);
TomaEnUso fTomaDeLinea(long linea, std::string_view modo);
// The drawn line (index) of intake `posicion` of demand `uso`; 0 when none is drawn.
long fLineaDeToma(std::int16_t uso, std::int16_t posicion);
long fLineaDeToma(std::int16_t uso, std::int16_t posicion, std::string_view modo);
// The intake's place counting the intakes demand by demand (1 the first intake of the
// first demand that has one); 0 for no intake of the records. In an optimisation
// case the demand's number for its intake, 0 for a further line.
long fOrdenDeToma(std::int16_t uso, std::int16_t posicion);
long fOrdenDeToma(std::int16_t uso, std::int16_t posicion, std::string_view modo);
// The intake at place `orden` counting demand by demand (the inverse of
// `fOrdenDeToma`); none past the last.
TomaEnUso fTomaEnOrden(long orden);
TomaEnUso fTomaEnOrden(long orden, std::string_view modo);
// The entry of the flat intake list of intake `posicion` of demand `uso` in a
// simulation case: the number of its drawn line, or, for an intake no line draws,
// the entry that names it; 0 for none, and in an optimisation case.
long fEntradaDeToma(std::int16_t uso, std::int16_t posicion);

// The entries of the flat intake list, in a simulation case, that no drawn intake
// line carries and that name a demand and a position there: an intake whose row was
// lost from the drawing, or the one a conversion gave a demand without an intake
// line. Each stays its demand's intake through the save, at its place, and counts
// among the demand's intakes wherever the five a demand takes are counted. None in
// an optimisation case.
std::vector<long> fEntradasSinLinea();
// How many of them name demand `uso`.
std::int16_t fTomasSinLinea(std::int16_t uso);

// The intake check before the drawing section is written: fills `gTomaDeLinea` and
// warns when the intake lines do not account for every intake. Each intake line
// gets an intake of its name, the one it was joined to when that one carries it,
// and no two lines get one intake (two intakes of one name go to their own lines).
void pComprobarTomas();
// The names of the drawn intake lines that match no intake of the demand records.
std::vector<std::string> fTomasSinNombre();

}  // namespace velk
