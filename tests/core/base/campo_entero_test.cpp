#include <gtest/gtest.h>

#include <cstdint>

#include "core/base/campo_entero.h"

namespace velk {
namespace {

TEST(CampoEntero, TodasLasFormasDeUnEnteroSeLeen) {
    for (const char* campo : {"2", "2.0", "02", "+2", " 2. ", "2E0", "2.000\t", "0.2e1"}) {
        std::int16_t n = 0;
        EXPECT_EQ(fLeerCampoEntero(campo, n), CampoEntero::Entero) << campo;
        EXPECT_EQ(n, 2) << campo;
    }
    std::int32_t grande = 0;
    EXPECT_EQ(fLeerCampoEntero("-2147483648", grande), CampoEntero::Entero);
    EXPECT_EQ(grande, -2147483648);
    std::int16_t cero = 5;
    EXPECT_EQ(fLeerCampoEntero("-0", cero), CampoEntero::Entero);
    EXPECT_EQ(cero, 0);
}

TEST(CampoEntero, UnaFraccionNoSeRedondea) {
    const struct {
        const char* campo;
        CampoEntero leido;
    } casos[] = {
        {"2.5", CampoEntero::Fraccion},    {"10.5", CampoEntero::Fraccion}, {"-0.5", CampoEntero::Fraccion},
        {"1.0001", CampoEntero::Fraccion}, {"2.5e0", CampoEntero::Fraccion}, {"32768", CampoEntero::NoCabe},
        {"-32769", CampoEntero::NoCabe},   {"1e300", CampoEntero::NoCabe},   {"2,5", CampoEntero::NoEsNumero},
        {"2x", CampoEntero::NoEsNumero},   {"", CampoEntero::NoEsNumero},    {"nan", CampoEntero::NoEsNumero},
    };
    for (const auto& c : casos) {
        std::int16_t n = 7;
        EXPECT_EQ(fLeerCampoEntero(c.campo, n), c.leido) << c.campo;
        EXPECT_EQ(n, 7) << c.campo;  // the target keeps its value
    }
    EXPECT_EQ(fEsperabaEntero("2.5"), "se esperaba un número entero en lugar de \"2.5\"");
}

}  // namespace
}  // namespace velk
