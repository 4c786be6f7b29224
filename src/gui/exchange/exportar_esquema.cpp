/*
 * Exports the drawing of the scheme as DXF or EPS. Both commands first settle the path in a
 * global, gArchDxf or gArchEpsEsquema, through the shared chooser, and the core printing call,
 * which takes no argument, comes after. The EPS command also passes through the options dialog,
 * whose outcome comes back in gExito.
 */
#include "gui/exchange/exportar_esquema.h"

#include <QAction>
#include <QGuiApplication>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/eps/esquema_eps.h"
#include "core/exchange/dxf.h"
#include "gui/eps/frmEps.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

bool fPedirArchivoExportar(std::string& ruta, int textoTitulo, const std::string& filtro) {
    PedidoArchivo pedido;
    pedido.titulo = fTexto(textoTitulo);
    pedido.filtro = filtro;
    // A path such as "/casos/a/red.dxf" has a separator, so the chooser opens in its own folder; a
    // bare "red.dxf" has none and opens in gCarpetaCaso.
    const bool conCarpeta = ruta.find_first_of("/\\") != std::string::npos;
    pedido.carpetaInicial = conCarpeta ? fCarpetaDe(ruta) : gCarpetaCaso;
    pedido.nombreInicial = pNombreDeRuta(ruta);
    auto elegido = fInteraccion().fElegirArchivoGuardar(pedido);
    if (!elegido || elegido->empty()) return false;
    // The name as chosen: the filter offers the extension, it does not add it.
    ruta = *elegido;
    // The new path is already in `ruta` here, so it stays there even when the user refuses to
    // replace the file.
    if (!fExisteArchivo(ruta)) return true;
    return fMensaje(fTexto(1612) + "\n" + ruta, Botones::SiNo, Icono::Exclamacion, fTexto(1351)) == Respuesta::Si;
}

void pExportarEsquemaDxf() {
    if (!fPedirArchivoExportar(gArchDxf, 1726, "Archivo dxf (*.dxf)|*.dxf")) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    pImprimirEsqDxf();
    QGuiApplication::restoreOverrideCursor();
}

void pExportarEsquemaEps() {
    if (!fPedirArchivoExportar(gArchEpsEsquema, 1726, "Encapsulated postcript (*.eps)|*.eps")) return;
    // Cleared first because the dialog writes 1 only on acceptance; a 1 left by an earlier command
    // would make a cancelled dialog look accepted.
    gExito = 0;
    frmEps::fInstancia()->exec();
    if (gExito != 1) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    pImprimirEsqEPS();
    QGuiApplication::restoreOverrideCursor();
}

void pConectarExportacion() {
    frmOrugc::ganchos.alCargar.push_back([](frmOrugc& w) {
        // Once per window, however often the program's parts are connected.
        if (w.mnuExportarDXF->property("velkConectado").toBool()) return;
        w.mnuExportarDXF->setProperty("velkConectado", true);
        w.mnuExportarDXF->setEnabled(true);
        QObject::connect(w.mnuExportarDXF, &QAction::triggered, &w, [] { pExportarEsquemaDxf(); });
        w.mnuExportarEPS->setEnabled(true);
        QObject::connect(w.mnuExportarEPS, &QAction::triggered, &w, [] { pExportarEsquemaEps(); });
    });
}

}  // namespace velk
