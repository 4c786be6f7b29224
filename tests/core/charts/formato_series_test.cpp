// The series and axes pages of the series format dialog, on the chart model: list
// positions to the control's codes, the series options with the secondary scale,
// the scale fields with their refusals, the shown window and the X-label modes.

#include <gtest/gtest.h>

#include "core/base/textos.h"
#include "core/charts/formato_ejes.h"
#include "core/charts/formato_series.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/tabla_valores.h"

namespace velk {
namespace {

using FormatoSeries = prueba::PruebaGrafico;

TEST(FormatoSeriesCodigos, PosicionesDeLasListas) {
    struct Caso {
        int posicion;
        std::int16_t estiloLinea;
        std::int32_t ancho;
        std::int16_t marcador, marcadorRelleno;
        std::int32_t tamano;
    };
    const Caso casos[] = {
        {0, 1, 0, -1, -1, 0},     // "sólida", width item 1, "sin marcador", size item 1
        {1, 2, 15, 0, 0, 30},     // "raya" has no filled form
        {5, 6, 75, 4, 9, 150},    // "círculo" / filled circle
        {6, 7, 90, 5, 10, 180},   // width and size item 7
        {9, -1, -1, 8, 13, -1},   // "triángulo invertido"
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.posicion);
        if (c.estiloLinea >= 0) {
            EXPECT_EQ(fEstiloLineaDePosicion(c.posicion), c.estiloLinea);
        }
        if (c.ancho >= 0) {
            EXPECT_EQ(fAnchoDePosicion(c.posicion), c.ancho);
        }
        EXPECT_EQ(fEstiloMarcadorDePosicion(c.posicion, false), c.marcador);
        EXPECT_EQ(fEstiloMarcadorDePosicion(c.posicion, true), c.marcadorRelleno);
        if (c.tamano >= 0) {
            EXPECT_EQ(fTamanoMarcadorDePosicion(c.posicion), c.tamano);
        }
    }
    // A width off the steps shows the nearest position, never past the last.
    const std::pair<std::int32_t, int> anchos[] = {{0, 0}, {7, 0}, {8, 1}, {44, 3}, {90, 6}, {105, 6}, {5000, 6}, {-30, 0}};
    for (const auto& [ancho, posicion] : anchos) EXPECT_EQ(fPosicionDeAncho(ancho), posicion) << ancho;
}

TEST_F(FormatoSeries, SinSlotElegidoNadaCambia) {
    pPrepararGrafico(2, 3);
    fAgregar(1);
    gSerieElegida = 0;
    const SerieGrafico antes = MSChart1.serie(1);
    pEstiloLineaSerie(3);
    pAnchoLineaSerie(6);
    pMostrarLineaSerie(false);
    pEstiloMarcadorSerie(5, true);
    pTamanoMarcadorSerie(6);
    pColorLineaSerie(255);
    pOpcionSerie(0, true);
    pOpcionSerie(2, true);
    const SerieGrafico& s = MSChart1.serie(1);
    EXPECT_EQ(s.pluma, antes.pluma);
    EXPECT_EQ(s.marcador, antes.marcador);
    EXPECT_EQ(s.mostrarLinea, antes.mostrarLinea);
    EXPECT_FALSE(s.ejeSecundario);
    EXPECT_FALSE(s.excluida);
    EXPECT_TRUE(MSChart1.ejes[2].escalaOculta);
}

TEST_F(FormatoSeries, LineaYMarcadorDelSlotElegido) {
    pPrepararGrafico(2, 3);
    const auto slot = fAgregar(2);
    ASSERT_GT(slot, 0);
    gSerieElegida = slot;
    MSChart1.tipo = kTipoLineas2D;
    pEstiloLineaSerie(2);
    pAnchoLineaSerie(6);
    pColorLineaSerie(0x0000FF);
    const SerieGrafico& s = MSChart1.serie(slot);
    EXPECT_EQ(s.pluma.estilo, 3);
    EXPECT_EQ(s.pluma.ancho, 90);
    EXPECT_EQ(s.pluma.color, (ColorGrafico{255, 0, 0}));
    EXPECT_EQ(fColorSerie(s), 0x0000FF);
    MSChart1.tipo = kTipoBarras2D;
    pColorLineaSerie(0x00FF00);  // bars: the bar colour
    EXPECT_EQ(s.relleno, (ColorGrafico{0, 255, 0}));
    EXPECT_EQ(s.pluma.color, (ColorGrafico{255, 0, 0}));

    MSChart1.serie(slot).marcador.pluma.ancho = 40;
    pEstiloMarcadorSerie(5, false);
    EXPECT_EQ(s.marcador.estilo, 4);
    EXPECT_EQ(s.marcador.pluma.ancho, 0);
    pColorMarcadorSerie(0x808080);
    pRellenoMarcadorSerie(true, 5);
    EXPECT_EQ(s.marcador.estilo, 9);
    EXPECT_EQ(s.marcador.relleno, (ColorGrafico{128, 128, 128}));
    pRellenoMarcadorSerie(false, 5);
    EXPECT_EQ(s.marcador.estilo, 4);
    pTamanoMarcadorSerie(0);
    EXPECT_EQ(s.marcador.tamano, 0);
    EXPECT_FALSE(s.marcador.visible);
    pTamanoMarcadorSerie(6);
    EXPECT_EQ(s.marcador.tamano, 180);
    EXPECT_TRUE(s.marcador.visible);
    // "Personalizado" before any style: below the first kind, which draws no marker.
    pMostrarMarcadorSerie(true, -1);
    EXPECT_EQ(s.marcador.estilo, -2);
    EXPECT_TRUE(s.mostrarMarcadores);
    pOpcionSerie(3, true);
    EXPECT_FALSE(s.mostrarMarcadores);
    pOpcionSerie(3, false);
    pReponerMarcadoresSerie();
    EXPECT_TRUE(s.mostrarMarcadores);
    EXPECT_EQ(s.marcador.tamano, 100);
}

TEST_F(FormatoSeries, EscalaDelEjeSecundario) {
    pPrepararGrafico(2, 3);
    const auto a = fAgregar(1);
    const auto b = fAgregar(2);
    const bool& oculta = MSChart1.ejes[2].escalaOculta;
    // One series on Y2: hiding or removing it hides the scale; showing it back
    // shows the scale only while it is not removed.
    gSerieElegida = a;
    pOpcionSerie(0, true);
    EXPECT_FALSE(oculta);
    pOpcionSerie(1, true);
    EXPECT_TRUE(oculta);
    pOpcionSerie(2, true);
    pOpcionSerie(1, false);
    EXPECT_TRUE(oculta);
    pOpcionSerie(2, false);
    EXPECT_FALSE(oculta);
    // Two series on Y2: hiding or removing one keeps the scale.
    gSerieElegida = b;
    pOpcionSerie(0, true);
    pOpcionSerie(1, true);
    EXPECT_FALSE(oculta);
    pOpcionSerie(2, true);
    EXPECT_FALSE(oculta);
    gSerieElegida = a;
    pOpcionSerie(0, false);  // b is still on Y2
    EXPECT_FALSE(oculta);
    gSerieElegida = b;
    pOpcionSerie(0, false);
    EXPECT_TRUE(oculta);
}

TEST_F(FormatoSeries, SacarLaUltimaSerieOcultaElGrafico) {
    pPrepararGrafico(2, 3);
    const auto a = fAgregar(1);
    const auto b = fAgregar(2);
    gSerieElegida = a;
    pOpcionSerie(2, true);
    EXPECT_FALSE(gPanelGrafico.graficoOculto);
    gSerieElegida = b;
    pOpcionSerie(2, true);
    EXPECT_TRUE(gPanelGrafico.graficoOculto);
    pOpcionSerie(2, false);
    EXPECT_FALSE(gPanelGrafico.graficoOculto);
}

using FormatoEjes = prueba::PruebaGrafico;

// A scale field is read by its field, the one its box reads it by: the rule reads the
// whole text (blanks around a sign too), never its leading digits.
TEST_F(FormatoEjes, UnaLecturaParaLaCajaYElGrafico) {
    pPrepararGrafico(10, 3);
    fAgregar(1);
    pElegirEje(1);
    auto& v = MSChart1.ejes[1].escalaValores;
    v.maximo = 100;
    v.divisionMayor = 5;
    interaccion.pLimpiar();
    for (const auto& [texto, valor] : {std::pair{" -10", -10.0}, {"-.5", -0.5}, {"1e2", 100.0}, {" 7 ", 7.0}}) {
        SCOPED_TRACE(texto);
        ASSERT_TRUE(fCampoEscala(0).fLeer(texto));
        EXPECT_EQ(fCampoEscala(0).fLeer(texto)->valor, valor);
        EXPECT_FALSE(fAplicarCampoEscala(0, texto).fRechazado());
        EXPECT_EQ(v.minimo, valor);
    }
    // What the rule refuses changes nothing: the number message, the field showing
    // the value in force.
    for (const char* texto : {"3/4", "5-", "12a3", "1.2.3", "-"}) {
        SCOPED_TRACE(texto);
        interaccion.pLimpiar();
        const CamposEscala r = fAplicarCampoEscala(1, texto);
        EXPECT_TRUE(r.fRechazado());
        EXPECT_EQ(r[1], std::optional<std::string>("100"));
        EXPECT_EQ(v.maximo, 100);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeNumero));
    }
    // The fields of each axis: a Y bound of any sign; years and divisions whole and
    // never negative.
    EXPECT_TRUE(fCampoEscala(1).conSigno);
    EXPECT_FALSE(fCampoEscala(1).entero);
    for (int campo : {2, 3}) EXPECT_TRUE(fCampoEscala(campo).entero && !fCampoEscala(campo).conSigno);
    pElegirEje(0);
    for (int campo = 0; campo < 4; ++campo) {
        EXPECT_TRUE(fCampoEscala(campo).entero) << campo;
        EXPECT_FALSE(fCampoEscala(campo).conSigno) << campo;
    }
}

TEST_F(FormatoEjes, VentanaDeAnios) {
    pPrepararGrafico(10, 3);
    fAgregar(1);
    pElegirEje(0);
    // An end year past the horizon is the last year, the start past it is 0.
    auto r = fAplicarCampoEscala(1, "15");
    EXPECT_EQ(r[1], std::optional<std::string>(" 10"));
    EXPECT_EQ(gAnioFinalGrafico, 10);
    r = fAplicarCampoEscala(0, "12");
    EXPECT_EQ(r[0], std::optional<std::string>("0"));
    EXPECT_EQ(gAnioInicialGrafico, 0);
    // A year is whole: a fraction is refused with the whole-number message, never
    // rounded into a year.
    interaccion.pLimpiar();
    r = fAplicarCampoEscala(0, "2.5");
    EXPECT_TRUE(r.fRechazado());
    EXPECT_EQ(r[0], std::optional<std::string>("0"));
    EXPECT_EQ(gAnioInicialGrafico, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeEntero));
    r = fAplicarCampoEscala(0, "2.0");
    EXPECT_FALSE(r[0]);
    EXPECT_EQ(gAnioInicialGrafico, 2);
    EXPECT_EQ(gPasoInicialGrafico, 24);
    EXPECT_EQ(gNumPasosGrafico, 96);
    EXPECT_EQ(MSChart1.filas(), 96);
    EXPECT_EQ(fDato(1, 1), 1025);
    // An end year not after the start is refused: the field shows the year in force.
    r = fAplicarCampoEscala(1, "2");
    EXPECT_EQ(r[1], std::optional<std::string>("10"));
    r = fAplicarCampoEscala(0, "10");
    EXPECT_EQ(r[0], std::optional<std::string>("2"));
    EXPECT_EQ(gAnioInicialGrafico, 2);
    EXPECT_EQ(gAnioFinalGrafico, 10);
    EXPECT_EQ(gNumPasosGrafico, 96);
    // The window stays inside a shorter table.
    gNumPeriodosTabla = 60;
    r = fAplicarCampoEscala(1, "8");
    EXPECT_EQ(r[1], std::optional<std::string>(" 5"));
    EXPECT_EQ(gAnioFinalGrafico, 5);
    EXPECT_EQ(gNumPasosGrafico, 36);
}

// A year that leaves no year in the window (an end year of 0, a first year at the
// end), a negative one and a fraction are refused with a message, the years in force
// staying and the field showing them.
TEST_F(FormatoEjes, AnioSinVentanaNegativoOFraccionRehusadoConMensaje) {
    pPrepararGrafico(10, 3);
    fAgregar(1);
    pElegirEje(0);
    struct Caso {
        int campo;
        const char* texto;
        std::string mensaje;
        const char* queda;
    };
    const Caso casos[] = {
        {1, "0", fTextoCon(2830, {"0"}), "10"},      {1, "0.5", fTexto(kMensajeEntero), "10"},
        {1, "0.6", fTexto(kMensajeEntero), "10"},    {0, "2.5", fTexto(kMensajeEntero), "0"},
        {1, "-3", fTexto(1362), "10"},               {0, "-1", fTexto(1362), "0"},
        {0, "10", fTextoCon(2831, {"10"}), "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " in field " + std::to_string(c.campo));
        interaccion.pLimpiar();
        const CamposEscala r = fAplicarCampoEscala(c.campo, c.texto);
        EXPECT_TRUE(r.fRechazado());
        EXPECT_EQ(r[static_cast<std::size_t>(c.campo)], std::optional<std::string>(c.queda));
        EXPECT_FALSE(r[static_cast<std::size_t>(1 - c.campo)]);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, c.mensaje);
        EXPECT_EQ(gAnioInicialGrafico, 0);
        EXPECT_EQ(gAnioFinalGrafico, 10);
        EXPECT_EQ(gNumPasosGrafico, 120);
    }
    interaccion.pLimpiar();
    const CamposEscala r = fAplicarCampoEscala(1, "1.0");
    EXPECT_FALSE(r.fRechazado());
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gAnioFinalGrafico, 1);
    EXPECT_EQ(gNumPasosGrafico, 12);
}

// A minus read from a scale field is a sign: the Y axis takes a negative bound as
// typed; a negative count of divisions is refused with the number message, never
// read as 0.
TEST_F(FormatoEjes, MenosEsUnSigno) {
    pPrepararGrafico(2, 3);
    pElegirEje(1);
    auto& v = MSChart1.ejes[1].escalaValores;
    v.divisionMayor = 5;
    interaccion.pLimpiar();
    EXPECT_FALSE(fAplicarCampoEscala(0, "-5").fRechazado());
    EXPECT_EQ(v.minimo, -5);
    EXPECT_TRUE(interaccion.mostrados.empty());
    const CamposEscala r = fAplicarCampoEscala(2, "-3");
    EXPECT_TRUE(r.fRechazado());
    EXPECT_EQ(r[2], std::optional<std::string>("5"));
    EXPECT_EQ(v.divisionMayor, 5);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1362));
}

TEST_F(FormatoEjes, VentanaEnTotalesAnualesSigueEnPeriodos) {
    pPrepararGrafico(10, 3);
    fAgregar(1);
    pTotalesAnuales(-1);
    pElegirEje(0);
    fAplicarCampoEscala(0, "3");
    EXPECT_EQ(gPasoInicialGrafico, 36);
    EXPECT_EQ(MSChart1.filas(), 7);
    double suma = 0;
    for (int t = 37; t <= 48; ++t) suma += 1000 + t;
    EXPECT_DOUBLE_EQ(fDato(1, 1), suma);
    EXPECT_EQ(fTextosEscala()[0], "3");
}

TEST_F(FormatoEjes, EscalaTomadaComoSeTeclea) {
    pPrepararGrafico(2, 3);
    pElegirEje(1);
    auto& e = MSChart1.ejes[1];
    e.escalaValores.minimo = 0;
    e.escalaValores.maximo = 100;
    e.escalaValores.divisionMayor = 5;
    e.escalaValores.divisionMenor = 2;
    // Every value is taken as typed, a minimum above the maximum and no divisions
    // too; divisions are whole numbers (a fraction is refused, below). Nothing is
    // shown back.
    auto valor = [&](int campo) -> double {
        const auto& v = e.escalaValores;
        return campo == 0 ? v.minimo : campo == 1 ? v.maximo : campo == 2 ? v.divisionMayor : v.divisionMenor;
    };
    struct Caso {
        int campo;
        const char* texto;
        double valor;
    };
    const Caso casos[] = {
        {0, "150", 150}, {1, "0", 0},  {2, "0", 0},  {3, "4", 4},  {3, "2.0", 2},
        {3, "", 0},      {0, "10", 10}, {1, "50", 50}, {2, "4", 4}, {3, "3", 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " in field " + std::to_string(c.campo));
        const auto r = fAplicarCampoEscala(c.campo, c.texto);
        EXPECT_FALSE(r[c.campo]);
        EXPECT_EQ(valor(c.campo), c.valor);
    }
    EXPECT_EQ(e.escalaValores.minimo, 10);
    EXPECT_EQ(e.escalaValores.maximo, 50);
    // "Div. x etiq." sets both divisions per label and turns the automatic scale off.
    EXPECT_EQ(e.escalaValores.divisionMayor, 4);
    EXPECT_EQ(e.escalaCategorias.divisionesPorRotulo, 4);
    EXPECT_EQ(e.escalaValores.divisionMenor, 3);
    EXPECT_EQ(e.escalaCategorias.divisionesPorMarca, 3);
    EXPECT_FALSE(e.escalaValores.automatica);
    EXPECT_EQ(fTextosEscala(), (std::array<std::string, 4>{"10", "50", "4", "3"}));
    // A count of divisions beyond the chart's 16 bits is refused with the number
    // message, a fraction with the whole-number one, never cut to 32767 nor rounded:
    // the field shows the count in force.
    for (const auto& [campo, texto, mensaje] :
         {std::tuple{2, "99999", 1362}, std::tuple{3, "32767.5", 1362}, std::tuple{2, "2.5", kMensajeEntero},
          std::tuple{3, ".5", kMensajeEntero}}) {
        SCOPED_TRACE(texto);
        interaccion.pLimpiar();
        const auto r = fAplicarCampoEscala(campo, texto);
        EXPECT_EQ(r[static_cast<std::size_t>(campo)], std::optional<std::string>(campo == 2 ? "4" : "3"));
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(mensaje));
    }
    EXPECT_EQ(fAplicarCampoEscala(2, "32767")[2], std::nullopt);
    EXPECT_EQ(e.escalaValores.divisionMayor, 32767);
    EXPECT_EQ(e.escalaValores.divisionMenor, 3);
}

TEST_F(FormatoEjes, PlumasMarcasYRejilla) {
    pPrepararGrafico(2, 3);
    pElegirEje(2);
    pAnchoPlumaEje(3, 2);
    pAnchoPlumaEje(5, 4);
    pColorPlumaEje(6, 0x112233);
    const auto& e = MSChart1.ejes[2];
    EXPECT_EQ(e.anchoPlumaEje, 30);
    EXPECT_EQ(e.anchoPlumaMayor, 60);
    EXPECT_EQ(fPosicionPlumaEje(5), 4);
    EXPECT_EQ(fColorPlumaEje(6), 0x112233);
    EXPECT_EQ(MSChart1.ejes[1].anchoPlumaEje, 0);
    const auto abajo = MSChart1.rectanguloTrazado.abajo;
    pMostrarMarcasEje(false);
    EXPECT_EQ(e.estiloMarca, 0);
    EXPECT_EQ(MSChart1.rectanguloTrazado.abajo, abajo - e.largoMarca);
    pMostrarMarcasEje(true);
    EXPECT_EQ(MSChart1.rectanguloTrazado.abajo, abajo);
    pRejillaMayorEje(false);
    EXPECT_EQ(e.estiloPlumaMayor, 0);
    // The axis title switch always acts on the X axis.
    pTituloEjeX(false);
    EXPECT_FALSE(MSChart1.ejes[0].titulo.visible);
    EXPECT_TRUE(e.titulo.visible);
}

TEST_F(FormatoEjes, ModosDeEtiquetasX) {
    pPrepararGrafico(2, 3);
    pElegirEje(1);
    pModoEtiquetasX(4);  // not on the X axis: nothing
    EXPECT_EQ(gModoEtiquetaMes, 0);
    pElegirEje(0);
    pModoEtiquetasX(7);
    EXPECT_EQ(gModoEtiquetaMes, 5);
    EXPECT_EQ(gEtiquetaMensual, 1);
    EXPECT_EQ(MSChart1.fRotuloFila(1), "oct/41");
    pModoEtiquetasX(3);
    EXPECT_EQ(gModoEtiquetaMes, 1);
    EXPECT_EQ(MSChart1.fRotuloFila(2), fEtiquetaPaso(2));
    pModoEtiquetasX(1);  // "Año": the year parts, empty but at each year's start
    EXPECT_EQ(gEtiquetaMensual, 0);
    EXPECT_EQ(gModoEtiquetaMes, 1);
    EXPECT_EQ(MSChart1.fRotuloFila(1), " 1941");
    EXPECT_EQ(MSChart1.fRotuloFila(2), "");
    pModoEtiquetasX(2);
    EXPECT_EQ(gPalabraAnio, 1);
    EXPECT_EQ(MSChart1.fRotuloFila(1), fTexto(58) + " " + " 1941");
    pTotalesAnuales(-1);
    MSChart1.ejes[0].categoriasAutomatica = false;
    pModoEtiquetasX(0);
    EXPECT_TRUE(MSChart1.ejes[0].categoriasAutomatica);
    EXPECT_EQ(MSChart1.fRotuloFila(2), " 2");
}

}  // namespace
}  // namespace velk
