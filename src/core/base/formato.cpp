#include "core/base/formato.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <fmt/format.h>

#include "core/base/codificacion.h"

namespace velk {
namespace {

// The value's digits and decimal exponent from its shortest round-trip text:
// value = 0.d1d2d3... x 10^exp10. Empty digits for zero.
struct Decimal {
    bool negativo = false;
    std::string digitos;
    int exp10 = 0;
};

Decimal fDescomponer(double valor) {
    Decimal d;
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
    int guardar = d.exp10 + decimales;  // digits kept
    if (guardar >= static_cast<int>(d.digitos.size())) return;
    if (guardar < 0) {
        d.digitos.clear();
        return;
    }
    bool subir = d.digitos[static_cast<std::size_t>(guardar)] >= '5';
    d.digitos.resize(static_cast<std::size_t>(guardar));
    if (subir) {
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


// ---- Short cuts ----
// Most values a case or a chart holds are short decimals: their shortest text is
// k / 10^e with k below 10^15, and their fixed forms are decided by the scaled value
// alone. Those are written from integers; every other value takes the digits above.

constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kPotenciasEnteras[] = {1ULL,
                                               10ULL,
                                               100ULL,
                                               1000ULL,
                                               10000ULL,
                                               100000ULL,
                                               1000000ULL,
                                               10000000ULL,
                                               100000000ULL,
                                               1000000000ULL,
                                               10000000000ULL,
                                               100000000000ULL,
                                               1000000000000ULL,
                                               10000000000000ULL,
                                               100000000000000ULL,
                                               1000000000000000ULL};
constexpr double kTope = 1e15;

// The digits of k (k > 0) at the end of `fin`; answers where they start.
char* fDigitosAtras(char* fin, std::uint64_t k) {
    do {
        *--fin = static_cast<char>('0' + k % 10);
        k /= 10;
    } while (k != 0);
    return fin;
}

// Finds the shortest decimal k / 10^e (k < 10^15) that reads back as `a` (a > 0,
// finite). Powers of ten up to 10^22 and integers below 2^53 are exact, so the
// quotient k / 10^e is the value the text k / 10^e reads as; below 10^15 no other
// decimal of e places reads as the same value, so the first e that works gives the
// shortest text.
bool fDecimalCorto(double a, std::uint64_t& k, int& e) {
    if (!(a < kTope)) return false;
    for (int i = 0; i < static_cast<int>(std::size(kPotencias)); ++i) {
        const double t = a * kPotencias[i];
        if (!(t < kTope)) return false;
        if (t < 0.5) continue;
        const double r = std::floor(t + 0.5);
        // The product's rounding and the value's own distance from the decimal are
        // both far below this; a looser test only costs a division.
        if (std::fabs(t - r) > t * 0x1p-48) continue;
        const auto entero = static_cast<std::uint64_t>(r);
        if (static_cast<double>(entero) / kPotencias[i] == a) {
            k = entero;
            e = i;
            return true;
        }
    }
    return false;
}

// The general and print forms of k / 10^e: the same text fCorta writes.
std::string fCortaDe(std::uint64_t k, int e, bool negativo, bool ceroInicial, bool conSigno) {
    char buf[48];
    char* fin = buf + sizeof buf;
    char* ini = fDigitosAtras(fin, k);
    const int n = static_cast<int>(fin - ini);
    int exp10 = n - e;  // value = 0.digits x 10^exp10
    while (fin[-1] == '0') --fin;  // k > 0: a digit other than zero remains
    const int m = static_cast<int>(fin - ini);
    char out[64];
    char* o = out;
    if (negativo) *o++ = '-';
    else if (conSigno) *o++ = ' ';
    const int exp = exp10 - 1;
    if (exp >= 15 || exp < -4) {
        *o++ = ini[0];
        if (m > 1) {
            *o++ = '.';
            for (const char* c = ini + 1; c < fin; ++c) *o++ = *c;
        }
        *o++ = 'E';
        *o++ = exp < 0 ? '-' : '+';
        const int x = exp < 0 ? -exp : exp;
        if (x >= 100) *o++ = static_cast<char>('0' + x / 100);
        *o++ = static_cast<char>('0' + x / 10 % 10);
        *o++ = static_cast<char>('0' + x % 10);
    } else if (exp10 <= 0) {
        if (ceroInicial) *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -exp10; ++i) *o++ = '0';
        for (const char* c = ini; c < fin; ++c) *o++ = *c;
    } else if (exp10 >= m) {
        for (const char* c = ini; c < fin; ++c) *o++ = *c;
        for (int i = 0; i < exp10 - m; ++i) *o++ = '0';
    } else {
        for (const char* c = ini; c < ini + exp10; ++c) *o++ = *c;
        *o++ = '.';
        for (const char* c = ini + exp10; c < fin; ++c) *o++ = *c;
    }
    return std::string(out, o);
}

// `a` (a >= 0, finite) rounded to `decimales` places, halves away from zero, as an
// integer count of 10^-decimales, when the scaled value is far enough from a half
// that the value's shortest text rounds the same way.
bool fFijoCorto(double a, int decimales, std::uint64_t& k) {
    if (decimales < 0 || decimales > 15) return false;
    const double t = a * kPotencias[decimales];
    if (!(t < kTope)) return false;
    const double piso = std::floor(t);
    const double resto = t - piso;  // exact below 2^52
    if (std::fabs(resto - 0.5) <= t * 0x1p-48 + 0x1p-60) return false;
    k = static_cast<std::uint64_t>(piso) + (resto > 0.5 ? 1 : 0);
    return true;
}

}  // namespace

std::string fFormaGeneral(double valor) {
    if (valor == 0) return "0";
    std::uint64_t k = 0;
    int e = 0;
    if (fDecimalCorto(std::fabs(valor), k, e)) return fCortaDe(k, e, valor < 0, true, false);
    std::string s = fCorta(valor, true);
    return (valor < 0 && s != "0") ? "-" + s : s;
}

std::string fFormaFija(double valor, int decimales) {
    std::uint64_t k = 0;
    if (std::isfinite(valor) && fFijoCorto(std::fabs(valor), decimales, k)) {
        char buf[48];
        char* fin = buf + sizeof buf;
        char* ini = k == 0 ? fin : fDigitosAtras(fin, k);
        while (fin - ini < decimales + 1) *--ini = '0';
        char out[56];
        char* o = out;
        if (valor < 0 && k != 0) *o++ = '-';
        const char* punto = fin - decimales;
        for (const char* c = ini; c < punto; ++c) *o++ = *c;
        if (decimales > 0) {
            *o++ = '.';
            for (const char* c = punto; c < fin; ++c) *o++ = *c;
        }
        return std::string(out, o);
    }
    Decimal d = fDescomponer(valor);
    pRedondearDecimal(d, decimales);
    std::string entera, fraccion;
    pPartes(d, entera, fraccion);
    if (entera.empty()) entera = "0";
    fraccion.resize(static_cast<std::size_t>(decimales), '0');
    std::string s = decimales > 0 ? entera + "." + fraccion : entera;
    return (d.negativo && !d.digitos.empty()) ? "-" + s : s;
}

std::string fFormato(double valor, std::string_view mascara) {
    // One pass over the mask: zeros before the point, zeros and digits after it.
    std::size_t punto = std::string_view::npos;
    int cerosAntes = 0, cerosDespues = 0, maxDespues = 0;
    for (std::size_t i = 0; i < mascara.size(); ++i) {
        const char c = mascara[i];
        if (punto == std::string_view::npos) {
            if (c == '.') punto = i;
            else cerosAntes += c == '0';
        } else {
            cerosDespues += c == '0';
            maxDespues += c == '0' || c == '#';
        }
    }
    std::uint64_t k = 0;
    if (cerosAntes <= 40 && std::isfinite(valor) && fFijoCorto(std::fabs(valor), maxDespues, k)) {
        // Integer digits with no zero in front, fraction digits with none at the end
        // beyond the mask's zeros, each side filled to the zeros of the mask.
        const std::uint64_t potencia = kPotenciasEnteras[maxDespues];
        std::uint64_t entera = k / potencia, fraccion = k % potencia;
        char out[80];
        char* o = out;
        if (valor < 0 && k != 0) *o++ = '-';
        char cifras[24];
        int n = 0;
        while (entera != 0) {
            cifras[n++] = static_cast<char>('0' + entera % 10);
            entera /= 10;
        }
        for (int i = n; i < cerosAntes; ++i) *o++ = '0';
        while (n > 0) *o++ = cifras[--n];
        if (punto != std::string_view::npos) {
            *o++ = '.';
            char decimales[16];
            for (int i = maxDespues - 1; i >= 0; --i) {
                decimales[i] = static_cast<char>('0' + fraccion % 10);
                fraccion /= 10;
            }
            int m = maxDespues;
            while (m > cerosDespues && decimales[m - 1] == '0') --m;
            for (int i = 0; i < m; ++i) *o++ = decimales[i];
        }
        return std::string(out, o);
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

std::string fFormatoTexto(std::string_view texto, std::string_view mascara) {
    std::size_t ancho = 0;
    for (char c : mascara)
        if (c == '@') ++ancho;
    std::size_t largo = fLargoUtf8(texto);
    if (largo >= ancho) return std::string(texto);
    return std::string(ancho - largo, ' ') + std::string(texto);
}

std::string fFormaConSigno(double valor) {
    if (valor == 0) return " 0";
    std::uint64_t k = 0;
    int e = 0;
    if (fDecimalCorto(std::fabs(valor), k, e)) return fCortaDe(k, e, valor < 0, false, true);
    std::string s = fCorta(valor, false);
    return ((valor < 0 && s != "0") ? "-" : " ") + s;
}

std::string fFormaConSigno(std::int64_t valor) {
    char buf[24];
    buf[0] = ' ';
    char* ini = valor < 0 ? buf : buf + 1;
    auto res = std::to_chars(ini, buf + sizeof buf, valor);
    return std::string(buf, res.ptr);
}

std::string fFormaImpresion(double valor) {
    std::string s = fFormaConSigno(valor);
    s += ' ';
    return s;
}
std::string fFormaImpresion(std::int64_t valor) {
    std::string s = fFormaConSigno(valor);
    s += ' ';
    return s;
}

namespace {

// A plain decimal ([sign] digits [. digits], 15 digits at most) read exactly: the
// digits make an integer below 10^15 and the quotient by a power of ten is rounded
// once, as any full reader rounds it. `fin` gets where the number stops; false when
// the text does not start with such a number.
bool fDecimalSimple(std::string_view t, double& valor, std::size_t& fin) {
    std::size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    std::uint64_t m = 0;
    int cifras = 0, decimales = 0;
    bool punto = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            if (++cifras > 15) return false;
            m = m * 10 + static_cast<std::uint64_t>(c - '0');
            if (punto) ++decimales;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (cifras == 0) return false;
    const double v = static_cast<double>(m) / kPotencias[decimales];
    valor = negativo ? -v : v;
    fin = i;
    return true;
}

bool fEsBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

double fVal(std::string_view texto) {
    {
        // The common case: blanks, a plain decimal, then the end or a character that
        // cannot carry the number on.
        std::string_view t = texto;
        while (!t.empty() && fEsBlanco(t.front())) t.remove_prefix(1);
        double v = 0;
        std::size_t fin = 0;
        if (fDecimalSimple(t, v, fin)) {
            if (fin == t.size()) return v;
            const char c = t[fin];
            if (!fEsBlanco(c) && c != 'E' && c != 'e' && c != 'D' && c != 'd' && !(c >= '0' && c <= '9') && c != '.')
                return v;
        }
    }
    std::string limpio;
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
    {
        double v = 0;
        std::size_t fin = 0;
        if (fDecimalSimple(texto, v, fin) && fin == texto.size()) {
            valor = v;
            return true;
        }
    }
    if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
    if (texto.empty()) return false;
    // The exponent may be written with a D: read on a copy with an e in its place.
    std::string t;
    if (texto.find_first_of("Dd") != std::string_view::npos) {
        t.assign(texto);
        for (auto& c : t)
            if (c == 'D' || c == 'd') c = 'e';
        texto = t;
    }
    double v = 0;
    auto res = std::from_chars(texto.data(), texto.data() + texto.size(), v);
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
    if (res.ec != std::errc() || res.ptr != texto.data() + texto.size()) return false;
    valor = v;
    return true;
}

double fRedondear(double valor, int decimales) {
    double v = 0;
    fLeerDouble(fFormaFija(valor, decimales), v);
    return v;
}

}  // namespace velk
