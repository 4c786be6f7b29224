#pragma once
// Opening and closing a case from the main window: File > "Abrir" (and the case
// of the command line), the reopen from the recent-files list, and the main
// window's side of closing a case.

#include <string>

namespace velk {

class frmMain;

// File > "Abrir": chooses the case and only then creates the scheme window and reads
// the case into it; when the case could not be read (which has been shown) the
// window is closed again. A cancelled chooser creates no window.
void pAbrirCasoMain(frmMain& f);
// The scheme file to open: the command-line case first (once), else the chooser's;
// empty when the chooser was cancelled.
std::string fElegirCasoAbrir();
// Reads the scheme file `ruta`. Leaves `gTipoEsquema` empty when nothing was read.
void pArchAbrir(frmMain& f, const std::string& ruta);
// Reopens entry `indice` (1 to 6) of the recent-files list, with backups.
void pReabrirCasoMain(frmMain& f, int indice);
// What closing a case does on the main window's side (the scheme window's close
// step runs it once the case is no longer wanted): the tool bars, frames, action
// list, mode options and status panels go back to "no case", the side and chart
// panels close, the satellite windows are unloaded, every process-wide case table
// returns to its start value and the language marker follows the current language.
void pCerrarCasoMain(frmMain& f);

// Selects the main window's option of the case's mode (`OBsim` / `OBopti`), with
// the mode frame enabled for the change.
void pElegirModo(frmMain& f);

// Connects the commands of this module, the element selection panel and the general
// definitions dialog to the main window's hooks.
void pConectarShell(frmMain& f);

}  // namespace velk
