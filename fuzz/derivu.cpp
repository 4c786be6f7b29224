// The restriction-indicator file "derivu.avz": read into the indicators' per-period
// tables, written back, read again and written again to the same bytes.
#include "comun.h"

#include "core/case/archfis_indicadores.h"
#include "core/case/tablas.h"

using namespace velk;

namespace {

bool fLeer(const std::string& ruta, bool nuevaEntrada) {
    fuzz::fEmpezar(nuevaEntrada);
    gCarpetaCaso = fuzz::fCarpeta();
    gNumEmbalses = 3;
    gNumNudosModelo = 3;
    gNumIndicadores = 4;
    gNumIndicadoresAvz = 1;
    pDimensionarElementos();
    gArchDerivu = ruta;
    return fLeerDerivu();
}

}  // namespace

VELK_OBJETIVO_FUZZ(derivu) {
    const std::string carpeta = fuzz::fCarpeta();
    fuzz::pEscribir(carpeta + "derivu.avz", datos, tam);
    if (!fLeer(carpeta + "derivu.avz", true)) return 0;
    // As the physical data file's writer counts them: the indicators without a
    // common table have theirs in this file.
    gNumIndicadoresAvz = gNumIndicadores;
    gArchDerivu = carpeta + "derivu2.avz";
    if (!fCrearDerivu()) return 0;
    const std::string primero = fuzz::fBytes(gArchDerivu);
    if (!fLeer(carpeta + "derivu2.avz", false)) fuzz::pDiferencia("the indicator file", primero, "refused");
    gNumIndicadoresAvz = gNumIndicadores;
    gArchDerivu = carpeta + "derivu3.avz";
    if (!fCrearDerivu()) fuzz::pDiferencia("the indicator file", primero, "not written");
    fuzz::pIguales("the indicator file", primero, fuzz::fBytes(gArchDerivu));
    return 0;
}
