#pragma once
// The column layout of the all-results chart table "TodoPRN.wri" for the open case.
//
// One ordered list of groups, from the case's counts and options: the model
// stand-ins write their tables in it, and the rebuild fills it from the per-class
// tables that are there (`fDisposicionReconstruida`, whose length is the expected
// column count), and the charts take their class ranges from the groups a loaded
// table's header tells (`fDisposicionTabla`).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

struct GrupoColumnas {
    // Element class code of the group's elements (1 reservoirs, 2..6 conduits of
    // types 1..5, 7 inflows, 8 demands, 9 hydro plants, 10 recharges, 11 aquifers,
    // 12 pumpings, 13 returns, 15 intakes).
    std::int16_t clase = 0;
    // Columns of the group.
    std::int32_t elementos = 0;
    // How the column names are made from the elements' names: the prefix put before
    // each name ("f", "d", "s", "b", "r", "Ev ", "E"), empty for the plain name.
    std::string prefijo;
    // The per-class table the rebuild takes the group from ("Embalses.prn"); "*apo"
    // for the inflow series; empty when no table carries it.
    std::string fuente;
    // Demands: two columns per demand, "d" + name then "s" + name.
    bool intercalado = false;
};

// The groups in file order, for `gModo`.
std::vector<GrupoColumnas> fDisposicionColumnas();

// The column names of the layout, 1 to its length (before they are cut to 11
// characters).
std::vector<std::string> fNombresColumnas();

// The groups of a table of `columnas` columns whose names row holds `nombres`
// (1..columnas), as its header tells them. A table may lack some groups of
// `fDisposicionColumnas`: those of the loss tables ("Embfilt.prn", "Cond2fil.prn",
// "Cond3fil.prn", in optimisation "Evapo.prn"), which a rebuild leaves out when their
// table is not in the case folder; and it may hold or lack the groups the options
// allow (the plants' energy, the intakes), whatever they say now. Each choice of
// those groups that makes up the table's column count is a layout it may have; the
// names row chooses among them: the layout whose columns bear most of their own
// elements' names (compared as the table holds them: cut to 11 characters, in the
// case files' code page; letters of either case; a model's forms: an aquifer's output
// followed by the aquifer's name, a name cut to 10), a group's columns counting as
// their own when they bear its elements' names in another order (elements
// renumbered since). Names of no element (a model's numbers, an element renamed
// since) and a neighbour's name refuse no layout; a shift does: from some column on,
// the names match a layout's one column over (a column lost, or one more) better
// than the chosen one matches them in place, whatever the last column holds. Where
// the names tell none of the layouts they match best from the others (a model's
// numbers, every element renamed since), the one of them that keeps every loss group,
// as a model writes its table, is taken when it is the only one; the options play no
// part (they may have changed since the run: energy and intake columns can make the
// same count). Nothing when the count allows no layout, when the names tell no one
// layout and the model's layouts no one either, or when the names show a shift: the
// columns cannot be told apart by class. Which files are in the case folder plays no
// part.
std::optional<std::vector<GrupoColumnas>> fDisposicionDeEncabezado(std::int32_t columnas,
                                                                   const Arreglo<std::string>& nombres);

// The groups of the table loaded in slot 1 of the result store, fixed when it was
// stored (`gGruposTabla`): those the rebuild wrote when the load rebuilt it,
// otherwise those its header told; nothing when its header could not tell. A
// change of the case or its options after that changes none of them: the next load
// decides. With no table loaded, the groups a rebuild would write now
// (`fDisposicionReconstruida`).
std::optional<std::vector<GrupoColumnas>> fDisposicionTabla();

// The groups expected before a table is read (the expected column count): those
// of a loss table only when its table is in the case folder.
std::vector<GrupoColumnas> fDisposicionReconstruida();

// The number of columns of the layout.
std::int32_t fLargoDisposicion(const std::vector<GrupoColumnas>& grupos);

// The output series names of every aquifer in order (the "Pcacu.prn" columns).
std::vector<std::string> fNombresSalidasAcuiferos();

}  // namespace velk
