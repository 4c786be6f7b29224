#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"

namespace velk {
namespace {

constexpr int kEs = 1, kEn = 2, kPt = 3;

struct CasoTecleado {
    const char* texto;
    int idioma;
    std::optional<double> valor;  // none: refused
};

TEST(NumeroTecleado, LeeCadaTextoSegunElIdioma) {
    const CasoTecleado casos[] = {
        // The comma is the decimal point in Spanish and Portuguese.
        {"4,5", kEs, 4.5},
        {"45,5", kEs, 45.5},
        {"9,5", kPt, 9.5},
        {",5", kEs, 0.5},
        {"12,", kPt, 12.0},
        {"4.5", kEs, 4.5},
        {" 1,25", kEs, 1.25},
        {"1,2,3", kEs, std::nullopt},
        {"1.2,3", kEs, std::nullopt},
        {"1,2.3", kPt, std::nullopt},
        {"1.2.3", kEs, std::nullopt},
        {"1,000.5", kEs, std::nullopt},
        {"1.000,5", kPt, std::nullopt},
        // English: a comma groups thousands where a group of three digits stands.
        {"1,500", kEn, 1500.0},
        {"1,234.5", kEn, 1234.5},
        {"1,234,567.5", kEn, 1234567.5},
        {"12,345", kEn, 12345.0},
        {"123,456,789", kEn, 123456789.0},
        {"-1,234", kEn, -1234.0},
        {"4.5", kEn, 4.5},
        {"1,045", kEn, 1045.0},
        {"10,045", kEn, 10045.0},
        {"100,000,045", kEn, 100000045.0},
        {"0.045", kEn, 0.045},
        // A first group that starts with a zero is no grouping.
        {"0,045", kEn, std::nullopt},
        {"-0,045", kEn, std::nullopt},
        {"00,045", kEn, std::nullopt},
        {"01,500", kEn, std::nullopt},
        {"0,045,000", kEn, std::nullopt},
        {"0,045", kEs, 0.045},
        // Any other comma is refused, never dropped.
        {"4,5", kEn, std::nullopt},
        {"12,5", kEn, std::nullopt},
        {"1,0", kEn, std::nullopt},
        {"1,2345", kEn, std::nullopt},
        {",5", kEn, std::nullopt},
        {",500", kEn, std::nullopt},
        {"1234,567", kEn, std::nullopt},
        {"1,23,456", kEn, std::nullopt},
        {"1,234,5", kEn, std::nullopt},
        {"1,", kEn, std::nullopt},
        {"1,2,3", kEn, std::nullopt},
        {"1.2,3", kEn, std::nullopt},
        {"1.234,567", kEn, std::nullopt},
        {"1.000,5", kEn, std::nullopt},
        {"1,000.5", kEn, 1000.5},
        {"1.2.3", kEn, std::nullopt},
        // Spanish and Portuguese read no group: a comma there is the point.
        {"1,500", kEs, 1.5},
        {"1,234,567", kPt, std::nullopt},
        {"1,234.5", kEs, std::nullopt},
        // What is left is read whole: a sign, an exponent, blanks around it.
        {"", kEs, 0.0},
        {"  ", kEn, 0.0},
        {"-2,5", kEs, -2.5},
        {"-0,5", kPt, -0.5},
        {"7", kEn, 7.0},
        {"+5", kEs, 5.0},
        {" -5", kEn, -5.0},
        // Two signs are damage, in every language.
        {"+-5", kEs, std::nullopt},
        {"+-5", kEn, std::nullopt},
        {"-+5", kPt, std::nullopt},
        {"--5", kEn, std::nullopt},
        {" ++5", kEs, std::nullopt},
        {"+-", kEs, std::nullopt},
        {"007", kEs, 7.0},
        {"1e3", kEn, 1000.0},
        {"1E3", kEs, 1000.0},
        {"1,5e2", kEs, 150.0},
        {"2.5e-1", kEn, 0.25},
        {".5", kEn, 0.5},
        {"5.", kEn, 5.0},
        {" 12 ", kEn, 12.0},
        // Anything else refuses the text, never the number before it.
        {"abc", kEn, std::nullopt},
        {"12.5abc", kEn, std::nullopt},
        {"3,5 hm", kPt, std::nullopt},
        {" 1,000 hm", kEn, std::nullopt},
        {"1e", kEn, std::nullopt},
        {"1e3e", kEs, std::nullopt},
        {"1e999", kEn, std::nullopt},
        {"-", kEs, std::nullopt},
        {".", kEn, std::nullopt},
        {",", kEs, std::nullopt},
        {"1-", kEn, std::nullopt},
        {"1 2", kEn, std::nullopt},
        {"--1", kEn, std::nullopt},
        {"inf", kEn, std::nullopt},
    };
    for (const auto& c : casos) {
        const auto v = fNumeroTecleado(c.texto, c.idioma);
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << c.texto << " idioma " << c.idioma;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.valor) << c.texto << " idioma " << c.idioma;
        }
    }
}

TEST(NumeroTecleado, ElTextoLeidoLlevaPuntoYElIdiomaEsElDeLaInterfaz) {
    EXPECT_EQ(fTextoNumeroTecleado("4,5", kEs), "4.5");
    EXPECT_EQ(fTextoNumeroTecleado("1,234.5", kEn), "1234.5");
    EXPECT_EQ(fTextoNumeroTecleado("1,2,3", kPt), std::nullopt);
    EXPECT_EQ(fTextoNumeroTecleado("1e3", kEn), "1000");
    EXPECT_EQ(fTextoNumeroTecleado("-2,5E-1", kEs), "-0.25");
    struct CasoTecla {
        int idioma;
        char tecla, esperada;
    };
    for (const CasoTecla c : {CasoTecla{kEs, ',', '.'}, {kPt, ',', '.'}, {kEn, ',', ','}, {kEs, '.', '.'},
                              {kEs, '7', '7'}}) {
        EXPECT_EQ(fTeclaNumero(c.tecla, c.idioma), c.esperada) << c.idioma << c.tecla;
        gIdioma = static_cast<std::int16_t>(c.idioma);
        EXPECT_EQ(fTeclaNumero(c.tecla), c.esperada);
    }
    gIdioma = kEs;
    EXPECT_EQ(fNumeroTecleado("2,5"), 2.5);
    gIdioma = kEn;
    EXPECT_EQ(fNumeroTecleado("2,5"), std::nullopt);
    EXPECT_EQ(fNumeroTecleado("2,500"), 2500.0);
    gIdioma = kEs;
}

// A box whose field keeps a 16-bit whole number takes the number typed as it is, or
// refuses it: a fraction is never rounded, a number beyond the field never cut to it.
TEST(NumeroTecleado, UnCampoEnteroTomaElNumeroOLoRechaza) {
    const struct {
        const char* texto;
        std::optional<std::int16_t> valor;  // none: refused
    } casos[] = {
        {"", 0},           {"7", 7},          {"120,0", 120},   {"2.0", 2},       {"-5", -5},
        {"12abc", std::nullopt},{"32767", 32767},  {"-32768", -32768}, {"+3", 3},
        {"2.5", std::nullopt},    {"3.5", std::nullopt},    {"-2.5", std::nullopt},  {"0,5", std::nullopt},
        {"32768", std::nullopt},  {"99999", std::nullopt},  {"-40000", std::nullopt}, {"-32769", std::nullopt},
        {"1,2,3", std::nullopt},  {"+-5", std::nullopt},
    };
    gIdioma = kEs;
    for (const auto& c : casos) EXPECT_EQ(fEnteroDeCampo(c.texto), c.valor) << c.texto;
    for (const double v : {2.5, -0.5, 32767.5, 1e9, -1e9, std::nan("")}) EXPECT_EQ(fEnteroDeCampo(v), std::nullopt) << v;
    EXPECT_EQ(fEnteroDeCampo(-0.0), 0);
    gIdioma = kEn;
    EXPECT_EQ(fEnteroDeCampo("1,500"), 1500);
    EXPECT_EQ(fEnteroDeCampo("0,045"), std::nullopt);
    EXPECT_EQ(fEnteroDeCampo("40,000"), std::nullopt);
    gIdioma = kEs;
}

// A box takes a group on its way while it is typed into; a text no digit typed at its
// end can mend is refused outright.
TEST(NumeroTecleado, UnGrupoAMedioTeclearSeEspera) {
    struct Caso {
        const char* texto;
        int idioma;
        bool incompleto;
    };
    for (const Caso c : {Caso{"1,", kEn, true}, {"1,2", kEn, true}, {"12,5", kEn, true}, {"1,234,5", kEn, true},
                         {"-1,", kEn, true}, {"1,234", kEn, false}, {"1,2345", kEn, false}, {",5", kEn, false},
                         {"1,2.", kEn, false}, {"1234,5", kEn, false}, {"1,5,", kEs, false},
                         {"1.2,", kPt, false}, {"7", kEs, false}, {"0,", kEn, false}, {"0,04", kEn, false},
                         {"10,", kEn, true}, {"+-", kEs, false}}) {
        EXPECT_EQ(fNumeroTecleadoIncompleto(c.texto, c.idioma), c.incompleto) << c.texto << " idioma " << c.idioma;
    }
}

// What a copied cell carries: the shortest text the rule reads back as the very same
// number, in the language's form.
TEST(NumeroTecleado, ElTextoExactoSeLeeComoElMismoNumero) {
    EXPECT_EQ(fTextoNumeroExacto(12.34567, kEn), "12.34567");
    EXPECT_EQ(fTextoNumeroExacto(12.34567, kEs), "12,34567");
    EXPECT_EQ(fTextoNumeroExacto(0.1 + 0.2, kPt), "0,30000000000000004");
    EXPECT_EQ(fTextoNumeroExacto(1500, kEn), "1500");
    EXPECT_EQ(fTextoNumeroExacto(-0.000123, kEs), "-0,000123");
    EXPECT_EQ(fTextoNumeroExacto(1e21, kEn), "1000000000000000000000");
    const double valores[] = {0.0,      1.0 / 3,  -2.0 / 7, 1.234567, 0.000123, 12.3, 22.000000000000004,
                              1e-12,    6.02e23,  -1e300,   5e-324,   123456789.0625, 0.1, 1e15 + 0.5};
    for (const int idioma : {kEs, kEn, kPt})
        for (const double v : valores) {
            const std::string t = fTextoNumeroExacto(v, idioma);
            EXPECT_EQ(fNumeroTecleado(t, idioma), v) << t << " idioma " << idioma;
        }
}

}  // namespace
}  // namespace velk
