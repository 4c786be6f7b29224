// A case the program saved reopens without warnings about what it saved itself: a
// plant placed and not yet joined is saved with no nodes, and opens as it was.

#include <gtest/gtest.h>

#include <string>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/trazado.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "core/session/resultado_caso.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

using prueba::PruebaSesion;

TEST_F(PruebaSesion, UnaCentralSinUnirSeReabreSinAviso) {
    for (const std::int16_t idioma : {1, 2, 3}) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        pReiniciarCaso();
        const auto dir = carpeta / std::to_string(idioma);
        prueba::pCopiarCasoDemostracion(dir);
        const auto rhs = dir / "Cuenca.rhs";
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
        gIdioma = idioma;
        const std::int16_t centrales = gNumCentrales;
        ASSERT_NE(fColocarNudo(700, 300, 3, 0), 0);
        ASSERT_EQ(gNumCentrales, centrales + 1);
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        pReiniciarCaso();
        interaccion.pLimpiar();
        const ResultadoCaso r = fAbrirCaso(rhs.string());
        gIdioma = 1;
        ASSERT_TRUE(r.exito) << r.mensaje;
        EXPECT_EQ(gNumCentrales, centrales + 1);
        EXPECT_EQ(gCentrales[gNumCentrales].nudoToma, 0);
        EXPECT_EQ(gCentrales[gNumCentrales].nudoDescarga, 0);
        EXPECT_EQ(fMostrados(), "");
    }
}

}  // namespace
}  // namespace velk
