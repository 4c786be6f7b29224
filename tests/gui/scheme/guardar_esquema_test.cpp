// The scheme window's file commands: save, view, print and the menu states.

#include <gtest/gtest.h>

#include <tuple>

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <filesystem>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/caso_demostracion.h"
#include "core/session/escribir_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "gui/scheme/imprimir_esquema.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class PruebaGuardarEsquema : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
    }
    void TearDown() override {
        frmOrugc::ganchos = {};
        pUsarAplicadorMenus({});
        PruebaApp::TearDown();
    }
    // A case on disk whose drawing and records agree, opened in the scheme window.
    frmOrugc* fAbrirCasoEnVentana() {
        const std::string caso = (carpeta / "caso").string() + "/";
        fs::create_directories(caso);
        pConstruirCasoDemostracion(caso);
        // Only the lines from the return symbols are return lines.
        std::int16_t n = 0;
        for (long i = 1; i <= gNumLineasDibujo; ++i)
            if (gClaseLinea[i] == 6) {
                if (gClaseNudo[gMzInciLineasDibujo(1, i)] == 6)
                    gNroLineaEnClase[i] = ++n;
                else
                    gClaseLinea[i] = 21;
            }
        EXPECT_TRUE(fEscribirArchivosCasoComo(caso + "Cuenca.rhs").exito);
        f = fIniciar("", [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        interaccion.archivos.push_back(caso + "Cuenca.rhs");
        f->mnuArchAbrir->trigger();
        interaccion.pLimpiar();
        return dynamic_cast<frmOrugc*>(gFrmOrugc);
    }
    frmMain* f = nullptr;
};

TEST_F(PruebaGuardarEsquema, GuardarVerEImprimirDesdeLaVentana) {
    frmOrugc* e = fAbrirCasoEnVentana();
    ASSERT_NE(e, nullptr);
    gModificado = -1;
    e->mnuArchGuardar->trigger();
    EXPECT_EQ(gModificado, 0);
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, "El sistema se guardó exitosamente !!");
    EXPECT_TRUE(e->windowTitle().startsWith("Caso: "));
    // The menu states follow the files on disk.
    EXPECT_TRUE(e->mnuArchVer->isEnabled());
    EXPECT_TRUE(e->mnuVerArchDatos[0]->isEnabled());
    EXPECT_FALSE(e->mnuVerArchResultados[1]->isEnabled());

    e->mnuArchVer->trigger();
    ASSERT_FALSE(lanzador.pedidos.empty());
    EXPECT_EQ(lanzador.pedidos.back(), "ruta " + gArchFisico);

    // With no printer installed: a PDF file.
    pUsarHayImpresora([] { return false; });
    const std::string pdf = (carpeta / "caso" / "Cuenca.pdf").string();
    interaccion.archivos.push_back(pdf);
    const double tamNro = gTamNroSimbolo;
    e->mnuArchImprimir->trigger();
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(pdf, bytes));
    EXPECT_EQ(bytes.substr(0, 4), "%PDF");
    EXPECT_DOUBLE_EQ(gTamNroSimbolo, tamNro);
    // A cancelled chooser prints nothing and says nothing.
    interaccion.pLimpiar();
    e->mnuArchImprimir->trigger();
    EXPECT_TRUE(interaccion.mostrados.empty());
    // The chooser speaks the planner's language.
    for (const auto& [idioma, titulo, filtro] :
         {std::tuple{1, "Imprimir en un archivo PDF", "Documento PDF (*.pdf)|*.pdf"},
          std::tuple{2, "Print to a PDF file", "PDF document (*.pdf)|*.pdf"}}) {
        gIdioma = static_cast<std::int16_t>(idioma);
        interaccion.pLimpiar();
        e->mnuArchImprimir->trigger();
        ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
        EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, titulo);
        EXPECT_EQ(interaccion.pedidosArchivo[0].filtro, filtro);
    }
    gIdioma = 1;
    // With a printer: its chooser, cancelled, the same.
    pUsarHayImpresora([] { return true; });
    interaccion.pLimpiar();
    interaccion.impresoras.push_back(false);
    e->mnuArchImprimir->trigger();
    EXPECT_TRUE(interaccion.impresoras.empty());  // the chooser was asked
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(fImprimirEsquema(e, [](QPainter&, double, double) { ADD_FAILURE() << "printed"; }),
              ResultadoImprimir::Cancelado);
    pUsarHayImpresora({});
}

// "Guardar" refused (the risk option on with fewer than 5 series) or failed (a disk
// that fails): the message says why, and no chooser or other dialog opens after it;
// the case stays modified, and once mended it saves.
TEST_F(PruebaGuardarEsquema, UnGuardarRechazadoSoloDiceElPorQue) {
    frmOrugc* e = fAbrirCasoEnVentana();
    ASSERT_NE(e, nullptr);
    gModificado = -1;
    gOpRiesgo = -1;
    gNumSeriesRiesgo = 3;
    e->mnuArchGuardar->trigger();
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Para el análisis de riesgo debe de haber al menos 5 series.  Corrija este dato.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(gModificado, -1);

    gNumSeriesRiesgo = 5;
    gAnioFinRiesgo = gAnioIniRiesgo;
    pUsarFallaRenombrado([](const fs::path&, const fs::path&) { return EIO; });
    interaccion.pLimpiar();
    e->mnuArchGuardar->trigger();
    pUsarFallaRenombrado({});
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(1637), 0), 0u) << interaccion.mostrados[0].texto;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(gModificado, -1);

    interaccion.pLimpiar();
    e->mnuArchGuardar->trigger();
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(interaccion.mostrados.back().texto, "El sistema se guardó exitosamente !!");
}

}  // namespace
}  // namespace velk::prueba
