#include "core/charts/tipos_grafico.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/configurar_grafico.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/runs/fechas.h"
#include "core/runs/resultados.h"
#include "core/runs/riesgo.h"

namespace velk {

namespace {

struct TipoResultado {
    std::int16_t tabla;       // result table
    std::int16_t tipo;        // gTipoGrafico
    long entrada;             // entry of gArchivosPrn
    std::int16_t config;      // gTipoConfigGrafico
    int mensaje;              // missing results
    std::int16_t verificar;   // stale-results kind
};

constexpr TipoResultado kFlujos{1, 1, 30, 1, 1491, 1};
constexpr TipoResultado kEconomico{2, 2, 1, 2, 1490, 2};
constexpr TipoResultado kEconomicoVM{4, 3, 29, 4, 1490, 3};
constexpr TipoResultado kValorRecurso{3, 4, 2, 3, 1492, 4};

void pAviso(int texto) { pMensaje(fTexto(texto), Botones::Aceptar, Icono::Informacion, fTexto(1351)); }

void pEntrada(const TipoResultado& k) {
    if (k.tipo == 1) {
        if (gResultadosCargados == 0) pCargarResultados(0);
        else if (gTipoGrafico == 1 && gCargaEnGrafico == gCargasTablas) return;
    }
    if (gArchivosPrn[k.entrada].empty()) {
        pAviso(k.mensaje);
        return;
    }
    std::int32_t periodos = 0, columnas = 0;
    Arreglo<std::string> nombres;
    Matriz<double> valores;
    pCopiarTablaResultados(k.tabla, periodos, columnas, nombres, valores);
    // A table that was not loaded changes nothing.
    if (periodos <= 0 || columnas <= 0) {
        pAviso(k.mensaje);
        return;
    }
    // The new kind keeps the length of the window shown before (a risk chart's
    // window is one step longer than its step count) and its first step; its rows
    // are sized to its table and shrink to the window when a series is added.
    const std::int32_t largo = gTipoGrafico == 5 ? gNumPasosGrafico + 1 : gNumPasosGrafico;
    gTipoGrafico = k.tipo;
    gTipoGraficoRiesgo = 0;
    gNumPasosGrafico = periodos;
    gNumSeriesDisp = columnas;
    gNombresSeries = std::move(nombres);
    gValoresSeries = std::move(valores);
    gCargaEnGrafico = gCargasTablas;
    gSerieEnGrafico.redim(columnas);
    pCargarDatosGrafico(0, -1);
    if (largo != 0) gNumPasosGrafico = largo;
    gTipoConfigGrafico = k.config;
    pConfigurarGraficoResultados();
    pModoLineas();
    gNumSeriesUsadas = 0;
    if (k.tipo != 1) {
        pSerieElegida(fTexto(968));
        gPanelGrafico.habilitado[kBotonVerTabla] = true;
    }
    pAvisarCambioGrafico(kCambioTodo);
}

void pCursor(bool espera) {
    if (gGanchosGrafico.pCursorEspera) gGanchosGrafico.pCursorEspera(espera);
}

void pLimpiarSeriesEnGrafico() {
    for (long i = 1; i <= gNumSeriesDisp && i <= gSerieEnGrafico.ultimo(); ++i) gSerieEnGrafico[i] = 0;
}

// The check mark follows the kind shown.
void pMarcarTipo() {
    gPanelGrafico.marcaTipo = gTipoGrafico >= 1 && gTipoGrafico <= 5 ? gTipoGrafico : std::int16_t{0};
}

void pComando(const TipoResultado& k, void (*entrada)()) {
    pVerificarFechasResultados(k.verificar, 1);
    if (gTipoEsquema.empty() || gExito == 0) return;
    if (k.tipo == 1) pLimpiarSeriesEnGrafico();
    if (gGanchosGrafico.pHerramientaSeleccion) gGanchosGrafico.pHerramientaSeleccion();
    pCursor(true);
    if (gResultadosCargados == 0) pCargarResultados(0);
    if (gTablaVisible == 1) pDesactivarGrilla();
    gElemElegido.clear();
    gNumColumnasMedia = 1;
    if (!gPanelGrafico.visible) {
        if (gGanchosGrafico.pMostrarPanel) gGanchosGrafico.pMostrarPanel();
        gPanelGrafico.visible = true;
        entrada();
        if (k.tipo == 1) gPanelGrafico.habilitado[kBotonVerTabla] = true;
    } else if (gTipoGrafico != k.tipo || gCargaEnGrafico != gCargasTablas) {
        // Another kind, or the store changed since the chart took it (the
        // all-results table rebuilt): the chart takes the table again.
        entrada();
    }
    if (gGanchosGrafico.pBotonOpcionesGrafico) gGanchosGrafico.pBotonOpcionesGrafico(true);
    gPanelGrafico.habilitado[kBotonEditarGrafico] = true;
    pMarcarTipo();
    if (gGanchosGrafico.pMostrarGraOpciones) gGanchosGrafico.pMostrarGraOpciones();
    pCursor(false);
    pAvisarCambioGrafico(kCambioPanel);
}

}  // namespace

void pGraficoFlujos() { pEntrada(kFlujos); }
namespace {

// A series the chart shows, by its name and by how many columns before it bear
// that name.
struct SerieMostrada {
    std::string nombre;
    int anteriores = 0;
};

// The last column of the table's own series (the sums and the mean follow).
std::int32_t fUltimaColumnaPropia() { return gNumSeriesDisp - gNumSeriesExtra; }

std::string fNombreColumna(std::int32_t k) {
    return k >= 1 && k <= gNombresSeries.ultimo() ? fRecortar(gNombresSeries[k]) : std::string();
}

// The table's own series in the ordinary slots of the chart, slot by slot.
std::vector<SerieMostrada> fSeriesMostradas() {
    std::vector<SerieMostrada> r;
    for (long s = 1; s <= gNumSeriesGrafico - gNumSeriesExtra && s <= gColumnaEnSlot.ultimo(); ++s) {
        const std::int32_t k = gColumnaEnSlot[s];
        if (k < 1 || k > fUltimaColumnaPropia() || MSChart1.serie(static_cast<std::int32_t>(s)).excluida) continue;
        SerieMostrada m{fNombreColumna(k), 0};
        for (std::int32_t i = 1; i < k; ++i)
            if (fNombreColumna(i) == m.nombre) ++m.anteriores;
        r.push_back(std::move(m));
    }
    return r;
}

// Puts back into the chart the series of `mostradas` the table now taken still
// has, each as the column of its name that it was.
void pReponerSeries(const std::vector<SerieMostrada>& mostradas) {
    std::int16_t ultima = 0;
    for (const SerieMostrada& m : mostradas) {
        std::int32_t k = 0;
        for (std::int32_t i = 1, vistas = 0; i <= fUltimaColumnaPropia() && k == 0; ++i)
            if (fNombreColumna(i) == m.nombre && vistas++ == m.anteriores) k = i;
        if (k == 0 || m.nombre.empty()) continue;
        std::int16_t slot = 0;
        pAgregarSerie(static_cast<std::int16_t>(k), slot);
        if (slot < 1) break;
        MSChart1.serie(slot).excluida = false;
        if (k <= gSerieEnGrafico.ultimo()) gSerieEnGrafico[k] = 1;
        if (slot <= gColumnaDeSerie.ultimo()) gColumnaDeSerie[slot] = static_cast<std::int16_t>(k);
        ultima = static_cast<std::int16_t>(k);
    }
    if (ultima == 0) return;
    gSerieActual = ultima;
    gPanelGrafico.graficoOculto = false;
    if (gContadorGraficos < 2) pUbicarTituloYLeyenda();
    pSerieElegida(fCaptionSerie(ultima));
    pHabilitarBarraGrafico();
}

}  // namespace

bool pSeguirTablaResultados() {
    if (gCargaEnGrafico == gCargasTablas) return false;
    for (const TipoResultado* k : {&kFlujos, &kEconomico, &kEconomicoVM, &kValorRecurso}) {
        if (gTipoGrafico != k->tipo) continue;
        const std::vector<SerieMostrada> mostradas = fSeriesMostradas();
        if (gTablaVisible == 1) pDesactivarGrilla();
        if (k->tipo == 1) pLimpiarSeriesEnGrafico();
        gElemElegido.clear();
        pEntrada(*k);
        // A new chart of the table now in the store, with the series of the old one
        // that it still has.
        if (gCargaEnGrafico == gCargasTablas) pReponerSeries(mostradas);
        return true;
    }
    return false;
}
void pGraficoEconomico() { pEntrada(kEconomico); }
void pGraficoEconomicoVM() { pEntrada(kEconomicoVM); }
void pGraficoValorRecurso() { pEntrada(kValorRecurso); }

void mnuResGraficosFlu_Click() { pComando(kFlujos, pGraficoFlujos); }
void mnuResGraficosEco_Click() { pComando(kEconomico, pGraficoEconomico); }
void mnuResGraficosPVM_Click() { pComando(kEconomicoVM, pGraficoEconomicoVM); }
void mnuResGraficosVM_Click() { pComando(kValorRecurso, pGraficoValorRecurso); }

void pMenuGraficar(const std::string& clave) {
    struct Resultado {
        const char* clave;
        std::int16_t tipo;
        void (*comando)();
    };
    static constexpr Resultado kResultados[] = {
        {"Flujos", 1, mnuResGraficosFlu_Click},
        {"Economicos", 2, mnuResGraficosEco_Click},
        {"EconomicosVM", 3, mnuResGraficosPVM_Click},
        {"ValorRecurso", 4, mnuResGraficosVM_Click},
    };
    static constexpr const char* kRiesgos[] = {"EstadoUsos", "ProbUsos", "EstadoEmb", "ProbEmb"};
    auto& p = gPanelGrafico;
    pCursor(true);
    for (const auto& r : kResultados) {
        if (clave != r.clave) continue;
        p.sumaVisible = true;
        p.seleccionarTodosHabilitado = false;
        p.utilidadesHabilitado = true;
        if (gTipoEsquema.empty() && gResultadosCargados == 0) pCargarResultados(0);
        if (gTablaVisible == 1) pDesactivarGrilla();
        gElemElegido.clear();
        gNumColumnasMedia = 1;
        // The kind shown is taken again when the store changed since it took its
        // table (the all-results table rebuilt).
        if (gTipoGrafico != r.tipo || gCargaEnGrafico != gCargasTablas) r.comando();
        // Only a kind that is shown counts as chosen.
        if (gExito == 1 && gTipoGrafico == r.tipo) {
            if (gGanchosGrafico.pMostrarGraOpciones) gGanchosGrafico.pMostrarGraOpciones();
            if (r.tipo == 1) pLimpiarSeriesEnGrafico();
        }
        pMarcarTipo();
    }
    for (std::int16_t r = 1; r <= 4; ++r) {
        if (clave != kRiesgos[r - 1]) continue;
        p.sumaVisible = false;
        p.seleccionarTodosHabilitado = true;
        p.utilidadesHabilitado = false;
        if (gTablaVisible == 1) pDesactivarGrilla();
        gElemElegido.clear();
        gTipoGraficoRiesgo = r;
        const std::int16_t antes = gTipoGrafico;
        gTipoGrafico = 5;
        // A risk chart not drawn leaves the kind shown as it was.
        if (!gGanchosGrafico.pGraficoRiesgo || !gGanchosGrafico.pGraficoRiesgo()) gTipoGrafico = antes;
    }
    pCursor(false);
    pAvisarCambioGrafico(kCambioPanel);
}

}  // namespace velk
