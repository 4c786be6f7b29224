// casedemo OUTDIR: writes the demonstration case into OUTDIR (the files of
// samples/cuenca-demostracion).

#include <filesystem>
#include <iostream>
#include <string>

#include "core/base/interaccion.h"
#include "core/case/caso_demostracion.h"

int main(int argc, char** argv) {
    velk::InteraccionConsola consola;
    velk::pUsarInteraccion(&consola);
    if (argc != 2) {
        std::cerr << "uso: casedemo CARPETA_SALIDA\n";
        return 2;
    }
    std::error_code ec;
    std::string carpeta = std::filesystem::absolute(argv[1], ec).lexically_normal().generic_string();
    if (carpeta.back() != '/') carpeta += '/';
    std::filesystem::create_directories(carpeta, ec);
    return velk::fGuardarCasoDemostracion(carpeta) ? 0 : 1;
}
