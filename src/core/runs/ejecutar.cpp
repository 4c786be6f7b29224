/*
 * Takes one model run from menu entry to reloaded results. `mnuEjeProg_Click` passes a chain of
 * checks, each ending the run with false, then prepares the case folder, blocks in the installed
 * `ProcesoModelo`, cleans up and judges the outcome. The results in memory are replaced only past
 * the last check, so a refused, failed or unconfirmed run leaves them loaded. The windows take
 * part through `gGanchosEjecucion`, and the small helpers handle marker files, the recent-files
 * copy and the text of failures.
 */
#include "core/runs/ejecutar.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/datos.h"
#include "core/case/series_sondas.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

namespace {

// Borrowed, not owned: whoever installs it keeps it alive until another, or null, takes its place.
ProcesoModelo* gProceso = nullptr;
namespace fs = std::filesystem;

void pProblema(const std::string& texto) { fMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1350)); }

// The error code is dropped on purpose: a marker that is not there is no failure, and an empty
// path is skipped.
void pBorrar(const std::string& ruta) {
    std::error_code ec;
    if (!ruta.empty()) fs::remove(ruta, ec);
}

bool fCrearVacio(const std::string& ruta) { return !ruta.empty() && fEscribirBytes(ruta, ""); }

// The last lines of a program's output.
std::string fUltimasLineas(const std::string& salida, std::size_t n) {
    // Empty lines at the end go first, so they use up none of the `n` lines shown. With 10 lines
    // left and n = 8, `desde` is 2. Each line brings its own leading "\r", so the result can be
    // joined straight to a message, and no output adds nothing.
    auto lineas = fPartirLineas(salida);
    while (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
    std::string r;
    std::size_t desde = lineas.size() > n ? lineas.size() - n : 0;
    for (std::size_t i = desde; i < lineas.size(); ++i) r += "\r" + lineas[i];
    return r;
}

// True when a result file of the case folder was written at or after `inicio`.
bool fHayResultadoNuevo(fs::file_time_type inicio) {
    std::error_code ec;
    // Both times are cut to whole seconds because a file system may keep no fractions: a run begun
    // at 5.7 s whose file is stamped 5.0 s would otherwise seem to have written nothing.
    const auto desde = std::chrono::floor<std::chrono::seconds>(inicio);
    // A folder that cannot be opened gives no entries, which ends as "no new result".
    for (const auto& e : fs::directory_iterator(gCarpetaCaso, ec)) {
        std::error_code ec2;
        if (!e.is_regular_file(ec2)) continue;
        const std::string ext = fMinusculasAscii(e.path().extension().string());
        if (ext != ".wri" && ext != ".prn" && ext != ".rsk" && ext != ".opt" && ext != ".htm") continue;
        auto t = e.last_write_time(ec2);
        // A file whose time cannot be read is passed over and proves nothing.
        if (!ec2 && std::chrono::floor<std::chrono::seconds>(t) >= desde) return true;
    }
    return false;
}

// The copy of the recent-files list in the case folder: the open case first.
bool fEscribirHistorialCaso(const std::string& ruta) {
    // The open case is put in by hand and skipped in the loop, so it stands once and first
    // wherever the history has it. The loop stops at the shorter of the count and the array.
    std::vector<std::string> casos{gArchFisico};
    for (long k = 1; k <= gNumHistorial && k <= gHistorial.ultimo(); ++k)
        if (gHistorial[k] != gArchFisico && static_cast<long>(casos.size()) < gMaxHistorial) casos.push_back(gHistorial[k]);
    // The count goes on the fourth line after a blank, and must equal the quoted paths that
    // follow: three cases give " 3" and three lines.
    std::vector<std::string> lineas{"Historial de últimos archivos del Trem Velk", "", "",
                                    " " + std::to_string(casos.size())};
    for (const auto& c : casos) lineas.push_back("\"" + c + "\"");
    return fEscribirLineas(ruta, lineas, Codificacion::Win1252);
}

// Calling an empty `std::function` throws, so a hook that is not set is passed over here.
template <class F>
void pLlamar(const F& f) {
    if (f) f();
}

}  // namespace

void pUsarProcesoModelo(ProcesoModelo* proceso) { gProceso = proceso; }

void pAntesDeSimular() {}

std::string fProgramaDeEntrada(int entrada, const std::string& modo) {
    struct Fila {
        const char* modo;
        const char* programa;
    };
    // Indexed by the menu entry itself; row 0 only fills the place. The entry must also belong to
    // the case's mode: entry 6 gives "OE" in "Opti" and an empty name in "Sim", on which
    // `mnuEjeProg_Click` ends without a message.
    static const Fila tabla[] = {{"", ""},          {"Sim", "SP"},        {"Opti", "OP"}, {"Sim", "SP"},
                                 {"Sim", "SP"},     {"Sim", "RUrovAva"},  {"Opti", "OE"}, {"Sim", "SE"}};
    if (entrada < 1 || entrada > 7 || modo != tabla[entrada].modo) return {};
    return tabla[entrada].programa;
}

std::string fNombreCorrida(int entrada) {
    static const char* nombres[] = {"",         "Simulador", "Optimizador", "Riesgo", "RizaZur",
                                    "RUrovAva", "VoriVad",   "SimEco",      "SimCal"};
    return entrada >= 1 && entrada <= 8 ? nombres[entrada] : "";
}

std::string fCarpetaDeModelos() { return gCarpetaModelos.empty() ? gCarpetaPrograma : gCarpetaModelos; }

bool mnuEjeProg_Click(std::int16_t indice) {
    // A case with no periods (an optimisation case saved before its general
    // definitions were accepted keeps the partition "0 0" or "1 0") gives no model
    // anything to solve: said before any save or model, naming the dialog that sets
    // the horizon.
    if (gNumAnios < 1) {
        pProblema(fTextoCon(2790, {fTexto(850)}));
        return false;
    }
    // 1. Unsaved changes.
    if (gModificado != 0) {
        if (fMensaje(fTexto(1748), Botones::SiNo, Icono::Informacion, fTexto(1351)) != Respuesta::Si) return false;
        // With no save hook this is false, so a modified case cannot run. The flag is looked at
        // again after the save because the program works from the files on disk.
        const bool guardado = gGanchosEjecucion.fGuardar && gGanchosEjecucion.fGuardar();
        if (!guardado || gModificado != 0) return false;
    }
    // 2, 3.
    if (gArchDatos.empty()) {
        pProblema(fTexto(1745) + "\r" + fTexto(1746));
        return false;
    }
    if (gArchFisico.empty()) {
        pProblema(fTexto(1744));
        return false;
    }
    // 4. Confirmation.
    std::string pregunta = fTexto(1405) + fNombreCorrida(indice) + " ?";
    if (indice == 3) pregunta += "\r\r" + fTexto(1555) + "\r" + fTexto(1556);
    if (fMensaje(pregunta, Botones::AceptarCancelar, Icono::Ninguno, fTexto(1351)) != Respuesta::Aceptar) return false;
    // 5, 6. Series coverage and required files.
    int codigo = 0;
    // A later missing file overwrites an earlier code, so one number is reported: with files 2 and
    // 4 missing, the message says 4.
    auto marcar = [&codigo](int c, const std::string& ruta) {
        if (!fExisteArchivo(ruta)) codigo = c;
    };
    // A score of 100 or more passes. A lower one is reported with the series' path, and either
    // refusal ends the run.
    auto cubre = [](const std::string& ruta, std::int16_t puntaje, int texto) {
        if (puntaje >= 100) return true;
        if (puntaje == kSondaRechazada) return false;  // its message was shown
        pProblema(fTexto(texto) + "\r" + ruta + "\r" + fTexto(1407));
        return false;
    };
    if (gModo == "Sim") {
        std::int16_t puntaje = 0;
        pLeerColumnasAportaciones(gArchAportaciones, puntaje, 1, SerieDelCaso::Aportaciones);
        if (!cubre(gArchAportaciones, puntaje, 1406)) return false;
        // Evaporation is optional: a case that names no file, or one that is not there, goes on
        // without this check.
        if (!gArchEvaporacion.empty() && fExisteArchivo(gArchEvaporacion)) {
            puntaje = 0;
            pLeerColumnasAportaciones(gArchEvaporacion, puntaje, 1, SerieDelCaso::Evaporaciones);
            if (!cubre(gArchEvaporacion, puntaje, 1408)) return false;
        }
        marcar(1, gArchDatos);
        marcar(2, gArchFisico);
        marcar(3, gArchAportaciones);
        marcar(4, gArchCostos);
        if (indice == 3) {
            marcar(5, gArchRiesgo);
            marcar(6, gArchVolIniEmb);
        }
        if (indice >= 4) marcar(7, gArchEcuaPrecio);
        if (indice == 5) marcar(8, gArchValRec);
    } else if (gModo == "Opti") {
        std::int16_t puntaje = 0;
        if (gApoArchivoUnico != 0) {
            pLeerColumnasAportaciones(gArchAportaciones, puntaje, 1);
            if (!cubre(gArchAportaciones, puntaje, 1406)) return false;
        } else {
            // Without a single file, each inflow has its own, in the slots after the reserved
            // ones: with 10 reserved, inflow 3 is in slot 13. A slot past 30 gives an empty path
            // instead of an index out of range.
            for (long k = 1; k <= gNumAportaciones; ++k) {
                long e = gAportacionesReservadas + k;
                std::string ruta = e <= 30 ? gArchivosPrn[e] : std::string();
                puntaje = 0;
                fFormatoArchAportaciones(ruta, puntaje, 1);
                if (!cubre(ruta, puntaje, 1406)) return false;
            }
        }
        marcar(2, gArchFisico);
        if (indice == 6) marcar(7, gArchEcuaPrecio);
    }
    if (codigo != 0) {
        pProblema(fTexto(1409) + " " + std::to_string(codigo) + fTexto(1410));
        return false;
    }
    // 8, 9. Preparation.
    if (gGanchosEjecucion.pCursorEspera) gGanchosEjecucion.pCursorEspera(true);
    // The destructor takes the wait cursor off at each return below, so new exits need no call of
    // their own.
    struct Cruz {
        ~Cruz() {
            if (gGanchosEjecucion.pCursorEspera) gGanchosEjecucion.pCursorEspera(false);
        }
    } cruz;
    const std::string programa = fProgramaDeEntrada(indice, gModo);
    if (programa.empty()) return false;
    // Markers left by an earlier run go before this one writes its own; otherwise a program could
    // find the marker of another kind of run.
    pBorrar(gArchMarcaRiesgo);
    pBorrar(gArchMarcaEval);
    if (indice == 1 && gAntesDeSimular) pAntesDeSimular();
    if (indice == 3) fCrearVacio(gArchMarcaRiesgo);
    if (indice == 4) fCrearVacio(gArchMarcaEval);
    // 10. The program.
    const std::string carpeta = fCarpetaDeModelos();
    const std::string ruta = (fs::path(carpeta) / programa).generic_string();
    std::error_code ec;
    if (carpeta.empty() || !fs::is_regular_file(ruta, ec)) {
        pProblema(fTexto(1411) + "\r" + carpeta);
        return false;
    }
    // 11. Start and watch it.
    if (gGanchosEjecucion.pMarcarModelo) gGanchosEjecucion.pMarcarModelo(0);
    pLlamar(gGanchosEjecucion.pCerrarVentanasResultados);
    const std::string historial = gCarpetaCaso + kArchHistorial;
    // A list of that name already in the case folder stays as it is.
    const bool copiaPropia = !fs::exists(historial, ec) && fEscribirHistorialCaso(historial);
    // Taken just before the start and from the clock that file times use, so `fHayResultadoNuevo`
    // can compare the two directly.
    const auto inicio = fs::file_time_type::clock::now();
    // The default state is `NoIniciado` with no reason, so a null `gProceso` is reported below as
    // a program that did not start.
    ResultadoProceso r;
    if (gProceso) r = gProceso->fEjecutar(ruta, gCarpetaCaso, fNombreCorrida(indice));
    // The cleanup stands before the outcome is judged, so a crash or a cancel leaves no marker or
    // list copy behind either.
    if (copiaPropia) pBorrar(historial);
    pBorrar(gArchMarcaRiesgo);
    pBorrar(gArchMarcaEval);
    const std::string nombre = fNombreCorrida(indice);
    // Only a finished program with code 0 gets past this switch.
    switch (r.estado) {
    case ResultadoProceso::Estado::Terminado:
        if (r.codigo == 0) break;
        pProblema(fTextoCon(2625, {ruta, std::to_string(r.codigo)}) + fUltimasLineas(r.salida, 8));
        return false;
    case ResultadoProceso::Estado::NoIniciado:
        pProblema((r.razon.empty() ? fTextoCon(2626, {ruta}) : fTextoCon(3164, {ruta, r.razon})) +
                  fUltimasLineas(r.salida, 8));
        return false;
    case ResultadoProceso::Estado::Caido:
        pProblema(fTextoCon(2627, {ruta}) + fUltimasLineas(r.salida, 8));
        return false;
    case ResultadoProceso::Estado::Cancelado:
        pProblema(fTextoCon(2628, {nombre}));
        return false;
    }
    if (fMensaje(fTexto(1412), Botones::SiNo, Icono::Ninguno, std::string()) != Respuesta::Si) return false;
    if (!fHayResultadoNuevo(inicio)) {
        pProblema(fTextoCon(2629, {ruta, gCarpetaCaso}) + fUltimasLineas(r.salida, 8));
        return false;
    }
    // The data file was required before the start in "Sim", so if it is absent here it went during
    // the run and is written again before the reload.
    if (indice == 5 && gModo == "Sim" && !fExisteArchivo(gArchDatos)) pCrearArchDatos();
    if (gGanchosEjecucion.pMarcarModelo) gGanchosEjecucion.pMarcarModelo(indice);
    // Reached only after exit code 0, the planner's yes and a fresh result file. What belongs to
    // the old results is reset before the tables are read again.
    gResultadosCargados = 0;
    // A risk run may have written new risk tables.
    pOlvidarTablaRiesgo();
    pLlamar(gGanchosEjecucion.pReiniciarGraficos);
    // 12. Reload.
    pSetearNombresArch();
    pCargarResultados(0);
    return true;
}

}  // namespace velk
