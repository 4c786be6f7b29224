// caseexport SCHEME FORMAT OUT: opens the case of SCHEME and writes its export in
// FORMAT to OUT. Formats: dxf (the scheme drawing).
//
// Messages go to standard error; the exit status is 0 only when the file was written.

#include <iostream>
#include <string>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/case/caso.h"
#include "core/exchange/dxf.h"
#include "core/scheme/esquema.h"

namespace {

int fUso() {
    std::cerr << "uso: caseexport ESQUEMA FORMATO SALIDA\n       FORMATO: dxf\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velk;
    InteraccionConsola consola;
    pUsarInteraccion(&consola);
    if (argc != 4) return fUso();
    const std::string formato = argv[2];
    if (formato != "dxf") return fUso();
    if (!fAbrirCaso(fRutaAbsoluta(argv[1]))) return 1;  // the message has been shown
    // What the scheme window does before it shows the case (secondary relations).
    pPrepararEsquema();
    return fEscribirEsqDxf(fRutaAbsoluta(argv[3])) ? 0 : 1;
}
