#pragma once
// The attribute field tables of the ArcView layers: per layer (and, for some, per
// case mode and whether the uses carry their results) the fields' names, types,
// widths and decimals.

#include <vector>

#include "core/exchange/capa_av.h"

namespace velk {

// The field table of one layer: `clase` the drawing line class (1 to 12) when
// `linea`, else the node class (3, 5, 6, 7, 8 or 10, where `subtipo` 1 is "nudos"
// and 2 "embalses"). Reads `gModo` and `gAVconResultadosUsos`. Empty for a class
// without a layer.
std::vector<CampoBDF> fTablaBDF(int clase, int subtipo, bool linea);

}  // namespace velk
