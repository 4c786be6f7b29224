#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class PruebaAbrir : public prueba::PruebaVelk {
protected:
    std::string pGuardar() {
        EXPECT_TRUE(fGuardarCasoDemostracion(carpetaTexto()));
        pReiniciarCaso();
        interaccion.mostrados.clear();
        return carpetaTexto() + "Cuenca.rhs";
    }
    static std::string fLeer(const std::string& ruta) {
        std::string b;
        fLeerBytes(ruta, b);
        return b;
    }
};

TEST_F(PruebaAbrir, LaReaperturaGuardaDosGeneraciones) {
    const std::string ruta = pGuardar();
    ASSERT_TRUE(fLeerCasoDeRuta(ruta, false));
    EXPECT_FALSE(fExisteArchivo(ruta + ".bak"));
    EXPECT_GT(gNumEmbalses, 0);
    EXPECT_EQ(gTipoEsquema, "rhs");
    const std::string original = fLeer(ruta);
    ASSERT_TRUE(fLeerCasoDeRuta(ruta, true));
    EXPECT_EQ(fLeer(ruta + ".bak"), original);
    EXPECT_FALSE(fExisteArchivo(ruta + ".bak.bak"));
    // A later state of the scheme file: the previous backup moves one place.
    fEscribirBytes(ruta, original + "\r\n");
    ASSERT_TRUE(fLeerCasoDeRuta(ruta, true));
    EXPECT_EQ(fLeer(ruta + ".bak.bak"), original);
    EXPECT_EQ(fLeer(ruta + ".bak"), original + "\r\n");
}

TEST_F(PruebaAbrir, LaReaperturaRespaldaElArchivoDeIndicadores) {
    const std::string ruta = pGuardar();
    ASSERT_TRUE(fLeerCasoDeRuta(ruta, false));
    ASSERT_FALSE(gArchDerivu.empty());
    const bool habia = fExisteArchivo(gArchDerivu);
    if (!habia) fEscribirBytes(gArchDerivu, "x\r\n");
    const std::string derivu = fLeer(gArchDerivu);
    ASSERT_TRUE(fLeerCasoDeRuta(ruta, true));
    EXPECT_EQ(fLeer(gArchDerivu + ".bak"), derivu);
}

TEST_F(PruebaAbrir, UnRespaldoQueNoPuedeRotarSeConserva) {
    const std::string ruta = carpetaTexto() + "Esquema.rhs";
    fEscribirBytes(ruta, "nuevo\r\n");
    fEscribirBytes(ruta + ".bak", "anterior\r\n");
    // Something that is not a file holds the place of the older copy.
    fs::create_directory(ruta + ".bak.bak");
    EXPECT_FALSE(fRespaldarArchivo(ruta));
    EXPECT_EQ(fLeer(ruta + ".bak"), "anterior\r\n");
    fs::remove(ruta + ".bak.bak");
    EXPECT_TRUE(fRespaldarArchivo(ruta));
    EXPECT_EQ(fLeer(ruta + ".bak.bak"), "anterior\r\n");
    EXPECT_EQ(fLeer(ruta + ".bak"), "nuevo\r\n");
}

TEST_F(PruebaAbrir, UnaExtensionEnMayusculasSeLee) {
    const std::string ruta = pGuardar();
    const std::string mayus = carpetaTexto() + "CUENCA.RHS";
    fs::rename(ruta, mayus);
    ASSERT_TRUE(fLeerCasoDeRuta(mayus, false));
    EXPECT_GT(gNumEmbalses, 0);
}

TEST_F(PruebaAbrir, UnArchivoQueFaltaNoDejaNadaLeido) {
    gNumEmbalses = 3;
    EXPECT_FALSE(fLeerCasoDeRuta(carpetaTexto() + "NoEsta.rhs", true));
    EXPECT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumEmbalses, 0);
    EXPECT_FALSE(fExisteArchivo(carpetaTexto() + "NoEsta.rhs.bak"));
}

TEST_F(PruebaAbrir, CerrarDevuelveTodoASuValorInicial) {
    const std::string ruta = pGuardar();
    ASSERT_TRUE(fLeerCasoDeRuta(ruta, false));
    gModo = "Opti";
    gOpRiesgo = -1;
    gOpcionesPantalla[3] = 500;
    gSeparador = "\t";
    gCoefK[0] = 5;
    gCoefRestCentrales = 1;
    pCerrarCaso();
    EXPECT_EQ(gModo, "Sim");
    EXPECT_EQ(gOpRiesgo, 0);
    EXPECT_EQ(gOpcionesPantalla[3], 0);
    EXPECT_EQ(gNumEmbalses, 0);
    EXPECT_EQ(gEmbalses.ultimo(), 0);
    EXPECT_EQ(gSeparador, "");
    EXPECT_EQ(gCoefK[0], 10000);
    EXPECT_EQ(gCoefRestCentrales, 0);
    EXPECT_EQ(gTipoEsquema, kTipoEsquemaCerrado);
    EXPECT_TRUE(gArchFisico.empty());
}

TEST_F(PruebaAbrir, GruposIsoprioritarios) {
    gNumUsos = 2;
    gUsos.redim(2);
    gUsos[1].numTomas = 2;
    gUsos[1].tomas[1].prioridad = 3;
    gUsos[1].tomas[2].prioridad = 1;
    gUsos[2].numTomas = 1;
    gUsos[2].tomas[1].prioridad = 3;
    gNumCentrales = 1;
    gCentrales.redim(1);
    gCentrales[1].prioridad = 2;
    // The risk data give group 0 its coefficient.
    gNumGruposIsoRiesgo = 1;
    gGruposIso.redim(1);
    gGruposIso[1] = 0;
    gCoefRestGruposIso.redim(1);
    gCoefRestGruposIso[1] = 0.5;
    pArmarGruposIso();
    EXPECT_EQ(gGrupoIsoToma(1, 1), 2);
    EXPECT_EQ(gGrupoIsoToma(1, 2), 0);
    EXPECT_EQ(gGrupoIsoToma(2, 1), 2);
    EXPECT_EQ(gGrupoIsoCentral[1], 1);
    EXPECT_EQ(gNumGruposIsoFis, 3);
    ASSERT_EQ(gGruposIso.ultimo(), 3);
    EXPECT_EQ(gGruposIso[1], 0);
    EXPECT_EQ(gGruposIso[2], 1);
    EXPECT_EQ(gGruposIso[3], 3);
    EXPECT_EQ(gNumGruposIsoDistintos, 3);
    ASSERT_EQ(gCoefRestGruposIso.ultimo(), 3);
    EXPECT_EQ(gCoefRestGruposIso[1], 0.5);
    // Nothing carries a priority: nothing changes.
    pReiniciarCaso();
    pArmarGruposIso();
    EXPECT_EQ(gNumGruposIsoFis, 0);
}

}  // namespace
}  // namespace velk
