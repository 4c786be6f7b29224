#pragma once
// The connection rules of the scheme: how many lines may enter and leave a node of
// each drawing class, which line classes may start at a node, at which node classes
// each line class may end, and onto which node classes a dragged line end may move.
//
// Node drawing classes 1 (node), 2 (reservoir) and 10 (network node) are alike for
// every rule. The line counts of a node are counted in the line table when a rule is
// checked, so a re-connected or deleted line never counts at a node it left.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

// The case type sets the incoming limit of uses: 5 in a simulation case, 1 in an
// optimisation case. The limit check applies the case mode `gModo` in force.
void pFijarLimitesPorModo(const std::string& modo);

// Lines that end at (direccion 1) or start from (direccion 2) drawn node `nudo`, in
// the line table (lines whose ends are not yet set do not count, nor line `sinLinea`).
std::int16_t fContarLineasEnNudo(std::int16_t direccion, long nudo, long sinLinea = 0);
// Brings `gNumLineasEnNudo` in step with the line table.
void pRecontarLineasEnNudos();

// True when one more line in that direction (1 incoming, 2 outgoing) stays within
// the node's limit; a demand's intakes with no drawn line count as incoming lines,
// but entry `tomada` of the intake list, which the new line takes (it counts as that
// intake). Line `sinLinea` (a line whose end is dragged) is not counted. A new line's
// end press and a dragged or pasted end both ask here.
bool fLimiteConexiones(std::int16_t direccion, long nudo, long tomada = 0, long sinLinea = 0);
// Why the demand drawn at `nudo` takes no more intakes, as every refused end of a
// line says it: its name, and in a simulation case the limit (text 3123), in an
// optimisation case its one intake (text 3124).
std::string fMotivoUsoSinTomas(long nudo);

// The end-node rule of a new line, by classes: a line of class `claseLinea` from a
// node of class `s` may end at a node of class `e`.
bool fParClases(std::int16_t claseLinea, std::int16_t s, std::int16_t e);
// The same for two drawn nodes.
bool fParClasesValido(std::int16_t claseLinea, long inicio, long fin);

// The rule for a dragged line end, by classes: that end (`punto` 1 start, 6 end) of a
// line of class `claseLinea` may lie on a node of class `claseNudo`.
bool fConexionPermitidaClases(std::int16_t claseLinea, std::int16_t punto, std::int16_t claseNudo);
// The same for a drawn line and a drawn node; the line's two ends may not lie on the
// same node.
bool fConexionPermitida(long linea, std::int16_t punto, long nudo);

// The line classes offered at a start node of class `claseNudo` (entries 1..10 of
// the class pop-up: 1-5 conduits, 6 return discharge, 7 recharge, 8 pumping,
// 9 connection, 10 intake). Conduits of type 5 are never offered.
ArregloFijo<bool, 10> fClasesLineaOfrecidas(std::int16_t claseNudo, const std::string& modo);

// The start-node rules: the outgoing limit, and neither a final node (class 4 or a
// network node of kind 4) nor a use starts a line.
bool fPuedeIniciarLinea(long nudo);

// The class of a line chosen as `claseElegida` at a start node of class
// `claseNudoInicio`: a connection (9) becomes 11 at a node, reservoir or network
// node and 12 at a hydro plant.
std::int16_t fClaseDeConexion(std::int16_t claseElegida, std::int16_t claseNudoInicio);

// True when one of the lines 1..`hasta` runs from `desde` to `hacia`.
bool fHayLinea(long desde, long hacia, long hasta);

}  // namespace velk
