/*
 * Runs the data exports of the scheme window, with the wait cursor up during the core call that
 * does the work. pConectarExportacionDatos adds a function to the shared list
 * frmOrugc::ganchos.alCargar; given a scheme window, that function ties its menu actions to the
 * exports and to the layer reading. The main window gets the same reading through its own hook.
 */
#include "gui/exchange/exportar_datos.h"

#include <QAction>
#include <QGuiApplication>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/exchange/excel.h"
#include "core/exchange/leer_shp.h"
#include "core/exchange/preparar_av.h"
#include "gui/app/frmMain.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

void pExportarExcel() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool bien = fCrearExcel();
    // Override cursors stack, so this undoes the one set above, and does it before the message so
    // that the dialog does not show the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (bien)
        pMensaje("Archivo Excel creado en la carpeta de trabajo !", Botones::Aceptar, Icono::Informacion,
                 "Operación finalizada");
}

void pExportarAV() {
    if (fMensaje(fTexto(1728), Botones::AceptarCancelar, Icono::Ninguno, fTexto(1354)) != Respuesta::Aceptar) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoAV r = fExportarCapasAV(fCarpetaAV());
    QGuiApplication::restoreOverrideCursor();
    pAvisarCapasAV(r);
}

void pExportarAVact() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    fActualizarAVUsos();
    QGuiApplication::restoreOverrideCursor();
}

void pConectarExportacionDatos(frmMain& f) {
    f.ganchos.pLeerArchSHP = [] { pLeerArchSHP(); };
    frmOrugc::ganchos.alCargar.push_back([](frmOrugc& w) {
        // Once per window, however often the program's parts are connected.
        if (w.mnuExportarExcel->property("velkConectado").toBool()) return;
        // The mark sits on the action itself, so a second entry in the list finds it and returns;
        // otherwise one click would export twice.
        w.mnuExportarExcel->setProperty("velkConectado", true);
        w.mnuExportarExcel->setEnabled(true);
        QObject::connect(w.mnuExportarExcel, &QAction::triggered, &w, [] { pExportarExcel(); });
        w.mnuExportarAV->setEnabled(true);
        QObject::connect(w.mnuExportarAV, &QAction::triggered, &w, [] { pExportarAV(); });
        QObject::connect(w.mnuExportarAVact, &QAction::triggered, &w, [] { pExportarAVact(); });
        QObject::connect(w.mnuImportarAV, &QAction::triggered, &w, [] { pLeerArchSHP(); });
    });
}

}  // namespace velk
