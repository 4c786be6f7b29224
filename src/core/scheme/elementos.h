#pragma once
// New elements of the scheme: the default name, the property dialog and the record.
//
// Every property dialog of a new element is reached through one dispatch point.
// A class registers its dialog here; until it does, a new element of that class is
// accepted at once with its default name and an empty record (a pasted element with
// a copy of the copied record under its pasted name), as its dialog's "Aceptar"
// would leave it.

#include <cstdint>
#include <functional>
#include <string>

namespace velk {

// What the dialog of a new element gets.
struct ElementoNuevo {
    std::int16_t tipo = 0;     // 1 line, 2 node
    std::int16_t clase = 0;    // drawing class
    std::int16_t tipoRed = 0;  // kind of a network node (class 10), else 0
    long indice = 0;           // drawing index of the new element
    // Number of its record within its record class: the class count for most classes,
    // the reservoir number of a reservoir, the plain-node number of a plain node, the
    // position in the flat intake list of an intake.
    std::int16_t numero = 0;
    std::string nombre;          // proposed name
    std::int16_t copiaDe = 0;    // record number of the copied element (same record class), 0 none
    long indiceCopiado = 0;      // drawing index of the copied element, 0 none
    bool preguntar = true;       // false: a network node created without asking
};

// A class's dialog, shown modally in "Agregar" mode with `nombre` proposed (and, for
// a paste, the copied record's values). On "Aceptar" it writes record `numero` (see
// `pEscribirRegistroNuevo`), stores the name and the "Visible" flag in the label
// tables at `indice`, marks the case modified and answers true; "Cancelar" answers
// false and writes nothing.
using DialogoElemento = std::function<bool(ElementoNuevo&)>;

// Registers the dialog of a drawing class (tipo 1 line, 2 node; for class 10 the
// network-node kind 1 or 2). An empty function removes it.
void pRegistrarDialogoElemento(std::int16_t tipo, std::int16_t clase, std::int16_t tipoRed, DialogoElemento d);

// The store of a plain node placed without its dialog ("Preguntar antes de crear un
// nudo" off), for network number `red` with `nombre` as the new node's name. The
// dialogs register the plain-node transfer's store (`pGuardarNudoSinDialogo`,
// core/dialogs/transfer/nudo.h) with their dialogs; until then such a node is
// written as a class without its dialog. An empty function removes it.
using NudoSinDialogo = std::function<void(std::int16_t red, const std::string& nombre)>;
void pRegistrarNudoSinDialogo(NudoSinDialogo g);

// The record of a new element as an accepted dialog without changes leaves it: an
// empty record (or a copy of record `copiaDe`) named `nombre` at `numero`, with the
// class count and, for network nodes, the network-node tables raised. Marks the case
// modified.
void pEscribirRegistroNuevo(const ElementoNuevo& e);

// Options of the drawing that a new element takes.
struct OpcionesNuevoElemento {
    double tamSimbolo = 12.0;
    std::string fuente = "Times New Roman";
    std::int16_t tamLetra = 11;
    bool preguntarAntesDeNudo = true;
};
// The options of the drawing in use (symbol size, default label font and size, "ask
// before creating a node").
OpcionesNuevoElemento fOpcionesDibujo();

// Names the node just appended at `nudo` (its class, number, kind and position set)
// and shows its dialog; `copiaDe` is the copied node's record number for a paste
// (0 new), `indiceCopiado` its drawing index. Accepted: its label gets the default
// style beside the node. Not accepted (cancelled, or a class that is not created this
// way): the node is taken out of the drawing tables again. Answers whether the node
// stays.
bool pCrearElementoPuntual(long nudo, std::int16_t copiaDe, const std::string& nombreCopiado,
                           const OpcionesNuevoElemento& op = fOpcionesDibujo(), long indiceCopiado = 0);

// Names the line just appended at `linea` (class and number set) and shows its
// dialog; `copiaDe` / `nombreCopiado` / `indiceCopiado` for a paste. Answers whether
// it was accepted (the caller removes a line that was not).
bool pCrearElementoLineal(long linea, std::int16_t copiaDe, const std::string& nombreCopiado,
                          const OpcionesNuevoElemento& op = fOpcionesDibujo(), long indiceCopiado = 0);

// The number within its class that a new line of class `clase`, drawn, pasted or
// turned into that class, takes: the first that no record of the class holds and no
// drawn line of the class has. A class with records of its own (conduits, recharges,
// pumpings, and the intakes of a simulation case, where an intake no line draws keeps
// its entry) gives the record count plus one; any other, such as the intake lines of
// an optimisation case, the next number above every line of the class. Call it before
// the new line takes its class in the drawing tables.
std::int16_t fNumeroLineaNueva(std::int16_t clase);

// A record with no drawn line (a conduit, recharge, pumping or simulation intake
// whose row the drawing lacks, or one a conversion or an import left undrawn) is
// drawn again by a line of its class between the two elements it joins, in its
// direction: drawn line `linea`, just completed, takes the lowest-numbered such
// record (its number, name and values) in place of the record its dialog wrote,
// and a message names it. Answers whether it took one. A pasted line always stays
// a new element.
bool fTomarRegistroSinLinea(long linea);
// The record that drawn line `linea`, its dialog accepted, takes when it ends from
// drawn node `inicio` to drawn node `fin` (its ends need not be set yet: the end
// press counts the line as that record); 0 none.
long fRegistroQueToma(long linea, long inicio, long fin);
// The conduit of type `tipo` with no drawn line that joins the two elements of
// conduit line `linea`, in its direction, which the line takes when its type is
// changed to `tipo` (the lowest-numbered); 0 none.
long fRegistroSinLineaDeTipo(long linea, std::int16_t tipo);
// Line `linea` has taken the record of its class and number: its label and the
// element list follow (`pRotularRegistroTomado`), and a message names it.
void pRotularRegistroTomado(long linea);
void pAvisarRegistroTomado(long linea);

// The record class number of drawn node or line `indice` (see ElementoNuevo::numero).
std::int16_t fNumeroRegistro(std::int16_t tipo, long indice);

// The name of the record behind drawn node or line `indice` (empty when none).
std::string fNombreRegistro(std::int16_t tipo, long indice);
// The name of record `n` of line class `clase` (conduit types, recharges, pumpings,
// intakes); empty when there is none.
std::string fNombreRegistroLinea(std::int16_t clase, long n);

// The name label of drawn line `linea` with the default style, 0.7 symbol sizes right
// of its point 3 as drawn (cut at both nodes) and 0.6 times the label template's font
// size above it.
void pColocarEtiquetaLinea(long linea, const OpcionesNuevoElemento& op);

// Takes the last drawn node out again (a cancelled placement or paste).
void pQuitarUltimoNudo();
// Takes the last drawn line and its record, if it got one, out again.
void pQuitarUltimaLinea(bool conRegistro);

}  // namespace velk
