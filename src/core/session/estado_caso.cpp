#include "core/session/estado_caso.h"

namespace velk {

EstadoCaso fTomarEstadoCaso() {
    return {gTablasCaso,    gTablasDibujo,  gTablasDibujoEsquema, gTablasNombresArch, gTablasDatos,
            gTablasCompaneros, gTablasOpciones, gTablasPeriodos,   gTablasSeries,      gTablasGeneral,
            gTablasOpt,     gTablasEco,     gTablasEdicion};
}

void pDevolverEstadoCaso(const EstadoCaso& e) {
    const EstadoPantalla pantalla = gEstadoPantalla;
    gTablasCaso = e.caso;
    gTablasDibujo = e.dibujo;
    gTablasDibujoEsquema = e.dibujoEsquema;
    gEstadoPantalla = pantalla;
    gTablasNombresArch = e.nombres;
    gTablasDatos = e.datos;
    gTablasCompaneros = e.companeros;
    gTablasOpciones = e.opciones;
    gTablasPeriodos = e.periodos;
    gTablasSeries = e.series;
    gTablasGeneral = e.general;
    gTablasOpt = e.opt;
    gTablasEco = e.eco;
    gTablasEdicion = e.edicion;
}

}  // namespace velk
