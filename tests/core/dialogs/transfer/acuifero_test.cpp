// The aquifer transfer and the kind layout, pumping control and data file of its
// dialog.

#include <gtest/gtest.h>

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

    // A new aquifer: "depósito" shows the boxes as they stood; a kind left keeps them.
    pNuevoAcuifero(form);
    form.TBvolIni[0].texto = "8";
    pElegirTipoAcuifero(form, 1);
    EXPECT_EQ(form.TBvolIni[0].texto, "8");
    form.TBalfa[0].texto = "0.3";
    pElegirTipoAcuifero(form, 3);
    pElegirTipoAcuifero(form, 2);
    EXPECT_EQ(form.TBalfa[0].texto, "0.3");
    pElegirTipoAcuifero(form, 1);
    EXPECT_EQ(form.TBalfa[0].texto, "0.3");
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
    pRonda([](FormAcuifero& f) { pElegirTipoAcuifero(f, 1); });
    EXPECT_EQ(gAcuiferos[1].tipo, 102);

    // The file chosen is written on "Aceptar" only, to the aquifer accepted.
    pFISaFormAcuifero(1, form);
    EXPECT_TRUE(fElegirArchivoAcuifero(form, carpetaTexto() + "Nuevo.acu"));
    EXPECT_EQ(form.LarchAporta, "Archivo: Nuevo.acu");
    EXPECT_EQ(gAcuiferos[1].archivoDatos, "Vega.acu");
    pFormAFISAcuifero(1, form);
    EXPECT_EQ(gAcuiferos[1].archivoDatos, "Nuevo.acu");
    EXPECT_FALSE(fElegirArchivoAcuifero(form, ""));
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
    pFISaFormAcuifero(1, form);
    EXPECT_EQ(form.LarchAporta, "Archivo: " + fuera);

    // A new aquifer without a kind is refused.
    form.CBtipoAcuifero.pElegir(-1);
    EXPECT_FALSE(fAceptarAcuifero(form, true));
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1418));
}

}  // namespace
}  // namespace velk::prueba
