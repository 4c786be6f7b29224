#pragma once
// The forms of a DXF file: group codes, integer fields, fixed-decimal and display
// numbers, and the successor rule of the handles. Every number is written with a
// point as decimal separator, whatever the regional settings.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// The number of decimal digits of a non-negative value (1 for 0 to 9 ... 5 for
// 32767); 1 for a negative one.
void pContarDigitos(std::int16_t valor, std::int16_t& digitos);

// A group code right-aligned in three characters ("  0", " 10", "100"); the
// four-digit codes of extended data as they are ("1000").
std::string fCodigoGrupo(int codigo);
// An integer in a field of `ancho` characters (6 or 9), blanks on the left.
std::string fEnteroAncho(std::int16_t valor, int ancho);
inline std::string fEntero6(std::int16_t valor) { return fEnteroAncho(valor, 6); }
inline std::string fEntero9(std::int16_t valor) { return fEnteroAncho(valor, 9); }
// Display numbers are the print form of core/base/formato.h (`fFormaImpresion`).

// The handle after `actual` (upper-case hexadecimal digits; the successor never
// holds a 0: 8F gives 91, FF gives AA1). Nothing when the last character is not an
// upper-case hexadecimal digit.
std::optional<std::string> fCodigoSiguiente(std::string_view actual);

// A handle's value, for comparing handles (0 for an empty or invalid text).
unsigned long long fValorHandle(std::string_view handle);

}  // namespace velk
