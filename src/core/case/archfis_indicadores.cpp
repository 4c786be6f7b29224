#include "core/case/archfis_indicadores.h"

#include "core/case/archfis.h"
#include "core/case/tablas.h"

namespace velk {

// The indicator blocks are not written or read yet: a case with indicators is
// refused rather than written or read incompletely.

void pEscribirBloquesIndicadores(EscritorArchFis&) {
    if (gNumIndicadores > 0) throw ErrorArchFis("los indicadores de alarma todavía no se pueden escribir");
}

void pLeerBloquesIndicadores(LectorArchFis& lector) {
    if (gNumIndicadores > 0) lector.pFallar("los indicadores de alarma todavía no se pueden leer");
}

bool fCrearDerivu() { return true; }

bool fLeerDerivu() { return true; }

}  // namespace velk
