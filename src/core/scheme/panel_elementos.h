#pragma once
// The class list and the two element lists (by number, alphabetical) that the
// element selection panel of the main window and several dialogs fill: which
// classes are offered, the item texts, and the element name read back from an item.
//
// Class codes (`tClaseCombo`): 1 aquifers, 2 inflows, 3 additional pumpings,
// 4 hydro plants, 5 to 9 conduits of types 1 to 5, 10 reservoirs, 11 nodes,
// 12 artificial recharges, 13 returns, 14 intakes, 15 demands; the item text of
// code c is text 39 + c. Code 0 is the first item ("todos" or "elija una clase") and
// no selection.

#include <cstdint>
#include <string>
#include <vector>

namespace velk {

using tClaseCombo = std::int16_t;

struct ItemClase {
    std::string texto;
    tClaseCombo codigo = 0;
};

// The items of a class list, position 0 first.
std::vector<ItemClase> fItemsClases(bool ofrecerTodos, bool tomas1, bool incluirNudos, bool tomas2);

struct ListasElementos {
    std::vector<std::string> numerica;     // in fill order
    std::vector<std::string> alfabetica;   // sorted
};
// The two element lists of class `codigo`; with code 0 every element of every class
// when `listarTodos`, else nothing.
ListasElementos fListasElementos(tClaseCombo codigo, bool listarTodos);

// The element name shown in the label when item `texto` of list `lista` (0 by
// number, 1 alphabetical) was chosen with class position `posClase` selected.
std::string fNombreParaEtiqueta(const std::string& texto, int lista, int posClase);
// The name searched for in the other list when the order is switched to `lista`
// (0 numeric: the name is taken from the alphabetical item; 1: from the numeric item).
// Empty optional-like answer: `encontrado` false when the item holds no "- ".
bool fNombreParaCambioOrden(const std::string& texto, int haciaLista, std::string& nombre);
// The position of the first item that contains `nombre` (without regard to case), or -1.
int fBuscarItemQueContiene(const std::vector<std::string>& items, const std::string& nombre);

}  // namespace velk
