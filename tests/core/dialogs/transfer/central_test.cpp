// The hydro plant transfer and the checks of its dialog.

#include <gtest/gtest.h>

#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/central.h"
#include "core/scheme/modos.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Two reservoirs at model nodes 1 and 3 (the last), one plant.
class PruebaCentral : public PruebaVelk {
protected:
    // GoogleTest builds a new fixture for each test, so the form starts fresh, while the tables
    // are globals that have to be filled again here.
    void SetUp() override {
        PruebaVelk::SetUp();
        gNumNudosModelo = 3;
        gNumEmbalses = 2;
        gEmbalses.redim(2);
        gEmbalses[1].nombre = "E1";
        gEmbalses[1].nudo = 1;
        gEmbalses[2].nombre = "E2";
        gEmbalses[2].nudo = 3;
        // Inverse of the nudo field above: indexed by node, it gives the reservoir's number.
        gEmbalseDeNudo.redim(3);
        gEmbalseDeNudo[1] = 1;
        gEmbalseDeNudo[3] = 2;
        gNumCentrales = 1;
        gCentrales.redim(1);
        gCentrales[1].nombre = "C1";
        // A node number, not a reservoir number: node 3 leads through gEmbalseDeNudo[3] to
        // reservoir 2, the list index the first test expects.
        gCentrales[1].embalsePie = 3;
        gCentrales[1].volMaxMes = 200;
        const double objetivos[] = {150, 15, 1.5, 0.25};
        // Months count from 1, so objetivos[0] goes to month 1; months 5 to 12 are not set here.
        for (int i = 0; i < 4; ++i) gCentrales[1].volObjetivoMes[i + 1] = objetivos[i];
        gModoDialogo = "Mostrar";
        // Runs after the tables are filled, since the form's lists depend on them.
        pListasCentral(form);
    }
    FormCentral form;
};

TEST_F(PruebaCentral, EmbalseAlPieYTotalDeObjetivos) {
    pFISaFormCentral(1, form);
    EXPECT_EQ(form.CBnudoPie.indice, 2);
    EXPECT_TRUE(form.TBcotaMinTurb.habilitada);
    EXPECT_EQ(form.LsaltoBruto, "Cota de la central [m]=");
    const char* celdas[] = {"150", "15", "1.5", "0.25"};
    // Grid columns count from 0, so column c shows month c + 1 and column 12 holds the total.
    for (int c = 0; c < 4; ++c) EXPECT_EQ(form.MSFlexGrid1.fTexto(1, c), celdas[c]);
    // The targets add up to 166.75, which loading shows rounded; the recomputed total below shows
    // its decimals.
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 12), "167");
    // A cell left recomputes the total.
    form.MSFlexGrid1.pFijarTexto(1, 5, "2");
    pTotalCentral(form.MSFlexGrid1);
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 12), "168.75");

    // Entry 0 stands for no foot reservoir: the level box is disabled, the label changes to the
    // gross head, and storing writes node 0.
    pElegirNudoPie(form, 0);
    form.CBnudoPie.pElegir(0);
    EXPECT_FALSE(form.TBcotaMinTurb.habilitada);
    EXPECT_EQ(form.LsaltoBruto, "Salto bruto [m]=");
    pFormAFISCentral(1, form);
    EXPECT_EQ(gCentrales[1].embalsePie, 0);
    // The "2" typed in column 5 belongs to month 6.
    EXPECT_EQ(gCentrales[1].volObjetivoMes[6], 2.0);
    EXPECT_EQ(gCentrales[1].volObjetivoMes[1], 150.0);

    // Without reservoirs the foot reservoir stays as it was.
    gCentrales[1].embalsePie = 3;
    gNumEmbalses = 0;
    pListasCentral(form);
    pFISaFormCentral(1, form);
    pFormAFISCentral(1, form);
    EXPECT_EQ(gCentrales[1].embalsePie, 3);
}

TEST_F(PruebaCentral, ControlesDeCamposYDeAceptar) {
    struct Caso {
        ControlCampo r;
        int texto;  // 0: accepted
    };
    // The second argument is the opposite limit: the minimum when checking the maximum, and the
    // maximum when checking the minimum.
    const Caso casos[] = {
        {fValidarVolMaxCentral("5", "6"), 1572}, {fValidarVolMaxCentral("6", "5"), 0},
        {fValidarVolMinCentral("6", "5"), 1574}, {fValidarVolMinCentral("-1", "5"), 1573},
        {fValidarCoefEnergia("0.003"), 1575},    {fValidarCoefEnergia("0.002725"), 0},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.r.fRechazado(), c.texto != 0);
        if (c.texto) {
            EXPECT_EQ(c.r.mensaje->texto, c.texto);
        }
    }
    // A coefficient over the ceiling is replaced by the ceiling, a value that itself passes.
    EXPECT_EQ(*fValidarCoefEnergia("0.003").texto, "0.002725");
    EXPECT_EQ(*fValidarVolMaxCentral("5", "6").texto, "");

    pFISaFormCentral(1, form);
    form.TBvolMax.texto = "10";
    form.MSFlexGrid1.pFijarTexto(1, 0, "10.5");
    EXPECT_FALSE(fAceptarCentral(form));
    EXPECT_EQ(interaccion.mostrados.back().titulo, fTexto(1353));
    form.MSFlexGrid1.pFijarTexto(1, 0, "10");
    // Column 1 still holds the loaded 15, also above the maximum of 10; a target equal to the
    // maximum is accepted.
    for (int c = 1; c < 12; ++c) form.MSFlexGrid1.pFijarTexto(1, c, "1");
    // Drops the refusal's message so that the count below covers the second acceptance alone.
    interaccion.pLimpiar();
    form.TBcoefEnergia.texto = "0.003";
    // Too high a coefficient only warns.
    EXPECT_TRUE(fAceptarCentral(form));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Informacion);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
}

TEST_F(PruebaCentral, OptimizacionGuardaSoloElNombre) {
    gModo = "Opti";
    const tCentral antes = gCentrales[1];
    pFISaFormCentral(1, form);
    form.CBnombre.texto = "Otra";
    form.TBvolMax.texto = "1";
    fGuardarSegunModo(*fClaseDialogo("frmCentral"), kTransferenciaCentral, 1, form);
    // Comparing whole records makes the test fail if the typed volume of 1, or any other field the
    // comparison covers, reaches the plant.
    tCentral esperado = antes;
    esperado.nombre = "Otra";
    EXPECT_EQ(gCentrales[1], esperado);
    // A new one gets an empty record with its name.
    gModoDialogo = "Agregar";
    // When adding, the name comes from this box, not from CBnombre, which still holds "Otra".
    form.TBnombre.texto = "CH-2";
    // Number 2 is one past the current count, so saving also extends the table.
    fGuardarSegunModo(*fClaseDialogo("frmCentral"), kTransferenciaCentral, 2, form);
    EXPECT_EQ(gNumCentrales, 2);
    EXPECT_EQ(gCentrales[2].nombre, "CH-2");
    EXPECT_EQ(gCentrales[2].volMaxMes, 0.0);
}

}  // namespace
}  // namespace velk::prueba
