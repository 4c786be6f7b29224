#include "core/session/abrir.h"

#include <filesystem>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "core/session/abrir_caso.h"
#include "core/session/reiniciar_caso.h"
#include "core/session/resultado_caso.h"

namespace velk {

namespace {

std::filesystem::path fRuta(const std::string& s) { return std::filesystem::path(s); }

bool fCopiar(const std::string& desde, const std::string& hacia) {
    std::error_code ec;
    std::filesystem::copy_file(fRuta(desde), fRuta(hacia), std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

}  // namespace

bool fRespaldarArchivo(const std::string& ruta) {
    if (ruta.empty() || !fExisteArchivo(ruta)) return false;
    const std::string bak = ruta + ".bak";
    // When the older copy cannot be moved on, the backup stays as it is: overwriting
    // it would lose the state of the reopen before, while the file itself is kept.
    if (fExisteArchivo(bak) && !fCopiar(bak, bak + ".bak")) return false;
    return fCopiar(ruta, bak);
}

bool fLeerCasoDeRuta(const std::string& ruta, bool reapertura) {
    const std::string tipo = fTipoDeRuta(ruta);
    if (reapertura && (tipo == "rhs" || tipo == "rho")) fRespaldarArchivo(ruta);
    ResultadoCaso r = fAbrirCaso(ruta);
    if (!r) return false;
    gEsquemaPropio = "SI";
    if (reapertura && tipo == "rhs") {
        fRespaldarArchivo(gArchDerivu);
        fRespaldarArchivo(gArchRiesgo);
    }
    return true;
}

void pCerrarCaso() {
    pReiniciarCaso();
    gTipoEsquema = kTipoEsquemaCerrado;
}

}  // namespace velk
