/*
 * Moves one restriction indicator between its record and the editor's form, in both directions.
 * Loading splits the case's reservoirs into available and selected ones and shows a single table
 * in the grid; storing writes the selection and the tables back. A nonzero `puntosComun` is what
 * marks a record as having one table for all periods, so both directions hinge on it. A common
 * table is stored from the grid, but per-period tables are stored from `tablasEdicion`, which
 * loading does not fill: the caller must have it ready before storing.
 */
#include "core/dialogs/transfer/indica_alarma.h"

#include <algorithm>

#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/modos.h"

namespace velk {

namespace {

constexpr int kFilas = static_cast<int>(kMaxPuntosIndicador);

bool fVacia(const TablaTexto& g, int fila, int col) { return fRecortar(g.fTexto(fila, col)).empty(); }

void pFijarFila(TablaTexto& g, int fila, double volumen, double coef) {
    g.pFijarTexto(fila, 1, fFormaConSigno(volumen));
    g.pFijarTexto(fila, 2, fFormaConSigno(coef));
}

// Raising `primera` to 1 keeps row 0 out of reach; a full table passes `kFilas` + 1 and clears
// nothing.
void pVaciarDesde(TablaTexto& g, int primera) {
    for (int i = std::max(primera, 1); i <= kFilas; ++i) {
        g.pFijarTexto(i, 1, "");
        g.pFijarTexto(i, 2, "");
    }
}

// The clamp keeps period indexes inside the tables: a `gPeriodosAnio` of 0 counts as one period.
long fPeriodos() { return std::clamp<long>(gPeriodosAnio, 1, kMaxPeriodosAnio); }

}  // namespace

// The row limit is tested before the cells, so no row past `kFilas` is read. With rows 1 to 3
// filled, row 4 lacking its coefficient and row 5 filled, the answer is 3.
int fPuntosIndicador(const TablaTexto& g) {
    int puntos = 0;
    while (puntos < kFilas && !fVacia(g, puntos + 1, 1) && !fVacia(g, puntos + 1, 2)) ++puntos;
    return puntos;
}

// A number outside `gEmbalses` yields an empty name instead of being skipped, so position k here
// still matches position k of `numeros`.
std::vector<std::string> ListaEmbalses::fNombres() const {
    std::vector<std::string> r;
    for (const std::int16_t j : numeros)
        r.push_back(j >= 1 && j <= gEmbalses.ultimo() ? gEmbalses[j].nombre : std::string());
    return r;
}

void pFISaFormIndicaAlarma(std::int16_t n, FormIndicaAlarma& f) {
    if (n < 1 || n > gNumIndicadores || n > gIndicadoresAlarma.ultimo()) return;
    const tIndicadorAlarma& ind = gIndicadoresAlarma[n];
    f.CBnombre.texto = ind.nombre;
    f.lbElemDisp.numeros.clear();
    f.lbElemSelec.numeros.clear();
    const long cuenta = std::min<long>(ind.numEmbalses, ind.embalses.ultimo());
    // Each reservoir lands in exactly one list, in increasing number: of four reservoirs, a record
    // naming 3 and 1 gives 1, 3 selected and 2, 4 available.
    for (std::int16_t j = 1; j <= gNumEmbalses; ++j) {
        bool elegido = false;
        for (long p = 1; p <= cuenta && !elegido; ++p) elegido = ind.embalses[p] == j;
        (elegido ? f.lbElemSelec : f.lbElemDisp).numeros.push_back(j);
    }
    TablaTexto& g = f.MSFlexGrid2;
    if (ind.puntosComun != 0) {
        f.OBmeses.elegida = 0;
        const int puntos = std::clamp<int>(ind.puntosComun, 0, kFilas);
        for (int i = 1; i <= puntos; ++i) pFijarFila(g, i, ind.tablaComun[1][i], ind.tablaComun[2][i]);
        // Rows past the last point may still hold the table shown before.
        pVaciarDesde(g, puntos + 1);
        return;
    }
    f.OBmeses.elegida = 1;
    // The list index counts from 0 and periods from 1: index 2 shows period 3, and index -1 gives
    // 0, which the clamp raises to 1.
    const long p = std::clamp<long>(f.CBmeses.indice + 1, 1, fPeriodos());
    const int puntos = std::clamp<int>(ind.puntosMes[p], 0, kFilas);
    for (int i = 1; i <= puntos; ++i) pFijarFila(g, i, ind.tablasMes[1][p][i], ind.tablasMes[2][p][i]);
    pVaciarDesde(g, puntos + 1);
}

void pFormAFISIndicaAlarma(std::int16_t n, const FormIndicaAlarma& f) {
    if (n < 1) return;
    if (n > gNumIndicadores) {
        gNumIndicadores = n;
        if (gIndicadoresAlarma.ultimo() < n) gIndicadoresAlarma.redimPreservar(n);
    }
    tIndicadorAlarma& ind = gIndicadoresAlarma[n];
    ind.nombre = gModoDialogo == "Agregar" ? f.TBnombre.texto : f.CBnombre.texto;
    // Reservoirs in increasing number, whatever the order of the list; a number the
    // case lacks is not stored.
    std::vector<std::int16_t> elegidos;
    for (std::int16_t j = 1; j <= gNumEmbalses; ++j)
        if (std::find(f.lbElemSelec.numeros.begin(), f.lbElemSelec.numeros.end(), j) != f.lbElemSelec.numeros.end())
            elegidos.push_back(j);
    // The array only grows, so entries past `numEmbalses` may be left from a longer selection;
    // readers must stop at that count.
    if (ind.embalses.ultimo() < static_cast<long>(elegidos.size()))
        ind.embalses.redimPreservar(static_cast<long>(elegidos.size()));
    ind.numEmbalses = static_cast<std::int16_t>(elegidos.size());
    for (std::size_t p = 0; p < elegidos.size(); ++p) ind.embalses[static_cast<long>(p) + 1] = elegidos[p];
    if (elegidos.empty())
        pMensaje("El indicador de alarma" + fFormaConSigno(static_cast<std::int64_t>(n)) +
                     " no tiene embalses seleccionados.  Corríjalo.",
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));

    const long periodos = fPeriodos();
    if (f.OBmeses.elegida != 1) {
        const TablaTexto& g = f.MSFlexGrid2;
        ind.puntosMes[1] = 0;
        const int puntos = fPuntosIndicador(g);
        ind.puntosComun = static_cast<std::int16_t>(puntos);
        for (int k = 1; k <= puntos; ++k) {
            ind.tablaComun[1][k] = g.fValor(k, 1);
            ind.tablaComun[2][k] = g.fValor(k, 2);
        }
        // Row 1 holds the volumes and row m + 1 the coefficients of period m. With 12 periods,
        // rows 3 to 13 repeat row 2; with one period nothing is copied.
        for (long m = 3; m <= periodos + 1; ++m)
            for (int k = 1; k <= puntos; ++k) ind.tablaComun[m][k] = ind.tablaComun[2][k];
        return;
    }
    // Zero makes the next load take the per-period branch.
    ind.puntosComun = 0;
    const auto& t = f.tablasEdicion.tablas;
    for (long j = 1; j <= periodos; ++j) {
        const int puntos = std::clamp<int>(f.tablasEdicion.puntos[j], 0, kFilas);
        ind.puntosMes[j] = static_cast<std::int16_t>(puntos);
        for (int k = 1; k <= puntos; ++k) {
            ind.tablasMes[1][j][k] = t[1][j][k];
            ind.tablasMes[2][j][k] = t[2][j][k];
        }
    }
}

}  // namespace velk
