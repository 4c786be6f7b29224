#pragma once
// The chart panel of the main window at work. The core keeps what the panel shows
// (`gPanelGrafico`, the value table `gTablaValores`, the chart model `MSChart1`) and
// tells of every change; the widgets mirror it on each notice. The panel's tool bars,
// the chart's events and the scheme window's result chart menus call the core's
// routines (core/charts).

#include <QString>

namespace velk {

class frmMain;

// Captions of the chart panel in the current language: tool tips, menu items, and
// the toggles by their state. `conCaso`: the result items follow the scheme
// window's files.
void pRotularPanelGrafico(frmMain& f, bool conCaso);
// The captions that belong to the panel's widgets (not to its actions): run by the
// above once the widgets are built, and when they are built.
void pRotularWidgetsPanelGrafico(frmMain& f);

// Connects the chart panel: the main window's chart hooks, its tool bars, the
// chart's events, the scheme window's result chart menus, and the mirror of the
// core's chart state.
void pConectarPanelGrafico(frmMain& f);

// The handlers, by key.
void Toolbar4_ButtonClick(frmMain& f, const QString& clave);
void Tgrafico_ButtonMenuClick(frmMain& f, const QString& clave);

// The widgets after the core's state (run on every notice and when the panel's
// widgets are built; tests may call it).
void pReflejarPanelGrafico(frmMain& f);
void pReflejarTablaValores(frmMain& f);

// The chart's image and values on the clipboard.
void pCopiarGrafico(frmMain& f);

}  // namespace velk
