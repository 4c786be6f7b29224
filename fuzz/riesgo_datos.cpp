// The risk data of a simulation case: the risk file and "VolIniEmb.rsk" (the bytes
// after the line "=== VolIniEmb.rsk"; an empty file when the line is missing). Data
// that were read are written back, read again and written again to the same bytes.
#include "comun.h"

#include "core/case/companeros.h"
#include "core/runs/riesgo.h"

using namespace velk;

namespace {

constexpr std::string_view kMarcaVolIni = "\r\n=== VolIniEmb.rsk\r\n";

void pCaso(const std::string& carpeta) {
    fuzz::fEmpezar(false);
    fuzz::pCasoResultados();
    gCarpetaCaso = carpeta;
    gArchFisico = carpeta + "Caso.rhs";
    gArchRiesgo = carpeta + "Caso.rsk";
    gArchVolIniEmb = carpeta + "VolIniEmb.rsk";
}

bool fLeer(const std::string& riesgo, const std::string& volIni) {
    RechazoLectura rechazo;
    bool enVolIni = false;
    return fLeerDatosRiesgoBytes(riesgo, volIni, rechazo, enVolIni);
}

std::string fEscribir() {
    std::string separador = " ";
    if (!pCrearArchRiesgo(separador)) return {};
    return fuzz::fBytes(gArchRiesgo) + "\n=== VolIniEmb.rsk\n" + fuzz::fBytes(gArchVolIniEmb);
}

}  // namespace

VELK_OBJETIVO_FUZZ(riesgo_datos) {
    fuzz::fEmpezar();
    const auto entrada = fuzz::fDosArchivos(datos, tam, kMarcaVolIni);
    const std::string a = fuzz::fSubcarpeta("a"), b = fuzz::fSubcarpeta("b");
    pCaso(a);
    if (!fLeer(entrada.primero, entrada.segundo.value_or(""))) return 0;
    const std::string primero = fEscribir();
    if (primero.empty()) return 0;
    const std::string riesgo = fuzz::fBytes(gArchRiesgo), volIni = fuzz::fBytes(gArchVolIniEmb);
    pCaso(b);
    if (!fLeer(riesgo, volIni)) fuzz::pDiferencia("the risk data", primero, "refused");
    const std::string segundo = fEscribir();
    if (segundo.empty()) fuzz::pDiferencia("the risk data", primero, "not written");
    fuzz::pIguales("the risk data", primero, segundo);
    return 0;
}
