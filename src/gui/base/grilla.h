#pragma once
// The grid of the dialogs with tables: a matrix of cell texts addressed by row and
// column from 0, with fixed (header) rows at the top and fixed columns at the left,
// a current cell and a selection from the current cell to a second corner. It sits
// on a QTableWidget whose own headers stay hidden: the fixed rows and columns are
// cells of the matrix, shaded and not selectable. Scrolled, the grid keeps them in
// view: views of the same cells are laid over its left and top edges (and its
// corner), and a point there answers for the fixed cell it shows.
//
// The shared routines of the dialogs work on its selection: copy to the clipboard,
// paste from it, clear, and the order check.

#include <QTableWidget>

#include <array>
#include <cstdint>
#include <optional>

#include "core/base/grilla_texto.h"

class QKeyEvent;

namespace velk {

class Grilla : public QTableWidget {
    Q_OBJECT
public:
    explicit Grilla(QWidget* padre = nullptr);
    ~Grilla() override;

    int Rows() const { return rowCount(); }
    int Cols() const { return columnCount(); }
    void pFijarRows(int n);
    void pFijarCols(int n);
    int FixedRows() const { return filasFijas_; }
    int FixedCols() const { return colsFijas_; }
    void pFijarFixedRows(int n);
    void pFijarFixedCols(int n);

    QString TextMatrix(int fila, int col) const;
    // A text set alone drops the value the cell kept behind its text.
    void pFijarTextMatrix(int fila, int col, const QString& texto);
    // A cell may keep a number behind the shorter text it shows (the item's data
    // under `kRolValor`): what the dialogs store and sum.
    static constexpr int kRolValor = Qt::UserRole;
    std::optional<double> ValueMatrix(int fila, int col) const;
    void pFijarValueMatrix(int fila, int col, double valor, const QString& texto);

    // The current cell; setting it also collapses the selection onto it.
    int Row() const { return fila_; }
    int Col() const { return col_; }
    void pFijarRow(int fila);
    void pFijarCol(int col);
    // Makes cell (fila, col) current at once (never the cell between).
    void pFijarCelda(int fila, int col);
    // The rows a page key moves over: the rows of values the grid shows at once.
    int fFilasPagina() const;
    // The selection's second corner.
    int RowSel() const { return filaSel_; }
    int ColSel() const { return colSel_; }
    void pFijarRowSel(int fila);
    void pFijarColSel(int col);
    // The selection's bounds, in order.
    int fFilaIni() const { return std::min(fila_, filaSel_); }
    int fFilaFin() const { return std::max(fila_, filaSel_); }
    int fColIni() const { return std::min(col_, colSel_); }
    int fColFin() const { return std::max(col_, colSel_); }

    // The selected block as text: TAB between cells, CR between rows.
    QString Clip() const;

    // Column width in twips.
    int ColWidth(int col) const;
    void pFijarColWidth(int col, int twips);

    // The cell under a point of the viewport, the fixed rows and columns where they
    // stand over the scrolled cells.
    QModelIndex indexAt(const QPoint& punto) const override;
    QRect visualRect(const QModelIndex& indice) const override;
    void scrollTo(const QModelIndex& indice, ScrollHint modo = EnsureVisible) override;

signals:
    // The cells of rows `filaIni` to `filaFin`, columns `colIni` to `colFin` were
    // emptied (`pBorrarBloqueGrilla`): the cell editor ends the number being typed.
    void bloqueBorrado(int filaIni, int filaFin, int colIni, int colFin);

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags orden) override;

private:
    // The views that keep the fixed columns (left), rows (top) and their corner in
    // view, made when the grid first scrolls away from them.
    enum Congelada { kIzquierda, kArriba, kEsquina };
    QTableView* fCrearCongelada(Congelada cual);
    void pSincronizarCongeladas();
    void pDescartarCongeladas();
    // The frozen view over `punto` (a point of the viewport), if one shows there.
    const QTableView* fCongeladaEn(const QPoint& punto) const;
    int fAnchoFijas() const;
    int fAltoFijas() const;

    void pPintarFijas();
    void pMostrarSeleccion();
    void pSeleccionDelUsuario();

    int filasFijas_ = 1;
    int colsFijas_ = 1;
    int fila_ = 1, col_ = 1, filaSel_ = 1, colSel_ = 1;
    bool aplicando_ = false;
    std::array<QTableView*, 3> congeladas_{};
};

// The text cell (fila, col) shows. A text wider than its column is never cut to
// "0.…": a cell that keeps a number behind its text shows it with as many decimals as
// the column holds (its tool tip gives the whole number, which stays what is stored,
// copied and summed); a text being typed is cut on the left, its last keys showing.
QString fTextoMostradoCelda(const Grilla& grilla, int fila, int col);

// The tool tip of cell (fila, col): the whole number the cell keeps when what it
// shows is not that number (fewer decimals, or cut to its column), in the form a
// copy carries; empty for every other cell, which takes the grid's own tool tip.
QString fAyudaCelda(const Grilla& grilla, int fila, int col);

// Copies the selected block, under the header rows of its columns, to the clipboard.
// A cell that keeps a number behind its text is copied as that number whole, in the
// shortest text the typed-number rule reads back (the decimal comma in Spanish and
// Portuguese); other cells as they show. With `todaTabla` not 0 (the fixed corner was
// clicked) the whole table is copied, its first column moved left by `desplazamiento`
// (0 or 1, not below column 0); the data area stays selected and `todaTabla` is
// cleared.
// The clipboard also says how many of the text's lines are header rows
// (`kFormatoCabecerasGrilla`), which a paste skips whatever they hold.
void pCopiarBloqueGrilla(Grilla& grilla, std::int16_t desplazamiento, std::int16_t& todaTabla);
// The clipboard format of a grid copy's header line count.
inline constexpr const char* kFormatoCabecerasGrilla = "application/x-velk-cabeceras-grilla";
// Pastes the clipboard text into the selection, from its first row on, read as a box
// reads a number (`fLeerPegadoGrilla`: " 12" is 12). The whole
// text is examined first: a refused text is reported (title text 1351) and nothing
// is written. Each cell written keeps the number pasted behind the pasted text (the
// dialog then shows it in its own form); an empty field empties its cell. Answers
// how many rows were written.
int pPegarBloqueGrilla(Grilla& grilla);
// The move key `k` asks of a grid's current cell (`MovimientoCelda`), none for a key
// that moves nothing: the arrows, Home, End, the page keys, Tab and Shift+Tab, with
// Ctrl the ends of the row, column or grid. `extender` tells that Shift (not with
// Tab) asks the selection's corner to move instead, the current cell staying.
std::optional<MovimientoCelda> fMovimientoDeTecla(const QKeyEvent* k, bool& extender);
// Moves the selection's second corner as `m` takes it over the cells of the grid's
// values shown (never a heading); the current cell stays.
void pExtenderSeleccion(Grilla& grilla, MovimientoCelda m);
// Empties every cell of the selection, then says so (`bloqueBorrado`).
void pBorrarBloqueGrilla(Grilla& grilla);
// A grid of a few rows shown whole: its cells below the fixed rows right-aligned,
// its size that of its columns and of its rows not hidden.
void pAjustarGrillaAlContenido(Grilla& grilla);

}  // namespace velk
