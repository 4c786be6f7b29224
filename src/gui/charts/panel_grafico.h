#pragma once
// The chart panel of the main window at work: the chart tool bar `Toolbar4`, the
// chart-kind and utilities menus of `Tgrafico`, the value table `MSFlexGrid1` under
// the chart, the chart's events and pop-up menu, and the scheme window's result
// chart menus. The routines that decide what the chart shows are the core's
// (core/charts); these connect them to the widgets and redraw the chart layer.

#include <QString>

namespace velk {

class frmMain;
class frmOrugc;

// Captions of the chart panel in the current language: tool tips, menu items, and
// the toggles by their state (a toggle that shows something is captioned with its
// take-away text). `conCaso`: the result items follow the scheme window's files.
void pRotularPanelGrafico(frmMain& f, bool conCaso);

// Connects the chart panel: the main window's chart hooks, its tool bars, the
// chart's events and the scheme window's result chart menus.
void pConectarPanelGrafico(frmMain& f);

// The handlers, by key.
void Toolbar4_ButtonClick(frmMain& f, const QString& clave);
void Tgrafico_ButtonMenuClick(frmMain& f, const QString& clave);

// The value table: lays it out, shows it (from the tool bar button or from the
// menu item) and hides it.
void pPrepararTablaValores(frmMain& f);
void pMostrarTablaValores(frmMain& f, bool desdeBoton);
void pOcultarTablaValores(frmMain& f, bool desdeMenu);
// Hides the value table and releases its button (the scheme window's method).
void pDesactivarGrilla();

// The scheme window's result chart commands: kind 1 flows, 2 economic, 3 marginal
// value per element, 4 resource value.
void pMenuGraficoResultados(int tipo);

}  // namespace velk
