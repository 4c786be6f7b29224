#pragma once
// The file commands of the scheme window that write or show the case: "Guardar",
// "Guardar como", "Ver", the viewers of the case's files, and the menu and tool bar
// states that follow the case's files.

#include <functional>
#include <string>

#include "core/scheme/nombres_arch.h"
#include "core/session/guardar_caso.h"

class QWidget;

namespace velk {

class frmOrugc;

// What the windows give the save: the general definitions dialog (true on
// "Aceptar"; empty: the system's dialog `frmGeneral`), the case type switch of the windows, the
// scheme window's caption and the refresh of the recent-files menu.
struct VentanasGuardar {
    std::function<bool()> fDefinicionesGenerales;
    std::function<void(const std::string&)> pSeleccionarModo;
    std::function<void(const std::string&)> pPonerTitulo;
    std::function<void()> pHistorialCambiado;
    std::function<void()> pRedibujarEsquema;
};

// The windows' parts of scheme window `ventana`.
VentanasGuardar fVentanasDe(frmOrugc& ventana);

// The save services with the system's writers and the windows' parts.
ServiciosGuardar fServiciosGuardarVentanas(const VentanasGuardar& ventanas);

// "Guardar" and "Guardar como" (with the wait cursor). Answer true only when every
// file of the case was written.
bool fGuardarEsquema(const VentanasGuardar& ventanas);
bool fGuardarComoEsquema(const VentanasGuardar& ventanas);

// "Ver (con Notepad)": the scheme file in the text editor.
void pVerArchivoEsquema();
// The data-file and result-file viewers are `core/runs/visores.h`, connected by
// `pConectarResultados` (`gui/runs/conectar_resultados.h`).

// Applies menu states: scheme window items by object name, main window tool bar
// buttons ("Toolbar1(i)") and chart kinds ("TgraficoItem(i)", by their key), and the
// check marks of the model menu ("mnuEjeProg(i)"). Items that do not exist are
// skipped.
void pAplicarEstadoMenus(QWidget* esquema, QWidget* principal, const EstadoMenus& estado);

}  // namespace velk

namespace velk {

// Connects the scheme window's "Guardar", "Guardar como", "Imprimir", "Ver" and the
// file viewer menus to these commands, and makes the menu states reach the open
// scheme window and the main window. Called once at start-up.
void pConectarArchivoEsquema();

}  // namespace velk
