#include "core/base/formato.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// `a` (a >= 0, or no number) rounded to `decimales` places, halves away from zero,
// as an integer count of 10^-decimales, when the scaled value is far enough from a
// half that the value's shortest text rounds the same way. False for everything
// else (no number, infinite, too large, too near a half).
inline bool fFijoCorto(double a, int decimales, std::uint64_t& k) {
    if (decimales < 0 || decimales > 15) return false;
    const double t = a * kPotencias[decimales];
    if (!(t < kTope)) return false;
    const auto piso = static_cast<std::uint64_t>(t);  // t >= 0: truncation is the floor
    const double resto = t - static_cast<double>(piso);  // exact below 2^52
    if (std::fabs(resto - 0.5) <= t * 0x1p-48 + 0x1p-60) return false;
    k = piso + (resto > 0.5 ? 1 : 0);
    return true;
}

constexpr const char* kPares = formato_detalle::kParesCifras;

// The number of digits of k (0 for k = 0), k <= 10^15.
inline int fNumCifras(std::uint64_t k) {
    int n = 0;
    while (n < 16 && k >= kPotenciasEnteras[n]) ++n;
    return n;
}

// The digits of k written backwards from `fin`, exactly `n` of them (zeros in front).
inline void pCifrasAtras(char* fin, std::uint64_t k, int n) {
    for (; n >= 2; n -= 2) {
        fin -= 2;
        std::memcpy(fin, kPares + 2 * (k % 100), 2);
        k /= 100;
    }
    if (n == 1) *--fin = static_cast<char>('0' + k % 10);
}

// A mask as the forms read it: zeros before the point, zeros and digits after it.
struct FormaMascara {
    bool punto = false;
    int cerosAntes = 0, cerosDespues = 0, maxDespues = 0;
};

FormaMascara fLeerMascara(std::string_view mascara) {
    FormaMascara m;
    for (const char c : mascara) {
        if (!m.punto) {
            if (c == '.') m.punto = true;
            else m.cerosAntes += c == '0';
        } else {
            m.cerosDespues += c == '0';
            m.maxDespues += c == '0' || c == '#';
        }
    }
    return m;
}

// The eight decimal digits of v (v < 10^8), zeros in front, one a byte, the first
// digit in the lowest byte: 10^4, 10^2 and 10 split in every lane at once. The
// quotients are exact in these ranges: v/100 as (v * 10486) >> 20 below 10^4,
// v/10 as (v * 103) >> 10 below 100.
inline std::uint64_t fOchoCifras(std::uint32_t v) {
    std::uint64_t x = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    const std::uint64_t centenas = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
    x = centenas | ((x - centenas * 100) << 16);
    const std::uint64_t decenas = ((x * 103) >> 10) & 0x000F000F000F000FULL;
    return decenas | ((x - decenas * 10) << 8);
}

// Stores the digits as text at `o` (8 bytes: the caller leaves that room).
inline void pPonerCifras(char* o, std::uint64_t cifras) {
    const std::uint64_t texto = cifras + 0x3030303030303030ULL;
    std::memcpy(o, &texto, 8);
}

// The mask form of k / 10^maxDespues (the value rounded by fFijoCorto): integer digits
// with no zero in front, fraction digits with none at the end beyond the mask's
// zeros, each side filled to the zeros of the mask.
//
// When k < 10^8 and the mask's zeros before the point and digits after it are 8 at
// most, the text is the digits of k, filled with zeros in front to those zeros, with
// the point before the last maxDespues: the eight digits are made at once. This
// writes at most 10 characters and stores no further than 18 bytes from `o`.
inline bool fCabeEnOcho(std::uint64_t k, int cerosAntes, int maxDespues) {
    if constexpr (std::endian::native != std::endian::little) return false;
    return k < 100000000 && cerosAntes + maxDespues <= 8;
}
inline char* pMascaraOcho(char* o, bool punto, int cerosAntes, int cerosDespues, int d, bool negativo,
                          std::uint64_t k) {
    if (negativo && k != 0) *o++ = '-';
    const std::uint64_t cifras = fOchoCifras(static_cast<std::uint32_t>(k));
    int ancho = cifras == 0 ? 0 : 8 - static_cast<int>(static_cast<unsigned>(std::countr_zero(cifras)) / 8);
    if (ancho < cerosAntes + d) ancho = cerosAntes + d;
    if (ancho == 0) {
        if (punto) *o++ = '.';
        return o;
    }
    const std::uint64_t propias = cifras >> (8 * (8 - ancho));  // the first `ancho` digits
    pPonerCifras(o, propias);
    o += ancho - d;
    if (punto) {
        *o++ = '.';
        if (d > 0) {
            const std::uint64_t decimales = propias >> (8 * (ancho - d));
            pPonerCifras(o, decimales);
            // Up to the last digit other than zero, or to the mask's zeros.
            int hasta = decimales == 0
                            ? 0
                            : 8 - static_cast<int>(static_cast<unsigned>(std::countl_zero(decimales)) / 8);
            if (hasta < cerosDespues) hasta = cerosDespues;
            o += hasta;
        }
    }
    return o;
}
// Any k (k <= 10^15), a digit at a time. Writes at most 2 + max(16, cerosAntes) +
// maxDespues characters.
char* pMascaraCorta(char* o, const FormaMascara& m, bool negativo, std::uint64_t k) {
    if (fCabeEnOcho(k, m.cerosAntes, m.maxDespues))
        return pMascaraOcho(o, m.punto, m.cerosAntes, m.cerosDespues, m.maxDespues, negativo, k);
    if (negativo && k != 0) *o++ = '-';
    const std::uint64_t potencia = kPotenciasEnteras[m.maxDespues];
    const std::uint64_t entera = k / potencia, fraccion = k % potencia;
    int n = fNumCifras(entera);
    if (n < m.cerosAntes) n = m.cerosAntes;
    o += n;
    pCifrasAtras(o, entera, n);
    if (m.punto) {
        *o++ = '.';
        pCifrasAtras(o + m.maxDespues, fraccion, m.maxDespues);
        int d = m.maxDespues;
        while (d > m.cerosDespues && o[d - 1] == '0') --d;
        o += d;
    }
    return o;
}

// The mask form the long way: on the value's shortest text.
std::string fMascaraLarga(double valor, const FormaMascara& m) {
    Decimal d = fDescomponer(valor);
    pRedondearDecimal(d, m.maxDespues);
    std::string entera, fraccion;
    pPartes(d, entera, fraccion);
    if (static_cast<int>(entera.size()) < m.cerosAntes)
        entera.insert(0, static_cast<std::size_t>(m.cerosAntes) - entera.size(), '0');
    if (static_cast<int>(fraccion.size()) < m.cerosDespues)
        fraccion.resize(static_cast<std::size_t>(m.cerosDespues), '0');
    std::string s = entera;
    if (m.punto) s += "." + fraccion;
    return (d.negativo && !d.digitos.empty()) ? "-" + s : s;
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
    const FormaMascara m = fLeerMascara(mascara);
    std::uint64_t k = 0;
    if (m.cerosAntes <= 40 && fFijoCorto(std::fabs(valor), m.maxDespues, k)) {
        char out[80];
        return std::string(out, pMascaraCorta(out, m, valor < 0, k));
    }
    return fMascaraLarga(valor, m);
}

MascaraNumerica::MascaraNumerica(std::string_view mascara) {
    const FormaMascara m = fLeerMascara(mascara);
    punto_ = m.punto;
    cerosAntes_ = m.cerosAntes;
    cerosDespues_ = m.cerosDespues;
    maxDespues_ = m.maxDespues;
    if (punto_ && cerosAntes_ == 0 && cerosDespues_ == 1 && maxDespues_ == 2) pequena_ = 1;
    else if (punto_ && cerosAntes_ == 0 && cerosDespues_ == 1 && maxDespues_ == 1) pequena_ = 2;
    else if (cerosAntes_ <= 1 && maxDespues_ <= 2) pequena_ = 3;
}

std::size_t MascaraNumerica::fLargoMaximo() const {
    // A sign, the integer digits (a double has at most 309), the point and the
    // fraction digits.
    return static_cast<std::size_t>(2 + std::max(310, cerosAntes_) + maxDespues_);
}

namespace {
// Every value but the commonest, kept out of the short cut's way.
[[gnu::noinline]] char* pMascaraEn(char* destino, double valor, const FormaMascara& m) {
    std::uint64_t k = 0;
    if (fFijoCorto(std::fabs(valor), m.maxDespues, k)) return pMascaraCorta(destino, m, valor < 0, k);
    const std::string s = fMascaraLarga(valor, m);
    std::memcpy(destino, s.data(), s.size());
    return destino + s.size();
}
}  // namespace

namespace {
// Every value the short cuts above leave, kept apart so that they stay lean.
[[gnu::noinline]] char* pMascaraGeneral(char* destino, double valor, const FormaMascara& m, bool pequena) {
    if (pequena)
        if (char* fin = formato_detalle::fMascaraPequena(destino, valor, m.punto, m.cerosAntes, m.cerosDespues,
                                                         m.maxDespues))
            return fin;
    std::uint64_t k = 0;
    if (fFijoCorto(std::fabs(valor), m.maxDespues, k) && fCabeEnOcho(k, m.cerosAntes, m.maxDespues))
        return pMascaraOcho(destino, m.punto, m.cerosAntes, m.cerosDespues, m.maxDespues, valor < 0, k);
    return pMascaraEn(destino, valor, m);
}
}  // namespace

char* MascaraNumerica::fEscribirGeneral(char* destino, double valor) const {
    return pMascaraGeneral(destino, valor, FormaMascara{punto_, cerosAntes_, cerosDespues_, maxDespues_},
                           pequena_ == 3);
}

std::string MascaraNumerica::fTexto(double valor) const {
    const FormaMascara m{punto_, cerosAntes_, cerosDespues_, maxDespues_};
    std::uint64_t k = 0;
    if (cerosAntes_ <= 40 && fFijoCorto(std::fabs(valor), maxDespues_, k)) {
        char out[80];
        return std::string(out, pMascaraCorta(out, m, valor < 0, k));
    }
    return fMascaraLarga(valor, m);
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

// A plain decimal ([sign] digits [. digits]) read exactly: its significant digits
// (15 at most, leading zeros not counted) make an integer below 2^53 and the power of
// ten of its fraction (10^22 at most) is exact too, so the one division rounds as any
// full reader rounds. `fin` gets where the number stops; false when the text does not
// start with such a number.
bool fDecimalSimple(std::string_view t, double& valor, std::size_t& fin) {
    const char* p = t.data();
    const char* const e = p + t.size();
    bool negativo = false;
    if (p < e && (*p == '+' || *p == '-')) negativo = *p++ == '-';
    std::uint64_t m = 0;
    int cifras = 0, decimales = 0;
    bool vistas = false;
    // The whole part, then the fraction; zeros before the first significant digit
    // are no significant digits.
    for (; p < e; ++p) {
        const unsigned d = static_cast<unsigned>(*p) - '0';
        if (d > 9) break;
        vistas = true;
        if (m == 0 && d == 0) continue;
        if (++cifras > 15) return false;
        m = m * 10 + d;
    }
    if (p < e && *p == '.') {
        for (++p; p < e; ++p) {
            const unsigned d = static_cast<unsigned>(*p) - '0';
            if (d > 9) break;
            vistas = true;
            if (++decimales > 22) return false;
            if (m == 0 && d == 0) continue;
            if (++cifras > 15) return false;
            m = m * 10 + d;
        }
    }
    if (!vistas) return false;
    const double v = static_cast<double>(m) / kPotencias[decimales];
    valor = negativo ? -v : v;
    fin = static_cast<std::size_t>(p - t.data());
    return true;
}

namespace {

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

bool fQuitarSignoMas(std::string_view& texto) {
    if (texto.empty() || texto.front() != '+') return true;
    if (texto.size() > 1 && (texto[1] == '+' || texto[1] == '-')) return false;
    texto.remove_prefix(1);
    return true;
}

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
    if (!fQuitarSignoMas(texto) || texto.empty()) return false;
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
    if (!fQuitarSignoMas(texto) || texto.empty()) return false;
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
