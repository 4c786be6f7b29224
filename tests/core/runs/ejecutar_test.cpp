// The stale-results check and the model-run command with a fake program.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/app/aplicacion.h"
#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/companeros.h"
#include "core/case/tablas.h"
#include "core/runs/columnas.h"
#include "core/case/series_sondas.h"
#include "core/runs/ejecutar.h"
#include "core/runs/fechas.h"
#include "core/runs/resultados.h"
#include "core/runs/todoprn.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
namespace fs = std::filesystem;

class Fechas : public PruebaVelk {
protected:
    void pArchivo(const std::string& nombre, int segundos) {
        fs::path r = carpeta / nombre;
        ASSERT_TRUE(fEscribirBytes(r, "x"));
        fs::last_write_time(r, base + std::chrono::seconds(segundos));
    }
    void SetUp() override {
        PruebaVelk::SetUp();
        base = fs::file_time_type::clock::now() - std::chrono::hours(1);
        gCarpetaCaso = carpetaTexto();
        for (const char* n : {"Caso.rhs", "Datos.dat", "Apo.apo", "Costos.dat", "EcuaPrecio.txt"}) pArchivo(n, 0);
        gArchFisico = carpetaTexto() + "Caso.rhs";
        gArchDatos = carpetaTexto() + "Datos.dat";
        gArchAportaciones = carpetaTexto() + "Apo.apo";
        gArchCostos = carpetaTexto() + "Costos.dat";
        gArchEcuaPrecio = carpetaTexto() + "EcuaPrecio.txt";
        gArchValRec = carpetaTexto() + "DatosValRec.txt";
        gArchRiesgo = carpetaTexto() + "Caso.rsk";
        gArchVolIniEmb = carpetaTexto() + "VolIniEmb.rsk";
        gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
        gArchivosPrn[2] = carpetaTexto() + "SalVMR.wri";
        gArchRiesgoDemanda2 = carpetaTexto() + "Demanda2.rsk";
        gArchRiesgoDemandas = carpetaTexto() + "Demandas.rsk";
        gArchRiesgoEmbalse2 = carpetaTexto() + "Embalse2.rsk";
        gArchRiesgoEmbalses = carpetaTexto() + "Embalses.rsk";
        pUsarAvisoResul([this] {
            ++avisos;
            return respuesta;
        });
    }
    void TearDown() override {
        pUsarAvisoResul(nullptr);
        PruebaVelk::TearDown();
    }
    fs::file_time_type base;
    int avisos = 0;
    std::int16_t respuesta = 0;
};

TEST_F(Fechas, ResultadosFrenteALosDatos) {
    struct Caso {
        const char* nombre;
        int resultado;  // seconds after the inputs
        std::int16_t forzar;
        int avisos;
        std::int16_t exito;
    } casos[] = {
        {"más nuevos", 5, -1, 0, 1},
        {"mismo segundo", 0, -1, 0, 1},
        {"más viejos, forzado", -5, -1, 1, 0},
        {"más viejos, forzado otra vez", -5, -1, 1, 0},
        {"más viejos, sin forzar", -5, 0, 0, 1},  // already shown once for kind 1
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        pArchivo("TodoPRN.wri", c.resultado);
        avisos = 0;
        pVerificarFechasResultados(1, c.forzar);
        EXPECT_EQ(avisos, c.avisos);
        EXPECT_EQ(gExito, c.exito);
    }
    // The first stale result of a kind is announced even without forcing.
    avisos = 0;
    pArchivo("SalVMR.wri", -5);
    pVerificarFechasResultados(4, 0);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(gExito, 1);
}

TEST_F(Fechas, EntradasPropiasDeCadaTipo) {
    // Kind 4 without "DatosValRec.txt": only the price equations count.
    pArchivo("SalVMR.wri", 3);
    pArchivo("EcuaPrecio.txt", 2);
    pVerificarFechasResultados(4, -1);
    EXPECT_EQ(avisos, 0);
    pArchivo("DatosValRec.txt", 4);
    pVerificarFechasResultados(4, -1);
    EXPECT_EQ(avisos, 1);
    // Kind 5: the oldest of the four risk tables against the risk data.
    avisos = 0;
    pArchivo("Caso.rsk", 10);
    for (const char* n : {"Demanda2.rsk", "Demandas.rsk", "Embalse2.rsk"}) pArchivo(n, 20);
    pArchivo("Embalses.rsk", 5);
    pVerificarFechasResultados(5, -1);
    EXPECT_EQ(avisos, 1);
    pArchivo("Embalses.rsk", 10);
    pVerificarFechasResultados(5, -1);
    EXPECT_EQ(avisos, 1);
}

// A fake model program: answers as told, and may leave an all-results table.
class ProcesoFalso : public ProcesoModelo {
public:
    ResultadoProceso fEjecutar(const std::string& programa, const std::string& carpeta,
                               const std::string& nombreCorrida) override {
        llamadas.push_back(programa + "|" + carpeta + "|" + nombreCorrida);
        marcaDurante = fs::exists(carpeta + "Riesgo.txt");
        historialDurante = fs::exists(carpeta + "Historial.txt");
        if (escribe) {
            auto n = fNombresColumnas();
            Arreglo<std::string> nombres(static_cast<long>(n.size()));
            for (std::size_t i = 0; i < n.size(); ++i) nombres[static_cast<long>(i) + 1] = n[i];
            Matriz<double> v(static_cast<long>(n.size()), static_cast<long>(gNumAnios) * gPeriodosAnio);
            fEscribirBytes(carpeta + "TodoPRN.wri",
                           fTextoTablaResultados("x ", 54, static_cast<std::int32_t>(n.size()), nombres, v));
        }
        return resultado;
    }
    ResultadoProceso resultado{ResultadoProceso::Estado::Terminado, 0, "linea 1\nlinea 2\n", ""};
    bool escribe = true;
    bool marcaDurante = false, historialDurante = false;
    std::vector<std::string> llamadas;
};

class Ejecutar : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        // The demonstration case, in a folder whose name has blanks, quotes and ";".
        caso = carpeta / "caso 'a' \"b\"; c";
        prueba::pCopiarCasoDemostracion(caso);
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()));
        pSetearNombresArch();
        programas = carpeta / "programas";
        fs::create_directories(programas);
        for (const char* p : {"SP", "SE", "RUrovAva"}) ASSERT_TRUE(fEscribirBytes(programas / p, "#"));
        gCarpetaPrograma = programas.generic_string();
        pUsarProcesoModelo(&proceso);
        gGanchosEjecucion = {};
        gGanchosEjecucion.pMarcarModelo = [this](int i) { marca = i; };
    }
    void TearDown() override {
        pUsarProcesoModelo(nullptr);
        gGanchosEjecucion = {};
        gCarpetaPrograma.clear();
        PruebaVelk::TearDown();
    }
    std::vector<std::string> fTextos() const {
        std::vector<std::string> r;
        for (const auto& m : interaccion.mostrados) r.push_back(m.texto);
        return r;
    }
    fs::path caso, programas;
    ProcesoFalso proceso;
    int marca = -1;
};

TEST_F(Ejecutar, UnaCorridaBuenaCargaLosResultados) {
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    EXPECT_TRUE(mnuEjeProg_Click(1));
    ASSERT_EQ(proceso.llamadas.size(), 1u);
    EXPECT_EQ(proceso.llamadas[0], (programas / "SP").generic_string() + "|" + gCarpetaCaso + "|Simulador");
    EXPECT_TRUE(proceso.historialDurante);
    EXPECT_FALSE(fs::exists(caso / "Historial.txt"));
    auto t = fTextos();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], fTexto(1405) + "Simulador ?");
    EXPECT_EQ(t[1], fTexto(1412));
    EXPECT_EQ(marca, 1);
    EXPECT_GT(gNumColumnasRes[1], 5);
}

TEST_F(Ejecutar, LosPasosQueLaDetienen) {
    // No to saving a modified case: nothing else happens.
    gModificado = -1;
    interaccion.respuestas = {Respuesta::No};
    EXPECT_FALSE(mnuEjeProg_Click(1));
    EXPECT_EQ(fTextos(), std::vector<std::string>{fTexto(1748)});
    // A save that fails stops the run.
    interaccion.pLimpiar();
    gGanchosEjecucion.fGuardar = [] { return false; };
    EXPECT_FALSE(mnuEjeProg_Click(1));
    EXPECT_EQ(fTextos().size(), 1u);
    gModificado = 0;
    // Entry 3 with its reminder; the risk files are missing: code 6 is the last.
    interaccion.pLimpiar();
    gArchRiesgo = gCarpetaCaso + "no.rsk";
    gArchVolIniEmb = gCarpetaCaso + "no2.rsk";
    EXPECT_FALSE(mnuEjeProg_Click(3));
    auto t = fTextos();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], fTexto(1405) + "Riesgo ?\r\r" + fTexto(1555) + "\r" + fTexto(1556));
    EXPECT_EQ(t[1], fTexto(1409) + " 6" + fTexto(1410));
    // Entry 5 without the price equations and the resource value data: code 8.
    interaccion.pLimpiar();
    EXPECT_FALSE(mnuEjeProg_Click(5));
    EXPECT_EQ(fTextos().back(), fTexto(1409) + " 8" + fTexto(1410));
    // An inflow file that does not cover the years: before the file codes.
    interaccion.pLimpiar();
    gNumAnios = 200;
    EXPECT_FALSE(mnuEjeProg_Click(5));
    EXPECT_EQ(fTextos().back(), fTexto(1406) + "\r" + gArchAportaciones + "\r" + fTexto(1407));
    // An inflow file never chosen (no name, or the case folder alone) covers no
    // year: the same message, with the name as it stands.
    for (const std::string& sinNombre : {std::string(), gCarpetaCaso}) {
        SCOPED_TRACE(sinNombre);
        interaccion.pLimpiar();
        gArchAportaciones = sinNombre;
        EXPECT_FALSE(mnuEjeProg_Click(1));
        EXPECT_EQ(fTextos().back(), fTexto(1406) + "\r" + sinNombre + "\r" + fTexto(1407));
    }
    EXPECT_TRUE(proceso.llamadas.empty());
}

// A reservoir's inflow column past the series of the case's inflow file (2 series):
// the run's probe refuses it before anything runs, naming the file, the reservoir
// and the column; the same file probed as another series file is taken.
TEST_F(Ejecutar, UnaColumnaDeEmbalseQueElArchivoDeAportacionesNoTiene) {
    for (const std::int16_t columna : {std::int16_t{9}, std::int16_t{3}}) {
        SCOPED_TRACE(columna);
        gEmbalses[1].colAportacion = columna;
        interaccion.pLimpiar();
        interaccion.respuestas = {Respuesta::Aceptar};
        EXPECT_FALSE(mnuEjeProg_Click(1));
        EXPECT_TRUE(proceso.llamadas.empty());
        const auto t = fTextos();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1].rfind(fTexto(1840) + "\n", 0), 0u) << t[1];
        EXPECT_NE(t[1].find("Apo.apo\nembalse 1 (Embalse La Peña): columna " + std::to_string(columna) +
                            ", y el archivo tiene 2 series."),
                  std::string::npos)
            << t[1];
        // In the interface language.
        gIdioma = 2;
        EXPECT_NE(fColumnaEmbalseFuera(gArchAportaciones, 1)
                      .find("Apo.apo\nreservoir 1 (Embalse La Peña): column " + std::to_string(columna) +
                            ", and the file has 1 series."),
                  std::string::npos);
        gIdioma = 3;
        EXPECT_NE(fColumnaEmbalseFuera(gArchAportaciones, 2)
                      .find("Apo.apo\nreservatório 1 (Embalse La Peña): coluna " + std::to_string(columna) +
                            ", e o arquivo tem 2 séries."),
                  std::string::npos);
        gIdioma = 1;
        std::int16_t puntaje = 0;
        interaccion.pLimpiar();
        pLeerColumnasAportaciones(gArchAportaciones, puntaje, 1);
        EXPECT_GE(puntaje, 100);
        EXPECT_TRUE(interaccion.mostrados.empty());
    }
    // The file's last series, and none, run.
    for (const std::int16_t columna : {std::int16_t{2}, std::int16_t{0}}) {
        gEmbalses[1].colAportacion = columna;
        interaccion.pLimpiar();
        interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
        EXPECT_TRUE(mnuEjeProg_Click(1)) << columna;
    }
    EXPECT_EQ(proceso.llamadas.size(), 2u);
}

// A reservoir's evaporation column past the series of the case's evaporation file (a
// copy of the inflow file, 2 series) is refused by the run's probe as the inflow
// column is, naming the file, the reservoir and the column; the file's last series
// and none run.
TEST_F(Ejecutar, UnaColumnaDeEmbalseQueElArchivoDeEvaporacionesNoTiene) {
    fs::copy_file(caso / "Apo.apo", caso / "Evap.eva");
    gArchEvaporacion = (caso / "Evap.eva").generic_string();
    gEmbalses[2].nombre = "Embalse Río Frío";
    const struct {
        std::int16_t columna;
        bool corre;
    } casos[] = {{5, false}, {3, false}, {2, true}, {0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.columna);
        gEmbalses[2].colEvaporacion = c.columna;
        interaccion.pLimpiar();
        interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
        EXPECT_EQ(mnuEjeProg_Click(1), c.corre);
        if (c.corre) continue;
        const auto t = fTextos();
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1], fTexto(1880) + "\n" + gArchEvaporacion + "\nembalse 2 (Embalse Río Frío): columna " +
                            std::to_string(c.columna) + ", y el archivo tiene 2 series.");
    }
    EXPECT_EQ(proceso.llamadas.size(), 2u);
}

TEST_F(Ejecutar, ProgramaAusenteOFallido) {
    fs::remove(programas / "SP");
    ASSERT_TRUE(fEscribirBytes(caso / "EcuaPrecio.txt", ""));
    EXPECT_FALSE(mnuEjeProg_Click(4));
    EXPECT_EQ(fTextos().back(), fTexto(1411) + "\r" + gCarpetaPrograma);
    // The marker made before the program was looked for stays until the next run.
    EXPECT_TRUE(fs::exists(gArchMarcaEval));
    ASSERT_TRUE(fEscribirBytes(programas / "SP", "#"));
    // A first good run, then runs that fail: the results stay, no check mark.
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    ASSERT_TRUE(mnuEjeProg_Click(1));
    EXPECT_FALSE(fs::exists(gArchMarcaEval));
    const auto columnas = gNumColumnasRes[1];
    using E = ResultadoProceso::Estado;
    for (auto r : {ResultadoProceso{E::Terminado, 3, "a\nfallo final\n", ""}, ResultadoProceso{E::Caido, 0, "", ""},
                   ResultadoProceso{E::NoIniciado, 0, "", ""}, ResultadoProceso{E::Cancelado, 0, "", ""}}) {
        interaccion.pLimpiar();
        marca = -1;
        proceso.resultado = r;
        proceso.escribe = false;
        EXPECT_FALSE(mnuEjeProg_Click(1));
        EXPECT_EQ(marca, 0);
        EXPECT_EQ(gNumColumnasRes[1], columnas);
        EXPECT_EQ(interaccion.mostrados.back().icono, Icono::Exclamacion);
    }
    // A program that did not start: the system's reason is in the report.
    proceso.resultado = {E::NoIniciado, 0, "", fTexto(3165)};
    interaccion.pLimpiar();
    mnuEjeProg_Click(1);
    EXPECT_NE(fTextos().back().find(": " + fTexto(3165) + "."), std::string::npos) << fTextos().back();
    // The code and the last output are in the report.
    proceso.resultado = {E::Terminado, 3, "a\nfallo final\n", ""};
    interaccion.pLimpiar();
    mnuEjeProg_Click(1);
    EXPECT_NE(fTextos().back().find("código 3"), std::string::npos);
    EXPECT_NE(fTextos().back().find("fallo final"), std::string::npos);
    // A clean end that left no new result file is reported, not loaded.
    proceso.resultado = {E::Terminado, 0, "", ""};
    fs::last_write_time(caso / "TodoPRN.wri", fs::file_time_type::clock::now() - std::chrono::hours(1));
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    EXPECT_FALSE(mnuEjeProg_Click(1));
    EXPECT_NE(fTextos().back().find("no dejó ningún archivo de resultados"), std::string::npos);
}

TEST_F(Ejecutar, LaMarcaDeRiesgoSoloDuranteLaCorrida) {
    // A list of the same name already in the case folder stays.
    ASSERT_TRUE(fEscribirBytes(caso / "Historial.txt", "propia"));
    std::string separador = " ";
    gNumSeriesRiesgo = 10;
    gAnioIniRiesgo = gAnioFinRiesgo = 1;
    ASSERT_TRUE(pCrearArchRiesgo(separador));
    pSetearNombresArch();
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::No};
    EXPECT_FALSE(mnuEjeProg_Click(3));
    EXPECT_TRUE(proceso.marcaDurante);
    EXPECT_FALSE(fs::exists(gArchMarcaRiesgo));
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(caso / "Historial.txt", bytes));
    EXPECT_EQ(bytes, "propia");
    EXPECT_EQ(marca, 0);
}

// A case with no periods to solve says so before anything is saved or run, naming the
// general definitions in the planner's language: an optimisation case whose partition
// has 0 periods (written by hand, or by the program's own save of a case whose general
// definitions were never accepted), which opens as the program wrote it, and a
// simulation case of no years.
TEST_F(Ejecutar, UnCasoSinPeriodosLoDiceAntesDeEjecutar) {
    ASSERT_TRUE(fEscribirBytes(programas / "OP", "#"));
    const fs::path opti = carpeta / "opti";
    fs::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), opti, fs::copy_options::recursive);
    const std::string esquema = (opti / "Cuenca.rho").generic_string();
    const auto correr = [this](std::int16_t entrada) {
        for (std::int16_t idioma : {1, 2, 3}) {
            SCOPED_TRACE(idioma);
            gIdioma = idioma;
            interaccion.pLimpiar();
            gModificado = -1;  // not even the save is asked for
            EXPECT_FALSE(mnuEjeProg_Click(entrada));
            EXPECT_EQ(fTextos(), std::vector<std::string>{fTextoCon(2790, {fTexto(850)})});
            EXPECT_NE(fTextos().front().find(fTexto(850)), std::string::npos);
        }
        gIdioma = 1;
        gModificado = 0;
        EXPECT_TRUE(proceso.llamadas.empty());
    };
    {
        SCOPED_TRACE("1 0 2001 written by hand");
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(opti / "Cuenca.rho", bytes));
        const auto linea = bytes.find("1 4 2001");
        ASSERT_NE(linea, std::string::npos);
        ASSERT_TRUE(fEscribirBytes(opti / "Cuenca.rho", bytes.replace(linea, 8, "1 0 2001")));
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        EXPECT_TRUE(fTextos().empty());
        pSetearNombresArch();
        EXPECT_EQ(gNumAnios, 0);
        correr(2);
    }
    {
        SCOPED_TRACE("no partition, saved by the program");
        gParticionOpti[0] = gParticionOpti[1] = 0;
        gNumAnios = 0;
        ASSERT_TRUE(fEscribirArchivosCaso().exito);
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(opti / "Cuenca.rho", bytes));
        EXPECT_NE(bytes.find("\r\n0 0 2001\r\n"), std::string::npos);
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(esquema).exito);
        pSetearNombresArch();
        correr(2);
        correr(6);
    }
    {
        SCOPED_TRACE("a simulation case of no years");
        ASSERT_TRUE(fAbrirCaso((caso / "Cuenca.rhs").generic_string()).exito);
        pSetearNombresArch();
        gNumAnios = 0;
        correr(1);
    }
}

}  // namespace
}  // namespace velk
