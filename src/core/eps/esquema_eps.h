#pragma once
// The scheme drawing as an Encapsulated PostScript file: header and prologue, node
// symbols, secondary relations (when shown), line elements with their conduit marks
// and arrowheads, and the labels. Windows-1252 text with CR LF line ends, built in
// memory and written at once, so a failure leaves any previous file as it was.

#include <cstdint>
#include <string>

#include "core/base/arreglo.h"

namespace velk {

// The path of the last scheme EPS file chosen, kept for as long as the program runs.
inline std::string gArchEpsEsquema;

// The label table of the drawing exports (text, x, y), 1..gCantNumerosNudo.
struct tNumeroNudo {
    std::string texto;
    double x = 0;
    double y = 0;
};
inline Arreglo<tNumeroNudo> gNumerosNudo;
inline std::int32_t gCantNumerosNudo = 0;
// The count of the names the imports of outside schemes hide, `gCantNumerosLinea`,
// lives with the imports (core/exchange/esquema_externo.h).

// True while an element's own colour is the current PostScript colour.
inline bool gEPScolorPropio = false;
// The layer colour line last written by the node symbols.
inline std::string gEPSultimoColor;

// Drawing node kind (1..10) to block row (0 none); drawing line class (1..12) to
// layer row.
extern const ArregloFijo<std::int16_t, 10> gBloqueEpsDeTipo;
extern const ArregloFijo<std::int16_t, 12> gCapaEpsDeClaseLinea;

// The node numbers at the node centres.
void pCargarNumerosNudo();

// The file of the open scheme as bytes, with the EPS options as they stand and the
// cut radius gRadioSimbolo. Rebuilds the layer and block tables, and the secondary
// relations when they are shown.
std::string fTextoEsqEps();

// Writes the file to `ruta`. Answers false after showing text 1415 and the path when
// it cannot be written.
bool fEscribirEsqEps(const std::string& ruta);

// The export to `gArchEpsEsquema`: the file, then the closing message. Answers success.
bool pImprimirEsqEPS();

}  // namespace velk
