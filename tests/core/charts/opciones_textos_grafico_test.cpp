// The chart's own options and texts as the chart and texts pages set them: annual
// totals over a window kept in periods, the plot edge and the panel height, type and
// stacking with their button, legend places, and the nine chart texts.

#include <gtest/gtest.h>

#include "core/base/textos.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/opciones_grafico.h"
#include "core/charts/textos_grafico.h"
#include "core/charts/ventana_anual.h"

namespace velk {
namespace {

using OpcionesGrafico = prueba::PruebaGrafico;

double fSumaAnio(int serie, int anio) {
    double s = 0;
    for (int t = (anio - 1) * 12 + 1; t <= anio * 12; ++t) s += serie * 1000.0 + t;
    return s;
}

TEST_F(OpcionesGrafico, TotalesAnualesConservanLaVentanaEnPeriodos) {
    pPrepararGrafico(12, 3);
    fAgregar(2);
    fAgregar(3);
    // The window: years 2..11 (120 periods from period 13), 12 periods per tick.
    pFijarVentanaGrafico(1, 11);
    ASSERT_EQ(gPasoInicialGrafico, 12);
    ASSERT_EQ(MSChart1.filas(), 120);
    MSChart1.ejes[0].escalaCategorias.divisionesPorMarca = 12;

    const DivisionesEscala on = pTotalesAnualesGrafico(true);
    EXPECT_EQ(MSChart1.filas(), 10);
    for (int y = 1; y <= 10; ++y) EXPECT_DOUBLE_EQ(fDato(y, 1), fSumaAnio(2, y + 1)) << y;
    EXPECT_DOUBLE_EQ(fDato(10, 2), fSumaAnio(3, 11));
    EXPECT_EQ(gPasoInicialGrafico, 12);
    EXPECT_EQ(MSChart1.ejes[0].escalaCategorias.divisionesPorMarca, 1);
    EXPECT_EQ(MSChart1.ejes[0].escalaCategorias.divisionesPorRotulo, 1);
    EXPECT_EQ(on.porMarca, " 1");
    EXPECT_EQ(on.porRotulo, "1");
    EXPECT_EQ(MSChart1.ejes[0].titulo.texto, fTexto(1699));
    EXPECT_FALSE(gPanelGrafico.itemsPeriodoHabilitados);
    // A year forward in the annual view moves a whole year.
    ASSERT_TRUE(pMoverVentanaGrafico(1));
    EXPECT_EQ(gPasoInicialGrafico, 24);
    EXPECT_DOUBLE_EQ(fDato(1, 1), fSumaAnio(2, 3));
    ASSERT_TRUE(pMoverVentanaGrafico(-1));

    // Off: the same 120 periods again, a year per tick and per label.
    const DivisionesEscala off = pTotalesAnualesGrafico(false);
    EXPECT_EQ(MSChart1.filas(), 120);
    EXPECT_DOUBLE_EQ(fDato(1, 1), 2013);
    EXPECT_DOUBLE_EQ(fDato(120, 2), 3132);
    EXPECT_EQ(MSChart1.ejes[0].escalaCategorias.divisionesPorMarca, 12);
    EXPECT_EQ(MSChart1.ejes[0].escalaCategorias.divisionesPorRotulo, 12);
    EXPECT_EQ(off.porMarca, " 12");
    EXPECT_EQ(off.porRotulo, " 12");
    EXPECT_TRUE(gPanelGrafico.itemsPeriodoHabilitados);
}

TEST_F(OpcionesGrafico, TotalesAnualesNuncaBajanDeUnaDivisionYRiesgoSinUtilidades) {
    pPrepararGrafico(10, 2);
    fAgregar(1);
    // Fewer divisions per tick than periods per year: one per year, not none.
    gEjeElegido = 0;
    MSChart1.ejes[0].escalaCategorias.divisionesPorMarca = 5;
    EXPECT_EQ(pTotalesAnualesGrafico(true).porMarca, " 1");
    EXPECT_EQ(MSChart1.ejes[0].escalaCategorias.divisionesPorMarca, 1);
    // A risk chart keeps its period items off.
    gTipoGrafico = 5;
    pTotalesAnualesGrafico(false);
    EXPECT_FALSE(gPanelGrafico.itemsPeriodoHabilitados);
}

TEST_F(OpcionesGrafico, BloqueDeLaHojaPorSeriesMostradas) {
    pPrepararGrafico(10, 8);
    gSerieEnGrafico[7] = 1;
    gSerieEnGrafico[3] = 1;
    BloqueHoja b = fBloqueHoja();
    ASSERT_EQ(b.series, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(b.filas, 120);
    EXPECT_EQ(*b.valores[1][119], 7120);
    gGraficoTotalesAnuales = -1;
    b = fBloqueHoja();
    EXPECT_EQ(b.filas, 10);
    EXPECT_DOUBLE_EQ(*b.valores[0][9], fSumaAnio(3, 10));
    // Column letters of the sheet.
    for (auto [n, letras] : {std::pair{1, "A"}, {2, "B"}, {26, "Z"}, {27, "AA"}, {53, "BA"}, {0, ""}})
        EXPECT_EQ(fLetraColumna(n), letras) << n;
}

TEST_F(OpcionesGrafico, BordeDelTrazadoYAltoDelPanel) {
    pPrepararGrafico(3, 2);
    auto& c = MSChart1;
    c.ancho = 9000;
    c.alto = 3000;
    c.rectanguloTrazado.izquierda = 600;
    EXPECT_EQ(pBordeTrazadoGrafico(7000), 7000);
    EXPECT_EQ(c.rectanguloTrazado.derecha, 7000);
    EXPECT_EQ(c.leyenda.rectangulo.izquierda, 7050);
    EXPECT_EQ(c.leyenda.rectangulo.arriba, 2580);
    EXPECT_EQ(c.leyenda.rectangulo.abajo, 190);
    // The edges the box takes: inside the chart, the plot keeping half of it at least
    // and right of its left edge.
    LimitesBordeTrazado l = fLimitesBordeTrazado();
    EXPECT_EQ(l.minimo, 4500);
    EXPECT_EQ(l.maximo, 9000);
    for (auto [x, toma] : {std::pair{4499, false}, {4500, true}, {9000, true}, {9001, false}})
        EXPECT_EQ(l.fToma(x), toma) << x;
    c.rectanguloTrazado.izquierda = 5000;
    l = fLimitesBordeTrazado();
    EXPECT_EQ(l.minimo, 5001);
    c.rectanguloTrazado.izquierda = 600;
    // Beyond the chart, or left of what the plot keeps: kept inside.
    EXPECT_EQ(pBordeTrazadoGrafico(20000), 9000);
    EXPECT_EQ(pBordeTrazadoGrafico(0), 4500);
    EXPECT_EQ(c.rectanguloTrazado.derecha, 4500);

    struct Caso {
        std::int32_t tecleado, caja, panel;
    } casos[] = {{7000, 5000, 5000}, {100, 100, 2332}, {3000, 3000, 3000}, {0, 0, 2332}};
    for (const auto& k : casos) {
        EXPECT_EQ(pAltoPanelGraficoOpciones(k.tecleado), k.caja) << k.tecleado;
        EXPECT_EQ(gPanelGrafico.alto, k.panel) << k.tecleado;
    }
    // A refused edge is answered with the edges the plot takes.
    EXPECT_EQ(fTextoMensajeCampo(fMensajeBordeTrazado()), fTextoCon(2950, {"4500", "9000"}));
}

TEST_F(OpcionesGrafico, TipoApiladoYLeyenda) {
    pPrepararGrafico(3, 2);
    struct Caso {
        std::int16_t entrada;
        bool apilar;
        std::int16_t tipo, boton;
    } casos[] = {{0, true, kTipoBarras2D, kBotonBarrasApi}, {0, false, kTipoBarras2D, kBotonBarras},
                 {1, true, kTipoLineas2D, kBotonLineasApi}, {1, false, kTipoLineas2D, kBotonLineas}};
    for (const auto& k : casos) {
        pApilarGraficoOpciones(k.apilar);
        pTipoGraficoOpciones(k.entrada);
        EXPECT_EQ(MSChart1.tipo, k.tipo);
        EXPECT_EQ(MSChart1.apilado, k.apilar);
        EXPECT_EQ(gPanelGrafico.tipoPresionado, k.boton);
    }
    // Location buttons row by row; the centre one does nothing.
    const std::int16_t ubicaciones[] = {0, 1, 2, 3, -1, 4, 5, 6, 7};
    for (int b = 0; b <= 8; ++b) {
        MSChart1.leyenda.ubicacion = 8;
        pUbicarLeyendaGraficoOpciones(b);
        EXPECT_EQ(MSChart1.leyenda.ubicacion, b == 4 ? 8 : ubicaciones[b]) << b;
    }
    pMarcoLeyendaGraficoOpciones(true);
    EXPECT_EQ(MSChart1.leyenda.estiloMarco, 1);
    pMarcadoresGraficoOpciones(true);
    for (long k = 1; k <= MSChart1.columnas(); ++k) EXPECT_TRUE(MSChart1.serie(k).mostrarMarcadores) << k;
    pColorFondoGrafico(0x102030);
    EXPECT_EQ(MSChart1.fondo, (ColorGrafico{0x30, 0x20, 0x10}));
}

TEST_F(OpcionesGrafico, TextosDelGrafico) {
    pPrepararGrafico(3, 2);
    auto& c = MSChart1;
    c.titulo.texto = "Caudales";
    c.ejes[1].titulo.texto = "hm3";
    c.titulo.ubicacion = kUbicacionPersonalizada;
    // Every choice puts the title back on top; the wording shown by kind.
    EXPECT_EQ(pElegirTextoGrafico(kTextoTituloEjeY), "hm3");
    EXPECT_EQ(c.titulo.ubicacion, 1);
    EXPECT_EQ(pElegirTextoGrafico(kTextoLeyenda), "");
    EXPECT_EQ(pElegirTextoGrafico(kTextoRotulosEjeY), std::nullopt);
    EXPECT_EQ(gTextoElegido, kTextoRotulosEjeY);
    // The title's wording centres it again; axis titles and footnote take theirs.
    c.titulo.alineacionHorizontal = 0;
    pRedactarTextoGrafico(kTextoTitulo, "Nuevo");
    EXPECT_EQ(c.titulo.texto, "Nuevo");
    EXPECT_EQ(c.titulo.alineacionHorizontal, 2);
    pRedactarTextoGrafico(kTextoTituloEjeY2, "m3/s");
    pRedactarTextoGrafico(kTextoPie, "pie");
    pRedactarTextoGrafico(kTextoLeyenda, "nada");
    EXPECT_EQ(c.ejes[2].titulo.texto, "m3/s");
    EXPECT_EQ(c.pie.texto, "pie");
    // Font name and whole size reach every text, the X axis labels too.
    pFuenteTextoGrafico(kTextoRotulosEjeX, "Courier New", 11.6);
    EXPECT_EQ(c.ejes[0].rotulo.fuente, "Courier New");
    EXPECT_EQ(c.ejes[0].rotulo.tamanoFuente, 12);
    EXPECT_TRUE(c.titulo.ajusteLinea);
    // A size keeps the title's alignment.
    c.titulo.alineacionHorizontal = 1;
    pTamanoTextoGrafico(kTextoTitulo, 14);
    EXPECT_EQ(c.titulo.tamanoFuente, 14);
    EXPECT_EQ(c.titulo.alineacionHorizontal, 1);
    pTamanoTextoGrafico(kTextoRotulosEjeY, 9);
    EXPECT_EQ(c.ejes[1].rotulo.tamanoFuente, 9);
    // Vertical reads upwards (2); the labels lose their automatic layout.
    pOrientarTextoGrafico(kTextoTituloEjeY, 2);
    EXPECT_EQ(c.ejes[1].titulo.orientacion, 2);
    pOrientarTextoGrafico(kTextoRotulosEjeX, 2);
    EXPECT_FALSE(c.ejes[0].rotulo.automatico);
    EXPECT_EQ(c.ejes[0].rotulo.orientacion, 2);
    // Alignments leave the axis labels alone.
    pAlinearTextoGrafico(kTextoPie, true, 1);
    EXPECT_EQ(c.pie.alineacionVertical, 1);
    c.ejes[1].rotulo.alineacionHorizontal = 2;
    pAlinearTextoGrafico(kTextoRotulosEjeY, false, 0);
    EXPECT_EQ(c.ejes[1].rotulo.alineacionHorizontal, 2);
    // Places of the title and the footnote only.
    pUbicarTextoGrafico(kTextoTitulo, 5);
    EXPECT_EQ(c.titulo.ubicacion, 4);
    pUbicarTextoGrafico(kTextoPie, 8);
    EXPECT_EQ(c.pie.ubicacion, 7);
    c.leyenda.ubicacion = 3;
    pUbicarTextoGrafico(kTextoLeyenda, 0);
    EXPECT_EQ(c.leyenda.ubicacion, 3);
}

}  // namespace
}  // namespace velk
