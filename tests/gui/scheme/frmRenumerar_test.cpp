#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/session/caso_demostracion.h"
#include "gui/base/interaccion_qt.h"
#include "gui/scheme/frmRenumerar.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

void pTresConducciones() {
    gNumCondu2 = 3;
    pDimensionarElementos();
    gCondu2[1].nombre = "C2-Norte";
    gCondu2[2].nombre = "12-Azud";
    gCondu2[3].nombre = "Bajo - Canal";
}

int fIndiceClase(QComboBox* c, int codigo) {
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toInt() == codigo) return i;
    return -1;
}

TEST_F(PruebaVelk, RenumerarEnOrdenAlfabeticoConGuionesEnLosNombres) {
    pTresConducciones();
    frmReordenarElem f;
    int redibujos = 0;
    QObject::connect(&f, &frmReordenarElem::esquemaCambiado, [&] { ++redibujos; });
    f.show();
    EXPECT_EQ(f.CBtipoEle->itemText(0).toStdString(), fTexto(38));
    EXPECT_EQ(f.CBtipoEle->count(), 2);
    // Aceptar with the header chosen: the message, nothing changes, the dialog stays.
    f.CBaceptar->click();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1136));
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_TRUE(f.isVisible());

    f.CBtipoEle->setCurrentIndex(fIndiceClase(f.CBtipoEle, 6));
    f.CBtipoEle_Click();
    EXPECT_EQ(f.CBele0->item(0)->text(), QString(" 1- C2-Norte"));
    EXPECT_EQ(f.CBele0->count(), 3);
    // Nothing proposed: Aceptar does nothing.
    f.CBaceptar->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(gModificado, 0);

    f.OBeleOrden1->click();
    f.cbElegir[1]->click();  // "Seleccionar todos" in the alphabetic view
    EXPECT_EQ(f.lbElemSelec->count(), 3);
    EXPECT_EQ(f.CBele0->count(), 0);
    f.CBaceptar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(redibujos, 1);
    EXPECT_EQ(gCondu2[1].nombre, "12-Azud");
    EXPECT_EQ(gCondu2[2].nombre, "Bajo - Canal");
    EXPECT_EQ(gCondu2[3].nombre, "C2-Norte");
}

// The alphabetic list is in the alphabetical order of the names, whatever their
// letter case and accents.
TEST_F(PruebaVelk, RenumerarListaAlfabeticaSinDistinguirMayusculasNiAcentos) {
    gNumCondu2 = 4;
    pDimensionarElementos();
    gCondu2[1].nombre = "zanja";
    gCondu2[2].nombre = "Álamo";
    gCondu2[3].nombre = "presa";
    gCondu2[4].nombre = "Bajo";
    frmReordenarElem f;
    f.show();
    f.CBtipoEle->setCurrentIndex(fIndiceClase(f.CBtipoEle, 6));
    f.CBtipoEle_Click();
    f.OBeleOrden1->click();
    QStringList textos;
    for (int i = 0; i < f.CBele1->count(); ++i) textos << f.CBele1->item(i)->text();
    EXPECT_EQ(textos, QStringList({"Álamo - 2", "Bajo - 4", "presa - 3", "zanja - 1"}));
    // An entry taken back is sorted in the same way.
    f.CBele1->item(0)->setSelected(true);
    f.cbElegir[0]->click();
    f.cbElegir[3]->click();
    EXPECT_EQ(f.CBele1->item(0)->text(), QString("Álamo - 2"));
    f.cbElegir[1]->click();
    f.CBaceptar->click();
    EXPECT_EQ(gCondu2[1].nombre, "Álamo");
    EXPECT_EQ(gCondu2[4].nombre, "zanja");
}

TEST_F(PruebaVelk, ProponerYDevolverEntreLasListas) {
    pTresConducciones();
    frmReordenarElem f;
    f.show();
    f.CBtipoEle->setCurrentIndex(fIndiceClase(f.CBtipoEle, 6));
    f.CBtipoEle_Click();
    // Proposed in the alphabetic view: in neither existing list afterwards.
    f.OBeleOrden1->click();
    f.CBele1->item(0)->setSelected(true);  // "12-Azud - 2"
    f.cbElegir[0]->click();
    EXPECT_EQ(f.lbElemSelec->count(), 1);
    EXPECT_EQ(f.CBele1->count(), 2);
    f.OBeleOrden0->click();
    EXPECT_EQ(f.CBele0->count(), 2);
    EXPECT_EQ(f.NumElemExistentes, 2);
    EXPECT_EQ(f.NumElemPropuestos, 1);
    // Taken back: in both again.
    f.cbElegir[3]->click();
    EXPECT_EQ(f.CBele0->count(), 3);
    EXPECT_EQ(f.CBele1->count(), 3);
    EXPECT_EQ(f.lbElemSelec->count(), 0);
    // A partial order is completed: proposing element 3 alone makes it number 1.
    f.CBele0->clearSelection();
    for (int i = 0; i < f.CBele0->count(); ++i)
        if (f.CBele0->item(i)->text().startsWith(" 3-")) f.CBele0->item(i)->setSelected(true);
    f.cbElegir[0]->click();
    f.CBaceptar->click();
    EXPECT_EQ(gCondu2[1].nombre, "Bajo - Canal");
    EXPECT_EQ(gCondu2[2].nombre, "C2-Norte");
    EXPECT_EQ(gCondu2[3].nombre, "12-Azud");
}

TEST_F(PruebaVelk, RenumerarRotulaEnLaLenguaVigente) {
    pTresConducciones();
    gIdioma = 2;
    frmReordenarElem f;
    f.show();
    EXPECT_EQ(f.windowTitle().toStdString(), fTextoId(20000 + 1120));
    EXPECT_EQ(f.CBaceptar->text().toStdString(), fTextoId(20000 + 3));
    EXPECT_EQ(f.CBtipoEle->itemText(0).toStdString(), fTextoId(20000 + 38));
    gIdioma = 1;
}

// A sizable window: the two sides' lists share what it grows by, the buttons between
// them move along, and it is not let below the form's width and 3000 twips of height.
TEST_F(PruebaVelk, RenumerarEsUnaVentanaDeTamanoVariable) {
    pTresConducciones();
    frmReordenarElem f;
    f.show();
    QCoreApplication::processEvents();
    EXPECT_LT(f.minimumWidth(), f.maximumWidth());
    EXPECT_LT(f.minimumHeight(), f.maximumHeight());
    EXPECT_GE(f.width(), 4725 / 15);
    const QSize existente = f.CBele0->size(), propuesta = f.lbElemSelec->size();
    const int botones = f.cbElegir[0]->x();
    f.resize(f.size() + QSize(200, 150));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.CBele0->height(), existente.height() + 150);
    EXPECT_EQ(f.lbElemSelec->height(), propuesta.height() + 150);
    EXPECT_NEAR(f.CBele0->width(), existente.width() + 100, 1);
    EXPECT_NEAR(f.lbElemSelec->width(), propuesta.width() + 100, 1);
    EXPECT_NEAR(f.cbElegir[0]->x(), botones + 100, 1);
    // The alphabetic list takes the same place.
    f.OBeleOrden1->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.CBele1->geometry(), f.CBele0->geometry());
    f.resize(10, 10);
    QCoreApplication::processEvents();
    EXPECT_GE(f.width(), 4725 / 15);
    EXPECT_GE(f.height(), 3000 / 15);
}

// It opens at a size that shows its title, its class list and every name of the
// demonstration case whole, in every language; the planner can still make it as
// small as the form.
TEST_F(PruebaVelk, RenumerarSeAbreConSusTextosEnteros) {
    pConstruirCasoDemostracion(carpetaTexto());
    for (std::int16_t idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        gIdioma = idioma;
        frmReordenarElem f;
        f.show();
        QCoreApplication::processEvents();
        EXPECT_GE(f.width(), fAnchoTitulo(f)) << f.windowTitle().toStdString();
        // The class list as wide as Qt measures its longest class.
        QComboBox medida;
        medida.setFont(f.CBtipoEle->font());
        medida.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        for (int i = 0; i < f.CBtipoEle->count(); ++i) medida.addItem(f.CBtipoEle->itemText(i));
        ASSERT_GT(f.CBtipoEle->count(), 5);
        EXPECT_GE(f.CBtipoEle->width(), medida.sizeHint().width());
        // Every class's names, in either order, with no bar across.
        const QSize abierta = f.size();
        for (int i = 1; i < f.CBtipoEle->count(); ++i) {
            f.CBtipoEle->setCurrentIndex(i);
            f.CBtipoEle_Click();
            for (QRadioButton* orden : {f.OBeleOrden0, f.OBeleOrden1}) {
                orden->click();
                QCoreApplication::processEvents();
                QListWidget* lista = orden == f.OBeleOrden0 ? f.CBele0 : f.CBele1;
                ASSERT_GT(lista->count(), 0);
                EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0)
                    << f.CBtipoEle->currentText().toStdString() << ": " << lista->item(0)->text().toStdString();
            }
        }
        EXPECT_EQ(f.width(), abierta.width());
        f.resize(10, 10);
        QCoreApplication::processEvents();
        EXPECT_LT(f.width(), abierta.width());
        EXPECT_GE(f.width(), 4725 / 15);
        f.hide();
    }
    gIdioma = 1;
}

}  // namespace
}  // namespace velk
