#pragma once
// Secondary relations: the links between elements that are fields of the element
// records (spills, infiltrations, recharges and pumpings of demands, returns of
// intakes and of optimisation demands), built as auxiliary lines of the classes 21
// to 29 from the records and the positions of the drawn elements.

#include <cstdint>
#include <string>

namespace velk {

// Layer rows the secondary relations name, in the exports' layer table
// (core/exchange/tablas_dxf.h).
inline constexpr std::int16_t kCapaAcuiferos = 8;
inline constexpr std::int16_t kCapaRetornos = 10;
inline constexpr std::int16_t kCapaFiltraciones = 19;
inline constexpr std::int16_t kCapaFiltracionesCond = 20;

// The name of a row of the exports' layer table (`fNombreCapaDxf`).
using NombreCapa = std::string (*)(std::int16_t fila);

// Rebuilds the secondary-relation table (gNumLineasSec, gPuntosLineasSec,
// gTipoLineaAux, gNroLineaSecEnClase and the counts 21..29 of gNumLineasPorClase)
// from nothing. A given `nombreCapa` also fills gCapaLineaAux with the layer names
// of the relations (the exports pass `fNombreCapaDxf`).
// A relation whose start or end is not drawn is left out with a message. Every
// demand pumping adds 1 to the demand-pumping counter (6) of gCuentasEspeciales,
// which the reader counted first (it stops at 32767).
void pCalcularLineasSecundarias(NombreCapa nombreCapa);

}  // namespace velk
