// The main window and its small dialogs follow the language; its conversion entries
// start the inflow conversion.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/base/textos.h"
#include "gui/app/frmAboutVelk.h"
#include "gui/app/frmAvisoResul.h"
#include "gui/app/frmConvertirApo.h"
#include "gui/app/frmPaths.h"
#include "gui/app/frmSimOpti.h"
#include "gui/app/panel_elementos.h"
#include "gui/base/rotulos.h"
#include "prueba_app.h"

namespace velk::prueba {
namespace {

using PruebaIdiomasMain = PruebaApp;

QString fTId(int id) { return QString::fromStdString(fTextoId(id)); }

TEST_F(PruebaIdiomasMain, ElMenuDeIdiomasRotulaLaVentanaYSigueAlDelEsquema) {
    frmMain* f = fIniciar();
    EXPECT_EQ(fIdiomaMarcado(f->mnuHerrIdiomas), 1);

    f->mnuHerrIdioma[3]->trigger();
    EXPECT_EQ(gIdioma, 3);
    EXPECT_EQ(gIdiomaAplicado, 0);
    EXPECT_EQ(f->windowTitle(), fTId(30100));
    EXPECT_EQ(f->mnuHerrConvertirApo1[1]->text(), fTId(30144));
    EXPECT_EQ(f->mnuHerrIdiomas->title(), fTId(30156));
    EXPECT_EQ(fIdiomaRotulado(f), 3);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f->mnuHerrIdioma[i]->isChecked(), i == 3) << i;

    // A second language menu (as the scheme window's) marks the choice on this one too.
    QWidget otra;
    QMenu* menuEsquema = fCrearMenuIdiomas(&otra, [](int) {});
    ASSERT_TRUE(fElegirIdiomaEsquema(menuEsquema, 2));
    EXPECT_EQ(gIdiomaAplicado, 3);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f->mnuHerrIdioma[i]->isChecked(), i == 2) << i;
    EXPECT_EQ(fIdiomaMarcado(f->mnuHerrIdiomas), 2);

    // The language changed without the main window's captions (a case whose drawing
    // section switched it was not opened): showing the window brings them up to date.
    EXPECT_EQ(f->windowTitle(), fTId(30100));
    f->hide();
    f->show();
    EXPECT_EQ(f->windowTitle(), fTId(20100));
    EXPECT_EQ(f->mnuAyuda->title(), fTId(20500));
    // Choosing English from this menu now changes nothing.
    f->setWindowTitle("sin cambiar");
    f->mnuHerrIdioma[2]->trigger();
    EXPECT_EQ(f->windowTitle(), "sin cambiar");
    // Nor do the disabled languages.
    f->mnuHerrIdioma_Click(5);
    EXPECT_EQ(gIdioma, 2);
    pCerrar(f);
}

TEST_F(PruebaIdiomasMain, ListasYPanelesDeEstadoSinElMarcadorEnOtroIdioma) {
    frmMain* f = fIniciar();
    // The action list as the scheme window fills it, and a simulation case.
    for (const char* a : {"Nudos", "Líneas", "Selecc.", "Zoom"}) f->CBaccion->addItem(QString::fromUtf8(a));
    f->OBsim->setChecked(true);

    f->mnuHerrIdioma[2]->trigger();
    const QStringList acciones{"Nodes", "Lines", "Select", "Zoom"};
    ASSERT_EQ(f->CBaccion->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f->CBaccion->itemText(i), acciones[i]) << i;
    EXPECT_EQ(f->fPanel(1)->text(), "Simulation");
    EXPECT_EQ(f->fPanel(2)->text(), " Position : x=    ; y=            ");
    EXPECT_EQ(f->frAccion->title(), fTId(20532));
    EXPECT_EQ(f->OBsim->text(), fTId(20161));
    // The main tool bar's tool tips keep the marker, as their menu entries.
    EXPECT_EQ(f->fBoton(2)->toolTip(), fTId(20102));
    EXPECT_EQ(f->fBoton(2)->toolTip(), "&Open");
    EXPECT_EQ(f->fBoton(8)->toolTip(), fTId(20277));
    ASSERT_EQ(f->cbClaseCalculo->count(), 8);
    EXPECT_EQ(f->cbClaseCalculo->itemText(0), fTId(20540));
    EXPECT_EQ(f->cbClaseCalculo->itemText(7), fTId(20547));

    // An optimisation case in Portuguese.
    f->OBopti->setChecked(true);
    f->mnuHerrIdioma[3]->trigger();
    EXPECT_EQ(f->fPanel(1)->text(), fTId(30162).mid(1));
    EXPECT_EQ(f->CBaccion->itemText(0), fTId(30533).mid(1));
    pCerrar(f);
}

// The status bar's hint follows the language, the selected element's name kept; a
// panel written since by something else is left as it is.
TEST_F(PruebaIdiomasMain, LaIndicacionDelPanelSigueAlIdioma) {
    frmMain* f = fIniciar();
    for (const char* a : {"Nudos", "Líneas", "Selecc.", "Zoom"}) f->CBaccion->addItem(QString::fromUtf8(a));
    f->CBaccion->setCurrentIndex(2);
    CBaccion_Click(*f);
    EXPECT_EQ(f->fPanel(3)->text(), fTId(11779));
    f->mnuHerrIdioma[2]->trigger();
    EXPECT_EQ(f->fPanel(3)->text(), fTId(21779));

    pFijarLmensajes(*f, "Embalse 1");
    EXPECT_EQ(f->fPanel(3)->text(), fTId(21559) + "Embalse 1");
    f->mnuHerrIdioma[3]->trigger();
    EXPECT_EQ(f->fPanel(3)->text(), fTId(31559) + "Embalse 1");

    f->fPanel(3)->clear();
    f->mnuHerrIdioma[1]->trigger();
    EXPECT_EQ(f->fPanel(3)->text(), "");
    pCerrar(f);
}

TEST_F(PruebaIdiomasMain, DialogosTrasCerrarUnCasoSalenEnElIdiomaActual) {
    frmMain* f = fIniciar();
    // Dialogs kept by the main window, first shown in Spanish.
    frmPaths& paths = f->fFrmPaths();
    frmSimOpti& simOpti = f->fFrmSimOpti();
    paths.show();
    paths.hide();
    EXPECT_EQ(paths.CBaceptar->text(), fT(3));

    f->mnuHerrIdioma[2]->trigger();
    // A closed case leaves the marker at the current language.
    gIdiomaAplicado = gIdioma;

    paths.show();
    EXPECT_EQ(paths.CBaceptar->text(), fTId(20003));
    EXPECT_EQ(paths.windowTitle(), QString("  " + fTId(20138)).remove(QChar(u'&')));
    paths.hide();
    simOpti.show();
    EXPECT_EQ(simOpti.Lelija->text(), fTId(20024));
    simOpti.hide();

    // Dialogs created now.
    frmAvisoResul aviso;
    aviso.show();
    EXPECT_EQ(aviso.CBsim->text(), fTId(20015));
    EXPECT_EQ(aviso.windowTitle(), fTId(21351) + "  ");
    aviso.hide();
    frmAboutVelk acerca;
    acerca.show();
    EXPECT_EQ(acerca.cmdOK->text(), fTId(20019));
    acerca.hide();

    // Back to Spanish: the dialog that already exists follows at its next showing.
    f->mnuHerrIdioma[1]->trigger();
    gIdiomaAplicado = gIdioma;
    aviso.show();
    EXPECT_EQ(aviso.CBsim->text(), fT(15));
    aviso.hide();
    pCerrar(f);
}

TEST_F(PruebaIdiomasMain, ConversionDeAportacionesDesdeElMenuDeHerramientas) {
    frmMain* f = fIniciar();
    // The chooser is cancelled: nothing is converted, and no options dialog is shown first.
    f->mnuHerrConvertirApo1[1]->trigger();
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, fTexto(1729));
    f->mnuHerrConvertirApo1[2]->trigger();
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 2u);
    EXPECT_EQ(interaccion.pedidosArchivo[1].titulo.rfind(fTexto(1730), 0), 0u);
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(qobject_cast<frmConvertirApo*>(w) && w->isVisible());
    EXPECT_TRUE(interaccion.mostrados.empty());
    pCerrar(f);
}

}  // namespace
}  // namespace velk::prueba
