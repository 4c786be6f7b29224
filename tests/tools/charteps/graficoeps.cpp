// graficoeps SAMPLE OUT: writes one of the hand-made result charts as a chart EPS file.
// Samples: barras, apiladas, lineas, acentos, sin_titulos, eje_degenerado, escala_fija.

#include <iostream>
#include <string>

#include "core/base/interaccion.h"
#include "core/case/tablas.h"
#include "core/eps/grafico_eps.h"
#include "support/grafico_eps_prueba.h"

int main(int argc, char** argv) {
    using namespace velk;
    InteraccionConsola consola;
    pUsarInteraccion(&consola);
    if (argc != 3) {
        std::cerr << "uso: graficoeps MUESTRA SALIDA\n";
        return 2;
    }
    const std::string muestra = argv[1];
    gNumAnios = 3;
    tGraficoEps g = prueba::fGraficoPrueba(3, 3);
    if (muestra == "apiladas") {
        g.gGraficoApilado = -1;
        g.ejeY.maximo = 300;
        g.series[2].estiloPluma = 2;
    } else if (muestra == "lineas") {
        g = prueba::fGraficoPrueba(3, 3, true);
        g.series[1].anchoPluma = 30;
        g.series[2].estiloPluma = 3;
        g.ejeX.estiloRejilla = 1;
        g.ejeX.colorRejilla = {200, 200, 255};
    } else if (muestra == "acentos") {
        g = prueba::fGraficoPrueba(2, 3, true);
        g.titulo = "Caudal año tras año (río Ñuble)";
        g.ejeX.titulo = "Períodos del ÑANDÚ (Él)";
        g.ejeY.titulo = "Volumen útil [hm³]";
    } else if (muestra == "sin_titulos") {
        g.titulo.clear();
        g.ejeX.titulo.clear();
        g.ejeY.titulo.clear();
        g.ejeY.minimo = -50;
    } else if (muestra == "eje_degenerado") {
        // Every value 0 on a scale from 0 to 0, in a window of one year.
        g.ejeY.minimo = g.ejeY.maximo = 0;
        g.gValoresSeries.redim(3, 36);
        g.gAnioInicialGrafico = g.gAnioFinalGrafico = 1;
    } else if (muestra == "escala_fija") {
        // A fixed scale below the values and above the baseline, and a label at the
        // last step.
        g.ejeY.minimo = 10;
        g.ejeY.maximo = 60;
        g.gEtiquetasAnio.redimPreservar(37);
        g.gEtiquetasAnio[37] = "1993";
    } else if (muestra != "barras") {
        std::cerr << "muestra desconocida: " << muestra << "\n";
        return 2;
    }
    return pExportarGraficoEPS(g, argv[2]) ? 0 : 1;
}
