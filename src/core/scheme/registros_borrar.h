#pragma once
// Removing and copying element records. Removing element k of a class moves every
// later record one place down, lowers the count and rewrites the references that
// other records hold: references to k become 0, references to each later number m
// become m - 1.
//
// Records are moved whole, with the entries that other tables keep per element
// (iso-priority groups, restriction coefficients, risk data, optimisation month
// tables, the returns of the demands and the series files of the inflows of an
// optimisation case), so nothing of an element is left behind.

#include <cstdint>

namespace velk {

// Removes the record of the drawn line (tipo 1) or node (tipo 2) at drawing index
// `indice`; call it before the drawing tables change. Answers false when the user
// declines the confirmation or the removal is refused; nothing has changed then.
// For a network node it also takes the node out of the network-node tables (names,
// reservoir of each node, the node numbers that reservoirs and plants hold), with
// one old-to-new map of network-node numbers; a reservoir also leaves the indicators
// and the reservoir numbers that plants and conduits of types 4 and 5 hold.
bool pBorrarElementosFIS(long indice, std::int16_t tipo);

// Copy record `desde` of a class onto record `hacia` (at most the count + 1; the
// count + 1 grows the class by one). Answer false, after the class's message, when
// `hacia` is out of reach.
bool pCopiarEmbalse(long desde, long hacia);
bool pCopiarCondu1(long desde, long hacia);
bool pCopiarCondu2(long desde, long hacia);
bool pCopiarCondu3(long desde, long hacia);
bool pCopiarCondu4(long desde, long hacia);
bool pCopiarCondu5(long desde, long hacia);
bool pCopiarRetorno(long desde, long hacia);
bool pCopiarAporta(long desde, long hacia);
bool pCopiarCentral(long desde, long hacia);
bool pCopiarUso(long desde, long hacia);
bool pCopiarToma(long desde, long hacia);
bool pCopiarRecarga(long desde, long hacia);
bool pCopiarIndicaAlarma(long desde, long hacia);
bool pCopiarBombeo(long desde, long hacia);
bool pCopiarAcuifero(long desde, long hacia);

// Removes record `numero` of a line class (1-5 conduits, 7 recharge, 8 pumping,
// 10 intake) without asking; nothing for the classes that have no record.
void pQuitarRegistroLinea(std::int16_t clase, long numero);

// The deleted restriction indicator `k`: moves the later ones down, rewrites the
// references and lowers `gNumIndicadores`.
void pQuitarIndicadorAlarma(long k);

}  // namespace velk
