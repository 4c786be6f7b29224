#pragma once
// The column layout of the all-results chart table "TodoPRN.wri" for the open case.
//
// One ordered list of groups, from the case's counts and options: the model
// stand-ins write their tables in it, and the rebuild fills it from the per-class
// tables that are there (`fDisposicionTabla`), whose length is the expected column
// count and from which the charts take their class ranges.

#include <cstdint>
#include <string>
#include <vector>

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

// The groups of the loaded table. As the rebuild writes it from the per-class
// tables, a group of a loss table ("Embfilt.prn", "Cond2fil.prn", "Cond3fil.prn", in
// optimisation "Evapo.prn") stands only when that table is in the case folder, and
// the plants' energy columns, which no per-class table carries, are left out. A
// table of exactly that length is taken as rebuilt; one of the length of every group
// (with the energy columns or without) as written by a model, loss tables taken away
// since or not; any other length gets the rebuild's groups with the energy columns.
// The expected column count and the charts' class ranges take these. The first form
// takes the loaded table's column count (none loaded: the rebuild's groups with the
// energy columns); the second the count given, -1 for none.
std::vector<GrupoColumnas> fDisposicionTabla();
std::vector<GrupoColumnas> fDisposicionTabla(std::int32_t columnasTabla);

// The number of columns of the layout.
std::int32_t fLargoDisposicion(const std::vector<GrupoColumnas>& grupos);

// The output series names of every aquifer in order (the "Pcacu.prn" columns).
std::vector<std::string> fNombresSalidasAcuiferos();

}  // namespace velk
