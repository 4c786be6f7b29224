#pragma once
// The export commands' tests: the program started with its parts connected and the
// demonstration case opened in the scheme window.

#include <QAction>
#include <filesystem>
#include <string>

#include "core/session/caso_demostracion.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/frmOrugc.h"

namespace velk::prueba {

class PruebaExportacion : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
    }
    void TearDown() override {
        frmOrugc::ganchos = {};
        PruebaApp::TearDown();
    }
    // The demonstration case opened in the scheme window.
    frmOrugc* fAbrirDemostracion() {
        caso = (carpeta / "caso").string() + "/";
        std::filesystem::create_directories(caso);
        EXPECT_TRUE(fGuardarCasoDemostracion(caso));
        f = fIniciar("", [](frmMain& m) { pConectarShell(m); });
        interaccion.archivos.push_back(caso + "Cuenca.rhs");
        f->mnuArchAbrir->trigger();
        interaccion.pLimpiar();
        return dynamic_cast<frmOrugc*>(gFrmOrugc);
    }

    std::string caso;
    frmMain* f = nullptr;
};

}  // namespace velk::prueba
