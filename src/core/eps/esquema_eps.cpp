/*
 * Draws the water resource scheme as PostScript text and saves it as an EPS file. fTextoEsqEps
 * rebuilds the layer and block tables, then writes node symbols, secondary relations, lines and
 * labels into one EscritorEps, and puts the header in front at the end. That order is needed
 * because the labels report their reach through Alcance and the bounding box of the header must
 * include it. The sections share gEPScolorPropio, which tells the next one whether an element's
 * own colour is still in force. The label passes also reuse gNumerosNudo and change gEPStamLetra,
 * so the node numbers have to go first.
 */
#include "core/eps/esquema_eps.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/colores.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/eps/postscript.h"
#include "core/exchange/exportacion.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/tablas_dxf.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/relaciones.h"

namespace velk {

namespace {

// Builds a table from pairs of index and value. Indices that are not listed keep the initial value
// of ArregloFijo, which the block table relies on to mean "no block".
template <std::size_t N>
ArregloFijo<std::int16_t, N> fTabla(std::initializer_list<std::pair<int, int>> filas) {
    ArregloFijo<std::int16_t, N> t;
    for (auto [i, v] : filas) t[i] = static_cast<std::int16_t>(v);
    return t;
}

}  // namespace

// Kinds 1, 2, 4 and 9 are left out, so pEpsEsqBloques draws nothing for them. Kind 3 gives block
// 5, the hydro plant, and kind 10 gives block 9, the network node.
const ArregloFijo<std::int16_t, 10> gBloqueEpsDeTipo =
    fTabla<10>({{3, 5}, {5, 7}, {6, 6}, {7, 8}, {8, 4}, {10, 9}});
// The values are rows of gCapasDxf, so they depend on the order in which that table is filled.
// Classes 11 and 12 share row 9.
const ArregloFijo<std::int16_t, 12> gCapaEpsDeClaseLinea = fTabla<12>(
    {{1, 5}, {2, 6}, {3, 7}, {4, 15}, {5, 16}, {6, 10}, {7, 12}, {8, 13}, {9, 3}, {10, 14}, {11, 9}, {12, 9}});

namespace {

std::string F3(double v) { return fFormaFija(v, 3); }
std::string F2(double v) { return fFormaFija(v, 2); }
std::string F0(double v) { return fFormaFija(v, 0); }
std::string G(double v) { return fFormaGeneral(v); }
std::string I(long n) { return std::to_string(n); }

// The nearest integer, halves to the even neighbour.
long fEnteroPar(double v) { return static_cast<long>(std::nearbyint(v)); }

// Where the labels reach, so that the bounding box can take them in.
struct Alcance {
    // The limits start inverted so that the first label sets all four. If no label is counted they
    // stay inverted, and the min and max in fTextoEsqEps then leave the scheme's own box
    // unchanged.
    double xmin = std::numeric_limits<double>::max();
    double xmax = std::numeric_limits<double>::lowest();
    double ymin = std::numeric_limits<double>::max();
    double ymax = std::numeric_limits<double>::lowest();
    void pContar(double x1, double x2, double y1, double y2) {
        xmin = std::min(xmin, x1);
        xmax = std::max(xmax, x2);
        ymin = std::min(ymin, y1);
        ymax = std::max(ymax, y2);
    }
};

// Collects the file in memory with CR LF after each line. pLinea takes bytes as they are, so UTF-8
// text with accents has to enter through pLineaTexto, which converts it first.
class EscritorEps {
public:
    void pLinea(std::string_view linea) {
        s_ += linea;
        s_ += "\r\n";
    }
    void pLineas(std::initializer_list<std::string_view> lineas) {
        for (auto l : lineas) pLinea(l);
    }
    // Text from the program's own tables (UTF-8) into the file's code page.
    void pLineaTexto(std::string_view utf8) { pLinea(fA1252(utf8)); }
    std::string& texto() { return s_; }

    void pComentarioCapa(const std::string& capa) { pLinea("% " + std::string(12, ' ') + capa); }
    // PostScript wants components from 0 to 1, so each byte is divided by 255 and written with two
    // decimals: 128 becomes 0.50.
    void pColorPropio(std::int32_t color) {
        pLinea(" " + F2(fRojo(color) / 255.0) + " " + F2(fVerde(color) / 255.0) + " " + F2(fAzul(color) / 255.0) +
               "   setrgbcolor");
    }
    // The leading "n" empties the current path; without it an arc would be joined by a straight
    // line to the point left by the previous element. The procedure name has to bring its own
    // leading blank.
    void pPunto(const PuntoLienzo& p, std::string_view procedimiento) {
        pLinea("n " + F3(p.x) + "   " + F3(p.y) + std::string(procedimiento));
    }
    void pMover(const PuntoLienzo& p) { pLinea("n " + F3(p.x) + "   " + F3(p.y) + "  m"); }
    // `fin` carries the closing operators. The default only adds a segment, and a path shows
    // nothing until an ending with "s" or a fill reaches it.
    void pTrazar(const PuntoLienzo& p, std::string_view fin = "  l") {
        pLinea("  " + F3(p.x) + "   " + F3(p.y) + std::string(fin));
    }

private:
    std::string s_;
};

// The first layer row of that name (0 none).
long fFilaCapa(const std::string& nombre) {
    for (long k = 1; k <= gCapasDxf.ultimo(); ++k)
        if (gCapasDxf[k].nombre == nombre) return k;
    return 0;
}

// An unknown layer gives a reference to a static empty string, so the caller writes a blank line
// and the colour in force stays. Otherwise the reference points into gCapasDxf and is good only
// until that table is rebuilt.
const std::string& fColorCapa(const std::string& nombre) {
    static const std::string vacio;
    const long k = fFilaCapa(nombre);
    return k == 0 ? vacio : gCapasDxf[k].colorPS;
}

// ---- Header ----

void pEpsEsqCabecera(EscritorEps& w, double xmin, double xmax, double ymin, double ymax) {
    // This origin is written below as the translation, and the bounding box adds the same 100 and
    // 500 as literals. Changing one without the other would move the drawing out of its box.
    gEPSposY = 500;
    gEPSposX = 100;
    w.pLinea("%!PS-Adobe-3.0 EPSF-3.0");
    w.pLinea("%% Esquema del sistema de recursos hidricos");
    w.pLinea("%%BoundingBox: " + F0(100 + xmin) + "  " + F0(500 + ymin) + "  " + F0(100 + xmax) + "  " +
             F0(500 + ymax));
    w.pLineas({"", ""});
    std::size_t n = 0;
    const char* const* acentos = fBloqueAcentosPS(n);
    for (std::size_t i = 0; i < n; ++i) w.pLineaTexto(acentos[i]);
    w.pLineas({"", ""});
    w.pLinea(fFormato(gEPSposX, "##.000") + "  " + fFormato(gEPSposY, "##.000") + "  translate");
    // The procedures rtext and ctext step back from the current point by the whole or half the
    // string width before showing the text. For a string 40 wide that is 40 or 20 units, while
    // ltext starts at the point itself.
    w.pLineas({"/m {moveto} def", "/l {lineto} def", "/r {rlineto} def", "/s {stroke} def", "/n {newpath} def",
               "/c {closepath} def", "2 setlinejoin ", "/rtext{ dup stringwidth pop -1 div 0  rmoveto show } def",
               "/ltext{show} def", "/ctext{ dup stringwidth pop -2 div 0  rmoveto show } def"});
    w.pLinea(fFormato(gEPSescala, "##.00") + "  " + fFormato(gEPSescala, "##.00") + " scale");
    w.pLineas({"", ""});
}

// ---- Node symbols ----

void pProcedimientos(EscritorEps& w) {
    // All symbol sizes derive from gEPStamElem. With a size of 10, r1 is 7.2, r3 is 2.4 rounded to
    // 2, f is 2.016 rounded to 2, e is 3.456 rounded to 3 and h is 1.5.
    const double E = gEPStamElem;
    const double r1 = E * 0.72;
    const long r3 = fEnteroPar(E * 0.72 / 3);
    const long f = fEnteroPar(E * 0.72 * 0.28);
    const long e = fEnteroPar(E * 0.72 * 0.48);
    const double h = e / 2.0;
    w.pLinea("/obullet { " + G(r1) + " 0 360 arc c stroke } bind def");
    w.pLinea("/bullet { " + G(r1) + " 0 360 arc c fill } bind def");
    w.pLinea("/rbullet { " + G(r1) + " -45 170 arc stroke } bind def");
    if (gModo != "Sim") return;
    w.pLinea("/c1bullet { " + I(r3) + " 0 180 arc stroke } bind def");
    w.pLinea("/c2bullet { " + I(r3) + " 180 0 arc stroke } bind def");
    w.pLinea("/d2bullet { " + I(f) + " 0 360 arc c stroke } bind def");
    w.pLinea("/d4bullet { " + I(f) + " 0 360 arc c fill } bind def");
    // The square starts half a side left of and below the given point, so it stays centred on it.
    // Its side is `e` and the step back `h` is exactly e / 2, even when `e` is odd.
    const std::string cuadro = "{moveto -" + G(h) + " -" + G(h) + "  rmoveto " + I(e) + " 0 rlineto  0 " + I(e) +
                               " rlineto -" + I(e) + " 0  rlineto  0 -" + I(e) + " rlineto  c ";
    w.pLinea("/d4square" + cuadro + "stroke } bind def");
    w.pLinea("/d6square" + cuadro + "fill } bind def");
}

// The comment and the colour of a node symbol on layer `capa`.
void pCapaYColorNudo(EscritorEps& w, const std::string& capa, long i, bool primero) {
    w.pComentarioCapa(capa);
    const std::string& color = fColorCapa(capa);
    if (primero) {
        w.pLinea(color);
        gEPSultimoColor = color;
    } else if (gColorNudo[i] >= 0) {
        w.pColorPropio(gColorNudo[i]);
        gEPScolorPropio = true;
    } else if (color != gEPSultimoColor || gEPScolorPropio) {
        gEPScolorPropio = false;
        w.pLinea(color);
        gEPSultimoColor = color;
    }
}

// The first outline of block `b` around (X, Y): vertices 1..`hasta`, then vertex 1
// again with `cierre`.
void pContorno(EscritorEps& w, long b, double X, double Y, long hasta, std::string_view cierre) {
    const tContornoDxf& c = gBloquesDxf[b].contornos[1];
    const double E = gEPStamElem;
    // Block vertices are stored as multiples of the symbol size around the centre: with E = 10, a
    // vertex at 0.5 on a node at X = 100 lands on 105.
    auto punto = [&](long v) { return PuntoLienzo{X + E * c.x[v], Y + E * c.y[v]}; };
    for (long v = 1; v <= hasta; ++v) {
        if (v == 1) w.pMover(punto(v));
        else w.pTrazar(punto(v));
    }
    w.pTrazar(punto(1), cierre);
}

void pEpsEsqBloques(EscritorEps& w) {
    // `k` is the row in gTipoNudoRed, which counts network nodes only. It must advance for each
    // node of block 9, whatever symbol that node gets, or the later ones would read another node's
    // type.
    long k = 0;
    bool primero = true;
    const bool rellenos = gEPSsimbolosRellenos == "SI";
    // The filled ending paints the closed shape without stroking it; the path that grestore brings
    // back is dropped by the "n" of the next element.
    const std::string_view cierre = rellenos ? "  l  c gsave fill grestore" : "  l c s";
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        // The section heading and the procedures are written once, and only if the drawing has
        // nodes. The conduit marks of pEpsEsqPolilineas use procedures defined here, so the
        // symbols have to precede the lines.
        if (i == 1) {
            w.pLineas({"", "", "%% ", "%% Bloques de objetos", "%% "});
            w.pLinea(F3(gEPSgrosorSimbolos) + "  setlinewidth");
            w.pLinea("[100 0] 0 setdash");
            pProcedimientos(w);
        }
        const std::int16_t clase = gClaseNudo[i];
        if (clase < 1 || clase > gBloqueEpsDeTipo.ultimo() || gBloqueEpsDeTipo[clase] == 0) continue;
        long b = gBloqueEpsDeTipo[clase];
        const double X = gCoordNudos(1, i);
        const double Y = gCoordNudos(2, i);
        const PuntoLienzo centro{X, Y};
        pCapaYColorNudo(w, gBloquesDxf[b].capa, i, primero);
        // A network node may write its layer and colour a second time for another block. That
        // second call must see the same "first symbol" answer as the one just made.
        const bool eraPrimero = primero;
        primero = false;
        const tContornoDxf& c = gBloquesDxf[b].contornos[1];
        switch (b) {
        case 5: {  // hydro plant
            // The same rounding as in pProcedimientos, so that the two half circles meet at the
            // node centre. With a size of 10 the radius is 2: the upper half spans X to X + 4 and
            // the lower one X - 4 to X, forming a wave.
            const long r3 = fEnteroPar(gEPStamElem * 0.72 / 3);
            w.pPunto(centro, " obullet");
            w.pPunto({X + r3, Y}, " c1bullet");
            w.pPunto({X - r3, Y}, " c2bullet");
            break;
        }
        case 6:  // return
            w.pPunto(centro, " rbullet");
            // The last two vertices of the block are left out, and the outline goes back to vertex
            // 1 and is only stroked, whatever the fill option says.
            pContorno(w, b, X, Y, c.cantVertices - 2, "  l s");
            break;
        case 9: {  // network node
            ++k;
            const std::int16_t tipo = gTipoNudoRed(0, k);
            // Final nodes are a filled disc. Type 1 is a ring, or block 26 when its second entry
            // is 1, and type 2 is drawn as a reservoir. Other types leave only their layer comment
            // and colour.
            if (fTipoNudoFinal(tipo)) {
                w.pPunto(centro, " bullet");
            } else if (tipo == 1 && gTipoNudoRed(1, k) == 1) {
                b = 26;
                pCapaYColorNudo(w, gBloquesDxf[b].capa, i, eraPrimero);
                pContorno(w, b, X, Y, gBloquesDxf[b].contornos[1].cantVertices, cierre);
            } else if (tipo == 1) {
                w.pPunto(centro, " obullet");
            } else if (tipo == 2) {
                b = 3;
                pCapaYColorNudo(w, "EMBALSES", i, eraPrimero);
                pContorno(w, b, X, Y, gBloquesDxf[b].contornos[1].cantVertices, cierre);
            }
            break;
        }
        default:
            pContorno(w, b, X, Y, c.cantVertices, cierre);
        }
    }
}

// ---- Secondary relations and line elements ----

void pEpsEsqRelacionesSecundarias(EscritorEps& w) {
    for (long i = 1; i <= gNumLineasSec; ++i) {
        if (i == 1) {
            w.pLineas({"", "", "%%", "%% Relaciones secundarias", "%%"});
            // Half the width of the main lines, and dashed. pEpsEsqPolilineas sets its own width
            // and a solid pattern, so neither setting carries over into the lines.
            w.pLinea("  " + F2(gEPSgrosorLineas / 2) + " setlinewidth");
            w.pLinea("[6 6] 0 setdash");
        }
        const std::string capa = i <= gCapaLineaAux.ultimo() ? gCapaLineaAux[i] : std::string();
        w.pComentarioCapa(capa);
        w.pLinea(fColorCapa(capa));
        const PuntosLinea p = fPuntosDeTabla(gPuntosLineasSec, i);
        const ExtremosLinea e = fExtremosLinea(p, gRadioSimbolo);
        // Lines on these two layers start at their first point itself; the rest start where
        // fExtremosLinea cuts them at the symbol radius. The end is the cut one in both cases.
        w.pMover(capa == "RETORNOS" || capa == "FILTRACIONESCOND" ? p[1] : e.inicio);
        w.pTrazar(e.fin, "  l s");
    }
}

// The arrowhead at `fin` for a line that comes from `desde`.
void pFlecha(EscritorEps& w, const PuntoLienzo& fin, const PuntoLienzo& desde) {
    double d;
    // The arctangent covers only -90 to 90 degrees, so a line heading left is turned by 180. From
    // (10, 10) to (0, 0) it gives 45, and 45 - 180 = -135 points down and left. A level line to
    // the left has no sign to use and is set to 180 directly.
    if (desde.x != fin.x) {
        d = std::atan((desde.y - fin.y) / (desde.x - fin.x)) * 180 / (4 * std::atan(1.0));
        if (fin.x < desde.x) {
            d -= ((d > 0) - (d < 0)) * 180;
            if (desde.y == fin.y) d = 180;
        }
    } else {
        // A vertical line would divide by zero, so its direction is chosen by comparing heights.
        // When both points coincide the arrow points down.
        d = desde.y >= fin.y ? -90 : 90;
    }
    const double a = d / 180 * 3.141592;
    const double l = gEPStamElem * 0.6;
    const double ca = std::cos(a), sa = std::sin(a);
    // The two barbs lie `l` behind the tip and a quarter of `l` to each side. For a line heading
    // right that ends at (0, 0) with l = 6, they are (-6, -1.5) and (-6, 1.5).
    w.pMover({fin.x - (ca - sa / 4) * l, fin.y - (sa + ca / 4) * l});
    w.pTrazar(fin);
    w.pTrazar({fin.x - (ca + sa / 4) * l, fin.y - (sa - ca / 4) * l}, "  l s");
}

void pEpsEsqPolilineas(EscritorEps& w) {
    for (long j = 1; j <= gNumLineasDibujo; ++j) {
        if (j == 1) {
            w.pLineas({"", "", "%% "});
            w.pLineaTexto("%% Polilíneas (conducciones, tomas, etc.)");
            w.pLinea("%% ");
            w.pLinea("  " + F3(gEPSgrosorLineas) + " setlinewidth");
            w.pLinea("[100 0] 0 setdash");
        }
        const std::int16_t clase = gClaseLinea[j];
        if (clase < 1 || clase > gCapaEpsDeClaseLinea.ultimo()) continue;  // not a drawn line class
        const std::string& capa = gCapasDxf[gCapaEpsDeClaseLinea[clase]].nombre;
        w.pComentarioCapa(capa);
        // Unlike the node symbols, each line writes its colour without comparing it with the
        // previous one. The flag still matters, since the labels use it to decide whether to go
        // back to black.
        if (gColorLinea[j] >= 0) {
            w.pColorPropio(gColorLinea[j]);
            gEPScolorPropio = true;
        } else {
            gEPScolorPropio = false;
            w.pLinea(fColorCapa(capa));
        }
        const PuntosLinea p = fPuntosDeTabla(gPuntosLineas, j);
        const ExtremosLinea e = fExtremosLinea(p, gRadioSimbolo);
        const auto vertices = fVerticesLinea(p, e);
        for (std::size_t v = 0; v < vertices.size(); ++v) {
            if (v == 0) w.pMover(vertices[v]);
            else if (v + 1 == vertices.size()) w.pTrazar(vertices[v], "  l s");
            else w.pTrazar(vertices[v]);
        }
        static const char* const kMarcas[] = {" d4bullet", " d2bullet", " d6square", " d4square"};
        // Classes 2 to 5 carry a mark at point 3 of the line, picked by class - 2: class 2 gets
        // the filled disc and class 5 the hollow square.
        if (clase >= 2 && clase <= 5) w.pPunto(p[3], kMarcas[clase - 2]);
        pFlecha(w, e.fin, e.haciaFin);
    }
}

// ---- Labels ----

// Label `indice` of the table, of kind 1 node number, 2 node name, 3 line name, 4
// user text. `bandera` turns 1 once the heading of the longer labels is written.
void pEpsEsqEtiqueta(EscritorEps& w, Alcance& alcance, long indice, int& bandera, int tipo) {
    tNumeroNudo& et = gNumerosNudo[indice];
    if (indice == 1) {
        w.pLineas({"", "", "%%", "%% Textos", "%%", " 0.0  0.0  0.0  setrgbcolor"});
        w.pLinea("/Times-RomanF findfont   " + F3(gEPStamLetra) + " scalefont setfont");
    }
    const std::int32_t color = tipo == 2 ? gEtiqNudoColor[indice] : tipo == 3 ? gEtiqLineaColor[indice] : 0;
    // A colour of 0 is treated as no colour of its own; the result is the same, because the
    // default for labels is black.
    if (color > 0) {
        w.pColorPropio(color);
        gEPScolorPropio = true;
    } else if (gEPScolorPropio) {
        gEPScolorPropio = false;
        w.pLinea(" 0.0  0.0  0.0  setrgbcolor");
    }
    const std::size_t n = fLargoUtf8(et.texto);
    if (n == 0) return;
    // The reach is reckoned with the full letter size, even for labels shown with the 0.7 font, so
    // the estimate errs on the large side. Five characters at size 10 count as 30 units wide.
    double tamano = gEPStamLetra;
    // The first label longer than three characters switches to 0.7 of the letter size, and the
    // switch lasts until the caller clears `bandera`.
    if (bandera == 0 && n > 3) {
        w.pLineas({"%% Nombres de elementos", "%%"});
        w.pLinea("/Times-RomanF findfont   " + F3(gEPStamLetra * 0.7) + " scalefont setfont");
        bandera = 1;
    }
    const TextoPS t = fTextoPS(et.texto);
    et.texto = t.acentos;
    // The base line sits 0.4 of the letter size below the point, which brings the middle of the
    // letters near it.
    const double base = et.y - gEPStamLetra * 0.4;
    w.pLinea(F3(et.x) + "   " + F3(base) + "  m");
    // Short labels such as node numbers are centred on their point, and longer ones start there.
    const bool izquierda = t.largo > 3;
    w.pLinea("(" + t.bytes + ")  " + (izquierda ? "ltext" : "ctext"));
    // The reach of the label: its characters at 0.6 of the letter size across, the
    // letter size up and a little below the base line for the descenders.
    const double ancho = static_cast<double>(n) * tamano * 0.6;
    const double x1 = izquierda ? et.x : et.x - ancho / 2;
    alcance.pContar(x1, x1 + ancho, base - tamano * 0.3, base + tamano);
}

void pEpsEsqEtiquetas(EscritorEps& w, Alcance& alcance) {
    int bandera = 0;
    for (long c = 1; c <= std::min<long>(gCantNumerosNudo, gNumerosNudo.ultimo()); ++c)
        pEpsEsqEtiqueta(w, alcance, c, bandera, 1);

    // Long labels are shown at 0.7 of gEPStamLetra, so the wanted size is divided by 0.7
    // beforehand: 10 gives 14.29, stored as 14 and shown at 9.8. The node numbers above still use
    // the size set by the caller.
    gEPStamLetra = static_cast<std::int16_t>(fEnteroPar(gTamLetraDefecto / 0.7));
    gNumerosNudo.redim(gNumNudosDibujo);
    bandera = 0;
    for (long e = 1; e <= gNumNudosDibujo; ++e)
        if (gEtiqNudoVisible[e] != 0) {
            gNumerosNudo[e] = {gEtiqNudoTexto[e], gEtiqNudoPos(1, e), gEtiqNudoPos(2, e)};
            pEpsEsqEtiqueta(w, alcance, e, bandera, 2);
        }

    gNumerosNudo.redim(gNumLineasDibujo);
    bandera = 0;
    for (long g = 1; g <= gNumLineasDibujo; ++g)
        if (gEtiqLineaVisible[g] != 0) {
            gNumerosNudo[g] = {gEtiqLineaTexto[g], gEtiqLineaPos(1, g), gEtiqLineaPos(2, g)};
            pEpsEsqEtiqueta(w, alcance, g, bandera, 3);
        }

    gNumerosNudo.redim(gNumTextos);
    for (long h = 1; h <= gNumTextos; ++h) {
        // Each user text has its own size, so the flag is cleared every time to let a long text
        // select its font again.
        bandera = 0;
        if (gTextoVisible[h] == 0) continue;
        gNumerosNudo[h] = {gTextoTexto[h], gTextoPos(1, h), gTextoPos(2, h)};
        gEPStamLetra = static_cast<std::int16_t>(fEnteroPar(gTextoTamano[h] / 0.7));
        pEpsEsqEtiqueta(w, alcance, h, bandera, 4);
    }
}

}  // namespace

void pCargarNumerosNudo() {
    gNumerosNudo.redim(gNumNudosDibujo);
    gCantNumerosNudo = gNumNudosDibujo;
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        gNumerosNudo[i] = {I(gNroNudoEnClase[i]), gCoordNudos(1, i), gCoordNudos(2, i)};
}

std::string fTextoEsqEps() {
    // Reloaded for each export, because pEpsEsqEtiquetas leaves the table holding the user texts.
    pCargarNumerosNudo();
    pSetearTablasDxf();
    pSetearCapas();
    pSetearBloques();
    if (gVerRelacionesSec != 0) pCalcularLineasSecundarias(&fNombreCapaDxf);
    // The colour memory belongs to one file. Left over from an earlier export, it could hold back
    // a colour line that this file needs.
    gEPScolorPropio = false;
    gEPSultimoColor.clear();

    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    pCalcularExtensionEsquema(xmin, xmax, ymin, ymax);

    // The body first: the labels may widen the box of the header.
    EscritorEps cuerpo;
    pEpsEsqBloques(cuerpo);
    if (gVerRelacionesSec != 0) pEpsEsqRelacionesSecundarias(cuerpo);
    pEpsEsqPolilineas(cuerpo);
    Alcance alcance;
    pEpsEsqEtiquetas(cuerpo, alcance);
    // The "end" closes the dictionary that the accent block of the header leaves open; that block
    // is written in every scheme file.
    cuerpo.pLineas({"end", "%%EOF"});

    xmin = std::min(xmin, alcance.xmin);
    xmax = std::max(xmax, alcance.xmax);
    ymin = std::min(ymin, alcance.ymin);
    ymax = std::max(ymax, alcance.ymax);
    EscritorEps archivo;
    pEpsEsqCabecera(archivo, xmin, xmax, ymin, ymax);
    archivo.texto() += cuerpo.texto();
    return std::move(archivo.texto());
}

bool fEscribirEsqEps(const std::string& ruta) { return fGuardarExportacion(ruta, fTextoEsqEps()); }

bool pImprimirEsqEPS() {
    if (!fEscribirEsqEps(gArchEpsEsquema)) return false;
    pAvisarExportacion(gArchEpsEsquema);
    return true;
}

}  // namespace velk
