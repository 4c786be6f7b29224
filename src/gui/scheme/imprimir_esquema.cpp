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
#include "core/scheme/dibujo.h"
#include "gui/base/interaccion_qt.h"

namespace velk {

namespace {

void pNoSePudo() { fMensaje(fTexto(1400), Botones::Aceptar, Icono::Exclamacion, fTexto(1350)); }

// The number size on paper while printing, put back however the printing ends.
class TamNumerosImpresion {
public:
    explicit TamNumerosImpresion(double& tam) : tam_(tam), antes_(tam) { tam_ = tam_ / 27.0 * 6.0; }
    ~TamNumerosImpresion() { tam_ = antes_; }

private:
    double& tam_;
    double antes_;
};

std::function<bool()>& fHayImpresoraFijada() {
    static std::function<bool()> hay;
    return hay;
}

bool fHayImpresora() {
    if (fHayImpresoraFijada()) return fHayImpresoraFijada()();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

std::string fPdfPropuesto() {
    if (gArchFisico.empty()) return "esquema.pdf";
    return std::filesystem::path(gArchFisico).stem().string() + ".pdf";
}

}  // namespace

ResultadoImprimir fImprimirEn(QPrinter& impresora, const PintarImpresion& pintar, double& tamNroSimbolo) {
    TamNumerosImpresion tam(tamNroSimbolo);
    QPainter painter;
    if (!painter.begin(&impresora)) {
        pNoSePudo();
        return ResultadoImprimir::Fallido;
    }
    try {
        const QRect area = painter.viewport();
        pintar(painter, area.width(), area.height());
    } catch (const std::exception&) {
        painter.end();
        pNoSePudo();
        return ResultadoImprimir::Fallido;
    }
    if (!painter.end()) {
        pNoSePudo();
        return ResultadoImprimir::Fallido;
    }
    return ResultadoImprimir::Impreso;
}

ResultadoImprimir fImprimirEnPdf(const std::string& ruta, const PintarImpresion& pintar, double& tamNroSimbolo) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(QString::fromStdString(ruta));
    return fImprimirEn(impresora, pintar, tamNroSimbolo);
}

ResultadoImprimir fImprimirEsquema(QWidget* padre, const PintarImpresion& pintar, double& tamNroSimbolo) {
    if (!fHayImpresora()) {
        PedidoArchivo pedido;
        pedido.titulo = "Imprimir en un archivo PDF";
        pedido.filtro = "Documento PDF (*.pdf)|*.pdf";
        pedido.carpetaInicial = gCarpetaCaso;
        pedido.nombreInicial = fPdfPropuesto();
        pedido.preguntarSobrescribir = true;
        auto ruta = fInteraccion().fElegirArchivoGuardar(pedido);
        if (!ruta || ruta->empty()) return ResultadoImprimir::Cancelado;
        std::string pdf = *ruta;
        if (std::filesystem::path(pdf).extension().string().empty()) pdf += ".pdf";
        return fImprimirEnPdf(pdf, pintar, tamNroSimbolo);
    }
    (void)padre;  // the chooser is owned by the active window
    if (!fInteraccion().fElegirImpresora()) return ResultadoImprimir::Cancelado;
    return fImprimirEn(fImpresora(), pintar, tamNroSimbolo);
}

ResultadoImprimir fImprimirEsquema(QWidget* padre, const PintarImpresion& pintar) {
    return fImprimirEsquema(padre, pintar, gTamNroSimbolo);
}

void pUsarHayImpresora(std::function<bool()> hay) { fHayImpresoraFijada() = std::move(hay); }

}  // namespace velk
