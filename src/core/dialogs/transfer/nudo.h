#pragma once
// The plain-node transfer: the plain and final nodes of the network (network nodes
// that are no reservoir) between the node tables and the form of `frmNudo`.
//
// A network node has a network number (1 to `gNumNudosPorClase`(10), shared with
// the reservoirs) and, when it is no reservoir, a node number: its position among
// the non-reservoir network nodes (the index of `gNombresNudos`).

#include <cstdint>
#include <string>

#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The form of `frmNudo`: the frame's controls and the drawing choice `OBazud`
// (0 "nudo", 1 "azud", 2 "nudo final").
struct FormNudo : FormElemento {
    GrupoOpciones OBazud = fOpcionElegida(0);
};

// The nodes `frmNudo` lists: the network nodes that are no reservoir (plain and
// final), counted in the network's kinds, so that the list is the same before and
// after a save renumbers and counts the nodes; an imported optimisation scheme
// ("red") lists its plain nodes alone (`gNumNudos`).
std::int16_t fNudosDelDialogo();

// Record to form: node number `p` (nothing when p exceeds the plain and final
// nodes; in "Opti" when it exceeds the nodes the dialog lists, final nodes
// included, so that "Aceptar" on a final node keeps it final). The name goes to the
// text of `CBnombre`, the kind and variant choose the option, the label flag of
// drawn item `gItemActual` sets "Visible".
void pFISaFormNudo(std::int16_t p, FormNudo& f);
void pOPTaFormNudo(std::int16_t p, FormNudo& f);

// Form to record. In "Agregar" `p` is the new node's network number and the name
// comes from `TBnombre`; otherwise `p` is the node number and the name comes from
// the text of `CBnombre`. Answers whether the node's drawing changed (the caller
// redraws the whole scheme). In "Sim", the case's one final node made plain gives the
// records with no drawn line that keep none for their final node its number, and a
// notice names them; a node made the case's one final node gives those that name it
// back none (the one change undoes the other).
bool pFormAFISNudo(std::int16_t p, const FormNudo& f);
bool pFormAoptNudo(std::int16_t p, const FormNudo& f);

// The check of "Aceptar", on an existing node `p` and on a new node alike: in a
// simulation case an existing node is not made final while a record whose line is not
// drawn names it by a line's start (no line leaves a final node) or, while another
// final node remains, by any field (its file keeps none for a final node, which could
// not tell which one); no node, existing or new, is made a second final node while such
// a record keeps none for the first, or names it (`fSinLineaAlFinal`); nor is a final
// node made plain while another final node remains and such a record keeps none for
// its final node. The message names those records and says how to draw their lines or
// delete them. Answers whether the form may be stored.
bool fRevisarTipoNudo(std::int16_t p, const FormNudo& f);

inline constexpr Transferencia<FormNudo> kTransferenciaNudo{&pFISaFormNudo, &pOPTaFormNudo, &pFormAFISNudo,
                                                            &pFormAoptNudo};

// A plain node placed without its dialog ("Preguntar antes de crear un nudo" off):
// the store of the case mode runs in "Agregar" with "nudo" chosen and `nombre` as
// the new node's name, for network number `red`.
void pGuardarNudoSinDialogo(std::int16_t red, const std::string& nombre);

}  // namespace velk
