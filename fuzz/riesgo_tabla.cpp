// The four risk result tables ("Demanda2.rsk", "Demandas.rsk", "Embalse2.rsk",
// "Embalses.rsk"), each read as every kind.
#include "comun.h"

#include "core/case/companeros.h"
#include "core/runs/riesgo.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(riesgo_tabla) {
    fuzz::fEmpezar();
    fuzz::pCasoResultados();
    pDimensionarRiesgo();
    gNumIntervalosEmb[1] = 3;
    gNumIntervalosEmb[2] = 2;
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tam);
    for (std::int16_t tipo = 1; tipo <= 4; ++tipo) {
        Matriz<double> tabla;
        std::int16_t pasos = 0, filas = 0;
        RechazoLectura rechazo;
        fLeerTablaRiesgoBytes(bytes, tipo, tabla, pasos, filas, rechazo);
    }
    return 0;
}
