#pragma once
// Placing nodes and drawing lines on the scheme. A node-mode press places a node of
// the chosen class; in line mode a first press on a node starts a line of a class
// offered there, a second press on another node completes it, under the connection
// rules. The window shows the pop-up menus and the prompts; these functions keep the
// tables.

#include <cstdint>
#include <functional>

#include "core/base/arreglo.h"
#include "core/scheme/elementos.h"

namespace velk {

// The status-bar prompts of the two modes.
inline constexpr int kTextoInicioLinea = 1770;
inline constexpr int kTextoPosicionNudo = 1771;
inline constexpr int kTextoFinLinea = 1775;

// A node-mode press at (x, y) with the class chosen in the node pop-up (0 nothing
// chosen) and, for a network node (class 10), its kind (1 plain node, 2 reservoir).
// Answers the drawing index of the node that stays, or 0.
long fColocarNudo(double x, double y, std::int16_t clase, std::int16_t tipoRed,
                  const OpcionesNuevoElemento& op = fOpcionesDibujo());

// The drawn node that a press at (x, y) lies on: the nearest one (the lowest index
// on a tie) when it is strictly closer than `tolerancia` and than 5 symbol sizes;
// 0 none.
long fNudoEnPulsacion(double x, double y, double tolerancia, double tamSimbolo);

enum class ResultadoLinea {
    Nada,        // the press was on no node, or nothing was chosen
    Rechazada,   // a rule refused the node (at the start silently, at the end after a
                 // message that says why; the line still waits for its end)
    Iniciada,    // the start is taken; the line waits for its end
    Opuesta,     // an opposite line exists (after its message); still waiting
    Completada,  // the line is complete
    Perdida,     // the line's nodes could not be identified (after message 1414); dropped
};

// The line-class pop-up: gets the classes offered (entries 1..10) and answers the
// class chosen, 0 when dismissed.
using ElegirClaseLinea = std::function<std::int16_t(const ArregloFijo<bool, 10>&)>;

// A left press in line mode on drawn node `nudo` (0 none). From the start press on,
// also while the new line's dialog is open, `gTablasEdicion.trazado.NudoInicioLinea`
// holds the line's start node.
ResultadoLinea fPulsacionLinea(long nudo, const ElegirClaseLinea& elegir,
                               const OpcionesNuevoElemento& op = fOpcionesDibujo());

// "Cancelar línea" and Esc: drops the line waiting for its end, with the record its
// dialog wrote. Answers whether a line was dropped.
bool pCancelarLinea();
// Line mode chosen, or left (a line waiting for its end is dropped).
void pReiniciarTrazado();

// Points 1 and 6 at the given ends, points 2 to 5 at one to four fifths between.
void pFijarPuntosLinea(long linea, double x1, double y1, double x6, double y6);

// The first drawn node whose centre is exactly (x, y); 0 none.
long fNudoEnPosicion(double x, double y);

}  // namespace velk
