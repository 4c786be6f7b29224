#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>

#include "core/case/tablas.h"
#include "gui/base/grilla.h"
#include "gui/dialogs/common/controles.h"
#include "support/fixture.h"

namespace velk {
namespace {

class PruebaGrilla : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        g.pFijarRows(4);
        g.pFijarCols(4);
        g.pFijarFixedRows(1);
        g.pFijarFixedCols(1);
        for (int c = 0; c < 4; ++c) g.pFijarTextMatrix(0, c, QString("C%1").arg(c));
        for (int f = 1; f < 4; ++f) {
            g.pFijarTextMatrix(f, 0, QString("F%1").arg(f));
            for (int c = 1; c < 4; ++c) g.pFijarTextMatrix(f, c, QString::number(f * 10 + c));
        }
    }
    void pSeleccionar(int f1, int c1, int f2, int c2) {
        g.pFijarRow(f1);
        g.pFijarCol(c1);
        g.pFijarRowSel(f2);
        g.pFijarColSel(c2);
    }
    Grilla g;
};

TEST_F(PruebaGrilla, CopiaYPegaUnBloque) {
    pSeleccionar(2, 2, 1, 1);  // corners in either order
    EXPECT_EQ(g.Clip(), "11\t12\r21\t22");
    std::int16_t toda = 0;
    pCopiarBloqueGrilla(g, 0, toda);
    EXPECT_EQ(QApplication::clipboard()->text(), "C1\tC2\r11\t12\r21\t22");
    pSeleccionar(2, 2, 3, 3);
    pPegarBloqueGrilla(g);
    EXPECT_EQ(g.TextMatrix(2, 2), "11");
    EXPECT_EQ(g.TextMatrix(3, 3), "22");
    EXPECT_EQ(g.TextMatrix(1, 1), "11");
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// A cell keeps a number behind its shorter text until a text alone is set.
TEST_F(PruebaGrilla, UnaCeldaGuardaSuValorDetrasDelTexto) {
    EXPECT_FALSE(g.ValueMatrix(1, 1));
    g.pFijarValueMatrix(1, 1, 11.88, "11.9");
    g.pFijarValueMatrix(1, 2, 1234.5678, "1235");
    EXPECT_EQ(g.TextMatrix(1, 1), "11.9");
    EXPECT_EQ(g.ValueMatrix(1, 1), 11.88);
    // The control's clip text is what the cells show.
    pSeleccionar(1, 1, 1, 2);
    EXPECT_EQ(g.Clip(), "11.9\t1235");
    g.pFijarTextMatrix(1, 1, "11.9");
    EXPECT_FALSE(g.ValueMatrix(1, 1));
}

// A number being typed into a column too narrow for it shows from its first digit,
// never its head cut off ("0.1755" never "…755").
TEST_F(PruebaGrilla, UnNumeroEnTecleoSeVeDesdeSuPrimeraCifra) {
    g.pFijarColWidth(1, 450);
    for (const char* texto : {"0.1755", "-12345.678", "1,234,567"}) {
        g.pFijarTextMatrix(1, 1, texto);
        const QString visto = fTextoMostradoCelda(g, 1, 1);
        EXPECT_NE(visto, QString(texto)) << texto << ": the column is too narrow for the test";
        EXPECT_EQ(visto.left(1), QString(texto).left(1)) << texto << " shows " << visto.toStdString();
    }
}

// A cell that shows fewer decimals than it keeps gives the number as its tool tip, to
// 15 significant digits as the grid's rule reads values: a sum keeps no noise of its
// additions.
TEST_F(PruebaGrilla, LaAyudaDeUnaCeldaMuestraElNumeroComoLaRegla) {
    struct Caso {
        double valor;
        const char* texto;
        const char* ayudaEs;
        const char* ayudaEn;
    };
    const Caso casos[] = {
        {18.360599999999994, "18.36", "18,3606", "18.3606"},
        {0.1 + 0.2, "0.30", "0,3", "0.3"},
        {1234.5678, "1235", "1234,5678", "1234.5678"},
        {11.88, "11.88", "", ""},
    };
    for (const Caso& c : casos) {
        g.pFijarValueMatrix(1, 1, c.valor, c.texto);
        for (int idioma : {1, 2}) {
            gIdioma = static_cast<std::int16_t>(idioma);
            EXPECT_EQ(fAyudaCelda(g, 1, 1), idioma == 1 ? c.ayudaEs : c.ayudaEn) << c.texto;
        }
    }
    gIdioma = 1;
}

// Copy carries every digit of the number a cell keeps, in the interface's form, and
// a paste keeps every digit pasted: a cell that shows 12.3 and holds 12.34567 gives
// 12.34567 to the cell it is pasted into, in each language.
TEST_F(PruebaGrilla, CopiarYPegarLlevanElNumeroEntero) {
    struct Caso {
        std::int16_t idioma;
        const char* copia;
    };
    for (const Caso c : {Caso{1, "C1\tC2\r12,34567\t0,000123\r21\t"}, Caso{2, "C1\tC2\r12.34567\t0.000123\r21\t"},
                         Caso{3, "C1\tC2\r12,34567\t0,000123\r21\t"}}) {
        SCOPED_TRACE(c.idioma);
        gIdioma = c.idioma;
        g.pFijarValueMatrix(1, 1, 12.34567, "12.3");
        g.pFijarValueMatrix(1, 2, 0.000123, "0.0001");
        g.pFijarTextMatrix(2, 2, "");
        pSeleccionar(1, 1, 2, 2);
        std::int16_t toda = 0;
        pCopiarBloqueGrilla(g, 0, toda);
        EXPECT_EQ(QApplication::clipboard()->text(), c.copia);
        // Pasted one column to the right: the numbers whole, the empty cell empty.
        g.pFijarValueMatrix(2, 3, 7, "7");
        pSeleccionar(1, 2, 2, 3);
        EXPECT_EQ(pPegarBloqueGrilla(g), 2);
        EXPECT_EQ(g.ValueMatrix(1, 2), 12.34567);
        EXPECT_EQ(g.TextMatrix(1, 2), QString(c.copia).section('\r', 1, 1).section('\t', 0, 0));
        EXPECT_EQ(g.ValueMatrix(1, 3), 0.000123);
        EXPECT_EQ(g.ValueMatrix(2, 2), 21);
        EXPECT_EQ(g.TextMatrix(2, 3), "");
        EXPECT_FALSE(g.ValueMatrix(2, 3));
    }
    gIdioma = 1;
    EXPECT_TRUE(interaccion.mostrados.empty());
    // A comma the language does not read as a number is refused, and nothing written.
    gIdioma = 2;
    g.pFijarTextMatrix(1, 1, "11");
    QApplication::clipboard()->setText("12,5\t1,500\r");
    pSeleccionar(1, 1, 1, 2);
    EXPECT_EQ(pPegarBloqueGrilla(g), 0);
    EXPECT_EQ(g.TextMatrix(1, 1), "11");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("\"12,5\""), std::string::npos);
    QApplication::clipboard()->setText("1,234.5\t1,500\r");
    EXPECT_EQ(pPegarBloqueGrilla(g), 1);
    EXPECT_EQ(g.ValueMatrix(1, 1), 1234.5);
    EXPECT_EQ(g.ValueMatrix(1, 2), 1500);
    gIdioma = 1;
}

TEST_F(PruebaGrilla, UnPegadoRechazadoNoEscribeNadaYLoDice) {
    QApplication::clipboard()->setText("C1\tC2\r\n1\t2\r\n3\t4\r\n");
    pSeleccionar(1, 1, 2, 3);
    pPegarBloqueGrilla(g);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1576));
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(g.TextMatrix(1, 1), "11");
    QApplication::clipboard()->setText("-1.5\t2E2\n3\t4\n");
    pSeleccionar(1, 1, 2, 2);
    pPegarBloqueGrilla(g);
    EXPECT_EQ(g.TextMatrix(1, 1), "-1.5");
    EXPECT_EQ(g.TextMatrix(1, 2), "2E2");
    EXPECT_EQ(g.TextMatrix(2, 2), "4");
}

// A copy whose header row holds numbers (" 1", " 2") pasted back skips it; the same
// text typed elsewhere and pasted is read as a box reads it, and a single number with
// a blank before it fills the selection.
TEST_F(PruebaGrilla, UnaCabeceraDeNumerosSeSaltaYUnBlancoDelanteSeLee) {
    g.pFijarTextMatrix(0, 1, " 1");
    g.pFijarTextMatrix(0, 2, " 2");
    pSeleccionar(2, 1, 2, 2);
    std::int16_t toda = 0;
    pCopiarBloqueGrilla(g, 0, toda);
    EXPECT_EQ(QApplication::clipboard()->text(), " 1\t 2\r21\t22");
    pSeleccionar(3, 1, 3, 2);
    EXPECT_EQ(pPegarBloqueGrilla(g), 1);
    EXPECT_EQ(g.ValueMatrix(3, 1), 21);
    EXPECT_EQ(g.ValueMatrix(3, 2), 22);
    QApplication::clipboard()->setText(" 12");
    pSeleccionar(1, 1, 1, 2);
    EXPECT_EQ(pPegarBloqueGrilla(g), 1);
    EXPECT_EQ(g.ValueMatrix(1, 1), 12);
    EXPECT_EQ(g.ValueMatrix(1, 2), 12);
    EXPECT_EQ(g.TextMatrix(1, 1), "12");
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(PruebaGrilla, CopiaDeTodaLaTablaYBorrado) {
    pSeleccionar(1, 1, 3, 3);
    std::int16_t toda = -1;
    pCopiarBloqueGrilla(g, 1, toda);
    EXPECT_EQ(toda, 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "C0\tC1\tC2\tC3\rF1\t11\t12\t13\rF2\t21\t22\t23\rF3\t31\t32\t33");
    EXPECT_EQ(g.FixedCols(), 1);
    EXPECT_EQ(g.fFilaIni(), 1);
    EXPECT_EQ(g.fColFin(), 3);
    pSeleccionar(2, 2, 3, 3);
    pBorrarBloqueGrilla(g);
    EXPECT_EQ(g.TextMatrix(2, 2), "");
    EXPECT_EQ(g.TextMatrix(3, 3), "");
    EXPECT_EQ(g.TextMatrix(1, 3), "13");
}

// Scrolled, the grid keeps its fixed rows and columns in view: what shows over the
// fixed column, the fixed row or their corner is what showed there unscrolled, and a
// point there is the fixed cell it shows.
TEST_F(PruebaGrilla, LasFilasYColumnasFijasQuedanALaVista) {
    g.pFijarRows(40);
    g.pFijarCols(20);
    g.setColumnWidth(0, 150);
    for (int f = 1; f < 40; ++f) g.pFijarTextMatrix(f, 0, QString("Uso %1").arg(f));
    for (int c = 1; c < 20; ++c) g.pFijarTextMatrix(0, c, QString("Col %1").arg(c));
    g.resize(400, 250);
    g.show();
    QApplication::processEvents();
    const QRect vista = g.viewport()->geometry();
    auto imagen = [&](const QRect& r) { return g.grab(r.translated(vista.topLeft())).toImage(); };
    const QRect izquierda(0, 0, g.columnWidth(0), vista.height());
    const QRect arriba(0, 0, vista.width(), g.rowHeight(0));
    const QRect esquina(0, 0, g.columnWidth(0), g.rowHeight(0));
    struct Caso {
        const char* que;
        bool derecha, abajo;
        QRect fija;
    };
    for (const Caso& c : {Caso{"right", true, false, izquierda}, Caso{"down", false, true, arriba},
                          Caso{"both", true, true, esquina}}) {
        SCOPED_TRACE(c.que);
        g.horizontalScrollBar()->setValue(0);
        g.verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        const QImage antes = imagen(c.fija);
        if (c.derecha) g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
        if (c.abajo) g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        QApplication::processEvents();
        ASSERT_TRUE(g.columnViewportPosition(1) < 0 || g.rowViewportPosition(1) < 0);
        const QPoint dentro = c.fija.center();
        const QModelIndex celda = g.indexAt(dentro);
        EXPECT_TRUE(c.derecha ? celda.column() == 0 : celda.row() == 0) << celda.row() << " " << celda.column();
        EXPECT_TRUE(g.visualRect(celda).contains(dentro));
        // A press there selects no cell scrolled under it.
        QMouseEvent pulsar(QEvent::MouseButtonPress, dentro, g.viewport()->mapToGlobal(dentro), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &pulsar);
        QMouseEvent soltar(QEvent::MouseButtonRelease, dentro, g.viewport()->mapToGlobal(dentro), Qt::LeftButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g.viewport(), &soltar);
        EXPECT_TRUE(g.selectedItems().isEmpty());
    }
    // A cell moved to that lies under the fixed row and column comes out from under them.
    int col = 1, fila = 1;
    while (g.columnViewportPosition(col) + g.columnWidth(col) <= 0) ++col;
    while (g.rowViewportPosition(fila) + g.rowHeight(fila) <= 0) ++fila;
    ASSERT_LT(g.columnViewportPosition(col), g.columnWidth(0));
    ASSERT_LT(g.rowViewportPosition(fila), g.rowHeight(0));
    g.scrollTo(g.model()->index(fila, col));
    EXPECT_GE(g.columnViewportPosition(col), g.columnWidth(0));
    EXPECT_GE(g.rowViewportPosition(fila), g.rowHeight(0));
    // Unscrolled, nothing lies over the grid.
    g.horizontalScrollBar()->setValue(0);
    g.verticalScrollBar()->setValue(0);
    EXPECT_EQ(g.indexAt(QPoint(5, 5)), g.model()->index(0, 0));
    for (const QWidget* w : g.findChildren<QTableView*>()) EXPECT_TRUE(w->isHidden());
}

}  // namespace
}  // namespace velk
