/*
 * Fills the static hooks of the scheme window so that saving, printing and viewing reach the file
 * commands. Each save hook wraps the window it receives in callbacks that set its mode and title
 * and redraw it. Menu states are applied to the windows that exist when a state arrives.
 */
#include <QAction>
#include <QPainter>
#include <QString>

#include "gui/app/frmMain.h"
#include "gui/app/panel_elementos.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "gui/scheme/imprimir_esquema.h"
#include "gui/scheme/superficie.h"

namespace velk {

// The callbacks hold the window by reference, so they must not outlive it. fDefinicionesGenerales
// stays empty, which makes fServiciosGuardarVentanas supply frmGeneral.
VentanasGuardar fVentanasDe(frmOrugc& ventana) {
    VentanasGuardar v;
    v.pSeleccionarModo = [&ventana](const std::string& modo) { ventana.pFijarModo(modo == "Opti"); };
    v.pPonerTitulo = [&ventana](const std::string& titulo) { ventana.setWindowTitle(QString::fromStdString(titulo)); };
    v.pHistorialCambiado = [] {
        if (gFrmMain) gFrmMain->pCargarHistorial();
    };
    v.pRedibujarEsquema = [&ventana] {
        ventana.pDibujarEsquema();
        if (gFrmMain) pRellenarListasElementosMain(*gFrmMain);
    };
    return v;
}

namespace {

void pConectarMenus(frmOrugc& ventana) {
    QObject::connect(ventana.mnuArchVer, &QAction::triggered, &ventana, [] { pVerArchivoEsquema(); });
}

}  // namespace

void pConectarArchivoEsquema() {
    frmOrugc::ganchos.fGuardar = [](frmOrugc& v) { return fGuardarEsquema(fVentanasDe(v)); };
    frmOrugc::ganchos.fGuardarComo = [](frmOrugc& v) { return fGuardarComoEsquema(fVentanasDe(v)); };
    frmOrugc::ganchos.pImprimir = [](frmOrugc& v) {
        fImprimirEsquema(&v, [&v](QPainter& p, double ancho, double alto) { v.Picture1->pImprimir(p, ancho, alto); });
    };
    // Once, however often the program connects its windows.
    bool conectado = false;
    // A std::function cannot be compared directly, so its stored function pointer is.
    for (const auto& f : frmOrugc::ganchos.alCargar)
        if (auto* p = f.target<void (*)(frmOrugc&)>(); p && *p == &pConectarMenus) conectado = true;
    if (!conectado) frmOrugc::ganchos.alCargar.push_back(&pConectarMenus);
    pUsarAplicadorMenus([](const EstadoMenus& estado) {
        pAplicarEstadoMenus(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr, gFrmMain, estado);
    });
}

}  // namespace velk
