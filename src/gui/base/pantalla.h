#pragma once
// Where the program's windows go on the screen. Every window and dialog that the
// program places itself (rather than leaving it to its parent) goes through these,
// so that its whole frame, title bar included, lies in the screen's available area
// (the screen less its task bars and docks) and it keeps a size that shows its
// content.

#include <QPoint>
#include <QRect>

class QComboBox;
class QWidget;

namespace velk {

// The available area of the screen that shows `ventana` (the primary screen when it
// shows on none yet), in global coordinates.
QRect fAreaPantalla(const QWidget* ventana);

// The frame of the top-level window `ventana` in global coordinates: its title bar
// and borders included. A window not shown yet counts the borders the platform gives
// the windows already shown.
QRect fMarcoVentana(const QWidget* ventana);

// Whether a top-level window is shown and framed by the window system since it was
// last shown (on a platform with no window manager, as soon as it shows): exposed, and
// its borders told, or none told within a short wait after its exposure. Only then is
// its frame's place the window system's (until then it is the one asked of it, and its
// borders those it is expected to get).
bool fEnmarcada(const QWidget* ventana);

// Brings a top-level window whole into the available area: larger than the area, it
// is made as large as the area allows (never below its minimum size; a dialog whose
// content needs more gets it in a scroll area, which asks for the whole content, so
// that a dialog sized from its layout at each showing opens at the same size each
// time); then it is moved by the least distance that puts its frame inside.
void pMeterEnPantalla(QWidget* ventana);

// Puts the frame's top-left corner of a top-level window at `esquina` (global
// coordinates), then brings it into the area. A window placed so before it is shown
// is one the program places: at its later showings it opens where its frame stood
// when it was hidden, not over its owner.
void pColocarEn(QWidget* ventana, QPoint esquina);

// Centres a top-level window on the window `sobre` (on the screen when null), then
// brings it into the area.
void pCentrarSobre(QWidget* ventana, const QWidget* sobre);

// Keeps a top-level window in the area from now on, and places it at each showing,
// once its own showing code has run and just before the window system maps it: a
// window the program placed (or one that belongs to no window) where its frame stood
// when it was last hidden, or at the corner the program gave it meanwhile; any other
// dialog, tool window or message box centred over the window it belongs to (its
// parent's window; for one without a parent the modal or active window). A window is
// placed by its frame: the window system is asked to put the frame's corner there,
// whatever borders it gives. It is brought into the area each time it is shown, once
// framed, each time it grows while shown, and when it comes back from maximised to a
// normal size that its panels may have outgrown (a window the planner or the window
// manager moved stays where they put it).
void pMantenerEnPantalla(QWidget* ventana);

// Every top-level window and dialog of the program, from its first showing on, is
// kept in the area as `pMantenerEnPantalla` keeps one (menus, lists' pop-ups and
// tool tips are left to Qt). Start-up runs it once, before the first window.
void pTodasLasVentanasEnPantalla();

// A closed list as wide as its longest item, whatever its layout offers, from now on
// (its items may change).
void pListaAnchaComoSusTextos(QComboBox* lista);

// While one lives, such a list's width waits: it follows the items added, removed or
// changed meanwhile once, when the last one ends (a list filled item by item is not
// measured whole after each item).
class LlenadoLista {
public:
    explicit LlenadoLista(QComboBox& lista);
    ~LlenadoLista();
    LlenadoLista(const LlenadoLista&) = delete;
    LlenadoLista& operator=(const LlenadoLista&) = delete;

private:
    QComboBox& lista_;
};

}  // namespace velk
