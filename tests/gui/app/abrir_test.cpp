#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <map>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "core/app/historial.h"
#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/guardar_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/panel_elementos.h"
#include "prueba_app.h"

namespace velk::prueba {
namespace {

class PruebaAbrirMain : public PruebaApp {
protected:
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        PruebaApp::TearDown();
    }
    std::string pGuardar() {
        EXPECT_TRUE(fGuardarCasoDemostracion(carpetaTexto()));
        pReiniciarCaso();
        interaccion.mostrados.clear();
        return carpetaTexto() + "Cuenca.rhs";
    }
    frmMain* fIniciarConectado(const std::string& linea = "") {
        return fIniciar(linea, [&](frmMain& m) {
            pConectarShell(m);
            m.ganchos.fCrearVentanaEsquema = [&]() -> VentanaEsquema* {
                ++creadas;
                return &esquema;
            };
        });
    }
    EsquemaFalso esquema;
    int creadas = 0;
};

TEST_F(PruebaAbrirMain, AbrirPorElDialogoLeeElCasoYLoAnota) {
    const std::string ruta = pGuardar();
    frmMain* f = fIniciarConectado();
    interaccion.archivos.push_back(ruta);
    f->mnuArchAbrir_Click();
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, fTexto(1724));
    EXPECT_EQ(interaccion.pedidosArchivo[0].filtro,
              "Esquema de simulación (*.rhs)|*.rhs|Esquema de optimización (*.rho)|*.rho");
    EXPECT_EQ(gNumDocumentos, 1);
    EXPECT_EQ(gTipoEsquema, "rhs");
    EXPECT_GT(gNumEmbalses, 0);
    EXPECT_EQ(gNumHistorial, 1);
    EXPECT_EQ(gHistorial[1], ruta);
    EXPECT_FALSE(fExisteArchivo(ruta + ".bak"));
    EXPECT_EQ(esquema.ventana.windowTitle(), QString::fromStdString(fTexto(92) + gTituloCaso + " (" + ruta + ")"));
    EXPECT_GT(f->CBtipoEle->count(), 1);
    EXPECT_TRUE(f->OBsim->isChecked());
}

TEST_F(PruebaAbrirMain, LaListaDeClasesQueLlenaronLosRotulosNoSeLlenaOtraVez) {
    const std::string ruta = pGuardar();
    frmMain* f = fIniciarConectado();
    esquema.alRotular = [f] {
        pLlenarComboClasesMain(*f);
        f->CBtipoEle->addItem("marca");
    };
    interaccion.archivos.push_back(ruta);
    f->mnuArchAbrir_Click();
    ASSERT_EQ(gNumDocumentos, 1);
    ASSERT_GT(f->CBtipoEle->count(), 1);
    EXPECT_EQ(f->CBtipoEle->itemText(f->CBtipoEle->count() - 1), "marca");
}

TEST_F(PruebaAbrirMain, CancelarOFallarNoDejaVentana) {
    frmMain* f = fIniciarConectado();
    // The dialog is cancelled: no window was ever made behind it.
    f->mnuArchAbrir_Click();
    EXPECT_EQ(gNumDocumentos, 0);
    EXPECT_EQ(creadas, 0);
    EXPECT_EQ(esquema.cierres, 0);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumHistorial, 0);
    // A file that cannot be read: its message, no window, nothing read.
    interaccion.archivos.push_back(carpetaTexto() + "NoEsta.rhs");
    f->mnuArchAbrir_Click();
    EXPECT_EQ(gNumDocumentos, 0);
    EXPECT_EQ(creadas, 1);
    EXPECT_EQ(esquema.cierres, 1);
    EXPECT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumEmbalses, 0);
    EXPECT_EQ(gNumHistorial, 0);
}

TEST_F(PruebaAbrirMain, ReabrirDeLaListaHaceCopiasYUnaEntradaPerdidaAvisa) {
    const std::string ruta = pGuardar();
    pActualizarHistorial(carpetaTexto() + "Borrado.rhs");
    pActualizarHistorial(ruta);
    frmMain* f = fIniciarConectado();
    f->mnuArchLista_Click(1);
    EXPECT_EQ(gNumDocumentos, 1);
    EXPECT_TRUE(fExisteArchivo(ruta + ".bak"));
    EXPECT_GT(gNumEmbalses, 0);
    EXPECT_EQ(gHistorial[1], ruta);
    ASSERT_TRUE(esquema.fCerrar());
    interaccion.mostrados.clear();
    f->mnuArchLista_Click(2);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1401) + "\r(" + carpetaTexto() + "Borrado.rhs)");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));
    EXPECT_EQ(gNumDocumentos, 0);
    EXPECT_EQ(gNumHistorial, 2);
    EXPECT_EQ(gHistorial[2], carpetaTexto() + "Borrado.rhs");
}

TEST_F(PruebaAbrirMain, UnaReaperturaQueSeCortaNoDejaCasoNiVentana) {
    const auto danado = fRutaFuente("tests/tools/casecopy/caso-danado");
    for (const auto& e : std::filesystem::directory_iterator(danado))
        std::filesystem::copy_file(e.path(), carpeta / e.path().filename());
    const std::string ruta = carpetaTexto() + "Danado.rhs";
    pActualizarHistorial(ruta);
    frmMain* f = fIniciarConectado();
    f->mnuArchLista_Click(1);
    EXPECT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumDocumentos, 0);
    EXPECT_EQ(esquema.cierres, 1);
    EXPECT_EQ(gNumEmbalses, 0);
    EXPECT_TRUE(gTituloCaso.empty());
}

TEST_F(PruebaAbrirMain, ElCasoDeLaLineaDeComandosSeAbreUnaVez) {
    const std::string ruta = pGuardar();
    frmMain* f = fIniciarConectado("\"" + ruta + "\"");
    EXPECT_EQ(gNumDocumentos, 1);
    EXPECT_EQ(gTipoEsquema, "rhs");
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    f->PictureGrafico->setFixedHeight(400);
    f->PictureGrafico->show();
    ASSERT_TRUE(esquema.fCerrar());
    pCerrarCasoMain(*f);
    EXPECT_TRUE(f->PictureGrafico->isHidden());
    EXPECT_EQ(f->PictureGrafico->height(), 2370 / 15);
    EXPECT_EQ(gTipoEsquema, kTipoEsquemaCerrado);
    EXPECT_EQ(gNumEmbalses, 0);
    EXPECT_TRUE(f->fBoton(2)->isEnabled());
    EXPECT_FALSE(f->fBoton(3)->isEnabled());
    EXPECT_FALSE(f->OBsim->isChecked());
    EXPECT_EQ(f->CBaccion->count(), 0);
    EXPECT_TRUE(f->fPanel(1)->text().isEmpty());
    // The next open asks for a file.
    f->mnuArchAbrir_Click();
    EXPECT_EQ(interaccion.pedidosArchivo.size(), 1u);
}

// A name without quotes is taken whole, also when it ends in a capital letter (the
// documented rule would take it for a quoted one and cut its first and last letters).
TEST_F(PruebaAbrirMain, UnCasoEnMayusculasDeLaLineaDeComandosSeAbre) {
    const std::string ruta = pGuardar();
    const std::string mayusculas = carpetaTexto() + "CUENCA.RHS";
    std::filesystem::rename(ruta, mayusculas);
    fIniciarConectado(mayusculas);
    EXPECT_EQ(gNumDocumentos, 1);
    EXPECT_GT(gNumEmbalses, 0);
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    EXPECT_EQ(gHistorial[1], mayusculas);
}

namespace fs = std::filesystem;

// The working folder moved for the life of the object.
struct EnCarpeta {
    explicit EnCarpeta(const fs::path& carpeta) { fs::current_path(carpeta); }
    ~EnCarpeta() { fs::current_path(antes); }
    fs::path antes = fs::current_path();
};

// Copies a sample case into `destino` (emptied first).
void pCopiarMuestra(const fs::path& muestra, const fs::path& destino) {
    fs::remove_all(destino);
    fs::create_directories(destino);
    for (const auto& e : fs::directory_iterator(muestra)) fs::copy_file(e.path(), destino / e.path().filename());
}

// What "Guardar" writes: every file of the case folder with its bytes.
std::map<std::string, std::string> fGuardado(const fs::path& caso) {
    ServiciosGuardar sv = fServiciosGuardar();
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(caso)) fLeerBytes(e.path().string(), r[e.path().filename().string()]);
    return r;
}

// A case named by a path relative to the working folder, by each way a case comes
// in, is the case of its full path: the list of recent files and the title name it
// so, and "Guardar" writes what the case opened by its full path writes.
TEST_F(PruebaAbrirMain, UnCasoDadoPorUnaRutaRelativaEntraPorSuRutaEntera) {
    enum class Entrada { LineaDeComandos, Dialogo, Lista };
    for (const std::string nombre : {"Cuenca.rhs", "Cuenca.rho"}) {
        SCOPED_TRACE(nombre);
        const fs::path muestra =
            fRutaFuente(nombre.ends_with("rhs") ? "samples/cuenca-demostracion" : "samples/cuenca-optimizacion");
        const fs::path caso = carpeta / "sub", ref = carpeta / "ref";
        pCopiarMuestra(muestra, ref);
        ASSERT_TRUE(fLeerCasoDeRuta((ref / nombre).string(), false));
        const auto esperado = fGuardado(ref);
        pCerrarCaso();
        const std::string entera = (caso / nombre).string();
        for (Entrada entrada : {Entrada::LineaDeComandos, Entrada::Dialogo, Entrada::Lista}) {
            SCOPED_TRACE(static_cast<int>(entrada));
            pCopiarMuestra(muestra, caso);
            // A list of its own for each start.
            fs::remove_all(config);
            fs::create_directories(config);
            pArmarRutasPrograma(programa, config);
            gNumHistorial = 0;
            EnCarpeta en(carpeta);
            const std::string relativa = "sub/" + nombre;
            if (entrada == Entrada::Lista) pActualizarHistorial(relativa);
            frmMain* f = fIniciarConectado(entrada == Entrada::LineaDeComandos ? relativa : "");
            if (entrada == Entrada::Dialogo) {
                interaccion.archivos.push_back(relativa);
                f->mnuArchAbrir_Click();
            } else if (entrada == Entrada::Lista) {
                f->mnuArchLista_Click(1);
            }
            ASSERT_EQ(gNumDocumentos, 1);
            EXPECT_EQ(gCarpetaCaso, caso.string() + "/");
            ASSERT_EQ(gNumHistorial, 1);
            EXPECT_EQ(gHistorial[1], entera);
            EXPECT_TRUE(esquema.ventana.windowTitle().endsWith(QString::fromStdString(" (" + entera + ")")));
            // (A reopening from the list adds its backup copies beside them.)
            auto escrito = fGuardado(caso);
            std::erase_if(escrito, [](const auto& a) { return a.first.ends_with(".bak"); });
            EXPECT_EQ(escrito, esperado);
            ASSERT_TRUE(esquema.fCerrar());
            pCerrarCasoMain(*f);
            pCerrar(f);
        }
    }
}

// A list an older version left, with the case kept relative to the working folder and
// by its full path: opening the case by either entry, or by the open dialog, leaves it
// once, at the top by its full path, the other cases after it in their order; the
// menu and the file show the same list.
TEST_F(PruebaAbrirMain, UnaEntradaRelativaYLaEnteraDeUnCasoSonUnaSola) {
    const std::string ruta = pGuardar();
    EnCarpeta en(carpeta);
    enum class Entrada { Relativa = 1, Entera = 3, Dialogo };
    for (Entrada entrada : {Entrada::Relativa, Entrada::Entera, Entrada::Dialogo}) {
        SCOPED_TRACE(static_cast<int>(entrada));
        pArmarRutasPrograma(programa, config);
        Arreglo<std::string> antigua(3);
        antigua[1] = "Cuenca.rhs";
        antigua[2] = "/casos/otro.rhs";
        antigua[3] = ruta;
        ASSERT_TRUE(fEscribirHistorial(fArchHistorial(), antigua, 3));
        frmMain* f = fIniciarConectado();
        ASSERT_EQ(gNumHistorial, 3);
        if (entrada == Entrada::Dialogo) {
            interaccion.archivos.push_back(ruta);
            f->mnuArchAbrir_Click();
        } else {
            f->mnuArchLista_Click(static_cast<int>(entrada));
        }
        ASSERT_EQ(gNumDocumentos, 1);
        const std::vector<std::string> esperada{ruta, "/casos/otro.rhs"};
        EXPECT_EQ(std::vector<std::string>(gHistorial.begin(), gHistorial.begin() + gNumHistorial), esperada);
        Arreglo<std::string> enArchivo;
        std::int16_t n = 0;
        ASSERT_EQ(fLeerHistorial(fArchHistorial(), enArchivo, n), LecturaHistorial::Leido);
        EXPECT_EQ(std::vector<std::string>(enArchivo.begin(), enArchivo.begin() + n), esperada);
        EXPECT_TRUE(f->mnuArchLista[2]->isVisible());
        EXPECT_FALSE(f->mnuArchLista[3]->isVisible());
        ASSERT_TRUE(esquema.fCerrar());
        pCerrarCasoMain(*f);
        pCerrar(f);
    }
}

}  // namespace
}  // namespace velk::prueba
