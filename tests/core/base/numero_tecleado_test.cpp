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

// The number field: what a box or cell takes by its kind, its decimals, its sign and
// its bounds. A text it refuses is none, never its leading number nor a number
// rounded or cut to fit; the text shown before the edit is read by the rule alone.
TEST(NumeroTecleado, ElCampoTomaLoQueSuArchivoGuarda) {
    const CampoNumero decimal = fCampoDecimal();
    const CampoNumero tres = fCampoDecimal(3);
    const CampoNumero dos = fCampoDecimal(2);
    const CampoNumero conSigno = fCampoDecimal(-1, true);
    const CampoNumero entero = fCampoEntero16();
    struct Caso {
        const char* nombre;
        const CampoNumero& campo;
        const char* texto;
        int idioma;
        std::optional<double> valor;
    };
    const Caso casos[] = {
        {"decimal", decimal, "12,5", kEs, 12.5},
        {"decimal", decimal, "12,5", kEn, std::nullopt},
        {"decimal", decimal, "1e3", kEn, 1000},
        {"decimal", decimal, "1e400", kEs, std::nullopt},
        {"decimal", decimal, "99999999", kEs, 99999999},
        {"decimal", decimal, "12.5abc", kEs, std::nullopt},
        {"decimal", decimal, "-0,5", kEs, std::nullopt},
        {"decimal", decimal, "-0", kEs, std::nullopt},
        {"con signo", conSigno, "-0,5", kEs, -0.5},
        {"tres decimales", tres, "0.0625", kEn, std::nullopt},
        {"tres decimales", tres, "0.062", kEn, 0.062},
        {"tres decimales", tres, "0,0625", kPt, std::nullopt},
        {"tres decimales", tres, "1,000.5", kEn, 1000.5},
        {"dos decimales", dos, "0.045", kEn, std::nullopt},
        {"dos decimales", dos, "1e-2", kEn, 0.01},
        {"entero", entero, "2.5", kEs, std::nullopt},
        {"entero", entero, "2,0", kEs, 2},
        {"entero", entero, "99999999", kEs, std::nullopt},
        {"entero", entero, "32767", kEs, 32767},
        {"entero", entero, "-1", kEs, std::nullopt},
        {"entero", entero, "1e400", kEn, std::nullopt},
        {"entero", entero, "", kEs, 0},
    };
    for (const Caso& c : casos) {
        gIdioma = static_cast<std::int16_t>(c.idioma);
        const auto l = c.campo.fLeer(c.texto);
        EXPECT_EQ(l ? std::optional<double>(l->valor) : std::nullopt, c.valor)
            << c.nombre << " \"" << c.texto << "\" idioma " << c.idioma;
        EXPECT_EQ(c.campo.fValor(c.texto, -7), c.valor.value_or(-7)) << c.nombre << " " << c.texto;
    }
    // A number refused only for its decimals gets the message that names the decimals
    // the field keeps, a fraction refused by a field that keeps whole numbers (whole, or
    // no decimals on its line) the whole-number message; any other refusal the number
    // message.
    CampoNumero ceroDecimales = fCampoDecimal(0);
    gIdioma = kEn;
    struct Rechazo {
        const CampoNumero& campo;
        const char* texto;
        int mensaje, numero;
    };
    for (const Rechazo& r : {Rechazo{tres, "0.0625", kMensajeDecimales, 3}, Rechazo{dos, "-0.045", kMensajeNumero, -1},
                             Rechazo{dos, "0.045", kMensajeDecimales, 2}, Rechazo{entero, "2.5", kMensajeEntero, -1},
                             Rechazo{ceroDecimales, "2.5", kMensajeEntero, -1}, Rechazo{entero, "-2.5", kMensajeNumero, -1},
                             Rechazo{entero, "40000.5", kMensajeNumero, -1}, Rechazo{entero, "40000", kMensajeNumero, -1},
                             Rechazo{tres, "1e400", kMensajeNumero, -1}, Rechazo{tres, "1,2,3", kMensajeNumero, -1}}) {
        const MensajeCampo m = fMensajeRechazo(r.campo, r.texto);
        EXPECT_EQ(m.texto, r.mensaje) << r.texto;
        EXPECT_EQ(m.numero, r.numero) << r.texto;
        EXPECT_EQ(fControlarCampo(r.campo, r.texto, "7").mensaje->texto, r.mensaje) << r.texto;
    }
    MensajeCampo tresDecimales{kMensajeDecimales};
    tresDecimales.numero = 3;
    gIdioma = kEs;
    EXPECT_EQ(fTextoMensajeCampo(tresDecimales), "Este valor se guarda con 3 decimales como máximo.");
    gIdioma = kEn;
    EXPECT_EQ(fTextoMensajeCampo(tresDecimales), "This value is kept with at most 3 decimals.");
    EXPECT_EQ(fTextoMensajeCampo(MensajeCampo{kMensajeEntero}), "This value is kept as a whole number: it cannot have decimals.");
    gIdioma = 3;
    EXPECT_EQ(fTextoMensajeCampo(MensajeCampo{kMensajeEntero}),
              "Este valor é guardado como número inteiro: não pode ter casas decimais.");
    gIdioma = kEn;
    // The text shown before the edit keeps its digits; a changed one is checked whole.
    EXPECT_EQ(tres.fRevisar("0.0625", "0.0625")->valor, 0.0625);
    EXPECT_FALSE(tres.fRevisar("0.0625", "0.062"));
    EXPECT_EQ(conSigno.fRevisar("1,500", "7")->texto, "1500");
    gIdioma = kEs;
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
