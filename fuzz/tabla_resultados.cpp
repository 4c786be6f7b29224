// A result table in the all-results layout ("TodoPRN.wri", "SalVEe.wri", ...), read
// as a plain table and as the all-results table with its indicator block, for a
// simulation and for an optimisation; the groups of columns its header tells.
#include "comun.h"

#include "core/runs/columnas.h"
#include "core/runs/lectores.h"
#include "core/runs/resultados.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(tabla_resultados) {
    fuzz::fEmpezar();
    fuzz::pCasoResultados();
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    for (const char* modo : {"Sim", "Opti"}) {
        gModo = modo;
        for (const bool todo : {false, true}) {
            LecturaTabla lectura;
            if (fLeerTablaResultadosBytes(bytes, todo, 3, lectura) && todo) {
                pConvertirAcentosOEM(lectura.tabla.columnas, lectura.tabla.nombres);
                fDisposicionDeEncabezado(lectura.tabla.columnas - gNumSeriesExtra, lectura.tabla.nombres);
            }
        }
    }
    return 0;
}
