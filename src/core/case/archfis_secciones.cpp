#include "core/case/archfis_secciones.h"

#include "core/case/archfis.h"
#include "core/case/companeros.h"
#include "core/case/opciones.h"
#include "core/case/seccion_dibujo.h"
#include "core/case/tablas.h"

namespace velk {

bool fEscribirSeccionDibujo(EscritorArchFis& escritor) { return pAdicionaDatosTopologicos(escritor.archivo()); }

bool fLeerSeccionDibujo(LectorArchFis& lector) {
    std::int32_t contador = static_cast<std::int32_t>(lector.fLineasLeidas());
    FuenteLineas siguiente = [&](std::string& linea) {
        if (lector.fAlFinal()) return false;
        lector.pLineaEntera(linea);
        return true;
    };
    if (!pLeerDatosTopologicos(siguiente, contador, lector.ruta())) return false;
    // The screen options end the file: a line after them is a line out of place.
    std::string linea;
    while (!lector.fAlFinal()) {
        lector.pContexto(std::string());
        lector.pLineaEntera(linea);
        if (linea.find_first_not_of(" \t") != std::string::npos)
            lector.pFallar("sobra esta línea: las opciones de pantalla terminan el archivo");
    }
    return true;
}

bool fEscribirCompanerosFis() {
    bool todo = true;
    if (gOpRiesgo) {
        std::string separador;
        todo = pCrearArchRiesgo(separador) && todo;
    }
    return pEscribirArchOp() && todo;
}

bool fLeerCompanerosFis() {
    // A missing cost file is shown and the case is read all the same. Without a
    // cost file name (no control file, which has been reported already) the
    // coefficients keep their values.
    if (!gArchCostos.empty()) pLeerCostos();
    return true;
}

}  // namespace velk
