// The side panel's widgets are built when the panel is first shown or reached: start-up
// and an open build none of them, and once shown, whatever happened meanwhile
// (language switches, the class list filled, the resource-value steps), the panel is
// the one a panel built at start-up would be.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/base/textos.h"
#include "core/economics/valor_recurso.h"
#include "gui/app/abrir.h"
#include "gui/app/panel_elementos.h"
#include "gui/app/prueba_app.h"
#include "gui/base/rotulos.h"
#include "gui/economics/valor_recurso_qt.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

QString fTId(int id) { return QString::fromStdString(fTextoId(id)); }

// What the panel shows: every widget inside it with its texts, items, states and
// place, and its picture.
struct Vista {
    std::vector<std::string> widgets;
    QImage imagen;
    int ancho = 0;
};

std::vector<std::string> fWidgets(frmMain& f);

Vista fVista(frmMain& f) {
    Vista v;
    // As the event loop leaves it, the layouts settled: each round hands on every event
    // posted before it (a layout asks its parent for room by such an event, and the
    // panel takes its width by one), until rounds in a row change nothing, whatever the
    // machine's timing.
    auto foto = [&f] {
        std::vector<std::string> r = fWidgets(f);
        r.push_back(std::to_string(f.PictureHerr->width()) + " " + std::to_string(f.PictureHerr->minimumWidth()));
        return r;
    };
    std::vector<std::string> antes = foto();
    for (int iguales = 0, ronda = 0; iguales < 3 && ronda < 100; ++ronda) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        std::vector<std::string> ahora = foto();
        iguales = ahora == antes ? iguales + 1 : 0;
        antes = std::move(ahora);
    }
    v.ancho = f.PictureHerr->width();
    v.imagen = f.PictureHerr->grab().toImage();
    v.widgets = fWidgets(f);
    return v;
}

std::vector<std::string> fWidgets(frmMain& f) {
    std::vector<std::string> v;
    for (const QWidget* w : f.PictureHerr->findChildren<QWidget*>()) {
        // (A hidden widget's place is not shown: it is laid out again when shown.)
        const bool visible = w->isVisibleTo(&f);
        QStringList d{w->objectName(), QString::fromLatin1(w->metaObject()->className()),
                      visible ? "visible" : "oculto", w->isEnabled() ? "activo" : "inactivo",
                      visible ? QString("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height()) : "",
                      w->toolTip()};
        if (auto* l = qobject_cast<const QLabel*>(w)) d << l->text() << QString::number(l->wordWrap());
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) d << b->text() << QString::number(b->isChecked());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) d << g->title();
        if (auto* e = qobject_cast<const QLineEdit*>(w)) d << e->text() << QString::number(e->validator() != nullptr);
        if (auto* c = qobject_cast<const QComboBox*>(w)) {
            d << QString::number(c->currentIndex());
            for (int i = 0; i < c->count(); ++i) d << c->itemText(i) + "=" + c->itemData(i).toString();
        }
        v.push_back(d.join(" | ").toStdString());
    }
    return v;
}

class PanelLateral : public PruebaApp {
protected:
    void TearDown() override {
        frmSeleccionarNudos::pDescargar();
        frmOrugc::ganchos = {};
        pReiniciarValorRecurso();
        PruebaApp::TearDown();
    }
    // Starts the program connected as at start-up, its side panel reached at once
    // (`temprano`: the panel as it was when start-up built it) or not, and opens the
    // demonstration case.
    frmOrugc* fAbrir(bool temprano, frmMain*& f) {
        ++corrida;
        config = (carpeta / ("config" + std::to_string(corrida))).string();
        std::filesystem::create_directories(config);
        frmOrugc::ganchos = {};
        pReiniciarValorRecurso();
        return fAbrirDemostracion(carpeta / ("cuenca" + std::to_string(corrida)), f, [temprano](frmMain& m) {
            if (temprano) m.pConstruirPanelLateral();
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
    }
    void pCerrarTodo(frmMain* f) {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        gIdioma = 1;
        pCerrar(f);
    }
    int corrida = 0;
};

TEST_F(PanelLateral, ArrancarYAbrirNoLoConstruyen) {
    frmMain* f = nullptr;
    frmOrugc* e = fAbrir(false, f);
    ASSERT_NE(e, nullptr);
    f->resize(600, 600);
    ASSERT_FALSE(f->grab().toImage().isNull());
    EXPECT_FALSE(f->fPanelLateralConstruido());
    EXPECT_EQ(f->PictureHerr->findChild<QWidget*>(), nullptr);
    EXPECT_EQ(f->findChild<QLineEdit*>("tbNodosSel"), nullptr);
    EXPECT_TRUE(f->PictureHerr->isHidden());

    // A widget reached builds the panel once, hidden, with what start-up and the open left.
    QComboBox* clases = f->CBtipoEle;
    ASSERT_TRUE(f->fPanelLateralConstruido());
    EXPECT_TRUE(f->PictureHerr->isHidden());
    EXPECT_EQ(f->findChild<QComboBox*>("CBtipoEle"), clases);
    EXPECT_EQ(clases->itemText(0), fT(39));
    EXPECT_GT(clases->count(), 1);
    EXPECT_EQ(clases->currentIndex(), 0);
    EXPECT_FALSE(f->cbIrAlElem->isEnabled());
    EXPECT_EQ(f->LtipoEle->text(), fT(756).trimmed());
    f->pConstruirPanelLateral();
    EXPECT_EQ(f->findChildren<QComboBox*>("CBtipoEle").size(), 1);
    // The handlers are connected: another class fills the element lists.
    e->mnuBarraHerr2_Click();
    f->CBtipoEle->setCurrentIndex(2);
    EXPECT_TRUE(f->cbIrAlElem->isEnabled());
    EXPECT_GT(f->CBele[0]->count(), 0);
    pCerrarTodo(f);
}

// Each row runs its steps on the open case, then shows the panel (and the
// resource-value steps where asked); a panel built at start-up and one built when
// shown end the same.
TEST_F(PanelLateral, MostradoDespuesEsComoSiSeHubieraConstruidoAlArrancar) {
    struct Caso {
        const char* nombre;
        std::function<void(frmMain&, frmOrugc&)> antes;
        bool vmr;
        std::function<void(frmMain&)> comprobar;
    };
    const Caso casos[] = {
        {"castellano", [](frmMain&, frmOrugc&) {}, false,
         [](frmMain& f) {
             EXPECT_EQ(f.LBarraHerr->text(), fTId(10081));
             EXPECT_EQ(f.CBtipoEle->itemText(0), fTId(10039));
             EXPECT_GT(f.CBele[0]->count(), 0);
             EXPECT_EQ(f.lCantidad->text(), fTId(10085) + " " + QString::number(f.CBele[1]->count()));
         }},
        {"ingles desde la ventana principal", [](frmMain& f, frmOrugc&) { f.mnuHerrIdioma_Click(2); }, false,
         [](frmMain& f) {
             EXPECT_EQ(f.LtipoEle->text(), fTId(20756).trimmed());
             EXPECT_EQ(f.OBeleOrden[1]->text(), fTId(21124));
             EXPECT_EQ(f.cbIrAlElem->text(), fTId(20749));
             EXPECT_EQ(f.CBtipoEle->itemText(0), fTId(20039));
         }},
        {"ingles desde el esquema", [](frmMain&, frmOrugc& e) { e.mnuHerrIdioma[2]->trigger(); }, false,
         [](frmMain& f) {
             EXPECT_EQ(f.LBarraHerr->text(), fTId(20081));
             EXPECT_EQ(f.CBtipoEle->itemText(0), fTId(20039));
             EXPECT_EQ(f.frSeleccionar->title(), fTId(20531));
         }},
        {"portugues y vuelta", [](frmMain& f, frmOrugc&) {
             f.mnuHerrIdioma_Click(3);
             f.mnuHerrIdioma_Click(1);
         }, false, [](frmMain& f) { EXPECT_EQ(f.Lelemento->text(), fTId(10754)); }},
        {"valor del recurso en ingles", [](frmMain& f, frmOrugc&) { f.mnuHerrIdioma_Click(2); }, true,
         [](frmMain& f) {
             EXPECT_TRUE(f.frVMR->isVisibleTo(&f));
             EXPECT_EQ(f.fraVMR->title(), fTId(21133));
             EXPECT_EQ(f.cbClaseCalculo->count(), 8);
             EXPECT_EQ(f.cbClaseCalculo->itemText(7), fTId(20547));
             EXPECT_EQ(f.cbClaseCalculo->currentIndex(), -1);
             EXPECT_EQ(f.tbDelta->text(), "1.00");
             EXPECT_FALSE(f.tbNodosSel->isVisibleTo(&f));
             EXPECT_EQ(f.tbNodosSel->toolTip(), fSinMarcador(fTId(21750)));
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Vista vistas[2];
        for (bool temprano : {true, false}) {
            frmMain* f = nullptr;
            frmOrugc* e = fAbrir(temprano, f);
            ASSERT_NE(e, nullptr);
            f->resize(900, 700);
            c.antes(*f, *e);
            EXPECT_EQ(f->fPanelLateralConstruido(), temprano);
            if (c.vmr)
                e->mnuBarraVMR->trigger();
            else
                f->Toolbar1_ButtonClick("BarraBusqueda");
            ASSERT_FALSE(f->PictureHerr->isHidden());
            vistas[temprano ? 0 : 1] = fVista(*f);
            c.comprobar(*f);
            // Switched back, it captions again.
            f->mnuHerrIdioma_Click(1);
            EXPECT_EQ(f->LtipoEle->text(), fTId(10756).trimmed());
            pCerrarTodo(f);
        }
        ASSERT_EQ(vistas[0].widgets.size(), vistas[1].widgets.size());
        for (std::size_t i = 0; i < vistas[0].widgets.size(); ++i) EXPECT_EQ(vistas[0].widgets[i], vistas[1].widgets[i]);
        EXPECT_EQ(vistas[0].ancho, vistas[1].ancho);
        EXPECT_TRUE(vistas[0].imagen == vistas[1].imagen);
    }
}

// At its first width, in each language, the panel shows whole what it holds: its
// close buttons, the captions of its labels, buttons and frames, and its lists'
// chosen items, with the search and the resource-value steps shown.
TEST_F(PanelLateral, SuPrimerAnchoLoMuestraTodoEntero) {
    for (int idioma : {1, 2, 3}) {
        SCOPED_TRACE(idioma);
        frmMain* f = nullptr;
        frmOrugc* e = fAbrir(false, f);
        ASSERT_NE(e, nullptr);
        f->resize(960, 600);
        f->mnuHerrIdioma_Click(idioma);
        e->mnuBarraVMR->trigger();
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        ASSERT_TRUE(f->frVMR->isVisibleTo(f));
        if (qEnvironmentVariableIsSet("VELK_VER_VENTANAS"))
            f->PictureHerr->grab().save(qEnvironmentVariable("VELK_VER_VENTANAS") + QString("/panel-%1.png").arg(idioma));
        const QWidget* vista = f->findChild<QWidget*>("scrollHerr")->findChild<QWidget*>("qt_scrollarea_viewport");
        ASSERT_NE(vista, nullptr);
        const QWidget* contenido = f->findChild<QWidget*>("PictureHerrContenido");
        ASSERT_TRUE(contenido && vista->isAncestorOf(contenido));
        for (QWidget* w : contenido->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(f) || w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
            SCOPED_TRACE(w->objectName().toStdString());
            const QRect r(w->mapTo(vista, QPoint(0, 0)), w->size());
            EXPECT_LE(r.right(), vista->width() - 1) << "cut at the panel's edge";
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                // (The close buttons are narrower than a button's least width: their "x" fits.)
                EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 4) << "its text cut";
            } else if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w)) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << "its text cut";
            }
            if (qobject_cast<QGroupBox*>(w)) {
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << "its title cut";
            }
        }
        pCerrarTodo(f);
    }
}

}  // namespace
}  // namespace velk::prueba
