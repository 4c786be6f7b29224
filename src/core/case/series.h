#pragma once
// Inflow series files ("*.apo").
//
// Two layouts:
// - columns: three free lines, the number of series, a names line ("AÑO", "MES" and
//   one name per series), then one row per period: year, month, one value per series;
// - table: one series, a header up to a ruler of hyphens, then one row per
//   hydrological year: a year label and the monthly values.
//
// The readers show text 1557 for a missing file and answer false. A file that is not
// in the expected layout throws `ErrorFormatoApo`, which names the line; the
// conversion reports it. The writers answer whether the file was written.
//
// The labels the writers put in a file ("AÑO", "MES", "Cantidad de años:", the month
// names of a table header) are those of the interface language (texts 58, 59, 856
// and 60 to 71); the readers skip them, and the probes know those of every language.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/base/arreglo.h"
#include "core/case/tablas.h"

namespace velk {

struct TablasSeries {
    // The year of the first row taken by the last reader; the writers label their
    // first year with it.
    std::int16_t gAnioInicialSerie = 0;
    // Start row (month and year) and end of the data (a fractional year) of the last
    // column file probed.
    std::int16_t gMesIniArchApo = 0;
    std::int16_t gAnioIniArchApo = 0;
    double gAnioFinArchApo = 0;

    bool operator==(const TablasSeries&) const = default;
};

extern TablasSeries gTablasSeries;

inline std::int16_t& gAnioInicialSerie = gTablasSeries.gAnioInicialSerie;
inline std::int16_t& gMesIniArchApo = gTablasSeries.gMesIniArchApo;
inline std::int16_t& gAnioIniArchApo = gTablasSeries.gAnioIniArchApo;
inline double& gAnioFinArchApo = gTablasSeries.gAnioFinArchApo;

void pReiniciarTablasSeries();

// A file that is not in the layout the reader expects. `linea` is the line of the
// file (from 1) where the reading stopped; 0 when no line applies.
class ErrorFormatoApo : public std::runtime_error {
public:
    ErrorFormatoApo(long linea, const std::string& que) : std::runtime_error(que), linea(linea) {}
    long linea;
};

// A file that lacks periods the reading needs: its first period (from the case's
// first year and month), or one after it. `linea` is where the period was looked for.
class ErrorPeriodosApo : public ErrorFormatoApo {
public:
    using ErrorFormatoApo::ErrorFormatoApo;
};

// Reads a column file. `periodos` is the number of periods to store; `valores` is
// sized (numSeries, periodos), all 0, and `nombres` 1..numSeries. With `inicio` set,
// the first row whose month is `mesInicial` starts the series (and `inicio` is
// cleared); otherwise the row of year `gAnioInicial` (`fEsAnioDelCaso`) and month
// `mesInicial` does. `gAnioInicialSerie` becomes the year of the start row. The
// first data row decides the separator: TAB when it holds one, blanks otherwise. The
// rows are read (`apo::fPeriodosDesdeInicio`) up to the last period wanted; a row with
// another number of values than the file announces, or a value that is not wholly a
// number, is refused, and so is a file none of whose rows starts the series, or one
// that ends before the last period wanted (`ErrorPeriodosApo`), naming the line where
// the period was looked for.
bool pLeerAporColumnas(const std::string& ruta, std::int32_t periodos, std::int32_t& numSeries,
                       Arreglo<std::string>& nombres, Matriz<double>& valores, std::int16_t& inicio,
                       std::int16_t mesInicial = gMesInicial);

// Whether a column file's row year `anioFila` is the case's first year `anioCaso`.
// A year of two digits is a label the conversion writes with year formats 2 to 4
// ("01", "01/02", "01-02"): it stands for the year with those last two digits, as
// the years of such a file go on from 99 to 00 (the case's year counts as 1900 +
// year when below 200, like the writer's).
bool fEsAnioDelCaso(std::int32_t anioFila, std::int32_t anioCaso);

// The year a column file's first year label `anio` of two digits stands for in the
// case, for a series of `anios` years: the year with those last two digits whose
// span of years holds the case's first year, else the one nearest to it (1900 +
// year when no case gives one). A year of more digits stands for itself.
std::int32_t fAnioCompletoSerie(std::int32_t anio, std::int32_t anios);

// Reads a table file into series 1 of `valores`. With `primeraFila` set, the first
// row after the ruler starts the series and every row to the end is read; otherwise
// the row of year `gAnioInicial` starts it (a two-digit label by `fEsAnioDelCaso`) and
// `gNumAnios` lines are taken, the rows after them unread; a file without that row or
// one that ends before the last of those years is refused (`ErrorPeriodosApo`),
// naming the line where the year was looked for. After a two-digit first label, a
// label of 100 to 199 is the two-digit year it counts on to (" 99/00", " 100/01").
// Every row read holds its label and
// one value per month, each wholly a number; anything else is refused with its line.
// `numValores` is the count of values read; `numSeries` is 1.
bool pLeerAporTabla(const std::string& ruta, std::int32_t& numValores, std::int32_t& numSeries,
                    Matriz<double>& valores, std::int16_t primeraFila);

// The year of a table row's label ("1940/41", "1940-41", "1940", " 71/72").
std::int32_t fAnioDeEtiqueta(const std::string& etiqueta);

// A series name made into a plain file name: no folder separators, no "..", no
// control or reserved characters, no leading or trailing blanks and dots, not a
// reserved device name; "serie_N" (N = `indice`) when nothing is left.
std::string fNombreArchivoSerie(const std::string& nombre, std::int32_t indice);

// The file `pEscribirAporSerie` writes: folder + plain name + "." + extension.
std::string fRutaArchivoSerie(const std::string& carpeta, const std::string& nombre, std::int32_t indice,
                              const std::string& extension);

// Writes series `indice` in the table layout to `fRutaArchivoSerie(carpeta, ...)`.
// The header and the year labels follow `mesInicial` (the first month of the
// series' hydrological year); the first row is the year `gAnioInicialSerie` stands
// for in the case (`fAnioCompletoSerie`); `separador` empty means three blanks.
bool pEscribirAporSerie(std::int16_t indice, std::int32_t periodos, const Arreglo<std::string>& nombres,
                        const Matriz<double>& valores, const std::string& extension, const std::string& carpeta,
                        const std::string& separador, std::int16_t mesInicial);

// The choices of the conversion options dialog: 1 first month (1..periods per
// year, calendar order), 2 year format (0 "1971", 1 "1971/72", 2 "71", 3 "71/72",
// 4 "71-72"), 3 separator (0 blanks, 1 TAB), 4 decimals (0..3 for 1..4).
using OpcionesConvApo = ArregloFijo<std::int16_t, 4>;

// The label of a year in a year format (a year below 200 counts as 1900 + year).
std::string fEtiquetaAnio(std::int32_t anio, std::int16_t formato);

// Writes all series in the column layout to `ruta`. `separadorCaso` is the case's
// column separator, used when the options ask for blanks (three blanks when empty).
bool pEscribirApoConvertido(const std::string& ruta, std::int32_t periodos, std::int32_t numSeries,
                            const Arreglo<std::string>& nombres, const Matriz<double>& valores,
                            const OpcionesConvApo& opciones, const std::string& separadorCaso);

// The quote that encloses the texts of a column file's names line: its first
// character when that is a double quote or an apostrophe, else its second when that
// is one; 0 when neither is (the texts are then separated by TABs).
char fComillaLineaNombres(std::string_view linea);

// Checks a column file line by line against its layout, as the optimisation models
// read it: lines 1 to 3 free, line 4 the count of series (a whole number from 1,
// also written "2." or "2.0"), line 5 the year and month labels and one name per series, each
// enclosed in the line's quote (`fComillaLineaNombres`; blanks or TABs between
// them) or, without one, separated by TABs, then one row per period without gaps: the year (the previous row's
// or the next; a year of two digits goes from 99 to 00), the month (the one after
// the previous row's) and one number per series; blank lines only after the last
// row. Throws
// `ErrorFormatoApo` naming the first line that does not fit; false (after text 1557)
// for a missing file.
bool fComprobarApoColumnas(const std::string& ruta);
// The check of an optimisation case's common inflow file when the case is opened:
// whole, as the models read it (`fComprobarApoColumnas`), then from the case's first
// year and month to its last period, as the run's readers read it
// (`pLeerAporColumnas`), so that a file they would refuse, one that lacks a period of
// the case included, is refused on opening. Throws `ErrorFormatoApo`; false (after
// text 1557) for a missing file. `gAnioInicialSerie` is left as it was.
bool fComprobarApoOptimizacion(const std::string& ruta);
// The message with which the opening refuses the common inflow file `ruta` of an
// optimisation case of `anios` years from year `anioInicial` and month `mesInicial`
// (`fComprobarApoOptimizacion`, `fMensajeApoColumnas`), or nothing: a case is
// never stored with a horizon its opening would refuse. Leaves the case's values
// as they were. `sinPeriodos`, when given, tells a file that lacks a period of that
// horizon (true) from one refused for its layout or a value.
std::string fRechazoApoOptimizacion(const std::string& ruta, std::int16_t anios, std::int16_t anioInicial,
                                    std::int16_t mesInicial, bool* sinPeriodos = nullptr);
// The refusal of a column file: the file, the line, what was wrong, and the layout
// the file must have (not for a period it lacks, `ErrorPeriodosApo`).
std::string fMensajeApoColumnas(const std::string& ruta, const ErrorFormatoApo& e);

// The refusal of a table file: the file, the line and what was wrong.
std::string fMensajeApoTabla(const std::string& ruta, const ErrorFormatoApo& e);

// Counts the whole years of lines of a column file from its first data row to its
// last row (empty lines among the rows included, those at the end not), reading those
// rows (`apo::fPeriodosApo`; the lines of an incomplete last year are not read), and
// gives the month of its first data row.
// Shows text 1557 and answers false for a missing file.
bool fContarPeriodosApo(const std::string& ruta, std::int32_t& periodos, std::int16_t& mesPrimeraFila);

// The current date in the short form written in converted files ("12/12/2026").
std::string fFechaCortaApo();

}  // namespace velk
