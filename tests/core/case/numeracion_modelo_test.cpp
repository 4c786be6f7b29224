/*
 * Checks how the nodes of a drawing are renumbered and counted for the model. The first test calls
 * pNumerarNudosModelo directly and follows one final node through the tables indexed by node and
 * through the line ends that refer to it. The second reaches the counts through pCrearArchFis.
 * Both fill the global drawing tables by hand, so the counts, types and node numbers set there
 * have to agree with each other before the call.
 */
#include <gtest/gtest.h>

#include "core/case/archfis.h"
#include "core/case/dibujo.h"
#include "core/case/numeracion_modelo.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

TEST_F(PruebaVelk, NumerarNudosPoneLosFinalesAlFinal) {
    // Three network nodes; the first drawn is a final node. One line ends on it.
    gNumNudosDibujo = 3;
    gNumNudosPorClase[10] = 3;
    gNumEmbalses = 0;
    // Type 4 marks the final node. It goes from 1 to 3 while 2 and 3 move down to 1 and 2, so the
    // coordinate 100 ends at index 3 and 200 at index 1.
    const std::int16_t tipos[] = {4, 1, 1};
    for (int j = 1; j <= 3; ++j) {
        gClaseNudo[j] = 10;
        gNroNudoEnClase[j] = static_cast<std::int16_t>(j);
        gTipoNudoRed(0, j) = tipos[j - 1];
        gCoordNudos(1, j) = 100.0 * j;
        gEtiqNudoTexto[j] = "N" + std::to_string(j);
        gEtiqNudoFuente[j] = "F" + std::to_string(j);
    }
    gNombresNudosModelo.redim(4);
    gNombresNudosModelo[1] = "final";
    gNumLineasDibujo = 1;
    // The line runs from node 2 to node 1; its ends must follow the renumbering and become 1 and
    // 3.
    gMzInciLineasDibujo(1, 1) = 2;
    gMzInciLineasDibujo(2, 1) = 1;
    pNumerarNudosModelo();
    EXPECT_EQ(gNumNudosFinales, 1);
    EXPECT_EQ(gNumNudos, 2);
    EXPECT_EQ(gCoordNudos(1, 3), 100);
    EXPECT_EQ(gNroNudoEnClase[3], 3);
    EXPECT_EQ(gTipoNudoRed(0, 3), 4);
    EXPECT_EQ(gEtiqNudoTexto[3], "N1");
    EXPECT_EQ(gEtiqNudoFuente[3], "F1");
    EXPECT_EQ(gNombresNudosModelo[3], "final");
    EXPECT_EQ(gCoordNudos(1, 1), 200);
    EXPECT_EQ(gMzInciLineasDibujo(1, 1), 1);
    EXPECT_EQ(gMzInciLineasDibujo(2, 1), 3);

    // Already in order: nothing moves.
    const TablasDibujo antes = gTablasDibujo;
    pNumerarNudosModelo();
    EXPECT_EQ(gCoordNudos(1, 3), antes.gCoordNudos(1, 3));
    EXPECT_EQ(gMzInciLineasDibujo(2, 1), 3);
}

TEST_F(PruebaVelk, CuentaDeNudosDelDibujo) {
    // 3 plain nodes, 2 reservoirs and 1 final node as network nodes.
    gNumNudosPorClase[10] = 6;
    // Three nodes of type 1, two of type 2 and one of type 4: 3 + 2 = 5 model nodes, with the
    // final one counted only in the 6 of the network.
    const std::int16_t tipos[] = {1, 2, 1, 4, 2, 1};
    for (int i = 1; i <= 6; ++i) gTipoNudoRed(0, i) = tipos[i - 1];
    gNumEmbalses = 2;
    pDimensionarElementos();
    gEmbalses[1].nudo = 2;
    gEmbalses[2].nudo = 5;
    gEmbalses[1].nudoVertido = gEmbalses[2].nudoVertido = 1;
    gArchFisico = (carpeta / "n.rhs").string();
    gCarpetaCaso = carpetaTexto();
    gEsquemaPropio = "NO";
    ASSERT_TRUE(pCrearArchFis(" "));
    EXPECT_EQ(gNumNudosModelo, 5);
    EXPECT_EQ(gNumNudos, 3);
    EXPECT_EQ(gNumNudosFinales, 1);
    EXPECT_EQ(gNumNudosRed, 6);
}

}  // namespace
}  // namespace velk
