// The scheme window's DXF and EPS commands: chooser, names, overwrite question, file
// and messages.

#include <gtest/gtest.h>

#include <QAction>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/eps/esquema_eps.h"
#include "core/session/caso_demostracion.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/exchange/dxf.h"
#include "core/exchange/opciones_eps.h"
#include "core/exchange/tablas_dxf.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/eps/frmEps.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/exchange/prueba_exportacion.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

// Triggers the scheme window's export actions on an open demonstration case and checks the file on
// disk, the recorded messages and the remembered path. Each step first queues its scripted
// answers, a path for the chooser and a reply for the question, because the trigger runs the whole
// command before it returns. Clearing the script between steps makes the message counts and
// request indexes belong to one command only. The remembered DXF path is a global that outlives a
// test, so the fixture empties it before and after each one.
class PruebaExportarDxf : public PruebaExportacion {
protected:
    void SetUp() override {
        PruebaExportacion::SetUp();
        gArchDxf.clear();
    }
    void TearDown() override {
        gArchDxf.clear();
        pReiniciarOpcionesEps();
        pReiniciarTablasDxf();
        PruebaExportacion::TearDown();
    }
    static std::string fLeer(const std::string& ruta) {
        std::string bytes;
        fLeerBytes(ruta, bytes);
        return bytes;
    }
};

TEST_F(PruebaExportarDxf, ElegirEscribirYAvisar) {
    frmOrugc* e = fAbrirDemostracion();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->mnuExportarDXF->isEnabled());
    const std::string ruta = caso + "Cuenca.dxf";
    // With a path queued the chooser returns it; with none queued, as in the last step of this
    // test, it counts as cancelled.
    interaccion.archivos.push_back(ruta);
    e->mnuExportarDXF->trigger();
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, "Guardar el dibujo del esquema del Oru");
    EXPECT_EQ(interaccion.pedidosArchivo[0].filtro, "Archivo dxf (*.dxf)|*.dxf");
    EXPECT_EQ(interaccion.pedidosArchivo[0].carpetaInicial, gCarpetaCaso);
    // Empty because SetUp cleared gArchDxf, so there is no earlier name to propose.
    EXPECT_EQ(interaccion.pedidosArchivo[0].nombreInicial, "");
    EXPECT_EQ(gArchDxf, ruta);
    // The 15 characters are a three-wide group code, CR LF, the seven letters of SECTION, CR LF
    // and the first blank of the next code, so this also pins the line endings.
    EXPECT_EQ(fLeer(ruta).substr(0, 15), "  0\r\nSECTION\r\n ");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Archivo " + ruta + "\n  creado exitosamente. !!");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Mensaje");

    // The file exists: "No" keeps it, "Yes" replaces it; the last name is proposed.
    ASSERT_TRUE(fEscribirBytes(ruta, "viejo"));
    interaccion.pLimpiar();
    interaccion.archivos.push_back(ruta);
    interaccion.respuestas.push_back(Respuesta::No);
    e->mnuExportarDXF->trigger();
    // Only the file name is proposed, although gArchDxf holds the full path.
    EXPECT_EQ(interaccion.pedidosArchivo.at(0).nombreInicial, "Cuenca.dxf");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "¿ Desea sobreescribir el archivo existente ?\n" + ruta);
    EXPECT_EQ(interaccion.mostrados[0].botones, Botones::SiNo);
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Atención");
    EXPECT_EQ(fLeer(ruta), "viejo");
    interaccion.pLimpiar();
    interaccion.archivos.push_back(ruta);
    interaccion.respuestas.push_back(Respuesta::Si);
    e->mnuExportarDXF->trigger();
    EXPECT_NE(fLeer(ruta), "viejo");
    // The overwrite question and then the success message.
    EXPECT_EQ(interaccion.mostrados.size(), 2u);

    // Cancelled: nothing.
    interaccion.pLimpiar();
    e->mnuExportarDXF->trigger();
    EXPECT_TRUE(interaccion.mostrados.empty());
    // A cancelled chooser leaves the remembered path as it was.
    EXPECT_EQ(gArchDxf, ruta);
}

TEST_F(PruebaExportarDxf, UnArchivoQueNoSePuedeEscribir) {
    frmOrugc* e = fAbrirDemostracion();
    ASSERT_NE(e, nullptr);
    // The folder is never created, so opening the file fails with ENOENT, whose system text the
    // expected message carries.
    const std::string ruta = caso + "no-existe/Cuenca.dxf";
    interaccion.archivos.push_back(ruta);
    e->mnuExportarDXF->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "Error abriendo el archivo " + fTextoCon(3163, {ruta, fTextoErrorSistema(ENOENT)}));
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Critico);
    EXPECT_FALSE(fExisteArchivo(ruta));
    // The case stays open.
    EXPECT_EQ(gFrmOrugc, static_cast<VentanaEsquema*>(e));
    EXPECT_GT(gNumNudosDibujo, 0);
}

TEST_F(PruebaExportarDxf, ElNombreQuedaComoSeEligio) {
    frmOrugc* e = fAbrirDemostracion();
    ASSERT_NE(e, nullptr);
    struct Caso {
        QAction* comando;
        const char* elegido;
    };
    // The filter offers its extension; a name typed without one is written as typed.
    const Caso casos[] = {{e->mnuExportarDXF, "plano"},
                          {e->mnuExportarDXF, "plano.v2"},
                          {e->mnuExportarDXF, "otro.DXF"},
                          {e->mnuExportarEPS, "dibujo"}};
    for (const Caso& c : casos) {
        interaccion.pLimpiar();
        interaccion.archivos.push_back(caso + c.elegido);
        // The EPS command waits in its options dialog, so the click must be scheduled before the
        // trigger; the zero timer fires once the dialog runs its event loop.
        if (c.comando == e->mnuExportarEPS) QTimer::singleShot(0, [] { frmEps::fInstancia()->CBaceptar_Click(); });
        c.comando->trigger();
        EXPECT_TRUE(fExisteArchivo(caso + c.elegido)) << c.elegido;
        // Each name is new in the case folder, so a single message means that no overwrite
        // question came first.
        ASSERT_EQ(interaccion.mostrados.size(), 1u) << c.elegido;
        EXPECT_EQ(interaccion.mostrados[0].texto, "Archivo " + caso + c.elegido + "\n  creado exitosamente. !!");
    }
    EXPECT_FALSE(fExisteArchivo(caso + "plano.dxf"));
    EXPECT_FALSE(fExisteArchivo(caso + "dibujo.eps"));
    // The last of the three DXF names stays; the EPS export that follows keeps its path in a
    // separate global.
    EXPECT_EQ(gArchDxf, caso + "otro.DXF");
    EXPECT_EQ(gArchEpsEsquema, caso + "dibujo");

    // The same name chosen again is asked about.
    interaccion.pLimpiar();
    // The loop above already wrote this file, so the existence check has to work on the name
    // without an extension too.
    interaccion.archivos.push_back(caso + "plano");
    interaccion.respuestas.push_back(Respuesta::No);
    e->mnuExportarDXF->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1612) + "\n" + caso + "plano");
}

}  // namespace
}  // namespace velk::prueba
