/*
 * Pins the number functions of formato.h to literal results. The masks and the general, fixed and
 * signed forms come first, then text alignment, then the two kinds of reading: fVal, which
 * salvages a leading number, and fLeerDouble and fLeerEntero, which refuse a text that is not
 * wholly a number. The last test changes the process-wide locale and must put it back, or tests
 * run after it would inherit the change.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>

#include "core/base/formato.h"

namespace velk {
namespace {

struct CasoMascara {
    double valor;
    const char* mascara;
    const char* esperado;
};

// Among the edges covered, -0.0004 rounds to nothing and loses its minus, 99.96 carries into a
// third integer digit, and 12.0 keeps one decimal under ####.0# because the # adds a place only
// when there is a digit for it.
TEST(Mascaras, DanElTextoDocumentado) {
    const CasoMascara casos[] = {{0.5, "0.000", "0.500"}, {-2.0, "0.000", "-2.000"},
                      {0.24, "##.000", ".240"}, {3.33333, "##.000", "3.333"},
                      {0.0, "##.000", ".000"}, {0.5, "####.0#", ".5"},
                      {12.0, "####.0#", "12.0"}, {12.345, "####.0#", "12.35"},
                      {850.0, "####.0", "850.0"}, {0.0, "####.0", ".0"},
                      {283.04, "####.0", "283.0"}, {1.25, "0.0", "1.3"},
                      {7.5, "0", "8"}, {-0.0004, "0.000", "0.000"},
                      {99.96, "0.0", "100.0"}, {1234567.0, "0", "1234567"},
                      {0.00005, "0.0000", "0.0001"}};
    for (const auto& c : casos) EXPECT_EQ(fFormato(c.valor, c.mascara), c.esperado) << c.valor << " " << c.mascara;
}

TEST(FormaGeneral, CasosDocumentados) {
    EXPECT_EQ(fFormaGeneral(0.5), "0.5");
    EXPECT_EQ(fFormaGeneral(12.0), "12");
    EXPECT_EQ(fFormaGeneral(-3.25), "-3.25");
    // As a double the sum is 0.30000000000000004; the limit of fifteen significant digits removes
    // the tail.
    EXPECT_EQ(fFormaGeneral(0.1 + 0.2), "0.3");
    EXPECT_EQ(fFormaGeneral(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(fFormaGeneral(0.0), "0");
    EXPECT_EQ(fFormaGeneral(-0.0), "0");
    EXPECT_EQ(fFormaGeneral(123456789012345.0), "123456789012345");
    // Sixteen integer digits are where the E form begins; 0.0001 and 0.00001 below stand on either
    // side of the lower limit.
    EXPECT_EQ(fFormaGeneral(1e15), "1E+15");
    EXPECT_EQ(fFormaGeneral(0.0001), "0.0001");
    EXPECT_EQ(fFormaGeneral(0.00001), "1E-05");
    EXPECT_EQ(fFormaGeneral(2.5e-7), "2.5E-07");
}

TEST(FormaFija, RedondeaLasMitadesHaciaAfuera) {
    EXPECT_EQ(fFormaFija(0.5, 3), "0.500");
    // The double nearest to 2.675 lies slightly below it, so rounding the binary value would give
    // 2.67. The expected text follows the decimal digits instead.
    EXPECT_EQ(fFormaFija(2.675, 2), "2.68");
    EXPECT_EQ(fFormaFija(-2.675, 2), "-2.68");
    EXPECT_EQ(fFormaFija(0.125, 2), "0.13");
    EXPECT_EQ(fFormaFija(12.5, 0), "13");
    EXPECT_EQ(fFormaFija(9.9996, 3), "10.000");
    EXPECT_EQ(fFormaFija(-0.0001, 3), "0.000");
    EXPECT_EQ(fFormaFija(1234.0, 3), "1234.000");
}

TEST(FormaImpresion, SignoYBlancos) {
    EXPECT_EQ(fFormaImpresion(12), " 12 ");
    EXPECT_EQ(fFormaImpresion(-3), "-3 ");
    EXPECT_EQ(fFormaImpresion(0.25), " .25 ");
    EXPECT_EQ(fFormaImpresion(-0.5), "-.5 ");
    EXPECT_EQ(fFormaImpresion(0.0), " 0 ");
    EXPECT_EQ(fFormaConSigno(1), " 1");
    EXPECT_EQ(fFormaConSigno(0.5), " .5");
    EXPECT_EQ(fFormaConSigno(-850), "-850");
    EXPECT_EQ(fFormaConSigno(1.5), " 1.5");
}

TEST(FormatoTexto, AlineaALaDerecha) {
    EXPECT_EQ(fFormatoTexto(" 850", "@@@@@"), "  850");
    EXPECT_EQ(fFormatoTexto("-850", "@@@@@"), " -850");
    EXPECT_EQ(fFormatoTexto(".500", "@@@@@@"), "  .500");
    EXPECT_EQ(fFormatoTexto("123456", "@@@@"), "123456");
    // In UTF-8 the ñ takes two bytes, so the single blank of padding shows that the width counts
    // characters, not bytes.
    EXPECT_EQ(fFormatoTexto("año", "@@@@"), " año");
}

TEST(Val, LeeComoLosArchivosDelModelo) {
    EXPECT_DOUBLE_EQ(fVal("  1940"), 1940);
    EXPECT_DOUBLE_EQ(fVal("2 3"), 23);
    EXPECT_DOUBLE_EQ(fVal("1.5abc"), 1.5);
    EXPECT_DOUBLE_EQ(fVal("-.25"), -0.25);
    EXPECT_DOUBLE_EQ(fVal("1E3"), 1000);
    EXPECT_DOUBLE_EQ(fVal("2.5D-1"), 0.25);
    EXPECT_DOUBLE_EQ(fVal("1E"), 1);
    EXPECT_DOUBLE_EQ(fVal("abc"), 0);
    EXPECT_DOUBLE_EQ(fVal(""), 0);
    double d = 0;
    EXPECT_TRUE(fLeerDouble(" 0.500 ", d));
    EXPECT_DOUBLE_EQ(d, 0.5);
    EXPECT_FALSE(fLeerDouble("0,5", d));
    long long e = 0;
    EXPECT_TRUE(fLeerEntero("-12", e));
    EXPECT_EQ(e, -12);
    EXPECT_FALSE(fLeerEntero("1.5", e));
}

// A plus sign is taken off a number; a second sign after it is damage, never the
// number after that sign.
TEST(Formato, UnSignoMasSeguidoDeOtroSignoNoEsUnNumero) {
    const struct {
        const char* texto;
        double valor;
    } numeros[] = {{"+5", 5}, {" +5 ", 5}, {"+.5", 0.5}, {"+5e0", 5}, {"+5D1", 50}, {"-5", -5}};
    for (const auto& n : numeros) {
        double d = 0;
        EXPECT_TRUE(fLeerDouble(n.texto, d)) << n.texto;
        EXPECT_DOUBLE_EQ(d, n.valor) << n.texto;
    }
    long long e = 0;
    EXPECT_TRUE(fLeerEntero(" +5", e));
    EXPECT_EQ(e, 5);
    for (const char* t : {"+-5", "++5", " +-5 ", "+-5.0", "+-5e0", "+-.5", "--5", "-+5", "+", "+-"}) {
        // The 7 is a marker: a refused text must leave the caller's variable as it was.
        double d = 7;
        e = 7;
        EXPECT_FALSE(fLeerDouble(t, d)) << t;
        EXPECT_FALSE(fLeerEntero(t, e)) << t;
        EXPECT_EQ(d, 7) << t;
        EXPECT_EQ(e, 7) << t;
    }
}

TEST(Formato, NoDependeDeLaConfiguracionRegional) {
    // A desktop with a comma decimal mark must still write points.
    const char* puesto = std::setlocale(LC_ALL, "de_DE.UTF-8");
    // Either call returns null where that locale is not installed. The test goes on regardless,
    // since the C++ locale built below needs no system data.
    if (!puesto) puesto = std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
    struct Coma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The new locale owns the facet and deletes it, so nothing here frees it. The former global
    // locale is kept for restoring.
    std::locale anterior = std::locale::global(std::locale(std::locale::classic(), new Coma));
    EXPECT_EQ(fFormaFija(1234.5, 3), "1234.500");
    EXPECT_EQ(fFormaGeneral(0.5), "0.5");
    EXPECT_EQ(fFormato(0.24, "##.000"), ".240");
    EXPECT_DOUBLE_EQ(fVal("1.5"), 1.5);
    // A failed EXPECT does not leave the function, so both restoring calls run even after a
    // mismatch.
    std::locale::global(anterior);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace velk
