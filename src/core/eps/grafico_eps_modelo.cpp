#include "core/eps/grafico_eps_modelo.h"

#include <algorithm>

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
    d.divisionMayor = e.escalaValores.divisionMayor;
    d.divisionMenor = e.escalaValores.divisionMenor;
    d.anchoPluma = e.anchoPlumaEje;
    d.titulo = e.titulo.texto;
    d.tamTitulo = e.titulo.tamanoFuente;
    d.estiloRejilla = e.estiloPlumaMayor;
    d.colorRejilla = fColor(e.plumaMayor);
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
    pEje(c.ejes[1], g.ejeY);
    g.divisionesPorRotulo = c.ejes[0].escalaCategorias.divisionesPorRotulo;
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

    // The labels as the chart rows show them.
    const long n = std::max(gEtiquetasAnio.ultimo(), gEtiquetasMes.ultimo());
    g.gEtiquetaMensual = 1;
    g.gEtiquetasMes.redim(n);
    for (long i = 0; i <= n; ++i) g.gEtiquetasMes[i] = fEtiquetaPaso(static_cast<std::int32_t>(i));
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
