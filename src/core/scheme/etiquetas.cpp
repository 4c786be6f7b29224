/*
 * Gathers the labels of nodes and lines and the free texts into one list, and paints, measures and
 * hit-tests them from it. Because all three uses share that list, they agree on which labels exist
 * and in what order. Text is measured with the font the surface holds at that moment, so each
 * label's font is set before measuring, and the surface's own font is put back at the end. The
 * last two functions deal with line ends instead, tying them to a node by equal coordinates.
 */
#include "core/scheme/etiquetas.h"

#include <algorithm>
#include <cmath>

#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/geometria.h"

namespace velk {

// The codes are sums of bold 1, italic 3 and underline 5: 4 is bold italic, 8 is italic underlined
// and 9 is all three. Any other code, such as 0, 2 or 7, clears the three flags.
void pAplicarEstiloFuente(FuenteLienzo& f, std::int16_t codigo) {
    f.negrita = codigo == 1 || codigo == 4 || codigo == 6 || codigo == 9;
    f.cursiva = codigo == 3 || codigo == 4 || codigo == 8 || codigo == 9;
    f.subrayado = codigo == 5 || codigo == 6 || codigo == 8 || codigo == 9;
}

// Inverse of `pAplicarEstiloFuente`: bold and underlined gives 1 + 5 = 6. No two combinations
// share a sum, so a style survives the round trip.
std::int16_t fCodigoEstiloFuente(const FuenteLienzo& f) {
    return static_cast<std::int16_t>((f.negrita ? 1 : 0) + (f.cursiva ? 3 : 0) + (f.subrayado ? 5 : 0));
}

namespace {

// A label table may be shorter than the count of nodes, lines or texts. A missing entry reads as
// zero or empty, which `pAgregar` drops when it is the text or the visible flag. Only the upper
// end is checked, so indices start at 1.
template <class T>
T fEn(const Arreglo<T>& a, long i) {
    return i <= a.ultimo() ? a[i] : T{};
}

double fEnPos(const Matriz<double>& m, long fila, long i) { return i <= m.ultimo2() ? m(fila, i) : 0.0; }

// Adds one label, or nothing when it is hidden or has no text. An empty font name takes the
// default font and a size of 0 or less becomes 8. Only free texts get an opaque background.
void pAgregar(std::vector<EtiquetaEsquema>& v, TipoEtiqueta tipo, long i, const std::string& texto,
              const std::string& nombreFuente, std::int16_t tam, std::int16_t visible, double x, double y,
              std::int32_t color, std::int16_t estilo) {
    if (visible == 0 || texto.empty()) return;
    EtiquetaEsquema e;
    e.tipo = tipo;
    e.indice = i;
    e.texto = texto;
    e.fuente.nombre = nombreFuente.empty() ? gFuenteDefecto : nombreFuente;
    e.fuente.tam = tam > 0 ? tam : 8;
    pAplicarEstiloFuente(e.fuente, estilo);
    e.x = x;
    e.y = y;
    e.color = color;
    e.fondoOpaco = tipo == TipoEtiqueta::Texto;
    v.push_back(std::move(e));
}

}  // namespace

// The order matters: nodes, lines, then free texts. Later entries are painted on top, and
// `fEtiquetaEn` relies on this.
std::vector<EtiquetaEsquema> fEtiquetasVisibles() {
    std::vector<EtiquetaEsquema> v;
    for (long i = 1; i <= gNumNudosDibujo; ++i)
        pAgregar(v, TipoEtiqueta::Nudo, i, fEn(gEtiqNudoTexto, i), fEn(gEtiqNudoFuente, i), fEn(gEtiqNudoTamano, i),
                 fEn(gEtiqNudoVisible, i), fEnPos(gEtiqNudoPos, 1, i), fEnPos(gEtiqNudoPos, 2, i),
                 fEn(gEtiqNudoColor, i), fEn(gEtiqNudoEstilo, i));
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        pAgregar(v, TipoEtiqueta::Linea, i, fEn(gEtiqLineaTexto, i), fEn(gEtiqLineaFuente, i),
                 fEn(gEtiqLineaTamano, i), fEn(gEtiqLineaVisible, i), fEnPos(gEtiqLineaPos, 1, i),
                 fEnPos(gEtiqLineaPos, 2, i), fEn(gEtiqLineaColor, i), fEn(gEtiqLineaEstilo, i));
    for (long i = 1; i <= gNumTextos; ++i)
        pAgregar(v, TipoEtiqueta::Texto, i, fEn(gTextoTexto, i), fEn(gTextoFuente, i), fEn(gTextoTamano, i),
                 fEn(gTextoVisible, i), fEnPos(gTextoPos, 1, i), fEnPos(gTextoPos, 2, i), fEn(gTextoColor, i),
                 fEn(gTextoEstilo, i));
    return v;
}

namespace {

struct Caja {
    double x1, y1, x2, y2;
};

// The label's font must already be set on the surface. Text hangs down from `e.y`: with a height
// of 10 and `e.y` at 100 the box ends at 90 when y grows upwards (negative scale) and at 110
// otherwise, so y2 may be less than y1.
Caja fCaja(const Lienzo& l, const EtiquetaEsquema& e) {
    double ancho = l.fAnchoTexto(e.texto), alto = l.fAltoTexto(e.texto);
    double abajo = l.escalaAlto() < 0 ? e.y - alto : e.y + alto;
    return {e.x, e.y, e.x + ancho, abajo};
}

}  // namespace

void pDibujarEtiquetas(Lienzo& l, std::int32_t colorFondo, bool todasOpacas) {
    const FuenteLienzo antes = l.fuente();
    const std::int32_t colorAntes = l.colorTexto();
    for (const auto& e : fEtiquetasVisibles()) {
        l.pFuente(e.fuente);
        if (e.fondoOpaco || todasOpacas) {
            Caja c = fCaja(l, e);
            l.pRectangulo(c.x1, c.y1, c.x2, c.y2, colorFondo, true);
        }
        l.pColorTexto(e.color);
        l.pPosicion(e.x, e.y);
        l.pImprimir(e.texto);
    }
    l.pFuente(antes);
    l.pColorTexto(colorAntes);
}

// `arriba` and `derecha` are also inputs, handed to `pExtensionEsquema` as they arrive. The four
// sides are written only when the answer is true; with neither nodes nor labels they stay
// untouched.
bool fExtensionConEtiquetas(double& izquierda, double& arriba, double& derecha, double& abajo, double margen,
                            Lienzo& medidor, double anchoPx, double altoPx) {
    double iz = 0, ar = arriba, de = derecha, ab = 0;
    pExtensionEsquema(iz, ar, de, ab, margen);
    const bool hayNudos = iz != kSinExtension && ab != kSinExtension;
    struct Medida {
        double x, y, ancho, alto;
    };
    std::vector<Medida> medidas;
    const FuenteLienzo antes = medidor.fuente();
    // With this scale the text sizes come out in pixels; the floor of 1 avoids an empty scale and,
    // further down, a division by zero.
    medidor.pEscala(0, 0, std::max(anchoPx, 1.0), std::max(altoPx, 1.0));
    for (const auto& e : fEtiquetasVisibles()) {
        if (e.texto.empty()) continue;
        medidor.pFuente(e.fuente);
        medidas.push_back({e.x, e.y, medidor.fAnchoTexto(e.texto), medidor.fAltoTexto(e.texto)});
    }
    medidor.pFuente(antes);
    if (!hayNudos && medidas.empty()) return false;
    if (!hayNudos) {
        // Without nodes the box starts as the first label's point, and the other labels widen it.
        iz = de = medidas.front().x;
        ar = ab = medidas.front().y;
    }
    // The texts keep their size in pixels whatever the view: their size in drawing
    // units follows the box, which they widen; a few rounds settle it.
    const double baseIz = iz, baseAr = ar, baseDe = de, baseAb = ab;
    constexpr double kMargenPx = 8.0;
    for (int ronda = 0; ronda < 4; ++ronda) {
        // Drawing units per pixel, taken from the tighter axis. A box 1000 wide and 500 high on
        // 500 by 500 pixels gives 2, so a 50 pixel label at x 950 needs 950 + 100 + 16 = 1066. The
        // next round uses 1066 / 500 and reaches 1074.
        const double upp = std::max((de - iz) / std::max(anchoPx, 1.0), (ar - ab) / std::max(altoPx, 1.0));
        const double m = kMargenPx * upp;
        // Each round starts again from the box without labels, so the widening of one round is not
        // added to that of the next.
        double niz = baseIz, nar = baseAr, nde = baseDe, nab = baseAb;
        // A side that a text widens goes out to a whole unit.
        for (const auto& e : medidas) {
            if (e.x - m < niz) niz = std::floor(e.x - m);
            if (e.x + e.ancho * upp + m > nde) nde = std::ceil(e.x + e.ancho * upp + m);
            if (e.y + m > nar) nar = std::ceil(e.y + m);
            if (e.y - e.alto * upp - m < nab) nab = std::floor(e.y - e.alto * upp - m);
        }
        iz = niz, ar = nar, de = nde, ab = nab;
    }
    izquierda = iz;
    arriba = ar;
    derecha = de;
    abajo = ab;
    return true;
}

std::optional<EtiquetaEsquema> fEtiquetaEn(Lienzo& l, double x, double y) {
    // Each label is measured in its own font; the surface's font is restored.
    const FuenteLienzo antes = l.fuente();
    std::optional<EtiquetaEsquema> hallada;
    for (auto& e : fEtiquetasVisibles()) {
        l.pFuente(e.fuente);
        Caja c = fCaja(l, e);
        double xMin = std::min(c.x1, c.x2), xMax = std::max(c.x1, c.x2);
        double yMin = std::min(c.y1, c.y2), yMax = std::max(c.y1, c.y2);
        // A later match replaces an earlier one, so where labels overlap the one painted on top is
        // found. The edges count as inside.
        if (x >= xMin && x <= xMax && y >= yMin && y <= yMax) hallada = std::move(e);
    }
    l.pFuente(antes);
    return hallada;
}

// Moves the line ends lying exactly at the old point, in drawn and secondary lines alike. Rows 1
// and 11 hold the x of the first and last points; the points between stay put. An end left behind
// would no longer match its node in `fNudoInicialDeLinea`.
void pMoverExtremosLineas(double x0, double y0, double x1, double y1) {
    auto mover = [&](auto& puntos, long cuenta) {
        for (long i = 1; i <= cuenta; ++i)
            for (long fila : {1L, 11L})
                if (puntos(fila, i) == x0 && puntos(fila + 1, i) == y0) {
                    puntos(fila, i) = x1;
                    puntos(fila + 1, i) = y1;
                }
    };
    mover(gPuntosLineas, gNumLineasDibujo);
    mover(gPuntosLineasSec, gNumLineasSec);
}

// Counts ends, not lines: a line that starts and finishes at this node adds 2. Secondary lines are
// not counted.
std::int16_t fContarExtremosEnNudo(std::int16_t nudo) {
    const double x = gCoordNudos(1, nudo), y = gCoordNudos(2, nudo);
    std::int16_t cuenta = 0;
    for (long i = 1; i <= gNumLineasDibujo; ++i)
        for (long fila : {1L, 11L})
            if (gPuntosLineas(fila, i) == x && gPuntosLineas(fila + 1, i) == y) ++cuenta;
    return cuenta;
}

}  // namespace velk
