// A case the program saved reopens without warnings about what it saved itself: a
// plant placed and not yet joined is saved with no nodes, and an optimisation demand
// with no intake node, and each opens as it was. What the reading does warn of (a
// plant taking and discharging at one node) the save has told first.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/base/textos.h"
#include "core/case/referencias.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/trazado.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "core/session/resultado_caso.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "support/caso_demostracion.h"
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

TEST_F(PruebaSesion, UnaDemandaSinUnirSeReabreSinAviso) {
    for (const std::int16_t idioma : {1, 2, 3}) {
        SCOPED_TRACE("language " + std::to_string(idioma));
        pReiniciarCaso();
        const auto dir = carpeta / std::to_string(idioma);
        std::filesystem::copy(prueba::fRutaFuente("samples/cuenca-optimizacion"), dir,
                              std::filesystem::copy_options::recursive);
        const auto rho = dir / "Cuenca.rho";
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rho));
        gIdioma = idioma;
        const std::int16_t usos = gNumUsos;
        ASSERT_NE(fColocarNudo(700, 300, 5, 0), 0);
        ASSERT_EQ(gNumUsos, usos + 1);
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rho.string()), ResultadoGuardar::Guardado) << fMostrados();
        pReiniciarCaso();
        interaccion.pLimpiar();
        const ResultadoCaso r = fAbrirCaso(rho.string());
        gIdioma = 1;
        ASSERT_TRUE(r.exito) << r.mensaje;
        EXPECT_EQ(gNumUsos, usos + 1);
        EXPECT_EQ(gUsos[gNumUsos].nudoTomaOpt, 0);
        EXPECT_EQ(fMostrados(), "");
    }
}

// A plant placed beside the demonstration case whose intake and discharge lines are
// drawn on one node ("Confluencia", the discharge's end dragged there): the save says
// so, naming the plant, and the reopening warns as the save said (text 3530); its
// discharge dragged to another node, the save says nothing and the case reopens
// without a warning.
TEST_F(PruebaSesion, UnaCentralEnUnNudoSeAvisaAlGuardar) {
    const auto dir = carpeta / "caso";
    prueba::pCopiarCasoDemostracion(dir);
    const auto rhs = dir / "Cuenca.rhs";
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    const long central = fColocarNudo(700, 300, 3, 0);
    ASSERT_NE(central, 0);
    const std::string nombre = gCentrales[gNumCentrales].nombre;
    // The pop-up's connection entry (9) draws a plant's intake and discharge lines.
    ASSERT_EQ(prueba::fTrazarLineaPrueba(prueba::fNudoDeEtiqueta("Confluencia"), central, 9),
              ResultadoLinea::Completada)
        << fMostrados();
    ASSERT_EQ(prueba::fTrazarLineaPrueba(central, prueba::fNudoDeEtiqueta("Azud de la Vega"), 9),
              ResultadoLinea::Completada)
        << fMostrados();
    // The plant's discharge line, by its plant.
    const auto fDescarga = [&nombre] {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 12 && gEtiqNudoTexto[gMzInciLineasDibujo(1, l)] == nombre) return l;
        return 0L;
    };
    const std::string aviso = fTextoCon(3621, {fListaDeNombres({nombre})});
    for (const char* destino : {"Confluencia", "Azud de la Vega"}) {
        SCOPED_TRACE(destino);
        const bool unNudo = std::string(destino) == "Confluencia";
        ASSERT_NE(fDescarga(), 0);
        interaccion.pLimpiar();
        ASSERT_TRUE(fSoltarExtremoLinea(fDescarga(), 6, prueba::fNudoDeEtiqueta(destino))) << fMostrados();
        interaccion.pLimpiar();
        ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
        std::size_t avisos = 0;
        for (const auto& m : interaccion.mostrados) avisos += m.texto == aviso ? 1 : 0;
        EXPECT_EQ(avisos, unNudo ? 1u : 0u) << fMostrados();
        pReiniciarCaso();
        interaccion.pLimpiar();
        ASSERT_TRUE(fAbrirCaso(rhs.string()).exito) << fMostrados();
        pSetearNombresArch();
        EXPECT_EQ(fMostrados(), unNudo ? fTextoCon(3530, {std::to_string(gNumCentrales)}) + "\n" : std::string());
        interaccion.pLimpiar();
    }
}

}  // namespace
}  // namespace velk
