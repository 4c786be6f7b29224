#pragma once
// The editing of the scheme in the scheme window: placing nodes, drawing lines,
// selecting with handles, dragging, the class pop-ups, the element pop-up and the
// edit menu. It plugs into the window through its hooks (`frmOrugc::ganchos`) and
// its menu entries; the tables are kept by the core (core/scheme/comandos.h,
// core/scheme/trazado.h).

#include <QPointF>
#include <functional>

class QAction;
class QMenu;

namespace velk {

class frmOrugc;

// Connects the editing to every scheme window (call once, at start-up).
void pConectarEdicionEsquema();

// Shows a pop-up menu and answers the entry chosen (nullptr: dismissed). The program
// pops it up at the pointer; tests answer for the user.
inline std::function<QAction*(QMenu*)> gMostrarMenuEmergente;

// The last press position on the canvas, in whole drawing units.
QPointF fPosicionClic();

// The selection handles placed on the selected element (hidden without one). After a
// search (`busqueda`) a handle that would cross the canvas border stays hidden and
// the label's handle is not shown.
void pColocarMarcas(frmOrugc& v, bool busqueda = false);

}  // namespace velk
