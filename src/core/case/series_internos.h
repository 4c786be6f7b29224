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
// The periods per year (12 when no horizon is set).
int fPeriodosAnio();
// The month name written in a table header: "ENE" ... "DIC" for 12 periods,
// "P 1", "P 2"... otherwise.
std::string fNombreMesArchivo(int mes, int periodosAnio);

}  // namespace velk::apo
