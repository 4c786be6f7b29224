/*
 * Turns the choices of the axes page into changes of the chart model and of the shown window. The
 * setters work on the axis held in `gEjeElegido`, so the axis must be chosen before a pen, grid or
 * scale routine is called. Most of them change the model first and then send one style and layout
 * notice. Typed scale fields take a longer path: the text is read by the field's own rule, then
 * either applied or refused with the value in force handed back. Years typed on the X axis go
 * through the window routine, which refills the chart.
 */
#include "core/charts/formato_ejes.h"

#include "core/base/numero_tecleado.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/base/campo_entero.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/formato_series.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/runs/resultados.h"

namespace velk {

namespace {

// Used as a divisor, so it answers at least 1 even while no periods per year are set.
std::int32_t fPeriodos() { return gPeriodosAnio > 0 ? gPeriodosAnio : 1; }

// The last end year the window may take: the horizon, within the table's periods.
std::int32_t fUltimoAnio() {
    std::int32_t n = std::max<std::int32_t>(0, gNumAnios);
    // Whole years only: with a horizon of 10 years, 12 periods a year and 100 periods in the
    // table, the last end year is 8. With no periods in the table the horizon alone decides.
    if (gNumPeriodosTabla > 0) n = std::min<std::int32_t>(n, gNumPeriodosTabla / fPeriodos());
    return n;
}

void pAvisar() { pAvisarCambioGrafico(kCambioEstilo | kCambioDiseno); }

// The shown window from the first (campo 0) or the end year (campo 1), a whole year
// its field took.
CamposEscala fAplicarVentana(int campo, std::int32_t v) {
    CamposEscala r;
    const auto pRechazar = [&](const MensajeCampo& mensaje) {
        // Only the field just typed gets its old year back; the other was not touched. The window
        // globals are still unchanged here, so they hold the years in force.
        r[static_cast<std::size_t>(campo)] = fFormaGeneral(campo == 0 ? gAnioInicialGrafico : gAnioFinalGrafico);
        r.mensaje = mensaje;
        return r;
    };
    const std::int32_t ultimo = fUltimoAnio();
    std::int32_t a = gAnioInicialGrafico;
    std::int32_t b = gAnioFinalGrafico;
    if (campo == 0) {
        a = v;
        // A corrected year is also written to `r`, so that the field shows what was used. With 8
        // as the last year, a typed first year of 12 becomes 0, and a typed end year of 12 becomes
        // 8.
        if (a > ultimo) {
            a = 0;
            r[0] = "0";
        }
    } else {
        b = v;
        if (b > ultimo) {
            b = ultimo;
            r[1] = fFormaConSigno(ultimo);
        }
    }
    // A window of no year: refused, the years in force stay.
    if (b <= a) {
        // Takes back a correction noted above, since nothing is applied. Example: with the window
        // 3 to 8, a first year of 8 is refused with text 2831 naming year 8, and the field returns
        // to 3.
        r[0].reset();
        r[1].reset();
        MensajeCampo m{campo == 0 ? 2831 : 2830};
        m.numero = campo == 0 ? b : a;
        return pRechazar(m);
    }
    // The wait cursor is an optional hook of the windows; without one the window is set all the
    // same.
    const auto& cursor = gGanchosGrafico.pCursorEspera;
    if (cursor) cursor(true);
    pFijarVentanaGrafico(a, b);
    if (cursor) cursor(false);
    return r;
}

}  // namespace

void pElegirEje(int posicion) { gEjeElegido = static_cast<std::int16_t>(std::clamp(posicion, 0, 2)); }

// The clamp keeps the index inside the three axes whatever `gEjeElegido` holds.
EjeGrafico& fEjeElegidoGrafico() { return MSChart1.ejes[std::clamp<long>(gEjeElegido, 0, 2)]; }

void pAnchoPlumaEje(int indice, int posicion) {
    auto& e = fEjeElegidoGrafico();
    const std::int32_t ancho = fAnchoDePosicion(posicion);
    if (indice == 3) e.anchoPlumaEje = ancho;
    else if (indice == 5) e.anchoPlumaMayor = ancho;
    else if (indice == 7) e.anchoPlumaMenor = ancho;
    else return;
    pAvisar();
}

void pColorPlumaEje(int indice, std::int32_t color) {
    auto& e = fEjeElegidoGrafico();
    const ColorGrafico c = fColorDeValor(color);
    if (indice == 4) e.plumaEje = c;
    else if (indice == 6) e.plumaMayor = c;
    else if (indice == 8) e.plumaMenor = c;
    else return;
    pAvisar();
}

int fPosicionPlumaEje(int indice) {
    const auto& e = fEjeElegidoGrafico();
    if (indice == 3) return fPosicionDeAncho(e.anchoPlumaEje);
    if (indice == 5) return fPosicionDeAncho(e.anchoPlumaMayor);
    // Every index other than 3 and 5 is answered with the minor grid pen.
    return fPosicionDeAncho(e.anchoPlumaMenor);
}

std::int32_t fColorPlumaEje(int indice) {
    const auto& e = fEjeElegidoGrafico();
    if (indice == 4) return fValorColor(e.plumaEje);
    if (indice == 6) return fValorColor(e.plumaMayor);
    return fValorColor(e.plumaMenor);
}

void pMostrarEscalaEje(bool mostrar) {
    fEjeElegidoGrafico().escalaOculta = !mostrar;
    pAvisar();
}

void pEscalaAutomaticaEje(bool automatica) {
    auto& e = fEjeElegidoGrafico();
    // One check box serves both kinds of scale, so the category scale and the value scale are
    // switched together.
    e.categoriasAutomatica = automatica;
    e.escalaValores.automatica = automatica;
    pAvisar();
}

void pMostrarMarcasEje(bool mostrar) {
    auto& e = fEjeElegidoGrafico();
    e.estiloMarca = mostrar ? 3 : 0;
    // The shift is relative: showing adds the tick length to the lower edge and hiding takes the
    // same length off, so the two cancel out while `largoMarca` stays the same.
    MSChart1.rectanguloTrazado.abajo += mostrar ? e.largoMarca : -e.largoMarca;
    pAvisar();
}

void pRejillaMayorEje(bool mostrar) {
    fEjeElegidoGrafico().estiloPlumaMayor = mostrar ? 1 : 0;
    pAvisar();
}

void pRejillaMenorEje(bool mostrar) {
    fEjeElegidoGrafico().estiloPlumaMenor = mostrar ? 1 : 0;
    pAvisar();
}

void pTituloEjeX(bool mostrar) {
    MSChart1.ejes[0].titulo.visible = mostrar;
    pAvisar();
}

CampoNumero fCampoEscala(int campo) {
    // The rule depends on the chosen axis: fields 0 and 1 are whole years on X but decimal bounds
    // on the Y axes, while fields 2 and 3 are counts on every axis.
    if (campo >= 2 || gEjeElegido == 0) return fCampoEntero16(0);
    return fCampoDecimal(-1, true);
}

std::array<std::string, 4> fTextosEscala() {
    const auto& e = fEjeElegidoGrafico();
    std::array<std::string, 4> t;
    if (gEjeElegido == 0) {
        // Steps turned into years: step 24 with 12 periods a year shows 2. The division is in
        // floating point, so a start inside a year shows its fraction.
        t[0] = fFormaGeneral(static_cast<double>(gPasoInicialGrafico) / fPeriodos());
        t[1] = fFormaGeneral(gAnioFinalGrafico);
    } else {
        t[0] = fFormaGeneral(e.escalaValores.minimo);
        t[1] = fFormaGeneral(e.escalaValores.maximo);
    }
    t[2] = fFormaGeneral(e.escalaValores.divisionMayor);
    t[3] = fFormaGeneral(e.escalaValores.divisionMenor);
    return t;
}

namespace {

CamposEscala fAplicarCampoEscalaSinMensaje(int campo, const std::string& texto) {
    CamposEscala r;
    if (campo < 0 || campo > 3) return r;
    auto& e = fEjeElegidoGrafico();
    auto& v = e.escalaValores;
    // Read by the field the box reads it by: a text it refuses changes nothing, the
    // field showing the value in force again.
    const CampoNumero campoNumero = fCampoEscala(campo);
    const auto leido = campoNumero.fLeer(texto);
    if (!leido) {
        // The X years come from the window's year globals and not from `fTextosEscala`, whose
        // first year can carry a fraction that this field would not take back.
        const std::string enVigor = gEjeElegido == 0 && campo <= 1
                                        ? fFormaGeneral(campo == 0 ? gAnioInicialGrafico : gAnioFinalGrafico)
                                        : fTextosEscala()[static_cast<std::size_t>(campo)];
        r[static_cast<std::size_t>(campo)] = enVigor;
        r.mensaje = fMensajeRechazo(campoNumero, texto);
        return r;
    }
    const double x = leido->valor;
    switch (campo) {
        case 0:
        case 1:
            // Returns without the notice below, because setting the window refills the chart
            // itself.
            if (gEjeElegido == 0) return fAplicarVentana(campo, static_cast<std::int32_t>(x));
            // Taken as typed, a negative bound too: a minimum above the maximum
            // reaches the chart, which draws such a scale with ticks of its own.
            (campo == 0 ? v.minimo : v.maximo) = x;
            break;
        case 2:
        case 3: {
            // Taken as typed; with no divisions the chart picks its own
            // (`fDivisionesMayoresDibujadas`).
            const auto n = static_cast<std::int16_t>(x);
            // A typed count switches the automatic value scale off, and is stored for the value
            // scale and the category scale alike.
            v.automatica = false;
            if (campo == 2) {
                v.divisionMayor = n;
                e.escalaCategorias.divisionesPorRotulo = n;
            } else {
                v.divisionMenor = n;
                e.escalaCategorias.divisionesPorMarca = n;
            }
            break;
        }
    }
    pAvisar();
    return r;
}

}  // namespace

CamposEscala fAplicarCampoEscala(int campo, const std::string& texto, bool mostrar) {
    // The field is settled before the message is shown, and the message stays in the result, so a
    // caller passing `mostrar` false can still show it.
    CamposEscala r = fAplicarCampoEscalaSinMensaje(campo, texto);
    if (r.mensaje && mostrar) pMostrarMensajeCampo(*r.mensaje);
    return r;
}

void pModoEtiquetasX(int modo) {
    if (gEjeElegido != 0 || modo < 0 || modo > 7) return;
    gModoEtiquetaX = static_cast<std::int16_t>(modo);
    // Modes 0 to 2 label by year alone, 3 to 7 with month parts. Mode 5, for example, gives
    // `gEtiquetaMensual` 1, `gPalabraAnio` 0 and `gModoEtiquetaMes` 3; a year mode leaves the last
    // month mode as it was.
    gEtiquetaMensual = modo >= 3 ? 1 : 0;
    gPalabraAnio = modo == 2 ? 1 : 0;
    if (modo >= 3) gModoEtiquetaMes = static_cast<std::int16_t>(modo - 2);
    // Under annual totals a year label mode also puts the X categories back on automatic.
    if (gGraficoTotalesAnuales != 0 && modo <= 2) MSChart1.ejes[0].categoriasAutomatica = true;
    // Flags in the -1 / 0 manner: the word goes with mode 2 only, numbered years with modes 0 and
    // 3.
    const std::int16_t palabra = modo == 2 ? -1 : 0;
    const std::int16_t numerar = modo == 0 || modo == 3 ? -1 : 0;
    pCrearEtiquetasTiempo(palabra, numerar);
    pAvisar();
}

}  // namespace velk
