// casecopy SCHEME OUTDIR: opens the case of SCHEME ("*.rhs" or "*.rho") as the scheme
// window opens it and saves it into OUTDIR under the same file names through the save
// sequence of "Guardar como" (topology pass, final nodes last in an optimisation
// case, design check, writers, all files or none): the files the window would write.
// casecopy --summary SCHEME: prints the sixteen counts of the case, one per line
// (the classes an optimisation case does not have are 0).
//
// Messages go to standard error; the exit status is 0 on success.

#include <filesystem>
#include <iostream>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/monton.h"
#include "core/case/tablas.h"
#include "core/scheme/esquema.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"

namespace {

// Runs before every other initialiser of the tool (the case tables are built by
// static constructors). A short run that reads and writes a few hundred kilobytes at
// a time: memory freed is kept for the next file (not handed back and faulted in
// again), large buffers come from the heap (not mapped and unmapped each time), and
// the heap grows in one large step, on 2 MiB pages where the kernel has them (a copy
// touches about 2 MB of fresh heap). Only with glibc's allocator;
// VELK_SIN_PAGINAS_GRANDES=1 leaves out the step on 2 MiB pages (core/base/monton.h).
#if defined(__GLIBC__)
__attribute__((constructor(101))) void pPrepararMonton() {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    velk::pMontonEnPaginasGrandes(8 * 1024 * 1024);
}
#endif

int fUso() {
    std::cerr << "uso: casecopy ESQUEMA CARPETA_SALIDA\n       casecopy --summary ESQUEMA\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace velk;
    velk::InteraccionConsola consola;
    pUsarInteraccion(&consola);
    if (argc != 3) return fUso();
    const std::string primero = argv[1];
    if (primero == "--summary") {
        auto r = fAbrirCaso(fRutaAbsoluta(argv[2]));
        if (!r) return 1;  // the message has been shown
        const std::pair<const char*, std::int16_t> cuentas[] = {
            {"gNumNudosModelo", gNumNudosModelo}, {"gNumEmbalses", gNumEmbalses},
            {"gNumCondu1", gNumCondu1},           {"gNumCondu2", gNumCondu2},
            {"gNumCondu3", gNumCondu3},           {"gNumCondu4", gNumCondu4},
            {"gNumCondu5", gNumCondu5},           {"gNumAportaciones", gNumAportaciones},
            {"gNumUsos", gNumUsos},               {"gNumCentrales", gNumCentrales},
            {"gNumRecargas", gNumRecargas},       {"gNumAcuiferos", gNumAcuiferos},
            {"gNumBombeos", gNumBombeos},         {"gNumRetornos", gNumRetornos},
            {"gNumGruposIsoFis", gNumGruposIsoFis}, {"gNumIndicadores", gNumIndicadores}};
        for (const auto& [nombre, valor] : cuentas) std::cout << nombre << "=" << valor << "\n";
        return 0;
    }
    const std::string esquema = fRutaAbsoluta(primero);
    std::string salida = fRutaAbsoluta(argv[2]);
    if (!salida.empty() && salida.back() != '/') salida += '/';
    std::error_code ec;
    if (!std::filesystem::is_directory(salida, ec)) {
        std::cerr << "No existe la carpeta: " << salida << "\n";
        return 1;
    }
    // Every failure has shown its message on standard error.
    if (!fLeerCasoDeRuta(esquema, false)) return 1;
    pPrepararEsquema();
    return fGuardarCasoEn(salida + pNombreDeRuta(esquema)) == ResultadoGuardar::Guardado ? 0 : 1;
}
