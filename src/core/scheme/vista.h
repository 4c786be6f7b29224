#pragma once
// The view of the scheme window: the rectangle of drawing units that the canvas
// shows, the zoom history, the zoom commands, the pan and the scroll bars.
//
// Drawing units: at load the canvas shows (0, H) at its top-left corner and (W, 0)
// at its bottom-right corner, W and H being its size in window units (pixels), so
// the origin is the bottom-left corner and y grows upward. The view is kept as a
// scale (left, top, width, height) with a negative height, as the canvas takes it.
//
// The zoom history is a ring of 91 views. Pushing a view moves `gZoomActual` to
// the next slot, from 91 back to 1, overwriting the oldest view. Every value is a
// double: press points and scroll origins are rounded to whole units but never
// narrowed.

#include <cstdint>

#include "core/base/arreglo.h"
#include "core/scheme/dibujo.h"

namespace velk {

// One stored view: the scale rectangle, the zoom factor and the canvas size (window
// units) when it was stored. A slot never written holds zeros.
struct tVistaZoom {
    double izquierda = 0;
    double arriba = 0;
    double derecha = 0;
    double abajo = 0;
    double factor = 0;
    double ancho = 0;
    double alto = 0;
    bool operator==(const tVistaZoom&) const = default;
};

// The zoom history `gVistasZoom`, its slot `gZoomActual`, the zoom factor and the
// symbol sizes are part of the drawing model (core/scheme/dibujo.h).
// The canvas's shape is the scheme window's, not the case's: set by the window's load
// and each resize, and left alone by the close-case reset, which an opening runs
// after the window has taken its shape (reset to a square, a second case's "Zoom
// total" drew the scheme stretched).
struct TablasVista {
    // Canvas width / canvas height.
    double gRelacionAspecto = 1.0;
    // Diagonal of the view set at load.
    double gDiagonalInicial = 0.0;
};

extern TablasVista gTablasVista;

inline auto& gRelacionAspecto = gTablasVista.gRelacionAspecto;
inline auto& gDiagonalInicial = gTablasVista.gDiagonalInicial;

// Slot k of the zoom history as a view, and a view written into slot k.
tVistaZoom fVistaZoom(long k);
void pGuardarVistaZoom(long k, const tVistaZoom& v);

// A scale rectangle: left, top, width and height (negative when y grows upward).
struct Escala {
    double izquierda = 0;
    double arriba = 0;
    double ancho = 1;
    double alto = -1;
    double derecha() const { return izquierda + ancho; }
    double abajo() const { return arriba + alto; }
    static Escala fDesdeEsquinas(double izquierda, double arriba, double derecha, double abajo) {
        return {izquierda, arriba, derecha - izquierda, abajo - arriba};
    }
    bool operator==(const Escala&) const = default;
};

// Whole drawing units, rounding halves to even.
double fUnidadEntera(double valor);

// The view a reopened case stored (its top left corner, width and height) on a canvas
// of `ancho` × `alto` that will be `anchoFinal` × `altoFinal` once the main window has
// its stored size: the same corner and one unit size across and down, the least that
// shows the stored width and height whole on the final canvas, so that the scheme
// keeps its proportions whatever the canvas the view was stored with.
Escala fVistaGuardada(const Escala& guardada, double ancho, double alto, double anchoFinal, double altoFinal);

// The range of a scroll bar for a canvas side: 0 to half the side, a large step of a
// fifth of that and a small step of a tenth of the large one.
struct RangoScroll {
    int maximo = 0;
    int grande = 0;
    int pequeno = 0;
};
RangoScroll fRangoScroll(double lado);

// Tool of the Zoom action.
enum HerramientaZoom : std::int16_t { kZoomNinguna = 0, kZoomVentana = 1, kZoomPan = 2 };

// The view of the scheme window with its zoom tools, and the zoom commands. The commands change the
// view, the zoom factor, the symbol size and the ring; they answer whether the
// scheme must be redrawn. The window applies `escala` to its canvas.
class ZoomEsquema {
public:
    // The view.
    Escala escala;
    // Canvas size in window units.
    double anchoLienzo = 0;
    double altoLienzo = 0;

    std::int16_t HerramientaZoom = kZoomNinguna;
    double ZoomX1 = 0, ZoomY1 = 0, ZoomX2 = 0, ZoomY2 = 0;
    // -1 when the canvas was resized since the stored views were last brought to its size.
    std::int16_t ZoomsDesactualizados = 0;
    double OrigenScrollX = 0, OrigenScrollY = 0;

    // The window load: the scale from (0, H) to (W, 0), the scroll origins, the
    // aspect ratio, factor 1, symbol sizes 12, the initial diagonal, and the ring
    // dimensioned anew with the initial view in slot 1.
    void pCargar(double ancho, double alto);
    // The canvas got a new size: the unit size stays (more or less of the scheme is
    // shown), the scroll origins and the aspect ratio follow, and the stored views
    // are marked for `pActualizarZooms`.
    void pRedimensionar(double ancho, double alto);
    // Brings every stored view to the current canvas size.
    void pActualizarZooms();
    // Moves to the next slot of the ring and stores the current view, factor and
    // canvas size there.
    void pEmpujarVista();
    // Stores the current view again in slot 1 with factor 1 and makes it current
    // (a case was opened with its saved view).
    void pFijarVistaInicial(const Escala& vista);

    // Zoom -: widens the view by a tenth on each side; refused below factor 0.3.
    bool fZoomMenos();
    // Zoom Total: the node centres with a margin of five symbols (the right and the
    // top from 0 at least); nothing without nodes.
    bool fZoomTotal();
    // Zoom previo: the slot before the current one; nothing at slot 1.
    bool fZoomPrevio();
    // Zoom siguiente: the slot after the current one. `haySiguiente` says afterwards
    // whether the button stays enabled; it stops at the ring's end.
    bool fZoomSiguiente(bool& haySiguiente);

    // A press of the canvas in the Zoom action with the zoom window or pan tool.
    void pPulsar(double x, double y);
    // Release of the zoom window at (x, y).
    bool fSoltarVentana(double x, double y);
    // Release of the pan at (x, y).
    bool fSoltarPan(double x, double y);

    // Scroll bar values: they move the view from the scroll origins.
    void pScrollHorizontal(int valor);
    void pScrollVertical(int valor);

    // Applies a stored view: left and top of slot k, right and bottom scaled by the
    // canvas widths and heights of slots k and `otro`.
    void pAplicarRanura(int k, int otro);
};

}  // namespace velk
