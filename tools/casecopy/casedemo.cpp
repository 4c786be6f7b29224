// casedemo OUTDIR: writes the demonstration case into OUTDIR (the files of
// samples/cuenca-demostracion).
// casedemo --opti OUTDIR: writes the optimisation demonstration case (the files of
// samples/cuenca-optimizacion).

#include <filesystem>
#include <iostream>
#include <string>

#include "core/base/interaccion.h"
#include "core/case/lista_elementos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/session/caso_demostracion.h"

namespace {

// A small "EcuaPrecio.txt": linear functions for the first reservoir, the first
// demand (one per month in its first months) and the first conduit of type 1.
bool fEcuaPrecioDemostracion(const std::string& carpeta) {
    using namespace velk;
    pListaDesdeRegistros();
    pNombresPeriodos();
    pDimensionarEco();
    auto todos = [](long e, double a, double b) {
        for (long m = 1; m <= gPeriodosAnio; ++m) {
            gCoefEco(e, m, 1) = a;
            gCoefEco(e, m, 2) = b;
        }
    };
    if (const long e = fPosicionEnLista(1, 1); e > 0) todos(e, 0, 0.02);
    if (const long e = fPosicionEnLista(8, 1); e > 0) {
        todos(e, 10, 0.15);
        gCoefEco(e, 4, 2) = 0.2;
        gCoefEco(e, 5, 2) = 0.25;
    }
    if (const long e = fPosicionEnLista(2, 1); e > 0) todos(e, 0, -0.01);
    return pEscribirArchEcuaPrecio(carpeta + "EcuaPrecio.txt");
}

}  // namespace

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
    if (opti) return velk::fGuardarCasoOptimizacion(carpeta) && fEcuaPrecioDemostracion(carpeta) ? 0 : 1;
    return velk::fGuardarCasoDemostracion(carpeta) && fEcuaPrecioDemostracion(carpeta) ? 0 : 1;
}
