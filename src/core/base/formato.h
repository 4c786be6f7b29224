#pragma once
// Number forms of the case files and reports. None of them depends on the locale:
// a desktop set to a comma decimal mark still writes "0.500" (`std::to_chars` and
// `std::from_chars`, never the C locale); numbers shown to the planner in the
// regional form go through `QLocale`, and a number the planner types through
// core/base/numero_tecleado.h.
//
// A field that a file keeps as a whole number is read by one rule,
// core/base/campo_entero.h (`fLeerCampoEntero`, `fValorEntero`): any form of a whole
// number, a fraction refused with the file and the line, never rounded; a value that
// does not fit its integer width is a data error found before it is converted (plain
// digits are read exactly, so the 64-bit edges read; other forms below 2^53). This
// holds for every file the program reads, the case files, the model programs' result
// tables, the recent-files list and the settings alike: a reader states the range its
// field may take and leaves the form to the rule (no digit scans, no `std::round`, no
// test against `std::floor` of its own). A sign doubled after a "+" ("+-5") is damage
// in every reader (`fQuitarSignoMas`), never the number after the second sign.
//
// The common values take short cuts made from integers (a shortest text k/10^e with
// k below 10^15; a fixed or mask form whose scaled value is clear of a half; a plain
// decimal of up to 15 digits read as one correctly rounded quotient). The long way is
// kept in the tests (tests/core/base/formato_referencia.h), and a differential test
// holds every form to it over millions of values.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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
namespace formato_detalle {

// Pairs of digits, "00" to "99".
inline constexpr char kParesCifras[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The mask form of a value through a mask of at most one zero before the point and
// two digits after it (the chart coordinates), inlined into the writers with the
// mask's figures as constants: the value scaled and rounded once (halves away from
// zero) when the product is far from a half, its integer part below 10^4 written
// from the pairs table. Null for every other value: the caller takes the general way.
[[gnu::always_inline]] inline char* fMascaraPequena(char* destino, double valor, bool punto, int cerosAntes,
                                                    int cerosDespues, int d) {
    const double t = std::fabs(valor) * (d == 2 ? 100.0 : d == 1 ? 10.0 : 1.0);
    if (!(t < 1e9)) return nullptr;  // also no number and infinities
    const auto piso = static_cast<std::uint32_t>(t);
    const double resto = t - static_cast<double>(piso);
    // The product's rounding and the value's own distance from its shortest decimal
    // are far below this: beyond it the product rounds as the decimal text does.
    if (!(std::fabs(resto - 0.5) > t * 0x1p-48 + 0x1p-60)) [[unlikely]]
        return nullptr;
    const std::uint32_t k = piso + (resto > 0.5 ? 1 : 0);
    const std::uint32_t divisor = d == 2 ? 100 : d == 1 ? 10 : 1;
    const std::uint32_t entera = k / divisor, fraccion = k % divisor;
    if (entera >= 10000) return nullptr;
    char* o = destino;
    *o = '-';
    o += valor < 0 && k != 0 ? 1 : 0;
    if (entera < 10) {
        *o = static_cast<char>('0' + entera);
        o += entera != 0 || cerosAntes != 0 ? 1 : 0;
    } else if (entera < 100) {
        std::memcpy(o, kParesCifras + 2 * entera, 2);
        o += 2;
    } else if (entera < 1000) {
        *o = static_cast<char>('0' + entera / 100);
        std::memcpy(o + 1, kParesCifras + 2 * (entera % 100), 2);
        o += 3;
    } else {
        std::memcpy(o, kParesCifras + 2 * (entera / 100), 2);
        std::memcpy(o + 2, kParesCifras + 2 * (entera % 100), 2);
        o += 4;
    }
    if (punto) {
        *o++ = '.';
        if (d == 2) {
            // Both digits stored; the last kept when it is not a zero or the mask
            // asks for it, the first likewise.
            std::memcpy(o, kParesCifras + 2 * fraccion, 2);
            const int propias = fraccion == 0 ? 0 : fraccion % 10 == 0 ? 1 : 2;
            o += std::max(propias, cerosDespues);
        } else if (d == 1) {
            *o = static_cast<char>('0' + fraccion);
            o += std::max(fraccion != 0 ? 1 : 0, cerosDespues);
        }
    }
    return o;
}

}  // namespace formato_detalle

// A numeric mask read once, for writers that put many values through the same mask:
// the same text as fFormato, written straight into the caller's buffer.
class MascaraNumerica {
public:
    explicit MascaraNumerica(std::string_view mascara);
    // The most characters fEscribir writes for any value.
    std::size_t fLargoMaximo() const;
    // Writes fFormato(valor, mascara) at `destino`, which has room for fLargoMaximo()
    // characters; answers the end of what was written.
    char* fEscribir(char* destino, double valor) const {
        // The charts' own masks, inlined.
        if (pequena_ == 1) {  // "####.0#"
            if (char* fin = formato_detalle::fMascaraPequena(destino, valor, true, 0, 1, 2)) [[likely]]
                return fin;
        } else if (pequena_ == 2) {  // "####.0"
            if (char* fin = formato_detalle::fMascaraPequena(destino, valor, true, 0, 1, 1)) [[likely]]
                return fin;
        }
        return fEscribirGeneral(destino, valor);
    }
    std::string fTexto(double valor) const;

private:
    bool punto_ = false;
    int cerosAntes_ = 0, cerosDespues_ = 0, maxDespues_ = 0;
    // At most one zero before the point and two digits after it (the coordinates of
    // the charts): the common values written on a short cut of their own. 1 and 2
    // are the charts' own masks, 3 any other such mask, 0 none.
    int pequena_ = 0;
    char* fEscribirGeneral(char* destino, double valor) const;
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

// A "+" in front of a number taken off `texto`. False, and the text left as it is,
// when a second sign follows it: "+-5" is damage, never the number -5.
bool fQuitarSignoMas(std::string_view& texto);

// The numeric value at the start of a text, read as the model files are: blanks,
// TABs and line feeds anywhere are ignored, then the longest beginning that forms a
// number (sign, digits, one point, exponent with E or D) is taken; no number gives 0.
double fVal(std::string_view texto);
// A strict read of a whole field (blanks around it allowed): answers false when the
// field is not one number.
bool fLeerDouble(std::string_view texto, double& valor);
// The exact short reading of a plain decimal at the start of `texto` (see formato.cpp);
// `fin` gets where it stops. False when the text does not start with one.
bool fDecimalSimple(std::string_view texto, double& valor, std::size_t& fin);
bool fLeerEntero(std::string_view texto, long long& valor);

// Rounds half away from zero at `decimales` decimals, on the value's shortest decimal
// text (so 2.675 rounds to 2.68).
double fRedondear(double valor, int decimales);

}  // namespace velk
