// Captions of the main window in the current language.

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/app/aplicacion.h"
#include "core/base/textos.h"
#include "core/economics/valor_recurso.h"
#include "gui/app/frmMain.h"
#include "gui/app/panel_elementos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/rotulos.h"
#include "gui/charts/panel_grafico_qt.h"

namespace velk {
namespace {

QString fT(int n) { return QString::fromStdString(fTexto(n)); }
// A text for a list item or a status bar panel: its first character (the hot-key
// marker) is dropped.
QString fTSinMarca(int n) { return fT(n).mid(1); }
// A tool tip: the text without its keyboard marker.
QString fAyuda(int n) { return fSinMarcador(fT(n)); }
// A main tool bar button's tool tip: its menu entry's text as it stands, marker and all.
void pAyudaBoton(frmMain& f, int boton, int n) { f.fBoton(boton)->setToolTip(fT(n)); }

}  // namespace

void pNombresIdiomaMDI(frmMain& f, bool conCaso) {
    f.pCargarHistorial();
    f.setWindowTitle(fT(100));

    // File, tools and help menus.
    f.mnuArchNuevo->setText(fT(128));
    f.mnuArchivo->setTitle(fT(101));
    f.mnuArchAbrir->setText(fT(102));
    f.mnuImportar->setTitle(fT(108));
    f.mnuImportarATsim->setText(fT(109));
    f.mnuImportarATopti->setText(fT(110));
    f.mnuImportarAV->setText(fT(111));
    f.mnuArchSalir->setText(fT(127));
    f.mnuHerr->setTitle(fT(150));
    f.mnuHerrIdiomas->setTitle(fT(156));
    f.mnuHerrPaths->setText(fT(138));
    f.mnuHerrConvertirApo->setTitle(fT(147));
    f.mnuHerrConvertirApo1[1]->setText(fT(144));
    f.mnuHerrConvertirApo1[2]->setText(fT(145));
    f.mnuAyuda->setTitle(fT(500));
    f.mnuAyudaUso->setText(fT(501));
    f.mnuAyudaAcercaDe->setText(fT(502));
    f.mnuAyudaLicencia->setText(fT(509));
    f.mnuAyudaContenido[1]->setText(fT(505));
    f.mnuAyudaContenido[2]->setText(fT(506));
    f.mnuAyudaContenido[3]->setText(fT(507));
    f.mnuAyudaWeb->setText(fT(508));

    // Panel titles and tool bar frames.
    f.frAccion->setTitle(fT(532));
    f.frModo->setTitle(fT(550));
    f.OBsim->setText(fT(161));
    f.OBopti->setText(fT(162));

    f.fPanel(2)->setText(fT(530) + ": x=    ; y=            ");

    // The action list is filled by the scheme window; its items are re-captioned here.
    for (int i = 0; i <= 3 && i < f.CBaccion->count(); ++i) f.CBaccion->setItemText(i, fTSinMarca(533 + i));

    for (auto [i, n] : {std::pair{1, 128}, {2, 102}, {4, 103}, {5, 107}, {28, 945}, {30, 125}, {32, 126}, {34, 130}})
        pAyudaBoton(f, i, n);

    if (f.OBopti->isChecked()) f.fPanel(1)->setText(fTSinMarca(162));
    if (f.OBsim->isChecked()) f.fPanel(1)->setText(fTSinMarca(161));
    pReindicarPanel(f);

    // Chart panel: its tool bars, toggles captioned by their state, the chosen series.
    pRotularPanelGrafico(f, conCaso);
    f.frMensajes->setTitle(fT(1559));

    f.mnuEdCopiar->setText(fT(21));

    pNombresIdiomaBarras(f);
    pAnotarRotulada(&f);
}

void pNombresIdiomaBarras(frmMain& f) {
    // (A side panel not built yet takes its captions when it is.)
    if (f.fPanelLateralConstruido()) pRotularPanelLateral(f);
    // (A chart panel not built yet takes its captions when it is.)
    if (f.fPanelGraficoConstruido()) f.LBarraGrafico->setText(fT(520));
    for (auto [i, n] : {std::pair{7, 274}, {8, 277}, {9, 276}, {10, 275}, {11, 278}, {12, 279}, {14, 159}, {15, 154},
                        {17, 153}, {19, 135}, {21, 155}, {23, 151}, {25, 272}, {26, 289}})
        pAyudaBoton(f, i, n);
    f.pAjustarAnchoPanelLateral();
}

void pRotularPanelLateral(frmMain& f) {
    // Panel titles.
    f.LBarraHerr->setText(fT(81));
    f.LBarraVMR->setText(fT(82));

    // Resource-value panel.
    f.LelemVMR[0]->setText(fT(1135));
    f.LelemVMR[1]->setText(fT(1132));
    f.LelemVMR[2]->setText(fT(1130));
    f.fraVMR->setTitle(fT(1133));
    f.CBfinalVMR->setText(fT(1134));
    f.cbClaseCalculo->clear();
    for (int n = 540; n <= 547; ++n) f.cbClaseCalculo->addItem(fT(n));
    f.cbClaseCalculo->setCurrentIndex(fPosicionDeClaseVMR(gClaseCalculoVMR));  // the chosen class stays
    f.tbNodosSel->setToolTip(fAyuda(1750));
    f.tbDelta->setToolTip(fAyuda(1751));
    f.CBfinalVMR->setToolTip(fAyuda(1752));

    // Element selection.
    f.LtipoEle->setText(fT(756).trimmed());
    f.frEleOrden->setTitle(fT(1122));
    f.OBeleOrden[0]->setText(fT(1123));
    f.OBeleOrden[1]->setText(fT(1124));
    f.frSeleccionar->setTitle(fT(531));
    f.Lelemento->setText(fT(754));
    f.CBactualizarListaElem->setText(fT(755));
    f.cbIrAlElem->setText(fT(749));
}

}  // namespace velk
