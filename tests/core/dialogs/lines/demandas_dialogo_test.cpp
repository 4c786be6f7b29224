// The checks and monthly-table rules of the demand, intake, recharge and pumping
// dialogs.

#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "core/base/formato.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/dialogs/common/editor_celdas.h"
#include "support/acuifero_prueba.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

using PruebaDemandasDialogo = PruebaVelk;

std::optional<int> fMensajeDe(const ControlCampo& c) {
    return c.mensaje ? std::optional<int>(c.mensaje->texto) : std::nullopt;
}

TEST_F(PruebaDemandasDialogo, CamposAlSalir) {
    struct Caso {
        ControlCampo control;
        std::optional<int> texto;
        std::optional<std::string> queda;
    };
    const Caso casos[] = {
        {fValidarCriterioFallo("1200", 1, "7"), std::nullopt, std::nullopt},
        {fValidarCriterioFallo("1201", 1, "7"), 1551, ""},
        {fValidarCriterioFallo("101", 0, "7"), 1551, ""},
        {fValidarCriterioFallo("200", 4, "7"), std::nullopt, std::nullopt},
        {fValidarCriterioFallo("201", 4, "7"), 1551, ""},
        {fValidarCriterioFallo("1000", 5, "7"), std::nullopt, std::nullopt},
        {fValidarFalloBombeo("150", "7"), 1551, "0"},
        {fValidarFalloBombeo("100", "7"), std::nullopt, "100"},
        {fValidarFalloBombeo("", "7"), std::nullopt, "0"},
        {fValidarNoNegativo("-5", 1514), 1514, ""},
        // Whole percentages: a fraction gets the whole-number message and the box's text
        // from before; a whole number in a decimal form is taken.
        {fValidarCriterioFallo("2.5", 0, "7"), kMensajeEntero, "7"},
        {fValidarCriterioFallo("30.5", 1, "7"), kMensajeEntero, "7"},
        {fValidarCriterioFallo("1.0", 0, "7"), std::nullopt, std::nullopt},
        {fValidarFalloBombeo("2.5", "7"), kMensajeEntero, "7"},
        {fValidarFalloBombeo("1,5", "7"), kMensajeEntero, "7"},
        {fValidarFalloBombeo("1.0", "7"), std::nullopt, "1"},
        // A fraction the box was given stays as it is.
        {fValidarFalloBombeo("2.5", "2.5"), std::nullopt, std::nullopt},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(fMensajeDe(c.control), c.texto);
        EXPECT_EQ(c.control.texto, c.queda);
    }
}

TEST_F(PruebaDemandasDialogo, NivelesDeRiesgoYDelUso) {
    const std::array<std::string, 8> bien{"25", "50", "50", "98", "5", "10", "15", "20"};
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(fValidarNivelRiesgo(bien, k).mensajes.empty()) << k;
    std::array<std::string, 8> mal = bien;
    mal[2] = "40";
    const ControlSucesivo c = fValidarNivelRiesgo(mal, 2);
    ASSERT_EQ(c.mensajes.size(), 1U);
    EXPECT_EQ(c.mensajes[0].texto, 1461);
    EXPECT_EQ(c.texto, "");
    // Out of range: emptied, then compared as 0 with the box before it.
    mal[2] = "150";
    const ControlSucesivo r = fValidarNivelRiesgo(mal, 2);
    ASSERT_EQ(r.mensajes.size(), 2U);
    EXPECT_EQ(r.mensajes[0].texto, 1552);
    EXPECT_EQ(r.fUltimo().mensaje->texto, 1461);
    // An empty box after the one left reads as 0.
    for (const auto& [k, escrito, mensajes] : {std::tuple{0, "25", 1}, {2, "75", 1}, {3, "98", 0}, {2, "0", 0}}) {
        std::array<std::string, 8> vacios{};
        vacios[static_cast<std::size_t>(k)] = escrito;
        EXPECT_EQ(fValidarNivelRiesgo(vacios, k).mensajes.size(), static_cast<std::size_t>(mensajes)) << k;
    }

    // A level boundary below the one before it takes that one's text.
    const ControlSucesivo n = fValidarNivelUso({"50", "40", "92"}, 1);
    ASSERT_EQ(n.mensajes.size(), 1U);
    EXPECT_EQ(n.texto, "50");
    EXPECT_EQ(fValidarNivelUso({"50", "95", "92"}, 1).texto, "92");
    EXPECT_TRUE(fValidarNivelUso({"33", "67", "90"}, 2).mensajes.empty());
}

TEST_F(PruebaDemandasDialogo, AceptarUso) {
    FormUso f;
    const std::array<const char*, 8> niveles{"25", "50", "50", "98", "5", "10", "15", "20"};
    for (std::size_t k = 0; k < 8; ++k) f.TBniveles[k].pCargarTexto(niveles[k]);
    EXPECT_FALSE(fControlarAceptarUso(f, true, false));
    f.TBniveles[2].pCargarTexto("40");
    EXPECT_EQ(fControlarAceptarUso(f, true, false)->texto, 1461);
    // Risk off: the levels are not looked at.
    EXPECT_FALSE(fControlarAceptarUso(f, false, false));

    struct Suma {
        double ultimo;
        bool aceptada;
    };
    // Eleven months of 9.1 and the last one.
    for (const Suma s : {Suma{99.95 - 100.1, true}, Suma{99.8 - 100.1, false}, Suma{100.2 - 100.1, false},
                         Suma{99.9 - 100.1, true}, Suma{0.0, true}}) {
        for (int c = 0; c < 11; ++c) f.MSFlexGrid1.pCargar(1, c, 9.1);
        f.MSFlexGrid1.pCargar(1, 11, s.ultimo);
        const auto m = fControlarAceptarUso(f, false, true);
        EXPECT_EQ(!m.has_value(), s.aceptada) << s.ultimo;
        if (m) {
            EXPECT_EQ(m->texto, 1550);
        }
    }
    // No annual volume and no share: nothing to share out (a case saved so, a demand
    // converted without volumes); with a volume, or with a share, the sum is checked.
    for (const auto& [anual, ultimo, aceptada] : {std::tuple{"0", 0.0, true}, std::tuple{"5", 0.0, false},
                                                  std::tuple{"0", 40.0, false}}) {
        for (int c = 0; c < 12; ++c) f.MSFlexGrid1.pCargar(1, c, 0.0);
        f.MSFlexGrid1.pCargar(1, 11, ultimo);
        f.TBvolAnual.pCargarTexto(anual);
        f.TBvolAnual.tecleada = true;
        const auto m = fControlarAceptarUso(f, false, true);
        EXPECT_EQ(!m.has_value(), aceptada) << anual << " " << ultimo;
    }
}

TEST_F(PruebaDemandasDialogo, TablaDeUnUsoDeOptimizacion) {
    FormUso f;
    f.TBvolAnual2.pCargar(120);
    pNuevoUso(f, true);
    for (int c = 0; c < 12; ++c) EXPECT_EQ(f.MSFlexGrid1.fTexto(1, c), "8.33");
    EXPECT_EQ(f.MSFlexGrid1.fTexto(1, 12), "100");
    EXPECT_DOUBLE_EQ(fNumeroInicial(f.MSFlexGrid1.fTexto(2, 0)), 10.0);
    // 99.96 % is accepted.
    EXPECT_FALSE(fControlarAceptarUso(f, false, true));
    // The annual volume doubled doubles row 2.
    pVolumenesUso(f.MSFlexGrid1, 240, 5);
    EXPECT_EQ(f.MSFlexGrid1.fTexto(2, 0), "19.99");
    EXPECT_DOUBLE_EQ(fNumeroInicial(f.MSFlexGrid1.fTexto(2, 12)), 240.0);
    // "Multiplicar" by 2 doubles months and sum; an empty factor gives 0.
    pMultiplicarMensuales(f.MSFlexGrid1, "2", 1, 0, 12);
    EXPECT_NEAR(f.MSFlexGrid1.fValor(1, 0), 16.66, 0.05);
    EXPECT_DOUBLE_EQ(f.MSFlexGrid1.fValor(1, 12), 200);
    pMultiplicarMensuales(f.MSFlexGrid1, "", 1, 0, 12);
    EXPECT_EQ(f.MSFlexGrid1.fValor(1, 12), 0);
    for (int c = 0; c < 12; ++c) f.MSFlexGrid1.pCargar(1, c, c + 1.0);
    pSumarMesesUso(f.MSFlexGrid1);
    EXPECT_EQ(f.MSFlexGrid1.fTexto(1, 12), "78.0");
}

TEST_F(PruebaDemandasDialogo, PorcentajeTecleadoHasta100) {
    TablaTexto g(3, 13);
    EditorCeldas e;
    e.columnaTotal = true;
    e.admitir = fAdmitirPorcentaje;
    g.pFijarFila(1);
    for (char k : std::string("100")) e.pTecla(g, k);
    EXPECT_EQ(g.fTexto(1, 0), "100");
    // A fourth digit toward 1000 is refused; "10" then "1" makes 101, refused too.
    e.pTecla(g, '0');
    EXPECT_EQ(g.fTexto(1, 0), "100");
    g.pFijarCol(1);
    for (char k : std::string("101")) e.pTecla(g, k);
    EXPECT_EQ(g.fTexto(1, 1), "10");
}

TEST_F(PruebaDemandasDialogo, AceptarToma) {
    FormToma f;
    f.TBcoefConsumo.pCargarTexto("0.6");
    f.TBcoefRetorno.pCargarTexto("0.5");
    f.TBvolMaxAnual.pCargarTexto("1000");
    EXPECT_EQ(fControlarAceptarToma(f).rechazo->texto, 1540);
    // Without a return the coefficient does not count.
    f.TBcoefRetorno.habilitada = false;
    EXPECT_FALSE(fControlarAceptarToma(f).rechazo);
    EXPECT_FALSE(fControlarAceptarToma(f).preguntarVolumenAnual);
    for (int c = 0; c < 12; ++c) f.MSFlexGrid1.pCargar(1, c, 100);
    pSumarMesesToma(f.MSFlexGrid1);
    EXPECT_TRUE(fControlarAceptarToma(f).preguntarVolumenAnual);
}

TEST_F(PruebaDemandasDialogo, LaSumaDeLaTomaSeComparaConLosDecimalesDelArchivo) {
    // The months of "Toma Canal Alto" (annual maximum 22) and "Toma Los Llanos" (9)
    // sum in binary to a hair above their maximum; the file holds both as equal.
    struct Caso {
        double maximo;
        std::array<double, 12> meses;
        bool pregunta;
    };
    const Caso casos[] = {
        {22, {0.44, 0, 0, 0, 0, 0.66, 1.76, 3.08, 4.84, 5.5, 3.96, 1.76}, false},
        {9, {0.18, 0, 0, 0, 0, 0.27, 0.72, 1.26, 1.98, 2.25, 1.62, 0.72}, false},
        // A thousandth above the maximum is a real excess; below it is none.
        {22, {0.441, 0, 0, 0, 0, 0.66, 1.76, 3.08, 4.84, 5.5, 3.96, 1.76}, true},
        {22.001, {0.441, 0, 0, 0, 0, 0.66, 1.76, 3.08, 4.84, 5.5, 3.96, 1.76}, false},
        // What the file rounds away does not count either way.
        {22, {0.4404, 0, 0, 0, 0, 0.66, 1.76, 3.08, 4.84, 5.5, 3.96, 1.76}, false},
        {21.9996, {0.44, 0, 0, 0, 0, 0.66, 1.76, 3.08, 4.84, 5.5, 3.96, 1.76}, false},
        // Each month as the file keeps it, then summed: twelve of 0.0006 are 0.012 in
        // the file, above 0.01; twelve of 0.0004 are 0.000, not above 0.004.
        {0.01, {0.0006, 0.0006, 0.0006, 0.0006, 0.0006, 0.0006, 0.0006, 0.0006, 0.0006, 0.0006, 0.0006, 0.0006}, true},
        {0.004, {0.0004, 0.0004, 0.0004, 0.0004, 0.0004, 0.0004, 0.0004, 0.0004, 0.0004, 0.0004, 0.0004, 0.0004}, false},
    };
    for (const Caso& c : casos) {
        FormToma f;
        f.TBcoefConsumo.pCargarTexto("1");
        f.TBcoefRetorno.habilitada = false;
        f.TBvolMaxAnual.pCargar(c.maximo, fFormaGeneral(c.maximo));
        for (int m = 0; m < 12; ++m) f.MSFlexGrid1.pCargar(1, m, c.meses[static_cast<std::size_t>(m)]);
        pSumarMesesToma(f.MSFlexGrid1);
        EXPECT_EQ(fControlarAceptarToma(f).preguntarVolumenAnual, c.pregunta) << c.maximo << " " << c.meses[0];
    }
}

TEST_F(PruebaDemandasDialogo, NuevaTomaYCota) {
    FormToma f;
    pListasToma(f);
    pNuevaToma(f);
    EXPECT_EQ(f.TBvolMaxAnual.texto, "1000");
    EXPECT_EQ(f.TBcoefConsumo.texto, "1.0");
    EXPECT_EQ(f.TBprioridad.texto, "0");
    EXPECT_EQ(f.CBretorno.indice, 0);
    EXPECT_FALSE(f.TBcoefRetorno.habilitada);
    EXPECT_FALSE(f.OBActuaIndicador.habilitada);
    // A plain node: no elevation; a reservoir: "0".
    gNumNudosDibujo = 2;
    gClaseNudo[1] = gClaseNudo[2] = 10;
    gNroNudoEnClase[1] = 1;
    gNroNudoEnClase[2] = 2;
    gTipoNudoRed.redim(1, 2);
    gTipoNudoRed(0, 1) = 1;
    gTipoNudoRed(0, 2) = 2;
    pCotaTomaPorNudo(f, 1, true);
    EXPECT_FALSE(f.TBcotaToma.habilitada);
    EXPECT_EQ(f.TBcotaToma.texto, "");
    pCotaTomaPorNudo(f, 2, true);
    EXPECT_TRUE(f.TBcotaToma.habilitada);
    EXPECT_EQ(f.TBcotaToma.texto, "0");
}

TEST_F(PruebaDemandasDialogo, TomasEnUsosYBombeoNuevo) {
    gNumUsos = 1;
    gUsos.redim(1);
    gUsos[1].numTomas = 1;
    gUsos[1].tomas[1].nombre = "T-1";
    gNumTomas = 1;
    EXPECT_EQ(fNombresTomasEnUsos(), std::vector<std::string>{"T-1"});
    EXPECT_FALSE(fTomasSinUso());
    gNumTomas = 2;
    EXPECT_TRUE(fTomasSinUso());

    // A new pumping lists the actions of the aquifer its line starts at.
    gNumAcuiferos = 2;
    gAcuiferos.redim(2);
    pAcuiferoConAcciones(2);
    gNumNudosDibujo = 1;
    gClaseNudo[1] = 7;
    gNroNudoEnClase[1] = 2;
    EXPECT_EQ(fAcuiferoDeNudo(1), 2);
    FormBombeo b;
    b.CBaeBombeo.indice = 2;
    pNuevoBombeo(b, fAcuiferoDeNudo(1));
    EXPECT_EQ(b.CBaeBombeo.items.size(), 4U);
    EXPECT_EQ(b.CBaeBombeo.indice, 0);
    EXPECT_EQ(b.CBpcBombeo.indice, 0);
    EXPECT_FALSE(b.TBumbralBombeo.habilitada);
    pElegirParametroBombeo(b, 1);
    EXPECT_TRUE(b.TBumbralBombeo.habilitada);
    pSoloLecturaBombeo(b, true);
    EXPECT_FALSE(b.TBumbralBombeo.habilitada || b.CBaeBombeo.habilitada || b.TBfallo.habilitada);
}

// "Valores recomendados" ticked only to look and unticked: the levels as they were.
TEST_F(PruebaDemandasDialogo, RecomendadosMiradosNoCambianNada) {
    FormUso f;
    for (std::size_t k = 0; k < 8; ++k) f.TBniveles[k].pCargar(static_cast<double>(k + 1));
    pValoresRecomendadosUso(f);
    EXPECT_EQ(f.TBniveles[0].texto, "25");
    pQuitarRecomendadosUso(f);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(f.TBniveles[k].fValor(), static_cast<double>(k + 1));
    // Edited after the tick: the edit stays.
    pValoresRecomendadosUso(f);
    f.TBniveles[3].texto = "90";
    pQuitarRecomendadosUso(f);
    EXPECT_EQ(f.TBniveles[3].texto, "90");
    EXPECT_EQ(f.TBniveles[0].texto, "25");
}

}  // namespace
}  // namespace velk::prueba
