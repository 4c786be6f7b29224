#include <gtest/gtest.h>

#include "core/case/tablas.h"
#include "core/scheme/imagenes.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// A picture's path splits at the last separator before its last five characters; the
// list names a picture of the case folder by its file name alone.
TEST_F(PruebaVelk, ImagenSeParteAntesDeSusUltimosCincoCaracteres) {
    gCarpetaCaso = "/casos/cuenca/";
    struct Caso {
        const char* ruta;
        std::size_t barra;
        const char* entrada;
    } casos[] = {
        {"/casos/cuenca/mapa.png", 13, "mapa.png"},
        {"/casos/cuenca/a.bmp", 13, "a.bmp"},
        {"/casos/cuenca/ab.b", 6, "/casos/cuenca/ab.b"},  // the name is too short: the folder's separator
        {"/otra/mapa.jpg", 5, "/otra/mapa.jpg"},
        {"mapa.png", std::string::npos, "mapa.png"},
        {"/a.b", std::string::npos, "/a.b"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(fBarraImagen(c.ruta), c.barra) << c.ruta;
        EXPECT_EQ(fEntradaImagen(c.ruta), c.entrada) << c.ruta;
    }
}

}  // namespace
}  // namespace velk
