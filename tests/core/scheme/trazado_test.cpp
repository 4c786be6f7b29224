/*
 * Drives the editing of the drawing as a user would: placing nodes, pressing on a start and an end
 * node to draw a line, answering or cancelling the dialog of a new element, and deleting. A new
 * element changes both the drawing tables and the case records, so the tests check the two
 * together, many of them ending in pComprobarTablas. DialogoDePrueba stands in for the dialog: its
 * callback gets the new element and returns false to cancel. The progress of a line is kept in
 * gTablasEdicion.trazado between presses.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/textos.h"
#include "core/case/tomas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/quitar_dibujo.h"
#include "core/scheme/topologia.h"
#include "core/session/reiniciar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::DialogoDePrueba;
using prueba::fTrazarLineaPrueba;
using prueba::fColocarNudoPrueba;
using prueba::PruebaVelk;

// Drawing-table invariants: class counts and numbers 1..count, lines on their nodes.
void pComprobarTablas() {
    // After sorting, the number at index k must be k + 1, which catches gaps and repeats alike:
    // both 1, 3 and 1, 1 fail at k = 1. A failed ASSERT leaves this function only, and the calling
    // test goes on.
    for (int c = 1; c <= 10; ++c) {
        std::vector<int> numeros;
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (gClaseNudo[i] == c) numeros.push_back(gNroNudoEnClase[i]);
        std::sort(numeros.begin(), numeros.end());
        ASSERT_EQ(static_cast<long>(numeros.size()), gNumNudosPorClase[c]) << "clase de nudo " << c;
        for (std::size_t k = 0; k < numeros.size(); ++k) ASSERT_EQ(numeros[k], static_cast<int>(k) + 1);
    }
    for (int c = 1; c <= 12; ++c) {
        std::vector<int> numeros;
        for (long i = 1; i <= gNumLineasDibujo; ++i)
            if (gClaseLinea[i] == c) numeros.push_back(gNroLineaEnClase[i]);
        std::sort(numeros.begin(), numeros.end());
        ASSERT_EQ(static_cast<long>(numeros.size()), gNumLineasPorClase[c]) << "clase de línea " << c;
        for (std::size_t k = 0; k < numeros.size(); ++k) ASSERT_EQ(numeros[k], static_cast<int>(k) + 1);
    }
    for (long i = 1; i <= gNumLineasDibujo; ++i) {
        const long s = gMzInciLineasDibujo(1, i), e = gMzInciLineasDibujo(2, i);
        // Both ends must be 0 to be skipped; a line with a single missing end goes on to the
        // checks. The comparison is exact because line ends are matched to nodes by equal
        // coordinates. Rows 1 and 12 are the x of the first point and the y of the last.
        if (s == 0 && e == 0) continue;  // a pasted line not yet attached
        ASSERT_EQ(gPuntosLineas(1, i), gCoordNudos(1, s));
        ASSERT_EQ(gPuntosLineas(12, i), gCoordNudos(2, e));
    }
    ASSERT_EQ(gNumCondu1, gNumLineasPorClase[1]);
    ASSERT_EQ(gNumCentrales, gNumNudosPorClase[3]);
    ASSERT_EQ(gNumUsos, gNumNudosPorClase[5]);
    ASSERT_EQ(gNumAportaciones, gNumNudosPorClase[8]);
}

TEST_F(PruebaVelk, ColocarNudosDeCadaClase) {
    const long n1 = fColocarNudoPrueba(10, 0, 0, 1);
    const long e1 = fColocarNudoPrueba(10, 100, 0, 2);
    const long ch = fColocarNudoPrueba(3, 200, 0);
    const long u = fColocarNudoPrueba(5, 300, 0);
    const long ret = fColocarNudoPrueba(6, 400, 0);
    const long acu = fColocarNudoPrueba(7, 500, 0);
    const long ap = fColocarNudoPrueba(8, 600, 0);
    EXPECT_EQ(fColocarNudoPrueba(9, 700, 0), 0);  // a restriction indicator is not drawn
    EXPECT_EQ(gNumNudosDibujo, 7);
    EXPECT_EQ(gEtiqNudoTexto[n1], fTexto(1022) + " 1");
    EXPECT_EQ(gEtiqNudoTexto[e1], "E-2");
    EXPECT_EQ(gEtiqNudoTexto[ch], "CH-1");
    EXPECT_EQ(gEtiqNudoTexto[u], "U-1");
    EXPECT_EQ(gEtiqNudoTexto[ret], "Ret-1");
    EXPECT_EQ(gEtiqNudoTexto[acu], "Acu-1");
    EXPECT_EQ(gEtiqNudoTexto[ap], "Ap-1");
    // Plain nodes and reservoirs share the class-10 numbers.
    EXPECT_EQ(gNroNudoEnClase[e1], 2);
    EXPECT_EQ(gTipoNudoRed(0, 1), 1);
    EXPECT_EQ(gTipoNudoRed(0, 2), 2);
    // The reservoir is number 2 among the class-10 nodes but the first reservoir record. Its label
    // and name use the shared number, E-2, and gEmbalseDeNudo leads from that number back to
    // record 1.
    EXPECT_EQ(gNumEmbalses, 1);
    EXPECT_EQ(gEmbalses[1].nombre, "E-2");
    EXPECT_EQ(gEmbalses[1].nudo, 2);
    EXPECT_EQ(gEmbalseDeNudo[2], 1);
    EXPECT_EQ(gNumNudos, 1);
    EXPECT_EQ(gNombresNudos[1], fTexto(1022) + " 1");
    EXPECT_EQ(gNumRetornos, 1);
    EXPECT_EQ(gNumAcuiferos, 1);
    // The label of a new node: 1.4 symbol sizes right, half the font size up.
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(1, u), 300 + 1.4 * 12.0);
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(2, u), 5.5);
    EXPECT_EQ(gModificado, -1);
    pComprobarTablas();
}

TEST_F(PruebaVelk, NudoCanceladoSeQuitaYSuNumeroVuelve) {
    fColocarNudoPrueba(8, 0, 0);
    fColocarNudoPrueba(8, 10, 0);
    {
        // The block ends the life of the cancelling dialog, so the later placement can succeed.
        // The name proposed was already Ap-3; since the cancelled node gives its number back, the
        // next inflow is Ap-3 again.
        std::string propuesto;
        DialogoDePrueba cancelar(2, 8, 0, [&](ElementoNuevo& e) {
            propuesto = e.nombre;
            return false;
        });
        EXPECT_EQ(fColocarNudoPrueba(8, 20, 0), 0);
        EXPECT_EQ(propuesto, "Ap-3");
    }
    EXPECT_EQ(gNumNudosDibujo, 2);
    EXPECT_EQ(gNumAportaciones, 2);
    EXPECT_EQ(fColocarNudoPrueba(8, 20, 0), 3);
    EXPECT_EQ(gEtiqNudoTexto[3], "Ap-3");
    pComprobarTablas();
}

TEST_F(PruebaVelk, NudoDeRedSinPreguntarYConNudosFinales) {
    // Five class-10 nodes, two of them final nodes from a stored drawing.
    for (int i = 1; i <= 5; ++i) fColocarNudoPrueba(10, i * 10.0, 0);
    // Type 4 marks a final node. The new node is the sixth of class 10, but the two final nodes
    // are left out of the numbering in its name: 6 - 2 = 4. The test does not set gNumNudosFinales
    // itself, so the 2 checked below comes from these types.
    gTipoNudoRed(0, 2) = gTipoNudoRed(0, 4) = 4;
    bool preguntado = false;
    DialogoDePrueba dialogo(2, 10, 1, [&](ElementoNuevo& e) {
        preguntado = true;
        pEscribirRegistroNuevo(e);
        return true;
    });
    prueba::NudoSinDialogoDePrueba almacen;
    OpcionesNuevoElemento op;
    op.preguntarAntesDeNudo = false;
    const long n = fColocarNudo(60, 0, 10, 1, op);
    ASSERT_EQ(n, 6);
    EXPECT_FALSE(preguntado);
    EXPECT_EQ(gEtiqNudoTexto[n], fTexto(1022) + " 4");
    EXPECT_EQ(gEtiqNudoVisible[n], 0);
    EXPECT_EQ(gNumNudosFinales, 2);
}

TEST_F(PruebaVelk, LineasEntreNudosBajoLasReglas) {
    const long a = fColocarNudoPrueba(10, 0, 0, 1);
    const long b = fColocarNudoPrueba(10, 100, 0, 2);
    const long ch = fColocarNudoPrueba(3, 200, 0);
    const long u = fColocarNudoPrueba(5, 300, 0);
    const long ap = fColocarNudoPrueba(8, 400, 0);
    EXPECT_EQ(fTrazarLineaPrueba(a, b, 1), ResultadoLinea::Completada);
    EXPECT_EQ(gEtiqLineaTexto[1], "C1-1");
    EXPECT_EQ(gNumCondu1, 1);
    EXPECT_EQ(gMzInciLineasDibujo(1, 1), a);
    EXPECT_EQ(gMzInciLineasDibujo(2, 1), b);
    // Inner points at fifths.
    EXPECT_DOUBLE_EQ(gPuntosLineas(3, 1), 20.0);
    EXPECT_DOUBLE_EQ(gPuntosLineas(9, 1), 80.0);
    // Row 2 counts the lines that leave a node and row 1 those that arrive.
    EXPECT_EQ(gNumLineasEnNudo(2, a), 1);
    EXPECT_EQ(gNumLineasEnNudo(1, b), 1);
    // Its label: 0.7 symbol sizes right of point 3, visible, in the default font.
    EXPECT_DOUBLE_EQ(gEtiqLineaPos(1, 1), 40.0 + 0.7 * 12.0);
    EXPECT_EQ(gEtiqLineaVisible[1], -1);
    EXPECT_EQ(gEtiqLineaFuente[1], "Times New Roman");

    // A connection from a reservoir becomes class 11 and only reaches a plant.
    EXPECT_EQ(fTrazarLineaPrueba(b, a, 9), ResultadoLinea::Rechazada);
    EXPECT_EQ(fTrazarLineaPrueba(b, ch, 9), ResultadoLinea::Completada);
    EXPECT_EQ(gClaseLinea[2], 11);
    // From the plant it is class 12; a second outgoing line is refused.
    EXPECT_EQ(fTrazarLineaPrueba(ch, a, 9), ResultadoLinea::Completada);
    EXPECT_EQ(gClaseLinea[3], 12);
    EXPECT_EQ(fTrazarLineaPrueba(ch, b, 9), ResultadoLinea::Rechazada);
    // From an inflow it stays class 9.
    EXPECT_EQ(fTrazarLineaPrueba(ap, a, 9), ResultadoLinea::Completada);
    EXPECT_EQ(gClaseLinea[4], 9);
    // An intake joins its use.
    EXPECT_EQ(fTrazarLineaPrueba(a, u, 10), ResultadoLinea::Completada);
    EXPECT_EQ(gNumTomas, 1);
    EXPECT_EQ(gTomas[1].nombre, "T-1");
    EXPECT_EQ(gTomas[1].uso, 1);
    EXPECT_EQ(gTomas[1].posicionEnUso, 1);
    EXPECT_EQ(gUsos[1].numTomas, 1);
    EXPECT_EQ(fTrazarLineaPrueba(b, u, 10), ResultadoLinea::Completada);
    EXPECT_EQ(gTomas[2].posicionEnUso, 2);
    // A use starts no line; a line to its own start is refused.
    EXPECT_EQ(fTrazarLineaPrueba(u, a, 1), ResultadoLinea::Rechazada);
    EXPECT_EQ(fTrazarLineaPrueba(a, a, 1), ResultadoLinea::Rechazada);
    // A class not offered at the node is not taken.
    EXPECT_EQ(fTrazarLineaPrueba(ap, a, 9), ResultadoLinea::Rechazada);  // an inflow has one outgoing line
    EXPECT_EQ(fTrazarLineaPrueba(fColocarNudoPrueba(8, 500, 0), a, 1), ResultadoLinea::Nada);
    // Six lines were completed above; the refused attempts must leave nothing in the table.
    EXPECT_EQ(gNumLineasDibujo, 6);
    pComprobarTablas();
}

TEST_F(PruebaVelk, LineaOpuestaSeRechazaConMensajeYSigueEsperando) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    const long b = fColocarNudoPrueba(10, 100, 0);
    const long c = fColocarNudoPrueba(10, 200, 0);
    ASSERT_EQ(fTrazarLineaPrueba(a, b, 1), ResultadoLinea::Completada);
    // The presses are made one at a time because the state between them matters. The first press
    // needs a callback that picks the line class; the end press takes none.
    pReiniciarTrazado();
    ASSERT_EQ(fPulsacionLinea(b, [](const auto&) { return std::int16_t{2}; }), ResultadoLinea::Iniciada);
    EXPECT_EQ(fPulsacionLinea(a, {}), ResultadoLinea::Opuesta);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));
    // State 1 means a line is started and waits for its end. The refusal keeps the pending line,
    // so the next press on another node can still complete it.
    EXPECT_EQ(gTablasEdicion.trazado.EstadoLinea, 1);
    EXPECT_EQ(fPulsacionLinea(c, {}), ResultadoLinea::Completada);
    EXPECT_EQ(gClaseLinea[2], 2);
    pComprobarTablas();
}

// The opposite line is found by its two nodes and not by its class: class 11 runs from reservoir
// to plant, and class 12 back between the same two is refused. The pending line is still there and
// has to be cancelled.
TEST_F(PruebaVelk, LineaOpuestaDeOtraClaseTambienSeRechaza) {
    const long e = fColocarNudoPrueba(10, 0, 0, 2);
    const long ch = fColocarNudoPrueba(3, 100, 0);
    ASSERT_EQ(fTrazarLineaPrueba(e, ch, 9), ResultadoLinea::Completada);  // class 11
    EXPECT_EQ(fTrazarLineaPrueba(ch, e, 9), ResultadoLinea::Opuesta);     // class 12 back
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(gTablasEdicion.trazado.EstadoLinea, 1);
    EXPECT_TRUE(pCancelarLinea());
    EXPECT_EQ(gNumLineasDibujo, 1);
    pComprobarTablas();
}

TEST_F(PruebaVelk, ElDialogoDeUnaLineaNuevaConoceSuNudoDeInicio) {
    const long e = fColocarNudoPrueba(10, 0, 0, 2);
    const long u = fColocarNudoPrueba(5, 100, 0);
    long inicio = 0;
    DialogoDePrueba dialogo(1, 10, 0, [&](ElementoNuevo& x) {
        // Read while the dialog is open, so the start node must be stored before the dialog is
        // shown and not when the line is finished.
        inicio = gTablasEdicion.trazado.NudoInicioLinea;
        pEscribirRegistroNuevo(x);
        return true;
    });
    EXPECT_EQ(fTrazarLineaPrueba(e, u, 10), ResultadoLinea::Completada);
    EXPECT_EQ(inicio, e);
}

TEST_F(PruebaVelk, CancelarLineaQuitaTambienSuRegistro) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    fColocarNudoPrueba(10, 100, 0);
    gModificado = 0;
    pReiniciarTrazado();
    ASSERT_EQ(fPulsacionLinea(a, [](const auto&) { return std::int16_t{1}; }), ResultadoLinea::Iniciada);
    // The record and the drawn line exist from the first press on, before there is an end node.
    // Cancelling therefore has to take back the line, its class count and the record; a second
    // cancel finds nothing pending and returns false.
    EXPECT_EQ(gNumCondu1, 1);
    EXPECT_EQ(gNumLineasDibujo, 1);
    EXPECT_TRUE(pCancelarLinea());
    EXPECT_EQ(gNumCondu1, 0);
    EXPECT_EQ(gNumLineasDibujo, 0);
    EXPECT_EQ(gNumLineasPorClase[1], 0);
    EXPECT_EQ(gTablasEdicion.trazado.EstadoLinea, 0);
    EXPECT_EQ(gTablasEdicion.trazado.ClicsLinea, 0);
    EXPECT_FALSE(pCancelarLinea());
    pComprobarTablas();
}

TEST_F(PruebaVelk, DialogoDeLineaCanceladoNoDejaNada) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    fColocarNudoPrueba(10, 100, 0);
    DialogoDePrueba cancelar(1, 1, 0, [](ElementoNuevo&) { return false; });
    EXPECT_EQ(fTrazarLineaPrueba(a, 2, 1), ResultadoLinea::Nada);
    EXPECT_EQ(gNumLineasDibujo, 0);
    EXPECT_EQ(gNumCondu1, 0);
    // After a cancelled dialog the state is 2 and not the 0 that pCancelarLinea leaves. A lost
    // line ends in the same state, and from there the next press can start a new line.
    EXPECT_EQ(gTablasEdicion.trazado.EstadoLinea, 2);
}

TEST_F(PruebaVelk, LineaSinDialogoMarcaElCasoModificado) {
    const long ret = fColocarNudoPrueba(6, 0, 0);
    const long a = fColocarNudoPrueba(10, 100, 0);
    gModificado = 0;
    EXPECT_EQ(fTrazarLineaPrueba(ret, a, 6), ResultadoLinea::Completada);
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(gEtiqLineaTexto[1], "");
}

TEST_F(PruebaVelk, FinDeLineaSinSusNudosLaQuitaYSigue) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    const long b = fColocarNudoPrueba(10, 100, 0);
    pReiniciarTrazado();
    ASSERT_EQ(fPulsacionLinea(a, [](const auto&) { return std::int16_t{1}; }), ResultadoLinea::Iniciada);
    // The start node moved away before the end press.
    gCoordNudos(1, a) = 5;
    EXPECT_EQ(fPulsacionLinea(b, {}), ResultadoLinea::Perdida);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1414));
    EXPECT_EQ(gNumLineasDibujo, 0);
    EXPECT_EQ(gNumCondu1, 0);
    EXPECT_EQ(gTablasEdicion.trazado.EstadoLinea, 2);
    EXPECT_EQ(fPulsacionLinea(a, [](const auto&) { return std::int16_t{1}; }), ResultadoLinea::Iniciada);
}

TEST_F(PruebaVelk, PulsacionSobreUnNudo) {
    fColocarNudoPrueba(10, 0, 0);
    fColocarNudoPrueba(10, 0, 0);  // same place: the lower index wins
    fColocarNudoPrueba(10, 500, 0);
    EXPECT_EQ(fNudoEnPulsacion(1, 1, 90000.0, 12.0), 1);
    // Node 3 is at 500 and the symbol size is 12, so the reach is 60 and the limit itself is
    // outside: 560 misses and 559 hits.
    EXPECT_EQ(fNudoEnPulsacion(560, 0, 90000.0, 12.0), 0);  // exactly 5 symbol sizes from node 3
    EXPECT_EQ(fNudoEnPulsacion(559, 0, 90000.0, 12.0), 3);
    // At 30 from node 3 the press is well inside the reach of 60; it is the third argument, 20 in
    // place of 90000, that rules the node out.
    EXPECT_EQ(fNudoEnPulsacion(530, 0, 20.0, 12.0), 0);
}

// A record whose line left the drawing, of every class with records of its own: a line
// of its class drawn the other way, or elsewhere, is a new element; one drawn between
// its two elements in its direction takes it (number, name and values), and says so.
TEST_F(PruebaVelk, UnaLineaEntreLosElementosDeUnRegistroSinLineaLoToma) {
    const struct {
        std::int16_t clase;
        std::int16_t desde, hasta;  // drawing classes of the two ends
    } casos[] = {{1, 10, 10}, {3, 10, 10}, {7, 10, 7}, {8, 7, 10}, {10, 10, 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clase);
        pReiniciarCaso();
        // Intake ends are passed to the records only when a mode is set, so the class 10 case
        // depends on this.
        gModo = "Sim";
        const long a = fColocarNudoPrueba(c.desde, 0, 0), b = fColocarNudoPrueba(c.hasta, 200, 0);
        // This comes out as class 10 in all five cases. It replaces the start of the line, except
        // for class 8, which starts at an aquifer and gets another end node.
        const long otro = fColocarNudoPrueba(c.desde == 10 ? 10 : c.hasta, 0, 200);
        ASSERT_EQ(fTrazarLineaPrueba(a, b, c.clase), ResultadoLinea::Completada);
        const long l = gNumLineasDibujo;
        const std::string nombre = gEtiqLineaTexto[l];
        // Writes the two ends into the record. They are what a later line can be matched against
        // once the drawn line is gone.
        ASSERT_TRUE(pPasarDibujoARegistros("red"));
        const auto registros = [&c]() -> long {
            switch (c.clase) {
                case 1: return gNumCondu1;
                case 3: return gNumCondu3;
                case 7: return gNumRecargas;
                case 8: return gNumBombeos;
                default: return gNumTomas;
            }
        };
        ASSERT_EQ(registros(), 1);
        // Takes the line out of the drawing and leaves its record. The class count is lowered by
        // hand, or it would be one above the lines drawn when pComprobarTablas runs.
        pQuitarLineasDibujo([l](long i) { return i == l; });
        --gNumLineasPorClase[c.clase];
        // The other way (where the classes allow it), and to another element: new ones.
        // (A conduit the other way is deleted again: no two conduits run both ways.)
        if (c.desde == c.hasta) {
            ASSERT_EQ(fTrazarLineaPrueba(b, a, c.clase), ResultadoLinea::Completada);
            // Number 1 still belongs to the record without a line, so the reversed line gets 2. It
            // is then selected and deleted with its record, because the line from a to b would
            // otherwise be refused as its opposite.
            EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], 2);
            pSeleccionar(1, gNumLineasDibujo);
            ASSERT_TRUE(pBorrarElemento());
        }
        const long nuevos = registros();
        ASSERT_EQ(fTrazarLineaPrueba(c.desde == 10 ? otro : a, c.desde == 10 ? b : otro, c.clase),
                  ResultadoLinea::Completada);
        // With one record left, the line to the other element becomes number 2 and the count rises
        // to 2. The line from a to b drawn next takes number 1 and the old name, and the count
        // stays at 2.
        EXPECT_EQ(gNroLineaEnClase[gNumLineasDibujo], nuevos + 1);
        EXPECT_EQ(registros(), nuevos + 1);
        // Clears earlier messages, so the last one shown must come from the line that takes the
        // record.
        interaccion.pLimpiar();
        ASSERT_EQ(fTrazarLineaPrueba(a, b, c.clase), ResultadoLinea::Completada);
        const long tomada = gNumLineasDibujo;
        EXPECT_EQ(gNroLineaEnClase[tomada], 1);
        EXPECT_EQ(gEtiqLineaTexto[tomada], nombre);
        EXPECT_EQ(fNombreRegistro(1, tomada), nombre);
        EXPECT_EQ(registros(), nuevos + 1);
        // Calling back() on an empty list is undefined, so the test has to stop here if no message
        // was shown.
        ASSERT_FALSE(interaccion.mostrados.empty());
        EXPECT_EQ(interaccion.mostrados.back().texto, fTextoCon(3020, {nombre}));
        if (c.clase == 10) {
            EXPECT_EQ(fTomaDeLinea(tomada).uso, 1);
        }
        pComprobarTablas();
    }
}

}  // namespace
}  // namespace velk
