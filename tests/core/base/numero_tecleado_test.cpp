#include <gtest/gtest.h>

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
        // English: the first comma groups thousands.
        {"4,5", kEn, 45.0},
        {"1,500", kEn, 1500.0},
        {"1,234.5", kEn, 1234.5},
        {"4.5", kEn, 4.5},
        {"1,2,3", kEn, std::nullopt},
        {"1.2,3", kEn, std::nullopt},
        {"1.2.3", kEn, std::nullopt},
        // What is left is the leading number, as before.
        {"", kEs, 0.0},
        {"abc", kEn, 0.0},
        {"12.5abc", kEn, 12.5},
        {"3,5 hm", kPt, 3.5},
        {"-2,5", kEs, -2.5},
        {"7", kEn, 7.0},
    };
    for (const auto& c : casos) {
        const auto v = fNumeroTecleado(c.texto, c.idioma);
        ASSERT_EQ(v.has_value(), c.valor.has_value()) << c.texto << " idioma " << c.idioma;
        if (v) EXPECT_DOUBLE_EQ(*v, *c.valor) << c.texto << " idioma " << c.idioma;
    }
}

TEST(NumeroTecleado, ElTextoLeidoLlevaPuntoYElIdiomaEsElDeLaInterfaz) {
    EXPECT_EQ(fTextoNumeroTecleado("4,5", kEs), "4.5");
    EXPECT_EQ(fTextoNumeroTecleado("1,234.5", kEn), "1234.5");
    EXPECT_EQ(fTextoNumeroTecleado("1,2,3", kPt), std::nullopt);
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
    EXPECT_EQ(fNumeroTecleado("2,5"), 25.0);
    gIdioma = kEs;
}

}  // namespace
}  // namespace velk
