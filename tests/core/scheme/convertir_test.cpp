#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/lista_elementos.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/economics/economia.h"
#include "core/scheme/comandos.h"
#include "core/scheme/control.h"
#include "core/scheme/convertir.h"
#include "core/scheme/edicion_util.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/convertir_caso.h"
#include "core/session/escribir_caso.h"
#include "core/session/estado_caso.h"
#include "core/session/guardar_caso.h"
#include "core/session/reiniciar_caso.h"
#include "support/caso_demostracion.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class Convertir : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
        pUsarReloj([] { return FechaHora{2026, 1, 2, 3, 4}; });
    }
    void TearDown() override {
        pUsarFallaEscritura({});
        pUsarReloj({});
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    std::string en(const std::string& r) const { return (carpeta / r).string(); }
    void pAbrir(const std::string& ruta) {
        auto r = fAbrirCaso(ruta);
        ASSERT_TRUE(r.exito) << ruta << " " << r.mensaje;
        pSetearNombresArch();
        interaccion.pLimpiar();
    }
    void pCasoDemostracion() {
        fs::create_directories(carpeta / "a");
        pConstruirCasoDemostracion(en("a") + "/");
        ASSERT_TRUE(fEscribirArchivosCasoComo(en("a/Cuenca.rhs")).exito);
        pAbrir(en("a/Cuenca.rhs"));
    }
    // Converts through the command into `ruta`.
    ResultadoGuardar fConvertirEn(const std::string& ruta) {
        interaccion.archivos.push_back(ruta);
        ServiciosGuardar sv = fServiciosGuardar();
        ServiciosConvertir sc;
        sc.pMostrarConvertido = [this] { ++mostrados; };
        return fConvertirCaso(sv, sc);
    }
    // The economic row of an element, by its flat-list class and number.
    double& fEco(std::int16_t clase, std::int16_t numero) {
        const std::int16_t p = fPosicionEnLista(clase, numero);
        EXPECT_GT(p, 0) << clase << " " << numero;
        return gCoefEco(p < 1 ? 1 : p, 1, 1);
    }
    void pConEco() {
        pListaDesdeRegistros();
        pDimensionarEco();
        gTablasEco.gEcoCargado = true;
    }
    std::string ultimo() const { return interaccion.mostrados.empty() ? "" : interaccion.mostrados.back().texto; }
    int mostrados = 0;
};

// Each line's ends lie on the nodes it names.
void pExtremosEnSusNudos() {
    for (long l = 1; l <= gNumLineasDibujo; ++l) {
        const long a = gMzInciLineasDibujo(1, l), b = gMzInciLineasDibujo(2, l);
        ASSERT_TRUE(a >= 1 && a <= gNumNudosDibujo && b >= 1 && b <= gNumNudosDibujo) << l;
        EXPECT_EQ(gPuntosLineas(1, l), gCoordNudos(1, a)) << l;
        EXPECT_EQ(gPuntosLineas(12, l), gCoordNudos(2, b)) << l;
    }
}

TEST_F(Convertir, DemostracionIdaYVuelta) {
    pCasoDemostracion();
    const std::int16_t c1 = gNumCondu1;
    ASSERT_EQ(gNumCondu2, 1);
    ASSERT_GT(gNumCentrales, 0);
    pConEco();
    fEco(3, 1) = 32;  // the type-2 conduit
    fEco(8, 3) = 83;
    // The lines that stay keep their order, labels and colours.
    using Linea = std::tuple<std::string, std::int32_t, double, double>;
    auto linea = [](long l) { return Linea{gEtiqLineaTexto[l], gColorLinea[l], gEtiqLineaPos(1, l), gEtiqLineaPos(2, l)}; };
    std::vector<Linea> lineas, quedan;
    for (long l = 1; l <= gNumLineasDibujo; ++l)
        if (gClaseLinea[l] != 11 && gClaseLinea[l] != 12 && gClaseLinea[l] != 7 && gClaseLinea[l] != 8)
            lineas.push_back(linea(l));
    pSeleccionar(1, 1);

    ASSERT_EQ(fConvertirEn(en("b/Opti.rho")), ResultadoGuardar::Guardado) << ultimo();
    EXPECT_EQ(mostrados, 1);
    EXPECT_EQ(ultimo(), fTexto(1742) + "\r" + fTexto(1743));
    EXPECT_EQ(gModo, "Opti");
    EXPECT_EQ(gTipoEsquema, "rho");
    EXPECT_EQ(gArchFisico, en("b/Opti.rho"));
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(fIndiceSeleccionado(), 0);
    EXPECT_EQ(gNumCondu1, c1 + 2);
    EXPECT_EQ(gNumCentrales + gNumAcuiferos + gNumTomas + gNumCondu2 + gNumCondu3, 0);
    for (long k = 1; k <= gNumNudosDibujo; ++k) EXPECT_TRUE(gClaseNudo[k] != 3 && gClaseNudo[k] != 7) << k;
    EXPECT_EQ(gNumLineasPorClase[1], gNumCondu1);
    for (long l = 1; l <= gNumLineasDibujo; ++l) {
        const std::int16_t c = gClaseLinea[l];
        EXPECT_TRUE(c != 7 && c != 8 && c != 11 && c != 12 && (c < 2 || c > 5)) << l;
        quedan.push_back(linea(l));
        if (c == 1) {
            EXPECT_EQ(gCondu1[gNroLineaEnClase[l]].nombre, gEtiqLineaTexto[l]);
        }
    }
    EXPECT_EQ(quedan, lineas);
    pExtremosEnSusNudos();
    EXPECT_EQ(fEco(2, static_cast<std::int16_t>(c1 + 1)), 32);
    EXPECT_EQ(fEco(8, 3), 83);

    // Reopened in its new mode.
    const std::int16_t conduOpti = gNumCondu1;
    pAbrir(en("b/Opti.rho"));
    EXPECT_EQ(gModo, "Opti");
    EXPECT_EQ(gNumCondu1, conduOpti);

    // And back: one intake per demand, named after its demand.
    gEmbalses[1].volMaxMes[1] = 100;
    gEmbalses[1].volMinMes[1] = 20;
    fs::create_directories(carpeta / "c");
    ASSERT_EQ(fConvertirEn(en("c/Sim.rhs")), ResultadoGuardar::Guardado) << [this] {
        std::string t;
        for (const auto& m : interaccion.mostrados) t += m.texto + " | ";
        return t;
    }();
    EXPECT_EQ(gModo, "Sim");
    EXPECT_EQ(gEmbalses[1].volObjetivoMes[1], 60);
    EXPECT_EQ(gUsos[3].numTomas, 1);
    EXPECT_EQ(gUsos[3].tomas[1].nombre, "T-1 U3");
    // One intake per drawn intake line: a second line into a demand is a second intake.
    long lineasToma = 0;
    for (long l = 1; l <= gNumLineasDibujo; ++l) lineasToma += gClaseLinea[l] == 10;
    EXPECT_EQ(gNumTomas, lineasToma);
    // Each intake line carries its intake's name, so the converted case reads back
    // without a word about intake lines.
    EXPECT_EQ(fTomasSinNombre(), std::vector<std::string>{});
    EXPECT_EQ(gCoefK[0], 10000);
    interaccion.pLimpiar();
    ASSERT_TRUE(fAbrirCaso(en("c/Sim.rhs")).exito);
    for (const auto& m : interaccion.mostrados)
        EXPECT_EQ(m.texto.find("líneas de toma"), std::string::npos) << m.texto;
    pSetearNombresArch();
    interaccion.pLimpiar();
    EXPECT_EQ(gModo, "Sim");
    EXPECT_EQ(gUsos[3].tomas[1].nombre, "T-1 U3");
    EXPECT_EQ(gNumCondu1, conduOpti);
}

// The optimisation sample converted: each intake line bears its intake's name, and
// the converted case reads back without a word.
TEST_F(Convertir, LasLineasDeTomaLlevanElNombreDeSuToma) {
    fs::create_directories(carpeta / "o");
    for (const auto& a : fs::directory_iterator(prueba::fRutaFuente("samples/cuenca-optimizacion")))
        fs::copy_file(a.path(), carpeta / "o" / a.path().filename());
    pAbrir(en("o/Cuenca.rho"));
    fs::create_directories(carpeta / "s");
    ASSERT_EQ(fConvertirEn(en("s/Cuenca.rhs")), ResultadoGuardar::Guardado) << ultimo();
    long lineas = 0;
    for (long l = 1; l <= gNumLineasDibujo; ++l) {
        if (gClaseLinea[l] != 10) continue;
        ++lineas;
        const long n = gNroLineaEnClase[l];
        ASSERT_TRUE(n >= 1 && n <= gNumTomas) << l;
        EXPECT_EQ(gEtiqLineaTexto[l], gTomas[n].nombre) << l;
        EXPECT_EQ(gTomas[n].nombre.rfind("T-", 0), 0u) << l;
    }
    EXPECT_GT(lineas, 0);
    interaccion.pLimpiar();
    ASSERT_TRUE(fAbrirCaso(en("s/Cuenca.rhs")).exito);
    for (const auto& m : interaccion.mostrados) ADD_FAILURE() << m.texto;
    EXPECT_EQ(fTomasSinNombre(), std::vector<std::string>{});
}

// A conduit of the optimisation case whose maxima all exceed 100, one with a fraction,
// which the simulation file would round: the conversion is refused before the chooser,
// naming the conduit, and nothing changes; a fraction in a row the simulation file
// keeps with decimals (a month at 100 or below), or none, converts, and the saved
// simulation case reads back the maxima as they were.
TEST_F(Convertir, MaximosQueLaSimulacionRedondeariaNoSeConvierten) {
    fs::create_directories(carpeta / "o");
    for (const auto& a : fs::directory_iterator(prueba::fRutaFuente("samples/cuenca-optimizacion")))
        fs::copy_file(a.path(), carpeta / "o" / a.path().filename());
    const struct {
        double otro;     // every month but the fourth
        double cuarto;   // the fourth month
        bool rechazo;
    } casos[] = {{300, 150.5, true}, {300, 100.5, true}, {300, 150, false}, {300, 99.5, false}, {100, 150.5, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.otro) + " " + std::to_string(c.cuarto));
        pAbrir(en("o/Cuenca.rho"));
        ASSERT_GE(gNumCondu1, 1);
        for (long m = 1; m <= 12; ++m) gCondu1[1].volMaxMes[m] = m == 4 ? c.cuarto : c.otro;
        const tMeses maximos = gCondu1[1].volMaxMes;
        fs::remove_all(carpeta / "s");
        fs::create_directories(carpeta / "s");
        if (c.rechazo) {
            EXPECT_EQ(fConvertirEn(en("s/Cuenca.rhs")), ResultadoGuardar::Cancelado);
            EXPECT_EQ(ultimo(), fTextoCon(2791, {gCondu1[1].nombre}));
            EXPECT_NE(ultimo().find(gCondu1[1].nombre), std::string::npos);
            EXPECT_TRUE(interaccion.pedidosArchivo.empty());
            EXPECT_EQ(gModo, "Opti");
            EXPECT_FALSE(fs::exists(carpeta / "s/Cuenca.rhs"));
            interaccion.archivos.clear();
            continue;
        }
        ASSERT_EQ(fConvertirEn(en("s/Cuenca.rhs")), ResultadoGuardar::Guardado) << ultimo();
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(en("s/Cuenca.rhs")).exito);
        EXPECT_EQ(gCondu1[1].volMaxMes, maximos);
    }
}

// Each writer of a case, over a case that stresses it: what it writes opens again,
// and every drawn intake line names an intake of its own name on its own demand.
TEST_F(Convertir, CadaEscritorDejaUnCasoQueSeAbreDeNuevo) {
    // The drawn line of an intake by its label.
    const auto lineaDe = [](const std::string& nombre) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10 && gEtiqLineaTexto[l] == nombre) return l;
        return 0L;
    };
    // Intake k of demand d, and its drawn line, renamed.
    const auto renombrar = [&](long d, long k, const std::string& nombre) {
        const long l = lineaDe(gUsos[d].tomas[k].nombre);
        ASSERT_GT(l, 0);
        gUsos[d].tomas[k].nombre = nombre;
        gEtiqLineaTexto[l] = nombre;
        pTomasMatrizALista();
    };
    const auto tomasEnSusLineas = [](const std::string& que) {
        std::set<long> vistas;
        for (long l = 1; l <= gNumLineasDibujo; ++l) {
            if (gClaseLinea[l] != 10) continue;
            const long n = gNroLineaEnClase[l];
            ASSERT_TRUE(n >= 1 && n <= gNumTomas) << que << ": línea " << l;
            EXPECT_TRUE(vistas.insert(n).second) << que << ": línea " << l;
            EXPECT_EQ(gTomas[n].nombre, gEtiqLineaTexto[l]) << que << ": línea " << l;
            const long e = gMzInciLineasDibujo(2, l);
            EXPECT_EQ(gTomas[n].uso, gNroNudoEnClase[e]) << que << ": línea " << l;
        }
    };
    struct Caso {
        const char* que;
        std::function<void()> preparar;
    };
    const Caso casos[] = {
        // Nothing stops a planner from giving two intakes one name.
        {"dos tomas de un nombre en dos usos", [&] { renombrar(2, 1, "Toma Azud"); }},
        {"dos tomas de un nombre en un uso", [&] { renombrar(1, 1, "Toma Azud"); }},
        {"tres tomas de un nombre", [&] {
             renombrar(1, 1, "Toma Azud");
             renombrar(3, 1, "Toma Azud");
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(carpeta / "a");
        fs::remove_all(carpeta / "b");
        fs::remove_all(carpeta / "c");
        pCasoDemostracion();
        c.preparar();
        const auto usos = gUsos;
        gModificado = -1;
        ServiciosGuardar sv = fServiciosGuardar();
        ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << ultimo();
        pAbrir(en("a/Cuenca.rhs"));
        tomasEnSusLineas("guardado");
        EXPECT_TRUE(gUsos == usos);
        // Saved again as it was read: the same bytes.
        std::string antes, despues;
        ASSERT_TRUE(fLeerBytes(en("a/Cuenca.rhs"), antes));
        gModificado = -1;
        ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << ultimo();
        ASSERT_TRUE(fLeerBytes(en("a/Cuenca.rhs"), despues));
        EXPECT_EQ(antes, despues);

        ASSERT_EQ(fConvertirEn(en("b/Opti.rho")), ResultadoGuardar::Guardado) << ultimo();
        pAbrir(en("b/Opti.rho"));
        fs::create_directories(carpeta / "c");
        ASSERT_EQ(fConvertirEn(en("c/Sim.rhs")), ResultadoGuardar::Guardado) << ultimo();
        pAbrir(en("c/Sim.rhs"));
        tomasEnSusLineas("convertido");
    }
}

TEST_F(Convertir, ConduccionesNivelesYDemandas) {
    gModo = "Sim";
    gPeriodosAnio = 12;
    gNumAnios = 7;
    // A type-5 conduit stands in the records only.
    const std::int16_t clases[5] = {1, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        const long a = prueba::fColocarNudoPrueba(10, i * 100.0, 0, 2);
        const long b = prueba::fColocarNudoPrueba(10, i * 100.0, 100, 2);
        ASSERT_EQ(prueba::fTrazarLineaPrueba(a, b, clases[i]), ResultadoLinea::Completada) << i;
    }
    gCondu1[1].coste = 7;
    gCondu2[1].conVmin = 1;
    gCondu2[1].prioridad = 4;
    gCondu3[1].conVmin = 0;
    gCondu4[1].indCoste = 2;
    gCondu4[1].coste = 9;
    gNumCondu5 = 1;
    gCondu5.redim(1);
    gCondu5[1].nombre = "C5-1";
    gNumUsos = 2;
    gUsos.redim(2);
    gUsos[1].volMes[1] = 10, gUsos[1].volMes[2] = 20, gUsos[1].volMes[3] = 30;
    gUsos[1].numTomas = 1;
    gUsos[1].tomas[1].prioridad = 2;
    gUsos[1].tomas[1].nudoToma = 5;
    pConEco();
    fEco(4, 1) = 43;   // the type-3 conduit
    fEco(2, 2) = 22;   // the second type-1 conduit

    pConvertirSimAOpti();
    ASSERT_EQ(gNumCondu1, 6);
    EXPECT_EQ(gCondu1[4].nombre, "C3-1");
    EXPECT_EQ(gCostesMesCondu1(1, 5), 7);
    EXPECT_EQ(gCostesMesCondu1(5, 1), 9);
    EXPECT_EQ(gCondu1[5].indCoste, 2);
    EXPECT_EQ(gCondu1[3].prioridad, 4);
    EXPECT_EQ(gCondu1[3].numNiveles, 4);
    EXPECT_EQ(gCondu1[3].porcNivel[1], 50);
    EXPECT_EQ(gCondu1[3].porcNivel[2], 75);
    EXPECT_EQ(gCondu1[3].porcNivel[3], 90);
    EXPECT_EQ(gCondu1[3].porcNivel[4], 100);
    EXPECT_EQ(gCondu1[4].numNiveles, 0);
    EXPECT_EQ(gCondu1[6].volMaxMes, tMeses{});
    EXPECT_EQ(gCondu1[6].prioridad, 0);
    EXPECT_EQ(gCondu1[6].nombre, "C5-1");
    for (long l = 1; l <= 5; ++l) {
        EXPECT_EQ(gClaseLinea[l], 1);
        EXPECT_EQ(gNroLineaEnClase[l], l);
    }
    EXPECT_EQ(gUsos[1].volAnualOpt, 60);
    EXPECT_NEAR(gDemandaMensual(1, 1), 16.6667, 1e-3);
    EXPECT_NEAR(gDemandaMensual(1, 2), 33.3333, 1e-3);
    EXPECT_EQ(gDemandaMensual(1, 3), 50);
    EXPECT_EQ(gDemandaMensual(2, 1), 0);  // no volume: no shares
    EXPECT_EQ(gUsos[1].prioridadOpt, 2);
    EXPECT_EQ(gUsos[1].nudoTomaOpt, 5);
    EXPECT_EQ(gUsos[1].numNivelesOpt, 4);
    EXPECT_EQ(gParticionOpti[1], 7);
    gModo = "Opti";
    EXPECT_EQ(fEco(2, 4), 43);
    EXPECT_EQ(fEco(2, 2), 22);
}

TEST_F(Convertir, LoQueSeRechazaNoCambiaNada) {
    pCasoDemostracion();
    // Too many inflows: said before the chooser.
    gAportacionesReservadas = 18 - gNumAportaciones + 1;
    EXPECT_EQ(fConvertirEn(en("b/Opti.rho")), ResultadoGuardar::Cancelado);
    EXPECT_EQ(ultimo(), "Demasiadas aportaciones");
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());
    EXPECT_EQ(gModo, "Sim");
    gAportacionesReservadas = 18 - gNumAportaciones;
    EXPECT_EQ(fMotivoSinConversion(true), std::nullopt);

    // A cancelled chooser and a declined overwrite.
    const std::int16_t c1 = gNumCondu1;
    interaccion.archivos.clear();
    interaccion.archivos.push_back(std::nullopt);
    ServiciosGuardar sv = fServiciosGuardar();
    ServiciosConvertir sc;
    EXPECT_EQ(fConvertirCaso(sv, sc), ResultadoGuardar::Cancelado);
    ASSERT_TRUE(fEscribirBytes(en("a/Existe.rho"), "x"));
    interaccion.respuestas.push_back(Respuesta::No);
    EXPECT_EQ(fConvertirEn(en("a/Existe.rho")), ResultadoGuardar::Cancelado);
    EXPECT_EQ(gModo, "Sim");
    EXPECT_EQ(gTipoEsquema, "rhs");
    EXPECT_EQ(gArchFisico, en("a/Cuenca.rhs"));
    EXPECT_EQ(gNumCondu1, c1);

    // A save that fails: the case comes back as it was.
    pUsarFallaEscritura([](const fs::path&) { return false; });
    const std::int16_t modificado = gModificado;
    EXPECT_EQ(fConvertirEn(en("b/Opti.rho")), ResultadoGuardar::Fallido);
    EXPECT_EQ(ultimo(), fTexto(3480));
    EXPECT_EQ(gModo, "Sim");
    EXPECT_EQ(gTipoEsquema, "rhs");
    EXPECT_EQ(gModificado, modificado);
    EXPECT_EQ(gArchFisico, en("a/Cuenca.rhs"));
    EXPECT_EQ(gNumCondu1, c1);
    EXPECT_FALSE(fs::exists(carpeta / "b/Opti.rho"));

    // An imported case converts nothing.
    gTipoEsquema = "re2";
    EXPECT_EQ(fConvertirEn(en("b/Opti.rho")), ResultadoGuardar::Cancelado);
    EXPECT_EQ(ultimo(), fTexto(1695));
}

// A sample copied afresh into the test's folder "t" (the same paths every time), with
// one drawn line's row taken from its scheme file, opened, changed by `editar`, then
// converted into "t/conv" by the command or, with `aMano`, by the conversion
// procedures saved straight (the command as it was before it passed the intakes):
// the files written.
struct MuestraConvertida {
    const char* muestra;
    const char* esquema;
    const char* sinLinea;  // "" none
};

class ConvertirMuestra : public Convertir {
protected:
    std::map<std::string, std::string> fConvertida(const MuestraConvertida& m, const std::function<void()>& editar,
                                                   bool aMano = false) {
        fs::remove_all(carpeta / "t");
        fs::create_directories(carpeta / "t");
        fs::copy(prueba::fRutaFuente(m.muestra), carpeta / "t" / "caso", fs::copy_options::recursive);
        const fs::path esquema = carpeta / "t" / "caso" / m.esquema;
        if (*m.sinLinea) prueba::pQuitarLineaDibujada(esquema, m.sinLinea);
        pReiniciarCaso();
        pReiniciarAplicacion();
        gCarpetaConfig = (carpeta / "config").string();
        pAbrir(esquema.string());
        editar();
        const bool aOpti = gModo == "Sim";
        const fs::path destino = carpeta / "t" / "conv" / (aOpti ? "Cuenca.rho" : "Cuenca.rhs");
        fs::create_directories(destino.parent_path());
        fs::copy_file(carpeta / "t" / "caso" / "Apo.apo", destino.parent_path() / "Apo.apo");
        // The planner names the simulation case's inflow file.
        if (!aOpti && gArchAportaciones.empty()) gArchAportaciones = (destino.parent_path() / "Apo.apo").string();
        interaccion.pLimpiar();
        ResultadoGuardar r;
        if (aMano) {
            const std::string tipo = gTipoEsquema;
            if (aOpti) pConvertirSimAOpti();
            else pConvertirOptiASim();
            gModo = aOpti ? "Opti" : "Sim";
            gModificado = -1;
            ServiciosGuardar sv = fServiciosGuardar();
            r = fGuardarComoEn(destino.string(), tipo, false, sv);
        } else {
            r = fConvertirEn(destino.string());
        }
        std::string mostrados;
        for (const auto& x : interaccion.mostrados) mostrados += x.texto + " | ";
        EXPECT_EQ(r, ResultadoGuardar::Guardado) << m.muestra << " " << m.sinLinea << ": " << mostrados;
        return prueba::fArchivosDeCarpeta(destino.parent_path());
    }
    // The first intake line drawn into the demand labelled `uso`.
    static long fLineaDeTomaEn(const std::string& uso) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10 && gEtiqNudoTexto[gMzInciLineasDibujo(2, l)] == uso) return l;
        return 0;
    }
};

// An intake line's end dragged onto another demand, then the case converted, gives
// the files of the same drag saved, then converted: the intake has moved before the
// demands' intakes are read, beside an intake no line draws too, and in either
// direction. Reopened, each demand takes its water where its remaining intake does.
TEST_F(ConvertirMuestra, ConvierteLasTomasComoEstanDibujadas) {
    const struct {
        MuestraConvertida muestra;
        const char* sinToma;   // the demand whose intake line is deleted first ("" none)
        const char* de;        // the demand whose intake line's end is dragged
        std::int16_t punto;    // that end: 1 its start, 6 its end
        const char* hacia;     // onto this node
        const char* uso;       // then, reopened, this demand
        const char* nudo;      // takes its water at this node ("" none)
    } casos[] = {
        {{"samples/cuenca-demostracion", "Cuenca.rhs", ""}, "", "Regadío Los Llanos", 6, "Abastecimiento Villanueva",
         "Regadío Los Llanos", ""},
        {{"samples/cuenca-demostracion", "Cuenca.rhs", "Toma Azud"}, "", "Regadío Vega Alta", 6, "Regadío Los Llanos",
         "Regadío Vega Alta", "Azud de la Vega"},
        {{"samples/cuenca-optimizacion", "Cuenca.rho", ""}, "Abastecimiento Villanueva", "Regadío Vega Alta", 6,
         "Abastecimiento Villanueva", "Abastecimiento Villanueva", "Embalse La Peña"},
        {{"samples/cuenca-optimizacion", "Cuenca.rho", ""}, "", "Regadío Vega Alta", 1, "Confluencia",
         "Regadío Vega Alta", "Confluencia"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.muestra.muestra) + " " + c.muestra.sinLinea + ": " + c.de + " -> " + c.hacia);
        std::map<std::string, std::string> archivos[2];
        for (const bool guardar : {false, true}) {
            archivos[guardar] = fConvertida(c.muestra, [&] {
                if (*c.sinToma) {
                    pSeleccionar(1, static_cast<std::int16_t>(fLineaDeTomaEn(c.sinToma)));
                    ASSERT_TRUE(pBorrarElemento());
                }
                const long l = fLineaDeTomaEn(c.de), hacia = prueba::fNudoDeEtiqueta(c.hacia);
                ASSERT_GT(l, 0);
                ASSERT_GT(hacia, 0);
                ASSERT_TRUE(fSoltarExtremoLinea(l, c.punto, hacia));
                if (!guardar) return;
                ServiciosGuardar sv = fServiciosGuardar();
                ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
            });
            if (HasFatalFailure()) return;
        }
        EXPECT_FALSE(archivos[0].empty());
        for (const auto& [nombre, bytes] : archivos[1]) {
            const auto it = archivos[0].find(nombre);
            ASSERT_NE(it, archivos[0].end()) << nombre;
            EXPECT_EQ(it->second, bytes) << nombre;
        }
        EXPECT_EQ(archivos[0].size(), archivos[1].size());
        // The economic functions among them, each following its element.
        EXPECT_EQ(archivos[0].count("EcuaPrecio.txt"), 1u);
        const bool aOpti = std::string(c.muestra.esquema) == "Cuenca.rhs";
        pAbrir(en(aOpti ? "t/conv/Cuenca.rho" : "t/conv/Cuenca.rhs"));
        std::int16_t d = 0;
        for (long k = 1; k <= gNumUsos; ++k)
            if (gUsos[k].nombre == c.uso) d = static_cast<std::int16_t>(k);
        ASSERT_GT(d, 0);
        const long nudo = *c.nudo ? prueba::fNudoDeEtiqueta(c.nudo) : 0;
        EXPECT_EQ(aOpti ? gUsos[d].nudoTomaOpt : gUsos[d].tomas[1].nudoToma, nudo ? gNroNudoEnClase[nudo] : 0);
    }
}

// A case with nothing dragged converts as the conversion procedures saved straight
// convert it, byte for byte.
TEST_F(ConvertirMuestra, SinArrastreComoAntes) {
    const MuestraConvertida muestras[] = {
        {"samples/cuenca-demostracion", "Cuenca.rhs", ""},
        {"samples/cuenca-demostracion", "Cuenca.rhs", "Toma Azud"},
        {"samples/cuenca-optimizacion", "Cuenca.rho", ""},
    };
    for (const auto& m : muestras) {
        SCOPED_TRACE(std::string(m.muestra) + " " + m.sinLinea);
        const auto conComando = fConvertida(m, [] {});
        const auto aMano = fConvertida(m, [] {}, true);
        EXPECT_FALSE(conComando.empty());
        EXPECT_EQ(conComando, aMano);
    }
}

// An intake line that cannot be passed to the records (its end on no node) refuses
// the conversion before anything is converted: the tables stay as they were, no
// file is written, and the planner is told.
TEST_F(Convertir, UnaTomaQueNoSePasaNoSeConvierte) {
    pCasoDemostracion();
    long l = 1;
    while (l <= gNumLineasDibujo && gClaseLinea[l] != 10) ++l;
    ASSERT_LE(l, gNumLineasDibujo);
    gMzInciLineasDibujo(2, l) = 0;
    gExito = 1;
    const EstadoCaso antes = fTomarEstadoCaso();
    EXPECT_EQ(fConvertirEn(en("b/Opti.rho")), ResultadoGuardar::Fallido);
    EXPECT_EQ(ultimo(), fTexto(3480));
    EXPECT_FALSE(fs::exists(carpeta / "b"));
    gExito = 1;
    EXPECT_TRUE(fTomarEstadoCaso() == antes);
    EXPECT_EQ(gModo, "Sim");
    EXPECT_EQ(mostrados, 0);
}

// Every case of a folder reads the folder's "EcuaPrecio.txt". A conversion into the
// folder of another case, either way, does not rewrite it under that case: asked
// first, with the file named, a "No" writes nothing and gives the case back, and
// the other case reopens with every function it had. Into a folder of its own the
// conversion asks nothing.
TEST_F(Convertir, LasFuncionesDelOtroCasoDeLaCarpetaSeQuedan) {
    pCasoDemostracion();
    // The plant and two intakes carry functions, saved with the case.
    pConEco();
    const std::set<std::string> propias = {"Central El Salto", "Toma Canal Alto", "Toma Villanueva"};
    for (long i = 1; i <= gNumElemLista; ++i)
        if (propias.count(gListaElementos[i].nombre))
            for (long m = 1; m <= gPeriodosAnio; ++m) gCoefEco(i, m, 2) = 0.25;
    ASSERT_TRUE(pEscribirArchEcuaPrecio(gArchEcuaPrecio));
    fs::remove(carpeta / "a/EcuaPrecio.txt.bak");
    // An optimisation case beside it.
    fs::copy_file(prueba::fRutaFuente("samples/cuenca-optimizacion/Cuenca.rho"), carpeta / "a/Opti.rho");
    // The elements with a function, the case opened afresh.
    auto conFuncion = [this](const std::string& ruta) {
        pReiniciarCaso();
        pAbrir(ruta);
        EXPECT_TRUE(fAsegurarEco(gArchEcuaPrecio));
        interaccion.pLimpiar();
        std::set<std::string> r;
        for (long i = 1; i <= gNumElemLista && i <= gCoefEco.elementos(); ++i)
            for (long m = 1; m <= gPeriodosAnio; ++m)
                for (long k = 1; k <= 7; ++k)
                    if (gCoefEco(i, m, k) != 0) r.insert(gListaElementos[i].nombre);
        return r;
    };
    const std::set<std::string> deCuenca = conFuncion(en("a/Cuenca.rhs"));
    for (const auto& n : propias) ASSERT_TRUE(deCuenca.count(n)) << n;

    // The planner answers "No" to the question about the folder's files, and the
    // first button to every other message.
    struct NoAlReemplazo : InteraccionGuionada {
        std::vector<std::string> preguntas;
        Respuesta fMensaje(const std::string& texto, Botones botones, Icono icono, const std::string& titulo) override {
            if (texto.rfind(fTexto(3570), 0) != 0) return InteraccionGuionada::fMensaje(texto, botones, icono, titulo);
            preguntas.push_back(texto);
            return Respuesta::No;
        }
    };
    // Either way a file the simulation case reads would change: the price-equation
    // file, without the plant's and the intakes' functions, and the control file.
    const struct {
        const char* abrir;
        const char* destino;
        const char* cambia;
    } direcciones[] = {{"a/Cuenca.rhs", "a/Cuenca.rho", "a/EcuaPrecio.txt"}, {"a/Opti.rho", "a/Opti.rhs", "a/Datos.dat"}};
    for (const auto& [abrir, destino, cambia] : direcciones) {
        SCOPED_TRACE(destino);
        conFuncion(en(abrir));
        const auto archivos = prueba::fArchivosDeCarpeta(carpeta / "a");
        gExito = 1;
        const EstadoCaso antes = fTomarEstadoCaso();
        NoAlReemplazo no;
        no.archivos.push_back(en(destino));
        pUsarInteraccion(&no);
        ServiciosGuardar sv = fServiciosGuardar();
        ServiciosConvertir sc;
        const ResultadoGuardar r = fConvertirCaso(sv, sc);
        pUsarInteraccion(&interaccion);
        EXPECT_EQ(r, ResultadoGuardar::Cancelado);
        // Asked once, naming the files that would change.
        ASSERT_EQ(no.preguntas.size(), 1u);
        EXPECT_NE(no.preguntas[0].find("\n" + en(cambia) + "\n"), std::string::npos) << no.preguntas[0];
        EXPECT_TRUE(no.preguntas[0].ends_with("\n" + fTexto(3571)));
        ASSERT_FALSE(no.mostrados.empty());
        EXPECT_EQ(no.mostrados.back().texto, fTexto(3480));
        gExito = 1;
        EXPECT_TRUE(fTomarEstadoCaso() == antes);
        EXPECT_EQ(prueba::fArchivosDeCarpeta(carpeta / "a"), archivos);
        EXPECT_EQ(conFuncion(en("a/Cuenca.rhs")), deCuenca);
    }

    // Into a folder of its own: nothing to ask, and the case it leaves keeps its own.
    conFuncion(en("a/Cuenca.rhs"));
    const auto archivos = prueba::fArchivosDeCarpeta(carpeta / "a");
    ASSERT_EQ(fConvertirEn(en("b/Cuenca.rho")), ResultadoGuardar::Guardado) << ultimo();
    for (const auto& x : interaccion.mostrados) EXPECT_NE(x.botones, Botones::SiNo) << x.texto;
    EXPECT_EQ(prueba::fArchivosDeCarpeta(carpeta / "a"), archivos);
    EXPECT_EQ(conFuncion(en("a/Cuenca.rhs")), deCuenca);
    std::set<std::string> quedan = deCuenca;
    for (const auto& n : propias) quedan.erase(n);
    EXPECT_EQ(conFuncion(en("b/Cuenca.rho")), quedan);
}

// A conversion whose converted case cannot be saved gives the case back as it was,
// every table, writes nothing in either folder and says why: the design check's
// findings (text 1403, and the report in the case's own folder, named), or the line
// that is not joined. An inflow whose series file the conversion left to choose is
// never said to be missing.
TEST_F(Convertir, UnaConversionQueNoSeGuardaDevuelveElCaso) {
    const struct {
        const char* que;
        std::function<void()> preparar;
        bool diseno;  // refused by the design check; otherwise for a line
    } casos[] = {
        {"a type-2 conduit beside \"Canal Alto\"",
         [] {
             ASSERT_EQ(prueba::fTrazarLineaPrueba(prueba::fNudoDeEtiqueta("Embalse La Peña"),
                                                  prueba::fNudoDeEtiqueta("Confluencia"), 2),
                       ResultadoLinea::Completada);
         },
         true},
        // The conversion gives "Río Bajo" the final node its 0 names, and the case
        // comes back with the 0.
        {"\"Río Bajo\" without its line, a type-2 conduit beside \"Canal Alto\"",
         [this] {
             prueba::pQuitarLineaDibujada(carpeta / "a/Cuenca.rhs", "Río Bajo");
             pReiniciarCaso();
             pAbrir(en("a/Cuenca.rhs"));
             ASSERT_EQ(prueba::fTrazarLineaPrueba(prueba::fNudoDeEtiqueta("Embalse La Peña"),
                                                  prueba::fNudoDeEtiqueta("Confluencia"), 2),
                       ResultadoLinea::Completada);
         },
         true},
        {"a conduit whose end is on no node",
         [] {
             long l = 1;
             while (l <= gNumLineasDibujo && gClaseLinea[l] != 2) ++l;
             ASSERT_LE(l, gNumLineasDibujo);
             gMzInciLineasDibujo(2, l) = 0;
         },
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(carpeta / "a");
        fs::remove_all(carpeta / "b");
        pReiniciarCaso();
        pCasoDemostracion();
        c.preparar();
        if (HasFatalFailure()) return;
        interaccion.pLimpiar();
        const auto archivos = prueba::fArchivosDeCarpeta(carpeta / "a");
        gExito = 1;
        const EstadoCaso antes = fTomarEstadoCaso();
        fs::create_directories(carpeta / "b");
        EXPECT_NE(fConvertirEn(en("b/Opti.rho")), ResultadoGuardar::Guardado);
        gExito = 1;
        EstadoCaso estado = fTomarEstadoCaso();
        if (c.diseno) {
            // Every table as it was, save the names of the report, now there.
            EXPECT_EQ(gArchControl, en("a/ControlVelk.txt"));
            EXPECT_EQ(gArchVerResultados[0], en("a/ControlVelk.txt"));
            std::get<TablasNombresArch>(estado) = std::get<TablasNombresArch>(antes);
            std::get<TablasCaso>(estado).gArchControl = std::get<TablasCaso>(antes).gArchControl;
        }
        EXPECT_TRUE(estado == antes);
        EXPECT_TRUE(fs::is_empty(carpeta / "b"));
        auto ahora = prueba::fArchivosDeCarpeta(carpeta / "a");
        const std::string informe = ahora["ControlVelk.txt"];
        ahora.erase("ControlVelk.txt");
        EXPECT_EQ(ahora, archivos);
        std::string textos;
        for (const auto& x : interaccion.mostrados) textos += x.texto + " | ";
        SCOPED_TRACE(textos);
        EXPECT_EQ(textos.find(fTexto(1569)), std::string::npos);
        if (c.diseno) {
            EXPECT_NE(textos.find(fTexto(1403) + " | "), std::string::npos) << textos;
            // The refusal says which file it changed: the case's own report.
            EXPECT_EQ(ultimo(), fTexto(3643) + "\n" + fTextoCon(3572, {en("a/ControlVelk.txt")}));
            EXPECT_EQ(ultimo().find("ningún archivo cambió"), std::string::npos);
            EXPECT_NE(informe.find(fA1252("Errores de diseño")), std::string::npos);
        } else {
            EXPECT_NE(textos.find(fTextoCon(2621, {""}).substr(0, 9)), std::string::npos) << textos;
            // Its advice follows it after a blank.
            EXPECT_NE(textos.find(". " + fTexto(2622)), std::string::npos) << textos;
            EXPECT_EQ(ultimo(), fTexto(3480));
            EXPECT_TRUE(informe.empty());
        }
    }
}

TEST_F(Convertir, CostesAlVolverASimulacion) {
    gModo = "Opti";
    gPeriodosAnio = 12;
    gNumCondu1 = 3;
    gCondu1.redim(3);
    gCostesMesCondu1.redim(3, 12);
    gCostesMesCondu1(1, 1) = 2.5;
    gCostesMesCondu1(2, 1) = 3.5;
    gCostesMesCondu1(3, 1) = 40000;
    EXPECT_EQ(fMotivoSinConversion(false), fTexto(1693) + gCondu1[3].nombre);
    gCostesMesCondu1(3, 1) = -1;
    EXPECT_EQ(fMotivoSinConversion(false), std::nullopt);
    gCondu1[1].falloAdmisible = 5;
    gParticionOpti[0] = 2;
    gParticionOpti[1] = 3;
    pConvertirOptiASim();
    EXPECT_EQ(gCondu1[1].coste, 2);
    EXPECT_EQ(gCondu1[2].coste, 4);
    EXPECT_EQ(gCondu1[3].coste, -1);
    EXPECT_EQ(gCondu1[1].falloAdmisible, 0);
    EXPECT_EQ(gNumAnios, 6);
}

}  // namespace
}  // namespace velk
