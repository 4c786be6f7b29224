#include "gui/scheme/imprimir_esquema.h"

#include <filesystem>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"

namespace velk {

namespace {

void pNoSePudo() { fMensaje(fTexto(1400), Botones::Aceptar, Icono::Exclamacion, fTexto(1350)); }

std::function<bool()>& fHayImpresoraFijada() {
    static std::function<bool()> hay;
    return hay;
}

bool fHayImpresora(const ModuloGraficos& m) {
    if (fHayImpresoraFijada()) return fHayImpresoraFijada()();
    return m.fHayImpresora();
}

ResultadoImprimir fResultado(bool impreso) {
    if (impreso) return ResultadoImprimir::Impreso;
    pNoSePudo();
    return ResultadoImprimir::Fallido;
}

std::string fPdfPropuesto() {
    if (gArchFisico.empty()) return "esquema.pdf";
    return std::filesystem::path(gArchFisico).stem().string() + ".pdf";
}

}  // namespace

ResultadoImprimir fImprimirEnPdf(const std::string& ruta, const PintarImpresion& pintar) {
    const ModuloGraficos* m = fModuloGraficosAvisando(fTexto(1400));
    if (!m) return ResultadoImprimir::Fallido;
    return fResultado(m->fImprimirPdf(ruta, pintar));
}

ResultadoImprimir fImprimirEsquema(QWidget* padre, const PintarImpresion& pintar) {
    const ModuloGraficos* m = fModuloGraficosAvisando(fTexto(1400));
    if (!m) return ResultadoImprimir::Fallido;
    if (!fHayImpresora(*m)) {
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
        return fResultado(m->fImprimirPdf(pdf, pintar));
    }
    (void)padre;  // the chooser is owned by the active window
    if (!fInteraccion().fElegirImpresora()) return ResultadoImprimir::Cancelado;
    return fResultado(m->fImprimir(pintar));
}


void pUsarHayImpresora(std::function<bool()> hay) { fHayImpresoraFijada() = std::move(hay); }

}  // namespace velk
