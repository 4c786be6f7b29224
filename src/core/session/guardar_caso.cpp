#include "core/session/guardar_caso.h"

#include <algorithm>
#include <filesystem>
#include <exception>
#include <functional>
#include <system_error>
#include <tuple>
#include <vector>

#include "core/app/general.h"
#include "core/app/historial.h"
#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/arreglo.h"
#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archfis.h"
#include "core/case/archopt.h"
#include "core/case/cambio_caso.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/referencias.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/comandos.h"
#include "core/scheme/control.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/nudos_finales.h"
#include "core/scheme/topologia.h"
#include "core/session/escribir_caso.h"
#include "core/session/estado_caso.h"
#include "core/session/otros_casos.h"

namespace fs = std::filesystem;

namespace velk {

namespace {

// The design check's report of a folder as it was before a save as wrote there:
// read, or not there at all (anything else there is left alone).
struct InformeGuardado {
    std::string ruta;
    bool existia = false;
    bool nada = false;
    std::string bytes;
};

InformeGuardado fTomarInforme(const std::string& carpeta) {
    InformeGuardado r;
    r.ruta = fRutaEnCarpeta(carpeta, "ControlVelk.txt");
    r.nada = fNadaEnRuta(r.ruta);
    r.existia = !r.nada && fLeerBytes(r.ruta, r.bytes);
    return r;
}

// Gives the folder back the report it had, or none; what could not be read was not
// written over and stays. A report that cannot be given back is named.
void pDevolverInforme(const InformeGuardado& anterior) {
    if (anterior.existia) {
        if (!fEscribirBytes(anterior.ruta, anterior.bytes))
            fMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(anterior.ruta), Botones::Aceptar, Icono::Exclamacion,
                     fTexto(1350));
    } else if (anterior.nada) {
        fBorrarDejado(anterior.ruta);
    }
}

void pSeleccionarModo(ServiciosGuardar& sv, const std::string& modo) {
    gModo = modo;
    if (sv.pSeleccionarModo) sv.pSeleccionarModo(modo);
}

// A read-only target refuses the save before anything is written, so that no file
// of the case is replaced while another one cannot be.
bool fDestinosEscribibles(const std::vector<std::string>& rutas) {
    for (const auto& r : rutas) {
        if (!r.empty() && fSoloLectura(r)) {
            fMensaje(fTexto(1637) + "\n" + r + "\n" + fTexto(1638), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
            return false;
        }
    }
    return true;
}

// Runs the writers of a save with every file written under a temporary name and
// put in place only when all were written; on a failure (or a fault thrown) the
// temporaries go and every old file stays.
// `poner`, when given, decides before anything goes in place (`declinado` then).
template <class F>
bool fEscribirTodoONada(const std::string& carpeta, F&& escritores,
                        const std::function<bool(const GuardadoConjunto&)>& poner, bool& declinado) {
    GuardadoConjunto guardado(carpeta);
    if (!escritores()) return false;
    if (poner && !poner(guardado)) {
        declinado = true;
        return false;
    }
    return fConfirmarGuardado(guardado);
}

// Runs a step that may meet a table index out of range (records and drawing that
// disagree): it is reported as a topological fault and the save stops.
template <class F>
bool fSinFallaDeIndice(F&& paso) {
    try {
        return paso();
    } catch (const ErrorIndice&) {
        fMensaje(fTexto(1568), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return false;
    }
}

// The first step of writing an optimisation case: the final nodes last in the
// drawing (`redibujar` runs when they moved, and `reordenado` says so). False when
// drawing and records disagree: the save stops.
bool fNudosFinalesAlFinal(const std::function<void()>& redibujar, bool& reordenado) {
    ResultadoOrden orden = ResultadoOrden::Fallido;
    if (!fSinFallaDeIndice([&] {
            orden = pOrdenarNudosFinales();
            return true;
        }))
        return false;
    reordenado = orden == ResultadoOrden::Reordenado;
    if (reordenado) redibujar();
    return orden != ResultadoOrden::Fallido;
}

// The refusal of an optimisation case's save as by its design check: an inflow file
// that is not there is named (its series cannot be checked without it); otherwise
// text 1403.
std::string fRechazoOptimizacion() {
    std::vector<std::string> faltan;
    auto falta = [&](const std::string& nombre) {
        if (nombre.empty()) return;
        const std::string ruta = fRutaLeida(nombre, gCarpetaCaso, ReglaNombre::ComoEscrito);
        // An inflow whose series file is still to be chosen (a converted case's) is
        // named by its folder alone: there is no file to miss.
        std::error_code ec;
        if (fs::is_directory(ruta, ec)) return;
        if (!fExisteArchivo(ruta) && std::find(faltan.begin(), faltan.end(), ruta) == faltan.end())
            faltan.push_back(ruta);
    };
    if (gApoArchivoUnico == -1) {
        falta(gArchAportaciones);
    } else {
        for (long b = 1; b <= gNumAportaciones && gAportacionesReservadas + b <= gArchivosPrn.ultimo(); ++b)
            falta(gArchivosPrn[gAportacionesReservadas + b]);
    }
    if (faltan.empty()) return fTexto(1403);
    std::string texto = fTexto(3537) + " " + fTexto(1569);
    for (const auto& f : faltan) texto += "\n" + f;
    return texto;
}

void pTrasGuardar(ServiciosGuardar& sv) {
    gModificado = 0;
    gTablasEco.gEcoRenumerado = false;
    gTablasEco.gEcoMesesRotados = false;
    gExito = 1;
    if (sv.pPonerTitulo) sv.pPonerTitulo(fTituloVentanaCaso());
}

}  // namespace

namespace {

// The price-equation file with the case: after elements changed numbers, or the
// first month changed, it is written again from the saved functions (a case saved into another folder has
// already taken the file along). Runs inside the case's joint save, so a failed
// save puts it back.
// The file goes under the name the folder holds for it; one that cannot be written
// is named with the system's reason.
bool fEscribirEcuaPrecioConCaso(const std::string& anterior) {
    const std::string ruta = fRutaEnCarpeta(gCarpetaCaso, "EcuaPrecio.txt");
    if (!fEcoEsperaAlCaso() ||
        !(fHayFuncionesGuardadas() || fExisteArchivo(ruta) || fExisteArchivo(anterior)))
        return true;
    if (fEscribirEcuaPrecioGuardado(ruta)) return true;
    pMensaje(fTexto(1637) + "\n" + fArchivoNoEscrito(ruta), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    return false;
}

}  // namespace

ServiciosGuardar fServiciosGuardar() {
    ServiciosGuardar sv;
    sv.fEscribirCaso = [](const std::string& separador) {
        return fEscribirArchivosCaso(separador).exito && fEscribirEcuaPrecioConCaso(std::string());
    };
    sv.fEscribirCasoComo = [](const std::string& ruta, const std::string& separador) {
        const std::string anterior = gArchEcuaPrecio;
        return fEscribirArchivosCasoComo(ruta, separador).exito && fEscribirEcuaPrecioConCaso(anterior);
    };
    sv.fSeparador = [] { return gSeparador; };
    sv.fCrearArchOPT = sv.fEscribirCaso;
    return sv;
}

std::string fTituloVentanaCaso() { return fTexto(92) + gTituloCaso + " (" + gArchFisico + ")"; }

std::string fExtensionDelModo() { return gModo == "Sim" ? "rhs" : "rho"; }

std::string fConExtension(const std::string& ruta) {
    const std::string ext = "." + fExtensionDelModo();
    if (ruta.size() > ext.size() && fMinusculasAscii(ruta.substr(ruta.size() - ext.size())) == ext) return ruta;
    return ruta + ext;
}

namespace {
bool gNombreElegido = false;
bool fEligioNombre() { return gNombreElegido; }
}  // namespace

std::optional<std::string> fDialogoGuardarComo() {
    PedidoArchivo pedido;
    pedido.titulo = fTexto(1725);
    pedido.carpetaInicial = gCarpetaCaso;
    pedido.filtro = gModo == "Sim" ? "Esquema de simulación (*.rhs)|*.rhs" : "Esquema de optimización (*.rho)|*.rho";
    pedido.preguntarSobrescribir = false;  // asked before writing, with the case's own question
    gExito = 0;
    gNombreElegido = false;
    auto elegido = fInteraccion().fElegirArchivoGuardar(pedido);
    if (!elegido || elegido->empty()) return std::nullopt;
    gExito = 1;
    gNombreElegido = true;
    return fConExtension(*elegido);
}

namespace {

// The kind of a save: the case in its own form under its own names, or under a new
// scheme file whose folder and names the case takes on success.
enum class FormaGuardar { Propia, Como };

// The save sequence. Every save of a case runs it: "Guardar", "Guardar como", the
// conversion and the tools. In order: the case type from the scheme type; in an
// optimisation case the final nodes last in the drawing (the first step, so that the
// topology pass and the design check see the numbers the files will hold); in a
// simulation case the model nodes numbered when nodes were drawn since the last
// save; the topology pass; the intake list into the demands (simulation); the
// design check, its report in the folder the case is saved into; the writers, every
// file put in place at once or none; then the case takes its names.
//
// A "Guardar como" of a simulation case with design findings asks text 1611 (no:
// text 1403); one of an optimisation case is refused with text 1403. A "Guardar"
// is not stopped by them (an optimisation case is not checked). A save that writes
// nothing, whatever stopped it, gives every table back as it found them (the
// renumberings, the topology step and the writers change them on the way), save
// the names of the design report the check left in the case's own folder, and the
// windows show the case as it was; the caller adds what its command shows.
ResultadoGuardar fSecuenciaGuardar(FormaGuardar forma, const std::string& rutaElegida,
                                   const std::string& tipoAnterior, ServiciosGuardar& sv) {
    const CambioCaso cambio;
    const bool como = forma == FormaGuardar::Como;
    // A new scheme file by its full path, so that its folder is the case's full path.
    const std::string ruta = como ? fRutaAbsoluta(fConExtension(rutaElegida)) : gArchFisico;
    const std::string tipo = como ? fExtensionDelModo() : gTipoEsquema;
    const EstadoCaso antes = fTomarEstadoCaso();
    const TablasCaso& casoAntes = std::get<TablasCaso>(antes);
    bool redibujado = false;
    auto redibujar = [&] {
        redibujado = true;
        if (sv.pRedibujarEsquema) sv.pRedibujarEsquema();
    };
    // A fault thrown on the way (past what the steps report) leaves the tables too
    // as they were.
    struct SiFalla {
        const EstadoCaso& antes;
        const int pendientes = std::uncaught_exceptions();
        ~SiFalla() {
            if (std::uncaught_exceptions() > pendientes) pDevolverEstadoCaso(antes);
        }
    } siFalla{antes};
    // The report a "Guardar" checked into the case folder, named for the viewer.
    std::optional<std::string> informePropio;
    auto fallar = [&](ResultadoGuardar r) {
        const std::string modo = gModo;
        pDevolverEstadoCaso(antes);
        if (informePropio) {
            gArchControl = *informePropio;
            gArchVerResultados[0] = *informePropio;
        }
        if (gModo != modo && sv.pSeleccionarModo) sv.pSeleccionarModo(gModo);
        fHabilitarMenus();
        if (redibujado && sv.pRedibujarEsquema) sv.pRedibujarEsquema();
        gExito = 0;
        return r;
    };
    const std::string carpeta = como ? fCarpetaDe(ruta) : gCarpetaCaso;
    // The design check's report goes into the folder the case is saved into, before
    // the question that sends the planner to it. A save as that is refused or fails
    // gives that folder back the report it had (or none), and the report goes into
    // the case's own folder, where the case stays and the viewer shows it (a case
    // without one of its own, or converted, keeps it for its next save).
    bool limpio = true;
    bool informeEnDestino = false;
    InformeGuardado anterior;
    auto comprobar = [&](const std::string& tipoControl) {
        limpio = como ? pComprobarOru(tipoControl, InformeControl::Pendiente) : pComprobarOru(tipoControl);
        if (!como && !limpio) informePropio = gArchControl;
        if (como && !limpio) {
            // A report there that cannot be read or written is shown; the save goes on.
            anterior = fTomarInforme(carpeta);
            informeEnDestino = fEscribirInformeControl(carpeta);
        }
        return limpio;
    };
    // After the names from before the save were put back.
    auto informeSinGuardar = [&] {
        if (!como || limpio) return;
        const std::string& carpetaAntes = casoAntes.gCarpetaCaso;
        const bool mismaCarpeta = !carpetaAntes.empty() && fs::path(carpeta) == fs::path(carpetaAntes);
        if (informeEnDestino && !mismaCarpeta) pDevolverInforme(anterior);
        if (carpetaAntes.empty()) return;
        // Written into the case's own folder already, or to be written there when
        // that folder is the case's own form's.
        if ((mismaCarpeta && informeEnDestino) ||
            (casoAntes.gTipoEsquema == tipo && fEscribirInformeControl(carpetaAntes))) {
            pReiniciarControl();
            // The viewer names the report where it now is.
            gArchControl = fRutaEnCarpeta(carpetaAntes, "ControlVelk.txt");
            gArchVerResultados[0] = gArchControl;
            fHabilitarMenus();
        }
    };
    std::string separador;
    if (como && sv.fSeparador) separador = sv.fSeparador();
    if (como && separador.empty()) separador = " ";

    const bool opti = tipo != "rhs";
    pSeleccionarModo(sv, opti ? "Opti" : "Sim");
    gEsquemaPropio = "SI";
    // The final nodes put last are told once the case is written: a save that
    // writes nothing gives the drawing back as it was.
    bool reordenado = false;
    if (opti) {
        if (!fNudosFinalesAlFinal(redibujar, reordenado)) return fallar(ResultadoGuardar::Fallido);
    } else if (pNumerarNudosModeloEditando()) {
        // The final nodes last, before the topology step writes the drawn lines'
        // ends (a case converted from optimisation counts its final nodes among its
        // model nodes, so the count tells nothing here).
        redibujar();
    }
    // An intake the topology step gives another place (its line dragged onto another
    // demand, or an earlier intake of its demand gone) takes its function along.
    SeguirFuncionesTomas funcionesTomas(gArchEcuaPrecio);
    if (!fSinFallaDeIndice([&] { return pPasarDibujoARegistros(tipoAnterior); }))
        return fallar(ResultadoGuardar::Fallido);
    funcionesTomas.pSeguir();
    // A record whose line is not drawn keeps a final node as the simulation file does:
    // as none.
    if (!opti) pSoltarFinalesSinLinea();

    if (!opti) {
        const bool sano = comprobar(tipoAnterior);
        if (como && !sano &&
            fMensaje(fTexto(1611), Botones::AceptarCancelar, Icono::Ninguno, fTexto(1354)) != Respuesta::Aceptar) {
            fMensaje(fTexto(1403), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            const ResultadoGuardar r = fallar(ResultadoGuardar::Cancelado);
            informeSinGuardar();
            return r;
        }
    } else if (como) {
        gNumNudosModelo = fNudosModeloDelDibujo();
        if (!comprobar("")) {
            fMensaje(fRechazoOptimizacion(), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            const ResultadoGuardar r = fallar(ResultadoGuardar::Fallido);
            informeSinGuardar();
            return r;
        }
    }
    if (como && !opti) {
        // Every name of the new case follows its scheme file, the risk files too (save
        // a name of the case's own in its own folder), save those the case did not
        // read: the writer carries them as they stand.
        if (!fHayRiesgoSinLeer()) pNombresRiesgoDeCopia(carpeta);
        gArchSalAnu.clear();
        gArchSalRes.clear();
    }

    gExito = 0;
    bool escrito = false;
    bool declinado = false;
    // The questions of the writers decide whether a file there is written over or
    // added (another case's, a series copied along): a tool never answers them in the
    // planner's place (core/base/interaccion.h).
    const PreguntasQueEscriben preguntas;
    if (como) {
        // A file another case of the folder reads is replaced only when the planner
        // says so, asked once every file is written (core/session/otros_casos.h).
        const auto poner = [&](const GuardadoConjunto& g) {
            return (!sv.fAntesDePoner || sv.fAntesDePoner(g)) && fReemplazarArchivosDeOtrosCasos(g, ruta);
        };
        escrito = sv.fEscribirCasoComo && fSinFallaDeIndice([&] {
                      return fEscribirTodoONada(
                          carpeta, [&] { return sv.fEscribirCasoComo(ruta, separador); }, poner, declinado);
                  });
    } else {
        const auto& escritor = opti ? sv.fCrearArchOPT : sv.fEscribirCaso;
        const std::vector<std::string> destinos =
            opti ? std::vector<std::string>{gArchFisico} : std::vector<std::string>{gArchFisico, gArchDatos};
        escrito = escritor && fSinFallaDeIndice([&] {
                      return fDestinosEscribibles(destinos) &&
                             fEscribirTodoONada(
                                 carpeta, [&] { return escritor(std::string()); }, sv.fAntesDePoner, declinado);
                  });
    }
    if (!escrito) {
        const ResultadoGuardar r = fallar(declinado ? ResultadoGuardar::Cancelado : ResultadoGuardar::Fallido);
        informeSinGuardar();
        return r;
    }
    // What the reading of the files just written will warn of is told now.
    const std::vector<std::string> centralesEnUnNudo = fCentralesEnUnNudo();

    if (como) {
        // The report is in the new folder; a check that found nothing leaves none.
        pReiniciarControl();
        if (limpio) pBorrarInformeControl(carpeta);
        gArchFisico = ruta;
        gTipoEsquema = tipo;
        gCarpetaCaso = carpeta;
    }
    pSetearNombresArch();
    pTrasGuardar(sv);
    if (reordenado) fMensaje(fTexto(1594), Botones::Aceptar, Icono::Informacion, std::string());
    if (!centralesEnUnNudo.empty())
        fMensaje(fTextoCon(3621, {fListaDeNombres(centralesEnUnNudo)}), Botones::Aceptar, Icono::Exclamacion,
                 fTexto(1351));
    return ResultadoGuardar::Guardado;
}

}  // namespace

ResultadoGuardar fGuardarComoEn(const std::string& rutaElegida, const std::string& tipoAnterior, bool conDialogos,
                                ServiciosGuardar& sv) {
    const std::string ruta = fConExtension(rutaElegida);
    if (conDialogos) {
        if (fExisteArchivo(ruta) &&
            fMensaje(fTexto(1612) + "\n" + ruta, Botones::SiNo, Icono::Exclamacion, fTexto(1351)) != Respuesta::Si)
            return ResultadoGuardar::Cancelado;
        if (sv.fDefinicionesGenerales && !sv.fDefinicionesGenerales()) {
            gExito = 0;
            return ResultadoGuardar::Cancelado;
        }
    }
    const ResultadoGuardar r = fSecuenciaGuardar(FormaGuardar::Como, ruta, tipoAnterior, sv);
    if (r != ResultadoGuardar::Guardado) return r;
    pActualizarHistorial(gArchFisico);
    if (sv.pHistorialCambiado) sv.pHistorialCambiado();
    return r;
}

ResultadoGuardar fGuardarComo(ServiciosGuardar& sv) {
    const std::string tipoAnterior = gTipoEsquema;
    auto ruta = fDialogoGuardarComo();
    if (!ruta) return ResultadoGuardar::Cancelado;
    return fGuardarComoEn(*ruta, tipoAnterior, true, sv);
}

ResultadoGuardar fGuardar(ServiciosGuardar& sv) {
    if (gTipoEsquema != "rhs" && gTipoEsquema != "rho") {
        ResultadoGuardar r = fGuardarComo(sv);
        // A new case whose chooser was cancelled is offered the chooser once more.
        if (r == ResultadoGuardar::Cancelado && gTipoEsquema.empty() && !fEligioNombre()) r = fGuardarComo(sv);
        return r;
    }
    // A save that wrote nothing has said why; no chooser follows it.
    const ResultadoGuardar r = fSecuenciaGuardar(FormaGuardar::Propia, gArchFisico, std::string(), sv);
    if (r != ResultadoGuardar::Guardado) return r;
    fMensaje(fTexto(1402), Botones::Aceptar, Icono::Informacion, std::string());
    return ResultadoGuardar::Guardado;
}

ResultadoGuardar fGuardarCasoEn(const std::string& ruta) {
    ServiciosGuardar sv = fServiciosGuardar();
    return fSecuenciaGuardar(FormaGuardar::Como, ruta, gTipoEsquema, sv);
}

}  // namespace velk
