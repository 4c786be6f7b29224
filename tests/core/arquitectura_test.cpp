// The architecture notes keep every line within 100 columns.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/fixture.h"

namespace velk {
namespace {

TEST(Arquitectura, LineasDeCienColumnasALoSumo) {
    std::ifstream archivo(prueba::fRutaFuente("docs/ARCHITECTURE.md"));
    ASSERT_TRUE(archivo);
    std::string linea;
    for (long n = 1; std::getline(archivo, linea); ++n) {
        // Columns are characters: a UTF-8 continuation byte starts none.
        long columnas = 0;
        for (const unsigned char c : linea)
            if ((c & 0xC0) != 0x80 && c != '\r') ++columnas;
        EXPECT_LE(columnas, 100) << "docs/ARCHITECTURE.md:" << n;
    }
}

}  // namespace
}  // namespace velk
