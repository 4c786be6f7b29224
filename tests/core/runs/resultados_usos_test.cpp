// The demand results window without its widgets: the rows of both tabs, the size
// rules and the opening command.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "core/runs/resultados_usos.h"
#include "core/runs/todoprn.h"
#include "core/scheme/nombres_arch.h"
#include "runs_util.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class ResultadosUsos : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        prueba::pCasoPequeno(carpetaTexto());
        gIndicadoresUsos.redim(2);
        auto& u = gIndicadoresUsos[1];
        u.fallosMens = 3;
        u.textoFallos = " 2;0;1;0";
        u.garantiaMens = 95;
        u.garantiaVol = 97.46;
        u.defMax1Mes = 1.254;
        u.defMax2Meses = 2.5;
        u.fallosAnu = 1;
        u.garantiaAnu = 50;
        u.criterioUtah = "CUMPLE";
        u.defMax1Anio = 5;
        u.defMax2Anios = 12.5;
        u.defMax10Anios = -9;
        gIndicadoresUsos[2].defMax10Anios = 0;  // asterisks in the summary
        gNumCondu2 = 3;
        gCondu2.redim(3);
        gCondu2[3].nombre = "Acequia";
        gCondu2[3].conVmin = 1;
        for (int t = 1; t <= 2; ++t) gIndicadoresConducciones[t].redim(3);
        gIndicadoresConducciones[1][1] = {2, 91.66, "1;1;0;0", true};
        gIndicadoresConducciones[2][3] = {0.5, 100, "", true};
    }
};

TEST_F(ResultadosUsos, FilasDeLosUsos) {
    struct Caso {
        const char* modo;
        std::int16_t anios;
        int columnas;
        const char* fallos;
        std::int16_t ancho2;
    };
    const Caso casos[] = {{"Sim", 5, 12, "3", 800}, {"Sim", 10, 13, "3", 800}, {"Opti", 10, 13, "3:  2;0;1;0", 1420}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + std::to_string(c.anios));
        gModo = c.modo;
        gNumAnios = c.anios;
        const auto r = fFilasUsos();
        EXPECT_EQ(r.columnas, c.columnas);
        ASSERT_EQ(r.filas.size(), 2u);
        std::vector<std::string> esperada{"Riego", "1", c.fallos, "95.0", "97.5", "1.25", "2.50", "1", "50",
                                          "CUMPLE", "5.0", "12.5", "-9.0"};
        esperada.resize(static_cast<std::size_t>(c.columnas));
        EXPECT_EQ(r.filas[0], esperada);
        EXPECT_EQ(r.filas[1][0], "Abasto");
        EXPECT_EQ(fAnchosDefectoUsos()[2], c.ancho2);
        // The reading warning: only with 12 columns, for a ten-year value other than -9.
        EXPECT_EQ(fUsosConAviso(), c.columnas == 12 ? std::vector<int>{2} : std::vector<int>{});
    }
    EXPECT_EQ(fTextoAvisoUso(3), "Hay un problema en la lectura de los indicadores del uso 3.");
    EXPECT_EQ(fEncabezadoUsos(12), fTexto(1298));
    // The regional form is the caller's.
    const auto r = fFilasUsos([](double v, int d) { return std::to_string(d) + "|" + std::to_string(int(v)); });
    EXPECT_EQ(r.filas[0][3], "1|95");
}

TEST_F(ResultadosUsos, FilasDeLasConducciones) {
    auto r = fFilasConducciones();
    EXPECT_EQ(r.columnas, 4);
    ASSERT_EQ(r.filas.size(), 2u);
    EXPECT_EQ(r.filas[0], (std::vector<std::string>{"Canal", "1", "2", "91.7"}));
    EXPECT_EQ(r.filas[1], (std::vector<std::string>{"Acequia", " 3 t2", "0.5", "100.0"}));
    // Optimisation: type 1 only, with the detail of the failures.
    gModo = "Opti";
    r = fFilasConducciones();
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0][2], "2: 1;1;0;0");
    // Indicators the summary file gave (it holds the demands' alone): the conduit is
    // listed without figures, not as 0 failures and a guarantee of 0.0 %.
    gIndicadoresConducciones[1][1] = {};
    r = fFilasConducciones();
    ASSERT_EQ(r.filas.size(), 1u);
    EXPECT_EQ(r.filas[0], (std::vector<std::string>{"Canal", "1", "", ""}));
    // No conduit with a minimum volume: no row.
    gCondu1[1].conVmin = 0;
    EXPECT_TRUE(fFilasConducciones().filas.empty());
}

TEST_F(ResultadosUsos, ElTamanoSeAjustaAlContenido) {
    const std::int32_t natural = fAltoNaturalGrilla(3);  // two demands
    EXPECT_EQ(natural, 2 * 241 + 635);
    struct Caso {
        std::int32_t ancho, alto, anchoTotal;
        bool usos;
        std::int32_t anchoFinal, altoFinal;
        std::int16_t barra;
    };
    const std::int32_t ajustado = natural + 250 + 380 + 820;
    const Caso casos[] = {
        // Wider than the columns plus 770: narrowed; taller than the content: fitted.
        {20000, 8000, 5000, true, 5770, ajustado, 0},
        // Never above 9000 nor below 2200 (then fitted to the content again).
        {5000, 20000, 5000, true, 5000, ajustado, 0},
        // (On the conduits tab a window too low for its content lets the grid scroll.)
        {5000, 1000, 5000, false, 5000, 2200, 1},
        // Narrower than 4600 with more than 4000 of columns.
        {3000, 3000, 4200, true, 4600, ajustado, 0},
        // The columns' limit is 13860.
        {30000, 3000, 20000, true, 13860, ajustado, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ancho);
        MedidasResultados m;
        pAjustarMedidasResultados(c.ancho, c.alto, c.anchoTotal, natural, c.usos, m);
        EXPECT_EQ(m.ancho, c.anchoFinal);
        EXPECT_EQ(m.alto, c.altoFinal);
        EXPECT_EQ(m.conBarraVertical, c.barra);
        EXPECT_EQ(m.anchoTab, m.ancho - 200);
        EXPECT_EQ(m.anchoGrilla, m.ancho - 430 - 230);
    }
    // A content taller than the window scrolls: the grid keeps the window's height
    // and the width allows for the scroll bar.
    MedidasResultados m;
    m.conBarraVertical = 1;
    const std::int32_t alto = fAltoNaturalGrilla(60);
    pAjustarMedidasResultados(9000, 20000, 5000, alto, true, m);
    EXPECT_EQ(m.alto, 9000);
    EXPECT_EQ(m.conBarraVertical, 1);
    EXPECT_EQ(m.altoGrilla, 9000 - 820 - 380);
    EXPECT_EQ(m.ancho, 5000 + 260 + 770);
}

class AbrirResultadosUsos : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        prueba::pCasoPequeno(carpetaTexto());
        prueba::pTablasPorClase(carpeta);
        gArchSalRes = carpetaTexto() + "SalRES.wri";
    }
    std::vector<std::string> textos() const { return prueba::fTextosMostrados(interaccion); }
};

TEST_F(AbrirResultadosUsos, TrasReconstruirVaAlResumen) {
    // A rebuilt table has no indicator block: the summary file is read, and it is
    // missing, so its message and then the opening one.
    ASSERT_TRUE(pCrearTodoPRNsim());
    prueba::pArchivosDeDatos(carpeta);
    fs::last_write_time(carpeta / "TodoPRN.wri", fs::last_write_time(gArchFisico) + std::chrono::hours(1));
    interaccion.pLimpiar();
    EXPECT_FALSE(fAbrirResultadosUsos());
    EXPECT_EQ(gIndicadoresDelResumen, -1);
    EXPECT_EQ(textos(), (std::vector<std::string>{fTexto(1557) + gArchSalRes,
                                                  "Hubo algún problema y no se pudo leer el archivo de resumen.\r "
                                                  "Véalo mediante el menú Resultados."}));
    EXPECT_EQ(interaccion.mostrados.back().titulo, fTexto(1351));
    EXPECT_EQ(interaccion.mostrados.back().icono, Icono::Informacion);

    // From now on the summary alone, without loading the results again.
    gNumUsos = 1;
    std::string s = " *************\r\n DEMANDAS\r\n\r\n\r\n\r\n\r\n";
    s += "   3 FALLOS GAR.MENS.:  95.0 GAR.VOLUM.:  97.5 MAX.DEFIC.MENS.:  1.25 MAX.DEF.2 MES.CONS:  2.50\r\n";
    s += "   2 FALLOS) anual    50.0  UTAH   CUMPLE    10.0 POR 1  12.5 POR 2  -9.0 POR 10 \r\n";
    s += "     2 DE MAG. 1    1 DE MAG. 2\r\n";
    gModo = "Opti";
    prueba::pEscribir(gArchSalRes, s);
    interaccion.pLimpiar();
    const auto cargas = gCargasIndicadores;
    EXPECT_TRUE(fAbrirResultadosUsos());
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gIndicadoresUsos[1].fallosMens, 3);
    EXPECT_EQ(gCargasIndicadores, cargas + 1);
}

TEST_F(AbrirResultadosUsos, AvisoCanceladoNoAbre) {
    // Results older than the data: the notice each time; "Cancelar" stops silently.
    prueba::pEscribir(carpeta / "TodoPRN.wri", "x");
    prueba::pArchivosDeDatos(carpeta);
    fs::last_write_time(carpeta / "TodoPRN.wri", fs::last_write_time(carpeta / "Cuenca.rhs") - std::chrono::hours(1));
    for (int vez = 0; vez < 2; ++vez) {
        interaccion.pLimpiar();
        interaccion.respuestas = {Respuesta::Cancelar};
        EXPECT_FALSE(fAbrirResultadosUsos());
        EXPECT_EQ(textos(), std::vector<std::string>{fTexto(1754) + "\r" + fTexto(1755)});
    }
    EXPECT_EQ(gResultadosCargados, 0);
}

}  // namespace
}  // namespace velk
