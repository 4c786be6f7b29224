/*
 * Defines the one table object the shell shares, its reset and the building of its paths.
 */
#include "core/app/aplicacion.h"

namespace velk {

TablasAplicacion gTablasAplicacion;

// Assigning in place keeps the header's references to the members valid; paths built earlier are
// emptied.
void pReiniciarAplicacion() { gTablasAplicacion = TablasAplicacion{}; }

void pArmarRutasPrograma(const std::string& carpetaPrograma, const std::string& carpetaConfig) {
    gCarpetaPrograma = carpetaPrograma;
    gCarpetaConfig = carpetaConfig;
    gArchManual = carpetaPrograma + "/ManualDeUsuarioVelk.pdf";
    gArchLicenciaPdf = carpetaPrograma + "/LicenciaVelk.pdf";
    gArchAyuda = carpetaPrograma + "/velk.chm";
    gArchIni = carpetaConfig + "/" + kArchPaths;
}

}  // namespace velk
