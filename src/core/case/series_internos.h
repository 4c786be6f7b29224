#pragma once
// Helpers shared by the inflow series readers, writers and probes.

#include <cstdint>
#include <string>
#include <string_view>

namespace velk::apo {

// Text 1557 with the path (warning icon, title text 1350).
void pMensajeNoExiste(const std::string& ruta);
// True when the line holds nothing but blanks and TABs.
bool fLineaVacia(std::string_view linea);
// The fields of a row cut at a separator, a run of separators counting as one.
long fContarCampos(std::string_view linea, char separador);
// The separator of a data row: TAB when it holds one, else a blank.
char fSeparadorDeFila(std::string_view linea);
// A whole number that must fit 16 bits; throws `ErrorFormatoApo` naming the line.
std::int16_t fEntero16(double valor, long linea, const char* que);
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
// Rows of a column file stand one period apart: the month after the previous row's,
// in its year or the next (a year of two digits goes from 99 to 00). A row that
// does not follow (a month doubled or left out) throws `ErrorFormatoApo` naming
// the line.
void pComprobarFilaSiguiente(long anio, int mes, long anioPrevio, int mesPrevio, int periodosAnio, long numLinea);
// The periods per year (12 when no horizon is set).
int fPeriodosAnio();
// The month name written in a table header: "ENE" ... "DIC" for 12 periods,
// "P 1", "P 2"... otherwise.
std::string fNombreMesArchivo(int mes, int periodosAnio);

}  // namespace velk::apo
