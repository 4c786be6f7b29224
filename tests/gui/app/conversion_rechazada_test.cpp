// A conversion that its save refuses gives the windows the case back: the
// demonstration case with a conduit whose line is not drawn and a type-2 conduit
// beside "Canal Alto", which the design check of the converted case refuses (two
// type-1 conduits between the same nodes), converted from the scheme window's menu
// into a folder of its own.

#include <gtest/gtest.h>

#include <QAction>
#include <QRadioButton>

#include <filesystem>
#include <string>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/edicion_util.h"
#include "gui/app/abrir.h"
#include "gui/app/frmMain.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/caso_demostracion.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class ConversionRechazada : public PruebaApp {
protected:
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        PruebaApp::TearDown();
    }
};

TEST_F(ConversionRechazada, LaVentanaVuelveAlCasoComoEstaba) {
    // "Río Bajo" without its drawn line, kept by the conversion with the final node
    // its 0 names.
    const fs::path caso = carpeta / "cuenca";
    pCopiarCasoDemostracion(caso);
    pQuitarLineaDibujada(caso / "Cuenca.rhs", "Río Bajo");
    frmMain* f = fIniciar("", [](frmMain& m) {
        pConectarShell(m);
        pConectarArchivoEsquema();
    });
    interaccion.archivos.push_back((caso / "Cuenca.rhs").string());
    f->mnuArchAbrir->trigger();
    auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    {
        // The new conduit's record written as its dialog's "Aceptar" would.
        DialogoDePrueba sinDialogo(1, 2, 0, [](ElementoNuevo& n) {
            pEscribirRegistroNuevo(n);
            return true;
        });
        ASSERT_EQ(fTrazarLineaPrueba(fNudoDeEtiqueta("Embalse La Peña"), fNudoDeEtiqueta("Confluencia"), 2),
                  ResultadoLinea::Completada);
    }
    const long nudos = gNumNudosDibujo, lineas = gNumLineasDibujo;
    ASSERT_GT(gNumNudosPorClase[3], 0);
    const QString titulo = e->windowTitle(), convertir = e->mnuConvertir->text();
    fs::create_directories(carpeta / "opti");
    interaccion.pLimpiar();
    interaccion.archivos.push_back((carpeta / "opti/Cuenca.rho").string());
    e->mnuConvertir->trigger();

    // The simulation case, its plant and every line drawn, under its own file.
    EXPECT_EQ(gModo, "Sim");
    EXPECT_TRUE(f->OBsim->isChecked());
    EXPECT_EQ(e->mnuConvertir->text(), convertir);
    EXPECT_EQ(gTipoEsquema, "rhs");
    EXPECT_EQ(gNumNudosDibujo, nudos);
    EXPECT_EQ(gNumLineasDibujo, lineas);
    EXPECT_EQ(e->windowTitle(), titulo);
    EXPECT_TRUE(fs::is_empty(carpeta / "opti"));
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto,
              fTexto(3643) + "\n" + fTextoCon(3572, {(carpeta / "cuenca/ControlVelk.txt").string()}));
}

}  // namespace
}  // namespace velk::prueba
