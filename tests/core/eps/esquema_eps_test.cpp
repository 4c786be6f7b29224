// The scheme EPS: header and prologue, node symbols, relations, lines and labels,
// and the file's failure and success messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/base/archivos.h"
#include "core/base/colores.h"
#include "core/base/formato.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tablas.h"
#include "core/eps/esquema_eps.h"
#include "core/eps/postscript.h"
#include "core/exchange/geometria_exportar.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/tablas_dxf.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/geometria.h"
#include "support/fixture.h"
#include "support/ghostscript.h"

namespace velk::prueba {
namespace {

// Checks the EPS drawing of the scheme line by line. The tests of the ExportarEps fixture fill the
// global drawing tables with a few nodes, lines, relations and labels, export them as text or to a
// file, split the result at its CRLF ends and compare runs of lines with literal PostScript. Two
// tests without the fixture cover number formatting and text escaping on their own. Tables and
// options are global, so the fixture resets them around each test, and whatever a test draws must
// be set before it exports.
std::vector<std::string> fLineas(const std::string& bytes) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto fin = bytes.find("\r\n", i);
        // A last piece without CRLF still counts as a line. Then `i` ends past the size and the
        // loop stops, while a text that does end in CRLF gives no extra empty line.
        if (fin == std::string::npos) fin = bytes.size();
        r.push_back(bytes.substr(i, fin - i));
        i = fin + 2;
    }
    return r;
}

// The lines of `l` from the one equal to `desde` (exclusive), `n` of them.
std::vector<std::string> fTras(const std::vector<std::string>& l, const std::string& desde, std::size_t n) {
    auto it = std::find(l.begin(), l.end(), desde);
    // The distance to the end includes the found line itself, so it must exceed `n`: with the line
    // at index 3 of 5 the distance is 2, enough for one following line but not for two. The marker
    // text returned instead makes the comparison fail with the missing line named.
    if (it == l.end() || static_cast<std::size_t>(l.end() - it) <= n) return {"(not found) " + desde};
    return std::vector<std::string>(it + 1, it + 1 + static_cast<long>(n));
}

long fCuenta(const std::vector<std::string>& l, const std::string& linea) {
    return std::count(l.begin(), l.end(), linea);
}

// Puts the scheme's global state in a known condition before each test and empties it afterwards,
// and gives the tests short ways to place nodes and lines.
class ExportarEps : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pOpcionesEpsDelDialogo();
        pReiniciarTablasDxf();
        // Set after the options are loaded, since it is worked out from the element size of this
        // run.
        gRadioSimbolo = gEPStamElem * 1.6;
        gArchEpsEsquema.clear();
    }
    void TearDown() override {
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
        gRadioSimbolo = 0;
        gArchEpsEsquema.clear();
        // An export works on this table, so it is emptied here along with its count; otherwise the
        // next test would start with what the last export left.
        gNumerosNudo.redim(0);
        gCantNumerosNudo = 0;
        PruebaVelk::TearDown();
    }
    // Places drawing node `i`. Its number within the class is also `i`, not a count per class, so
    // a node placed third as an aquifer is aquifer 3. A colour of -1 means none of its own, while
    // 0 is a real black.
    static void pNudo(long i, std::int16_t clase, double x, double y, std::int32_t color = -1) {
        // The count only grows, so nodes may be placed in any order without a lower index cutting
        // off a higher one.
        gNumNudosDibujo = std::max<std::int32_t>(gNumNudosDibujo, static_cast<std::int32_t>(i));
        gClaseNudo[i] = clase;
        gNroNudoEnClase[i] = static_cast<std::int16_t>(i);
        gCoordNudos(1, i) = x;
        gCoordNudos(2, i) = y;
        gColorNudo[i] = color;
    }
    // Places drawing line `j` from its two ends. It doesn't set the line's number within its
    // class; a test that depends on it must do so.
    static void pLinea(long j, std::int16_t clase, PuntoLienzo a, PuntoLienzo b, std::int32_t color = -1) {
        gNumLineasDibujo = std::max<std::int32_t>(gNumLineasDibujo, static_cast<std::int32_t>(j));
        gClaseLinea[j] = clase;
        gColorLinea[j] = color;
        PuntosLinea p;
        pFijarExtremosLinea(a.x, a.y, b.x, b.y, p);
        for (long k = 1; k <= 6; ++k) {
            // Six points a line, x in the odd rows and y in the even ones. From x = 100 to 300
            // they stand 40 apart, so point 3, at 180, goes to rows 5 and 6.
            gPuntosLineas(2 * k - 1, j) = p[k].x;
            gPuntosLineas(2 * k, j) = p[k].y;
        }
    }
    // Runs a new export at each call, so a test can change a table and call it again to see the
    // effect.
    static std::vector<std::string> fArchivo() { return fLineas(fTextoEsqEps()); }
};

TEST(FormasEps, NumerosSinLocale) {
    const char* anterior = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because the string setlocale returns may be overwritten by the next call, and it is
    // needed at the end to restore the locale.
    const std::string guardado = anterior ? anterior : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // a comma locale where present
    struct Caso {
        std::string obtenido, esperado;
    };
    // Built while the comma locale is active, so each number is formatted under it. Where that
    // locale isn't installed, setlocale changes nothing and the cases run under the locale already
    // set.
    const Caso casos[] = {
        {fFormaFija(10.8, 3), "10.800"}, {fFormaFija(-0.5, 3), "-0.500"}, {fFormaFija(0.4, 2), "0.40"},
        {fFormaGeneral(10.8), "10.8"},   {fFormaGeneral(12), "12"},       {fFormaFija(535.6, 0), "536"},
        {fFormato(100, "##.000"), "100.000"}, {fFormato(1, "##.00"), "1.00"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.obtenido, c.esperado);
    std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(TextoPostScript, EscapesYAcentos) {
    struct Caso {
        const char* texto;
        const char* bytes;
        std::size_t largo;
    };
    // `largo` counts the four characters of an accent's octal code but not the backslash before a
    // parenthesis, nor the longer form of a tab. "Peña" gives 3 + 4 = 7, while "x) show (" stays
    // at 9. The capital É goes out as its single Windows-1252 byte, so "Río É" gives 1 + 4 + 1 + 1
    // + 1 = 8.
    const Caso casos[] = {
        {"Peña", "Pe\\226a", 7},     {"ñu", "\\226u", 5},           {"abc", "abc", 3},
        {"x) show (", "x\\) show \\(", 9}, {"a\\b", "a\\\\b", 3}, {"a\tb", "a\\011b", 3},
        {"Río É", "R\\222o \xC9", 8},
    };
    for (const auto& c : casos) {
        const TextoPS t = fTextoPS(c.texto);
        EXPECT_EQ(t.bytes, c.bytes) << c.texto;
        EXPECT_EQ(t.largo, c.largo) << c.texto;
    }
    std::size_t n = 0;
    const char* const* bloque = fBloqueAcentosPS(n);
    EXPECT_EQ(n, 48u);
    EXPECT_STREQ(bloque[0], "%  === INICIO ACENTOS ===");
    EXPECT_STREQ(bloque[47], "%  === FIN ACENTOS ===");
}

TEST_F(ExportarEps, CabeceraYEsquemaVacio) {
    const std::string bytes = fTextoEsqEps();
    // A line feed written without its carriage return would upset the equal counts.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    const auto l = fLineas(bytes);
    EXPECT_EQ(l[0], "%!PS-Adobe-3.0 EPSF-3.0");
    EXPECT_EQ(l[1].rfind("%% ", 0), 0u);
    // Nothing drawn: -R .. 2R by -R .. R with R = 24, around (100, 500).
    EXPECT_EQ(l[2], "%%BoundingBox: 76  476  148  524");
    EXPECT_EQ(l[5], "%  === INICIO ACENTOS ===");
    // The accent block has 48 lines, so one that starts at index 5 ends at 52.
    EXPECT_EQ(l[52], "%  === FIN ACENTOS ===");
    EXPECT_EQ(l[47], "%  Definici\xF3n de tipos acentuados (ac\xE1 se pueden agregar otros)");
    EXPECT_EQ(fTras(l, "%  === FIN ACENTOS ===", 14),
              (std::vector<std::string>{"", "", "100.000  500.000  translate", "/m {moveto} def", "/l {lineto} def",
                                        "/r {rlineto} def", "/s {stroke} def", "/n {newpath} def",
                                        "/c {closepath} def", "2 setlinejoin ",
                                        "/rtext{ dup stringwidth pop -1 div 0  rmoveto show } def",
                                        "/ltext{show} def",
                                        "/ctext{ dup stringwidth pop -2 div 0  rmoveto show } def", "1.00  1.00 scale"}));
    // No sections, and the prologue's dictionary closed.
    EXPECT_EQ(std::vector<std::string>(l.end() - 4, l.end()), (std::vector<std::string>{"", "", "end", "%%EOF"}));
    EXPECT_EQ(fCuenta(l, "%% Bloques de objetos") + fCuenta(l, "%% Textos"), 0);
}

TEST_F(ExportarEps, SimbolosDeNudos) {
    gModo = "Sim";
    pNudo(1, 5, 100, 100, fRGB(255, 0, 0));  // own colour ignored for the first node
    // The node cases follow one another on purpose: whether a colour line is written depends on
    // the node drawn before, so changing their order changes the counts below.
    pNudo(2, 5, 200, 100);                   // same layer: no colour line
    pNudo(3, 5, 300, 100, 0);                // black of its own
    pNudo(4, 5, 400, 100);                   // USOS again after an own colour
    pNudo(5, 3, 500, 100);                   // hydro plant
    pNudo(6, 9, 600, 100);                   // restriction indicator: nothing
    pNudo(7, 10, 700, 100);                  // network node 1: a reservoir
    gTipoNudoRed(0, 1) = 2;
    const auto l = fArchivo();
    EXPECT_EQ(fTras(l, "%% Bloques de objetos", 12),
              (std::vector<std::string>{"%% ", "2.000  setlinewidth", "[100 0] 0 setdash",
                                        "/obullet { 10.8 0 360 arc c stroke } bind def",
                                        "/bullet { 10.8 0 360 arc c fill } bind def",
                                        "/rbullet { 10.8 -45 170 arc stroke } bind def",
                                        "/c1bullet { 4 0 180 arc stroke } bind def",
                                        "/c2bullet { 4 180 0 arc stroke } bind def",
                                        "/d2bullet { 3 0 360 arc c stroke } bind def",
                                        "/d4bullet { 3 0 360 arc c fill } bind def",
                                        "/d4square{moveto -2.5 -2.5  rmoveto 5 0 rlineto  0 5 rlineto -5 0  rlineto  0 -5 rlineto  c stroke } bind def",
                                        "/d6square{moveto -2.5 -2.5  rmoveto 5 0 rlineto  0 5 rlineto -5 0  rlineto  0 -5 rlineto  c fill } bind def"}));
    const std::string usos = "%             USOS";
    EXPECT_EQ(usos.size(), 18u);
    const auto fila = [] {
        // Finds the layer by name, so the expected colour comes from the table in use and not from
        // a literal.
        for (long k = 1; k <= gCapasDxf.ultimo(); ++k)
            if (gCapasDxf[k].nombre == "USOS") return k;
        return 0L;
    }();
    const std::string colorUsos = gCapasDxf[fila].colorPS;
    // Once when the layer opens at node 1 and once at node 4, because node 3 left black as the
    // current colour. Node 2 writes none.
    EXPECT_EQ(fCuenta(l, colorUsos), 2);
    EXPECT_EQ(fCuenta(l, " 0.00 0.00 0.00   setrgbcolor"), 1);
    EXPECT_EQ(fCuenta(l, " 1.00 0.00 0.00   setrgbcolor"), 0);
    // The two half circles have radius 4 and centres 4 to each side of x = 500, so they meet at
    // the symbol's centre and form a wave, the upper half on the right.
    EXPECT_EQ(fTras(l, "%             CENTRALES", 4),
              (std::vector<std::string>{gCapasDxf[9].colorPS, "n 500.000   100.000 obullet",
                                        "n 504.000   100.000 c1bullet", "n 496.000   100.000 c2bullet"}));
    EXPECT_EQ(fCuenta(l, "%             NUDOS"), 1);
    EXPECT_EQ(fCuenta(l, "%             EMBALSES"), 1);
    EXPECT_EQ(l.back(), "%%EOF");
}

TEST_F(ExportarEps, OptimizacionYRellenos) {
    gModo = "Opti";
    gEPSsimbolosRellenos = "SI";
    pNudo(1, 5, 100, 100);
    const auto l = fArchivo();
    EXPECT_EQ(fCuenta(l, "/obullet { 10.8 0 360 arc c stroke } bind def"), 1);
    EXPECT_EQ(fCuenta(l, "/c1bullet { 4 0 180 arc stroke } bind def"), 0);
    // Filling uses up the current path. The gsave and grestore around it bring the path back, so
    // the outline can still be stroked.
    const auto fin = std::find_if(l.begin(), l.end(), [](const std::string& s) {
        return s.find("c gsave fill") != std::string::npos;
    });
    ASSERT_NE(fin, l.end());
    EXPECT_EQ(fin->substr(fin->size() - 26), "  l  c gsave fill grestore");
}

TEST_F(ExportarEps, LineasYRelaciones) {
    gModo = "Sim";
    pNudo(1, 5, 100, 100);
    pNudo(2, 5, 300, 100);
    pLinea(1, 7, {100, 100}, {300, 100});         // recharge, right to left arrow below
    pLinea(2, 2, {300, 100}, {300, 300}, 0);      // conduit type 2, own black, upward
    gVerRelacionesSec = 0;
    const auto l = fArchivo();
    EXPECT_EQ(fTras(l, "%             RECARGAS", 2),
              (std::vector<std::string>{gCapasDxf[12].colorPS, "n 112.000   100.000  m"}));
    // The line stops 12 short of the node's centre, at 300 - 12 = 288. The arrow's two strokes
    // start 9 behind that tip and 2.25 to each side: 279, with 97.75 and 102.25.
    EXPECT_EQ(fTras(l, "  260.000   100.000  l", 4),
              (std::vector<std::string>{"  288.000   100.000  l s", "n 279.000   97.750  m", "  288.000   100.000  l",
                                        "  279.000   102.250  l s"}));
    // Own colour 0 is its own (black); the conduit mark at point 3, uncut.
    EXPECT_EQ(fTras(l, "%             CONDUCCIONES2", 2),
              (std::vector<std::string>{" 0.00 0.00 0.00   setrgbcolor", "n 300.000   112.000  m"}));
    EXPECT_EQ(fTras(l, "  300.000   260.000  l", 2),
              (std::vector<std::string>{"  300.000   288.000  l s", "n 300.000   180.000 d4bullet"}));
    EXPECT_EQ(fTras(l, "n 300.000   180.000 d4bullet", 3),
              (std::vector<std::string>{"n 302.250   279.000  m", "  300.000   288.000  l",
                                        "  297.750   279.000  l s"}));

    // A class colour changed after an export shows in the next one.
    gColoresLineas(1, 7) = 255;
    gColoresLineas(2, 7) = 0;
    gColoresLineas(3, 7) = 0;
    EXPECT_EQ(fTras(fArchivo(), "%             RECARGAS", 1),
              (std::vector<std::string>{" 1.00 0.00 0.00 setrgbcolor"}));
}

// A reservoir that spills into a node and seeps into an aquifer, and a conduit of
// type 2 that seeps into it too: three dashed relations, and Ghostscript reads them.
TEST_F(ExportarEps, RelacionesSecundarias) {
    gModo = "Sim";
    gVerRelacionesSec = -1;
    pNudo(1, 10, 100, 100);  // network node 1: the reservoir
    pNudo(2, 10, 300, 100);  // network node 2: a plain node
    pNudo(3, 7, 100, 300);   // aquifer 3
    // pNudo doesn't keep the counts per class, so the two network nodes are declared here.
    gNumNudosPorClase[10] = 2;
    gTipoNudoRed(0, 1) = 2;
    gTipoNudoRed(0, 2) = 1;
    pLinea(1, 2, {100, 100}, {300, 100});  // conduit of type 2 number 1
    gNroLineaEnClase[1] = 1;
    gNumEmbalses = 1;
    gNumCondu2 = 1;
    // Called once the element counts are set and before any element is filled in.
    pDimensionarElementos();
    gEmbalses[1].nudo = 1;
    gEmbalses[1].nudoVertido = 2;
    gEmbalses[1].accionInfiltracion = 1;
    gEmbalses[1].acuiferoInfiltracion = 3;
    gCondu2[1].accionInfiltracion = 1;
    gCondu2[1].acuiferoInfiltracion = 3;
    const auto ruta = carpeta / "relaciones.eps";
    ASSERT_TRUE(fEscribirEsqEps(ruta.string()));
    // Read in binary so that the CRLF ends reach fLineas unchanged on every platform.
    std::ifstream archivo(ruta, std::ios::binary);
    const auto l = fLineas(std::string((std::istreambuf_iterator<char>(archivo)), {}));
    // The spill starts at the reservoir's centre, the seepages at the symbol's edge and
    // at point 3 of the conduit; each ends at the symbol it reaches.
    EXPECT_EQ(fTras(l, "%% Relaciones secundarias", 15),
              (std::vector<std::string>{"%%", "  0.90 setlinewidth", "[6 6] 0 setdash", "%             RETORNOS",
                                        gCapasDxf[10].colorPS, "n 100.000   100.000  m", "  288.000   100.000  l s",
                                        "%             FILTRACIONES", "", "n 100.000   112.000  m",
                                        "  100.000   288.000  l s", "%             FILTRACIONESCOND",
                                        " 0.6  0.35  0.35  setrgbcolor", "n 180.000   100.000  m",
                                        "  104.457   288.858  l s"}));
    EXPECT_EQ(fErroresGhostscript(ruta), "");
}

TEST_F(ExportarEps, Etiquetas) {
    pNudo(1, 5, 100, 100);
    pNudo(2, 5, 200, 100);
    pNudo(3, 5, 300, 100);
    gEtiqNudoVisible[1] = 1;
    gEtiqNudoTexto[1] = "Peña";
    gEtiqNudoPos(1, 1) = 10;
    gEtiqNudoPos(2, 1) = 20;
    gEtiqNudoVisible[2] = 1;
    gEtiqNudoTexto[2] = "ña";
    gEtiqNudoPos(1, 2) = 30;
    gEtiqNudoPos(2, 2) = 40;
    gEtiqNudoVisible[3] = 1;
    gEtiqNudoTexto[3] = "Uno";
    gEtiqNudoPos(1, 3) = 50;
    gEtiqNudoPos(2, 3) = 60;
    const auto l = fArchivo();
    // Node numbers first (letter size 16), then the names (11 / 0.7 = 16).
    EXPECT_EQ(fCuenta(l, "%% Textos"), 2);
    EXPECT_EQ(fCuenta(l, "/Times-RomanF findfont   16.000 scalefont setfont"), 2);
    // The names use 0.7 of the letter size, 16 x 0.7 = 11.2, and each baseline lies 6.4 below the
    // label's position: 20 becomes 13.6. The two accented names go out through ltext, the plain
    // one through ctext.
    EXPECT_EQ(fTras(l, "/Times-RomanF findfont   11.200 scalefont setfont", 7),
              (std::vector<std::string>{"10.000   13.600  m", "(Pe\\226a)  ltext", "30.000   33.600  m",
                                        "(\\226a)  ltext", "50.000   53.600  m", "(Uno)  ctext", "end"}));
    EXPECT_EQ(fCuenta(l, "%% Nombres de elementos"), 1);
    EXPECT_EQ(gNumerosNudo.ultimo(), 0);  // left with the (no) user texts
    // The smaller size used for the names must not remain in the global letter size.
    EXPECT_EQ(gEPStamLetra, 16);
}

TEST_F(ExportarEps, EtiquetaOcultaDelPrimerNudo) {
    pNudo(1, 5, 100, 100);
    pNudo(2, 5, 200, 100);
    // Unlike in Etiquetas, node 1 has no visible name here, and the names then add no second
    // heading.
    gEtiqNudoVisible[2] = 1;
    gEtiqNudoTexto[2] = "AB";
    // Only the node numbers open a "Textos" heading.
    EXPECT_EQ(fCuenta(fArchivo(), "%% Textos"), 1);
}

TEST_F(ExportarEps, CajaCubreEtiquetasLargas) {
    pNudo(1, 5, 100, 100);
    gNumTextos = 0;
    // Room for the text is made before the count is raised and the entry filled.
    pDimensionarTextos(1);
    gNumTextos = 1;
    gTextoVisible[1] = 1;
    gTextoTexto[1] = std::string(40, 'W');
    gTextoPos(1, 1) = 100;
    gTextoPos(2, 1) = 100;
    gTextoTamano[1] = 14;
    const auto l = fArchivo();
    // 40 characters at 0.6 x 20 reach 480 units to the right of x = 100.
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_EQ(std::sscanf(l[2].c_str(), "%%%%BoundingBox: %ld  %ld  %ld  %ld", &x1, &y1, &x2, &y2), 4);
    // The first 100 is the page translation, the second the text's own x. The letter size is 14 /
    // 0.7 = 20, so the right side must reach at least 680.
    EXPECT_GE(x2, 100 + 100 + 480);
}

TEST_F(ExportarEps, GhostscriptLeeEsquemaVacio) {
    const auto ruta = carpeta / "vacio.eps";
    ASSERT_TRUE(fEscribirEsqEps(ruta.string()));
    EXPECT_EQ(fErroresGhostscript(ruta), "");
}

TEST_F(ExportarEps, ArchivoNoEscribibleYMensajeDeExito) {
    const auto viejo = carpeta / "viejo.eps";
    // The folder doesn't exist, so the file can't be opened. The path is passed through the
    // global, which must be set before each call.
    gArchEpsEsquema = (carpeta / "sin-carpeta" / "x.eps").string();
    EXPECT_FALSE(pImprimirEsqEPS());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Critico);
    EXPECT_NE(interaccion.mostrados[0].texto.find(gArchEpsEsquema), std::string::npos);
    // Cleared so that the next check counts only the message of the second export.
    interaccion.mostrados.clear();
    gArchEpsEsquema = viejo.string();
    EXPECT_TRUE(pImprimirEsqEPS());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Archivo " + viejo.string() + "\n  creado exitosamente. !!");
}

}  // namespace
}  // namespace velk::prueba
