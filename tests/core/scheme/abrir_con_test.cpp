/*
 * Checks how pAbrirConPrograma picks the program that opens a file and what the user is told when
 * it cannot. The fixture points the global case and program folders at a scratch directory and
 * swaps in a recording launcher, so nothing really starts. Each test decides the outcome by
 * creating or leaving out files under "prog" and by editing gProgramasAux, then reads the last
 * recorded request or the messages shown.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/scheme/abrir_con.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class AbrirCon : public prueba::PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        pReiniciarAplicacion();
        pUsarLanzador(&lanzador);
        fs::create_directories(carpeta / "caso");
        fs::create_directories(carpeta / "prog");
        gCarpetaCaso = en("caso") + "/";
        gCarpetaPrograma = en("prog");
        gProgramasAux = fProgramasAuxPorDefecto();
        archivo = en("caso/mi caso.rhs");
        crear(archivo);
    }
    void TearDown() override {
        // The launcher was registered by address, so it is withdrawn before the fixture member it
        // points to is destroyed.
        pUsarLanzador(nullptr);
        pReiniciarAplicacion();
        PruebaVelk::TearDown();
    }
    std::string en(const std::string& r) const { return (carpeta / r).string(); }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void crear(const std::string& ruta) { ASSERT_TRUE(fEscribirLineas(ruta, {"x"})); }

    LanzadorGrabador lanzador;
    std::string archivo;
};

TEST_F(AbrirCon, ArchivoQueFalta) {
    EXPECT_FALSE(pAbrirConPrograma(en("caso/no.txt"), 0));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "El archivo que pretende ver:\n" + en("caso/no.txt") + "\n" + std::string(48, ' ') + "no existe.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "Problema");
    // An empty path is refused as well, and neither refusal reaches the launcher.
    EXPECT_FALSE(pAbrirConPrograma("", 0));
    EXPECT_TRUE(lanzador.pedidos.empty());
}

TEST_F(AbrirCon, ArchivoFueraDelCasoEnElProgramaDeSuClase) {
    // A file of another folder is opened like one of the case, in the program of
    // its kind.
    crear(en("fuera.txt"));
    crear(en("prog/metapad.exe"));
    // Both spellings name one file. The request must carry the path exactly as given, ".."
    // included.
    for (const std::string& r : {en("fuera.txt"), en("caso/../fuera.txt")}) {
        EXPECT_TRUE(pAbrirConPrograma(r, 0)) << r;
        EXPECT_EQ(lanzador.pedidos.back(), "programa " + en("prog/metapad.exe") + "|" + r);
    }
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(AbrirCon, OrdenDeLosProgramas) {
    // With no program of its own and the default configuration: the desktop's opener.
    EXPECT_TRUE(pAbrirConPrograma(archivo, 0));
    // Requests are recorded in two forms: "ruta" plus the file for the desktop's opener,
    // "programa" plus program, bar and file otherwise.
    EXPECT_EQ(lanzador.pedidos.back(), "ruta " + archivo);
    // A configured editor gets the file as one argument, blanks and all.
    crear(en("prog/editor"));
    gProgramasAux[0] = en("prog/editor");
    EXPECT_TRUE(pAbrirConPrograma(archivo, 0));
    EXPECT_EQ(lanzador.pedidos.back(), "programa " + en("prog/editor") + "|" + archivo);
    // The editor of the program folder comes first.
    crear(en("prog/metapad.exe"));
    EXPECT_TRUE(pAbrirConPrograma(archivo, 0));
    EXPECT_EQ(lanzador.pedidos.back(), "programa " + en("prog/metapad.exe") + "|" + archivo);
    // Browser and word processor have programs of their own.
    crear(en("prog/IEXPLORE.EXE"));
    crear(en("prog/win32pad.exe"));
    // The earlier editors still exist here, so these two calls show that numbers 2 and 1 do not
    // fall back to metapad.exe while their own program is present.
    pAbrirConPrograma(archivo, 2);
    EXPECT_EQ(lanzador.pedidos.back(), "programa " + en("prog/IEXPLORE.EXE") + "|" + archivo);
    pAbrirConPrograma(archivo, 1);
    EXPECT_EQ(lanzador.pedidos.back(), "programa " + en("prog/win32pad.exe") + "|" + archivo);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(AbrirCon, ProgramaConfiguradoQueNoExiste) {
    gProgramasAux[1] = en("prog/no-existe");
    // Number 7, unlike 0, 1 and 2 above, still ends in the WordPad message, and no launch is
    // tried.
    EXPECT_FALSE(pAbrirConPrograma(archivo, 7));
    EXPECT_TRUE(lanzador.pedidos.empty());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "Establezca el path del WordPad en el menú\n Herramientas + Paths de prog. auxiliares\n para abrir el "
              "archivo elegido");
    EXPECT_EQ(interaccion.mostrados[0].titulo, "No se encuentra el programa auxiliar");
    // No browser and an opener that fails.
    gProgramasAux[2] = "";
    lanzador.exito = false;
    // Cleared so that at(0) below is the message of the next call and not the WordPad one.
    interaccion.pLimpiar();
    EXPECT_FALSE(pAbrirConPrograma(archivo, 2));
    EXPECT_EQ(interaccion.mostrados.at(0).texto,
              "No se encuentra el Navegador para abrir el archivo.\nBúsquelo en la carpeta de trabajo y ábralo "
              "manualmente.");
}

}  // namespace
}  // namespace velk
