// The number forms against the long way of writing them (formato_referencia), over
// millions of values: random ones across 40 decades, short decimals, exact halves and
// decimal halves, results of arithmetic on short decimals, and the special values.
// Every form of every value must match byte for byte; the masks also read once and
// written into a buffer, as the chart writer keeps and writes them.
//
// VELK_FORMAS_VALORES sets how many values of each kind (default: a few million in
// all on an optimised build, a twentieth of that on a debug one).

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/base/formato.h"
#include "core/base/formato_referencia.h"

namespace velk {
namespace {

long fValoresPorClase() {
    if (const char* v = std::getenv("VELK_FORMAS_VALORES")) return std::atol(v);
#ifdef NDEBUG
    return 1'000'000;
#else
    return 50'000;
#endif
}

// The masks the writers use, and masks at the edges of the short cuts: eight digits
// at once (zeros before the point and digits after it up to 8), a digit at a time
// (beyond 8, up to 15 digits after the point) and the long way (more than 15);
// no point, a point alone, characters that are not digits.
const char* const kMascaras[] = {"####.0",     "####.0#",     "##.00",      "##.000",          "0.000",
                                 "0",          "0.0",         "#.##",       "00.0##",          "0.0000",
                                 "#",          "#.",          ".",          "00000000",        "0000.0000",
                                 "00000.0000", "#.########",  ".########",  "#.#########",     "000000000",
                                 "0.000000000000000",         "0.0000000000000000",           "#,##0.00",
                                 "00.00.00",   "000000000000000000000000000000000000000000000.0",
                                 // At most one zero before the point and two digits after it.
                                 "#.#", "0.##", "0.", "0.0#", "0.00", "##.0#"};

struct Comparador {
    std::mt19937_64 azar{20261213};
    long diferencias = 0;
    // Each mask read once, as the writers keep it.
    std::vector<MascaraNumerica> leidas = [] {
        std::vector<MascaraNumerica> v;
        for (const char* m : kMascaras) v.emplace_back(m);
        return v;
    }();

    void pUno(const char* forma, const std::string& nuevo, const std::string& viejo, double v, const char* extra) {
        if (nuevo == viejo) return;
        if (++diferencias <= 20)
            ADD_FAILURE() << forma << "(" << extra << ") of " << std::hexfloat << v << std::defaultfloat << " ("
                          << viejo << "): " << nuevo << " against " << viejo;
    }

    // Every form of one value; the decimals and the mask vary with the value.
    void pComparar(double v) {
        pUno("general", fFormaGeneral(v), referencia::fFormaGeneral(v), v, "");
        pUno("signo", fFormaConSigno(v), referencia::fFormaConSigno(v), v, "");
        pUno("impresion", fFormaImpresion(v), referencia::fFormaImpresion(v), v, "");
        const int d = static_cast<int>(azar() % 9);
        pUno("fija", fFormaFija(v, d), referencia::fFormaFija(v, d), v, std::to_string(d).c_str());
        const std::size_t i = azar() % std::size(kMascaras);
        const char* m = kMascaras[i];
        const std::string viejo = referencia::fFormato(v, m);
        pUno("mascara", fFormato(v, m), viejo, v, m);
        pUno("mascara leida", leidas[i].fTexto(v), viejo, v, m);
        // Written into a buffer of just the room it asks for (the sanitizer build
        // catches a store past it).
        std::vector<char> buffer(leidas[i].fLargoMaximo());
        char* fin = leidas[i].fEscribir(buffer.data(), v);
        pUno("mascara escrita", std::string(buffer.data(), fin), viejo, v, m);
    }
    double fSigno(double v) { return (azar() & 1) ? -v : v; }
    double fUniforme() { return std::uniform_real_distribution<double>(0.0, 1.0)(azar); }
    // A decimal text of `cifras` random digits and `lugares` decimals, read.
    double fDecimal(int cifras, int lugares) {
        std::string t;
        for (int i = 0; i < cifras; ++i) t += static_cast<char>('0' + azar() % 10);
        if (lugares > 0) {
            while (static_cast<int>(t.size()) <= lugares) t.insert(t.begin(), '0');
            t.insert(t.end() - lugares, '.');
        }
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    }
};

TEST(FormasNumericas, IgualesALaFormaLargaEnMillonesDeValores) {
    const long n = fValoresPorClase();
    Comparador c;
    // Specials and edges of the short cuts.
    const double inf = std::numeric_limits<double>::infinity();
    for (double v : {0.0, -0.0, inf, -inf, std::nan(""), std::numeric_limits<double>::denorm_min(),
                     std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::epsilon(), 1e15, 999999999999999.0, 999999999999999.5,
                     1e15 - 0.125, 0.0001, 0.00009999999999999999, 1e-5, 9.9999999999999995, 0.5, 1.5, 2.5,
                     0.05, 0.005, 0.0005, 2.675, 1.005, 1e22, 1e23, 1e-22, 1e-23, 0x1p52, 0x1p53, 0x1p-1074,
                     123456789012345.6, 12345678901234.56, 0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0,
                     // Around 10^8 digits, where the masks leave eight digits at once.
                     99999999.0, 99999999.4, 99999999.5, 99999999.6, 100000000.0, 9999999.94, 9999999.96,
                     999999.994, 999999.996, 99999.9994, 99999.9996, 0.99999999, 0.999999995, 0.999999994, 1e-8,
                     5e-9, 4.9e-9, 0.005, 0.0049999, 0.00500001, 1e300, 1.7976931348623157e308,
                     // Where the integer digits change length, and the products near 10^9.
                     9.995, 99.995, 999.995, 9999.995, 99999.995, 9999999.995, 99999999.95, 9999999.9951,
                     10000000.0, 999999999.0, 1e9, 1e9 - 0.5, 99.9, 999.94, 0.01, 0.1, 0.04999})
        for (int i = 0; i < 20; ++i) c.pComparar(c.fSigno(v));
    for (long i = 0; i < n; ++i) {
        // Random over 40 decades, and any bit pattern at all.
        c.pComparar(c.fSigno((1.0 + 9.0 * c.fUniforme()) * std::pow(10.0, static_cast<int>(c.azar() % 41) - 20)));
        std::uint64_t bits = c.azar();
        double cualquiera = 0;
        std::memcpy(&cualquiera, &bits, sizeof cualquiera);
        c.pComparar(cualquiera);
        // Short decimals, read from text: up to 17 digits and 0 to 12 decimals.
        c.pComparar(c.fSigno(c.fDecimal(1 + static_cast<int>(c.azar() % 17), static_cast<int>(c.azar() % 13))));
        // Halves at a rounding place: exact binary ones and decimal ones.
        const int lugares = static_cast<int>(c.azar() % 9);
        const double k = static_cast<double>(c.azar() % 100000000);
        c.pComparar(c.fSigno((k + 0.5) / std::pow(10.0, lugares)));
        c.pComparar(c.fSigno(c.fDecimal(1 + static_cast<int>(c.azar() % 9), lugares) +
                             5.0 / std::pow(10.0, lugares + 1)));
        c.pComparar(c.fSigno(c.fDecimal(2 + static_cast<int>(c.azar() % 8), lugares + 1) + 0.0));
        // Arithmetic on short decimals.
        const double a = c.fDecimal(1 + static_cast<int>(c.azar() % 6), static_cast<int>(c.azar() % 4));
        const double b = c.fDecimal(1 + static_cast<int>(c.azar() % 6), static_cast<int>(c.azar() % 4));
        c.pComparar(a + b);
        c.pComparar(a - b);
        c.pComparar(a * b);
        if (b != 0) c.pComparar(a / b);
        c.pComparar(a * 0.1);
        c.pComparar(a / 255.0);
        // Page coordinates, as the chart writer works them out from data and steps.
        c.pComparar(((a - 3.7) * (59.0 / 100.0) - 0.0) * (288.0 / 83.3) / 0.24);
        c.pComparar(c.fSigno(c.fUniforme() * 1300.0));
    }
    EXPECT_EQ(c.diferencias, 0);
}


// The readers of numbers against the long way: plain decimals of every length (the
// short cut takes up to 15 digits), with signs, blanks, exponents, a second point,
// blanks inside and trailing text. Same value (to the bit) and same verdict.
TEST(FormasNumericas, LecturaIgualALaLargaEnMillonesDeTextos) {
    const long n = fValoresPorClase();
    std::mt19937_64 azar{1312};
    long diferencias = 0;
    auto comparar = [&](const std::string& t) {
        double a = 12345, b = 12345;
        const bool ra = fLeerDouble(t, a), rb = referencia::fLeerDouble(t, b);
        const double va = fVal(t), vb = referencia::fVal(t);
        const bool igual = ra == rb && std::memcmp(&a, &b, sizeof a) == 0 && std::memcmp(&va, &vb, sizeof va) == 0;
        if (!igual && ++diferencias <= 20)
            ADD_FAILURE() << "\"" << t << "\": " << ra << " " << a << " / " << rb << " " << b << "; fVal " << va
                          << " / " << vb;
    };
    for (const char* t : {"", " ", "-", "+", ".", "-.", "0", "-0", "+0", ".5", "-.5", "5.", "5..5", "1.2.3", "1e5",
                          "1E+05", "1D-3", "2d2", " 12 ", "\t-3.25\r\n", "1 2", "- 5", "+-5", "12abc", "12,5",
                          "999999999999999", "9999999999999999", "0.000000000000001", "123456789012345.",
                          "1234567890123456", "00000000000000000001", "nan", "inf", "0x10", "1e", "1e+", "3 e2"})
        comparar(t);
    const char extra[] = " \t.eEdD+-,x";
    for (long i = 0; i < n; ++i) {
        std::string t;
        if (azar() % 4 == 0) t += ' ';
        if (azar() % 3 == 0) t += (azar() & 1) ? '-' : '+';
        const int cifras = 1 + static_cast<int>(azar() % 18);
        const int punto = static_cast<int>(azar() % (cifras + 2));
        for (int k = 0; k < cifras; ++k) {
            if (k == punto) t += '.';
            t += static_cast<char>('0' + azar() % 10);
        }
        // Now and then something after the digits.
        switch (azar() % 6) {
            case 0: t += extra[azar() % (sizeof extra - 1)]; t += std::to_string(azar() % 30); break;
            case 1: t += "  "; break;
            default: break;
        }
        comparar(t);
    }
    EXPECT_EQ(diferencias, 0);
}

}  // namespace
}  // namespace velk
