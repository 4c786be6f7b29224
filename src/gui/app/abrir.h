#pragma once
// Opening and closing a case from the main window: File > "Abrir" (and the case
// of the command line), the reopen from the recent-files list, and the main
// window's side of closing a case.

namespace velk {

class frmMain;

// File > "Abrir": creates the scheme window and reads the chosen case into it; when
// nothing was read (dialog cancelled, or the case could not be read, which has been
// shown) the window is closed again.
void pAbrirCasoMain(frmMain& f);
// Chooses the scheme file (the command-line case first, once) and reads it. Leaves
// `gTipoEsquema` empty when nothing was read.
void pArchAbrir(frmMain& f);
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
