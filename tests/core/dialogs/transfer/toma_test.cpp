// The intake transfer between the flat intake list and its form.

#include <gtest/gtest.h>

#include "core/case/tablas.h"
#include "core/dialogs/transfer/toma.h"
#include "core/scheme/modos.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// One reservoir at model node 3, one indicator, one return, one demand with two
// intakes: the first starts at the reservoir, the second at node 5.
class PruebaToma : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gNumEmbalses = 1;
        gEmbalses.redim(1);
        gEmbalses[1].nudo = 3;
        gNumIndicadores = 1;
        gIndicadoresAlarma.redim(1);
        gIndicadoresAlarma[1].nombre = "Alarma";
        gNumRetornos = 1;
        gRetornos.redim(1);
        gRetornos[1].nombre = "Ret-1";
        gNumUsos = 1;
        gUsos.redim(1);
        gUsos[1].nombre = "U-1";
        gUsos[1].numTomas = 2;
        gNumTomas = 2;
        gTomas.redim(2);
        for (std::int16_t i = 1; i <= 2; ++i) {
            tToma& t = gTomas[i];
            t.nombre = "T-" + std::to_string(i);
            t.nudoToma = i == 1 ? 3 : 5;
            t.cotaToma = 410.5;
            t.volAnual = 15;
            t.prioridad = 2;
            t.retorno = 1;
            t.coefRetorno = 0.25;
            t.coefConsumo = 0.5;
            t.indicadorAlarma = 1;
            t.periodoIndicador = 1;
            for (int m = 1; m <= 12; ++m) t.volMes[m] = 1.25;
            t.uso = 1;
            t.posicionEnUso = i;
            gUsos[1].tomas[i] = t;
        }
        gModoDialogo = "Mostrar";
        pListasToma(form);
    }
    FormToma form;
};

TEST_F(PruebaToma, CargaYGuardaSinCambios) {
    const auto tomas = gTomas;
    const tUso uso = gUsos[1];
    pFISaFormToma(1, form);
    EXPECT_TRUE(form.TBcotaToma.habilitada);
    EXPECT_EQ(form.TBcotaToma.texto, "410.5");
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 0), "1.25");
    EXPECT_EQ(form.MSFlexGrid1.fTexto(1, 12), "15.0");
    EXPECT_EQ(form.CBretorno.indice, 1);
    EXPECT_EQ(form.OBActuaIndicador.elegida, 1);
    EXPECT_TRUE(form.OBActuaIndicador.habilitada);
    // The total is never read back.
    form.MSFlexGrid1.pFijarTexto(1, 12, "99");
    pFormAFISToma(1, form);
    EXPECT_TRUE(gTomas == tomas);
    EXPECT_TRUE(gUsos[1] == uso);
    // At a plain node the elevation is shown but disabled.
    pFISaFormToma(2, form);
    EXPECT_FALSE(form.TBcotaToma.habilitada);
    EXPECT_EQ(form.TBcotaToma.texto, "410.5");
}

TEST_F(PruebaToma, AceptarActualizaSuDemandaYUnaNuevaSoloLaLista) {
    pFISaFormToma(2, form);
    form.TBvolMaxAnual.texto = "20";
    // No return: the coefficient is stored as 0, whatever was typed.
    pElegirRetornoToma(form, 0);
    form.TBcoefRetorno.texto = "0.4";
    pFormAFISToma(2, form);
    EXPECT_EQ(gUsos[1].tomas[2].volAnual, 20);
    EXPECT_EQ(gUsos[1].tomas[2].retorno, 0);
    EXPECT_EQ(gUsos[1].tomas[2].coefRetorno, 0);
    gModoDialogo = "Agregar";
    FormToma nueva;
    pListasToma(nueva);
    nueva.TBnombre.texto = "T-3";
    pFormAFISToma(3, nueva);
    EXPECT_EQ(gNumTomas, 3);
    EXPECT_EQ(gTomas[3].nombre, "T-3");
    EXPECT_EQ(gTomas[3].uso, 0);
    EXPECT_EQ(gUsos[1].numTomas, 2);
}

TEST_F(PruebaToma, PeriodoDelIndicador) {
    struct Caso {
        int indicador, opcion;
        std::int16_t guardado, esperado;
    };
    // "Volumen anual" with an indicator gives 1, with "ninguno" 0; a stored value
    // that is neither option stays unless one is chosen.
    for (const Caso& c : {Caso{1, 1, 0, 1}, Caso{0, 1, 0, 0}, Caso{1, 0, 1, 0}, Caso{1, -1, 2, 2}}) {
        gTomas[1].periodoIndicador = c.guardado;
        FormToma f;
        pListasToma(f);
        pFISaFormToma(1, f);
        pElegirIndicadorToma(f, c.indicador);
        if (c.opcion >= 0) f.OBActuaIndicador.elegida = c.opcion;
        pFormAFISToma(1, f);
        EXPECT_EQ(gTomas[1].periodoIndicador, c.esperado) << c.indicador << ' ' << c.opcion << ' ' << c.guardado;
    }
}

TEST_F(PruebaToma, CoeficienteDeRiesgoConDosDecimales) {
    gOpRiesgo = -1;
    gTomas[1].coefRestriccion = 0.5;
    pFISaFormToma(1, form);
    EXPECT_EQ(form.TBcoefRestriccionTom.texto, "0.50");
    pFormAFISToma(1, form);
    EXPECT_EQ(gTomas[1].coefRestriccion, 0.5);
}

}  // namespace
}  // namespace velk::prueba
