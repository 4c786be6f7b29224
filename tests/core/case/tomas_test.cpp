#include <gtest/gtest.h>

#include <iterator>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

void pDosUsos() {
    gNumUsos = 2;
    pDimensionarElementos();
    gUsos[1].numTomas = 2;
    gUsos[2].numTomas = 1;
    for (long d = 1; d <= 2; ++d)
        for (long k = 1; k <= gUsos[d].numTomas; ++k) {
            gUsos[d].tomas[k].nombre = "T" + std::to_string(d) + std::to_string(k);
            gUsos[d].tomas[k].nudoToma = static_cast<std::int16_t>(10 * d + k);
            gUsos[d].tomas[k].volMes[12] = static_cast<double>(d + k);
        }
    gNumTomas = 3;
}

TEST_F(PruebaVelk, CopiasDeTomasEntreUsosYLista) {
    // A case with no demands copies nothing.
    gModo = "Sim";
    pTomasMatrizALista();
    pListarTomas();
    pTomasAUsos();
    EXPECT_EQ(gTomas.ultimo(), 0);

    pDosUsos();
    pListarTomas();
    ASSERT_EQ(gTomas.ultimo(), 3);
    EXPECT_EQ(gTomas[3].uso, 2);
    EXPECT_EQ(gTomas[3].posicionEnUso, 1);
    EXPECT_EQ(gTomas[2].nombre, "T12");
    EXPECT_EQ(gTomas[2].volMes[12], 3);

    // Edited in the list, back into the records as a save does; an entry for intake 4
    // of demand 1 raises its count; an unassigned entry in the middle that no line
    // draws leaves the list, and the intakes after it move up a place.
    gTomas[1].nudoToma = 99;
    gTomas.redimPreservar(5);
    gTomas[4] = tToma{};
    gTomas[5].uso = 1;
    gTomas[5].posicionEnUso = 4;
    gTomas[5].nombre = "T14";
    gNumTomas = 5;
    pTomasAUsos();
    EXPECT_EQ(gUsos[1].tomas[1].nudoToma, 99);
    EXPECT_EQ(gUsos[1].numTomas, 4);
    EXPECT_EQ(gUsos[1].tomas[4].nombre, "T14");
    EXPECT_EQ(gNumTomas, 4);
    EXPECT_EQ(gTomas[4].nombre, "T14");
    EXPECT_EQ(gTomas[3].nombre, "T21");

    gUsos[2].tomas[1].nombre = "Nueva";
    pTomasMatrizALista();
    EXPECT_EQ(gTomas[3].nombre, "Nueva");
    EXPECT_EQ(gTomas[3].uso, 2);
}

// A drawn intake line names its entry of the flat list by its number, and the entry
// its demand and position: the list in the order the lines were drawn (T21 of demand
// 2 before T12 of demand 1), a pasted line on no demand yet, an entry whose position
// the demand no longer has, and a number past the list.
TEST_F(PruebaVelk, TomaDeLineaYLineaDeToma) {
    pDosUsos();
    struct Entrada {
        std::int16_t uso, posicion;
    };
    const Entrada entradas[] = {{1, 1}, {2, 1}, {1, 2}, {0, 0}, {1, 3}};
    gNumTomas = 5;
    gTomas.redim(5);
    for (long n = 1; n <= 5; ++n) {
        gTomas[n].uso = entradas[n - 1].uso;
        gTomas[n].posicionEnUso = entradas[n - 1].posicion;
    }
    struct Caso {
        std::int16_t clase, numero;
        TomaEnUso toma;
        long orden;
    };
    const Caso casos[] = {
        {10, 1, {1, 1}, 1}, {10, 2, {2, 1}, 3}, {3, 3, {}, 0},  {10, 3, {1, 2}, 2},
        {10, 4, {}, 0},     {10, 5, {}, 0},     {10, 9, {}, 0},
    };
    gNumLineasDibujo = static_cast<std::int32_t>(std::size(casos));
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        gClaseLinea[i] = casos[i - 1].clase;
        gNroLineaEnClase[i] = casos[i - 1].numero;
    }
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        const Caso& c = casos[i - 1];
        const TomaEnUso t = fTomaDeLinea(i);
        EXPECT_EQ(t, c.toma) << "línea " << i;
        EXPECT_EQ(fOrdenDeToma(t.uso, t.posicion), c.orden) << "línea " << i;
        if (c.toma.uso != 0) {
            EXPECT_EQ(fLineaDeToma(c.toma.uso, c.toma.posicion), i) << "línea " << i;
        }
    }
    EXPECT_EQ(fTomaDeLinea(0), TomaEnUso{});
    EXPECT_EQ(fTomaDeLinea(gNumLineasDibujo + 1), TomaEnUso{});
    // Intakes the records do not hold, or hold without a line.
    for (const Entrada& e : {Entrada{2, 2}, Entrada{3, 1}, Entrada{0, 0}, Entrada{1, 0}}) {
        EXPECT_EQ(fLineaDeToma(e.uso, e.posicion), 0) << e.uso << " " << e.posicion;
        EXPECT_EQ(fOrdenDeToma(e.uso, e.posicion), 0) << e.uso << " " << e.posicion;
    }
    gClaseLinea[1] = 3;
    EXPECT_EQ(fLineaDeToma(1, 1), 0);
}

TEST_F(PruebaVelk, ComprobarTomasPorLasEtiquetasDeLasLineas) {
    gNumUsos = 2;
    pDimensionarElementos();
    gUsos[1].numTomas = 2;
    gUsos[1].tomas[1].nombre = "A";
    gUsos[1].tomas[2].nombre = "B";
    gUsos[2].numTomas = 1;
    gUsos[2].tomas[1].nombre = "C";
    gNumTomas = 3;
    gNumLineasDibujo = 3;
    gClaseLinea[1] = 10;
    gEtiqLineaTexto[1] = "A";
    gClaseLinea[2] = 3;
    gEtiqLineaTexto[2] = "C";
    gClaseLinea[3] = 10;
    gEtiqLineaTexto[3] = "C";
    pComprobarTomas();
    EXPECT_EQ(gTomaDeLinea[1], 1);
    EXPECT_EQ(gTomaDeLinea[2], 0);
    EXPECT_EQ(gTomaDeLinea[3], 3);
    EXPECT_TRUE(interaccion.mostrados.empty());
    // "C", the last intake, drawn by no line: an intake a case keeps without its line.
    gClaseLinea[3] = 2;
    pComprobarTomas();
    EXPECT_EQ(gTomaDeLinea[1], 1);
    EXPECT_TRUE(interaccion.mostrados.empty());
    // A line whose name matches no intake is told.
    gClaseLinea[3] = 10;
    gEtiqLineaTexto[3] = "Z";
    pComprobarTomas();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "Problema en la asignación de las tomas.  Controle los valores existentes en el archivo de datos "
              "físicos.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));
}

}  // namespace
}  // namespace velk
