#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <tuple>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/edicion_util.h"
#include "core/case/tablas.h"
#include "core/dialogs/transfer/embalse.h"
#include "core/dialogs/transfer/nudo.h"
#include "core/case/archopt.h"
#include "core/case/datos.h"
#include "core/scheme/control.h"
#include "core/session/escribir_caso.h"
#include "core/session/guardar_caso.h"
#include "core/scheme/modos.h"
#include "core/scheme/nombres_arch.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

// The save flow over the system's own readers and writers.
class GuardarIntegrado : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
        pUsarReloj([] { return FechaHora{2026, 1, 2, 3, 4}; });
    }
    void TearDown() override {
        pUsarReloj({});
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    std::string en(const std::string& r) const { return (carpeta / r).string(); }
    std::string bytes(const std::string& r) const {
        std::string b;
        EXPECT_TRUE(fLeerBytes(en(r), b)) << r;
        return b;
    }
    void pAbrir(const std::string& ruta) {
        auto r = fAbrirCaso(ruta);
        ASSERT_TRUE(r.exito) << ruta << " " << r.mensaje;
        pSetearNombresArch();
    }
    // The demonstration case as it ships, saved by the writers and opened again.
    void pCasoDemostracion(const std::string& carpetaCaso) {
        pConstruirCasoDemostracion(carpetaCaso);
        ASSERT_TRUE(fEscribirArchivosCasoComo(carpetaCaso + "Cuenca.rhs").exito);
        pAbrir(carpetaCaso + "Cuenca.rhs");
        interaccion.pLimpiar();
    }
};

TEST_F(GuardarIntegrado, GuardaGuardaComoYReabreIgual) {
    fs::create_directories(carpeta / "a");
    fs::create_directories(carpeta / "b");
    pCasoDemostracion(en("a") + "/");
    const std::string original = bytes("a/Cuenca.rhs");
    const std::string datosOriginal = bytes("a/Datos.dat");
    gModificado = -1;
    ServiciosGuardar sv = fServiciosGuardar();
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado)
        << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
    EXPECT_EQ(interaccion.mostrados.back().texto, "El sistema se guardó exitosamente !!");
    EXPECT_EQ(gModificado, 0);
    // The demonstration basin passes its own design check: no problem shown, no report.
    EXPECT_EQ(gExito, 1);
    EXPECT_FALSE(fs::exists(carpeta / "a/ControlVelk.txt"));
    for (const auto& m : interaccion.mostrados) EXPECT_NE(m.texto, fTexto(1749)) << m.texto;
    EXPECT_EQ(bytes("a/Cuenca.rhs"), original);  // the topology agrees with what was read
    EXPECT_EQ(bytes("a/Datos.dat"), datosOriginal);

    const auto embalses = gEmbalses;
    // A conduit into the final outlet is written, and read back, as ending in node 0.
    auto condu1 = gCondu1;
    for (long i = 1; i <= condu1.ultimo(); ++i)
        if (condu1[i].nudoFinal > gNumNudosModelo) condu1[i].nudoFinal = 0;
    const auto usos = gUsos;
    const auto tomas = gTomas;
    const auto aportaciones = gAportaciones;
    interaccion.archivos.push_back(en("b/Otro"));
    gModificado = -1;
    ASSERT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(gArchFisico, en("b/Otro.rhs"));
    EXPECT_EQ(gModificado, 0);
    EXPECT_TRUE(fs::exists(carpeta / "b/Datos.dat"));
    EXPECT_EQ(bytes("a/Cuenca.rhs"), original);  // the old case is untouched

    pAbrir(en("b/Otro.rhs"));
    EXPECT_EQ(gTituloCaso, "Cuenca del río Frío");
    EXPECT_TRUE(gEmbalses == embalses);
    EXPECT_TRUE(gCondu1 == condu1);
    EXPECT_TRUE(gUsos == usos);
    EXPECT_TRUE(gTomas == tomas);
    EXPECT_TRUE(gAportaciones == aportaciones);
}

// A new simulation case drawn on the scheme, with helpers for its network nodes.
class DibujoNuevo : public GuardarIntegrado {
protected:
    void SetUp() override {
        GuardarIntegrado::SetUp();
        gModo = "Sim";
        gTipoEsquema.clear();
        gPeriodosAnio = 12;
        gMesInicial = 10;
        gNumAnios = 1;
        gAnioInicial = 2000;
        gTituloCaso = "Final primero";
    }
    // A final node as a case file brings it: a network node of kind 4, no model node.
    static long fColocarNudoFinal(double x, double y) {
        const long i = prueba::fColocarNudoPrueba(10, x, y, 1);
        gTipoNudoRed(0, gNroNudoEnClase[i]) = 4;
        --gNumNudos;
        --gNumNudosModelo;
        ++gNumNudosFinales;
        return i;
    }
    // The drawn network node of a class-10 number, by its name.
    static std::string nombreDe(std::int16_t m) {
        for (long i = 1; i <= gNumNudosDibujo; ++i)
            if (gClaseNudo[i] == 10 && gNroNudoEnClase[i] == m) return gEtiqNudoTexto[i];
        return "(ninguno " + std::to_string(m) + ")";
    }
    // The spill node of reservoir 1 chosen by name in its dialog's list.
    static void pElegirVertido(const std::string& nombre) {
        gModoDialogo = "Mostrar";
        FormEmbalse f;
        pLlenarListasEmbalse(f, false);
        pFISaFormEmbalse(1, f);
        pElegirPorNombre(f.CBnudoVertidos, nombre);
        pFormAFISEmbalse(1, f);
    }
    static void pElegirPorNombre(ListaOpciones& l, const std::string& nombre) {
        const auto it = std::find(l.items.begin(), l.items.end(), nombre);
        ASSERT_NE(it, l.items.end()) << nombre;
        l.pElegir(static_cast<int>(it - l.items.begin()));
    }
    // An inflow into the reservoir, which flows to the plain node and on to the final
    // node; a demand takes from the plain node.
    static void pTrazarRed(long final, long embalse, long nudo) {
        const long aportacion = prueba::fColocarNudoPrueba(8, 100, 900);
        const long uso = prueba::fColocarNudoPrueba(5, 500, 900);
        ASSERT_EQ(prueba::fTrazarLineaPrueba(aportacion, embalse, 9), ResultadoLinea::Completada);
        ASSERT_EQ(prueba::fTrazarLineaPrueba(embalse, nudo, 1), ResultadoLinea::Completada);
        ASSERT_EQ(prueba::fTrazarLineaPrueba(nudo, final, 1), ResultadoLinea::Completada);
        ASSERT_EQ(prueba::fTrazarLineaPrueba(nudo, uso, 10), ResultadoLinea::Completada);
        gAportaciones[1].columnaArchivo = 1;
    }
    ResultadoGuardar fGuardarEn(const std::string& nombre) {
        fs::create_directories(carpeta / "n");
        interaccion.archivos.push_back(en("n/" + nombre));
        interaccion.respuestas.push_back(Respuesta::Aceptar);  // the design check's question, if asked
        ServiciosGuardar sv = fServiciosGuardar();
        return fGuardarComo(sv);
    }
};

TEST_F(DibujoNuevo, UnNudoFinalDibujadoPrimeroNoMueveLasReferencias) {
    // A new case drawn with its final node first, then a reservoir and a plain node:
    // the save numbers the final node last, and every record that names a network
    // node must name the same node after the save and after a reopen.
    const long final = fColocarNudoFinal(500, 100);
    const long embalse = prueba::fColocarNudoPrueba(10, 100, 500, 2);
    const long nudo = prueba::fColocarNudoPrueba(10, 300, 300, 1);
    ASSERT_NO_FATAL_FAILURE(pTrazarRed(final, embalse, nudo));
    // The records name network nodes by model node, as the reservoir dialog's list does.
    gEmbalses[1].nudoVertido = fNudoModeloDeRed(gNroNudoEnClase[nudo]);
    const std::string nombreEmbalse = gEtiqNudoTexto[embalse], nombreNudo = gEtiqNudoTexto[nudo],
                      nombreFinal = gEtiqNudoTexto[final];
    auto comprobar = [&](bool reabierto) {
        SCOPED_TRACE(reabierto ? "reabierto" : "guardado");
        EXPECT_EQ(nombreDe(gEmbalses[1].nudo), nombreEmbalse);
        EXPECT_EQ(nombreDe(gEmbalses[1].nudoVertido), nombreNudo);
        ASSERT_LE(gEmbalses[1].nudo, gEmbalseDeNudo.ultimo());
        EXPECT_EQ(gEmbalseDeNudo[gEmbalses[1].nudo], 1);
        EXPECT_EQ(nombreDe(gAportaciones[1].nudoEntrada), nombreEmbalse);
        EXPECT_EQ(nombreDe(gCondu1[1].nudoInicial), nombreEmbalse);
        EXPECT_EQ(nombreDe(gCondu1[1].nudoFinal), nombreNudo);
        // The file holds 0 for a line into a final node (no model node).
        if (reabierto) EXPECT_EQ(gCondu1[2].nudoFinal, 0);
        else EXPECT_EQ(nombreDe(gCondu1[2].nudoFinal), nombreFinal);
        EXPECT_EQ(nombreDe(gUsos[1].tomas[1].nudoToma), nombreNudo);
        ASSERT_GE(gNombresNudos.ultimo(), 1);
        EXPECT_EQ(gNombresNudos[1], nombreNudo);
    };

    ASSERT_EQ(fGuardarEn("Final"), ResultadoGuardar::Guardado)
        << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
    EXPECT_EQ(gTipoNudoRed(0, 3), 4);  // the final node numbered last
    comprobar(false);
    pAbrir(en("n/Final.rhs"));
    comprobar(true);
}

// The order in which the final node (F), the reservoir (R) and a plain node (P) are
// drawn, and whether the reservoir is placed through its dialog.
struct OrdenNudos {
    const char* orden;
    bool dialogo;
};

class OrdenDeNudos : public DibujoNuevo, public ::testing::WithParamInterface<OrdenNudos> {};

TEST_P(OrdenDeNudos, ElEmbalseYSuVertidoNombranSusNudosAlGuardarYReabrir) {
    // The reservoir dialog as the scheme window shows it for a new reservoir: the
    // spill node is the plain node when it is drawn already.
    std::string nombreNudo;
    std::optional<prueba::DialogoDePrueba> dialogo;
    if (GetParam().dialogo) dialogo.emplace(2, 10, 2, [&](ElementoNuevo& e) {
        gModoDialogo = "Agregar";
        FormEmbalse f;
        f.TBnombre.pCargarTexto(e.nombre);
        pLlenarListasEmbalse(f, true);
        if (!nombreNudo.empty()) pElegirPorNombre(f.CBnudoVertidos, nombreNudo);
        gEtiqNudoTexto[e.indice] = e.nombre;
        pFormAFISEmbalse(e.numero, f);
        return true;
    });
    long final = 0, embalse = 0, nudo = 0;
    double y = 100;
    for (const char* c = GetParam().orden; *c; ++c, y += 200) {
        if (*c == 'F') final = fColocarNudoFinal(500, y);
        if (*c == 'R') embalse = prueba::fColocarNudoPrueba(10, 100, y, 2);
        if (*c == 'P') nudo = prueba::fColocarNudoPrueba(10, 300, y, 1), nombreNudo = gEtiqNudoTexto[nudo];
    }
    ASSERT_GT(final * embalse * nudo, 0);
    const std::string nombreEmbalse = gEtiqNudoTexto[embalse];
    // Both placements hold the reservoir's model node.
    EXPECT_EQ(gEmbalses[1].nudo, fNudoModeloDeRed(gNroNudoEnClase[embalse]));
    if (nombreDe(fRedDeNudoModelo(gEmbalses[1].nudoVertido)) != nombreNudo) pElegirVertido(nombreNudo);
    EXPECT_EQ(gEmbalses[1].nudoVertido, fNudoModeloDeRed(gNroNudoEnClase[nudo]));

    ASSERT_NO_FATAL_FAILURE(pTrazarRed(final, embalse, nudo));
    // The model node of R and of P: their order among the nodes that are not final.
    const std::string orden = GetParam().orden;
    const std::int16_t nudoR = orden.find('R') < orden.find('P') ? 1 : 2, nudoP = 3 - nudoR;
    auto comprobar = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        EXPECT_EQ(gEmbalses[1].nudo, nudoR);
        EXPECT_EQ(gEmbalses[1].nudoVertido, nudoP);
        EXPECT_EQ(nombreDe(gEmbalses[1].nudo), nombreEmbalse);
        EXPECT_EQ(nombreDe(gEmbalses[1].nudoVertido), nombreNudo);
        ASSERT_LE(gEmbalses[1].nudo, gEmbalseDeNudo.ultimo());
        EXPECT_EQ(gEmbalseDeNudo[gEmbalses[1].nudo], 1);
        EXPECT_EQ(gEmbalseDeNudo[nudoP], 0);
    };
    ASSERT_EQ(fGuardarEn("Orden"), ResultadoGuardar::Guardado)
        << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
    comprobar("guardado");
    pAbrir(en("n/Orden.rhs"));
    comprobar("reabierto");
    // What a second save writes is what the first wrote.
    const std::string escrito = bytes("n/Orden.rhs");
    gModificado = -1;
    ServiciosGuardar sv = fServiciosGuardar();
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(bytes("n/Orden.rhs"), escrito);
}

INSTANTIATE_TEST_SUITE_P(Ordenes, OrdenDeNudos,
                         ::testing::Values(OrdenNudos{"FRP", false}, OrdenNudos{"FRP", true},
                                           OrdenNudos{"PFR", false}, OrdenNudos{"PFR", true},
                                           OrdenNudos{"FPR", false}, OrdenNudos{"FPR", true},
                                           OrdenNudos{"RPF", false}, OrdenNudos{"RPF", true}),
                         [](const ::testing::TestParamInfo<OrdenNudos>& i) {
                             return std::string(i.param.orden) + (i.param.dialogo ? "_dialogo" : "_sinDialogo");
                         });

// The six orders in which a final node (F), a reservoir (R) and a plain node (P) can
// be drawn, in both case types; the final node is placed through the node dialog,
// as the window places it.
struct OrdenYModo {
    const char* orden;
    const char* modo;
};

class OrdenYModoDeNudos : public DibujoNuevo, public ::testing::WithParamInterface<OrdenYModo> {
protected:
    // Every drawn line: its class, its name and the names of the nodes it joins.
    using Union = std::tuple<int, std::string, std::string, std::string>;
    static std::multiset<Union> fUniones() {
        std::multiset<Union> u;
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            u.insert({gClaseLinea[l], gEtiqLineaTexto[l], gEtiqNudoTexto[gMzInciLineasDibujo(1, l)],
                      gEtiqNudoTexto[gMzInciLineasDibujo(2, l)]});
        return u;
    }
    // Every conduit's record: its name and the names of the network nodes it joins
    // (a simulation file keeps 0 for a conduit into a final node).
    static std::set<Union> fConducciones() {
        std::set<Union> u;
        for (long i = 1; i <= gNumCondu1; ++i)
            u.insert({1, gCondu1[i].nombre, nombreDe(gCondu1[i].nudoInicial),
                      gCondu1[i].nudoFinal == 0 ? std::string("(final)") : nombreDe(gCondu1[i].nudoFinal)});
        return u;
    }
};

TEST_P(OrdenYModoDeNudos, CadaOrdenSeGuardaYUnaSegundaVezIgual) {
    const std::string orden = GetParam().orden;
    gModo = GetParam().modo;
    const bool opti = gModo == "Opti";
    prueba::DialogoDePrueba final(2, 10, 1, [](ElementoNuevo& e) {
        gModoDialogo = "Agregar";
        FormNudo f;
        f.TBnombre.pCargarTexto(e.nombre);
        f.OBazud.elegida = 2;
        gEtiqNudoTexto[e.indice] = e.nombre;
        fGuardarSegunModo(*fClaseDialogo("frmNudo"), kTransferenciaNudo, gNroNudoEnClase[e.indice], f);
        return true;
    });
    prueba::NudoSinDialogoDePrueba almacen;
    long nudoF = 0, nudoR = 0, nudoP = 0;
    double y = 100;
    for (char c : orden) {
        if (c == 'F') nudoF = prueba::fColocarNudoPrueba(10, 500, y, 1);
        if (c == 'R') nudoR = prueba::fColocarNudoPrueba(10, 100, y, 2);
        if (c == 'P') {
            gPreguntarAntesDeNudo = 0;  // a plain node without its dialog
            nudoP = prueba::fColocarNudoPrueba(10, 300, y, 1);
            gPreguntarAntesDeNudo = -1;
        }
        y += 200;
    }
    ASSERT_GT(nudoF * nudoR * nudoP, 0);
    ASSERT_EQ(gTipoNudoRed(0, gNroNudoEnClase[nudoF]), 4);
    ASSERT_NO_FATAL_FAILURE(pTrazarRed(nudoF, nudoR, nudoP));
    // The inflow's series: column 1 of the case's series file.
    gNumSeriesApo = 1;
    if (opti) gApoArchivoUnico = -1;
    const auto uniones = fUniones();

    const std::string nombre = std::string("Orden") + (opti ? ".rho" : ".rhs");
    ASSERT_EQ(fGuardarEn(nombre), ResultadoGuardar::Guardado)
        << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto);
    EXPECT_FALSE(fs::exists(carpeta / "n/ControlVelk.txt"));  // the check found nothing
    EXPECT_EQ(fUniones(), uniones);
    const auto conducciones = fConducciones();
    EXPECT_EQ(conducciones.size(), 2u);
    for (const auto& [clase, linea, desde, hasta] : conducciones) {
        SCOPED_TRACE(linea);
        EXPECT_TRUE(uniones.count({clase, linea, desde, hasta})) << desde << " -> " << hasta;
    }
    const std::string escrito = bytes("n/" + nombre);

    pAbrir(en("n/" + nombre));
    EXPECT_EQ(fUniones(), uniones);
    if (opti) {
        EXPECT_EQ(fConducciones(), conducciones);
    }
    gModificado = -1;
    interaccion.pLimpiar();
    ServiciosGuardar sv = fServiciosGuardar();
    ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado)
        << (interaccion.mostrados.empty() ? "" : interaccion.mostrados.front().texto);
    EXPECT_EQ(bytes("n/" + nombre), escrito);
    EXPECT_EQ(fUniones(), uniones);
}

INSTANTIATE_TEST_SUITE_P(Ordenes, OrdenYModoDeNudos,
                         ::testing::Values(OrdenYModo{"FRP", "Sim"}, OrdenYModo{"FPR", "Sim"},
                                           OrdenYModo{"RFP", "Sim"}, OrdenYModo{"RPF", "Sim"},
                                           OrdenYModo{"PFR", "Sim"}, OrdenYModo{"PRF", "Sim"},
                                           OrdenYModo{"FRP", "Opti"}, OrdenYModo{"FPR", "Opti"},
                                           OrdenYModo{"RFP", "Opti"}, OrdenYModo{"RPF", "Opti"},
                                           OrdenYModo{"PFR", "Opti"}, OrdenYModo{"PRF", "Opti"}),
                         [](const ::testing::TestParamInfo<OrdenYModo>& i) {
                             return std::string(i.param.orden) + "_" + i.param.modo;
                         });

TEST_F(GuardarIntegrado, UnControlDeSoloLecturaDejaElCasoModificadoYSusArchivos) {
    fs::create_directories(carpeta / "a");
    pCasoDemostracion(en("a") + "/");
    const std::string original = bytes("a/Cuenca.rhs");
    fs::permissions(en("a/Datos.dat"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (!fSoloLectura(en("a/Datos.dat"))) GTEST_SKIP() << "running with rights over read-only files";
    gEmbalses[1].nombre = "Otro nombre";
    gModificado = -1;
    ServiciosGuardar sv = fServiciosGuardar();
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Fallido);  // said why; no chooser follows
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(bytes("a/Cuenca.rhs"), original);
    fs::permissions(en("a/Datos.dat"), fs::perms::owner_write, fs::perm_options::add);
}

// A copy of the optimisation sample whose inflow file is missing is refused naming
// that file, in the planner's language, and leaves nothing in the folder it was to be
// copied into; the report of its design check stays with the case.
TEST_F(GuardarIntegrado, UnaCopiaSinArchivoDeAportacionesSeRechazaNombrandoloYNoDejaNada) {
    fs::create_directories(carpeta / "o");
    fs::create_directories(carpeta / "copia");
    for (const auto& e : fs::directory_iterator(prueba::fRutaFuente("samples/cuenca-optimizacion")))
        if (e.path().filename() != "Apo.apo") fs::copy_file(e.path(), carpeta / "o" / e.path().filename());
    const std::string primeras[] = {"El archivo no se creó. ", "The file was not created. ",
                                    "O arquivo não foi criado. "};
    for (const std::int16_t idioma : {1, 2, 3}) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        pReiniciarCaso();
        ASSERT_TRUE(fAbrirCaso(en("o/Cuenca.rho")).exito);
        interaccion.pLimpiar();
        gIdioma = idioma;
        EXPECT_EQ(fGuardarCasoEn(en("copia/Cuenca.rho")), ResultadoGuardar::Fallido);
        const std::string falta = fTexto(1569);
        gIdioma = 1;
        ASSERT_FALSE(interaccion.mostrados.empty());
        const std::string& rechazo = interaccion.mostrados.back().texto;
        EXPECT_EQ(rechazo, primeras[idioma - 1] + falta + "\n" + en("o/Apo.apo"));
        EXPECT_TRUE(fs::is_empty(carpeta / "copia"));
        EXPECT_TRUE(fs::exists(carpeta / "o/ControlVelk.txt"));
    }
}

}  // namespace
}  // namespace velk
