// caseimport FILE.re2|FILE.red OUTDIR: imports the outside scheme FILE as the import
// menus do (its folder holds the case's "Datos.dat" and physical data file, or
// "Datgen.opt") and saves it as the program's own case in OUTDIR ("NAME.rhs" or
// "NAME.rho"). The outside files are only read.
//
// Messages go to standard error; the exit status is 0 only when the case was written.

#include <filesystem>
#include <iostream>
#include <string>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/case/caso.h"
#include "core/case/tablas.h"
#include "core/exchange/importar_esquema.h"

int main(int argc, char** argv) {
    using namespace velk;
    InteraccionConsola consola;
    pUsarInteraccion(&consola);
    if (argc != 3 || !fEsEsquemaExterno(argv[1])) {
        std::cerr << "uso: caseimport ESQUEMA.re2|ESQUEMA.red CARPETA\n";
        return 2;
    }
    const std::string ruta = fRutaAbsoluta(argv[1]);
    pPrepararImportacion(ruta);
    const bool re2 = gTipoEsquema == "re2";
    if (!(re2 ? pImportarATsim() : pImportarATopti())) return 1;  // the message has been shown
    std::string carpeta = fRutaAbsoluta(argv[2]);
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    gTipoEsquema = re2 ? "rhs" : "rho";
    gEsquemaPropio = "SI";
    const std::string nombre = std::filesystem::path(ruta).stem().string();
    return fGuardarCasoComo(carpeta + nombre + (re2 ? ".rhs" : ".rho")) ? 0 : 1;
}
