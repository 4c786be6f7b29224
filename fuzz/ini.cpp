// The auxiliary program paths "Trem-Velk.ini": read, written back and read again to
// the same paths.
#include "comun.h"

#include "core/app/aplicacion.h"
#include "core/app/programas.h"

using namespace velk;

VELK_OBJETIVO_FUZZ(ini) {
    fuzz::fEmpezar();
    gArchIni = fuzz::fCarpeta() + "Trem-Velk.ini";
    fuzz::pEscribir(gArchIni, datos, tam);
    pLeerArchIni();
    const auto leidos = gProgramasAux;
    gArchIni = fuzz::fCarpeta() + "Trem-Velk2.ini";
    if (!fGuardarArchIni(leidos)) return 0;
    pLeerArchIni();
    std::string a, b;
    for (const auto& p : leidos) a += p + "\n";
    for (const auto& p : gProgramasAux) b += p + "\n";
    fuzz::pIguales("the program paths", a, b);
    return 0;
}
