/*
 * Opens folders, documents, web pages and helper programs for the application, with every start
 * going through one replaceable launcher that `fLanzador` hands out. The user's paths live in the
 * shared `gProgramasAux`, where position carries the meaning: the code here uses 2 for the
 * browser, 3 for the explorer and 4 for the calculator. `pLeerArchIni` fills that array and
 * `fGuardarArchIni` replaces it, so the user's paths count only after one of them has run. The
 * explorer, calculator and web openers try their candidates in a fixed order and show a message
 * when none starts.
 */
#include "core/app/programas.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/app/aplicacion.h"
#include "core/app/historial.h"
#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"

namespace velk {
namespace {

// The launcher in force until `pUsarLanzador` installs another. It starts nothing and answers
// false, so callers go on to their next candidate or their message.
class LanzadorNulo : public LanzadorGrabador {
public:
    LanzadorNulo() { exito = false; }
};
LanzadorNulo gLanzadorNulo;
// Never null, which lets `fLanzador` dereference it unchecked. The pointer does not own its
// target: an installed launcher must outlive its use here.
Lanzador* gLanzadorActual = &gLanzadorNulo;

const char* kFaltaPrograma = "No se encuentra el programa auxiliar";
const char* kPidePath = "\n Herramientas + Paths de prog. auxiliares";
const char* kParaAbrir = "\n para abrir el archivo elegido";

}  // namespace

bool LanzadorGrabador::fAbrirRuta(const std::string& ruta) {
    pedidos.push_back("ruta " + ruta);
    return exito;
}
bool LanzadorGrabador::fAbrirDireccion(const std::string& direccion, std::function<void()> siFalla) {
    pedidos.push_back("direccion " + direccion);
    // The callback is kept, not called, even when the answer is false; whoever holds the recorder
    // can run it later to play a failure that arrives after the call.
    siFallaDireccion = std::move(siFalla);
    return exito;
}
bool LanzadorGrabador::fIniciarPrograma(const std::string& programa, const std::vector<std::string>& argumentos) {
    std::string p = "programa " + programa;
    // Arguments are joined with a bar: program "/usr/bin/x" with "a" and "b" is recorded as
    // "programa /usr/bin/x|a|b".
    for (const auto& a : argumentos) p += "|" + a;
    pedidos.push_back(p);
    return exito;
}

Lanzador& fLanzador() { return *gLanzadorActual; }
// Null brings back the launcher that starts nothing.
void pUsarLanzador(Lanzador* lanzador) { gLanzadorActual = lanzador ? lanzador : &gLanzadorNulo; }

std::array<std::string, 5> fProgramasAuxPorDefecto() {
    // Nothing set: the viewers and the explorer use the desktop's opener, the
    // calculator the desktop's own when one is installed.
    return {};
}

// Walks the colon-separated folders in order and returns the first match, or an empty string.
// Empty pieces are skipped, so "/usr/bin::/opt" tries /usr/bin and then /opt.
std::string fBuscarEnPath(const std::string& nombre, const std::string& path) {
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t f = path.find(':', i);
        if (f == std::string::npos) f = path.size();
        const std::string carpeta = path.substr(i, f - i);
        if (!carpeta.empty()) {
            const std::filesystem::path ruta = std::filesystem::path(carpeta) / nombre;
            std::error_code ec;
            // The `error_code` form keeps a missing or unreadable folder from throwing and ending
            // the search. Links are followed, so a link to a program counts.
            const auto estado = std::filesystem::status(ruta, ec);
            // Folders usually carry execute bits too, so the regular-file test is needed besides
            // the permissions.
            if (!ec && std::filesystem::is_regular_file(estado) &&
                (estado.permissions() & (std::filesystem::perms::owner_exec | std::filesystem::perms::group_exec |
                                         std::filesystem::perms::others_exec)) != std::filesystem::perms::none)
                return ruta.string();
        }
        i = f + 1;
    }
    return {};
}

namespace {

BuscadorProgramas gBuscadorProgramas;

std::string fCalculadoraCon(const BuscadorProgramas& buscar) {
    // The order is the preference: the first name found wins.
    for (const char* nombre : {"gnome-calculator", "kcalc", "qalculate-gtk", "qalculate-qt", "galculator", "mate-calc",
                               "xcalc"})
        if (std::string ruta = buscar(nombre); !ruta.empty()) return ruta;
    return {};
}

}  // namespace

std::string fCalculadoraDelEscritorio(const std::string& path) {
    return fCalculadoraCon([&](const std::string& nombre) { return fBuscarEnPath(nombre, path); });
}

void pUsarBuscadorProgramas(BuscadorProgramas buscador) { gBuscadorProgramas = std::move(buscador); }

std::string fCalculadoraDelEscritorio() {
    // A finder that has been set replaces the PATH search completely, even when it finds nothing.
    if (gBuscadorProgramas) return fCalculadoraCon(gBuscadorProgramas);
    const char* path = std::getenv("PATH");
    // `getenv` gives null for an unset variable, and a `std::string` must not be built from null.
    return fCalculadoraDelEscritorio(path ? path : "");
}

void pLeerArchIni() {
    // The defaults go in first, so each early return below leaves them in place and nothing from
    // an earlier load survives.
    gProgramasAux = fProgramasAuxPorDefecto();
    std::vector<std::string> lineas;
    std::error_code ec;
    if (gArchIni.empty() || !std::filesystem::is_regular_file(gArchIni, ec)) return;
    if (!fLeerLineasConfig(gArchIni, lineas)) return;
    // A byte-order mark is never part of a path: a file that starts with two has
    // the second at the start of its first line.
    if (!lineas.empty())
        while (lineas[0].compare(0, 3, "\xEF\xBB\xBF") == 0) lineas[0].erase(0, 3);
    // One path per line, by position. A file of three lines leaves positions 3 and 4 at their
    // defaults; lines past the fifth are ignored.
    for (std::size_t i = 0; i < 5 && i < lineas.size(); ++i) gProgramasAux[i] = lineas[i];
}

bool fGuardarArchIni(const std::array<std::string, 5>& rutas) {
    if (gArchIni.empty()) return false;
    std::error_code ec;
    // The error is not examined because the write that follows decides the outcome.
    std::filesystem::create_directories(std::filesystem::path(gArchIni).parent_path(), ec);
    if (!fEscribirLineas(gArchIni, std::vector<std::string>(rutas.begin(), rutas.end()), Codificacion::Utf8))
        return false;
    // The paths in memory change only once the file is written, so a failed save leaves the
    // session's paths as they were.
    gProgramasAux = rutas;
    return true;
}

void pAbrirExplorador() {
    if (gCarpetaCaso.empty()) return;
    // The launcher's own opener comes before the user's explorer, the reverse of the calculator,
    // where the set path goes first.
    if (fLanzador().fAbrirRuta(gCarpetaCaso)) return;
    const std::string& explorador = gProgramasAux[3];
    if (fExisteArchivo(explorador) && fLanzador().fIniciarPrograma(explorador, {gCarpetaCaso})) return;
    fMensaje(std::string("Establezca el path del Explorador en el menú") + kPidePath + kParaAbrir, Botones::Aceptar,
             Icono::Ninguno, kFaltaPrograma);
}

void pAbrirCalculadora() {
    const std::string& calculadora = gProgramasAux[4];
    if (fExisteArchivo(calculadora) && fLanzador().fIniciarPrograma(calculadora, {})) return;
    // The desktop's calculator is tried only when no path is set; a set path that is missing or
    // does not start goes straight to the message.
    if (calculadora.empty()) {
        const std::string delEscritorio = fCalculadoraDelEscritorio();
        if (!delEscritorio.empty() && fLanzador().fIniciarPrograma(delEscritorio, {})) return;
    }
    fMensaje(std::string("Establezca el path de la Calculadora en el menú") + kPidePath, Botones::Aceptar,
             Icono::Ninguno, calculadora.empty() ? "No se encuentra un programa auxiliar" : kFaltaPrograma);
}

void pAbrirSitioWeb() {
    // Captures nothing, so the launcher may keep it and call it after this function has returned.
    const auto faltaNavegador = [] {
        fMensaje(std::string("Establezca el path del Navegador en el menú") + kPidePath + kParaAbrir,
                 Botones::Aceptar, Icono::Ninguno, kFaltaPrograma);
    };
    // A browser that is found but does not start is reported as a missing one: the
    // user mends the path.
    const auto iniciar = [&faltaNavegador](const std::string& programa) {
        if (!fLanzador().fIniciarPrograma(programa, {kSitioWeb})) faltaNavegador();
    };
    // The browser of the program folder first, then the one the user set (a set
    // browser that is missing stops here), then the system's own: the fixed path, or
    // the desktop's opener in its place.
    if (!gCarpetaPrograma.empty()) {
        const std::string propio = gCarpetaPrograma + "/IEXPLORE.EXE";
        if (fExisteArchivo(propio)) {
            iniciar(propio);
            return;
        }
    }
    const std::string& navegador = gProgramasAux[2];
    if (!navegador.empty()) {
        if (fExisteArchivo(navegador)) iniciar(navegador);
        else faltaNavegador();
        return;
    }
    const std::string fijo = "C:\\Archivos de programa\\Internet Explorer\\IEXPLORE.EXE";
    if (fExisteArchivo(fijo)) {
        iniciar(fijo);
        return;
    }
    // The desktop's opener ends with a failure when it finds no browser.
    if (fLanzador().fAbrirDireccion(kSitioWeb, faltaNavegador)) return;
    // Reached when the opener refuses at once; a failure it finds later is told through the
    // callback instead.
    faltaNavegador();
}

// A missing file is reported here, while a refusal by the launcher comes back only as false, with
// no message.
bool fAbrirDocumento(const std::string& ruta) {
    if (fExisteArchivo(ruta)) return fLanzador().fAbrirRuta(ruta);
    fMensaje(fTexto(1557) + "\n" + ruta, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return false;
}

}  // namespace velk

namespace velk {

void pAbrirAyuda(int entrada) {
    // Entries 1 to 3 all open the same help file; any other value gets the message for missing
    // help, even when the file exists.
    bool hayComando = entrada >= 1 && entrada <= 3;
    if (!hayComando || !fExisteArchivo(gArchAyuda)) {
        fMensaje("No se encuentra la Ayuda asociada a este proyecto.", Botones::Aceptar, Icono::Informacion,
                 fTexto(1351));
        return;
    }
    if (fLanzador().fAbrirRuta(gArchAyuda)) return;
    fMensaje("No se pudo abrir la Ayuda asociada a este proyecto.\nPruebe de abrir el archivo velk.chm de forma manual.",
             Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    PedidoArchivo pedido;
    pedido.filtro = "Archivos de ayuda (*.chm)|*.chm";
    pedido.carpetaInicial = gCarpetaCaso;
    auto elegido = fInteraccion().fElegirArchivoAbrir(pedido);
    // Cancelling the file choice ends quietly, since the failure has already been told.
    if (!elegido || elegido->empty()) return;
    fLanzador().fAbrirRuta(*elegido);
}

}  // namespace velk
