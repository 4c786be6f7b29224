/*
 * Checks how a text field becomes a whole number of the target's type: which spellings are
 * accepted, and which of three refusals the others get. The result comes back in two ways, the
 * verdict as a CampoEntero and the number through the reference, so the tests look at both. The
 * range follows from the type of that reference, which is why the same calls run on 16, 32 and 64
 * bits. The last checks do the same from a double, and pin the wording of the message for a
 * refused field.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/base/campo_entero.h"

namespace velk {
namespace {

TEST(CampoEntero, TodasLasFormasDeUnEnteroSeLeen) {
    for (const char* campo : {"2", "2.0", "02", "+2", " 2. ", "2E0", "2.000\t", "0.2e1", "+2.0", "+2e0"}) {
        std::int16_t n = 0;
        EXPECT_EQ(fLeerCampoEntero(campo, n), CampoEntero::Entero) << campo;
        EXPECT_EQ(n, 2) << campo;
    }
    std::int32_t grande = 0;
    EXPECT_EQ(fLeerCampoEntero("-2147483648", grande), CampoEntero::Entero);
    EXPECT_EQ(grande, -2147483648);
    // The 64-bit edges written out; in another form, below 2^53, from which on a
    // double no longer holds every whole number.
    const struct {
        const char* campo;
        std::int64_t valor;
    } bordes[] = {
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"+09223372036854775807 ", INT64_MAX},
        {"9007199254740991.0", 9007199254740991},
        {"-9.007199254740991E15", -9007199254740991},
    };
    for (const auto& b : bordes) {
        std::int64_t n = 0;
        EXPECT_EQ(fLeerCampoEntero(b.campo, n), CampoEntero::Entero) << b.campo;
        EXPECT_EQ(n, b.valor) << b.campo;
    }
    // Starts at 5 so that a reader that accepts the field without writing the 0 is caught.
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
        {"x2", CampoEntero::NoEsNumero},   {".", CampoEntero::NoEsNumero},   {"inf", CampoEntero::NoEsNumero},
        {"+-5", CampoEntero::NoEsNumero},  {"+-5.0", CampoEntero::NoEsNumero}, {"++5", CampoEntero::NoEsNumero},
        {"--5", CampoEntero::NoEsNumero},
    };
    // With a 16-bit target 32768 is one too many and gives NoCabe, while "-0.5" is a Fraccion and
    // does not become 0.
    for (const auto& c : casos) {
        std::int16_t n = 7;
        EXPECT_EQ(fLeerCampoEntero(c.campo, n), c.leido) << c.campo;
        EXPECT_EQ(n, 7) << c.campo;  // the target keeps its value
    }
    // Past the 64-bit edges, and from 2^53 on in a form other than plain digits (as a
    // double 9223372036854775807.0 is 2^63, and 9007199254740993.0 is 2^53): refused
    // before any conversion.
    for (const char* campo : {"9223372036854775808", "-9223372036854775809", "9223372036854775807.0",
                              "-9223372036854775808.0", "9007199254740992.0", "9007199254740993.0", "9.3e18", "-9.3e18", "1e19",
                              "18446744073709551616"}) {
        std::int64_t n = 7;
        EXPECT_EQ(fLeerCampoEntero(campo, n), CampoEntero::NoCabe) << campo;
        EXPECT_EQ(n, 7) << campo;
    }
    // The first two literals are the same double, 2^63. The last is 2^53 + 2, which a double holds
    // exactly, yet it is refused for lying past 2^53.
    for (const double v : {9223372036854775807.0, 9223372036854775808.0, -9223372036854775808.0, 9007199254740994.0}) {
        long n = 7;
        EXPECT_EQ(fValorEntero(v, n), CampoEntero::NoCabe) << v;
        EXPECT_EQ(n, 7);
    }
    EXPECT_EQ(fEsperabaEntero("2.5"), "se esperaba un número entero en lugar de \"2.5\"");
}

}  // namespace
}  // namespace velk
