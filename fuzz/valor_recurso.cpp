// The resource-value data file "DatosValRec.txt": read, written back, read again to
// the same data and written again to the same bytes.
#include "comun.h"

#include "core/economics/valor_recurso.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(valor_recurso) {
    fuzz::fEmpezar();
    const std::string bytes(reinterpret_cast<const char*>(datos), tam);
    std::string error;
    bool otroCaso = false;
    const auto leido = fLeerValRec(bytes, "DatosValRec.txt", "Cuenca", error, otroCaso);
    if (!leido) return 0;
    // The first write fixes the delta at three decimals; from then on nothing changes.
    const std::string escrito = fTextoArchValRec(*leido, "Cuenca");
    const auto otra = fLeerValRec(escrito, "DatosValRec.txt", "Cuenca", error, otroCaso);
    if (!otra) fuzz::pDiferencia("the resource-value data", escrito, "unreadable: " + error);
    if (otroCaso) fuzz::pDiferencia("the resource-value title", escrito, "another case");
    const std::string otraVez = fTextoArchValRec(*otra, "Cuenca");
    fuzz::pIguales("the resource-value data", escrito, otraVez);
    if (otra->clase != leido->clase || otra->numeros != leido->numeros)
        fuzz::pDiferencia("the resource-value selection", escrito, otraVez);
    return 0;
}
