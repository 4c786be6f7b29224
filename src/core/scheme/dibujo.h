#pragma once
// What the scheme window keeps of the drawing beside what the scheme file saves
// (core/case/dibujo_esquema.h): the view options that are not saved, the zoom
// history, the classes in hand, the maps from the class-list codes to the drawing
// classes, the node-pick tolerance and the secondary relations.
//
// Label tables are indexed by the drawn element's position in its table (1 to the
// count). The start values are those of a freshly loaded scheme window.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"

namespace velk {

// Slots of the zoom history.
inline constexpr long kSlotsZoom = 91;
// Node-pick tolerance of a freshly loaded scheme window: the nearest node anywhere.
inline constexpr double kToleranciaInicial = 90000.0;

// Fields of one view of the zoom history (rows of `gVistasZoom`).
enum CampoVista : long {
    kVistaIzquierda = 1,
    kVistaArriba = 2,
    kVistaDerecha = 3,
    kVistaAbajo = 4,
    kVistaFactor = 5,
    kVistaAnchoVentana = 6,
    kVistaAltoVentana = 7,
};

struct TablasVentanaEsquema {
    // Zoom factor of the view (the symbol size follows it).
    double gFactorZoom = 1.0;
    // Secondary relations drawn (-1).
    std::int16_t gVerRelacionesSec = 0;

    // Element numbers printed inside the symbols (-1).
    std::int16_t gDibujarNumeros = -1;
    // An arrowhead on every line, however short its last segment (-1).
    std::int16_t gDibujarSiempreFlechas = 0;
    // Arrow length in drawing units; 0 takes the symbol size.
    std::int16_t gLargoFlechas = 0;
    // Demand symbols drawn filled (-1).
    std::int16_t gUsosLlenos = 0;

    // Zoom history: (field 1..7, slot 1..91), the current slot.
    Matriz<double> gVistasZoom = Matriz<double>(7, kSlotsZoom);
    std::int16_t gZoomActual = 1;

    // Drawing class of the node being created and of the line being drawn or handled.
    std::int16_t gNroClaseNudo = 0;
    std::int16_t gNroClaseLinea = 0;

    // Drawn forms of the class-list codes 0..15 (0: none of that kind).
    ArregloFijo<std::int16_t, 15> ClaseNudoDeClase = fClaseNudoDeClaseInicial();
    ArregloFijo<std::int16_t, 15> ClaseLineaDeClase = fClaseLineaDeClaseInicial();

    // Distance within which a click picks the nearest node.
    double ToleranciaSeleccion = kToleranciaInicial;

    // Secondary relations, 1..gNumLineasSec: six points (rows 1..12 as in
    // gPuntosLineas), class 21..29, number within the class, layer name.
    std::int32_t gNumLineasSec = 0;
    // Memory only once a relation is drawn.
    MatrizDiferida<double> gPuntosLineasSec = MatrizDiferida<double>(12, kMaxElemDibujo);
    Arreglo<std::int16_t> gTipoLineaAux = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::int16_t> gNroLineaSecEnClase = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::string> gCapaLineaAux;

    static ArregloFijo<std::int16_t, 15> fClaseNudoDeClaseInicial();
    static ArregloFijo<std::int16_t, 15> fClaseLineaDeClaseInicial();
};

extern TablasVentanaEsquema gTablasVentanaEsquema;

inline auto& gFactorZoom = gTablasVentanaEsquema.gFactorZoom;
inline auto& gVerRelacionesSec = gTablasVentanaEsquema.gVerRelacionesSec;
inline auto& gDibujarNumeros = gTablasVentanaEsquema.gDibujarNumeros;
inline auto& gDibujarSiempreFlechas = gTablasVentanaEsquema.gDibujarSiempreFlechas;
inline auto& gLargoFlechas = gTablasVentanaEsquema.gLargoFlechas;
inline auto& gUsosLlenos = gTablasVentanaEsquema.gUsosLlenos;
inline auto& gVistasZoom = gTablasVentanaEsquema.gVistasZoom;
inline auto& gZoomActual = gTablasVentanaEsquema.gZoomActual;
inline auto& gNroClaseNudo = gTablasVentanaEsquema.gNroClaseNudo;
inline auto& gNroClaseLinea = gTablasVentanaEsquema.gNroClaseLinea;
inline auto& ClaseNudoDeClase = gTablasVentanaEsquema.ClaseNudoDeClase;
inline auto& ClaseLineaDeClase = gTablasVentanaEsquema.ClaseLineaDeClase;
inline auto& ToleranciaSeleccion = gTablasVentanaEsquema.ToleranciaSeleccion;
inline auto& gNumLineasSec = gTablasVentanaEsquema.gNumLineasSec;
inline auto& gPuntosLineasSec = gTablasVentanaEsquema.gPuntosLineasSec;
inline auto& gTipoLineaAux = gTablasVentanaEsquema.gTipoLineaAux;
inline auto& gNroLineaSecEnClase = gTablasVentanaEsquema.gNroLineaSecEnClase;
inline auto& gCapaLineaAux = gTablasVentanaEsquema.gCapaLineaAux;

// Back to the state of a freshly loaded scheme window, what the scheme file saves
// included (the arrow option, set once at program start, stays).
void pReiniciarDibujoEsquema();

// What the load of a scheme window sets of the drawing model: the node and line
// tables anew (no drawn node; the line count and the label tables are left as they
// are), the class maps, the default colours, the label defaults, the symbol sizes,
// the node-pick tolerance and an empty zoom history.
void pIniciarModeloDibujo();

}  // namespace velk
