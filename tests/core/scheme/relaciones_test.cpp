#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/exchange/tablas_dxf.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/relaciones.h"
#include "core/scheme/esquema_util.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Class, start and end point of relation n.
std::string fRel(long n) {
    return fmt::format("{} {}:{} ({},{})-({},{})", gTipoLineaAux[n], gNroLineaSecEnClase[n], "", gPuntosLineasSec(1, n),
                       gPuntosLineasSec(2, n), gPuntosLineasSec(11, n), gPuntosLineasSec(12, n));
}

class Relaciones : public PruebaVelk {
protected:
    long pNudo(std::int16_t clase, double x, double y) {
        long i = ++gNumNudosDibujo;
        gClaseNudo[i] = clase;
        gNroNudoEnClase[i] = ++gNumNudosPorClase[clase];
        gCoordNudos(1, i) = x;
        gCoordNudos(2, i) = y;
        return i;
    }
    void pLinea(std::int16_t clase, double x1, double y1, double x6, double y6) {
        long j = ++gNumLineasDibujo;
        gClaseLinea[j] = clase;
        gNroLineaEnClase[j] = ++gNumLineasPorClase[clase];
        for (long k = 1; k <= 6; ++k) {
            gPuntosLineas(2 * k - 1, j) = x1 + (k - 1) * (x6 - x1) / 5;
            gPuntosLineas(2 * k, j) = y1 + (k - 1) * (y6 - y1) / 5;
        }
    }

    void SetUp() override {
        PruebaVelk::SetUp();
        pNudo(10, 0, 0);      // network node 1
        pNudo(10, 100, 0);    // network node 2
        pNudo(7, 0, 100);     // aquifer 1
        pNudo(5, 100, 100);   // demand 1
        pNudo(5, 200, 100);   // demand 2
        pNudo(6, 200, 0);     // return 1
        pLinea(2, 0, 0, 100, 0);      // conduit of type 2 number 1: point 3 at (40, 0)
        pLinea(10, 0, 0, 100, 100);   // intake 1 (demand 1)
        pLinea(10, 0, 0, 100, 100);   // intake 2 (demand 1)
        pLinea(10, 100, 0, 200, 100); // intake 3 (demand 2): point 3 at (140, 40)

        gNumEmbalses = 3;
        gEmbalses.redim(3);
        gEmbalses[1].nudo = 1;
        gEmbalses[1].nudoVertido = 2;  // spill to node 2
        gEmbalses[1].accionInfiltracion = 1;
        gEmbalses[1].acuiferoInfiltracion = 1;
        gEmbalses[2].nudo = 2;
        gEmbalses[2].nudoVertido = 2;  // its own node: none
        gEmbalses[3].nudo = 1;
        gEmbalses[3].nudoVertido = 0;
        gNumCondu2 = 1;
        gCondu2.redim(1);
        gCondu2[1].acuiferoInfiltracion = 1;
        gCondu2[1].accionInfiltracion = 0;  // no relation for type 2 without the action
        gNumUsos = 2;
        gUsos.redim(2);
        gUsos[1].accionRecarga = 1;
        gUsos[1].acuiferoRecarga = 1;
        gUsos[1].accionBombeo = 1;
        gUsos[1].acuiferoBombeo = 1;
        gUsos[1].numTomas = 2;
        gUsos[2].numTomas = 1;
        gUsos[2].tomas[1].retorno = 1;
        gUsos[2].accionBombeo = 1;
        gUsos[2].acuiferoBombeo = 5;  // no aquifer 5 drawn
        // The flat intake list that the intake lines' numbers name, as a reading
        // leaves it.
        gNumTomas = 3;
        gTomas.redim(3);
        const std::int16_t tomas[][2] = {{1, 1}, {1, 2}, {2, 1}};
        for (long n = 1; n <= 3; ++n) {
            gTomas[n].uso = tomas[n - 1][0];
            gTomas[n].posicionEnUso = tomas[n - 1][1];
        }
    }
};

TEST_F(Relaciones, SimulacionEnSuOrden) {
    gCuentasEspeciales[6] = 7;  // as the reader left it
    pCalcularLineasSecundarias(&fNombreCapaDxf);
    ASSERT_EQ(gNumLineasSec, 5);
    EXPECT_EQ(fRel(1), "21 1: (0,0)-(100,0)");
    EXPECT_EQ(fRel(2), "22 1: (0,0)-(0,100)");
    EXPECT_EQ(fRel(3), "25 1: (100,100)-(0,100)");     // demand to aquifer
    EXPECT_EQ(fRel(4), "26 1: (0,100)-(100,100)");     // aquifer to demand
    EXPECT_EQ(fRel(5), "27 1: (140,40)-(200,0)");      // from point 3 of intake line 3
    EXPECT_EQ(gPuntosLineasSec(3, 1), 20);              // inner points spread
    EXPECT_EQ(gCapaLineaAux[1], "RETORNOS");
    EXPECT_EQ(gCapaLineaAux[2], "FILTRACIONES");
    EXPECT_EQ(gCapaLineaAux[3], "ACUIFEROS");
    EXPECT_EQ(gCapaLineaAux[5], "RETORNOS");
    // The pumping of demand 2 counts, though its aquifer is not drawn: one message.
    // The counter goes on from what the reader counted.
    EXPECT_EQ(gNumLineasPorClase[26], 2);
    EXPECT_EQ(gCuentasEspeciales[6], 9);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Problema en la identificación de inicio o fin de línea secundaria.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Problema");

    // A second build gives the same table; the counter grows by the pumpings again.
    pCalcularLineasSecundarias(nullptr);
    EXPECT_EQ(gNumLineasSec, 5);
    EXPECT_EQ(fRel(5), "27 1: (140,40)-(200,0)");
    EXPECT_EQ(gNumLineasPorClase[21], 1);
    EXPECT_EQ(gCuentasEspeciales[6], 11);
    // At its largest value it stays there: it never comes round to 0 (no pumping).
    gCuentasEspeciales[6] = 32766;
    pCalcularLineasSecundarias(nullptr);
    EXPECT_EQ(gCuentasEspeciales[6], 32767);
}

TEST_F(Relaciones, ConduccionesDeTipos2Y3) {
    gNumEmbalses = 0;
    gNumUsos = 0;
    gCondu2[1].accionInfiltracion = 1;
    pLinea(3, 0, 0, 0, 50);  // conduit of type 3 number 1
    gNumCondu3 = 1;
    gCondu3.redim(1);
    gCondu3[1].acuiferoInfiltracion = 1;  // the action is not asked
    pCalcularLineasSecundarias(nullptr);
    ASSERT_EQ(gNumLineasSec, 2);
    EXPECT_EQ(fRel(1), "23 1: (40,0)-(0,100)");
    EXPECT_EQ(fRel(2), "24 1: (0,20)-(0,100)");
    // Point 3 followed after it was dragged.
    gPuntosLineas(5, 1) = 45;
    gPuntosLineas(6, 1) = 5;
    pCalcularLineasSecundarias(nullptr);
    EXPECT_EQ(fRel(1), "23 1: (45,5)-(0,100)");
}

// A final node drawn before the reservoir: the reservoir's model nodes are no longer
// their class-10 numbers, and the relations still reach the reservoir and its spill node.
TEST_F(PruebaVelk, RelacionesConNudoFinalAntesDelEmbalse) {
    gModo = "Sim";
    prueba::fNudo(10, 1, 0, 0);      // final node
    prueba::fNudo(10, 2, 100, 0);    // reservoir: model node 1
    prueba::fNudo(10, 3, 200, 0);    // plain node: model node 2
    prueba::fNudo(7, 1, 100, 100);   // aquifer 1
    gTipoNudoRed(0, 1) = 4;
    gTipoNudoRed(0, 2) = 2;
    gTipoNudoRed(0, 3) = 1;
    gNumEmbalses = 1;
    gEmbalses.redim(1);
    gEmbalses[1].nudo = 1;
    gEmbalses[1].nudoVertido = 2;
    gEmbalses[1].accionInfiltracion = 1;
    gEmbalses[1].acuiferoInfiltracion = 1;
    pCalcularLineasSecundarias(nullptr);
    ASSERT_EQ(gNumLineasSec, 2);
    EXPECT_EQ(fRel(1), "21 1: (100,0)-(200,0)");
    EXPECT_EQ(fRel(2), "22 1: (100,0)-(100,100)");
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(Relaciones, OptimizacionSoloClase29) {
    gModo = "Opti";
    gUsos[2].retornoOpt = 1;
    gUsos[2].coefRetornoOpt = 0.3;
    gUsos[1].retornoOpt = 1;  // coefficient 0: none
    pCalcularLineasSecundarias(nullptr);
    ASSERT_EQ(gNumLineasSec, 1);
    EXPECT_EQ(fRel(1), "29 1: (200,100)-(200,0)");
    gModo = "";
    pCalcularLineasSecundarias(nullptr);
    EXPECT_EQ(gNumLineasSec, 0);
}

}  // namespace
}  // namespace velk
