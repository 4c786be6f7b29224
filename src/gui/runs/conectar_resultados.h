#pragma once
// Connects the result viewers of the scheme window, the rebuild of the all-results
// table, the demand results window (menu and tool bar) and the chart's default look
// to the main window's hooks.

namespace velk {

class frmMain;

void pConectarResultados(frmMain& f);

}  // namespace velk
