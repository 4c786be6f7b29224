#pragma once
// Readers of the result files the model programs leave in the case folder: the
// per-class tables "*.prn" and the tables in the all-results layout ("TodoPRN.wri",
// "SalVEe.wri", "SalVMR.wri", "SalVMe.wri") with the indicator block that follows
// the all-results table.
//
// Each reader has an entry point on bytes (the fuzz targets use it) and one on a
// path that shows the messages. A malformed file is refused with the line where
// the reading stopped; nothing is read past the end of a file or a table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/arreglo.h"
#include "core/runs/resultados.h"

namespace velk {

// Why a file was refused: the line (from 1; 0 none) and what was wrong there.
struct RechazoLectura {
    long linea = 0;
    std::string que;
};

// A per-class table. `filas` data rows are stored after the first
// `anios` x `gPeriodosAnio` are passed over; `cabecera` > 0 passes over lines before
// the names row, < 0 after it. `cuenta` columns are taken and comes back lowered by
// the trailing nameless all-zero columns. Every one of those rows must have its
// line, not empty and with exactly `cuenta` numbers (blanks and TABs separate
// them): a table cut short, or with a row lost, an empty line among its rows or a
// row of more or fewer numbers, is refused. Under the last row it needs
// the models write at most an empty line and a line of totals, which are not read;
// a row of numbers right under it (a row doubled among the rows) is refused. With
// `nombresCaso` 0 or more (the names the case knows), a names row with fewer names
// is refused. Answers false with `rechazo` set when the file is refused; the outputs
// are then unchanged. A value that is not wholly a number is read by its leading
// number (none: 0) and `noNumero`, when given, gets the first line that held one
// (0 none).
bool fLeerArchPRNBytes(std::string_view bytes, std::int32_t filas, std::int32_t& cuenta,
                       Arreglo<std::string>& nombres, Matriz<double>& valores, std::int16_t anios,
                       std::int16_t cabecera, RechazoLectura& rechazo, long* noNumero = nullptr,
                       std::int32_t nombresCaso = -1);
// The same on a file: a missing file shows text 1557, a refused one its line, and
// values not wholly numbers one notice with the first line that held one.
bool pLeerArchPRN(const std::string& ruta, std::int32_t filas, std::int32_t& cuenta, Arreglo<std::string>& nombres,
                  Matriz<double>& valores, std::int16_t anios, std::int16_t cabecera, std::int32_t nombresCaso = -1);

// How the indicator block of an all-results table ended.
enum class EstadoIndicadores {
    NoAplica,     // not the all-results table
    Completo,     // every part read
    SinBloque,    // only empty lines, if any, after the rows (a rebuilt table)
    Ilegible,     // a line that does not fit the block, or the file ended inside a
                  // heading begun or before the block's last line (`rechazo` says
                  // where and why)
};

struct LecturaTabla {
    TablaLeida tabla;  // columns include the extra series columns
    Indicadores indicadores;
    EstadoIndicadores estado = EstadoIndicadores::NoAplica;
    RechazoLectura rechazo;  // the table's refusal, or the unreadable indicator field
    long lineaNoNumero = 0;  // the first line with a value not wholly a number (0 none)
    long lineaNombres = 0;   // the line of the names row
};

// A table in the all-results layout. `salto` leading fields of the names row and of
// every row are passed over; `todo` marks the all-results table (one more line
// before the rows, then the indicator block). The counts of line 5 are the whole
// numbers after its two colons; the names row is not empty, and it and every row hold
// `salto` + the column count fields, each row starts with its period's number (when `salto` > 0)
// and none follows the last one. A table that does not agree is refused (answers
// false). A value that is not wholly a number is read by its leading number (none:
// 0) and noted in `lineaNoNumero`. In the indicator block each element that has a
// line must find it, with its failure counts whole numbers of 0 and up and its
// guarantees percentages of 0 to 100 (an empty line or a single TAB leaves the
// element its empty values, unless only empty lines follow it: they end the block),
// and only empty lines follow the last one; otherwise, and when the file ends after
// the block's heading and before its last line, the block is `Ilegible`. A file
// whose lines after the rows hold no text has no block; one that ends inside the
// heading after a line of it with text (the heading begun) is `Ilegible`.
bool fLeerTablaResultadosBytes(std::string_view bytes, bool todo, std::int16_t salto, LecturaTabla& lectura);

// The same on a file, with its messages (1557 missing, 1560 refused, the notice of
// values not wholly numbers, the indicator and duplicate-name warnings; the latter
// name the file, the names row's line and the two columns). The
// indicators and `gIndicadoresDelResumen` are set as the block allows; a block that
// was refused (shown with its line) clears the indicators (those of an earlier run
// are not this run's) and sets `indicadoresRechazados`. Answers false when nothing
// was read.
bool pLeerTablaResultados(const std::string& ruta, TablaLeida& tabla, std::int16_t salto,
                          bool* indicadoresRechazados = nullptr);

}  // namespace velk

namespace velk {

// The lines of a Windows-1252 text as UTF-8.
std::vector<std::string> fLineasResultado(std::string_view bytes);
// A strict number: the whole field (blanks around it allowed), finite.
bool fNumeroCampo(std::string_view campo, double& valor);

// The notice of a result file whose values were not all wholly numbers: the path
// and the first line that held one (nothing when `linea` is 0).
void pAvisarNoNumero(const std::string& ruta, long linea);
// The text of that notice, followed by the line's number.
inline constexpr int kTextoNoNumero = 1781;

}  // namespace velk
