#pragma once
// The one table of the record fields that name another element: a network node (by
// its model number), an aquifer, a demand, a return, a restriction indicator or a
// reservoir. Whatever walks those fields goes through it: the node mapping of the
// commands that move node numbers (`pMapearNudosModelo`), the save's topology step,
// which writes the fields a drawn line gives, the deletion of a node, an aquifer, a
// demand, a return, a reservoir or an indicator (its guard for a record with no drawn
// line and its renumbering of the later elements: a demand's, the intake list's
// demand field), the renumbering of a class, a node's change of kind, a paste (which
// joins a pasted element to nothing) and a line drawn where such a record stands,
// which takes it.
//
// A record whose line is not drawn keeps what it names through every command and
// save: an element it names is not deleted (the deletion names the records). A
// simulation file keeps 0 for a final node in most fields (`finalComoCero`), which
// names the case's one final node: a node such a record names is made final only as
// the case's one final node, and the record takes 0; the 0 follows the case's one
// final node when it is made plain; while other final nodes remain, neither change is
// made. Nor is a second final node made (an existing node, or a new one, made final in
// its dialog) while any such record keeps 0 for the first (`fSinLineaAlFinal`): the 0
// would name neither. Those checks are one, `fRevisarTipoNudo`
// (core/dialogs/transfer/nudo.h), which the node dialog runs on every node. An
// optimisation file numbers its final nodes: its records keep the number, and a node's
// kind changes them not. A conversion to optimisation, whose file numbers the final nodes, gives that 0
// the node's number; where the other mode cannot name such a record's final node
// (several final nodes), the conversion is refused, naming the records.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

// What a field names.
enum class Referido : std::int8_t {
    Nudo,       // a network node, by its model number
    Acuifero,   // an aquifer
    Uso,        // a demand
    Retorno,    // a return
    Indicador,  // a restriction indicator
    Embalse,    // a reservoir, by its number among the reservoirs
};

// Where a field's value comes from.
enum class OrigenReferencia : std::int8_t {
    Propio,    // the record's own node (a reservoir's)
    Dialogo,   // chosen in the element's dialog (a spill node, a plant's foot, an aquifer)
    Linea,     // an end of the record's own line (its number within the class is the record's)
    Elemento,  // the far end of a line of the element's own (a return's, an inflow's, a plant's)
    Toma,      // an end of an intake's line (`fLineaDeToma`)
    Derivado,  // worked out from the record's nodes at each save
};

// One field of one record.
struct ReferenciaDeRegistro {
    long numero = 0;              // record number within its class (an intake: its demand,
                                  // an entry of the flat intake list: the entry)
    std::int16_t posicion = 0;    // an intake's position within its demand (a reservoir of an
                                  // indicator: its place in the indicator's list), else 0
    const std::string* nombre = nullptr;
    std::int16_t* valor = nullptr;  // the field: the number of the element it names
    bool vigente = true;           // false: a slot beyond its record's count
};

struct CampoReferencia {
    const char* campo;         // the record type and field, "tCondu1.nudoInicial"
    Referido referido;         // what it names
    OrigenReferencia origen;
    std::int16_t claseLinea;   // drawing class of the line that gives it (0: none)
    std::int16_t extremo;      // the end of that line the element named stands on: 1 start, 2 end
    std::int16_t claseNudo;    // the drawing class of the element at the line's other end
    const char* modo;          // the case mode whose records hold it, "" both
    bool copia;                // the flat intake list's copy of a field the demands' intakes hold
    bool lista;                // a field of the flat intake list (`numero` is the entry)
    bool finalComoCero;        // a simulation file keeps 0 here for a final node
    // Visits the field of every record of the class, 1 to its count.
    void (*recorrer)(const std::function<void(const ReferenciaDeRegistro&)>& f);
    // The field of record `numero` (up to the class's reserved records), none outside
    // them and for the intakes.
    std::int16_t* (*en)(long numero);
    // What depends on the field in record `numero`, cleared when the element it names
    // goes (an aquifer's action); none when nothing does.
    void (*soltar)(const ReferenciaDeRegistro& r);
};

// Every field of the records that names another element: the one table.
const std::vector<CampoReferencia>& fCamposReferencia();
// The fields of the table that name a network node.
const std::vector<CampoReferencia>& fCamposReferenciaNudo();

// Every field of the records that holds a network node, visited for every record.
void pRecorrerReferenciasNudo(const std::function<void(const CampoReferencia&, const ReferenciaDeRegistro&)>& f);
// Every field that names an element of kind `q`, visited for every record.
void pRecorrerReferencias(Referido q, const std::function<void(const CampoReferencia&, const ReferenciaDeRegistro&)>& f);

// Whether the field is held by the records of the case's mode.
bool fCampoDelModo(const CampoReferencia& c);

// Every field that names an element of kind `q` (in the records of either mode, and
// in the slots beyond a count) follows the map (`mapa`[old number] the new one, 0: the
// element is gone, which clears what depends on the field; numbers beyond the map
// stay). The network nodes go by `pMapearNudosModelo` (core/case/numeracion_modelo.h),
// which moves the reservoir table by node with them.
void pMapearReferencias(Referido q, const Arreglo<std::int16_t>& mapa);
// The map of a deletion: element `quitado` of `cuenta` goes, the later ones one down.
Arreglo<std::int16_t> fMapaQuitado(std::int16_t quitado, std::int16_t cuenta);

// Whether field `c`, holding `valor`, names element `numero` of what it names (a
// network node by its model number). A simulation file keeps 0 for a final node in
// the fields marked `finalComoCero`: in a simulation case such a field holding 0
// names the final node a drawn line's end stands on (`extremoFinal`: `numero` is that
// node), and no other node. Every comparison of a record's field with a node a line
// or a command names goes through this one rule.
bool fCampoNombra(const CampoReferencia& c, std::int16_t valor, std::int16_t numero, bool extremoFinal = false);

// The records of the case's mode that name element `numero` of kind `q` by a field
// that a line gives, with no such line drawn, each by its name, once, in the order
// of the table. Such an element is not deleted. With `sinFinal`, only by a field
// whose file keeps no 0 for a final node (a line's start): a node such a record
// names is not made final; one named by the others only while another final node
// remains (made the case's one final node, it gives them back none,
// `pSoltarFinalesSinLinea`).
std::vector<std::string> fSinLineaNombran(Referido q, std::int16_t numero, bool sinFinal = false);
// The names as the refusals list them: "A", "B".
std::string fListaDeNombres(const std::vector<std::string>& nombres);

// Drawn line `linea` of an element of its own (a return's, an inflow's, a plant's) is
// about to go or to leave its element: the element's record takes the node the line
// shows (its model number), as the save would give it, and keeps it with no line.
// With `extremo` (1 the start, 2 the end) only the element at that end, the one a
// dragged end leaves, does; an element that keeps the line keeps its record.
void pNudoDeLineaAlElemento(long linea, int extremo = 0);

// A simulation case: every field that a line gives and whose file keeps 0 for a final
// node, in a record whose line is not drawn, names no node where it names a final
// one (the save writes none there, and so the case in memory stays what it reads; a
// node made the case's one final node does the same).
void pSoltarFinalesSinLinea();

// A simulation case: the records of the case's mode whose line is not drawn and
// whose field that a line gives keeps 0 for a final node (`finalComoCero`) holds 0,
// each by its name, once, in the order of the table. The 0 names the case's one final
// node; while two or more remain, it cannot tell them apart.
std::vector<std::string> fSinLineaEnFinal();
// Those fields (the intake list's copies too) take model node `numero`: the case's
// one final node was made plain, and the records end where they ended.
void pFinalesSinLineaAlNudo(std::int16_t numero);
// A simulation case: the records of `fSinLineaEnFinal` and those whose field holds a
// final node's number (a command gave it since the case was read: the save writes it
// as 0), each by its name, once, in the order of the table. Another node made final
// beside the case's final node would leave them a 0 that names neither: such a node
// is not made final while there are any.
std::vector<std::string> fSinLineaAlFinal();

// The model numbers of the case's final network nodes, in their class-10 order.
std::vector<std::int16_t> fNudosFinalesModelo();

// A conversion to the other mode keeps the end of every record whose line is not
// drawn at a final node (a final node is only ever a line's end: the fields marked
// `finalComoCero` at end 2). A simulation case names the final node there by 0 (the
// case's one final node; a command may have just given it its number), an
// optimisation case by its number. The records of the fields `queda` keeps (a
// conversion drops some classes) whose final node the other mode cannot name, each
// by its name, once, in the order of the table: to optimisation, a 0 while the case
// has several final nodes (it cannot tell which); to simulation, a final node's
// number while the case has several (its file keeps each as 0).
std::vector<std::string> fFinalesSinLineaSinNombre(bool aOptimizacion,
                                                   const std::function<bool(const CampoReferencia&)>& queda);
// A simulation case about to become an optimisation case, whose file numbers its
// final nodes: those fields holding 0 take the number of the case's one final node
// (with none, or several, they stay).
void pFinalSinLineaANumero();

// Whether the record of field `c` at `r` has the drawn line that gives the field.
bool fTieneLineaDibujada(const CampoReferencia& c, const ReferenciaDeRegistro& r);

// Writes the node fields that a drawn line of class `clase` gives record `numero`:
// the class-10 numbers `inicio` and `fin` of its start and end nodes.
void pPonerNudosDeLinea(std::int16_t clase, long numero, std::int16_t inicio, std::int16_t fin);

}  // namespace velk
