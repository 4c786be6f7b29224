/*
 * Runs the demonstration case through opening and saving, first untouched and then with one thing
 * spoiled: a drawn line without its number, a read-only file, a scheme file cut short, a control
 * file gone. The tests change the global tables or the files on disk and then look at the result,
 * the messages shown and the bytes left in the folder. The folder's contents right after the setup
 * save are kept in `antes`, so pGuardarDemostracion has to run before anything is compared with
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/base/archivos.h"
#include "core/case/caso.h"
#include "core/case/caso_demostracion.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
namespace fs = std::filesystem;

std::map<std::string, std::string> fArchivos(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) {
        // The sample folder is compared whole with a saved one, so a file that no save writes
        // would make them differ.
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
        // The tests count messages from zero, or read the first one, so those of the setup must
        // not stay in the list.
        interaccion.mostrados.clear();
    }
    std::map<std::string, std::string> antes;
};

TEST_F(Caso, LaDemostracionSeAbreYSeGuardaIgual) {
    const auto muestras = prueba::fRutaFuente("samples/cuenca-demostracion");
    ASSERT_TRUE(fAbrirCaso(muestras.generic_string() + "/Cuenca.rhs"));
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumEmbalses, 2);
    EXPECT_EQ(gNumUsos, 3);
    EXPECT_EQ(gUsos[1].tomas[2].nombre, "Toma Azud");
    EXPECT_EQ(gNumNudosDibujo, 14);
    EXPECT_EQ(gAcuiferos[1].nombre, "Acuífero de la Vega");
    EXPECT_EQ(gCuentasEspeciales[6], 1);
    // Marked as changed beforehand, so the 0 below can only come from the save.
    gModificado = -1;
    ASSERT_TRUE(fGuardarCasoComo(carpetaTexto() + "Cuenca.rhs"));
    EXPECT_EQ(gModificado, 0);
    EXPECT_EQ(fArchivos(carpeta), fArchivos(muestras));
}

TEST_F(Caso, UnElementoDibujadoSinNumeroNoGuardaNada) {
    pGuardarDemostracion();
    // With a new title in memory, a save that wrote the scheme file after all would no longer
    // match `antes`.
    gTituloCaso = "Otro título";
    gNroLineaEnClase[3] = 0;
    const auto r = fGuardarCaso();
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
    const auto r = fGuardarCaso();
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
    const auto r = fGuardarCaso();
    fs::permissions(carpeta / "ArchOpVelk.txt", fs::perms::owner_all);
    EXPECT_FALSE(r);
    EXPECT_EQ(r.mensaje, fTexto(1637) + "\n" + gArchOpciones);
    EXPECT_EQ(gModificado, -1);
}

TEST_F(Caso, UnaSeccionDeDibujoIncompletaNoAbreElCaso) {
    pGuardarDemostracion();
    std::string bytes = antes["Cuenca.rhs"];
    // Cuts the file just before this heading, so what stays is whole up to there. The heading has
    // to exist: with npos, resize would throw.
    bytes.resize(bytes.find("Cantidad de textos adicionales:"));
    ASSERT_TRUE(fEscribirBytes(carpeta / "Cuenca.rhs", bytes));
    const auto r = fAbrirCaso(carpetaTexto() + "Cuenca.rhs");
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.mensaje.empty());
    // The refused open leaves no half-read case behind: the counts are back to 0 and the scheme
    // path is empty.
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

}  // namespace
}  // namespace velk
