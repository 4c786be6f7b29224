/*
 * Checks how the files found in the case folder and the global file names become full paths,
 * viewer entries and menu states. The tests write small files into the fixture's folder, set
 * globals such as gArchFisico, gModo or the element counts, and run pSetearNombresArch. They then
 * read the gArch names, the gArchVerDatos and gArchivosPrn slots and gEstadoMenus. The names and
 * menu states are shared globals, so a second run starts from what the first one left. Where only
 * the menus matter, fHabilitarMenus is called directly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/scheme/nombres_arch.h"
#include "support/fixture.h"

namespace velk {
namespace {

class NombresArch : public prueba::PruebaVelk {
protected:
    // The base set-up runs first and the case folder is assigned after it, so that each test
    // starts with gCarpetaCaso pointing at the fixture's folder.
    void SetUp() override {
        PruebaVelk::SetUp();
        gCarpetaCaso = carpetaTexto();
    }
    // Folder and name are joined with nothing between them, so carpetaTexto() has to end in a
    // separator.
    std::string F(const std::string& nombre) const { return carpetaTexto() + nombre; }
    // One line "x" is enough where a test needs the file only to exist. A failed write returns
    // from this helper alone, as gtest's ASSERT macros do, and the calling test goes on.
    void pCrear(const std::string& nombre, const std::vector<std::string>& lineas = {"x"}) {
        ASSERT_TRUE(fEscribirLineas(carpeta / nombre, lineas));
    }
};

TEST_F(NombresArch, CasoNuevoConEsquemaYDatos) {
    pCrear("caso.rhs");
    pCrear("Datos.dat");
    gArchFisico = F("caso.rhs");
    EstadoMenus aplicado;
    pUsarAplicadorMenus([&](const EstadoMenus& m) { aplicado = m; });
    pSetearNombresArch();
    // The callback holds a reference to the local aplicado, so it is replaced here before that
    // variable goes out of scope.
    pUsarAplicadorMenus({});

    const EstadoMenus& m = gEstadoMenus;
    EXPECT_TRUE(m.fHabilitado("mnuVerArchDatos(0)"));
    EXPECT_TRUE(m.fHabilitado("mnuVerArchDatos(3)"));
    EXPECT_TRUE(m.fHabilitado("mnuArchVer"));
    for (int j = 0; j <= 7; ++j) EXPECT_FALSE(m.fHabilitado("mnuVerArchResultados(" + std::to_string(j) + ")"));
    for (const char* k : {"mnuVerArchDatos(1)", "mnuVerArchDatos(6)", "mnuResGraficosFlu", "mnuResGraficosEco",
                          "mnuResGraficosFluCrear", "mnuBarraGrafico", "mnuResGraficosRiesgo"}) {
        // The key must be present, which tells an entry that was set to disabled from one that was
        // not touched.
        ASSERT_TRUE(m.habilitado.count(k)) << k;
        EXPECT_FALSE(m.fHabilitado(k)) << k;
    }
    EXPECT_EQ(aplicado.habilitado, m.habilitado);
    EXPECT_FALSE(m.modeloMarcado.has_value());

    EXPECT_EQ(gArchDatos, F("Datos.dat"));
    // The risk file takes the base name of the scheme file, so caso.rhs gives caso.rsk, although
    // no such file was created.
    EXPECT_EQ(gArchRiesgo, F("caso.rsk"));
    EXPECT_EQ(gArchVolIniEmb, F("VolIniEmb.rsk"));
    EXPECT_EQ(gArchOpciones, F("ArchOpVelk.txt"));
    EXPECT_EQ(gArchControl, F("ControlVelk.txt"));
    EXPECT_EQ(gArchSalAnu, F("SalANU.wri"));
    EXPECT_EQ(gArchVerDatos[0], F("Datos.dat"));
    EXPECT_EQ(gArchVerDatos[3], F("caso.rhs"));
    // Slot 6 is the viewer entry of the risk file. It is blank because caso.rsk is not on disk,
    // while gArchRiesgo above keeps the name.
    EXPECT_EQ(gArchVerDatos[6], "");
    EXPECT_EQ(gArchVerResultados[0], "");
    EXPECT_EQ(gArchRiesgoDemandas, F("Demandas.rsk"));
}

TEST_F(NombresArch, CasoDeOptimizacion) {
    pCrear("Datos.dat");
    for (const char* a : {"a1.apo", "a2.apo", "a3.apo", "a5.apo", "a6.apo"}) pCrear(a);
    gModo = "Opti";
    gArchSalAnu = F("otro.wri");
    gArchivosPrn[10] = F("a1.apo");
    gArchivosPrn[11] = F("a2.apo");
    gArchivosPrn[12] = F("a3.apo");
    gArchivosPrn[14] = F("a5.apo");
    gArchivosPrn[15] = F("a6.apo");
    gArchivosPrn[16] = F("a7.apo");
    pSetearNombresArch();
    // The data name changes to DatosO.dat in this mode, yet viewer slot 0 still shows the
    // Datos.dat that is on disk.
    EXPECT_EQ(gArchDatos, F("DatosO.dat"));
    EXPECT_EQ(gArchVerDatos[0], F("Datos.dat"));
    // The earlier value otro.wri does not survive: the mode decides the name of this output.
    EXPECT_EQ(gArchSalAnu, F("Result.opt"));
    EXPECT_EQ(gArchSalRes, F("Resumen.opt"));
    EXPECT_FALSE(gEstadoMenus.visible.at("mnuVerArchDatos(10)"));
    EXPECT_FALSE(gEstadoMenus.visible.at("mnuVerArchDatos(11)"));
    EXPECT_EQ(gArchivosPrn[12], F("a3.apo"));
    // Before gNumAportaciones is set, slots 13 to 20 are emptied, even 14 and 15, whose files
    // a5.apo and a6.apo exist.
    for (int k = 13; k <= 20; ++k) EXPECT_EQ(gArchivosPrn[k], "") << k;
    EXPECT_EQ(gArchRiesgoDemandas, "");  // not named in an optimisation case

    // The series files of the case's inflows keep their names, on disk or not, so
    // that a save writes them again.
    gNumAportaciones = 5;
    // a4.apo was not created and a5.apo was, so the pair covers a missing and a present file.
    gArchivosPrn[13] = F("a4.apo");
    gArchivosPrn[14] = F("a5.apo");
    pSetearNombresArch();
    EXPECT_EQ(gArchivosPrn[13], F("a4.apo"));
    EXPECT_EQ(gArchivosPrn[14], F("a5.apo"));
}

TEST_F(NombresArch, SeriesSinCarpetaYRiesgoYaElegido) {
    pCrear("Apo.apo");
    gArchAportaciones = "Apo.apo";
    gArchEvaporacion = "/otra/Evapo.eva";
    gArchFisico = F("nuevo.rhs");
    gArchRiesgo = F("viejo.rsk");
    pSetearNombresArch();
    // The second run must change nothing: a name that received its folder in the first run must
    // not receive it twice.
    pSetearNombresArch();
    EXPECT_EQ(gArchAportaciones, F("Apo.apo"));
    // A name that already carries a folder is left alone, even when the folder is not the case's.
    EXPECT_EQ(gArchEvaporacion, "/otra/Evapo.eva");
    EXPECT_EQ(gArchVerDatos[8], F("Apo.apo"));
    EXPECT_EQ(gArchivosPrn[12], F("Apo.apo"));
    // A risk file chosen earlier wins over the one derived from the scheme, which would be
    // nuevo.rsk.
    EXPECT_EQ(gArchRiesgo, F("viejo.rsk"));
}

TEST_F(NombresArch, ResultadosRiesgoYModelo) {
    pCrear("TodoPRN.wri", {"Resultados de SE caso", "2", "3"});
    pCrear("Demanda2.rsk");
    pCrear("Conduc1.prn");
    pSetearNombresArch();
    const EstadoMenus& m = gEstadoMenus;
    EXPECT_EQ(m.modeloMarcado, std::optional<std::int16_t>(7));
    EXPECT_TRUE(m.fHabilitado("mnuVerArchResultados(3)"));
    EXPECT_TRUE(m.fHabilitado("mnuResGraficosFlu"));
    EXPECT_TRUE(m.fHabilitado("Tgrafico.Graficar.Flujos"));
    EXPECT_TRUE(m.fHabilitado("mnuBarraGrafico"));
    EXPECT_TRUE(m.fHabilitado("mnuResGraficosFluCrear"));
    EXPECT_TRUE(m.fHabilitado("mnuResGraficosRiesgo"));
    EXPECT_TRUE(m.fHabilitado("Tgrafico.Graficar.ProbUsos"));
    EXPECT_FALSE(m.habilitado.count("Tgrafico.Graficar.EstadoUsos"));  // never disabled here
    // The name is kept here without its folder, whereas gArchivosPrn below holds the full path.
    EXPECT_EQ(gRiesgoExiste[1], "Demanda2.rsk");
    EXPECT_EQ(gRiesgoExiste[0], "");
    EXPECT_EQ(gArchivosPrn[30], F("TodoPRN.wri"));

    struct Caso {
        std::string linea;
        std::int16_t item;
    };
    // The code may stand anywhere in the line, as "SP" inside "xxSPyy" gives item 1. An unknown
    // code or an empty line gives 0, which is still a value, unlike the empty optional of a folder
    // without the file.
    for (const auto& c : std::vector<Caso>{{"xxSPyy", 1},
                                           {"Modelo de OP", 2},
                                           {"Corrida de Ev", 4},
                                           {"de ME", 5},
                                           {"de OE", 6},
                                           {"de ZZ", 0},
                                           {"", 0}}) {
        pCrear("TodoPRN.wri", {c.linea});
        EXPECT_EQ(fHabilitarMenus().modeloMarcado, std::optional<std::int16_t>(c.item)) << c.linea;
    }
}

TEST_F(NombresArch, SumasDeElementos) {
    gNumEmbalses = 1;
    pSetearNombresArch();
    EXPECT_FALSE(gEstadoMenus.fHabilitado("mnuVerPrioridades"));
    EXPECT_FALSE(gEstadoMenus.fHabilitado("Toolbar1.VerPrioridades"));
    EXPECT_FALSE(gEstadoMenus.fHabilitado("mnuDefPropEco"));
    EXPECT_TRUE(gEstadoMenus.fHabilitado("mnuEditarAlarmas"));
    EXPECT_FALSE(gEstadoMenus.fHabilitado("mnuBarraHerr2"));
    gNumCondu1 = 1;
    // One reservoir alone left the priorities disabled; a conduit beside it enables them. The call
    // updates gEstadoMenus itself, so its result can be ignored here.
    fHabilitarMenus();
    EXPECT_TRUE(gEstadoMenus.fHabilitado("mnuVerPrioridades"));
    EXPECT_TRUE(gEstadoMenus.fHabilitado("mnuDefPropEco"));
    EXPECT_TRUE(gEstadoMenus.fHabilitado("Toolbar1.BarraBusqueda"));
    gModo = "Opti";
    EXPECT_FALSE(fHabilitarMenus().fHabilitado("mnuEditarAlarmas"));
}

// A ":" is an ordinary character of a folder or file name: every data file of a case
// folder named "cuenca:2026" is found and its viewer entry enabled, and a missing one,
// ":" or not, is blanked.
TEST_F(NombresArch, DosPuntosEnLaCarpetaOElNombreSeBuscanComoCualquierNombre) {
    std::filesystem::create_directory(carpeta / "cuenca:2026");
    // The final slash is needed because the file names are appended directly.
    gCarpetaCaso = carpetaTexto() + "cuenca:2026/";
    const std::string c = gCarpetaCaso;
    for (const char* a : {"Datos.dat", "DatAdi.txt", "ArchOpVelk.txt", "caso.rhs", "EcuaPrecio.txt",
                          "DatosValRec.txt", "caso.rsk", "VolIniEmb.rsk", "Apo.apo", "Evapo.eva", "a:b.dat",
                          "Derivu.txt"})
        ASSERT_TRUE(fEscribirLineas(c + a, {"x"})) << a;
    gArchFisico = c + "caso.rhs";
    gArchAportaciones = c + "Apo.apo";
    gArchEvaporacion = c + "Evapo.eva";
    gArchCostos = c + "a:b.dat";
    gArchDerivu = c + "Derivu.txt";
    pSetearNombresArch();
    // The position in this list is the viewer slot: entry 3 is the scheme file and entry 10 the
    // costs file.
    const std::string esperados[] = {"Datos.dat",     "DatAdi.txt", "ArchOpVelk.txt", "caso.rhs",
                                     "EcuaPrecio.txt", "DatosValRec.txt", "caso.rsk", "VolIniEmb.rsk",
                                     "Apo.apo",        "Evapo.eva",  "a:b.dat",        "Derivu.txt"};
    for (int j = 0; j <= 11; ++j) {
        EXPECT_EQ(gArchVerDatos[j], c + esperados[j]) << j;
        EXPECT_TRUE(gEstadoMenus.fHabilitado("mnuVerArchDatos(" + std::to_string(j) + ")")) << j;
    }

    // Missing files are blanked whatever their names hold.
    gArchCostos = c + "c:d.dat";
    // Derivu.txt existed in the first run and c:d.dat never did, so both a vanished file and one
    // never written are covered.
    std::filesystem::remove(c + "Derivu.txt");
    pSetearNombresArch();
    EXPECT_EQ(gArchVerDatos[10], "");
    EXPECT_EQ(gArchVerDatos[11], "");
    EXPECT_FALSE(gEstadoMenus.fHabilitado("mnuVerArchDatos(10)"));
    EXPECT_EQ(gArchVerDatos[0], c + "Datos.dat");
}

}  // namespace
}  // namespace velk
