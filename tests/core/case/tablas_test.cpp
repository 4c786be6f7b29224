/*
 * Checks the starting values of the global tables, then that dimensioning from the element counts
 * gives fresh records and matching sizes.
 */
#include <gtest/gtest.h>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

TEST_F(PruebaVelk, ValoresInicialesDeLasTablas) {
    EXPECT_EQ(gPeriodosAnio, 12);
    EXPECT_EQ(gMesInicial, 10);
    EXPECT_EQ(gMaxTomasUso, 5);
    EXPECT_EQ(gMaxPuntosCurva, 10);
    EXPECT_EQ(gMaxPuntosCondu, 10);
    EXPECT_EQ(gMaxCeldasAcuifero, 40);
    EXPECT_EQ(gMaxElemDibujo, 510);
    EXPECT_EQ(gDiasPeriodo, 30);
    const std::int16_t tipos[] = {4, 2, 3, 11, 7, 1};
    for (long i = 0; i <= 5; ++i) EXPECT_EQ(gParamAcuiferos[i], tipos[i]);
    EXPECT_EQ(gMarcaIndicadores, "SI");
}

TEST_F(PruebaVelk, DimensionarDaRegistrosNuevosYReservaLaLista) {
    gNumEmbalses = 2;
    gNumCondu1 = 1;
    gNumUsos = 3;
    gNumAportaciones = 2;
    gNumIndicadores = 1;
    gNumNudosModelo = 6;
    gEmbalses.redim(2);
    // A stale name in an array already of the right size shows that its records are reset, not
    // kept.
    gEmbalses[1].nombre = "viejo";
    pDimensionarElementos();
    // Each demand takes five places, the intake maximum, whatever it uses: 6 + 15 = 21 here.
    EXPECT_EQ(gNumElemLista, 2 + 1 + 2 + 1 + 5 * 3);
    EXPECT_EQ(gListaElementos.ultimo(), gNumElemLista);
    EXPECT_EQ(gEmbalses.ultimo(), 2);
    EXPECT_EQ(gEmbalses[1].nombre, "");
    EXPECT_EQ(gUsos.ultimo(), 3);
    EXPECT_EQ(gAportaciones[2].factor, 1.0);
    EXPECT_EQ(gEmbalseDeNudo.ultimo(), 6);
    EXPECT_EQ(gNombresNudosModelo.ultimo(), 7);
    EXPECT_EQ(gNombresNudos.ultimo(), 6 - 2 + 4);
    EXPECT_EQ(gGrupoIsoToma.ultimo2(), 5);
    // No count was set for this type, so even index 1 is out of range and throws.
    EXPECT_THROW(gCondu2[1], ErrorIndice);
}

}  // namespace
}  // namespace velk
