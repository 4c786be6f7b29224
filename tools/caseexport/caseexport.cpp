// caseexport SCHEME FORMAT OUT: opens the case of SCHEME and writes its export in
// FORMAT to OUT. Formats: dxf and eps (the scheme drawing; the EPS with the
// options dialog's defaults), xlsx (the workbook of the case data, numbers in the
// point form) and av3 (the ArcView layers, written into the folder OUT).
//
// Messages go to standard error; the exit status is 0 only when the file was written.

#include <iostream>
#include <string>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/eps/esquema_eps.h"
#include "core/exchange/dxf.h"
#include "core/exchange/excel.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/preparar_av.h"
#include "core/scheme/esquema.h"
#include "core/session/abrir.h"

namespace {

int fUso() {
    std::cerr << "uso: caseexport ESQUEMA FORMATO SALIDA\n       FORMATO: dxf | eps | xlsx | av3\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velk;
    InteraccionConsola consola;
    pUsarInteraccion(&consola);
    if (argc != 4) return fUso();
    const std::string formato = argv[2];
    if (formato != "dxf" && formato != "eps" && formato != "xlsx" && formato != "av3") return fUso();
    if (!fAbrirCaso(fRutaAbsoluta(argv[1]))) return 1;  // the message has been shown
    // What the scheme window does before it shows the case (secondary relations).
    pPrepararEsquema();
    const std::string salida = fRutaAbsoluta(argv[3]);
    if (formato == "dxf") return fEscribirEsqDxf(salida) ? 0 : 1;
    if (formato == "xlsx") return fCrearExcel(salida) ? 0 : 1;
    if (formato == "av3") {
        const ResultadoAV r = fExportarCapasAV(salida);
        pAvisarCapasAV(r);
        return r.completo && r.grandes.empty() ? 0 : 1;
    }
    pOpcionesEpsDelDialogo();
    gRadioSimbolo = gEPStamElem * 1.6;
    return fEscribirEsqEps(salida) ? 0 : 1;
}
