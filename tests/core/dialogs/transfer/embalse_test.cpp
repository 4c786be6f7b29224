// The reservoir transfer and the rules of the reservoir dialog's form.

#include <gtest/gtest.h>

#include <vector>

#include "core/base/formato.h"
#include "core/case/acuiferos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/editor_celdas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/embalse.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// A network of the given kinds (1 plain, 2 reservoir, 4 final) drawn in that order,
// each reservoir with monthly maximum 100, target 80 and minimum 20.
class PruebaEmbalse : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gModo = "Sim";
        gModoDialogo = "Mostrar";
    }
    // Three numberings run side by side: j is the network number and counts all nodes, modelo
    // skips the final ones, and r counts reservoirs. For {4, 1, 2, 1} the reservoir has j = 3,
    // modelo = 2 and r = 1. The totals are incremented, not set, so call this once per test, while
    // they are still zero.
    void pRed(const std::vector<std::int16_t>& tipos) {
        const long n = static_cast<long>(tipos.size());
        gNombresNudosModelo.redim(n);
        gEmbalseDeNudo.redim(n);
        long modelo = 0;
        for (long j = 1; j <= n; ++j) {
            gNumNudosDibujo = static_cast<std::int32_t>(j);
            gClaseNudo[j] = 10;
            gNroNudoEnClase[j] = static_cast<std::int16_t>(j);
            gNumNudosPorClase[10] = static_cast<std::int16_t>(j);
            const std::int16_t tipo = tipos[static_cast<std::size_t>(j - 1)];
            gTipoNudoRed(0, j) = tipo;
            gNombresNudosModelo[j] = "N" + std::to_string(j);
            if (tipo == 4) {
                ++gNumNudosFinales;
                continue;
            }
            ++modelo;
            if (tipo == 1) {
                ++gNumNudos;
                continue;
            }
            const auto r = ++gNumEmbalses;
            gEmbalses.redimPreservar(r);
            tEmbalse& e = gEmbalses[r];
            e.nombre = "E" + std::to_string(r);
            e.nudo = static_cast<std::int16_t>(modelo);
            for (long m = 1; m <= 12; ++m) {
                e.volMaxMes[m] = 100;
                e.volObjetivoMes[m] = 80;
                e.volMinMes[m] = 20;
            }
            // Indexed by model number, unlike gNombresNudosModelo and gTipoNudoRed, which go by
            // network number. The two differ as soon as a final node comes before a reservoir.
            gEmbalseDeNudo[modelo] = r;
        }
        gNumNudosModelo = static_cast<std::int16_t>(gNumNudos + gNumEmbalses);
    }
    // A reservoir drawn last, as the placement leaves it.
    void pNuevoDibujado() {
        // Just the drawing side grows here. gNumEmbalses, gNumNudosModelo and the name table are
        // left alone, so a test can see the save in "Agregar" enlarge them.
        const long j = ++gNumNudosDibujo;
        gClaseNudo[j] = gNroClaseNudo = 10;
        const std::int16_t m = ++gNumNudosPorClase[10];
        gNroNudoEnClase[j] = m;
        gTipoNudoRed(0, m) = 2;
    }
    // Turns the shown messages back into their numbers by comparing texts. A message whose number
    // is not in the list is ignored, so a test that expects a new message, or its absence, needs
    // that number added here.
    std::vector<int> fMensajes() const {
        std::vector<int> r;
        for (const auto& m : interaccion.mostrados)
            for (int t : {1362, 1363, 1470, 1471, 1472, 1474, 1475, 1476, 1478})
                if (m.texto == fTexto(t)) r.push_back(t);
        return r;
    }
};

// The fixture sets no intermediate volume: the expected 50 is the middle of target and minimum,
// (80 + 20) / 2. The curve is turned round on its way to the grid: curva[point][quantity] goes to
// the row of the quantity and the column of the point.
TEST_F(PruebaEmbalse, CargaLasTablasConSusFormas) {
    pRed({2});
    gEmbalses[1].curva[1][1] = 100;
    gEmbalses[1].curva[1][2] = 12.5;
    gEmbalses[1].curva[2][1] = 512.25;
    FormEmbalse f;
    pFISaFormEmbalse(1, f);
    EXPECT_EQ(f.CBnombre.texto, "E1");
    EXPECT_EQ(f.MSFlexGrid1.fValor(kFilaVolInt, 3), 50);
    EXPECT_EQ(f.MSFlexGrid2.fTexto(kFilaCota, 1), "100.0");
    EXPECT_EQ(f.MSFlexGrid2.fTexto(kFilaSuperficie, 1), "12.5");
    // Beyond the count nothing is loaded.
    f.CBnombre.texto = "x";
    pFISaFormEmbalse(2, f);
    EXPECT_EQ(f.CBnombre.texto, "x");
    // Stored back unedited, the record stays (the losses kind derived).
    const tEmbalse antes = gEmbalses[1];
    pFISaFormEmbalse(1, f);
    pFormAFISEmbalse(1, f);
    EXPECT_EQ(gEmbalses[1], antes);
}

TEST_F(PruebaEmbalse, ElTipoDePerdidasSeDeriva) {
    pRed({2});
    gNumAcuiferos = 1;
    gAcuiferos.redim(1);
    gAcuiferos[1].nombre = "A";
    gAcuiferos[1].numAcciones = 2;
    struct Caso {
        double evaporacion;
        int acuifero, accion;
        double b;
        std::int16_t tipo;
    };
    // Evaporation counts 2 and infiltration 3, so both together give 5. Infiltration needs an
    // aquifer and a coefficient other than zero: aquifer 1 with b = 0 leaves just the 2, and b =
    // 0.5 without an aquifer gives 0. The cases share one record, so each sets all four inputs
    // again.
    for (const Caso c : {Caso{0, 0, 0, 0, 0}, Caso{30, 0, 0, 0, 2}, Caso{0, 1, 2, 0.5, 3}, Caso{30, 1, 1, 0.5, 5},
                         Caso{30, 1, 1, 0, 2}, Caso{0, 0, 1, 0.5, 0}}) {
        FormEmbalse f;
        pLlenarListasEmbalse(f, false);
        pFISaFormEmbalse(1, f);
        f.MSFlexGrid3.pFijarTexto(1, 7, fFormaGeneral(c.evaporacion));
        // The aquifer goes before the action: choosing it fills the action list that the next line
        // picks from.
        pElegirAcuiferoEmbalse(f, c.acuifero);
        f.CBaeInfiltra.pElegir(c.accion);
        f.TBcoefInf[1].texto = fFormaGeneral(c.b);
        pFormAFISEmbalse(1, f);
        EXPECT_EQ(gEmbalses[1].tipoPerdidas, c.tipo) << c.evaporacion << ' ' << c.acuifero << ' ' << c.b;
        EXPECT_EQ(gEmbalses[1].acuiferoInfiltracion, c.acuifero);
    }
}

TEST_F(PruebaEmbalse, LosIntervalosSoloConCorridasDeRiesgo) {
    pRed({2});
    FormEmbalse f;
    pFISaFormEmbalse(1, f);
    f.LBintervalos.items = {"  5", " 25", "100"};
    f.MSFlexGrid4.pFijarTexto(1, 1, " 7");
    pFormAFISEmbalse(1, f);
    EXPECT_EQ(gNumIntervalosEmb.ultimo(), 0);

    // -1 switches risk runs on. The same form now stores its padded texts as numbers, " 25" as 25,
    // with the reservoir as first index and the list position as second.
    gOpRiesgo = -1;
    pFormAFISEmbalse(1, f);
    ASSERT_EQ(gNumIntervalosEmb[1], 3);
    EXPECT_EQ(gIntervalosEmb(1, 1), 5);
    EXPECT_EQ(gIntervalosEmb(1, 2), 25);
    EXPECT_EQ(gIntervalosEmb(1, 3), 100);
    EXPECT_EQ(gNivelesRiesgoEmb(1, 1), 7);
    // Loaded again in the same order, padded.
    FormEmbalse g;
    pFISaFormEmbalse(1, g);
    EXPECT_EQ(g.LBintervalos.items, f.LBintervalos.items);
    EXPECT_EQ(g.TBvolIniRiesgo.texto, "0.00");
}

// An optimisation save takes part of the form. The target typed as 99 and the elevation typed as 1
// are dropped, so 80 and 505 stay, while the volume 4 and the priority 9 are stored. The spill
// node must come through unchanged.
TEST_F(PruebaEmbalse, EnOptimizacionQuedanObjetivosYCotas) {
    pRed({2});
    gModo = "Opti";
    gEmbalses[1].curva[3][1] = 505;
    gEmbalses[1].nudoVertido = 1;
    FormEmbalse f;
    pOPTaFormEmbalse(1, f);
    f.MSFlexGrid1.pFijarTexto(kFilaVolObj, 1, "99");
    f.MSFlexGrid2.pFijarTexto(kFilaCota, 3, "1");
    f.MSFlexGrid2.pFijarTexto(kFilaVolumen, 3, "4");
    f.TBprioridad.texto = "9";
    pFormAoptEmbalse(1, f);
    const tEmbalse& e = gEmbalses[1];
    EXPECT_EQ(e.volObjetivoMes[1], 80);
    EXPECT_EQ(e.curva[3][1], 505);
    EXPECT_EQ(e.curva[3][3], 4);
    EXPECT_EQ(e.prioridad, 9);
    EXPECT_EQ(e.nudoVertido, 1);
}

TEST_F(PruebaEmbalse, ElPrimerEmbalseTomaSuNudoYSuNombre) {
    pRed({4, 1});
    pNuevoDibujado();
    gModoDialogo = "Agregar";
    FormEmbalse f;
    // The name has to be in the box before the lists are filled, since the spill list for a new
    // reservoir ends with that name.
    f.TBnombre.pCargarTexto("Nuevo");
    pLlenarListasEmbalse(f, true);
    pNuevoEmbalse(f);
    // The spill list: the plain node, then the new reservoir itself, chosen.
    EXPECT_EQ(f.CBnudoVertidos.items, (std::vector<std::string>{"N2", "Nuevo"}));
    EXPECT_EQ(f.CBnudoVertidos.indice, 1);
    EXPECT_EQ(f.TBVolMaxSueltas.texto, "1000");
    // The new reservoir is network node 3 but model node 2, because node 1 is final. Position 1 of
    // the spill list therefore becomes node 2, while the name goes to entry 3 of a table that had
    // two entries and has to grow.
    pFormAFISEmbalse(1, f);
    EXPECT_EQ(gNumEmbalses, 1);
    EXPECT_EQ(gEmbalses[1].nombre, "Nuevo");
    EXPECT_EQ(gEmbalses[1].nudo, 2);
    EXPECT_EQ(gEmbalses[1].nudoVertido, 2);
    EXPECT_EQ(gEmbalses[1].volMaxSueltas, 1000);
    EXPECT_EQ(gNombresNudosModelo[3], "Nuevo");
    EXPECT_EQ(gEmbalseDeNudo[2], 1);
    EXPECT_EQ(fRedDeEmbalse(1), 3);
}

TEST_F(PruebaEmbalse, ElMapaNombraElNudoPropio) {
    // A reservoir, a plain node, a reservoir: reservoir 1 sits at model node 1.
    pRed({2, 1, 2});
    // Reservoir 1 now appears at model nodes 1 and 2. Saving it has to clear the entry at 2 and
    // leave that of reservoir 2, at node 3, alone.
    gEmbalseDeNudo[2] = 1;  // a stale entry
    FormEmbalse f;
    pFISaFormEmbalse(1, f);
    pFormAFISEmbalse(1, f);
    EXPECT_EQ(gEmbalseDeNudo[1], 1);
    EXPECT_EQ(gEmbalseDeNudo[2], 0);
    EXPECT_EQ(gEmbalseDeNudo[3], 2);
    gModo = "Opti";
    pFormAoptEmbalse(2, f);
    EXPECT_EQ(gEmbalseDeNudo[3], 2);
}

// N1 is final, so list position p stands for model node p + 1: node 3 loads as position 2, and
// position 1 is stored as node 2. The reservoir is listed by its own name, E1, not by its node's
// name, N3.
TEST_F(PruebaEmbalse, ElVertidoSeGuardaPorSuNudoConUnNudoFinalAntes) {
    pRed({4, 1, 2, 1});
    gEmbalses[1].nudoVertido = 3;
    FormEmbalse f;
    pLlenarListasEmbalse(f, false);
    EXPECT_EQ(f.CBnudoVertidos.items, (std::vector<std::string>{"N2", "E1", "N4"}));
    pFISaFormEmbalse(1, f);
    EXPECT_EQ(f.CBnudoVertidos.indice, 2);
    f.CBnudoVertidos.pElegir(1);
    pFormAFISEmbalse(1, f);
    EXPECT_EQ(gEmbalses[1].nudoVertido, 2);
    EXPECT_EQ(fNudoModeloDeEmbalse(1), 2);
    EXPECT_EQ(fRedDeEmbalse(1), 3);
    // A spill node the list lacks: nothing chosen, the node kept.
    gEmbalses[1].nudoVertido = 9;
    pFISaFormEmbalse(1, f);
    EXPECT_EQ(f.CBnudoVertidos.indice, -1);
    pFormAFISEmbalse(1, f);
    EXPECT_EQ(gEmbalses[1].nudoVertido, 9);
}

// Position 0 of the evaporation and aquifer lists is a fixed text, so position k is series or
// aquifer k with no shift. The CBcolAporta list, with no series set up, shows a single text and is
// disabled.
TEST_F(PruebaEmbalse, LasListasDeLaActivacion) {
    pRed({2});
    gNumAcuiferos = 1;
    gAcuiferos.redim(1);
    gAcuiferos[1].nombre = "Acuífero";
    gAcuiferos[1].numAcciones = 1;
    gAcuiferos[1].nombresAcciones[1] = "Recarga";
    gArchEvaporacion = "evapo.dat";
    gNumSeriesEvapo = 3;
    gNombresSeriesEvapo.redim(3);
    for (long k = 1; k <= 3; ++k) gNombresSeriesEvapo[k] = "S" + std::to_string(k);
    FormEmbalse f;
    pLlenarListasEmbalse(f, false);
    EXPECT_EQ(f.CBcolEvapo.items, (std::vector<std::string>{fTexto(35), "S1", "S2", "S3"}));
    EXPECT_TRUE(f.CBcolEvapo.habilitada);
    EXPECT_EQ(f.CBcolAporta.items, std::vector<std::string>{fTexto(3281)});
    EXPECT_FALSE(f.CBcolAporta.habilitada);
    EXPECT_EQ(f.CBacuiInfiltra.items, (std::vector<std::string>{fTexto(36), "Acuífero"}));
    EXPECT_FALSE(f.infiltracionHabilitada);
    pElegirAcuiferoEmbalse(f, 1);
    EXPECT_EQ(f.CBaeInfiltra.items, (std::vector<std::string>{fTexto(35), "Recarga"}));
    EXPECT_TRUE(f.TBcoefInf[0].habilitada);
    f.tbVolFiltra.texto = "50";
    pElegirAcuiferoEmbalse(f, 0);
    EXPECT_FALSE(f.TBcoefInf[0].habilitada);
    EXPECT_EQ(f.tbVolFiltra.texto, "");
    // A stored aquifer and column the lists lack: nothing chosen, the values kept.
    gEmbalses[1].acuiferoInfiltracion = 4;
    gEmbalses[1].colEvaporacion = 7;
    pFISaFormEmbalse(1, f);
    EXPECT_EQ(f.CBacuiInfiltra.indice, -1);
    pFormAFISEmbalse(1, f);
    EXPECT_EQ(gEmbalses[1].acuiferoInfiltracion, 4);
    EXPECT_EQ(gEmbalses[1].colEvaporacion, 7);
}

// One form goes through all three settings, so the adjustment has to switch things off as well as
// on. gOpRiesgo is still -1 in the last step: optimisation disables the risk part whatever that
// flag says.
TEST_F(PruebaEmbalse, LaDisposicionPorModo) {
    FormEmbalse f;
    pAjustarModoEmbalse(f);
    EXPECT_TRUE(f.frVertidosVisible);
    EXPECT_FALSE(f.riesgoHabilitado);
    EXPECT_EQ(f.Lprioridad, fTexto(845));
    gOpRiesgo = -1;
    pAjustarModoEmbalse(f);
    EXPECT_TRUE(f.riesgoHabilitado);
    gModo = "Opti";
    pAjustarModoEmbalse(f);
    EXPECT_FALSE(f.riesgoHabilitado);
    EXPECT_FALSE(f.frVertidosVisible || f.frColumnasVisible || f.frInfiltracionVisible || f.TBVolMaxSueltas.visible);
    EXPECT_EQ(f.Lprioridad, fTexto(7));
}

// Leaving a cell of a month with maximum 100, target 80 and minimum 20.
TEST_F(PruebaEmbalse, LasReglasDeLaTablaDeVolumenes) {
    struct Caso {
        bool opti;
        int fila;
        const char* escrito;
        double queda;
        double intermedio;  // -1: not checked
        int mensajes;
    };
    // A value out of order is brought to the nearest limit with one message, and the intermediate
    // row follows: target 120 becomes 100, and (100 + 20) / 2 = 60. A minimum of 90 stops at the
    // target 80; in optimisation, where the target is blank, a minimum of 120 goes to the maximum
    // 100.
    for (const Caso c : {Caso{false, 2, "120", 100, 60, 1}, Caso{false, 2, "10", 20, 20, 1},
                         Caso{false, 4, "90", 80, 80, 1}, Caso{false, 1, "70", 80, -1, 1},
                         Caso{false, 2, "50", 50, 35, 0}, Caso{true, 1, "10", 20, -1, 1},
                         Caso{true, 4, "120", 100, -1, 1}}) {
        interaccion.mostrados.clear();
        TablaTexto t(5, 13);
        for (int m = 1; m <= 12; ++m) {
            t.pFijarTexto(1, m, "100");
            t.pFijarTexto(2, m, c.opti ? "" : "80");
            t.pFijarTexto(3, m, c.opti ? "" : "50");
            t.pFijarTexto(4, m, "20");
        }
        t.pFijarTexto(c.fila, 5, c.escrito);
        pSalirCeldaEmbalse(1, t, c.fila, 5, c.opti);
        SCOPED_TRACE(std::string(c.escrito) + " in row " + std::to_string(c.fila));
        EXPECT_EQ(t.fValor(c.fila, 5), c.queda);
        if (c.intermedio >= 0) {
            EXPECT_EQ(t.fValor(3, 5), c.intermedio);
        }
        EXPECT_EQ(fMensajes(), std::vector<int>(static_cast<std::size_t>(c.mensajes), 1362));
    }
    // Evaporation and risk levels are only rewritten.
    interaccion.mostrados.clear();
    TablaTexto e(2, 13);
    e.pFijarTexto(1, 1, "-5");
    pSalirCeldaEmbalse(3, e, 1, 1, false);
    EXPECT_EQ(e.fValor(1, 1), -5);
    EXPECT_TRUE(fMensajes().empty());
}

TEST_F(PruebaEmbalse, LasFilasBloqueadasNoTomanTeclas) {
    TablaTexto t(5, 13);
    t.pFijarTexto(3, 1, "50");
    t.pFijarFila(3);
    t.pFijarCol(1);
    EditorCeldas editor;
    // The editor learns from this function which rows are locked. Row 3 is worked out from target
    // and minimum, so typing there must leave the text alone.
    editor.filaBloqueada = [](int fila) { return fFilaBloqueadaEmbalse(1, fila, false); };
    for (std::int16_t k : {std::int16_t{'7'}, std::int16_t{'.'}, kTeclaRetroceso}) editor.pTecla(t, k);
    EXPECT_EQ(t.fTexto(3, 1), "50");
    // The rows locked in optimisation are those whose edits pFormAoptEmbalse drops: the targets of
    // grid 1 and the elevations of grid 2.
    EXPECT_TRUE(fFilaBloqueadaEmbalse(1, 2, true));
    EXPECT_TRUE(fFilaBloqueadaEmbalse(2, 1, true));
    EXPECT_FALSE(fFilaBloqueadaEmbalse(2, 1, false));
    EXPECT_FALSE(fFilaBloqueadaEmbalse(1, 2, false));
}

// Each row of the curve stays non-decreasing, the points not yet filled (read as 0)
// included: it is filled from its last point towards its first.
TEST_F(PruebaEmbalse, LaCurvaSeEscribeDesdeElUltimoPunto) {
    TablaTexto t(4, 11);
    struct Caso {
        int col;
        const char* escrito;
        double queda;
        int mensajes;
    };
    // The cases build on one table, so their order matters. Point 1 refuses 100 while point 2
    // reads as 0. With 110 at point 9, point 8 is cut from 115 to 110; later its 105 becomes the
    // floor for point 9, and then for point 10. The -3 is lifted to the 0 of point 6.
    for (const Caso& c : {Caso{1, "100", 0, 1}, Caso{9, "100", 0, 1}, Caso{10, "120", 120, 0},
                          Caso{9, "110", 110, 0}, Caso{8, "115", 110, 1}, Caso{8, "105", 105, 0},
                          Caso{9, "100", 105, 1}, Caso{10, "0", 105, 1}, Caso{7, "-3", 0, 1}}) {
        SCOPED_TRACE(std::string(c.escrito) + " at point " + std::to_string(c.col));
        interaccion.mostrados.clear();
        t.pFijarTexto(1, c.col, c.escrito);
        pSalirCeldaEmbalse(2, t, 1, c.col, false);
        EXPECT_EQ(t.fValor(1, c.col), c.queda);
        EXPECT_EQ(fMensajes(), std::vector<int>(static_cast<std::size_t>(c.mensajes), 1362));
    }
}

TEST_F(PruebaEmbalse, ElCalculadorDeLaCurva) {
    TablaTexto t(4, 11);
    for (auto [p, cota, volumen] : {std::tuple{1, 100, 0}, {2, 110, 5}, {3, 120, 15}}) {
        t.pFijarTexto(1, p, std::to_string(cota));
        t.pFijarTexto(3, p, std::to_string(volumen));
    }
    // 115 lies halfway between 110 and 120, so the volume is halfway between 5 and 15. Outside the
    // points the end segment is prolonged: 130 gives 15 + 10 * 1 = 25, and 90 gives 0 - 10 * 0.5 =
    // -5. Pair 4 runs backwards, from volume to elevation.
    for (auto [par, x, y] : {std::tuple{1, 115.0, 10.0}, {1, 120.0, 15.0}, {1, 130.0, 25.0}, {4, 2.5, 105.0},
                             {1, 90.0, -5.0}}) {
        const ParCurva pc = fParCurva(par);
        EXPECT_EQ(fInterpolarCurva(t, pc.entrada, pc.salida, x), y) << par << ' ' << x;
    }
    FormEmbalse f;
    f.MSFlexGrid2 = t;
    f.cbVariable.pElegir(1);
    f.tbX.texto = "115";
    pInterpolarTabla(f);
    EXPECT_EQ(f.lValor, "C=                 V= 10.00");
    // One point: no number.
    TablaTexto uno(4, 11);
    // A single point gives no slope, so the result is empty even at its own elevation.
    uno.pFijarTexto(1, 1, "100");
    EXPECT_FALSE(fInterpolarCurva(uno, 1, 3, 100).has_value());
    EXPECT_EQ(fRotuloParSinValor(0, true), "?=                 ¿= ");
    EXPECT_EQ(fRotuloParSinValor(3, true), "S=                 V= ");
}

TEST_F(PruebaEmbalse, ElCalculadorDeFiltracion) {
    FormEmbalse f;
    f.TBcoefInf[0].texto = "0.1";
    f.TBcoefInf[1].texto = "0.02";
    f.TBcoefInf[2].texto = "1";
    f.tbVolFiltra.texto = "50";
    // 0.1 + 0.02 * 50 ^ 1 = 1.10. In the check below, volume 0 with exponent 0 counts as 1, so 2 +
    // 1 * 1 = 3.
    EXPECT_EQ(fRotuloFiltracion(f), "V=                    Filtra= 1.10");
    EXPECT_EQ(fFiltracion(2, 1, 0, 0), 3);
}

TEST_F(PruebaEmbalse, LosIntervalosDeEstado) {
    FormEmbalse f;
    // Types a text and presses button b, giving the message number or 0 for none. It holds f by
    // reference, so each press works on the list the earlier ones left. Button 0 adds and 1
    // replaces; 1 and 2 are refused with 1470 while no entry is chosen.
    auto boton = [&f](const char* texto, int b) {
        f.TBintervalos.texto = texto;
        const auto m = fBotonIntervalo(f, b);
        return m ? m->texto : 0;
    };
    EXPECT_EQ(boton("25", 0), 0);
    EXPECT_EQ(boton("25", 0), 1471);
    EXPECT_EQ(boton("5", 0), 0);
    EXPECT_EQ(boton("100", 0), 0);
    EXPECT_EQ(f.LBintervalos.items, (std::vector<std::string>{"  5", " 25", "100"}));
    EXPECT_EQ(f.Lintervalos, fTexto(820) + " 3");
    EXPECT_EQ(boton("30", 1), 1470);
    EXPECT_EQ(boton("30", 2), 1470);
    f.LBintervalos.pElegir(1);
    EXPECT_EQ(boton("30", 1), 0);
    EXPECT_EQ(f.LBintervalos.items, (std::vector<std::string>{"  5", " 30", "100"}));
    EXPECT_EQ(boton("150", 0), 1472);
    // A fraction, with either separator, is refused before the box is left.
    for (const char* fraccion : {"30,5", "30.5"}) EXPECT_EQ(boton(fraccion, 0), kMensajeEntero) << fraccion;
    EXPECT_EQ(f.LBintervalos.items, (std::vector<std::string>{"  5", " 30", "100"}));
    // Twenty intervals fill the risk data.
    for (int v = 40; v < 57; ++v) EXPECT_EQ(boton(std::to_string(v).c_str(), 0), 0);
    EXPECT_EQ(boton("60", 0), 1478);
    EXPECT_EQ(f.LBintervalos.items.size(), 20U);

    const ControlCampo c = fValidarIntervalo("150");
    ASSERT_TRUE(c.fRechazado());
    EXPECT_EQ(c.mensaje->texto, 1472);
    EXPECT_EQ(c.texto, "0");
    const ControlCampo v = fValidarVolIni("-3");
    EXPECT_EQ(v.mensaje->texto, 1474);
    EXPECT_EQ(v.texto, " 0");
    EXPECT_EQ(fValidarVolIni("12.5").texto, " 12.5");

    f.MSFlexGrid4.pCargar(1, 1, 2.5, "2.5");
    pValoresRecomendados(f);
    EXPECT_EQ(f.MSFlexGrid4.fTexto(1, 1), " 1");
    EXPECT_EQ(f.MSFlexGrid4.fTexto(1, 9), " 99");
    // Unticked at once: the levels as they were; unticked after an edit: as edited.
    pQuitarRecomendados(f);
    EXPECT_EQ(f.MSFlexGrid4.fTexto(1, 1), "2.5");
    EXPECT_EQ(f.MSFlexGrid4.fValor(1, 1), 2.5);
    pValoresRecomendados(f);
    f.MSFlexGrid4.pFijarTexto(1, 2, "7");
    pQuitarRecomendados(f);
    EXPECT_EQ(f.MSFlexGrid4.fTexto(1, 1), " 1");
    EXPECT_EQ(f.MSFlexGrid4.fTexto(1, 2), "7");
}

TEST_F(PruebaEmbalse, LosControlesDeAceptar) {
    pRed({2});
    struct Caso {
        double inicial, maximo, minimo;
        const char* objetivo;
        int mensaje;  // 0 accepted
    };
    // In the first case 50 exceeds the maximum 40 of column 12. The target there, 80, is above 40
    // too, yet one message is expected, that of the initial volume. The last case fails on column
    // 3, with 120 over 100.
    for (const Caso c : {Caso{50, 40, 20, "30", 1475}, Caso{50, 100, 60, "80", 1476}, Caso{50, 100, 20, "80", 0},
                         Caso{50, 100, 20, "120", 1363}}) {
        interaccion.mostrados.clear();
        FormEmbalse f;
        pFISaFormEmbalse(1, f);
        f.TBvolIni.texto = fFormaGeneral(c.inicial);
        f.MSFlexGrid1.pFijarTexto(1, 12, fFormaGeneral(c.maximo));
        f.MSFlexGrid1.pFijarTexto(4, 12, fFormaGeneral(c.minimo));
        f.MSFlexGrid1.pFijarTexto(2, 3, c.objetivo);
        EXPECT_EQ(fControlesAceptarEmbalse(f), c.mensaje == 0) << c.mensaje;
        EXPECT_EQ(fMensajes(), c.mensaje ? std::vector<int>{c.mensaje} : std::vector<int>{});
    }
    // Risk levels out of order only count with risk runs.
    FormEmbalse f;
    pFISaFormEmbalse(1, f);
    f.MSFlexGrid4.pFijarTexto(1, 1, "10");
    f.MSFlexGrid4.pFijarTexto(1, 2, "5");
    // An initial volume between 20 and 100, so the levels 10 and 5 are the one thing left to
    // refuse.
    f.TBvolIni.texto = "50";
    EXPECT_TRUE(fControlesAceptarEmbalse(f));
    gOpRiesgo = -1;
    EXPECT_FALSE(fControlesAceptarEmbalse(f));
}

}  // namespace
}  // namespace velk::prueba
