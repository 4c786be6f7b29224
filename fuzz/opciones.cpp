// The options file "ArchOpVelk.txt": read, written back, read again and written
// again to the same bytes.
#include "comun.h"

#include "core/case/opciones.h"
#include "core/case/tablas.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(opciones) {
    fuzz::fEmpezar();
    const std::string a = fuzz::fSubcarpeta("a"), b = fuzz::fSubcarpeta("b");
    fuzz::pEscribir(a + "ArchOpVelk.txt", datos, tam);
    gCarpetaCaso = a;
    // Arbitrary input may be refused, and that ends the run quietly; once the program has written
    // the file itself, a refusal to read it counts as a difference.
    if (!pLeerArchOp()) return 0;
    gCarpetaCaso = b;
    gArchOpciones = b + "ArchOpVelk.txt";
    if (!pEscribirArchOp()) return 0;
    const std::string primero = fuzz::fBytes(gArchOpciones);
    fuzz::fEmpezar(false);
    gCarpetaCaso = b;
    if (!pLeerArchOp()) fuzz::pDiferencia("the options", primero, "unreadable");
    // The second write takes another name in `a`, so the file just read from `b` is not
    // overwritten.
    gArchOpciones = a + "Otra.txt";
    if (!pEscribirArchOp()) fuzz::pDiferencia("the options", primero, "not written");
    fuzz::pIguales("the options", primero, fuzz::fBytes(gArchOpciones));
    return 0;
}
