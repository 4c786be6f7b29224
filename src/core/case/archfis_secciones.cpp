#include "core/case/archfis_secciones.h"

#include "core/case/archfis.h"

namespace velk {

// The drawing section and the companion files are handled by their own modules;
// until those are connected here the physical data file ends after its tail.

bool fEscribirSeccionDibujo(EscritorArchFis&) { return true; }

bool fLeerSeccionDibujo(LectorArchFis&) { return true; }

bool fEscribirCompanerosFis() { return true; }

bool fLeerCompanerosFis() { return true; }

}  // namespace velk
