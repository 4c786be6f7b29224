/*
 * Turns doubles into text and text back into numbers by working on decimal digits rather than on
 * the binary value. The writers split a value with fDescomponer, round the digit string, cut it at
 * the point with pPartes, then add padding and sign. Rounding has to come before the cut, because
 * a carry can lengthen the integer part. The readers stand apart: fVal takes the longest numeric
 * start it finds, while fLeerDouble and fLeerEntero accept a text only as a whole.
 */
#include "core/base/formato_referencia.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>

namespace velk::referencia {
namespace {

// The value's digits and decimal exponent from its shortest round-trip text:
// value = 0.d1d2d3... x 10^exp10. Empty digits for zero.
struct Decimal {
    bool negativo = false;
    std::string digitos;
    // Places from the start of digitos to the point: 12.5 is "125" with 2, and 0.00123 is "123"
    // with -2. The first digit is never zero and trailing zeros are dropped.
    int exp10 = 0;
};

Decimal fDescomponer(double valor) {
    Decimal d;
    // NaN and the infinities also return without digits or sign, so the writers treat them as
    // zero.
    if (valor == 0 || !std::isfinite(valor)) return d;
    d.negativo = valor < 0;
    const double absoluto = std::fabs(valor);
    char buf[64];
    if (absoluto < 1e15 && absoluto == std::floor(absoluto)) {
        // A whole number below 10^15 is exact, and its own digits are its shortest
        // round-trip text (most of the values a case file holds).
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(absoluto));
        d.exp10 = static_cast<int>(res.ptr - buf);
        d.digitos.assign(buf, res.ptr);
    } else {
        auto res = std::to_chars(buf, buf + sizeof buf, absoluto, std::chars_format::scientific);
        const char* e = std::find(buf, res.ptr, 'e');
        d.digitos.reserve(static_cast<std::size_t>(e - buf));
        for (const char* c = buf; c < e; ++c)
            if (*c != '.') d.digitos += *c;
        // from_chars takes no leading plus, so the sign is read by hand. The mantissa has one
        // digit before its point, hence the + 1 below: 1.23e-03 gives "123" with -3 + 1 = -2.
        const char* x = e + 1;
        const bool negativo = x < res.ptr && *x == '-';
        if (x < res.ptr && (*x == '-' || *x == '+')) ++x;
        int exp = 0;
        std::from_chars(x, res.ptr, exp);
        d.exp10 = (negativo ? -exp : exp) + 1;
    }
    while (!d.digitos.empty() && d.digitos.back() == '0') d.digitos.pop_back();
    return d;
}

// Rounds the digits so that at most `decimales` digits remain after the point
// (halves away from zero).
void pRedondearDecimal(Decimal& d, int decimales) {
    if (d.digitos.empty()) return;
    // 12.345 to 2 decimals keeps 2 + 2 = 4 digits. Zero is a valid count: 0.00005 to 4 decimals
    // keeps 0 digits, and its 5 still rounds up to 0.0001. Below zero the value is less than a
    // tenth of the last place and vanishes.
    int guardar = d.exp10 + decimales;  // digits kept
    if (guardar >= static_cast<int>(d.digitos.size())) return;
    if (guardar < 0) {
        d.digitos.clear();
        return;
    }
    bool subir = d.digitos[static_cast<std::size_t>(guardar)] >= '5';
    d.digitos.resize(static_cast<std::size_t>(guardar));
    if (subir) {
        // The carry runs left through the nines. If it passes the first digit, a 1 goes in front
        // and exp10 grows: 99.96 to 1 decimal goes from "999" to "1000" with exp10 3, which is
        // 100.
        int i = guardar - 1;
        while (i >= 0 && d.digitos[static_cast<std::size_t>(i)] == '9') {
            d.digitos[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digitos.insert(d.digitos.begin(), '1');
            d.exp10 += 1;
        } else {
            d.digitos[static_cast<std::size_t>(i)] += 1;
        }
    }
    while (!d.digitos.empty() && d.digitos.back() == '0') d.digitos.pop_back();
}

// Rounds to at most `cifras` significant digits.
void pRedondearCifras(Decimal& d, int cifras) {
    if (d.digitos.empty()) return;
    pRedondearDecimal(d, cifras - d.exp10);
}

// Integer and fraction digits of a rounded decimal.
void pPartes(const Decimal& d, std::string& entera, std::string& fraccion) {
    entera.clear();
    fraccion.clear();
    if (d.digitos.empty()) return;
    int n = static_cast<int>(d.digitos.size());
    // The point falls before, after or among the digits: "5" with -1 gives the fraction "05", "12"
    // with 4 gives 1200, "125" with 2 gives 12 and "5". Below 1 entera stays empty, and the caller
    // decides on a leading zero.
    if (d.exp10 <= 0) {
        fraccion = std::string(static_cast<std::size_t>(-d.exp10), '0') + d.digitos;
    } else if (d.exp10 >= n) {
        entera = d.digitos + std::string(static_cast<std::size_t>(d.exp10 - n), '0');
    } else {
        entera = d.digitos.substr(0, static_cast<std::size_t>(d.exp10));
        fraccion = d.digitos.substr(static_cast<std::size_t>(d.exp10));
    }
}

// The shortest text of at most 15 significant digits; `ceroInicial` puts a zero
// before the point of a value between -1 and 1. No sign.
std::string fCorta(double valor, bool ceroInicial) {
    Decimal d = fDescomponer(valor);
    pRedondearCifras(d, 15);
    if (d.digitos.empty()) return "0";
    // Taken after rounding, which can raise it: 999999999999999.9 becomes a single 1 with exponent
    // 15 and so gets the E form.
    int exp = d.exp10 - 1;  // scientific exponent
    if (exp >= 15 || exp < -4) {
        std::string s(1, d.digitos[0]);
        if (d.digitos.size() > 1) s += "." + d.digitos.substr(1);
        s += exp < 0 ? "E-" : "E+";
        s += fmt::format("{:02d}", std::abs(exp));
        return s;
    }
    std::string entera, fraccion;
    pPartes(d, entera, fraccion);
    if (entera.empty() && ceroInicial) entera = "0";
    return fraccion.empty() ? entera : entera + "." + fraccion;
}

}  // namespace

std::string fFormaGeneral(double valor) {
    std::string s = fCorta(valor, true);
    // Fifteen significant digits never round a nonzero value away, so "0" from a negative value
    // means minus infinity, which gets no sign.
    return (valor < 0 && s != "0") ? "-" + s : s;
}

std::string fFormaFija(double valor, int decimales) {
    Decimal d = fDescomponer(valor);
    pRedondearDecimal(d, decimales);
    std::string entera, fraccion;
    pPartes(d, entera, fraccion);
    if (entera.empty()) entera = "0";
    // The digits carry no trailing zeros, so they are restored here. The sign depends on what is
    // left after rounding: -0.0001 to 3 decimals is 0.000 without a minus.
    fraccion.resize(static_cast<std::size_t>(decimales), '0');
    std::string s = decimales > 0 ? entera + "." + fraccion : entera;
    return (d.negativo && !d.digitos.empty()) ? "-" + s : s;
}

std::string fFormato(double valor, std::string_view mascara) {
    auto punto = mascara.find('.');
    std::string_view antes = mascara.substr(0, punto);
    std::string_view despues = punto == std::string_view::npos ? std::string_view() : mascara.substr(punto + 1);
    int cerosAntes = 0, cerosDespues = 0, maxDespues = 0;
    // A # before the point has no effect, so 0.24 under ##.000 starts at the point. After the
    // point, zeros set the fewest decimals, and zeros plus # the most.
    for (char c : antes)
        if (c == '0') ++cerosAntes;
    for (char c : despues) {
        if (c == '0') ++cerosDespues;
        if (c == '0' || c == '#') ++maxDespues;
    }
    Decimal d = fDescomponer(valor);
    pRedondearDecimal(d, maxDespues);
    std::string entera, fraccion;
    pPartes(d, entera, fraccion);
    if (static_cast<int>(entera.size()) < cerosAntes)
        entera.insert(0, static_cast<std::size_t>(cerosAntes) - entera.size(), '0');
    if (static_cast<int>(fraccion.size()) < cerosDespues) fraccion.resize(static_cast<std::size_t>(cerosDespues), '0');
    std::string s = entera;
    if (punto != std::string_view::npos) s += "." + fraccion;
    return (d.negativo && !d.digitos.empty()) ? "-" + s : s;
}

std::string fFormaConSigno(double valor) {
    std::string s = fCorta(valor, false);
    return ((valor < 0 && s != "0") ? "-" : " ") + s;
}

std::string fFormaImpresion(double valor) { return fFormaConSigno(valor) + " "; }

double fVal(std::string_view texto) {
    std::string limpio;
    // Blanks inside the text go too, so "2 3" reads as 23.
    for (char c : texto)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') limpio += c;
    std::size_t i = 0;
    std::string num;
    if (i < limpio.size() && (limpio[i] == '+' || limpio[i] == '-')) num += limpio[i++];
    bool digitos = false, punto = false;
    while (i < limpio.size()) {
        char c = limpio[i];
        if (c >= '0' && c <= '9') {
            num += c;
            digitos = true;
        } else if (c == '.' && !punto) {
            num += c;
            punto = true;
        } else {
            break;
        }
        ++i;
    }
    if (!digitos) return 0.0;
    // An exponent counts only if digits follow its mark, so "1E" is 1. The mark is rewritten as e,
    // the one from_chars reads.
    if (i < limpio.size() && (limpio[i] == 'E' || limpio[i] == 'e' || limpio[i] == 'D' || limpio[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < limpio.size() && (limpio[j] == '+' || limpio[j] == '-')) exp += limpio[j++];
        bool hay = false;
        while (j < limpio.size() && limpio[j] >= '0' && limpio[j] <= '9') {
            exp += limpio[j++];
            hay = true;
        }
        if (hay) num += exp;
    }
    if (num[0] == '+') num.erase(0, 1);
    double v = 0;
    std::from_chars(num.data(), num.data() + num.size(), v);
    return v;
}

namespace {
std::string_view fSinBlancos(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
        t.remove_suffix(1);
    return t;
}
}  // namespace

bool fLeerDouble(std::string_view texto, double& valor) {
    texto = fSinBlancos(texto);
    if (!texto.empty() && texto.front() == '+') {
        texto.remove_prefix(1);
        // A second sign after the plus is no number.
        if (!texto.empty() && (texto.front() == '+' || texto.front() == '-')) return false;
    }
    if (texto.empty()) return false;
    // The exponent may be written with a D: read on a copy with an e in its place.
    std::string t;
    if (texto.find_first_of("Dd") != std::string_view::npos) {
        t.assign(texto);
        for (auto& c : t)
            if (c == 'D' || c == 'd') c = 'e';
        // The view now points into t, which must outlive the parsing.
        texto = t;
    }
    double v = 0;
    auto res = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // Leftover characters refuse the text: "0,5" stops at the comma. valor is written only once
    // all the checks have passed.
    if (res.ec != std::errc() || res.ptr != texto.data() + texto.size()) return false;
    // "nan" and "inf" are not values a case can hold.
    if (!std::isfinite(v)) return false;
    valor = v;
    return true;
}

bool fLeerEntero(std::string_view texto, long long& valor) {
    texto = fSinBlancos(texto);
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty()) return false;
    long long v = 0;
    auto res = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // Overflow and leftover text, such as the ".5" of "1.5", both refuse and leave valor
    // unchanged.
    if (res.ec != std::errc() || res.ptr != texto.data() + texto.size()) return false;
    valor = v;
    return true;
}

}  // namespace velk::referencia
