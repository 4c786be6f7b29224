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
    // The screen options are the last line read: what follows them is not read.
    return pLeerDatosTopologicos(siguiente, contador, lector.ruta());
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
