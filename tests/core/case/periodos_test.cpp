#include <gtest/gtest.h>

#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

TEST_F(PruebaVelk, RotarMesesDeOctubreAEnero) {
    const auto s = fPosicionesRotadas(10, 1, 12);
    EXPECT_EQ(s[1], 4);
    EXPECT_EQ(s[10], 1);
    gNumEmbalses = 1;
    gNumCondu2 = 1;
    gNumUsos = 1;
    gNumCentrales = 1;
    pDimensionarElementos();
    for (long m = 1; m <= 12; ++m) {
        gEmbalses[1].volMaxMes[m] = m;
        gCondu2[1].volMaxMes[m] = m;
        gUsos[1].volMes[m] = m;
        gCentrales[1].volObjetivoMes[m] = m;
    }
    gUsos[1].volMes[13] = 78;
    pRotarMeses(10, 1);
    EXPECT_EQ(gEmbalses[1].volMaxMes[1], 4);   // January was at position 4
    EXPECT_EQ(gEmbalses[1].volMaxMes[10], 1);  // October was at position 1
    EXPECT_EQ(gCondu2[1].volMaxMes[1], 4);
    EXPECT_EQ(gCentrales[1].volObjetivoMes[12], 3);
    EXPECT_EQ(gUsos[1].volMes[13], 78);
    pRotarMeses(1, 1);
    EXPECT_EQ(gEmbalses[1].volMaxMes[1], 4);

    // An optimisation case leaves conduits of types 2 to 4 and plants as they are.
    gModo = "Opti";
    pRotarMeses(1, 10);
    EXPECT_EQ(gEmbalses[1].volMaxMes[1], 1);
    EXPECT_EQ(gCondu2[1].volMaxMes[1], 4);
    EXPECT_EQ(gCentrales[1].volObjetivoMes[1], 4);
}

}  // namespace
}  // namespace velk
