#pragma once
// A chart of made-up series: q result columns plus the four sums and the mean, the
// value of series a at step t being a × 1000 + t.

#include <cstdint>
#include <string>

#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/runs/resultados.h"
#include "support/fixture.h"

namespace velk::prueba {

class PruebaGrafico : public PruebaVelk {
protected:
    // A case of `anios` years of 12 periods whose chart holds `q` result columns
    // over `periodos` steps (the whole horizon when 0), shown whole.
    void pPrepararGrafico(std::int16_t anios, std::int32_t q, std::int32_t periodos = 0) {
        gNumAnios = anios;
        gPeriodosAnio = 12;
        gMesInicial = 10;
        gAnioInicial = 1940;
        pNombresPeriodos();
        const std::int32_t n = periodos > 0 ? periodos : anios * 12;
        gNumSeriesDisp = q + gNumSeriesExtra;
        gNombresSeries.redim(gNumSeriesDisp);
        gValoresSeries.redim(gNumSeriesDisp, n);
        for (std::int32_t a = 1; a <= gNumSeriesDisp; ++a) {
            gNombresSeries[a] = a <= q ? " S" + std::to_string(a) + " " : std::string();
            for (std::int32_t t = 1; t <= n; ++t) gValoresSeries(a, t) = a <= q ? a * 1000.0 + t : 0.0;
        }
        for (std::int32_t k = 1; k <= 4; ++k) gNombresSeries[q + k] = "Suma  " + std::to_string(k);
        gNombresSeries[q + 5] = "Media";
        gSerieEnGrafico.redim(gNumSeriesDisp);
        gNumPeriodosTabla = n;
        gNumPasosGrafico = n;
        gPasoInicialGrafico = 0;
        gAnioInicialGrafico = 0;
        gAnioFinalGrafico = anios;
        pCrearEtiquetasTiempo(0, -1);
        pCargarDatosGrafico(0, -1);
    }
    // Adds a series and shows its slot.
    std::int16_t fAgregar(std::int16_t serie) {
        std::int16_t slot = 0;
        pAgregarSerie(serie, slot);
        if (slot > 0) MSChart1.serie(slot).excluida = false;
        return slot;
    }
    // The chart laid out in a panel of that many pixels, as the panel's resize does
    // (twice: the second places title and legend).
    static void pPanel(int ancho, int alto) {
        for (int i = 0; i < 2; ++i) {
            DisenoPanelGrafico d;
            d.anchoPanel = ancho * 15 + 81;
            d.altoPanel = alto * 15 + 405;
            d.anchoVentana = d.anchoPanel;
            pDisenarPanelGrafico(d);
        }
        pReglaLeyenda(ancho * 15 + 81);
        pReglaTrazado();
    }
    double fDato(std::int32_t fila, std::int32_t columna) { return MSChart1.fDato(fila, columna).value_or(-1e300); }
};

}  // namespace velk::prueba
