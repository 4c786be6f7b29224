// The main window's imports of outside schemes with a scripted chooser, and the
// reopen of an imported case from the recent-files list.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>

#include "core/app/historial.h"
#include "core/base/archivos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/superficie.h"
#include "support/esquema_externo_prueba.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

class PruebaImportar : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        frmOrugc::ganchos = {};
        PruebaApp::TearDown();
    }
    // The demonstration case of the mode with its scheme as the outside suite draws
    // it beside it; answers the scheme's path.
    std::string fCasoConEsquema(FormatoZeZ formato) {
        const bool re2 = formato == FormatoZeZ::RE2;
        const std::string caso = (carpeta / "caso").string() + "/";
        fs::create_directories(caso);
        EXPECT_TRUE(re2 ? fGuardarCasoDemostracion(caso) : fGuardarCasoOptimizacion(caso));
        pReiniciarCaso();
        EXPECT_TRUE(fAbrirCaso(caso + (re2 ? "Cuenca.rhs" : "Cuenca.rho")));
        nudos = gNumNudosDibujo;
        const std::string ruta = caso + (re2 ? "Cuenca.re2" : "Cuenca.red");
        EXPECT_TRUE(fEscribirBytes(ruta, fBytesZeZ(formato, fRegistrosDelDibujo(formato))));
        if (!re2) fs::copy_file(caso + "Cuenca.rho", caso + "Datgen.opt");
        pReiniciarCaso();
        return ruta;
    }
    std::string fTitulo() const {
        return gFrmOrugc ? gFrmOrugc->fWidget()->windowTitle().toStdString() : std::string();
    }
    bool fMostro(const std::string& texto) const {
        for (const auto& m : interaccion.mostrados)
            if (m.texto.find(texto) != std::string::npos) return true;
        return false;
    }
    long nudos = 0;
};

TEST_F(PruebaImportar, ImportarUnRe2YReabrirlo) {
    const std::string ruta = fCasoConEsquema(FormatoZeZ::RE2);
    frmMain* f = fIniciar("", [](frmMain& m) { pConectarShell(m); });
    ASSERT_TRUE(f->mnuImportarATsim->isEnabled());
    interaccion.archivos.push_back(ruta);
    f->mnuImportarATsim->trigger();
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, fTexto(1727));
    EXPECT_EQ(interaccion.pedidosArchivo[0].filtro, "Esquema de ZovUvi (*.re2)|*.re2");
    ASSERT_NE(gFrmOrugc, nullptr);
    EXPECT_EQ(gTipoEsquema, "re2");
    EXPECT_EQ(gEsquemaPropio, "NO");
    EXPECT_EQ(gNumNudosDibujo, nudos);
    EXPECT_EQ(fTitulo(), fTexto(92) + gTituloCaso + " (" + gArchFisico + ")");
    EXPECT_TRUE(f->OBsim->isChecked());
    // Drawn in the view the window loaded with: the import stores no other view.
    EXPECT_EQ(gZoomActual, 1);
    const Escala vistaImportada = dynamic_cast<frmOrugc*>(gFrmOrugc)->vista.escala;
    ASSERT_EQ(gNumHistorial, 1);
    EXPECT_EQ(gHistorial[1], ruta);
    const QImage imagen = gFrmOrugc->fWidget()->grab().toImage();
    imagen.save(QString::fromStdString((carpeta / "importado.png").string()));

    // Closed and reopened from the list: drawn again, and nothing backed up.
    ASSERT_TRUE(gFrmOrugc->fCerrar());
    EXPECT_EQ(gNumNudosDibujo, 0);
    interaccion.pLimpiar();
    f->mnuArchLista_Click(1);
    ASSERT_NE(gFrmOrugc, nullptr);
    EXPECT_EQ(gTipoEsquema, "re2");
    EXPECT_EQ(gNumNudosDibujo, nudos);
    EXPECT_EQ(fTitulo(), fTexto(92) + gTituloCaso + " (" + gArchFisico + ")");
    EXPECT_FALSE(fExisteArchivo(ruta + ".bak"));
    // In the view the import drew it in, not zoomed to the whole scheme.
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_EQ(dynamic_cast<frmOrugc*>(gFrmOrugc)->vista.escala, vistaImportada);
}

TEST_F(PruebaImportar, ImportarUnRed) {
    const std::string ruta = fCasoConEsquema(FormatoZeZ::RED);
    frmMain* f = fIniciar("", [](frmMain& m) { pConectarShell(m); });
    interaccion.archivos.push_back(ruta);
    f->mnuImportarATopti->trigger();
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].filtro, "Esquema de ZovUvi (*.red)|*.red");
    ASSERT_NE(gFrmOrugc, nullptr);
    EXPECT_EQ(gTipoEsquema, "red");
    EXPECT_EQ(gModo, "Opti");
    EXPECT_EQ(gNumNudosDibujo, nudos);
    EXPECT_TRUE(f->OBopti->isChecked());
    EXPECT_EQ(gHistorial[1], ruta);
    const Escala vistaImportada = dynamic_cast<frmOrugc*>(gFrmOrugc)->vista.escala;

    // Reopened from the list: drawn again in the view the import drew it in.
    ASSERT_TRUE(gFrmOrugc->fCerrar());
    f->mnuArchLista_Click(1);
    ASSERT_NE(gFrmOrugc, nullptr);
    EXPECT_EQ(gTipoEsquema, "red");
    EXPECT_EQ(gNumNudosDibujo, nudos);
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_EQ(dynamic_cast<frmOrugc*>(gFrmOrugc)->vista.escala, vistaImportada);
}

// Records what the canvas shows while each message is up.
class InteraccionConLienzo : public InteraccionGuionada {
public:
    Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override {
        if (auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc)) {
            // The canvas alone, without the scroll bars laid over it.
            QImage lienzo(e->Picture1->size(), QImage::Format_RGB32);
            e->Picture1->render(&lienzo, QPoint(), QRegion(), QWidget::DrawWindowBackground);
            lienzos.push_back(lienzo);
        }
        return InteraccionGuionada::fMensaje(texto, botones, icono, titulo);
    }
    std::vector<QImage> lienzos;
};

TEST_F(PruebaImportar, UnRedRechazadoNoMuestraSuDibujoAMedias) {
    const std::string ruta = fCasoConEsquema(FormatoZeZ::RED);
    // The same scheme short of a network node: refused once its nodes are placed.
    ASSERT_TRUE(fAbrirCaso((fs::path(ruta).parent_path() / "Cuenca.rho").string()));
    std::vector<RegistroZeZ> registros = fRegistrosDelDibujo(FormatoZeZ::RED);
    const auto red = std::find_if(registros.begin(), registros.end(), [](const RegistroZeZ& r) { return r.tipo == 1; });
    ASSERT_NE(red, registros.end());
    registros.erase(red);
    pReiniciarCaso();
    ASSERT_TRUE(fEscribirBytes(ruta, fBytesZeZ(FormatoZeZ::RED, registros)));
    InteraccionConLienzo conLienzo;
    pUsarInteraccion(&conLienzo);
    frmMain* f = fIniciar("", [](frmMain& m) { pConectarShell(m); });
    conLienzo.archivos.push_back(ruta);
    f->mnuImportarATopti->trigger();
    pUsarInteraccion(&interaccion);
    EXPECT_EQ(gFrmOrugc, nullptr);
    ASSERT_FALSE(conLienzo.mostrados.empty());
    ASSERT_FALSE(conLienzo.lienzos.empty());
    for (const QImage& lienzo : conLienzo.lienzos) {
        ASSERT_FALSE(lienzo.isNull());
        const QRgb fondo = lienzo.pixel(0, 0);
        for (int y = 0; y < lienzo.height(); ++y)
            for (int x = 0; x < lienzo.width(); ++x)
                ASSERT_EQ(lienzo.pixel(x, y), fondo) << x << "," << y;
    }
}

TEST_F(PruebaImportar, CancelarOUnArchivoDanadoNoDejanVentana) {
    const std::string ruta = fCasoConEsquema(FormatoZeZ::RE2);
    frmMain* f = fIniciar("", [](frmMain& m) { pConectarShell(m); });
    for (QAction* item : {f->mnuImportarATsim, f->mnuImportarATopti}) {
        interaccion.pLimpiar();
        item->trigger();  // cancelled
        EXPECT_EQ(gFrmOrugc, nullptr);
        EXPECT_TRUE(interaccion.mostrados.empty());
    }
    // A damaged scheme: the reader's message (and text 1606 after the simulation
    // import only); no window, no recent entry, and the file as it was.
    std::string danado = fBytesZeZ(FormatoZeZ::RE2, {fNudoZeZ(1, 1, 0, 0, "A")}, 40000);
    ASSERT_TRUE(fEscribirBytes(ruta, danado));
    const std::string red = ruta.substr(0, ruta.size() - 3) + "red";
    ASSERT_TRUE(fEscribirBytes(red, danado));
    fs::copy_file(fs::path(ruta).parent_path() / "Cuenca.rhs", fs::path(ruta).parent_path() / "Datgen.opt");
    for (auto [item, archivo] : {std::pair{f->mnuImportarATsim, ruta}, std::pair{f->mnuImportarATopti, red}}) {
        SCOPED_TRACE(archivo);
        interaccion.pLimpiar();
        interaccion.archivos.push_back(archivo);
        item->trigger();
        EXPECT_EQ(gFrmOrugc, nullptr);
        const bool sim = item == f->mnuImportarATsim;
        EXPECT_EQ(fMostro(fTexto(1606)), sim);
        EXPECT_GT(interaccion.mostrados.size(), sim ? 1u : 0u);
        EXPECT_EQ(gNumHistorial, 0);
        std::string ahora;
        fLeerBytes(archivo, ahora);
        EXPECT_EQ(ahora, danado);
    }
}

}  // namespace
}  // namespace velk::prueba
