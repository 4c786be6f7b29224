#pragma once
// The drawing model of the scheme beyond the drawn node and line tables of
// core/case/dibujo.h: default colours of the drawing classes, the styles of line
// labels, the free texts, the drawing options, the background images and the screen
// options saved with the scheme file; and what the scheme window keeps beside them:
// the zoom history, the classes in hand, the maps from the class-list codes to the
// drawing classes, the node-pick tolerance and the secondary relations.
//
// Label tables are indexed by the drawn element's position in its table (1 to the
// count). The start values are those of a freshly loaded scheme window.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"
#include "core/case/dibujo.h"

namespace velk {

// Background images.
inline constexpr std::int16_t kMaxImagenes = 10;

// The state of the scheme window that the drawing section saves in the screen
// options. The window keeps it current; the core only reads it.
struct EstadoPantalla {
    // False until a scheme window reports its state; the saved screen options then
    // stay as they were read.
    bool vigente = false;
    double escalaIzquierda = 0;
    double escalaArriba = 0;
    double escalaAncho = 0;
    double escalaAlto = 0;
    // Scale height of the picture measured with the chart panel hidden; 0 when the
    // panel is not shown (then `escalaAlto` is used).
    double escalaAltoSinGrafico = 0;
    bool barrasVisibles = true;
    double altoVentana = 6500;   // main window, twips
    double anchoVentana = 6500;  // main window, twips
};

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

struct TablasDibujoEsquema {
    // Default colours of the drawing classes: (1 red, 2 green, 3 blue; class).
    Matriz<std::int16_t> gColoresNudos = fColoresNudosIniciales();
    Matriz<std::int16_t> gColoresLineas = fColoresLineasIniciales();

    // Line name labels by drawn-line index (the text is in the case's drawing
    // tables): size, font, visible, position (1 x, 2 y; line), colour, style.
    Arreglo<std::int16_t> gEtiqLineaTamano = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::string> gEtiqLineaFuente = Arreglo<std::string>(kMaxElemDibujo);
    Arreglo<std::int16_t> gEtiqLineaVisible = Arreglo<std::int16_t>(kMaxElemDibujo);
    Matriz<double> gEtiqLineaPos = Matriz<double>(2, kMaxElemDibujo);
    Arreglo<std::int32_t> gEtiqLineaColor = Arreglo<std::int32_t>(kMaxElemDibujo);
    Arreglo<std::int16_t> gEtiqLineaEstilo = Arreglo<std::int16_t>(kMaxElemDibujo);

    // Free texts, 1..gNumTextos.
    std::int16_t gNumTextos = 0;
    Arreglo<std::int16_t> gTextoTamano;
    Arreglo<std::string> gTextoFuente;
    Arreglo<std::string> gTextoTexto;
    Arreglo<std::int16_t> gTextoVisible;
    Matriz<double> gTextoPos = Matriz<double>(2, 0);  // (1 x, 2 y; text)
    Arreglo<std::int32_t> gTextoColor;
    Arreglo<std::int16_t> gTextoEstilo;

    // Drawing options.
    double gTamSimbolo = 12.0;
    double gTamSimboloBase = 12.0;
    double gTamNroSimbolo = 0.7;
    double gFactorZoom = 1.0;
    std::string gFuenteDefecto = "Times New Roman";
    std::int16_t gTamLetraDefecto = 11;
    double gGrosorLineasSimbolo = 0;
    std::int16_t gPreguntarAntesDeNudo = -1;
    std::int16_t gTextosOcultos = 0;
    std::int16_t gVerRelacionesSec = 0;

    // Background images 1..10: file, parameters (image, 0 shown flag, 1 left x, 2 top
    // y, 3 scale, 4 height factor, 5 width factor, 6 a further value), the image shown
    // and its rectangle (x, y, width, height).
    std::int16_t gNumImagenes = 0;
    Arreglo<std::string> gImagenArchivo = Arreglo<std::string>(kMaxImagenes);
    Matriz<double> gImagenParam = Matriz<double>(kMaxImagenes, 6);
    std::int16_t gImagenActual = 0;
    ArregloFijo<double, 4> gImagenRect;

    // Screen options, slots 1..12 (1-4 picture scale, 5 language, 6 scroll bars,
    // 7 texts hidden, 8 ask before a node, 9-10 main window height and width).
    ArregloFijo<std::int16_t, 12> gOpcionesPantalla;
    // Scroll bars of the scheme window shown (applied from slot 6).
    std::int16_t gBarrasDesplazamiento = -1;
    EstadoPantalla gEstadoPantalla;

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
    Matriz<double> gPuntosLineasSec = Matriz<double>(12, kMaxElemDibujo);
    Arreglo<std::int16_t> gTipoLineaAux = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::int16_t> gNroLineaSecEnClase = Arreglo<std::int16_t>(kMaxElemDibujo);
    Arreglo<std::string> gCapaLineaAux;


    static Matriz<std::int16_t> fColoresNudosIniciales();
    static Matriz<std::int16_t> fColoresLineasIniciales();
    static ArregloFijo<std::int16_t, 15> fClaseNudoDeClaseInicial();
    static ArregloFijo<std::int16_t, 15> fClaseLineaDeClaseInicial();
};

extern TablasDibujoEsquema gTablasDibujoEsquema;

inline auto& gColoresNudos = gTablasDibujoEsquema.gColoresNudos;
inline auto& gColoresLineas = gTablasDibujoEsquema.gColoresLineas;
inline auto& gEtiqLineaTamano = gTablasDibujoEsquema.gEtiqLineaTamano;
inline auto& gEtiqLineaFuente = gTablasDibujoEsquema.gEtiqLineaFuente;
inline auto& gEtiqLineaVisible = gTablasDibujoEsquema.gEtiqLineaVisible;
inline auto& gEtiqLineaPos = gTablasDibujoEsquema.gEtiqLineaPos;
inline auto& gEtiqLineaColor = gTablasDibujoEsquema.gEtiqLineaColor;
inline auto& gEtiqLineaEstilo = gTablasDibujoEsquema.gEtiqLineaEstilo;
inline auto& gNumTextos = gTablasDibujoEsquema.gNumTextos;
inline auto& gTextoTamano = gTablasDibujoEsquema.gTextoTamano;
inline auto& gTextoFuente = gTablasDibujoEsquema.gTextoFuente;
inline auto& gTextoTexto = gTablasDibujoEsquema.gTextoTexto;
inline auto& gTextoVisible = gTablasDibujoEsquema.gTextoVisible;
inline auto& gTextoPos = gTablasDibujoEsquema.gTextoPos;
inline auto& gTextoColor = gTablasDibujoEsquema.gTextoColor;
inline auto& gTextoEstilo = gTablasDibujoEsquema.gTextoEstilo;
inline auto& gTamSimbolo = gTablasDibujoEsquema.gTamSimbolo;
inline auto& gTamSimboloBase = gTablasDibujoEsquema.gTamSimboloBase;
inline auto& gTamNroSimbolo = gTablasDibujoEsquema.gTamNroSimbolo;
inline auto& gFactorZoom = gTablasDibujoEsquema.gFactorZoom;
inline auto& gFuenteDefecto = gTablasDibujoEsquema.gFuenteDefecto;
inline auto& gTamLetraDefecto = gTablasDibujoEsquema.gTamLetraDefecto;
inline auto& gGrosorLineasSimbolo = gTablasDibujoEsquema.gGrosorLineasSimbolo;
inline auto& gPreguntarAntesDeNudo = gTablasDibujoEsquema.gPreguntarAntesDeNudo;
inline auto& gTextosOcultos = gTablasDibujoEsquema.gTextosOcultos;
inline auto& gVerRelacionesSec = gTablasDibujoEsquema.gVerRelacionesSec;
inline auto& gNumImagenes = gTablasDibujoEsquema.gNumImagenes;
inline auto& gImagenArchivo = gTablasDibujoEsquema.gImagenArchivo;
inline auto& gImagenParam = gTablasDibujoEsquema.gImagenParam;
inline auto& gImagenActual = gTablasDibujoEsquema.gImagenActual;
inline auto& gImagenRect = gTablasDibujoEsquema.gImagenRect;
inline auto& gOpcionesPantalla = gTablasDibujoEsquema.gOpcionesPantalla;
inline auto& gBarrasDesplazamiento = gTablasDibujoEsquema.gBarrasDesplazamiento;
inline auto& gEstadoPantalla = gTablasDibujoEsquema.gEstadoPantalla;
inline auto& gDibujarNumeros = gTablasDibujoEsquema.gDibujarNumeros;
inline auto& gDibujarSiempreFlechas = gTablasDibujoEsquema.gDibujarSiempreFlechas;
inline auto& gLargoFlechas = gTablasDibujoEsquema.gLargoFlechas;
inline auto& gUsosLlenos = gTablasDibujoEsquema.gUsosLlenos;
inline auto& gVistasZoom = gTablasDibujoEsquema.gVistasZoom;
inline auto& gZoomActual = gTablasDibujoEsquema.gZoomActual;
inline auto& gNroClaseNudo = gTablasDibujoEsquema.gNroClaseNudo;
inline auto& gNroClaseLinea = gTablasDibujoEsquema.gNroClaseLinea;
inline auto& ClaseNudoDeClase = gTablasDibujoEsquema.ClaseNudoDeClase;
inline auto& ClaseLineaDeClase = gTablasDibujoEsquema.ClaseLineaDeClase;
inline auto& ToleranciaSeleccion = gTablasDibujoEsquema.ToleranciaSeleccion;
inline auto& gNumLineasSec = gTablasDibujoEsquema.gNumLineasSec;
inline auto& gPuntosLineasSec = gTablasDibujoEsquema.gPuntosLineasSec;
inline auto& gTipoLineaAux = gTablasDibujoEsquema.gTipoLineaAux;
inline auto& gNroLineaSecEnClase = gTablasDibujoEsquema.gNroLineaSecEnClase;
inline auto& gCapaLineaAux = gTablasDibujoEsquema.gCapaLineaAux;

// Sizes the free-text arrays to 0..n, keeping their contents.
void pDimensionarTextos(long n);

// Back to the state of a freshly loaded scheme window (the arrow option, set once at
// program start, stays).
void pReiniciarDibujoEsquema();

// What the load of a scheme window sets of the drawing model: the node and line
// tables anew (no drawn node; the line count and the label tables are left as they
// are), the class maps, the default colours, the label defaults, the symbol sizes,
// the node-pick tolerance and an empty zoom history.
void pIniciarModeloDibujo();

}  // namespace velk
