// caseimport FILE.re2|FILE.red OUTDIR: imports the outside scheme FILE as the import
// menus do (its folder holds the case's "Datos.dat" and physical data file, or
// "Datgen.opt") and saves it as the program's own case in OUTDIR ("NAME.rhs" or
// "NAME.rho") through the save sequence the window's "Guardar" runs for it. The
// import is the window's, read back included (core/session/importar_caso.h): a scheme
// whose case would not open again is refused. The outside files and their folder are
// only read.
//
// Messages go to standard error; the exit status is 0 only when the case was written.

#include <filesystem>
#include <iostream>
#include <string>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/case/tablas.h"
#include "core/exchange/importar_esquema.h"
#include "core/scheme/esquema.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/guardar_caso.h"
#include "core/session/importar_caso.h"

int main(int argc, char** argv) {
    using namespace velk;
    InteraccionConsola consola;
    pUsarInteraccion(&consola);
    if (argc != 3 || !fEsEsquemaExterno(argv[1])) {
        std::cerr << "uso: caseimport ESQUEMA.re2|ESQUEMA.red CARPETA\n";
        return 2;
    }
    const std::string ruta = fRutaAbsoluta(argv[1]);
    if (!fImportarEsquemaExterno(ruta)) return 1;  // the message has been shown
    const bool re2 = gTipoEsquema == "re2";
    std::string carpeta = fRutaAbsoluta(argv[2]);
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    std::error_code ec;
    std::filesystem::create_directories(carpeta, ec);
    // What the window does before its save: the names of the case's files and the
    // preparation of the drawing. The scheme type stays "re2" or "red": the save
    // treats an imported scheme apart.
    pSetearNombresArch();
    pPrepararEsquema();
    const std::string nombre = std::filesystem::path(ruta).stem().string();
    return fGuardarCasoEn(carpeta + nombre + (re2 ? ".rhs" : ".rho")) == ResultadoGuardar::Guardado ? 0 : 1;
}
