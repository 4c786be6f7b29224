/*
 * Checks how the ends of the drawn lines become node and element numbers in the case records. The
 * tests build a small drawing with fNudo and fLinea, which return table positions, run
 * pPasarTopologiaDibujo and then read the records and the messages shown. A faulty drawing must
 * return false, show one message and leave the checked records as they were. The last test covers
 * the step before that, pArmarMzInciLineas, which finds the end nodes of each line from
 * coordinates.
 */
#include <gtest/gtest.h>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/esquema_util.h"
#include "core/scheme/topologia.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::fLinea;
using prueba::fNudo;

class Topologia : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        // The counts are set before the tables are sized from them. They are also the upper limits
        // for the numbers in the drawing: with one conduit per class, four inflows, three uses and
        // nine intakes, a conduit 2 or a use 4 is out of range.
        gNumCondu1 = gNumCondu2 = gNumCondu3 = gNumCondu4 = gNumCondu5 = 1;
        gNumRetornos = gNumRecargas = gNumBombeos = gNumCentrales = 1;
        gNumAportaciones = 4;
        gNumUsos = 3;
        gNumTomas = 9;
        pDimensionarElementos();
        gTomas.redim(9);
    }
};

TEST_F(Topologia, CadaClaseDeLineaEscribeSusCamposEnAmbosModos) {
    auto n3 = fNudo(10, 3), n5 = fNudo(10, 5), acu = fNudo(7, 2), apo = fNudo(6, 4), uso = fNudo(8, 2),
         cen = fNudo(9, 1);
    for (std::int16_t c = 1; c <= 5; ++c) fLinea(c, 1, n3, n5);
    fLinea(6, 1, uso, n5);
    fLinea(7, 1, n3, acu);
    fLinea(8, 1, acu, n5);
    fLinea(9, 4, apo, n3);
    fLinea(10, 9, n5, uso);
    fLinea(11, 1, n3, cen);
    fLinea(12, 1, cen, n5);
    // Both modes must start from the same untouched records. Without this copy, values written in
    // the simulation pass could satisfy the checks of the optimisation pass.
    const auto registros = gTablasCaso;

    for (const char* modo : {"Sim", "Opti"}) {
        SCOPED_TRACE(modo);
        gTablasCaso = registros;
        gModo = modo;
        gUsos[3].numTomas = 4;  // in a simulation case a use without intake lines ends with none
        ASSERT_TRUE(pPasarTopologiaDibujo(""));
        auto extremos = [](const auto& c) { return std::pair<int, int>(c.nudoInicial, c.nudoFinal); };
        // The records hold the number of a node within its class, 3 and 5 here, and not its
        // position in the drawing table, where these two nodes come first and second.
        const std::pair<int, int> de3a5(3, 5);
        EXPECT_EQ(extremos(gCondu1[1]), de3a5);
        EXPECT_EQ(extremos(gCondu2[1]), de3a5);
        EXPECT_EQ(extremos(gCondu3[1]), de3a5);
        EXPECT_EQ(extremos(gCondu4[1]), de3a5);
        EXPECT_EQ(extremos(gCondu5[1]), de3a5);
        EXPECT_EQ(gRetornos[1].nudoEntrega, 5);
        EXPECT_EQ(gRecargas[1].nudoToma, 3);
        EXPECT_EQ(gRecargas[1].acuifero, 2);
        EXPECT_EQ(gBombeos[1].acuifero, 2);
        EXPECT_EQ(gBombeos[1].nudoEntrega, 5);
        EXPECT_EQ(gAportaciones[4].nudoEntrada, 3);
        EXPECT_EQ(gCentrales[1].nudoToma, 3);
        EXPECT_EQ(gCentrales[1].nudoDescarga, 5);
        if (gModo == "Sim") {
            EXPECT_EQ(gTomas[9].uso, 2);
            EXPECT_EQ(gTomas[9].posicionEnUso, 1);
            EXPECT_EQ(gTomas[9].nudoToma, 5);
            EXPECT_EQ(gUsos[2].numTomas, 1);
            EXPECT_EQ(gUsos[3].numTomas, 0);
        } else {
            EXPECT_EQ(gUsos[2].nudoTomaOpt, 5);
            EXPECT_TRUE(gTomas == registros.gTomas);  // the flat intake list is not touched
            EXPECT_EQ(gUsos[2].numTomas, 0);
            EXPECT_EQ(gUsos[3].numTomas, 4);
        }
        EXPECT_TRUE(interaccion.mostrados.empty());
    }
}

TEST_F(Topologia, LaPosicionDeLaTomaSigueElOrdenDeLasLineas) {
    auto n1 = fNudo(10, 1), n2 = fNudo(10, 2), uso = fNudo(8, 1);
    for (int i = 1; i <= 6; ++i) fLinea(0, 0, n1, n2);
    fLinea(10, 7, n1, uso);  // position 7 of the line table
    // Turns the filler line at position 3 into intake 3 from node 2 by writing the tables
    // directly. In table order it now comes before intake 7, so it is the first intake of the use
    // and intake 7 the second.
    gClaseLinea[3] = 10;     // position 3
    gNroLineaEnClase[3] = 3;
    gMzInciLineasDibujo(1, 3) = n2;
    gMzInciLineasDibujo(2, 3) = uso;
    ASSERT_TRUE(pPasarTopologiaDibujo(""));
    EXPECT_EQ(gTomas[3].posicionEnUso, 1);
    EXPECT_EQ(gTomas[3].nudoToma, 2);
    EXPECT_EQ(gTomas[7].posicionEnUso, 2);
    EXPECT_EQ(gUsos[1].numTomas, 2);
    // In an optimisation case the single intake node of the use is written, from its
    // intake line of the lowest number (3, from node 2), wherever it stands, while no
    // line starts at the node the use has.
    gModo = "Opti";
    ASSERT_TRUE(pPasarTopologiaDibujo(""));
    EXPECT_EQ(gUsos[1].nudoTomaOpt, 2);
    // A line from the node the use has keeps it, whatever its number.
    gNroLineaEnClase[3] = 8;
    ASSERT_TRUE(pPasarTopologiaDibujo(""));
    EXPECT_EQ(gUsos[1].nudoTomaOpt, 2);
    gUsos[1].nudoTomaOpt = 0;
    ASSERT_TRUE(pPasarTopologiaDibujo(""));
    EXPECT_EQ(gUsos[1].nudoTomaOpt, 1);
}

// The line says inflow 2 but starts at the symbol of inflow 4. Record 4 gets node 7 and record 2
// stays at 0; the mismatch gives a notice and does not stop the transfer.
TEST_F(Topologia, AportacionConNumeroDistintoAvisaYUsaElDelSimbolo) {
    auto apo = fNudo(6, 4), n = fNudo(10, 7);
    fLinea(9, 2, apo, n);
    ASSERT_TRUE(pPasarTopologiaDibujo(""));
    EXPECT_EQ(gAportaciones[4].nudoEntrada, 7);
    EXPECT_EQ(gAportaciones[2].nudoEntrada, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Atención");
}

TEST_F(Topologia, TomaAlUsoCeroDetieneSinTocarLosRegistros) {
    auto n = fNudo(10, 2), nada = fNudo(8, 0);
    // This valid conduit comes first in the table. Its record must still be empty after the
    // failure, which shows that the lines are checked before a record is written.
    fLinea(1, 1, n, n);
    fLinea(10, 4, n, nada);
    gEtiqLineaTexto[2] = "T-1 U1";
    gUsos[1].numTomas = 2;
    EXPECT_FALSE(pPasarTopologiaDibujo(""));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "Problema con la topología: el uso no puede ser el 0.\nLínea de toma 4 (T-1 U1).");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Problema");
    EXPECT_EQ(gCondu1[1].nudoInicial, 0);
    EXPECT_EQ(gUsos[1].numTomas, 2);
}

TEST_F(Topologia, LineasNoUnidasASusNudosDetienenSinTocarLosRegistros) {
    // (class, start, end, mode): an end 0 is no drawn node; 9 lies past the drawn nodes.
    struct Caso {
        std::int16_t clase;
        std::int16_t inicio, fin;
        const char* modo;
    };
    const Caso casos[] = {{10, 0, 2, "Sim"}, {10, 0, 2, "Opti"}, {10, 1, 0, "Sim"}, {1, 1, 9, "Sim"}, {9, 9, 1, "Sim"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.clase << " " << c.inicio << " " << c.fin << " " << c.modo);
        pReiniciarTablasDibujo();
        interaccion.pLimpiar();
        gModo = c.modo;
        gUsos[1].numTomas = 2;
        auto n = fNudo(10, 3), uso = fNudo(8, 1);
        // With this entry, looking up the number of node 9 gives a valid 1. The fault shows only
        // if the position itself is compared with the count of drawn nodes, which is two here.
        gNroNudoEnClase[9] = 1;  // a stale entry past the drawn nodes
        fLinea(1, 1, n, uso);
        long l = fLinea(c.clase, 1, n, uso);
        // The ends are overwritten after fLinea has attached the line to real nodes, so the
        // attachment is the one thing wrong with it.
        gMzInciLineasDibujo(1, l) = c.inicio;
        gMzInciLineasDibujo(2, l) = c.fin;
        EXPECT_FALSE(pPasarTopologiaDibujo(""));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_NE(interaccion.mostrados[0].texto.find("no está unida a sus nudos"), std::string::npos);
        EXPECT_EQ(gCondu1[1].nudoInicial, 0);
        EXPECT_EQ(gUsos[1].numTomas, 2);
        EXPECT_EQ(gTomas[1].nudoToma, 0);
    }
    // Without a case mode intake lines are not saved, attached or not.
    pReiniciarTablasDibujo();
    interaccion.pLimpiar();
    gModo = "";
    auto n = fNudo(10, 3);
    long l = fLinea(10, 1, n, n);
    gMzInciLineasDibujo(2, l) = 0;
    EXPECT_TRUE(pPasarTopologiaDibujo(""));
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// The faults are, in order: conduit 2 of 1, number 0, return 5 of 1, an inflow line whose start
// symbol is 9 of 4, intake 10 of 9, an intake to use 4 of 3, and a negative number. The valid
// conduit drawn first must not reach its record in any of them.
TEST_F(Topologia, NumerosFueraDeSuClaseSonUnaFallaTopologica) {
    struct Caso {
        std::int16_t clase, numero;
        std::int16_t nroInicio, nroFin;
    };
    const Caso casos[] = {{1, 2, 1, 2},   {2, 0, 1, 2},  {6, 5, 1, 1},  {9, 1, 9, 1},
                          {10, 10, 1, 1}, {10, 1, 1, 4}, {12, -1, 1, 1}};
    for (const auto& c : casos) {
        pReiniciarTablasDibujo();
        interaccion.pLimpiar();
        auto a = fNudo(10, c.nroInicio), b = fNudo(8, c.nroFin);
        fLinea(1, 1, a, b);
        fLinea(c.clase, c.numero, a, b);
        EXPECT_FALSE(pPasarTopologiaDibujo("")) << c.clase << " " << c.numero;
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        // The message names the drawn line.
        EXPECT_EQ(interaccion.mostrados[0].texto, "Problema de definición topológico.\nLínea dibujada 2: clase " +
                                                      std::to_string(c.clase) + ", número " + std::to_string(c.numero) +
                                                      ".");
        EXPECT_EQ(gCondu1[1].nudoFinal, 0);
    }
}

TEST_F(Topologia, RelacionesSecundariasYClaseCeroNoCambianNada) {
    auto a = fNudo(10, 1), b = fNudo(10, 2);
    for (std::int16_t c : {0, 21, 25, 29}) fLinea(c, 1, a, b);
    auto antes = gTablasCaso;
    ASSERT_TRUE(pPasarTopologiaDibujo(""));
    EXPECT_TRUE(gTablasCaso.gCondu1 == antes.gCondu1 && gTablasCaso.gTomas == antes.gTomas &&
                gTablasCaso.gAportaciones == antes.gAportaciones);
}

TEST_F(Topologia, ArmarExtremosPorCoordenadasExactas) {
    auto a = fNudo(10, 1, 10, 20), b = fNudo(10, 2, 30, 40);
    fNudo(10, 3, 30, 40);  // same place as b, later in the table
    long l1 = fLinea(1, 1, a, b);
    long l2 = fLinea(10, 1, a, b);
    long l3 = fLinea(21, 1, a, b);
    // The match is by exact equality: an end at 30.000001 does not meet the node at 30, so that
    // end becomes 0 while the start is still found.
    gPuntosLineas(11, l1) = 30.000001;
    // The marker 99 tells an end that was skipped, which stays 99, from one that was searched
    // without a match, which becomes 0.
    for (long l : {l1, l2, l3}) gMzInciLineasDibujo(1, l) = gMzInciLineasDibujo(2, l) = 99;
    gModo = "";
    pArmarMzInciLineas();
    EXPECT_EQ(gMzInciLineasDibujo(1, l1), a);
    EXPECT_EQ(gMzInciLineasDibujo(2, l1), 0);
    EXPECT_EQ(gMzInciLineasDibujo(1, l2), 99);  // intake lines only with a mode
    EXPECT_EQ(gMzInciLineasDibujo(2, l3), 99);  // secondary relations never
    gModo = "Sim";
    pArmarMzInciLineas();
    EXPECT_EQ(gMzInciLineasDibujo(1, l2), a);
    EXPECT_EQ(gMzInciLineasDibujo(2, l2), b);  // the first of the two nodes at that place
}

}  // namespace
}  // namespace velk
