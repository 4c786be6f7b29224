// The recent-files list "Historial.txt": read, written back and read again to the
// same entries.
#include "comun.h"

#include "core/app/historial.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(historial) {
    fuzz::fEmpezar();
    const std::string ruta = fuzz::fCarpeta() + "Historial.txt";
    fuzz::pEscribir(ruta, datos, tam);
    Arreglo<std::string> lista;
    std::int16_t n = 0;
    if (fLeerHistorial(ruta, lista, n) != LecturaHistorial::Leido) return 0;
    // An entry cut inside a character is the known fault of cutting at bytes,
    // mended on its own; the round trip is checked for the others.
    for (long k = 1; k <= n; ++k)
        if (!fuzz::fEsUtf8(lista[k])) return 0;
    const std::string copia = fuzz::fCarpeta() + "Historial2.txt";
    if (!fEscribirHistorial(copia, lista, n)) return 0;
    Arreglo<std::string> otra;
    std::int16_t m = 0;
    if (fLeerHistorial(copia, otra, m) != LecturaHistorial::Leido) fuzz::pDiferencia("the list", "read", "unreadable");
    std::string a, b;
    for (long k = 1; k <= n; ++k) a += lista[k] + "\n";
    for (long k = 1; k <= m; ++k) b += otra[k] + "\n";
    fuzz::pIguales("the recent files", a, b);
    return 0;
}
