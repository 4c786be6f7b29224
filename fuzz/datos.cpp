// The control file "Datos.dat": read, written back, read again and written again
// to the same bytes.
#include "comun.h"

#include "core/case/datos.h"
#include "core/case/tablas.h"

using namespace velk;

namespace {
bool fLeer(const std::string& carpeta, const std::string& nombre) {
    gCarpetaCaso = carpeta;
    gArchDatos = carpeta + nombre;
    return pLeerArchDatos();
}
}  // namespace

VELK_OBJETIVO_FUZZ(datos) {
    fuzz::fEmpezar();
    const std::string carpeta = fuzz::fSubcarpeta("caso");
    fuzz::pEscribir(carpeta + "Datos.dat", datos, tam);
    if (!fLeer(carpeta, "Datos.dat")) return 0;
    gArchDatos = carpeta + "Datos2.dat";
    if (!pCrearArchDatos()) return 0;
    const std::string primero = fuzz::fBytes(gArchDatos);
    fuzz::fEmpezar(false);
    if (!fLeer(carpeta, "Datos2.dat")) fuzz::pDiferencia("the control file", primero, "unreadable");
    gArchDatos = carpeta + "Datos3.dat";
    if (!pCrearArchDatos()) fuzz::pDiferencia("the control file", primero, "not written");
    // An inflow file name that was no file name (the case folder itself, say) was
    // written empty; the second write says that it puts the default one instead.
    if (fuzz::fSeMostro(fTexto(1591))) return 0;
    fuzz::pIguales("the control file", primero, fuzz::fBytes(gArchDatos));
    return 0;
}
