// The label editor renames an intake: its entry in the flat list and its intake in
// its demand's record take the name, which the save keeps and the case reopens with.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/case/tomas.h"
#include "core/scheme/editar_etiquetas.h"
#include "core/session/guardar_caso.h"
#include "support/caso_demostracion.h"
#include "support/prueba_sesion.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class EtiquetaDeToma : public prueba::PruebaSesion {
protected:
    // The drawn intake line labelled `nombre`; 0 when none.
    static long fLineaDeNombre(const std::string& nombre) {
        for (long l = 1; l <= gNumLineasDibujo; ++l)
            if (gClaseLinea[l] == 10 && gEtiqLineaTexto[l] == nombre) return l;
        return 0;
    }
};

// Demand 1 of the demonstration case has two intakes; each in turn is renamed by its
// line's label, and its neighbour keeps its name.
TEST_F(EtiquetaDeToma, RenombraLaEntradaYLaTomaDeSuDemandaQueSeGuardanYReabren) {
    int k = 0;
    for (const char* viejo : {"Toma Canal Alto", "Toma Azud"}) {
        SCOPED_TRACE(viejo);
        const fs::path dir = carpeta / std::to_string(++k);
        fs::create_directories(dir);
        const fs::path caso = prueba::fCopiarDemostracion(dir) / "Cuenca.rhs";
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(caso));
        const long l = fLineaDeNombre(viejo);
        ASSERT_NE(l, 0);
        const TomaEnUso t = fTomaDeLinea(l);
        ASSERT_EQ(t.uso, 1);
        const std::int16_t otra = t.posicion == 1 ? 2 : 1;
        const std::string vecina = gUsos[1].tomas[otra].nombre;
        const long entrada = gNroLineaEnClase[l];

        pAceptarEtiqueta(kItemLinea, l, "Toma Nueva", false, std::nullopt);
        EXPECT_EQ(gTomas[entrada].nombre, "Toma Nueva");
        EXPECT_EQ(gUsos[1].tomas[t.posicion].nombre, "Toma Nueva");
        EXPECT_EQ(gUsos[1].tomas[otra].nombre, vecina);

        ASSERT_EQ(fGuardarCasoEn(caso.string()), ResultadoGuardar::Guardado) << fMostrados();
        ASSERT_NO_FATAL_FAILURE(pAbrirCaso(caso));
        const long r = fLineaDeNombre("Toma Nueva");
        ASSERT_NE(r, 0);
        const TomaEnUso d = fTomaDeLinea(r);
        ASSERT_EQ(d.uso, 1);
        EXPECT_EQ(d.posicion, t.posicion);
        EXPECT_EQ(gUsos[1].tomas[t.posicion].nombre, "Toma Nueva");
        EXPECT_EQ(gTomas[gNroLineaEnClase[r]].nombre, "Toma Nueva");
        EXPECT_EQ(gUsos[1].tomas[otra].nombre, vecina);
        EXPECT_EQ(fLineaDeNombre(viejo), 0);
    }
}

}  // namespace
}  // namespace velk
