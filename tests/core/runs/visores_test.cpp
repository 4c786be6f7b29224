// The data and result file viewers and the rebuild command of the results menu,
// with a recording launcher and scripted prompts.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/base/archivos.h"
#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "core/charts/clases_grafico.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/tipos_grafico.h"
#include "core/runs/ejecutar.h"
#include "core/runs/resultados.h"
#include "core/runs/todoprn.h"
#include "core/runs/visores.h"
#include "core/scheme/nombres_arch.h"
#include "runs_util.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class Visores : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        pUsarLanzador(&lanzador);
        prueba::pCasoPequeno(carpetaTexto());
        fs::create_directories(carpeta / "prog");
        gCarpetaPrograma = (carpeta / "prog").string();
        gProgramasAux = fProgramasAuxPorDefecto();
        const char* programas[] = {"editor", "procesador", "navegador"};
        for (int k = 0; k < 3; ++k) {
            gProgramasAux[k] = (carpeta / "prog" / programas[k]).string();
            crear(gProgramasAux[k]);
        }
        prueba::pArchivosDeDatos(carpeta);
        const char* resultados[] = {"ControlVelk.txt", "SalANU.wri", "SalRES.wri", "TodoPRN.wri",
                                    "SalVEe.wri",      "SalVMR.wri", "SalVMe.wri", "SalDifBM.wri"};
        for (int i = 0; i <= 7; ++i) {
            gArchVerResultados[i] = en(resultados[i]);
            crear(gArchVerResultados[i]);
        }
        gArchVerDatos[0] = gArchDatos;
        gArchivosPrn[30] = gArchVerResultados[3];
        gArchivosPrn[1] = gArchVerResultados[4];
        gArchivosPrn[2] = gArchVerResultados[5];
        gArchivosPrn[29] = gArchVerResultados[6];
    }
    void TearDown() override {
        pUsarLanzador(nullptr);
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    std::string en(const std::string& r) const { return (carpeta / r).string(); }
    void crear(const std::string& ruta) { ASSERT_TRUE(fEscribirLineas(ruta, {"x"})); }
    // Every result file newer than the data, but `viejo`, which is older.
    void envejecer(const std::string& viejo) {
        const auto ahora = fs::last_write_time(gArchFisico);
        for (int i = 0; i <= 7; ++i) fs::last_write_time(gArchVerResultados[i], ahora + std::chrono::hours(1));
        if (!viejo.empty()) fs::last_write_time(viejo, ahora - std::chrono::hours(1));
    }
    std::string abierto(int programa, const std::string& archivo) const {
        return "programa " + gProgramasAux[programa] + "|" + archivo;
    }

    LanzadorGrabador lanzador;
};

TEST_F(Visores, CadaEntradaCompruebaSuTipo) {
    // The file of each kind: 1 "TodoPRN.wri", 2 "SalVEe.wri", 3 "SalVMe.wri", 4 "SalVMR.wri".
    const std::string deTipo[] = {"", gArchivosPrn[30], gArchivosPrn[1], gArchivosPrn[29], gArchivosPrn[2]};
    const std::int16_t tipos[] = {0, 1, 1, 1, 2, 4, 3, 3};
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fTipoVerificacionVisor(i), tipos[i]);
        // Only the file of its kind is old: the notice, each time; "Cancelar" opens
        // nothing, "Continuar" opens the file in the word processor.
        envejecer(deTipo[tipos[i]]);
        for (Respuesta r : {Respuesta::Cancelar, Respuesta::Aceptar}) {
            interaccion.pLimpiar();
            lanzador.pedidos.clear();
            interaccion.respuestas = {r};
            mnuVerArchResultados_Click(i);
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1754) + "\r" + fTexto(1755));
            if (r == Respuesta::Cancelar) EXPECT_TRUE(lanzador.pedidos.empty());
            else EXPECT_EQ(lanzador.pedidos, std::vector<std::string>{abierto(1, gArchVerResultados[i])});
        }
        // Another kind's file old: no notice.
        envejecer(deTipo[tipos[i] == 1 ? 2 : 1]);
        interaccion.pLimpiar();
        lanzador.pedidos.clear();
        mnuVerArchResultados_Click(i);
        EXPECT_TRUE(interaccion.mostrados.empty());
        EXPECT_EQ(lanzador.pedidos.size(), 1u);
    }
}

TEST_F(Visores, SinComprobacionYProgramaPorEntrada) {
    envejecer(gArchivosPrn[30]);
    fs::last_write_time(gArchVerResultados[0], fs::last_write_time(gArchFisico) - std::chrono::hours(1));
    // The design-check report and the data files open without any date check.
    mnuVerArchResultados_Click(0);
    mnuVerArchDatos_Click(0);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(lanzador.pedidos,
              (std::vector<std::string>{abierto(1, gArchVerResultados[0]), abierto(0, gArchVerDatos[0])}));
    // With "SanuHtm" the annual results go to the browser, the summary does not.
    envejecer("");
    gOpAnualHtm = -1;
    lanzador.pedidos.clear();
    mnuVerArchResultados_Click(1);
    mnuVerArchResultados_Click(2);
    EXPECT_EQ(lanzador.pedidos,
              (std::vector<std::string>{abierto(2, gArchVerResultados[1]), abierto(1, gArchVerResultados[2])}));
    // A file that is missing: texts 1416 and 1417, nothing opens.
    fs::remove(gArchVerResultados[6]);
    lanzador.pedidos.clear();
    mnuVerArchResultados_Click(6);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto.find(fTexto(1416)), 0u);
    EXPECT_NE(interaccion.mostrados[0].texto.find(fTexto(1417)), std::string::npos);
    EXPECT_TRUE(lanzador.pedidos.empty());
}

class Reconstruir : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        prueba::pCasoPequeno(carpetaTexto());
        prueba::pTablasPorClase(carpeta);
    }
    std::vector<std::string> textos() const { return prueba::fTextosMostrados(interaccion); }
};

TEST_F(Reconstruir, TablaAlDiaSeRehaceYSeAnuncia) {
    ASSERT_TRUE(pCrearTodoPRNsim());
    pSetearNombresArch();
    interaccion.pLimpiar();
    mnuResGraficosFluCrear_Click();
    EXPECT_EQ(gExito, 1);
    EXPECT_TRUE(fs::exists(carpeta / "TodoPRN.wri.bak"));
    // The notice of the reservoir's missing infiltration table, then one success
    // message: text 1600 (the builder's own is not shown after it).
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto.find(fTexto(kTextoPerdidasAusentes).substr(0, 20)), 0u);
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1600));
    EXPECT_EQ(interaccion.mostrados[1].titulo, fTexto(1354));
    EXPECT_EQ(interaccion.mostrados[1].icono, Icono::Exclamacion);
    EXPECT_TRUE(gEstadoMenus.fHabilitado("mnuVerArchResultados(3)"));
}

TEST_F(Reconstruir, ElGraficoDeLaSesionSigueALaTablaReconstruida) {
    // The flows chart shows a table with the reservoir's infiltration column, drawn
    // between two series of conduits; "Crear arch. p/ flujo" after that table was
    // taken away rebuilds the table without it: the chart of the same session, as
    // the windows hook it, neither offers nor draws that column, keeps the two
    // series the new table still has, and one message, that names the file written,
    // reports the success.
    std::string embfilt = "Titulo\r\n\r\n\r\n\r\n\r\n'Embalse'\r\n";
    for (int p = 1; p <= 24; ++p) embfilt += "  0.250\r\n";
    prueba::pEscribir(carpeta / "Embfilt.prn", embfilt);
    pSetearNombresArch();
    gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    ASSERT_TRUE(pCrearTodoPRNsim());
    ASSERT_TRUE(pCargarResultados(0));
    gTipoEsquema = "rhs";
    pGraficoFlujos();
    ASSERT_EQ(gTipoGrafico, 1);
    const auto columna = [](const std::string& nombre) {
        for (long k = 1; k <= gNumSeriesDisp && k <= gNombresSeries.ultimo(); ++k)
            if (gNombresSeries[k] == nombre) return static_cast<std::int16_t>(k);
        return std::int16_t{0};
    };
    const std::int16_t perdida = columna("fEmbalse");
    ASSERT_GT(perdida, 0);
    for (const char* nombre : {"Canal", "fEmbalse", "Conducción"}) {
        std::int16_t slot = 0;
        pAgregarSerie(columna(nombre), slot);
        ASSERT_GT(slot, 0);
        MSChart1.serie(slot).excluida = false;
    }
    fs::remove(carpeta / "Embfilt.prn");
    const auto antes = gGanchosEjecucion.pSeguirGraficos;
    gGanchosEjecucion.pSeguirGraficos = [] { pSeguirTablaResultados(); };
    interaccion.pLimpiar();
    mnuResGraficosFluCrear_Click();
    gGanchosEjecucion.pSeguirGraficos = antes;
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(columna("fEmbalse"), 0);
    EXPECT_GT(columna("Embalse"), 0);
    EXPECT_EQ(gNumSeriesUsadas, 2);
    std::vector<std::string> mostradas;
    for (long k = 1; k <= gNumSeriesGrafico && k <= gColumnaEnSlot.ultimo(); ++k)
        if (gColumnaEnSlot[k] > 0) {
            EXPECT_FALSE(MSChart1.serie(static_cast<std::int32_t>(k)).excluida) << k;
            EXPECT_EQ(gSerieEnGrafico[gColumnaEnSlot[k]], 1) << k;
            mostradas.push_back(gNombresSeries[gColumnaEnSlot[k]]);
        }
    EXPECT_EQ(mostradas, (std::vector<std::string>{"Canal", "Conducción"}));
    EXPECT_FALSE(gPanelGrafico.graficoOculto);
    std::vector<std::string> reservorios;
    for (std::int16_t k : fSeriesOfrecidas(10, false)) reservorios.push_back(gNombresSeries[k]);
    ASSERT_FALSE(reservorios.empty());
    EXPECT_EQ(reservorios[0], "Embalse");
    EXPECT_EQ(std::count(reservorios.begin(), reservorios.end(), "fEmbalse"), 0);
    const auto textos = prueba::fTextosMostrados(interaccion);
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.back(), "El archivo 'TodoPRN.wri' se ha actualizado exitosamente !");
    EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                            [](const std::string& t) { return t.find("exitosamente") != std::string::npos; }),
              1);
}

TEST_F(Reconstruir, SinTablasNoHayExito) {
    // A table exists but no per-class table is left: the builder's warning, no 1600.
    ASSERT_TRUE(pCrearTodoPRNsim());
    for (const char* n : {"Embalses.prn", "Conduc1.prn", "Demandas.prn"}) fs::remove(carpeta / n);
    pSetearNombresArch();
    interaccion.pLimpiar();
    mnuResGraficosFluCrear_Click();
    EXPECT_EQ(gExito, 0);
    for (const auto& t : textos()) EXPECT_NE(t, fTexto(1600));
    // Neither the table nor a key table: only the loader's 1597.
    fs::remove(carpeta / "TodoPRN.wri");
    pSetearNombresArch();
    interaccion.pLimpiar();
    mnuResGraficosFluCrear_Click();
    EXPECT_EQ(textos(), std::vector<std::string>{fTexto(1597) + "\r" + carpetaTexto()});
}

}  // namespace
}  // namespace velk
