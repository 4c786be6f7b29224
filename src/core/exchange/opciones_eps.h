#pragma once
// The options of the scheme drawing exports: what the EPS options dialog stores when
// it is accepted, read by the scheme EPS and by the DXF export (element size, letter
// size, symbol line width). They keep their values for as long as the program runs
// (closing the case does not touch them). Until the dialog is first accepted the letter
// size and the symbol line width are 0, so a DXF export before any EPS export writes
// its node numbers and symbol outlines with them; the element size starts at the
// dialog's 15, so that such an export still scales its node symbols.

#include <cstdint>
#include <string>

namespace velk {

struct OpcionesEps {
    // Letter size of the node-number labels (the exports set it again for the others).
    std::int16_t gEPStamLetra = 0;
    // Element size: the unit of every node symbol, end marker and arrowhead.
    std::int16_t gEPStamElem = 15;
    // Line width of the line elements (half of it for the secondary relations).
    double gEPSgrosorLineas = 1.8;
    // Line width of the node symbols.
    double gEPSgrosorSimbolos = 0;
    // Translation of the drawing (the EPS header replaces it by 100 and 500).
    std::int16_t gEPSposX = 10;
    std::int16_t gEPSposY = 400;
    // Scale of the drawing.
    double gEPSescala = 1;
    // Node symbols filled ("SI") or drawn as outlines ("NO").
    std::string gEPSsimbolosRellenos = "NO";
    // Names written on the conduits ("SI" / "NO").
    std::string gEPSnombreCondu = "NO";

    bool operator==(const OpcionesEps&) const = default;
};

extern OpcionesEps gOpcionesEps;

inline auto& gEPStamLetra = gOpcionesEps.gEPStamLetra;
inline auto& gEPStamElem = gOpcionesEps.gEPStamElem;
inline auto& gEPSgrosorLineas = gOpcionesEps.gEPSgrosorLineas;
inline auto& gEPSgrosorSimbolos = gOpcionesEps.gEPSgrosorSimbolos;
inline auto& gEPSposX = gOpcionesEps.gEPSposX;
inline auto& gEPSposY = gOpcionesEps.gEPSposY;
inline auto& gEPSescala = gOpcionesEps.gEPSescala;
inline auto& gEPSsimbolosRellenos = gOpcionesEps.gEPSsimbolosRellenos;
inline auto& gEPSnombreCondu = gOpcionesEps.gEPSnombreCondu;

// The numbers of the options dialog's fields, in the order of its boxes: letter
// size, element size, line width, symbol line width, position x and y, scale. The
// sizes and positions are the whole numbers their options keep: the dialog refuses
// a fraction or a number beyond 16 bits typed there (`fEnteroDeCampo`).
struct CamposEps {
    std::int16_t tamLetra, tamElem;
    double grosorLineas, grosorSimbolos;
    std::int16_t posX, posY;
    double escala;
};

// What the options dialog shows when it loads: element size 15 and letter size 1.1
// times it rounded as the option keeps it (16.5 to the even neighbour, 16), widths
// 1.8 and 2, position 10 and 400, scale 1.
CamposEps fCamposEpsIniciales();
// What accepting the dialog stores from its fields: the numbers as they read;
// symbols filled or not, conduit names or not.
OpcionesEps fOpcionesDeCampos(const CamposEps& c, bool simbolosRellenos, bool nombreCondu);

// Back to the program's start (tests).
void pReiniciarOpcionesEps();
// What accepting the options dialog unchanged stores (letter size 16, element size 15,
// widths 1.8 and 2, scale 1, outlines, no conduit names); the cut radius is the
// caller's.
void pOpcionesEpsDelDialogo();

}  // namespace velk
