/*
 * Exercises the editing commands of the drawing: delete, copy, paste, drag, align, search and
 * renumber. Tests draw a small scheme with fColocarNudoPrueba and fTrazarLineaPrueba, select an
 * element, run a command and read the global tables. A drawn line or node has an index in the
 * drawing and a number within its class, which leads to its record, so a deletion has to bring
 * down both, along with whatever refers to them. Answers to questions are queued in interaccion
 * before the command that asks them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/tomas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/quitar_dibujo.h"
#include "core/scheme/registros_borrar.h"
#include "core/scheme/renumerar.h"
#include "core/scheme/topologia.h"
#include "core/session/reiniciar_caso.h"
#include "support/caso_capacidad.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::fTrazarLineaPrueba;
using prueba::fColocarNudoPrueba;
using prueba::PruebaVelk;

// Queues the Yes before running the command, because the answer must be waiting when the question
// comes. It returns what fComandoBorrar returns, so a refusal after the Yes gives false. A
// deletion that asks a second question needs another Yes queued by the caller first.
bool fBorrarConfirmado(InteraccionGuionada& i, std::int16_t tipo, long indice) {
    pSeleccionar(tipo, indice);
    i.respuestas.push_back(Respuesta::Si);
    return fComandoBorrar();
}

// Taking many drawn lines or nodes out in one pass leaves every table as taking them
// out one by one from the first does, the places past the new count included, and
// line ends pointing at the same nodes.
TEST_F(PruebaVelk, QuitarEnUnaPasadaIgualQueUnoAUno) {
    pConstruirCasoCapacidad((carpeta / "c").string() + "/", 60, 2);
    // Some ends pointing past the drawn nodes or nowhere, as a damaged drawing may.
    gMzInciLineasDibujo(1, 2) = static_cast<std::int16_t>(gNumNudosDibujo + 3);
    gMzInciLineasDibujo(2, 3) = 0;
    // Copies of the untouched tables, put back before each pass so that every case starts from the
    // same drawing, damaged ends included.
    const TablasDibujo dibujo = gTablasDibujo;
    const TablasDibujoEsquema esquema = gTablasDibujoEsquema;
    const long nudos = gNumNudosDibujo, lineas = gNumLineasDibujo;
    ASSERT_GT(nudos, 20);
    ASSERT_GT(lineas, 20);
    // The "last" predicate matches both the node count and the line count, so where these differ
    // the longer table also loses an entry from its middle.
    const std::vector<std::pair<std::string, std::function<bool(long)>>> casos = {
        {"none", [](long) { return false; }},
        {"all", [](long) { return true; }},
        {"first", [](long i) { return i == 1; }},
        {"last", [](long i) { return i == gNumNudosDibujo || i == gNumLineasDibujo; }},
        {"every third", [](long i) { return i % 3 == 0; }},
        {"a run in the middle", [](long i) { return i > 5 && i < 15; }},
        {"all but the last", [](long i) { return i < 20; }},
    };
    auto fEtiquetasLineas = [] {
        // make_tuple copies the arrays, so the result taken after the one-by-one pass survives the
        // restoring of the tables.
        return std::make_tuple(gEtiqLineaTamano, gEtiqLineaFuente, gEtiqLineaVisible, gEtiqLineaPos, gEtiqLineaColor,
                               gEtiqLineaEstilo);
    };
    for (const auto& [nombre, quitar] : casos) {
        for (bool esNudo : {false, true}) {
            SCOPED_TRACE(nombre + (esNudo ? " nodes" : " lines"));
            // The original predicate, on the original numbers.
            gTablasDibujo = dibujo;
            gTablasDibujoEsquema = esquema;
            std::vector<bool> fuera(static_cast<std::size_t>((esNudo ? nudos : lineas) + 1), false);
            // The choice is fixed before anything is removed, since "last" reads the live counts,
            // which shrink as entries go. Place 0 is unused because the tables count from 1.
            for (long i = 1; i < static_cast<long>(fuera.size()); ++i) fuera[static_cast<std::size_t>(i)] = quitar(i);
            long quitados = 0;
            for (long i = 1; i < static_cast<long>(fuera.size()); ++i) {
                if (!fuera[static_cast<std::size_t>(i)]) continue;
                // Each removal moves the later entries one place down, so the original number is
                // lowered by the removals so far: taking out 3, 6 and 9 calls with 3, 5 and 7.
                esNudo ? pQuitarNudoDibujo(i - quitados) : pQuitarLineaDibujo(i - quitados);
                ++quitados;
            }
            const TablasDibujo unoAUno = gTablasDibujo;
            const auto etiquetasUnoAUno = fEtiquetasLineas();

            gTablasDibujo = dibujo;
            gTablasDibujoEsquema = esquema;
            // The one-pass functions are asked about original numbers, so no shift is applied
            // here.
            auto porNumero = [&fuera](long i) { return fuera[static_cast<std::size_t>(i)]; };
            esNudo ? pQuitarNudosDibujo(porNumero) : pQuitarLineasDibujo(porNumero);
            EXPECT_TRUE(gTablasDibujo == unoAUno);
            EXPECT_TRUE(fEtiquetasLineas() == etiquetasUnoAUno);
        }
    }
}

TEST_F(PruebaVelk, BorrarConduccionCompactaLasLineas) {
    long n[5];
    for (int i = 0; i < 5; ++i) n[i] = fColocarNudoPrueba(10, i * 100.0, 0);
    ASSERT_EQ(fTrazarLineaPrueba(n[0], n[1], 1), ResultadoLinea::Completada);  // C1-1
    ASSERT_EQ(fTrazarLineaPrueba(n[1], n[2], 1), ResultadoLinea::Completada);  // C1-2
    ASSERT_EQ(fTrazarLineaPrueba(n[2], n[3], 2), ResultadoLinea::Completada);  // C2-1
    ASSERT_EQ(fTrazarLineaPrueba(n[3], n[4], 1), ResultadoLinea::Completada);  // C1-3
    ASSERT_EQ(fTrazarLineaPrueba(n[0], n[4], 1), ResultadoLinea::Completada);  // C1-4
    ASSERT_EQ(gNumCondu1, 4);
    gEtiqLineaEstilo[4] = 3;
    const double xEtiqueta = gEtiqLineaPos(1, 4);
    gModificado = 0;
    EXPECT_TRUE(fBorrarConfirmado(interaccion, 1, 2));
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1738) + "\r" + fTexto(1739));
    EXPECT_EQ(gNumLineasDibujo, 4);
    EXPECT_EQ(gNumCondu1, 3);
    EXPECT_EQ(gCondu1[2].nombre, "C1-3");
    EXPECT_EQ(gNumLineasPorClase[1], 3);
    // Later lines one place down with their labels, numbers and nodes.
    EXPECT_EQ(gClaseLinea[2], 2);
    EXPECT_EQ(gEtiqLineaTexto[3], "C1-3");
    EXPECT_EQ(gEtiqLineaEstilo[3], 3);
    EXPECT_DOUBLE_EQ(gEtiqLineaPos(1, 3), xEtiqueta);
    EXPECT_EQ(gNroLineaEnClase[3], 2);
    EXPECT_EQ(gNroLineaEnClase[4], 3);
    EXPECT_EQ(gMzInciLineasDibujo(1, 3), n[3]);
    EXPECT_EQ(gMzInciLineasDibujo(2, 3), n[4]);
    // Row 2 counts the lines that start at a node, and C1-2 was the only one starting at n[1].
    // C1-1 ends there and is not counted in this row.
    EXPECT_EQ(gNumLineasEnNudo(2, n[1]), 0);  // the counts follow the table
    EXPECT_EQ(gModificado, -1);
}

TEST_F(PruebaVelk, BorrarNudoBajaLosIndicesDeLasLineas) {
    long n[9];
    for (int i = 0; i < 9; ++i) n[i] = fColocarNudoPrueba(10, i * 100.0, 0);
    ASSERT_EQ(fTrazarLineaPrueba(n[5], n[8], 1), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(n[0], n[3], 1), ResultadoLinea::Completada);
    EXPECT_TRUE(fBorrarConfirmado(interaccion, 2, 5));
    EXPECT_EQ(gNumNudosDibujo, 8);
    EXPECT_EQ(gMzInciLineasDibujo(1, 1), 5);
    EXPECT_EQ(gMzInciLineasDibujo(2, 1), 8);
    EXPECT_EQ(gMzInciLineasDibujo(1, 2), 1);
    EXPECT_EQ(gMzInciLineasDibujo(2, 2), 4);
    EXPECT_EQ(gNroNudoEnClase[8], 8);
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 5), 500.0);
    EXPECT_EQ(gNumNudos, 8);
    // Only the index moves: the node now fifth keeps the name it got as sixth.
    EXPECT_EQ(gNombresNudos[5], fTexto(1022) + " 6");
}

// A use, node class 5, cannot be deleted while an intake, line class 10, ends on it. The test
// meets the refusal, answers No once, and then deletes the line first and the use after it.
TEST_F(PruebaVelk, UsoConTomaNoSeBorraHastaQuitarLaToma) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    const long u = fColocarNudoPrueba(5, 100, 0);
    ASSERT_EQ(fTrazarLineaPrueba(a, u, 10), ResultadoLinea::Completada);
    // The question first; a Yes meets the refusal, which changes nothing, the
    // modified mark neither (closing the case now asks nothing).
    gModificado = 0;
    const auto antes = interaccion.mostrados.size();
    EXPECT_FALSE(fBorrarConfirmado(interaccion, 2, u));
    ASSERT_EQ(interaccion.mostrados.size(), antes + 2);
    EXPECT_EQ(interaccion.mostrados[antes].texto, fTexto(1738) + "\r" + fTexto(1739));
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1413));
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(gNumUsos, 1);
    // A No asks nothing more and changes nothing.
    gModificado = 0;
    pSeleccionar(2, u);
    interaccion.respuestas.push_back(Respuesta::No);
    EXPECT_FALSE(fComandoBorrar());
    // One message more than after the refusal: the question alone.
    EXPECT_EQ(interaccion.mostrados.size(), antes + 3);
    EXPECT_EQ(gModificado, 0);
    EXPECT_TRUE(fBorrarConfirmado(interaccion, 1, 1));
    EXPECT_EQ(gNumTomas, 0);
    EXPECT_TRUE(fBorrarConfirmado(interaccion, 2, u));
    EXPECT_EQ(gNumUsos, 0);
    EXPECT_EQ(gNumNudosDibujo, 1);
}

TEST_F(PruebaVelk, BorrarNudosDeRedConservaLosNudosDeLosEmbalses) {
    // Network nodes 1 plain, 2 reservoir E1, 3 plain, 4 plain, 5 reservoir E2.
    fColocarNudoPrueba(10, 0, 0, 1);
    fColocarNudoPrueba(10, 100, 0, 2);
    fColocarNudoPrueba(10, 200, 0, 1);
    fColocarNudoPrueba(10, 300, 0, 1);
    fColocarNudoPrueba(10, 400, 0, 2);
    // E1 spills into a node above the one to be deleted and E2 into that very node, so one
    // reference has to be lowered and the other cleared.
    gEmbalses[1].nudoVertido = 4;
    gEmbalses[2].nudoVertido = 3;
    gCentrales.redim(1);
    gNumCentrales = 0;
    interaccion.respuestas.push_back(Respuesta::Si);  // the record deletion asks too
    // Old nodes 4 and 5 become 3 and 4, so E2 now sits on node 4 and E1 stays on node 2.
    EXPECT_TRUE(fBorrarConfirmado(interaccion, 2, 3));  // plain node 3
    EXPECT_EQ(gEmbalses[1].nudo, 2);
    EXPECT_EQ(gEmbalses[1].nudoVertido, 3);  // node 4 is now 3
    EXPECT_EQ(gEmbalses[2].nudo, 4);
    EXPECT_EQ(gEmbalses[2].nudoVertido, 0);  // it spilled into the deleted node
    // gEmbalseDeNudo is the inverse of the reservoirs' nudo field, with 0 for a plain node, so
    // both must change together.
    EXPECT_EQ(gEmbalseDeNudo[2], 1);
    EXPECT_EQ(gEmbalseDeNudo[3], 0);
    EXPECT_EQ(gEmbalseDeNudo[4], 2);
    EXPECT_EQ(gNombresNudosModelo[3], fTexto(1022) + " 4");
    EXPECT_EQ(gNombresNudosModelo[4], "E-5");
    EXPECT_EQ(gNombresNudos[2], fTexto(1022) + " 4");
    EXPECT_EQ(gTipoNudoRed(0, 4), 2);
    // gNumNudos counts the plain nodes alone, here 2, while gNumNudosModelo counts the reservoirs
    // too.
    EXPECT_EQ(gNumNudos, 2);
    EXPECT_EQ(gNumNudosModelo, 4);

    gEmbalses[2].nudoVertido = 3;
    interaccion.respuestas.push_back(Respuesta::Si);
    // Deleting E1 shifts two numberings at once: E2 becomes reservoir 1, its node goes from 4 to 3
    // and its spill node from 3 to 2.
    EXPECT_TRUE(fBorrarConfirmado(interaccion, 2, 2));  // reservoir E1
    EXPECT_EQ(gNumEmbalses, 1);
    EXPECT_EQ(gEmbalses[1].nombre, "E-5");
    EXPECT_EQ(gEmbalses[1].nudo, 3);
    EXPECT_EQ(gEmbalses[1].nudoVertido, 2);
    EXPECT_EQ(gEmbalseDeNudo[3], 1);
    EXPECT_EQ(gEmbalseDeNudo[2], 0);
    EXPECT_EQ(gNombresNudosModelo[2], fTexto(1022) + " 4");
    EXPECT_EQ(gTipoNudoRed(0, 3), 2);
    EXPECT_EQ(gNumNudosPorClase[10], 3);
}

// Selection and copy are held as type, class and number within the class, not as a drawing index,
// so a deletion has to renumber them or drop them.
TEST_F(PruebaVelk, SeleccionYCopiaPorIdentidad) {
    long n[4];
    for (int i = 0; i < 4; ++i) n[i] = fColocarNudoPrueba(10, i * 100.0, 0);
    fTrazarLineaPrueba(n[0], n[1], 1);
    fTrazarLineaPrueba(n[1], n[2], 1);
    fTrazarLineaPrueba(n[2], n[3], 1);
    pSeleccionar(1, 3);  // C1-3
    pCopiarElemento(false);
    pSeleccionar(1, 1);
    interaccion.respuestas.push_back(Respuesta::Si);
    ASSERT_TRUE(fComandoBorrar());
    // The selection was the deleted line: nothing more is deleted.
    EXPECT_EQ(fIndiceSeleccionado(), 0);
    // With a Yes already waiting, the false below comes from there being no selection and not from
    // the answer.
    interaccion.respuestas.push_back(Respuesta::Si);
    EXPECT_FALSE(fComandoBorrar());
    EXPECT_EQ(gNumLineasDibujo, 2);
    // The copy followed its conduit to number 2 and is still the one chosen.
    EXPECT_EQ(gTablasEdicion.copia, (ElementoDibujo{1, 1, 2}));
    EXPECT_EQ(fNombreRegistro(1, fIndiceDeElemento(gTablasEdicion.copia)), "C1-3");
    pSeleccionar(1, 2);
    interaccion.respuestas.push_back(Respuesta::Si);
    ASSERT_TRUE(fComandoBorrar());
    EXPECT_FALSE(fHayCopia());
    EXPECT_EQ(fPegarElemento(0, 0), 0);
    EXPECT_EQ(gNumLineasDibujo, 1);
}

TEST_F(PruebaVelk, NumerarNudosDelModeloOlvidaLosNudosElegidos) {
    fColocarNudoPrueba(10, 0, 0);
    const long u = fColocarNudoPrueba(5, 100, 0);
    pSeleccionar(2, u);
    pCopiarElemento(false);
    pSeleccionar(2, 1);
    // The renumbering touches nodes of class 10, so the selected node 1 is forgotten, while the
    // copied use, class 5, keeps its number and stays.
    pNumerarNudosModeloEditando();
    EXPECT_EQ(fIndiceSeleccionado(), 0);
    EXPECT_EQ(gTablasEdicion.copia, (ElementoDibujo{2, 5, 1}));
}

TEST_F(PruebaVelk, RenumerarOlvidaLaSeleccionDeSuClase) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    const long b = fColocarNudoPrueba(10, 100, 0);
    const long u = fColocarNudoPrueba(5, 200, 0);
    fTrazarLineaPrueba(a, b, 1);
    fTrazarLineaPrueba(a, b, 2);
    fTrazarLineaPrueba(a, b, 1);
    pSeleccionar(1, 1);
    pSeleccionar(2, u);
    pCopiarElemento(false);
    pSeleccionar(1, 3);
    Arreglo<std::int16_t> orden{2, 1};
    ASSERT_TRUE(pRenumerarCondu1(2, orden));
    EXPECT_EQ(fIndiceSeleccionado(), 0);
    EXPECT_EQ(gTablasEdicion.copia, (ElementoDibujo{2, 5, 1}));
}

TEST_F(PruebaVelk, PegarUsoConSusDatosYSuColor) {
    const long u = fColocarNudoPrueba(5, 0, 0);
    gUsos[1].criteriosFallo[2] = 7.5;
    gColorNudo[u] = 0x00FF00;
    pSeleccionar(2, u);
    pCopiarElemento(true);
    // The drop point is rounded to whole units, 120.4 to 120 and 80.5 to 80.
    const long p = fPegarElemento(120.4, 80.5);
    ASSERT_EQ(p, 2);
    EXPECT_DOUBLE_EQ(gCoordNudos(1, p), 120.0);
    EXPECT_DOUBLE_EQ(gCoordNudos(2, p), 80.0);  // halves to the even neighbour
    EXPECT_EQ(gColorNudo[p], 0x00FF00);
    EXPECT_EQ(gNumUsos, 2);
    // The copy's name is the original's behind a prefix, and its label must show the same text.
    EXPECT_EQ(gUsos[2].nombre, fTexto(77) + "U-1");
    EXPECT_EQ(gUsos[2].criteriosFallo[2], 7.5);
    EXPECT_EQ(gEtiqNudoTexto[p], fTexto(77) + "U-1");
}

TEST_F(PruebaVelk, PegarEmbalseYCanceladoNoDejaRastro) {
    fColocarNudoPrueba(10, 0, 0, 1);
    const long e = fColocarNudoPrueba(10, 100, 0, 2);
    gEmbalses[1].volInicial = 33;
    pSeleccionar(2, e);
    pCopiarElemento(false);
    const long p = fPegarElemento(0, 200);
    ASSERT_EQ(p, 3);
    // Row 0 of gTipoNudoRed tells the kinds of network node apart: 2 is a reservoir, and 4, set
    // further down, a final node.
    EXPECT_EQ(gTipoNudoRed(0, 3), 2);
    EXPECT_EQ(gNumEmbalses, 2);
    EXPECT_EQ(gEmbalses[2].volInicial, 33.0);
    EXPECT_EQ(gEmbalses[2].nudo, 3);
    EXPECT_EQ(gEmbalseDeNudo[3], 2);
    {
        // A dialog callback that returns false acts as a cancel, so the paste returns 0 and leaves
        // 3 nodes and 2 reservoirs as before.
        prueba::DialogoDePrueba cancelar(2, 10, 2, [](ElementoNuevo&) { return false; });
        EXPECT_EQ(fPegarElemento(0, 300), 0);
    }
    EXPECT_EQ(gNumNudosDibujo, 3);
    EXPECT_EQ(gNumEmbalses, 2);
    // A final node is not pasted.
    gTipoNudoRed(0, 1) = 4;
    pSeleccionar(2, 1);
    pCopiarElemento(false);
    EXPECT_EQ(fPegarElemento(0, 400), 0);
    EXPECT_EQ(gNumNudosDibujo, 3);
}

TEST_F(PruebaVelk, PegarConduccionSinConectar) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    const long b = fColocarNudoPrueba(10, 100, 0);
    ASSERT_EQ(fTrazarLineaPrueba(a, b, 1), ResultadoLinea::Completada);
    gCondu1[1].prioridad = 4;
    pSeleccionar(1, 1);
    pCopiarElemento(false);
    const long l = fPegarElemento(0, 0);
    ASSERT_EQ(l, 2);
    // Node 0 means the end is attached to nothing.
    EXPECT_EQ(gMzInciLineasDibujo(1, l), 0);
    EXPECT_EQ(gMzInciLineasDibujo(2, l), 0);
    // Each line has six points, stored x then y: entries 1 and 2 are the start, 11 and 12 the end.
    // Dropped at 0, 0, the copy starts at y 12 and keeps its length of 100.
    EXPECT_DOUBLE_EQ(gPuntosLineas(1, l), 0.0);
    EXPECT_DOUBLE_EQ(gPuntosLineas(2, l), 12.0);
    EXPECT_DOUBLE_EQ(gPuntosLineas(11, l), 100.0);
    EXPECT_EQ(gNumCondu1, 2);
    EXPECT_EQ(gCondu1[2].nombre, fTexto(77) + "C1-1");
    EXPECT_EQ(gCondu1[2].prioridad, 4);
    EXPECT_EQ(fLineasSinConectar(), std::vector<long>{2});
    // It cannot be saved so.
    EXPECT_FALSE(pPasarTopologiaDibujo(""));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find(fTexto(77) + "C1-1"), std::string::npos);
    EXPECT_EQ(gCondu1[2].nudoInicial, 0);
    // Its end dropped on a node attaches it.
    EXPECT_TRUE(fSoltarExtremoLinea(l, 1, a));
    EXPECT_TRUE(fSoltarExtremoLinea(l, 6, b));
    EXPECT_TRUE(fLineasSinConectar().empty());
    EXPECT_TRUE(pPasarTopologiaDibujo(""));
    EXPECT_EQ(gCondu1[2].nudoInicial, 1);
    EXPECT_EQ(gNumLineasEnNudo(2, a), 2);
}

// In an optimisation case hydro plants, aquifers, conduits of types 2 to 5, recharges
// and pumpings hold no data: their copies start empty, as new ones do; a conduit of
// type 1 and a use take the copied data.
TEST_F(PruebaVelk, PegarEnOptimizacionCopiaSoloLosDatosQueElCasoTiene) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    const long b = fColocarNudoPrueba(10, 100, 0);
    const long acu = fColocarNudoPrueba(7, 200, 0);
    const long cen = fColocarNudoPrueba(3, 300, 0);
    const long uso = fColocarNudoPrueba(5, 400, 0);
    ASSERT_EQ(fTrazarLineaPrueba(a, b, 1), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(a, b, 2), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(a, acu, 7), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(acu, b, 8), ResultadoLinea::Completada);
    gCondu1[1].prioridad = 4;
    gCondu2[1].prioridad = 5;
    gRecargas[1].volMaxMes = 6;
    gBombeos[1].volUmbral = 7;
    gCentrales[1].prioridad = 8;
    gAcuiferos[1].tipo = 9;
    gUsos[1].criteriosFallo[2] = 7.5;
    // Set only once the originals are drawn and filled, so that the pastes alone run in
    // optimisation mode.
    gModo = "Opti";
    struct Caso {
        std::int16_t tipo;
        long indice;
        std::function<bool()> copiado;
    };
    // Each check asks for a second record and for the copied value in it. It runs in step with
    // conDatos, where only the first entry, the type 1 conduit, and the last, the use, expect the
    // data.
    const std::vector<Caso> casos = {
        {1, 1, [] { return gNumCondu1 == 2 && gCondu1[2].prioridad == 4; }},
        {1, 2, [] { return gNumCondu2 == 2 && gCondu2[2].prioridad == 5; }},
        {1, 3, [] { return gNumRecargas == 2 && gRecargas[2].volMaxMes == 6; }},
        {1, 4, [] { return gNumBombeos == 2 && gBombeos[2].volUmbral == 7; }},
        {2, cen, [] { return gNumCentrales == 2 && gCentrales[2].prioridad == 8; }},
        {2, acu, [] { return gNumAcuiferos == 2 && gAcuiferos[2].tipo == 9; }},
        {2, uso, [] { return gNumUsos == 2 && gUsos[2].criteriosFallo[2] == 7.5; }},
    };
    const std::vector<bool> conDatos = {true, false, false, false, false, false, true};
    for (std::size_t k = 0; k < casos.size(); ++k) {
        const Caso& c = casos[k];
        pSeleccionar(c.tipo, c.indice);
        pCopiarElemento(false);
        // Pasted elements go to the end of the drawing, so the indices kept in casos stay right
        // through the loop.
        const long nuevo = fPegarElemento(500, 500);
        ASSERT_NE(nuevo, 0) << k;
        EXPECT_EQ(c.copiado(), conDatos[k]) << k;
        // The record is there all the same, empty under its name.
        if (c.tipo == 1) EXPECT_EQ(fNombreRegistro(1, nuevo), gEtiqLineaTexto[nuevo]) << k;
        else EXPECT_EQ(fNombreRegistro(2, nuevo), gEtiqNudoTexto[nuevo]) << k;
    }
    EXPECT_EQ(gCondu2[2].prioridad, 0);
    EXPECT_EQ(gRecargas[2].volMaxMes, 0.0);
    EXPECT_EQ(gCentrales[2].prioridad, 0);
}

// A paste marks the case modified also when its dialog is cancelled; a refused one
// does not.
TEST_F(PruebaVelk, PegarCanceladoMarcaElCaso) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    const long b = fColocarNudoPrueba(10, 100, 0);
    const long u = fColocarNudoPrueba(5, 200, 0);
    ASSERT_EQ(fTrazarLineaPrueba(a, b, 1), ResultadoLinea::Completada);
    for (const auto& [tipo, clase, indice] :
         std::vector<std::tuple<std::int16_t, std::int16_t, long>>{{2, 5, u}, {1, 1, 1}}) {
        // Both callbacks cancel, once for a use and once for a type 1 conduit, since nodes and
        // lines are pasted by different kinds of element.
        prueba::DialogoDePrueba cancelar(tipo, clase, 0, [](ElementoNuevo&) { return false; });
        pSeleccionar(tipo, indice);
        pCopiarElemento(false);
        // Zeroed after the copy, so that the -1 expected below can come only from the paste.
        gModificado = 0;
        EXPECT_EQ(fPegarElemento(300, 300), 0);
        EXPECT_EQ(gModificado, -1) << tipo;
    }
    EXPECT_EQ(gNumNudosDibujo, 3);
    EXPECT_EQ(gNumLineasDibujo, 1);
}

TEST_F(PruebaVelk, PegarConexionSeRechaza) {
    const long ap = fColocarNudoPrueba(8, 0, 0);
    const long a = fColocarNudoPrueba(10, 100, 0);
    ASSERT_EQ(fTrazarLineaPrueba(ap, a, 9), ResultadoLinea::Completada);
    pSeleccionar(1, 1);
    pCopiarElemento(false);
    gModificado = 0;
    // A line of class 9 is refused with a message, before anything is added and without marking
    // the case.
    EXPECT_EQ(fPegarElemento(0, 0), 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1736) + "\r" + fTexto(1737));
    EXPECT_EQ(gNumLineasDibujo, 1);
    EXPECT_EQ(gModificado, 0);
}

TEST_F(PruebaVelk, ArrastrarNudosYExtremos) {
    const long a = fColocarNudoPrueba(10, 0, 0);
    const long b = fColocarNudoPrueba(10, 100, 0);
    const long u1 = fColocarNudoPrueba(5, 200, 0);
    const long u2 = fColocarNudoPrueba(5, 300, 0);
    ASSERT_EQ(fTrazarLineaPrueba(a, u1, 10), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(a, b, 1), ResultadoLinea::Completada);
    // The end of an intake onto a reservoir is refused, saying why; onto another use it
    // re-connects.
    EXPECT_FALSE(fSoltarExtremoLinea(1, 6, b));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(3542));
    interaccion.pLimpiar();
    EXPECT_TRUE(fSoltarExtremoLinea(1, 6, u2));
    // The list was cleared just before, so the accepted drop shows one message of its own.
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(gMzInciLineasDibujo(2, 1), u2);
    EXPECT_DOUBLE_EQ(gPuntosLineas(11, 1), 300.0);
    // Entry 3 is the x of the second point. It was set at a fifth of the first length, 200 / 5 =
    // 40, and does not move although the end goes from 200 to 300.
    EXPECT_DOUBLE_EQ(gPuntosLineas(3, 1), 40.0);  // inner points stay
    EXPECT_EQ(gNumLineasEnNudo(1, u1), 0);
    EXPECT_EQ(gNumLineasEnNudo(1, u2), 1);
    // The start of a conduit onto its own end node is refused.
    EXPECT_FALSE(fSoltarExtremoLinea(2, 1, b));
    // A moved node takes its line ends and its label along.
    const double etiqueta = gEtiqNudoPos(1, a);
    // Node a starts both lines, so the move has to reach the two of them; one is checked by its x
    // and the other by its y.
    pMoverNudo(a, 10, 20);
    EXPECT_DOUBLE_EQ(gPuntosLineas(1, 1), 10.0);
    EXPECT_DOUBLE_EQ(gPuntosLineas(2, 2), 20.0);
    EXPECT_DOUBLE_EQ(gEtiqNudoPos(1, a), etiqueta + 10);
    // Aligning puts the inner points back at fifths.
    pMoverPuntoLinea(2, 3, 77, 77);
    pSeleccionar(1, 2);
    EXPECT_TRUE(pAlinearLinea());
    // The line now runs from (10, 20) to (100, 0), which gives steps of 18 and -4. Point 3 lies
    // two steps along, at (46, 12), in place of the 77, 77 just set.
    EXPECT_DOUBLE_EQ(gPuntosLineas(5, 2), 10 + 2 * 18.0);
    EXPECT_DOUBLE_EQ(gPuntosLineas(6, 2), 20 - 2 * 4.0);
}

TEST_F(PruebaVelk, BuscarUnEmbalseDibujadoTrasUnNudoFinal) {
    // The reservoir table goes by model node, which does not count the final node.
    const long final = fColocarNudoPrueba(10, 0, 0, 1);
    gTipoNudoRed(0, gNroNudoEnClase[final]) = 4;
    fColocarNudoPrueba(10, 100, 0, 1);
    const long embalse = fColocarNudoPrueba(10, 200, 0, 2);
    EXPECT_EQ(gEmbalses[1].nudo, 2);
    // The reservoir is the third node drawn but model node 2, so the search must return the
    // drawing index 3 and not the model number.
    EXPECT_EQ(fBuscarElem(10, 1), embalse);
}

TEST_F(PruebaVelk, BuscarPorClaseYNumero) {
    fColocarNudoPrueba(10, 0, 0, 2);    // reservoir 1
    fColocarNudoPrueba(10, 100, 0, 1);  // node 1
    fColocarNudoPrueba(10, 200, 0, 2);  // reservoir 2
    fColocarNudoPrueba(10, 300, 0, 1);  // node 2
    fColocarNudoPrueba(8, 400, 0);
    // The first argument is a search code and not a drawing class: 10 finds reservoirs, 11 plain
    // nodes, 2 nodes of class 8 and 5 type 1 conduits.
    EXPECT_EQ(fBuscarElem(10, 2), 3);
    EXPECT_EQ(fBuscarElem(11, 2), 4);
    EXPECT_EQ(fBuscarElem(2, 1), 5);
    EXPECT_EQ(fBuscarElem(2, 3), 0);
    // A search that finds nothing returns 0 and also leaves no selection behind.
    EXPECT_EQ(fIndiceSeleccionado(), 0);
    fTrazarLineaPrueba(2, 4, 1);
    EXPECT_EQ(fBuscarElem(5, 1), 1);
    double x = 0, y = 0;
    // The search above has selected the conduit, which runs from x 100 to x 300, so its centre is
    // at 200.
    EXPECT_TRUE(fCentroSeleccion(x, y));
    EXPECT_DOUBLE_EQ(x, 200.0);
    // Positions in a dialog count from 0 and within the kind: drawn node 4 is the second plain
    // node and drawn node 3 the second reservoir, so both give 1.
    EXPECT_EQ(fPosicionEnDialogo(2, 4), 1);
    EXPECT_EQ(fPosicionEnDialogo(2, 3), 1);
    // A drawn reservoir of a scheme read from outside opens on the reservoir that names it.
    const long e = fColocarNudoPrueba(2, 500, 0);
    gNumEmbalses = 2;
    if (gEmbalses.ultimo() < 2) gEmbalses.redimPreservar(2);
    gEmbalses[1].nudo = 7;
    gEmbalses[2].nudo = gNroNudoEnClase[e];
    // Without the "re2" scheme type the position is the number in the class less one, whichever
    // reservoir names the node. With it the naming reservoir decides, and if none does the same
    // fallback returns.
    EXPECT_EQ(fPosicionEnDialogo(2, e), gNroNudoEnClase[e] - 1);
    gTipoEsquema = "re2";
    EXPECT_EQ(fPosicionEnDialogo(2, e), 1);
    gEmbalses[2].nudo = 7;
    EXPECT_EQ(fPosicionEnDialogo(2, e), gNroNudoEnClase[e] - 1);
    // The second argument picks the side: 0 reads the number at the front, 1 the one after the
    // last dash, so dashes inside a name do no harm.
    EXPECT_EQ(fNumeroDeEntrada("12 - Rio Grande", 0), 12);
    EXPECT_EQ(fNumeroDeEntrada("Rio - Grande del norte - 7", 1), 7);
    EXPECT_EQ(fNumeroDeEntrada("Embalse - 15", 1), 15);
}

// Deleting a demand or an intake line and renumbering the demands before a save
// leaves every intake, with its data, on the demand its line ends on: in the intake
// list and the demands' records that the renumbering, the priorities table and the
// intake dialog read, and in what the save then writes, as with a save in between.
TEST_F(PruebaVelk, BorrarYRenumerarUsosAntesDeGuardar) {
    struct Caso {
        const char* nombre;
        int usos;                        // demands drawn
        std::vector<int> tomas;          // the demand each intake line ends on, in drawing order
        std::int16_t tipo;               // what is deleted: 2 demand, 1 intake line
        int borrado;                     // which demand or intake line
        std::vector<std::int16_t> orden; // the demands then renumbered to this order
    };
    // The demands deleted here, 1 in the first case and 2 in the fourth, are ones without intakes,
    // because a demand with intakes is refused. The order given has one entry for each demand that
    // remains.
    const Caso casos[] = {
        {"a demand before those with intakes", 3, {2, 3}, 2, 1, {2, 1}},
        {"the first intake of a demand", 2, {1, 1}, 1, 1, {2, 1}},
        {"an intake between two of its demand", 3, {1, 1, 2, 1}, 1, 2, {3, 1, 2}},
        {"a demand between two with intakes", 3, {3, 1, 3}, 2, 2, {2, 1}},
    };
    // Goes from each drawn intake line to its record, then to the demand the line ends on and back
    // to that demand's own copy of the intake. The label is the key to the expected data, since
    // numbers change with deletion and renumbering.
    auto fComprobar = [](const std::map<std::string, double>& datos) {
        std::vector<int> enUso(static_cast<std::size_t>(gNumUsos) + 1, 0);
        for (long i = 1; i <= gNumLineasDibujo; ++i) {
            if (gClaseLinea[i] != 10) continue;
            const std::string& nombre = gEtiqLineaTexto[i];
            const tToma& t = gTomas[gNroLineaEnClase[i]];
            EXPECT_EQ(t.nombre, nombre);
            EXPECT_EQ(t.volAnual, datos.at(nombre)) << nombre;
            // Asserted, not just expected, because t.uso is used as an index in the lines after
            // it. A failure ends this lambda only.
            ASSERT_EQ(t.uso, gNroNudoEnClase[gMzInciLineasDibujo(2, i)]) << nombre;
            ++enUso[static_cast<std::size_t>(t.uso)];
            EXPECT_EQ(gUsos[t.uso].tomas[t.posicionEnUso].nombre, nombre);
            EXPECT_EQ(gUsos[t.uso].tomas[t.posicionEnUso].volAnual, datos.at(nombre)) << nombre;
        }
        // Catches entries left over in a demand's list, which the walk along the lines would not
        // see.
        for (long d = 1; d <= gNumUsos; ++d) EXPECT_EQ(gUsos[d].numTomas, enUso[static_cast<std::size_t>(d)]) << d;
    };
    for (const Caso& c : casos) {
        for (bool guardarEntre : {true, false}) {
            SCOPED_TRACE(std::string(c.nombre) + (guardarEntre ? ", saved in between" : ""));
            // All the cases run inside one test, so each combination needs the case emptied first.
            pReiniciarCaso();
            gModo = "Sim";
            const long red = fColocarNudoPrueba(10, 0, 0);
            // A filler at place 0 makes usos[d] the drawn node of demand d.
            std::vector<long> usos{0};
            for (int d = 1; d <= c.usos; ++d) usos.push_back(fColocarNudoPrueba(5, 100.0 * d, 100));
            for (int d : c.tomas)
                ASSERT_EQ(fTrazarLineaPrueba(red, usos[static_cast<std::size_t>(d)], 10), ResultadoLinea::Completada);
            // Each intake its own data, as its dialog stores it.
            std::map<std::string, double> datos;
            for (long k = 1; k <= gNumTomas; ++k) datos[gTomas[k].nombre] = gTomas[k].volAnual = 10.0 * k;
            // The demands hold their own copies of the intakes' data, so the volumes set above
            // have to be stored there too. Intake k has 10 * k, which makes any mix-up visible.
            for (long k = 1; k <= gNumTomas; ++k) pGuardarTomaEnUso(k);

            // A demand number is turned into its drawn node. An intake number serves as it is,
            // because intakes are the only lines drawn and so share the drawing's numbering.
            const long borrado = c.tipo == 2 ? usos[static_cast<std::size_t>(c.borrado)] : c.borrado;
            ASSERT_TRUE(fBorrarConfirmado(interaccion, c.tipo, borrado));
            if (guardarEntre) {
                ASSERT_TRUE(pPasarDibujoARegistros(""));
            }
            Arreglo<std::int16_t> orden(static_cast<long>(c.orden.size()));
            // The vector counts from 0 and Arreglo from 1.
            for (std::size_t k = 0; k < c.orden.size(); ++k) orden[static_cast<long>(k) + 1] = c.orden[k];
            ASSERT_TRUE(pRenumerarUsos(gNumUsos, orden));
            EXPECT_EQ(gNumTomas, static_cast<long>(c.tomas.size()) - (c.tipo == 1 ? 1 : 0));
            // Checked before the save and again after it, so that a save cannot hide tables left
            // wrong by the renumbering.
            fComprobar(datos);
            ASSERT_TRUE(pPasarDibujoARegistros(""));
            fComprobar(datos);
        }
    }
}

}  // namespace
}  // namespace velk
