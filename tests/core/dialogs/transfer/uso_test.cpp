// The demand transfer in both case modes.

#include <gtest/gtest.h>

#include "core/case/companeros.h"
#include "core/case/tablas.h"
#include "core/dialogs/transfer/uso.h"
#include "core/runs/riesgo.h"
#include "core/scheme/modos.h"
#include "support/acuifero_prueba.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Two aquifers (the second with three actions and two output series), one return
// and one demand.
class PruebaUso : public PruebaVelk {
protected:
    // Month m holds m, so the year adds up to 78, and failure criterion k holds 10 * k; a slipped
    // index therefore shows. pListasUso comes last because the form's lists are filled from the
    // aquifers and returns set before it.
    void SetUp() override {
        PruebaVelk::SetUp();
        gNumAcuiferos = 2;
        gAcuiferos.redim(2);
        gAcuiferos[1].nombre = "Q1";
        gAcuiferos[2].nombre = "Q2";
        pAcuiferoConAcciones(2);
        gNumRetornos = 1;
        gRetornos.redim(1);
        gRetornos[1].nombre = "Ret-1";
        gNumUsos = 1;
        gUsos.redim(1);
        tUso& u = gUsos[1];
        u.nombre = "U-1";
        u.acuiferoRecarga = 2;
        u.accionRecarga = 3;
        for (int m = 1; m <= 12; ++m) u.volMes[m] = m;
        for (int k = 1; k <= 6; ++k) u.criteriosFallo[k] = 10 * k;
        gModoDialogo = "Mostrar";
        pListasUso(form);
    }
    FormUso form;
};

TEST_F(PruebaUso, SimulacionCargaYGuardaSinCambios) {
    const tUso antes = gUsos[1];
    pFISaFormUso(1, form);
    // Entry 0 of both lists means none, so an index equals the number it stands for: aquifer 2 is
    // index 2 and action 3 is index 3.
    EXPECT_EQ(form.CBacuiRecarga.indice, 2);
    EXPECT_EQ(form.CBaeRecarga.items, (std::vector<std::string>{"ninguna", "A1", "A2", "A3"}));
    EXPECT_EQ(form.CBaeRecarga.indice, 3);
    EXPECT_EQ(form.CBacuiBombeo.indice, 0);
    EXPECT_FALSE(form.TBvolMaxBombeo.habilitada);
    // Grid columns count from 0, so month m sits in column m - 1 and column 12 holds the total.
    // The failure boxes below count from 0 too: box 5 shows criterion 6.
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 0), "1.0");
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 11), "12.0");
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 12), "78.0");
    EXPECT_EQ(form.tbFallo[5].texto, "60");
    // The total is never read back.
    form.MSFlexGrid1.pFijarTexto(1, 12, "5");
    pFormAFISUso(1, form);
    EXPECT_TRUE(gUsos[1] == antes);
}

TEST_F(PruebaUso, SinAcuiferoDeBombeoGuardaCeros) {
    gUsos[1].acuiferoBombeo = 2;
    gUsos[1].accionBombeo = 1;
    gUsos[1].parametroBombeo = 2;
    pFISaFormUso(1, form);
    EXPECT_EQ(form.CBpcBombeo.indice, 2);
    EXPECT_TRUE(form.TBumbralBombeo.habilitada);
    // Choosing none disables the threshold box, but code can still put text into it. The 3 and the
    // 4 set below must be dropped on storing, because the chosen aquifer decides and not the
    // boxes.
    pElegirAcuiferoBombeoUso(form, 0);
    EXPECT_FALSE(form.TBumbralBombeo.habilitada);
    form.TBumbralBombeo.texto = "3";
    form.TBvolMaxBombeo.texto = "4";
    form.CBaeBombeo.pElegir(0);
    pElegirAcuiferoRecargaUso(form, 0);
    pFormAFISUso(1, form);
    const tUso& u = gUsos[1];
    EXPECT_EQ(u.acuiferoBombeo, 0);
    EXPECT_EQ(u.accionBombeo, 0);
    EXPECT_EQ(u.parametroBombeo, 0);
    EXPECT_EQ(u.umbralBombeo, 0);
    EXPECT_EQ(u.volMaxBombeo, 0);
    EXPECT_EQ(u.acuiferoRecarga, 0);
    EXPECT_EQ(u.accionRecarga, 0);
}

TEST_F(PruebaUso, AcuiferoAusenteSeConserva) {
    gUsos[1].acuiferoRecarga = 7;
    gUsos[1].accionRecarga = 2;
    pFISaFormUso(1, form);
    // The case has two aquifers, so number 7 selects nothing and the index is -1. Index 0 would
    // store 0; with -1 the aquifer and its action keep their stored numbers.
    EXPECT_EQ(form.CBacuiRecarga.indice, -1);
    pFormAFISUso(1, form);
    EXPECT_EQ(gUsos[1].acuiferoRecarga, 7);
    EXPECT_EQ(gUsos[1].accionRecarga, 2);
}

TEST_F(PruebaUso, RiesgoCargaYGuardaSoloConRiesgo) {
    const std::int16_t niveles[] = {25, 50, 75, 98}, prob[] = {5, 10, 15, 20};
    gVolNivelesUso.redim(1, 4);
    gProbNivelesUso.redim(1, 4);
    gCoefRestUso.redim(1);
    for (int k = 1; k <= 4; ++k) {
        gVolNivelesUso(1, k) = niveles[k - 1];
        gProbNivelesUso(1, k) = prob[k - 1];
    }
    gCoefRestUso[1] = 0.12345;
    // Risk off: the boxes are neither filled nor read.
    pFISaFormUso(1, form);
    EXPECT_EQ(form.TBniveles[0].texto, "");
    pFormAFISUso(1, form);
    EXPECT_EQ(gVolNivelesUso(1, 1), 25);
    gOpRiesgo = -1;
    FormUso f;
    pListasUso(f);
    pFISaFormUso(1, f);
    // The boxes hold the four volumes first and then the probabilities: box 3 is the volume of
    // level 4 and box 4 the probability of level 1.
    EXPECT_EQ(f.TBniveles[3].texto, "98");
    EXPECT_EQ(f.TBniveles[4].texto, "5");
    EXPECT_EQ(f.TBcoefRestriccionDem.texto, "0.123");
    pFormAFISUso(1, f);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(gVolNivelesUso(1, k), niveles[k - 1]);
        EXPECT_EQ(gProbNivelesUso(1, k), prob[k - 1]);
    }
    // Unedited, the coefficient is not rounded; edited, it takes the typed value.
    EXPECT_EQ(gCoefRestUso[1], 0.12345);
    f.TBcoefRestriccionDem.texto = "0.5";
    // A new demand grows the risk arrays with it.
    gModoDialogo = "Agregar";
    f.TBnombre.texto = "U-2";
    // The form filled from demand 1 is stored as demand 2, so probability 4 is 20 again. Growing
    // the arrays must keep what demand 1 had, including its unrounded 0.12345.
    pFormAFISUso(2, f);
    EXPECT_EQ(gNumUsos, 2);
    EXPECT_GE(gVolNivelesUso.ultimo1(), 2);
    EXPECT_EQ(gProbNivelesUso(2, 4), 20);
    EXPECT_EQ(gCoefRestUso[2], 0.5);
    EXPECT_EQ(gCoefRestUso[1], 0.12345);
    EXPECT_EQ(gUsos[2].nombre, "U-2");
}

TEST_F(PruebaUso, OptimizacionDerivaLosVolumenesDelAnual) {
    tUso& u = gUsos[1];
    u.volAnualOpt = 120;
    u.prioridadOpt = 2;
    u.coefRetornoOpt = 0.3;
    // The boxes show whole percentages, 33 for 33.4 and 67 for 66.6, so storing the shown text
    // would alter the demand. The comparison with the copy taken below catches that.
    u.porcVolNivel[1] = 33.4;
    u.porcVolNivel[2] = 66.6;
    u.porcVolNivel[3] = 90;
    gDemandaMensual.redim(1, 13);
    for (int m = 1; m <= 12; ++m) {
        gDemandaMensual(1, m) = 8.33;
        u.volMes[m] = 120 * 8.33 / 100;
    }
    const tUso antes = u;
    pOPTaFormUso(1, form);
    EXPECT_EQ(form.TBvolAnual2.texto, "120");
    EXPECT_EQ(form.CBretorno.indice, 0);
    EXPECT_FALSE(form.TBcoefRetorno.habilitada);
    EXPECT_EQ(form.TBcoefRetorno.texto, "0.3");
    EXPECT_EQ(form.TBnivel[0].texto, "33");
    EXPECT_EQ(form.TBnivel[1].texto, "67");
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 0), "8.33");
    pFormAoptUso(1, form);
    // Unedited level boundaries and the return coefficient are stored as they were.
    EXPECT_TRUE(gUsos[1] == antes);
    EXPECT_EQ(gUsos[1].retornoOpt, 0);
    form.TBvolAnual.texto = "200";
    // Month 1 becomes 50 % of 200, which is 100, and month 2 becomes 16.66. The percentages now
    // add up to 141.63, and the expected volumes show that they are used as typed, without scaling
    // to 100.
    form.MSFlexGrid1.pFijarTexto(1, 0, "50");
    pFormAoptUso(1, form);
    EXPECT_DOUBLE_EQ(gUsos[1].volMes[1], 100);
    EXPECT_DOUBLE_EQ(gUsos[1].volMes[2], 200 * 8.33 / 100);
    EXPECT_EQ(gDemandaMensual(1, 1), 50);
    // Simulation fields are untouched.
    EXPECT_EQ(gUsos[1].acuiferoRecarga, 2);
}

}  // namespace
}  // namespace velk::prueba
