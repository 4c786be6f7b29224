/*
 * Checks the labels of the drawing and the bookkeeping around them, working directly on the global
 * drawing tables. Each test fills only the entries it needs, calls one or more scheme functions
 * and compares the tables, the calls recorded by a canvas or the messages shown. Tables are
 * indexed from 1, with the coordinate or colour component as first index and the element as
 * second.
 */
#include <gtest/gtest.h>

#include "core/case/dibujo.h"
#include "core/scheme/capacidad.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/etiquetas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

class Etiquetas : public PruebaVelk {};

// Codes 2 and 7 and those outside 0 to 9 set no style at all, so they cannot survive the round
// trip: reading the font back gives 0. The other codes return unchanged, for example 9, which sets
// all three flags.
TEST_F(Etiquetas, CodigosDeEstilo) {
    struct Caso {
        std::int16_t codigo;
        bool n, c, s;
    } casos[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}, {3, 0, 1, 0}, {4, 1, 1, 0}, {5, 0, 0, 1},
                 {6, 1, 0, 1}, {7, 0, 0, 0}, {8, 0, 1, 1}, {9, 1, 1, 1}, {-1, 0, 0, 0}, {10, 0, 0, 0}};
    for (const auto& c : casos) {
        FuenteLienzo f;
        f.cursiva = true;  // cleared by every code
        pAplicarEstiloFuente(f, c.codigo);
        EXPECT_EQ(f.negrita, c.n) << c.codigo;
        EXPECT_EQ(f.cursiva, c.c) << c.codigo;
        EXPECT_EQ(f.subrayado, c.s) << c.codigo;
        std::int16_t vuelta = fCodigoEstiloFuente(f);
        EXPECT_EQ(vuelta, (c.codigo == 2 || c.codigo == 7 || c.codigo < 0 || c.codigo > 9) ? 0 : c.codigo);
    }
}

TEST_F(Etiquetas, PintadasEnOrdenYHalladas) {
    gNumNudosDibujo = 2;
    gEtiqNudoTexto[1] = "E-1";
    gEtiqNudoVisible[1] = -1;
    gEtiqNudoFuente[1] = "Times New Roman";
    gEtiqNudoTamano[1] = 10;
    gEtiqNudoPos(1, 1) = 100;
    gEtiqNudoPos(2, 1) = 200;
    // Code 4 means bold and italic, which the label found by position must report below.
    gEtiqNudoEstilo[1] = 4;
    gEtiqNudoTexto[2] = "oculto";  // hidden
    gNumLineasDibujo = 1;
    gEtiqLineaTexto[1] = "C1-1";
    gEtiqLineaVisible[1] = -1;
    // No font name is set for this label or for the free text, yet both are expected in Times New
    // Roman.
    gEtiqLineaTamano[1] = 10;
    gEtiqLineaColor[1] = 255;
    gEtiqLineaPos(1, 1) = 300;
    gEtiqLineaPos(2, 1) = 50;
    pDimensionarTextos(1);
    gNumTextos = 1;
    gTextoTexto[1] = "Nota";
    gTextoVisible[1] = -1;
    gTextoTamano[1] = 10;
    gTextoPos(1, 1) = 0;
    gTextoPos(2, 1) = 0;

    LienzoGrabador l;
    l.pEscala(0, 1000, 1000, -1000);  // y upwards
    // Leaves only the calls of the label drawing for the exact comparison.
    l.llamadas.clear();
    // Order matters: node labels, then line labels, then free texts. Only the free text gets a
    // filled background, in the colour passed here (0xFFFFFF is 16777215).
    pDibujarEtiquetas(l, 0xFFFFFF);
    EXPECT_EQ(l.llamadas, (std::vector<std::string>{
                              "texto 100 200 \"E-1\" fuente=Times New Roman 10 color=0",
                              "texto 300 50 \"C1-1\" fuente=Times New Roman 10 color=255",
                              "rectangulo-lleno 0 0 24 -12 color=16777215 ancho=1 estilo=0",
                              "texto 0 0 \"Nota\" fuente=Times New Roman 10 color=0",
                          }));
    // The recorder measures 6 units a character and 12 in height at 10 points.
    auto e = fEtiquetaEn(l, 110, 195);
    // With y upwards a box hangs down from its position: "E-1" covers x 100 to 118 and y 200 to
    // 188, so (110, 195) falls inside.
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoEtiqueta::Nudo);
    EXPECT_EQ(e->indice, 1);
    EXPECT_TRUE(e->fuente.negrita && e->fuente.cursiva);
    EXPECT_FALSE(fEtiquetaEn(l, 110, 205));  // above its top
    e = fEtiquetaEn(l, 20, -5);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tipo, TipoEtiqueta::Texto);
}

TEST_F(Etiquetas, ExtremosQueSiguenAlNudo) {
    gNumNudosDibujo = 1;
    gCoordNudos(1, 1) = 10;
    gCoordNudos(2, 1) = 20;
    gNumLineasDibujo = 3;
    gPuntosLineas(1, 1) = 10, gPuntosLineas(2, 1) = 20;         // starts at the node
    gPuntosLineas(11, 2) = 10, gPuntosLineas(12, 2) = 20;       // ends at the node
    gPuntosLineas(11, 3) = 10, gPuntosLineas(12, 3) = 20.000001;  // near, not on it
    gPuntosLineas(3, 1) = 10, gPuntosLineas(4, 1) = 20;         // an inner point never moves
    gNumLineasSec = 1;
    gPuntosLineasSec(1, 1) = 10, gPuntosLineasSec(2, 1) = 20;
    EXPECT_EQ(fContarExtremosEnNudo(1), 2);
    pMoverExtremosLineas(10, 20, 15, 25);
    EXPECT_EQ(gPuntosLineas(1, 1), 15);
    EXPECT_EQ(gPuntosLineas(2, 1), 25);
    EXPECT_EQ(gPuntosLineas(12, 2), 25);
    EXPECT_EQ(gPuntosLineas(12, 3), 20.000001);
    EXPECT_EQ(gPuntosLineas(3, 1), 10);
    EXPECT_EQ(gPuntosLineasSec(1, 1), 15);
    // The node itself stays at (10, 20) while the ends went to (15, 25), so none remain on it.
    EXPECT_EQ(fContarExtremosEnNudo(1), 0);
}

TEST_F(Etiquetas, TablasLlenasRechazanConMensaje) {
    gNumNudosDibujo = 509;
    EXPECT_TRUE(fHayLugarNudo());
    // The limit is 510: 509 + 1 fits, 509 + 2 does not.
    EXPECT_FALSE(fHayLugarNudos(2));
    gNumLineasDibujo = 510;
    EXPECT_FALSE(fHayLugarLinea());
    // One message per refusal; the successful check shows none.
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[1].texto, "El esquema no admite más de 510 líneas. No se agregó el elemento.");
}

TEST_F(Etiquetas, CargaDeLaVentana) {
    gNumNudosDibujo = 4;
    gNumNudosPorClase[5] = 4;
    gNumLineasDibujo = 2;
    gEtiqLineaTexto[2] = "C1-2";
    gColoresNudos(1, 8) = 1;  // a changed inflow colour...
    ToleranciaSeleccion = 60;
    pIniciarModeloDibujo();
    EXPECT_EQ(gNumNudosDibujo, 0);
    EXPECT_EQ(gNumNudosPorClase[5], 0);
    EXPECT_EQ(gNumLineasDibujo, 2);  // the line count and the labels stay
    EXPECT_EQ(gEtiqLineaTexto[2], "C1-2");
    EXPECT_EQ(ToleranciaSeleccion, 90000.0);
    EXPECT_EQ(gColoresNudos(1, 8), 90);
    EXPECT_EQ(gColoresNudos(1, 9), 0);
    // 90 and not the 1 set above: the inflow colour is back at its default before it is copied.
    EXPECT_EQ(gColoresLineas(1, 9), 90);  // taken from the inflow class once
    EXPECT_EQ(gColoresLineas(1, 13), 0);
    EXPECT_EQ(ClaseNudoDeClase[11], 10);
    EXPECT_EQ(ClaseLineaDeClase[14], 10);
    // A later change of the inflow colour leaves the connection colour.
    gColoresNudos(1, 8) = 7;
    EXPECT_EQ(gColoresLineas(1, 9), 90);
}

}  // namespace
}  // namespace velk
