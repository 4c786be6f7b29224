// Every caption fits its control in the three languages: the side panel of the main
// window, the new case dialog and the drawing options dialog; on the demonstration
// case also the search panel's lists, the EPS options dialog, the reservoir
// dialog's series lists, the priorities window and the demand results window; on the
// optimisation sample the general definitions, whose tabs show whole, and the element
// results, whose every column can be reached.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <filesystem>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/runs/ejecutar.h"
#include "core/runs/resultados.h"
#include "core/scheme/comandos.h"
#include "gui/app/abrir.h"
#include "gui/app/frmGeneral.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmSimOpti.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/nodes/frmEmbalse.h"
#include "gui/dialogs/nodes/frmPrioridadesElem.h"
#include "gui/eps/frmEps.h"
#include "gui/runs/frmUsosResultados.h"
#include "gui/scheme/frmOpcionesDibujo.h"
#include "gui/scheme/frmOrugc.h"

namespace velk::prueba {
namespace {

// The width a closed list needs to show `texto` whole, as the list itself measures
// it.
int fAnchoLista(const QComboBox* c, const QString& texto) {
    QComboBox medida;
    medida.setFont(c->font());
    medida.setStyle(c->style());
    medida.setEditable(c->isEditable());
    medida.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    medida.addItem(texto);
    return medida.sizeHint().width();
}

// Each heading of a grid (its first, fixed row) shows whole in its cell: in one
// line, or wrapped in the row's height where the grid does not elide.
void pComprobarEncabezados(const QTableWidget* g, int idioma) {
    if (!g->isVisible() || g->rowCount() == 0) return;
    for (int c = 0; c < g->columnCount(); ++c) {
        const QTableWidgetItem* it = g->item(0, c);
        if (g->isColumnHidden(c) || !it || it->text().trimmed().isEmpty()) continue;
        const QFontMetrics m(it->font());
        const QRect celda(0, 0, g->columnWidth(c) - 6, g->rowHeight(0) - 2);
        const QRect texto = m.boundingRect(celda, Qt::TextWordWrap, it->text().trimmed());
        EXPECT_TRUE(texto.width() <= celda.width() && texto.height() <= celda.height())
            << g->window()->objectName().toStdString() << " column " << c << " in language " << idioma << ": "
            << it->text().toStdString() << " needs " << texto.width() << " x " << texto.height() << ", has "
            << celda.width() << " x " << celda.height();
    }
}

// Every cell of a grid's shown columns shows its text whole, in the room the grid's
// cells give a text.
void pComprobarCeldas(const QTableWidget* g, int idioma) {
    const int margen = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    for (int c = 0; c < g->columnCount(); ++c) {
        if (g->isColumnHidden(c)) continue;
        for (int f = 1; f < g->rowCount(); ++f) {
            const QTableWidgetItem* it = g->item(f, c);
            if (!it || it->text().isEmpty()) continue;
            const int necesario = QFontMetrics(it->font()).horizontalAdvance(it->text());
            EXPECT_LE(necesario, g->columnWidth(c) - margen)
                << g->window()->objectName().toStdString() << " column " << c << " row " << f << " in language "
                << idioma << ": " << it->text().toStdString();
        }
    }
}

// Each visible button, label and closed list under `raiz` is at least as wide as its
// text needs; the headings of its grids show whole.
void pComprobarQueCaben(QWidget* raiz, int idioma) {
    raiz->show();
    if (raiz->layout()) raiz->layout()->activate();
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("VELK_VER_VENTANAS"))
        raiz->grab().save(qEnvironmentVariable("VELK_VER_VENTANAS") + "/" + raiz->objectName() + "-" +
                          QString::number(idioma) + ".png");
    for (QTableWidget* g : raiz->findChildren<QTableWidget*>()) pComprobarEncabezados(g, idioma);
    for (QComboBox* c : raiz->findChildren<QComboBox*>()) {
        if (!c->isVisible() || c->isEditable() || c->currentText().isEmpty()) continue;
        EXPECT_GE(c->width(), fAnchoLista(c, c->currentText()))
            << c->window()->objectName().toStdString() << "/" << c->objectName().toStdString() << " hint "
            << c->sizeHint().width() << " min " << c->minimumSizeHint().width() << " max " << c->maximumWidth() << " in language " << idioma << ": " << c->currentText().toStdString();
    }
    for (QGroupBox* g : raiz->findChildren<QGroupBox*>()) {
        if (!g->isVisible() || g->title().trimmed().isEmpty()) continue;
        EXPECT_GE(g->width(), g->fontMetrics().horizontalAdvance(fSinMarcador(g->title())) + 12)
            << g->objectName().toStdString() << " in language " << idioma << ": " << g->title().toStdString();
    }
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!w->isVisible() || (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w))) continue;
        auto* etiqueta = qobject_cast<QLabel*>(w);
        if (etiqueta && (etiqueta->wordWrap() || etiqueta->text().isEmpty() || !etiqueta->pixmap().isNull())) continue;
        // A push button's size hint has a least width of the style's; its text is what must fit.
        int necesario = w->sizeHint().width();
        if (auto* boton = qobject_cast<QPushButton*>(w))
            necesario = boton->fontMetrics().horizontalAdvance(fSinMarcador(boton->text())) + 8;
        EXPECT_GE(w->width(), necesario)
            << w->window()->objectName().toStdString() << "/" << w->objectName().toStdString() << " in language " << idioma << ": "
            << (etiqueta ? etiqueta->text() : qobject_cast<QAbstractButton*>(w)->text()).toStdString();
    }
}

// Each visible control under `raiz` lies within its window, a box at least as wide as
// it asks to be.
void pComprobarQueSeVenEnteros(QWidget* raiz, int idioma) {
    const QRect ventana = raiz->rect();
    for (QWidget* w : raiz->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        const QRect r(w->mapTo(raiz, QPoint(0, 0)), w->size());
        EXPECT_TRUE(ventana.contains(r)) << raiz->objectName().toStdString() << "/" << w->objectName().toStdString()
                                         << " in language " << idioma;
        if (auto* caja = qobject_cast<QLineEdit*>(w)) {
            EXPECT_GE(caja->width(), caja->minimumSizeHint().width())
                << raiz->objectName().toStdString() << "/" << caja->objectName().toStdString() << " in language "
                << idioma;
        }
    }
}

// Every column of a grid shows, or the grid scrolls to it: scrolled to its last
// column, that column stands whole in the view.
// A grid hidden, empty or with every column hidden shows nothing to reach: that fails.
void pColumnasAlcanzables(QTableWidget* g, int idioma) {
    ASSERT_TRUE(g->isVisible()) << g->window()->objectName().toStdString() << " in language " << idioma;
    ASSERT_GT(g->rowCount(), 0) << g->window()->objectName().toStdString() << " in language " << idioma;
    int ultima = g->columnCount() - 1;
    while (ultima >= 0 && g->isColumnHidden(ultima)) --ultima;
    ASSERT_GE(ultima, 0) << g->window()->objectName().toStdString() << " in language " << idioma;
    g->scrollTo(g->model()->index(g->rowCount() - 1, ultima));
    QApplication::processEvents();
    const int visto = g->viewport()->width();
    const int x = g->columnViewportPosition(ultima);
    EXPECT_GE(x, 0) << g->window()->objectName().toStdString() << " in language " << idioma;
    EXPECT_LE(x + std::min(g->columnWidth(ultima), visto), visto)
        << g->window()->objectName().toStdString() << " in language " << idioma << ": " << g->columnCount()
        << " columns";
}

// Back to Spanish and the case closed.
void pCerrarEnEspanol(frmOrugc* e) {
    e->mnuHerrIdioma[1]->trigger();
    gIdioma = 1;
    gFrmOrugc->fCerrar();
    gCarpetaModelos.clear();
}

TEST_F(PruebaApp, LosRotulosCabenEnSusControlesEnLosTresIdiomas) {
    frmMain* f = fIniciar();
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SCOPED_TRACE(idioma);
        gIdioma = static_cast<std::int16_t>(idioma);
        pNombresIdiomaMDI(*f, false);
        f->PictureHerr->show();
        pComprobarQueCaben(f->PictureHerr, idioma);

        frmSimOpti nuevo(f);
        pComprobarQueCaben(&nuevo, idioma);
        nuevo.hide();

        frmOpEsquema opciones(f);
        opciones.pNombresIdioma();
        pComprobarQueCaben(&opciones, idioma);
        opciones.hide();
    }
    gIdioma = 1;
    pCerrar(f);
}

TEST_F(PruebaApp, LosRotulosCabenEnLasVentanasDelCasoEnLosTresIdiomas) {
    const std::int16_t aplicado = gIdiomaAplicado;
    const std::filesystem::path caso = carpeta / "cuenca";
    pCopiarCasoDemostracion(caso);
    frmMain* f = fIniciar("", pConectarShell);
    gCarpetaModelos = VELK_PROGRAM_DIR;
    interaccion.archivos.push_back((caso / "Cuenca.rhs").string());
    f->mnuArchAbrir->trigger();
    auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    e->mnuEjeProg[1]->trigger();
    ASSERT_GT(gIndicadoresUsos.ultimo(), 0);
    // A reservoir (the demonstration case's network node 2) of a case without an
    // evaporation file: its list says so.
    gArchEvaporacion.clear();
    long embalse = 0;
    for (long k = 1; k <= gNumNudosDibujo && embalse == 0; ++k)
        if (gClaseNudo[k] == 10 && gNroNudoEnClase[k] == 2) embalse = k;
    ASSERT_GT(embalse, 0);

    for (int idioma = 1; idioma <= 3; ++idioma) {
        SCOPED_TRACE(idioma);
        gIdioma = static_cast<std::int16_t>(idioma);
        e->mnuHerrIdioma[idioma]->trigger();
        interaccion.pLimpiar();

        // The search panel with each class chosen in its closed list.
        if (!f->PictureHerr->isVisible()) f->Toolbar1_ButtonClick("BarraBusqueda");
        for (int i = 0; i < f->CBtipoEle->count(); ++i) {
            f->CBtipoEle->setCurrentIndex(i);
            emit f->CBtipoEle->activated(i);
            pComprobarQueCaben(f->PictureHerr, idioma);
        }

        frmEps* eps = frmEps::fInstancia();
        pComprobarQueCaben(eps, idioma);
        frmEps::pDescargar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        pSeleccionar(2, embalse);
        QTimer::singleShot(0, &fFrmEmbalse(), [idioma] {
            frmEmbalse& d = fFrmEmbalse();
            for (int pestana = 0; pestana < d.SSTab1->count(); ++pestana) {
                d.SSTab1->setCurrentIndex(pestana);
                pComprobarQueCaben(&d, idioma);
            }
            d.CBcancelar->click();
        });
        fEditarSeleccion();

        f->Toolbar1_ButtonClick("VerPrioridades");
        auto& prioridades = fFrmPrioridadesElem();
        for (int i = 0; i < prioridades.CBtipoEle->count(); ++i) {
            prioridades.CBtipoEle_Click(i);
            pComprobarQueCaben(&prioridades, idioma);
            pComprobarCeldas(prioridades.MSFlexGrid1, idioma);
        }
        prioridades.hide();

        f->Toolbar1_ButtonClick("VerIndicadores");
        frmUsosResultados* usos = fVentanaResultadosUsos();
        ASSERT_NE(usos, nullptr);
        for (int pestana : {0, 1}) {
            usos->SSTab1->setCurrentIndex(pestana);
            pComprobarQueCaben(usos, idioma);
        }
        usos->hide();
    }
    pCerrarEnEspanol(e);
    pCerrar(f);
    // Closing the case marks the language as applied; as it was before this test.
    gIdiomaAplicado = aplicado;
}

TEST_F(PruebaApp, ElCasoDeOptimizacionSeVeEnteroEnLosTresIdiomas) {
    const std::int16_t aplicado = gIdiomaAplicado;
    const std::filesystem::path caso = carpeta / "opti";
    std::filesystem::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, std::filesystem::copy_options::recursive);
    frmMain* f = fIniciar("", pConectarShell);
    gCarpetaModelos = VELK_PROGRAM_DIR;
    interaccion.archivos.push_back((caso / "Cuenca.rho").string());
    f->mnuArchAbrir->trigger();
    auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(gModo, "Opti");
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    e->mnuEjeProg[2]->trigger();

    for (int idioma = 1; idioma <= 3; ++idioma) {
        SCOPED_TRACE(idioma);
        gIdioma = static_cast<std::int16_t>(idioma);
        e->mnuHerrIdioma[idioma]->trigger();
        interaccion.pLimpiar();

        bool visto = false;
        QTimer::singleShot(0, [idioma, &visto] {
            auto* d = qobject_cast<frmGeneral*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            visto = true;
            for (int pestana = 0; pestana < d->SSTab1->count(); ++pestana) {
                if (!d->SSTab1->isTabVisible(pestana)) continue;
                d->SSTab1->setCurrentIndex(pestana);
                pComprobarQueCaben(d, idioma);
                pComprobarQueSeVenEnteros(d, idioma);
            }
            d->CBcancelar->click();
        });
        e->mnuPropGenerales->trigger();
        EXPECT_TRUE(visto);

        // Opened afresh, on its first tab, then on each.
        pDescargarResultadosUsos();
        f->Toolbar1_ButtonClick("VerIndicadores");
        frmUsosResultados* usos = fVentanaResultadosUsos();
        ASSERT_NE(usos, nullptr);
        for (int pestana : {1, 0, 1}) {
            usos->SSTab1->setCurrentIndex(pestana);
            QApplication::processEvents();
            EXPECT_GT(usos->MSFlexGrid1->rowCount(), 1);
            pColumnasAlcanzables(usos->MSFlexGrid1, idioma);
        }
        usos->hide();
    }
    pCerrarEnEspanol(e);
    pCerrar(f);
    // Closing the case marks the language as applied; as it was before this test.
    gIdiomaAplicado = aplicado;
}

}  // namespace
}  // namespace velk::prueba
