#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/app/general.h"
#include "core/case/lista_elementos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/guardar_caso.h"
#include "core/session/reiniciar_caso.h"
#include "support/caso_demostracion.h"
#include "support/fixture.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// The calendar month at period position `p` of a year that starts at month `primero`.
int fMesCalendario(int primero, long p) { return static_cast<int>((primero - 1 + p - 1) % 12 + 1); }

TEST_F(PruebaVelk, RotarMesesDeOctubreAEnero) {
    const auto s = fPosicionesRotadas(10, 1, 12);
    EXPECT_EQ(s[1], 4);
    EXPECT_EQ(s[10], 1);
    gNumEmbalses = 1;
    gNumCondu2 = 1;
    gNumUsos = 1;
    gNumCentrales = 1;
    pDimensionarElementos();
    for (long m = 1; m <= 12; ++m) {
        gEmbalses[1].volMaxMes[m] = m;
        gCondu2[1].volMaxMes[m] = m;
        gUsos[1].volMes[m] = m;
        gCentrales[1].volObjetivoMes[m] = m;
    }
    gUsos[1].volMes[13] = 78;
    pRotarMeses(10, 1);
    EXPECT_EQ(gEmbalses[1].volMaxMes[1], 4);   // January was at position 4
    EXPECT_EQ(gEmbalses[1].volMaxMes[10], 1);  // October was at position 1
    EXPECT_EQ(gCondu2[1].volMaxMes[1], 4);
    EXPECT_EQ(gCentrales[1].volObjetivoMes[12], 3);
    EXPECT_EQ(gUsos[1].volMes[13], 78);
    pRotarMeses(1, 1);
    EXPECT_EQ(gEmbalses[1].volMaxMes[1], 4);

    // An optimisation case leaves conduits of types 2 to 4 and plants as they are.
    gModo = "Opti";
    pRotarMeses(1, 10);
    EXPECT_EQ(gEmbalses[1].volMaxMes[1], 1);
    EXPECT_EQ(gCondu2[1].volMaxMes[1], 4);
    EXPECT_EQ(gCentrales[1].volObjetivoMes[1], 4);
}

// What the rotation's list leaves to choice keeps its calendar month too: a model-4
// aquifer's rain recharge, the sum of a demand's intakes, the indicators' tables (the
// common table's coefficient row of each period, each period's own table) and the
// economic functions per month (being edited, saved and kept aside, and the month of
// the records read); a function for all months or an annual one stays.
TEST_F(PruebaVelk, RotarMesesLoQueQuedabaAEleccion) {
    gNumUsos = 1;
    gNumAcuiferos = 1;
    pDimensionarElementos();
    gAcuiferos[1].tipo = 4;
    gNumIndicadores = 1;
    gIndicadoresAlarma.redim(1);
    tIndicadorAlarma& ind = gIndicadoresAlarma[1];
    // Three elements of the economic tables: per month, for all months, annual.
    gTablasEco.gEcoCargado = true;
    for (TablaCoefEco* t : {&gCoefEco, &gCoefEcoOri}) t->redim(3, 12);
    gModoMesesEco.redim(3);
    gTablasEco.gModoMesesEcoOri.redim(3);
    gModoMesesEco[1] = gTablasEco.gModoMesesEcoOri[1] = 1;
    gModoMesesEco[3] = gTablasEco.gModoMesesEcoOri[3] = -1;
    FuncionAparte aparte;
    aparte.modo = aparte.modoOri = 1;
    aparte.meses = {4};
    gNumEcuaciones = 1;
    gEcuaciones.redim(1, 3);
    gEcuaciones(1, 3) = 5;
    for (long m = 1; m <= 12; ++m) {
        const int mes = fMesCalendario(10, m);
        gAcuiferos[1].recargaLluviaMes[m] = mes;
        gUsos[1].volMesTomas[m] = mes;
        ind.tablaComun[1 + m][2] = mes;
        ind.puntosMes[m] = static_cast<std::int16_t>(mes);
        ind.tablasMes[1][m][2] = mes;
        ind.tablasMes[2][m][2] = mes;
        for (long e = 1; e <= 3; ++e) {
            gCoefEco(e, m, 2) = mes;
            gCoefEcoOri(e, m, 2) = mes;
        }
        for (long k = 1; k <= 7; ++k) {
            aparte.coef.push_back(k == 2 ? mes : 0);
            aparte.coefOri.push_back(k == 2 ? mes : 0);
        }
    }
    ind.tablaComun[1][2] = 100;
    gTablasEco.gFuncionesAparte = {aparte};
    gMesInicial = 10;
    pCambiarMesInicial(1, "");
    EXPECT_EQ(gMesInicial, 1);
    EXPECT_EQ(ind.tablaComun[1][2], 100);
    for (long m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const double mes = fMesCalendario(1, m);
        EXPECT_EQ(gAcuiferos[1].recargaLluviaMes[m], mes);
        EXPECT_EQ(gUsos[1].volMesTomas[m], mes);
        EXPECT_EQ(ind.tablaComun[1 + m][2], mes);
        EXPECT_EQ(ind.puntosMes[m], mes);
        EXPECT_EQ(ind.tablasMes[1][m][2], mes);
        EXPECT_EQ(ind.tablasMes[2][m][2], mes);
        EXPECT_EQ(gCoefEco(1, m, 2), mes);
        EXPECT_EQ(gCoefEcoOri(1, m, 2), mes);
        EXPECT_EQ(gCoefEco(2, m, 2), fMesCalendario(10, m));
        EXPECT_EQ(gCoefEcoOri(3, m, 2), fMesCalendario(10, m));
        EXPECT_EQ(gTablasEco.gFuncionesAparte[0].coef[static_cast<std::size_t>(m - 1) * 7 + 1], mes);
        EXPECT_EQ(gTablasEco.gFuncionesAparte[0].coefOri[static_cast<std::size_t>(m - 1) * 7 + 1], mes);
    }
    // January was at position 4, February at 5: now at 1 and 2.
    EXPECT_EQ(gTablasEco.gFuncionesAparte[0].meses, std::vector<std::int16_t>{1});
    EXPECT_EQ(gEcuaciones(1, 3), 2);
    // Their file now waits for the case's save, which writes the new first month.
    EXPECT_TRUE(fEcoEsperaAlCaso());

    // In an optimisation case, the user costs of a conduit whose cost option is another.
    gModo = "Opti";
    gNumCondu1 = 1;
    pDimensionarElementos();
    gCondu1[1].indCoste = 0;
    gCostesMesCondu1.redim(1, 12);
    for (long m = 1; m <= 12; ++m) gCostesMesCondu1(1, m) = fMesCalendario(1, m);
    pRotarMeses(1, 10);
    for (long m = 1; m <= 12; ++m) EXPECT_EQ(gCostesMesCondu1(1, m), fMesCalendario(10, m)) << m;
}

class RotacionGuardada : public prueba::PruebaSesion {};

// The first month of the demonstration case (October) changed to January and to July:
// every value per month keeps its calendar month through the save and the reading,
// the economic functions per month ("Regadío Vega Alta": b 0.20 in January, 0.25 in
// February, 0.15 the other months) whether read before the change or not, and the
// tables of two indicators, one with a table per period and one with the common
// table's coefficient row per period, each value naming its calendar month.
TEST_F(RotacionGuardada, CadaValorPorMesSigueSuMesAlGuardarYLeer) {
    namespace fs = std::filesystem;
    struct Caso {
        std::int16_t mes;
        bool leidas;
    };
    for (const Caso c : {Caso{1, false}, Caso{1, true}, Caso{7, false}, Caso{7, true}}) {
        SCOPED_TRACE(std::to_string(c.mes) + (c.leidas ? ", functions read before" : ""));
        pReiniciarCaso();
        fs::remove_all(carpeta / "cuenca");
        const fs::path rhs = prueba::fCopiarDemostracion(carpeta) / "Cuenca.rhs";
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        ASSERT_EQ(gMesInicial, 10);
        if (c.leidas) {
            ASSERT_TRUE(fCargarEco(gArchEcuaPrecio));
        }
        gNumIndicadores = 2;
        gIndicadoresAlarma.redim(2);
        for (long i = 1; i <= 2; ++i) {
            tIndicadorAlarma& ind = gIndicadoresAlarma[i];
            ind.nombre = "Restriccion " + std::to_string(i);
            ind.numEmbalses = 1;
            ind.embalses.redim(1);
            ind.embalses[1] = 1;
            ind.puntosComun = i == 1 ? 0 : 2;
            ind.tablaComun[1][1] = 0;
            ind.tablaComun[1][2] = 100;
            for (long m = 1; m <= 12; ++m) {
                const int mes = fMesCalendario(10, m);
                ind.puntosMes[m] = i == 1 ? 2 : 0;
                ind.tablasMes[1][m][1] = 0;
                ind.tablasMes[1][m][2] = i == 1 ? 100 + mes : 0;
                ind.tablasMes[2][m][1] = 1;
                ind.tablasMes[2][m][2] = i == 1 ? mes / 100.0 : 0;
                ind.tablaComun[1 + m][1] = 1;
                ind.tablaComun[1 + m][2] = mes / 100.0;
            }
        }
        gMarcaIndicadores = "SI";
        // As the general definitions change it.
        pCambiarMesInicial(c.mes, gArchEcuaPrecio);
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        pReiniciarCaso();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        ASSERT_EQ(gMesInicial, c.mes);
        ASSERT_EQ(gNumIndicadores, 2);
        ASSERT_TRUE(fCargarEco(gArchEcuaPrecio));
        long vega = 0, pena = 0;
        for (long e = 1; e <= gNumElemLista && e <= gListaElementos.ultimo(); ++e) {
            if (gListaElementos[e].nombre == "Regadío Vega Alta") vega = e;
            if (gListaElementos[e].nombre == "Embalse La Peña") pena = e;
        }
        ASSERT_GT(vega, 0);
        ASSERT_GT(pena, 0);
        for (long p = 1; p <= 12; ++p) {
            const int mes = fMesCalendario(c.mes, p);
            SCOPED_TRACE(gNombresMeses[p]);
            EXPECT_EQ(gIndicadoresAlarma[1].tablasMes[1][p][2], 100 + mes);
            EXPECT_DOUBLE_EQ(gIndicadoresAlarma[1].tablasMes[2][p][2], mes / 100.0);
            EXPECT_DOUBLE_EQ(gIndicadoresAlarma[2].tablaComun[1 + p][2], mes / 100.0);
            EXPECT_DOUBLE_EQ(gCoefEco(vega, p, 2), mes == 1 ? 0.20 : mes == 2 ? 0.25 : 0.15);
            EXPECT_DOUBLE_EQ(gCoefEco(pena, p, 2), 0.02);
        }
    }
}

}  // namespace
}  // namespace velk
