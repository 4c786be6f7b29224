#pragma once
// The one save sequence of a case, and the commands around it. Every save runs the
// same steps in the same order: "Guardar" and "Guardar como" of the scheme window,
// the conversion between case types and the command-line tools. In an optimisation
// case the final nodes go last in the drawing first; then the model-node numbering
// (simulation), the topology pass, the design check (its report in the folder the
// case is saved into), the writers (core/session/escribir_caso.h), and the
// all-or-nothing commit of every file.
// What a caller adds lies around it: the window its chooser, its questions, the
// general definitions dialog and its redraw (`ServiciosGuardar`); a tool nothing.
//
// The modified flag is cleared, and success reported, only when every file was
// written. A new scheme file, scheme type and case folder are adopted only after a
// successful save; a save that writes nothing (refused or failed at any step)
// leaves every table in memory as it found them (`EstadoCaso`,
// core/session/estado_caso.h) and the case its old files.

#include <functional>
#include <optional>
#include <string>

namespace velk {

class GuardadoConjunto;

enum class ResultadoGuardar { Guardado, Cancelado, Fallido };

// What the save needs from the windows and from the writers. Empty members: the
// general definitions are taken as accepted, the mode is only set in `gModo`, no
// caption or recent-files menu to refresh, and a missing writer is a failure.
struct ServiciosGuardar {
    // The general definitions dialog, modal; true on "Aceptar".
    std::function<bool()> fDefinicionesGenerales;
    // Switches the case type on the windows ("Sim" or "Opti").
    std::function<void(const std::string&)> pSeleccionarModo;
    // The scheme window's caption.
    std::function<void(const std::string&)> pPonerTitulo;
    // The recent-files list changed.
    std::function<void()> pHistorialCambiado;
    // The case's column separator (empty: one blank).
    std::function<std::string()> fSeparador;
    // The writers of a simulation case: every file of the case under its names, and
    // the same under a new scheme file (the case's folder and names follow it). Both
    // answer whether every file was written; they take the separator.
    std::function<bool(const std::string& separador)> fEscribirCaso;
    std::function<bool(const std::string& ruta, const std::string& separador)> fEscribirCasoComo;
    // The writer of an optimisation case (under `gArchFisico`); "Guardar como" of an
    // optimisation case goes through `fEscribirCasoComo` as well.
    std::function<bool(const std::string& separador)> fCrearArchOPT;
    // The scheme view and the side panel's element lists, after a save that
    // renumbered the network nodes.
    std::function<void()> pRedibujarEsquema;
    // Asked when every file of a save was written under a temporary name and none
    // is in place yet (`GuardadoConjunto::fDestinos` names them): false keeps every
    // old file, and the save writes nothing (cancelled).
    std::function<bool(const GuardadoConjunto&)> fAntesDePoner;
};

// The writers the system has, with the rest empty.
ServiciosGuardar fServiciosGuardar();

// The window caption of the open case: text 92, the title and the scheme file.
std::string fTituloVentanaCaso();

// The extension of the case's mode: "rhs" in a simulation case, "rho" otherwise.
std::string fExtensionDelModo();
// The chosen name with the mode's extension added when it does not end in it.
std::string fConExtension(const std::string& ruta);

// The save-as file chooser: answers the chosen path with its extension (nothing when
// cancelled) and sets `gExito` to 1 or 0. The case's names do not change here.
std::optional<std::string> fDialogoGuardarComo();

// Saves the open case as `ruta`. `tipoAnterior` is the scheme type the case had
// (the topology pass and the design check treat an imported "re2" case apart).
// With `conDialogos`, an existing file is only replaced when the user says so, and
// the general definitions dialog comes first. A file another case of the folder
// reads is replaced only when the planner says so (core/session/otros_casos.h), here
// and in every save under a new scheme file.
ResultadoGuardar fGuardarComoEn(const std::string& ruta, const std::string& tipoAnterior, bool conDialogos,
                                ServiciosGuardar& sv);

// The save of a tool: the open case as the scheme file `ruta`, written as "Guardar
// como" without its questions writes it; the case's scheme type (`gTipoEsquema`,
// "re2" or "red" for an imported scheme) is the type it had. The recent-files list
// is left alone.
ResultadoGuardar fGuardarCasoEn(const std::string& ruta);

// "Guardar como": the chooser, then `fGuardarComoEn`.
ResultadoGuardar fGuardarComo(ServiciosGuardar& sv);

// "Guardar": the case in its own form; a case without a form of its own ("re2",
// "red", never saved) goes through "Guardar como". A save refused or failed says
// why and opens nothing more.
ResultadoGuardar fGuardar(ServiciosGuardar& sv);

}  // namespace velk
