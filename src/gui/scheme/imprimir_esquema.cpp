/*
 * Prints the scheme through a painting callback, onto the program's printer or into a PDF file
 * when no printer is found. The command picks the route and asks the user. Both routes end in the
 * same painting step, which opens the painter, passes the callback the size of the viewport, and
 * reports a failure with one message and Fallido. A cancelled chooser returns Cancelado before any
 * painter is opened.
 */
#include "gui/scheme/imprimir_esquema.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>
#include <filesystem>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "gui/base/interaccion_qt.h"

namespace velk {

namespace {

void pNoSePudo() { fMensaje(fTexto(1400), Botones::Aceptar, Icono::Exclamacion, fTexto(1350)); }

// Built on first use and shared by the setter and the check. While it holds an empty function,
// Qt's list of printers decides.
std::function<bool()>& fHayImpresoraFijada() {
    static std::function<bool()> hay;
    return hay;
}

bool fHayImpresora() {
    if (fHayImpresoraFijada()) return fHayImpresoraFijada()();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

// Only the name is proposed, since the folder goes separately in the request: "/casos/rio.dat"
// gives "rio.pdf".
std::string fPdfPropuesto() {
    if (gArchFisico.empty()) return "esquema.pdf";
    return std::filesystem::path(gArchFisico).stem().string() + ".pdf";
}

}  // namespace

ResultadoImprimir fImprimirEn(QPrinter& impresora, const PintarImpresion& pintar) {
    QPainter painter;
    if (!painter.begin(&impresora)) {
        pNoSePudo();
        return ResultadoImprimir::Fallido;
    }
    try {
        const QRect area = painter.viewport();
        pintar(painter, area.width(), area.height());
    } catch (const std::exception&) {
        // Ended before the message, so the device is not held open while the user reads it.
        painter.end();
        pNoSePudo();
        return ResultadoImprimir::Fallido;
    }
    // Ended by hand because the destructor would discard the result, and a job that fails on
    // closing would count as printed.
    if (!painter.end()) {
        pNoSePudo();
        return ResultadoImprimir::Fallido;
    }
    return ResultadoImprimir::Impreso;
}

ResultadoImprimir fImprimirEnPdf(const std::string& ruta, const PintarImpresion& pintar) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QString::fromStdString(ruta));
    // A margin as a printer leaves one: nothing is drawn at the edge of the sheet.
    impresora.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    return fImprimirEn(impresora, pintar);
}

ResultadoImprimir fImprimirEsquema(QWidget* padre, const PintarImpresion& pintar) {
    if (!fHayImpresora()) {
        PedidoArchivo pedido;
        pedido.titulo = fTexto(1850);
        pedido.filtro = fTexto(1851);
        pedido.carpetaInicial = gCarpetaCaso;
        pedido.nombreInicial = fPdfPropuesto();
        pedido.preguntarSobrescribir = true;
        auto ruta = fInteraccion().fElegirArchivoGuardar(pedido);
        if (!ruta || ruta->empty()) return ResultadoImprimir::Cancelado;
        std::string pdf = *ruta;
        if (std::filesystem::path(pdf).extension().string().empty()) pdf += ".pdf";
        return fImprimirEnPdf(pdf, pintar);
    }
    (void)padre;  // the chooser is owned by the active window
    if (!fInteraccion().fElegirImpresora()) return ResultadoImprimir::Cancelado;
    return fImprimirEn(fImpresora(), pintar);
}


void pUsarHayImpresora(std::function<bool()> hay) { fHayImpresoraFijada() = std::move(hay); }

}  // namespace velk
