/*
 * Fills MSChart1 with the shown window of the results: one column per slot, and one row per step
 * or, under annual totals, per whole year. gColumnaEnSlot says which table column each slot shows;
 * pAgregarSerie and pQuitarSerie keep it, and pCargarDatosGrafico refills the cells from it. Its
 * call with nuevo at 0 sizes the slots, so it comes before series are added. The window is held in
 * years, which pRecalcularVentanaGrafico turns into a first step and a step count before
 * reloading. Changes are announced through pAvisarCambioGrafico once the model is written.
 */
#include "core/charts/datos_grafico.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/ventana_anual.h"
#include "core/runs/resultados.h"

namespace velk {

namespace {

// Declared ahead because pEscribirRotulos uses it before its definition further down.
std::string fEtiquetaDe(const Arreglo<std::string>& t, std::int32_t paso);

// Never below 1, since the year and step conversions divide by it.
std::int32_t fPeriodos() { return gPeriodosAnio > 0 ? gPeriodosAnio : 1; }

std::string fStr(std::int64_t n) { return fFormaConSigno(n); }

// A slot beyond the colour table keeps the colours it has.
void pColorDefectoSlot(SerieGrafico& s, long k) {
    if (k < 1 || k > gColoresSeries.ultimo2()) return;
    const ColorGrafico c{gColoresSeries(1, k), gColoresSeries(2, k), gColoresSeries(3, k)};
    s.pluma.color = c;
    s.relleno = c;
    s.marcador.relleno = c;
    s.marcador.pluma.color = c;
}

// Writes column k for the shown window, rows 1..filas: by period, or each row the
// sum of one whole year under annual totals.
void pEscribirColumna(std::int32_t k, const FuentePaso& fuente, std::int32_t filas) {
    for (std::int32_t r = 1; r <= filas; ++r) MSChart1.pDato(r, k, fValorFilaVentana(fuente, r));
}

void pEscribirColumna(std::int32_t k, std::int32_t a, std::int32_t filas) {
    for (std::int32_t r = 1; r <= filas; ++r) MSChart1.pDato(r, k, fValorSerieFila(a, r));
}

// The marginal value of "v.m. ele", within the periods of table 4.
std::optional<double> fValorVmEle(std::int64_t paso) {
    // A step must lie within both the periods counted for the table and the rows it really has. A
    // step outside them, a column not chosen (0) and a NaN cell all give no value rather than a
    // number.
    const auto& v = gValoresRes[4];
    const std::int32_t j = gColumnaResVmEle;
    if (j < 1 || j > v.ultimo2() || paso < 1 || paso > gNumPeriodosRes[4] || paso > v.ultimo1()) return std::nullopt;
    const double x = v(static_cast<long>(paso), j);
    if (std::isnan(x)) return std::nullopt;
    return x;
}

void pEscribirRotulos() {
    const auto& t = fEtiquetasConMes() ? gEtiquetasMes : gEtiquetasAnio;
    for (std::int32_t r = 1; r <= MSChart1.filas(); ++r) MSChart1.pRotuloFila(r, fEtiquetaDe(t, fPasoDeFila(r)));
}

}  // namespace

std::int32_t fFilasVentana() {
    // A last part of a year gets no row: 30 steps at 12 periods a year give 2 rows.
    const std::int32_t n = std::max<std::int32_t>(0, gNumPasosGrafico);
    // Under annual totals only whole years are shown.
    return gGraficoTotalesAnuales != 0 ? n / fPeriodos() : n;
}

// Gives the index into the label arrays, which count from the start of the table and not of the
// window. With a first step of 24 and 12 periods a year, row 1 is step 25, or year 3 under annual
// totals.
std::int32_t fPasoDeFila(std::int32_t fila) {
    if (gGraficoTotalesAnuales != 0) return gPasoInicialGrafico / fPeriodos() + fila;
    return gPasoInicialGrafico + fila;
}

bool fEtiquetasConMes() { return gEtiquetaMensual != 0; }

namespace {

// A step outside the labels gives an empty text, so a window that reaches past the labels built so
// far shows blank rows.
std::string fEtiquetaDe(const Arreglo<std::string>& t, std::int32_t paso) {
    if (paso < 0 || paso > t.ultimo()) return {};
    return t[paso];
}

}  // namespace

std::string fEtiquetaPaso(std::int32_t paso) {
    return fEtiquetaDe(fEtiquetasConMes() ? gEtiquetasMes : gEtiquetasAnio, paso);
}

// With nuevo at 0 it starts the chart afresh: slots sized, every series excluded and given its
// default colour, no cell written. Any other value keeps the slots and rewrites their cells for
// the current window. A non-zero reponerEtiquetas only lengthens the label arrays; their texts
// come from pCrearEtiquetasTiempo.
void pCargarDatosGrafico(std::int16_t nuevo, std::int16_t reponerEtiquetas) {
    auto& c = MSChart1;
    if (reponerEtiquetas != 0) {
        const long n = static_cast<long>(gPasoInicialGrafico) + gNumPasosGrafico + 1;
        if (gEtiquetasAnio.ultimo() < n) gEtiquetasAnio.redimPreservar(n);
        if (gEtiquetasMes.ultimo() < n) gEtiquetasMes.redimPreservar(n);
    }
    if (nuevo == 0) {
        // The last gNumSeriesExtra slots are those pAgregarSerie gives to the last columns of the
        // table; the ones before them take any other series.
        gNumSeriesGrafico = static_cast<std::int16_t>(gNumSeriesExtra + gNumSeriesSimultaneas);
        // One column more than the slots: the marginal value of "v.m. ele".
        c.pColumnas(gNumSeriesGrafico + 1);
        c.pFilas(gNumPasosGrafico);
        gColumnaEnSlot.redim(gNumSeriesGrafico);
        gColumnaDeSerie.redim(gNumSeriesGrafico);
        gPasoVmEle = 0;
        gColumnaResVmEle = 0;
        c.ejes[2].escalaOculta = true;
        for (std::int32_t k = 1; k <= c.columnas(); ++k) {
            auto& s = c.serie(k);
            s.excluida = true;
            s.estiloRelleno = 1;
            pColorDefectoSlot(s, k);
        }
    } else {
        const std::int32_t filas = fFilasVentana();
        c.pFilas(filas);
        // An empty slot is passed over, except the last one, which is written whatever it holds,
        // so column 0 can reach pEscribirColumna.
        for (std::int32_t k = 1; k <= gNumSeriesGrafico && k <= gColumnaEnSlot.ultimo(); ++k)
            if (gColumnaEnSlot[k] > 0 || k == gNumSeriesGrafico) pEscribirColumna(k, gColumnaEnSlot[k], filas);
        const std::int32_t vm = gNumSeriesGrafico + 1;
        if (gColumnaResVmEle > 0 && !c.serie(vm).excluida) pEscribirColumna(vm, FuentePaso(fValorVmEle), filas);
    }
    pEscribirRotulos();
    pAvisarCambioGrafico(kCambioDatos | kCambioEstilo);
}

void pRellenarColumnaGrafico(std::int32_t columna, std::int32_t serie) {
    // The column after the last slot is the marginal value's, and serie is not read for it. The
    // rows written stop at the shorter of chart and window, as this call does not resize the
    // chart.
    if (columna == gNumSeriesGrafico + 1) {
        pEscribirColumna(columna, FuentePaso(fValorVmEle), std::min(MSChart1.filas(), fFilasVentana()));
    } else {
        pEscribirColumna(columna, serie, std::min(MSChart1.filas(), fFilasVentana()));
    }
    pAvisarCambioGrafico(kCambioDatos);
}

// Puts a table column into a slot and returns that slot, or -99 when it is refused. On success the
// slot also becomes the chosen series and its cells are filled at once.
void pAgregarSerie(std::int16_t serie, std::int16_t& slot) {
    slot = 0;
    const std::int32_t a = serie;
    if (gNumSeriesUsadas < gNumSeriesGrafico) {
        // The last gNumSeriesExtra columns have fixed slots at the end. With 12 slots, 4 of them
        // extra, and 50 columns, column 50 goes to slot 12 and column 47 to slot 9, while column
        // 46 takes the first empty slot of 1 to 8.
        if (a > gNumSeriesDisp - gNumSeriesExtra) {
            slot = static_cast<std::int16_t>(gNumSeriesGrafico - (gNumSeriesDisp - a));
        } else {
            for (std::int16_t k = 1; k <= gNumSeriesGrafico - gNumSeriesExtra && k <= gColumnaEnSlot.ultimo(); ++k)
                if (gColumnaEnSlot[k] == 0) {
                    slot = k;
                    break;
                }
        }
    }
    if (slot < 1 || slot > gColumnaEnSlot.ultimo() || a < 1 || a > gNumSeriesDisp) {
        // The message is for a chart without room. A series number below 1 that did find an empty
        // slot is refused without it.
        if (slot == 0 || slot > gColumnaEnSlot.ultimo()) {
            pMensaje(fTexto(1607) + fStr(gNumSeriesGrafico - gNumSeriesExtra) + fTexto(1608) + "\r" + fTexto(1609),
                     Botones::Aceptar, Icono::Informacion, fTexto(1351));
        }
        slot = -99;
        return;
    }
    gColumnaEnSlot[slot] = serie;
    gSerieElegida = slot;
    ++gNumSeriesUsadas;
    auto& c = MSChart1;
    const std::string nombre = a <= gNombresSeries.ultimo() ? fRecortar(gNombresSeries[a]) : std::string();
    c.serie(slot).leyenda = nombre;
    c.pRotuloColumna(slot, nombre);
    if (gGraficoTotalesAnuales == 0 && gNumPasosGrafico < c.filas()) c.pFilas(gNumPasosGrafico);
    pEscribirColumna(slot, a, std::min(c.filas(), fFilasVentana()));
    pAvisarCambioGrafico(kCambioDatos | kCambioEstilo);
}

// The slot is written only when the series is found; a 0 passed in and still there means no slot
// held it, and nothing changes. The cells are not erased: the slot is marked empty for
// pAgregarSerie to use again, and its legend is cleared.
void pQuitarSerie(std::int16_t serie, std::int16_t& slot) {
    for (std::int16_t k = 1; k <= gNumSeriesGrafico && k <= gColumnaEnSlot.ultimo(); ++k)
        if (gColumnaEnSlot[k] == serie) {
            gColumnaEnSlot[k] = 0;
            slot = k;
            gSerieElegida = k;
            break;
        }
    if (slot == 0) return;
    if (serie >= 1 && serie <= gSerieEnGrafico.ultimo()) gSerieEnGrafico[serie] = 0;
    --gNumSeriesUsadas;
    MSChart1.serie(slot).leyenda.clear();
    pAvisarCambioGrafico(kCambioEstilo);
}

// Builds the label of every step from the start of the table to one past the window's end, for
// years and for periods. Entry 0 is the origin, before the first step. Only numerarAnios at
// exactly -1 numbers the years from 1; otherwise they count on from S, so entry 1 reads S + 1.
void pCrearEtiquetasTiempo(std::int16_t conPalabras, std::int16_t numerarAnios) {
    const std::int32_t P = fPeriodos();
    const std::int64_t S = static_cast<std::int64_t>(gAnioCalendario) * gAnioInicial;
    const std::string YP = conPalabras != 0 ? fTexto(58) + " " : std::string();
    const std::string MP = conPalabras != 0 ? " " + fTexto(59) + " " : std::string();
    const long fin = std::max<long>(1, static_cast<long>(gNumPasosGrafico) + gPasoInicialGrafico + 1);
    if (gEtiquetasAnio.ultimo() < fin) gEtiquetasAnio.redimPreservar(fin);
    if (gEtiquetasMes.ultimo() < fin) gEtiquetasMes.redimPreservar(fin);
    const bool numerar = numerarAnios == -1;
    gEtiquetasAnio[0] = numerar ? std::string(15, ' ') + "1" : std::string(16, ' ') + YP + fStr(S);
    gEtiquetasMes[0] = gModoEtiquetaMes == 2 ? MP + " O" : MP + "0";
    const auto nombreMes = [](std::int32_t m) {
        return m >= 0 && m <= gNombresMeses.ultimo() ? gNombresMeses[m] : std::string();
    };
    std::int64_t Y = 1;
    std::int32_t enAnio = 0;
    std::int32_t m = 0;
    // Under annual totals each entry is a year of its own, so the year advances at every entry
    // after the first.
    const std::int32_t finAnio = gGraficoTotalesAnuales != 0 ? 1 : P;
    for (long g = 1; g <= fin; ++g) {
        std::string anio;
        if (g == 1) anio = numerar ? fStr(1) : YP + fStr(S + 1);
        // Only the first entry of a year carries a year label: with 12 periods, entries 2 to 12
        // stay blank and entry 13 opens year 2.
        if (enAnio >= finAnio) {
            ++Y;
            anio = gTextoEtiquetaAnio + (numerar ? fStr(Y) : YP + fStr(S + Y));
            enAnio = 1;
        } else {
            ++enAnio;
        }
        gEtiquetasAnio[g] = anio;
        // The period number runs from 1 to P and starts again with the year: at 12 periods, entry
        // 12 has 12 and entry 13 has 1. Mode 1 does not use it and labels with the running step.
        if (gModoEtiquetaMes >= 2 && gModoEtiquetaMes <= 5) m = m >= P ? 1 : m + 1;
        std::string mes;
        switch (gModoEtiquetaMes) {
        case 1: mes = MP + fStr(g); break;
        case 2: {
            const std::string n = nombreMes(m);
            mes = MP + " " + (n.empty() ? std::string() : std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])))));
            break;
        }
        case 3: mes = fStr(Y) + "/" + fRecortarIzquierda(fStr(m)); break;
        case 4: mes = " " + nombreMes(m); break;
        case 5: {
            const std::string a = fStr(S + Y);
            // Only the last two digits of the year are kept: S = 1990 and Y = 2 give 92.
            mes = nombreMes(m) + "/" + (a.size() >= 2 ? a.substr(a.size() - 2) : a);
            break;
        }
        // An unlisted mode keeps the text the entry already had.
        default: mes = gEtiquetasMes[g]; break;
        }
        gEtiquetasMes[g] = mes;
    }
    pEscribirRotulos();
    pAvisarCambioGrafico(kCambioDatos);
}

void pUbicarTituloYLeyenda() {
    auto& c = MSChart1;
    ++gContadorGraficos;
    const std::int32_t T = c.rectanguloTrazado.arriba;
    // The height is worked out once and kept, because the rectangle set below has that very
    // height: halving it again at each call would shrink the title from 220 to 110 and on. A half
    // height outside 1 to 32767 is replaced by 220.
    if (gAltoTituloGrafico == 0) {
        const std::int32_t alto = (c.titulo.rectangulo.arriba - c.titulo.rectangulo.abajo + 1) / 2;
        gAltoTituloGrafico = static_cast<std::int16_t>(alto > 0 && alto < 32768 ? alto : 220);
    }
    c.titulo.ubicacion = kUbicacionPersonalizada;
    // Heights grow upwards here: with the plot's top at 5000 and a height of 220, the title runs
    // from 4900 to 5120.
    c.titulo.rectangulo.arriba = T - 100 + gAltoTituloGrafico;
    c.titulo.rectangulo.abajo = T - 100;
    c.leyenda.ubicacion = kUbicacionPersonalizada;
    c.leyenda.rectangulo.izquierda = c.rectanguloTrazado.derecha + 50;
    c.leyenda.rectangulo.derecha = c.ancho - 100;
    c.leyenda.rectangulo.arriba = c.alto - 100;
    c.leyenda.rectangulo.abajo = 90;
    pAvisarCambioGrafico(kCambioDiseno);
}

// Unlike pBotonTipoGrafico, this and pModoLineas leave the series' markers as they are.
void pModoBarrasApiladas() {
    gGraficoApilado = -1;
    MSChart1.tipo = kTipoBarras2D;
    MSChart1.apilado = true;
    gPanelGrafico.tipoPresionado = kBotonBarrasApi;
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void pModoLineas() {
    gGraficoApilado = 0;
    MSChart1.tipo = kTipoLineas2D;
    MSChart1.apilado = false;
    gPanelGrafico.tipoPresionado = kBotonLineas;
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

void pMarcadorLineas(SerieGrafico& s, std::int32_t slot) {
    s.marcadorAutomatico = false;
    s.marcador.visible = true;
    s.marcador.estilo = 9;
    s.marcador.tamano = slot == 3 ? 40 : 7;
}

void pBotonTipoGrafico(const std::string& clave) {
    int boton = 0;
    if (clave == "BarrasApi") boton = kBotonBarrasApi;
    else if (clave == "Barras") boton = kBotonBarras;
    else if (clave == "LineasApi") boton = kBotonLineasApi;
    else if (clave == "Lineas") boton = kBotonLineas;
    else return;
    // An unknown key has already returned, before any part of the chart was changed.
    const bool lineas = boton == kBotonLineasApi || boton == kBotonLineas;
    const bool apilado = boton == kBotonBarrasApi || boton == kBotonLineasApi;
    auto& c = MSChart1;
    // The markers go to every slot alike.
    for (std::int32_t k = 1; k <= c.columnas(); ++k) {
        auto& s = c.serie(k);
        s.mostrarMarcadores = lineas;
        if (lineas) pMarcadorLineas(s, k);
    }
    gGraficoApilado = apilado ? -1 : 0;
    c.tipo = lineas ? kTipoLineas2D : kTipoBarras2D;
    c.apilado = apilado;
    gPanelGrafico.tipoPresionado = static_cast<std::int16_t>(boton);
    pAvisarCambioGrafico(kCambioEstilo | kCambioPanel);
}

namespace {

// Years the window may reach: the horizon, within the periods of the table.
std::int32_t fUltimoAnioVentana() {
    std::int32_t n = std::max<std::int32_t>(0, gNumAnios);
    // Whole years only: 186 periods at 12 a year reach year 15, even under a horizon of 20.
    if (gNumPeriodosTabla > 0) n = std::min<std::int32_t>(n, gNumPeriodosTabla / fPeriodos());
    return n;
}

}  // namespace

void pRecalcularVentanaGrafico() {
    const std::int64_t P = fPeriodos();
    const std::int64_t tabla = std::max<std::int64_t>(0, gNumPeriodosTabla);
    std::int64_t inicio = std::max<std::int64_t>(0, P * gAnioInicialGrafico);
    std::int64_t pasos = (static_cast<std::int64_t>(gAnioFinalGrafico) - gAnioInicialGrafico) * P;
    // The window stays inside the table.
    inicio = std::min(inicio, tabla);
    // The start is limited first, so that tabla - inicio cannot be negative and the bounds of the
    // clamp stay in order. With 186 periods at 12 a year, years 13 to 20 start at step 156 and
    // their 84 steps are cut to 30.
    pasos = std::clamp<std::int64_t>(pasos, 0, tabla - inicio);
    gPasoInicialGrafico = static_cast<std::int32_t>(inicio);
    gNumPasosGrafico = static_cast<std::int32_t>(pasos);
    // An empty window reloads nothing: the chart keeps its former cells and only the panel is
    // told.
    if (gNumPasosGrafico > 0) pCargarDatosGrafico(-1, 0);
    pAvisarCambioGrafico(kCambioPanel);
}

// Shifts the window by one year, both ends together so that its length stays; 0 counts as forward.
// False means the window was already at its limit and nothing was reloaded, though a year out of
// range may have been corrected.
bool pMoverVentanaGrafico(int sentido) {
    const std::int32_t ultimo = fUltimoAnioVentana();
    if (sentido < 0) {
        if (gAnioInicialGrafico > ultimo || gAnioInicialGrafico < 0) gAnioInicialGrafico = 0;
        if (gAnioInicialGrafico <= 0) return false;
        --gAnioInicialGrafico;
        --gAnioFinalGrafico;
    } else {
        if (gAnioFinalGrafico > ultimo) gAnioFinalGrafico = ultimo;
        if (gAnioFinalGrafico >= ultimo) return false;
        ++gAnioInicialGrafico;
        ++gAnioFinalGrafico;
    }
    pRecalcularVentanaGrafico();
    return true;
}

void pFijarVentanaGrafico(std::int32_t anioInicial, std::int32_t anioFinal) {
    const std::int32_t ultimo = fUltimoAnioVentana();
    gAnioInicialGrafico = std::clamp<std::int32_t>(anioInicial, 0, ultimo);
    // The end is limited from below by the start already corrected. With a last year of 15, a
    // request for 18 to 10 becomes 15 to 15, an empty window.
    gAnioFinalGrafico = std::clamp<std::int32_t>(anioFinal, gAnioInicialGrafico, ultimo);
    pRecalcularVentanaGrafico();
}

void pTotalesAnuales(std::int16_t activo) {
    // The flag comes first because both calls below read it, for the labels and for the row count.
    // The labels are built before the reload, which sets the new number of rows and then writes
    // the labels onto them.
    gGraficoTotalesAnuales = activo != 0 ? -1 : 0;
    pCrearEtiquetasTiempo(gPalabraAnio != 0 ? -1 : 0, 0);
    pCargarDatosGrafico(-1, -1);
}

}  // namespace velk
