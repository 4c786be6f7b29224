#include "gui/scheme/dialogos_esquema.h"

#include <QAction>

#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/scheme/frmImagenes.h"
#include "gui/scheme/frmOpcionesDibujo.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/frmRenumerar.h"

namespace velk {
namespace {

void pRedibujarEsquema() {
    if (gFrmOrugc) gFrmOrugc->pDibujarEsquema();
}

// The dialogs stay loaded between openings: their redraw is connected once.
template <class D>
void pMostrar(D& dialogo) {
    if (!dialogo.property("velkRedibuja").toBool()) {
        dialogo.setProperty("velkRedibuja", true);
        QObject::connect(&dialogo, &D::esquemaCambiado, &dialogo, pRedibujarEsquema);
    }
    dialogo.exec();
}

}  // namespace

void pMostrarRenumerar(QWidget* padre) {
    // Renumbering reservoirs or nodes can change the drawing indexes of network nodes:
    // the selection handles go.
    auto& dialogo = fFrmReordenarElem(padre);
    QObject::connect(
        &dialogo, &frmReordenarElem::esquemaCambiado, &dialogo,
        [] {
            if (auto* w = dynamic_cast<frmOrugc*>(gFrmOrugc)) w->pOcultarMarcas();
        },
        Qt::SingleShotConnection);
    pMostrar(dialogo);
}
void pMostrarOpEsquema(QWidget* padre) { pMostrar(fFrmOpEsquema(padre)); }
void pMostrarImagen(QWidget* padre) { pMostrar(fFrmImagen(padre)); }

void pConectarDialogosEsquema(frmMain& principal) {
    principal.ganchos.pMostrarOpEsquema = [&principal] { pMostrarOpEsquema(&principal); };
    principal.ganchos.pMostrarImagen = [&principal] { pMostrarImagen(&principal); };
    frmOrugc::ganchos.alCargar.push_back([](frmOrugc& w) {
        // Once per window, however often the program's parts are connected.
        if (w.mnuHerrRenumerar->property("velkConectado").toBool()) return;
        w.mnuHerrRenumerar->setProperty("velkConectado", true);
        QObject::connect(w.mnuHerrRenumerar, &QAction::triggered, &w, [&w] { pMostrarRenumerar(&w); });
    });
}

}  // namespace velk
