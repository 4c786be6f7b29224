#pragma once
// The restriction indicator editor without a window: which indicator is shown, the
// period whose table the grid shows, the reservoir lists, the table option, the
// checks of the cells, of a period change and of "Aceptar", a new indicator, the
// deletion and the interpolation calculator. `frmIndicaAlarma` shows its form.
//
// Nothing of the case changes before "Aceptar" but a deletion, which asks nothing and
// marks the case modified (a close then offers to save it). The per-period tables are edited in the form's working
// copy, which "Cancelar" leaves behind.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/numero_tecleado.h"
#include "core/case/registros.h"
#include "core/dialogs/common/formulario.h"
#include "core/dialogs/transfer/indica_alarma.h"

namespace velk {

class EditorIndicaAlarma {
public:
    FormIndicaAlarma form;

    // Once, before the first showing: the grid headings and point numbers, the
    // periods and the calculator's directions.
    void pCargar();
    // Every showing: a new indicator in "Agregar", else the indicators with the one
    // at `gIndiceElemDialogo` (or the one shown before) chosen.
    void pActivar();
    // The choice of entry `indice` of `CBnombre` (-1: none).
    void pMostrar(int indice);
    // "Nuevo indicador": false (after a message) when the case holds the most
    // indicators it can. A new indicator, this way or on a showing in "Agregar",
    // starts with no table in any period; the grid keeps what it showed.
    bool fNuevoIndicador();
    // The indicator shown (0: none, also while a new one is prepared).
    std::int16_t fNumero() const { return numero_; }
    // The period the grid shows (1..`gPeriodosAnio`).
    std::int16_t fPeriodo() const { return periodo_; }
    bool fAgregando() const { return agregando_; }

    // Reservoirs: the entries at `posiciones` of one list (or all of them) to the
    // end of the other, in list order.
    void pMover(bool aSeleccion, std::vector<int> posiciones);
    void pMoverTodos(bool aSeleccion);

    // Why cell (fila, col) of the grid refuses number `v`, the other cells as they
    // stand: a coefficient outside [0, 1] (text 1512), a negative volume (1513), a
    // volume below the one of the point above or above the one of the point below
    // (1760); none when it takes it. The cell editor gives a refused cell its value
    // from before, so that no value the planner did not type is stored.
    static std::optional<MensajeCampo> fRechazoCelda(const CeldasGrilla& g, int fila, int col, double v);
    // The user chose period `nuevo`; false when refused (`CBmeses` is back on the
    // period shown).
    bool fCambiarPeriodo(int nuevo);
    // The table option (0 one table, 1 one per period).
    void pElegirOpcion(int opcion);

    // "Aceptar": false (after a message) keeps the editor open; true stores.
    bool fAceptar();
    // "Cancelar" and Esc: stores nothing.
    void pCancelar();
    // Whether the editor holds work that "Aceptar" would store and "Cancelar" drop: a
    // new indicator whose reservoirs, name, option or table the planner changed since
    // it was prepared; an indicator shown whose name, reservoirs, option or tables (the
    // grid's and every period's of the working copy, cell by cell, an empty cell apart
    // from a 0) differ from its record. The grid as it stands (the number being typed
    // ended first by the window).
    bool fHayTrabajoPendiente() const;
    // The name of the indicator being edited, as the editor shows it.
    std::string fNombreEnEdicion() const;
    // "Eliminar indicador": deletes the indicator shown, without a question. Answers
    // whether it was deleted (not while a new one is prepared or none is shown).
    bool fEliminar();

    // A command that changes the case under the editor: after it, each reservoir of the
    // lists carried by the command's own account of where it went (core/case/
    // cambio_caso.h), those gone dropped from the lists and a reservoir new to the case
    // listed as available; the periods' names and the table's headings as the case and
    // the language call them now. The indicator shown, its table, option and period
    // stay. Answers false when the indicator shown is gone (the case holds fewer
    // indicators).
    void pAntesDeCambiar();
    bool fDespuesDeCambiar();

    // The calculator: direction 0 "VI" (volume to coefficient), 1 "IV".
    void pElegirVariable(int direccion);
    // Works out `lValor` from `tbX`.
    void pCalcular();

private:
    void pPrepararNuevo();
    void pListarTodosDisponibles();
    void pCargarCopia();
    void pMostrarPeriodo(int periodo);
    bool fDosPuntos() const;
    bool fOrdenCorrecto() const;
    // The table's points: the rows before the first row with an empty cell.
    int fPuntosGrilla() const;
    // The first row after the points that holds anything (a row filled in part, or
    // below an empty row), 0 when none.
    int fFilaSuelta() const;
    // False (after a message naming the row) when the grid holds such a row: it is
    // neither stored as 0 nor dropped.
    bool fSinFilasSueltas() const;
    void pGuardarPeriodo(int periodo, int puntos);
    // The tables as the editor holds them now, each cell as text: the grid's for the
    // period it shows (the only one with one table for all periods), the working copy's
    // for the others.
    std::vector<std::vector<std::string>> fTablasEnEdicion() const;
    // The periods' names (`gNombresMeses`), the period chosen kept.
    void pListarPeriodos();
    // The working copy turned as the case's tables were, when the command under way
    // gave the year another first month.
    void pSeguirMesInicial();
    // The table's headings in the language of the moment.
    void pRotularTabla();

    std::int16_t numero_ = 0;
    std::int16_t periodo_ = 1;
    bool agregando_ = false;
    // A new indicator as it was prepared: its option, its tables and its name.
    int opcionAlPreparar_ = 0;
    std::vector<std::vector<std::string>> tablasAlPreparar_;
    std::string nombreAlPreparar_;
    bool seCambioSolo_ = false;
    bool cambiando_ = false;
    // The first month and the periods of the year when the command under way began: a
    // new first month turns the working copy as it turns the case's tables.
    std::int16_t mesAntes_ = 0, periodosAntes_ = 0;
};

// The calculator on the table's points (the rows before the first row with an empty
// cell): the value y at x, linear between points, the first point's value at it and
// the last segment beyond the last point; before the first point 0, unless the table
// has all 10 points, when the last segment gives it too. `columnaX` 1 (volume) or 2
// (coefficient); `ultimoTramo` takes the last segment that holds x, not the first.
// Fewer than 2 points give 0.
double fInterpolarIndicador(const TablaTexto& g, int columnaX, bool ultimoTramo, double x);

}  // namespace velk
