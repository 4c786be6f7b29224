// caseexport SCHEME FORMAT OUT: opens the case of SCHEME and writes its export in
// FORMAT to OUT. Formats: dxf and eps (the scheme drawing; the EPS with the
// options dialog's defaults).
//
// Messages go to standard error; the exit status is 0 only when the file was written.

#include <iostream>
#include <string>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/case/caso.h"
#include "core/eps/esquema_eps.h"
#include "core/exchange/dxf.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/scheme/esquema.h"

namespace {

int fUso() {
    std::cerr << "uso: caseexport ESQUEMA FORMATO SALIDA\n       FORMATO: dxf | eps\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velk;
    InteraccionConsola consola;
    pUsarInteraccion(&consola);
    if (argc != 4) return fUso();
    const std::string formato = argv[2];
    if (formato != "dxf" && formato != "eps") return fUso();
    if (!fAbrirCaso(fRutaAbsoluta(argv[1]))) return 1;  // the message has been shown
    // What the scheme window does before it shows the case (secondary relations).
    pPrepararEsquema();
    const std::string salida = fRutaAbsoluta(argv[3]);
    if (formato == "dxf") return fEscribirEsqDxf(salida) ? 0 : 1;
    // What accepting the options dialog unchanged stores.
    pReiniciarOpcionesEps();
    gRadioSimbolo = gEPStamElem * 1.6;
    return fEscribirEsqEps(salida) ? 0 : 1;
}
