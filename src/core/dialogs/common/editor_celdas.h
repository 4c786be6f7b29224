#pragma once
// The in-cell numeric editor of the monthly grids of the element dialogs. The grids
// are read-only to the grid control: the keys go to this editor, which builds the
// number in a cell-edit record and writes the formatted number into the current
// cell at every key. Digits and "." build the number (at most 7 characters without
// a point, 8 with one; a comma is the "." while the interface's decimal point is the
// comma, core/base/numero_tecleado.h); Backspace removes the last character.
// Every key that moves the current cell (Enter, the arrows, Home, End, Tab, Shift+Tab,
// the page keys, Ctrl+Home, Ctrl+End: `pMover`) ends the number first, as Enter does,
// and moves only onto a cell that takes keys (`fTomaTeclas`: never a heading, a hidden
// row or column, a row that takes no typing or the row total), by one rule for every
// grid (`fCeldaDestino`, core/base/grilla_texto.h); where it cannot move it ends the
// edit there as leaving the cell does. Enter moves one row down (up from the last row
// that takes keys). A key, a paste and leaving the cell each end the number typed: the
// next key starts a new one. The cell a key makes current, left (or "Aceptar" clicked)
// with nothing typed or pasted into it, keeps its text, an empty one too: only a
// number typed is read. Every other key that can belong to a number (a grouping comma, a second
// point, a sign, an exponent's letter) goes into the text as it comes (not counted
// in its length) and the text shows as typed: no key of a number is dropped. Enter
// or leaving the cell reads such a text by the typed-number rule, and a text the
// rule refuses ("12,5" in English, "1.000,5", "1e") gives text 1362 and the cell its
// value from before the edit. A refused text changes nothing: the grid's checks and
// totals (`alSalir`) run only for a number the cell takes, and what the grid's own
// key handling changed while it was typed is put back (`alRechazar`). A number the
// cell held before the edit is never refused: it comes back as it was.
// A refusal shows one message: the number message, the whole-number message where a
// row of whole numbers refuses a fraction, or the decimals the cell's file line keeps
// where it refuses a number only for its decimals (`fMensajeRechazo`).
//
// One editor per grid. The dialog calls `pTecla` on every key press of a character
// (Enter and Backspace too), `pMover` on every key that moves the current cell, `pEntrar` when
// a cell becomes current and `pSalir` when the current cell is left (after the
// change, the left cell being the one `pEntrar` remembered), `pPegado` after a
// paste, `pBorrado` after a block was emptied, `pReiniciar` when another element is
// chosen or the dialog shows again, `pDescartar` when it is left without accepting,
// `pCerrarNumero` when the grid gives the focus to another control, and `fSalir` on
// "Aceptar", which the number being typed must not miss.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/grilla_texto.h"
#include "core/base/numero_tecleado.h"
#include "core/dialogs/common/formulario.h"

namespace velk {

class EditorCeldas {
public:
    // Grids whose last column holds the row total ignore keys in it.
    bool columnaTotal = false;
    // The grid's own checks and totals, run after a cell was left (not when the text
    // typed into it was refused).
    std::function<void()> alSalir;
    // The grid's own undo of what its key handling changed while a text was typed into
    // cell (fila, col), run when that text is refused and the cell got back its value.
    std::function<void(int fila, int col)> alRechazar;
    // Grids of whole numbers: values show with no decimals, and a fraction typed is
    // refused as in `enteros` ("." is typed as anywhere, so that "2.5" is never 25).
    bool soloEnteros = false;
    // Grids whose file keeps whole numbers: a fraction typed (left or ended with
    // Enter) or pasted is refused with text 2860 and the cell gets back its value
    // from before, never the fraction rounded; "1.0" and "1,0" are 1.
    bool enteros = false;
    // The grid's own check of a value typed or pasted into cell (fila, col), run when
    // the cell is left, before it is rewritten: answers the value the cell keeps (a
    // value other than the one typed is a correction, with its message). A correction
    // the cell's field or the grid's refusal (`rechazar`) refuses refuses the number
    // typed, with that refusal's message alone.
    std::function<double(CeldasGrilla& g, int fila, int col, double valor)> controlar;
    // The grid's own refusal of number `valor` in cell (fila, col), the other cells as
    // they stand (after a paste: every number pasted in place): its message, and the
    // cell gets back its value from before, as a number its field refuses does.
    std::function<std::optional<MensajeCampo>(const CeldasGrilla& g, int fila, int col, double valor)> rechazar;
    // Rows of a grid whose file keeps them as whole numbers (as `enteros` for those
    // rows alone).
    std::function<bool(int fila)> filaEntera;
    // The decimals the file line of row `fila` keeps (below 0: any): a number typed
    // or pasted with more is refused with text 1362, never rounded by the save.
    std::function<int(int fila)> decimalesFila;
    // Grids whose values take a sign. The others refuse a minus typed or pasted with
    // text 1362 and the cell gets back what it had.
    bool conSigno = false;
    // Rows that take no typing and no paste (no key makes them current).
    std::function<bool(int fila)> filaBloqueada;
    // The grid's own bound on the number being typed: a key that would make a
    // value it refuses is dropped (the hook shows its message).
    std::function<bool(double valor)> admitir;
    // In place of the rewrite of a cell left after an edit: the grid's own checks,
    // which write the cell once. False when they corrected the number (their message
    // shown).
    std::function<bool(CeldasGrilla&, int fila, int col)> salirEditada;
    // The first column that takes values: a column before it left is remembered as it
    // (the frame sets it to the grid's fixed columns at every cell entered).
    int primeraColumna = 1;
    // The column offset of a whole-grid copy (1 takes the heading column too).
    std::int16_t desplazamientoCopia = 0;
    bool fBloqueada(int fila) const { return filaBloqueada && filaBloqueada(fila); }
    // Whether row `fila` takes whole numbers only.
    bool fEntera(int fila) const { return enteros || soloEnteros || (filaEntera && filaEntera(fila)); }
    // The number field of the cells of row `fila` (core/base/numero_tecleado.h).
    CampoNumero fCampo(int fila) const;

    void pTecla(CeldasGrilla& g, std::int16_t tecla);
    // A key that moves the current cell: the number typed ended as Enter ends it (read,
    // checked, the grid's totals following), then the current cell moves as `m` takes
    // it among the cells that take keys, or stays where it cannot move or the number
    // was refused. The next key starts a new number.
    void pMover(CeldasGrilla& g, MovimientoCelda m);
    // The number typed ended as a key that cannot move ends it (a key that moves the
    // selection's corner, not the current cell).
    void pTerminarNumero(CeldasGrilla& g);
    // Whether cell (fila, col) takes keys: a cell of the grid's values, shown, in a
    // row that takes typing, not the row total.
    bool fTomaTeclas(const CeldasGrilla& g, int fila, int col) const;
    void pEntrar(int fila, int col);
    void pSalir(CeldasGrilla& g) { fSalir(g); }
    // The current cell left: the number typed into it is read and checked, the cell
    // rewritten and the grid's checks and totals run. A cell left empty (or blanks)
    // holds nothing: no number is read, written back or checked; the totals run.
    // Answers false when the text was refused (its message shown, the cell back as it
    // was) or the grid's own check corrected it (its message shown): "Aceptar" stops
    // there, one refusal one message.
    bool fSalir(CeldasGrilla& g);
    // A paste wrote rows `filaIni` to `filaFin` of columns `colIni` to `colFin`: each
    // cell written shows the number pasted as a typed one does and keeps it; a cell
    // whose field or grid refuses its number gets back what it held before the paste,
    // with one message for the paste; a cell that takes no keys (`fTomaTeclas`) keeps
    // what it showed; the grid's totals (`alSalir`) follow at once, and leaving the
    // current cell runs the checks.
    void pPegado(CeldasGrilla& g, int filaIni, int filaFin, int colIni, int colFin);
    // The block of rows `filaIni` to `filaFin`, columns `colIni` to `colFin` was
    // emptied (the pop-up "Eliminar"): the number being typed ends there (no key
    // writes it back), the current cell, when in the block, is read as emptied when it
    // is left, and the grid's totals follow at once.
    void pBorrado(CeldasGrilla& g, int filaIni, int filaFin, int colIni, int colFin);
    // Before a paste into rows `filaIni` to `filaFin`, columns `colIni` to `colFin`:
    // what the cells hold, for a grid of whole numbers to give back where the paste
    // brought a fraction.
    void pAntesDePegar(const CeldasGrilla& g, int filaIni, int filaFin, int colIni, int colFin);
    // Another element was chosen, or the dialog shows again: the next key starts a new
    // value, and nothing typed before is pending.
    void pReiniciar();
    // The dialog was left without accepting ("Cancelar", Esc, the close box): the keys
    // typed into the edit cell are dropped, the cell showing what it held before them
    // (what a paste wrote stays, as every other cell does), and nothing is pending.
    void pDescartar(CeldasGrilla& g);
    // The grid gave the focus to another control: the next key starts a new number
    // (the text typed stays pending, read when the cell is left or on "Aceptar", and a
    // refusal gives back what the cell held before the edit).
    void pCerrarNumero() { reg_ = Registro{}; }

    // The whole-grid mark of the copy (set by a click in the fixed corner).
    std::int16_t todaTabla = 0;

    // The state, for the tests and the dialogs that read it.
    struct Registro {
        std::string texto;
        std::int16_t punto = 0;
        std::int16_t largo = 0;
        double valor = 0;
        std::int16_t decimales = 0;
    };
    const Registro& fRegistro() const { return reg_; }
    bool fIniciado() const { return iniciado_ != 0; }
    // The cell last left had its text refused (and got back its value from before): the
    // grid makes it current again, for the planner to type it anew.
    bool fRechazada() const { return rechazada_; }
    std::int16_t fDecimalesMostrados() const { return decimalesMostrados_; }

private:
    int filaEdicion_ = 0, colEdicion_ = 0;
    int filaEdicionPrevia_ = 0, colEdicionPrevia_ = 0;
    std::int16_t iniciado_ = 0;
    // The edit cell was made current by a key and nothing was typed or pasted into it
    // since: leaving it reads nothing.
    bool sinTecleo_ = false;
    // What the edit cell holds came from a paste, not from keys.
    bool pegado_ = false;
    bool rechazada_ = false;
    int filaSalida_ = 0, colSalida_ = 0;
    std::int16_t decimalesMostrados_ = 0;
    Registro reg_;
    // The text of the edit cell before its first key, the value it kept and its
    // alignment.
    std::string textoPrevio_;
    std::optional<double> valorPrevio_;
    int alineacionPrevia_ = 0;
    void pTerminarYMover(CeldasGrilla& g, std::optional<MovimientoCelda> m);
    // Gives cell (fila, col) back what it had before the edit.
    void pReponerPrevio(CeldasGrilla& g, int fila, int col);
    // A text typed into cell (fila, col) refused: the cell back as it was, the edit
    // ended and the grid's own undo run, before its message shows (a cell left while
    // the message is up has nothing left to refuse).
    void pDevolver(CeldasGrilla& g, int fila, int col);
    // Why cell (fila, col) refuses number `valor`, by its field, then by the grid's
    // own refusal; none when it takes it.
    std::optional<MensajeCampo> fMotivoRechazo(const CeldasGrilla& g, int fila, int col, double valor) const;
    // A number the cell refuses (a fraction in a row of whole numbers, a minus, a
    // decimal more than its file keeps, the grid's own refusal): its message, the cell
    // back to what it had before the edit, as it showed it. Answers whether it was
    // refused.
    bool fRechazar(CeldasGrilla& g, int fila, int col, double valor);
    // The cells before a paste: row, column, text, the value kept and the alignment.
    struct CeldaPrevia {
        int fila = 0, col = 0;
        std::string texto;
        std::optional<double> valor;
        int alineacion = 0;
    };
    std::vector<CeldaPrevia> antesDePegar_;
};

}  // namespace velk
