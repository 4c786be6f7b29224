#pragma once
// Helpers shared by the inflow series readers, writers and probes.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velk::apo {

// Text 1557 with the path (warning icon, title text 1350).
void pMensajeNoExiste(const std::string& ruta);
// True when the line holds nothing but blanks and TABs.
bool fLineaVacia(std::string_view linea);
// The fields of a row cut at a separator, a run of separators counting as one.
long fContarCampos(std::string_view linea, char separador);
// The separator of a data row: TAB when it holds one, else a blank.
char fSeparadorDeFila(std::string_view linea);
// The highest year a column file may hold: years have at most four digits (those
// below 200 are years of two digits, from 1900 on).
inline constexpr long long kAnioMaximoSerie = 9999;
// The year of a column file's row: its first field, a whole number from 0 to
// `kAnioMaximoSerie`, alone or as a label "1971/72", "71-72"; anything else throws
// `ErrorFormatoApo` naming the line.
std::int16_t fAnioDeFila(std::string_view linea, char separador, long numLinea);
// The month of a column file's row, its second field: a whole number from 1 to
// `periodosAnio`; anything else throws `ErrorFormatoApo` naming the line.
int fMesDeFila(std::string_view campo, int periodosAnio, long numLinea);
// A period of a column file as its data rows give it.
struct PeriodoApo {
    long linea = 0;          // the file's line (from 1)
    std::int32_t anio = 0;   // the year of its label; for a period with no values, the year it falls in
    int mes = 0;             // 1 to the periods per year
    bool sinValores = false; // an empty line after the first row: a period with no values
    std::vector<std::string_view> valores;  // one field per series (views into the file's lines)
    std::vector<double> numeros;            // those fields read, each wholly a number
};
// The count of series at the start of a series file's line 4: its first field (up
// to a blank or TAB), a whole number from 1 to 32767 (`fLeerCampoEntero`: " 2",
// "2.", "2.0", " 2 series"). False when it is not; `campo` gets the field either way.
bool fLeerCantidadSeries(std::string_view linea, std::int16_t& n, std::string_view& campo);
// What a reader says of a line 4 whose first field `campo` is no count of series.
std::string fEsperabaCantidadSeries(std::string_view campo);
// The count of series of a column file (`fLeerCantidadSeries` of its line 4);
// anything else throws `ErrorFormatoApo` naming line 4.
long fCantidadSeriesApo(const std::vector<std::string>& lineas);
// Walks the data rows of a column file (`lineas` the whole file, rows from line 6),
// one period after another. Empty lines before the first row are passed over; after
// it an empty line is the period that follows, with no values. The first row decides
// the separator (TAB when it holds one, else blanks). Each row holds the year, the
// month and `numSeries` values; its month follows the period before; its year label
// changes once every `periodosAnio` periods, always at the same month (the month
// where the rows show it changing: calendar and hydrological labels alike; years of
// two digits go from 99 to 00). Anything else throws `ErrorFormatoApo` naming the
// line. `basta`, when given, is asked after each row with values whether the periods
// so far are enough: the walk then stops, and the rows after it are not read.
// `mesCambio`, when given, gets the month the year labels change at.
using BastaApo = std::function<bool(const std::vector<PeriodoApo>&)>;
std::vector<PeriodoApo> fPeriodosApo(const std::vector<std::string>& lineas, long numSeries, int periodosAnio,
                                     const BastaApo& basta = {}, int* mesCambio = nullptr);
// The periods of a column file walked as a reading from its start reads them: the
// start is the first period `esInicio` takes, the years of the periods with no values
// being those the rows read so far tell, and the walk stops once `periodos` periods
// from it are read (the rows after them are not read); without a start the whole file
// is walked. `desde` is the start's index in `filas` (their count when there is
// none), `cambio` the month the year labels change at.
struct PeriodosDesdeInicio {
    std::vector<PeriodoApo> filas;
    std::size_t desde = 0;
    int cambio = 0;
};
PeriodosDesdeInicio fPeriodosDesdeInicio(const std::vector<std::string>& lineas, long numSeries, int periodosAnio,
                                         long periodos, const std::function<bool(const PeriodoApo&)>& esInicio);
// The period after `f` in a file whose year labels change at month `cambio`.
PeriodoApo fPeriodoSiguiente(const PeriodoApo& f, int cambio, int periodosAnio);
// The periods per year (12 when no horizon is set).
int fPeriodosAnio();
// The month name written in a table header, in the interface language: texts 60 to
// 71 in capitals ("ENE" ... "DIC" in Spanish) for 12 periods, "P 1", "P 2"...
// otherwise.
std::string fNombreMesArchivo(int mes, int periodosAnio);
// Text n in the interface language, in capitals: the year and month labels of a
// file's header (58 "AÑO", 59 "MES").
std::string fRotuloArchivo(int n);
// True when the line holds text n of any interface language, as the table holds it
// or in capitals: a file written in any language shows the probes its labels.
bool fTieneRotulo(std::string_view linea, int n);

}  // namespace velk::apo
