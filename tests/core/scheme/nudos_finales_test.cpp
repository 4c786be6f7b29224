#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/scheme/edicion.h"
#include "core/scheme/esquema_util.h"
#include "core/scheme/nudos_finales.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/guardar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::fLinea;
using prueba::fNudo;
namespace fs = std::filesystem;

class NudosFinales : public prueba::PruebaVelk {
protected:
    // Network nodes placed in the order plain node, final node, reservoir, with a
    // conduit from the plain node to the final node.
    void pDibujar() {
        gModo = "Opti";
        gNumEmbalses = 1;
        gNumCondu1 = 1;
        pDimensionarElementosOpt();
        gEmbalses[1].nudo = 2;  // the records count the final node last already
        plano = fNudo(10, 1, 0, 0);
        final = fNudo(10, 2, 10, 0);
        embalse = fNudo(10, 3, 20, 0);
        gTipoNudoRed(0, 1) = 1;
        gTipoNudoRed(0, 2) = 4;
        gTipoNudoRed(0, 3) = 2;
        gNombresNudosModelo.redim(3);
        gNombresNudosModelo[2] = "Final";
        gEtiqNudoTexto[final] = "Final";
        gEtiqNudoColor[final] = 16711680;  // pure blue
        gEtiqNudoFuente[final] = "Times New Roman";
        gEtiqNudoTamano[final] = 14;
        fLinea(1, 1, plano, final);
        gNumLineasEnNudo(1, final) = 1;
        gNumLineasEnNudo(2, plano) = 1;
    }
    std::int16_t plano = 0, final = 0, embalse = 0;
};

// The step itself tells nothing: the save tells the reordering once it has written
// the case.
TEST_F(NudosFinales, ElNudoFinalPasaAlUltimoLugar) {
    pDibujar();
    gTablasEdicion.seleccion = {2, 10, 2};
    EXPECT_EQ(pOrdenarNudosFinales(), ResultadoOrden::Reordenado);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumNudosFinales, 1);
    EXPECT_EQ(gNumNudos, 1);
    // Drawn positions: plain node, reservoir, final node.
    EXPECT_EQ(gNroNudoEnClase[2], 2);
    EXPECT_EQ(gTipoNudoRed(0, 2), 2);
    EXPECT_EQ(gNroNudoEnClase[3], 3);
    EXPECT_EQ(gTipoNudoRed(0, 3), 4);
    EXPECT_EQ(gCoordNudos(1, 3), 10);
    EXPECT_EQ(gEtiqNudoTexto[3], "Final");
    EXPECT_EQ(gEtiqNudoColor[3], 16711680);
    EXPECT_EQ(gEtiqNudoFuente[3], "Times New Roman");
    EXPECT_EQ(gEtiqNudoTamano[3], 14);
    EXPECT_EQ(gNombresNudosModelo[3], "Final");
    // The line keeps its ends, the records and the line counts follow.
    EXPECT_EQ(gMzInciLineasDibujo(2, 1), 3);
    EXPECT_EQ(gCondu1[1].nudoFinal, 3);
    EXPECT_EQ(gEmbalses[1].nudo, 2);
    EXPECT_EQ(gNumLineasEnNudo(1, 3), 1);
    EXPECT_EQ(gNumLineasEnNudo(1, 2), 0);
    EXPECT_TRUE(gTablasEdicion.seleccion.fVacio());

    // Nothing more to do on the next save.
    interaccion.mostrados.clear();
    EXPECT_EQ(pOrdenarNudosFinales(), ResultadoOrden::SinCambios);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(NudosFinales, SinNudosFinalesNadaCambia) {
    gModo = "Opti";
    fNudo(10, 1);
    fNudo(10, 2);
    gTipoNudoRed(0, 1) = 1;
    gTipoNudoRed(0, 2) = 2;
    const TablasDibujo antes = gTablasDibujo;
    EXPECT_EQ(pOrdenarNudosFinales(), ResultadoOrden::SinCambios);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gNroNudoEnClase, antes.gNroNudoEnClase);
}

std::string fLeer(const fs::path& ruta) {
    std::string b;
    fLeerBytes(ruta, b);
    return b;
}

TEST_F(NudosFinales, GuardarUnCasoDeOptimizacionRenumeraYRedibuja) {
    ASSERT_TRUE(fGuardarCasoOptimizacion(carpetaTexto()));
    const std::string muestra = fLeer(carpeta / "Cuenca.rho");
    // A final node moved before the others: the save brings it back and redraws.
    ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Cuenca.rho"));
    gTipoNudoRed(0, 2) = 4;
    gTipoNudoRed(0, 3) = 1;
    int redibujos = 0;
    ServiciosGuardar sv = fServiciosGuardar();
    sv.pRedibujarEsquema = [&] { ++redibujos; };
    interaccion.mostrados.clear();
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(redibujos, 1);
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1594));
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1402));
    EXPECT_EQ(gTipoNudoRed(0, 3), 4);

    // Opened again and saved: the same bytes, no renumbering.
    ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Cuenca.rho"));
    const std::string guardado = fLeer(carpeta / "Cuenca.rho");
    interaccion.mostrados.clear();
    EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
    EXPECT_EQ(redibujos, 1);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(fLeer(carpeta / "Cuenca.rho"), guardado);
    EXPECT_NE(guardado, muestra);
}

}  // namespace
}  // namespace velk
