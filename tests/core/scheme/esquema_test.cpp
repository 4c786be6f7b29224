#include <gtest/gtest.h>

#include <fstream>

#include "core/base/colores.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/esquema.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
using Llamadas = std::vector<std::string>;

class Esquema : public PruebaVelk {
protected:
    long pNudo(std::int16_t clase, double x, double y, std::int32_t color = -1) {
        long i = ++gNumNudosDibujo;
        gClaseNudo[i] = clase;
        gNroNudoEnClase[i] = ++gNumNudosPorClase[clase];
        gCoordNudos(1, i) = x;
        gCoordNudos(2, i) = y;
        gColorNudo[i] = color;
        return i;
    }
    long pLinea(std::int16_t clase, long desde, long hasta, std::int32_t color = -1) {
        long j = ++gNumLineasDibujo;
        gClaseLinea[j] = clase;
        gNroLineaEnClase[j] = ++gNumLineasPorClase[clase];
        gColorLinea[j] = color;
        double x1 = gCoordNudos(1, desde), y1 = gCoordNudos(2, desde);
        double x6 = gCoordNudos(1, hasta), y6 = gCoordNudos(2, hasta);
        for (long k = 1; k <= 6; ++k) {
            gPuntosLineas(2 * k - 1, j) = x1 + (k - 1) * (x6 - x1) / 5;
            gPuntosLineas(2 * k, j) = y1 + (k - 1) * (y6 - y1) / 5;
        }
        return j;
    }
    // The calls of one kind ("linea", "circulo"...), in order.
    static Llamadas fDeTipo(const Llamadas& todas, const std::string& tipo) {
        Llamadas r;
        for (const auto& c : todas)
            if (c.rfind(tipo + " ", 0) == 0) r.push_back(c);
        return r;
    }
    static std::string fColor(int r, int g, int b) { return "color=" + std::to_string(fRGB(r, g, b)); }
};

TEST_F(Esquema, EsquemaPequenoEnSuOrden) {
    long n1 = pNudo(10, 0, 0);
    gTipoNudoRed(0, 1) = 2;  // reservoir
    long n2 = pNudo(10, 100, 0);
    gTipoNudoRed(0, 2) = 1;  // plain node
    long c = pNudo(3, 0, 100);  // hydro plant
    pLinea(11, n1, c);          // node to plant
    pLinea(1, n1, n2);          // conduit of type 1
    pLinea(2, n2, c, fRGB(1, 2, 3));
    gEmbalses.redim(1);
    gNumEmbalses = 1;
    gEmbalses[1].nudo = 1;
    gEmbalses[1].nudoVertido = 2;
    gVerRelacionesSec = -1;

    ASSERT_TRUE(pPrepararEsquema());
    EXPECT_EQ(gNumLineasSec, 1);
    LienzoGrabador l;
    pDibujarEsquema(10, l, 1, -1);
    const auto& ll = l.llamadas;
    ASSERT_FALSE(ll.empty());
    EXPECT_EQ(ll[0], "limpiar");
    // Reservoir in the reservoir class colour with its number, pen 2.
    EXPECT_EQ(ll[1], "linea 0 -11.5 9.9592875 5.75 " + fColor(250, 0, 0) + " ancho=2 estilo=0");
    EXPECT_EQ(ll[4], "texto -2.15 5 \"1\" fuente=Arial 7 color=0");
    EXPECT_EQ(ll[5], "circulo 100 0 8.5 " + fColor(120, 120, 120) + " relleno=no ancho=2 estilo=0");
    EXPECT_EQ(ll[7], "arco 0 100 10 0 3.14159 " + fColor(255, 130, 0) + " ancho=2 estilo=0");
    // Then the spill relation, dotted, cut at both ends, its arrowhead in the middle.
    size_t k = 0;
    while (k < ll.size() && ll[k].find("estilo=2") == std::string::npos) ++k;
    ASSERT_LT(k, ll.size());
    EXPECT_EQ(ll[k], "linea 11 0 20 0 " + fColor(255, 100, 100) + " ancho=1 estilo=2");
    EXPECT_EQ(ll[k + 4], "linea 80 0 89 0 " + fColor(255, 100, 100) + " ancho=1 estilo=2");
    EXPECT_EQ(ll[k + 5].substr(ll[k + 5].size() - 36), " 60 0 " + fColor(255, 100, 100) + " ancho=1 estilo=0");
    // Then the lines in table order: the plant connection orange, the conduit of
    // type 1 with pen 2, the conduit of type 2 in its own colour with a filled circle.
    Llamadas resto(ll.begin() + static_cast<long>(k) + 7, ll.end());
    ASSERT_EQ(resto.size(), 5u + 2 + 5 + 2 + 5 + 2 + 1);
    EXPECT_NE(resto[0].find(fColor(255, 130, 0) + " ancho=1"), std::string::npos) << resto[0];
    EXPECT_NE(resto[7].find(fColor(210, 70, 90) + " ancho=2"), std::string::npos) << resto[7];
    EXPECT_NE(resto[12].find(fColor(210, 70, 90) + " ancho=1"), std::string::npos) << resto[12];  // arrowhead
    EXPECT_NE(resto[14].find(fColor(1, 2, 3) + " ancho=1"), std::string::npos) << resto[14];
    EXPECT_EQ(resto.back(), "circulo 50 50 2 color=197121 relleno=197121 ancho=1 estilo=0");

    // Painting again draws the same and changes nothing; no message at all.
    LienzoGrabador l2;
    pDibujarEsquema(10, l2, 1, -1);
    EXPECT_EQ(l2.llamadas, ll);
    EXPECT_TRUE(interaccion.mostrados.empty());

    // Relations off: the table is not rebuilt and nothing of it is drawn.
    gVerRelacionesSec = 0;
    gEmbalses[1].nudoVertido = 0;
    pPrepararEsquema();
    EXPECT_EQ(gNumLineasSec, 1);
    LienzoGrabador l3;
    pDibujarEsquema(10, l3, 1, -1);
    for (const auto& x : l3.llamadas) EXPECT_EQ(x.find("estilo=2"), std::string::npos) << x;
}

TEST_F(Esquema, ImpresoraMultiplicaLasCoordenadasNoLasFlechas) {
    long a = pNudo(8, 0, 0);  // inflow
    long b = pNudo(10, 0, -100);
    gTipoNudoRed(0, 1) = 1;
    pLinea(9, a, b);  // connection from an inflow keeps its class colour
    gLargoFlechas = 20;
    pPrepararEsquema();
    LienzoGrabador l;
    pDibujarEsquema(12 * kFactorImpresora, l, kFactorImpresora, 0);
    EXPECT_NE(l.llamadas[0], "limpiar");
    auto lineas = fDeTipo(l.llamadas, "linea");
    // The last two strokes are the arrowhead: 20 long, not 27 times more.
    ASSERT_GE(lineas.size(), 2u);
    EXPECT_NE(lineas.back().find(fColor(90, 170, 240)), std::string::npos);
    // The symbol of the node sits at y = -2700.
    auto circulos = fDeTipo(l.llamadas, "circulo");
    ASSERT_EQ(circulos.size(), 1u);
    EXPECT_EQ(circulos[0].rfind("circulo 0 -2700 275.4 ", 0), 0u) << circulos[0];
    // Tip of the arrow at the cut end: 1.1 x 324 above the node.
    EXPECT_NE(lineas.back().find("linea 0 -2343.6 "), std::string::npos) << lineas.back();
}

TEST_F(Esquema, NudosAntiguosYCasosDeClase) {
    pNudo(1, 0, 0);     // old plain node: kind 1
    pNudo(4, 50, 0);    // old final node: kind 4
    pNudo(2, 100, 0);   // old reservoir: kind 2
    pNudo(9, 150, 0);   // restriction indicator: nothing
    long s = pNudo(10, 200, 0, fRGB(9, 9, 9));  // kind 2 (below) with an own colour
    long t = pNudo(10, 250, 0);  // kind 0: nothing
    (void)s;
    (void)t;
    ASSERT_TRUE(pPrepararEsquema());
    EXPECT_EQ(gClaseNudo[1], 10);
    EXPECT_EQ(gClaseNudo[2], 10);
    EXPECT_EQ(gClaseNudo[3], 10);
    EXPECT_EQ(gClaseNudo[4], 9);
    EXPECT_EQ(gTipoNudoRed(0, 1), 1);
    EXPECT_EQ(gTipoNudoRed(0, 2), 4);
    EXPECT_EQ(gTipoNudoRed(0, 3), 2);
    gTipoNudoRed(0, 4) = 2;
    LienzoGrabador l;
    pDibujarEsquema(0, l, 1, 0);  // size 0 is 12
    auto circulos = fDeTipo(l.llamadas, "circulo");
    ASSERT_EQ(circulos.size(), 2u);
    EXPECT_EQ(circulos[0].rfind("circulo 0 0 10.2 " + fColor(120, 120, 120), 0), 0u) << circulos[0];
    // The final node: class-4 colour, pen width 1, no number.
    EXPECT_EQ(circulos[1], "circulo 50 0 10.2 " + fColor(80, 80, 80) + " relleno=" +
                               std::to_string(fRGB(80, 80, 80)) + " ancho=1 estilo=0");
    // Two reservoirs (nodes 3 and 5), both in the reservoir colour; node 6 nothing.
    auto lineas = fDeTipo(l.llamadas, "linea");
    ASSERT_EQ(lineas.size(), 6u);
    for (const auto& x : lineas) EXPECT_NE(x.find(fColor(250, 0, 0)), std::string::npos) << x;
    EXPECT_EQ(fDeTipo(l.llamadas, "texto").size(), 3u);  // nodes 1, 3 and 5
}

TEST_F(Esquema, LineasQueNoSePuedenDibujar) {
    long a = pNudo(8, 0, 0);
    long b = pNudo(5, 100, 0);
    long j = pLinea(9, a, b);
    gPuntosLineas(1, j) = 1;  // point 1 on no node
    pLinea(15, a, b);         // unknown class: skipped silently
    pLinea(10, a, b);
    long z = pLinea(10, a, b);
    gClaseLinea[z] = 0;
    pLinea(10, a, b);  // after the line without class: not drawn
    EXPECT_FALSE(pPrepararEsquema());
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "No se encuentra el nodo inicial de la aportación  1");
    EXPECT_EQ(interaccion.mostrados[1].texto, "La línea  4 no tiene una clase definida (EsqAT2).");
    EXPECT_EQ(interaccion.mostrados[1].titulo, "Atención");
    LienzoGrabador l;
    pDibujarEsquema(10, l, 1, 0);
    auto lineas = fDeTipo(l.llamadas, "linea");
    EXPECT_EQ(lineas.size(), 7u + 5 + 2);  // the inflow arrow, then the intake line and its arrowhead
    EXPECT_EQ(interaccion.mostrados.size(), 2u);
}

TEST_F(Esquema, ClaseEnUsoTrasLasRelaciones) {
    // No lines: the class in use is that of the last relation drawn, even when a
    // later one was left out for want of its aquifer.
    gModo = "Sim";
    pNudo(7, 0, 100);    // aquifer 1
    pNudo(5, 100, 100);  // demand 1
    gNumUsos = 1;
    gUsos.redim(1);
    gUsos[1].accionRecarga = 1;
    gUsos[1].acuiferoRecarga = 1;  // class 25, drawn
    gUsos[1].accionBombeo = 1;
    gUsos[1].acuiferoBombeo = 5;   // class 26, no aquifer 5
    gVerRelacionesSec = -1;
    ASSERT_TRUE(pPrepararEsquema());
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(gNumLineasSec, 1);
    EXPECT_EQ(gNroClaseLinea, 25);
    // A line after them sets its own class.
    pLinea(6, 2, 1);
    ASSERT_TRUE(pPrepararEsquema());
    EXPECT_EQ(gNroClaseLinea, 6);
}

TEST_F(Esquema, ImagenesDeFondo) {
    auto imagen = carpeta / "fondo.png";
    std::ofstream(imagen) << "x";
    gImagenArchivo[1] = (carpeta / "no-existe.png").string();
    gImagenArchivo[2] = "\\\\servidor\\fondo.png";
    gImagenArchivo[3] = imagen.string();
    gImagenRect[1] = 10, gImagenRect[2] = 500, gImagenRect[3] = 300, gImagenRect[4] = -200;
    LienzoGrabador l;
    pDibujarEsquema(12, l, 1, -1);
    EXPECT_EQ(l.llamadas, (Llamadas{"limpiar"}));  // no image shown
    gImagenActual = 3;
    l.llamadas.clear();
    pDibujarEsquema(12, l, 1, -1);
    EXPECT_EQ(l.llamadas, (Llamadas{"limpiar", "imagen \"" + imagen.string() + "\" 10 500 300 -200"}));
}

}  // namespace
}  // namespace velk
