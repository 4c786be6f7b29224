#pragma once
// The aquifer part of the physical data file and of the case tables. The frame of
// the physical data file calls these at their places in the class order.

#include <cstdint>

#include "core/base/arreglo.h"

namespace velk {

class EscritorArchFis;
class LectorArchFis;

// The aquifer blocks, aquifers 1..gNumAquiferos, after the inflows. Each aquifer
// read appends its flat element list entry (class 11).
void pEscribirBloquesAcuiferos(EscritorArchFis& escritor);
void pLeerBloquesAcuiferos(LectorArchFis& lector);
// After the physical data file is closed: the own data files of the aquifers whose
// model type is above 100. Answers false (after its message) when one cannot be read.
bool fLeerArchAcuiferos();
// The monthly tables of the aquifers in the month rotation (`s`: for each new period
// position the previous one).
void pRotarMesesAcuiferos(const Arreglo<std::int16_t>& s);

}  // namespace velk
