#pragma once
// Connects the result viewers of the scheme window, the rebuild of the all-results
// table and the demand results window (menu and tool bar) to the main window's hooks.

namespace velk {

class frmMain;

void pConectarResultados(frmMain& f);

}  // namespace velk
