// The series format dialog: one instance created on first use, its pages, its
// close and its captions; the "Orden" page's lists, class filter and sums, on the
// chart panel's case.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QMimeData>
#include <QtTest/QTest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

#include "core/charts/clases_grafico.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/opciones_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tipos_grafico.h"
#include "core/runs/ejecutar.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/frmGraRiesgo.h"
#include "gui/charts/gra_opciones_ejes.h"
#include "gui/charts/gra_opciones_grafico.h"
#include "gui/charts/gra_opciones_orden.h"
#include "gui/charts/gra_opciones_textos.h"
#include "gui/charts/grafico_qt.h"
#include "gui/charts/panel_prueba.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {
namespace {

class GraOpcionesPrueba : public prueba::PanelGraficoPrueba {
protected:
    // The flows chart drawn and the dialog shown over it.
    frmGraOpciones& fFlujos() {
        e->mnuResGraficosFlu->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(fHayGraOpciones());
        return fFrmGraOpciones();
    }
    GraOpcionesOrden& orden() { return *fFrmGraOpciones().paginaOrden; }
    QListWidget& disp() { return *orden().lbElemDisp; }
    QListWidget& selec() { return *orden().lbElemSelec; }
    static std::vector<int> fSeries(const QListWidget& l) {
        std::vector<int> r;
        for (int i = 0; i < l.count(); ++i) r.push_back(GraOpcionesOrden::fSerieDe(l.item(i)));
        return r;
    }
    // Selects the entries of `series` in list `l` (clearing the others).
    static void pElegir(QListWidget& l, std::initializer_list<int> series) {
        l.clearSelection();
        for (int i = 0; i < l.count(); ++i)
            for (int s : series)
                if (GraOpcionesOrden::fSerieDe(l.item(i)) == s) l.item(i)->setSelected(true);
    }
    // Double-clicks the entry of series `s` in list `l`.
    static void pDobleClic(QListWidget& l, int s) {
        for (int i = 0; i < l.count(); ++i)
            if (GraOpcionesOrden::fSerieDe(l.item(i)) == s) {
                l.setCurrentRow(i);
                emit l.itemDoubleClicked(l.item(i));
                return;
            }
        FAIL() << "no entry for series " << s;
    }
    // The class entry of code `c` of the class list.
    void pClase(tClaseCombo c) {
        QComboBox& cb = *orden().CBtipoEle;
        const int i = cb.findData(static_cast<int>(c));
        ASSERT_GE(i, 0) << c;
        cb.setCurrentIndex(i);
    }
    int fSlotsUsados() const {
        int n = 0;
        for (long s = 1; s <= gNumSeriesGrafico; ++s) n += gColumnaEnSlot[s] > 0;
        return n;
    }
};

TEST_F(GraOpcionesPrueba, CreadoAlPrimerUsoYCerradoSinPerderseLaPagina) {
    EXPECT_FALSE(fHayGraOpciones());
    // The first reference loads it without showing it, on "Orden".
    frmGraOpciones& d = fFrmGraOpciones();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.SSTab1->currentIndex(), frmGraOpciones::kOrden);
    EXPECT_EQ(d.SSTab1->count(), 5);
    EXPECT_EQ(d.fActivaciones(), 0);
    EXPECT_TRUE(d.windowFlags() & Qt::Tool);
    EXPECT_FALSE(d.isModal());
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("   Formato de la serie de datos"));
    // The load's sum formulas and slot.
    EXPECT_EQ(gSumaActual, 1);
    EXPECT_EQ(orden().lSuma->text(), " Suma  1= ");
    EXPECT_FALSE(orden().cbElegir[8]->isHidden());
    EXPECT_TRUE(orden().cbElegir[7]->isHidden());

    // Shown by the chart kinds: each showing activates it.
    fFlujos();
    EXPECT_TRUE(d.isVisible());
    EXPECT_GE(d.fActivaciones(), 1);
    // The page stays where the user leaves it, across a hide.
    d.SSTab1->setCurrentIndex(frmGraOpciones::kTextos);
    d.cbtCancelar->click();
    EXPECT_FALSE(d.isVisible());
    pMostrarGraOpciones();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.SSTab1->currentIndex(), frmGraOpciones::kTextos);
    // Esc hides it too; closing with no series disables the chart bar and enables
    // "EditarGrafico" and "VerOpGrafico".
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&d, &esc);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.NumSeleccionados, 0);
    EXPECT_FALSE(gPanelGrafico.habilitado[kBotonBarras]);
    EXPECT_FALSE(gPanelGrafico.habilitado[kBotonExportarEPS]);
    EXPECT_TRUE(gPanelGrafico.habilitado[kBotonEditarGrafico]);
    EXPECT_TRUE(f->fBoton(28)->isEnabled());

    // The main window's hooks hide it and unload it; the next reference loads it
    // again on "Orden".
    pMostrarGraOpciones();
    f->ganchos.pOcultarGraOpciones();
    EXPECT_FALSE(d.isVisible());
    f->ganchos.pDescargarSatelites();
    EXPECT_FALSE(fHayGraOpciones());
    EXPECT_EQ(fFrmGraOpciones().SSTab1->currentIndex(), frmGraOpciones::kOrden);
}

TEST_F(GraOpcionesPrueba, GraficoDeRiesgoVuelveAOrden) {
    pCasoRiesgo();
    // The user left the dialog on "Textos" and closed it.
    frmGraOpciones& d = fFlujos();
    d.SSTab1->setCurrentIndex(frmGraOpciones::kTextos);
    d.cbtCancelar->click();

    pAlMostrarse([] {
        fFrmGraRiesgo().CBnombre->setCurrentIndex(1);
        fFrmGraRiesgo().CBaceptar->click();
    });
    e->mnuResGraficosRiesgo1[3]->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(gTipoGrafico, 5);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.SSTab1->currentIndex(), frmGraOpciones::kOrden);
    // Pages out of range are ignored.
    f->ganchos.pPaginaGraOpciones(7);
    EXPECT_EQ(d.SSTab1->currentIndex(), frmGraOpciones::kOrden);
}

TEST_F(GraOpcionesPrueba, OrdenEligeQuitaYSuma) {
    frmGraOpciones& d = fFlujos();
    ASSERT_EQ(gTipoGrafico, 1);
    EXPECT_FALSE(orden().CBtipoEle->isHidden());
    // "todos": every element column, then the sums; never "Media".
    EXPECT_EQ(orden().CBtipoEle->currentText(), QString::fromStdString(fTexto(39)));
    const int elementos = fPrimeraColumnaSuma();
    EXPECT_EQ(disp().count(), elementos - 1 + 4);
    EXPECT_EQ(d.NumDisponibles, disp().count());
    // The chart is hidden while no series is chosen.
    EXPECT_TRUE(f->MSChart1->isHidden());

    // Reservoirs: their columns and the sums.
    pClase(10);
    const std::vector<int> embalses = fSeries(disp());
    ASSERT_GE(embalses.size(), 6u);
    EXPECT_EQ(embalses[0], 1);
    EXPECT_EQ(disp().item(0)->text().toStdString(), flujos[0]);
    pElegir(disp(), {1, 2});
    orden().cbElegir[0]->click();
    EXPECT_EQ(fSeries(selec()), (std::vector<int>{1, 2}));
    EXPECT_EQ(d.NumSeleccionados, 2);
    EXPECT_EQ(gColumnaEnSlot[1], 1);
    EXPECT_EQ(gColumnaEnSlot[2], 2);
    EXPECT_FALSE(MSChart1.serie(1).excluida);
    EXPECT_FALSE(MSChart1.serie(2).excluida);
    EXPECT_EQ(gSerieActual, 2);
    EXPECT_EQ(gPanelGrafico.serieElegida, fTexto(968) + flujos[1]);
    EXPECT_EQ(d.lserieElegida->text(), QString::fromStdString(fTexto(968) + flujos[1]));
    EXPECT_FALSE(f->MSChart1->isHidden());
    EXPECT_EQ(fSeries(disp()).front(), embalses[2]);

    // A click in the chart list chooses the series.
    selec().setCurrentRow(0);
    emit selec().itemClicked(selec().item(0));
    EXPECT_EQ(gSerieActual, 1);
    EXPECT_EQ(gSerieElegida, 1);

    // Sum 1 := Flujo 3 + Flujo 4, shown in the chart by a double-click.
    pElegir(disp(), {3});
    orden().cbElegir[4]->click();
    pElegir(disp(), {4});
    orden().cbElegir[4]->click();
    EXPECT_EQ(orden().lSuma->text().toStdString(), " Suma  1=  + " + flujos[2] + " + " + flujos[3]);
    const int suma1 = gNumSeriesDisp - gNumSeriesExtra + 1;
    EXPECT_DOUBLE_EQ(gValoresSeries(suma1, 5), 305 + 405);
    pDobleClic(disp(), suma1);
    EXPECT_EQ(gColumnaEnSlot[gNumSeriesGrafico - gNumSeriesExtra + 1], suma1);
    // Sum 2 chosen by its option, with its own formula.
    orden().obSerieSuma[1]->setChecked(true);
    EXPECT_EQ(gSumaActual, 2);
    EXPECT_EQ(orden().lSuma->text(), " Suma  2= ");
    pElegir(disp(), {3});
    orden().cbElegir[5]->click();
    pDobleClic(disp(), suma1 + 1);
    pDobleClic(disp(), 3);
    EXPECT_EQ(selec().count(), 5);
    EXPECT_EQ(fSlotsUsados(), 5);

    // "Eliminar" on one, then "Eliminar todos": 3 series and 2 sums free 5 slots.
    pElegir(selec(), {2});
    orden().cbElegir[2]->click();
    EXPECT_EQ(fSeries(selec()), (std::vector<int>{1, suma1, suma1 + 1, 3}));
    EXPECT_EQ(fSlotsUsados(), 4);
    EXPECT_TRUE(MSChart1.serie(2).excluida);
    EXPECT_EQ(gPanelGrafico.serieElegida, fTexto(968));
    pDobleClic(disp(), 2);
    const int usadas = gNumSeriesUsadas;
    orden().cbElegir[3]->click();
    EXPECT_EQ(gNumSeriesUsadas, usadas - 5);
    EXPECT_EQ(fSlotsUsados(), 0);
    EXPECT_EQ(selec().count(), 0);
    EXPECT_EQ(d.NumSeleccionados, 0);
    EXPECT_TRUE(f->MSChart1->isHidden());
    for (int s = 1; s <= gNumSeriesGrafico; ++s) EXPECT_TRUE(MSChart1.serie(s).excluida) << s;
    // Every entry is back once.
    std::vector<int> todas = fSeries(disp());
    std::sort(todas.begin(), todas.end());
    EXPECT_EQ(std::adjacent_find(todas.begin(), todas.end()), todas.end());
}

// The results loaded again while the flows chart shows two series, the second of
// which the new table no longer has: the chart, as the windows hook it, keeps the
// first, and the dialog lists it among the chart's series.
TEST_F(GraOpcionesPrueba, LaTablaNuevaConservaLasSeriesQueTodaviaTiene) {
    fFlujos();
    pDobleClic(disp(), 1);
    pDobleClic(disp(), 2);
    ASSERT_EQ(fSlotsUsados(), 2);
    std::vector<std::string> nuevos = flujos;
    nuevos[1] = "Otra";
    pEscribir("TodoPRN.wri", prueba::fTablaResultados(nuevos, 36, true));
    gResultadosCargados = 0;
    pCargarResultados(0);
    ASSERT_TRUE(gGanchosEjecucion.pSeguirGraficos);
    gGanchosEjecucion.pSeguirGraficos();
    QCoreApplication::processEvents();
    EXPECT_EQ(fSlotsUsados(), 1);
    EXPECT_EQ(gColumnaEnSlot[1], 1);
    EXPECT_FALSE(MSChart1.serie(1).excluida);
    ASSERT_TRUE(fHayGraOpciones());
    EXPECT_EQ(fSeries(selec()), std::vector<int>{1});
}

TEST_F(GraOpcionesPrueba, SeptimaSerieRechazadaYNombresRepetidos) {
    fFlujos();
    // Two series of one name are told apart by their numbers.
    gNombresSeries[6] = gNombresSeries[5];
    orden().CBtipoEle_Click();
    int vistas = 0;
    for (int i = 0; i < disp().count(); ++i) vistas += disp().item(i)->text().toStdString() == gNombresSeries[5];
    EXPECT_EQ(vistas, 2);
    pDobleClic(disp(), 6);
    EXPECT_EQ(gColumnaEnSlot[1], 6);
    EXPECT_EQ(gSerieActual, 6);
    pDobleClic(disp(), 5);
    EXPECT_EQ(gColumnaEnSlot[2], 5);
    // "Sacar serie" gives back the entry of the series taken out, by number.
    gSerieActual = 6;
    gSerieElegida = 1;
    EXPECT_TRUE(pSacarSerie());
    EXPECT_EQ(fSeries(selec()), (std::vector<int>{5}));
    EXPECT_EQ(fSeries(disp()).back(), 6);

    // Six ordinary series fill the slots; a seventh is refused and stays available.
    for (int s : {1, 2, 3, 4, 7}) pDobleClic(disp(), s);
    ASSERT_EQ(selec().count(), 6);
    interaccion.pLimpiar();
    pElegir(disp(), {8});
    orden().cbElegir[0]->click();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find(fTexto(1607)), std::string::npos);
    EXPECT_EQ(selec().count(), 6);
    EXPECT_NE(std::find(fSeries(disp()).begin(), fSeries(disp()).end(), 8), fSeries(disp()).end());
}

TEST_F(GraOpcionesPrueba, OrdenGuardaLaColumnaDeCadaSlot) {
    fFlujos();
    pDobleClic(disp(), 3);
    pDobleClic(disp(), 5);
    ASSERT_EQ(gColumnaEnSlot[1], 3);
    ASSERT_EQ(gColumnaEnSlot[2], 5);
    // The first slot freed, the page shown again: each column stays with its slot.
    // Counted by the series listed, the second series would stand for the free
    // first slot too, which the chart EPS then draws.
    pDobleClic(selec(), 3);
    EXPECT_EQ(gColumnaDeSerie[1], 0);
    QTabWidget* tabs = fFrmGraOpciones().SSTab1;
    tabs->setCurrentIndex(frmGraOpciones::kSeries);
    tabs->setCurrentIndex(frmGraOpciones::kOrden);
    EXPECT_EQ(fSeries(selec()), (std::vector<int>{5}));
    EXPECT_EQ(gColumnaDeSerie[1], 0);
    EXPECT_EQ(gColumnaDeSerie[2], 5);
}

TEST_F(GraOpcionesPrueba, RotulosEnIngles) {
    frmGraOpciones& d = fFrmGraOpciones();
    // Loaded in Spanish; captions follow the language at the next activation.
    EXPECT_EQ(orden().cbElegir[0]->text(), "&Seleccionar");
    gIdioma = 2;
    pMostrarGraOpciones();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.SSTab1->tabText(frmGraOpciones::kOrden), "&Order");
    EXPECT_EQ(d.cbtCancelar->text(), "&Close");
    EXPECT_EQ(orden().cbElegir[0]->text(), "&Select");
    EXPECT_EQ(orden().lSuma->text(), QString::fromStdString(fTexto(1035)) + " 1= ");
    EXPECT_EQ(orden().CBtipoEle->itemText(0), QString::fromStdString(fTexto(39)));
    EXPECT_EQ(d.windowTitle(), "  " + QString::fromStdString(fTexto(1030)));
    // The class label has its text in the table.
    EXPECT_EQ(orden().LtipoEle->text(), QString::fromStdString(fTexto(756)));
    EXPECT_EQ(orden().LtipoEle->text(), "Elem. class:");
    gIdioma = 1;
}

TEST_F(GraOpcionesPrueba, IdiomaCambiadoMientrasEstabaOculto) {
    frmGraOpciones& d = fFlujos();
    const int activaciones = d.fActivaciones();
    EXPECT_EQ(d.cbtCancelar->text(), "&Cerrar");
    d.cbtCancelar->click();
    gIdioma = 2;
    pMostrarGraOpciones();
    QCoreApplication::processEvents();
    // One activation for the showing, captions in English.
    EXPECT_EQ(d.fActivaciones(), activaciones + 1);
    EXPECT_EQ(d.cbtCancelar->text(), "&Close");
    EXPECT_EQ(orden().cbElegir[0]->text(), "&Select");
    gIdioma = 1;
}

// A scale field applies on Enter and on Tab as on a click elsewhere; a chart title
// being typed is kept when the dialog closes; the legend's location buttons are
// plain buttons.
TEST_F(GraOpcionesPrueba, CamposYTituloSeAplicanSinClicFuera) {
    frmGraOpciones& d = fFlujos();
    QApplication::processEvents();
    GraOpcionesGrafico& g = *d.paginaGrafico;
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(g.cbUbiLey[i]->isCheckable()) << i;
    // A tool window with its title and close button, no minimise or maximise button.
    EXPECT_TRUE(d.windowFlags() & Qt::Tool);
    EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    d.SSTab1->setCurrentIndex(frmGraOpciones::kEjes);
    GraOpcionesEjes& ejes = *d.paginaEjes;
    ejes.cbEje->setCurrentIndex(0);
    ejes.chbEscala[0]->setChecked(true);
    ejes.chbEscala[1]->setChecked(false);
    const auto teclear = [](QWidget* w, Qt::Key tecla, const QString& texto) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &e);
    };
    // "Año fin" and Enter: the window ends at year 2.
    QLineEdit* fin = ejes.tbEscala[1];
    fin->setFocus();
    fin->selectAll();
    teclear(fin, Qt::Key_2, "2");
    teclear(fin, Qt::Key_Return, "\r");
    EXPECT_EQ(gAnioFinalGrafico, 2);
    // "Div. x tips" and Tab: one tick every 4 rows, the focus moved on.
    QLineEdit* tips = ejes.tbEscala[3];
    d.activateWindow();
    tips->setFocus();
    tips->selectAll();
    teclear(tips, Qt::Key_4, "4");
    teclear(tips, Qt::Key_Tab, "\t");
    QApplication::processEvents();
    EXPECT_EQ(MSChart1.ejes[0].escalaValores.divisionMenor, 4);

    // A title typed and the dialog closed by Esc, without leaving the box.
    d.SSTab1->setCurrentIndex(frmGraOpciones::kTextos);
    GraOpcionesTextos& t = *d.paginaTextos;
    t.cbTexto->setCurrentIndex(0);
    t.tbTexto->setFocus();
    t.tbTexto->selectAll();
    for (QChar c : QString("Caudales"))
        teclear(t.tbTexto, Qt::Key_A, QString(c));
    teclear(&d, Qt::Key_Escape, QString());
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(MSChart1.titulo.texto, "Caudales");
    pMostrarGraOpciones();
    QApplication::processEvents();
    EXPECT_EQ(t.tbTexto->text(), "Caudales");
    EXPECT_EQ(MSChart1.titulo.texto, "Caudales");
}

// A scale field whose text is refused as the focus leaves it for the chart (a count
// of divisions the chart cannot hold, a text that is no number) shows the number
// message and the value in force, and the focus comes back into the field.
TEST_F(GraOpcionesPrueba, CampoRehusadoRecuperaElFoco) {
    frmGraOpciones& d = fFlujos();
    d.SSTab1->setCurrentIndex(frmGraOpciones::kEjes);
    GraOpcionesEjes& ejes = *d.paginaEjes;
    ejes.cbEje->setCurrentIndex(1);
    ejes.chbEscala[0]->setChecked(true);
    ejes.chbEscala[1]->setChecked(false);
    QApplication::processEvents();
    const struct Caso {
        int campo;
        const char* texto;
        int mensaje;
    } casos[] = {{2, "99999", 1362}, {3, "40000", 1362}, {2, "1.5", kMensajeEntero}, {3, "./", 1362}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        QLineEdit* campo = ejes.tbEscala[c.campo];
        ASSERT_TRUE(campo->isEnabled());
        const QString antes = campo->text();
        d.activateWindow();
        campo->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(campo->hasFocus());
        campo->selectAll();
        for (QChar ch : QString(c.texto)) {
            QKeyEvent k(QEvent::KeyPress, Qt::Key_0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(campo, &k);
        }
        interaccion.pLimpiar();
        // The planner clicks on the chart.
        f->activateWindow();
        f->MSChart1->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(c.mensaje));
        EXPECT_EQ(campo->text(), antes);
        EXPECT_TRUE(d.isActiveWindow());
        EXPECT_TRUE(campo->hasFocus());
    }
}

// The chart page's boxes apply what they show when the planner ends with Enter,
// "Cerrar" or Esc without leaving the box; an edge refused as the dialog is closed
// keeps it open, with the message naming the edges it takes and the edge from before.
TEST_F(GraOpcionesPrueba, CajasDelGraficoSeAplicanConIntroYAlCerrar) {
    frmGraOpciones& d = fFlujos();
    QApplication::processEvents();
    GraOpcionesGrafico& g = *d.paginaGrafico;
    enum class Modo { Intro, Cerrar, Esc };
    int n = 0;
    const auto pTeclearEn = [&](QLineEdit* caja, const QString& teclas) {
        if (!d.isVisible()) {
            pMostrarGraOpciones();
            QApplication::processEvents();
        }
        d.SSTab1->setCurrentWidget(&g);
        // Shown again, the offscreen platform makes it active only when asked.
        QApplication::setActiveWindow(&d);
        caja->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(caja->hasFocus());
        caja->selectAll();
        QTest::keyClicks(caja, teclas);
    };
    for (QLineEdit* caja : {g.tbPlotMaxX, g.tbAltoArea})
        for (Modo modo : {Modo::Intro, Modo::Cerrar, Modo::Esc}) {
            SCOPED_TRACE(caja->objectName().toStdString() + " way " + std::to_string(static_cast<int>(modo)));
            const bool borde = caja == g.tbPlotMaxX;
            // Heights in whole pixels, as the panel keeps them.
            const std::int32_t valor = (borde ? fLimitesBordeTrazado().minimo + 1000 : 3000) + 150 * n++;
            pTeclearEn(caja, QString::number(valor));
            if (modo == Modo::Intro) QTest::keyClick(caja, Qt::Key_Return);
            if (modo == Modo::Cerrar) QTest::mouseClick(d.cbtCancelar, Qt::LeftButton);
            if (modo == Modo::Esc) QTest::keyClick(caja, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_EQ(borde ? MSChart1.rectanguloTrazado.derecha : gPanelGrafico.alto, valor);
            EXPECT_EQ(d.isVisible(), modo == Modo::Intro);
            EXPECT_TRUE(interaccion.mostrados.empty());
        }
    for (Modo modo : {Modo::Cerrar, Modo::Esc}) {
        const std::int32_t antes = MSChart1.rectanguloTrazado.derecha;
        pTeclearEn(g.tbPlotMaxX, QString::number(fLimitesBordeTrazado().maximo + 1));
        interaccion.pLimpiar();
        if (modo == Modo::Cerrar) QTest::mouseClick(d.cbtCancelar, Qt::LeftButton);
        else QTest::keyClick(g.tbPlotMaxX, Qt::Key_Escape);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(MSChart1.rectanguloTrazado.derecha, antes);
        EXPECT_EQ(g.tbPlotMaxX->text().trimmed().toInt(), antes);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTextoMensajeCampo(fMensajeBordeTrazado()));
        EXPECT_TRUE(g.tbPlotMaxX->hasFocus());
    }
}

// Whatever a scale field shows is applied, or refused with a message and the field
// set back: a text dropped on it, a minus pasted or typed (a negative minimum of the Y
// axis, a blank before it too; a negative count of divisions refused), a number with
// an exponent, a fraction of a year.
TEST_F(GraOpcionesPrueba, CamposDeEscalaAplicanLoQueMuestran) {
    frmGraOpciones& d = fFlujos();
    d.SSTab1->setCurrentIndex(frmGraOpciones::kEjes);
    GraOpcionesEjes& ejes = *d.paginaEjes;
    QApplication::processEvents();
    const auto pFuera = [&] {
        d.activateWindow();
        ejes.cbEje->setFocus();
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    };
    const auto soltar = [&](QLineEdit* e, const QString& t) {
        pFuera();
        ASSERT_FALSE(e->hasFocus());
        e->clear();
        QMimeData datos;
        datos.setText(t);
        QDragEnterEvent entra(QPoint(e->width() - 1, 1), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &entra);
        QDropEvent suelta(QPointF(e->width() - 1, 1), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &suelta);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    };
    const auto pegar = [&](QLineEdit* e, const QString& t) {
        d.activateWindow();
        e->setFocus();
        QApplication::processEvents();
        QApplication::clipboard()->setText(t);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        pFuera();
    };
    const auto teclear = [&](QLineEdit* e, const QString& t) {
        d.activateWindow();
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClicks(e, t);
        pFuera();
    };
    // The Y axis with a scale of its own.
    ejes.cbEje->setCurrentIndex(1);
    ejes.chbEscala[0]->setChecked(true);
    ejes.chbEscala[1]->setChecked(false);
    const auto& v = MSChart1.ejes[1].escalaValores;
    soltar(ejes.tbEscala[0], "25");
    EXPECT_EQ(v.minimo, 25);
    soltar(ejes.tbEscala[3], "4");
    EXPECT_EQ(v.divisionMenor, 4);
    pegar(ejes.tbEscala[0], "-5");
    EXPECT_EQ(v.minimo, -5);
    EXPECT_EQ(ejes.tbEscala[0]->text(), "-5");
    pegar(ejes.tbEscala[0], " -10");
    EXPECT_EQ(v.minimo, -10);
    EXPECT_EQ(ejes.tbEscala[0]->text().trimmed(), "-10");
    teclear(ejes.tbEscala[0], "-5");
    EXPECT_EQ(v.minimo, -5);
    EXPECT_EQ(ejes.tbEscala[0]->text(), "-5");
    teclear(ejes.tbEscala[1], "1e3");
    EXPECT_EQ(v.maximo, 1000);
    EXPECT_EQ(ejes.tbEscala[1]->text(), "1000");
    EXPECT_TRUE(interaccion.mostrados.empty());
    for (const auto& [t, mensaje] : {std::pair{"-3", kMensajeNumero}, std::pair{"2,5", kMensajeEntero}}) {
        for (const bool tecleado : {false, true}) {
            SCOPED_TRACE(std::string(t) + (tecleado ? " typed" : " pasted"));
            const QString antes = ejes.tbEscala[2]->text();
            const std::int16_t division = v.divisionMayor;
            interaccion.pLimpiar();
            if (tecleado) teclear(ejes.tbEscala[2], t);
            else pegar(ejes.tbEscala[2], t);
            EXPECT_EQ(v.divisionMayor, division);
            EXPECT_EQ(ejes.tbEscala[2]->text(), antes);
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(mensaje));
        }
    }
    // The X axis: a dropped end year sets the window; a year is whole, a fraction
    // refused with the whole-number message, never taken as the year it rounds to.
    ejes.cbEje->setCurrentIndex(0);
    ejes.chbEscala[0]->setChecked(true);
    ejes.chbEscala[1]->setChecked(false);
    QApplication::processEvents();
    ASSERT_EQ(gAnioInicialGrafico, 0);
    soltar(ejes.tbEscala[1], "2");
    EXPECT_EQ(gAnioFinalGrafico, 2);
    for (int campo : {0, 1})
        for (const char* t : {",5", "0,045", "1,5", "2,5"}) {
            SCOPED_TRACE(std::string(t) + " in field " + std::to_string(campo));
            interaccion.pLimpiar();
            QLineEdit* anio = ejes.tbEscala[campo];
            const QString antes = anio->text();
            d.activateWindow();
            anio->setFocus();
            QApplication::processEvents();
            anio->selectAll();
            QTest::keyClicks(anio, t);
            QTest::keyClick(anio, Qt::Key_Return);
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            EXPECT_EQ(gAnioInicialGrafico, 0);
            EXPECT_EQ(gAnioFinalGrafico, 2);
            EXPECT_EQ(anio->text(), antes);
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeEntero));
            EXPECT_TRUE(anio->hasFocus());
        }
    // An end year of 0 leaves no year in the window: refused naming the first year.
    interaccion.pLimpiar();
    QLineEdit* fin = ejes.tbEscala[1];
    d.activateWindow();
    fin->setFocus();
    QApplication::processEvents();
    fin->selectAll();
    QTest::keyClicks(fin, "0");
    QTest::keyClick(fin, Qt::Key_Return);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(gAnioFinalGrafico, 2);
    EXPECT_EQ(fin->text(), "2");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(2830, {"0"}));
}

}  // namespace
}  // namespace velk
