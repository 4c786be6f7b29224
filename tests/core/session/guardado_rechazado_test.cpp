// A save that writes nothing changes nothing in memory either: whatever stops it
// (the design check declined, a writer's refusal or failure, the risk series
// count, a missing inflow file, a disk that fails, the topology), every table is
// as the save found it, no renumbering it gave back is told, and the next save that
// goes through writes what the planner drew, as if the refused one had never run.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/estado_caso.h"
#include "core/session/guardar_caso.h"
#include "core/scheme/edicion_util.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class GuardadoRechazado : public prueba::PruebaSesion {
protected:
    void TearDown() override {
        pUsarFallaEscritura(nullptr);
        pUsarFallaRenombrado({});
        PruebaSesion::TearDown();
    }
    // A case whose save changes its tables on the way, opened in `sub`: the
    // demonstration case without the drawn row of "Toma Canal Alto" (an intake the
    // topology step passes by) and with a plain node placed after its final node (the
    // save numbers the final node last, the records naming it too), or the optimisation
    // sample with the same node (its save puts the final node last in the drawing),
    // without its inflow file.
    fs::path pCaso(const std::string& sub, bool opti) {
        const fs::path dir = carpeta / sub;
        fs::path ruta;
        if (opti) {
            fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir, fs::copy_options::recursive);
            fs::remove(dir / "Apo.apo");
            ruta = dir / "Cuenca.rho";
            const auto r = fAbrirCaso(ruta.string());
            EXPECT_TRUE(r.exito) << r.mensaje << fMostrados();
            pSetearNombresArch();
        } else {
            fs::create_directories(dir);
            ruta = prueba::fCopiarDemostracion(dir) / "Cuenca.rhs";
            prueba::pQuitarLineaDibujada(ruta, "Toma Canal Alto");
            pAbrirCaso(ruta);
        }
        EXPECT_NE(prueba::fColocarNudoPrueba(10, 700, 300, 1), 0) << fMostrados();
        gModificado = -1;
        interaccion.pLimpiar();
        return ruta;
    }
    // The state of the tables, but for what follows the files on disk whatever the
    // save did (the design report it left in the case folder, the menus) and the
    // outcome flag.
    static EstadoCaso fEstado() {
        EstadoCaso e = fTomarEstadoCaso();
        std::get<TablasCaso>(e).gExito = 0;
        std::get<TablasCaso>(e).gArchControl.clear();
        std::get<TablasNombresArch>(e).gArchVerResultados[0].clear();
        std::get<TablasNombresArch>(e).gEstadoMenus = {};
        return e;
    }
    // Which tables differ, by their place in the list of the tables a save may change.
    static std::string fDiferencias(const EstadoCaso& a, const EstadoCaso& b) {
        std::string r;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((r += (std::get<I>(a) == std::get<I>(b) ? std::string() : " " + std::to_string(I))), ...);
        }(std::make_index_sequence<std::tuple_size_v<EstadoCaso>>{});
        return r;
    }
};

TEST_F(GuardadoRechazado, NadaCambiaEnMemoriaYLaGuardaSiguienteEscribeLoDibujado) {
    struct Camino {
        const char* que;
        bool opti;
        // What makes the save refuse, done to the case before the save runs.
        std::function<void(const fs::path& caso)> preparar;
        // The save, with its answers.
        std::vector<Respuesta> respuestas;
        std::function<ResultadoGuardar(const fs::path& caso)> guardar;
        // What the refusal shows.
        std::string mensaje;
        // Takes back what `preparar` did, so that the next save goes through.
        std::function<void()> quitar;
    };
    ServiciosGuardar sv = fServiciosGuardar();
    auto guardar = [&](const fs::path&) { return fGuardar(sv); };
    // The folder beside the case's that a "Guardar como" writes into.
    auto otra = [](const fs::path& caso) { return fs::path(caso.parent_path().string() + "-otra"); };
    auto guardarComo = [&](const fs::path& caso) {
        return fGuardarComoEn((otra(caso) / caso.filename()).string(), gTipoEsquema, false, sv);
    };
    std::int16_t columna = 0, fin = 0;
    long suelta = 0;
    const std::vector<Camino> caminos = {
        {"el control de diseño declinado", false,
         [&](const fs::path&) {
             columna = gAportaciones[1].columnaArchivo;
             gAportaciones[1].columnaArchivo = 99;  // a column the inflow file lacks
         },
         {Respuesta::Aceptar, Respuesta::Cancelar}, guardarComo, fTexto(1403),
         [&] { gAportaciones[1].columnaArchivo = columna; }},
        {"un escritor que falla", false,
         [](const fs::path&) {
             pUsarFallaEscritura([](const fs::path& p) { return p.filename() != "Datos.dat"; });
         },
         {}, guardar, fTexto(1637), [] { pUsarFallaEscritura(nullptr); }},
        {"menos de 5 series de riesgo", false,
         [](const fs::path&) {
             gOpRiesgo = -1;
             gNumSeriesRiesgo = 3;
         },
         {}, guardar, "al menos 5 series",
         [] {
             gOpRiesgo = 0;
             gNumSeriesRiesgo = 0;
         }},
        {"un disco que falla al poner los archivos", false,
         [](const fs::path&) { pUsarFallaRenombrado([](const fs::path&, const fs::path&) { return EIO; }); },
         {}, guardar, fTexto(1637), [] { pUsarFallaRenombrado({}); }},
        {"una línea sin nudo al final", false,
         [&](const fs::path&) {
             for (suelta = 1; gClaseLinea[suelta] != 1; ++suelta) {
             }
             fin = gMzInciLineasDibujo(2, suelta);
             gMzInciLineasDibujo(2, suelta) = 0;
         },
         {}, guardar, fTexto(2622), [&] { gMzInciLineasDibujo(2, suelta) = fin; }},
        {"falta el archivo de aportaciones", true, {}, {}, guardarComo, fTexto(1569), {}},
    };
    for (const bool opti : {false, true}) {
        SCOPED_TRACE(opti ? "optimización" : "simulación");
        // What the case writes when nothing refuses its save; the save changes its
        // tables on the way.
        const fs::path ref = pCaso(opti ? "ref-opti" : "ref", opti);
        const EstadoCaso abierto = fEstado();
        ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_FALSE(std::get<TablasDibujo>(abierto) == gTablasDibujo);  // the final node went last
        if (!opti) {
            // The records that name the final node follow it to its new number.
            ASSERT_FALSE(std::get<TablasCaso>(abierto) == gTablasCaso);
        }
        auto escrito = prueba::fArchivosDeCarpeta(ref.parent_path());
        escrito.erase("ControlVelk.txt");
        pReiniciarCaso();

        int n = 0;
        for (const Camino& c : caminos) {
            if (c.opti != opti) continue;
            SCOPED_TRACE(c.que);
            const fs::path caso = pCaso((opti ? "opti-" : "sim-") + std::to_string(++n), opti);
            fs::create_directories(otra(caso));
            if (c.preparar) c.preparar(caso);
            auto enDisco = prueba::fArchivosDeCarpeta(caso.parent_path());
            const EstadoCaso antes = fEstado();
            interaccion.pLimpiar();
            interaccion.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
            EXPECT_NE(c.guardar(caso), ResultadoGuardar::Guardado) << fMostrados();
            EXPECT_NE(fMostrados().find(c.mensaje), std::string::npos) << fMostrados();
            // The final node it would have put last is not told of (text 1594).
            EXPECT_EQ(fMostrados().find(fTexto(1594)), std::string::npos) << fMostrados();
            // No chooser opened, and memory and disk are as the save found them
            // (but for the design report a declined check leaves in the case folder).
            EXPECT_TRUE(interaccion.pedidosArchivo.empty());
            EXPECT_EQ(gModificado, -1);
            EXPECT_EQ(fDiferencias(antes, fEstado()), "");
            EXPECT_TRUE(fs::is_empty(otra(caso)));
            auto ahora = prueba::fArchivosDeCarpeta(caso.parent_path());
            ahora.erase("ControlVelk.txt");
            enDisco.erase("ControlVelk.txt");
            EXPECT_TRUE(ahora == enDisco);

            // With the cause taken back, "Guardar" writes what a save without the
            // refusal wrote.
            if (c.quitar) c.quitar();
            interaccion.pLimpiar();
            ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << fMostrados();
            // The save that goes through tells it, in an optimisation case.
            EXPECT_EQ(fMostrados().find(fTexto(1594)) != std::string::npos, opti) << fMostrados();
            ahora = prueba::fArchivosDeCarpeta(caso.parent_path());
            ahora.erase("ControlVelk.txt");
            for (const auto& [nombre, bytes] : escrito) EXPECT_TRUE(ahora[nombre] == bytes) << nombre;
            EXPECT_EQ(ahora.size(), escrito.size());
            pReiniciarCaso();
        }
    }
}

}  // namespace
}  // namespace velk
