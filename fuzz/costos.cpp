// The cost file "Costos.dat": read, written back and read again to the same
// coefficients.
#include "comun.h"

#include "core/case/companeros.h"
#include "core/case/tablas.h"

using namespace velk;

namespace {
// Each of the 8 tables gets its own line, even an empty one, so a change in length shows as well
// as a changed value: 5 and 7 give "5 7 " and a line break.
std::string fCostosTexto(const ArregloFijo<Arreglo<std::int16_t>, 8>& costos) {
    std::string t;
    for (long b = 1; b <= 8; ++b) {
        for (long k = 1; k <= costos[b].ultimo(); ++k) t += std::to_string(costos[b][k]) + " ";
        t += "\n";
    }
    return t;
}
}  // namespace

VELK_OBJETIVO_FUZZ(costos) {
    fuzz::fEmpezar();
    gCarpetaCaso = fuzz::fCarpeta();
    gArchCostos = gCarpetaCaso + "Costos.dat";
    fuzz::pEscribir(gArchCostos, datos, tam);
    // Refusing arbitrary input is a valid outcome, so the run just ends.
    if (!pLeerCostos()) return 0;
    const std::string leidos = fCostosTexto(gCostos);
    gArchCostos = gCarpetaCaso + "Costos2.dat";
    if (!pEscribirCostos()) return 0;
    // Held in a local so that the second read has its path whatever the reset does to gArchCostos.
    const std::string copia = gArchCostos;
    pReiniciarCaso();
    gArchCostos = copia;
    // Unlike the first read, a refusal here is a failure, since the program wrote this file
    // itself.
    if (!pLeerCostos()) fuzz::pDiferencia("the costs", leidos, "unreadable");
    fuzz::pIguales("the costs", leidos, fCostosTexto(gCostos));
    return 0;
}
