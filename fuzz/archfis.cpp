// The physical data file (the scheme file "*.rhs"), opened as the program opens a
// case. A case that opened is saved into another folder, opened from there and
// saved again: both saves must write the same bytes.
#include "comun.h"

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"

using namespace velk;

namespace {

std::string fCarpetaVacia(const std::string& nombre) {
    std::error_code ec;
    std::filesystem::remove_all(fuzz::fCarpeta() + nombre, ec);
    return fuzz::fSubcarpeta(nombre);
}

// The files a save wrote that must come back the same.
std::string fGuardado(const std::string& carpeta) {
    return fuzz::fBytes(carpeta + "Caso.rhs") + "\n=== Datos.dat\n" + fuzz::fBytes(carpeta + "Datos.dat");
}

// An intake line whose label names no intake: the known fault of renamed intakes,
// mended on its own (its line is saved without its number).
bool fTomaSinNombre() {
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        if (gClaseLinea[i] != 10) continue;
        bool hay = false;
        for (long d = 1; d <= gNumUsos && !hay; ++d)
            for (long k = 1; k <= std::min<long>(gUsos[d].numTomas, kMaxTomasUso); ++k)
                hay = hay || gUsos[d].tomas[k].nombre == gEtiqLineaTexto[i];
        if (!hay) return true;
    }
    return false;
}

}  // namespace

VELK_OBJETIVO_FUZZ(archfis) {
    fuzz::fEmpezar();
    const std::string a = fCarpetaVacia("a"), b = fCarpetaVacia("b"), c = fCarpetaVacia("c");
    fuzz::pEscribir(a + "Caso.rhs", datos, tam);
    if (!fAbrirCaso(a + "Caso.rhs") || fTomaSinNombre()) return 0;
    if (!fEscribirArchivosCasoComo(b + "Caso.rhs")) return 0;
    const std::string primero = fGuardado(b);
    fuzz::fEmpezar(false);
    if (!fAbrirCaso(b + "Caso.rhs")) fuzz::pDiferencia("the case", primero, "refused");
    if (!fEscribirArchivosCasoComo(c + "Caso.rhs")) fuzz::pDiferencia("the case", primero, "not saved");
    fuzz::pIguales("the case", primero, fGuardado(c));
    return 0;
}
