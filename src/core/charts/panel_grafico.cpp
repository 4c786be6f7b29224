/*
 * Keeps the state of the chart panel in step with the chart: start values, layout, the chosen
 * series and the extra utility series. A click on a series turns its slot into a series number in
 * gSerieActual, and the caption then decides which buttons and menu items are enabled. Utilities,
 * removal and value labels work on that current series. Work that belongs to the windows goes
 * through the hooks in gGanchosGrafico, which may be unset and are tested before each call.
 * Changes end in a notice to the chart's listeners.
 */
#include "core/charts/panel_grafico.h"

#include <algorithm>
#include <cmath>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/configurar_grafico.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/runs/resultados.h"

namespace velk {

GanchosGrafico gGanchosGrafico;
// Counts the layouts done; the first one leaves the title and legend where they are.
std::int32_t gCuentaDisenoPanel = 0;

void pIniciarEstadoGrafico(std::int32_t anchoVentana, std::int32_t anchoEsquema) {
    pPrepararTablaValores(anchoVentana, anchoEsquema);
    gAltoBarraGrafico = 1390;
    gTextoEtiquetaAnio.clear();
    // Steps counted in 32 bits.
    const std::int32_t n = static_cast<std::int32_t>(gNumAnios) * gPeriodosAnio;
    gNumPasosGrafico = n;
    gNumPeriodosTabla = n;
    // The first step and the years of the shown window stay as they are (the
    // close of the previous case has put them back to the start).
    gEtiquetaMensual = 1;
    gPalabraAnio = 0;
    gAnioCalendario = 1;
    gModoEtiquetaMes = 0;
    gModoEtiquetaX = 0;
    // Both label arrays get their size from the new step count before the labels are created: 10
    // years of 12 periods give n = 120 and a size of 121.
    gEtiquetasAnio.redim(n + 1);
    gEtiquetasMes.redim(n + 1);
    pCrearEtiquetasTiempo(0, -1);
    pConfigurarGraficoInicial();
    pAvisarCambioGrafico(kCambioTodo);
}

void pDisenarPanelGrafico(DisenoPanelGrafico& d) {
    auto& c = MSChart1;
    ++gCuentaDisenoPanel;
    d.altoPanel = std::max<std::int32_t>(d.altoPanel, 2332);
    gPanelGrafico.alto = d.altoPanel;
    if (gTablaVisible != 0) {
        // A panel 3780 high leaves a chart of 3375 without the value table; with the table and a
        // bar height of 1390 it leaves 1985. Only the case without the table moves the plot's top,
        // to 250 below the chart's.
        c.alto = d.altoPanel - 405 - gAltoBarraGrafico;
    } else {
        c.alto = d.altoPanel - 405;
        c.rectanguloTrazado.arriba = c.alto - 250;
    }
    if (d.anchoPanel > 0) c.ancho = d.anchoPanel - 81;
    c.rectanguloTrazado.derecha = c.ancho - 2002;
    if (gCuentaDisenoPanel > 1) pUbicarTituloYLeyenda();
    d.izquierdaBoton = d.anchoPanel - d.anchoBoton - 90;
    d.altoGrafico = c.alto;
    d.anchoGrafico = c.ancho;

    // The value table's columns.
    auto& t = gTablaValores;
    const std::int32_t P = std::max<std::int32_t>(1, gPeriodosAnio);
    // Keeps 390 free once the years plus 2 reach the table's row limit less 1; the same amount is
    // added back to the table's total width below.
    const std::int32_t r = gNumAnios + 2 < gFilasTablaValores - 1 ? 0 : 390;
    // Shares what is left of the window among P + 1 equal columns: a window of 15000 with r = 0
    // and 12 periods gives 13470 / 13, rounded to 1036.
    const auto w = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(d.anchoVentana - 480 - 1050 - r) / (P + 1)));
    t.pDimensionar(t.filas, P + 2);
    std::int32_t total = t.fAncho(0);
    for (std::int32_t i = 1; i <= P + 1; ++i)
        if (w > 0) {
            // Positions 2 to P + 2 share the common width; the first column's own width is already
            // in total.
            t.anchos[i + 1] = w;
            total += w;
        }
    t.ancho = r + total + 50;
    pAvisarCambioGrafico(kCambioDiseno | kCambioTabla);
}

// Moves the plot's right edge to 50 left of the legend, the same gap pBordeTrazadoGrafico leaves
// when it moves the legend instead. The legend's left edge must therefore be set first.
void pReglaTrazado() {
    MSChart1.rectanguloTrazado.derecha = MSChart1.leyenda.rectangulo.izquierda - 50;
    pAvisarCambioGrafico(kCambioDiseno);
}

// Places the legend from the right side of the chart: a panel of 13176 gives a chart of 13095 and
// a legend from 11143 to 12995. pReglaTrazado then puts the plot's edge at 11093, the same place
// as pDisenarPanelGrafico. A width of 0 or less keeps the chart's present width.
void pReglaLeyenda(std::int32_t anchoPanel) {
    auto& c = MSChart1;
    if (anchoPanel > 0) c.ancho = anchoPanel - 81;
    c.leyenda.rectangulo.derecha = c.ancho - 100;
    c.leyenda.rectangulo.izquierda = c.leyenda.rectangulo.derecha - 2002 + 150;
    pAvisarCambioGrafico(kCambioDiseno);
}

// A number outside the name list gives the bare prefix, which pSerieElegida and
// fMostrarMenuGrafico take as no series chosen.
std::string fCaptionSerie(std::int16_t serie) {
    if (serie < 1 || serie > gNombresSeries.ultimo()) return fTexto(968);
    return fTexto(968) + gNombresSeries[serie];
}

// Works from the caption, but also reads gSerieActual and gSerieElegida, so a caller choosing a
// series must set both before the call.
void pSerieElegida(const std::string& caption) {
    auto& p = gPanelGrafico;
    p.serieElegida = caption;
    if (caption == fTexto(968)) {
        p.utilidadesHabilitado = false;
        p.serieElegidaVisible = false;
        p.habilitado[kBotonVerTabla] = false;
        p.hayColorMuestra = false;
        pVaciarTablaValores(gSerieActual);
    } else {
        // Without the hook the code is 0, which disables both minimum and maximum. Code 2 enables
        // the minimum alone and 4 enables both; 44 also shows the objectives and then counts as 4.
        std::int16_t r = gGanchosGrafico.fBuscarObjetivoSerie ? gGanchosGrafico.fBuscarObjetivoSerie(gSerieActual) : 0;
        p.objetivosVisible = r == 44;
        if (r == 44) r = 4;
        p.minimosHabilitado = r == 2 || r == 4;
        p.maximosHabilitado = r == 4;
        p.colorMuestra = fValorColor(MSChart1.serie(gSerieElegida).pluma.color);
        p.hayColorMuestra = true;
        p.serieElegidaVisible = true;
        if (gTipoGrafico < 5) {
            p.utilidadesHabilitado = true;
            p.habilitado[kBotonVerTabla] = true;
        }
        p.vmEleVisible = gTipoGrafico == 1 && gSerieActual >= 1 && gSerieActual <= gMarcaSeriesEco.ultimo() &&
                         gMarcaSeriesEco[gSerieActual] == 2;
    }
    int usados = 0;
    // The last gNumColumnasMedia slots are left out of the count: with 8 slots and 2 such columns,
    // only slots 1 to 6 can keep the tool bar enabled.
    for (long k = 1; k <= gNumSeriesGrafico - gNumColumnasMedia && k <= gColumnaEnSlot.ultimo(); ++k)
        if (gColumnaEnSlot[k] > 0) ++usados;
    if (usados > 0) pHabilitarBarraGrafico();
    else pDeshabilitarBarraGrafico();
    pAvisarCambioGrafico(kCambioPanel);
}

void pSerieSeleccionada(std::int32_t slot) {
    // An empty slot or one outside the array gives series 0; the previous slot and caption then
    // stay as they were.
    gSerieActual = slot >= 1 && slot <= gColumnaEnSlot.ultimo() ? gColumnaEnSlot[slot] : std::int16_t{0};
    if (gSerieActual == 0) {
        pAvisarCambioGrafico(kCambioPanel);
        return;
    }
    // Set before pSerieElegida, which takes the sample colour from this slot.
    gSerieElegida = static_cast<std::int16_t>(slot);
    pSerieElegida(fCaptionSerie(gSerieActual));
    gPanelGrafico.habilitado[kBotonVerTabla] = true;
    if (gTablaVisible == 1) pLlenarTablaValores(gSerieActual);
    gPanelGrafico.valorPuntoVisible = false;
    pAvisarCambioGrafico(kCambioPanel);
}

std::string fValorPunto(std::int32_t slot, std::int32_t fila) {
    const auto v = MSChart1.fDato(fila, slot);
    if (!v) return {};
    // The list position plus 2 is the number of decimals, so position 0 shows two and position 2
    // shows four.
    return fNumeroAgrupado(*v, gDecimalesGrilla + 2);
}

void pPuntoSeleccionado(std::int32_t slot, std::int32_t fila) {
    gPanelGrafico.valorPunto = fValorPunto(slot, fila);
    gPanelGrafico.valorPuntoVisible = true;
    pAvisarCambioGrafico(kCambioPanel);
}

bool fMostrarMenuGrafico() { return gPanelGrafico.serieElegida != fTexto(968) && gSerieActual > 0; }

namespace {

// The utility slot: the smaller of the slot count and the series count.
std::int32_t fSlotUtilidad() { return std::min<std::int32_t>(gNumSeriesGrafico, gNumSeriesDisp); }

// Records the utility series as shown or hidden. With 8 slots and 20 series, entry 20 of
// gSerieEnGrafico is switched and entry 8 of gColumnaDeSerie holds 20 or 0. Hiding also excludes
// the slot from drawing; showing leaves that flag alone.
void pMarcarUtilidad(bool mostrada) {
    const std::int32_t S = fSlotUtilidad();
    if (gNumSeriesDisp >= 1 && gNumSeriesDisp <= gSerieEnGrafico.ultimo())
        gSerieEnGrafico[gNumSeriesDisp] = mostrada ? 1 : 0;
    if (S >= 1 && S <= gColumnaDeSerie.ultimo())
        gColumnaDeSerie[S] = mostrada ? static_cast<std::int16_t>(gNumSeriesDisp) : std::int16_t{0};
    if (!mostrada) MSChart1.serie(S).excluida = true;
}

}  // namespace

bool pSacarSerie() {
    std::int16_t slot = 0;
    // Fills in the slot the series occupied; 0 means that nothing was removed, and the routine
    // stops before touching any state.
    pQuitarSerie(gSerieActual, slot);
    if (slot == 0) return false;
    MSChart1.serie(slot).excluida = true;
    if (gSerieActual >= 1 && gSerieActual <= gSerieEnGrafico.ultimo()) gSerieEnGrafico[gSerieActual] = 0;
    if (slot <= gColumnaDeSerie.ultimo()) gColumnaDeSerie[slot] = 0;
    // The utility series of the removed series goes with it.
    if (gSerieActual == gSerieAuxiliar && gPanelGrafico.utilidadMostrada != 0) {
        pMarcarUtilidad(false);
        gPanelGrafico.utilidadMostrada = 0;
    }
    if (gGanchosGrafico.pDevolverSerieLista) gGanchosGrafico.pDevolverSerieLista(gSerieActual);
    pSerieElegida(fTexto(968));
    // Comes after pSerieElegida, which may have enabled the tool bar because other series remain.
    gPanelGrafico.habilitado[kBotonVerTabla] = false;
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
    return true;
}

int fTextoUtilidad(int item) {
    const bool mostrada = gPanelGrafico.utilidadMostrada == item;
    switch (item) {
    case 1: return mostrada ? 951 : 961;
    case 2: return mostrada ? 952 : 962;
    case 3: return mostrada ? 953 : 963;
    case 4: return mostrada ? 958 : 973;
    case 6: return gPanelGrafico.valoresMostrados ? 956 : 966;
    case 7: return fTextoVerTabla();
    default: return 0;
    }
}

// Choosing the utility already shown hides it. Choosing another records it only when the hook
// reports it drawn, so a failed attempt leaves the previous state in place.
void pUtilidad(int item) {
    // Indexed by menu item, position 0 unused: items 1 and 2 swap to codes 2 and 1, while 3 and 4
    // keep their number.
    static constexpr std::int16_t kCodigo[] = {0, 2, 1, 3, 4};
    if (item < 1 || item > 4) return;
    auto& p = gPanelGrafico;
    if (p.utilidadMostrada != item) {
        bool dibujada = false;
        if (gSerieActual <= 0) {
            pMensaje(fTexto(1563), Botones::Aceptar, Icono::Informacion, fTexto(1351));
        } else if (gGanchosGrafico.pAgregarSerieAuxiliar) {
            dibujada = gGanchosGrafico.pAgregarSerieAuxiliar(gSerieActual, kCodigo[item]);
        }
        if (dibujada) {
            // Remembers the series the utility was made from, so that pSacarSerie can take the
            // utility away with it.
            gSerieAuxiliar = gSerieActual;
            p.utilidadMostrada = static_cast<std::int16_t>(item);
            pMarcarUtilidad(true);
        }
    } else {
        p.utilidadMostrada = 0;
        pMarcarUtilidad(false);
    }
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void pValoresEnGrafico() {
    if (gSerieActual <= 0) return;
    auto& p = gPanelGrafico;
    p.valoresMostrados = !p.valoresMostrados;
    MSChart1.serie(gSerieElegida).ubicacionRotulos = p.valoresMostrados ? 6 : 0;
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void pCerrarPanelGrafico() {
    gPanelGrafico.visible = false;
    if (gGanchosGrafico.pOcultarGraOpciones) gGanchosGrafico.pOcultarGraOpciones();
    if (gGanchosGrafico.pBotonOpcionesGrafico) gGanchosGrafico.pBotonOpcionesGrafico(false);
    gPanelGrafico.habilitado[kBotonEditarGrafico] = false;
    pAvisarCambioGrafico(kCambioPanel);
}

}  // namespace velk
