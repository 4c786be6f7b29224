#include "core/eps/grafico_eps_modelo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/runs/riesgo.h"

namespace velk {

namespace {

// The model keeps pen styles and marker styles in the control's codes, which are
// the numbers of the EPS tables: they pass as they stand.
tColorEps fColor(const ColorGrafico& c) { return {c.r, c.g, c.b}; }

void pEje(const EjeGrafico& e, tEjeGraficoEps& d) {
    d.minimo = e.escalaValores.minimo;
    d.maximo = e.escalaValores.maximo;
    // A scale set by hand without divisions is labelled as the screen labels it.
    d.divisionMayor =
        e.escalaValores.automatica ? e.escalaValores.divisionMayor : fDivisionesMayoresDibujadas(e.escalaValores);
    d.divisionMenor = e.escalaValores.divisionMenor;
    d.anchoPluma = e.anchoPlumaEje;
    d.titulo = e.titulo.texto;
    d.tamTitulo = e.titulo.tamanoFuente;
    d.estiloRejilla = e.estiloPlumaMayor;
    d.colorRejilla = fColor(e.plumaMayor);
}

// An automatic value scale is worked out by the chart from what it shows: the range
// of the shown values of the primary axis (running sums when stacked, zero included
// under bars), widened to whole steps of 1, 2 or 5 times a power of ten, with about
// five major divisions and two minor ones each.
void pEscalaAutomatica(const ModeloGrafico& c, tEjeGraficoEps& d) {
    double bajo = std::numeric_limits<double>::infinity();
    double alto = -bajo;
    for (std::int32_t f = 1; f <= c.filas(); ++f) {
        double suma = 0;
        for (std::int32_t b = 1; b <= c.columnas(); ++b) {
            const SerieGrafico& s = c.serie(b);
            if (s.oculta || s.excluida || s.ejeSecundario) continue;
            const std::optional<double> v = c.fDato(f, b);
            if (!v || !std::isfinite(*v)) continue;
            const double y = c.apilado ? (suma += *v) : *v;
            bajo = std::min(bajo, y);
            alto = std::max(alto, y);
        }
    }
    if (!std::isfinite(bajo)) return;  // nothing shown: the stored scale stands
    if (c.tipo == 1) {
        bajo = std::min(bajo, 0.0);
        alto = std::max(alto, 0.0);
    }
    if (alto <= bajo) {
        bajo -= 1;
        alto += 1;
    }
    const double crudo = (alto - bajo) / 5;
    const double potencia = std::pow(10.0, std::floor(std::log10(crudo)));
    double paso = 10 * potencia;
    for (double m : {1.0, 2.0, 5.0})
        if (m * potencia >= crudo) {
            paso = m * potencia;
            break;
        }
    d.minimo = std::floor(bajo / paso) * paso;
    d.maximo = std::ceil(alto / paso) * paso;
    const double divisiones = std::round((d.maximo - d.minimo) / paso);
    d.divisionMayor = static_cast<std::int16_t>(std::clamp(divisiones, 1.0, 100.0));
    d.divisionMenor = static_cast<std::int16_t>(2 * d.divisionMayor);
}

}  // namespace

tGraficoEps fGraficoEpsMostrado() {
    const ModeloGrafico& c = MSChart1;
    tGraficoEps g;
    g.tipo = c.tipo;
    g.titulo = c.titulo.texto;
    g.tamTitulo = c.titulo.tamanoFuente;

    const long slots = std::max<long>(0, gNumSeriesGrafico);
    g.series.redim(slots);
    g.gColumnaDeSerie.redim(slots);
    for (long b = 1; b <= slots; ++b) {
        const SerieGrafico& s = c.serie(static_cast<std::int32_t>(b));
        tSerieGraficoEps& d = g.series[b];
        // A slot the chart leaves out is not drawn on screen either.
        d.oculta = s.oculta || s.excluida;
        d.estiloPluma = s.pluma.estilo;
        d.anchoPluma = s.pluma.ancho;
        d.colorPluma = fColor(s.pluma.color);
        d.marcadorVisible = s.marcador.visible;
        d.estiloMarcador = s.marcador.estilo;
        d.tamMarcador = s.marcador.tamano;
        d.colorMarcador = fColor(s.marcador.pluma.color);
        // The series the slot shows: the one put there from the series lists, else the
        // one recorded for it (the utility series).
        const std::int16_t enSlot = b <= gColumnaEnSlot.ultimo() ? gColumnaEnSlot[b] : 0;
        g.gColumnaDeSerie[b] = enSlot > 0 ? enSlot : b <= gColumnaDeSerie.ultimo() ? gColumnaDeSerie[b] : 0;
    }

    pEje(c.ejes[0], g.ejeX);
    // The X axis is the chart's category axis: its ticks stand every "divisions per
    // tick" categories, as the chart draws them; no divisions draw one at each, as on
    // the screen, and so do the labels.
    g.ejeX.divisionMenor = std::max<std::int16_t>(1, c.ejes[0].escalaCategorias.divisionesPorMarca);
    pEje(c.ejes[1], g.ejeY);
    if (c.ejes[1].escalaValores.automatica) pEscalaAutomatica(c, g.ejeY);
    g.divisionesPorRotulo = std::max<std::int16_t>(1, c.ejes[0].escalaCategorias.divisionesPorRotulo);
    g.orientacionTituloY = c.ejes[1].titulo.orientacion;
    g.tituloXVisible = c.ejes[0].titulo.visible;

    g.gValoresSeries = gValoresSeries;
    g.gAnioInicialGrafico = gAnioInicialGrafico;
    g.gAnioFinalGrafico = gAnioFinalGrafico;
    g.gGraficoApilado = gGraficoApilado;
    g.gGraficoTotalesAnuales = gGraficoTotalesAnuales;
    g.gTipoGraficoRiesgo = gTipoGraficoRiesgo;
    // The risk chart's last X value: the steps of its table.
    g.gSeriesTablaRiesgo = gColsTablaRiesgo;

    // The year and month parts of the labels, and which of them the chart shows.
    g.gEtiquetasAnio = gEtiquetasAnio;
    g.gEtiquetasMes = gEtiquetasMes;
    g.gEtiquetaMensual = gEtiquetaMensual != 0 ? 1 : 0;
    return g;
}

bool pExportarGraficoMostradoEPS(const std::string& ruta) {
    tGraficoEps g = fGraficoEpsMostrado();
    const bool hecho = pExportarGraficoEPS(g, ruta);
    // The export sets the chart's own window end when it had none.
    if (gAnioFinalGrafico == 0) gAnioFinalGrafico = g.gAnioFinalGrafico;
    return hecho;
}

}  // namespace velk
