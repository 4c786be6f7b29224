#include "core/session/abrir.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archopt.h"
#include "core/case/cambio_caso.h"
#include "core/case/datos.h"
#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "core/exchange/importar_esquema.h"
#include "core/runs/riesgo.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/importar_caso.h"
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

// The case read: every file name follows its folder and mode, so that whoever opened
// it (the window, a tool, a test) holds the same case, and a command that must carry
// the price-equation file along finds it.
ResultadoCaso fCasoAbierto() {
    pSetearNombresArch();
    gModificado = 0;
    return ResultadoCaso{true, std::string()};
}

}  // namespace

ResultadoCaso fAbrirCaso(const std::string& ruta) {
    const CambioCaso cambio;
    RegistroMensajes registro;
    pReiniciarCaso();
    const std::string tipo = fTipoDeRuta(ruta);
    if (tipo != "rhs" && tipo != "rho") {
        return fFalloCaso(registro, fTextoCon(2636, {ruta}));
    }
    if (!fExisteArchivo(ruta)) {
        pMensaje(fTexto(1557) + "\n" + ruta, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return fFalloCaso(registro, ruta);
    }
    // A file that cannot be a simulation case is refused before its companions are
    // looked for (the optimisation reader refuses a damaged file itself).
    // The bytes read for that check are the ones the reader reads, unless the control
    // file names another physical data file.
    std::string bytes;
    const bool leido = tipo == "rhs" && fLeerBytes(ruta, bytes);
    if (leido && !fPuedeSerCaso(bytes)) {
        pMensaje(fMensajeNoEsCaso(ruta), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return fFalloCaso(registro, ruta);
    }
    // The case folder is a full path whatever the path given: every name the case
    // holds is joined to it once, and a name so joined is never joined again.
    gCarpetaCaso = fCarpetaDe(fRutaAbsoluta(ruta));
    gArchFisico = gCarpetaCaso + pNombreDeRuta(ruta);
    const std::string leidoDe = gArchFisico;
    gTipoEsquema = tipo;
    gModo = tipo == "rho" ? "Opti" : "Sim";
    pNombresFijos();
    if (tipo == "rho") {
        gEsquemaPropio = "SI";
        pLeerArchOp();
        registro.ultimo.clear();
        if (!pLeerArchOpt()) {
            ResultadoCaso r = fFalloCaso(registro, fTextoCon(2637, {gArchFisico}));
            pReiniciarCaso();
            return r;
        }
        return fCasoAbierto();
    }

    // A missing control file or an options file that cannot be read has been shown;
    // the case opens all the same. A control file that does not fit its layout, or
    // whose names would turn an input into an output, stops the opening.
    if (!pLeerArchDatos() && fExisteArchivo(gArchDatos)) {
        ResultadoCaso r = fFalloCaso(registro, fTextoCon(2637, {gArchDatos}));
        pReiniciarCaso();
        return r;
    }
    pLeerArchOp();
    pLeerNombresSeries();
    registro.ultimo.clear();  // the warnings so far did not stop the opening
    if (!pLeerArchFis(leido && gArchFisico == leidoDe ? &bytes : nullptr)) {
        ResultadoCaso r = fFalloCaso(registro, fTextoCon(2637, {gArchFisico}));
        pReiniciarCaso();
        return r;
    }
    // The risk option belongs to the case: a control file naming risk files turns it
    // on, with their data read. A file that is not there or is refused is shown (with
    // the line that names it) and leaves the option off, so that no save writes over
    // the files or names others in their place.
    if (gHayRiesgo == "SI") {
        gOpRiesgo = -1;
        if (!pLeerDatosRiesgo()) gOpRiesgo = 0;
    }
    return fCasoAbierto();
}

bool fReabrirEsquemaExterno(const std::string& ruta) {
    const CambioCaso cambio;
    pReiniciarCaso();
    pPrepararImportacion(ruta);
    const bool bien = (gTipoEsquema == "red" ? pAbrirCasoATopti() : pAbrirCasoATsim()) && fImportadoSeAbre();
    if (!bien) {
        pReiniciarCaso();
        return false;
    }
    if (gModo == "Opti") gArchDatos = fRutaEnCarpeta(gCarpetaCaso, "DatosO.dat");
    pSetearNombresArch();
    return true;
}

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
    const CambioCaso cambio;
    pReiniciarCaso();
    gTipoEsquema = kTipoEsquemaCerrado;
}

}  // namespace velk
