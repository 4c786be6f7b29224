#include "core/session/importar_caso.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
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
struct CarpetaTemporal {
    std::string carpeta;
    // The variable that named it; empty for "/tmp".
    std::string variable;
};
CarpetaTemporal fCarpetaTemporal() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* valor = std::getenv(variable); valor != nullptr && *valor != '\0') return {valor, variable};
    return {"/tmp", std::string()};
}

// A message about the temporary folder, as the planner can follow it: no folder could
// be made in it (text 3453), or the trial save could not write there (text 3640, its
// message `detalle` added). Each names the folder and where it was taken from, and
// sends the planner to the variable it came from, TMPDIR when none named it (the
// first one looked at).
std::string fMensajeTemporal(const std::optional<std::string>& detalle = std::nullopt) {
    const CarpetaTemporal t = fCarpetaTemporal();
    const std::string origen = t.variable.empty() ? fTexto(3642) : fTextoCon(3641, {t.variable});
    const std::string variable = t.variable.empty() ? std::string("TMPDIR") : t.variable;
    if (detalle) return fTextoCon(3640, {t.carpeta, origen, variable, *detalle});
    return fTextoCon(3453, {t.carpeta, origen, variable});
}

// A new, empty folder under the system's temporary folder, ending in "/"; empty when
// none can be made. Named as the file layer names its files ("/./", "dir/../" and a
// relative name resolved), so that a message of the trial save is found to name it.
std::string fCarpetaNueva() {
    std::error_code ec;
    const fs::path base = fs::canonical(fCarpetaTemporal().carpeta, ec);
    if (ec || !fs::is_directory(base, ec)) return std::string();
    std::random_device azar;
    for (int intento = 0; intento < 64; ++intento) {
        const fs::path carpeta = base / ("velk-lectura-" + std::to_string(azar()));
        if (fs::create_directory(carpeta, ec)) return carpeta.generic_string() + "/";
    }
    return std::string();
}

// Why the case written into `carpeta` would not do: the opening's refusal, or the
// trial save's own message when it could not write its files there (a full folder):
// then the case would go unchecked.
struct Rechazo {
    std::string mensaje;
    bool sinEscribir = false;
};

// The refusal of the case written into `carpeta`, or nothing when it opens (or when
// the save wrote nothing for a reason of its own, which the real save meets again).
// `mostrados` are the messages shown so far on the way.
std::optional<Rechazo> fRechazoAlAbrir(const std::string& carpeta, const std::string& caso,
                                       const std::vector<MensajeMostrado>& mostrados) {
    if (fGuardarCasoEn(carpeta + caso) != ResultadoGuardar::Guardado) {
        // A write that failed names its file, which lies in the trial's folder.
        for (const MensajeMostrado& m : mostrados)
            if (m.texto.find(carpeta) != std::string::npos) return Rechazo{m.texto, true};
        return std::nullopt;
    }
    const ResultadoCaso abierto = fAbrirCaso(carpeta + caso);
    if (abierto.exito) return std::nullopt;
    // The file as the save names it: the trial's folder is nobody's.
    std::string mensaje = abierto.mensaje;
    for (std::size_t p = mensaje.find(carpeta); p != std::string::npos; p = mensaje.find(carpeta, p))
        mensaje.erase(p, carpeta.size());
    return Rechazo{mensaje, false};
}

}  // namespace

bool fImportadoSeAbre() {
    const bool re2 = gTipoEsquema == "re2";
    const std::string esquema = re2 ? gArchRE2 : gArchRED;
    const std::string carpeta = fCarpetaNueva();
    // Without the read-back the case would be written unchecked.
    if (carpeta.empty()) {
        fMensaje(fMensajeTemporal(), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        pReiniciarTablasDibujo();
        return false;
    }
    std::optional<Rechazo> rechazo;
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
        rechazo = fRechazoAlAbrir(carpeta, fs::path(esquema).stem().string() + (re2 ? ".rhs" : ".rho"),
                                  callada.mostrados);
    }
    if (!rechazo) return true;
    if (rechazo->sinEscribir)
        fMensaje(fMensajeTemporal("\n" + rechazo->mensaje + "\n"), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1350));
    else
        fMensaje(fTextoCon(3405, {esquema, "\n" + rechazo->mensaje + "\n"}), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1350));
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
