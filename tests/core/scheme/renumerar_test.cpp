/*
 * Checks that renumbering the elements of a class moves their records and rewrites what refers to
 * them by number, so that the drawing still shows the same scheme. An order lists old numbers by
 * new place: with {2, 3, 1} element 2 becomes 1, 3 becomes 2 and 1 becomes 3. The tests set the
 * element counts, size the tables with pDimensionarElementos, fill records and drawing, call a
 * pRenumerar function and read the globals back. Names and labels serve as witnesses: the label of
 * a symbol or line has to match the name of the record that its new number leads to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/renumerar.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// A drawn node at the next index; answers its index.
long fNudo(std::int16_t clase, std::int16_t numero, const std::string& etiqueta) {
    const long i = ++gNumNudosDibujo;
    gClaseNudo[i] = clase;
    gNroNudoEnClase[i] = numero;
    // The position is derived from the index, so node 3 lies at (300, 150). After the rows of the
    // node table are reordered, a test can still tell which row a node came from.
    gCoordNudos(1, i) = 100.0 * i;
    gCoordNudos(2, i) = 50.0 * i;
    gEtiqNudoTexto[i] = etiqueta;
    // The count rises by one whatever number was passed, so a caller can draw just some of a
    // class's elements to build an incomplete drawing.
    ++gNumNudosPorClase[clase];
    return i;
}

// Draws a line at the next index and answers that index. Both nodes must be drawn before, because
// the x coordinates of the line's ends, entries 1 and 11, are copied from them.
long fLinea(std::int16_t clase, std::int16_t numero, long desde, long hasta, const std::string& etiqueta) {
    const long i = ++gNumLineasDibujo;
    gClaseLinea[i] = clase;
    gNroLineaEnClase[i] = numero;
    gMzInciLineasDibujo(1, i) = static_cast<std::int16_t>(desde);
    gMzInciLineasDibujo(2, i) = static_cast<std::int16_t>(hasta);
    gPuntosLineas(1, i) = gCoordNudos(1, desde);
    gPuntosLineas(11, i) = gCoordNudos(1, hasta);
    gEtiqLineaTexto[i] = etiqueta;
    ++gNumLineasPorClase[clase];
    return i;
}

// Turns a list that counts from 0 into an order array that counts from 1: {2, 1} gives o[1] = 2
// and o[2] = 1, so new place 1 takes old element 2.
Arreglo<std::int16_t> fOrden(std::vector<std::int16_t> v) {
    Arreglo<std::int16_t> o(static_cast<long>(v.size()));
    for (std::size_t k = 0; k < v.size(); ++k) o[static_cast<long>(k) + 1] = v[k];
    return o;
}

// Two network nodes (class-10 numbers 1 and 2) that the lines run between.
void pDosNudosRed() {
    gNumNudosModelo = 2;
    gNumNudosRed = 2;
    // These two nodes have to be drawn before any others: the tests pass 1 and 2 as line ends,
    // which is right only while they hold the first two drawing indices.
    fNudo(10, 1, "N1");
    fNudo(10, 2, "N2");
    gTipoNudoRed(0, 1) = 1;
    gTipoNudoRed(0, 2) = 1;
}

// The identity order is a valid order, so the call must succeed without a message and leave the
// tables equal to the copies taken before it.
TEST_F(PruebaVelk, OrdenIdenticoNoCambiaNada) {
    gNumCondu1 = 3;
    gNumCentrales = 2;
    pDimensionarElementos();
    pDosNudosRed();
    for (std::int16_t j = 1; j <= 3; ++j) {
        gCondu1[j].nombre = "C1-" + std::to_string(j);
        gCondu1[j].falloAdmisible = 0.1 * j;
        fLinea(1, j, 1, 2, gCondu1[j].nombre);
    }
    const auto condu = gCondu1;
    const auto lineas = gNroLineaEnClase;
    EXPECT_TRUE(pRenumerarCondu1(3, fOrden({1, 2, 3})));
    EXPECT_EQ(gCondu1, condu);
    EXPECT_EQ(gNroLineaEnClase, lineas);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// A swap of two conduits. The scalar 2.5 and the monthly value 7.25 are samples that show the
// whole record going from 1 to 2, not just its name.
TEST_F(PruebaVelk, DosConduccionesIntercambianRegistrosYLineas) {
    gNumCondu1 = 2;
    pDimensionarElementos();
    pDosNudosRed();
    gCondu1[1].nombre = "C1-1";
    gCondu1[1].falloAdmisible = 2.5;
    gCondu1[1].volMaxMes[3] = 7.25;
    gCondu1[2].nombre = "C1-2";
    gCondu1[2].falloAdmisible = 0.125;
    const long l1 = fLinea(1, 1, 1, 2, "C1-1");
    const long l2 = fLinea(1, 2, 2, 1, "C1-2");
    std::int16_t ultimo = 0;
    // A list entry holds a name, a number and an element type, which is 2 for these conduits.
    // After the swap the numbers still run 1, 2 by place while the names have changed places.
    pAgregarALista(ultimo, "C1-1", 1, 2);
    pAgregarALista(ultimo, "C1-2", 2, 2);

    ASSERT_TRUE(pRenumerarCondu1(2, fOrden({2, 1})));
    EXPECT_EQ(gCondu1[1].nombre, "C1-2");
    EXPECT_DOUBLE_EQ(gCondu1[1].falloAdmisible, 0.125);
    EXPECT_EQ(gCondu1[2].nombre, "C1-1");
    EXPECT_DOUBLE_EQ(gCondu1[2].falloAdmisible, 2.5);
    EXPECT_DOUBLE_EQ(gCondu1[2].volMaxMes[3], 7.25);
    // Each line now carries the other number, and its label still names its record.
    EXPECT_EQ(gNroLineaEnClase[l1], 2);
    EXPECT_EQ(gNroLineaEnClase[l2], 1);
    EXPECT_EQ(gEtiqLineaTexto[l1], gCondu1[gNroLineaEnClase[l1]].nombre);
    EXPECT_EQ(gEtiqLineaTexto[l2], gCondu1[gNroLineaEnClase[l2]].nombre);
    // Nothing on the canvas moved.
    EXPECT_EQ(gMzInciLineasDibujo(1, l1), 1);
    EXPECT_DOUBLE_EQ(gPuntosLineas(1, l1), 100.0);
    // The flat list keeps the class's places, in the new order.
    EXPECT_EQ(gListaElementos[1], (tElementoLista{"C1-2", 1, 2}));
    EXPECT_EQ(gListaElementos[2], (tElementoLista{"C1-1", 2, 2}));
}

// Three plants in a cycle tell an order from its inverse, which a swap of two cannot do. With {2,
// 3, 1} plant 1 goes to 3; an order read the wrong way round would send it to 2.
TEST_F(PruebaVelk, CentralesConSusLineasDeConexion) {
    gNumCentrales = 3;
    gNumEmbalses = 0;
    pDimensionarElementos();
    pDosNudosRed();
    long simbolo[4], entrada[4], salida[4];
    for (std::int16_t c = 1; c <= 3; ++c) {
        gCentrales[c].nombre = "CH-" + std::to_string(c);
        gCentrales[c].coefEnergia = 0.3 * c;
        gCentrales[c].volObjetivoMes[c] = c;
        // This table lies outside the plant records, so moving the records does not move it; it
        // needs the same permutation of its own.
        gGrupoIsoCentral[c] = static_cast<std::int16_t>(10 * c);
        simbolo[c] = fNudo(3, c, gCentrales[c].nombre);
    }
    // Lines of classes 11 and 12 carry the number of their plant, so both lines of a plant must
    // change together with its symbol.
    for (std::int16_t c = 1; c <= 3; ++c) {
        entrada[c] = fLinea(11, c, 1, simbolo[c], "");
        salida[c] = fLinea(12, c, simbolo[c], 2, "");
    }
    ASSERT_TRUE(pRenumerarCentrales(3, fOrden({2, 3, 1})));
    // The plant that was 1 becomes 3, with both of its lines.
    EXPECT_EQ(gNroNudoEnClase[simbolo[1]], 3);
    EXPECT_EQ(gNroLineaEnClase[entrada[1]], 3);
    EXPECT_EQ(gNroLineaEnClase[salida[1]], 3);
    EXPECT_EQ(gNroNudoEnClase[simbolo[2]], 1);
    EXPECT_EQ(gNroLineaEnClase[entrada[3]], 2);
    EXPECT_EQ(gNroLineaEnClase[salida[3]], 2);
    for (long c = 1; c <= 3; ++c) {
        // Goes from the symbol through its new number to the record, which must hold the values
        // given to the plant under its old number c.
        const auto& r = gCentrales[gNroNudoEnClase[simbolo[c]]];
        EXPECT_EQ(r.nombre, gEtiqNudoTexto[simbolo[c]]);
        EXPECT_DOUBLE_EQ(r.coefEnergia, 0.3 * c);
        EXPECT_DOUBLE_EQ(r.volObjetivoMes[c], c);  // the monthly table moved once, whole
        EXPECT_EQ(gGrupoIsoCentral[gNroNudoEnClase[simbolo[c]]], 10 * c);
    }
}

TEST_F(PruebaVelk, OrdenParcialSeCompletaYOrdenInvalidoSeRechaza) {
    gNumRetornos = 4;
    pDimensionarElementos();
    for (std::int16_t r = 1; r <= 4; ++r) gRetornos[r].nombre = "Ret-" + std::to_string(r);
    // Completed with the remaining ones in their present order: 3, 1, 2, 4.
    Arreglo<std::int16_t> o = fOrden({3});
    ASSERT_TRUE(fCompletarOrden(o, 1, 4));
    EXPECT_EQ(o, fOrden({3, 1, 2, 4}));
    // With n smaller than the count, the later elements keep their numbers.
    ASSERT_TRUE(pRenumerarRetornos(2, fOrden({2, 1})));
    EXPECT_EQ(gRetornos[1].nombre, "Ret-2");
    EXPECT_EQ(gRetornos[2].nombre, "Ret-1");
    EXPECT_EQ(gRetornos[3].nombre, "Ret-3");
    EXPECT_EQ(gRetornos[4].nombre, "Ret-4");

    // Taken after the swap above, so the rejected orders are compared with Ret-2, Ret-1, Ret-3,
    // Ret-4.
    const auto antes = gRetornos;
    // The bad orders are a repeated number, a 0 below the range, a 5 beyond the four returns, and
    // five entries for four returns. Each must be refused with one message, before any record
    // moves.
    for (const auto& malo : {fOrden({1, 1}), fOrden({0, 2}), fOrden({5}), fOrden({1, 2, 3, 4, 2})}) {
        interaccion.mostrados.clear();
        EXPECT_FALSE(pRenumerarRetornos(static_cast<std::int16_t>(malo.ultimo()), malo));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, "Problema en la renumeración: el orden propuesto no es válido.");
        EXPECT_EQ(gRetornos, antes);
    }
}

// The demands have two and three intakes, so swapping them also shifts the flat intake numbers:
// T11 and T12 go from 1 and 2 to 4 and 5, while T21 to T23 go from 3, 4 and 5 to 1, 2 and 3. Equal
// numbers of intakes could hide a wrong shift.
TEST_F(PruebaVelk, UsosConSusTomasYReferenciasDeRetorno) {
    gNumUsos = 2;
    gNumRetornos = 2;
    gModo = "Sim";
    pDimensionarElementos();
    pDosNudosRed();
    gUsos[1].nombre = "U-1";
    gUsos[1].numTomas = 2;
    gUsos[2].nombre = "U-2";
    gUsos[2].numTomas = 3;
    gUsos[1].criteriosFallo[2] = 0.75;
    for (long d = 1; d <= 2; ++d)
        for (long k = 1; k <= gUsos[d].numTomas; ++k) {
            tToma& t = gUsos[d].tomas[k];
            t.nombre = "T" + std::to_string(d) + std::to_string(k);
            // Intake T22 gets 22 in month 2, which identifies its monthly table after the swap.
            t.volMes[k] = 10.0 * d + k;
            t.retorno = static_cast<std::int16_t>(d);  // demand d returns through return d
        }
    gRetornos[1].nombre = "Ret-1";
    gRetornos[2].nombre = "Ret-2";
    gNumTomas = 5;
    gTomas.redim(5);
    // Lays the intakes of demand 1 and then those of demand 2 out in gTomas, so the names and
    // intake counts must already be in the demand records.
    pListarTomas();
    // The coefficient is written to the flat list alone. After the renumbering it is expected in
    // the demand's own intake as well, so the call has to carry it across.
    for (long t = 1; t <= 5; ++t) gTomas[t].coefRestriccion = t;
    gDemandaMensual.redim(2, 12);
    gDemandaMensual(1, 4) = 1.5;
    gDemandaMensual(2, 4) = 2.5;
    pDimensionarRiesgo();
    // Tables outside the demand records are permuted too: 0.25 set at demand 1 is looked for at 2,
    // and the 7 set in row 2 of gProbNivelesUso is looked for in row 1.
    gCoefRestUso[1] = 0.25;
    // This value names a return. Renumbering the demands moves it to record 2 unchanged;
    // renumbering the returns later turns it into 1.
    gUsos[1].retornoOpt = 2;  // optimisation: demand 1 returns through return 2
    gProbNivelesUso(2, 3) = 7;
    const long u1 = fNudo(5, 1, "U-1");
    const long u2 = fNudo(5, 2, "U-2");
    long lineaToma[6];
    // An intake line carries the flat number of its intake, not the number of its demand, and ends
    // at the demand that owns the intake.
    for (std::int16_t t = 1; t <= 5; ++t)
        lineaToma[t] = fLinea(10, t, 1, gTomas[t].uso == 1 ? u1 : u2, gTomas[t].nombre);
    std::int16_t ultimo = 0;
    pAgregarALista(ultimo, "U-1", 1, 8);
    pAgregarALista(ultimo, "U-2", 2, 8);
    // The number of an intake entry is minus (ten times its demand plus its position). T12 starts
    // as -12 and, once demand 1 has become 2, ends as -22 in place 7.
    for (long t = 1; t <= 5; ++t)
        pAgregarALista(ultimo, gTomas[t].nombre,
                       static_cast<std::int16_t>(-(10 * gTomas[t].uso + gTomas[t].posicionEnUso)), 15);

    ASSERT_TRUE(pRenumerarUsos(2, fOrden({2, 1})));
    EXPECT_EQ(gUsos[1].nombre, "U-2");
    EXPECT_EQ(gUsos[2].nombre, "U-1");
    EXPECT_DOUBLE_EQ(gUsos[2].criteriosFallo[2], 0.75);
    EXPECT_EQ(gNroNudoEnClase[u1], 2);
    EXPECT_EQ(gNroNudoEnClase[u2], 1);
    EXPECT_DOUBLE_EQ(gDemandaMensual(1, 4), 2.5);
    EXPECT_DOUBLE_EQ(gCoefRestUso[2], 0.25);
    EXPECT_EQ(gProbNivelesUso(1, 3), 7);
    EXPECT_EQ(gUsos[1].retornoOpt, 0);
    EXPECT_EQ(gUsos[2].retornoOpt, 2);
    // The intakes of the old demand 2 are flat numbers 1 to 3, those of demand 1 are
    // 4 and 5, each in its old position; the lines carry them.
    const char* nombres[] = {"", "T21", "T22", "T23", "T11", "T12"};
    for (long t = 1; t <= 5; ++t) EXPECT_EQ(gTomas[t].nombre, nombres[t]) << t;
    EXPECT_EQ(gTomas[4].uso, 2);
    EXPECT_EQ(gTomas[4].posicionEnUso, 1);
    for (long t = 1; t <= 5; ++t) {
        // Here t is the old flat number and the line carries the new one: the line drawn for T21
        // was 3 and is now 1, yet its coefficient must still be 3.
        const long l = lineaToma[t];
        EXPECT_EQ(gTomas[gNroLineaEnClase[l]].nombre, gEtiqLineaTexto[l]);
        EXPECT_DOUBLE_EQ(gTomas[gNroLineaEnClase[l]].coefRestriccion, t);
        // The demand's record carries its intake's coefficient too.
        const tToma& entrada = gTomas[gNroLineaEnClase[l]];
        EXPECT_DOUBLE_EQ(gUsos[entrada.uso].tomas[entrada.posicionEnUso].coefRestriccion, t);
    }
    EXPECT_DOUBLE_EQ(gUsos[1].tomas[2].volMes[2], 22.0);
    // The flat element list: demands and intakes in their new order.
    EXPECT_EQ(gListaElementos[1], (tElementoLista{"U-2", 1, 8}));
    EXPECT_EQ(gListaElementos[3], (tElementoLista{"T21", -11, 15}));
    EXPECT_EQ(gListaElementos[7], (tElementoLista{"T12", -22, 15}));

    // Renumbering the returns rewrites the intakes' return numbers, in the records
    // and in the flat list.
    const long r1 = fNudo(6, 1, "Ret-1");
    const long r2 = fNudo(6, 2, "Ret-2");
    // The demands are already swapped at this point, so the references to rewrite sit in their new
    // records: T21, now under demand 1, changes its return from 2 to 1.
    ASSERT_TRUE(pRenumerarRetornos(2, fOrden({2, 1})));
    EXPECT_EQ(gNroNudoEnClase[r1], 2);
    EXPECT_EQ(gNroNudoEnClase[r2], 1);
    EXPECT_EQ(gUsos[1].tomas[1].retorno, 1);  // old demand 2 returned through old return 2
    EXPECT_EQ(gUsos[2].tomas[1].retorno, 2);
    EXPECT_EQ(gTomas[1].retorno, 1);
    EXPECT_EQ(gTomas[5].retorno, 2);
    EXPECT_EQ(gRetornos[gUsos[2].tomas[1].retorno].nombre, "Ret-1");
    EXPECT_EQ(gUsos[2].retornoOpt, 1);
}

TEST_F(PruebaVelk, TomaDeUnUsoNoRenumeradoConservaSuNumeroSinAviso) {
    gNumUsos = 2;
    gModo = "Sim";
    pDimensionarElementos();
    pDosNudosRed();
    for (long d = 1; d <= 2; ++d) {
        gUsos[d].nombre = "U-" + std::to_string(d);
        gUsos[d].numTomas = 1;
        gUsos[d].tomas[1].nombre = "T" + std::to_string(d);
    }
    // One entry more than the two demands own, to hold the intake that belongs to neither.
    gNumTomas = 3;
    gTomas.redim(3);
    pListarTomas();
    gTomas[3].nombre = "T3";
    gTomas[3].uso = 3;  // names no demand that is renumbered
    gTomas[3].posicionEnUso = 1;
    const long u1 = fNudo(5, 1, "U-1");
    const long u2 = fNudo(5, 2, "U-2");
    const long l1 = fLinea(10, 1, 1, u1, "T1");
    const long l2 = fLinea(10, 2, 1, u2, "T2");
    const long l3 = fLinea(10, 3, 2, u2, "T3");
    ASSERT_TRUE(pRenumerarUsos(2, fOrden({2, 1})));
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gNroLineaEnClase[l1], 2);
    EXPECT_EQ(gNroLineaEnClase[l2], 1);
    EXPECT_EQ(gNroLineaEnClase[l3], 3);
}

// With {3, 1, 2} aquifer 1 becomes 2, 2 becomes 3 and 3 becomes 1. Reservoirs, two conduit types,
// demands, recharges and pumpings hold aquifer numbers, and each reference has to go through this
// same mapping.
TEST_F(PruebaVelk, AcuiferosReescribenCadaReferencia) {
    gNumAcuiferos = 3;
    gNumEmbalses = 1;
    gNumCondu2 = 1;
    gNumCondu3 = 1;
    gNumUsos = 1;
    gNumRecargas = 1;
    gNumBombeos = 1;
    pDimensionarElementos();
    for (std::int16_t a = 1; a <= 3; ++a) {
        gAcuiferos[a].nombre = "Acu-" + std::to_string(a);
        // Aquifer 2 alone has type 101 and a data file, so both can be recognised at place 3
        // afterwards.
        gAcuiferos[a].tipo = static_cast<std::int16_t>(a == 2 ? 101 : 1);
        gAcuiferos[a].archivoDatos = a == 2 ? "acu2.dat" : "";
        gAcuiferos[a].coefAcciones(3, 2) = 0.5 * a;
        gAcuiferos[a].alfaEvaporacionMes[4] = 1.25 * a;
        fNudo(7, a, gAcuiferos[a].nombre);
    }
    gEmbalses[1].acuiferoInfiltracion = 1;
    gCondu2[1].acuiferoInfiltracion = 2;
    gCondu3[1].acuiferoInfiltracion = 3;
    gUsos[1].acuiferoRecarga = 1;
    gUsos[1].acuiferoBombeo = 3;
    gRecargas[1].acuifero = 2;
    gBombeos[1].acuifero = 0;  // none stays none
    ASSERT_TRUE(pRenumerarAcuiferos(3, fOrden({3, 1, 2})));
    EXPECT_EQ(gAcuiferos[1].nombre, "Acu-3");
    // Every per-aquifer table moves with its aquifer.
    EXPECT_EQ(gAcuiferos[3].archivoDatos, "acu2.dat");
    EXPECT_EQ(gAcuiferos[3].tipo, 101);
    // Aquifer 3 was given 0.5 * 3 = 1.5 here, and it is now number 1.
    EXPECT_DOUBLE_EQ(gAcuiferos[1].coefAcciones(3, 2), 1.5);
    EXPECT_DOUBLE_EQ(gAcuiferos[2].alfaEvaporacionMes[4], 1.25);
    EXPECT_EQ(gEmbalses[1].acuiferoInfiltracion, 2);
    EXPECT_EQ(gCondu2[1].acuiferoInfiltracion, 3);
    EXPECT_EQ(gCondu3[1].acuiferoInfiltracion, 1);
    EXPECT_EQ(gUsos[1].acuiferoRecarga, 2);
    EXPECT_EQ(gUsos[1].acuiferoBombeo, 1);
    EXPECT_EQ(gRecargas[1].acuifero, 3);
    EXPECT_EQ(gBombeos[1].acuifero, 0);
    // The symbols keep drawing indices 1 to 3 and change just their number, so the labels can be
    // compared with the records directly.
    for (long i = 1; i <= 3; ++i) EXPECT_EQ(gAcuiferos[gNroNudoEnClase[i]].nombre, gEtiqNudoTexto[i]);
}

// Reservoirs are also nodes of the model, so swapping them swaps their nodes: B takes node 1, A
// takes node 3 and N stays at 2. Fields that hold a node number map 1 to 3 and 3 to 1; fields that
// hold a reservoir number map 1 to 2 and 2 to 1.
TEST_F(PruebaVelk, EmbalsesIntercambianNudosDelModelo) {
    // Network: 1 reservoir A, 2 plain node, 3 reservoir B.
    gNumEmbalses = 2;
    gNumNudosModelo = 3;
    gNumCentrales = 1;
    gNumCondu1 = 1;
    gNumCondu4 = 1;
    gNumIndicadores = 1;
    pDimensionarElementos();
    gIndicadoresAlarma[1].numEmbalses = 2;
    // These are reservoir numbers, mapped where they stand: {2, 1} becomes {1, 2}.
    gIndicadoresAlarma[1].embalses = Arreglo<std::int16_t>{2, 1};
    gNumNudosRed = 3;
    const long nA = fNudo(10, 1, "A");
    const long nN = fNudo(10, 2, "N");
    const long nB = fNudo(10, 3, "B");
    gTipoNudoRed(0, 1) = 2;
    gTipoNudoRed(0, 2) = 1;
    gTipoNudoRed(0, 3) = 2;
    gNombresNudosModelo[1] = "A";
    gNombresNudosModelo[2] = "N";
    gNombresNudosModelo[3] = "B";
    gEmbalses[1] = tEmbalse{};
    gEmbalses[1].nombre = "A";
    gEmbalses[1].nudo = 1;
    gEmbalses[1].nudoVertido = 2;
    gEmbalses[1].tipoPerdidas = 2;
    gEmbalses[1].curva[4][3] = 44.5;
    gEmbalses[2].nombre = "B";
    gEmbalses[2].nudo = 3;
    gEmbalses[2].nudoVertido = 3;
    // gEmbalseDeNudo is the inverse of the nudo field in the reservoir records. It reads the same
    // after the swap, because reservoir numbers and node numbers change together.
    gEmbalseDeNudo[1] = 1;
    gEmbalseDeNudo[3] = 2;
    // embalsePie holds a node number although there are just two reservoirs: 3 is B's node and
    // becomes 1. embalseToma beside it holds a reservoir number: 2 is B and also becomes 1. Mixing
    // the two mappings would leave wrong references.
    gCentrales[1].embalsePie = 3;
    gCentrales[1].embalseToma = 2;
    gCentrales[1].nudoDescarga = 1;
    gCondu1[1].nudoInicial = 1;
    gCondu1[1].nudoFinal = 3;
    gCondu4[1].embalseInicial = 1;
    gCondu4[1].embalseFinal = 2;
    const long l = fLinea(1, 1, nA, nB, "C1-1");
    pDimensionarRiesgo();
    gVolIniRiesgo[1] = 11.5;
    gNivelesRiesgoEmb(1, 9) = 9;
    gNumIntervalosEmb[2] = 3;

    ASSERT_TRUE(pRenumerarEmbalses(2, fOrden({2, 1})));
    EXPECT_EQ(gEmbalses[1].nombre, "B");
    EXPECT_EQ(gEmbalses[2].nombre, "A");
    EXPECT_EQ(gEmbalses[2].tipoPerdidas, 2);
    EXPECT_DOUBLE_EQ(gEmbalses[2].curva[4][3], 44.5);
    // Reservoir k stays the k-th reservoir of the network numbering.
    EXPECT_EQ(gEmbalses[1].nudo, 1);
    EXPECT_EQ(gEmbalses[2].nudo, 3);
    EXPECT_EQ(gEmbalseDeNudo[1], 1);
    EXPECT_EQ(gEmbalseDeNudo[3], 2);
    EXPECT_EQ(gNombresNudosModelo[1], "B");
    EXPECT_EQ(gNombresNudosModelo[3], "A");
    // Node references follow the nodes: A's spill node is still N; B spills at B.
    EXPECT_EQ(gEmbalses[2].nudoVertido, 2);
    EXPECT_EQ(gEmbalses[1].nudoVertido, 1);
    EXPECT_EQ(gCentrales[1].embalsePie, 1);
    EXPECT_EQ(gCentrales[1].embalseToma, 1);
    EXPECT_EQ(gCentrales[1].nudoDescarga, 3);
    EXPECT_EQ(gCondu1[1].nudoInicial, 3);
    EXPECT_EQ(gCondu1[1].nudoFinal, 1);
    // Type 4 conduits join reservoirs by reservoir number, whereas the type 1 conduit above refers
    // to model nodes.
    EXPECT_EQ(gCondu4[1].embalseInicial, 2);
    EXPECT_EQ(gCondu4[1].embalseFinal, 1);
    EXPECT_EQ(gIndicadoresAlarma[1].embalses, (Arreglo<std::int16_t>{1, 2}));
    // The risk data go with their reservoirs.
    EXPECT_DOUBLE_EQ(gVolIniRiesgo[2], 11.5);
    EXPECT_EQ(gNivelesRiesgoEmb(2, 9), 9);
    EXPECT_EQ(gNumIntervalosEmb[1], 3);
    // The drawn network nodes stay in number order in the table, with their
    // coordinates, labels and lines.
    for (long i = 1; i <= 3; ++i) EXPECT_EQ(gNroNudoEnClase[i], i);
    // Network nodes change their drawing index, unlike the symbols of other classes tested here.
    // Row 1 now holds B, and its x of 300 shows that it came from row 3. An index kept from before
    // the call, such as nA, no longer names the same node.
    EXPECT_EQ(gEtiqNudoTexto[1], "B");
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 1), 300.0);
    EXPECT_EQ(gEtiqNudoTexto[3], "A");
    // The line's start was row 1 and must now be row 3, so that it still leaves A; without
    // rewriting the incidence table the line would appear reversed.
    EXPECT_EQ(gEtiqNudoTexto[gMzInciLineasDibujo(1, l)], "A");
    EXPECT_EQ(gEtiqNudoTexto[gMzInciLineasDibujo(2, l)], "B");
    (void)nA;
    (void)nN;
    (void)nB;
}

// The order covers plain and final nodes but no reservoirs, so its numbers are places in
// gNombresNudos: P 1, Q 2, F 3. {3, 2, 1} asks for F, Q, P; the final node is moved last, which
// gives Q, P, F. Reservoir E keeps network place 2, so the network becomes Q, E, P, F.
TEST_F(PruebaVelk, NudosConNudoFinalAlFinal) {
    // Network: 1 plain P, 2 reservoir E, 3 plain Q, 4 final F.
    gNumEmbalses = 1;
    gNumNudosModelo = 3;
    gNumRetornos = 1;
    pDimensionarElementos();
    // The network count includes the final node; the model count of 3 set above does not.
    gNumNudosRed = 4;
    gNumNudosFinales = 1;
    fNudo(10, 1, "P");
    fNudo(10, 2, "E");
    fNudo(10, 3, "Q");
    fNudo(10, 4, "F");
    gTipoNudoRed(0, 1) = 1;
    gTipoNudoRed(1, 1) = 1;  // drawn as a weir
    gTipoNudoRed(0, 2) = 2;
    gTipoNudoRed(0, 3) = 1;
    gTipoNudoRed(0, 4) = 4;
    gNombresNudos.redim(3);
    gNombresNudos[1] = "P";
    gNombresNudos[2] = "Q";
    gNombresNudos[3] = "F";
    gEmbalses[1].nombre = "E";
    gEmbalses[1].nudo = 2;
    gEmbalseDeNudo[2] = 1;
    gRetornos[1].nudoEntrega = 1;
    // The class counts P, Q and F and leaves out the reservoir.
    EXPECT_EQ(fElementosDeClase(kClaseNudos), 3);

    // The final node named first still comes last.
    ASSERT_TRUE(pRenumerarNudos(3, fOrden({3, 2, 1})));
    EXPECT_EQ(gNombresNudos[1], "Q");
    EXPECT_EQ(gNombresNudos[2], "P");
    EXPECT_EQ(gNombresNudos[3], "F");
    // The return refers to P by its model node, which goes from 1 to 3 and not to 2, because the
    // reservoir stays between the two plain nodes.
    EXPECT_EQ(gRetornos[1].nudoEntrega, 3);
    EXPECT_EQ(gEmbalses[1].nudo, 2);
    EXPECT_EQ(gTipoNudoRed(1, 3), 1);  // the weir went with P
    EXPECT_EQ(gTipoNudoRed(1, 1), 0);
    EXPECT_EQ(gTipoNudoRed(0, 4), 4);
    const char* etiquetas[] = {"", "Q", "E", "P", "F"};
    for (long i = 1; i <= 4; ++i) {
        EXPECT_EQ(gNroNudoEnClase[i], i);
        EXPECT_EQ(gEtiqNudoTexto[i], etiquetas[i]);
    }
}

// The same swap is applied four times, so the first name alternates: Ap-2, Ap-1, Ap-2, Ap-1. The
// expected values depend on this sequence; adding or removing a call inverts the checks that
// follow it.
TEST_F(PruebaVelk, AportacionesConSusArchivosDeSeriesYFactores) {
    gNumAportaciones = 2;
    pDimensionarElementos();
    pDosNudosRed();
    for (std::int16_t a = 1; a <= 2; ++a) {
        gAportaciones[a].nombre = "Ap-" + std::to_string(a);
        gAportaciones[a].factor = 0.5 * a;
        fNudo(8, a, gAportaciones[a].nombre);
        // gNumNudosDibujo is the index of the inflow symbol drawn just before, so the line starts
        // there. Drawing anything in between would attach it to another node.
        fLinea(9, a, gNumNudosDibujo, 1, "");
        // The file entry of inflow a sits at gAportacionesReservadas + a, so code that moves the
        // entries must add the same offset.
        gArchivosPrn[gAportacionesReservadas + a] = "serie" + std::to_string(a) + ".apo";
    }
    // This entry lies past the two inflows and has to stay in place in both modes.
    gArchivosPrn[gAportacionesReservadas + 3] = "otro";
    // The factor belongs to its inflow and follows it, whether or not the case
    // writes the factors (it keeps them for when the option is set again).
    for (const std::int16_t opcion : {std::int16_t{0}, std::int16_t{-1}}) {
        gOpFactorApo = opcion;
        ASSERT_TRUE(pRenumerarAportaciones(2, fOrden({2, 1})));
        EXPECT_DOUBLE_EQ(gAportaciones[1].factor, opcion == 0 ? 1.0 : 0.5) << opcion;
        EXPECT_EQ(gAportaciones[1].nombre, opcion == 0 ? "Ap-2" : "Ap-1") << opcion;
    }
    ASSERT_TRUE(pRenumerarAportaciones(2, fOrden({2, 1})));
    // A simulation case keeps the file entries in place.
    EXPECT_EQ(gArchivosPrn[gAportacionesReservadas + 1], "serie1.apo");
    EXPECT_EQ(gNroLineaEnClase[1], 2);
    // An optimisation case moves them with their inflows.
    gModo = "Opti";
    ASSERT_TRUE(pRenumerarAportaciones(2, fOrden({2, 1})));
    EXPECT_EQ(gAportaciones[1].nombre, "Ap-1");
    // The three swaps in simulation mode left serie1 in entry 1, so this one exchange brings
    // serie2 there although Ap-1 is first again. The check is on the exchange of entries, not on
    // matching numbers in the names.
    EXPECT_EQ(gArchivosPrn[gAportacionesReservadas + 1], "serie2.apo");
    EXPECT_EQ(gArchivosPrn[gAportacionesReservadas + 2], "serie1.apo");
    EXPECT_EQ(gArchivosPrn[gAportacionesReservadas + 3], "otro");
    EXPECT_EQ(gNroLineaEnClase[1], 1);
}

// A record of a line class that no line draws takes its place in the order with the
// drawn ones; an element of a node class without its symbol stops the renumbering
// before anything changes.
TEST_F(PruebaVelk, DibujoIncompletoNoCambiaNada) {
    gNumBombeos = 2;
    gNumUsos = 2;
    gModo = "Sim";
    pDimensionarElementos();
    pDosNudosRed();
    gBombeos[1].nombre = "B1";
    gBombeos[2].nombre = "B2";
    const long l = fLinea(8, 1, 1, 2, "B1");  // pumping 2 has no line
    ASSERT_TRUE(pRenumerarBombeosAdi(2, fOrden({2, 1})));
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gBombeos[1].nombre, "B2");
    EXPECT_EQ(gBombeos[2].nombre, "B1");
    // The line follows B1 to number 2, and number 1 now belongs to B2 with no line carrying it.
    EXPECT_EQ(gNroLineaEnClase[l], 2);

    gUsos[1].nombre = "U1";
    gUsos[2].nombre = "U2";
    fNudo(5, 1, "U1");  // demand 2 has no symbol
    // Compared after the refused call to show that the missing symbol was found before any demand
    // record was moved.
    const auto antes = gUsos;
    EXPECT_FALSE(pRenumerarUsos(2, fOrden({2, 1})));
    EXPECT_EQ(gUsos, antes);
    // A count of 1 relies on the pumping call above having shown nothing, which was checked there.
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    // The text gives the node class, 5, and the number of the element that has no symbol, 2.
    EXPECT_EQ(interaccion.mostrados[0].texto, "Problema en la renumeración del tipo de nudo  5- 2");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Problema");
}

}  // namespace
}  // namespace velk
