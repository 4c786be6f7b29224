// A result table in the all-results layout ("TodoPRN.wri", "SalVEe.wri", ...), read
// as a plain table and as the all-results table with its indicator block, for a
// simulation and for an optimisation.
#include "comun.h"

#include "core/runs/lectores.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(tabla_resultados) {
    fuzz::fEmpezar();
    fuzz::pCasoResultados();
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    for (const char* modo : {"Sim", "Opti"}) {
        gModo = modo;
        for (const bool todo : {false, true}) {
            LecturaTabla lectura;
            fLeerTablaResultadosBytes(bytes, todo, 3, lectura);
        }
    }
    return 0;
}
