#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "core/app/aplicacion.h"
#include "core/app/historial.h"
#include "core/app/programas.h"
#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

class PruebaAplicacion : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        pArmarRutasPrograma((carpeta / "programa").string(), (carpeta / "config").string());
        pUsarLanzador(&lanzador);
        // The desktop programs are those the test installs, whatever the machine has.
        pUsarBuscadorProgramas([this](const std::string& nombre) {
            const auto it = instalados.find(nombre);
            return it == instalados.end() ? std::string() : it->second;
        });
    }
    void TearDown() override {
        pUsarBuscadorProgramas(nullptr);
        pUsarLanzador(nullptr);
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    std::vector<std::string> fLista() const {
        return std::vector<std::string>(gHistorial.begin(), gHistorial.begin() + gNumHistorial);
    }
    LanzadorGrabador lanzador;
    std::map<std::string, std::string> instalados;
};

TEST_F(PruebaAplicacion, HistorialGuardaSeisConElMasRecientePrimero) {
    for (int i = 1; i <= 7; ++i) ASSERT_TRUE(pActualizarHistorial("/casos/c" + std::to_string(i) + ".rhs"));
    EXPECT_EQ(fLista(), (std::vector<std::string>{"/casos/c7.rhs", "/casos/c6.rhs", "/casos/c5.rhs", "/casos/c4.rhs",
                                                  "/casos/c3.rhs", "/casos/c2.rhs"}));
    // Reopening entry 4 moves it to the top; 5 and 6 stay where they were.
    pActualizarHistorial("/casos/c4.rhs");
    EXPECT_EQ(fLista(), (std::vector<std::string>{"/casos/c4.rhs", "/casos/c7.rhs", "/casos/c6.rhs", "/casos/c5.rhs",
                                                  "/casos/c3.rhs", "/casos/c2.rhs"}));
    // Letter case makes another entry.
    pActualizarHistorial("/casos/C4.rhs");
    EXPECT_EQ(gHistorial[1], "/casos/C4.rhs");
    EXPECT_EQ(gHistorial[2], "/casos/c4.rhs");
    EXPECT_EQ(gNumHistorial, 6);

    // The file holds the same list, and reads back into it.
    std::vector<std::string> lineas;
    ASSERT_TRUE(fLeerLineas(fArchHistorial(), lineas, Codificacion::Utf8));
    ASSERT_EQ(lineas.size(), 10u);
    EXPECT_EQ(lineas[0], "Historial de últimos archivos del Trem Velk");
    EXPECT_EQ(lineas[1], "");
    EXPECT_EQ(lineas[3], " 6");
    EXPECT_EQ(lineas[4], "\"/casos/C4.rhs\"");
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(fArchHistorial(), bytes));
    EXPECT_NE(bytes.find(" 6\r\n\"/casos/C4.rhs\"\r\n"), std::string::npos);

    auto antes = fLista();
    pReiniciarAplicacion();
    pArmarRutasPrograma((carpeta / "programa").string(), (carpeta / "config").string());
    EXPECT_EQ(fCargarHistorial(), LecturaHistorial::Leido);
    EXPECT_EQ(fLista(), antes);
}

TEST_F(PruebaAplicacion, HistorialSeEscribeSoloCuandoCambia) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(pActualizarHistorial("/casos/a.rhs"));
    ASSERT_TRUE(pActualizarHistorial("/casos/b.rhs"));
    const fs::path archivo = fArchHistorial();
    // An old time, so that any rewrite shows in it whatever the clock's resolution.
    const auto antigua = fs::last_write_time(archivo) - std::chrono::hours(48);
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(archivo.string(), bytes));
    struct Paso {
        const char* ruta;
        bool escribe;
    };
    // The case at the top again changes nothing; another order or a new case does.
    for (const Paso& p : {Paso{"/casos/b.rhs", false}, Paso{"/casos/a.rhs", true}, Paso{"/casos/a.rhs", false},
                          Paso{"/casos/c.rhs", true}}) {
        fs::last_write_time(archivo, antigua);
        std::string previos;
        ASSERT_TRUE(fLeerBytes(archivo.string(), previos));
        EXPECT_TRUE(pActualizarHistorial(p.ruta)) << p.ruta;
        std::string ahora;
        ASSERT_TRUE(fLeerBytes(archivo.string(), ahora));
        EXPECT_EQ(fs::last_write_time(archivo) != antigua, p.escribe) << p.ruta;
        EXPECT_EQ(ahora != previos, p.escribe) << p.ruta;
        EXPECT_EQ(gHistorial[1], p.ruta);
    }
    // What the file holds is the list in memory.
    Arreglo<std::string> lista;
    std::int16_t n = 0;
    ASSERT_EQ(fLeerHistorial(archivo.string(), lista, n), LecturaHistorial::Leido);
    EXPECT_EQ(std::vector<std::string>(lista.begin(), lista.begin() + n), fLista());
}

TEST_F(PruebaAplicacion, HistorialLeeLoQueHayYNoMasDeSeis) {
    struct Caso {
        std::vector<std::string> lineas;
        std::vector<std::string> esperado;
        std::string problema;
    };
    // Forms the list is read in.
    const std::vector<Caso> legitimos = {
        // The count says more than the file holds: reading stops at its end.
        {{"t", "", "", " 3", "\"a\"", "\"b\""}, {"a", "b"}, ""},
        // More than six: six are taken.
        {{"t", "", "", "8", "\"1\"", "\"2\"", "\"3\"", "\"4\"", "\"5\"", "\"6\"", "\"7\"", "\"8\""},
         {"1", "2", "3", "4", "5", "6"},
         ""},
        // Blanks around the count are ignored, and a whole number reads in any form.
        {{"t", "", "", "  1  ", "\"C:\\casos\\río.rhs\""}, {"C:\\casos\\río.rhs"}, ""},
        {{"t", "", "", "1.0", "\"a\"", "\"b\""}, {"a"}, ""},
        {{"t", "", "", "0"}, {}, ""},
    };
    // Damage: said with its line; the entries the file holds are kept.
    const std::vector<Caso> danos = {
        {{"t", "", "", "2.5", "\"a\"", "\"b\""}, {"a", "b"}, "línea 4: se esperaba un número entero en lugar de \"2.5\""},
        {{"t", "", "", "x", "\"a\"", "", "\"c\""}, {"a"}, "línea 4: se esperaba un número entero en lugar de \"x\""},
        {{"t", "", "", "-1", "\"a\""}, {"a"},
         "línea 4: se esperaba la cantidad de casos (un entero de 0 en adelante) en lugar de \"-1\""},
        {{"t"}, {}, "el archivo termina antes de la cantidad de casos (línea 4)"},
        // An entry that lost a quote keeps its whole path.
        {{"t", "", "", " 2", "\"/casos/a.rhs\"", "\"/casos/Año/demo.rh"}, {"/casos/a.rhs", "/casos/Año/demo.rh"},
         "línea 6: se esperaba la ruta de un caso entre comillas dobles en lugar de \"\"/casos/Año/demo.rh\""},
        {{"t", "", "", " 1", "/casos/Año/demo.rho\""}, {"/casos/Año/demo.rho"},
         "línea 5: se esperaba la ruta de un caso entre comillas dobles en lugar de \"/casos/Año/demo.rho\"\""},
        {{"t", "", "", " 2", "/casos/a.rhs", "\""}, {"/casos/a.rhs", ""},
         "línea 5: se esperaba la ruta de un caso entre comillas dobles en lugar de \"/casos/a.rhs\""},
    };
    for (const auto* tabla : {&legitimos, &danos})
        for (const auto& c : *tabla) {
            std::string ruta = (carpeta / "h.txt").string();
            ASSERT_TRUE(fEscribirLineas(ruta, c.lineas, Codificacion::Utf8));
            Arreglo<std::string> lista;
            std::int16_t n = -1;
            std::string problema;
            ASSERT_EQ(fLeerHistorial(ruta, lista, n, &problema), LecturaHistorial::Leido);
            std::vector<std::string> leido(lista.begin(), lista.begin() + n);
            EXPECT_EQ(leido, c.esperado) << c.lineas.back();
            EXPECT_EQ(problema, c.problema) << c.lineas.back();
        }
    // A file from an older version in Windows-1252.
    std::string ruta = (carpeta / "h1252.txt").string();
    ASSERT_TRUE(fEscribirLineas(ruta, {"t", "", "", " 1", "\"C:\\río.rhs\""}, Codificacion::Win1252));
    Arreglo<std::string> lista;
    std::int16_t n = 0;
    ASSERT_EQ(fLeerHistorial(ruta, lista, n), LecturaHistorial::Leido);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(lista[1], "C:\\río.rhs");
    EXPECT_EQ(fLeerHistorial((carpeta / "no.txt").string(), lista, n), LecturaHistorial::NoExiste);
}

// A damaged count does not cost the planner the list: the next update writes the
// cases the file held, under the new one, with a sound count.
TEST_F(PruebaAplicacion, HistorialDanadoConservaSusCasos) {
    std::filesystem::create_directories(gCarpetaConfig);
    ASSERT_TRUE(fEscribirLineas(fArchHistorial(), {"t", "", "", "2.5", "\"/casos/a.rhs\"", "\"/casos/b.rhs\""},
                                Codificacion::Utf8));
    std::string problema;
    ASSERT_EQ(fCargarHistorial(&problema), LecturaHistorial::Leido);
    EXPECT_EQ(problema, "línea 4: se esperaba un número entero en lugar de \"2.5\"");
    EXPECT_EQ(fLista(), (std::vector<std::string>{"/casos/a.rhs", "/casos/b.rhs"}));
    // Even the case at the top again mends the file.
    ASSERT_TRUE(pActualizarHistorial("/casos/a.rhs"));
    Arreglo<std::string> lista;
    std::int16_t n = 0;
    problema.clear();
    ASSERT_EQ(fLeerHistorial(fArchHistorial(), lista, n, &problema), LecturaHistorial::Leido);
    EXPECT_EQ(problema, "");
    EXPECT_EQ(std::vector<std::string>(lista.begin(), lista.begin() + n),
              (std::vector<std::string>{"/casos/a.rhs", "/casos/b.rhs"}));
    ASSERT_TRUE(pActualizarHistorial("/casos/c.rhs"));
    ASSERT_EQ(fLeerHistorial(fArchHistorial(), lista, n), LecturaHistorial::Leido);
    EXPECT_EQ(std::vector<std::string>(lista.begin(), lista.begin() + n),
              (std::vector<std::string>{"/casos/c.rhs", "/casos/a.rhs", "/casos/b.rhs"}));
}

// An entry without its closing quote is read whole and told; the next update
// writes it back between its quotes.
TEST_F(PruebaAplicacion, HistorialConUnaComillaPerdida) {
    std::filesystem::create_directories(gCarpetaConfig);
    ASSERT_TRUE(fEscribirLineas(fArchHistorial(), {"t", "", "", " 2", "\"/casos/Año/demo.rh", "\"/casos/b.rhs\""},
                                Codificacion::Utf8));
    std::string problema;
    ASSERT_EQ(fCargarHistorial(&problema), LecturaHistorial::Leido);
    EXPECT_EQ(problema, "línea 5: se esperaba la ruta de un caso entre comillas dobles en lugar de "
                        "\"\"/casos/Año/demo.rh\"");
    EXPECT_EQ(fLista(), (std::vector<std::string>{"/casos/Año/demo.rh", "/casos/b.rhs"}));
    ASSERT_TRUE(pActualizarHistorial("/casos/Año/demo.rh"));
    std::vector<std::string> lineas;
    ASSERT_TRUE(fLeerLineas(fArchHistorial(), lineas, Codificacion::Utf8));
    EXPECT_EQ(lineas, (std::vector<std::string>{"Historial de últimos archivos del Trem Velk", "", "", " 2",
                                                "\"/casos/Año/demo.rh\"", "\"/casos/b.rhs\""}));
}

TEST_F(PruebaAplicacion, ArchivoDePathsDeCincoLineas) {
    // Missing file: the defaults.
    gProgramasAux.fill("x");
    pLeerArchIni();
    EXPECT_EQ(gProgramasAux, fProgramasAuxPorDefecto());
    for (const auto& ruta : gProgramasAux) EXPECT_TRUE(ruta.empty()) << ruta;

    std::array<std::string, 5> rutas{"/usr/bin/ed", "", "/usr/bin/navegador", "/usr/bin/explorador", "/usr/bin/bc"};
    ASSERT_TRUE(fGuardarArchIni(rutas));
    EXPECT_EQ(gProgramasAux, rutas);
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(gArchIni, bytes));
    EXPECT_EQ(bytes, "/usr/bin/ed\r\n\r\n/usr/bin/navegador\r\n/usr/bin/explorador\r\n/usr/bin/bc\r\n");
    gProgramasAux = fProgramasAuxPorDefecto();
    pLeerArchIni();
    EXPECT_EQ(gProgramasAux, rutas);

    // A short file keeps the defaults of the lines it lacks; lines after five are ignored.
    ASSERT_TRUE(fEscribirLineas(gArchIni, {"a", "b"}, Codificacion::Utf8));
    pLeerArchIni();
    EXPECT_EQ(gProgramasAux[0], "a");
    EXPECT_EQ(gProgramasAux[1], "b");
    EXPECT_EQ(gProgramasAux[4], fProgramasAuxPorDefecto()[4]);

    // Byte-order marks before the first path are not part of it, however many.
    for (const std::string marcas : {"\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF"}) {
        ASSERT_TRUE(fEscribirBytes(gArchIni, marcas + "/usr/bin/ed\r\nb\r\n"));
        pLeerArchIni();
        EXPECT_EQ(gProgramasAux[0], "/usr/bin/ed");
        ASSERT_TRUE(fGuardarArchIni(gProgramasAux));
        pLeerArchIni();
        EXPECT_EQ(gProgramasAux[0], "/usr/bin/ed");
    }

    // A file that cannot be written leaves the paths as they were.
    auto antes = gProgramasAux;
    gArchIni = carpeta.string();  // a folder, not a file
    EXPECT_FALSE(fGuardarArchIni(rutas));
    EXPECT_EQ(gProgramasAux, antes);
}

TEST_F(PruebaAplicacion, ProgramasAuxiliaresSinShell) {
    std::string existente = (carpeta / "programa.bin").string();
    ASSERT_TRUE(fEscribirBytes(existente, "x"));

    // Explorer: nothing without a case folder; the case folder goes to the opener.
    pAbrirExplorador();
    EXPECT_TRUE(lanzador.pedidos.empty());
    gCarpetaCaso = "/casos/rio \"x\" & y/";
    pAbrirExplorador();
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"ruta /casos/rio \"x\" & y/"}));
    // When the opener fails, the configured explorer gets the folder as one argument.
    lanzador.pedidos.clear();
    lanzador.exito = false;
    gProgramasAux[3] = existente;
    pAbrirExplorador();
    ASSERT_EQ(lanzador.pedidos.size(), 2u);
    EXPECT_EQ(lanzador.pedidos[1], "programa " + existente + "|/casos/rio \"x\" & y/");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);  // it failed too
    EXPECT_EQ(interaccion.mostrados[0].titulo, "No se encuentra el programa auxiliar");
    lanzador.exito = true;
    interaccion.pLimpiar();
    lanzador.pedidos.clear();

    // Calculator: the two titles of the message.
    struct Caso {
        std::string ruta;
        std::string titulo;
    };
    for (const Caso& c : {Caso{"", "No se encuentra un programa auxiliar"},
                          Caso{"/no/existe/calc", "No se encuentra el programa auxiliar"}}) {
        interaccion.pLimpiar();
        gProgramasAux[4] = c.ruta;
        pAbrirCalculadora();
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].titulo, c.titulo);
        EXPECT_EQ(interaccion.mostrados[0].texto,
                  "Establezca el path de la Calculadora en el menú\n Herramientas + Paths de prog. auxiliares");
    }
    EXPECT_TRUE(lanzador.pedidos.empty());
    // With no path set, the desktop's calculator when one is installed.
    instalados["kcalc"] = "/opt/escritorio/kcalc";
    interaccion.pLimpiar();
    gProgramasAux[4] = "";
    pAbrirCalculadora();
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"programa /opt/escritorio/kcalc"}));
    lanzador.pedidos.clear();
    gProgramasAux[4] = existente;
    pAbrirCalculadora();
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"programa " + existente}));

    // Web site: the browser of the program folder, then the configured one (a set
    // browser that is missing is reported and nothing starts), then the desktop's
    // opener in place of the system's browser.
    const std::string faltaNavegador =
        "Establezca el path del Navegador en el menú\n Herramientas + Paths de prog. auxiliares\n para abrir el "
        "archivo elegido";
    lanzador.pedidos.clear();
    interaccion.pLimpiar();
    gProgramasAux[2] = "/no/existe/navegador";
    pAbrirSitioWeb();
    EXPECT_TRUE(lanzador.pedidos.empty());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, faltaNavegador);
    EXPECT_EQ(interaccion.mostrados[0].titulo, "No se encuentra el programa auxiliar");
    gProgramasAux[2] = existente;
    pAbrirSitioWeb();
    gProgramasAux[2] = "";
    pAbrirSitioWeb();
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"programa " + existente + "|" + kSitioWeb,
                                                          std::string("direccion ") + kSitioWeb}));
    const std::string carpetaPrograma = gCarpetaPrograma;
    gCarpetaPrograma = carpeta.string();
    const std::string propio = gCarpetaPrograma + "/IEXPLORE.EXE";
    ASSERT_TRUE(fEscribirBytes(propio, "x"));
    gProgramasAux[2] = existente;
    lanzador.pedidos.clear();
    pAbrirSitioWeb();
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"programa " + propio + "|" + kSitioWeb}));
    std::filesystem::remove(propio);
    gCarpetaPrograma = carpetaPrograma;
    interaccion.pLimpiar();
    lanzador.exito = false;
    gProgramasAux[2] = "";
    pAbrirSitioWeb();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, faltaNavegador);
    // A set browser that is there but does not start is reported too.
    interaccion.pLimpiar();
    lanzador.pedidos.clear();
    gProgramasAux[2] = existente;
    pAbrirSitioWeb();
    EXPECT_EQ(lanzador.pedidos, (std::vector<std::string>{"programa " + existente + "|" + kSitioWeb}));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, faltaNavegador);
    EXPECT_EQ(interaccion.mostrados[0].titulo, "No se encuentra el programa auxiliar");

    // Documents: a missing one is reported with its path.
    lanzador.exito = true;
    interaccion.pLimpiar();
    EXPECT_FALSE(fAbrirDocumento(gArchManual));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + gArchManual);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Exclamacion);
    EXPECT_TRUE(fAbrirDocumento(existente));
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// The desktop's calculator is found by name on the PATH, only where it can be run.
using PruebaPath = prueba::PruebaVelk;

TEST_F(PruebaPath, CalculadoraDelEscritorioPorSuNombreEnElPath) {
    namespace fs = std::filesystem;
    const fs::path a = carpeta / "a", b = carpeta / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    ASSERT_TRUE(fEscribirBytes((a / "gnome-calculator").string(), "texto"));  // not executable
    ASSERT_TRUE(fEscribirBytes((b / "kcalc").string(), "#!/bin/sh\n"));
    fs::permissions(b / "kcalc", fs::perms::owner_exec, fs::perm_options::add);
    const std::string path = a.string() + ":" + b.string();
    EXPECT_EQ(fCalculadoraDelEscritorio(path), (b / "kcalc").string());
    EXPECT_EQ(fCalculadoraDelEscritorio(a.string()), "");
    EXPECT_EQ(fCalculadoraDelEscritorio(""), "");
}

}  // namespace
}  // namespace velk
