// The chart EPS: settings, header, text and line primitives, axes and titles, the box,
// bar and line series with their markers, and the file's messages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/formato.h"
#include "core/case/tablas.h"
#include "core/eps/grafico_eps.h"
#include "core/eps/grafico_eps_internos.h"
#include "support/fixture.h"
#include "support/grafico_eps_prueba.h"

namespace velk::prueba {
namespace {

std::vector<std::string> fLineas(const std::string& bytes) {
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto fin = bytes.find("\r\n", i);
        if (fin == std::string::npos) fin = bytes.size();
        r.push_back(bytes.substr(i, fin - i));
        i = fin + 2;
    }
    return r;
}

long fCuenta(const std::vector<std::string>& l, const std::string& linea) {
    return std::count(l.begin(), l.end(), linea);
}

bool fEmpieza(const std::string& l, const std::string& inicio) { return l.rfind(inicio, 0) == 0; }

// The lines from the first equal to `desde` up to the first after it equal to `hasta`.
std::vector<std::string> fTramo(const std::vector<std::string>& l, const std::string& desde, const std::string& hasta) {
    auto a = std::find(l.begin(), l.end(), desde);
    if (a == l.end()) return {};
    auto b = std::find(a + 1, l.end(), hasta);
    return std::vector<std::string>(a, b);
}

// Written units back to chart units.
double fDeEscritoX(double x) { return x * 0.24 / 288 * 83.3; }
double fDeEscritoY(double y) { return y * 0.24 / 288 * 249.9; }
double fEscritoX(double x) { return x / 83.3 * 288 / 0.24; }
double fEscritoY(double y) { return y / 249.9 * 288 / 0.24; }

class GraficoEps : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarEpsGrafico();
        gNumAnios = 10;
    }
    void TearDown() override {
        pReiniciarEpsGrafico();
        PruebaVelk::TearDown();
    }
    // The geometry of an export, for the primitives alone.
    static void pGeometria() {
        gEPSgraFactorAspecto = 3;
        pEpsGraGeometria();
    }
    static std::vector<std::string> fExportar(tGraficoEps g) { return fLineas(fTextoGraficoEps(g)); }
    static std::vector<std::string> fSeries(tGraficoEps g) {
        auto l = fExportar(std::move(g));
        auto a = std::find(l.begin(), l.end(), "%   EJE Y");
        auto b = std::find_if(a, l.end(), [](const std::string& s) { return fEmpieza(s, "%   Serie:"); });
        return std::vector<std::string>(b == l.end() ? l.end() : b - 2, l.end());
    }
    // The box of the second line.
    static std::array<long, 4> fCaja(const std::vector<std::string>& l) {
        std::array<long, 4> c{};
        EXPECT_EQ(std::sscanf(l.at(1).c_str(), "%%%%BoundingBox:%ld%ld%ld%ld", &c[0], &c[1], &c[2], &c[3]), 4)
            << l.at(1);
        return c;
    }
};

// ---- Settings ----

TEST_F(GraficoEps, AjustesDelGrafico) {
    struct Caso {
        const char* nombre;
        std::function<void(tGraficoEps&)> cambio;
        int series, estilo, tam, grosor, acentos;
    };
    const Caso casos[] = {
        {"as made", [](tGraficoEps&) {}, 2, 3, 4, 1, 0},
        {"hidden or empty slots",
         [](tGraficoEps& g) {
             g.series[1].oculta = true;
             g.gColumnaDeSerie[2] = 0;
         },
         0, 0, 0, 0, 0},
        {"hidden markers", [](tGraficoEps& g) { g.series[1].marcadorVisible = false; }, 2, -1, 0, 1, 0},
        {"halves to even", [](tGraficoEps& g) {
             g.series[1].tamMarcador = 30;
             g.series[1].anchoPluma = 25;
         }, 2, 3, 2, 2, 0},
        {"marker style without procedure", [](tGraficoEps& g) { g.series[1].estiloMarcador = 14; }, 2, -1, 0, 1, 0},
        {"lower-case accent", [](tGraficoEps& g) { g.titulo = "Año"; }, 2, 3, 4, 1, 1},
        {"upper-case accent", [](tGraficoEps& g) { g.titulo = "AÑO"; }, 2, 3, 4, 1, 0},
        {"accents of the three titles",
         [](tGraficoEps& g) {
             g.titulo = "á";
             g.ejeX.titulo = "éí";
             g.ejeY.titulo = "óú";
         },
         2, 3, 4, 1, 5},
        {"hidden X title not counted",
         [](tGraficoEps& g) {
             g.ejeX.titulo = "éí";
             g.tituloXVisible = false;
         },
         2, 3, 4, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pReiniciarEpsGrafico();
        tGraficoEps g = fGraficoPrueba(2, 1);
        c.cambio(g);
        pEpsGraLeerConfig(g);
        EXPECT_EQ(gEPSgraNumSeries, c.series);
        if (c.series > 0) {
            EXPECT_EQ(gEPSgraSeries[1].columna, 1);
            EXPECT_EQ(gEPSgraSeries[1].estiloMarcador, c.estilo);
            EXPECT_EQ(gEPSgraSeries[1].tamMarcador, c.tam);
            EXPECT_EQ(gEPSgraSeries[1].grosorLinea, c.grosor);
        }
        EXPECT_EQ(gEPSgraNumAcentos, c.acentos);
    }
}

TEST_F(GraficoEps, VentanaTextosYGiroDeCadaExportacion) {
    tGraficoEps g = fGraficoPrueba(1, 3);
    g.gAnioInicialGrafico = 1;
    g.gAnioFinalGrafico = 0;
    pEpsGraLeerConfig(g);
    EXPECT_EQ(g.gAnioFinalGrafico, 10);
    EXPECT_EQ(gEPSgraPrimerPaso, 12);
    EXPECT_EQ(gEPSgraUltimoPaso, 120);
    EXPECT_EQ(gEPSgraEjeX.pasoPrincipal, 12);
    EXPECT_EQ(gEPSgraEjeX.pasoSecundario, 12);
    EXPECT_EQ(gEPSgraEjeY.pasoPrincipal, 20);
    EXPECT_EQ(gEPSgraEjeY.pasoSecundario, 10);
    EXPECT_EQ(gEPSgraTextos[2], "Meses");
    EXPECT_EQ(gEPSgraFormatoTextos(3, 4), 90);
    EXPECT_NEAR(gEPSgraFormatoTextos(4, 1), 12 / 1.3 / 1.5, 1e-12);

    // Annual totals count years; a risk chart ends at its series count.
    g.gGraficoTotalesAnuales = 1;
    g.gTipoGraficoRiesgo = 1;
    g.gSeriesTablaRiesgo = 7;
    pEpsGraLeerConfig(g);
    EXPECT_EQ(gEPSgraPrimerPaso, 1);
    EXPECT_EQ(gEPSgraUltimoPaso, 7);

    // The next export takes the hidden X title as blank and a level Y title as such.
    g.tituloXVisible = false;
    g.orientacionTituloY = 0;
    pEpsGraLeerConfig(g);
    EXPECT_EQ(gEPSgraTextos[2], "");
    EXPECT_EQ(gEPSgraFormatoTextos(3, 4), 0);
}

// ---- Header ----

TEST_F(GraficoEps, Cabecera) {
    tGraficoEps g = fGraficoPrueba(1, 1);
    auto l = fExportar(g);
    EXPECT_EQ(l[0], "%!PS-Adobe-3.0 EPSF-3.0");
    EXPECT_TRUE(fEmpieza(l[2], "%"));
    EXPECT_EQ(l[3], "");
    EXPECT_EQ(l[4], " 100 100 translate");
    EXPECT_EQ(fCuenta(l, ".240  .240  scale"), 1);
    EXPECT_EQ(fCuenta(l, "% Para obtener el valor verdadero, dividir los valores por: eje Y: 3.333 -  eje x: 10."), 1);
    EXPECT_NE(l.back(), "end");

    // One ñ brings the whole block, and the file closes the dictionary it opens.
    g.ejeY.titulo = "Años";
    l = fExportar(g);
    EXPECT_EQ(l[4], "%  === INICIO ACENTOS ===");
    EXPECT_EQ(l[51], "%  === FIN ACENTOS ===");
    EXPECT_EQ(l[52], "");
    EXPECT_EQ(l[53], " 100 100 translate");
    EXPECT_EQ(l.back(), "end");
    EXPECT_EQ(fCuenta(l, "/Times-RomanF findfont  38 scalefont setfont"), 1);
}

// ---- Primitives ----

TEST_F(GraficoEps, TextosEscapados) {
    pGeometria();
    struct Caso {
        const char* texto;
        const char* escrito;  // UTF-8
        const char* devuelto;
        int largo;
    };
    const Caso casos[] = {
        {"año", " (a\\226o) ctext", "a\\226o", 6},
        {"ÑANDÚ", " (ÑANDÚ) ctext", "ÑANDÚ", 5},
        {"qué canción", " (qu\\216 canci\\227n) ctext", "qu\\216 canci\\227n", 17},
        {"(a) b", " (\\(a\\) b) ctext", "(a) b", 5},
        {"c:\\x\ty", " (c:\\\\x\\011y) ctext", "c:\\x\ty", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string archivo, texto = c.texto;
        std::int16_t largo = 0, fuente = 4;
        pEscribirTextoEps(10, 20, largo, texto, 9, fuente, 0, 1, archivo, 0);
        const auto l = fLineas(archivo);
        ASSERT_EQ(l.size(), 3u);
        EXPECT_EQ(l[2], fA1252(c.escrito));
        EXPECT_EQ(texto, c.devuelto);
        EXPECT_EQ(largo, c.largo);
        gEPSgraUltTamLetra = 0;
    }
}

TEST_F(GraficoEps, TextoGiradoFuenteYExtremos) {
    pGeometria();
    std::string archivo, texto = "Caudal";
    std::int16_t largo = 0, fuente = 4;
    // Chart units that give the written 12 and 400.
    pEscribirTextoEps(fDeEscritoX(12.5), fDeEscritoY(400.5), largo, texto, 9, fuente, 90, 1, archivo, 3);
    EXPECT_EQ(fLineas(archivo), (std::vector<std::string>{"/Times-Roman findfont  37 scalefont setfont",
                                                          "   12   400 translate", "   90 rotate", ".0 .0 m",
                                                          " (Caudal) ctext", "  -90 rotate", "  -12  -400 translate"}));
    EXPECT_EQ(gEPSgraXmin, 12);

    // The font line only on a change; an accented export raises the font entry.
    archivo.clear();
    texto = "b";
    pEscribirTextoEps(0, 0, largo, texto, 9, fuente, 0, 2, archivo, 0);
    EXPECT_EQ(fLineas(archivo), (std::vector<std::string>{".0 .0 m", " (b) rtext"}));
    gEPSgraNumAcentos = 1;
    archivo.clear();
    pEscribirTextoEps(-1, 1, largo, texto, 9, fuente, 0, 3, archivo, 0);
    EXPECT_EQ(fuente, 14);
    EXPECT_EQ(fLineas(archivo), (std::vector<std::string>{"/Times-RomanF findfont  37 scalefont setfont", "-15.0 4.0 m",
                                                          " (b) ltext"}));

    // An empty text moves its extent and writes nothing.
    archivo.clear();
    texto.clear();
    pEscribirTextoEps(10, 80, largo, texto, 9, fuente, 0, 1, archivo, 1);
    EXPECT_EQ(archivo, "");
    EXPECT_EQ(gEPSgraYmax, 384);
}

TEST_F(GraficoEps, PolilineaAnchoYExtremo) {
    pGeometria();
    gEPSgraUltColor = -99;
    std::string archivo;
    pEpsPolilinea({0, 10}, {0, 5}, 0.5, 0, archivo);
    EXPECT_EQ(fLineas(archivo),
              (std::vector<std::string>{"  .500 setlinewidth", "0 0 0 setrgbcolor", "n .0 .0 m", "  144.06 24.01 l s"}));
    EXPECT_NEAR(gEPSgraXmax, 144.06, 0.01);
    archivo.clear();
    pEpsPolilinea({0, 20, 30}, {0, 1, 2}, 0.5, 0, archivo);
    EXPECT_EQ(fLineas(archivo), (std::vector<std::string>{"n .0 .0 m", "  288.12 4.8 l", "  432.17 9.6 l s"}));
    EXPECT_NEAR(gEPSgraXmax, 144.06, 0.01);
    archivo.clear();
    pEpsPolilinea({0, 1}, {0, 0}, 0, 0, archivo);
    EXPECT_EQ(fLineas(archivo)[0], "  .000 setlinewidth");
}

// ---- Axes, titles and box ----

TEST_F(GraficoEps, EjeYLineaDeCeroYRejilla) {
    tGraficoEps g = fGraficoPrueba(1, 1);
    g.ejeY.minimo = -5;
    g.ejeY.maximo = 20;
    auto l = fTramo(fExportar(g), "%   EJE Y", "%   Serie:     1 ");
    EXPECT_EQ(fCuenta(l, "n .0 56.66 m"), 1);
    EXPECT_EQ(fCuenta(l, "0.753  0.753  0.753   setrgbcolor"), 1);
    EXPECT_EQ(fCuenta(l, " (-5.0) rtext"), 1);
    EXPECT_EQ(fCuenta(l, " (20.0) rtext"), 1);
    g.ejeY.minimo = 0;
    l = fTramo(fExportar(g), "%   EJE Y", "%   Serie:     1 ");
    EXPECT_EQ(fCuenta(l, "n .0 .0 m"), 0);
    EXPECT_EQ(fCuenta(l, " (.0) rtext"), 0);
    EXPECT_EQ(fCuenta(l, " (0.0) rtext"), 1);
}

TEST_F(GraficoEps, EjeXMarcasRotulosYRejilla) {
    tGraficoEps g = fGraficoPrueba(1, 10);
    g.ejeX.divisionMenor = 24;
    auto l = fTramo(fExportar(g), "%   EJE X", "%   EJE Y");
    // Grid style 0: no grid colour, but black always.
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](auto& s) { return s.find("   setrgbcolor") != std::string::npos; }),
              0);
    EXPECT_EQ(fCuenta(l, "0 0 0 setrgbcolor"), 2);
    EXPECT_EQ(fCuenta(l, " (1990) ctext"), 1);
    EXPECT_EQ(fCuenta(l, " (1999) ctext"), 1);
    std::vector<double> menores;
    for (const auto& s : l) {
        double x = 0;
        char resto[16] = {};
        if (std::sscanf(s.c_str(), "n %lf 1.44 %2s", &x, resto) == 2) menores.push_back(fDeEscritoX(x) / 59 * 120);
    }
    ASSERT_EQ(menores.size(), 5u);
    const double esperado[] = {12, 36, 60, 84, 108};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(menores[static_cast<std::size_t>(i)], esperado[i], 0.01);

    g.ejeX.estiloRejilla = 1;
    g.ejeX.colorRejilla = {255, 0, 128};
    l = fTramo(fExportar(g), "%   EJE X", "%   EJE Y");
    EXPECT_EQ(fCuenta(l, "1.000  0.000  0.502   setrgbcolor"), 1);
}

TEST_F(GraficoEps, TitulosYCaja) {
    tGraficoEps g = fGraficoPrueba(1, 1);
    g.ejeY.titulo = "Volumen [hm³]";
    auto l = fExportar(g);
    EXPECT_EQ(fCuenta(l, " (Volumen [hm3]) ctext"), 1);
    EXPECT_EQ(fCuenta(l, "  -74 translate"), 0);
    EXPECT_EQ(fCaja(l), (std::array<long, 4>{67, 80, 309, 182}));

    // Without titles every side comes from what was drawn there.
    g.titulo.clear();
    g.ejeX.titulo.clear();
    g.ejeY.titulo.clear();
    l = fExportar(g);
    const auto c = fCaja(l);
    EXPECT_GT(c[0], 67);
    EXPECT_LT(c[0], 90);
    EXPECT_GT(c[1], 80);
    EXPECT_LT(c[1], 98);
    EXPECT_EQ(c[2], 309);
    EXPECT_GT(c[3], 168);
    EXPECT_LT(c[3], 182);
}

TEST_F(GraficoEps, EjesSinRangoNiPasos) {
    // A flat Y scale and a window of one year: one unit each, no division by zero.
    tGraficoEps g = fGraficoPrueba(1, 3);
    g.ejeY.minimo = g.ejeY.maximo = 5;
    g.gAnioInicialGrafico = g.gAnioFinalGrafico = 1;
    auto l = fExportar(g);
    EXPECT_EQ(gEPSgraEjeY.maximo, 6);
    EXPECT_EQ(gEPSgraEjeX.maximo, 13);
    for (const auto& s : l) EXPECT_EQ(s.find("nan"), std::string::npos) << s;
    // No divisions: steps of 0, no ticks and no labels.
    g = fGraficoPrueba(1, 1);
    g.ejeY.divisionMayor = g.ejeY.divisionMenor = 0;
    g.ejeX.divisionMenor = 0;
    g.divisionesPorRotulo = 0;
    l = fExportar(g);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](auto& s) { return fEmpieza(s, " ("); }), 3);
    // No shown step: the axes and no series.
    g = fGraficoPrueba(1, 1);
    g.gAnioFinalGrafico = 0;
    gNumAnios = 0;
    l = fExportar(g);
    EXPECT_EQ(fCuenta(l, "%   EJE Y"), 1);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](auto& s) { return fEmpieza(s, "%   Serie"); }), 0);
}

// ---- Bars ----

// The left edge of the bars of step 1 of every row, in bar units from the slot start.
std::vector<double> fPosicionesBarras(const std::vector<std::string>& l, double U) {
    std::vector<double> r;
    bool primera = false;
    for (const auto& s : l) {
        if (fEmpieza(s, "%   Serie")) primera = true;
        double x = 0, y = 0;
        if (primera && fEmpieza(s, "  n ") && std::sscanf(s.c_str(), "  n %lf %lf  m", &x, &y) == 2) {
            r.push_back(x / U);
            primera = false;
        }
    }
    return r;
}

TEST_F(GraficoEps, AnchoYPosicionDeLasBarras) {
    const double W = fEscritoX(59) / 12;
    auto l = fSeries(fGraficoPrueba(1, 1));
    EXPECT_NEAR(fPosicionesBarras(l, W / 2)[0], 0.5, 0.01);
    l = fSeries(fGraficoPrueba(3, 1));
    const auto p = fPosicionesBarras(l, W / 4.5);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_NEAR(p[0], 0.5, 0.01);
    EXPECT_NEAR(p[1], 1.75, 0.01);
    EXPECT_NEAR(p[2], 3, 0.01);
    EXPECT_EQ(fCuenta(l, "0.000 setlinewidth "), 1);
    EXPECT_EQ(fCuenta(l, "%   Serie:     1 "), 1);
    EXPECT_EQ(fCuenta(l, "0.50 setlinewidth"), 3);
}

TEST_F(GraficoEps, BaseDeLasBarras) {
    struct Caso {
        double ymin, ymax, base;
    };
    const Caso casos[] = {{0, 100, 0}, {-50, 100, 0}, {10, 100, 10.0 / (10 - 100)}, {-100, 0, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ymin);
        tGraficoEps g = fGraficoPrueba(1, 1);
        g.ejeY.minimo = c.ymin;
        g.ejeY.maximo = c.ymax;
        const auto l = fSeries(g);
        double x = 0, y = 0;
        const auto it = std::find_if(l.begin(), l.end(), [](auto& s) { return fEmpieza(s, "  n "); });
        ASSERT_NE(it, l.end());
        ASSERT_EQ(std::sscanf((it + 1)->c_str(), "    %lf %lf  l", &x, &y), 2);
        EXPECT_NEAR(y, fEscritoY((c.base - c.ymin) / (c.ymax - c.ymin) * 59), 0.01);
    }
}

TEST_F(GraficoEps, BarrasApiladasYTotalesAnuales) {
    tGraficoEps g = fGraficoPrueba(3, 2);
    g.gGraficoApilado = -1;
    auto l = fSeries(g);
    std::vector<std::string> cabeceras;
    for (const auto& s : l)
        if (fEmpieza(s, "%   Serie")) cabeceras.push_back(s);
    EXPECT_EQ(cabeceras, (std::vector<std::string>{"%   Serie:     3 ", "%   Serie:     2 ", "%   Serie:     1 "}));
    EXPECT_EQ(fCuenta(l, fA1252("% Gráfico de series apiladas")), 3);
    // Row 3 stands on the running total of row 2, one bar per slot.
    const double W = fEscritoX(59) / 24;
    const double v1 = g.gValoresSeries(1, 1), v2 = g.gValoresSeries(2, 1), v3 = g.gValoresSeries(3, 1);
    ASSERT_EQ(l[4], "[100 0] 0 setdash");
    double xL = 0, yT = 0, yb = 0;
    ASSERT_EQ(std::sscanf(l[7].c_str(), "  n %lf %lf  m", &xL, &yT), 2);
    ASSERT_EQ(std::sscanf(l[8].c_str(), "    %lf %lf  l", &xL, &yb), 2);
    EXPECT_NEAR(xL, W / 4, 0.01);
    EXPECT_NEAR(yT, fEscritoY(std::min(v1 + v2 + v3, 1e9) / 100 * 59), 0.01);
    EXPECT_NEAR(yb, fEscritoY((v1 + v2) / 100 * 59), 0.01);

    // Annual totals: year 2 is the sum of steps 13 to 24.
    g = fGraficoPrueba(1, 2);
    g.gGraficoTotalesAnuales = 1;
    g.gAnioInicialGrafico = 0;
    g.ejeY.maximo = 2000;
    for (long t = 1; t <= 24; ++t) g.gValoresSeries(1, t) = static_cast<double>(t);
    l = fSeries(g);
    std::vector<double> altos;
    for (const auto& s : l)
        if (fEmpieza(s, "  n ") && std::sscanf(s.c_str(), "  n %lf %lf  m", &xL, &yT) == 2) altos.push_back(yT);
    ASSERT_EQ(altos.size(), 2u);
    EXPECT_NEAR(altos[1], fEscritoY(222.0 / 2000 * 59), 0.01);
}

TEST_F(GraficoEps, BarrasSinPlumaYMarcadores) {
    tGraficoEps g = fGraficoPrueba(2, 1);
    g.series[1].estiloPluma = 0;
    g.series[2].tamMarcador = 20;  // size 1: S = 0
    g.series[2].estiloMarcador = 9;
    g.gValoresSeries(2, 3) = 150;  // above the scale: a bar, no marker
    auto l = fSeries(g);
    const auto fila1 = fTramo(l, "%   Serie:     1 ", "%   Serie:     2 ");
    EXPECT_EQ(std::count_if(fila1.begin(), fila1.end(), [](auto& s) { return fEmpieza(s, "  n "); }), 0);
    EXPECT_EQ(fCuenta(l, "/bullet{ 0 0 360 arc c fill } bind def"), 1);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](auto& s) { return fEmpieza(s, "  n "); }), 12);
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](auto& s) { return s.find(" bullet") != std::string::npos; }), 11);
    // Row 1's markers (style 3) at every step.
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](auto& s) { return s.find(" aste") != std::string::npos; }), 12);
    // A marker stands one bar unit left of the slot's end.
    double x = 0, y = 0;
    const auto it = std::find_if(l.begin(), l.end(), [](auto& s) { return s.find(" aste") != std::string::npos; });
    ASSERT_EQ(std::sscanf(it->c_str(), "n %lf %lf aste", &x, &y), 2);
    EXPECT_NEAR(x, std::floor(fEscritoX(59.0 / 12)) - fEscritoX(59) / 12 / 3.25, 0.01);

    // The bars, and only they, lie inside a clipping path of the plot area, so that the
    // bar above the scale ends at the frame.
    l = fExportar(g);
    const auto guardar = std::find(l.begin(), l.end(), "gsave");
    ASSERT_NE(guardar, l.end());
    EXPECT_EQ(*(guardar + 1), ".0 .0 " + fFormato(fEscritoX(59), "####.0#") + " " +
                                  fFormato(fEscritoY(59), "####.0#") + " rectclip");
    const auto reponer = std::find(guardar, l.end(), "grestore");
    ASSERT_NE(reponer, l.end());
    EXPECT_TRUE(std::none_of(reponer, l.end(), [](auto& s) { return fEmpieza(s, "  n "); }));
    EXPECT_TRUE(std::none_of(l.begin(), reponer, [](auto& s) { return s.find(" bullet") != std::string::npos; }));
}

TEST_F(GraficoEps, LosCatorceMarcadores) {
    tGraficoEps g = fGraficoPrueba(14, 1);
    for (int b = 1; b <= 14; ++b) g.series[b].estiloMarcador = static_cast<std::int16_t>(b - 1);
    const auto l = fSeries(g);
    const char* esperado[] = {
        "/raya{moveto -4 0 rmoveto 8 0  rlineto stroke } bind def",
        "/plus{moveto -4 0 rmoveto 8 0 rlineto -4 -4 rmoveto 0 8 rlineto stroke } bind def",
        "/cross{moveto -4 -4 rmoveto 8 8 rlineto -8 0 rmoveto 8 -8 rlineto stroke } bind def",
        "/aste{moveto -4 0 rmoveto 8 0 rlineto -4 -4 rmoveto 0 8 rlineto stroke } bind def",
        "/obullet{ 8 0 360 arc c stroke } bind def",
        "/osquare{moveto -4 -4 rmoveto 8 0 rlineto 0 8 rlineto -8 0 rlineto 0 -8 rlineto c stroke } bind def",
        "/rombo{moveto -4 0  rmoveto 4 4 rlineto 4 -4 rlineto -4 -4 rlineto -4 4 rlineto c stroke } bind def",
        "/trian{moveto 0 2.67 rmoveto 4.0 -5.33 rlineto -8 0 rlineto  c stroke } bind def",
        "/trianinv{moveto 0 -2.67 rmoveto 4.0 5.33 rlineto -8 0 rlineto  c stroke } bind def",
        "/bullet{ 8 0 360 arc c fill } bind def",
        "/square{moveto -4 -4 rmoveto 8 0 rlineto 0 8 rlineto -8 0 rlineto 0 -8 rlineto c fill } bind def",
        "/romboll{moveto -4 0  rmoveto 4 4 rlineto 4 -4 rlineto -4 -4 rlineto -4 4 rlineto c fill } bind def",
        "/trianll{moveto 0 2.67 rmoveto 4.0 -5.33 rlineto -8 0 rlineto  c fill } bind def",
        "/trianinvll{moveto 0 -2.67 rmoveto 4.0 5.33 rlineto -8 0 rlineto  c fill } bind def",
    };
    std::vector<std::string> procedimientos;
    for (const auto& s : l)
        if (s.find("} bind def") != std::string::npos) procedimientos.push_back(s);
    EXPECT_EQ(procedimientos, std::vector<std::string>(std::begin(esperado), std::end(esperado)));
}

// ---- Lines ----

TEST_F(GraficoEps, SeriesDeLineas) {
    tGraficoEps g = fGraficoPrueba(3, 1, true);
    g.ejeY.divisionMenor = 0;   // the axes end with the tick width 1
    g.series[3].anchoPluma = 20;
    g.gValoresSeries(1, 2) = 0.0003;
    g.gValoresSeries(1, 3) = -0.0005;
    g.gValoresSeries(1, 4) = 150;    // skipped
    g.gValoresSeries(1, 12) = -10;   // the last step out: the last vertex twice
    g.ejeY.minimo = -1;
    auto l = fSeries(g);
    std::vector<std::string> orden;
    for (const auto& s : l)
        if (fEmpieza(s, "%   Serie") || s == "1.0 setlinewidth" || s.find(" l s") != std::string::npos)
            orden.push_back(s.find(" l s") != std::string::npos ? "path" : s);
    EXPECT_EQ(orden, (std::vector<std::string>{"%   Serie:     3 ", "path", "1.0 setlinewidth", "%   Serie:     2 ",
                                               "path", "1.0 setlinewidth", "%   Serie:     1 ", "path",
                                               "1.0 setlinewidth"}));
    // Row 3 writes its width 2, row 2 the width 1 after the markers' 1.0, never the axes' 1.
    EXPECT_EQ(fCuenta(l, "2.000 setlinewidth"), 1);
    EXPECT_EQ(fCuenta(l, "1.000 setlinewidth"), 0);

    const auto fila1 = fTramo(l, "%   Serie:     1 ", "");
    std::vector<std::pair<double, double>> vertices;
    for (const auto& s : fila1) {
        double x = 0, y = 0;
        const bool vertice = s.find("setrgbcolor") == std::string::npos && s.find(" bullet") == std::string::npos;
        if (vertice && (std::sscanf(s.c_str(), "n %lf %lf  m", &x, &y) == 2 ||
                        std::sscanf(s.c_str(), "  %lf %lf  l", &x, &y) == 2))
            vertices.emplace_back(x, y);
        if (s.find("1.0 setlinewidth") != std::string::npos) break;
    }
    // Steps 1, 2, 3, 5..11 and step 11 again.
    ASSERT_EQ(vertices.size(), 11u);
    const double cero = fEscritoY(1.0 / 101 * 59);
    EXPECT_NEAR(vertices[1].second, cero, 0.01);
    EXPECT_LT(vertices[2].second, cero);
    EXPECT_NEAR(vertices[2].first, fEscritoX(2.5 / 12 * 59), 0.01);
    EXPECT_NEAR(vertices[3].first, fEscritoX(4.5 / 12 * 59), 0.01);
    EXPECT_EQ(vertices[9], vertices[10]);

    g.gGraficoApilado = -1;
    l = fSeries(g);
    EXPECT_EQ(fCuenta(l, fA1252("% Gráfico de series apiladas")), 3);
}

// A step without a value (after a zero divisor) gets no bar, no vertex and no marker.
TEST_F(GraficoEps, PasosSinValor) {
    struct Caso {
        bool lineas;
        std::int16_t apilado;
    };
    for (const Caso c : {Caso{false, 0}, Caso{false, -1}, Caso{true, 0}, Caso{true, -1}}) {
        SCOPED_TRACE(std::to_string(c.lineas) + " " + std::to_string(c.apilado));
        tGraficoEps g = fGraficoPrueba(3, 1, c.lineas);
        g.gGraficoApilado = c.apilado;
        g.ejeY.maximo = 400;
        g.gValoresSeries(1, 2) = std::nan("");
        const auto l = fSeries(g);
        long barras = 0, vertices = 0, marcadores = 0;
        for (const auto& s : l) {
            EXPECT_EQ(s.find("nan"), std::string::npos) << s;
            if (fEmpieza(s, "  n ")) ++barras;
            else if (fEmpieza(s, "n ") && s.size() > 3 && s.substr(s.size() - 3) == "  m") ++vertices;
            else if (fEmpieza(s, "n ")) ++marcadores;
            else if (s.size() > 3 && s.substr(s.size() - 3) == "  l" && fEmpieza(s, "  ")) ++vertices;
        }
        EXPECT_EQ(marcadores, 35);
        // 12 steps a row; the last step of a line is written with the closing vertex.
        if (c.lineas) EXPECT_EQ(vertices, 3 * 11 - 1);
        else EXPECT_EQ(barras, 35);
    }
}

// ---- The file ----

TEST_F(GraficoEps, EscrituraAtomicaYMensajes) {
    const auto ruta = carpeta / "grafico.eps";
    tGraficoEps g = fGraficoPrueba(2, 1);
    ASSERT_TRUE(pExportarGraficoEPS(g, ruta.string()));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Archivo " + ruta.string() + "\n  creado exitosamente. !!");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Mensaje");
    EXPECT_FALSE(std::filesystem::exists(ruta.string() + "2.eps"));
    std::string antes;
    ASSERT_TRUE(fLeerBytes(ruta, antes));
    EXPECT_EQ(antes.substr(antes.size() - 2), "\r\n");

    // A write that fails keeps the old file and says so, without the success message.
    interaccion.mostrados.clear();
    pUsarFallaEscritura([](const std::filesystem::path&) { return false; });
    g.titulo = "Otro";
    EXPECT_FALSE(pExportarGraficoEPS(g, ruta.string()));
    pUsarFallaEscritura(nullptr);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Critico);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Error abriendo el archivo " + ruta.string());
    std::string despues;
    ASSERT_TRUE(fLeerBytes(ruta, despues));
    EXPECT_EQ(despues, antes);
}


// The file is written in parts as the chart is drawn; whatever the size of the parts,
// and whether or not the box known at the first part is the final one, the file
// holds the very bytes of the whole text. A write that fails halfway keeps the old
// file.
TEST_F(GraficoEps, EscritoPorPartesIgualAlTextoEntero) {
    const auto ruta = carpeta / "partes.eps";
    const std::size_t trozoNormal = eps_grafico::gTrozoEps;
    // Without titles the box is what was drawn: at the first part of one line nothing
    // was, and the box is sure to change its width.
    auto grafico = [](bool lineas, bool titulos) {
        tGraficoEps g = fGraficoPrueba(3, 4, lineas);
        if (!titulos) g.titulo = g.ejeX.titulo = g.ejeY.titulo = "";
        return g;
    };
    for (int caso = 0; caso < 4; ++caso) {
        const bool lineas = caso % 2 == 1, titulos = caso < 2;
        pReiniciarEpsGrafico();
        gNumAnios = 10;
        tGraficoEps g = grafico(lineas, titulos);
        const std::string entero = fTextoGraficoEps(g);
        // 1: every line a part; 3000: the header and the axes in the first part; the
        // normal size: one part.
        for (std::size_t trozo : {std::size_t{1}, std::size_t{3000}, trozoNormal}) {
            pReiniciarEpsGrafico();
            gNumAnios = 10;
            eps_grafico::gTrozoEps = trozo;
            tGraficoEps h = grafico(lineas, titulos);
            const bool escrito = pExportarGraficoEPS(h, ruta.string());
            eps_grafico::gTrozoEps = trozoNormal;
            ASSERT_TRUE(escrito) << trozo;
            std::string bytes;
            ASSERT_TRUE(fLeerBytes(ruta, bytes));
            EXPECT_EQ(bytes, entero) << "lineas " << lineas << ", titulos " << titulos << ", partes de " << trozo;
        }
    }
    // No temporary file is left behind.
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        EXPECT_EQ(e.path().filename().string().rfind(".~", 0), std::string::npos) << e.path();

    // The disk fills after a few parts: the old file stays, the failure is reported.
    std::string antes;
    ASSERT_TRUE(fLeerBytes(ruta, antes));
    interaccion.mostrados.clear();
    eps_grafico::gTrozoEps = 200;
    pUsarLimiteEscritura(4000);
    tGraficoEps h = fGraficoPrueba(3, 4, false);
    h.titulo = "Otro";
    const bool escrito = pExportarGraficoEPS(h, ruta.string());
    pUsarLimiteEscritura(0);
    eps_grafico::gTrozoEps = trozoNormal;
    EXPECT_FALSE(escrito);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Critico);
    std::string despues;
    ASSERT_TRUE(fLeerBytes(ruta, despues));
    EXPECT_EQ(despues, antes);
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        EXPECT_EQ(e.path().filename().string().rfind(".~", 0), std::string::npos) << e.path();
}

// The writer's lines built in place hold what appending piece by piece would, for
// numbers of every length (hundreds of digits, no number at all), the same value
// through another mask, texts longer than the whole buffer, and many groups in a row
// (the buffer filled and emptied many times over).
TEST(RenglonesEps, IgualesAAgregarPiezaAPieza) {
    using eps_grafico::NumeroEps;
    using eps_grafico::Renglones;
    const MascaraNumerica dos("####.0#"), uno("####.0");
    const std::string relleno(5000, 'x');
    for (double v : {0.0, -1.25, 1234.567, 1e300, -1.7976931348623157e308, std::nan("")}) {
        std::string archivo = "inicio", esperado = "inicio";
        NumeroEps a, b;
        Renglones r(archivo);
        for (int i = 0; i < 3000; ++i) {
            const double w = i % 3 == 0 ? v : i % 3 == 1 ? -v : 0.5 * i;
            const MascaraNumerica& m = i % 5 == 0 ? uno : dos;
            const char* texto = i % 5 == 0 ? "####.0" : "####.0#";
            a.pEscribir(m, w);
            b.pEscribir(dos, v);
            const std::size_t largo = i % 700 == 0 ? 4000 : static_cast<std::size_t>(i % 37);
            r.pPoner("  n ", a, " ", b, " ", std::string_view(relleno).substr(0, largo), "  m\r\n");
            esperado += "  n " + fFormato(w, texto) + " " + fFormato(v, "####.0#") + " " + relleno.substr(0, largo) +
                        "  m\r\n";
        }
        r.pCerrar();
        EXPECT_EQ(archivo, esperado) << v;
    }
}

}  // namespace
}  // namespace velk::prueba
