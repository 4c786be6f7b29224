#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/opciones_esquema.h"
#include "gui/scheme/frmOpcionesDibujo.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

void pUnNudoYUnaLinea() {
    gNumNudosDibujo = 1;
    gNumLineasDibujo = 1;
    gCoordNudos(1, 1) = 500;
    gEtiqNudoTamano[1] = 11;
    gEtiqLineaTamano[1] = 11;
}

TEST_F(PruebaVelk, OpcionesDeDibujoMuestranYAplicanLosValores) {
    pUnNudoYUnaLinea();
    gTamNroSimbolo = 0.7;
    gLargoFlechas = 12;
    frmOpEsquema f;
    f.show();
    EXPECT_EQ(f.CBtamSimbolo->currentText(), QString("12"));
    EXPECT_EQ(f.CBtamNroSimbolo->currentText(), QString("0.70"));
    EXPECT_EQ(f.cbLargoFlechas->currentText(), QString("12"));
    EXPECT_EQ(f.CBtamTextos->currentText(), QString("11"));
    EXPECT_EQ(f.CBtipoEle->itemText(15).toStdString(), fTexto(54));
    EXPECT_FALSE(f.CBcolor->isEnabled());

    // Aceptar without touching anything: the lists' values, no label changes.
    gGrosorLineasSimbolo = 0;
    gLargoFlechas = 0;
    f.CBaceptar->click();
    EXPECT_EQ(gLargoFlechas, 12);
    EXPECT_DOUBLE_EQ(gGrosorLineasSimbolo, 2);
    EXPECT_EQ(gEtiqNudoTamano[1], 11);
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 1), 500);

    // A colour for "usos", a label size of 14, labels hidden then shown again, a shift.
    gModificado = 0;
    f.show();
    f.CBtipoEle->setCurrentIndex(15);
    f.CBtipoEle_Click();
    EXPECT_TRUE(f.CBcolor->isEnabled());
    interaccion.colores.push_back(255);
    f.CBcolor->click();
    EXPECT_EQ(gColoresNudos(1, 5), 255);
    EXPECT_EQ(gModificado, -1);
    f.CBtamTextos->setCurrentText("14");
    f.chOcultar->click();
    f.chOcultar->click();
    gEtiqNudoVisible[1] = 0;
    // Letters are not accepted in the coordinate boxes.
    f.TBcoord[0]->clear();
    QTest::keyClicks(f.TBcoord[0], "-1x");
    EXPECT_EQ(f.TBcoord[0]->text(), QString("-1"));
    f.TBcoord[0]->setText("-100");
    emit f.TBcoord[0]->textEdited("-100");
    f.CBaceptar->click();
    EXPECT_EQ(gEtiqNudoTamano[1], 14);
    EXPECT_EQ(gEtiqLineaTamano[1], 14);
    EXPECT_EQ(gTamLetraDefecto, 14);
    EXPECT_EQ(gFuenteDefecto, "Times New Roman");
    EXPECT_EQ(gEtiqNudoVisible[1], -1);
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 1), 400);
    // Aceptar again without typing does not shift again.
    f.show();
    f.CBaceptar->click();
    EXPECT_DOUBLE_EQ(gCoordNudos(1, 1), 400);
}

TEST_F(PruebaVelk, OpcionesDeDibujoFuenteElegidaYCasillas) {
    pUnNudoYUnaLinea();
    frmOpEsquema f;
    f.show();
    interaccion.fuentes.push_back(FuenteLienzo{"Arial", 11.5, true, false, false});
    f.CBfuente->click();
    EXPECT_EQ(f.CBtamTextos->currentText(), QString("11"));
    f.chbVerRelaSec->click();
    EXPECT_EQ(gVerRelacionesSec, -1);
    f.CBcancelar->click();
    EXPECT_EQ(gVerRelacionesSec, -1);  // written at once, kept after Cancelar
    EXPECT_EQ(gEtiqNudoTamano[1], 11);
    f.show();
    interaccion.fuentes.push_back(FuenteLienzo{"Arial", 11.5, true, false, false});
    f.CBfuente->click();
    f.CBaceptar->click();
    EXPECT_EQ(gEtiqNudoTamano[1], 12);
    EXPECT_EQ(gEtiqNudoFuente[1], "Arial");
    EXPECT_EQ(gEtiqNudoEstilo[1], 0);  // bold is not applied
}

// A font chosen in an opening that was then cancelled stays the dialog's font: a later
// change of the label size alone gives the labels its name.
TEST_F(PruebaVelk, OpcionesDeDibujoGuardanLaFuenteDelDialogo) {
    pUnNudoYUnaLinea();
    frmOpEsquema f;
    f.show();
    interaccion.fuentes.push_back(FuenteLienzo{"Verdana", 10, false, false, false});
    f.CBfuente->click();
    f.CBcancelar->click();
    EXPECT_NE(gEtiqNudoFuente[1], "Verdana");
    f.show();
    f.CBtamTextos->setCurrentText("14");
    f.CBaceptar->click();
    EXPECT_EQ(gEtiqNudoTamano[1], 14);
    EXPECT_EQ(gEtiqNudoFuente[1], "Verdana");
    EXPECT_EQ(gEtiqLineaFuente[1], "Verdana");
    EXPECT_EQ(gFuenteDefecto, "Verdana");
}

// The check boxes show the options in force at each opening (a case read since, or a
// dialog unloaded by Esc, would otherwise show the opposite of the option, and a
// click set what was already set).
TEST_F(PruebaVelk, OpcionesDeDibujoCasillasMuestranLasOpcionesDelCaso) {
    frmOpEsquema f;
    f.show();
    f.CBcancelar->click();
    gUsosLlenos = -1;
    gDibujarSiempreFlechas = -1;
    gPreguntarAntesDeNudo = 0;
    f.show();
    EXPECT_TRUE(f.chbUsosLlenos->isChecked());
    EXPECT_TRUE(f.chSiempreFlechas->isChecked());
    EXPECT_FALSE(f.chbPreguntaPorNudos->isChecked());
    f.chbUsosLlenos->click();
    EXPECT_EQ(gUsosLlenos, 0);
    f.chbPreguntaPorNudos->click();
    EXPECT_EQ(gPreguntarAntesDeNudo, -1);
}

}  // namespace
}  // namespace velk
