/*
 * Draws a results chart as EPS, turning a tGraficoEps into PostScript lines gathered in
 * gEPSgraArchivo. pEpsGraDibujar fixes the order: settings, geometry, header, axes, series and
 * titles, and the bounding box is filled in last because drawing widens it. Values pass from axis
 * to drawing area, from there to points on the page, and are divided by the PostScript scale when
 * written. The last colour, dash, width and font are remembered so that they are written only on a
 * change. fTextoGraficoEps keeps the whole text in memory, while pExportarGraficoEPS lets
 * pVolcarEps move finished parts to disk as the text grows.
 */
#include "core/eps/grafico_eps.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/campo_entero.h"
#include "core/base/formato.h"
#include "core/case/tablas.h"
#include "core/eps/grafico_eps_internos.h"
#include "core/eps/postscript.h"
#include "core/exchange/exportacion.h"

namespace velk {

// The working state of an export kept as one value, so that it can be reset by assignment and also
// copied and put back, which pVolcarEps needs for its trial run of the titles.
TablasEpsGrafico gTablasEpsGra;

// The position is the marker style, 0 to 13, so the order must not change: style 9 is "bullet".
// pEpsGraLeerConfig accepts the same range.
const std::array<const char*, 14> gEPSgraMarcadores = {
    "raya", "plus", "cross", "aste", "obullet", "osquare", "rombo",
    "trian", "trianinv", "bullet", "square", "romboll", "trianll", "trianinvll"};

// Dash lengths are in scaled units: at the scale of 0.24, [40 20] is 9.6 points drawn and 4.8 left
// blank. Entry 1 is the solid line that pNegroYGuion restores.
const std::array<const char*, 11> gEPSgraGuiones = {
    "",
    "[100 0] 0 setdash",
    "[40 20] 0 setdash",
    "[13 14 13 20] 0 setdash",
    "[12 21 4 21] 0 setdash",
    "[10 10] 0 setdash",
    "[20 20] 0 setdash",
    "[30 30] 0 setdash",
    "[40 40] 0 setdash",
    "[50 50] 0 setdash",
    "[50 50] 0 setdash"};

// Entries 11 to 14 are the F forms of entries 1 to 4, in the same order. pEscribirTextoEps adds 10
// to pass from one to the other, so 4, Times-Roman, becomes 14, Times-RomanF.
const std::array<const char*, 15> gEPSgraFuentes = {
    "",
    "/Helvetica findfont",
    "/Helvetica-Bold findfont",
    "/Helvetica-BoldOblique findfont",
    "/Times-Roman findfont",
    "/Times-Bold findfont",
    "/Times-Italic findfont",
    "/Times-BoldItalic findfont",
    "/Courier findfont",
    "/Courier-Bold findfont",
    "/Courier-BoldOblique findfont",
    "/HelveticaF findfont",
    "/Helvetica-BoldF findfont",
    "/Helvetica-BoldObliqueF findfont",
    "/Times-RomanF findfont"};

// Entry 1 is blank on purpose: a polyline asked for with colour 1 writes an empty line and keeps
// whatever colour its caller has set.
const std::array<const char*, 2> gEPSgraColores = {"0 0 0 setrgbcolor", ""};

void pReiniciarEpsGrafico() { gTablasEpsGra = TablasEpsGrafico{}; }

// Linear map of vmin..vmax onto pmin..pmax, without clipping values outside. The range must not be
// empty, since its width is the divisor; pEpsGraGeometria sees to that for the axes.
double fValorAPagina(double vmin, double vmax, double pmin, double pmax, double v) {
    const double factor = (pmax - pmin) / (vmax - vmin);
    return (v - vmin) * factor + pmin;
}

namespace eps_grafico {

const MascaraNumerica gMascaraUnDecimal("####.0");
const MascaraNumerica gMascaraDosDecimales("####.0#");

// From drawing units to written ones, undoing the "scale" of the header. For x = 59, 59 * 288 /
// 83.3 is about 203.99 points, and divided by 0.24 it is written as about 849.94.
double fEscritoX(double x) {
    return fValorAPagina(gEPSgraExtX.minimo, gEPSgraExtX.maximo, gEPSgraPagX.minimo, gEPSgraPagX.maximo, x) /
           gEPSgraEscala;
}
double fEscritoY(double y) {
    return fValorAPagina(gEPSgraExtY.minimo, gEPSgraExtY.maximo, gEPSgraPagY.minimo, gEPSgraPagY.maximo, y) /
           gEPSgraEscala;
}
// Both steps at once, from axis value to drawing area and from there to the written unit.
double fX(double v) {
    return fEscritoX(
        fValorAPagina(gEPSgraEjeX.minimo, gEPSgraEjeX.maximo, gEPSgraAreaX.minimo, gEPSgraAreaX.maximo, v));
}
double fY(double v) {
    return fEscritoY(
        fValorAPagina(gEPSgraEjeY.minimo, gEPSgraEjeY.maximo, gEPSgraAreaY.minimo, gEPSgraAreaY.maximo, v));
}

namespace {
// Holds the same two maps as fX and fY with their factors worked out once. It is a snapshot: a
// later change to the axes or areas does not reach it.
EscalaEps fEscala(const tEjeEpsGra& eje, const tRangoEps& area, const tRangoEps& ext, const tRangoEps& pag) {
    // The factors as fValorAPagina works them out.
    return {eje.minimo,   (area.maximo - area.minimo) / (eje.maximo - eje.minimo),
            area.minimo,  ext.minimo,
            (pag.maximo - pag.minimo) / (ext.maximo - ext.minimo),
            pag.minimo,   gEPSgraEscala};
}
}  // namespace

EscalaEps fEscalaX() { return fEscala(gEPSgraEjeX, gEPSgraAreaX, gEPSgraExtX, gEPSgraPagX); }
EscalaEps fEscalaY() { return fEscala(gEPSgraEjeY, gEPSgraAreaY, gEPSgraExtY, gEPSgraPagY); }

std::int16_t fEntero16(double v) {
    // The comparison is negated so that a value that is no number also ends here; converting one
    // to an integer is undefined.
    if (!(v > -32768)) return -32768;
    if (v > 32767) return 32767;
    return static_cast<std::int16_t>(v);
}

}  // namespace eps_grafico

using namespace eps_grafico;

namespace {

// The nearest integer, halves to the even neighbour.
std::int16_t fRedondoPar(double v) { return fRedondeo16Acotado(v); }

// An integer as the rotated-text lines write it: a blank or a minus sign, the digits,
// right-aligned in the mask.
std::string fEnteroTexto(double v, std::string_view mascara) {
    return fFormatoTexto(fFormaConSigno(static_cast<std::int64_t>(v)), mascara);
}

// Rejects zero, negative and infinite steps as well as values that are no number, all of which
// would make a stepping loop stall or run wild.
bool fPasoValido(double paso) { return std::isfinite(paso) && paso > 0; }

// The visits of a loop from a to b in steps of s, at most 5000 counted in `visitas`;
// a step that is 0 or less, or no number, visits nothing.
template <class F>
void pRecorrer(double a, double b, double s, int& visitas, F&& visitar) {
    if (!fPasoValido(s) || !std::isfinite(a)) return;
    for (long i = 0; visitas < 5000; ++i) {
        // Each value is worked out from the start instead of adding the step repeatedly, so
        // rounding errors do not pile up over a long axis.
        const double v = a + static_cast<double>(i) * s;
        if (v > b) break;
        ++visitas;
        visitar(v);
    }
}

// Stops at the drawing area, unlike fX, because pEpsPolilinea applies fEscritoX itself. Passing it
// the result of fX would convert twice.
double fMapaX(double v) {
    return fValorAPagina(gEPSgraEjeX.minimo, gEPSgraEjeX.maximo, gEPSgraAreaX.minimo, gEPSgraAreaX.maximo, v);
}
double fMapaY(double v) {
    return fValorAPagina(gEPSgraEjeY.minimo, gEPSgraEjeY.maximo, gEPSgraAreaY.minimo, gEPSgraAreaY.maximo, v);
}

void pSegmento(double x1, double y1, double x2, double y2, double ancho) {
    pEpsPolilinea({x1, x2}, {y1, y2}, ancho, 0, gEPSgraArchivo);
}

// Where a text reaches, by an estimate of its size: characters of 0.6 of the font
// size, ascent 0.75 and descent 0.25 of it; turned with the text.
void pContarTexto(double X, double Y, std::size_t caracteres, double tamEscrito, double giro, int alineacion) {
    const double ancho = 0.6 * tamEscrito * static_cast<double>(caracteres);
    // The text starts at the point, half its width before it or its whole width before it, for
    // alignments 0, 1 and 2. Ten characters at size 50 are 300 wide, so a centred text runs from
    // -150 to 150 before turning.
    double x0 = 0;
    if (alineacion == 1) x0 = -ancho / 2;
    else if (alineacion == 2) x0 = -ancho;
    const double angulo = giro * 3.14159265358979323846 / 180;
    const double c = std::cos(angulo), s = std::sin(angulo);
    for (double dx : {x0, x0 + ancho})
        for (double dy : {-0.25 * tamEscrito, 0.75 * tamEscrito}) pContarDibujado(X + dx * c - dy * s, Y + dx * s + dy * c);
}

// A grid colour line: the components over 255 with three decimals.
std::string fColorRejilla(const tColorEps& c) {
    return fFormaFija(c.rojo / 255.0, 3) + "  " + fFormaFija(c.verde / 255.0, 3) + "  " +
           fFormaFija(c.azul / 255.0, 3) + "   setrgbcolor";
}

// Brings the state back to black and solid, writing only what differs. After it gEPSgraUltColor is
// 0, which the grid loops of both axes depend on.
void pNegroYGuion() {
    if (gEPSgraUltColor != 0) {
        pLinea(gEPSgraArchivo, gEPSgraColores[0]);
        gEPSgraUltColor = 0;
    }
    if (gEPSgraUltGuion != 1) {
        pLinea(gEPSgraArchivo, gEPSgraGuiones[1]);
        gEPSgraUltGuion = 1;
    }
}

// The minor ticks: from `minimo`, every `pasoSecundario` up to the first value not
// below `maximo`, where no major tick stands.
template <class F>
void pMarcasSecundarias(const tEjeEpsGra& eje, F&& marca) {
    if (!fPasoValido(eje.pasoSecundario)) return;
    double v = eje.minimo;
    for (int visitas = 0; v < eje.maximo && visitas < 5000; ++visitas) {
        v += eje.pasoSecundario;
        bool entero = false;
        if (fPasoValido(eje.pasoPrincipal)) {
            // Finds out whether the value is a multiple of the major step, allowing for rounding.
            // With a major step of 10, 25 gives 2.5 and gets a mark, while 30 gives 3 and is left
            // to the major tick.
            const double q = v / eje.pasoPrincipal;
            entero = std::fabs(q - std::round(q)) <= 1e-9 * std::max(1.0, std::fabs(q));
        }
        if (!entero) marca(v);
    }
}

// Text k with its own size and font entry (which may be raised for accents).
void pTextoTabla(int k, double x, double y, double giro, int alineacion, int extremo) {
    std::int16_t largo = 0;
    // The font passes through a local because the call may raise it by 10. Storing it back does no
    // harm, since a raised font is no longer below 5 and is not raised again.
    auto fuente = static_cast<std::int16_t>(gEPSgraFormatoTextos(k, 2));
    pEscribirTextoEps(x, y, largo, gEPSgraTextos[k], gEPSgraFormatoTextos(k, 1), fuente, giro, alineacion,
                      gEPSgraArchivo, extremo);
    gEPSgraFormatoTextos(k, 2) = fuente;
}

void pTextoDeLista(const std::string& texto, double x, double y, int alineacion) {
    // Works on a copy, because pEscribirTextoEps replaces the text it receives and the label lists
    // have to stay as they are. Row 4 of the format table serves the labels of both axes.
    std::string t = texto;
    std::int16_t largo = fEntero16(static_cast<double>(fLargoUtf8(t)));
    auto fuente = static_cast<std::int16_t>(gEPSgraFormatoTextos(4, 2));
    pEscribirTextoEps(x, y, largo, t, gEPSgraFormatoTextos(4, 1), fuente, 0, alineacion, gEPSgraArchivo, 0);
    gEPSgraFormatoTextos(4, 2) = fuente;
}

// The letters that make pEpsGraLeerConfig count an accent. One of them in a title is enough to
// bring in the accent block and the F fonts.
bool fEsAcento(char32_t c) {
    return c == U'á' || c == U'ñ' || c == U'é' || c == U'í' || c == U'ó' || c == U'ú';
}

}  // namespace

// ---- Settings and geometry ----

void pEpsGraLeerConfig(tGraficoEps& g) {
    if (gEPSgraFactorAspecto == 0) gEPSgraFactorAspecto = 3;
    // No real colour has this value, so the first comparison fails and the colour line is written
    // at the start of each file.
    gEPSgraUltColor = -99;
    gEPSgraXmin = 9999999999.0;
    gEPSgraXmax = 0;
    gEPSgraYmin = 9999999999.0;
    gEPSgraYmax = 0;
    gEPSgraDibujado = tAlcanceEps{};

    gEPSgraSeries.redim(0);
    gEPSgraNumSeries = 0;
    for (long b = 1; b <= g.series.ultimo(); ++b) {
        // A series without an entry in the column table counts as having no column and is skipped.
        // The drawn ones are renumbered without gaps: if 2 is hidden, series 1 and 3 become 1 and
        // 2.
        const std::int16_t columna = b <= g.gColumnaDeSerie.ultimo() ? g.gColumnaDeSerie[b] : 0;
        const tSerieGraficoEps& s = g.series[b];
        if (columna <= 0 || s.oculta) continue;
        tSerieEpsGra f;
        f.columna = columna;
        // A marker style without a procedure shows no markers.
        if (s.marcadorVisible && s.estiloMarcador >= 0 && s.estiloMarcador <= 13) {
            f.estiloMarcador = s.estiloMarcador;
            // Chart sizes are scaled down to the file's units: a marker of 120 becomes 6, and
            // below a pen width of 30 becomes 3.
            f.tamMarcador = fRedondoPar(s.tamMarcador / 20);
        }
        f.estadoColorMarcador = -1;
        f.estiloLinea = s.estiloPluma;
        f.grosorLinea = fRedondoPar(s.anchoPluma / 10);
        f.estadoColorLinea = -1;
        f.rojoMarcador = s.colorMarcador.rojo;
        f.verdeMarcador = s.colorMarcador.verde;
        f.azulMarcador = s.colorMarcador.azul;
        f.rojoLinea = s.colorPluma.rojo;
        f.verdeLinea = s.colorPluma.verde;
        f.azulLinea = s.colorPluma.azul;
        ++gEPSgraNumSeries;
        gEPSgraSeries.redimPreservar(gEPSgraNumSeries);
        gEPSgraSeries[gEPSgraNumSeries] = f;
    }

    gEPSgraEjeX = tEjeEpsGra{};
    gEPSgraEjeX.grosorEje = g.ejeX.anchoPluma;
    gEPSgraEjeX.decimales = 0;

    gEPSgraEjeY = tEjeEpsGra{};
    gEPSgraEjeY.minimo = g.ejeY.minimo;
    gEPSgraEjeY.maximo = g.ejeY.maximo;
    const double alto = g.ejeY.maximo - g.ejeY.minimo;
    // No divisions, no steps: the loops over them draw nothing.
    gEPSgraEjeY.pasoPrincipal = g.ejeY.divisionMayor > 0 ? alto / g.ejeY.divisionMayor : 0;
    gEPSgraEjeY.pasoSecundario = g.ejeY.divisionMenor > 0 ? alto / g.ejeY.divisionMenor : 0;
    gEPSgraEjeY.grosorEje = g.ejeY.anchoPluma;
    gEPSgraEjeY.decimales = 1;

    // The X title when the chart shows it, and the Y title's rotation, as the chart
    // stands at this export.
    gEPSgraTextos[1] = g.titulo;
    // Text sizes shrink by 1.3 from chart to file, and the axis labels by another 1.5 from the
    // main title: a title of 13 is written at 10 and its labels at about 6.67.
    gEPSgraFormatoTextos(1, 1) = g.tamTitulo / 1.3;
    gEPSgraTextos[2] = g.tituloXVisible ? g.ejeX.titulo : std::string();
    gEPSgraFormatoTextos(2, 1) = g.ejeX.tamTitulo / 1.3;
    gEPSgraTextos[3] = g.ejeY.titulo;
    gEPSgraFormatoTextos(3, 1) = g.ejeY.tamTitulo / 1.3;
    gEPSgraFormatoTextos(3, 4) = g.orientacionTituloY == 2 ? 90 : 0;
    gEPSgraFormatoTextos(4, 1) = gEPSgraFormatoTextos(1, 1) / 1.5;
    for (int k = 1; k <= 4; ++k) {
        // Column 3 has two uses: for the X labels it is the alignment, where 1 means centred, and
        // for the axis titles it is a fraction of the area's length, where 1 means the far end.
        gEPSgraFormatoTextos(k, 2) = 4;
        gEPSgraFormatoTextos(k, 3) = 1;
    }

    // A final year of 0 stands for the last one, and the choice is stored in the chart itself, so
    // the caller sees it after the export.
    if (g.gAnioFinalGrafico == 0) g.gAnioFinalGrafico = gNumAnios;
    if (g.gGraficoTotalesAnuales != 0) {
        gEPSgraPrimerPaso = fEntero16(g.gAnioInicialGrafico);
        gEPSgraUltimoPaso = fEntero16(g.gAnioFinalGrafico);
    } else {
        // Without annual totals the X axis counts periods: with 12 a year, years 2 to 5 give steps
        // 24 to 60.
        gEPSgraPrimerPaso = fEntero16(static_cast<double>(gPeriodosAnio) * g.gAnioInicialGrafico);
        gEPSgraUltimoPaso = fEntero16(static_cast<double>(gPeriodosAnio) * g.gAnioFinalGrafico);
    }
    if (g.gTipoGraficoRiesgo > 0) gEPSgraUltimoPaso = g.gSeriesTablaRiesgo;

    gEPSgraEjeX.minimo = gEPSgraPrimerPaso;
    gEPSgraEjeX.maximo = gEPSgraUltimoPaso;
    // On this axis both values are steps, whereas the Y divisions above are counts that the range
    // is divided by. The secondary step also spaces the labels.
    gEPSgraEjeX.pasoPrincipal = g.ejeX.divisionMenor;
    gEPSgraEjeX.pasoSecundario = g.divisionesPorRotulo;

    gEPSgraNumAcentos = 0;
    // Only the three titles are searched; accents in axis labels alone do not bring in the accent
    // block.
    for (int k = 1; k <= 3; ++k) {
        const std::string& t = gEPSgraTextos[k];
        for (std::size_t i = 0; i < t.size();)
            if (fEsAcento(fLeerUtf8(t, i))) ++gEPSgraNumAcentos;
    }
}

void pEpsGraGeometria() {
    // Must run after pEpsGraLeerConfig, because it needs the aspect factor and the axis limits.
    // The Y extent is larger by that factor on the same 288 points: with a factor of 3, 59 units
    // cover about 204 points across but only 68 upwards.
    gEPSgraEscala = 0.24;
    gEPSgraExtX = {0, 83.3};
    gEPSgraExtY = {0, 83.3 * gEPSgraFactorAspecto};
    gEPSgraPagX = {0, 288};
    gEPSgraPagY = {0, 288};
    gEPSgraAreaX = {0, 59};
    gEPSgraAreaY = {0, 59};
    // An axis without a range (a window of one year, a flat value scale) gets one
    // unit, so that no value divides by zero.
    for (tEjeEpsGra* eje : {&gEPSgraEjeX, &gEPSgraEjeY})
        if (!(eje->maximo > eje->minimo)) eje->maximo = eje->minimo + 1;
}

// ---- Header ----

void pEpsGraCabecera() {
    std::string& a = gEPSgraArchivo;
    a.clear();
    pLinea(a, "%!PS-Adobe-3.0 EPSF-3.0");
    // A placeholder that pPonerCaja replaces once the drawing is done. It is found by position, so
    // it has to stay the second line.
    pLinea(a, "%%BoundingBox: llx lry ulx urx");
    pLinea(a, "% Grafico de resultados");
    pLinea(a, "");
    if (gEPSgraNumAcentos > 0) {
        std::size_t n = 0;
        const char* const* acentos = fBloqueAcentosPS(n);
        for (std::size_t i = 0; i < n; ++i) pLinea(a, fA1252(acentos[i]));
        pLinea(a, "");
    }
    // The translation by 100 is repeated as an addend in fCajaEps. The marker procedures take x
    // and y from the stack and draw around that point, and nosymbol just drops the two numbers.
    for (const char* l :
         {" 100 100 translate", "/m {moveto} def", "/l {lineto} def", "/r {rlineto} def", "/s {stroke} def",
          "/n {newpath} def", "/c {closepath} def", "2 setlinejoin ",
          "/rtext{ dup stringwidth pop -1 div 0  rmoveto show } def", "/ltext{show} def",
          "/ctext{ dup stringwidth pop -2 div 0  rmoveto show } def", "/bullet{ 6 0 360 arc c fill } bind def",
          "/nosymbol { pop pop } bind def", "/obullet { 6 0 360 arc c stroke } bind def",
          "/square{moveto -5 -5 rmoveto 10 0 rlineto 0 10 rlineto -10 0 rlineto 0 -10 rlineto c fill } bind def",
          "/osquare{moveto -5 -5 rmoveto 10 0 rlineto 0 10 rlineto   -10 0 rlineto 0 -10 rlineto c stroke } bind "
          "def",
          "/plus{moveto -5 0 rmoveto 10 0 rlineto -5 -5 rmoveto    0 10 rlineto stroke } bind def",
          "/cross{moveto -5 -5 rmoveto 10 10 rlineto -10 0 rmoveto    10 -10 rlineto stroke } bind def"})
        pLinea(a, l);
    pLinea(a, fFormato(gEPSgraEscala, "##.000") + "  " + fFormato(gEPSgraEscala, "##.000") + "  scale");
    pLinea(a, "");
    pLinea(a, "% Para obtener el valor verdadero, dividir los valores por: eje Y: " +
                  fFormato(10.0 / gEPSgraFactorAspecto, "##.000") + " -  eje x: 10.");
    pLinea(a, "");
}

// ---- Primitives ----

void pEscribirTextoEps(double x, double y, std::int16_t& largo, std::string& texto, double tamano,
                       std::int16_t& fuente, double giro, int alineacion, std::string& archivo, int extremo) {
    // With accents in the file, the four basic fonts change to their F forms. The new number goes
    // back to the caller.
    if (gEPSgraNumAcentos > 0 && fuente < 5) fuente = static_cast<std::int16_t>(fuente + 10);
    // Counted before the text is replaced by its converted form, as the width estimate needs the
    // characters the reader sees.
    const std::size_t caracteres = fLargoUtf8(texto);
    const TextoPS ps = fTextoPS(texto);
    texto = ps.acentos;
    largo = fEntero16(static_cast<double>(ps.largo));

    const auto X = static_cast<std::int32_t>(std::floor(fEscritoX(x)));
    const auto Y = static_cast<std::int32_t>(std::floor(fEscritoY(y)));
    // `extremo` tells which side of the box this text stretches: 1 top, 2 bottom, 3 left, 4 right.
    // It comes before the test for an empty text, so an empty one can still move a side;
    // pEpsGraEjeX uses that for its last label.
    switch (extremo) {
    case 1: gEPSgraYmax = std::max<double>(gEPSgraYmax, Y); break;
    case 2: gEPSgraYmin = std::min<double>(gEPSgraYmin, Y); break;
    case 3: gEPSgraXmin = std::min<double>(gEPSgraXmin, X); break;
    case 4: gEPSgraXmax = std::max<double>(gEPSgraXmax, X); break;
    default: break;
    }
    if (texto.empty()) return;

    const auto r = static_cast<std::int16_t>(std::trunc(giro));
    pContarTexto(X, Y, caracteres, tamano / gEPSgraEscala, r, alineacion);

    if (tamano != gEPSgraUltTamLetra || fuente != gEPSgraUltFuente) {
        gEPSgraUltTamLetra = tamano;
        gEPSgraUltFuente = fuente;
        const char* seleccion = fuente >= 1 && fuente <= 14 ? gEPSgraFuentes[static_cast<std::size_t>(fuente)]
                                                            : gEPSgraFuentes[4];
        // The size is written in scaled units and rounded down: 10 / 0.24 is 41.67, so the line
        // says 41.
        pLinea(archivo, seleccion + fEnteroTexto(std::floor(tamano / gEPSgraEscala), "@@@@") + " scalefont setfont");
    }
    const char* operador = alineacion == 1 ? ") ctext" : alineacion == 2 ? ") rtext" : ") ltext";
    const std::string lineaTexto = " (" + ps.bytes + operador;
    if (r == 0) {
        pLinea(archivo, gMascaraUnDecimal.fTexto(X) + " " + gMascaraUnDecimal.fTexto(Y) + " m");
        pLinea(archivo, lineaTexto);
        return;
    }
    // A turned text moves the origin to its point, rotates, shows at 0 0 and then undoes both
    // steps in reverse order. Whole numbers are written both ways, so the origin for later lines
    // does not drift.
    pLinea(archivo, fEnteroTexto(X, "@@@@@") + " " + fEnteroTexto(Y, "@@@@@") + " translate");
    pLinea(archivo, fEnteroTexto(r, "@@@@@") + " rotate");
    pLinea(archivo, fFormato(0, "####.0") + " " + fFormato(0, "####.0") + " m");
    pLinea(archivo, lineaTexto);
    pLinea(archivo, fEnteroTexto(-r, "@@@@@") + " rotate");
    pLinea(archivo, fEnteroTexto(-X, "@@@@@") + " " + fEnteroTexto(-Y, "@@@@@") + " translate");
}

void pEpsPolilinea(const std::vector<double>& xs, const std::vector<double>& ys, double ancho, int color,
                   std::string& archivo) {
    if (ancho != gEPSgraUltGrosor) {
        pLinea(archivo, fFormatoTexto(fFormato(ancho, "##.000"), "@@@@@@") + " setlinewidth");
        gEPSgraUltGrosor = ancho;
    }
    if (color != gEPSgraUltColor) {
        pLinea(archivo, gEPSgraColores[color == 1 ? 1 : 0]);
        gEPSgraUltColor = color;
    }
    // If the two lists differ in length, the extra values are ignored. A single point writes only
    // a move, so nothing is stroked.
    const std::size_t n = std::min(xs.size(), ys.size());
    NumeroEps cx, cy;
    Renglones puntos(archivo);
    for (std::size_t k = 0; k < n; ++k) {
        const double px = fEscritoX(xs[k]);
        const double py = fEscritoY(ys[k]);
        // Only the end of a two-point segment, such as an axis or a grid line, pushes the right
        // side here; longer lines are noted through pContarDibujado alone.
        if (n == 2 && k == 1 && px > gEPSgraXmax) gEPSgraXmax = px;
        pContarDibujado(px, py);
        cx.pEscribir(gMascaraDosDecimales, px);
        cy.pEscribir(gMascaraDosDecimales, py);
        if (k == 0) puntos.pPoner("n ", cx, " ", cy, " m\r\n");
        else if (k + 1 < n) puntos.pPoner("  ", cx, " ", cy, " l\r\n");
        else puntos.pPoner("  ", cx, " ", cy, " l s\r\n");
    }
    puntos.pCerrar();
}

// ---- Axes ----

void pEpsGraEjeX(const tGraficoEps& g) {
    const tEjeEpsGra& e = gEPSgraEjeX;
    // The correction is 1 at the scale of 0.24; at another scale it keeps widths and tick lengths
    // in proportion.
    const double k = gEPSgraEscala / 0.24;
    const double wEje = e.grosorEje / k, wMarca = e.grosorMarca / k, p = e.porcentajeMarca / 100;
    // Tick length along Y. It is multiplied by the aspect factor because a Y unit is that much
    // shorter on the page, so the ticks of both axes come out equally long. `p` is the share
    // outside the area: at 25 percent, three quarters of the tick point inwards.
    const double t = e.unidadMarca * gEPSgraFactorAspecto / k;
    const tRangoEps xa = gEPSgraAreaX, ya = gEPSgraAreaY;

    pLinea(gEPSgraArchivo, "");
    pLinea(gEPSgraArchivo, "%   EJE X");
    pNegroYGuion();
    // Forces the width line for the first segment, since no real width matches this value.
    gEPSgraUltGrosor = -99;
    pSegmento(xa.minimo, ya.minimo, xa.maximo, ya.minimo, wEje);
    // The far side of the frame has width 0, which PostScript draws as the thinnest line the
    // device can show.
    pSegmento(xa.minimo, ya.maximo, xa.maximo, ya.maximo, 0);
    gEPSgraUltFuente = 0;
    gEPSgraUltTamLetra = 0;

    if (g.ejeX.estiloRejilla != 0) {
        // Written directly, without touching gEPSgraUltColor. That still says 0, so the segments
        // of the grid do not write black over this colour, and for the same reason black has to be
        // restored explicitly after the grid.
        pLinea(gEPSgraArchivo, fColorRejilla(g.ejeX.colorRejilla));
        int visitas = 0;
        // The small excess keeps the last line when rounding puts it just past the maximum.
        pRecorrer(e.minimo, e.maximo + 0.000001, e.pasoPrincipal, visitas, [&](double v) {
            pSegmento(fMapaX(v), ya.minimo + t * (1 - p), fMapaX(v), ya.maximo, wMarca / 2);
        });
    }
    pLinea(gEPSgraArchivo, gEPSgraColores[0]);

    // One counter serves both ticks and labels, so the two loops share the limit of 5000 visits.
    int visitas = 0;
    pRecorrer(e.minimo, e.maximo + 0.000001, e.pasoPrincipal, visitas, [&](double v) {
        pSegmento(fMapaX(v), ya.minimo + t * (1 - p), fMapaX(v), ya.minimo - t * p, wMarca);
    });

    gEPSgraUltFuente = -99;
    const Arreglo<std::string>& rotulos = g.gEtiquetaMensual == 1 ? g.gEtiquetasMes : g.gEtiquetasAnio;
    const double yRotulo = ya.minimo - t * p - 1.1 * t;
    bool hubo = false;
    double xUltimo = 0;
    pRecorrer(e.minimo, e.maximo + 0.000001, e.pasoSecundario, visitas, [&](double v) {
        // Label lists are indexed from step 0 as entry 1, so a chart starting at step 24 begins
        // with entry 25. Entries out of range or blank are not written, though their position
        // still counts as the last one.
        const long i = std::lround(v + 1);
        hubo = true;
        xUltimo = fMapaX(v);
        if (i >= 0 && i <= rotulos.ultimo() && !rotulos[i].empty())
            pTextoDeLista(rotulos[i], xUltimo, yRotulo, static_cast<int>(gEPSgraFormatoTextos(4, 3)));
    });
    if (hubo) {
        // An empty text writes nothing but carries side 4, so the right edge of the box reaches
        // the position of the last label even if that label is blank.
        std::string vacio;
        std::int16_t largo = 0;
        auto fuente = static_cast<std::int16_t>(gEPSgraFormatoTextos(4, 2));
        pEscribirTextoEps(xUltimo, yRotulo, largo, vacio, gEPSgraFormatoTextos(4, 1), fuente, 0, 1, gEPSgraArchivo,
                          4);
    }

    pMarcasSecundarias(e, [&](double v) {
        // Halving both ends gives ticks half as long as the major ones. It works only while the
        // area starts at 0, which holds until pEpsGraTitulo lowers it.
        pSegmento(fMapaX(v), (ya.minimo + t * (1 - p)) / 2, fMapaX(v), (ya.minimo - t * p) / 2, wMarca / 3);
    });
}

void pEpsGraEjeY(const tGraficoEps& g) {
    const tEjeEpsGra& e = gEPSgraEjeY;
    const double k = gEPSgraEscala / 0.24;
    const double wEje = e.grosorEje / k, wMarca = e.grosorMarca / k, p = e.porcentajeMarca / 100;
    // Measured along X, so the aspect factor of the other axis is not applied here.
    const double d = e.unidadMarca / k;
    const tRangoEps xa = gEPSgraAreaX, ya = gEPSgraAreaY;

    pLinea(gEPSgraArchivo, "");
    pLinea(gEPSgraArchivo, "%   EJE Y");
    pNegroYGuion();
    pSegmento(xa.minimo, ya.maximo, xa.minimo, ya.minimo, wEje);
    pSegmento(xa.maximo, ya.minimo, xa.maximo, ya.maximo, 0);
    // The zero line is added only when the axis has values on both sides; otherwise zero lies on
    // the frame or outside it.
    if (e.minimo < 0 && e.maximo > 0) pSegmento(xa.minimo, fMapaY(0), xa.maximo, fMapaY(0), 0);

    if (g.ejeY.estiloRejilla == 1) {
        pLinea(gEPSgraArchivo, fColorRejilla(g.ejeY.colorRejilla));
        int visitas = 0;
        pRecorrer(e.minimo, e.maximo, e.pasoPrincipal, visitas, [&](double v) {
            pSegmento(xa.minimo + d * (1 - p), fMapaY(v), xa.maximo, fMapaY(v), wMarca / 2);
        });
    }
    pLinea(gEPSgraArchivo, gEPSgraColores[0]);

    int visitas = 0;
    pRecorrer(e.minimo, e.maximo, e.pasoPrincipal, visitas, [&](double v) {
        pSegmento(xa.minimo + d * (1 - p), fMapaY(v), xa.minimo - d * p, fMapaY(v), wMarca);
    });
    // Here the labels get a limit of their own, unlike those of the X axis.
    visitas = 0;
    pRecorrer(e.minimo, e.maximo, e.pasoPrincipal, visitas, [&](double v) {
        // The labels end just left of the outer tick end, and are lowered by a sixth of their size
        // so that their middle is near the tick.
        pTextoDeLista(fFormaFija(v, static_cast<int>(e.decimales)), xa.minimo - d * p - 0.6 * d / k,
                      fMapaY(v) - gEPSgraFormatoTextos(4, 1) / 6 / k, 2);
    });

    pMarcasSecundarias(e, [&](double v) {
        pSegmento((xa.minimo + d * (1 - p)) / 2, fMapaY(v), (xa.minimo - d * p) / 2, fMapaY(v), wMarca / 3);
    });
}

// ---- Titles and box ----

void pEpsGraTitulo() {
    if (gEPSgraUltColor != 0) {
        pLinea(gEPSgraArchivo, gEPSgraColores[0]);
        gEPSgraUltColor = 0;
    }
    const tRangoEps xa = gEPSgraAreaX;
    auto& f = gEPSgraFormatoTextos;
    if (!gEPSgraTextos[1].empty())
        pTextoTabla(1, xa.minimo + (xa.maximo - xa.minimo) / 2, 1.1 * gEPSgraAreaY.maximo, 0, 1, 1);
    if (!gEPSgraTextos[2].empty()) {
        // The X title is centred at 0.9 of the width, or 53.1 for an area of 59, and hangs below
        // the axis by twice its size.
        pTextoTabla(2, xa.minimo + (xa.maximo - xa.minimo) * f(2, 3) * 0.9, -2 * f(2, 1), 0, 1, 2);
        // Lowers the area so that the Y title is placed against the taller space: for a size of 10
        // its middle goes from 29.5 to 26.5. As this shifts later Y positions too, the titles are
        // drawn after axes and series.
        gEPSgraAreaY.minimo -= 0.6 * f(2, 1);
    }
    if (!gEPSgraTextos[3].empty()) {
        const tRangoEps ya = gEPSgraAreaY;
        // A turned title is centred along the axis, and a level one stands above its upper end.
        const double y = f(3, 4) != 0 ? ya.minimo + 0.5 * (ya.maximo - ya.minimo)
                                      : ya.minimo + (ya.maximo - ya.minimo) * f(3, 3) + f(3, 1);
        std::string& texto = gEPSgraTextos[3];
        if (auto i = texto.find("³"); i != std::string::npos) texto.replace(i, std::string("³").size(), "3");
        pTextoTabla(3, -f(3, 1), y, f(3, 4), 1, 3);
    }
}

namespace {

// Builds the box line in points: written units times 0.24, plus the translation of 100 and a small
// margin. A left edge of -50 gives -12 - 6 + 100 = 82.
std::string fCajaEps() {
    // A side whose title is missing takes what was drawn there.
    const tAlcanceEps& d = gEPSgraDibujado;
    const double xmin = gEPSgraTextos[3].empty() ? d.xmin : gEPSgraXmin;
    const double ymin = gEPSgraTextos[2].empty() ? d.ymin : gEPSgraYmin;
    const double ymax = gEPSgraTextos[1].empty() ? d.ymax : gEPSgraYmax;
    // The right side reaches past the last X label, by the estimate of its width, when
    // the label is wider than the margin.
    const double derecha = std::max(gEPSgraXmax * 0.24 + 6, d.xmax * 0.24 + 1);
    auto entero = [](double v) { return fFormaConSigno(static_cast<std::int64_t>(std::floor(v))); };
    return "%%BoundingBox:" + entero(xmin * 0.24 - 6 + 100) + entero(ymin * 0.24 - 2 + 100) +
           entero(derecha + 100) + entero(ymax * 0.24 + 7.8 + 100);
}

// The second line of a text that starts the file, as from..to.
bool fSegundaLinea(const std::string& a, std::size_t& desde, std::size_t& hasta) {
    const std::size_t inicio = a.find("\r\n");
    if (inicio == std::string::npos) return false;
    const std::size_t fin = a.find("\r\n", inicio + 2);
    desde = inicio + 2;
    hasta = fin == std::string::npos ? a.size() : fin;
    return true;
}

void pPonerCaja(std::string& a) {
    std::size_t desde = 0, hasta = 0;
    // The replacement may change the length of the line and so shift all that follows, which is
    // why fTerminarVolcado compares header sizes.
    if (fSegundaLinea(a, desde, hasta)) a.replace(desde, hasta - desde, fCajaEps());
}

}  // namespace

void pCorregirBoundingBox() { pPonerCaja(gEPSgraArchivo); }

// ---- The export ----

namespace {

// The file a chart is being written to. The first part (the header with the box
// line still to fill) stays in memory; the later parts go to the file after the
// place it will take once the box is known. When the final box comes out of another
// width, the file is written again with the header in front.
struct VolcadoEps {
    // Not owned: it points to the local of pExportarGraficoEPS.
    EscrituraPorPartes* salida = nullptr;
    std::string cabecera;
    bool conCabecera = false;
    std::uint64_t inicioCuerpo = 0;  // where the parts after the header start
    std::string ruta;
};
// Null except while pExportarGraficoEPS draws. pVolcarEps then does nothing, and the text stays
// whole in memory, as fTextoGraficoEps needs.
VolcadoEps* gVolcadoEps = nullptr;

// The chart drawn, every part but the last handed on as it grows.
void pEpsGraDibujar(tGraficoEps& g) {
    gGraficoLineas = g.tipo == 3;
    // Settings come first because the geometry reads their aspect factor and axis limits, and the
    // header then writes the scale that the geometry has set.
    pEpsGraLeerConfig(g);
    pEpsGraGeometria();
    pEpsGraCabecera();
    pEpsGraEjeX(g);
    pEpsGraEjeY(g);
    if (gGraficoLineas) pEpsGraLineas(g);
    else pEpsGraBarras(g);
    pEpsGraTitulo();
    // The accent block leaves its dictionary open.
    if (gEPSgraNumAcentos > 0) pLinea(gEPSgraArchivo, "end");
}

// The header with its box and the parts held back put together in the file.
bool fTerminarVolcado(VolcadoEps& v, std::string& resto) {
    EscrituraPorPartes& salida = *v.salida;
    // Nothing was handed over during the drawing, so `resto` is the entire file and its box can be
    // filled in memory.
    if (!v.conCabecera) {
        pPonerCaja(resto);
        return salida.fEscribirEn(0, resto) && salida.fConfirmar();
    }
    pPonerCaja(v.cabecera);
    // If no part followed the header, the file may be shorter than the space reserved for it; the
    // rest then starts right after that space.
    const std::uint64_t finCuerpo = salida.fLargo() > v.inicioCuerpo ? salida.fLargo() : v.inicioCuerpo;
    if (v.cabecera.size() == v.inicioCuerpo)
        return salida.fEscribirEn(0, v.cabecera) && salida.fEscribirEn(finCuerpo, resto) && salida.fConfirmar();
    // The box came out of another width: the body moves behind the header, through a
    // second temporary file (the first goes when this one is in place).
    if (!salida.fBien()) return false;
    EscrituraPorPartes otra(v.ruta);
    otra.fEscribir(v.cabecera);
    std::string bloque;
    // Copied in pieces of gTrozoEps, so the body is never wholly in memory. A failed or short read
    // gives up before the second file is confirmed.
    for (std::uint64_t p = v.inicioCuerpo; p < finCuerpo && otra.fBien(); p += gTrozoEps) {
        const auto largo = static_cast<std::size_t>(std::min<std::uint64_t>(gTrozoEps, finCuerpo - p));
        if (!salida.fLeerEscrito(p, largo, bloque) || bloque.size() != largo) return false;
        otra.fEscribir(bloque);
    }
    otra.fEscribir(resto);
    return otra.fConfirmar();
}

}  // namespace

namespace eps_grafico {

// 262144 bytes. It is both the size of a copied piece and, with 4096 more, the room
// pExportarGraficoEPS reserves for the text.
std::size_t gTrozoEps = std::size_t{1} << 18;

void pVolcarEps(std::string& archivo) {
    VolcadoEps* v = gVolcadoEps;
    // Acts only on the chart's own text during an export to a file; other strings are left
    // untouched.
    if (!v || &archivo != &gEPSgraArchivo) return;
    if (!v->conCabecera) {
        // The first part holds the box line: kept, its place in the file reserved.
        std::size_t desde = 0, hasta = 0;
        // Without a finished second line there is no box line to fill in later, so the text is
        // kept and grows further.
        if (!fSegundaLinea(archivo, desde, hasta) || hasta == archivo.size()) return;
        v->cabecera = archivo;
        v->conCabecera = true;
        // The titles, drawn after the series, set most of the box: drawn now on the
        // tables and put back, so that the box has its final width nearly always.
        TablasEpsGrafico copia = gTablasEpsGra;
        // Cleared during the trial so that drawing the titles cannot start another handover from
        // inside this one. What the trial writes is discarded, since the header was copied before.
        gVolcadoEps = nullptr;
        pEpsGraTitulo();
        std::string supuesta = v->cabecera;
        pPonerCaja(supuesta);
        // Reserves as many bytes as the header will take with this box. If the final box has as
        // many characters, the header fits in exactly.
        v->inicioCuerpo = supuesta.size();
        // Put back in place: the drawing holds references into the tables.
        gTablasEpsGra = copia;
        gVolcadoEps = v;
    } else {
        // Parts go to the end of the file but never before the space kept for the header, which is
        // still unwritten when the first of them arrives.
        const std::uint64_t fin = std::max(v->salida->fLargo(), v->inicioCuerpo);
        v->salida->fEscribirEn(fin, archivo);
    }
    archivo.clear();
}

}  // namespace eps_grafico

std::string fTextoGraficoEps(tGraficoEps& g) {
    pEpsGraDibujar(g);
    pCorregirBoundingBox();
    std::string texto = std::move(gEPSgraArchivo);
    // A string that has been moved from may hold anything, so it is emptied for the next export.
    gEPSgraArchivo.clear();
    return texto;
}

bool pExportarGraficoEPS(tGraficoEps& g, const std::string& ruta) {
    bool bien = false;
    {
        // Written as it is drawn; the target changes only once the whole file is in.
        EscrituraPorPartes salida(ruta);
        VolcadoEps volcado;
        volcado.salida = &salida;
        gVolcadoEps = &volcado;
        volcado.ruta = ruta;
        // Clears the pointer even if drawing throws; otherwise it would go on pointing to a local
        // that no longer exists.
        struct Fin {
            ~Fin() { gVolcadoEps = nullptr; }
        } fin;
        gEPSgraArchivo.clear();
        gEPSgraArchivo.reserve(gTrozoEps + 4096);
        pEpsGraDibujar(g);
        gVolcadoEps = nullptr;
        bien = fTerminarVolcado(volcado, gEPSgraArchivo);
        // Swapping with an empty string gives back the reserved memory, which clear() alone need
        // not do.
        std::string().swap(gEPSgraArchivo);
    }
    // Reached after the block has closed, so the output file object is already gone when the
    // failure is passed on or success is announced.
    if (!bien) return fGuardarExportacion(ruta, std::nullopt);
    pAvisarExportacion(ruta);
    return true;
}

}  // namespace velk
