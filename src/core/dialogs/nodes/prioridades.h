#pragma once
// The element priorities window without a window: the element classes it can show,
// the table of one class or of all of them (name, class, number, priority and the
// objective-function coefficient worked out from the priority and `gCostos`), the
// sort of its rows, and the elements each restriction indicator acts on. Nothing
// here changes case data.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velk {

// An entry of the class list: its text (text 39 + code) and its class code (0 all
// classes, 3 pumpings, 4 hydro plants, 5 to 8 conduits of types 1 to 4, 10
// reservoirs, 14 intakes, 15 demands).
struct ClasePrioridad {
    std::string texto;
    std::int16_t codigo = 0;
};

// The classes the open case can show, in list order; "todos" first when `conTodos`
// and the case has elements.
std::vector<ClasePrioridad> fClasesPrioridad(bool conTodos);

// The table of class `codigo`: 5 or 6 columns with their headings and default widths
// in twips (0: hidden), the data rows, and the columns whose cells are right-aligned.
struct TablaPrioridades {
    std::vector<std::string> encabezados;
    std::vector<int> anchos;
    std::vector<std::vector<std::string>> filas;
    std::vector<bool> derecha;
};
TablaPrioridades fTablaPrioridades(std::int16_t codigo);

// The rows sorted on column `col`: numbers compare as numbers and come before other
// texts, which compare as texts; stable, ascending or descending.
void pOrdenarFilas(std::vector<std::vector<std::string>>& filas, int col, bool descendente);

// ---- Restricted elements by indicator

// One reference of an element to an indicator: kind 1 conduit of type 1, 2 intake
// (demand `numero`, position `posicion` in it), 3 hydro plant.
struct tElemRestringido {
    std::int16_t indicador = 0;
    std::int16_t tipo = 0;
    std::int16_t numero = 0;
    std::int16_t posicion = 0;
};
// Every reference, by indicator; within one the conduits by number, the intakes by
// demand and position, the plants by number.
std::vector<tElemRestringido> pListarElemIndicador();

// The texts of the elements indicator `indicador` acts on, one list per kind:
// "3- name" for conduits and plants, "12, 4- name" for an intake.
using ElemRestringidos = std::array<std::vector<std::string>, 3>;
std::vector<ElemRestringidos> pPonerRestriccion();

}  // namespace velk
