// The command-line tools save through the window's save sequence: what `casecopy`
// and `caseimport` write is, byte for byte, what the scheme window's "Guardar como"
// (or "Guardar" of an imported scheme) writes, and a later "Guardar" of it changes
// nothing. The import reads the outside scheme's folder and never writes into it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QPushButton>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>

#include "core/app/historial.h"
#include "core/base/archivos.h"
#include "core/case/archopt.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/scheme/control.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/topologia.h"
#include "core/session/escribir_caso.h"
#include "gui/app/abrir.h"
#include "gui/app/frmGeneral.h"
#include "gui/app/prueba_app.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"
#include "support/esquema_externo_prueba.h"

namespace velk::prueba {
namespace {

namespace fs = std::filesystem;

// Every file of a folder (names and bytes), its subfolders included.
std::map<std::string, std::string> fContenido(const fs::path& carpeta) {
    std::map<std::string, std::string> c;
    for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
        if (!e.is_regular_file()) continue;
        std::string b;
        EXPECT_TRUE(fLeerBytes(e.path().string(), b)) << e.path();
        c[fs::relative(e.path(), carpeta).generic_string()] = b;
    }
    return c;
}

// The files that differ between two folders, by name.
std::vector<std::string> fDiferencias(const std::map<std::string, std::string>& a,
                                      const std::map<std::string, std::string>& b) {
    std::vector<std::string> d;
    for (const auto& [nombre, bytes] : a) {
        const auto it = b.find(nombre);
        if (it == b.end()) d.push_back(nombre + " (solo en la primera)");
        else if (it->second != bytes) d.push_back(nombre);
    }
    for (const auto& [nombre, bytes] : b)
        if (!a.count(nombre)) d.push_back(nombre + " (solo en la segunda)");
    return d;
}

// The screen options record the scheme window's view (its scale and the main
// window's size), which a tool has not: the scheme file with that values line left
// out, and the line itself.
constexpr const char* kOpcionesPantalla = "Opciones de pantalla\r\n";
std::pair<std::string, std::string> fPartirOpcionesPantalla(const std::string& bytes) {
    const std::size_t p = bytes.find(kOpcionesPantalla);
    if (p == std::string::npos) return {bytes, std::string()};
    const std::size_t desde = p + std::string(kOpcionesPantalla).size();
    const std::size_t hasta = bytes.find("\r\n", desde);
    const std::size_t fin = hasta == std::string::npos ? bytes.size() : hasta + 2;
    return {bytes.substr(0, desde) + bytes.substr(fin), bytes.substr(desde, fin - desde)};
}

// How the case comes to the window and to the tool.
enum class Origen { Abierto, ImportadoRE2, ImportadoRED };

class PruebaGuardarHerramientas : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
        pUsarReloj([] { return FechaHora{2026, 1, 2, 3, 4}; });
    }
    void TearDown() override {
        if (gFrmOrugc) gFrmOrugc->fCerrar();
        frmOrugc::ganchos = {};
        pUsarAplicadorMenus({});
        pUsarReloj({});
        PruebaApp::TearDown();
    }
    std::string en(const std::string& r) const { return (carpeta / r).generic_string(); }

    // Runs a tool as a user would; true on exit status 0.
    static bool fHerramienta(const char* programa, const std::vector<std::string>& argumentos) {
        QStringList args;
        for (const auto& a : argumentos) args << QString::fromStdString(a);
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(programa, args);
        return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    frmMain* fVentanaPrincipal() {
        return fIniciar("", [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
    }
    frmOrugc* fEsquema() const { return dynamic_cast<frmOrugc*>(gFrmOrugc); }

    // "Guardar como" (or "Guardar" of a case without a form of its own) into `ruta`,
    // the general definitions accepted as they are.
    void pGuardarComoEnVentana(QAction* comando, const std::string& ruta) {
        interaccion.archivos.push_back(ruta);
        bool aceptado = false;
        QTimer espera;
        int intentos = 0;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            auto* g = qobject_cast<frmGeneral*>(QApplication::activeModalWidget());
            if (!g) return;
            // A refused "Aceptar" leaves it open: it is closed, and the test fails.
            if (++intentos > 1) {
                espera.stop();
                g->reject();
                return;
            }
            aceptado = true;
            g->CBaceptar->click();
        });
        espera.start(10);
        comando->trigger();
        EXPECT_TRUE(aceptado) << "no general definitions dialog";
        EXPECT_EQ(intentos, 1) << "the general definitions were refused: "
                               << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
    }

    // "Guardar" in the window: every file stays as it was; with `vistaPropia`, the
    // window's view may replace the screen options the case was read with.
    void pSegundoGuardado(const fs::path& caso, bool vistaPropia) {
        auto antes = fContenido(caso);
        interaccion.pLimpiar();
        gModificado = -1;
        fEsquema()->mnuArchGuardar->trigger();
        EXPECT_EQ(gModificado, 0);
        auto despues = fContenido(caso);
        if (vistaPropia)
            for (auto* c : {&antes, &despues})
                for (auto& [nombre, bytes] : *c)
                    if (nombre.ends_with(".rhs") || nombre.ends_with(".rho"))
                        bytes = fPartirOpcionesPantalla(bytes).first;
        EXPECT_EQ(fDiferencias(antes, despues), std::vector<std::string>{});
    }
};

// A case on disk whose drawing has a final node before the reservoir, as a drawing
// saved without the renumbering holds it: the plain node, the final node, then the
// reservoir; an inflow into the reservoir, conduits reservoir - plain node - final
// node and a demand taking from the plain node.
void pCasoFinalAntesDelEmbalse(const std::string& carpetaCaso) {
    pReiniciarCaso();
    gModo = "Opti";
    gTipoEsquema.clear();
    gPeriodosAnio = 12;
    gMesInicial = 10;
    gNumAnios = 1;
    gAnioInicial = 2001;  // the first year of the series file it reads
    gParticionOpti[0] = 1;
    gParticionOpti[1] = 1;
    gTituloCaso = "Final antes del embalse";
    // The windows' element dialogs, registered by an earlier main window, are left
    // out: each new element gets its default record; the final node's dialog
    // chooses "nudo final".
    std::vector<std::unique_ptr<DialogoDePrueba>> sinDialogo;
    for (auto [tipo, clase] : {std::pair{2, 8}, {2, 5}, {1, 1}, {1, 9}, {1, 10}})
        sinDialogo.push_back(std::make_unique<DialogoDePrueba>(tipo, clase, 0, [](ElementoNuevo& e) {
            pEscribirRegistroNuevo(e);
            return true;
        }));
    sinDialogo.push_back(std::make_unique<DialogoDePrueba>(2, 10, 2, [](ElementoNuevo& e) {
        pEscribirRegistroNuevo(e);
        return true;
    }));
    // A plain node placed without its dialog goes through the plain-node store, as the
    // main window registers it.
    pRegistrarNudoSinDialogo(pGuardarNudoSinDialogo);
    DialogoDePrueba final(2, 10, 1, [](ElementoNuevo& e) {
        gModoDialogo = "Agregar";
        FormNudo f;
        f.TBnombre.pCargarTexto(e.nombre);
        f.OBazud.elegida = 2;
        gEtiqNudoTexto[e.indice] = e.nombre;
        fGuardarSegunModo(*fClaseDialogo("frmNudo"), kTransferenciaNudo, gNroNudoEnClase[e.indice], f);
        return true;
    });
    gPreguntarAntesDeNudo = 0;
    const long nudo = fColocarNudoPrueba(10, 300, 300, 1);
    gPreguntarAntesDeNudo = -1;
    const long nudoFinal = fColocarNudoPrueba(10, 500, 100, 1);
    const long embalse = fColocarNudoPrueba(10, 100, 500, 2);
    const long aportacion = fColocarNudoPrueba(8, 100, 900);
    const long uso = fColocarNudoPrueba(5, 500, 900);
    ASSERT_EQ(gTipoNudoRed(0, gNroNudoEnClase[nudoFinal]), 4);
    ASSERT_EQ(fTrazarLineaPrueba(aportacion, embalse, 9), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(embalse, nudo, 1), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(nudo, nudoFinal, 1), ResultadoLinea::Completada);
    ASSERT_EQ(fTrazarLineaPrueba(nudo, uso, 10), ResultadoLinea::Completada);
    // The inflow reads column 1 of the demonstration case's common series file.
    fs::copy_file(fRutaFuente("samples/cuenca-optimizacion/Apo.apo"), carpetaCaso + "Apo.apo");
    gAportaciones[1].columnaArchivo = 1;
    gApoArchivoUnico = -1;
    gArchAportaciones = carpetaCaso + "Apo.apo";
    gArchivosPrn[gAportacionesReservadas + 1] = gArchAportaciones;
    gEsquemaPropio = "SI";
    // The line ends into the records, and the case layer's writer alone: the drawing
    // keeps its order.
    ASSERT_TRUE(pPasarTopologiaDibujo(""));
    ASSERT_TRUE(fEscribirArchivosCasoComo(carpetaCaso + "Final.rho").exito);
    pReiniciarCaso();
}

struct CasoDeHerramienta {
    const char* nombre;
    Origen origen;
    bool conVista;  // its scheme file holds a window's view
};

class GuardarComoLaVentana : public PruebaGuardarHerramientas,
                             public ::testing::WithParamInterface<CasoDeHerramienta> {
protected:
    // The case's folder ("origen"); answers the file the window and the tool take.
    std::string fPrepararOrigen() {
        const std::string origen = en("origen") + "/";
        fs::create_directories(origen);
        const std::string nombre = GetParam().nombre;
        if (nombre == "demostracion") {
            fs::copy(fRutaFuente("samples/cuenca-demostracion"), origen);
            return origen + "Cuenca.rhs";
        }
        if (nombre == "demostracion-optimizacion") {
            fs::copy(fRutaFuente("samples/cuenca-optimizacion"), origen);
            return origen + "Cuenca.rho";
        }
        if (nombre == "final-antes-del-embalse") {
            pCasoFinalAntesDelEmbalse(origen);
            return origen + "Final.rho";
        }
        // An outside scheme drawn from a demonstration case, beside its data files,
        // with a design-check report of its own that the import must leave alone.
        const bool re2 = GetParam().origen == Origen::ImportadoRE2;
        const FormatoZeZ formato = re2 ? FormatoZeZ::RE2 : FormatoZeZ::RED;
        EXPECT_TRUE(re2 ? fGuardarCasoDemostracion(origen) : fGuardarCasoOptimizacion(origen));
        pReiniciarCaso();
        EXPECT_TRUE(fAbrirCaso(origen + (re2 ? "Cuenca.rhs" : "Cuenca.rho")));
        const std::string ruta = origen + (re2 ? "Cuenca.re2" : "Cuenca.red");
        EXPECT_TRUE(fEscribirBytes(ruta, fBytesZeZ(formato, fRegistrosDelDibujo(formato))));
        if (!re2) fs::rename(origen + "Cuenca.rho", origen + "Datgen.opt");
        if (nombre == "importado-red-fin-0") {
            // The data file ends the river at 0, not at the final node drawn there.
            std::string datos;
            EXPECT_TRUE(fLeerBytes(origen + "Datgen.opt", datos));
            const std::string tramo = "Bajo'\r\n2 3 2\r\n";
            const std::size_t p = datos.find(tramo);
            EXPECT_NE(p, std::string::npos);
            if (p != std::string::npos) datos.replace(p, tramo.size(), "Bajo'\r\n2 0 2\r\n");
            EXPECT_TRUE(fEscribirBytes(origen + "Datgen.opt", datos));
        }
        EXPECT_TRUE(fEscribirBytes(origen + "ControlVelk.txt", "Informe anterior\r\n"));
        pReiniciarCaso();
        return ruta;
    }
};

TEST_P(GuardarComoLaVentana, LaHerramientaEscribeLoQueGuardaLaVentana) {
    const std::string ruta = fPrepararOrigen();
    const Origen origen = GetParam().origen;
    const auto fuera = fContenido(en("origen"));
    const std::string nombre =
        fs::path(ruta).stem().string() + (origen == Origen::ImportadoRE2 || fs::path(ruta).extension() == ".rhs"
                                              ? ".rhs"
                                              : ".rho");

    // The tool.
    fs::create_directories(en("herramienta"));
    if (origen == Origen::Abierto)
        ASSERT_TRUE(fHerramienta(VELK_CASECOPY, {ruta, en("herramienta")}));
    else
        ASSERT_TRUE(fHerramienta(VELK_CASEIMPORT, {ruta, en("herramienta")}));
    EXPECT_EQ(fDiferencias(fuera, fContenido(en("origen"))), std::vector<std::string>{});

    // The window.
    frmMain* f = fVentanaPrincipal();
    interaccion.archivos.push_back(ruta);
    if (origen == Origen::Abierto)
        f->mnuArchAbrir->trigger();
    else if (origen == Origen::ImportadoRE2)
        f->mnuImportarATsim->trigger();
    else
        f->mnuImportarATopti->trigger();
    ASSERT_NE(fEsquema(), nullptr);
    EXPECT_EQ(fDiferencias(fuera, fContenido(en("origen"))), std::vector<std::string>{});
    fs::create_directories(en("ventana"));
    pGuardarComoEnVentana(origen == Origen::Abierto ? fEsquema()->mnuArchGuardarComo : fEsquema()->mnuArchGuardar,
                          en("ventana/" + nombre));
    ASSERT_EQ(gArchFisico, en("ventana/" + nombre));
    // Every file alike, the scheme file but for the window's view.
    auto ventana = fContenido(en("ventana")), herramienta = fContenido(en("herramienta"));
    const auto [esquemaVentana, vistaVentana] = fPartirOpcionesPantalla(ventana[nombre]);
    const auto [esquemaHerramienta, vistaHerramienta] = fPartirOpcionesPantalla(herramienta[nombre]);
    EXPECT_FALSE(vistaHerramienta.empty());
    EXPECT_EQ(esquemaVentana, esquemaHerramienta);
    // The river saved ends at the final node drawn there.
    if (std::string(GetParam().nombre) == "importado-red-fin-0") {
        EXPECT_NE(esquemaVentana.find("Bajo'\r\n2 3 2\r\n"), std::string::npos);
    }
    ventana.erase(nombre);
    herramienta.erase(nombre);
    EXPECT_EQ(fDiferencias(ventana, herramienta), std::vector<std::string>{});
    // The tool keeps the view the case was read with.
    if (origen == Origen::Abierto) {
        EXPECT_EQ(vistaHerramienta, fPartirOpcionesPantalla(fuera.at(fs::path(ruta).filename().string())).second);
    }
    EXPECT_EQ(fDiferencias(fuera, fContenido(en("origen"))), std::vector<std::string>{});
    pSegundoGuardado(en("ventana"), false);

    // The tool's case copied by the tool again: nothing changes. Reopened in the
    // window and saved: nothing changes but the view.
    fs::create_directories(en("herramienta2"));
    ASSERT_TRUE(fHerramienta(VELK_CASECOPY, {en("herramienta/" + nombre), en("herramienta2")}));
    EXPECT_EQ(fDiferencias(fContenido(en("herramienta")), fContenido(en("herramienta2"))),
              std::vector<std::string>{});
    ASSERT_TRUE(fEsquema()->fCerrar());
    interaccion.pLimpiar();
    pActualizarHistorial(en("herramienta2/" + nombre));
    f->pCargarHistorial();
    f->mnuArchLista_Click(1);
    ASSERT_NE(fEsquema(), nullptr);
    // The window keeps itself inside the screen, so its view may differ from the one
    // stored; from then on a save changes nothing at all.
    pSegundoGuardado(en("herramienta2"), true);
    pSegundoGuardado(en("herramienta2"), false);
}

INSTANTIATE_TEST_SUITE_P(Casos, GuardarComoLaVentana,
                         ::testing::Values(CasoDeHerramienta{"demostracion", Origen::Abierto, true},
                                           CasoDeHerramienta{"demostracion-optimizacion", Origen::Abierto, true},
                                           CasoDeHerramienta{"final-antes-del-embalse", Origen::Abierto, false},
                                           CasoDeHerramienta{"importado-re2", Origen::ImportadoRE2, false},
                                           CasoDeHerramienta{"importado-red", Origen::ImportadoRED, false},
                                           CasoDeHerramienta{"importado-red-fin-0", Origen::ImportadoRED, false}),
                         [](const ::testing::TestParamInfo<CasoDeHerramienta>& i) {
                             std::string n = i.param.nombre;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

}  // namespace
}  // namespace velk::prueba
