#pragma once
// The commands on the selected element of the scheme: selection, dragging of nodes,
// line points and line ends, delete, align, copy and paste, search by class and
// number; a conduit's change of type has its own unit, core/scheme/cambio_tipo_condu.h.
// The selected and the copied element are held by identity (core/scheme/edicion.h).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/scheme/edicion.h"
#include "core/scheme/elementos.h"

namespace velk {

// --- Selection ---
// Selects drawn node (tipo 2) or line (tipo 1) at `indice`; 0 clears it.
void pSeleccionar(std::int16_t tipo, long indice);
// The drawing index of the selected element, 0 none.
long fIndiceSeleccionado();
const ElementoDibujo& fSeleccion();
// The Select press: the nearest node at `dNudo` and the nearest line at `dLinea`
// (0 and any distance when none); the node wins a tie. Answers the kind selected
// (2 node, 1 line) or 0 when neither was found, which leaves the selection as it was.
std::int16_t fElegirPorDistancia(long nudo, double dNudo, long linea, double dLinea);

// An element left the drawing (deleted): the selection and the copy forget it, and
// follow the later elements of its class to their lower numbers.
void pElementoQuitado(const ElementoDibujo& e);
// The elements were renumbered: selection and copy forget them (all, or those of
// one drawing class of nodes, tipo 2, or lines, tipo 1).
void pOlvidarSeleccionYCopia();
void pOlvidarSeleccionYCopia(std::int16_t tipo, std::int16_t clase);
// The network nodes are numbered for the model (the final nodes last) before a save;
// a selected or copied network node is forgotten. Answers whether a node moved.
bool pNumerarNudosModeloEditando();

// --- Dragging ---
// The selected node dropped at (x, y): the node, the line ends lying exactly on its
// old position and its label move. Marks the case modified.
void pMoverNudo(long nudo, double x, double y);
// A line end (punto 1 or 6) of `linea` dropped on node `nudo` (0: no node in reach).
// Answers false, changing nothing, when the rules refuse it; otherwise the end is
// re-connected, the information message shown and the case marked modified.
bool fSoltarExtremoLinea(long linea, std::int16_t punto, long nudo);
// An inner point (2..5) of `linea` dropped at (x, y).
void pMoverPuntoLinea(long linea, std::int16_t punto, double x, double y);

// --- Delete ---
// Every table entry of drawn line (node) `desde`, its label included, is copied to
// position `hacia`.
void pMoverLinea(long desde, long hacia);
void pMoverNudoTabla(long desde, long hacia);
// The delete commands: asks text 1738/1739 and deletes the selected element.
// Answers whether it was deleted.
bool fComandoBorrar();
// Deletes the selected element without the first question (the record deletion may
// still ask). A node on which lines end is refused with text 1413.
bool pBorrarElemento();
// Lines whose start or end names no drawn node (a pasted line not yet attached).
std::vector<long> fLineasSinConectar();

// --- Align ---
// Points 2 to 5 of the selected line spread evenly between its ends.
bool pAlinearLinea();

// --- Copy and paste ---
// Remembers the selected element; `marcar` marks the case modified (the pop-up's
// command does, the menu's does not).
void pCopiarElemento(bool marcar);
// Whether a copy is remembered (the paste entry is enabled).
bool fHayCopia();
// Pastes the remembered element: a node at (x, y) rounded to whole units, a line one
// symbol size above the copied one and attached to no node. Answers the new drawing
// index, 0 when nothing was pasted (refused, cancelled, or the copied element is gone).
long fPegarElemento(double x, double y, const OpcionesNuevoElemento& op = fOpcionesDibujo());

// --- Search and editing ---
// The class-list codes (1..15) and the drawing classes of nodes and lines.
std::int16_t fClaseNudoDeClase(std::int16_t codigo);
std::int16_t fClaseLineaDeClase(std::int16_t codigo);
// Selects the element of class-list code `codigo` and number `numero` within its
// data class. Answers its drawing index, 0 when none (the selection is then empty).
long fBuscarElem(std::int16_t codigo, std::int16_t numero);
// The element number in an entry of the search lists: list 0 starts with it, list 1
// ends with "- " and it.
std::int16_t fNumeroDeEntrada(const std::string& texto, std::int16_t lista);
// The point to centre the view on: a node's centre, a line's midpoint of points 3
// and 4. False when nothing is selected.
bool fCentroSeleccion(double& x, double& y);

// The property dialog of an existing element, in "Mostrar" mode: `posicion` is the
// zero-based position of the element in the dialog's name list. Answers whether
// the dialog was accepted.
using DialogoEdicion = std::function<bool(long indice, std::int16_t posicion)>;
void pRegistrarDialogoEdicion(std::int16_t tipo, std::int16_t clase, std::int16_t tipoRed, DialogoEdicion d);
// Position of drawn element `indice` in its dialog's name list, -1 when it has no
// dialog.
std::int16_t fPosicionEnDialogo(std::int16_t tipo, long indice);
// Opens the selected element's dialog; answers whether one was accepted.
bool fEditarSeleccion();

}  // namespace velk
