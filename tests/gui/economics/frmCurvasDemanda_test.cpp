// The economic properties editor on the demonstration case, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>
#include <qcustomplot.h>

#include "core/base/archivos.h"
#include "core/case/caso.h"
#include "core/case/operaciones.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/estado.h"
#include "core/scheme/nombres_arch.h"
#include "gui/base/grilla.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

class EditorEconomico : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        prueba::pCopiarCasoDemostracion(carpeta);
        auto r = fAbrirCaso(carpetaTexto() + "Cuenca.rhs");
        ASSERT_TRUE(r) << r.mensaje;
        gArchEcuaPrecio = carpetaTexto() + "EcuaPrecio.txt";
        pSemillaColores(1);
        esquema = new QWidget;
        f = frmCurvasDemanda::fInstancia(esquema);
        ASSERT_NE(f, nullptr);
        f->pMostrarEn("");
    }
    void TearDown() override {
        delete esquema;
        PruebaVelk::TearDown();
    }
    int fFila(const std::string& nombre) {
        for (int i = 0; i < f->lbElementos->count(); ++i)
            if (f->lbElementos->item(i)->text().toStdString() == nombre) return i;
        return -1;
    }
    void pElegir(const std::string& nombre) {
        f->lbElementos->clearSelection();
        const int i = fFila(nombre);
        ASSERT_GE(i, 0) << nombre;
        f->lbElementos->setCurrentRow(i);
    }
    void pTeclas(const QString& texto) {
        for (QChar c : texto) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(f->MSFlexGrid1, &k);
        }
    }
    std::string fCelda(int fila, int col) { return f->MSFlexGrid1->TextMatrix(fila, col).toStdString(); }

    QWidget* esquema = nullptr;
    frmCurvasDemanda* f = nullptr;
};

TEST_F(EditorEconomico, MuestraEditaYGuarda) {
    ASSERT_GT(f->lbElementos->count(), 3);
    const long uso = fPosicionEnLista(8, 1);
    ASSERT_GT(uso, 0);
    // The demand has a function per month: the per-month layout.
    pElegir(gListaElementos[uso].nombre);
    EXPECT_EQ(f->fElementoActual(), uso);
    EXPECT_TRUE(f->fr2->isVisibleTo(f));
    EXPECT_TRUE(f->chbExpandir->isChecked());
    EXPECT_EQ(gModoMesesEco[uso], 1);
    EXPECT_EQ(fCelda(2, 4), "0.20");
    EXPECT_FALSE(f->Label1->text().isEmpty());

    // Back to one function: one column, mode 0; again per month.
    f->chbExpandir->click();
    EXPECT_EQ(gModoMesesEco[uso], 0);
    EXPECT_TRUE(f->MSFlexGrid1->isColumnHidden(2));
    f->chbExpandir->click();
    EXPECT_EQ(gModoMesesEco[uso], 1);

    // Typing into cell b of month 3 stores it when the cell is left.
    f->MSFlexGrid1->pFijarRow(2);
    f->MSFlexGrid1->pFijarCol(3);
    pTeclas("1500");
    EXPECT_EQ(fCelda(2, 3), "1500");
    f->MSFlexGrid1->pFijarRow(1);
    EXPECT_EQ(gCoefEco(uso, 3, 2), 1500);
    EXPECT_EQ(fCelda(2, 3), "1,500");
    // Row c takes 0 alone.
    f->MSFlexGrid1->pFijarRow(3);
    pTeclas("5");
    f->MSFlexGrid1->pFijarRow(1);
    EXPECT_EQ(gCoefEco(uso, 3, 3), 0);
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_NE(interaccion.mostrados.back().texto.find("lineales"), std::string::npos);

    // A paste stores every pasted cell, with the linearity check.
    f->MSFlexGrid1->pFijarRow(1);
    f->MSFlexGrid1->pFijarCol(6);
    f->MSFlexGrid1->pFijarRowSel(3);
    f->MSFlexGrid1->pFijarColSel(7);
    QApplication::clipboard()->setText("4\t5\r0.5\t0.75\r1\t0");
    interaccion.mostrados.clear();
    f->pPegar();
    EXPECT_EQ(gCoefEco(uso, 6, 1), 4);
    EXPECT_EQ(gCoefEco(uso, 7, 1), 5);
    EXPECT_EQ(gCoefEco(uso, 6, 2), 0.5);
    EXPECT_EQ(gCoefEco(uso, 7, 2), 0.75);
    EXPECT_EQ(gCoefEco(uso, 6, 3), 0);
    EXPECT_EQ(fCelda(3, 6), "0.0");
    EXPECT_EQ(interaccion.mostrados.size(), 1u);

    // Three elements: three curves with a legend, no editing frame.
    f->lbElementos->clearSelection();
    for (int i = 0; i < 3; ++i) f->lbElementos->item(i)->setSelected(true);
    EXPECT_EQ(f->MSChart2->graphCount(), 3);
    EXPECT_TRUE(f->MSChart2->legend->visible());
    EXPECT_FALSE(f->fr2->isVisibleTo(f));

    // "Save" writes the file and hides the editor.
    ASSERT_TRUE(f->fGuardar());
    EXPECT_FALSE(f->isVisible());
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(gArchEcuaPrecio, bytes));
    EXPECT_NE(bytes.find("1500.0000"), std::string::npos);
    EXPECT_FALSE(fHayCambiosEco());

    // "SaveAs" proposes EcuaPrecio2.txt and leaves the case's file as it was.
    f->pMostrarEn("");
    pElegir(gListaElementos[uso].nombre);
    f->MSFlexGrid1->pFijarRow(1);
    f->MSFlexGrid1->pFijarCol(1);
    pTeclas("7");
    f->MSFlexGrid1->pFijarRow(2);
    interaccion.archivos.push_back(carpetaTexto() + "EcuaPrecio2.txt");
    f->pGuardarComo();
    ASSERT_FALSE(interaccion.pedidosArchivo.empty());
    EXPECT_EQ(interaccion.pedidosArchivo.back().nombreInicial, carpetaTexto() + "EcuaPrecio2.txt");
    std::string copia, propio;
    ASSERT_TRUE(fLeerBytes(carpetaTexto() + "EcuaPrecio2.txt", copia));
    ASSERT_TRUE(fLeerBytes(gArchEcuaPrecio, propio));
    EXPECT_EQ(propio, bytes);
    EXPECT_NE(copia, bytes);

    // "Salir" discards the edits of every element.
    f->pMostrarEn(gListaElementos[uso].nombre);
    EXPECT_EQ(f->fElementoActual(), uso);
    f->MSFlexGrid1->pFijarRow(2);
    f->MSFlexGrid1->pFijarCol(5);
    pTeclas("9");
    f->MSFlexGrid1->pFijarRow(1);
    EXPECT_EQ(gCoefEco(uso, 5, 2), 9);
    EXPECT_TRUE(fHayCambiosEco());
    f->pSalir();
    EXPECT_FALSE(fHayCambiosEco());
    EXPECT_EQ(gCoefEco(uso, 5, 2), 0.25);
}

}  // namespace
}  // namespace velk
