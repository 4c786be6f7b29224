// The chart panel of the main window, offscreen, on a case of three years whose
// folder holds the four result tables.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <filesystem>
#include <fstream>
#include <regex>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/formato_ejes.h"
#include "core/charts/grafico_flujo.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"
#include "core/scheme/comandos.h"
#include "core/scheme/nombres_arch.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/charts/panel_prueba.h"
#include "gui/base/grilla.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/frmGraRiesgo.h"
#include "gui/charts/gra_opciones_textos.h"
#include "gui/charts/grafico_qt.h"
#include "gui/charts/panel_grafico_qt.h"
#include "gui/scheme/edicion_esquema.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/caso_capacidad.h"
#include "support/ghostscript.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

QString fT(int n) { return QString::fromStdString(fTexto(n)); }

using prueba::PanelGraficoPrueba;
using prueba::fTablaResultados;

TEST_F(PanelGraficoPrueba, BarrasYMenusDelPanel) {
    // The chart tool bar: 18 positions by key, six of them separators.
    const char* claves[] = {"",      "BarrasApi", "Barras", "LineasApi", "Lineas", "", "VerTabla", "", "EditarGrafico", "",
                            "ExportarEPS", "", "CopiarImagen", "Media", "", "HojaExcel", "Atras", "Adelante", ""};
    for (int i = 1; i <= 18; ++i) {
        EXPECT_EQ(f->fBotonGrafico(i)->data().toString(), claves[i]) << i;
        EXPECT_EQ(f->fBotonGrafico(i)->isSeparator(), claves[i][0] == '\0') << i;
    }
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(f->fBotonGrafico(i)->actionGroup()) << i;
    EXPECT_TRUE(f->fBotonGrafico(6)->isCheckable());
    // The chart-kind tool bar's six buttons; "Calidad" and "Riesgo" hidden and disabled.
    for (int i : {1, 2, 4, 5, 6}) EXPECT_NE(f->fBotonTgrafico(i), nullptr) << i;
    EXPECT_EQ(f->fBotonTgrafico(4), f->TgraficoUtilidades);
    for (int i : {4, 6}) {
        EXPECT_FALSE(f->fItemGraficar(i)->isVisible()) << i;
        EXPECT_FALSE(f->fItemGraficar(i)->isEnabled()) << i;
    }
    // Captions by language.
    EXPECT_EQ(f->fBotonGrafico(1)->toolTip(), fSinMarcador(fT(941)));
    EXPECT_EQ(f->fBotonTgrafico(2)->text(), fT(914));
    EXPECT_EQ(f->fItemUtilidades(7)->text(), fT(967));
    f->mnuHerrIdioma_Click(2);
    EXPECT_EQ(f->fBotonGrafico(17)->toolTip(), "One year more");
    EXPECT_EQ(f->fBotonTgrafico(6)->text(), "&Image");
    EXPECT_EQ(f->fItemGraficar(1)->text(), "&Flows");
    f->mnuHerrIdioma_Click(1);
    // "Calidad", "Media" and the "trilobite" item change nothing.
    Tgrafico_ButtonMenuClick(*f, "Calidad");
    f->fItemTipo()->trigger();
    Toolbar4_ButtonClick(*f, "Media");
    EXPECT_EQ(gTipoGrafico, 0);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

// Start-up and an open build none of the panel's widgets; shown later (here in another
// language, with item states and a chosen series set meanwhile) they take the
// captions and the state they would have had from the start.
TEST_F(PanelGraficoPrueba, PanelSeConstruyeAlMostrarseConLoDeEntretanto) {
    ASSERT_FALSE(f->fPanelGraficoConstruido());
    EXPECT_EQ(f->PictureGrafico->findChild<QWidget*>(), nullptr);
    EXPECT_EQ(f->findChild<GraficoQt*>(), nullptr);
    // The actions are there, by name too.
    EXPECT_EQ(f->findChild<QAction*>("TgraficoItem(9)"), f->fItemGraficar(9));
    EXPECT_EQ(f->findChild<QAction*>("Toolbar4(6)"), f->fBotonGrafico(6));

    f->mnuHerrIdioma_Click(2);
    f->fItemGraficar(8)->setEnabled(true);
    f->fItemGraficar(1)->setEnabled(false);
    gPanelGrafico.serieElegida = "Series: Flujo 1";
    gPanelGrafico.serieElegidaVisible = true;
    gPanelGrafico.utilidadesHabilitado = false;
    pAvisarCambioGrafico(kCambioPanel);
    ASSERT_FALSE(f->fPanelGraficoConstruido());

    e->mnuBarraGrafico_Click();
    ASSERT_TRUE(f->fPanelGraficoConstruido());
    EXPECT_FALSE(f->PictureGrafico->isHidden());
    EXPECT_EQ(f->LBarraGrafico->text(), fT(520));
    EXPECT_EQ(f->TgraficoGraficar->text(), fT(910));
    EXPECT_EQ(f->fBotonTgrafico(6)->text(), "&Image");
    EXPECT_EQ(f->TgraficoUtilidades->toolTip(), fSinMarcador(fT(913)));
    EXPECT_EQ(f->LserieElegida->text(), "Series: Flujo 1");
    EXPECT_FALSE(f->LserieElegida->isHidden());
    EXPECT_FALSE(f->TgraficoUtilidades->isEnabled());
    EXPECT_TRUE(f->MSChart1->isHidden());
    EXPECT_TRUE(f->MSFlexGrid1->isHidden());
    // The drop-downs and the tool bar hold the actions, in their order.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(f->TgraficoMenu->actions().value(i - 1), f->fItemGraficar(i)) << i;
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(f->TgraficoUtilMenu->actions().value(i - 1), f->fItemUtilidades(i)) << i;
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(f->Toolbar4->actions().value(i - 1), f->fBotonGrafico(i)) << i;
    EXPECT_TRUE(f->fItemGraficar(8)->isEnabled());
    EXPECT_FALSE(f->fItemGraficar(1)->isEnabled());
    EXPECT_FALSE(f->fBotonGrafico(13)->icon().isNull());
    EXPECT_FALSE(f->fBotonGrafico(16)->icon().isNull());
    f->mnuHerrIdioma_Click(1);
    EXPECT_EQ(f->fBotonTgrafico(6)->text(), fT(915));
}

// A widget of the panel reached before it is shown builds the panel, hidden.
TEST_F(PanelGraficoPrueba, PanelSeConstruyeAlUsarse) {
    ASSERT_FALSE(f->fPanelGraficoConstruido());
    Grilla* g = f->MSFlexGrid1;
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(f->fPanelGraficoConstruido());
    EXPECT_TRUE(f->PictureGrafico->isHidden());
    EXPECT_EQ(f->findChild<GraficoQt*>(), f->MSChart1);
    EXPECT_EQ(f->TgraficoGraficar->text(), fT(910));
    // Built once.
    f->pConstruirPanelGrafico();
    EXPECT_EQ(f->findChildren<GraficoQt*>().size(), 1);
}

TEST_F(PanelGraficoPrueba, ExportarEpsPreguntaAntesDeSobreescribir) {
    const std::string eps = (caso / "grafico.eps").string();
    ASSERT_TRUE(fEscribirBytes(eps, "viejo"));
    // No: nothing is written, the name is kept.
    interaccion.archivos.push_back(eps);
    interaccion.respuestas = {Respuesta::No};
    Toolbar4_ButtonClick(*f, "ExportarEPS");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1612) + "\n" + eps);
    EXPECT_EQ(interaccion.pedidosArchivo.back().titulo, fTexto(1723));
    EXPECT_EQ(gArchEpsGrafico, eps);
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(eps, bytes));
    EXPECT_EQ(bytes, "viejo");
    // A cancelled chooser says nothing.
    interaccion.pLimpiar();
    interaccion.archivos.push_back(std::nullopt);
    Toolbar4_ButtonClick(*f, "ExportarEPS");
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(PanelGraficoPrueba, ExportarEpsEscribeElGraficoMostrado) {
    e->mnuResGraficosFlu->trigger();
    ASSERT_EQ(pMostrarSerie(1), 1);
    ASSERT_EQ(pMostrarSerie(2), 2);
    const std::string eps = (caso / "grafico.eps").string();
    interaccion.archivos.push_back(eps);
    Toolbar4_ButtonClick(*f, "ExportarEPS");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(101).substr(1) + " " + eps + "\n" + fTexto(1599) + " !!");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1354));
    EXPECT_EQ(prueba::fErroresGhostscript(eps), "");
    // A newly opened case labels its rows by the month part, empty until a label mode
    // is chosen: no X label. With the year labels, one at the start of every year, and
    // Ghostscript reads them in one row under the axis.
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(eps, bytes));
    EXPECT_EQ(bytes.find(" ( 1) ctext\r\n"), std::string::npos);
    gEtiquetaMensual = 0;
    interaccion.pLimpiar();
    interaccion.archivos.push_back(eps);
    interaccion.respuestas.push_back(Respuesta::Si);
    Toolbar4_ButtonClick(*f, "ExportarEPS");
    ASSERT_TRUE(fLeerBytes(eps, bytes));
    for (const char* anio : {" ( 1) ctext\r\n", " ( 2) ctext\r\n", " ( 3) ctext\r\n"})
        EXPECT_NE(bytes.find(anio), std::string::npos) << anio;
    const std::string texto = prueba::fTextoGhostscript(eps);
    EXPECT_TRUE(std::regex_search(texto, std::regex("\\b1 +2 +3\\b"))) << texto;

    // A name without extension is written as chosen.
    interaccion.pLimpiar();
    interaccion.archivos.push_back((caso / "sin_extension").string());
    Toolbar4_ButtonClick(*f, "ExportarEPS");
    EXPECT_EQ(gArchEpsGrafico, (caso / "sin_extension").string());
    EXPECT_EQ(prueba::fErroresGhostscript(gArchEpsGrafico), "");
    EXPECT_FALSE(fExisteArchivo((caso / "sin_extension.eps").string()));
}

TEST_F(PanelGraficoPrueba, ComandosDeResultadosYSusMarcas) {
    // Each kind from the scheme window's menu and from "Graficar": its chart, its
    // check mark alone, here and there.
    struct Caso {
        QAction* menu;
        int item;  // of "Graficar"
        const char* clave;
        std::int16_t tipo;
        std::string columna;  // first series
    } casos[] = {
        {e->mnuResGraficosFlu, 1, "Flujos", 1, flujos[0]},
        {e->mnuResGraficosEco, 2, "Economicos", 2, flujos[0]},
        {e->mnuResGraficosPVM, 3, "EconomicosVM", 3, flujos[0]},
        {e->mnuResGraficosVM, 5, "ValorRecurso", 4, "Recurso A"},
    };
    auto marcas = [&](std::int16_t tipo) {
        for (const auto& c : casos) {
            EXPECT_EQ(c.menu->isChecked(), c.tipo == tipo) << c.clave;
            EXPECT_EQ(f->fItemGraficar(c.item)->isChecked(), c.tipo == tipo) << c.clave;
        }
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        c.menu->trigger();
        EXPECT_EQ(gTipoGrafico, c.tipo);
        EXPECT_EQ(gNombresSeries[1], c.columna);
        EXPECT_FALSE(f->PictureGrafico->isHidden());
        EXPECT_FALSE(f->MSChart1->isHidden());
        EXPECT_TRUE(e->mnuBarraGrafico->isChecked());
        marcas(c.tipo);
    }
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        f->fItemGraficar(c.item)->trigger();
        EXPECT_EQ(gTipoGrafico, c.tipo);
        marcas(c.tipo);
    }
    EXPECT_TRUE(interaccion.mostrados.empty());

    // "Flujos" twice draws once.
    f->fItemGraficar(1)->trigger();
    pDibujar();
    const int dibujos = f->MSChart1->fDibujos();
    f->fItemGraficar(1)->trigger();
    e->mnuResGraficosFlu->trigger();
    pDibujar();
    EXPECT_EQ(f->MSChart1->fDibujos(), dibujos);
    marcas(1);

    // A missing result file: its message, the chart and the marks as they were.
    const struct {
        QAction* menu;
        const char* archivo;
        int texto;
    } faltan[] = {{e->mnuResGraficosPVM, "SalVMe.wri", 1490}, {e->mnuResGraficosVM, "SalVMR.wri", 1492},
                  {e->mnuResGraficosEco, "SalVEe.wri", 1490}};
    for (const auto& c : faltan) {
        SCOPED_TRACE(c.archivo);
        fs::remove(caso / c.archivo);
        gFrmOrugc->pSetearNombresArch();
        interaccion.pLimpiar();
        c.menu->setEnabled(true);
        c.menu->trigger();
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(c.texto));
        EXPECT_EQ(gTipoGrafico, 1);
        marcas(1);
    }
}

TEST_F(PanelGraficoPrueba, TablaMostradaCopiadaYOcultada) {
    e->mnuResGraficosFlu->trigger();
    const std::int16_t slot = pMostrarSerie(1);
    ASSERT_EQ(slot, 1);
    pDibujar();
    f->MSChart1->pClicEnSerie(slot, 1);
    EXPECT_EQ(gSerieActual, 1);
    EXPECT_FALSE(f->LserieElegida->isHidden());
    EXPECT_EQ(f->LserieElegida->text(), fT(968) + QString::fromStdString(flujos[0]));
    ASSERT_TRUE(f->fBotonGrafico(6)->isEnabled());

    const int alto = f->PictureGrafico->height();
    f->fBotonGrafico(6)->trigger();
    EXPECT_FALSE(f->MSFlexGrid1->isHidden());
    EXPECT_TRUE(f->fBotonGrafico(6)->isChecked());
    EXPECT_NEAR(f->PictureGrafico->height(), alto + 1390 / 15.0, 1);
    EXPECT_EQ(f->fBotonGrafico(6)->toolTip(), fSinMarcador(fT(957)));
    EXPECT_EQ(f->fItemUtilidades(7)->text(), fT(957));
    Grilla& g = *f->MSFlexGrid1;
    EXPECT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.Cols(), 14);
    EXPECT_EQ(g.TextMatrix(0, 0), fT(58) + " \\ " + fT(59));
    EXPECT_EQ(g.TextMatrix(1, 1), "101.00");
    EXPECT_EQ(g.TextMatrix(3, 12), "136.00");

    // The right button opens the copy menu; the copy takes the selected cells.
    QApplication::clipboard()->clear();
    g.pFijarRow(1);
    g.pFijarCol(1);
    g.pFijarRowSel(1);
    g.pFijarColSel(2);
    f->mnuEdCopiar->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("101.00\t102.00"));

    // Hidden from the utilities menu: the button is released with it.
    Tgrafico_ButtonMenuClick(*f, "Tabla");
    EXPECT_TRUE(g.isHidden());
    EXPECT_FALSE(f->fBotonGrafico(6)->isChecked());
    EXPECT_EQ(f->PictureGrafico->height(), alto);
    EXPECT_EQ(f->fItemUtilidades(7)->text(), fT(967));
}

// The value table shows the core's texts, cell by cell.
void pComprobarTabla(const Grilla& g) {
    const auto& t = gTablaValores;
    ASSERT_EQ(g.Rows(), std::max(t.filas, 2));
    ASSERT_EQ(g.Cols(), std::max(t.columnas, 2));
    for (int r = 0; r < t.filas; ++r)
        for (int c = 0; c < t.columnas; ++c)
            EXPECT_EQ(g.TextMatrix(r, c), QString::fromStdString(t.fTexto(r, c))) << r << "," << c;
}

TEST_F(PanelGraficoPrueba, PanelCerradoSePoneAlDiaAlAbrirse) {
    // A chart of one series with its value table, then the panel closed.
    e->mnuResGraficosFlu->trigger();
    ASSERT_EQ(pMostrarSerie(1), 1);
    f->fBotonGrafico(6)->trigger();
    pDibujar();
    ASSERT_FALSE(f->MSFlexGrid1->isHidden());
    pComprobarTabla(*f->MSFlexGrid1);
    e->mnuBarraGrafico_Click();
    ASSERT_TRUE(f->PictureGrafico->isHidden());

    // Changes while it is closed draw nothing and fill nothing...
    const int dibujos = f->MSChart1->fDibujos();
    const QString celda = f->MSFlexGrid1->TextMatrix(1, 1);
    ASSERT_EQ(pMostrarSerie(2), 2);
    pSerieSeleccionada(2);
    pDibujar();
    EXPECT_EQ(f->MSChart1->fDibujos(), dibujos);
    EXPECT_EQ(f->MSFlexGrid1->TextMatrix(1, 1), celda);
    ASSERT_NE(QString::fromStdString(gTablaValores.fTexto(1, 1)), celda);

    // ...and opening it shows the chart and the table of now, drawn once.
    e->mnuBarraGrafico_Click();
    ASSERT_FALSE(f->PictureGrafico->isHidden());
    pDibujar();
    EXPECT_EQ(f->MSChart1->fDibujos(), dibujos + 1);
    EXPECT_NE(f->MSChart1->fTrazoDeSlot(2), nullptr);
    EXPECT_FALSE(f->MSFlexGrid1->isHidden());
    pComprobarTabla(*f->MSFlexGrid1);

    // What is read from a closed panel is of now too: the chart's copy and the
    // table's copy.
    e->mnuBarraGrafico_Click();
    ASSERT_EQ(pMostrarSerie(3), 3);
    pDibujar();
    pCopiarGrafico(*f);
    EXPECT_NE(f->MSChart1->fTrazoDeSlot(3), nullptr);
    EXPECT_EQ(QApplication::clipboard()->text().section("\r\n", 0, 0).count('\t'), 3);
    f->ganchos.pCopiarBloqueGrilla();
    pComprobarTabla(*f->MSFlexGrid1);
    // Opened again, nothing is drawn twice.
    const int copiado = f->MSChart1->fDibujos();
    e->mnuBarraGrafico_Click();
    pDibujar();
    EXPECT_EQ(f->MSChart1->fDibujos(), copiado);
}

TEST_F(PanelGraficoPrueba, EjesDibujanSusPlumasMarcasYRejillas) {
    e->mnuResGraficosFlu->trigger();
    ASSERT_EQ(pMostrarSerie(1), 1);
    GraficoQt& g = *f->MSChart1;
    pDibujar();
    // The default model draws the axes as the plot's own defaults.
    QCustomPlot nuevo;
    for (auto [eje, base] : {std::pair{g.xAxis, nuevo.xAxis}, std::pair{g.yAxis, nuevo.yAxis}}) {
        EXPECT_EQ(eje->basePen(), base->basePen());
        EXPECT_EQ(eje->tickPen(), base->tickPen());
        EXPECT_EQ(eje->tickLengthIn(), base->tickLengthIn());
        EXPECT_EQ(eje->subTickLengthIn(), base->subTickLengthIn());
        EXPECT_EQ(eje->grid()->subGridVisible(), false);
    }
    EXPECT_TRUE(g.yAxis->grid()->visible());
    EXPECT_EQ(g.yAxis->grid()->pen(), QPen(QColor(120, 120, 120), 0, Qt::DotLine));
    EXPECT_FALSE(g.xAxis->grid()->visible());

    // The Y axis formatted: a red 2-pixel base line, thick blue major grid, green
    // minor grid, no tick marks.
    pElegirEje(1);
    pAnchoPlumaEje(3, 2);
    pColorPlumaEje(4, 255);
    pAnchoPlumaEje(5, 3);
    pColorPlumaEje(6, 255 * 65536);
    pRejillaMenorEje(true);
    pColorPlumaEje(8, 200 * 256);
    pMostrarMarcasEje(false);
    pDibujar();
    EXPECT_EQ(g.yAxis->basePen().color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(g.yAxis->basePen().widthF(), 2);
    EXPECT_EQ(g.yAxis->grid()->pen(), QPen(QColor(0, 0, 255), 3, Qt::DotLine));
    EXPECT_TRUE(g.yAxis->grid()->subGridVisible());
    EXPECT_EQ(g.yAxis->grid()->subGridPen().color(), QColor(0, 200, 0));
    EXPECT_EQ(g.yAxis->tickLengthIn(), 0);
    EXPECT_EQ(g.yAxis->subTickLengthIn(), 0);
    // Major grid off; marks back.
    pRejillaMayorEje(false);
    pMostrarMarcasEje(true);
    pDibujar();
    EXPECT_FALSE(g.yAxis->grid()->visible());
    EXPECT_EQ(g.yAxis->tickLengthIn(), 5);
    // The X axis takes its pen and marks too.
    pElegirEje(0);
    pColorPlumaEje(4, 255 * 256);
    pMostrarMarcasEje(false);
    pDibujar();
    EXPECT_EQ(g.xAxis->basePen().color(), QColor(0, 255, 0));
    EXPECT_EQ(g.xAxis->tickLengthIn(), 0);
}

TEST_F(PanelGraficoPrueba, BarrasLineasYApiladas) {
    e->mnuResGraficosFlu->trigger();
    ASSERT_EQ(pMostrarSerie(1), 1);
    ASSERT_EQ(pMostrarSerie(2), 2);
    GraficoQt& g = *f->MSChart1;
    pDibujar();

    // Several changes, one redraw.
    const int dibujos = g.fDibujos();
    Toolbar4_ButtonClick(*f, "BarrasApi");
    pAvisarCambioGrafico(kCambioDatos);
    pDibujar();
    EXPECT_EQ(g.fDibujos(), dibujos + 1);
    EXPECT_TRUE(f->fBotonGrafico(1)->isChecked());
    auto* b1 = qobject_cast<QCPBars*>(g.fTrazoDeSlot(1));
    auto* b2 = qobject_cast<QCPBars*>(g.fTrazoDeSlot(2));
    ASSERT_TRUE(b1 && b2);
    EXPECT_EQ(b2->barBelow(), b1);

    Toolbar4_ButtonClick(*f, "Barras");
    pDibujar();
    b2 = qobject_cast<QCPBars*>(g.fTrazoDeSlot(2));
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->barBelow(), nullptr);
    EXPECT_NE(b2->barsGroup(), nullptr);
    EXPECT_FALSE(f->fBotonGrafico(1)->isChecked());
    EXPECT_TRUE(f->fBotonGrafico(2)->isChecked());

    // Stacked lines draw running sums; every slot gets the markers.
    Toolbar4_ButtonClick(*f, "LineasApi");
    pDibujar();
    auto* l2 = qobject_cast<QCPGraph*>(g.fTrazoDeSlot(2));
    ASSERT_TRUE(l2);
    EXPECT_DOUBLE_EQ(l2->data()->at(0)->value, 101 + 201);
    EXPECT_EQ(l2->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    Toolbar4_ButtonClick(*f, "Lineas");
    pDibujar();
    l2 = qobject_cast<QCPGraph*>(g.fTrazoDeSlot(2));
    ASSERT_TRUE(l2);
    EXPECT_DOUBLE_EQ(l2->data()->at(0)->value, 201);
    EXPECT_EQ(g.legend->itemCount(), 2);

    // Image and values on the clipboard: legend headings, a labelled row per step.
    Toolbar4_ButtonClick(*f, "CopiarImagen");
    const QMimeData* datos = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(datos);
    EXPECT_TRUE(datos->hasImage());
    const QStringList filas = datos->text().split("\r\n");
    EXPECT_EQ(filas[0].toStdString(), "\t" + flujos[0] + "\t" + flujos[1]);
    EXPECT_TRUE(filas[1].endsWith("\t101\t201"));

    // A click chooses the series, another one a point, whose value the pop-up shows.
    g.pClicEnSerie(2, 1);
    EXPECT_EQ(gSerieActual, 2);
    EXPECT_FALSE(f->mnuGraficoValor->isVisible());
    g.pClicEnSerie(2, 3);
    EXPECT_TRUE(f->mnuGraficoValor->isVisible());
    EXPECT_EQ(f->mnuGraficoValor->text(), "203.00");

    // A utilities toggle flips when its series was drawn: the monthly mean, in black
    // in the last slot.
    Tgrafico_ButtonMenuClick(*f, "Medias");
    EXPECT_EQ(f->fItemUtilidades(2)->text(), fT(952));
    EXPECT_TRUE(f->fItemUtilidades(2)->isChecked());
    EXPECT_EQ(MSChart1.serie(gSerieAuxiliar == 2 ? std::min<int>(gNumSeriesGrafico, gNumSeriesDisp) : 0).pluma.color,
              (ColorGrafico{0, 0, 0}));
    Tgrafico_ButtonMenuClick(*f, "Valores");
    EXPECT_EQ(f->fItemUtilidades(6)->text(), fT(956));
    EXPECT_EQ(MSChart1.serie(2).ubicacionRotulos, 6);

    // Delete takes the chosen series out of the chart and the legend.
    QKeyEvent supr(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&g, &supr);
    pDibujar();
    EXPECT_EQ(g.fTrazoDeSlot(2), nullptr);
    EXPECT_EQ(g.legend->itemCount(), 1);
    EXPECT_TRUE(f->LserieElegida->isHidden());
}

TEST_F(PanelGraficoPrueba, FlujoDelElementoDesdeElEsquema) {
    // The flows table names a column after the first reservoir.
    const std::string embalse = gEmbalses[1].nombre;
    flujos[0] = fNombreColumnaResultado(embalse);
    pEscribir("TodoPRN.wri", prueba::fTablaResultados(flujos, 36, true));
    gFrmOrugc->pSetearNombresArch();
    const long nudo = fNudoDibujado(embalse);
    ASSERT_GT(nudo, 0);
    pSeleccionar(2, nudo);
    ASSERT_TRUE(f->PictureGrafico->isHidden());

    // "&Volumen": the panel opens with a flows chart of that one series.
    e->mnuGraficoFlujoVol[1]->trigger();
    EXPECT_EQ(gTipoGrafico, 1);
    EXPECT_FALSE(f->PictureGrafico->isHidden());
    EXPECT_TRUE(e->mnuBarraGrafico->isChecked());
    ASSERT_EQ(gSerieActual, 1);
    EXPECT_EQ(gSerieEnGrafico[1], 1);
    EXPECT_EQ(fSeriesMostradas(), 1);
    EXPECT_EQ(f->LserieElegida->text(), fT(968) + QString::fromStdString(flujos[0]));
    EXPECT_TRUE(interaccion.mostrados.empty());
    // Again: still one series.
    e->mnuGraficoFlujoVol[1]->trigger();
    EXPECT_EQ(fSeriesMostradas(), 1);

    // "&Déficit" finds no column: the eight-piece message, the chart as it was.
    e->mnuGraficoFlujoVol[5]->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fMensajeSinColumnaFlujo());
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(fSeriesMostradas(), 1);
    EXPECT_EQ(gTipoGrafico, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PanelGraficoPrueba, FlujoDelElementoSeDibujaTrasElDialogoVacio) {
    // A reservoir's volume column in the flows table.
    const std::string embalse = gEmbalses[1].nombre;
    flujos[0] = fNombreColumnaResultado(embalse);
    pEscribir("TodoPRN.wri", prueba::fTablaResultados(flujos, 36, true));
    gFrmOrugc->pSetearNombresArch();
    // The flows chart from the menu: the series format dialog opens with no chart
    // series and hides the chart.
    e->mnuResGraficosFlu->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(gTipoGrafico, 1);
    // The reservoir's volume from the scheme's pop-up.
    const long nudo = fNudoDibujado(embalse);
    ASSERT_GT(nudo, 0);
    pSeleccionar(2, nudo);
    e->mnuGraficoFlujoVol[1]->trigger();
    pDibujar();
    ASSERT_EQ(gSerieActual, 1);
    GraficoQt& g = *f->MSChart1;
    EXPECT_FALSE(g.isHidden());
    // Its 36 periods are drawn: period p of column 1 is 100 + p.
    auto* trazo = g.fTrazoDeSlot(1);
    ASSERT_NE(trazo, nullptr);
    ASSERT_TRUE(trazo->visible());
    auto* datos = trazo->interface1D();
    ASSERT_EQ(datos->dataCount(), 36);
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(datos->dataMainKey(i), i + 1);
        EXPECT_EQ(datos->dataMainValue(i), 101 + i);
    }
    const QImage imagen = g.toPixmap(640, 240).toImage();
    // Pixels of the series' colour (its line may be smoothed).
    const QColor color = g.fDibujo().series[0].color;
    int pintados = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            pintados += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                            std::abs(c.blue() - color.blue()) <
                        90;
        }
    EXPECT_GT(pintados, 50);

    // The first point's label: the month part, empty until a label mode is chosen,
    // then by the mode: "Año" names each hydrological year by the calendar year in
    // which it ends.
    auto primera = [&g] {
        QSharedPointer<QCPAxisTickerText> t = g.fEjeRotulosX()->ticker().dynamicCast<QCPAxisTickerText>();
        return t && !t->ticks().isEmpty() && t->ticks().firstKey() == 1 ? t->ticks().first() : QString();
    };
    EXPECT_EQ(primera(), "");
    EXPECT_EQ(g.fDibujo().etiquetasX[12], "");
    pElegirEje(0);
    pModoEtiquetasX(1);
    pDibujar();
    EXPECT_EQ(primera(), QString::number(gAnioInicial + 1));
}

TEST_F(PanelGraficoPrueba, MenuDelElementoSinFlujoConOtroTipo) {
    const long nudo = fNudoDibujado(gEmbalses[1].nombre);
    ASSERT_GT(nudo, 0);
    pSeleccionar(2, nudo);
    e->CBaccion_Click(2);
    bool flujo = false, separador = false;
    gMostrarMenuEmergente = [&](QMenu* m) -> QAction* {
        if (m == e->mnuFunciones) {
            flujo = e->mnuGraficoFlujo->menuAction()->isVisible();
            separador = e->mnuGrafico[0]->isVisible();
        }
        return nullptr;
    };
    // A right press away from every label opens the selected element's pop-up.
    auto menu = [&] {
        const double x = e->vista.escala.izquierda + 1, y = e->vista.escala.abajo() + 1;
        e->Picture1_MouseDown(Qt::RightButton, Qt::RightButton, x, y);
        e->Picture1_MouseUp(Qt::RightButton, Qt::NoButton, x, y);
    };
    const struct {
        QAction* comando;
        bool ofrecido;
    } casos[] = {{nullptr, true}, {e->mnuResGraficosEco, false}, {e->mnuResGraficosVM, false},
                 {e->mnuResGraficosFlu, true}};
    for (const auto& c : casos) {
        if (c.comando) c.comando->trigger();
        SCOPED_TRACE(gTipoGrafico);
        menu();
        EXPECT_EQ(flujo, c.ofrecido);
        EXPECT_EQ(separador, c.ofrecido);
    }
    gMostrarMenuEmergente = {};
}

TEST_F(PanelGraficoPrueba, GraficoDeRiesgoDesdeElMenu) {
    ASSERT_EQ(gNumEmbalses, 2);
    pCasoRiesgo();
    int pagina = -1, dialogos = 0;
    f->ganchos.pPaginaGraOpciones = [&](int p) { pagina = p; };
    f->ganchos.pMostrarGraOpciones = [&] { ++dialogos; };

    // The dialog lists the reservoirs; the second one is charted.
    QStringList nombres;
    pAlMostrarse([&] {
        frmGraRiesgo& d = fFrmGraRiesgo();
        ASSERT_TRUE(d.isVisible());
        for (int i = 0; i < d.CBnombre->count(); ++i) nombres << d.CBnombre->itemText(i);
        d.CBnombre->setCurrentIndex(1);
        d.CBaceptar->click();
    });
    e->mnuResGraficosRiesgo1[3]->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(nombres, (QStringList{QString::fromStdString(gEmbalses[1].nombre),
                                    QString::fromStdString(gEmbalses[2].nombre)}));
    EXPECT_EQ(gTipoGrafico, 5);
    EXPECT_EQ(gTipoGraficoRiesgo, 3);
    EXPECT_EQ(gElemGraficoRiesgo, 2);
    ASSERT_EQ(gNumSeriesDisp, 9);
    EXPECT_EQ(gNombresSeries[1], "Un 10 % de prob.");
    // The second reservoir's rows: its first step follows the first's 4 × 9 values.
    EXPECT_DOUBLE_EQ(gValoresSeries(1, 1), 37);
    EXPECT_DOUBLE_EQ(gValoresSeries(2, 1), 38);
    EXPECT_DOUBLE_EQ(gValoresSeries(1, 2), 46);
    // Every level excluded; the levels are chosen on the series dialog's "Orden".
    EXPECT_EQ(fSeriesMostradas(), 0);
    EXPECT_EQ(pagina, kPaginaSeriesGraOpciones);
    EXPECT_GE(dialogos, 1);
    EXPECT_FALSE(f->PictureGrafico->isHidden());
    EXPECT_TRUE(f->fBoton(28)->isEnabled());
    EXPECT_FALSE(e->mnuResGraficosRiesgo->menuAction()->isChecked());
    EXPECT_FALSE(e->mnuResGraficosFlu->isChecked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A level shown draws lines with filled circles.
    const std::int16_t slot = pMostrarSerie(1);
    ASSERT_GT(slot, 0);
    pDibujar();
    auto* linea = qobject_cast<QCPGraph*>(f->MSChart1->fTrazoDeSlot(slot));
    ASSERT_TRUE(linea);
    EXPECT_EQ(linea->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    EXPECT_DOUBLE_EQ(linea->data()->at(0)->value, 37);

    // Cancel and Esc draw nothing. (The main window is given room first: at the first
    // start's size it is laid out again around the chart as the dialog comes and goes,
    // which redraws the chart.)
    f->showMaximized();
    QCoreApplication::processEvents();
    pDibujar();
    const int dibujos = f->MSChart1->fDibujos();
    pAlMostrarse([] { fFrmGraRiesgo().CBcancelar->click(); });
    e->mnuResGraficosRiesgo1[3]->trigger();
    pAlMostrarse([] {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(fFrmGraRiesgo().CBnombre, &esc);
    });
    e->mnuResGraficosRiesgo1[3]->trigger();
    pDibujar();
    EXPECT_EQ(f->MSChart1->fDibujos(), dibujos);
    EXPECT_EQ(gElemGraficoRiesgo, 2);
    EXPECT_EQ(fSeriesMostradas(), 1);

    // A kind whose table is missing: the reader's message, the chart as it was.
    interaccion.pLimpiar();
    pAlMostrarse([] {
        if (fFrmGraRiesgo().isVisible()) fFrmGraRiesgo().CBaceptar->click();
    });
    e->mnuResGraficosRiesgo1[4]->trigger();
    QCoreApplication::processEvents();
    pDibujar();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(1557), 0), 0u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("Embalses.rsk"), std::string::npos);
    EXPECT_EQ(gNumSeriesDisp, 9);
    EXPECT_EQ(gNombresSeries[1], "Un 10 % de prob.");
    EXPECT_EQ(fSeriesMostradas(), 1);
}

// A chart is titled once, in the language of the moment: a title typed on the texts
// page stays in every language, and so do the chart's own wordings, also while the
// windows wait for a new language and caption themselves at each activation. A new
// chart shows, for whichever text is chosen, its own wording in the box, and leaving
// the box writes that.
TEST_F(PanelGraficoPrueba, TextosTecleadosYCambioDeGrafico) {
    e->mnuHerrIdioma_Click(2);
    ASSERT_NE(gIdiomaAplicado, gIdioma);
    e->mnuResGraficosFlu->trigger();
    ASSERT_EQ(MSChart1.titulo.texto, "Chart of flow");
    frmGraOpciones& d = fFrmGraOpciones();
    GraOpcionesTextos& t = *d.paginaTextos;
    d.SSTab1->setCurrentIndex(frmGraOpciones::kTextos);
    t.cbTexto->setCurrentIndex(0);
    t.tbTexto->setText("Caudales de prueba");
    QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(t.tbTexto, &salida);
    d.cbtCancelar->click();
    // The scheme window's activation, twice.
    for (int i = 0; i < 2; ++i) e->pNombresIdiomaFRMd();
    EXPECT_EQ(MSChart1.titulo.texto, "Caudales de prueba");
    EXPECT_EQ(MSChart1.ejes[1].titulo.texto, fTexto(1702));
    // Back to Spanish: the chart keeps the titles it has.
    const std::string ejeIngles = fTexto(1702);
    e->mnuHerrIdioma_Click(1);
    EXPECT_EQ(MSChart1.titulo.texto, "Caudales de prueba");
    EXPECT_EQ(MSChart1.ejes[1].titulo.texto, ejeIngles);

    // The Y axis title chosen and typed over; another chart kind brings its own.
    t.cbTexto->setCurrentIndex(2);
    t.tbTexto->setText("hm3");
    QApplication::sendEvent(t.tbTexto, &salida);
    ASSERT_EQ(MSChart1.ejes[1].titulo.texto, "hm3");
    e->mnuResGraficosEco->trigger();
    EXPECT_EQ(t.tbTexto->text(), QString::fromStdString(fTexto(90)));
    QApplication::sendEvent(t.tbTexto, &salida);
    EXPECT_EQ(MSChart1.ejes[1].titulo.texto, fTexto(90));
    // The footnote likewise.
    t.cbTexto->setCurrentIndex(4);
    e->mnuResGraficosVM->trigger();
    EXPECT_EQ(t.tbTexto->text(), QString::fromStdString(fTexto(1704)));
    QApplication::sendEvent(t.tbTexto, &salida);
    EXPECT_EQ(MSChart1.pie.texto, fTexto(1704));
}

}  // namespace
}  // namespace velk
