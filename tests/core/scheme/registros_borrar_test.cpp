/*
 * Checks what happens to the case's records when a drawn element is deleted. pBorrarElementosFIS
 * takes a position in the drawing and 2 for a node or 1 for a line, finds the record through the
 * class and the number within it, closes the gap in the table and corrects the references held
 * elsewhere. The tests fill the drawing and the tables, queue any answer in interaccion before the
 * call, and then read the tables and the messages shown. The copy functions and
 * pQuitarIndicadorAlarma are also tested on their own.
 */
#include <gtest/gtest.h>

#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/registros_borrar.h"
#include "core/session/reiniciar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Drawn nodes of the given classes, numbered within their classes in order.
void pNudos(std::initializer_list<int> clases) {
    // Nodes are added after those already drawn, so the helper can be called repeatedly. With {8,
    // 8, 8, 3, 3} the drawn node 4 is number 1 of class 3. For class 10 the caller still has to
    // set gTipoNudoRed.
    for (int c : clases) {
        const long n = ++gNumNudosDibujo;
        gClaseNudo[n] = static_cast<std::int16_t>(c);
        gNroNudoEnClase[n] = ++gNumNudosPorClase[c];
    }
}

// Fills records 1 to n with the names R1, R2 and so on, so that a moved record can be recognised
// by its name.
void pRetornos(int n) {
    gNumRetornos = static_cast<std::int16_t>(n);
    gRetornos.redim(n);
    for (int i = 1; i <= n; ++i) gRetornos[i].nombre = "R" + std::to_string(i);
}

TEST_F(PruebaVelk, BorrarElUltimoNoMueveNada) {
    pNudos({3, 3, 3});
    gNumCentrales = 3;
    gCentrales.redim(3);
    for (int i = 1; i <= 3; ++i) gCentrales[i].nombre = "CH" + std::to_string(i);
    EXPECT_TRUE(pBorrarElementosFIS(3, 2));
    EXPECT_EQ(gNumCentrales, 2);
    EXPECT_EQ(gCentrales[2].nombre, "CH2");
    EXPECT_EQ(gCentrales[3].nombre, "CH3");  // stays beyond the count
    // Deleting a plant asks nothing, so no answer was queued.
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(PruebaVelk, BorrarRetornoRenumeraLasTomas) {
    pNudos({6, 6, 6, 6});
    pRetornos(4);
    gNumUsos = 2;
    gUsos.redim(2);
    gUsos[1].numTomas = 2;
    gUsos[1].tomas[1].retorno = 2;
    gUsos[1].tomas[2].retorno = 3;
    gUsos[2].numTomas = 1;
    gUsos[2].tomas[1].retorno = 4;
    // The flat list in another order than the demands'.
    gNumTomas = 3;
    gTomas.redim(3);
    gTomas[1].retorno = 4;
    gTomas[2].retorno = 2;
    gTomas[3].retorno = 3;
    // The answer has to be queued before the call, because deleting a return asks for
    // confirmation.
    interaccion.respuestas.push_back(Respuesta::Si);
    EXPECT_TRUE(pBorrarElementosFIS(2, 2));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1740) + "\r" + fTexto(1741));
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(gNumRetornos, 3);
    EXPECT_EQ(gRetornos[2].nombre, "R3");
    EXPECT_EQ(gRetornos[3].nombre, "R4");
    // Return 2 is gone, so a reference to it becomes 0, while 3 becomes 2 and 4 becomes 3. The
    // same rule must hold in the demands' own intakes and in the flat list, or the two would
    // disagree.
    EXPECT_EQ(gUsos[1].tomas[1].retorno, 0);
    EXPECT_EQ(gUsos[1].tomas[2].retorno, 2);
    EXPECT_EQ(gUsos[2].tomas[1].retorno, 3);
    EXPECT_EQ(gTomas[1].retorno, 3);
    EXPECT_EQ(gTomas[2].retorno, 0);
    EXPECT_EQ(gTomas[3].retorno, 2);
}

TEST_F(PruebaVelk, BorrarAcuiferoLimpiaLasReferencias) {
    pNudos({7, 7, 7});
    gNumAcuiferos = 3;
    gAcuiferos.redim(3);
    for (int i = 1; i <= 3; ++i) {
        gAcuiferos[i].nombre = "A" + std::to_string(i);
        // Only aquifer 1 is of type 1. It is the one deleted, so the records that have to move are
        // both of type 2, which can be copied.
        gAcuiferos[i].tipo = static_cast<std::int16_t>(i == 1 ? 1 : 2);
        gAcuiferos[i].numCeldas = static_cast<std::int16_t>(i);
        gAcuiferos[i].autovalores[i] = 0.5 * i;
    }
    // Copied before the delete, since record 2 will have moved to place 1 by the time of the
    // comparison.
    const tAcuifero segundo = gAcuiferos[2];
    gNumUsos = 5;
    gUsos.redim(5);
    // The last of five demands, so the correction has to reach the end of the table.
    tUso& u = gUsos[5];
    u.acuiferoBombeo = 1;
    u.accionBombeo = 3;
    u.parametroBombeo = 2;
    u.umbralBombeo = 10.5;
    u.volMaxBombeo = 7.5;
    gNumEmbalses = 1;
    gEmbalses.redim(1);
    gEmbalses[1].acuiferoInfiltracion = 3;
    gEmbalses[1].accionInfiltracion = 4;
    gNumCondu3 = 1;
    gCondu3.redim(1);
    gCondu3[1].acuiferoInfiltracion = 1;
    gCondu3[1].parametroControl = 9;
    interaccion.respuestas.push_back(Respuesta::Si);
    EXPECT_TRUE(pBorrarElementosFIS(1, 2));
    // The pumping aquifer was the one deleted: the number becomes 0 and the fields that went with
    // it are cleared too.
    EXPECT_EQ(u.acuiferoBombeo, 0);
    EXPECT_EQ(u.accionBombeo, 0);
    EXPECT_EQ(u.parametroBombeo, 0);
    EXPECT_EQ(u.umbralBombeo, 0.0);
    EXPECT_EQ(u.volMaxBombeo, 0.0);
    // Aquifer 3 survives as number 2, so only the number changes and the action stays at 4.
    EXPECT_EQ(gEmbalses[1].acuiferoInfiltracion, 2);
    EXPECT_EQ(gEmbalses[1].accionInfiltracion, 4);
    EXPECT_EQ(gCondu3[1].acuiferoInfiltracion, 0);
    EXPECT_EQ(gCondu3[1].parametroControl, 0);
    // Whole records move.
    EXPECT_EQ(gNumAcuiferos, 2);
    EXPECT_EQ(gAcuiferos[1], segundo);
}

// A delete whose move the copy refuses (a later eigenvalue aquifer, a demand of an
// optimisation case other than the last) says so once and changes nothing.
TEST_F(PruebaVelk, BorradoQueElCopiadoRechazaNoCambiaNada) {
    // One delete of the record numbered borrado among three; tipoSiguiente is the type given to
    // aquifer 3.
    struct Caso {
        int clase;
        const char* modo;
        int borrado;
        int tipoSiguiente;
        const char* mensaje;  // nullptr: deleted
    };
    // A refusal needs a record that would have to move, so deleting the third of three passes even
    // with an aquifer of type 1 or in "Opti". When aquifer 1 is deleted, record 2 could be copied
    // and only record 3 could not; the refusal therefore has to come before the first move, or the
    // tables would be left half shifted.
    for (const Caso& c : {Caso{7, "Sim", 1, 1, "Acuífero de autovalores no implementado."},
                          Caso{7, "Sim", 2, 1, "Acuífero de autovalores no implementado."},
                          Caso{7, "Sim", 1, 2, nullptr}, Caso{7, "Sim", 3, 1, nullptr},
                          Caso{5, "Opti", 1, 0, "pCopiarUso Opti Stop"},
                          Caso{5, "Opti", 2, 0, "pCopiarUso Opti Stop"}, Caso{5, "Opti", 3, 0, nullptr},
                          Caso{5, "Sim", 1, 0, nullptr}}) {
        SCOPED_TRACE(std::to_string(c.clase) + c.modo + std::to_string(c.borrado));
        // The tables are global, so each row starts from an emptied case and an empty list of
        // messages.
        pReiniciarCaso();
        interaccion.mostrados.clear();
        gModo = c.modo;
        pNudos({c.clase, c.clase, c.clase});
        // Both tables are filled whichever class is deleted, so a refusal can be checked against
        // the two of them.
        gNumAcuiferos = gNumUsos = 3;
        gAcuiferos.redim(3);
        gUsos.redim(3);
        for (int i = 1; i <= 3; ++i) {
            gAcuiferos[i].nombre = gUsos[i].nombre = "E" + std::to_string(i);
            gAcuiferos[i].tipo = 2;
        }
        gAcuiferos[3].tipo = static_cast<std::int16_t>(c.tipoSiguiente);
        if (c.clase == 7) interaccion.respuestas.push_back(Respuesta::Si);
        const TablasCaso antes = gTablasCaso;
        EXPECT_EQ(pBorrarElementosFIS(c.borrado, 2), c.mensaje == nullptr);
        if (c.mensaje == nullptr) {
            EXPECT_EQ(c.clase == 7 ? gNumAcuiferos : gNumUsos, 2);
            continue;
        }
        // An aquifer first shows its confirmation and then the refusal; a demand shows the refusal
        // alone.
        ASSERT_EQ(interaccion.mostrados.size(), c.clase == 7 ? 2u : 1u);
        EXPECT_EQ(interaccion.mostrados.back().texto, c.mensaje);
        EXPECT_EQ(gNumAcuiferos, 3);
        EXPECT_EQ(gNumUsos, 3);
        EXPECT_EQ(gAcuiferos, antes.gAcuiferos);
        EXPECT_EQ(gUsos, antes.gUsos);
    }
}

TEST_F(PruebaVelk, NoALaConfirmacionNoCambiaNada) {
    pNudos({6, 6});
    pRetornos(2);
    gNumUsos = 1;
    gUsos.redim(1);
    gUsos[1].numTomas = 1;
    // The demand refers to return 2, which would become 1 after the delete, so a renumbering done
    // before the answer would show up in gUsos.
    gUsos[1].tomas[1].retorno = 2;
    const TablasCaso antes = gTablasCaso;
    interaccion.respuestas.push_back(Respuesta::No);
    EXPECT_FALSE(pBorrarElementosFIS(1, 2));
    EXPECT_EQ(gNumRetornos, antes.gNumRetornos);
    EXPECT_EQ(gRetornos, antes.gRetornos);
    EXPECT_EQ(gUsos, antes.gUsos);
}

TEST_F(PruebaVelk, NudosDeRedPreguntanSoloEnSimulacion) {
    for (const char* modo : {"Sim", "Opti"}) {
        pReiniciarCaso();
        // Clears the messages of the previous mode, since their number is compared below.
        interaccion.pLimpiar();
        gModo = modo;
        pNudos({10, 10});
        gTipoNudoRed(0, 1) = 1;
        gTipoNudoRed(0, 2) = 2;
        gNumNudos = 1;
        gNumEmbalses = 1;
        gNumNudosModelo = 2;
        gEmbalses.redim(1);
        gEmbalseDeNudo.redim(2);
        gEmbalseDeNudo[2] = 1;
        EXPECT_TRUE(pBorrarElementosFIS(2, 2));
        EXPECT_TRUE(pBorrarElementosFIS(1, 2));
        // One question for each of the two deletes in simulation and none in optimisation. No
        // answer was queued, and the fixture's reply still lets the deletes go on.
        EXPECT_EQ(interaccion.mostrados.size(), std::string(modo) == "Sim" ? 2u : 0u) << modo;
        EXPECT_EQ(gNumEmbalses, 0);
        EXPECT_EQ(gNumNudos, 0);
    }
}

TEST_F(PruebaVelk, NudoFinalSoloSeBorraEnOptimizacion) {
    pNudos({10});
    gTipoNudoRed(0, 1) = 4;
    gNumNudos = 1;
    // Outside optimisation a final node, kind 4, is refused with a message; the same call succeeds
    // once the mode is "Opti".
    EXPECT_FALSE(pBorrarElementosFIS(1, 2));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "pBorrarElementosFIS Stop");
    gModo = "Opti";
    EXPECT_TRUE(pBorrarElementosFIS(1, 2));
    EXPECT_EQ(gNumNudos, 0);
}

TEST_F(PruebaVelk, BorrarUnNudoDeRedMueveLosNudosModeloConUnNudoFinalAntes) {
    // Network nodes final, plain, reservoir: the reservoir is model node 2 and spills
    // into the plain node, model node 1. Deleting the plain node makes the reservoir
    // model node 1; deleting the final node (optimisation only) moves no model node.
    struct Caso {
        const char* modo;
        long borrado;
        std::int16_t nudo, vertido;
    };
    for (const Caso& c : {Caso{"Sim", 2, 1, 0}, Caso{"Opti", 1, 2, 1}}) {
        SCOPED_TRACE(c.modo);
        pReiniciarCaso();
        gModo = c.modo;
        pNudos({10, 10, 10});
        gTipoNudoRed(0, 1) = 4;
        gTipoNudoRed(0, 2) = 1;
        gTipoNudoRed(0, 3) = 2;
        gNumNudos = gNumEmbalses = gNumNudosFinales = 1;
        gNumNudosModelo = 2;
        gEmbalses.redim(1);
        gEmbalses[1].nudo = 2;
        gEmbalses[1].nudoVertido = 1;
        gEmbalseDeNudo.redim(3);
        gEmbalseDeNudo[2] = 1;
        if (gModo == "Sim") interaccion.respuestas.push_back(Respuesta::Si);  // the relations' question
        EXPECT_TRUE(pBorrarElementosFIS(c.borrado, 2));
        EXPECT_EQ(gEmbalses[1].nudo, c.nudo);
        // In "Sim" the spill's target itself is deleted and the reference becomes 0; in "Opti" it
        // is still model node 1.
        EXPECT_EQ(gEmbalses[1].nudoVertido, c.vertido);
        EXPECT_EQ(gEmbalseDeNudo[c.nudo], 1);
        // c.nudo is 1 or 2, so 3 - c.nudo is the other model node, which must not keep a
        // reservoir.
        EXPECT_EQ(gEmbalseDeNudo[3 - c.nudo], 0);
    }
}

TEST_F(PruebaVelk, BorrarUsoMueveRegistrosEnteros) {
    gModo = "Sim";
    pNudos({5, 5, 5});
    gNumUsos = 3;
    gUsos.redim(3);
    gDemandaMensual.redim(3, 12);
    for (int i = 1; i <= 3; ++i) {
        gUsos[i].nombre = "U" + std::to_string(i);
        gDemandaMensual(i, 1) = i * 10.0;
    }
    // Called once the demand count is set and before the risk tables are written.
    pDimensionarRiesgo();
    for (int i = 1; i <= 3; ++i) {
        // Each demand gets values of its own, so a row left behind or moved to the wrong place
        // shows.
        gCoefRestUso[i] = 0.1 * i;
        gVolNivelesUso(i, 2) = static_cast<std::int16_t>(i);
        gProbNivelesUso(i, 4) = static_cast<std::int16_t>(10 * i);
        gUsos[i].retornoOpt = static_cast<std::int16_t>(i);
        gUsos[i].coefRetornoOpt = 0.5 * i;
        gUsos[i].nudoTomaOpt = static_cast<std::int16_t>(i + 3);
    }
    EXPECT_TRUE(pBorrarElementosFIS(1, 2));
    EXPECT_EQ(gNumUsos, 2);
    EXPECT_EQ(gUsos[1].nombre, "U2");
    EXPECT_EQ(gDemandaMensual(1, 1), 20.0);
    EXPECT_EQ(gDemandaMensual(2, 1), 30.0);
    // What other tables keep of each demand moves with it.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_DOUBLE_EQ(gCoefRestUso[i], 0.1 * (i + 1)) << i;
        EXPECT_EQ(gVolNivelesUso(i, 2), i + 1) << i;
        EXPECT_EQ(gProbNivelesUso(i, 4), 10 * (i + 1)) << i;
        EXPECT_EQ(gUsos[i].retornoOpt, i + 1) << i;
        EXPECT_DOUBLE_EQ(gUsos[i].coefRetornoOpt, 0.5 * (i + 1)) << i;
        // Record i now holds what was demand i + 1, stored as (i + 1) + 3. The value itself is not
        // renumbered, because no node was deleted.
        EXPECT_EQ(gUsos[i].nudoTomaOpt, i + 4) << i;
    }
}

TEST_F(PruebaVelk, BorrarRetornoEnOptimizacionRenumeraLosRetornosDeLosUsos) {
    gModo = "Opti";
    pNudos({6, 6, 6, 6});
    pRetornos(4);
    gNumUsos = 4;
    gUsos.redim(4);
    // Demand 1 keeps no return, so 0 must stay 0 and not be shifted to -1.
    for (int i = 2; i <= 4; ++i) gUsos[i].retornoOpt = static_cast<std::int16_t>(i);
    interaccion.respuestas.push_back(Respuesta::Si);
    EXPECT_TRUE(pBorrarElementosFIS(2, 2));
    EXPECT_EQ(gNumRetornos, 3);
    // Deleting return 2 turns 2 into 0, 3 into 2 and 4 into 3. The first element only fills index
    // 0, as the demands count from 1.
    const std::int16_t esperados[] = {0, 0, 0, 2, 3};
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(gUsos[i].retornoOpt, esperados[i]) << i;
}

TEST_F(PruebaVelk, BorrarAportacionOCentralMueveLoQueOtrasTablasGuardan) {
    for (const char* modo : {"Opti", "Sim"}) {
        pReiniciarCaso();
        gModo = modo;
        pNudos({8, 8, 8, 3, 3});
        gNumAportaciones = 3;
        gAportaciones.redim(3);
        for (int i = 1; i <= 3; ++i) gArchivosPrn[gAportacionesReservadas + i] = "S" + std::to_string(i) + ".apo";
        gNumCentrales = 2;
        gCentrales.redim(2);
        pDimensionarRiesgo();
        gValorRiesgoCentral[1] = 1.5;
        gValorRiesgoCentral[2] = 2.5;
        EXPECT_TRUE(pBorrarElementosFIS(1, 2));
        // Drawn node 4 is still the first plant after the previous delete: the call changes the
        // records and leaves the positions in the drawing as they were.
        EXPECT_TRUE(pBorrarElementosFIS(4, 2));
        EXPECT_EQ(gNumAportaciones, 2);
        // The series files are the inflows' own only in an optimisation case.
        const bool opti = std::string(modo) == "Opti";
        // In simulation these slots do not follow the inflows, so S1.apo stays first although
        // inflow 1 was deleted.
        EXPECT_EQ(gArchivosPrn[gAportacionesReservadas + 1], opti ? "S2.apo" : "S1.apo") << modo;
        EXPECT_EQ(gArchivosPrn[gAportacionesReservadas + 2], opti ? "S3.apo" : "S2.apo") << modo;
        EXPECT_EQ(gNumCentrales, 1);
        EXPECT_DOUBLE_EQ(gValorRiesgoCentral[1], 2.5) << modo;
    }
}

TEST_F(PruebaVelk, BorrarTomaMueveLaListaPlana) {
    gNumLineasDibujo = 3;
    for (long l = 1; l <= 3; ++l) {
        // Lines of class 10 are the intakes, and their number within the class is the index in
        // gTomas.
        gClaseLinea[l] = 10;
        gNroLineaEnClase[l] = static_cast<std::int16_t>(l);
    }
    gNumTomas = 3;
    gTomas.redim(3);
    for (int i = 1; i <= 3; ++i) {
        gTomas[i].nombre = "T" + std::to_string(i);
        gTomas[i].coefRestriccion = i;
    }
    // The second argument is 1 here, so the 2 is the position of a drawn line.
    EXPECT_TRUE(pBorrarElementosFIS(2, 1));
    EXPECT_EQ(gNumTomas, 2);
    EXPECT_EQ(gTomas[2].nombre, "T3");
    EXPECT_EQ(gTomas[2].coefRestriccion, 3.0);
}

TEST_F(PruebaVelk, LineasSinRegistroNoCambianNada) {
    // These line classes have no record of their own: the delete succeeds and the counts stay the
    // same.
    for (std::int16_t c : {6, 9, 11, 12}) {
        gNumLineasDibujo = 1;
        gClaseLinea[1] = c;
        gNroLineaEnClase[1] = 1;
        const TablasCaso antes = gTablasCaso;
        EXPECT_TRUE(pBorrarElementosFIS(1, 1));
        EXPECT_EQ(gTablasCaso.gNumCondu1, antes.gNumCondu1);
        EXPECT_EQ(gTablasCaso.gNumTomas, antes.gNumTomas);
    }
}

TEST_F(PruebaVelk, CopiarHastaLaCuentaMasUno) {
    gNumCondu4 = 2;
    gCondu4.redim(2);
    gCondu4[1].nombre = "C4-1";
    gCondu4[1].numPuntos = 3;
    gCondu4[1].embalseInicial = 2;
    // The target may be one past the count, which adds a record: with two conduits, 3 is accepted
    // and the count grows to 3. A target of 5 is refused with a message.
    EXPECT_TRUE(pCopiarCondu4(1, 3));
    EXPECT_EQ(gNumCondu4, 3);
    EXPECT_EQ(gCondu4[3], gCondu4[1]);  // whole record, the reservoirs too
    EXPECT_FALSE(pCopiarCondu4(1, 5));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "La conducción 4 no puede tener el número pretendido.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));
    EXPECT_EQ(gNumCondu4, 3);
    // No reservoir exists in this test, so 2 is already more than one past the count.
    EXPECT_FALSE(pCopiarEmbalse(1, 2));
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1578));
}

TEST_F(PruebaVelk, QuitarIndicadorRenumeraSusReferencias) {
    gNumIndicadores = 3;
    gIndicadoresAlarma.redim(3);
    for (int i = 1; i <= 3; ++i) gIndicadoresAlarma[i].nombre = "I" + std::to_string(i);
    gNumCondu1 = 1;
    gCondu1.redim(1);
    gCondu1[1].indicadorAlarma = 3;
    gNumCentrales = 1;
    gCentrales.redim(1);
    gCentrales[1].indicadorAlarma = 2;
    pQuitarIndicadorAlarma(2);
    EXPECT_EQ(gNumIndicadores, 2);
    EXPECT_EQ(gIndicadoresAlarma[2].nombre, "I3");
    // Indicator 3 is now number 2 and the conduit follows it; the plant pointed at the removed one
    // and is left with 0.
    EXPECT_EQ(gCondu1[1].indicadorAlarma, 2);
    EXPECT_EQ(gCentrales[1].indicadorAlarma, 0);
}

TEST_F(PruebaVelk, BorrarEmbalseLoQuitaDeLosIndicadores) {
    // Network nodes: reservoirs 1, 2 and 3.
    for (int i = 1; i <= 3; ++i) {
        pNudos({10});
        gTipoNudoRed(0, i) = 2;
    }
    gNumEmbalses = gNumNudosModelo = 3;
    gEmbalses.redim(3);
    gEmbalseDeNudo.redim(3);
    // Each model node holds the reservoir of the same number, so after the delete node 2 must hold
    // the former reservoir 3 under its new number 2.
    for (int i = 1; i <= 3; ++i) gEmbalseDeNudo[i] = static_cast<std::int16_t>(i);
    gNumIndicadores = 1;
    gIndicadoresAlarma.redim(1);
    tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    ind.embalses.redim(3);
    ind.numEmbalses = 3;
    // The list runs 3, 2, 1 to put the deleted reservoir in the middle. Removing it closes the gap
    // and renumbers 3 as 2, which leaves 2, 1.
    ind.embalses[1] = 3;
    ind.embalses[2] = 2;
    ind.embalses[3] = 1;
    // Reservoir numbers held by plants and conduits of types 4 and 5.
    gNumCentrales = 2;
    gCentrales.redim(2);
    gCentrales[1].embalseToma = 3;
    gCentrales[2].embalseToma = 2;
    gNumCondu4 = 1;
    gCondu4.redim(1);
    gCondu4[1].embalseInicial = 1;
    gCondu4[1].embalseFinal = 3;
    gNumCondu5 = 1;
    gCondu5.redim(1);
    gCondu5[1].embalseInicial = 2;
    gCondu5[1].embalseFinal = 3;
    // Risk data of each reservoir.
    pDimensionarRiesgo();
    for (int i = 1; i <= 3; ++i) {
        gNumIntervalosEmb[i] = static_cast<std::int16_t>(i);
        gIntervalosEmb(i, 1) = static_cast<std::int16_t>(10 * i);
        gNivelesRiesgoEmb(i, 9) = static_cast<std::int16_t>(20 * i);
        gVolIniRiesgo[i] = 1.5 * i;
    }
    EXPECT_TRUE(pBorrarElementosFIS(2, 2));
    EXPECT_EQ(gNumEmbalses, 2);
    EXPECT_EQ(ind.numEmbalses, 2);
    EXPECT_EQ(ind.embalses[1], 2);
    EXPECT_EQ(ind.embalses[2], 1);
    EXPECT_EQ(gEmbalseDeNudo[2], 2);
    // The rule for references applies to plants and conduits alike: 3 becomes 2, the deleted 2
    // becomes 0 and 1 stays.
    EXPECT_EQ(gCentrales[1].embalseToma, 2);
    EXPECT_EQ(gCentrales[2].embalseToma, 0);
    EXPECT_EQ(gCondu4[1].embalseInicial, 1);
    EXPECT_EQ(gCondu4[1].embalseFinal, 2);
    EXPECT_EQ(gCondu5[1].embalseInicial, 0);
    EXPECT_EQ(gCondu5[1].embalseFinal, 2);
    // Row 2 now holds the risk data of the former reservoir 3, such as 10 * 3 = 30 and 1.5 * 3 =
    // 4.5, while row 1, before the deleted one, does not move.
    EXPECT_EQ(gNumIntervalosEmb[2], 3);
    EXPECT_EQ(gIntervalosEmb(2, 1), 30);
    EXPECT_EQ(gNivelesRiesgoEmb(2, 9), 60);
    EXPECT_DOUBLE_EQ(gVolIniRiesgo[2], 4.5);
    EXPECT_EQ(gNumIntervalosEmb[1], 1);
}

}  // namespace
}  // namespace velk
