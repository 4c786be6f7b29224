/*
 * Gives MSChart1 its default look and, once a chart's data is in place, its titles.
 * pConfigurarGraficoInicial sets the type, legend, axes and pens and refills gColoresSeries with
 * the default slot colours. pConfigurarGraficoResultados words the titles from gTipoConfigGrafico
 * and, for kind 6, from gTipoGraficoRiesgo and gElemGraficoRiesgo. The two share only the global
 * chart model, so those selectors must be set before the titles are asked for.
 */
#include "core/charts/configurar_grafico.h"

#include <string>

#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/runs/riesgo.h"

namespace velk {


namespace {

constexpr ColorGrafico kGrisMayor{120, 120, 120};
constexpr ColorGrafico kGrisMenor{160, 160, 160};
constexpr ColorGrafico kBaseEje2{70, 70, 130};

struct ColorDefecto {
    int slot;
    std::int16_t r, g, b;
};
// Slots 9, 10 and 13 have no entry, so pConfigurarGraficoInicial writes no colour for them. A slot
// added here must not exceed kNumColoresSeries, the width given to gColoresSeries.
constexpr ColorDefecto kColoresDefecto[] = {
    {1, 255, 0, 0},     {2, 0, 0, 255},     {3, 0, 128, 64},    {4, 255, 0, 128},  {5, 130, 0, 250},
    {6, 120, 100, 240}, {7, 120, 0, 0},     {8, 255, 128, 0},   {11, 120, 170, 70}, {12, 170, 120, 70},
    {14, 0, 130, 190},  {15, 100, 130, 160},
};

// A number outside the case or the table gives an empty name, and the footnote then ends after its
// wording.
std::string fNombreUso(long k) {
    return k >= 1 && k <= gNumUsos && k <= gUsos.ultimo() ? gUsos[k].nombre : std::string();
}
std::string fNombreEmbalse(long k) {
    return k >= 1 && k <= gNumEmbalses && k <= gEmbalses.ultimo() ? gEmbalses[k].nombre : std::string();
}

}  // namespace

void pConfigurarGraficoInicial() {
    auto& c = MSChart1;
    // The step count of the horizon, as a 16-bit product.
    const auto pasos = static_cast<std::int16_t>(static_cast<std::int32_t>(gNumAnios) * gPeriodosAnio);
    // With 12 periods a year the horizon counts as long from 10 years on (120 steps).
    const bool largo = pasos >= 120;
    if (largo) c.tipo = 3;
    c.leyenda.visible = true;
    c.leyenda.tamanoFuente = 8;
    c.leyenda.estiloMarco = 1;

    auto& x = c.ejes[0];
    x.plumaMayor = kGrisMayor;
    x.plumaMenor = kGrisMenor;
    x.escalaValores.automatica = false;
    x.escalaValores.divisionMayor = 2;
    x.escalaValores.divisionMenor = 4;
    // The category marks stand one year apart, except in a long optimisation case, where the first
    // partition multiplies the distance: 12 periods and a partition of 5 give a mark every 60
    // divisions.
    const std::int16_t k = (gModo == "Opti" && largo) ? gParticionOpti[0] : std::int16_t{1};
    const auto cada = static_cast<std::int16_t>(gPeriodosAnio * k);
    x.escalaCategorias.divisionesPorMarca = cada;
    x.escalaCategorias.divisionesPorRotulo = cada;
    if (largo) x.escalaValores.divisionMenor = gPeriodosAnio;

    auto& y = c.ejes[1];
    y.escalaValores.automatica = true;
    y.plumaMayor = kGrisMayor;
    y.plumaMenor = kGrisMenor;

    x.rotulo.automatico = false;
    x.rotulo.orientacion = 0;
    x.rotulo.alineacionHorizontal = 0;

    if (gNumAnios > 12 && gEjeElegido >= 0 && gEjeElegido <= 2) c.ejes[gEjeElegido].escalaOculta = true;

    auto& y2 = c.ejes[2];
    // Integer scaling by 1.2: 70 gives 84 and 130 gives 156, so the major grid is a lighter shade
    // of the axis colour.
    const auto por12 = [](std::int16_t v) { return static_cast<std::int16_t>(v * 12 / 10); };
    y2.plumaMayor = {por12(kBaseEje2.r), por12(kBaseEje2.g), por12(kBaseEje2.b)};
    y2.plumaMenor = {static_cast<std::int16_t>(kBaseEje2.r + 30), static_cast<std::int16_t>(kBaseEje2.g + 30),
                     static_cast<std::int16_t>(kBaseEje2.b + 30)};
    y2.plumaEje = kBaseEje2;
    y2.titulo.colorFuente = kBaseEje2;
    y2.rotulo.colorFuente = kBaseEje2;
    y2.escalaOculta = true;

    c.titulo.fuente = "Times New Roman";
    c.titulo.tamanoFuente = 10;
    c.pie.ubicacion = 7;

    gColoresSeries.redim(3, kNumColoresSeries);
    for (const auto& d : kColoresDefecto) {
        gColoresSeries(1, d.slot) = d.r;
        gColoresSeries(2, d.slot) = d.g;
        gColoresSeries(3, d.slot) = d.b;
    }
}

namespace {

// The title, footnote and X and Y axis titles of a labelling kind.
struct Titulos {
    std::string titulo, pie, ejeX, ejeY;
};

// The wordings of `gTipoConfigGrafico` in the current language (a kind without
// wordings of its own keeps the chart's footnote and Y axis title).
Titulos fTitulosDelTipo() {
    Titulos t{"", MSChart1.pie.texto, fTexto(1699), MSChart1.ejes[1].titulo.texto};
    switch (gTipoConfigGrafico) {
    case 1:
        t.pie = fTexto(1701);
        t.ejeY = fTexto(1702);
        break;
    case 2:
        t.pie = fTexto(1703);
        t.ejeY = fTexto(90);
        break;
    case 3:
        t.pie = fTexto(1704);
        t.ejeY = fTexto(91);
        break;
    case 4:
        t.pie = fTexto(1705);
        t.ejeY = fTexto(91);
        break;
    case 6:
        // Risk kinds 1 and 3 replace this Y title, 2 and 4 keep it. Kinds 1 and 2 take
        // gElemGraficoRiesgo as a demand number, 3 and 4 as a reservoir number.
        t.ejeY = fTexto(1707);
        switch (gTipoGraficoRiesgo) {
        case 1:
            t.ejeY = fTexto(1713);
            t.pie = fTexto(1708) + fNombreUso(gElemGraficoRiesgo);
            break;
        case 2: t.pie = fTexto(1709) + fNombreUso(gElemGraficoRiesgo); break;
        case 3:
            t.ejeY = fTexto(1713);
            t.pie = fTexto(1710) + fNombreEmbalse(gElemGraficoRiesgo);
            break;
        case 4: t.pie = fTexto(1711) + fNombreEmbalse(gElemGraficoRiesgo); break;
        default: break;
        }
        break;
    default: break;
    }
    // Built after the switch has settled the footnote. It starts from text 1712 each time, so
    // repeated calls do not lengthen the title.
    t.titulo = fTexto(1712) + t.pie;
    return t;
}

}  // namespace

void pConfigurarGraficoResultados() {
    auto& c = MSChart1;
    const Titulos t = fTitulosDelTipo();
    c.ejes[0].titulo.texto = t.ejeX;
    c.ejes[1].titulo.texto = t.ejeY;
    c.pie.texto = t.pie;
    c.titulo.texto = t.titulo;
    c.ejes[1].titulo.orientacion = 2;
    // The hidden footnote still needs its text: fTitulosDelTipo reads it back for the kinds
    // without wordings of their own.
    c.pie.visible = false;
    // The box is taken from the plot rectangle as it stands now, so a later change of that
    // rectangle needs another call.
    c.titulo.rectangulo.derecha = c.rectanguloTrazado.derecha;
    c.titulo.rectangulo.izquierda = c.rectanguloTrazado.izquierda + 700;
}

}  // namespace velk
