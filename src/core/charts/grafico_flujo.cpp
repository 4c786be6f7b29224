/*
 * Finds the flows column that belongs to a scheme element and puts it on the flows chart. The
 * click routine opens or rebuilds that chart when it is not current, builds the column name from a
 * tag and the element's name, and searches `gNombresSeries` for it. A match goes to
 * `pMostrarSerieFlujo`, which adds the series or, if it is already there, refreshes the value
 * table. `gSerieEnGrafico` and `gColumnaDeSerie` record what is on the chart and in which slot,
 * and must be sized before the search.
 */
#include "core/charts/grafico_flujo.h"

#include <iterator>

#include "core/base/cadenas.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/charts/tipos_grafico.h"
#include "core/runs/fechas.h"
#include "core/runs/resultados.h"

namespace velk {

std::string fNombreColumnaResultado(std::string_view nombre) {
    // Characters, not bytes: the model files hold one byte per character.
    std::size_t i = 0;
    // `i` moves on by whole characters, so the cut below cannot fall inside a multi-byte one.
    for (int n = 0; n < 11 && i < nombre.size(); ++n) fLeerUtf8(nombre, i);
    return fRecortarDerecha(nombre.substr(0, i));
}

std::string fEtiquetaFlujo(int item, std::int16_t clase, bool esLinea) {
    switch (item) {
    case 1: return clase == 7 ? "vol" : "";
    case 2: return "ev-";
    case 3: return esLinea ? "F-" : "f-";
    case 4: return "s";
    case 5: return "d";
    case 6: return "b-";
    case 7: return "r-";
    case 8: return "cau";
    default: return {};
    }
}

std::string fColumnaBuscadaFlujo(int item, std::int16_t clase, bool esLinea, std::string_view nombre) {
    // The cut applies to tag and name together, so a longer tag leaves less of the name: item 2
    // with "Embalse Norte" gives "ev-Embalse Norte", cut to "ev-Embalse " and trimmed to
    // "ev-Embalse".
    return fNombreColumnaResultado(fEtiquetaFlujo(item, clase, esLinea) + std::string(nombre));
}

std::string fMensajeSinColumnaFlujo() {
    static constexpr const char* kTrozos[] = {
        "Los valores que pretende ver son todos nulos",
        " o no se puede identificar la columna correspondiente",
        " en el archivo, y por ésto no se muestran en el gráfico.",
        "",
        "Si está seguro que el elemento sí tiene resultados,",
        " véalos desde el cuadro de edición de gráficos.",
        "Y cambie el nombre del elemento para evitar",
        " este problema en la próxima ejecución.",
    };
    std::string m = kTrozos[0];
    // The separator goes before each further piece, so none leads or trails; the empty fourth
    // piece leaves a blank line between the two paragraphs.
    for (std::size_t k = 1; k < std::size(kTrozos); ++k) m += std::string("\r") + kTrozos[k];
    return m;
}

namespace {

void pCursor(bool espera) {
    if (gGanchosGrafico.pCursorEspera) gGanchosGrafico.pCursorEspera(espera);
}

// The found series i onto the flows chart (or only the value table when shown).
ResultadoFlujo pMostrarSerieFlujo(std::int16_t i) {
    gSerieActual = i;
    // A series already on the chart is not added again, so repeated clicks do not use up slots.
    if (i <= gSerieEnGrafico.ultimo() && gSerieEnGrafico[i] == 1) {
        if (gTablaVisible == 1) pLlenarTablaValores(i);
        return ResultadoFlujo::YaMostrada;
    }
    std::int16_t slot = 0;
    pAgregarSerie(i, slot);
    // `pAgregarSerie` reports through `slot`, and −99 means that none was free. Leaving here keeps
    // the panel and the bookkeeping arrays untouched.
    if (slot == -99) return ResultadoFlujo::SinLugar;
    if (gGanchosGrafico.pBotonOpcionesGrafico) gGanchosGrafico.pBotonOpcionesGrafico(true);
    gPanelGrafico.habilitado[kBotonEditarGrafico] = true;
    // The chart is shown again (the series format dialog hides it while its list of
    // chart series is empty).
    gPanelGrafico.graficoOculto = false;
    // The slot may still carry the excluded flag from an earlier use, which would keep the new
    // series off the chart.
    MSChart1.serie(slot).excluida = false;
    // Both directions are recorded: the series as shown, which the test at the top relies on next
    // time, and the series number held by the slot.
    if (i <= gSerieEnGrafico.ultimo()) gSerieEnGrafico[i] = 1;
    if (slot <= gColumnaDeSerie.ultimo()) gColumnaDeSerie[slot] = i;
    if (gContadorGraficos < 2) pUbicarTituloYLeyenda();
    pSerieElegida(fCaptionSerie(i));
    pHabilitarBarraGrafico();
    if (gTablaVisible == 1) pLlenarTablaValores(i);
    return ResultadoFlujo::Agregada;
}

}  // namespace

ResultadoFlujo mnuGraficoFlujoVol_Click(int item, std::int16_t clase, bool esLinea, const std::string& nombre) {
    if (item < 1 || item > 8) return ResultadoFlujo::SinEsquema;
    gNumColumnasMedia = 1;
    // The stale notice at most once per opened case; the command goes on whatever
    // the answer.
    pVerificarFechasResultados(1, 0);
    if (gTipoEsquema.empty()) return ResultadoFlujo::SinEsquema;
    // From here on each way out has to switch the wait cursor off again.
    pCursor(true);
    if (!gPanelGrafico.visible) {
        if (gGanchosGrafico.pMostrarPanel) gGanchosGrafico.pMostrarPanel();
        gPanelGrafico.visible = true;
        pGraficoFlujos();
    } else if (gTipoGrafico != 1 || gCargaEnGrafico != gCargasTablas) {
        // Another kind, or flows taken from the store before it changed.
        pGraficoFlujos();
    }
    ResultadoFlujo r = ResultadoFlujo::SinColumna;
    // Without a flows chart (no results: its message was shown) nothing is looked for.
    if (gTipoGrafico != 1) {
        pCursor(false);
        pAvisarCambioGrafico(kCambioPanel);
        return r;
    }
    if (gNumSeriesDisp < gNumSeriesGrafico) gNumSeriesGrafico = static_cast<std::int16_t>(gNumSeriesDisp);
    // The arrays are brought to the current series counts with their contents kept, so series
    // already on the chart stay marked as shown.
    gSerieEnGrafico.redimPreservar(gNumSeriesDisp);
    gColumnaDeSerie.redimPreservar(gNumSeriesGrafico);
    const std::string buscada = fColumnaBuscadaFlujo(item, clase, esLinea, nombre);
    gSerieActual = 0;
    for (std::int32_t i = 1; i <= gNumSeriesDisp && i <= gNombresSeries.ultimo(); ++i) {
        // Compares the trimmed names exactly and stops at the first match. Elements whose tagged
        // names agree in the first 11 characters therefore lead to the same column.
        if (fRecortar(gNombresSeries[i]) != buscada) continue;
        r = pMostrarSerieFlujo(static_cast<std::int16_t>(i));
        break;
    }
    // A full chart gives `SinLugar`, not `SinColumna`, so it does not get this message as well.
    if (r == ResultadoFlujo::SinColumna)
        pMensaje(fMensajeSinColumnaFlujo(), Botones::Aceptar, Icono::Informacion, fTexto(1351));
    pCursor(false);
    pAvisarCambioGrafico(kCambioPanel);
    return r;
}

}  // namespace velk
