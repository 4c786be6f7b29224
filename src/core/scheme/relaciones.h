#pragma once
// Secondary relations: the links between elements that are fields of the element
// records (spills, infiltrations, recharges and pumpings of demands, returns of
// intakes and of optimisation demands), built as auxiliary lines of the classes 21
// to 29 from the records and the positions of the drawn elements.

#include <cstdint>

namespace velk {

// Rebuilds the secondary-relation table (gNumLineasSec, gPuntosLineasSec,
// gTipoLineaAux, gNroLineaSecEnClase and the counts 21..29 of gNumLineasPorClase)
// from nothing. `nombresCapa` not 0 also fills gCapaLineaAux with the layer names of
// the exports' layer table (core/exchange/tablas_dxf.h).
// A relation whose start or end is not drawn is left out with a message. The
// demand-pumping counter (6) of gCuentasEspeciales is counted anew.
void pCalcularLineasSecundarias(std::int16_t nombresCapa);

}  // namespace velk
