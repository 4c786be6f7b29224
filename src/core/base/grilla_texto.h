#pragma once
// The text side of the grid routines that every dialog with a table shares: the
// numeric key filter of a cell being typed into, the clipboard text of a copied
// block, the reading of a pasted text, the order check of a block and the number of
// decimals with which a value is shown. The grid class (gui/base/grilla.h) applies
// them to its cells.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velk {

// The clipboard text of a copied block: each header row ended by CR, then the block
// with TAB between cells and CR between rows (no CR after the last row).
using FilasTexto = std::vector<std::vector<std::string>>;
std::string fTextoCopiaGrilla(const FilasTexto& cabeceras, const FilasTexto& bloque);

// A pasted text read for a selection of `filas` rows and `columnas` columns.
struct PegadoGrilla {
    // True when the rows may be written; false when nothing must be written.
    bool aceptado = false;
    // The values of the rows to write, from the selection's first row on (never more
    // rows than the selection has), each with one value per selected column.
    FilasTexto filas;
    // The number of each of those values (none for an empty field).
    std::vector<std::vector<std::optional<double>>> valores;
    // Why the text was refused (empty when it was accepted, or when there was
    // nothing to paste).
    std::string motivo;
};
// Reads a pasted text. Lines may end in CR, LF or CR LF; a text of one line with no
// line end (a value copied from a box) is one row. A text with nothing after its
// header lines pastes nothing. A grid's own copy says how many header lines it put
// first (`cabeceras`), and those are skipped whatever they hold (the reservoir's
// curve points are headed " 1", " 2"); in any other text (`cabeceras` below 0: a
// box's copy, another program's) a first line followed by a line end is a header
// line, and is skipped, when its first field, blanks aside, begins with a letter of
// any alphabet, in either case ("Mes\t1\t2", "Época", " x"); a text with no line end
// is a row, as a box reads it. Any other first line is a row like the others ("#N/A",
// "(5)", " 5\tx" and "5x" are refused for their text field, never skipped so that
// the next line takes their place). A row holds fields separated by TAB; each field
// is empty or one number (sign, decimals and exponent allowed, blanks around it),
// read by the typed-number rule of the interface language
// (core/base/numero_tecleado.h: "2,5" is two and a half in Spanish, "1,234.5" a
// grouped number in English). One field fills every
// selected column; otherwise the row must have at least as many fields as columns
// (extra fields are dropped). The whole block is examined before anything is
// accepted: a bad value or a row of the wrong size refuses all of it.
PegadoGrilla fLeerPegadoGrilla(std::string_view texto, int filas, int columnas, int cabeceras = -1);

// Order check of a block of a table. `valor(fila, columna)` gives the number of a
// cell (an empty or non-numeric cell reads 0). Mode 1: the values must not increase
// down each column (in an optimisation case rows 3 and 4 are not compared with each
// other). Any other mode: the values must not decrease to the right along each row,
// except that a 0 may follow any value. Answers true when the block is in order.
// No cell outside the block is read.
bool fOrdenTablaCorrecto(const std::function<double(int, int)>& valor, std::int16_t modo, int filaIni,
                         int filaFin, int colIni, int colFin, bool optimizacion);

// The number of decimals with which `valor` is shown, by the field width when it is
// above 0, otherwise by the value's size less `reduccion`; never more decimals than
// the value's shortest text has, trailing zeros dropped while more than one is left.
// Also left in `decimales`.
std::int16_t fDecimalesSegunAncho(double valor, std::int16_t& decimales, std::int16_t reduccion, std::int16_t ancho);

// The keys that move the current cell of a grid: the arrows, Home and End (in the
// row), the grid's first and last cell (Ctrl+Home, Ctrl+End), the next and previous
// cell in reading order (Tab, Shift+Tab), a page up or down, the ends of a column
// (Ctrl+Up, Ctrl+Down), and Enter (one row down, or up where none is below).
enum class MovimientoCelda {
    Arriba, Abajo, Izquierda, Derecha, Inicio, Fin, PrimeraCelda, UltimaCelda,
    Siguiente, Anterior, PaginaArriba, PaginaAbajo, PrimeraFila, UltimaFila, Enter
};

// Where key `m` takes the current cell (`fila`, `col`) of a grid of `filas` rows and
// `cols` columns showing `filasPagina` rows a page: only ever to a cell `toma` says
// takes keys (never a heading, a hidden row or column, a row total), the nearest one in
// the key's direction; the cell itself when there is none (a key that cannot move).
// Tab runs along the row, then on to the next rows; a page moves as far as it can
// within the page, at least to the next cell of the column.
std::pair<int, int> fCeldaDestino(int fila, int col, int filas, int cols, int filasPagina, MovimientoCelda m,
                                  const std::function<bool(int fila, int col)>& toma);

}  // namespace velk
