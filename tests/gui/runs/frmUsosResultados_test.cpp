// The demand results window on the demonstration case run through the simulation
// stand-in, offscreen.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QKeyEvent>
#include <QMouseEvent>

#include <filesystem>

#include "core/case/tablas.h"
#include "core/runs/ejecutar.h"
#include "core/runs/resultados.h"
#include "core/runs/resultados_usos.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/runs/frmUsosResultados.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

void pTecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent k(QEvent::KeyPress, tecla, mod);
    QApplication::sendEvent(w, &k);
}

void pClic(QWidget* w, QPoint p) {
    QMouseEvent m(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &m);
}

class UsosResultados : public prueba::PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        gEstadoVentanaResultados = {};
        e = fAbrirDemostracion(carpeta / "cuenca", f, pConectarShell);
        ASSERT_NE(e, nullptr);
        interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
        e->mnuEjeProg[1]->trigger();
        ASSERT_GT(gIndicadoresUsos.ultimo(), 0);
        interaccion.pLimpiar();
    }
    void TearDown() override {
        pDescargarResultadosUsos();
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        gCarpetaModelos.clear();
        PruebaApp::TearDown();
    }
    frmUsosResultados* abrir() {
        e->mnuVerResultUsos->trigger();
        return fVentanaResultadosUsos();
    }
    std::vector<QString> columna(int c) const {
        std::vector<QString> r;
        auto* g = fVentanaResultadosUsos()->MSFlexGrid1;
        for (int f = 1; f < g->Rows(); ++f) r.push_back(g->TextMatrix(f, c));
        return r;
    }

    // The reading warnings shown.
    int fAvisos() const {
        int n = 0;
        for (const auto& m : interaccion.mostrados) n += m.texto.rfind("Hay un problema en la lectura", 0) == 0;
        return n;
    }

    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
};

TEST_F(UsosResultados, AbreEnLasConducciones) {
    frmUsosResultados* v = abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->SSTab1->currentIndex(), 1);
    EXPECT_EQ(v->windowTitle(), "  " + QString::fromStdString(fTexto(1285)));
    EXPECT_EQ(v->SSTab1->tabText(0), "usos");
    EXPECT_EQ(v->SSTab1->tabText(1), "Vmin conducción ");
    EXPECT_EQ(v->MSFlexGrid1->Cols(), 4);
    EXPECT_EQ(v->MSFlexGrid1->Rows(), static_cast<int>(fFilasConducciones().filas.size()) + 1);
    EXPECT_TRUE(v->frResultados->isVisible());
    EXPECT_TRUE(v->MSFlexGrid1->item(1, 0)->font().bold());
    // No conduit with a minimum volume: the frame with the grid is hidden.
    for (long k = 1; k <= gNumCondu1; ++k) gCondu1[k].conVmin = 0;
    for (long k = 1; k <= gNumCondu2; ++k) gCondu2[k].conVmin = 0;
    for (long k = 1; k <= gNumCondu3; ++k) gCondu3[k].conVmin = 0;
    for (long k = 1; k <= gNumCondu4; ++k) gCondu4[k].conVmin = 0;
    v->Form_Activate();
    EXPECT_FALSE(v->frResultados->isVisible());
    EXPECT_TRUE(v->SSTab1->isVisible());
    // The demands tab: 12 columns for a horizon of 4 years, one row per demand.
    v->SSTab1->setCurrentIndex(0);
    EXPECT_TRUE(v->frResultados->isVisible());
    EXPECT_EQ(v->MSFlexGrid1->Cols(), 12);
    EXPECT_EQ(v->MSFlexGrid1->Rows(), gNumUsos + 1);
    EXPECT_EQ(v->MSFlexGrid1->TextMatrix(0, 3), QString::fromStdString(fTexto(1289)));
    EXPECT_EQ(fAvisos(), 0);  // the stand-in reports -9 for ten years
    // The tool bar's button opens the same window.
    v->hide();
    f->fBotonPorClave("VerIndicadores")->trigger();
    EXPECT_TRUE(v->isVisible());
}

TEST_F(UsosResultados, LasColumnasOcultasDuranMientrasCorreElPrograma) {
    frmUsosResultados* v = abrir();
    v->SSTab1->setCurrentIndex(0);
    v->MSFlexGrid1->pFijarCol(3);
    v->MSFlexGrid1->pFijarColSel(5);
    v->mnuOcultarCol_Click();
    for (int c : {3, 4, 5}) EXPECT_EQ(v->MSFlexGrid1->ColWidth(c), 0) << c;
    EXPECT_GT(v->MSFlexGrid1->ColWidth(6), 0);
    EXPECT_EQ(v->width(), (v->anchoTotal + 260 * v->conBarraVertical + 770 + 14) / 15);
    EXPECT_TRUE(v->chbVerTodasCols->isVisible());
    // Esc hides; the next opening keeps them hidden.
    pTecla(v->MSFlexGrid1, Qt::Key_Escape);
    EXPECT_FALSE(v->isVisible());
    abrir();
    for (int c : {3, 4, 5}) EXPECT_EQ(v->MSFlexGrid1->ColWidth(c), 0) << c;
    // A run unloads the window; loaded again, it is back on the conduits tab, the
    // columns are still hidden and the way back shows only once one is hidden again.
    gGanchosEjecucion.pReiniciarGraficos();
    EXPECT_EQ(fVentanaResultadosUsos(), nullptr);
    v = abrir();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->SSTab1->currentIndex(), 1);
    v->SSTab1->setCurrentIndex(0);
    for (int c : {3, 4, 5}) EXPECT_EQ(v->MSFlexGrid1->ColWidth(c), 0) << c;
    EXPECT_FALSE(v->chbVerTodasCols->isVisible());
    EXPECT_FALSE(v->mnuOcultarColNo->isVisible());
    // Column 2 comes back at every fill; the others with "Ver todas las columnas".
    v->MSFlexGrid1->pFijarCol(2);
    v->MSFlexGrid1->pFijarColSel(2);
    v->mnuOcultarCol_Click();
    EXPECT_EQ(v->MSFlexGrid1->ColWidth(2), 0);
    v->Form_Activate();
    // 800 twips (in whole pixels), or wider where its heading needs it.
    EXPECT_GE(v->MSFlexGrid1->ColWidth(2), 795);
    v->mnuOcultarColNo_Click();
    EXPECT_EQ(v->MSFlexGrid1->ColWidth(4), 990);
    EXPECT_FALSE(v->chbVerTodasCols->isVisible());
    EXPECT_FALSE(v->mnuOcultarColNo->isVisible());
}

TEST_F(UsosResultados, OrdenarYCopiar) {
    frmUsosResultados* v = abrir();
    const double garantias[] = {0, 9.5, 100, 80};
    for (long i = 1; i <= 3; ++i) gIndicadoresUsos[i].garantiaMens = garantias[i];
    v->SSTab1->setCurrentIndex(0);
    const auto nombres = columna(0);
    v->MSFlexGrid1->pFijarCol(1);
    v->MSFlexGrid1->pFijarColSel(3);
    v->mnuOrdenarAZ_Click(1);
    // By value, not by text ("100" before "80" as text).
    EXPECT_EQ(columna(0), (std::vector<QString>{nombres[0], nombres[2], nombres[1]}));
    v->mnuOrdenarAZ_Click(2);
    EXPECT_EQ(columna(0), (std::vector<QString>{nombres[1], nombres[2], nombres[0]}));
    // A selection ending in column 0 does nothing; a new activation restores the order.
    v->MSFlexGrid1->pFijarColSel(0);
    v->mnuOrdenarAZ_Click(1);
    EXPECT_EQ(columna(0), (std::vector<QString>{nombres[1], nombres[2], nombres[0]}));
    v->Form_Activate();
    EXPECT_EQ(columna(0), nombres);

    // Ctrl+C after a click in the corner: headings and every row, CR between rows.
    pClic(v->MSFlexGrid1->viewport(), QPoint(3, 3));
    pTecla(v->MSFlexGrid1, Qt::Key_C, Qt::ControlModifier);
    const QString texto = QApplication::clipboard()->text();
    const QStringList filas = texto.split('\r');
    ASSERT_EQ(filas.size(), gNumUsos + 1);
    EXPECT_FALSE(texto.contains('\n'));
    EXPECT_EQ(filas[0].split('\t').size(), 12);
    EXPECT_TRUE(filas[0].startsWith(QString::fromStdString(fTexto(1287)) + "\tNro.\t"));
    EXPECT_TRUE(filas[1].startsWith(nombres[0] + "\t1\t"));
    EXPECT_EQ(v->copiarTodo, 0);
}

TEST_F(UsosResultados, AvisosDeLecturaUnaVezPorCarga) {
    frmUsosResultados* v = abrir();
    Indicadores ind = gTablasResultados.gIndicadores;
    ind.usos[2].defMax10Anios = 0;
    pPonerIndicadores(std::move(ind));
    v->SSTab1->setCurrentIndex(0);
    v->Form_Activate();
    v->Form_Activate();
    EXPECT_EQ(fAvisos(), 1);
    EXPECT_EQ(interaccion.mostrados.back().texto, fTextoAvisoUso(2));
    // The row is written all the same; a new load warns again.
    EXPECT_EQ(v->MSFlexGrid1->Rows(), gNumUsos + 1);
    pPonerIndicadores(Indicadores(gTablasResultados.gIndicadores));
    v->Form_Activate();
    EXPECT_EQ(fAvisos(), 2);
}

TEST_F(UsosResultados, LosTitulosDeLasColumnasSeVenEnteros) {
    frmUsosResultados* v = abrir();
    ASSERT_NE(v, nullptr);
    for (int idioma : {1, 2, 3}) {
        gIdioma = static_cast<std::int16_t>(idioma);
        for (int pestana : {0, 1}) {
            v->SSTab1->setCurrentIndex(pestana);
            v->Form_Activate();
            const Grilla& g = *v->MSFlexGrid1;
            for (int c = 0; c < g.Cols(); ++c)
                if (g.columnWidth(c) > 0) {
                    EXPECT_EQ(fTextoMostradoCelda(g, 0, c), g.TextMatrix(0, c))
                        << "idioma " << idioma << ", pestaña " << pestana << ", columna " << c;
                }
        }
    }
}

TEST_F(UsosResultados, ElTamanoSeAjusta) {
    frmUsosResultados* v = abrir();
    v->SSTab1->setCurrentIndex(0);
    // Filled: as wide as the columns (at most 8230) plus 770, as high as the content;
    // never wider than the screen.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const int bordes = v->frameGeometry().width() - v->width();
    const int alto = v->height();
    EXPECT_EQ(v->width(), std::min((std::min(v->anchoTotal, 8230) + 770 + 14) / 15, area.width() - bordes));
    // Dragged wider and taller: back to the columns plus 770 (and 260 for a scroll
    // bar) and to the content's height.
    v->resize(2000, alto + 400);
    EXPECT_EQ(v->width(),
              std::min((v->anchoTotal + 260 * v->conBarraVertical + 770 + 14) / 15, area.width() - bordes));
    EXPECT_EQ(v->height(), alto);
    v->resize(v->width(), 20);
    EXPECT_GE(v->height() * 15, 2200 - 15);
}

}  // namespace
}  // namespace velk
