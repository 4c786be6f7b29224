/*
 * Checks the symbol drawers and the number label against the exact canvas calls they make. A
 * drawer receives size, centre, colour parts, a recording canvas, a number and a pen width, and
 * the recorder keeps its calls as text, so order, coordinates, colour and pen all count in a
 * comparison. The label tests also set globals that the drawers read: the size factor, the number
 * switch and the zoom views.
 */
#include <gtest/gtest.h>

#include "core/base/colores.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/simbolos.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
using Llamadas = std::vector<std::string>;

class Simbolos : public PruebaVelk {
protected:
    LienzoGrabador l;
};

// Every drawer at S = 10, centre (100, 200), colour 1, 2, 3 (65536 * 3 + 256 * 2 + 1 =
// 197121), pen width 2, number 7.
TEST_F(Simbolos, PrimitivasDeCadaClase) {
    struct Caso {
        const char* nombre;
        // The lambdas capture nothing and draw on the canvas passed in. Their parameter hides the
        // fixture member of the same name, so the table does not touch that member.
        void (*dibujar)(Lienzo&);
        Llamadas esperado;
    } casos[] = {
        {"uso", [](Lienzo& l) { pDibujarSimboloUso(10, 100, 200, 1, 2, 3, l, 7, 2, 0); },
         {"rectangulo 91 191 109 209 color=197121 ancho=2 estilo=0",
          "texto 97.85 205 \"7\" fuente=Arial 7 color=0"}},
        {"uso lleno", [](Lienzo& l) { pDibujarSimboloUso(10, 100, 200, 1, 2, 3, l, 0, 2, -1); },
         {"rectangulo-lleno 91 191 109 209 color=197121 ancho=2 estilo=0"}},
        {"embalse", [](Lienzo& l) { pDibujarSimboloEmbalse(10, 100, 200, 1, 2, 3, l, 0, 2); },
         {"linea 100 188.5 109.9592875 205.75 color=197121 ancho=2 estilo=0",
          "linea 109.9592875 205.75 90.0407125 205.75 color=197121 ancho=2 estilo=0",
          "linea 90.0407125 205.75 100 188.5 color=197121 ancho=2 estilo=0"}},
        {"azud", [](Lienzo& l) { pDibujarSimboloAzud(10, 100, 200, 1, 2, 3, l, 7, 2); },
         {"linea 103.825 205.95 107.225 193.625 color=197121 ancho=2 estilo=0",
          "linea 107.225 193.625 92.775 193.625 color=197121 ancho=2 estilo=0",
          "linea 92.775 193.625 96.175 205.95 color=197121 ancho=2 estilo=0",
          "linea 96.175 205.95 103.825 205.95 color=197121 ancho=2 estilo=0",
          // size a = 8.5: font 5, left x - 0.215 a, top y - 0.02 a + a / 2
          "texto 98.1725 204.08 \"7\" fuente=Arial 5 color=0"}},
        {"nudo", [](Lienzo& l) { pDibujarSimboloNudo(10, 100, 200, 1, 2, 3, l, 12, 2); },
         {"circulo 100 200 8.5 color=197121 relleno=no ancho=2 estilo=0",
          "texto 95.8 204.7 \"12\" fuente=Arial 7 color=0"}},
        {"nudo final", [](Lienzo& l) { pDibujarSimboloNudoFinal(10, 100, 200, 1, 2, 3, l, 7, 2); },
         {"circulo 100 200 8.5 color=197121 relleno=197121 ancho=2 estilo=0"}},
        {"retorno", [](Lienzo& l) { pDibujarSimboloRetorno(10, 100, 200, 1, 2, 3, l, 0, 2); },
         {"arco 100 200 10 0 3.14159 color=197121 ancho=2 estilo=0",
          "arco 100 200 10 5.5 6.2831853 color=197121 ancho=2 estilo=0",
          "linea 107.07107 192.92893 109.07107 190.92893 color=197121 ancho=2 estilo=0",
          "linea 109.07107 190.92893 105.07107 190.92893 color=197121 ancho=2 estilo=0",
          "linea 105.07107 190.92893 105.07107 194.92893 color=197121 ancho=2 estilo=0",
          "linea 105.07107 194.92893 107.07107 192.92893 color=197121 ancho=2 estilo=0"}},
        {"central", [](Lienzo& l) { pDibujarSimboloCentral(10, 100, 200, 1, 2, 3, l, 100, 2); },
         {"arco 100 200 10 0 3.14159 color=197121 ancho=2 estilo=0",
          "arco 100 200 10 3.14159 6.2831853 color=197121 ancho=2 estilo=0",
          "arco 103.333333333333 200 3.33333333333333 0 3.14159 color=197121 ancho=1 estilo=0",
          "arco 96.6666666666667 200 3.33333333333333 3.14159 6.2831853 color=197121 ancho=1 estilo=0",
          "texto 91 205 \"100\" fuente=Arial 7 color=0"}},
    };
    for (const auto& c : casos) {
        // A fresh recorder keeps the calls and pen of one symbol out of the next. Comparing whole
        // lists also catches an extra call: the final node is given number 7 but must write no
        // text.
        LienzoGrabador g;
        c.dibujar(g);
        EXPECT_EQ(g.llamadas, c.esperado) << c.nombre;
    }
    // After a hydro plant the pen width is 1.
    pDibujarSimboloCentral(10, 0, 0, 0, 0, 0, l, 0, 3);
    EXPECT_EQ(l.anchoLapiz(), 1);
}

// A closed outline ends where it began: call 6 of the inflow returns to 0, -6.5, and call 7 of the
// aquifer to 9.66, -5.52. The aquifer gets number 0, so its last call is still a line and not a
// text.
TEST_F(Simbolos, AportacionYAcuiferoCerrados) {
    pDibujarSimboloAporta(10, 0, 0, 0, 0, 0, l, 3, 1);
    ASSERT_EQ(l.llamadas.size(), 8u);
    EXPECT_EQ(l.llamadas[0], "linea 0 -6.5 -7.8 -1.95 color=0 ancho=1 estilo=0");
    EXPECT_EQ(l.llamadas[6], "linea 7.8 -1.95 0 -6.5 color=0 ancho=1 estilo=0");
    EXPECT_EQ(l.llamadas[7], "texto -2.15 6 \"3\" fuente=Arial 7 color=0");  // at y + 0.1 S
    // The recorder appends, so the first eight calls must go before the size is checked again.
    l.llamadas.clear();
    pDibujarSimboloAcuifero(10, 0, 0, 0, 0, 0, l, 0, 1);
    ASSERT_EQ(l.llamadas.size(), 8u);
    EXPECT_EQ(l.llamadas[0], "linea 9.66 -5.52 5.52 -9.66 color=0 ancho=1 estilo=0");
    EXPECT_EQ(l.llamadas[7], "linea 9.66 5.52 9.66 -5.52 color=0 ancho=1 estilo=0");
}

TEST_F(Simbolos, EtiquetaDeNumero) {
    struct Caso {
        double s;
        std::int16_t n;
        double factor;
        const char* esperado;
    } casos[] = {
        {12, 9, 0.7, "texto -2.58 6 \"9\" fuente=Arial 8 color=0"},
        {12, 10, 0.7, "texto -5.04 6 \"10\" fuente=Arial 8 color=0"},
        {12, 99, 0.7, "texto -5.04 6 \"99\" fuente=Arial 8 color=0"},
        {12, 100, 0.7, "texto -10.8 6 \"100\" fuente=Arial 8 color=0"},
        {1, 5, 0.7, "texto -0.215 0.5 \"5\" fuente=Arial 1 color=0"},  // never 0 points
        {12, 5, 0, "texto -2.58 6 \"5\" fuente=Arial 8 color=0"},      // 0 stands for 0.7
    };
    for (const auto& c : casos) {
        gTamNroSimbolo = c.factor;
        LienzoGrabador g;
        pImprimirEtiqueta(c.s, 0, 0, g, c.n);
        ASSERT_EQ(g.llamadas.size(), 1u);
        EXPECT_EQ(g.llamadas[0], c.esperado) << c.n;
    }
    // Zoomed in to half the height of the first view, at the same window width: twice
    // the size.
    gTamNroSimbolo = 0.7;
    gZoomActual = 2;
    // View 1 is 100 high and view 2 is 50, a ratio of 2, and the equal window widths add no
    // factor. The font grows from 8 to 16 while the text offset stays the same.
    gVistasZoom(kVistaArriba, 1) = 100;
    gVistasZoom(kVistaAbajo, 1) = 0;
    gVistasZoom(kVistaArriba, 2) = 50;
    gVistasZoom(kVistaAbajo, 2) = 0;
    gVistasZoom(kVistaAnchoVentana, 1) = 800;
    gVistasZoom(kVistaAnchoVentana, 2) = 800;
    LienzoGrabador g;
    pImprimirEtiqueta(12, 0, 0, g, 5);
    EXPECT_EQ(g.llamadas[0], "texto -2.58 6 \"5\" fuente=Arial 16 color=0");
}

// Two conditions suppress the number separately: the switch at 0 stops even a positive number, and
// with the switch at -1 a number of zero or below is not written.
TEST_F(Simbolos, SinNumero) {
    gDibujarNumeros = 0;
    pDibujarSimboloNudo(10, 0, 0, 0, 0, 0, l, 5, 1);
    gDibujarNumeros = -1;
    pDibujarSimboloNudo(10, 0, 0, 0, 0, 0, l, 0, 1);
    pDibujarSimboloNudo(10, 0, 0, 0, 0, 0, l, -3, 1);
    // With position 0, rfind can match only at the start of the string, so this is a prefix test.
    for (const auto& c : l.llamadas) EXPECT_EQ(c.rfind("texto", 0), std::string::npos) << c;
}

}  // namespace
}  // namespace velk
