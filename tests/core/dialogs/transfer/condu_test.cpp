// The conduit transfer of the five types in both case modes, and the checks of the
// conduit dialog without a window.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/acuiferos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/indicadores.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/common/editor_celdas.h"
#include "core/dialogs/common/reglas.h"
#include "core/scheme/modos.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

class TransferenciaCondu : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gModoDialogo = "Mostrar";
        gModo = "Sim";
    }
    // n conduits of each type.
    static void pConducciones(std::int16_t n) {
        gNumCondu1 = gNumCondu2 = gNumCondu3 = gNumCondu4 = gNumCondu5 = n;
        gCondu1.redim(n);
        gCondu2.redim(n);
        gCondu3.redim(n);
        gCondu4.redim(n);
        gCondu5.redim(n);
    }
    // A loaded form stored back unedited.
    static FormCondu fCargado(std::int16_t tipo, std::int16_t n) {
        FormCondu f;
        pLlenarListasCondu(f, tipo);
        pCargarCondu(tipo, n, f);
        return f;
    }
};

TEST_F(TransferenciaCondu, VolumenesMensualesSeMuestranYVuelvenIguales) {
    pConducciones(1);
    tCondu1& c = gCondu1[1];
    c.volMinMes[1] = 1500;
    c.volMaxMes[1] = 2000;
    c.volMinMes[2] = 0.05;
    c.volMaxMes[2] = 10000;
    c.volMaxMes[3] = 9999.5;
    c.conVmin = 1;
    const tCondu1 antes = c;
    FormCondu f = fCargado(1, 1);
    EXPECT_EQ(f.MSFlexGrid1.fTexto(2, 1), "1500");
    EXPECT_EQ(f.MSFlexGrid1.fTexto(2, 2), "0.05");
    EXPECT_EQ(f.MSFlexGrid1.fTexto(1, 2), " 1000");
    EXPECT_EQ(f.MSFlexGrid1.fTexto(1, 3), " 9999.5");
    // Loading changes no record; a stored 10000 becomes 1000 on storing only.
    EXPECT_EQ(gCondu1[1], antes);
    pFormAFISCondu1(1, f);
    EXPECT_EQ(gCondu1[1].volMinMes[1], 1500);
    EXPECT_EQ(gCondu1[1].volMinMes[2], 0.05);
    EXPECT_EQ(gCondu1[1].volMaxMes[2], 1000);
    EXPECT_EQ(gCondu1[1].volMaxMes[3], 9999.5);
}

// "Sin límite" chosen only to look, and the limit chosen again: the indicator's mode
// that "Sin límite" cleared comes back, and "Aceptar" stores it.
TEST_F(TransferenciaCondu, ElLimiteMiradoNoCambiaElModoDelIndicador) {
    pConducciones(1);
    gNumIndicadores = 2;
    gIndicadoresAlarma.redim(2);
    gCondu1[1].indicadorAlarma = 2;
    gCondu1[1].modoIndicador = 1;
    gCondu1[1].volMaxAnual = 50;
    FormCondu f = fCargado(1, 1);
    f.memoria.pOlvidar();
    ASSERT_EQ(f.OBActuaIndicador.elegida, 1);
    pElegirLimiteAnual(f, 0);
    EXPECT_EQ(f.OBActuaIndicador.elegida, 0);
    pElegirLimiteAnual(f, 1);
    EXPECT_EQ(f.OBActuaIndicador.elegida, 1);
    pFormAFISCondu1(1, f);
    EXPECT_EQ(gCondu1[1].modoIndicador, 1);
    EXPECT_EQ(gCondu1[1].volMaxAnual, 50);
}

TEST_F(TransferenciaCondu, ElMaximoAnualYElIndicadorDelTipo1) {
    pConducciones(1);
    gNumIndicadores = 2;
    gIndicadoresAlarma.redim(2);
    gCondu1[1].indicadorAlarma = 3;
    gCondu1[1].modoIndicador = 1;
    gCondu1[1].volMaxAnual = 50;
    FormCondu f = fCargado(1, 1);
    // An indicator the list lacks: nothing chosen, the stored one kept.
    EXPECT_EQ(f.CBindicaAlarma.indice, -1);
    EXPECT_EQ(f.OBActuaIndicador.elegida, 1);
    EXPECT_TRUE(f.OBActuaHabilitada[1]);
    f.TBlimiteAnual.texto = "0";
    pFormAFISCondu1(1, f);
    EXPECT_EQ(gCondu1[1].indicadorAlarma, 3);
    EXPECT_EQ(gCondu1[1].modoIndicador, 1);
    EXPECT_EQ(gCondu1[1].volMaxAnual, 0.01);
    pElegirLimiteAnual(f, 0);
    pFormAFISCondu1(1, f);
    EXPECT_EQ(gCondu1[1].volMaxAnual, 0);
    // Type 4 keeps a limit of 0 as not limited.
    pElegirLimiteAnual(f, 1);
    pFormAFISCondu4(1, f);
    EXPECT_EQ(gCondu4[1].volMaxAnual, 0);
}

// A priority the field cannot hold (a fraction, beyond 16 bits) never reaches the
// record: its box refuses it when left, and the box's loaded value (none here) stays.
TEST_F(TransferenciaCondu, PrioridadEnteraYElementosNuevosVacios) {
    pConducciones(2);
    FormCondu f;
    f.CBnombre.texto = "C";
    for (const auto& [texto, esperado] : {std::pair{"7", 7}, std::pair{"2.0", 2}, std::pair{"2.5", 0},
                                          std::pair{"40000", 0}, std::pair{"", 0}}) {
        f.TBprioridad.pCargarTexto(texto);
        pFormAFISCondu2(1, f);
        EXPECT_EQ(gCondu2[1].prioridad, esperado) << texto;
    }
    pFormAFISCondu3(5, f);
    EXPECT_EQ(gNumCondu3, 5);
    EXPECT_EQ(gCondu3[3], tCondu3{});
    EXPECT_EQ(gCondu3[4], tCondu3{});
    EXPECT_EQ(gCondu3[5].nombre, "C");
    // "Agregar" takes the new name's box.
    gModoDialogo = "Agregar";
    f.TBnombre.pCargarTexto("Nueva");
    pFormAFISCondu1(3, f);
    EXPECT_EQ(gCondu1[3].nombre, "Nueva");
}

TEST_F(TransferenciaCondu, AccionesDelAcuiferoElegido) {
    pConducciones(1);
    gNumAcuiferos = 1;
    gAcuiferos.redim(1);
    gAcuiferos[1].nombre = "Acuífero";
    gAcuiferos[1].numAcciones = 1;
    gAcuiferos[1].nombresAcciones[1] = "recarga neta";
    gAcuiferos[1].numSalidas = 2;
    gAcuiferos[1].nombresSalidas[1] = "volumen";
    gAcuiferos[1].nombresSalidas[2] = "caudal salida";
    gCondu2[1].acuiferoInfiltracion = 1;
    gCondu2[1].accionInfiltracion = 4;
    gCondu3[1] = tCondu3{};
    gCondu3[1].acuiferoInfiltracion = 1;
    gCondu3[1].accionInfiltracion = 1;
    gCondu3[1].parametroControl = 2;
    FormCondu f = fCargado(2, 1);
    EXPECT_EQ(f.CBaeInfiltra.items, (std::vector<std::string>{"ninguna", "recarga neta"}));
    // An action past the short list selects nothing and is kept.
    EXPECT_EQ(f.CBaeInfiltra.indice, -1);
    pFormAFISCondu2(1, f);
    EXPECT_EQ(gCondu2[1].accionInfiltracion, 4);
    EXPECT_EQ(gCondu2[1].acuiferoInfiltracion, 1);

    f = fCargado(3, 1);
    EXPECT_EQ(f.CBpcInfiltra3.items.size(), 3u);
    EXPECT_EQ(f.CBpcInfiltra3.indice, 2);
    EXPECT_TRUE(f.CBpcInfiltra3.habilitada);
    // "ninguno" disables the lists and leaves them as they are.
    pElegirAcuiferoInfiltra3(f, 0);
    EXPECT_FALSE(f.CBaeInfiltra3.habilitada);
    EXPECT_EQ(f.CBpcInfiltra3.items.size(), 3u);
}

TEST_F(TransferenciaCondu, TablaHidraulicaYCotas) {
    pConducciones(1);
    tCondu4& c = gCondu4[1];
    c.numPuntos = 3;
    for (int p = 1; p <= 3; ++p) {
        c.tablaCotaVolumen[p][1] = p;
        c.tablaCotaVolumen[p][2] = 10 * p;
    }
    c.embalseInicial = 2;
    c.cotaInicial = 50;
    c.cotaFinal = 40;
    FormCondu f = fCargado(4, 1);
    EXPECT_EQ(f.MSFlexGrid3.fTexto(1, 10), " 3");
    EXPECT_EQ(f.MSFlexGrid3.fTexto(2, 10), " 30");
    EXPECT_EQ(f.TBcota[0].texto, "");
    EXPECT_FALSE(f.TBcota[0].habilitada);
    EXPECT_EQ(f.TBcota[1].texto, "40");
    pFormAFISCondu4(1, f);
    EXPECT_EQ(c.numPuntos, 10);
    EXPECT_EQ(c.tablaCotaVolumen[7][2], 30);
    EXPECT_EQ(c.cotaInicial, 0);
    EXPECT_EQ(c.embalseInicial, 2);

    // Type 5 of 0 points after the type-4 table: an empty table, kept as 0 points.
    tCondu5& d = gCondu5[1];
    d.cotaFinal = 12.5;
    d.nudoFinal = 7;
    gNumEmbalses = 1;
    gEmbalses.redim(1);
    gEmbalses[1].nudo = 7;
    pCargarCondu(5, 1, f);
    EXPECT_EQ(f.MSFlexGrid3.fTexto(1, 1), "");
    EXPECT_EQ(f.TBcota[1].texto, "12.5");
    EXPECT_FALSE(f.TBcota[1].habilitada);
    pFormAFISCondu5(1, f);
    EXPECT_EQ(d.numPuntos, 0);
    EXPECT_EQ(d.cotaFinal, 12.5);
    EXPECT_EQ(d.embalseFinal, 1);
}

TEST_F(TransferenciaCondu, ConVminSigueALosMinimos) {
    pConducciones(1);
    FormCondu f = fCargado(4, 1);
    f.MSFlexGrid1.pFijarTexto(2, 12, "0.5");
    pFormAFISCondu4(1, f);
    EXPECT_EQ(gCondu4[1].conVmin, 1);
    f.MSFlexGrid1.pFijarTexto(2, 12, "0");
    pFormAFISCondu4(1, f);
    EXPECT_EQ(gCondu4[1].conVmin, 0);
}

TEST_F(TransferenciaCondu, OptimizacionNivelesYCoeficientes) {
    pConducciones(1);
    gModo = "Opti";
    gCostesMesCondu1.redim(1, 12);
    gCostesMesCondu1(1, 3) = 0.7;
    tCondu1& c = gCondu1[1];
    c.porcNivel[1] = 33.4;
    c.porcNivel[4] = 100;
    c.indCoste = 1;
    FormCondu f = fCargado(1, 1);
    for (const auto& b : f.TBnivel) EXPECT_EQ(b.texto, "0");
    EXPECT_FALSE(f.frCoefK.visible);
    pCargarCondu(1, 1, f);
    pFormAoptCondu1(1, f);
    EXPECT_EQ(c.porcNivel[1], 0);
    EXPECT_EQ(c.porcNivel[4], 100);
    EXPECT_EQ(gCostesMesCondu1(1, 3), 0.7);

    // With minimums: a level shown rounded is stored as it was unless edited.
    c.conVmin = 1;
    c.volMinMes[1] = 1;
    c.porcNivel[1] = 33.4;
    c.indCoste = 2;
    pCargarCondu(1, 1, f);
    EXPECT_EQ(f.TBnivel[0].texto, "33");
    EXPECT_TRUE(f.frCoefK.visible);
    EXPECT_EQ(f.MSFlexGrid2.fTexto(1, 3), " .7");
    f.MSFlexGrid2.pFijarTexto(1, 4, "2");
    f.TBnivel[1].texto = "60";
    pFormAoptCondu1(1, f);
    EXPECT_EQ(c.porcNivel[1], 33.4);
    EXPECT_EQ(c.porcNivel[2], 60);
    EXPECT_EQ(gCostesMesCondu1(1, 4), 2);
    // The writer of a new conduit grows the coefficients too.
    gModoDialogo = "Agregar";
    pFormAoptCondu1(2, f);
    EXPECT_EQ(gCostesMesCondu1(2, 4), 2);
}

TEST_F(TransferenciaCondu, UnElementoMasAllaDeLaCuentaNoSeCarga) {
    pConducciones(1);
    FormCondu f;
    f.CBnombre.texto = "antes";
    for (std::int16_t t = 1; t <= 5; ++t) pCargarCondu(t, 2, f);
    EXPECT_EQ(f.CBnombre.texto, "antes");
    // Types 2 to 5 are not stored in an optimisation case.
    gModo = "Opti";
    EXPECT_FALSE(fGuardarCondu(2, 3, f));
    EXPECT_EQ(gNumCondu2, 1);
}

// ---- Checks ---------------------------------------------------------------------

using ControlesCondu = TransferenciaCondu;

TEST_F(ControlesCondu, CamposAlSalir) {
    EXPECT_EQ(fValidarPrioridad("", "").texto, "0");
    EXPECT_EQ(fValidarPrioridad("007", "").texto, "7");
    EXPECT_FALSE(fValidarFallo("0").fRechazado());
    EXPECT_FALSE(fValidarFallo("100").fRechazado());
    const ControlCampo f = fValidarFallo("101");
    EXPECT_EQ(f.mensaje->texto, 1551);
    EXPECT_EQ(f.texto, "");
    EXPECT_EQ(fValidarCosteUsuario("-32768", "5").texto, "-32768");
    EXPECT_EQ(fValidarCosteUsuario("40000", "5").texto, "5");
    EXPECT_EQ(fValidarCosteUsuario("12.0", "5").texto, "12");
    EXPECT_EQ(fValidarCosteUsuario("12.5", "5").texto, "5");

    struct Caso {
        std::array<std::string, 3> niveles;
        int caja;
        bool rechazado;
    };
    for (const Caso& c : {Caso{{"50", "50", "50"}, 1, false}, Caso{{"60", "50", "92"}, 1, true},
                          Caso{{"50", "78", "100"}, 2, false}, Caso{{"50", "78", "100.5"}, 2, true},
                          Caso{{"", "78", "92"}, 0, false}}) {
        const ControlCampo r = fValidarNivel(c.niveles, c.caja);
        EXPECT_EQ(r.fRechazado(), c.rechazado) << c.niveles[0] << ' ' << c.niveles[1] << ' ' << c.niveles[2];
        if (c.rechazado) {
            EXPECT_EQ(r.mensaje->texto, 1362);
        }
    }
}

TEST_F(ControlesCondu, CotasYLimiteAnual) {
    FormCondu f;
    f.TBcota[0].texto = f.TBcota[1].texto = "100";
    EXPECT_FALSE(fControlarCotas(f));
    f.TBcota[1].texto = "100.1";
    EXPECT_EQ(fControlarCotas(f)->texto, 1460);
    f.TBcota[0].habilitada = false;
    EXPECT_FALSE(fControlarCotas(f));

    for (int m = 1; m <= 12; ++m) f.MSFlexGrid1.pCargar(2, m, 10.0);
    f.TBlimiteAnual.texto = "100";
    ControlLimiteAnual c = fControlarLimiteAnual(f);
    ASSERT_EQ(c.mensajes.size(), 1u);
    EXPECT_EQ(c.mensajes[0].texto, 1452);
    EXPECT_EQ(c.texto, "120");
    f.TBlimiteAnual.texto = "-1";
    c = fControlarLimiteAnual(f);
    ASSERT_EQ(c.mensajes.size(), 2u);
    EXPECT_EQ(c.mensajes[0].texto, 1451);
    EXPECT_EQ(c.mensajes[1].texto, 1452);
    EXPECT_EQ(c.texto, "120");
    for (int m = 1; m <= 12; ++m) f.MSFlexGrid1.pCargar(2, m, 0.0);
    f.TBlimiteAnual.texto = "0";
    EXPECT_TRUE(fControlarLimiteAnual(f).mensajes.empty());

    // Minimums that sum in binary to a hair above the limit (22.000000000000004):
    // the file keeps the minimums with 3 decimals and the limit with 2, equal there.
    const double minimos[] = {0.44, 0, 0, 0, 0, 0.66, 1.76, 3.08, 4.84, 5.5, 3.96, 1.76};
    for (int m = 1; m <= 12; ++m) f.MSFlexGrid1.pCargar(2, m, minimos[m - 1]);
    f.TBlimiteAnual.texto = "22";
    EXPECT_TRUE(fControlarLimiteAnual(f).mensajes.empty());
    f.MSFlexGrid1.pCargar(2, 1, 0.45);
    c = fControlarLimiteAnual(f);
    ASSERT_EQ(c.mensajes.size(), 1u);
    EXPECT_EQ(c.mensajes[0].texto, 1452);
    EXPECT_EQ(c.texto, "22.01");

    // Each minimum as the file keeps it (3 decimals), then summed, against the limit
    // as the file keeps it (2 decimals). What is proposed is the least such limit that
    // holds the sum, and it passes when the box is left again.
    struct Propuesta {
        double minimo;        // of each month
        const char* limite;   // typed
        const char* propuesto;  // nullptr: passes
    } propuestas[] = {
        {0.0006, "0.01", "0.02"},     // twelve minimums of 0.001: 0.012
        {0.0006, "0.012", "0.02"},    // kept as 0.01
        {10.0006, "120.012", "120.02"},
        {10.0006, "120", "120.02"},
        {10.0006, "120.015", nullptr},  // kept as 120.02
        {0.0004, "0.004", nullptr},   // twelve minimums of 0: 0
        {0.005, "0.06", nullptr},     // exactly the sum
        {0.005, "0.05", "0.06"},
    };
    for (const Propuesta& p : propuestas) {
        for (int m = 1; m <= 12; ++m) f.MSFlexGrid1.pCargar(2, m, p.minimo);
        f.TBlimiteAnual.texto = p.limite;
        c = fControlarLimiteAnual(f);
        if (!p.propuesto) {
            EXPECT_TRUE(c.mensajes.empty()) << p.limite;
            continue;
        }
        ASSERT_EQ(c.mensajes.size(), 1u) << p.limite;
        EXPECT_EQ(c.mensajes[0].texto, 1452);
        ASSERT_EQ(c.texto, p.propuesto) << p.limite;
        f.TBlimiteAnual.texto = *c.texto;
        EXPECT_TRUE(fControlarLimiteAnual(f).mensajes.empty()) << p.propuesto;
    }
    // A cell typed and not yet finished is read by the typed-number rule: "1,000" is
    // a thousand in English, "12,5" is no number (0), never 125.
    gIdioma = 2;
    for (int m = 1; m <= 12; ++m) f.MSFlexGrid1.pCargar(2, m, 0.0);
    f.MSFlexGrid1.pFijarTexto(2, 1, "1,000");
    f.MSFlexGrid1.pFijarTexto(2, 2, "12,5");
    f.TBlimiteAnual.texto = "999";
    c = fControlarLimiteAnual(f);
    ASSERT_EQ(c.mensajes.size(), 1u);
    EXPECT_EQ(c.texto, "1000");
    f.TBlimiteAnual.texto = "1000";
    EXPECT_TRUE(fControlarLimiteAnual(f).mensajes.empty());
    gIdioma = 1;
}

TEST_F(ControlesCondu, OpcionesDelIndicador) {
    gNumIndicadores = 1;
    gIndicadoresAlarma.redim(1);
    gIndicadoresAlarma[1].nombre = "Sequía";
    FormCondu f;
    pLlenarListasCondu(f, 1);
    EXPECT_EQ(f.CBindicaAlarma.items, (std::vector<std::string>{"ninguno", "Sequía"}));
    // An indicator without an annual limit: the annual option stays disabled.
    f.CBindicaAlarma.pElegir(1);
    pElegirIndicador(f, 1);
    EXPECT_TRUE(f.frActuaIndicador.habilitada);
    EXPECT_FALSE(f.OBActuaHabilitada[1]);
    pElegirLimiteAnual(f, 1);
    f.TBlimiteAnual.texto = "40";
    pElegirIndicador(f, 1);
    EXPECT_TRUE(f.OBActuaHabilitada[1]);
    // "No limitado" with the minimum option chosen chooses the monthly one.
    f.OBActuaIndicador.elegida = 2;
    pElegirLimiteAnual(f, 0);
    EXPECT_EQ(f.OBActuaIndicador.elegida, 0);
    EXPECT_FALSE(f.OBActuaHabilitada[1]);
    pElegirIndicadorTrasEditor(f, 0);
    EXPECT_EQ(f.CBindicaAlarma.indice, 1);
}

TEST_F(ControlesCondu, DisposicionPorTipoYModo) {
    struct Caso {
        std::int16_t tipo;
        bool opti;
        std::vector<bool> marcos;  // Vmin, VolMax, Costos, Alarma, Niveles, Filtraciones, Filtra3, Cotas, Volumen, Hidraulicas
    };
    for (const Caso& c : {Caso{1, false, {1, 1, 1, 1, 0, 0, 0, 0, 1, 0}}, Caso{1, true, {1, 0, 1, 0, 1, 0, 0, 0, 1, 0}},
                          Caso{2, false, {1, 0, 0, 0, 0, 1, 0, 0, 1, 0}}, Caso{3, false, {1, 0, 0, 0, 0, 0, 1, 0, 1, 0}},
                          Caso{4, false, {1, 1, 1, 0, 0, 0, 0, 1, 1, 1}}, Caso{5, false, {0, 0, 0, 0, 0, 0, 0, 1, 0, 1}}}) {
        const DisposicionCondu d = fDisposicionCondu(c.tipo, c.opti);
        const std::vector<bool> marcos{d.frVmin,    d.frVolMax,    d.frCostos, d.frAlarma,  d.frNiveles,
                                       d.frFiltraciones, d.frFiltra3, d.frCotas, d.frVolumen, d.frCondiHidraulicas};
        EXPECT_EQ(marcos, c.marcos) << c.tipo << (c.opti ? " Opti" : " Sim");
    }
    EXPECT_EQ(fDisposicionCondu(1, true).TBcosteUsuario, false);
    EXPECT_EQ(fDisposicionCondu(4, false).TBcosteUsuario, true);
    EXPECT_FALSE(fDisposicionCondu(2, false).TBcosteUsuario.has_value());
}

TEST_F(ControlesCondu, ValoresDeUnaConduccionNueva) {
    FormCondu f;
    pValoresInicialesCondu(f);
    EXPECT_EQ(f.MSFlexGrid1.fTexto(1, 12), "1000");
    EXPECT_EQ(f.MSFlexGrid1.fTexto(2, 1), "0.00");
    EXPECT_EQ(f.MSFlexGrid3.fTexto(1, 10), "1000");
    EXPECT_FALSE(f.TBprioridad.habilitada);
    // A typed minimum enables the controls with priority and failure "0".
    f.TBprioridad.texto = "9";
    ASSERT_TRUE(fTeclaHabilitaVmin(2, '5'));
    EXPECT_FALSE(fTeclaHabilitaVmin(2, '0'));
    pHabilitarVmin(f, true);
    EXPECT_EQ(f.TBprioridad.texto, "0");
    EXPECT_TRUE(f.TBnivel[2].habilitada);
    pHabilitarVmin(f, false);
    EXPECT_EQ(f.TBnivel[2].texto, "0");
    EXPECT_FALSE(f.LineNivelActiva[0]);
}

// ---- Tables ---------------------------------------------------------------------

class TablasCondu : public ControlesCondu {
protected:
    // Keys typed into cell (fila, col) of a table with the dialog's checks.
    std::vector<std::string> fTeclear(TablaTexto& t, int grilla, int fila, int col, const std::string& teclas) {
        e.controlar = [grilla](CeldasGrilla& g, int f, int c, double v) {
            return fControlarCeldaCondu(grilla, g, f, c, v).valor;
        };
        t.pFijarFila(fila);
        t.pFijarCol(col);
        e.pEntrar(fila, col);
        std::vector<std::string> vistos;
        for (char k : teclas) {
            e.pTecla(t, k == '\r' ? kTeclaEnter : k == '\b' ? kTeclaRetroceso : static_cast<std::int16_t>(k));
            vistos.push_back(t.fTexto(fila, col));
        }
        return vistos;
    }
    EditorCeldas e;
};

TEST_F(TablasCondu, TecleoEnLasCeldas) {
    FormCondu f;
    pValoresInicialesCondu(f);
    EXPECT_EQ(fTeclear(f.MSFlexGrid1, 1, 1, 1, "123456789").back(), "1234567");
    EXPECT_EQ(fTeclear(f.MSFlexGrid1, 1, 1, 2, "2.50"), (std::vector<std::string>{"2", "2.", "2.5", "2.50"}));
    fTeclear(f.MSFlexGrid1, 1, 1, 2, "\r");
    EXPECT_EQ(f.MSFlexGrid1.fTexto(1, 2), "2.5");
    // The k table takes whole numbers: a fraction typed is refused (never 37), the
    // cell keeps what it had; "4.0" is 4.
    e.soloEnteros = true;
    const std::string antes = f.MSFlexGrid2.fTexto(1, 1);
    EXPECT_EQ(fTeclear(f.MSFlexGrid2, 2, 1, 1, "3.7\r"), (std::vector<std::string>{"3", "3.", "3.7", antes}));
    EXPECT_EQ(fTeclear(f.MSFlexGrid2, 2, 1, 1, "4.0\r").back(), "4");
}

TEST_F(TablasCondu, ComprobacionesAlSalirDeLaCelda) {
    FormCondu f;
    pValoresInicialesCondu(f);
    f.MSFlexGrid1.pFijarTexto(2, 3, "20");
    fTeclear(f.MSFlexGrid1, 1, 1, 3, "10");
    e.pSalir(f.MSFlexGrid1);
    EXPECT_EQ(f.MSFlexGrid1.fTexto(1, 3), "20.0");
    const ControlCelda c = fControlarCeldaCondu(1, f.MSFlexGrid1, 1, 3, 10);
    EXPECT_EQ(c.mensaje->texto, 1362);

    f.MSFlexGrid3.pFijarTexto(1, 3, "5");
    for (const char* v : {"3", "0"}) {
        fTeclear(f.MSFlexGrid3, 3, 1, 4, v);
        e.pSalir(f.MSFlexGrid3);
        EXPECT_EQ(f.MSFlexGrid3.fTexto(1, 4), "5.0") << v;
        EXPECT_EQ(fControlarCeldaCondu(3, f.MSFlexGrid3, 1, 4, 3).mensaje->texto, 1461);
    }
    // A lone minus typed over a value with a grouping comma is refused by the rule:
    // the cell keeps what it had, in either language.
    for (const auto& [idioma, esperado] : {std::pair{2, "1,000"}, std::pair{1, "1,000"}}) {
        gIdioma = static_cast<std::int16_t>(idioma);
        f.MSFlexGrid1.pFijarTexto(2, 5, "1,000");
        f.MSFlexGrid1.pFijarTexto(1, 5, "2000");
        fTeclear(f.MSFlexGrid1, 1, 2, 5, "-");
        e.pSalir(f.MSFlexGrid1);
        EXPECT_EQ(f.MSFlexGrid1.fTexto(2, 5), esperado) << idioma;
        EXPECT_FALSE(fMinimosEnCero(f.MSFlexGrid1));
    }
    gIdioma = 1;
}

// A maximum typed below its month's minimum takes the minimum as a value its row
// holds: the least whole number above it where the file keeps the row whole (every
// maximum of a simulation case's type 1 to 3 above 100; a type-4 conduit always), so
// that the save never writes a maximum below the minimum. Where no value the row holds
// may stand (the row kept whole would round another month's fraction) the number
// typed is refused, with that one message, and the cell keeps its value.
TEST_F(TablasCondu, UnMaximoLlevadoAlMinimoEsUnValorQueLaFilaGuarda) {
    struct Caso {
        const char* que;
        std::int16_t tipo;
        const char* modo;
        double otroMes;  // month 5's maximum (the others 1000)
        double valor;    // the maximum kept; NAN: refused
        int mensaje;
    };
    const Caso casos[] = {
        {"type 2, every maximum above 100", 2, "Sim", 1000, 151, 1362},
        {"type 4", 4, "Sim", 50, 151, 1362},
        {"type 1, a maximum of 100 or less", 1, "Sim", 50, 150.4, 1362},
        {"type 1, optimisation", 1, "Opti", 1000, 150.4, 1362},
        {"type 3, another month with a fraction", 3, "Sim", 150.5, NAN, kMensajeFilaEnteraCondu},
    };
    for (const Caso& c : casos)
        for (const double tecleado : {120.0, 90.0}) {
            SCOPED_TRACE(std::string(c.que) + ", typed " + std::to_string(tecleado));
            gModo = c.modo;
            gTipoConduEditada = c.tipo;
            FormCondu f;
            pValoresInicialesCondu(f);
            TablaTexto& g = f.MSFlexGrid1;
            g.pCargar(1, 5, c.otroMes, fTextoCeldaSegunAncho(c.otroMes));
            g.pCargar(2, 3, 150.4, "150.4");
            // "120" still leaves the row kept whole with month 5's fraction: refused as
            // typed, before any correction.
            if (std::isnan(c.valor) && tecleado > 100) continue;
            const ControlCelda control = fControlarCeldaCondu(1, g, 1, 3, tecleado, c.tipo);
            ASSERT_TRUE(control.mensaje);
            EXPECT_EQ(control.mensaje->texto, c.mensaje);
            EXPECT_EQ(control.rechazada, std::isnan(c.valor));
            // Through the cell editor as the dialog sets it up.
            interaccion.mostrados.clear();
            EditorCeldas ed;
            ed.controlar = [](CeldasGrilla& q, int fi, int co, double v) {
                const ControlCelda r = fControlarCeldaCondu(1, q, fi, co, v, gTipoConduEditada);
                if (r.mensaje && !r.rechazada) pMostrarMensajeCampo(*r.mensaje);
                return r.valor;
            };
            ed.filaEntera = [](int fila) { return fila == 1 && gTipoConduEditada == 4; };
            ed.decimalesFila = [](int) { return 3; };
            ed.rechazar = [](const CeldasGrilla& q, int fi, int co, double v) {
                return fRechazoMaximosCondu(q, gTipoConduEditada, fi, co, v);
            };
            const double antes = g.fValor(1, 3);
            g.pFijarFila(1);
            g.pFijarCol(3);
            ed.pEntrar(1, 3);
            for (char k : fFormaGeneral(tecleado)) ed.pTecla(g, static_cast<std::int16_t>(k));
            EXPECT_EQ(ed.fSalir(g), false);
            EXPECT_EQ(g.fValor(1, 3), std::isnan(c.valor) ? antes : c.valor);
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTextoMensajeCampo(*control.mensaje));
        }
    gTipoConduEditada = 1;
}

TEST_F(TablasCondu, OrdenAlAceptar) {
    FormCondu f;
    pValoresInicialesCondu(f);
    EXPECT_FALSE(fControlarTablasCondu(f, 4));
    f.MSFlexGrid1.pFijarTexto(2, 4, "1001");
    EXPECT_EQ(fControlarTablasCondu(f, 1)->texto, 1363);
    // Type 5 shows no volume table; trailing zeros of the hydraulic table pass.
    EXPECT_FALSE(fControlarTablasCondu(f, 5));
    f.MSFlexGrid3.pFijarTexto(1, 10, "0");
    EXPECT_FALSE(fControlarTablasCondu(f, 5));
    f.MSFlexGrid3.pFijarTexto(1, 5, "999");
    EXPECT_EQ(fControlarTablasCondu(f, 5)->texto, 1363);
}

// The maxima of a conduit of types 1 to 3 in a simulation case are written whole when
// every month's exceeds 100. A fraction in such a row says why it is refused: the
// row keeps whole numbers because every maximum is above 100; a whole number that
// takes the row over 100 names the months that hold a fraction, with their values in
// the planner's form (a narrow cell shows 150.5 as "151"). The other types, a row not
// over 100 and an optimisation case take the number.
TEST_F(TablasCondu, LosMaximosEnterosDicenPorQueYQueMesTieneDecimales) {
    gMesInicial = 10;
    pNombresPeriodos();
    FormCondu f;
    pValoresInicialesCondu(f);
    TablaTexto& g = f.MSFlexGrid1;
    for (int m = 1; m <= 12; ++m) g.pCargar(1, m, 200, "200");
    g.pCargar(1, 2, 50, "50");
    g.pCargar(1, 3, 150.5, "151");
    g.pCargar(1, 5, 300.25, "300");
    // A fraction typed while the row is not over 100 is taken.
    EXPECT_FALSE(fRechazoMaximosCondu(g, 1, 1, 1, 120.5));
    // The second month over 100: the row would be kept whole with two fractions in it.
    for (std::int16_t idioma : {1, 2, 3}) {
        gIdioma = idioma;
        const auto m = fRechazoMaximosCondu(g, 2, 1, 2, 120);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->texto, kMensajeFilaEnteraCondu);
        const std::string valores = idioma == 2 ? "dic (150.5), feb (300.25)" : "dic (150,5), feb (300,25)";
        EXPECT_EQ(fTextoMensajeCampo(*m), fTextoCon(kMensajeFilaEnteraCondu, {valores})) << idioma;
    }
    gIdioma = 1;
    EXPECT_EQ(fTextoMensajeCampo(*fRechazoMaximosCondu(g, 2, 1, 2, 120)),
              "Con todos los volúmenes máximos por encima de 100 la fila se guarda en números enteros: corrija "
              "antes los máximos con decimales: dic (150,5), feb (300,25).");
    // A heading the grid shows names its month.
    g.pFijarTexto(0, 3, "Mes 3");
    EXPECT_NE(fTextoMensajeCampo(*fRechazoMaximosCondu(g, 3, 1, 2, 120)).find("Mes 3 (150,5)"), std::string::npos);
    // With the fractions mended, a fraction typed into the row over 100 says why.
    g.pCargar(1, 2, 200, "200");
    g.pCargar(1, 3, 150, "150");
    g.pCargar(1, 5, 300, "300");
    const auto fraccion = fRechazoMaximosCondu(g, 1, 1, 4, 240.4);
    ASSERT_TRUE(fraccion);
    EXPECT_EQ(fTextoMensajeCampo(*fraccion), "Con todos los volúmenes máximos por encima de 100 la fila se guarda en "
                                             "números enteros: este valor no puede tener decimales.");
    EXPECT_FALSE(fRechazoMaximosCondu(g, 1, 1, 4, 240));
    // A type-4 conduit's maxima are whole by their field; the minimums and an
    // optimisation case take the fraction here.
    EXPECT_FALSE(fRechazoMaximosCondu(g, 4, 1, 4, 240.4));
    EXPECT_FALSE(fRechazoMaximosCondu(g, 1, 2, 4, 0.5));
    gModo = "Opti";
    EXPECT_FALSE(fRechazoMaximosCondu(g, 1, 1, 4, 240.4));
}

}  // namespace
}  // namespace velk::prueba
