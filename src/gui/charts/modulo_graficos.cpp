#include "gui/charts/modulo_graficos.h"

#include <QCoreApplication>
#include <QWidget>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/charts/modelo_grafico.h"
#include "gui/charts/dibujo_grafico.h"

namespace velk {

namespace {

// The drawing of the core's chart model, which the module's charts draw.
DibujoGrafico fDibujoDelModelo() { return fDibujoDesdeModelo(::velk::MSChart1); }

struct EstadoModulo {
    bool intentado = false;
    const ModuloGraficos* modulo = nullptr;
    std::string error;
    std::string ruta;  // empty: the program's folder
};

EstadoModulo& fEstado() {
    static EstadoModulo e;
    return e;
}

const ModuloGraficos* fIniciado(const ModuloGraficos* m) {
    if (m) m->pFijarModelo(&fDibujoDelModelo);
    return m;
}

// Loads the module from `ruta`: every symbol resolved now (a broken module fails
// here, not at its first call), its symbols kept to itself.
const ModuloGraficos* fCargar(const std::string& ruta, std::string& error) {
    std::error_code ec;
    // Only a file named by its whole path: a bare name would be looked for elsewhere.
    if (!std::filesystem::path(ruta).is_absolute() || !std::filesystem::exists(ruta, ec)) {
        error = fTexto(1557) + ruta;
        return nullptr;
    }
    void* b = dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (b == nullptr) {
        const char* e = dlerror();
        error = e ? e : ruta;
        return nullptr;
    }
    auto entrada = reinterpret_cast<EntradaModuloGraficos>(dlsym(b, kEntradaModuloGraficos));
    const ModuloGraficos* m = entrada ? entrada() : nullptr;
    if (m == nullptr || m->version != kVersionModuloGraficos) {
        error = fTexto(1560) + ruta;  // another build's module, or not one at all
        dlclose(b);
        return nullptr;
    }
    // Kept loaded for the life of the program: its widgets and code stay in use.
    return m;
}

// A chart with nothing to draw it: a blank area of the panel.
class GraficoAusente : public QWidget, public Grafico {
public:
    explicit GraficoAusente(QWidget* padre) : QWidget(padre) {
        setObjectName("MSChart1");
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    QWidget* fWidget() override { return this; }
    GraficoQt* fGraficoQt() override { return nullptr; }
    void pDibujar(const DibujoGrafico& d) override { dibujo_ = d; }
    void pDibujarModelo() override {
        ++dibujos_;
        pDibujar(fDibujoDelModelo());
    }
    void pProgramarRedibujo() override {}
    bool fRedibujoPendiente() const override { return false; }
    int fDibujos() const override { return dibujos_; }
    const DibujoGrafico& fDibujo() const override { return dibujo_; }
    QString fTextoValores() const override { return {}; }
    QPixmap fImagen(int ancho, int alto) override {
        QPixmap p(ancho, alto);
        p.fill(Qt::white);
        return p;
    }
    void pEventos(EventosGrafico) override {}

private:
    DibujoGrafico dibujo_;
    int dibujos_ = 0;
};

}  // namespace

std::string fRutaModuloGraficos() {
    // The folder of the running program, never the current folder nor a search path.
    std::error_code ec;
    std::filesystem::path carpeta = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || carpeta.empty()) carpeta = QCoreApplication::applicationDirPath().toStdString();
    return (carpeta / "libvelk_graficos.so").string();
}

const ModuloGraficos* fModuloGraficos() {
    EstadoModulo& e = fEstado();
    if (!e.intentado) {
        e.intentado = true;
        e.error.clear();
        e.modulo = fIniciado(fCargar(e.ruta.empty() ? fRutaModuloGraficos() : e.ruta, e.error));
    }
    return e.modulo;
}

std::string fErrorModuloGraficos() {
    fModuloGraficos();
    return fEstado().error;
}

const ModuloGraficos* fModuloGraficosAvisando(const std::string& antes) {
    if (const ModuloGraficos* m = fModuloGraficos()) return m;
    fMensaje(antes.empty() ? fErrorModuloGraficos() : antes + "\n\n" + fErrorModuloGraficos(), Botones::Aceptar,
             Icono::Exclamacion, fTexto(1350));
    return nullptr;
}

void pUsarModuloGraficos(const ModuloGraficos* modulo) {
    EstadoModulo& e = fEstado();
    e.intentado = modulo != nullptr;
    e.modulo = fIniciado(modulo);
    e.error.clear();
    e.ruta.clear();
}

void pCargarModuloGraficosDe(const std::string& ruta) {
    EstadoModulo& e = fEstado();
    e = EstadoModulo{};
    e.ruta = ruta;
}

Grafico* fCrearGrafico(QWidget* padre) {
    if (const ModuloGraficos* m = fModuloGraficosAvisando()) return m->fCrearGrafico(padre);
    return new GraficoAusente(padre);
}

}  // namespace velk
