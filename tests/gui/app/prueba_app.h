#pragma once
// Window tests of the application shell: the configuration folder, the program
// folder and the launcher all stay inside the test's own folder.

#include <functional>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/runs/ejecutar.h"
#include "core/scheme/nombres_arch.h"
#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/scheme/frmOrugc.h"
#include "support/fixture.h"

namespace velk::prueba {

class PruebaApp : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        // As the program starts: no window captioned yet, no menu states handed on.
        gIdiomaAplicado = 0;
        pUsarAplicadorMenus({});
        gFrmOrugc = nullptr;
        programa = (carpeta / "programa").string();
        config = (carpeta / "config").string();
        std::filesystem::create_directories(programa);
        std::filesystem::create_directories(config);
        pArmarRutasPrograma(programa, config);
        pUsarLanzador(&lanzador);
    }
    void TearDown() override {
        QList<QPointer<frmMain>> abiertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmMain*>(w)) abiertas << f;
        for (auto& f : abiertas) delete f.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gFrmOrugc = nullptr;
        pUsarLanzador(nullptr);
        pUsarAplicadorMenus({});
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    // Starts the program as the entry does.
    frmMain* fIniciar(const std::string& linea = "", const std::function<void(frmMain&)>& conectar = {}) {
        return pIniciarPrograma(programa, config, linea, conectar);
    }
    // Copies the demonstration case into `caso`, starts the program connected by
    // `conectar`, takes the model stand-ins from the build and opens the case through
    // "Abrir"; answers the scheme window (null when it did not open).
    frmOrugc* fAbrirDemostracion(const std::filesystem::path& caso, frmMain*& f,
                                 const std::function<void(frmMain&)>& conectar) {
        pCopiarCasoDemostracion(caso);
        f = fIniciar("", conectar);
        gCarpetaModelos = VELK_PROGRAM_DIR;
        interaccion.archivos.push_back((caso / "Cuenca.rhs").string());
        f->mnuArchAbrir->trigger();
        return dynamic_cast<frmOrugc*>(gFrmOrugc);
    }
    // Closes the main window and lets it go.
    static void pCerrar(frmMain* f) {
        QPointer<frmMain> p(f);
        f->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(p.isNull());
    }
    // Runs `accion` once the next modal dialog is showing.
    static void pAlMostrarse(std::function<void()> accion) { QTimer::singleShot(0, std::move(accion)); }

    std::string programa, config;
    LanzadorGrabador lanzador;
};

// A scheme window that only records what it was asked.
class EsquemaFalso : public VentanaEsquema {
public:
    QWidget* fWidget() override { return &ventana; }
    void mnuImportarATsim_Click(const std::string&) override { ++importaciones; }
    void mnuImportarATopti_Click(const std::string&) override { ++importaciones; }
    bool fBarraBusquedaMarcada() const override { return busqueda; }
    void pMarcarBarraBusqueda(bool m) override { busqueda = m; }
    bool fBarraGraficoMarcada() const override { return grafico; }
    void pMarcarBarraGrafico(bool m) override { grafico = m; }
    // When set, the captions run it (it fills the main window's class list).
    void pNombresIdiomaFRMd() override {
        if (alRotular) alRotular();
    }
    bool fLlenaClasesMain() const override { return static_cast<bool>(alRotular); }
    bool fCerrar() override {
        ++cierres;
        gNumDocumentos = static_cast<std::int16_t>(gNumDocumentos - 1);
        gFrmOrugc = nullptr;
        ventana.setParent(nullptr);
        return true;
    }
    QWidget ventana;
    int importaciones = 0;
    int cierres = 0;
    bool busqueda = false;
    bool grafico = false;
    std::function<void()> alRotular;
};

inline QString fT(int n) { return QString::fromStdString(fTexto(n)); }

}  // namespace velk::prueba
