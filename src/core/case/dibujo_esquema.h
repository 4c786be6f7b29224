#pragma once
// What the scheme file saves of the drawing beyond the drawn node and line tables of
// core/case/dibujo.h: default colours of the drawing classes, the styles of line
// labels, the free texts, the drawing options, the background images and the screen
// options. What only the scheme window keeps is core/scheme/dibujo.h.
//
// Label tables are indexed by the drawn element's position in its table (1 to the
// count). The start values are those of a freshly loaded scheme window.

#include <cstdint>
#include <string>
#include <vector>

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
    bool operator==(const EstadoPantalla&) const = default;
};

// A line row of the drawing section as read: the class and number within its class
// that it gave, and its line in the scheme file.
struct FilaLineaLeida {
    std::int16_t clase = 0;
    std::int16_t numero = 0;
    std::int32_t lineaArchivo = 0;
    bool operator==(const FilaLineaLeida&) const = default;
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
    std::string gFuenteDefecto = "Times New Roman";
    std::int16_t gTamLetraDefecto = 11;
    double gGrosorLineasSimbolo = 0;
    std::int16_t gPreguntarAntesDeNudo = -1;
    std::int16_t gTextosOcultos = 0;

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

    // Where the drawn lines were read: the scheme file and its line rows in file
    // order, as they were read (edits of the drawing do not change them). A message
    // about a drawn line finds its row here (`fFilaLeidaDeLinea`).
    std::string gArchivoDibujoLeido;
    std::vector<FilaLineaLeida> gFilasLineasLeidas;

    static Matriz<std::int16_t> fColoresNudosIniciales();
    static Matriz<std::int16_t> fColoresLineasIniciales();

    bool operator==(const TablasDibujoEsquema&) const = default;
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
inline auto& gFuenteDefecto = gTablasDibujoEsquema.gFuenteDefecto;
inline auto& gTamLetraDefecto = gTablasDibujoEsquema.gTamLetraDefecto;
inline auto& gGrosorLineasSimbolo = gTablasDibujoEsquema.gGrosorLineasSimbolo;
inline auto& gPreguntarAntesDeNudo = gTablasDibujoEsquema.gPreguntarAntesDeNudo;
inline auto& gTextosOcultos = gTablasDibujoEsquema.gTextosOcultos;
inline auto& gNumImagenes = gTablasDibujoEsquema.gNumImagenes;
inline auto& gImagenArchivo = gTablasDibujoEsquema.gImagenArchivo;
inline auto& gImagenParam = gTablasDibujoEsquema.gImagenParam;
inline auto& gImagenActual = gTablasDibujoEsquema.gImagenActual;
inline auto& gImagenRect = gTablasDibujoEsquema.gImagenRect;
inline auto& gOpcionesPantalla = gTablasDibujoEsquema.gOpcionesPantalla;
inline auto& gBarrasDesplazamiento = gTablasDibujoEsquema.gBarrasDesplazamiento;
inline auto& gEstadoPantalla = gTablasDibujoEsquema.gEstadoPantalla;
inline auto& gArchivoDibujoLeido = gTablasDibujoEsquema.gArchivoDibujoLeido;
inline auto& gFilasLineasLeidas = gTablasDibujoEsquema.gFilasLineasLeidas;

// Sizes the free-text arrays to 0..n, keeping their contents.
void pDimensionarTextos(long n);

void pReiniciarTablasDibujoEsquema();

}  // namespace velk
