/*
 * Checks that changing a drawn conduit's type moves its record from one type's table to another
 * while the drawn line keeps its index and nodes. The record goes to the end of the new table, the
 * later records of the old one close the gap, and the line numbers, the selection and the economic
 * coefficients have to follow. The tests draw a chain of conduits, change one and read the global
 * tables.
 */
#include <gtest/gtest.h>

#include "core/case/dibujo.h"
#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::fColocarNudoPrueba;
using prueba::fTrazarLineaPrueba;
using prueba::PruebaVelk;

TEST_F(PruebaVelk, CambiarTipoDeConduccion) {
    long n[6];
    for (int i = 0; i < 6; ++i) n[i] = fColocarNudoPrueba(10, i * 100.0, 0);
    fTrazarLineaPrueba(n[0], n[1], 1);
    fTrazarLineaPrueba(n[1], n[2], 1);
    fTrazarLineaPrueba(n[2], n[3], 1);
    fTrazarLineaPrueba(n[3], n[4], 3);
    fTrazarLineaPrueba(n[4], n[5], 3);
    // This refers to the place, not to the conduit: after the change gCondu1[2] holds C1-3, so the
    // moved data is read from gCondu3[3].
    tCondu1& c = gCondu1[2];
    c.prioridad = 3;
    c.falloAdmisible = 2.5;
    c.volMaxAnual = 99;
    c.indicadorAlarma = 1;
    c.volMaxMes[4] = 8;
    pSeleccionar(1, 2);
    EXPECT_TRUE(pCambiarTipoCondu(2, 3));
    EXPECT_EQ(gNumCondu1, 2);
    EXPECT_EQ(gCondu1[2].nombre, "C1-3");
    EXPECT_EQ(gNroLineaEnClase[3], 2);
    EXPECT_EQ(gNumCondu3, 3);
    EXPECT_EQ(gClaseLinea[2], 3);
    EXPECT_EQ(gNroLineaEnClase[2], 3);
    const tCondu3& t = gCondu3[3];
    EXPECT_EQ(t.nombre, "C1-2");
    EXPECT_EQ(t.prioridad, 3);
    EXPECT_EQ(t.falloAdmisible, 2.5);
    EXPECT_EQ(t.volMaxMes[4], 8.0);
    EXPECT_EQ(t.acuiferoInfiltracion, 0);
    EXPECT_EQ(fSeleccion(), (ElementoDibujo{1, 3, 3}));
    EXPECT_EQ(gMzInciLineasDibujo(1, 2), n[1]);
    // A type-5 conduit becomes type 4 with 1000 as the monthly maximum.
    gCondu3[3].volMaxMes[4] = 1;
    EXPECT_TRUE(pCambiarTipoCondu(2, 5));
    gCondu5[1].cotaInicial = 12;
    EXPECT_TRUE(pCambiarTipoCondu(2, 4));
    EXPECT_EQ(gCondu4[1].cotaInicial, 12.0);
    EXPECT_EQ(gCondu4[1].volMaxMes[4], 1000.0);
    EXPECT_EQ(gCondu4[1].prioridad, 0);
    // A conduit changed to its own type becomes the last of its type.
    EXPECT_TRUE(pCambiarTipoCondu(1, 1));
    EXPECT_EQ(gNroLineaEnClase[1], 2);
    EXPECT_EQ(gNroLineaEnClase[3], 1);
    EXPECT_EQ(gCondu1[1].nombre, "C1-3");
    EXPECT_EQ(gCondu1[2].nombre, "C1-1");
    gModo = "Opti";
    EXPECT_FALSE(pCambiarTipoCondu(2, 1));
}

// The economic functions follow the changed conduit and the one after it.
TEST_F(PruebaVelk, CambiarTipoLlevaLasFunciones) {
    long n[4];
    for (int i = 0; i < 4; ++i) n[i] = fColocarNudoPrueba(10, i * 100.0, 0);
    for (int i = 0; i < 3; ++i) fTrazarLineaPrueba(n[i], n[i + 1], 2);
    gCondu2[2].falloAdmisible = 12.5;
    gCondu2[2].coefInfiltracion[1] = 0.3;
    pListaDesdeRegistros();
    pDimensionarEco();
    gTablasEco.gEcoCargado = true;
    auto eco = [](std::int16_t clase, std::int16_t numero) -> double& {
        // The position is looked up on every call because each change shifts the list. A missing
        // element fails the test but still yields a valid reference, to row 1.
        const std::int16_t p = fPosicionEnLista(clase, numero);
        EXPECT_GT(p, 0) << clase << " " << numero;
        return gCoefEco(p < 1 ? 1 : p, 1, 1);
    };
    eco(3, 2) = 22;
    eco(3, 3) = 33;
    EXPECT_TRUE(pCambiarTipoCondu(2, 1));
    EXPECT_EQ(gCondu1[1].falloAdmisible, 12.5);  // a fraction stays
    // The list class is one above the conduit type here: 22 moves from class 3 number 2 to class 2
    // number 1, and 33 moves up to number 2.
    EXPECT_EQ(eco(2, 1), 22);
    EXPECT_EQ(eco(3, 2), 33);
    EXPECT_EQ(gNroLineaEnClase[3], 2);
    // Back to type 2: the infiltration coefficients are gone.
    EXPECT_TRUE(pCambiarTipoCondu(2, 2));
    EXPECT_EQ(gCondu2[3].coefInfiltracion[1], 0);
    EXPECT_EQ(eco(3, 3), 22);
    EXPECT_EQ(gModificado, -1);
}

}  // namespace
}  // namespace velk
