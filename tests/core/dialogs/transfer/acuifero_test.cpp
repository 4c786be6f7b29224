// The aquifer transfer and the kind layout, pumping control and data file of its
// dialog.

#include <gtest/gtest.h>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/archfis_acuiferos.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/acuifero.h"
#include "core/scheme/modos.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

class PruebaAcuifero : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gCarpetaCaso = carpetaTexto();
        gNumAcuiferos = 1;
        gAcuiferos.redim(1);
        pAjustarCeldas(gAcuiferos[1]);
        gAcuiferos[1].nombre = "A1";
        gModoDialogo = "Mostrar";
        pListaTiposAcuifero(form);
    }
    // Aquifer 1 shown, edited by `editar`, stored.
    template <class F>
    void pRonda(F editar) {
        pFISaFormAcuifero(1, form);
        editar(form);
        pFormAFISAcuifero(1, form);
    }
    FormAcuifero form;
};

TEST_F(PruebaAcuifero, DisposicionPorTipo) {
    pNuevoAcuifero(form);
    EXPECT_EQ(form.CBtipoAcuifero.indice, 0);
    EXPECT_EQ(form.codigo, 4);
    EXPECT_FALSE(form.TBalfa[0].visible || form.TBvolIni[1].visible || form.tbCeldas.visible);
    EXPECT_EQ(form.opcionVisible, (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(form.filasGrilla, 2);
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 0), "V. Rec.");
    EXPECT_EQ(form.textoVolumen, 632);

    pElegirTipoAcuifero(form, 3);
    EXPECT_EQ(form.codigo, 11);
    EXPECT_TRUE(form.TBalfa[1].visible && form.TBvolIni[2].visible);
    EXPECT_FALSE(form.TBalfa[0].habilitada || form.TBalfa[1].habilitada);
    // Another kind's alfa takes typing again; in an optimisation case none does.
    pElegirTipoAcuifero(form, 4);
    EXPECT_TRUE(form.TBalfa[0].habilitada && form.TBalfa[1].habilitada);
    pSoloLecturaAcuifero(form, true);
    EXPECT_FALSE(form.TBalfa[0].habilitada);
    pSoloLecturaAcuifero(form, false);
    EXPECT_TRUE(form.TBalfa[0].habilitada);
    pElegirTipoAcuifero(form, 3);
    EXPECT_EQ(form.filasGrilla, 3);
    EXPECT_EQ(form.MSFlexGrid1.fTexto(2, 0), "V. Rec. Hist.");
    pElegirControlAcuifero(form, 4);
    EXPECT_TRUE(form.TBvolUmbral.habilitada);
    // A kind shown the first time leaves a hidden option unchosen; a kind shown
    // before shows the option it held.
    pNuevoAcuifero(form);
    pElegirControlAcuifero(form, 1);
    pElegirTipoAcuifero(form, 3);
    pElegirControlAcuifero(form, 4);
    pElegirTipoAcuifero(form, 4);
    EXPECT_EQ(form.OBcontrolBombeos.elegida, -1);
    EXPECT_FALSE(form.TBvolUmbral.habilitada);
    pElegirTipoAcuifero(form, 0);
    EXPECT_EQ(form.OBcontrolBombeos.elegida, 1);
    pElegirTipoAcuifero(form, 3);
    EXPECT_EQ(form.OBcontrolBombeos.elegida, 4);
    pElegirTipoAcuifero(form, 4);
    EXPECT_TRUE(form.tbCeldas.visible);
    EXPECT_FALSE(form.MSFlexGrid1.visible);

    // "autovalores" is refused and the list goes back to "depósito".
    form.parametrosVisibles = true;
    pElegirTipoAcuifero(form, 5);
    EXPECT_EQ(interaccion.mostrados.back().texto, "Clase de acuífero no implementado.\nElija otra clase de acuífero");
    EXPECT_EQ(form.CBtipoAcuifero.indice, 0);
    EXPECT_EQ(form.codigo, 4);
    EXPECT_FALSE(form.parametrosVisibles);
}

TEST_F(PruebaAcuifero, SalidasYAccionesPorModelo) {
    struct Caso {
        int posicion;
        std::int16_t salidas;
        std::int16_t acciones;
        const char* salida2;
    };
    for (const Caso& c : {Caso{0, 1, 1, ""}, Caso{1, 2, 1, "caudal salida"}, Caso{2, 2, 2, "caudal sal. man"},
                          Caso{3, 4, 1, "salida azarbes"}, Caso{4, 2, 2, "caudal manantial"}}) {
        gAcuiferos[1] = tAcuifero{};
        pAjustarCeldas(gAcuiferos[1]);
        pRonda([&](FormAcuifero& f) {
            pElegirTipoAcuifero(f, c.posicion);
            f.tbCeldas.texto = "2";
        });
        const tAcuifero& q = gAcuiferos[1];
        EXPECT_EQ(q.tipo, gParamAcuiferos[c.posicion]);
        EXPECT_EQ(q.numSalidas, c.salidas) << c.posicion;
        EXPECT_EQ(q.numAcciones, c.acciones) << c.posicion;
        EXPECT_EQ(q.nombresSalidas[2], c.salida2);
    }
    EXPECT_EQ(gAcuiferos[1].numCeldas, 2);
    // An empty cells box: no cells, no actions.
    pRonda([](FormAcuifero& f) { f.tbCeldas.texto = ""; });
    EXPECT_EQ(gAcuiferos[1].numCeldas, 0);
    EXPECT_EQ(gAcuiferos[1].numAcciones, 0);
    EXPECT_TRUE(fValidarCeldasAcuifero("11", "2").fRechazado());
    EXPECT_EQ(*fValidarCeldasAcuifero("11", "2").texto, "2");
    EXPECT_FALSE(fValidarCeldasAcuifero("10", "2").fRechazado());
}

TEST_F(PruebaAcuifero, ControlDeBombeosYTresNiveles) {
    gAcuiferos[1].tipo = 4;
    pRonda([](FormAcuifero& f) {
        pElegirControlAcuifero(f, 0);
        f.TBvolUmbral.texto = "5";
    });
    EXPECT_EQ(gAcuiferos[1].controlBombeos, 0);
    EXPECT_EQ(gAcuiferos[1].volUmbral, 0.0);
    pRonda([](FormAcuifero& f) {
        pElegirControlAcuifero(f, 1);
        f.TBvolUmbral.texto = "5";
    });
    EXPECT_EQ(gAcuiferos[1].volUmbral, 5.0);

    tAcuifero& q = gAcuiferos[1];
    q.tipo = 11;
    for (int i = 1; i <= 12; ++i) {
        q.alfaEvaporacionMes[i] = 0.01 * i;
        q.recargaHistoricaMes[i] = i;
    }
    q.volInicialNiveles[3] = 7;
    const tAcuifero antes = q;
    pFISaFormAcuifero(1, form);
    EXPECT_EQ(form.TBalfa[1].texto, "0.0200");
    EXPECT_EQ(form.TBvolIni[2].texto, "7");
    // Its alfa boxes show the first two months of the table and take no typing: no
    // record field keeps what they hold.
    EXPECT_FALSE(form.TBalfa[0].habilitada || form.TBalfa[1].habilitada);
    EXPECT_TRUE(form.TBvolIni[2].habilitada);
    pFormAFISAcuifero(1, form);
    EXPECT_EQ(gAcuiferos[1].alfaEvaporacionMes, antes.alfaEvaporacionMes);
    EXPECT_EQ(gAcuiferos[1].recargaHistoricaMes, antes.recargaHistoricaMes);
    EXPECT_EQ(gAcuiferos[1].volInicialNiveles, antes.volInicialNiveles);
}

// The alfa boxes of "3 niveles" show what its "Alfa" row holds, whatever the boxes
// held for the aquifer or kind shown before: a single cell's alfa switched to the
// three levels, a row filled cell by cell, a loaded aquifer.
TEST_F(PruebaAcuifero, AlfasDeTresNivelesSonLosDeSuTabla) {
    tAcuifero& q = gAcuiferos[1];
    q.tipo = 2;
    q.alfa = 0.035;
    pFISaFormAcuifero(1, form);
    ASSERT_EQ(form.TBalfa[0].texto, "0.0350");
    pElegirTipoAcuifero(form, 3);
    EXPECT_EQ(form.TBalfa[0].texto, "0.0000");
    EXPECT_EQ(form.TBalfa[1].texto, "0.0000");
    // A cell typed into: the box follows when the cell is left.
    form.MSFlexGrid1.pFijarTexto(1, 1, "");
    form.MSFlexGrid1.pFijarValor(1, 2, 0.0125, "0.0125");
    pAlfasDeTabla(form, form.MSFlexGrid1);
    EXPECT_EQ(form.TBalfa[0].texto, "");
    EXPECT_EQ(form.TBalfa[1].texto, "0.0125");
    form.MSFlexGrid1.pFijarTexto(1, 1, "0.2");
    pAlfasDeTabla(form, form.MSFlexGrid1);
    EXPECT_EQ(form.TBalfa[0].texto, "0.2000");
    // Another kind keeps its own boxes.
    pElegirTipoAcuifero(form, 1);
    EXPECT_EQ(form.TBalfa[0].texto, "0.0350");
    form.TBalfa[0].texto = "0.5";
    pAlfasDeTabla(form, form.MSFlexGrid1);
    EXPECT_EQ(form.TBalfa[0].texto, "0.5");

    // Loaded: the first two months of the table, shown with four decimals.
    q.tipo = 11;
    for (int i = 1; i <= 12; ++i) q.alfaEvaporacionMes[i] = 0.05 * i;
    q.alfa = 0.035;
    pFISaFormAcuifero(1, form);
    EXPECT_EQ(form.TBalfa[0].texto, "0.0500");
    EXPECT_EQ(form.TBalfa[1].texto, "0.1000");
    // Stored and loaded again, nothing moves.
    const tAcuifero antes = q;
    pFormAFISAcuifero(1, form);
    EXPECT_EQ(gAcuiferos[1].alfaEvaporacionMes, antes.alfaEvaporacionMes);
}

// A kind chosen only to look at it, and its own chosen again, stores what the aquifer
// held: every kind after every other, with a value in every field the record keeps
// and the control option each kind shows. A value typed before the look is stored as
// typed; a new aquifer's boxes follow it through the kinds it had not left.
TEST_F(PruebaAcuifero, UnTipoSoloMiradoNoCambiaNada) {
    auto pLlenar = [](tAcuifero& q, std::int16_t tipo) {
        q = tAcuifero{};
        pAjustarCeldas(q);
        q.nombre = "A1";
        q.tipo = tipo;
        q.controlBombeos = tipo == 11 ? 4 : 2;
        if (tipo == 4) q.controlBombeos = 1;
        q.volUmbral = 3.5;
        q.volInicial = 12.5;
        q.alfa = 0.035;
        q.alfaManantial = 0.07;
        q.alfaCeldas[1] = 0.11;
        q.alfaCeldas[2] = 0.22;
        q.volInicialCeldas[1] = 1.5;
        q.volInicialCeldas[2] = 2.5;
        for (int i = 1; i <= 3; ++i) q.volInicialNiveles[i] = 10.0 * i;
        for (int m = 1; m <= 12; ++m) {
            q.volAforadoMes[m] = m + 0.5;
            q.recargaLluviaMes[m] = 2.0 * m;
            q.alfaEvaporacionMes[m] = 0.01 * m;
            q.recargaHistoricaMes[m] = 3.0 * m;
        }
        if (tipo == 7) q.numAcciones = q.numCeldas = 3;
        pNombresModeloAcuifero(q);
    };
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (x == y) continue;
            pLlenar(gAcuiferos[1], gParamAcuiferos[x]);
            const tAcuifero antes = gAcuiferos[1];
            pRonda([&](FormAcuifero& f) {
                pElegirTipoAcuifero(f, y);
                pElegirTipoAcuifero(f, x);
            });
            EXPECT_TRUE(gAcuiferos[1] == antes) << x << " after " << y;
            EXPECT_EQ(gAcuiferos[1].alfa, antes.alfa) << x << " after " << y;
            EXPECT_EQ(gAcuiferos[1].controlBombeos, antes.controlBombeos) << x << " after " << y;
            EXPECT_EQ(gAcuiferos[1].volUmbral, antes.volUmbral) << x << " after " << y;
        }
    }
    // Typed, looked away through every other kind, and back: stored as typed.
    pLlenar(gAcuiferos[1], 2);
    pRonda([](FormAcuifero& f) {
        f.TBalfa[0].texto = "0.0412";
        f.TBalfa[0].tecleada = true;
        for (int y : {3, 0, 4, 2, 1}) pElegirTipoAcuifero(f, y);
    });
    EXPECT_EQ(gAcuiferos[1].alfa, 0.0412);
    // Another kind shows what the record keeps for it, not the kind left.
    pFISaFormAcuifero(1, form);
    pElegirTipoAcuifero(form, 2);
    EXPECT_EQ(form.TBalfa[0].texto, "0.0700");
    EXPECT_EQ(form.MSFlexGrid1.fValor(1, 1), 1.5);

    // A new aquifer: "depósito" shows the boxes as they stood; the shared volume
    // follows the kinds that share it; a kind's own box shows, until the kind is left,
    // what it showed when the dialog opened (the single cell's alfa is no spring's),
    // and then what the kind left there.
    pNuevoAcuifero(form);
    form.TBvolIni[0].texto = "8";
    pElegirTipoAcuifero(form, 1);
    EXPECT_EQ(form.TBvolIni[0].texto, "8");
    form.TBalfa[0].texto = "0.3";
    pElegirTipoAcuifero(form, 3);
    pElegirTipoAcuifero(form, 2);
    EXPECT_EQ(form.TBalfa[0].texto, "0.0700");
    EXPECT_EQ(form.TBvolIni[0].texto, "8");
    pElegirTipoAcuifero(form, 1);
    EXPECT_EQ(form.TBalfa[0].texto, "0.3");
}

// A value typed into a box that stands for a field every kind keeps (the initial
// volume of "depósito", "unicelular" and "manantial", the threshold, the control
// option) and then another kind chosen for good: the box keeps what was typed and
// "Aceptar" stores it. The boxes of the fields the kind chosen alone keeps show what
// the record keeps for it.
TEST_F(PruebaAcuifero, UnValorTecleadoSobreviveAOtroTipoElegido) {
    auto pLlenar = [](tAcuifero& q, std::int16_t tipo) {
        q = tAcuifero{};
        pAjustarCeldas(q);
        q.nombre = "A1";
        q.tipo = tipo;
        q.controlBombeos = 2;
        q.volUmbral = 3.5;
        q.volInicial = 12.5;
        q.alfa = 0.035;
        q.alfaManantial = 0.07;
        q.alfaCeldas[1] = 0.11;
        q.volInicialCeldas[1] = 1.5;
        for (int i = 1; i <= 3; ++i) q.volInicialNiveles[i] = 10.0 * i;
        if (tipo == 7) q.numAcciones = q.numCeldas = 3;
        pNombresModeloAcuifero(q);
    };
    auto pTeclear = [](CajaTexto& c, const char* t) {
        c.texto = t;
        c.tecleada = true;
    };
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y) {
            if (x == y) continue;
            SCOPED_TRACE(std::to_string(x) + " then " + std::to_string(y));
            pLlenar(gAcuiferos[1], gParamAcuiferos[x]);
            const tAcuifero antes = gAcuiferos[1];
            const std::int16_t modeloX = gParamAcuiferos[x], modeloY = gParamAcuiferos[y];
            pRonda([&](FormAcuifero& f) {
                pTeclear(f.TBvolIni[0], "40");
                pTeclear(f.TBvolUmbral, "7.25");
                pElegirControlAcuifero(f, 1);
                pElegirTipoAcuifero(f, y);
            });
            const tAcuifero& q = gAcuiferos[1];
            EXPECT_EQ(q.tipo, modeloY);
            EXPECT_EQ(q.controlBombeos, 1);
            EXPECT_EQ(q.volUmbral, 7.25);
            const auto compartido = [](std::int16_t m) { return m == 2 || m == 3 || m == 4; };
            if (compartido(modeloX) && compartido(modeloY)) {
                EXPECT_EQ(q.volInicial, 40.0);
            }
            if (modeloY == 11) {
                EXPECT_EQ(q.volInicialNiveles, antes.volInicialNiveles);
            }
            if (modeloY == 7) {
                EXPECT_EQ(q.volInicialCeldas[1], 1.5);
            }
            if (modeloY == 2) {
                EXPECT_EQ(q.alfa, 0.035);
            }
            if (modeloY == 3) {
                EXPECT_EQ(q.alfaManantial, 0.07);
            }
        }
    // The volume typed in a kind of its own ("3 niveles") stays its own; a shared kind
    // chosen after it shows what it showed before.
    pLlenar(gAcuiferos[1], 2);
    pRonda([&](FormAcuifero& f) {
        pTeclear(f.TBvolIni[0], "40");
        pElegirTipoAcuifero(f, 3);
        EXPECT_EQ(f.TBvolIni[0].texto, "10");
        pTeclear(f.TBvolIni[0], "11");
        pElegirTipoAcuifero(f, 2);
        EXPECT_EQ(f.TBvolIni[0].texto, "40");
        pElegirTipoAcuifero(f, 0);
    });
    EXPECT_EQ(gAcuiferos[1].tipo, 4);
    EXPECT_EQ(gAcuiferos[1].volInicial, 40.0);
    EXPECT_EQ(gAcuiferos[1].volInicialNiveles[1], 10.0);
    // An option chosen in a kind that the next one hides comes back in the one after.
    pLlenar(gAcuiferos[1], 11);
    pRonda([&](FormAcuifero& f) {
        pElegirControlAcuifero(f, 4);
        pElegirTipoAcuifero(f, 0);
        EXPECT_EQ(f.OBcontrolBombeos.elegida, -1);
        pElegirTipoAcuifero(f, 3);
    });
    EXPECT_EQ(gAcuiferos[1].controlBombeos, 4);
}

// A new aquifer: a kind not shown yet shows its boxes and rows as the dialog opened,
// not what another kind's boxes were typed (the initial volume of "depósito" is no
// first level of "3 niveles", its recharge row no gauged volume); each kind gets back
// what was typed in it.
TEST_F(PruebaAcuifero, NuevoAcuiferoNoPasaValoresEntreTipos) {
    gModo = "Sim";
    for (auto& c : form.TBvolIni) c.pCargar(0);
    form.MSFlexGrid1.pCargar(1, 1, 0.0, "0");
    gModoDialogo = "Agregar";
    pNuevoAcuifero(form);
    form.TBnombre.texto = "Nuevo";
    auto pTeclear = [](CajaTexto& c, const char* t) {
        c.texto = t;
        c.tecleada = true;
    };
    pTeclear(form.TBvolIni[0], "40");
    form.MSFlexGrid1.pFijarTexto(1, 1, "5");
    pElegirTipoAcuifero(form, 3);
    EXPECT_EQ(form.TBvolIni[0].texto, "0");
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 1), "0");
    pTeclear(form.TBvolIni[1], "7");
    pElegirTipoAcuifero(form, 2);
    EXPECT_EQ(form.TBvolIni[0].texto, "40");
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 1), "0");
    pElegirTipoAcuifero(form, 3);
    EXPECT_EQ(form.TBvolIni[1].texto, "7");
    pFormAFISAcuifero(2, form);
    const tAcuifero& q = gAcuiferos[2];
    EXPECT_EQ(q.tipo, 11);
    EXPECT_EQ(q.volInicialNiveles[1], 0.0);
    EXPECT_EQ(q.volInicialNiveles[2], 7.0);
    EXPECT_EQ(q.volInicial, 0.0);
    pElegirTipoAcuifero(form, 0);
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 1), "5");
    pFormAFISAcuifero(2, form);
    EXPECT_EQ(q.volInicial, 40.0);
    EXPECT_EQ(q.recargaLluviaMes[1], 5.0);
    gModoDialogo = "Mostrar";
}

// A kind that leaves the aquifer fewer actions or control variables than records name:
// "Aceptar" stores it and names those records, with the number each keeps, in the
// interface language; records of another aquifer and numbers it has are not named.
TEST_F(PruebaAcuifero, AccionesQueElAcuiferoYaNoTieneSeNombran) {
    gModo = "Sim";
    tAcuifero& q = gAcuiferos[1];
    q.nombre = "Vega";
    q.tipo = 3;
    pNombresModeloAcuifero(q);
    ASSERT_EQ(q.numAcciones, 2);
    gNumUsos = 2;
    gUsos.redim(2);
    gUsos[1].nombre = "Riego";
    gUsos[1].acuiferoRecarga = 1;
    gUsos[1].accionRecarga = 2;
    gUsos[1].acuiferoBombeo = 1;
    gUsos[1].accionBombeo = 1;
    gUsos[1].parametroBombeo = 2;
    gUsos[2].nombre = "Otro";
    gUsos[2].acuiferoRecarga = 2;
    gUsos[2].accionRecarga = 2;
    gNumCondu3 = 1;
    gCondu3.redim(1);
    gCondu3[1].nombre = "Canal";
    gCondu3[1].acuiferoInfiltracion = 1;
    gCondu3[1].accionInfiltracion = 2;
    gNumBombeos = 1;
    gBombeos.redim(1);
    gBombeos[1].nombre = "Pozo";
    gBombeos[1].acuifero = 1;
    gBombeos[1].accionElemental = 1;
    gBombeos[1].parametroControl = 1;
    EXPECT_TRUE(fReferenciasPerdidasAcuifero(1).empty());
    // "depósito": one action and one variable.
    const char* const esperados[] = {
        "",
        "Estos elementos nombran una acción o una variable de control que el acuífero \"Vega\" ya no tiene (tiene "
        "1 acción y 1 variable). Sus listas muestran su número, que guardan y el archivo escribe, "
        "hasta que elija otra en el diálogo de cada uno:\nConducción \"Canal\": acción 2\nDemanda \"Riego\" "
        "(recarga): acción 2\nDemanda \"Riego\" (bombeo): variable de control 2",
        "These elements name an action or a control variable that aquifer \"Vega\" no longer has (it has 1 "
        "action and 1 variable). Their lists show its number, which they keep and the file writes, "
        "until you choose another in each one's dialog:\nConduit \"Canal\": action 2\nDemand \"Riego\" "
        "(recharge): action 2\nDemand \"Riego\" (pumping): control variable 2",
        "Estes elementos nomeiam uma ação ou uma variável de controle que o aquífero \"Vega\" já não tem (tem 1 "
        "ação e 1 variável). Suas listas mostram seu número, que guardam e o arquivo escreve, até que "
        "escolha outra no diálogo de cada um:\nCondução \"Canal\": ação 2\nDemanda \"Riego\" (recarga): ação 2\n"
        "Demanda \"Riego\" (bombeamento): variável de controle 2"};
    for (std::int16_t idioma : {1, 2, 3}) {
        gIdioma = idioma;
        q.tipo = 3;
        pNombresModeloAcuifero(q);
        interaccion.pLimpiar();
        pRonda([](FormAcuifero& f) { pElegirTipoAcuifero(f, 0); });
        EXPECT_EQ(q.tipo, 4);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, esperados[idioma]);
        // The records keep their numbers: the planner chooses.
        EXPECT_EQ(gUsos[1].accionRecarga, 2);
    }
    gIdioma = 1;
    // A kind that has them all again says nothing.
    interaccion.pLimpiar();
    pRonda([](FormAcuifero& f) { pElegirTipoAcuifero(f, 2); });
    EXPECT_TRUE(interaccion.mostrados.empty());
    // A multi-cell spring has as many actions as cells.
    pRonda([](FormAcuifero& f) {
        pElegirTipoAcuifero(f, 4);
        f.tbCeldas.texto = "1";
        f.tbCeldas.tecleada = true;
    });
    ASSERT_EQ(q.numAcciones, 1);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("Conducción \"Canal\": acción 2"), std::string::npos);
    // Counts other than one take the plural.
    gCondu3[1].accionInfiltracion = 3;
    for (std::int16_t idioma : {1, 2, 3}) {
        gIdioma = idioma;
        interaccion.pLimpiar();
        pRonda([](FormAcuifero& f) {
            f.tbCeldas.texto = "2";
            f.tbCeldas.tecleada = true;
        });
        // (Loading a multi-cell spring says first that its data go in the file.)
        ASSERT_EQ(interaccion.mostrados.size(), 2u);
        const char* const cuentas[] = {"", "(tiene 2 acciones y 2 variables)", "(it has 2 actions and 2 variables)",
                                       "(tem 2 ações e 2 variáveis)"};
        EXPECT_NE(interaccion.mostrados[1].texto.find(cuentas[idioma]), std::string::npos)
            << interaccion.mostrados[1].texto;
    }
    gIdioma = 1;
}

// An aquifer whose data lie in its own file shows the kind its code holds (the code
// less 100), and "Aceptar" with nothing touched keeps its code; a code of no kind of
// the list shows none, without a message.
TEST_F(PruebaAcuifero, ArchivoPropioMuestraSuTipo) {
    gModo = "Sim";
    struct Caso {
        std::int16_t tipo;
        int posicion;
    };
    for (const Caso c : {Caso{102, 1}, Caso{103, 2}, Caso{104, 0}, Caso{107, 4}, Caso{111, 3}, Caso{101, -1},
                         Caso{106, -1}}) {
        SCOPED_TRACE(c.tipo);
        tAcuifero& q = gAcuiferos[1];
        q = tAcuifero{};
        pAjustarCeldas(q);
        q.nombre = "A1";
        q.tipo = c.tipo;
        q.archivoDatos = "Vega.acu";
        q.volInicial = 12.5;
        q.volInicialNiveles[1] = 9;
        interaccion.pLimpiar();
        pFISaFormAcuifero(1, form);
        EXPECT_TRUE(interaccion.mostrados.empty());
        EXPECT_EQ(form.CBtipoAcuifero.indice, c.posicion);
        EXPECT_EQ(form.OBdatosAcui.elegida, 1);
        if (c.posicion >= 0) {
            EXPECT_TRUE(form.propiedadesHabilitado);
            EXPECT_EQ(form.TBvolIni[0].texto, c.tipo == 111 ? "9" : c.tipo == 107 ? "0" : "12.5");
        }
        const tAcuifero antes = q;
        pFormAFISAcuifero(1, form);
        EXPECT_TRUE(q == antes);
    }
}

// An aquifer whose own data file decides, given another data file: the chosen file's
// kind and values are read at once and shown read-only, and "Aceptar" stores them with
// the file's name, so that the other dialogs take the aquifer's actions and outputs
// from its new kind; the form dropped ("Cancelar") stores nothing. A file that cannot
// be read (damaged, missing) is said, naming the file and the line, and the file and
// values shown stay. An aquifer of a listed kind keeps the file as a reference.
TEST_F(PruebaAcuifero, OtroArchivoPropioDaSuTipoYSusValores) {
    gModo = "Sim";
    ASSERT_TRUE(fEscribirBytes(carpeta / "Tres.acu",
                               "Tres niveles\r\n111\r\n2 3.5\r\n"
                               "0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1 1.1 1.2\r\n10 20 30\r\n"
                               "1 2 3 4 5 6 7 8 9 10 11 12\r\n"));
    // The alfa row cut short on line 4.
    ASSERT_TRUE(fEscribirBytes(carpeta / "Roto.acu", "Roto\r\n111\r\n2 3.5\r\n0.1 0.2\r\n10 20 30\r\n"));
    tAcuifero& q = gAcuiferos[1];
    q = tAcuifero{};
    pAjustarCeldas(q);
    q.nombre = "Vega";
    q.tipo = 104;
    q.archivoDatos = "Vega.acu";
    q.volInicial = 12.5;
    q.recargaLluviaMes[1] = 7;
    pNombresModeloAcuifero(q);
    const tAcuifero antes = q;

    pFISaFormAcuifero(1, form);
    const FormAcuifero mostrado = form;
    for (const char* archivo : {"Roto.acu", "Falta.acu"}) {
        SCOPED_TRACE(archivo);
        interaccion.pLimpiar();
        EXPECT_FALSE(fElegirArchivoAcuifero(form, carpetaTexto() + archivo));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& dicho = interaccion.mostrados[0].texto;
        EXPECT_NE(dicho.find(carpetaTexto() + archivo), std::string::npos) << dicho;
        if (std::string(archivo) == "Roto.acu")
            EXPECT_NE(dicho.find(fTexto(1900) + "4"), std::string::npos) << dicho;
        else
            EXPECT_EQ(dicho, fTexto(1557) + "\n" + carpetaTexto() + archivo);
        EXPECT_EQ(form.archivoDatos, "Vega.acu");
        EXPECT_EQ(form.LarchAporta, mostrado.LarchAporta);
        EXPECT_EQ(form.codigo, 104);
        EXPECT_EQ(form.CBtipoAcuifero.indice, 0);
        EXPECT_EQ(form.TBvolIni[0].texto, "12.5");
        EXPECT_TRUE(form.archivoDecide);
    }
    pFormAFISAcuifero(1, form);
    EXPECT_TRUE(q == antes);

    // Read: the file's kind ("3 niveles") and values, read-only, under the note.
    interaccion.pLimpiar();
    EXPECT_TRUE(fElegirArchivoAcuifero(form, carpetaTexto() + "Tres.acu"));
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(form.LarchAporta, "Archivo: Tres.acu");
    EXPECT_EQ(form.CBtipoAcuifero.indice, 3);
    EXPECT_EQ(form.codigo, 111);
    EXPECT_TRUE(form.archivoDecide && form.notaArchivoVisible && form.TBvolIni[2].visible);
    EXPECT_EQ(form.TBvolIni[2].texto, "30");
    EXPECT_EQ(form.MSFlexGrid1.fValor(2, 12), 12);
    EXPECT_EQ(form.OBcontrolBombeos.elegida, 2);
    EXPECT_EQ(form.TBvolUmbral.texto, "3.5");
    EXPECT_FALSE(form.TBvolIni[0].habilitada || form.MSFlexGrid1.habilitada);
    // Only looked at: nothing stored.
    EXPECT_TRUE(q == antes);
    pFormAFISAcuifero(1, form);
    EXPECT_EQ(q.tipo, 111);
    EXPECT_EQ(q.archivoDatos, "Tres.acu");
    EXPECT_EQ(q.nombre, "Vega");
    EXPECT_EQ(q.volInicialNiveles[3], 30);
    EXPECT_EQ(q.recargaHistoricaMes[12], 12);
    EXPECT_EQ(q.alfaEvaporacionMes[1], 0.1);
    EXPECT_EQ(q.controlBombeos, 2);
    EXPECT_EQ(q.volUmbral, 3.5);
    // The actions and outputs of its new kind, as the case opened again reads them.
    EXPECT_EQ(q.numSalidas, 4);
    EXPECT_EQ(q.nombresSalidas[4], "volumen");
    const tAcuifero guardado = q;
    EXPECT_TRUE(fLeerArchAcuiferos());
    EXPECT_TRUE(q == guardado);
    // Shown again, the file decides.
    pFISaFormAcuifero(1, form);
    EXPECT_EQ(form.CBtipoAcuifero.indice, 3);
    EXPECT_TRUE(form.archivoDecide);

    // Of a listed kind: the file is a reference; kind and values stay.
    q = antes;
    q.tipo = 4;
    pRonda([&](FormAcuifero& f) {
        pElegirDatosAcuifero(f, 1);
        EXPECT_TRUE(fElegirArchivoAcuifero(f, carpetaTexto() + "Tres.acu"));
        EXPECT_EQ(f.codigo, 4);
        EXPECT_FALSE(f.archivoDecide);
    });
    EXPECT_EQ(q.tipo, 4);
    EXPECT_EQ(q.archivoDatos, "Tres.acu");
    EXPECT_EQ(q.numSalidas, 1);
}

// While "por archivo" stays chosen the aquifer's own file decides: its kind and values
// show, read-only, with the note, and "Aceptar" keeps the record. Another kind, or
// "por pantalla", chosen for good gives the values to the dialog: what is typed is
// stored with the kind's code (the file left, as a message says); a kind only looked
// at gives the values back to the file.
TEST_F(PruebaAcuifero, ArchivoPropioDecideSusValores) {
    gModo = "Sim";
    auto pCargarArchivo = [] {
        tAcuifero& q = gAcuiferos[1];
        q = tAcuifero{};
        pAjustarCeldas(q);
        q.nombre = "Vega";
        q.tipo = 102;
        q.archivoDatos = "Vega.acu";
        q.controlBombeos = 1;
        q.volUmbral = 3.5;
        q.volInicial = 12.5;
        q.alfa = 0.04;
        pNombresModeloAcuifero(q);
    };
    auto pTeclear = [](CajaTexto& c, const char* t) {
        if (!c.habilitada) return;
        c.texto = t;
        c.tecleada = true;
    };
    auto pTeclearTodo = [&](FormAcuifero& f) {
        pTeclear(f.TBvolIni[0], "40");
        pTeclear(f.TBvolUmbral, "9");
        pTeclear(f.TBalfa[0], "0.5");
    };
    const tAcuifero& q = gAcuiferos[1];
    const std::string dejado = fTextoCon(3201, {"Vega", "Vega.acu", fTexto(626)});

    // The file decides: nothing takes typing, nothing is stored, nothing said.
    pCargarArchivo();
    const tAcuifero antes = q;
    interaccion.pLimpiar();
    pRonda([&](FormAcuifero& f) {
        EXPECT_TRUE(f.archivoDecide && f.notaArchivoVisible);
        EXPECT_TRUE(f.propiedadesHabilitado);
        EXPECT_EQ(f.TBvolIni[0].texto, "12.5");
        EXPECT_EQ(f.TBalfa[0].texto, "0.0400");
        for (const CajaTexto* c : {&f.TBvolIni[0], &f.TBalfa[0], &f.TBvolUmbral}) EXPECT_FALSE(c->habilitada);
        EXPECT_FALSE(f.OBcontrolBombeos.habilitada || f.MSFlexGrid1.habilitada);
        EXPECT_TRUE(f.CBtipoAcuifero.habilitada && f.OBdatosAcui.habilitada);
        pTeclearTodo(f);
        // Its own kind chosen again changes nothing.
        pElegirTipoAcuifero(f, 1);
        EXPECT_TRUE(f.archivoDecide);
    });
    EXPECT_TRUE(q == antes);
    EXPECT_TRUE(interaccion.mostrados.empty());

    // "por pantalla": the file's values take edits; what is typed is stored under the
    // kind's own code, said.
    interaccion.pLimpiar();
    pRonda([&](FormAcuifero& f) {
        pElegirDatosAcuifero(f, 0);
        EXPECT_FALSE(f.archivoDecide || f.notaArchivoVisible);
        EXPECT_EQ(f.TBvolIni[0].texto, "12.5");
        EXPECT_TRUE(f.TBvolIni[0].habilitada && f.TBalfa[0].habilitada && f.TBvolUmbral.habilitada);
        pTeclearTodo(f);
    });
    EXPECT_EQ(q.tipo, 2);
    EXPECT_EQ(q.volInicial, 40.0);
    EXPECT_EQ(q.volUmbral, 9.0);
    EXPECT_EQ(q.alfa, 0.5);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, dejado);

    // Another kind for good: its values as typed, under its code.
    pCargarArchivo();
    interaccion.pLimpiar();
    pRonda([&](FormAcuifero& f) {
        pElegirTipoAcuifero(f, 2);
        EXPECT_EQ(f.OBdatosAcui.elegida, 0);
        EXPECT_FALSE(f.archivoDecide);
        pTeclearTodo(f);
    });
    EXPECT_EQ(q.tipo, 3);
    EXPECT_EQ(q.volInicial, 40.0);
    EXPECT_EQ(q.volUmbral, 9.0);
    EXPECT_EQ(q.alfaManantial, 0.5);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(3201, {"Vega", "Vega.acu", fTexto(627)}));

    // A kind only looked at, or "por archivo" again: the file decides again, and what
    // was typed comes back with "por pantalla".
    for (const bool porArchivo : {false, true}) {
        SCOPED_TRACE(porArchivo);
        pCargarArchivo();
        interaccion.pLimpiar();
        pRonda([&](FormAcuifero& f) {
            pElegirTipoAcuifero(f, 2);
            pTeclearTodo(f);
            if (porArchivo) pElegirDatosAcuifero(f, 1);
            else pElegirTipoAcuifero(f, 1);
            EXPECT_EQ(f.CBtipoAcuifero.indice, 1);
            EXPECT_TRUE(f.archivoDecide);
            EXPECT_EQ(f.OBdatosAcui.elegida, 1);
            EXPECT_EQ(f.TBvolIni[0].texto, "12.5");
            EXPECT_EQ(f.TBvolUmbral.texto, "3.5");
            EXPECT_EQ(f.TBalfa[0].texto, "0.0400");
        });
        EXPECT_TRUE(q == antes);
        EXPECT_TRUE(interaccion.mostrados.empty());
        pRonda([&](FormAcuifero& f) {
            pElegirTipoAcuifero(f, 2);
            pTeclearTodo(f);
            if (porArchivo) pElegirDatosAcuifero(f, 1);
            else pElegirTipoAcuifero(f, 1);
            pElegirDatosAcuifero(f, 0);
            EXPECT_EQ(f.TBvolIni[0].texto, "40");
            EXPECT_EQ(f.TBvolUmbral.texto, "9");
            pElegirTipoAcuifero(f, 2);
            EXPECT_EQ(f.TBalfa[0].texto, "0.5");
        });
        EXPECT_EQ(q.tipo, 3);
        EXPECT_EQ(q.alfaManantial, 0.5);
        EXPECT_EQ(q.volInicial, 40.0);
    }

    // Pasted: the new aquifer takes the file, its kind and values as copied.
    pCargarArchivo();
    pFISaFormAcuifero(1, form);
    gModoDialogo = "Agregar";
    form.TBnombre.texto = "Vega 2";
    pFormAFISAcuifero(2, form);
    gModoDialogo = "Mostrar";
    ASSERT_EQ(gNumAcuiferos, 2);
    // (The class grew: `q` no longer stands.)
    tAcuifero copia = gAcuiferos[2];
    EXPECT_EQ(copia.nombre, "Vega 2");
    copia.nombre = gAcuiferos[1].nombre;
    EXPECT_TRUE(copia == gAcuiferos[1]);

    // Editable again in a simulation case after an optimisation case, the file still
    // decides.
    pCargarArchivo();
    pFISaFormAcuifero(1, form);
    pSoloLecturaAcuifero(form, true);
    EXPECT_FALSE(form.TBvolIni[0].habilitada || form.CBtipoAcuifero.habilitada);
    pSoloLecturaAcuifero(form, false);
    EXPECT_FALSE(form.TBvolIni[0].habilitada);
    EXPECT_TRUE(form.CBtipoAcuifero.habilitada);
}

TEST_F(PruebaAcuifero, CodigosSinTipoYArchivoPropio) {
    // An unknown code: its message, no kind shown, the code kept.
    gAcuiferos[1].tipo = 5;
    pElegirTipoAcuifero(form, 3);
    pFISaFormAcuifero(1, form);
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1595));
    EXPECT_EQ(form.CBtipoAcuifero.indice, -1);
    pFormAFISAcuifero(1, form);
    EXPECT_EQ(gAcuiferos[1].tipo, 5);

    // A code above 100 keeps its code and file; a kind picked keeps the file.
    gAcuiferos[1].tipo = 104;
    gAcuiferos[1].archivoDatos = "Vega.acu";
    interaccion.pLimpiar();
    pFISaFormAcuifero(1, form);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(form.OBdatosAcui.elegida, 1);
    EXPECT_EQ(form.LarchAporta, "Archivo: Vega.acu");
    pFormAFISAcuifero(1, form);
    EXPECT_EQ(gAcuiferos[1].tipo, 104);
    EXPECT_EQ(gAcuiferos[1].archivoDatos, "Vega.acu");
    // A kind picked leaves the file.
    pRonda([](FormAcuifero& f) { pElegirTipoAcuifero(f, 1); });
    EXPECT_EQ(gAcuiferos[1].tipo, 2);
    gAcuiferos[1].tipo = 104;

    // The file chosen is written on "Aceptar" only, to the aquifer accepted (its own
    // file, read when chosen).
    ASSERT_TRUE(fEscribirBytes(carpeta / "Nuevo.acu", "Nuevo\r\n104\r\n0 0\r\n3\r\n1 1 1 1 1 1 1 1 1 1 1 1\r\n"));
    pFISaFormAcuifero(1, form);
    EXPECT_TRUE(fElegirArchivoAcuifero(form, carpetaTexto() + "Nuevo.acu"));
    EXPECT_EQ(form.LarchAporta, "Archivo: Nuevo.acu");
    EXPECT_EQ(gAcuiferos[1].archivoDatos, "Vega.acu");
    pFormAFISAcuifero(1, form);
    EXPECT_EQ(gAcuiferos[1].archivoDatos, "Nuevo.acu");
    EXPECT_FALSE(fElegirArchivoAcuifero(form, ""));
    // The names below: a file kept as a reference by an aquifer of a listed kind.
    gAcuiferos[1].tipo = 4;
    pFISaFormAcuifero(1, form);
    pElegirDatosAcuifero(form, 1);
    // One in a folder of the case folder is kept by its name relative to it, as the
    // case files name it, so that the case folder copied elsewhere reads its own.
    EXPECT_TRUE(fElegirArchivoAcuifero(form, carpetaTexto() + "otra/Cerca.acu"));
    EXPECT_EQ(form.LarchAporta, "Archivo: otra\\Cerca.acu");
    EXPECT_EQ(form.archivoDatos, "otra\\Cerca.acu");
    // One in another folder is shown and kept by its full path.
    const std::string fuera = "/otra/carpeta/Lejos.acu";
    EXPECT_TRUE(fElegirArchivoAcuifero(form, fuera));
    EXPECT_EQ(form.LarchAporta, "Archivo: " + fuera);
    pFormAFISAcuifero(1, form);
    EXPECT_EQ(gAcuiferos[1].archivoDatos, fuera);
    // Shown again as its own file, by its full path.
    gAcuiferos[1].tipo = 104;
    form.LarchAporta.clear();
    pFISaFormAcuifero(1, form);
    EXPECT_EQ(form.LarchAporta, "Archivo: " + fuera);

    // A new aquifer without a kind is refused.
    form.CBtipoAcuifero.pElegir(-1);
    EXPECT_FALSE(fAceptarAcuifero(form, true));
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1418));
}

}  // namespace
}  // namespace velk::prueba
