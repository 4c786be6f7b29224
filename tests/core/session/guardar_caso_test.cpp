#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/control.h"
#include "core/scheme/esquema_util.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/guardar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;
using prueba::fLinea;
using prueba::fNudo;

// The save flow over writers that write a marker file, with their calls kept.
class GuardarCaso : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
        pUsarReloj([] { return FechaHora{2026, 1, 2, 3, 4}; });
        fs::create_directories(carpeta / "viejo");
        fs::create_directories(carpeta / "nuevo");
        sv.fEscribirCaso = [this](const std::string& sep) {
            llamadas.push_back("fis " + gArchFisico + " [" + sep + "]");
            if (fallaFis || !fEscribirLineas(gArchFisico, {"fis"})) return false;
            llamadas.push_back("datos " + gArchDatos);
            return !fallaDatos && fEscribirLineas(gArchDatos, {"datos"});
        };
        sv.fEscribirCasoComo = [this](const std::string& ruta, const std::string& sep) {
            gArchFisico = ruta;
            gCarpetaCaso = fCarpetaDe(ruta);
            gArchDatos = gCarpetaCaso + "Datos.dat";
            return sv.fEscribirCaso(sep);
        };
        sv.fDefinicionesGenerales = [this] {
            llamadas.push_back("generales");
            return aceptarGenerales;
        };
        sv.pPonerTitulo = [this](const std::string& t) { titulo = t; };
        pCasoSano();
    }
    void TearDown() override {
        pUsarReloj({});
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    std::string en(const std::string& relativa) const { return (carpeta / relativa).string(); }

    // An open simulation case "viejo/caso.rhs" without design problems, modified.
    void pCasoSano() {
        gTituloCaso = "Cuenca";
        gModo = "Sim";
        gTipoEsquema = "rhs";
        gCarpetaCaso = en("viejo") + "/";
        gArchFisico = en("viejo/caso.rhs");
        gNumEmbalses = 1;
        gNumCondu1 = 1;
        gNumAportaciones = 1;
        gNumNudosModelo = 2;
        gNumNudos = 1;
        pDimensionarElementos();
        auto n1 = fNudo(10, 1), n2 = fNudo(10, 2), apo = fNudo(6, 1);
        gTipoNudoRed(0, 2) = 4;
        gNumNudosModelo = 2;  // the final node is a model node here too
        fLinea(1, 1, n1, n2);
        fLinea(9, 1, apo, n1);
        gEmbalses[1].nudo = 1;
        gEmbalses[1].nudoVertido = 1;
        gAportaciones[1].columnaArchivo = 1;
        gModificado = -1;
        pSetearNombresArch();
    }
    void pCasoConProblemas() { gNumCondu1 = 2, gCondu1.redim(2), fLinea(1, 2, 1, 1); }

    ServiciosGuardar sv;
    std::vector<std::string> llamadas;
    bool fallaFis = false, fallaDatos = false, aceptarGenerales = true;
    std::string titulo;
};

TEST_F(GuardarCaso, GuardarEscribeTodoYAvisaDelExito) {
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(llamadas,
              (std::vector<std::string>{"fis " + en("viejo/caso.rhs") + " []", "datos " + en("viejo/Datos.dat")}));
    EXPECT_EQ(gCondu1[1].nudoInicial, 1);  // the topology went into the records
    EXPECT_EQ(gCondu1[1].nudoFinal, 2);
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(interaccion.mostrados.back().texto, "El sistema se guardó exitosamente !!");
    EXPECT_EQ(titulo, "Caso: Cuenca (" + en("viejo/caso.rhs") + ")");
    EXPECT_EQ(gArchVerDatos[0], en("viejo/Datos.dat"));  // names set after the write
}

TEST_F(GuardarCaso, GuardarConProblemasDeDisenoEscribeIgual) {
    gAportaciones[1].columnaArchivo = 0;
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    EXPECT_TRUE(fs::exists(carpeta / "viejo/ControlVelk.txt"));
    EXPECT_EQ(llamadas.size(), 2u);
    EXPECT_EQ(gModificado, 0);
}

TEST_F(GuardarCaso, GuardarSinFormaPropiaPasaPorGuardarComo) {
    // A new case: the chooser twice, then nothing.
    gTipoEsquema = "";
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Cancelado);
    EXPECT_EQ(interaccion.pedidosArchivo.size(), 2u);
    EXPECT_TRUE(llamadas.empty());
    EXPECT_EQ(gModificado, -1);
    // A name chosen but the overwrite declined: no second chooser.
    interaccion.pLimpiar();
    ASSERT_TRUE(fEscribirLineas(en("nuevo/otro.rhs"), {"anterior"}));
    interaccion.archivos.push_back(en("nuevo/otro.rhs"));
    interaccion.respuestas.push_back(Respuesta::No);
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Cancelado);
    EXPECT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(gTipoEsquema, "");
    // An imported outside scheme: once, and it stays what it was.
    interaccion.pLimpiar();
    gTipoEsquema = "re2";
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Cancelado);
    EXPECT_EQ(interaccion.pedidosArchivo.size(), 1u);
    EXPECT_EQ(interaccion.pedidosArchivo[0].titulo, "Guardar el archivo del sistema de recursos hídricos");
    EXPECT_EQ(interaccion.pedidosArchivo[0].filtro, "Esquema de simulación (*.rhs)|*.rhs");
    EXPECT_EQ(gTipoEsquema, "re2");
    EXPECT_EQ(gModificado, -1);
}

TEST_F(GuardarCaso, GuardarComoAdoptaElNombreTrasEscribir) {
    ASSERT_TRUE(fEscribirLineas(en("viejo/caso.rsk"), {"r"}));
    pSetearNombresArch();
    ASSERT_EQ(gArchRiesgo, en("viejo/caso.rsk"));
    interaccion.archivos.push_back(en("nuevo/otro"));  // typed without its extension
    EXPECT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(gArchFisico, en("nuevo/otro.rhs"));
    EXPECT_EQ(gCarpetaCaso, en("nuevo") + "/");
    EXPECT_EQ(gTipoEsquema, "rhs");
    EXPECT_EQ(llamadas, (std::vector<std::string>{"generales", "fis " + en("nuevo/otro.rhs") + " [ ]",
                                                  "datos " + en("nuevo/Datos.dat")}));
    EXPECT_EQ(gArchRiesgo, en("nuevo/otro.rsk"));  // every name follows the new case
    EXPECT_EQ(gArchVolIniEmb, en("nuevo/VolIniEmb.rsk"));
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(gNumHistorial, 1);
    EXPECT_EQ(gHistorial[1], en("nuevo/otro.rhs"));
    EXPECT_EQ(titulo, "Caso: Cuenca (" + en("nuevo/otro.rhs") + ")");
    // No success box in "Guardar como".
    for (const auto& m : interaccion.mostrados) EXPECT_NE(m.texto, "El sistema se guardó exitosamente !!");
}

TEST_F(GuardarCaso, CadaFallaDejaElCasoComoEstaba) {
    ASSERT_TRUE(fEscribirLineas(en("nuevo/otro.rhs"), {"anterior"}));
    const std::string fisico = gArchFisico, carpetaCaso = gCarpetaCaso, datos = gArchDatos;
    struct Caso {
        const char* que;
        std::function<void()> preparar;
        ResultadoGuardar esperado;
        std::size_t escrituras;
    };
    std::vector<Caso> casos = {
        {"sobrescribir no", [&] { interaccion.respuestas.push_back(Respuesta::No); }, ResultadoGuardar::Cancelado, 0},
        {"generales cancelado", [&] { aceptarGenerales = false; }, ResultadoGuardar::Cancelado, 0},
        {"problemas de diseño",
         [&] {
             pCasoConProblemas();
             interaccion.respuestas = {Respuesta::Si, Respuesta::Aceptar, Respuesta::Cancelar};
         },
         ResultadoGuardar::Cancelado, 0},
        {"falla el archivo físico", [&] { fallaFis = true; }, ResultadoGuardar::Fallido, 1},
        {"falla el de control", [&] { fallaDatos = true; }, ResultadoGuardar::Fallido, 2},
        {"problemas aceptados y falla el de control",
         [&] {
             pCasoConProblemas();
             interaccion.respuestas = {Respuesta::Si, Respuesta::Aceptar, Respuesta::Aceptar};
             fallaDatos = true;
         },
         ResultadoGuardar::Fallido, 2},
    };
    for (auto& c : casos) {
        pReiniciarCaso();
        fs::remove(carpeta / "viejo/ControlVelk.txt");
        pCasoSano();
        interaccion.pLimpiar();
        llamadas.clear();
        fallaFis = fallaDatos = false;
        aceptarGenerales = true;
        c.preparar();
        interaccion.archivos.push_back(en("nuevo/otro.rhs"));
        EXPECT_EQ(fGuardarComo(sv), c.esperado) << c.que;
        std::size_t escrituras = 0;
        for (const auto& l : llamadas) escrituras += l != "generales";
        EXPECT_EQ(escrituras, c.escrituras) << c.que;
        EXPECT_EQ(gModificado, -1) << c.que;
        EXPECT_EQ(gArchFisico, fisico) << c.que;
        EXPECT_EQ(gCarpetaCaso, carpetaCaso) << c.que;
        EXPECT_EQ(gArchDatos, datos) << c.que;
        EXPECT_EQ(gTipoEsquema, "rhs") << c.que;
        EXPECT_EQ(gNumHistorial, 0) << c.que;
        std::vector<std::string> lineas;
        ASSERT_TRUE(fLeerLineas(en("nuevo/otro.rhs"), lineas));
        EXPECT_EQ(lineas, std::vector<std::string>{"anterior"}) << c.que;
        // Nothing else was left in the new folder: the report of the design check
        // (this case has no series file, so it always has findings) stays with the
        // case, in its own folder.
        std::vector<std::string> enNuevo;
        for (const auto& e : fs::directory_iterator(carpeta / "nuevo")) enNuevo.push_back(e.path().filename().string());
        EXPECT_EQ(enNuevo, std::vector<std::string>{"otro.rhs"}) << c.que;
        const bool comprobado = c.esperado == ResultadoGuardar::Fallido || std::string(c.que) == "problemas de diseño";
        EXPECT_EQ(fs::exists(carpeta / "viejo/ControlVelk.txt"), comprobado) << c.que;
    }
    // After a declined overwrite, "Guardar" still writes the case's own file.
    pReiniciarCaso();
    pCasoSano();
    llamadas.clear();
    interaccion.pLimpiar();
    interaccion.archivos.push_back(en("nuevo/otro.rhs"));
    interaccion.respuestas.push_back(Respuesta::No);
    fGuardarComo(sv);
    fGuardar(sv);
    ASSERT_FALSE(llamadas.empty());
    EXPECT_EQ(llamadas[0], "fis " + fisico + " []");
}

TEST_F(GuardarCaso, ProblemasDeDisenoAceptadosSeGuardan) {
    pCasoConProblemas();
    interaccion.archivos.push_back(en("nuevo/otro.rhs"));
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Aceptar};  // report box, then OK to 1611
    EXPECT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(interaccion.mostrados[1].texto, "¿Quiere guardar el archivo aún a pesar de los problemas encontrados?");
    EXPECT_TRUE(fs::exists(carpeta / "nuevo/ControlVelk.txt"));
    EXPECT_EQ(gModificado, 0);
}

// The design check's report is in the new folder when the question sends the
// planner to it; a refused save as gives that folder back the report it had and the
// report goes to the case's own folder, named by the viewer; a report there that
// cannot be read does not stop the save.
TEST_F(GuardarCaso, InformeDeDisenoAntesDeLaPreguntaYVisibleTrasRechazo) {
    struct Observadora : InteraccionGuionada {
        std::function<void(const std::string&)> alMostrar;
        Respuesta fMensaje(const std::string& texto, Botones b, Icono i, const std::string& t) override {
            if (alMostrar) alMostrar(texto);
            return InteraccionGuionada::fMensaje(texto, b, i, t);
        }
    } obs;
    pUsarInteraccion(&obs);
    bool informeAlPreguntar = false;
    std::string visorAlPreguntar;
    obs.alMostrar = [&](const std::string& texto) {
        if (texto != fTexto(1611)) return;
        informeAlPreguntar = fs::exists(carpeta / "nuevo/ControlVelk.txt");
        visorAlPreguntar = gArchVerResultados[0];
    };
    ASSERT_TRUE(fEscribirLineas(en("nuevo/ControlVelk.txt"), {"informe anterior"}));
    pCasoConProblemas();
    obs.archivos.push_back(en("nuevo/otro.rhs"));
    obs.respuestas = {Respuesta::Aceptar, Respuesta::Cancelar};  // report box, then Cancel to 1611
    EXPECT_EQ(fGuardarComo(sv), ResultadoGuardar::Cancelado);
    EXPECT_TRUE(informeAlPreguntar);
    EXPECT_EQ(visorAlPreguntar, en("nuevo/ControlVelk.txt"));
    std::vector<std::string> lineas;
    ASSERT_TRUE(fLeerLineas(en("nuevo/ControlVelk.txt"), lineas));
    EXPECT_EQ(lineas, std::vector<std::string>{"informe anterior"});
    ASSERT_TRUE(fs::exists(carpeta / "viejo/ControlVelk.txt"));
    EXPECT_EQ(gArchVerResultados[0], en("viejo/ControlVelk.txt"));
    EXPECT_EQ(gArchControl, en("viejo/ControlVelk.txt"));
    EXPECT_TRUE(gEstadoMenus.habilitado["mnuVerArchResultados(0)"]);

    // Accepted, over a report that cannot be read: the message, then the case.
    pReiniciarCaso();
    pCasoSano();
    pCasoConProblemas();
    llamadas.clear();
    obs.pLimpiar();
    fs::remove(carpeta / "nuevo/ControlVelk.txt");
    fs::create_directories(carpeta / "nuevo/ControlVelk.txt");  // a folder: never readable as a file
    obs.archivos.push_back(en("nuevo/otro.rhs"));
    EXPECT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(gArchFisico, en("nuevo/otro.rhs"));
    bool avisado = false;
    for (const auto& m : obs.mostrados) avisado = avisado || m.texto.find("ControlVelk.txt") != std::string::npos;
    EXPECT_TRUE(avisado);
    pUsarInteraccion(&interaccion);
}

// Answers Cancel to the question whether to save in spite of the problems found (text 1611).
struct CancelaElGuardado : InteraccionGuionada {
    Respuesta fMensaje(const std::string& texto, Botones b, Icono i, const std::string& t) override {
        if (texto == fTexto(1611)) respuestas.push_front(Respuesta::Cancelar);
        return InteraccionGuionada::fMensaje(texto, b, i, t);
    }
};

// A refused save as whose destination holds a report that cannot be read leaves it as
// it was, in a simulation case (Cancel to 1611) and in an optimisation one: a file
// the system refuses to read, a pipe, a link to nothing.
TEST_F(GuardarCaso, RechazoSobreUnInformeIlegibleLoDejaComoEstaba) {
    CancelaElGuardado rechazo;
    pUsarInteraccion(&rechazo);
    const fs::path informe = fs::path(en("nuevo/ControlVelk.txt")).lexically_normal();
    enum class Forma { Negado, Tuberia, Enlace };
    for (const Forma forma : {Forma::Negado, Forma::Tuberia, Forma::Enlace})
        for (const char* modo : {"Sim", "Opti"}) {
            SCOPED_TRACE(std::string(modo) + " " + std::to_string(static_cast<int>(forma)));
            pReiniciarCaso();
            pCasoSano();
            pCasoConProblemas();
            gModo = modo;
            gTipoEsquema = gModo == "Sim" ? "rhs" : "rho";
            fs::remove(informe);
            if (forma == Forma::Negado) {
                ASSERT_TRUE(fEscribirLineas(informe, {"informe anterior"}));
            }
            if (forma == Forma::Tuberia) {
                ASSERT_EQ(::mkfifo(informe.c_str(), 0644), 0);
            }
            if (forma == Forma::Enlace) fs::create_symlink("no-existe.txt", informe);
            const auto antes = fs::symlink_status(informe).type();
            rechazo.pLimpiar();
            rechazo.archivos.push_back(en("nuevo/otro.") + gTipoEsquema);
            pUsarFallaLectura([&](const fs::path& r) { return r.lexically_normal() == informe; });
            EXPECT_NE(fGuardarComo(sv), ResultadoGuardar::Guardado);
            pUsarFallaLectura({});
            ASSERT_EQ(fs::symlink_status(informe).type(), antes);
            if (forma == Forma::Negado) {
                std::vector<std::string> lineas;
                ASSERT_TRUE(fLeerLineas(informe, lineas));
                EXPECT_EQ(lineas, std::vector<std::string>{"informe anterior"});
            }
            if (forma == Forma::Enlace) {
                EXPECT_EQ(fs::read_symlink(informe), "no-existe.txt");
            }
            EXPECT_FALSE(fs::exists(carpeta / "nuevo/otro.rhs"));
        }
    pUsarInteraccion(&interaccion);
}

// A refused save as whose design report cannot be taken back out of the destination
// names it: a report written where none was that cannot be removed (text 1812), and
// one written over an older report that cannot be written back (text 1637). The
// report stays, named.
TEST_F(GuardarCaso, UnInformeQueNoSePuedeDevolverSeNombra) {
    CancelaElGuardado rechazo;
    pUsarInteraccion(&rechazo);
    const fs::path informe = fs::path(en("nuevo/ControlVelk.txt")).lexically_normal();
    const auto fEsInforme = [&](const fs::path& r) { return r.lexically_normal() == informe; };
    const struct {
        const char* que;
        bool habia;  // the destination had a report of its own
        int aviso;
    } casos[] = {{"a report where none was", false, 1812}, {"a report over an older one", true, 1637}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        pReiniciarCaso();
        pCasoSano();
        pCasoConProblemas();
        fs::remove(informe);
        if (c.habia) {
            ASSERT_TRUE(fEscribirLineas(informe, {"informe anterior"}));
        }
        rechazo.pLimpiar();
        rechazo.archivos.push_back(en("nuevo/otro.rhs"));
        int escrituras = 0;  // the report is written once, then given back
        pUsarFallaEscritura([&](const fs::path& d) { return !fEsInforme(d) || ++escrituras < 2; });
        pUsarFallaBorrado([&](const fs::path& r) { return fEsInforme(r) ? EACCES : 0; });
        EXPECT_EQ(fGuardarComo(sv), ResultadoGuardar::Cancelado);
        pUsarFallaEscritura(nullptr);
        pUsarFallaBorrado({});
        EXPECT_TRUE(fs::exists(informe));
        bool nombrado = false;
        for (const auto& m : rechazo.mostrados)
            nombrado = nombrado || (m.texto.starts_with(fTexto(c.aviso)) &&
                                    m.texto.find(informe.generic_string()) != std::string::npos);
        EXPECT_TRUE(nombrado);
        EXPECT_FALSE(fs::exists(carpeta / "nuevo/otro.rhs"));
    }
    pUsarInteraccion(&interaccion);
}

// A save that failed has said why; no chooser opens after it.
TEST_F(GuardarCaso, GuardarQueFallaNoAbreOtroDialogo) {
    fallaDatos = true;
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Fallido);
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    EXPECT_EQ(gModificado, -1);
    for (const auto& m : interaccion.mostrados) EXPECT_NE(m.texto, "El sistema se guardó exitosamente !!");
}

TEST_F(GuardarCaso, UnaFallaTopologicaDetieneGuardar) {
    fLinea(10, 1, 1, 3);  // an intake line to use 0
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Fallido);
    EXPECT_TRUE(llamadas.empty());
    EXPECT_EQ(gModificado, -1);
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
}

TEST_F(GuardarCaso, UnControlDeSoloLecturaNoDejaEscribirNada) {
    ASSERT_TRUE(fEscribirLineas(en("viejo/Datos.dat"), {"x"}));
    fs::permissions(en("viejo/Datos.dat"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (!fSoloLectura(en("viejo/Datos.dat"))) GTEST_SKIP() << "running with rights over read-only files";
    EXPECT_NE(fGuardar(sv), ResultadoGuardar::Guardado);
    EXPECT_TRUE(llamadas.empty());
    EXPECT_EQ(gModificado, -1);
    fs::permissions(en("viejo/Datos.dat"), fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace velk
