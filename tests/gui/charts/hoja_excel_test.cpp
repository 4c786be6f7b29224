// The spreadsheet chart window, offscreen, over chart data set by hand: series k
// holds 1000 k + p at period p, over 40 years of 12 periods.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>

#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/base/pantalla.h"
#include "gui/charts/frmHojaExcel.h"
#include "gui/charts/grafico_qt.h"
#include "gui/charts/panel_grafico_qt.h"

namespace velk {
namespace {

class HojaExcelPrueba : public prueba::PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        gPeriodosAnio = 12;
        pDatos(8, 480);
    }
    void TearDown() override {
        pReiniciarGrafico();
        PruebaApp::TearDown();
    }
    static void pDatos(int series, int periodos) {
        gNumSeriesDisp = series;
        gValoresSeries.redim(series, periodos);
        for (int k = 1; k <= series; ++k)
            for (int p = 1; p <= periodos; ++p) gValoresSeries(k, p) = 1000.0 * k + p;
        gSerieEnGrafico.redim(series);
    }
    // Series shown in the chart, and the window in periods.
    static void pMostrar(std::initializer_list<int> series, int inicio, int pasos) {
        for (long k = 0; k <= gSerieEnGrafico.ultimo(); ++k) gSerieEnGrafico[k] = 0;
        for (int k : series) gSerieEnGrafico[k] = 1;
        gPasoInicialGrafico = inicio;
        gNumPasosGrafico = pasos;
    }
    static QString fCelda(const frmHojaExcel& w, int fila, const char* columna) {
        return w.hoja->TextMatrix(fila, columna[0] - 'A' + 1);
    }
    // The last sheet row of a column that holds a text (0 for none).
    static int fUltimaFilaLlena(const frmHojaExcel& w, const char* columna) {
        int ultima = 0;
        for (int r = 1; r < w.hoja->Rows(); ++r)
            if (!fCelda(w, r, columna).isEmpty()) ultima = r;
        return ultima;
    }
};

TEST_F(HojaExcelPrueba, DosSeriesEnColumnasBYCConSuGrafico) {
    frmHojaExcel w;
    pMostrar({3, 7}, 0, 120);
    w.pLlenar();
    const Grilla& g = *w.hoja;
    // A worksheet: letters over the columns, numbers beside the rows.
    EXPECT_EQ(g.TextMatrix(0, 1), "A");
    EXPECT_EQ(g.TextMatrix(0, 3), "C");
    EXPECT_EQ(g.TextMatrix(1, 0), "1");
    EXPECT_EQ(g.TextMatrix(121, 0), "121");
    // Row 1 and column A empty; B2:C121 the two series.
    for (const char* c : {"A", "B", "C", "D"}) EXPECT_EQ(fCelda(w, 1, c), "") << c;
    for (int r = 1; r < g.Rows(); ++r) EXPECT_EQ(fCelda(w, r, "A"), "") << r;
    EXPECT_EQ(fCelda(w, 2, "B"), "3001");
    EXPECT_EQ(fCelda(w, 2, "C"), "7001");
    EXPECT_EQ(fCelda(w, 121, "B"), "3120");
    EXPECT_EQ(fUltimaFilaLlena(w, "B"), 121);
    EXPECT_EQ(fUltimaFilaLlena(w, "C"), 121);
    EXPECT_EQ(fUltimaFilaLlena(w, "D"), 0);
    // The chart: two lines named by their columns, every row.
    const DibujoGrafico& d = w.chtExcel->fDibujo();
    EXPECT_EQ(d.tipo, 3);
    ASSERT_EQ(d.series.size(), 2u);
    EXPECT_EQ(d.series[0].leyenda, "B");
    EXPECT_EQ(d.series[1].leyenda, "C");
    EXPECT_EQ(d.series[1].valores.size(), 120u);
    EXPECT_EQ(*d.series[1].valores[119], 7120);
    EXPECT_NE(w.chtExcel->fTrazoDeSlot(2), nullptr);

    // The window moved forward by 5 years: the values from step 61 on.
    pMostrar({3, 7}, 60, 120);
    w.pLlenar();
    EXPECT_EQ(fCelda(w, 2, "B"), "3061");
    EXPECT_EQ(fCelda(w, 121, "C"), "7180");
}

TEST_F(HojaExcelPrueba, CadaLlenadoBorraElAnteriorYLlegaEnteroAlGrafico) {
    frmHojaExcel w;
    // 400 steps: all of them in the sheet and in the chart.
    pMostrar({1, 2, 5}, 0, 400);
    w.pLlenar();
    EXPECT_EQ(fUltimaFilaLlena(w, "D"), 401);
    ASSERT_EQ(w.chtExcel->fDibujo().series.size(), 3u);
    EXPECT_EQ(w.chtExcel->fDibujo().series[2].valores.size(), 400u);
    EXPECT_EQ(*w.chtExcel->fDibujo().series[2].valores[399], 5400);
    // A shorter fill with fewer series: no old cell stays.
    pMostrar({4}, 0, 24);
    w.pLlenar();
    EXPECT_EQ(fCelda(w, 2, "B"), "4001");
    EXPECT_EQ(fUltimaFilaLlena(w, "B"), 25);
    EXPECT_EQ(fUltimaFilaLlena(w, "C"), 0);
    EXPECT_EQ(fUltimaFilaLlena(w, "D"), 0);
    EXPECT_EQ(w.chtExcel->fDibujo().series.size(), 1u);
    // Steps beyond the table are empty cells and points without a value.
    pMostrar({4}, 456, 36);
    w.pLlenar();
    EXPECT_EQ(fCelda(w, 25, "B"), "4480");
    EXPECT_EQ(fCelda(w, 26, "B"), "");
    EXPECT_EQ(fUltimaFilaLlena(w, "B"), 25);
    EXPECT_FALSE(w.chtExcel->fDibujo().series[0].valores[30].has_value());
    // No series: an empty sheet and an empty chart.
    pMostrar({}, 0, 120);
    w.pLlenar();
    EXPECT_EQ(fUltimaFilaLlena(w, "B"), 0);
    EXPECT_TRUE(w.chtExcel->fDibujo().series.empty());
}

TEST_F(HojaExcelPrueba, TotalesAnualesDanLasSumasDeCadaAnio) {
    frmHojaExcel w;
    pMostrar({2, 6}, 24, 120);
    gGraficoTotalesAnuales = -1;
    MSChart1.pFilas(10);
    w.pLlenar();
    // Year 1 of the window is year 3 of the results: periods 25..36.
    double suma = 0;
    for (int p = 25; p <= 36; ++p) suma += 2000 + p;
    EXPECT_EQ(fCelda(w, 2, "B"), QString::number(suma));
    EXPECT_EQ(fUltimaFilaLlena(w, "B"), 11);
    EXPECT_EQ(fUltimaFilaLlena(w, "C"), 11);
    EXPECT_EQ(w.chtExcel->fDibujo().filas, 10);
    // The main chart is not touched.
    EXPECT_EQ(MSChart1.filas(), 10);
    EXPECT_EQ(gPasoInicialGrafico, 24);
    // Back to periods: the same window again.
    gGraficoTotalesAnuales = 0;
    w.pLlenar();
    EXPECT_EQ(fCelda(w, 2, "B"), "2025");
    EXPECT_EQ(fUltimaFilaLlena(w, "B"), 121);
}

TEST_F(HojaExcelPrueba, CeldasDeSoloLecturaQueSeCopian) {
    frmHojaExcel w;
    pMostrar({3, 7}, 0, 120);
    w.pLlenar();
    EXPECT_EQ(w.hoja->editTriggers(), QAbstractItemView::NoEditTriggers);
    w.hoja->pFijarRow(2);
    w.hoja->pFijarCol(2);
    w.hoja->pFijarRowSel(3);
    w.hoja->pFijarColSel(3);
    w.pCopiar();
    EXPECT_EQ(QApplication::clipboard()->text(), "3001\t7001\r3002\t7002");
}

TEST_F(HojaExcelPrueba, BotonDeLaBarraAbreLaVentanaQueSeRellenaAlActivarse) {
    frmMain* f = fIniciar("", [](frmMain& m) { pConectarShell(m); });
    pMostrar({3}, 0, 24);
    Toolbar4_ButtonClick(*f, "HojaExcel");
    frmHojaExcel& w = fHojaExcel(*f);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(fCelda(w, 2, "B"), "3001");
    // The window follows its size (within the screen, which keeps every window).
    const QRect area = fAreaPantalla(&w);
    w.resize(area.width() / 2, area.height() / 2);
    QApplication::processEvents();
    const int anchoHoja = w.hoja->width(), anchoGrafico = w.chtExcel->width(), altoGrafico = w.chtExcel->height();
    w.resize(area.width() - 60, area.height() - 80);
    QApplication::processEvents();
    EXPECT_GT(w.hoja->width(), anchoHoja);
    EXPECT_GT(w.chtExcel->width(), anchoGrafico);
    EXPECT_GT(w.chtExcel->height(), altoGrafico);
    // Every activation reads the chart again; a second press shows the same window.
    pMostrar({5, 8}, 12, 24);
    QEvent activar(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activar);
    EXPECT_EQ(fCelda(w, 2, "B"), "5013");
    EXPECT_EQ(fCelda(w, 2, "C"), "8013");
    Toolbar4_ButtonClick(*f, "HojaExcel");
    EXPECT_EQ(&fHojaExcel(*f), &w);
    EXPECT_EQ(f->findChildren<frmHojaExcel*>().size(), 1);
}

// The window opens centred on the screen, wherever the main window stands, and
// where it was left at every later showing.
TEST_F(HojaExcelPrueba, PrimeroEnElCentroDeLaPantallaLuegoDondeQuedo) {
    frmMain* f = fIniciar("", [](frmMain& m) { pConectarShell(m); });
    const QRect area = fAreaPantalla(f);
    f->showNormal();
    f->resize(area.width() / 2, area.height() / 2);
    f->move(area.topLeft());
    QApplication::processEvents();
    pMostrar({3}, 0, 24);
    Toolbar4_ButtonClick(*f, "HojaExcel");
    frmHojaExcel& w = fHojaExcel(*f);
    QApplication::processEvents();
    ASSERT_TRUE(w.isVisible());
    EXPECT_LE((w.frameGeometry().center() - area.center()).manhattanLength(), 2)
        << w.frameGeometry().center().x() << ", " << w.frameGeometry().center().y();
    const QPoint dejada = w.frameGeometry().topLeft() + QPoint(-30, 20);
    w.move(w.pos() + (dejada - w.frameGeometry().topLeft()));
    w.hide();
    Toolbar4_ButtonClick(*f, "HojaExcel");
    QApplication::processEvents();
    EXPECT_EQ(w.frameGeometry().topLeft(), dejada);
}

}  // namespace
}  // namespace velk
