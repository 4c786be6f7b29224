// A conduit of type 5 whose line is not drawn gets it back: type 5 is never offered
// at a start press, so a line drawn in another type between exactly its two
// elements, in its direction, takes it when its type is changed to 5.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/cambio_tipo_condu.h"
#include "core/scheme/comandos.h"
#include "core/scheme/edicion_util.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class TipoCincoSinLinea : public prueba::PruebaSesion {
protected:
    static long fNudo(const std::string& etiqueta) { return prueba::fNudoDeEtiqueta(etiqueta); }
    static long fLinea(const std::string& etiqueta) { return prueba::fLineaDeEtiqueta(etiqueta); }
    bool fMostrado(const std::string& texto) const {
        for (const auto& m : interaccion.mostrados)
            if (m.texto == texto) return true;
        return false;
    }
};

TEST_F(TipoCincoSinLinea, ElCambioATipoCincoTomaElRegistro) {
    const fs::path caso = prueba::fCopiarDemostracion(carpeta);
    const fs::path rhs = caso / "Cuenca.rhs";
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    const long pena = fNudo("Embalse La Peña"), azud = fNudo("Azud de la Vega");
    ASSERT_NE(pena, 0);
    ASSERT_NE(azud, 0);
    // A type-5 conduit "La Peña" -> "Azud", saved, then its row lost from the drawing.
    ASSERT_EQ(prueba::fTrazarLineaPrueba(pena, azud, 1), ResultadoLinea::Completada) << fMostrados();
    const long l5 = gNumLineasDibujo;
    ASSERT_TRUE(pCambiarTipoCondu(l5, 5));
    ASSERT_EQ(gNumCondu5, 1);
    const std::string nombre = "Tipo cinco";
    gCondu5[1].nombre = gEtiqLineaTexto[l5] = nombre;
    ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(prueba::pQuitarLineaDibujada(rhs, nombre));
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    ASSERT_EQ(gNumCondu5, 1);
    ASSERT_EQ(fLinea(nombre), 0);
    const tCondu5 registro = gCondu5[1];
    const std::int16_t condu1 = gNumCondu1;

    // Drawn as type 1 between its elements, it is a new conduit until changed to type
    // 5; not to another type.
    ASSERT_EQ(prueba::fTrazarLineaPrueba(pena, azud, 1), ResultadoLinea::Completada) << fMostrados();
    const long l = gNumLineasDibujo;
    EXPECT_EQ(gNumCondu1, condu1 + 1);
    EXPECT_EQ(fRegistroSinLineaDeTipo(l, 5), 1);
    EXPECT_EQ(fRegistroSinLineaDeTipo(l, 4), 0);
    const std::string propio = gCondu1[gNroLineaEnClase[l]].nombre;
    interaccion.pLimpiar();
    ASSERT_TRUE(pCambiarTipoCondu(l, 5));
    EXPECT_TRUE(fMostrado(fTextoCon(3293, {propio, nombre, "5"})))
        << fMostrados();
    EXPECT_EQ(gClaseLinea[l], 5);
    EXPECT_EQ(gNroLineaEnClase[l], 1);
    EXPECT_EQ(gEtiqLineaTexto[l], nombre);
    EXPECT_EQ(gNumCondu5, 1);
    EXPECT_EQ(gNumCondu1, condu1);
    EXPECT_EQ(gCondu5[1], registro);

    ASSERT_EQ(fGuardarCasoEn(rhs.string()), ResultadoGuardar::Guardado) << fMostrados();
    ASSERT_NO_FATAL_FAILURE(pAbrirCaso(rhs));
    ASSERT_EQ(gNumCondu5, 1);
    const long dibujada = fLinea(nombre);
    ASSERT_NE(dibujada, 0);
    EXPECT_EQ(gClaseLinea[dibujada], 5);
    EXPECT_EQ(gEtiqNudoTexto[gMzInciLineasDibujo(1, dibujada)], "Embalse La Peña");
    EXPECT_EQ(gEtiqNudoTexto[gMzInciLineasDibujo(2, dibujada)], "Azud de la Vega");
    EXPECT_EQ(gCondu5[1].nombre, nombre);
}

}  // namespace
}  // namespace velk
