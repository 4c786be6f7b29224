/*
 * Paints the scheme from the drawing tables in two separate phases. The preparation rewrites the
 * tables: it fills in missing drawing settings, turns nodes of classes 1, 2 and 4 into network
 * nodes, rebuilds the secondary relations and shows the messages about lines. The painting only
 * reads those tables and lays down images, nodes, relations and lines, in that order, skipping
 * whatever the preparation reported. Both phases find a network node's kind by its running count,
 * so they must count the same classes in the same order. Run the preparation again after a change
 * of the drawing and before the next repaint.
 */
#include "core/scheme/esquema.h"

#include <string>

#include "core/base/archivos.h"
#include "core/base/colores.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/lineas.h"
#include "core/scheme/relaciones.h"
#include "core/scheme/simbolos.h"

namespace velk {

namespace {

// Node drawing classes.
constexpr std::int16_t kNudo = 1, kEmbalse = 2, kCentral = 3, kNudoFinal = 4, kUso = 5, kRetorno = 6,
                       kAcuifero = 7, kAportacion = 8, kNudoRed = 10;
// Kinds and drawing variant of the network nodes.
constexpr std::int16_t kTipoNudo = 1, kTipoEmbalse = 2, kTipoNudoFinal = 4, kVarianteAzud = 1;
// Line class of connections.
constexpr std::int16_t kConexion = 9;

struct Rgb {
    std::int16_t r = 0, g = 0, b = 0;
};

Rgb fRgb(std::int32_t color) { return {fRojo(color), fVerde(color), fAzul(color)}; }
// The colour tables hold one class per column, with red, green and blue in rows 1 to 3. They are
// read without a range check, so callers test the class first.
Rgb fColorClaseNudo(long clase) { return {gColoresNudos(1, clase), gColoresNudos(2, clase), gColoresNudos(3, clase)}; }
Rgb fColorClaseLinea(long clase) {
    return {gColoresLineas(1, clase), gColoresLineas(2, clase), gColoresLineas(3, clase)};
}

// Column j holds x in the odd rows and y in the even ones, so point 3 comes from rows 5 and 6 and
// point 6 from rows 11 and 12. The drawing calls get this scaled copy, which keeps the table out
// of their reach.
template <class M>
PuntosLinea fCopia(const M& tabla, long j, double f) {
    PuntosLinea p;
    for (long k = 1; k <= 6; ++k) p[k] = {f * tabla(2 * k - 1, j), f * tabla(2 * k, j)};
    return p;
}

// Only the start of the path counts: two backslashes or two slashes mark a network path, while a
// single one or a drive letter does not.
bool fEsRutaDeRed(const std::string& ruta) {
    return ruta.rfind("\\\\", 0) == 0 || ruta.rfind("//", 0) == 0;
}

void pImagenesFondo(Lienzo& l, double f) {
    if (gImagenActual == 0) return;
    for (long i = 1; i <= gImagenActual && i <= gImagenArchivo.ultimo(); ++i) {
        const std::string& ruta = gImagenArchivo[i];
        // The network test comes before the existence test, so a repaint never looks up a file on
        // a network path.
        if (ruta.empty() || fEsRutaDeRed(ruta)) continue;
        if (!fExisteArchivo(ruta)) continue;
        l.pImagen(ruta, f * gImagenRect[1], f * gImagenRect[2], f * gImagenRect[3], f * gImagenRect[4]);
    }
}

// What the redraw draws for a node: the symbol, its colour, its pen width and the
// number it prints. `red` is the node's running count among the network nodes.
enum class Simbolo { Ninguno, Nudo, NudoFinal, Azud, Embalse, Central, Uso, Retorno, Acuifero, Aportacion };

// The defaults draw nothing; a known class sets the symbol, and pen width 2 holds for all of them
// except final nodes, which take 1.
struct FormaNudo {
    Simbolo simbolo = Simbolo::Ninguno;
    Rgb color;
    std::int16_t ancho = 2;
    std::int16_t numero = 0;
};

// Settles the colour in steps: the class colour, then the node's own colour if it is 0 or more,
// then whatever the symbol imposes. `red` is looked at only for class 10, so other classes may
// pass any count.
FormaNudo fFormaNudo(long i, long red) {
    const std::int16_t clase = gClaseNudo[i];
    const std::int16_t n = gNroNudoEnClase[i];
    FormaNudo forma;
    forma.numero = n;
    // A class outside 0 to 10 has no column to read here and keeps the black of an empty `Rgb`.
    if (clase >= 0 && clase <= 10) forma.color = fColorClaseNudo(clase);
    if (gColorNudo[i] >= 0) forma.color = fRgb(gColorNudo[i]);
    // A final node looks the same however it was reached: class 4, kind 4, or a plain node
    // numbered 0. It prints no number, and the class 4 colour replaces the node's own.
    auto finalSinNumero = [&] {
        forma.simbolo = Simbolo::NudoFinal;
        forma.color = fColorClaseNudo(kNudoFinal);
        forma.ancho = 1;
        forma.numero = 0;
    };
    switch (clase) {
        case kNudo:
            if (n == 0)
                finalSinNumero();
            else
                forma.simbolo = Simbolo::Nudo;
            break;
        case kEmbalse: forma.simbolo = Simbolo::Embalse; break;
        case kCentral: forma.simbolo = Simbolo::Central; break;
        case kNudoFinal: finalSinNumero(); break;
        case kUso: forma.simbolo = Simbolo::Uso; break;
        case kRetorno: forma.simbolo = Simbolo::Retorno; break;
        case kAcuifero: forma.simbolo = Simbolo::Acuifero; break;
        case kAportacion: forma.simbolo = Simbolo::Aportacion; break;
        case kNudoRed: {
            // A count beyond the kind table gives kind 0, which matches no branch below, so the
            // node is not drawn.
            const std::int16_t tipo = red <= gTipoNudoRed.ultimo2() ? gTipoNudoRed(0, red) : 0;
            const std::int16_t variante = red <= gTipoNudoRed.ultimo2() ? gTipoNudoRed(1, red) : 0;
            if (tipo == kTipoNudo) {
                if (n == 0)
                    finalSinNumero();
                else
                    forma.simbolo = variante == kVarianteAzud ? Simbolo::Azud : Simbolo::Nudo;
            } else if (tipo == kTipoNudoFinal) {
                finalSinNumero();
            } else if (tipo == kTipoEmbalse) {
                forma.simbolo = Simbolo::Embalse;
                forma.color = fColorClaseNudo(kEmbalse);
            }
            break;
        }
        default: break;  // restriction indicators and unknown classes: nothing drawn
    }
    return forma;
}

// The classes counted as network nodes. The conversion turns 1, 2 and 4 into 10, all of them in
// this set, so the running count is the same before and after it. Nodes of classes 1, 5, 2 count
// 1, 1, 2. Adding or removing a class here shifts every later node to another kind entry.
bool fEsNudoRed(std::int16_t clase) {
    return clase == kNudo || clase == kEmbalse || clase == kNudoFinal || clase == kNudoRed;
}

void pDibujarNudos(double tam, Lienzo& l, double f) {
    long red = 0;
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        // The count goes up before the shape is asked for, because the kind table starts at 1.
        if (fEsNudoRed(gClaseNudo[i])) ++red;
        FormaNudo forma = fFormaNudo(i, red);
        const double x = f * gCoordNudos(1, i), y = f * gCoordNudos(2, i);
        const Rgb& c = forma.color;
        switch (forma.simbolo) {
            case Simbolo::Ninguno: break;
            case Simbolo::Nudo: pDibujarSimboloNudo(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho); break;
            case Simbolo::NudoFinal:
                pDibujarSimboloNudoFinal(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho);
                break;
            case Simbolo::Azud: pDibujarSimboloAzud(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho); break;
            case Simbolo::Embalse:
                pDibujarSimboloEmbalse(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho);
                break;
            case Simbolo::Central:
                pDibujarSimboloCentral(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho);
                break;
            case Simbolo::Uso:
                pDibujarSimboloUso(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho, gUsosLlenos);
                break;
            case Simbolo::Retorno:
                pDibujarSimboloRetorno(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho);
                break;
            case Simbolo::Acuifero:
                pDibujarSimboloAcuifero(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho);
                break;
            case Simbolo::Aportacion:
                pDibujarSimboloAporta(tam, x, y, c.r, c.g, c.b, l, forma.numero, forma.ancho);
                break;
        }
    }
}

void pDibujarRelaciones(double tam, double largo, Lienzo& l, double f) {
    for (long k = 1; k <= gNumLineasSec; ++k) {
        const std::int16_t clase = gTipoLineaAux[k];
        // Auxiliary lines outside 21 to 29, and those of class 28, are left out without a message.
        if (clase < 21 || clase > 29 || clase == 28) continue;
        std::int16_t estilo = 2, corte = kCorteAmbos;
        if (clase == 23 || clase == 24) {
            estilo = 3;
            corte = kCorteFinal;
        } else if (clase == 27) {
            estilo = 4;
            corte = kCorteFinal;
        }
        PuntosLinea p = fCopia(gPuntosLineasSec, k, f);
        Rgb c = fColorClaseLinea(clase);
        std::int16_t ancho = 1;
        pDibujarPolilinea(tam, ancho, p, c.r, c.g, c.b, l, corte, estilo);
        // Class 24 is the one relation drawn without an arrowhead.
        if (clase != 24) {
            ancho = 1;
            pDibujarFlechaSec(ancho, largo, p, c.r, c.g, c.b, l);
        }
    }
}

// Draws each line as a polyline cut at both nodes, then its arrowhead, then the mark of its class.
// Classes 2 to 5 carry a mark sized from the symbol: with size 12, class 2 passes 2.4 and class 3
// passes 3.
void pDibujarLineas(double tam, double largo, Lienzo& l, double f) {
    for (long j = 1; j <= gNumLineasDibujo; ++j) {
        const std::int16_t clase = gClaseLinea[j];
        if (clase == 0) return;  // reported by the preparation; the later lines are not drawn
        if (clase < 1 || clase > 12) continue;
        Rgb c = fColorClaseLinea(clase);
        if (gColorLinea[j] >= 0) c = fRgb(gColorLinea[j]);
        if (clase == kConexion) {
            long inicio = fNudoInicialDeLinea(j);
            if (inicio == 0) continue;  // reported by the preparation
            // A connection that leaves a class 3 node is orange, even when the line has a colour
            // of its own; this is why the test comes after that colour is applied.
            if (gClaseNudo[inicio] == kCentral) c = {255, 130, 0};
        }
        PuntosLinea p = fCopia(gPuntosLineas, j, f);
        std::int16_t ancho = clase == 1 ? 2 : 1;
        pDibujarPolilinea(tam, ancho, p, c.r, c.g, c.b, l, kCorteAmbos, 0);
        ancho = 1;
        pDibujarFlecha(ancho, largo, p, c.r, c.g, c.b, l);
        ancho = 1;
        switch (clase) {
            case 2: pDibujarMarcaCirculo(ancho, 0.2 * tam, p, c.r, c.g, c.b, l, -1); break;
            case 3: pDibujarMarcaCirculo(ancho, 0.25 * tam, p, c.r, c.g, c.b, l, 0); break;
            case 4: pDibujarMarcaCuadro(ancho, 0.2 * tam, p, c.r, c.g, c.b, l, -1); break;
            case 5: pDibujarMarcaCuadro(ancho, 0.25 * tam, p, c.r, c.g, c.b, l, 0); break;
            default: break;
        }
    }
}

}  // namespace

// The coordinates are compared without tolerance, so a line end must hold the very values of the
// node's centre. Node indices start at 1, which leaves 0 free to mean none.
long fNudoInicialDeLinea(long linea) {
    const double x = gPuntosLineas(1, linea), y = gPuntosLineas(2, linea);
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        if (gCoordNudos(1, i) == x && gCoordNudos(2, i) == y) return i;
    return 0;
}

// Can be run repeatedly: converted nodes are only counted the next time, and the zoom and number
// size are replaced only while they are 0.
bool pPrepararEsquema() {
    gDibujarNumeros = -1;
    if (gFactorZoom == 0) gFactorZoom = 1;
    if (gTamNroSimbolo == 0) gTamNroSimbolo = 0.7;

    // Nodes of older schemes become network nodes, their kind stored at their
    // running count among the network nodes.
    long red = 0;
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        const std::int16_t clase = gClaseNudo[i];
        if (!fEsNudoRed(clase)) continue;
        ++red;
        // A node already of class 10 keeps its stored kind. One beyond the kind table keeps its
        // old class, which `fFormaNudo` can still draw.
        if (clase == kNudoRed || red > gTipoNudoRed.ultimo2()) continue;
        // A class 1 node numbered 0 becomes a final node, the same reading that `fFormaNudo` gives
        // it.
        std::int16_t tipo = clase == kEmbalse ? kTipoEmbalse
                            : clase == kNudoFinal ? kTipoNudoFinal
                            : gNroNudoEnClase[i] == 0 ? kTipoNudoFinal
                                                      : kTipoNudo;
        gTipoNudoRed(0, red) = tipo;
        gClaseNudo[i] = kNudoRed;
    }

    if (gVerRelacionesSec != 0) {
        pCalcularLineasSecundarias(nullptr);
        // The class in use is that of the last relation drawn, not of one left out.
        if (gNumLineasSec > 0) gNroClaseLinea = gTipoLineaAux[gNumLineasSec];
    }

    bool completo = true;
    for (long j = 1; j <= gNumLineasDibujo; ++j) {
        const std::int16_t clase = gClaseLinea[j];
        gNroClaseLinea = clase;
        if (clase == 0) {
            pMensaje("La línea " + fFormaConSigno(static_cast<std::int64_t>(j)) +
                         " no tiene una clase definida (EsqAT2).",
                     Botones::Aceptar, Icono::Critico, fTexto(1351));
            completo = false;
            // Painting stops at the first line without a class too, so the lines after it are not
            // examined and get no message.
            break;
        }
        // A connection without its start node is skipped on its own while painting, so it gets a
        // message but does not make the answer false.
        if (clase == kConexion && fNudoInicialDeLinea(j) == 0)
            pMensaje("No se encuentra el nodo inicial de la aportación " + fFormaConSigno(gNroLineaEnClase[j]),
                     Botones::Aceptar, Icono::Exclamacion);
    }
    return completo;
}

void pDibujarEsquema(double tam, Lienzo& lienzo, double factor, std::int16_t limpiar) {
    if (limpiar == -1) lienzo.pLimpiar();
    if (tam == 0) tam = kTamSimboloFijo;
    // The arrow length falls back to the symbol size, so the default for `tam` must be set first:
    // with both at 0, arrows are 12 long. Like the symbol size, it is not multiplied by `factor`.
    double largo = gLargoFlechas > 0 ? static_cast<double>(gLargoFlechas) : tam;
    // Each step paints over the one before, so the images go first or they would cover the scheme.
    pImagenesFondo(lienzo, factor);
    pDibujarNudos(tam, lienzo, factor);
    if (gVerRelacionesSec != 0) pDibujarRelaciones(tam, largo, lienzo, factor);
    pDibujarLineas(tam, largo, lienzo, factor);
}

}  // namespace velk
