#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include <filesystem>
#include <map>

#include "core/base/archivos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/escribir_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
namespace fs = std::filesystem;

std::map<std::string, std::string> fArchivos(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) {
        if (!e.is_regular_file() || e.path().filename() == ".gitattributes") continue;
        fLeerBytes(e.path(), r[e.path().filename().string()]);
    }
    return r;
}

class Caso : public PruebaVelk {
protected:
    // The demonstration case saved in the test's folder.
    void pGuardarDemostracion() {
        ASSERT_TRUE(fGuardarCasoDemostracion(carpetaTexto()));
        antes = fArchivos(carpeta);
        interaccion.mostrados.clear();
    }
    std::map<std::string, std::string> antes;
};

TEST_F(Caso, LaDemostracionSeAbreYSeGuardaIgual) {
    const auto muestras = prueba::fRutaFuente("samples/cuenca-demostracion");
    // The physical data file is read once: its first check and its reader share it.
    int lecturas = 0;
    pUsarFallaLectura([&](const fs::path& ruta) {
        lecturas += ruta.filename() == "Cuenca.rhs";
        return false;
    });
    const auto abierto = fAbrirCaso(muestras.generic_string() + "/Cuenca.rhs");
    pUsarFallaLectura({});
    ASSERT_TRUE(abierto);
    EXPECT_EQ(lecturas, 1);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumEmbalses, 2);
    EXPECT_EQ(gNumUsos, 3);
    EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma Azud");
    EXPECT_EQ(gNumNudosDibujo, 14);
    EXPECT_EQ(gAcuiferos[1].nombre, "Acuífero de la Vega");
    EXPECT_EQ(gCuentasEspeciales[6], 1);
    gModificado = -1;
    ASSERT_TRUE(fEscribirArchivosCasoComo(carpetaTexto() + "Cuenca.rhs"));
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(fArchivos(carpeta), fArchivos(muestras));
}

TEST_F(Caso, UnElementoDibujadoSinNumeroNoGuardaNada) {
    pGuardarDemostracion();
    gTituloCaso = "Otro título";
    gNroLineaEnClase[3] = 0;
    const auto r = fEscribirArchivosCaso();
    EXPECT_FALSE(r);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(r.mensaje, interaccion.mostrados[0].texto);
    EXPECT_EQ(fArchivos(carpeta), antes);
}

TEST_F(Caso, UnArchivoDeControlDeSoloLecturaNoDaPorGuardadoElCaso) {
    pGuardarDemostracion();
    fs::permissions(carpeta / "Datos.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    gTituloCaso = "Otro título";
    gModificado = -1;
    const auto r = fEscribirArchivosCaso();
    fs::permissions(carpeta / "Datos.dat", fs::perms::owner_all);
    EXPECT_FALSE(r);
    EXPECT_NE(r.mensaje.find(gArchDatos), std::string::npos);
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(fArchivos(carpeta), antes);  // the scheme file was not written either
}

TEST_F(Caso, UnArchivoDeOpcionesQueNoSeEscribeSeInforma) {
    pGuardarDemostracion();
    fs::permissions(carpeta / "ArchOpVelk.txt", fs::perms::owner_read);
    gModificado = -1;
    const auto r = fEscribirArchivosCaso();
    fs::permissions(carpeta / "ArchOpVelk.txt", fs::perms::owner_all);
    EXPECT_FALSE(r);
    // The file, and the system's reason.
    EXPECT_EQ(r.mensaje, fTexto(1637) + "\n" + gArchOpciones + "\n" + fTextoErrorSistema(EACCES));
    EXPECT_EQ(gModificado, -1);
}

TEST_F(Caso, UnaSeccionDeDibujoIncompletaNoAbreElCaso) {
    pGuardarDemostracion();
    std::string bytes = antes["Cuenca.rhs"];
    bytes.resize(bytes.find("Cantidad de textos adicionales:"));
    ASSERT_TRUE(fEscribirBytes(carpeta / "Cuenca.rhs", bytes));
    const auto r = fAbrirCaso(carpetaTexto() + "Cuenca.rhs");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.mensaje.empty());
    EXPECT_EQ(gNumEmbalses, 0);
    EXPECT_EQ(gNumNudosDibujo, 0);
    EXPECT_EQ(gArchFisico, "");
}

TEST_F(Caso, SinArchivoDeControlElCasoSeAbreIgual) {
    pGuardarDemostracion();
    fs::remove(carpeta / "Datos.dat");
    ASSERT_TRUE(fAbrirCaso(carpetaTexto() + "Cuenca.rhs"));
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + gArchDatos);
    EXPECT_EQ(gNumEmbalses, 2);
}

// The risk option is part of the case: saved on, it comes back on with the risk data
// read, and a second save writes the same bytes. A risk data file that cannot be
// read is shown and leaves the option off; the case opens all the same.
TEST_F(Caso, ElRiesgoVuelveConElCaso) {
    pGuardarDemostracion();
    const std::string ruta = carpetaTexto() + "Cuenca.rhs";
    ASSERT_TRUE(fAbrirCaso(ruta));
    gOpRiesgo = -1;
    pDimensionarRiesgo();
    gNumSeriesRiesgo = 7;
    gMesIniRiesgo = gMesFinRiesgo = gMesInicial;
    gAnioIniRiesgo = gAnioInicial;
    gAnioFinRiesgo = static_cast<std::int16_t>(gAnioInicial + 2);
    gNumIntervalosEmb[1] = 2;
    gIntervalosEmb(1, 1) = 40;
    gIntervalosEmb(1, 2) = 90;
    gVolIniRiesgo[2] = 12.5;
    gCoefRestUso[1] = 0.25;
    ASSERT_TRUE(fEscribirArchivosCaso());
    const auto guardado = fArchivos(carpeta);

    ASSERT_TRUE(fAbrirCaso(ruta));
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gOpRiesgo, -1);
    EXPECT_EQ(gNumSeriesRiesgo, 7);
    EXPECT_EQ(gAnioFinRiesgo, gAnioInicial + 2);
    EXPECT_EQ(gIntervalosEmb(1, 2), 90);
    EXPECT_DOUBLE_EQ(gVolIniRiesgo[2], 12.5);
    EXPECT_DOUBLE_EQ(gCoefRestUso[1], 0.25);
    ASSERT_TRUE(fEscribirArchivosCaso());
    EXPECT_EQ(fArchivos(carpeta), guardado);

    fEscribirBytes(gArchRiesgo, "'dañado'\r\n");
    interaccion.mostrados.clear();
    ASSERT_TRUE(fAbrirCaso(ruta));
    EXPECT_EQ(gOpRiesgo, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find(gArchRiesgo), std::string::npos);
    EXPECT_EQ(gNumEmbalses, 2);
}

}  // namespace
}  // namespace velk
