#include "core/case/archfis_acuiferos.h"

#include "core/case/archfis.h"
#include "core/case/tablas.h"

namespace velk {

// The aquifer blocks are not written or read yet: a case with aquifers is refused
// rather than written or read incompletely.

void pEscribirBloquesAcuiferos(EscritorArchFis&) {
    if (gNumAcuiferos > 0) throw ErrorArchFis("los acuíferos todavía no se pueden escribir");
}

void pLeerBloquesAcuiferos(LectorArchFis& lector) {
    if (gNumAcuiferos > 0) lector.pFallar("los acuíferos todavía no se pueden leer");
}

bool fLeerArchAcuiferos() { return true; }

void pRotarMesesAcuiferos(const Arreglo<std::int16_t>&) {}

}  // namespace velk
