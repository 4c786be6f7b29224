#pragma once
// Number forms of the case files and reports. None of them depends on the locale:
// a desktop set to a comma decimal mark still writes "0.500".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velk {

// General form: the shortest decimal text that keeps up to 15 significant digits
// (0.5, 12, 1E+15, 1E-05).
std::string fFormaGeneral(double valor);
// Fixed-decimal form: rounded (halves away from zero) to `decimales` decimals and
// always written with them, a zero before the point ("0.500", "-2.00", "13").
std::string fFormaFija(double valor, int decimales);
// A numeric format mask of "0", "#" and one ".": "0.000", "##.000", "####.0#",
// "0.0", "0". Zeros are digits always written, "#" digits written only when
// significant; with no "0" before the point a value below 1 has no zero before it
// (".240").
std::string fFormato(double valor, std::string_view mascara);
// A numeric mask read once, for writers that put many values through the same mask:
// the same text as fFormato, written straight into the caller's buffer.
class MascaraNumerica {
public:
    explicit MascaraNumerica(std::string_view mascara);
    // The most characters fEscribir writes for any value.
    std::size_t fLargoMaximo() const;
    // Writes fFormato(valor, mascara) at `destino`, which has room for fLargoMaximo()
    // characters; answers the end of what was written.
    char* fEscribir(char* destino, double valor) const;
    std::string fTexto(double valor) const;

private:
    bool punto_ = false;
    int cerosAntes_ = 0, cerosDespues_ = 0, maxDespues_ = 0;
    // At most one zero before the point and two digits after it (the coordinates of
    // the charts): the common values written on a short cut of their own. 1 and 2
    // are the charts' own masks, 3 any other such mask, 0 none.
    int pequena_ = 0;
};
// A text mask of "@": the text right-aligned in as many characters as the mask has,
// blanks on the left; a longer text is written whole.
std::string fFormatoTexto(std::string_view texto, std::string_view mascara);
// Print form: a blank (or "-"), the value, one trailing blank. A real is written in
// its shortest form of at most 15 significant digits with no zero before the point
// when it lies between -1 and 1 (" .25 ", " 12 ", "-3 ").
std::string fFormaImpresion(double valor);
std::string fFormaImpresion(std::int64_t valor);
inline std::string fFormaImpresion(int valor) { return fFormaImpresion(static_cast<std::int64_t>(valor)); }
inline std::string fFormaImpresion(std::int16_t valor) { return fFormaImpresion(static_cast<std::int64_t>(valor)); }
// Signed form: the print form without its trailing blank (" 1", "-2", " .5").
std::string fFormaConSigno(double valor);
std::string fFormaConSigno(std::int64_t valor);
inline std::string fFormaConSigno(int valor) { return fFormaConSigno(static_cast<std::int64_t>(valor)); }
inline std::string fFormaConSigno(std::int16_t valor) { return fFormaConSigno(static_cast<std::int64_t>(valor)); }

// The numeric value at the start of a text, read as the model files are: blanks,
// TABs and line feeds anywhere are ignored, then the longest beginning that forms a
// number (sign, digits, one point, exponent with E or D) is taken; no number gives 0.
double fVal(std::string_view texto);
// A strict read of a whole field (blanks around it allowed): answers false when the
// field is not one number.
bool fLeerDouble(std::string_view texto, double& valor);
bool fLeerEntero(std::string_view texto, long long& valor);

// Rounds half away from zero at `decimales` decimals, on the value's shortest decimal
// text (so 2.675 rounds to 2.68).
double fRedondear(double valor, int decimales);

}  // namespace velk
