#include "core/case/cambio_caso.h"
#include "core/session/importar_caso.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/exchange/esquema_externo.h"
#include "core/exchange/importar_esquema.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "core/session/reiniciar_caso.h"
#include "core/session/resultado_caso.h"

namespace fs = std::filesystem;

namespace velk {

namespace {

// The system's temporary folder: the first of the variables the library looks at
// that holds a name, "/tmp" without any. A variable set but empty names no folder, as
// every other program takes it (the library would take it for the folder "").
std::string fCarpetaTemporal() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* valor = std::getenv(variable); valor != nullptr && *valor != '\0') return valor;
    return "/tmp";
}

// A new, empty folder under the system's temporary folder, ending in "/"; empty when
// none can be made.
std::string fCarpetaNueva() {
    std::error_code ec;
    const fs::path base = fCarpetaTemporal();
    if (!fs::is_directory(base, ec)) return std::string();
    std::random_device azar;
    for (int intento = 0; intento < 64; ++intento) {
        const fs::path carpeta = base / ("velk-lectura-" + std::to_string(azar()));
        if (fs::create_directory(carpeta, ec)) return carpeta.generic_string() + "/";
    }
    return std::string();
}

// The opening's refusal of the case written into `carpeta`, or nothing when it opens
// (or when the save wrote nothing).
std::optional<std::string> fRechazoAlAbrir(const std::string& carpeta, const std::string& caso) {
    if (fGuardarCasoEn(carpeta + caso) != ResultadoGuardar::Guardado) return std::nullopt;
    const ResultadoCaso abierto = fAbrirCaso(carpeta + caso);
    if (abierto.exito) return std::nullopt;
    // The file as the save names it: the trial's folder is nobody's.
    std::string mensaje = abierto.mensaje;
    for (std::size_t p = mensaje.find(carpeta); p != std::string::npos; p = mensaje.find(carpeta, p))
        mensaje.erase(p, carpeta.size());
    return mensaje;
}

}  // namespace

bool fImportadoSeAbre() {
    const bool re2 = gTipoEsquema == "re2";
    const std::string esquema = re2 ? gArchRE2 : gArchRED;
    const std::string carpeta = fCarpetaNueva();
    // Without the read-back the case would be written unchecked.
    if (carpeta.empty()) {
        fMensaje(fTextoCon(3453, {fCarpetaTemporal()}), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        pReiniciarTablasDibujo();
        return false;
    }
    std::optional<std::string> rechazo;
    {
        const CopiaTablasCaso copia;
        Interaccion& anterior = fInteraccion();
        InteraccionGuionada callada;
        pUsarInteraccion(&callada);
        struct Devolver {
            const CopiaTablasCaso& copia;
            Interaccion& anterior;
            const std::string& carpeta;
            ~Devolver() {
                pUsarInteraccion(&anterior);
                copia.pDevolver();
                // The windows' menus as the open case has them again.
                pAplicarEstadoMenus();
                std::error_code ec;
                fs::remove_all(carpeta, ec);
            }
        } devolver{copia, anterior, carpeta};
        rechazo = fRechazoAlAbrir(carpeta, fs::path(esquema).stem().string() + (re2 ? ".rhs" : ".rho"));
    }
    if (!rechazo) return true;
    fMensaje(fTextoCon(3405, {esquema, "\n" + *rechazo + "\n"}), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    pReiniciarTablasDibujo();
    return false;
}

bool fImportarEsquemaExterno(const std::string& ruta) {
    const CambioCaso cambio;
    pPrepararImportacion(ruta);
    const bool leido = gTipoEsquema == "red" ? pImportarATopti() : pImportarATsim();
    return leido && fImportadoSeAbre();
}

}  // namespace velk
