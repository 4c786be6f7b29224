// Every window the program places lies on the screen: the demonstration case, run
// through the simulation stand-in, and the commands that open or grow windows. The
// suite's screen is the offscreen platform's; the build also runs this file on a
// small laptop screen (see tests/CMakeLists.txt).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>
#include <QListWidget>
#include <QFrame>
#include <QVBoxLayout>
#include <QPushButton>
#include <QLabel>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ventana_principal.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/runs/ejecutar.h"
#include "core/runs/resultados.h"
#include "core/scheme/comandos.h"
#include "gui/app/abrir.h"
#include "gui/app/frmConvertirApo.h"
#include "gui/app/prueba_app.h"
#include "gui/base/grilla.h"
#include "gui/base/pantalla.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/frmGraRiesgo.h"
#include "gui/economics/frmCurvasDemanda.h"
#include "gui/scheme/frmEtiqueta.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class VentanasEnPantalla : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        e = fAbrirDemostracion(carpeta / "cuenca", f, [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        ASSERT_NE(e, nullptr);
        interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
        e->mnuEjeProg[1]->trigger();
        ASSERT_GT(gNumColumnasRes[1], 0);
        interaccion.pLimpiar();
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        gCarpetaModelos.clear();
        PruebaApp::TearDown();
    }
    // The frame of a shown window, as the window system gives it.
    static QRect fMarco(const QWidget* w) {
        return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry();
    }
    // Every shown top-level window: its whole frame in the screen's available area,
    // and at least the size its layout needs.
    static void pComprobar(const std::string& paso) {
        SCOPED_TRACE(paso);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->isMinimized()) continue;
            const QRect marco = fMarco(w);
            if (qEnvironmentVariableIsSet("VELK_VER_VENTANAS")) {
                std::fprintf(stderr, "%s: %s %d,%d %dx%d in %dx%d\n", paso.c_str(), w->objectName().toUtf8().constData(),
                             marco.x(), marco.y(), marco.width(), marco.height(), area.width(), area.height());
                w->grab().save(qEnvironmentVariable("VELK_VER_VENTANAS") + "/" + QString::fromStdString(paso) + "-" +
                               w->objectName() + ".png");
            }
            EXPECT_TRUE(area.contains(marco)) << w->objectName().toStdString() << " at (" << marco.x() << ", "
                                              << marco.y() << ") " << marco.width() << " x " << marco.height()
                                              << " outside " << area.width() << " x " << area.height();
            const QSize necesita = w->minimumSizeHint();
            if (w->layout() && necesita.isValid()) {
                EXPECT_GE(w->width(), necesita.width()) << w->objectName().toStdString();
                EXPECT_GE(w->height(), necesita.height()) << w->objectName().toStdString();
            }
            // Content that scrolls shows whole in each direction where the window has
            // room left on the screen (with the borders it gets: a window manager may
            // tell them late).
            auto* desplazar = w->findChild<QScrollArea*>("velkContenidoDesplazable", Qt::FindDirectChildrenOnly);
            if (desplazar && desplazar->widget()) {
                const QSize contenido = desplazar->widget()->sizeHint();
                const QSize vista = desplazar->viewport()->size();
                const QSize conBordes = marco.size().expandedTo(fMarcoVentana(w).size());
                if (conBordes.width() < area.width()) {
                    EXPECT_GE(vista.width(), contenido.width()) << w->objectName().toStdString() << " cut across";
                }
                if (conBordes.height() < area.height()) {
                    EXPECT_GE(vista.height(), contenido.height()) << w->objectName().toStdString() << " cut down";
                }
            }
        }
    }
    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
};

TEST_F(VentanasEnPantalla, CadaComandoDejaSusVentanasEnLaPantalla) {
    pComprobar("case open");
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // A placement stored on a larger screen comes back on this one.
    f->move(area.right() - 40, area.bottom() - 40);
    pMeterEnPantalla(f);
    pComprobar("stored placement");

    // The planner works with the main window maximised.
    f->showMaximized();
    pComprobar("maximised");

    // The chart panel opens at its design height, and a chart is drawn; the series
    // format dialog, loaded now, takes its place from the main window at the
    // screen's top: its title bar stays in reach.
    pDescargarGraOpciones();
    e->mnuResGraficosFlu->trigger();
    EXPECT_TRUE(f->PictureGrafico->isVisible());
    EXPECT_GE(f->PictureGrafico->height(), frmMain::kAltoPanelGrafico / kTwipsPorPixel);
    pComprobar("flow chart");

    const std::vector<std::pair<std::string, std::function<void()>>> comandos = {
        {"value table", [&] { f->fBotonGraficoPorClave("VerTabla")->trigger(); }},
        {"resource-value panel", [&] { e->mnuBarraVMR->trigger(); }},
        {"series format", [&] { f->Toolbar1_ButtonClick("VerOpGrafico"); }},
        {"series format again", [&] {
             f->ganchos.pOcultarGraOpciones();
             f->Toolbar1_ButtonClick("VerOpGrafico");
         }},
        {"priorities", [&] { f->Toolbar1_ButtonClick("VerPrioridades"); }},
        {"demand results", [&] { f->Toolbar1_ButtonClick("VerIndicadores"); }},
    };
    for (const auto& [nombre, comando] : comandos) {
        comando();
        pComprobar(nombre);
    }
    // The priorities window leaves the main window's menu bar in reach.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "frmPrioridadesElem") {
            EXPECT_FALSE(w->frameGeometry().intersects(QRect(f->mapToGlobal(QPoint(0, 0)), f->menuBar()->size())));
        }

    // Back to its normal size, the main window keeps to the screen: also where its
    // normal size (here the first start's, in the screen's corner) is smaller than
    // what its panels need now.
    f->showNormal();
    pComprobar("normal");
    f->showMaximized();
    pComprobar("maximised again");
}

// The series format dialog takes its place by its frame: its frame's top half as far
// down as the main window's, its title bar in reach, at its first opening and after,
// in Spanish and English; with the main window at its first place and maximised.
// (Offscreen windows have no frame: under a window manager, which frames a window only
// after it is shown, the screen guard puts the frame there once it has.)
TEST_F(VentanasEnPantalla, FormatoDeSeriesPorSuMarco) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto dialogo = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == "frmGraOpciones") return w;
        return static_cast<QWidget*>(nullptr);
    };
    for (int idioma : {1, 2})
        for (bool maximizada : {idioma == 2, idioma == 1}) {
            SCOPED_TRACE(std::to_string(idioma) + (maximizada ? " maximised" : " first place"));
            e->mnuHerrIdioma_Click(idioma);
            if (maximizada)
                f->showMaximized();
            else
                f->showNormal();
            QApplication::processEvents();
            pDescargarGraOpciones();
            e->mnuResGraficosFlu->trigger();
            for (int vez = 1; vez <= 2; ++vez) {
                SCOPED_TRACE(vez);
                if (vez == 2) {
                    f->ganchos.pOcultarGraOpciones();
                    f->Toolbar1_ButtonClick("VerOpGrafico");
                }
                QApplication::processEvents();
                QWidget* d = dialogo();
                ASSERT_NE(d, nullptr);
                const QRect marco = fMarco(d);
                EXPECT_EQ(marco.top(), fMarco(f).top() / 2);
                EXPECT_TRUE(area.contains(marco)) << marco.x() << ", " << marco.y();
            }
        }
}

// Every window and dialog the program opens on the demonstration case, each opened
// by its own command, twice: its frame on the screen and the size its layout needs
// (content that scrolls, whole where the screen has room), and opened again, the size
// it had when it was closed. A modal one is looked at while it shows and then closed.
class TodasLasVentanasEnPantalla : public VentanasEnPantalla {
protected:
    // Runs `abrir` twice; the windows it leaves shown (or the modal one while it
    // shows) are checked, then closed.
    void pVentana(const std::string& nombre, const std::function<void()>& abrir) {
        std::map<QString, QSize> alCerrarse;
        for (int vez = 1; vez <= 2; ++vez) {
            const std::string paso = nombre + (vez == 1 ? "" : ", again");
            SCOPED_TRACE(paso);
            const auto comprobar = [&](QWidget* w) {
                const auto cerrada = alCerrarse.find(w->objectName());
                if (vez == 2 && cerrada != alCerrarse.end()) {
                    EXPECT_EQ(w->size(), cerrada->second) << w->objectName().toStdString() << " opened again";
                }
                alCerrarse[w->objectName()] = w->size();
            };
            QList<QWidget*> antes;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) antes << w;
            bool modal = false;
            QTimer vigia;
            vigia.setInterval(0);
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m || !m->isVisible()) return;
                vigia.stop();
                modal = true;
                vistas << m->objectName();
                pComprobar(paso);
                comprobar(m);
                m->close();
            });
            vigia.start();
            abrir();
            vigia.stop();
            if (modal) continue;
            bool nueva = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !antes.contains(w)) {
                    nueva = true;
                    vistas << w->objectName();
                }
            EXPECT_TRUE(nueva) << paso << " showed no window";
            pComprobar(paso);
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !antes.contains(w)) {
                    comprobar(w);
                    w->close();
                }
            QApplication::processEvents();
        }
    }
    // The element dialogs, on every drawn element that has one.
    void pDialogosDeElementos() {
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (fPosicionEnDialogo(2, i) >= 0)
                pVentana("node " + std::to_string(i), [i] {
                    pSeleccionar(2, i);
                    fEditarSeleccion();
                });
        for (long i = 1; i <= gNumLineasDibujo; ++i)
            if (fPosicionEnDialogo(1, i) >= 0)
                pVentana("line " + std::to_string(i), [i] {
                    pSeleccionar(1, i);
                    fEditarSeleccion();
                });
        pSeleccionar(0, 0);
    }
    QStringList vistas;
};

TEST_F(TodasLasVentanasEnPantalla, CadaVentanaYDialogoAbreEnLaPantalla) {
    // The screens the program is made for: 1024 x 768 and larger (the build runs
    // this test at 1280 x 800 and at 1024 x 768).
    const QSize pantalla = QGuiApplication::primaryScreen()->size();
    if (pantalla.width() < 1024 || pantalla.height() < 768) GTEST_SKIP() << "screen smaller than 1024 x 768";
    pDialogosDeElementos();

    const std::vector<std::pair<std::string, std::function<void()>>> comandos = {
        {"general definitions", [&] { e->mnuPropGenerales->trigger(); }},
        {"restriction indicators", [&] { e->mnuEditarAlarmas->trigger(); }},
        {"label", [&] { fEditarEtiqueta(e, 2, 1); }},
        {"drawing options", [&] { e->mnuHerrOpciones->trigger(); }},
        {"renumbering", [&] { e->mnuHerrRenumerar->trigger(); }},
        {"background images", [&] { e->mnuHerrImagen->trigger(); }},
        {"program paths", [&] { e->mnuHerrPaths->trigger(); }},
        {"inflow conversion", [&] { mnuHerrConvertirApo1_Click(1, e, ""); }},
        {"about", [&] { e->mnuAyudaAcercaDe->trigger(); }},
        {"EPS options", [&] {
             interaccion.archivos.push_back((carpeta / "esquema.eps").string());
             e->mnuExportarEPS->trigger();
         }},
        {"resource-value delta", [&] { e->mnuValRec[2]->trigger(); }},
        {"priorities", [&] { f->Toolbar1_ButtonClick("VerPrioridades"); }},
        {"demand results", [&] { f->Toolbar1_ButtonClick("VerIndicadores"); }},
        // The economic properties editor with each element shown, in each of its
        // layouts (one function, one per month): the window on the screen and its
        // last coefficient row in reach.
        {"economic properties", [&] {
             e->mnuDefPropEco->trigger();
             frmCurvasDemanda* c = frmCurvasDemanda::fActual();
             ASSERT_NE(c, nullptr);
             ASSERT_GT(c->lbElementos->count(), 0);
             auto enAlcance = [c](const std::string& paso) {
                 SCOPED_TRACE(paso);
                 for (int i = 0; i < 3; ++i) QApplication::processEvents();
                 EXPECT_TRUE(fAreaPantalla(c).contains(c->frameGeometry()))
                     << c->frameGeometry().height() << " high";
                 Grilla& g = *c->MSFlexGrid1;
                 ASSERT_TRUE(g.isVisible());
                 // Brought into view where the window scrolls, the row lies inside it whole.
                 QRect vista = c->rect();
                 for (QWidget* w = g.parentWidget(); w && w != c; w = w->parentWidget())
                     if (auto* s = qobject_cast<QScrollArea*>(w)) {
                         s->ensureWidgetVisible(&g, 0, 0);
                         vista = QRect(s->viewport()->mapTo(c, QPoint(0, 0)), s->viewport()->size());
                     }
                 const QRect fila(g.viewport()->mapTo(c, QPoint(0, g.rowViewportPosition(7))),
                                  QSize(g.columnViewportPosition(1) + g.columnWidth(1), g.rowHeight(7)));
                 EXPECT_LE(g.rowViewportPosition(7) + g.rowHeight(7), g.viewport()->height());
                 EXPECT_TRUE(vista.contains(fila)) << fila.y() << " + " << fila.height() << " below " << vista.bottom();
             };
             for (int i = 0; i < c->lbElementos->count(); ++i) {
                 const std::string nombre = c->lbElementos->item(i)->text().toStdString();
                 c->lbElementos->setCurrentRow(i);
                 enAlcance(nombre);
                 // The other layout and back.
                 c->chbExpandir->click();
                 enAlcance(nombre + ", the other layout");

                 c->chbExpandir->click();
             }
         }},
        {"flow chart and series format", [&] {
             e->mnuResGraficosFlu->trigger();
             f->Toolbar1_ButtonClick("VerOpGrafico");
         }},
        {"spreadsheet window", [&] { f->fBotonGraficoPorClave("HojaExcel")->trigger(); }},
        {"risk element choice", [&] { fElegirElementoRiesgo(f); }},
    };
    for (const auto& [nombre, comando] : comandos) pVentana(nombre, comando);

    // The model run's window, while the run goes on.
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    {
        SCOPED_TRACE("model run");
        bool vista = false;
        QTimer vigia;
        vigia.setInterval(0);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible() || vista) return;
            vista = true;
            pComprobar("model run");
        });
        vigia.start();
        e->mnuEjeProg[1]->trigger();
        EXPECT_TRUE(vista);
    }
    interaccion.pLimpiar();

    // With no case: the new case's kind.
    ASSERT_TRUE(e->fCerrar());
    pVentana("new case", [&] { f->mnuArchNuevo->trigger(); });
    if (gFrmOrugc) gFrmOrugc->fCerrar();
    if (qEnvironmentVariableIsSet("VELK_VER_VENTANAS")) std::fprintf(stderr, "%s\n", qPrintable(vistas.join(' ')));
}

// The optimisation case's dialogs (their parts differ from the simulation's), in
// each language, each opened twice.
TEST_F(TodasLasVentanasEnPantalla, LosDialogosDeOptimizacionAbrenEnLaPantalla) {
    const QSize pantalla = QGuiApplication::primaryScreen()->size();
    if (pantalla.width() < 1024 || pantalla.height() < 768) GTEST_SKIP() << "screen smaller than 1024 x 768";
    ASSERT_TRUE(e->fCerrar());
    const fs::path caso = carpeta / "opti";
    fs::copy(fRutaFuente("samples/cuenca-optimizacion"), caso, fs::copy_options::recursive);
    interaccion.archivos.push_back((caso / "Cuenca.rho").string());
    f->mnuArchAbrir->trigger();
    e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(gModo, "Opti");
    for (int idioma = 1; idioma <= 3; ++idioma) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        e->mnuHerrIdioma_Click(idioma);
        pDialogosDeElementos();
        pVentana("general definitions", [&] { e->mnuPropGenerales->trigger(); });
    }
    e->mnuHerrIdioma_Click(1);
}

// A window kept on the screen whose content grows past the screen's height stays on
// the screen: its content scrolls, and what it holds is all still there and in
// reach. While its content fits it has no scroll area.
TEST(VentanaQueCrece, SuContenidoSeDesplazaCuandoYaNoCabe) {
    QWidget ventana(nullptr, Qt::Window);
    ventana.setObjectName("ventanaQueCrece");
    auto* capas = new QVBoxLayout(&ventana);
    auto* arriba = new QLabel("arriba", &ventana);
    arriba->setObjectName("arriba");
    auto* bloque = new QFrame(&ventana);
    bloque->setObjectName("bloque");
    bloque->setMinimumHeight(100);
    auto* abajo = new QPushButton("abajo", &ventana);
    abajo->setObjectName("abajo");
    capas->addWidget(arriba);
    capas->addWidget(bloque);
    capas->addWidget(abajo);
    pMantenerEnPantalla(&ventana);
    ventana.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QRect area = fAreaPantalla(&ventana);
    EXPECT_TRUE(area.contains(ventana.frameGeometry()));
    EXPECT_EQ(ventana.findChild<QScrollArea*>(), nullptr);

    bloque->setMinimumHeight(area.height() + 200);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_TRUE(area.contains(ventana.frameGeometry()))
        << ventana.frameGeometry().y() << " + " << ventana.frameGeometry().height() << " in " << area.height();
    auto* desplazar = ventana.findChild<QScrollArea*>();
    ASSERT_NE(desplazar, nullptr);
    for (const char* nombre : {"arriba", "bloque", "abajo"}) EXPECT_NE(ventana.findChild<QWidget*>(nombre), nullptr);
    // The last control is brought into view whole.
    desplazar->ensureWidgetVisible(abajo, 0, 0);
    const QRect vista(desplazar->viewport()->mapTo(&ventana, QPoint(0, 0)), desplazar->viewport()->size());
    EXPECT_TRUE(vista.contains(QRect(abajo->mapTo(&ventana, QPoint(0, 0)), abajo->size())));
    // Growing more, it stays on the screen.
    bloque->setMinimumHeight(area.height() + 400);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_TRUE(area.contains(ventana.frameGeometry()));
    EXPECT_EQ(ventana.findChildren<QScrollArea*>().size(), 1);
}

// A dialog that takes a fixed size from its layout before each showing, its content
// larger than the area across, down or both: opened again it has the size it had
// when it was closed, its content scrolling only where the area has no more room.
TEST(VentanaQueCrece, AbiertaOtraVezTieneElTamanoConQueSeCerro) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QSize de : {QSize(area.width() + 40, 100), QSize(200, area.height() + 40), area.size() + QSize(40, 40)}) {
        SCOPED_TRACE(std::to_string(de.width()) + " x " + std::to_string(de.height()));
        QDialog dialogo;
        auto* capas = new QVBoxLayout(&dialogo);
        auto* bloque = new QFrame(&dialogo);
        bloque->setMinimumSize(de);
        capas->addWidget(bloque);
        capas->addWidget(new QPushButton("Aceptar", &dialogo));
        pMantenerEnPantalla(&dialogo);
        QSize alCerrarse;
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            dialogo.layout()->activate();
            dialogo.setFixedSize(dialogo.sizeHint());
            pCentrarSobre(&dialogo, nullptr);
            dialogo.show();
            for (int i = 0; i < 3; ++i) QApplication::processEvents();
            EXPECT_TRUE(area.contains(dialogo.frameGeometry()));
            auto* desplazar = dialogo.findChild<QScrollArea*>();
            ASSERT_NE(desplazar, nullptr);
            const QSize vista = desplazar->viewport()->size(), entero = desplazar->widget()->sizeHint();
            if (de.width() < area.width()) {
                EXPECT_GE(vista.width(), entero.width());
            }
            if (de.height() < area.height()) {
                EXPECT_GE(vista.height(), entero.height());
            }
            if (vez == 2) {
                EXPECT_EQ(dialogo.size(), alCerrarse);
            }
            alCerrarse = dialogo.size();
            dialogo.hide();
        }
    }
}

// A window kept on the screen whose client area the platform puts at the screen's
// top (its title bar above the screen) comes down until its title bar is in reach.
TEST(VentanaEnPantalla, SuTituloNuncaQuedaSobreLaPantalla) {
    QWidget ventana(nullptr, Qt::Window);
    ventana.resize(300, 200);
    pMantenerEnPantalla(&ventana);
    ventana.show();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QRect area = fAreaPantalla(&ventana);
    const int borde = ventana.geometry().top() - ventana.frameGeometry().top();
    ASSERT_GT(borde, 0) << "the platform gives no title bar";
    ventana.windowHandle()->setFramePosition(QPoint(area.left() + 40, area.top() - borde));
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_GE(ventana.frameGeometry().top(), area.top());
    EXPECT_EQ(ventana.geometry().top(), area.top() + borde);
    // A move the planner makes inside the screen stays as it is.
    ventana.move(area.left() + 60, area.top() + 50);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_EQ(ventana.frameGeometry().topLeft(), QPoint(area.left() + 60, area.top() + 50));
}

// A list kept as wide as its texts ends as wide as its longest item however it is
// filled: item by item, or inside one or two nested fills, whose width waits for
// the last of them to end.
TEST(ListaAncha, TomaElAnchoDeSusTextosAlFinDelLlenado) {
    const QStringList cortos = {"a", "bb"};
    const QStringList largos = {"Embalse", "Toma de riego con un nombre largo", "Nudo"};
    auto ancho = [](const QStringList& items) {
        QComboBox suelta;
        suelta.setSizeAdjustPolicy(QComboBox::AdjustToContents);
        suelta.addItems(items);
        return suelta.sizeHint().width();
    };
    QComboBox lista;
    pListaAnchaComoSusTextos(&lista);
    lista.addItems(cortos);
    const int corta = lista.minimumWidth();
    EXPECT_EQ(corta, ancho(cortos));
    for (int anidados : {1, 2}) {
        lista.clear();
        lista.addItems(cortos);
        {
            const LlenadoLista fuera(lista);
            {
                std::optional<LlenadoLista> dentro;
                if (anidados == 2) dentro.emplace(lista);
                lista.clear();
                for (const QString& t : largos) lista.addItem(t);
            }
            // Waiting while a fill lives.
            EXPECT_EQ(lista.minimumWidth(), corta) << anidados;
        }
        EXPECT_EQ(lista.minimumWidth(), ancho(largos)) << anidados;
        EXPECT_GT(ancho(largos), corta);
    }
    // Without a fill it follows each change at once.
    lista.clear();
    EXPECT_EQ(lista.minimumWidth(), ancho({}));
}

}  // namespace
}  // namespace velk::prueba
