/*
 * Turns what the series page asks for into writes on one series of `MSChart1`. The simple setters
 * pass a lambda to `pEnSerieElegida`, which checks that a slot is chosen, hands over its series
 * and reports a style change. `pOpcionSerie` does that check itself, because an option can also
 * touch the secondary axis scale and the chart panel and so reports more kinds of change. The
 * position helpers are plain arithmetic and keep no state.
 */
#include "core/charts/formato_series.h"

#include <algorithm>
#include <cmath>

#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"

namespace velk {

namespace {

// Upper end of the clamp in `fPosicionDeAncho`; position 6 stands for 90 twips.
constexpr int kUltimaPosicionAncho = 6;

// Applies `cambio` to the chosen slot and tells the listeners; nothing without a slot.
template <typename F>
void pEnSerieElegida(F&& cambio) {
    if (!fHaySlotElegido()) return;
    cambio(fSerieElegidaGrafico());
    pAvisarCambioGrafico(kCambioEstilo);
}

// The model stores the opposite sense, a hidden flag, so `visible` is negated here.
void pEscalaEjeSecundario(bool visible) { MSChart1.ejes[2].escalaOculta = !visible; }

bool fAlgunaEnEjeSecundario() {
    // Stops one column short of the end, so with one column or none the answer is false.
    for (std::int32_t k = 1; k <= MSChart1.columnas() - 1; ++k)
        if (MSChart1.serie(k).ejeSecundario) return true;
    return false;
}

// After a slot was taken out or brought back: no shown slot hides the chart and the
// value table, exactly one shows the chart again.
void pVisibilidadTrasSacar() {
    int mostradas = 0;
    // Counts over the chart's slots, not over `columnas()`. With two or more still shown, the
    // panel flag is left as it is.
    for (std::int32_t k = 1; k <= gNumSeriesGrafico; ++k)
        if (!MSChart1.serie(k).excluida) ++mostradas;
    if (mostradas == 0) {
        gPanelGrafico.graficoOculto = true;
    } else if (mostradas == 1) {
        gPanelGrafico.graficoOculto = false;
        if (gContadorGraficos < 2) pUbicarTituloYLeyenda();
    }
}

}  // namespace

std::int16_t fEstiloLineaDePosicion(int posicion) { return static_cast<std::int16_t>(posicion + 1); }

std::int32_t fAnchoDePosicion(int posicion) { return 15 * posicion; }

int fPosicionDeAncho(std::int32_t ancho) {
    // Rounds to the nearest step before clamping: 50 twips give 3.33 and so position 3, 100 give
    // 6.67, rounded to 7 and clamped to 6. A negative width ends at 0.
    const long p = std::lround(static_cast<double>(ancho) / 15.0);
    return static_cast<int>(std::clamp<long>(p, 0, kUltimaPosicionAncho));
}

bool fMarcadorConRelleno(int posicion) { return posicion >= 5 && posicion <= 9; }

std::int16_t fEstiloMarcadorDePosicion(int posicion, bool relleno) {
    // Position 5 gives 4 as an outline and 9 when filled. Position 3 has no filled form, so it
    // gives 2 whatever `relleno` says, and position 0 gives −1.
    if (relleno && fMarcadorConRelleno(posicion)) return static_cast<std::int16_t>(posicion + 4);
    return static_cast<std::int16_t>(posicion - 1);
}

std::int32_t fTamanoMarcadorDePosicion(int posicion) { return 30 * posicion; }

bool fHaySlotElegido() { return gSerieElegida >= 1 && gSerieElegida <= gNumSeriesGrafico; }

SerieGrafico& fSerieElegidaGrafico() { return MSChart1.serie(gSerieElegida); }

std::int32_t fColorSerie(const SerieGrafico& s) {
    return fValorColor(MSChart1.tipo != kTipoLineas2D ? s.relleno : s.pluma.color);
}

std::int32_t fColorMarcadorSerie(const SerieGrafico& s) {
    return fValorColor(MSChart1.tipo == kTipoLineas2D ? s.marcador.pluma.color : s.pluma.color);
}

void pMostrarLineaSerie(bool mostrar) {
    pEnSerieElegida([&](SerieGrafico& s) { s.mostrarLinea = mostrar; });
}

void pEstiloLineaSerie(int posicion) {
    pEnSerieElegida([&](SerieGrafico& s) { s.pluma.estilo = fEstiloLineaDePosicion(posicion); });
}

void pAnchoLineaSerie(int posicion) {
    pEnSerieElegida([&](SerieGrafico& s) { s.pluma.ancho = fAnchoDePosicion(posicion); });
}

void pColorLineaSerie(std::int32_t color) {
    pEnSerieElegida([&](SerieGrafico& s) {
        // Writes the same field that `fColorSerie` reads for the current chart type; keep the two
        // in step, or the dialog would show a colour other than the one just set.
        if (MSChart1.tipo == kTipoLineas2D) s.pluma.color = fColorDeValor(color);
        else s.relleno = fColorDeValor(color);
    });
}

void pMostrarMarcadorSerie(bool mostrar, int posicion) {
    pEnSerieElegida([&](SerieGrafico& s) {
        // Hiding the markers leaves the stored style alone; showing them sets the outline style of
        // the position, so position 5 gives 4.
        if (mostrar) s.marcador.estilo = static_cast<std::int16_t>(posicion - 1);
        s.mostrarMarcadores = mostrar;
    });
}

void pEstiloMarcadorSerie(int posicion, bool relleno) {
    pEnSerieElegida([&](SerieGrafico& s) {
        s.marcador.estilo = fEstiloMarcadorDePosicion(posicion, relleno);
        s.marcador.pluma.ancho = 0;
    });
}

void pTamanoMarcadorSerie(int posicion) {
    pEnSerieElegida([&](SerieGrafico& s) {
        s.marcador.tamano = fTamanoMarcadorDePosicion(posicion);
        // Position 0 means size 0, and the marker is also flagged invisible; any other position
        // makes it visible again.
        s.marcador.visible = posicion != 0;
        s.marcador.pluma.ancho = 0;
    });
}

void pColorMarcadorSerie(std::int32_t color) {
    pEnSerieElegida([&](SerieGrafico& s) {
        s.marcador.relleno = fColorDeValor(color);
        // Fill and outline take the same colour, so a filled marker shows no border of another
        // colour.
        s.marcador.pluma.color = fColorDeValor(color);
        s.marcadorAutomatico = false;
    });
}

void pRellenoMarcadorSerie(bool relleno, int posicion) {
    pEnSerieElegida([&](SerieGrafico& s) {
        if (relleno) {
            // The offset is applied without asking `fMarcadorConRelleno`, so the caller must pass
            // a position from 5 to 9 when `relleno` is true: 5 becomes style 9, and 4 when the
            // fill is taken off.
            s.marcador.estilo = static_cast<std::int16_t>(posicion + 4);
            s.marcador.relleno = s.marcador.pluma.color;
        } else {
            s.marcador.estilo = static_cast<std::int16_t>(posicion - 1);
        }
    });
}

void pReponerMarcadoresSerie() {
    pEnSerieElegida([](SerieGrafico& s) { s.marcador.tamano = 100; });
}

bool fOtrasEnEjeSecundario(std::int32_t slot) {
    for (std::int32_t k = 1; k <= MSChart1.columnas() - 1; ++k)
        if (k != slot && MSChart1.serie(k).ejeSecundario) return true;
    return false;
}

void pOpcionSerie(int opcion, bool marcada) {
    if (!fHaySlotElegido()) return;
    const std::int32_t slot = gSerieElegida;
    SerieGrafico& s = fSerieElegidaGrafico();
    switch (opcion) {
        case 0:
            // The flag is stored before the scan below, so `fAlgunaEnEjeSecundario` already sees
            // this slot's new state.
            s.ejeSecundario = marcada;
            if (marcada) pEscalaEjeSecundario(true);
            else if (!fAlgunaEnEjeSecundario()) pEscalaEjeSecundario(false);
            break;
        case 1:
            s.oculta = marcada;
            if (marcada) {
                // Hiding a series does not clear its `ejeSecundario` flag, so the scan has to skip
                // this slot; otherwise the series would keep its own scale visible.
                if (!fOtrasEnEjeSecundario(slot)) pEscalaEjeSecundario(false);
            } else if (!s.excluida && s.ejeSecundario) {
                pEscalaEjeSecundario(true);
            }
            break;
        case 2:
            s.excluida = marcada;
            if (marcada) {
                if (!fOtrasEnEjeSecundario(slot)) pEscalaEjeSecundario(false);
            } else if (!s.oculta && s.ejeSecundario) {
                pEscalaEjeSecundario(true);
            }
            // Must follow the write to `excluida`, since it counts the slots that are still shown.
            pVisibilidadTrasSacar();
            break;
        case 3:
            s.mostrarMarcadores = !marcada;
            break;
        default:
            // An unknown option changes nothing, so the listeners are not told either.
            return;
    }
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel | kCambioTabla);
}

}  // namespace velk
