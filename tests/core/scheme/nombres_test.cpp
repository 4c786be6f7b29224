/*
 * Checks the names proposed for new and pasted elements. A node's name is built from the drawing
 * tables, namely its class, its number within the class and, for class 10, the network node kind,
 * so these globals are filled before fNombreNuevoNudo is called. A line's name depends only on the
 * class, number and mode passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/scheme/nombres.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

TEST_F(PruebaVelk, NombresDeNudosNuevos) {
    // The third node of each class (network node kinds given), with the names proposed.
    struct Caso {
        // tipoRed matters only for class 10; the other rows leave it at 0.
        int clase, tipoRed;
        std::string nombre;
    };
    const std::string nudo = fTexto(1022);
    const std::vector<Caso> casos = {
        {1, 0, nudo + "3"}, {2, 0, "E-3"},   {3, 0, "CH-3"},       {4, 0, ""},       {5, 0, "U-3"},
        {6, 0, "Ret-3"},    {7, 0, "Acu-3"}, {8, 0, "Ap-3"},       {9, 0, ""},       {10, 1, nudo + " 3"},
        {10, 2, "E-3"},     {10, 4, ""},     {10, 3, ""},
    };
    for (const auto& c : casos) {
        gNumNudosDibujo = 1;
        gClaseNudo[1] = static_cast<std::int16_t>(c.clase);
        gNroNudoEnClase[1] = 3;
        // The two earlier network nodes are plain, so no final node is skipped and the third keeps
        // the visible number 3.
        gTipoNudoRed(0, 1) = gTipoNudoRed(0, 2) = 1;
        gTipoNudoRed(0, 3) = static_cast<std::int16_t>(c.tipoRed);
        EXPECT_EQ(fNombreNuevoNudo(1), c.nombre) << "clase " << c.clase << " tipo " << c.tipoRed;
    }
}

TEST_F(PruebaVelk, NudoDeRedNuevoSeNumeraSinLosNudosFinales) {
    // Six network nodes, the second and fourth final nodes from a stored drawing.
    for (long m = 1; m <= 6; ++m) gTipoNudoRed(0, m) = (m == 2 || m == 4) ? 4 : 1;
    gNumNudosDibujo = 1;
    gClaseNudo[1] = 10;
    gNroNudoEnClase[1] = 6;
    // Two final nodes come before node 6, so it shows as 6 - 2 = 4.
    EXPECT_EQ(fNumeroVisibleNudoRed(6), 4);
    EXPECT_EQ(fNombreNuevoNudo(1), fTexto(1022) + " 4");
    gTipoNudoRed(0, 6) = 2;
    EXPECT_EQ(fNombreNuevoNudo(1), "E-4");
    // Only node 2 is skipped before node 3, which gives 3 - 1 = 2.
    EXPECT_EQ(fNumeroVisibleNudoRed(3), 2);
}

TEST_F(PruebaVelk, NombresDeLineasNuevasYPegadas) {
    // The expected name in each mode; an empty one means that no name is proposed. Class 10 is the
    // only row where the modes differ.
    struct Caso {
        int clase;
        std::string sim, opti;
    };
    const std::vector<Caso> casos = {
        {1, "C1-7", "C1-7"}, {2, "C2-7", "C2-7"},   {3, "C3-7", "C3-7"}, {4, "C4-7", "C4-7"},
        {5, "C5-7", "C5-7"}, {6, "", ""},           {7, "Rec-7", "Rec-7"}, {8, "BA-7", "BA-7"},
        {9, "", ""},         {10, "T-7", ""},       {11, "", ""},        {12, "", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(fNombreNuevoLinea(static_cast<std::int16_t>(c.clase), 7, "Sim"), c.sim) << c.clase;
        EXPECT_EQ(fNombreNuevoLinea(static_cast<std::int16_t>(c.clase), 7, "Opti"), c.opti) << c.clase;
    }
    EXPECT_EQ(fNombreNuevoLinea(10, 12, "Sim"), "T-12");
    EXPECT_EQ(fNombrePegado("CH-2"), "Copia de CH-2");
}

}  // namespace
}  // namespace velk
