/*
 * Checks how control captions, menus and Qt's own strings follow the language held in gIdioma.
 * Captions come from a table of object name, text number and use, which pRotularControles applies
 * to the control found by that name. The menus change gIdioma, while gIdiomaAplicado is a second
 * global marker that takes part in deciding whether a window is captioned again when shown. Tests
 * on the Rotulos fixture share both globals, so it resets them around each one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

#include <functional>
#include <memory>

#include "core/base/textos.h"
#include "gui/base/rotulos.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// A small window with one control of each kind that takes a caption.
struct Ventana {
    // The object names set here are the keys of the table in rotular(), so the two must change
    // together. The action named by fNombreItem("mnuEjeProg", 1) is reached there as
    // "mnuEjeProg(1)".
    Ventana() {
        ventana.setObjectName("frmPrueba");
        boton = new QPushButton(&ventana);
        boton->setObjectName("CBaceptar");
        marco = new QGroupBox(&ventana);
        marco->setObjectName("frModo");
        etiqueta = new QLabel(&ventana);
        etiqueta->setObjectName("Lmodo");
        menu = ventana.menuBar()->addMenu("x");
        menu->setObjectName("mnuArchivo");
        accion = menu->addAction("x");
        accion->setObjectName(fNombreItem("mnuEjeProg", 1));
    }
    // CBaceptar has two rows, text 3 for its face and text 4 for its tooltip, so in English it
    // reads "&OK" with the help "Cancel".
    void rotular() {
        pRotularControles(&ventana, {
                                        {"frmPrueba", 100},
                                        {"CBaceptar", 3},
                                        {"CBaceptar", 4, Rotulo::Ayuda},
                                        {"frModo", 550},
                                        {"Lmodo", 533, Rotulo::SinMarcador},
                                        {"mnuArchivo", 101},
                                        {"mnuEjeProg(1)", 161},
                                    });
        pAnotarRotulada(&ventana);
        ++veces;
    }
    QMainWindow ventana;
    QPushButton* boton;
    QGroupBox* marco;
    QLabel* etiqueta;
    QMenu* menu;
    QAction* accion;
    int veces = 0;
};

class Rotulos : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gIdiomaAplicado = 0;
    }
    void TearDown() override {
        // The variable is global and a test may end with it at 2, so Spanish is put back for
        // whatever runs next.
        gIdioma = 1;
        gIdiomaAplicado = 0;
        PruebaVelk::TearDown();
    }
};

TEST_F(Rotulos, TablaDeControlesEnElIdiomaEnCurso) {
    Ventana v;
    v.rotular();
    EXPECT_EQ(v.ventana.windowTitle(), "Trem Velk");
    EXPECT_EQ(v.boton->text(), "&Aceptar");
    EXPECT_EQ(v.marco->title(), " Modo ");
    EXPECT_EQ(v.etiqueta->text(), "Nudos");
    gIdioma = 2;
    v.rotular();
    EXPECT_EQ(v.boton->text(), "&OK");
    EXPECT_EQ(v.boton->toolTip(), "Cancel");
    EXPECT_EQ(v.marco->title(), " Mode ");
    EXPECT_EQ(v.etiqueta->text(), "Nodes");
    EXPECT_EQ(v.menu->title(), "&File");
    EXPECT_EQ(v.accion->text(), "&Simulation");
    EXPECT_EQ(fIdiomaRotulado(&v.ventana), 2);
}

TEST(RotulosMarcador, AyudasSinMarcadorYEtiquetasCompanerasDeSuCampo) {
    // A single ampersand is dropped wherever it stands, and a doubled one becomes one literal
    // ampersand: "Agua && riego" gives "Agua & riego".
    const std::pair<QString, QString> casos[] = {{"&Nuevo", "Nuevo"},
                                                 {"Im&primir", "Imprimir"},
                                                 {"Zoom &+ (agrandar)", "Zoom + (agrandar)"},
                                                 {"Agua && riego", "Agua & riego"},
                                                 {"Sin marca", "Sin marca"}};
    for (const auto& [con, sin] : casos) EXPECT_EQ(fSinMarcador(con), sin) << con.toStdString();

    QWidget w;
    auto* grilla = new QGridLayout(&w);
    auto* tam = new QLabel("&Tamaño:", &w);
    auto* lista = new QComboBox(&w);
    auto* nota = new QLabel("Sin marca", &w);
    auto* campo = new QLineEdit(&w);
    grilla->addWidget(tam, 0, 0);
    grilla->addWidget(lista, 0, 1);
    grilla->addWidget(nota, 1, 0);
    grilla->addWidget(campo, 1, 1);
    // A label needs a marker to get a buddy, the field beside it in the grid: tam in row 0 is tied
    // to lista in column 1, while nota, with no ampersand, stays unlinked although campo sits next
    // to it.
    pEnlazarEtiquetas(&w);
    EXPECT_EQ(tam->buddy(), lista);
    EXPECT_EQ(nota->buddy(), nullptr);
}

TEST(RotulosQt, LosTextosPropiosDeQtSiguenElIdioma) {
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm"))
        GTEST_SKIP() << "qt6-translations-l10n is not installed (scripts/install-deps)";
    // Going 1, 2, 3 and back to 1 shows that each call replaces the catalogue of the one before.
    // Languages 1 and 3 share the word "Cancelar", so the English step between them is what
    // exposes a catalogue left in place.
    const std::pair<int, const char*> casos[] = {{1, "Cancelar"}, {2, "Cancel"}, {3, "Cancelar"}, {1, "Cancelar"}};
    for (const auto& [idioma, cancelar] : casos) {
        pUsarTraduccionesQt(idioma);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString(cancelar)) << idioma;
    }
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Look in:"));
    pUsarTraduccionesQt(2);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Look in:"));
}

TEST_F(Rotulos, ControlOTextoInexistenteEsUnaFalla) {
    Ventana v;
    EXPECT_THROW(pRotularControles(&v.ventana, {{"CBnoExiste", 3}}), ErrorRotulo);
    EXPECT_THROW(pRotularControles(&v.ventana, {{"CBaceptar", 29}}), ErrorRotulo);
    EXPECT_THROW(fTextoQt(29), ErrorRotulo);
}

// The captions go to the control that findChild finds by its name, while the
// window's controls come and go, are renamed or move to another window.
TEST_F(Rotulos, ElRotuloLlegaAlControlQueTieneElNombre) {
    QWidget ventana;
    ventana.setObjectName("frmPrueba");
    QWidget otra;
    auto nuevo = [](QWidget* padre, const char* nombre) {
        auto* l = new QLabel(padre);
        l->setObjectName(nombre);
        return l;
    };
    // Two labels of one name: the one on the nearer level is found first, then the
    // one met first going down in the order of the children.
    auto* marco = new QWidget(&ventana);
    // Depth below ventana decides the first cases: "Lcerca" is on levels 1 and 3, "Lhondo" twice
    // on level 2, where marco precedes segundo.
    auto* hondo = nuevo(marco, "Lhondo");
    auto* lejano = nuevo(new QWidget(marco), "Lcerca");
    auto* cerca = nuevo(&ventana, "Lcerca");
    auto* segundo = new QWidget(&ventana);
    nuevo(segundo, "Lhondo");
    const struct {
        const char* caso;
        std::function<QLabel*()> cambio;  // answers the label that must get the caption
        const char* nombre;
    } casos[] = {
        {"nearer level first", [&] { return cerca; }, "Lcerca"},
        {"first going down", [&] { return hondo; }, "Lhondo"},
        {"the nearer one deleted", [&] { delete cerca; cerca = nullptr; return lejano; }, "Lcerca"},
        {"a new nearer one", [&] { return cerca = nuevo(&ventana, "Lcerca"); }, "Lcerca"},
        {"renamed", [&] { cerca->setObjectName("Lotro"); return cerca; }, "Lotro"},
        {"the old name again", [&] { return lejano; }, "Lcerca"},
        {"moved to another window", [&] { hondo->setParent(&otra); return segundo->findChild<QLabel*>(); }, "Lhondo"},
    };
    // The cases share one tree and run in order, each starting from what the last one left: the
    // label deleted in the third is made again in the fourth and renamed in the fifth, which
    // leaves "Lcerca" to the deeper label in the sixth.
    for (const auto& c : casos) {
        QLabel* esperado = c.cambio();
        ASSERT_EQ(ventana.findChild<QObject*>(c.nombre), esperado) << c.caso;
        // Gathered after the change, so a deleted label is not in the list, and from otra too, so
        // hondo is still watched once it has moved there. All are cleared because a caption from
        // the previous case would pass for a new one.
        QList<QLabel*> etiquetas = ventana.findChildren<QLabel*>() + otra.findChildren<QLabel*>();
        for (QLabel* l : etiquetas) l->clear();
        pRotularControles(&ventana, {{c.nombre, 101}});
        for (QLabel* l : etiquetas)
            EXPECT_EQ(l->text(), l == esperado ? fTextoQt(101) : QString()) << c.caso << " " << l->objectName().toStdString();
        EXPECT_EQ(fControl(&ventana, c.nombre), esperado) << c.caso;
    }
    EXPECT_THROW(pRotularControles(&ventana, {{"Lborrado", 101}}), ErrorRotulo);
}

TEST_F(Rotulos, MenuDelVentanaPrincipal) {
    QMainWindow principal;
    int rotulados = 0;
    QMenu* menu = nullptr;
    // The callback reads menu by reference: it is still null while the menu is being built and is
    // set before an item is triggered.
    menu = fCrearMenuIdiomas(&principal, [&](int i) {
        if (fElegirIdiomaPrincipal(menu, i)) ++rotulados;
    });
    EXPECT_EQ(menu->title(), "Idio&ma");
    EXPECT_EQ(fIdiomaMarcado(menu), 1);
    auto item = [&](int i) { return menu->findChild<QAction*>(fNombreItem("mnuHerrIdioma", i)); };
    EXPECT_EQ(item(3)->text(), "&português");
    EXPECT_FALSE(item(4)->isEnabled());
    EXPECT_FALSE(item(5)->isEnabled());

    item(2)->trigger();
    EXPECT_EQ(gIdioma, 2);
    EXPECT_TRUE(item(2)->isChecked());
    EXPECT_FALSE(item(1)->isChecked());
    item(1)->trigger();
    EXPECT_EQ(gIdioma, 1);
    item(1)->trigger();  // the marked language again changes nothing
    EXPECT_TRUE(item(1)->isChecked());
    EXPECT_EQ(rotulados, 2);
    EXPECT_EQ(gIdiomaAplicado, 0);  // the main window's menu leaves the marker

    // Disabled items never change the language.
    EXPECT_FALSE(fElegirIdiomaPrincipal(menu, 4));
    EXPECT_EQ(gIdioma, 1);
    EXPECT_EQ(fIdiomaMarcado(menu), 1);
}

TEST_F(Rotulos, MenuDelEsquemaMarcaAmbosYFijaElMarcador) {
    QMainWindow principal, esquema;
    QMenu* menuPrincipal = fCrearMenuIdiomas(&principal, nullptr);
    int cambios = 0;
    QMenu* menuEsquema = nullptr;
    menuEsquema = fCrearMenuIdiomas(&esquema, [&](int i) {
        if (fElegirIdiomaEsquema(menuEsquema, i)) ++cambios;
    });
    // With the marker at 1, choosing language 3 must end with gIdioma at 3 and the marker still at
    // 1, so the two differ afterwards.
    gIdiomaAplicado = 1;
    menuEsquema->findChild<QAction*>(fNombreItem("mnuHerrIdioma", 3))->trigger();
    EXPECT_EQ(gIdioma, 3);
    EXPECT_EQ(gIdiomaAplicado, 1);
    EXPECT_EQ(fIdiomaMarcado(menuPrincipal), 3);
    EXPECT_EQ(fIdiomaMarcado(menuEsquema), 3);
    EXPECT_TRUE(menuPrincipal->findChild<QAction*>(fNombreItem("mnuHerrIdioma", 3))->isChecked());
    EXPECT_EQ(cambios, 1);
    menuEsquema->findChild<QAction*>(fNombreItem("mnuHerrIdioma", 3))->trigger();
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(gIdiomaAplicado, 1);

    // The drawing-section reader marks the language on both.
    pMarcarIdiomaEnTodos(2);
    EXPECT_EQ(fIdiomaMarcado(menuPrincipal), 2);
    EXPECT_EQ(fIdiomaMarcado(menuEsquema), 2);
}

TEST_F(Rotulos, VentanaCreadaTrasCerrarElCasoSigueElIdioma) {
    // In Spanish with the marker set, a new window keeps its design captions.
    gIdiomaAplicado = 1;
    {
        Ventana v;
        // The callback holds v by reference, so v must outlive the showings of its window; here
        // both end with the block, before the language changes.
        pRotularAlMostrar(&v.ventana, [&] { v.rotular(); });
        v.ventana.show();
        EXPECT_EQ(v.veces, 0);
    }
    // In English, after a close set the marker to the language, a window created
    // later still shows English captions.
    gIdioma = 2;
    // Marker and language agree at 2, yet the new window has not been captioned, so its first
    // showing must still run the callback once.
    gIdiomaAplicado = 2;
    Ventana v;
    pRotularAlMostrar(&v.ventana, [&] { v.rotular(); });
    v.ventana.show();
    EXPECT_EQ(v.veces, 1);
    EXPECT_EQ(v.boton->text(), "&OK");
    // Qt sends no show event to a window already visible, so it has to be hidden before each new
    // showing.
    v.ventana.hide();
    v.ventana.show();
    EXPECT_EQ(v.veces, 1);  // captions already in the language
    // While the marker differs every showing re-captions.
    gIdiomaAplicado = 1;
    v.ventana.hide();
    v.ventana.show();
    EXPECT_EQ(v.veces, 2);
}

}  // namespace
}  // namespace velk
