#pragma once
// Renumbering the elements of one class in an order the user chose.
//
// An order is an array 1..n of element numbers: entry k holds the present ("old")
// number of the element that becomes number k. A renumbering moves the class's
// records to their new places, renumbers the class's drawn symbols or lines (and the
// lines attached to them), and rewrites every reference that other records and tables
// hold to the class's numbers, so that each element keeps its data, its drawing, its
// label and everything that points at it. Nothing on the canvas moves.
//
// An order that names only some of the elements is completed with the others in their
// present order; an order with a number outside the class or a number twice is
// refused with a message and changes nothing.

#include <cstdint>

#include "core/base/arreglo.h"

namespace velk {

// Class-list codes of the classes that can be renumbered.
enum CodigoClase : std::int16_t {
    kClaseAcuiferos = 1,
    kClaseAportaciones = 2,
    kClaseBombeos = 3,
    kClaseCentrales = 4,
    kClaseCondu1 = 5,  // 5 to 9: conduits of types 1 to 5
    kClaseCondu5 = 9,
    kClaseEmbalses = 10,
    kClaseNudos = 11,
    kClaseRecargas = 12,
    kClaseRetornos = 13,
    kClaseTomas = 14,
    kClaseUsos = 15,
};

// The number of elements a renumbering of the class orders: the class count, and for
// the nodes the plain and final nodes of the network.
std::int16_t fElementosDeClase(std::int16_t clase);

// Checks an order of n entries against the class's `total` elements and completes it
// to all of them: numbers not named follow in their present order. False (and the
// order unchanged) when an entry is outside 1..total or repeated.
bool fCompletarOrden(Arreglo<std::int16_t>& orden, std::int16_t n, std::int16_t total);

// Renumbers the class `clase` (class-list code) to the order. Shows the refusal
// message and answers false, changing nothing, when the order is not valid or the
// drawing does not hold the class's elements as the records do. Does not redraw and
// does not mark the case modified: the caller does both.
bool pRenumerarClase(std::int16_t clase, std::int16_t n, const Arreglo<std::int16_t>& orden);

// One member per class, each `pRenumerarClase` with its code.
bool pRenumerarAcuiferos(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarAportaciones(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarBombeosAdi(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarCentrales(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarCondu1(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarCondu2(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarCondu3(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarCondu4(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarCondu5(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarEmbalses(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarNudos(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarRecargas(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarRetornos(std::int16_t n, const Arreglo<std::int16_t>& orden);
bool pRenumerarUsos(std::int16_t n, const Arreglo<std::int16_t>& orden);

}  // namespace velk
