#pragma once
// Result charts made by hand for the chart EPS writer: the tests, the Ghostscript
// samples and the benchmark build on them.

#include <cmath>
#include <string>

#include "core/eps/grafico_eps.h"

namespace velk::prueba {

// A chart of `series` slots over `anios` years of 12 periods, titled, with a year
// label at the first month of every year but the last step, values between 10 and 90.
// `valor` replaces the values (slot, step) where a caller wants them cheaper to make.
inline tGraficoEps fGraficoPrueba(int series, int anios, bool lineas = false,
                                  double (*valor)(int, long) = nullptr) {
    tGraficoEps g;
    g.tipo = lineas ? 3 : 1;
    g.titulo = "Caudales mensuales";
    g.tamTitulo = 12;
    g.ejeX.titulo = "Meses";
    g.ejeX.tamTitulo = 10;
    g.ejeX.divisionMenor = 12;
    g.ejeX.anchoPluma = 1;
    g.divisionesPorRotulo = 12;
    g.ejeY.minimo = 0;
    g.ejeY.maximo = 100;
    g.ejeY.divisionMayor = 5;
    g.ejeY.divisionMenor = 10;
    g.ejeY.anchoPluma = 1;
    g.ejeY.titulo = "Caudal [hm3]";
    g.ejeY.tamTitulo = 10;
    g.ejeY.estiloRejilla = 1;
    g.ejeY.colorRejilla = {192, 192, 192};
    g.orientacionTituloY = 2;
    g.series.redim(series);
    g.gColumnaDeSerie.redim(series);
    const long pasos = 12L * anios;
    g.gValoresSeries.redim(series, pasos);
    for (int b = 1; b <= series; ++b) {
        tSerieGraficoEps& s = g.series[b];
        s.estiloPluma = 1;
        s.anchoPluma = 10;
        s.colorPluma = {static_cast<std::int16_t>(40 * b % 256), 0, static_cast<std::int16_t>(255 - 30 * b % 256)};
        s.marcadorVisible = true;
        s.estiloMarcador = static_cast<std::int16_t>((b * 3) % 14);
        s.tamMarcador = 80;
        s.colorMarcador = {0, 128, 0};
        g.gColumnaDeSerie[b] = static_cast<std::int16_t>(b);
        for (long t = 1; t <= pasos; ++t)
            g.gValoresSeries(b, t) =
                valor ? valor(b, t) : 50 + 30 * std::sin(0.5 * static_cast<double>(t) + b) + 2 * b;
    }
    g.gAnioInicialGrafico = 0;
    g.gAnioFinalGrafico = anios;
    g.gEtiquetasAnio.redim(pasos);
    for (long t = 1; t <= pasos; t += 12) g.gEtiquetasAnio[t] = std::to_string(1990 + t / 12);
    return g;
}

}  // namespace velk::prueba
