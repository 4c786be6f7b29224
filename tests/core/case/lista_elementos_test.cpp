/*
 * Appends elements to the list, checks the 1-based position each lookup returns, then appends once
 * more with the list full.
 */
#include <gtest/gtest.h>

#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

TEST_F(PruebaVelk, PosicionEnLista) {
    gNumUsos = 7;
    gNumEmbalses = 1;
    pDimensionarElementos();
    std::int16_t ultimo = 0;
    pAgregarALista(ultimo, "E", 1, 1);
    pAgregarALista(ultimo, "U3", 3, 8);
    pAgregarALista(ultimo, "U7", 7, 8);
    pAgregarALista(ultimo, "T72", -72, 15);
    pAgregarALista(ultimo, "Ind", 0, 0);
    // The pair is looked up in reverse: appended as 3, 8.
    EXPECT_EQ(fPosicionEnLista(8, 3), 2);
    // Appended as -72, 15, yet found by 22, 7.
    EXPECT_EQ(fPosicionEnLista(22, 7), 4);
    EXPECT_EQ(fPosicionEnLista(1, 2), -99);
    EXPECT_EQ(fPosicionEnLista(0, 0), 5);
    // The list grows past its reservation instead of writing outside it.
    gNumElemLista = 5;
    // Trimmed to the five entries in use, so the next append finds no room.
    gListaElementos.redimPreservar(5);
    pAgregarALista(ultimo, "X", 1, 9);
    EXPECT_EQ(gNumElemLista, 6);
    EXPECT_EQ(fPosicionEnLista(9, 1), 6);
}

}  // namespace
}  // namespace velk
