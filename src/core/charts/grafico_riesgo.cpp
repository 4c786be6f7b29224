/*
 * Draws the risk table of one demand or reservoir as a chart, one series per level or band. The
 * menu routine sets the kind in `gTipoGraficoRiesgo` and calls `pGraficoRiesgo`, which loads the
 * table if another kind is held, asks for an element, and copies that element's block of rows from
 * `gTablaRiesgo` into `gValoresSeries`. The dialog answers through two globals,
 * `gElemGraficoRiesgo` and `gExito`, which are preset before it opens. The row count and offset
 * helpers locate the block, so they must agree with the row order of the table.
 */
#include "core/charts/grafico_riesgo.h"

#include <algorithm>
#include <cmath>

#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/tablas.h"
#include "core/charts/configurar_grafico.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/runs/fechas.h"
#include "core/runs/riesgo.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

namespace {

bool fDeDemandas(std::int16_t tipo) { return tipo <= 2; }

std::int32_t fNumElementos(std::int16_t tipo) { return fDeDemandas(tipo) ? gNumUsos : gNumEmbalses; }

// Str(x): a leading blank for non-negative numbers.
std::string fStr(double x) { return fFormaConSigno(x); }

// A cell of a level table, 0 outside it.
template <class T>
double fCelda(const Matriz<T>& m, std::int32_t e, std::int32_t i) {
    // Index 0 is accepted on purpose: the lowest band asks for level 0 as its lower bound.
    if (e < 0 || e > m.ultimo1() || i < 0 || i > m.ultimo2()) return 0;
    return static_cast<double>(m(e, i));
}

// Bound j of the volume intervals of reservoir e: its volume range split by the
// interval percentages, to one decimal.
std::string fLimiteIntervalo(std::int32_t e, std::int32_t j) {
    // The start values are extremes that the first period replaces: `vmin` ends as the lowest
    // monthly minimum and `vmax` as the highest monthly maximum of the year.
    double vmin = 99999999999.0, vmax = 0;
    if (e >= 1 && e <= gEmbalses.ultimo()) {
        const auto& r = gEmbalses[e];
        for (std::int32_t k = 1; k <= gPeriodosAnio && k <= r.volMinMes.ultimo(); ++k) {
            vmin = std::min(vmin, r.volMinMes[k]);
            vmax = std::max(vmax, r.volMaxMes[k]);
        }
    }
    // With volumes from 20 to 120 and a percentage of 25, the bound is 20 + 25 × 100 / 100 = 45.
    const double b = vmin + fCelda(gIntervalosEmb, e, j) * (vmax - vmin) / 100;
    // Rounded to one decimal and written with "." whatever the regional settings.
    return fStr(std::round(b * 10) / 10);
}

void pCursor(bool espera) {
    if (gGanchosGrafico.pCursorEspera) gGanchosGrafico.pCursorEspera(espera);
}

void pAviso(int texto) { pMensaje(fTexto(texto), Botones::Aceptar, Icono::Informacion, fTexto(1351)); }

// Whether the level tables of the risk data hold element e of the kind.
bool fHayNiveles(std::int16_t tipo, std::int32_t e) {
    // Tests just the upper end; `pGraficoRiesgo` rejects `e` below 1 before it asks. Kind 4 needs
    // two tables, the interval counts and the percentages.
    switch (tipo) {
    case 1: return e <= gProbNivelesUso.ultimo1();
    case 2: return e <= gVolNivelesUso.ultimo1();
    case 3: return e <= gNivelesRiesgoEmb.ultimo1();
    case 4: return e <= gNumIntervalosEmb.ultimo() && e <= gIntervalosEmb.ultimo1();
    default: return false;
    }
}

}  // namespace

std::vector<std::string> fNombresElementosRiesgo(std::int16_t tipo) {
    std::vector<std::string> r;
    if (tipo > 2) {
        for (long k = 1; k <= gNumEmbalses && k <= gEmbalses.ultimo(); ++k) r.push_back(gEmbalses[k].nombre);
    } else {
        for (long k = 1; k <= gNumUsos && k <= gUsos.ultimo(); ++k) r.push_back(gUsos[k].nombre);
    }
    return r;
}

void pAceptarElementoRiesgo(int posicion) {
    // With nothing selected, −1 becomes element 0, which `pGraficoRiesgo` later refuses with a
    // notice. In other modes the preset element stays.
    if (gModo == "Sim") gElemGraficoRiesgo = static_cast<std::int16_t>(posicion + 1);
    gExito = 1;
}

std::int32_t fFilasRiesgo(std::int16_t tipo, std::int32_t e) {
    switch (tipo) {
    case 1: return gNumNivelesProbUso;
    case 2: return gNumNivelesVolUso;
    case 3: return gNumNivelesEmb;
    // The number of intervals differs between reservoirs; outside the array it is 0, which the
    // caller takes as nothing to chart.
    case 4: return e >= 1 && e <= gNumIntervalosEmb.ultimo() ? gNumIntervalosEmb[e] : 0;
    default: return 0;
    }
}

std::int32_t fDesplazamientoRiesgo(std::int16_t tipo, std::int32_t e) {
    // Kinds 1 to 3 have equally long blocks: with 9 rows per element, element 3 starts after 18.
    // In kind 4 the lengths vary, so the earlier ones are added up: counts of 3 and 5 put element
    // 3 after 8 rows.
    if (tipo != 4) return fFilasRiesgo(tipo, e) * (e - 1);
    std::int32_t o = 0;
    for (std::int32_t k = 1; k < e; ++k) o += fFilasRiesgo(4, k);
    return o;
}

std::string fNombreNivelRiesgo(std::int16_t tipo, std::int32_t e, std::int32_t i) {
    const std::int32_t R = fFilasRiesgo(tipo, e);
    switch (tipo) {
    // No blank after "Un" or "Entre", because `fStr` puts one before a non-negative number: 25
    // gives "Un 25 % de prob."
    case 1: return "Un" + fStr(fCelda(gProbNivelesUso, e, i)) + " % de prob.";
    case 2: {
        // The bands in reverse: series i is the band below level R − i + 1.
        const std::int32_t n = R - i + 1;
        return "Entre" + fStr(fCelda(gVolNivelesUso, e, n - 1)) + " % y" + fStr(fCelda(gVolNivelesUso, e, n)) +
               " % del vol. mens.";
    }
    case 3: return "Un" + fStr(fCelda(gNivelesRiesgoEmb, e, i)) + " % de prob.";
    case 4: return "Entre" + fLimiteIntervalo(e, i - 1) + " y" + fLimiteIntervalo(e, i) + " [hm3]";
    default: return {};
    }
}

bool pGraficoRiesgo() {
    const std::int16_t tipo = gTipoGraficoRiesgo;
    if (tipo < 1 || tipo > 4) return false;
    // Only a simulation case has risk files (an optimisation case ends with text
    // 1493 after the dialog).
    const bool hayRiesgo = !gArchRiesgoEmbalses.empty();
    // A series count of 0 means the risk data are not loaded yet; a failed read ends here, before
    // the dialog opens.
    if (hayRiesgo && gNumSeriesRiesgo == 0 && !pLeerDatosRiesgo()) return false;
    if (hayRiesgo && gTipoRiesgoCargado != tipo) {
        if (!pLeerResultadoRiesgo()) return false;
        // The kind goes with the table as soon as it is read.
        gTipoRiesgoCargado = tipo;
    }
    // Preset for the cases in which the dialog does not write an element of its own.
    gElemGraficoRiesgo = 2;
    gPanelGrafico.habilitado[kBotonVerTabla] = false;
    // Cleared so that a 1 left by an earlier operation cannot pass for an accepted dialog;
    // `pAceptarElementoRiesgo` sets it again. A hook that is not installed counts as cancelled.
    gExito = 0;
    const bool aceptado = gGanchosGrafico.fElegirElementoRiesgo && gGanchosGrafico.fElegirElementoRiesgo();
    if (!aceptado || gExito == 0) {
        pAvisarCambioGrafico(kCambioPanel);
        return false;
    }
    if (!hayRiesgo || gTipoRiesgoCargado != tipo) {
        pAviso(1493);
        return false;
    }
    // A number above the element count falls back to the last element. With no elements it becomes
    // 0, which the test below turns away.
    std::int32_t e = std::min<std::int32_t>(gElemGraficoRiesgo, fNumElementos(tipo));
    gElemGraficoRiesgo = static_cast<std::int16_t>(e);
    const std::int32_t R = fFilasRiesgo(tipo, e);
    const std::int32_t o = fDesplazamientoRiesgo(tipo, e);
    const std::int32_t columnas = gColsTablaRiesgo;
    // An element the table does not hold (a class without elements among them):
    // nothing to chart, and the chart stays as it was.
    if (e < 1 || R < 1 || !fHayNiveles(tipo, e) || o + R > gFilasTablaRiesgo || o + R > gTablaRiesgo.ultimo1() ||
        columnas < 1 || columnas > gTablaRiesgo.ultimo2()) {
        pAviso(1493);
        return false;
    }

    gNumColumnasMedia = 0;
    gTipoGrafico = 5;
    gPasoInicialGrafico = 0;
    // Steps run from 0, so 12 columns give steps 0 to 11.
    gNumPasosGrafico = columnas - 1;
    gNombresSeries.redim(R + gNumSeriesExtra);
    for (std::int32_t i = 1; i <= R; ++i) gNombresSeries[i] = fNombreNivelRiesgo(tipo, e, i);
    auto& c = MSChart1;
    if (tipo == 2 || tipo == 4) {
        for (std::int32_t i = 1; i <= R; ++i) c.serie(i).mostrarMarcadores = false;
        pModoBarrasApiladas();
    } else {
        pModoLineas();
    }
    gNumSeriesUsadas = 0;
    pSerieElegida(fTexto(968));
    gNumSeriesDisp = R;
    gValoresSeries = Matriz<double>(R, columnas);
    for (std::int32_t j = 1; j <= columnas; ++j) {
        // Row 0 holds the column numbers; the levels follow from row 1.
        gValoresSeries(0, j) = j;
        // Row `i` of the chart is row `o + i` of the table: with an offset of 18, level 1 comes
        // from row 19.
        for (std::int32_t i = 1; i <= R; ++i) gValoresSeries(i, j) = gTablaRiesgo(o + i, j);
    }
    gSerieEnGrafico.redim(R);
    pCargarDatosGrafico(0, -1);
    gTipoConfigGrafico = 6;
    gElemElegido.clear();
    // Every level starts excluded; the user picks them on the series page.
    for (std::int32_t k = 1; k <= c.columnas(); ++k) c.serie(k).excluida = true;
    if (gGanchosGrafico.pMostrarSeriesElemento) gGanchosGrafico.pMostrarSeriesElemento(gElemElegido);
    pConfigurarGraficoResultados();
    // The look is set last, once the columns are loaded, because the bars routine loops over the
    // chart's current column count.
    if (tipo == 2 || tipo == 4) pRiesgoBarrasApiladas();
    else pRiesgoLineas();
    pAvisarCambioGrafico(kCambioTodo);
    return true;
}

void pRiesgoBarrasApiladas() {
    auto& c = MSChart1;
    c.tipo = kTipoBarras2D;
    c.apilado = true;
    for (std::int32_t k = 1; k <= c.columnas(); ++k) c.serie(k).mostrarMarcadores = false;
    pAvisarCambioGrafico(kCambioEstilo);
}

void pRiesgoLineas() {
    auto& c = MSChart1;
    // A fixed seven slots: for one beyond the last column `serie` hands out its spare object, so a
    // chart with fewer columns needs no test here.
    for (std::int32_t k = 1; k <= 7; ++k) {
        auto& s = c.serie(k);
        s.mostrarMarcadores = true;
        pMarcadorLineas(s, k);
    }
    c.tipo = kTipoLineas2D;
    c.apilado = false;
    pAvisarCambioGrafico(kCambioEstilo);
}

void mnuResGraficosRiesgo_Click() {
    gTipoGrafico = 5;
    gElemElegido.clear();
    pAvisarCambioGrafico(kCambioPanel);
}

bool mnuResGraficosRiesgo1_Click(int indice) {
    std::int16_t tipo = 0;
    switch (indice) {
    case 0: tipo = 1; break;
    case 1: tipo = 2; break;
    case 3: tipo = 3; break;
    case 4: tipo = 4; break;
    // Other indices, 2 among them, leave before any state is touched.
    default: return false;
    }
    pVerificarFechasResultados(5, 1);
    // The date check gives its verdict through `gExito`; 0 stops the command before the panel is
    // changed.
    if (gExito == 0) return false;
    auto& p = gPanelGrafico;
    p.marcaTipo = 0;
    if (gGanchosGrafico.pHerramientaSeleccion) gGanchosGrafico.pHerramientaSeleccion();
    pCursor(true);
    p.sumaVisible = false;
    p.seleccionarTodosHabilitado = true;
    if (gTablaVisible == 1) pDesactivarGrilla();
    p.utilidadesHabilitado = false;
    gElemElegido.clear();
    // Saved before the overwrite, so that a cancelled dialog or a refused element can put the
    // previous kind back.
    const std::int16_t antes = gTipoGrafico;
    gTipoGrafico = 5;
    gTipoGraficoRiesgo = tipo;
    const bool dibujado = pGraficoRiesgo();
    // A chart not drawn leaves the kind shown as it was.
    if (!dibujado) gTipoGrafico = antes;
    // The panel opens and its edit button is enabled even when nothing was drawn; the return value
    // tells the two cases apart.
    if (gGanchosGrafico.pMostrarPanel) gGanchosGrafico.pMostrarPanel();
    p.visible = true;
    if (gGanchosGrafico.pBotonOpcionesGrafico) gGanchosGrafico.pBotonOpcionesGrafico(true);
    p.habilitado[kBotonEditarGrafico] = true;
    pCursor(false);
    pAvisarCambioGrafico(kCambioPanel);
    return dibujado;
}

bool pGraficoRiesgoCore() { return pGraficoRiesgo(); }

}  // namespace velk
