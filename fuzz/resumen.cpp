// The summary results file ("SalRES.wri" of a simulation, "Resumen.opt" of an
// optimisation): its block of demand indicators.
#include "comun.h"

#include "core/runs/resumen.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(resumen) {
    fuzz::fEmpezar();
    fuzz::pCasoResultados();
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    for (const char* modo : {"Sim", "Opti"}) {
        gModo = modo;
        Indicadores ind;
        long linea = 0;
        fLeerResumenBytes(bytes, ind, linea);
    }
    return 0;
}
