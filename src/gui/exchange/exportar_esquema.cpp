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

std::string fConExtensionFiltro(const std::string& ruta, const std::string& filtro) {
    // The first pattern of the filter, "*.x", gives the extension.
    const auto barra = filtro.find('|');
    if (barra == std::string::npos) return ruta;
    std::string patron = filtro.substr(barra + 1);
    patron = patron.substr(0, patron.find_first_of("|;"));
    if (patron.size() < 3 || patron.compare(0, 2, "*.") != 0 || patron.find('*', 1) != std::string::npos) return ruta;
    const std::string nombre = pNombreDeRuta(ruta);
    if (nombre.empty() || nombre.find('.') != std::string::npos) return ruta;
    return ruta + patron.substr(1);
}

bool fPedirArchivoExportar(std::string& ruta, int textoTitulo, const std::string& filtro) {
    PedidoArchivo pedido;
    pedido.titulo = fTexto(textoTitulo);
    pedido.filtro = filtro;
    const bool conCarpeta = ruta.find_first_of("/\\") != std::string::npos;
    pedido.carpetaInicial = conCarpeta ? fCarpetaDe(ruta) : gCarpetaCaso;
    pedido.nombreInicial = pNombreDeRuta(ruta);
    auto elegido = fInteraccion().fElegirArchivoGuardar(pedido);
    if (!elegido || elegido->empty()) return false;
    ruta = fConExtensionFiltro(*elegido, filtro);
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
