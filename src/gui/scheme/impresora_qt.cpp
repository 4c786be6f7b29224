// Printing, part of the charts module (gui/charts/modulo_graficos.h): the program's
// printer, the print chooser, and a page painted onto the printer or into a PDF file.

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>

#include "gui/scheme/impresora_qt.h"

namespace velk {

QPrinter& fImpresora() {
    static QPrinter impresora(QPrinter::HighResolution);
    return impresora;
}

bool fHayImpresoraQt() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool fElegirImpresoraQt(QWidget* padre) {
    QPrintDialog dialogo(&fImpresora(), padre);
    return dialogo.exec() == QDialog::Accepted;
}

bool fImprimirEn(QPrinter& impresora, const PintarImpresion& pintar) {
    QPainter painter;
    if (!painter.begin(&impresora)) return false;
    try {
        const QRect area = painter.viewport();
        pintar(painter, area.width(), area.height());
    } catch (const std::exception&) {
        painter.end();
        return false;
    }
    return painter.end();
}

bool fImprimirEnImpresora(const PintarImpresion& pintar) { return fImprimirEn(fImpresora(), pintar); }

bool fImprimirEnPdfQt(const std::string& ruta, const PintarImpresion& pintar) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QString::fromStdString(ruta));
    // A margin as a printer leaves one: nothing is drawn at the edge of the sheet.
    impresora.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    return fImprimirEn(impresora, pintar);
}

}  // namespace velk
