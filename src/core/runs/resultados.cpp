/*
 * Fills and serves the store of result tables in gTablasResultados. pCargarResultados runs in a
 * fixed order: it decides whether the all-results table must be rebuilt, backs up and rebuilds it
 * if so, reads it into slot 1, then reads the three economic tables into slots 2 to 4 and marks
 * the columns that slots 1 and 2 share by name. Each table is read into a local TablaLeida first
 * and reaches its slot through pGuardarValores, which turns the matrix round.
 * pCopiarTablaResultados turns it back for the caller.
 */
#include "core/runs/resultados.h"

#include <filesystem>
#include <system_error>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/runs/columnas.h"
#include "core/runs/fechas.h"
#include "core/runs/lectores.h"
#include "core/runs/todoprn.h"
#include "core/case/tablas.h"
#include "core/scheme/nombres_arch.h"

namespace velk {

TablasResultados gTablasResultados;

void pReiniciarResultados() { gTablasResultados = TablasResultados{}; }

void pPonerIndicadores(Indicadores&& ind) {
    gTablasResultados.gIndicadores = std::move(ind);
    ++gCargasIndicadores;
}

Indicadores Indicadores::fVacios() {
    Indicadores r;
    r.usos.redim(gNumUsos);
    r.conducciones[1].redim(gNumCondu1);
    r.conducciones[2].redim(gNumCondu2);
    r.conducciones[3].redim(gNumCondu3);
    r.conducciones[4].redim(gNumCondu4);
    return r;
}

// Loss types above 4 count for both evaporation and infiltration, type 2 for evaporation alone,
// types 3 and 4 for infiltration alone. Reservoirs of types 2, 3 and 5 thus give 2 with
// evaporation and 2 with infiltration.
void pContarColumnasEsperadas(std::int32_t& cuenta) {
    std::int16_t evapo = 0, filtra = 0;
    for (long e = 1; e <= gNumEmbalses && e <= gEmbalses.ultimo(); ++e) {
        const auto t = gEmbalses[e].tipoPerdidas;
        if (t > 4 || t == 2) ++evapo;
        if (t > 4 || t == 3 || t == 4) ++filtra;
    }
    gNumEmbalsesEvapo = evapo;
    gNumEmbalsesFiltra = filtra;
    std::int32_t salidas = 0;
    for (long a = 1; a <= gNumAcuiferos && a <= gAcuiferos.ultimo(); ++a) salidas += gAcuiferos[a].numSalidas;
    gTotalSalidasAcuiferos = static_cast<std::int16_t>(salidas);
    cuenta = fLargoDisposicion(fDisposicionReconstruida());
}

// The keys are what the DOS bytes become when read as Windows-1252: byte 0x82, the DOS "é",
// arrives as U+201A, and byte 0xA0, the DOS "á", as U+00A0. Letters already right, such as "á" at
// U+00E1, match no case and pass unchanged, so converting a name twice does no harm.
std::string fConvertirAcentosOEM(const std::string& nombre) {
    std::string r;
    std::size_t i = 0;
    while (i < nombre.size()) {
        char32_t c = fLeerUtf8(nombre, i);
        switch (c) {
        case 0x00A0: c = U'á'; break;
        case 0x201A: c = U'é'; break;
        case 0x00A1: c = U'í'; break;
        case 0x00A2: c = U'ó'; break;
        case 0x00A3: c = U'ú'; break;
        case 0x00A7: c = U'º'; break;
        default: break;
        }
        pAgregarUtf8(r, c);
    }
    return r;
}

void pConvertirAcentosOEM(std::int32_t cuenta, Arreglo<std::string>& nombres) {
    for (long i = 1; i <= cuenta && i <= nombres.ultimo(); ++i) nombres[i] = fConvertirAcentosOEM(nombres[i]);
}

namespace {

// Stores a table's names and values into slot `s`.
void pGuardarValores(int s, const TablaLeida& tabla) {
    const long H = static_cast<long>(gNumAnios) * gPeriodosAnio;
    // Values past the horizon of H periods are dropped, but the slot's period count keeps the
    // table's own figure. The count can therefore exceed the rows held, and code that reads a slot
    // must also test the matrix bounds, as pCopiarTablaResultados does.
    const long n = std::min<long>(tabla.periodos, H);
    const long c = tabla.columnas;
    ++gCargasTablas;
    gNumPeriodosRes[s] = tabla.periodos;
    gNumColumnasRes[s] = tabla.columnas;
    gNombresRes[s].redim(c);
    gValoresRes[s].redim(H, c);
    for (long i = 1; i <= c && i <= tabla.nombres.ultimo(); ++i) {
        gNombresRes[s][i] = tabla.nombres[i];
        // The table read is [column, period] and the store is [period, column], hence the swapped
        // indices.
        for (long j = 1; j <= n && i <= tabla.valores.ultimo1() && j <= tabla.valores.ultimo2(); ++j)
            gValoresRes[s](j, i) = tabla.valores(i, j);
    }
}

}  // namespace

void pGuardarTablaResultados(int s, const TablaLeida& tabla) {
    pGuardarValores(s, tabla);
    if (s == 1)
        gGruposTabla = fDisposicionDeEncabezado(static_cast<std::int32_t>(tabla.columnas - gNumSeriesExtra), tabla.nombres);
}

void pCopiarTablaResultados(int s, std::int32_t& periodos, std::int32_t& columnas, Arreglo<std::string>& nombres,
                            Matriz<double>& valores) {
    periodos = gNumPeriodosRes[s];
    columnas = gNumColumnasRes[s];
    // For an empty slot the caller gets the two counts, while its names and values stay as they
    // were.
    if (periodos <= 0 || columnas <= 0) return;
    nombres.redim(columnas);
    valores.redim(columnas, periodos);
    const auto& v = gValoresRes[s];
    for (long i = 1; i <= columnas && i <= gNombresRes[s].ultimo(); ++i) {
        nombres[i] = gNombresRes[s][i];
        for (long j = 1; j <= periodos && j <= v.ultimo1() && i <= v.ultimo2(); ++j) valores(i, j) = v(j, i);
    }
}

// Every column starts at 1, and each one of slot 1 whose name equals a name in slot 2 becomes 2,
// duplicates included. The comparison is exact, so both slots must be loaded, with their accents
// converted the same way, before this runs.
void pMarcarSeriesEconomicas() {
    const long c1 = std::max<long>(0, gNumColumnasRes[1]);
    gMarcaSeriesEco.redim(c1);
    for (long j = 1; j <= c1; ++j) gMarcaSeriesEco[j] = 1;
    for (long i = 1; i <= gNumColumnasRes[2] && i <= gNombresRes[2].ultimo(); ++i)
        for (long j = 1; j <= c1 && j <= gNombresRes[1].ultimo(); ++j)
            if (gNombresRes[2][i] == gNombresRes[1][j]) gMarcaSeriesEco[j] = 2;
}

namespace {

// Entries of gArchivosPrn whose files count as key ones: when the all-results table is missing, at
// least one of them must exist or the load gives up.
bool fEsClave(long j) {
    if (gModo == "Opti") return j == 4 || j == 5;
    return j == 5 || j == 13;
}

// Reads an economic table into its slot; a refused table keeps the slot as it was.
bool fCargarEconomica(long entrada, int s, long H) {
    const std::string& ruta = gArchivosPrn[entrada];
    // A case without this file is no failure; its slot is left alone.
    if (ruta.empty()) return true;
    TablaLeida t;
    if (!pLeerTablaResultados(ruta, t, 3)) return false;
    if (gModo == "Opti" && t.periodos > H) t.periodos = static_cast<std::int32_t>(H);
    gNumPeriodosTabla = t.periodos;
    pConvertirAcentosOEM(t.columnas, t.nombres);
    pGuardarValores(s, t);
    return true;
}

}  // namespace

bool pCargarResultados(std::int16_t reconstruir) {
    if (gNumAnios <= 0) {
        fMensaje("La cantidad de años es 0, y por ello no se puede crear el archivo para gráficos.", Botones::Aceptar,
                 Icono::Exclamacion, fTexto(1350));
        return false;
    }
    gResultadosCargados = 1;
    std::int32_t E = 0;
    pContarColumnasEsperadas(E);
    if (gArchivosPrn[30].empty()) {
        gArchivosPrn[30] = fRutaEnCarpeta(gCarpetaCaso, "TodoPRN.wri");
        gArchVerResultados[3] = gArchivosPrn[30];
    }
    const std::string todo = gArchivosPrn[30];
    bool presente = fExisteArchivo(todo);
    std::string pregunta = fTexto(1561);
    bool desactualizada = false;
    // A missing table is handled as an outdated one with a question of its own, so the user is
    // asked before it is built. With `reconstruir` 1 the rebuild goes ahead anyway.
    if (!presente && reconstruir == 0) {
        pregunta = fTexto(1562);
        desactualizada = true;
    }
    int claves = 0;
    const auto fechaTodo = presente ? fSegundosArchivo(todo) : std::nullopt;
    for (long j = 3; j <= 19; ++j) {
        const std::string& r = gArchivosPrn[j];
        if (r.empty() || !fExisteArchivo(r)) continue;
        if (fEsClave(j)) ++claves;
        auto f = fSegundosArchivo(r);
        // Only a strictly newer file makes the table outdated; equal times do not.
        if (presente && f && fechaTodo && *f > *fechaTodo) desactualizada = true;
    }
    if (!presente && claves == 0) {
        fMensaje(fTexto(1597) + "\r" + gCarpetaCaso, Botones::Aceptar, Icono::Ninguno, std::string());
        return false;
    }
    bool rehacer = reconstruir == 1;
    bool reconstruida = false;
    if (!rehacer && desactualizada)
        rehacer = fMensaje(pregunta, Botones::AceptarCancelar, Icono::Ninguno, fTexto(1351)) == Respuesta::Aceptar;
    bool ok = true;
    if (rehacer) {
        // The rebuild goes ahead only once the existing table has been copied to ".bak". If the
        // copy fails the old table stays on disk and is still loaded below, but the answer is
        // false.
        bool copiada = true;
        if (presente) {
            // The copy goes through a temporary file: a failed one leaves no empty or
            // partial ".bak" and the previous copy stays as it was.
            std::string bytes;
            const std::string bak = todo + ".bak";
            if (!fLeerBytes(todo, bytes)) {
                copiada = false;
                fMensaje(fTexto(1415) + todo, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            } else if (!fEscribirBytes(bak, bytes)) {
                copiada = false;
                fMensaje(fTexto(1415) + fArchivoNoEscrito(bak), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            }
            if (!copiada) ok = false;
        }
        if (copiada) {
            // The rebuild command (flag 1) reports the table written itself: one
            // success message.
            const bool hecha = gModo != "Sim"       ? pCrearTodoPRNopt()
                               : reconstruir == 1 ? pCrearTodoPRNsimSinAnuncio()
                                                  : pCrearTodoPRNsim();
            if (hecha) gExito = 1;
            else ok = false;
            reconstruida = hecha;
        }
        presente = fExisteArchivo(todo);
    }
    const long H = static_cast<long>(gNumAnios) * gPeriodosAnio;
    const long X = gNumSeriesExtra;
    if (presente) {
        TablaLeida t;
        bool indicadoresRechazados = false;
        if (pLeerTablaResultados(todo, t, 3, &indicadoresRechazados)) {
            // The table itself was accepted, so it is still stored; only the answer tells of the
            // refused indicators.
            if (indicadoresRechazados) ok = false;
            const long C = t.columnas;
            pConvertirAcentosOEM(t.columnas, t.nombres);
            // The table just rebuilt has the groups the rebuild wrote, whatever their
            // names; another is the case's table when its header tells its groups (a
            // rebuilt one, without the columns of a loss table that was not there, or
            // one a model wrote).
            std::optional<std::vector<GrupoColumnas>> grupos;
            // The groups just written are used only if their total length matches the columns read
            // without the extra series; otherwise the header decides.
            if (reconstruida && fLargoDisposicion(fGruposEscritos()) == C - X) grupos = fGruposEscritos();
            else grupos = fDisposicionDeEncabezado(static_cast<std::int32_t>(C - X), t.nombres);
            const bool clasesConocidas = grupos.has_value();
            if (clasesConocidas) E = static_cast<std::int32_t>(C - X);
            // Without known groups E is still the expected count, and a wider table raises it, so
            // that X + E covers every column read.
            if (C > X + E) E = static_cast<std::int32_t>(C - X);
            // Up to three missing columns pass without this notice: with X = 5 and E = 40, a table
            // of 42 columns is accepted quietly and one of 41 is announced. With known groups C
            // equals X + E, so it cannot appear.
            if (C < X + E - 3)
                fMensaje(fTexto(1615) + "\r" + fTexto(1616), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
            else if (!clasesConocidas && C > X)
                fMensaje(fTextoCon(kTextoClasesDesconocidas, {todo}), Botones::Aceptar, Icono::Exclamacion,
                         fTexto(1351));
            // All four slots are emptied only now that the new table has been accepted. Slots 2 to
            // 4 must be filled after this point or their tables would be wiped.
            for (int s = 1; s <= 4; ++s) {
                gNumPeriodosRes[s] = 0;
                gNumColumnasRes[s] = 0;
                gNombresRes[s].redim(X + E);
                gValoresRes[s].redim(H, X + E);
            }
            gTablasResultados.gCapacidadPeriodos = static_cast<std::int32_t>(H);
            gTablasResultados.gCapacidadColumnas = static_cast<std::int32_t>(X + E);
            gGruposTabla.reset();
            // Only the extra series are there: slot 1 stays empty, but this alone does not make
            // the load fail.
            if (C == X) {
                fMensaje("El archivo " + todo + " no tiene resultados a graficar.", Botones::Aceptar,
                         Icono::Exclamacion, fTexto(1351));
            } else {
                if (gModo == "Opti" && t.periodos > H) t.periodos = static_cast<std::int32_t>(H);
                gNumPeriodosTabla = t.periodos;
                pGuardarValores(1, t);
                // The layout is fixed now, worked out once above: a later change of
                // the options or of the case changes no class range of this table.
                gGruposTabla = std::move(grupos);
            }
        } else {
            ok = false;
        }
    } else {
        fMensaje(fTexto(1598), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        ok = false;
    }
    // The call stands to the left of `&&` so that each economic table is read even after an
    // earlier failure; with `ok` first, one refused file would skip the rest.
    ok = fCargarEconomica(1, 2, H) && ok;
    ok = fCargarEconomica(29, 4, H) && ok;
    ok = fCargarEconomica(2, 3, H) && ok;
    pMarcarSeriesEconomicas();
    return ok;
}

}  // namespace velk
