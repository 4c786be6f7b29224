#pragma once
// The restriction indicator transfer: one indicator between its record in
// `gIndicadoresAlarma` and the form of the indicator editor `frmIndicaAlarma`. There
// is no optimisation pair: the editor uses these two in every case mode.
//
// The reservoir lists carry reservoir numbers (the names are shown from
// `gEmbalses`), so two reservoirs of one name stay apart. The per-period tables are
// edited in a working copy that the form holds and that reaches the record only
// through the store.

#include <cstdint>
#include <string>
#include <vector>

#include "core/case/indicadores.h"
#include "core/dialogs/common/formulario.h"

namespace velk {

// A list of reservoirs by number, as the editor lists them.
struct ListaEmbalses {
    std::vector<std::int16_t> numeros;
    // The names shown (`gEmbalses`(j).nombre).
    std::vector<std::string> fNombres() const;
};

// The editor's working copy of the per-period tables: row 1 volumes, row 2
// coefficients, each by period and point; and the point count of each period.
struct CopiaTablasIndicador {
    ArregloFijo<tTablaIndicador, 2> tablas;
    ArregloFijo<std::int16_t, kMaxPeriodosAnio + 1> puntos;
};

// The form of `frmIndicaAlarma`.
struct FormIndicaAlarma : FormElemento {
    ListaEmbalses lbElemDisp;
    ListaEmbalses lbElemSelec;
    // 0: one table for all periods; 1: one table per period.
    GrupoOpciones OBmeses = fOpcionElegida(0);
    // The periods (`gNombresMeses` 1..`gPeriodosAnio`).
    ListaOpciones CBmeses;
    // Rows 1..10: column 1 the accumulated volume, column 2 the coefficient.
    TablaTexto MSFlexGrid2{11, 3};
    CopiaTablasIndicador tablasEdicion;
    // The interpolation calculator: "VI" or "IV", the X value and the result.
    ListaOpciones cbVariable;
    CajaTexto tbX;
    std::string lValor;
};

// The points of the indicator's table in the grid: the rows before the first row
// with an empty cell (10 when every row is filled). The one count of an indicator's
// points: the editor counts the grid by it, for its checks, its calculator and the
// working copy, and the record takes what it counted.
int fPuntosIndicador(const TablaTexto& g);

// Record to form: indicator `n` (nothing when n exceeds `gNumIndicadores`). The
// period shown in a per-period table is the one selected in `CBmeses` (the first
// when none).
void pFISaFormIndicaAlarma(std::int16_t n, FormIndicaAlarma& f);

// Form to record: indicator `n`; n = `gNumIndicadores` + 1 adds it (its name from
// `TBnombre` in "Agregar", else from the text of `CBnombre`). A selection with no
// reservoir of the case is warned about (text 1350) and the rest stored. A common
// table takes the grid's points (`fPuntosIndicador`); a table per period takes each
// period's points as the working copy counts them (`tablasEdicion.puntos`).
void pFormAFISIndicaAlarma(std::int16_t n, const FormIndicaAlarma& f);

}  // namespace velk
