// casedemo OUTDIR: writes the demonstration case into OUTDIR (the files of
// samples/cuenca-demostracion).
// casedemo --opti OUTDIR: writes the optimisation demonstration case (the files of
// samples/cuenca-optimizacion).

#include <filesystem>
#include <iostream>
#include <string>

#include "core/base/interaccion.h"
#include "core/case/caso_demostracion.h"

int main(int argc, char** argv) {
    velk::InteraccionConsola consola;
    velk::pUsarInteraccion(&consola);
    const bool opti = argc == 3 && std::string(argv[1]) == "--opti";
    if (argc != 2 && !opti) {
        std::cerr << "uso: casedemo [--opti] CARPETA_SALIDA\n";
        return 2;
    }
    std::error_code ec;
    std::string carpeta = std::filesystem::absolute(argv[argc - 1], ec).lexically_normal().generic_string();
    if (carpeta.back() != '/') carpeta += '/';
    std::filesystem::create_directories(carpeta, ec);
    if (opti) return velk::fGuardarCasoOptimizacion(carpeta) ? 0 : 1;
    return velk::fGuardarCasoDemostracion(carpeta) ? 0 : 1;
}
