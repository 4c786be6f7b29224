/*
 * Applies the chart-wide choices to the model MSChart1 and to the panel state gPanelGrafico, then
 * tells the listeners which parts changed. Type and stacking share a helper that works out the
 * pressed tool bar button from the model, so the model is written first. The plot's right edge is
 * held to limits computed in one place, which also feed the refusal message. The annual switch
 * goes furthest: it rebuilds labels and data before it sets the chosen axis.
 */
#include "core/charts/opciones_grafico.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"

namespace velk {

namespace {

// At least 1, because the annual switch divides by this number.
std::int16_t fPeriodos() { return gPeriodosAnio > 0 ? gPeriodosAnio : std::int16_t{1}; }

// Puts a blank where a minus sign would stand: 12 gives " 12" and -3 gives "-3".
std::string fConBlanco(std::int32_t n) { return (n < 0 ? "-" : " ") + std::to_string(std::abs(n)); }

// The clamp keeps the index on one of the model's three axes.
EjeGrafico& fEjeElegido() { return MSChart1.ejes[std::clamp<std::int16_t>(gEjeElegido, 0, 2)]; }

// The chart tool bar button of a type and stacking.
void pPresionarBotonTipo() {
    const bool barras = MSChart1.tipo == kTipoBarras2D;
    gPanelGrafico.tipoPresionado = static_cast<std::int16_t>(
        MSChart1.apilado ? (barras ? kBotonBarrasApi : kBotonLineasApi) : (barras ? kBotonBarras : kBotonLineas));
}

}  // namespace

DivisionesEscala pTotalesAnualesGrafico(bool activo) {
    const std::int16_t P = fPeriodos();
    auto& c = MSChart1;
    DivisionesEscala r;
    gGraficoTotalesAnuales = activo ? -1 : 0;
    c.ejes[0].titulo.texto = fTexto(1699);
    // The rows follow the switch: the window's first period stays as it is.
    pCrearEtiquetasTiempo(0, -1);
    pCargarDatosGrafico(-1, -1);
    EjeGrafico& e = fEjeElegido();
    if (activo) {
        e.escalaValores.divisionMayor = 1;
        e.escalaCategorias.divisionesPorRotulo = 1;
        // Rounds to the nearest whole number, ties to even in the default rounding mode: with 12
        // periods a year, 30 per tick becomes 2.5 and then 2, while 5 becomes 0 and is raised to 1
        // below.
        const double porMarca = std::nearbyint(static_cast<double>(e.escalaCategorias.divisionesPorMarca) / P);
        e.escalaCategorias.divisionesPorMarca = static_cast<std::int16_t>(std::max(1.0, porMarca));
        r.porRotulo = "1";
        r.porMarca = fConBlanco(e.escalaCategorias.divisionesPorMarca);
        gPanelGrafico.itemsPeriodoHabilitados = false;
    } else {
        e.categoriasAutomatica = false;
        e.escalaValores.divisionMayor = P;
        e.escalaCategorias.divisionesPorMarca = P;
        e.escalaCategorias.divisionesPorRotulo = P;
        r.porRotulo = r.porMarca = fConBlanco(P);
        if (gTipoGrafico != 5) gPanelGrafico.itemsPeriodoHabilitados = true;
        // The periods are labelled by the year parts: a year's number at its first
        // period, one label per year.
        for (std::int32_t f = 1; f <= c.filas(); ++f) {
            // Row f stands for step gPasoInicialGrafico + f: with a first step of 24, row 1 takes
            // label 25. A step outside the label array leaves the row label empty.
            const long i = static_cast<long>(gPasoInicialGrafico) + f;
            c.pRotuloFila(f, i >= 0 && i <= gEtiquetasAnio.ultimo() ? gEtiquetasAnio[i] : std::string());
        }
    }
    pAvisarCambioGrafico(kCambioDatos | kCambioEstilo | kCambioPanel);
    return r;
}

void pColorFondoGrafico(std::int32_t color) {
    MSChart1.fondo = fColorDeValor(color);
    pAvisarCambioGrafico(kCambioEstilo);
}

void pDecimalesTablaGrafico(std::int16_t posicion) { gDecimalesGrilla = std::clamp<std::int16_t>(posicion, 0, 2); }

LimitesBordeTrazado fLimitesBordeTrazado() {
    const auto& c = MSChart1;
    LimitesBordeTrazado l;
    // A chart 13095 wide with the plot starting at 0 allows edges from 6547 to 13095. The maximum
    // is never below the minimum, because std::clamp needs its bounds in order.
    l.minimo = std::max(c.rectanguloTrazado.izquierda + 1, c.ancho / 2);
    l.maximo = std::max(l.minimo, c.ancho);
    return l;
}

namespace {
// "The plot's right edge must lie between %1 and %2."
constexpr int kMensajeBordeTrazado = 2950;
}  // namespace

MensajeCampo fMensajeBordeTrazado() {
    const LimitesBordeTrazado l = fLimitesBordeTrazado();
    MensajeCampo m{kMensajeBordeTrazado};
    m.marca = std::to_string(l.minimo);
    m.marca2 = std::to_string(l.maximo);
    return m;
}

std::int32_t pBordeTrazadoGrafico(std::int32_t derecha) {
    auto& c = MSChart1;
    const LimitesBordeTrazado l = fLimitesBordeTrazado();
    derecha = std::clamp(derecha, l.minimo, l.maximo);
    c.rectanguloTrazado.derecha = derecha;
    c.leyenda.rectangulo.izquierda = derecha + 50;
    c.leyenda.rectangulo.arriba = c.alto - 420;
    c.leyenda.rectangulo.abajo = 190;
    pAvisarCambioGrafico(kCambioDiseno);
    return derecha;
}

std::int32_t pAltoPanelGraficoOpciones(std::int32_t alto) {
    // The answer has only the upper limit, the panel both: 1000 is answered as 1000 while the
    // panel takes 2332.
    alto = std::min<std::int32_t>(alto, 5000);
    gPanelGrafico.alto = std::max<std::int32_t>(alto, 2332);
    pAvisarCambioGrafico(kCambioPanel);
    return alto;
}

void pTipoGraficoOpciones(std::int16_t entrada) {
    MSChart1.tipo = entrada == 1 ? kTipoLineas2D : kTipoBarras2D;
    pPresionarBotonTipo();
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void pApilarGraficoOpciones(bool apilar) {
    MSChart1.apilado = apilar;
    gGraficoApilado = apilar ? -1 : 0;
    pPresionarBotonTipo();
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void pMarcadoresGraficoOpciones(bool mostrar) {
    for (std::int32_t k = 1; k <= MSChart1.columnas(); ++k) MSChart1.serie(k).mostrarMarcadores = mostrar;
    pAvisarCambioGrafico(kCambioEstilo);
}

void pLeyendaGraficoOpciones(bool mostrar) {
    MSChart1.leyenda.visible = mostrar;
    pAvisarCambioGrafico(kCambioEstilo);
}

void pMarcoLeyendaGraficoOpciones(bool marco) {
    MSChart1.leyenda.estiloMarco = marco ? 1 : 0;
    pAvisarCambioGrafico(kCambioEstilo);
}

std::int16_t fUbicacionDeBoton(int boton) {
    if (boton < 0 || boton > 8 || boton == 4) return -1;
    // Closes the gap the centre leaves: button 5 gives location 4 and button 8 gives 7, so the
    // custom location is never answered.
    return static_cast<std::int16_t>(boton < 4 ? boton : boton - 1);
}

void pUbicarLeyendaGraficoOpciones(int boton) {
    const std::int16_t u = fUbicacionDeBoton(boton);
    if (u < 0) return;
    MSChart1.leyenda.ubicacion = u;
    pAvisarCambioGrafico(kCambioEstilo | kCambioDiseno);
}

}  // namespace velk
