// The number forms and the handle sequence of the DXF file.

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <set>

#include "core/base/formato.h"
#include "core/exchange/formas_dxf.h"

namespace velk {
namespace {

// A desktop with a comma decimal mark and a point between thousands.
class ConComaDecimal {
public:
    ConComaDecimal() {
        // If neither locale is installed, setlocale changes nothing and only the C++ locale set
        // below carries the comma.
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
        // The locale owns the new facet and deletes it with its last copy, so there is no delete
        // here.
        anterior_ = std::locale::global(std::locale(std::locale::classic(), new Coma));
    }
    // Both locales are process-wide, so they must be put back before other tests format numbers.
    ~ConComaDecimal() {
        std::locale::global(anterior_);
        std::setlocale(LC_ALL, "C");
    }

private:
    struct Coma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character with value 3 means groups of three digits, so a stream using this locale
        // would print 1000 as 1.000.
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale anterior_;
};

TEST(FormasDxf, SucesorDeHandles) {
    // The last digit runs from 1 to F and wraps to 1, skipping 0. A higher F that receives a carry
    // wraps to A, and a new leading digit is A too: 1FF gives 2A1 and FF gives AA1.
    const std::pair<const char*, const char*> casos[] = {{"82", "83"},   {"89", "8A"},   {"8E", "8F"},
                                                         {"8F", "91"},   {"9F", "A1"},   {"EF", "F1"},
                                                         {"FF", "AA1"},  {"1FF", "2A1"}, {"AFF", "BA1"},
                                                         {"F", "A1"}};
    for (const auto& [actual, siguiente] : casos) EXPECT_EQ(fCodigoSiguiente(actual).value_or("?"), siguiente) << actual;
    EXPECT_FALSE(fCodigoSiguiente("8g"));
    EXPECT_FALSE(fCodigoSiguiente(""));
}

TEST(FormasDxf, LaSecuenciaCreceSinCerosNiRepetidos) {
    std::string h = "82";
    std::set<std::string> vistos;
    unsigned long long anterior = 0;
    int dosCifras = 0;
    while (h != "AA1") {
        EXPECT_EQ(h.find('0'), std::string::npos) << h;
        EXPECT_GT(fValorHandle(h), anterior) << h;
        EXPECT_TRUE(vistos.insert(h).second) << h;
        anterior = fValorHandle(h);
        ++dosCifras;
        h = *fCodigoSiguiente(h);
    }
    // From 82 to 8F there are 14 handles, and the leading digits 9 to F give 15 each: 14 + 7 * 15
    // = 119.
    EXPECT_EQ(dosCifras, 119);
    EXPECT_GT(fValorHandle("AA1"), fValorHandle("5A3"));
}

TEST(FormasDxf, CamposEnterosYCodigosDeGrupo) {
    // Zero counts as one digit, and the minus sign is not counted.
    const std::pair<std::int16_t, std::int16_t> digitos[] = {{0, 1}, {9, 1}, {10, 2}, {99, 2}, {32767, 5}, {-4, 1}};
    for (const auto& [valor, esperado] : digitos) {
        std::int16_t d = 0;
        pContarDigitos(valor, d);
        EXPECT_EQ(d, esperado) << valor;
    }
    EXPECT_EQ(fEntero6(0), "     0");
    EXPECT_EQ(fEntero6(24), "    24");
    EXPECT_EQ(fEntero6(32767), " 32767");
    EXPECT_EQ(fEntero9(18), "       18");
    EXPECT_EQ(fCodigoGrupo(0), "  0");
    EXPECT_EQ(fCodigoGrupo(10), " 10");
    EXPECT_EQ(fCodigoGrupo(330), "330");
    // The width of three is a minimum: a longer code is kept whole.
    EXPECT_EQ(fCodigoGrupo(1071), "1071");
}

TEST(FormasDxf, NumerosConPuntoBajoUnaConfiguracionConComa) {
    ConComaDecimal coma;
    EXPECT_EQ(fFormaImpresion(0.0), " 0 ");
    EXPECT_EQ(fFormaImpresion(12.0), " 12 ");
    EXPECT_EQ(fFormaImpresion(0.1), " .1 ");
    EXPECT_EQ(fFormaImpresion(0.25), " .25 ");
    // In double arithmetic this product falls slightly below 7.7, so printing every digit would
    // not give the expected text.
    EXPECT_EQ(fFormaImpresion(11 * 0.7), " 7.7 ");
    EXPECT_EQ(fFormaFija(-0.25, 2), "-0.25");
    EXPECT_EQ(fFormaFija(0.5, 2), "0.50");
    // Neither the comma nor the thousands point of the active locale may appear; with them this
    // would read 1.000,00.
    EXPECT_EQ(fFormaFija(1000, 2), "1000.00");
}

}  // namespace
}  // namespace velk
