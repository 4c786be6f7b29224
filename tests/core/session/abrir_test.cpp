/*
 * Checks opening a case from its scheme file and what surrounds it: backup copies, failed opening,
 * closing, and saving again. The case lives in global tables, so a test writes its files, clears
 * those globals, calls fLeerCasoDeRuta and then looks at the globals and at the bytes on disk.
 * Since that state is shared, a case has to be closed or reset before the next one is judged. The
 * last test fills the tables by hand to check how priorities become groups.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "core/scheme/dibujo.h"
#include "core/session/abrir.h"
#include "core/session/caso_demostracion.h"
#include "core/session/guardar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class PruebaAbrir : public prueba::PruebaVelk {
protected:
    // Writes the demonstration case and then empties the tables, so that whatever a test finds
    // after opening came from the files. Messages are cleared too, leaving only those of the
    // opening.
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

// Opening with false leaves no backup; with true it copies the file to .bak first. The extra line
// end makes the two states differ in bytes, so the last checks can tell which generation sits in
// .bak and which moved on to .bak.bak.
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
    // The saved case may come without this file, and the backup check needs one to copy.
    if (!habia) fEscribirBytes(gArchDerivu, "x\r\n");
    const std::string derivu = fLeer(gArchDerivu);
    ASSERT_TRUE(fLeerCasoDeRuta(ruta, true));
    EXPECT_EQ(fLeer(gArchDerivu + ".bak"), derivu);
}

// When .bak cannot move to .bak.bak the call returns false and .bak keeps its old content; copying
// over it would lose the only earlier state. Once the folder is gone, the same call moves both
// generations.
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

// Only the scheme file is renamed; the other files of the case keep their names.
TEST_F(PruebaAbrir, UnaExtensionEnMayusculasSeLee) {
    const std::string ruta = pGuardar();
    const std::string mayus = carpetaTexto() + "CUENCA.RHS";
    fs::rename(ruta, mayus);
    ASSERT_TRUE(fLeerCasoDeRuta(mayus, false));
    EXPECT_GT(gNumEmbalses, 0);
}

TEST_F(PruebaAbrir, UnArchivoQueFaltaNoDejaNadaLeido) {
    // A leftover count, so that the zero below shows the failed opening cleared the earlier state.
    gNumEmbalses = 3;
    EXPECT_FALSE(fLeerCasoDeRuta(carpetaTexto() + "NoEsta.rhs", true));
    EXPECT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(gNumEmbalses, 0);
    EXPECT_FALSE(fExisteArchivo(carpetaTexto() + "NoEsta.rhs.bak"));
}

TEST_F(PruebaAbrir, CerrarDevuelveTodoASuValorInicial) {
    const std::string ruta = pGuardar();
    ASSERT_TRUE(fLeerCasoDeRuta(ruta, false));
    // Each value set here differs from its initial one, otherwise the checks after closing would
    // pass without any reset. Not all initial values are zero: gCoefK[0] goes back to 10000.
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

// The working folder moved for the life of the object.
struct EnCarpeta {
    explicit EnCarpeta(const fs::path& carpeta) { fs::current_path(carpeta); }
    ~EnCarpeta() { fs::current_path(antes); }
    // Initialised before the constructor body runs, so it holds the folder in force before the
    // move.
    fs::path antes = fs::current_path();
};

// Every file of a folder by its name, with its bytes.
std::map<std::string, std::string> fArchivosDe(const fs::path& carpeta) {
    std::map<std::string, std::string> r;
    // The iteration order is unspecified; keying by name makes two folders comparable with ==.
    for (const auto& e : fs::directory_iterator(carpeta)) {
        std::string b;
        EXPECT_TRUE(fLeerBytes(e.path().string(), b));
        r[e.path().filename().string()] = b;
    }
    return r;
}

// A case named by a path relative to the working folder (a folder of it, the case's
// own folder, a path that climbs back) opens as by its full path: saved, it writes
// what the case opened by its full path writes, and it opens again by its full path
// with every file it names found.
TEST_F(PruebaAbrir, UnCasoNombradoDesdeLaCarpetaDeTrabajoEscribeLoQueEscribePorSuRutaEntera) {
    const std::string muestras[] = {"cuenca-demostracion/Cuenca.rhs", "cuenca-optimizacion/Cuenca.rho"};
    for (const std::string& muestra : muestras) {
        const fs::path origen = prueba::fRutaFuente("samples/" + muestra);
        const std::string esquema = origen.filename().string();
        SCOPED_TRACE(muestra);
        // Copied into `destino`, opened as `nombre` from the working folder `desde`, saved.
        auto guardar = [&](const fs::path& destino, const fs::path& desde, const std::string& nombre) {
            // Leftovers of the previous form would otherwise enter the comparison.
            fs::remove_all(destino);
            fs::create_directories(destino);
            for (const auto& e : fs::directory_iterator(origen.parent_path()))
                fs::copy_file(e.path(), destino / e.path().filename());
            interaccion.pLimpiar();
            {
                // The block puts the working folder back before `destino` is listed, and before a
                // later call deletes it: two of the forms work from inside it.
                EnCarpeta en(desde);
                EXPECT_TRUE(fLeerCasoDeRuta(nombre, false));
                // The streamed text is evaluated only on failure, when the list has a front
                // element.
                EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
                // The folder is held in full whatever the form of `nombre`: "./../sub/" opened
                // from sub still gives the path of sub, with its final slash.
                EXPECT_EQ(gCarpetaCaso, destino.string() + "/");
                ServiciosGuardar sv = fServiciosGuardar();
                EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
            }
            pCerrarCaso();
            return fArchivosDe(destino);
        };
        const fs::path ref = carpeta / "ref", sub = carpeta / "sub";
        const auto esperado = guardar(ref, carpeta, (ref / esquema).string());
        const struct {
            fs::path desde;
            std::string nombre;
        } formas[] = {{carpeta, "sub/" + esquema}, {sub, esquema}, {sub, "./../sub/" + esquema}};
        for (const auto& forma : formas) {
            SCOPED_TRACE(forma.nombre);
            EXPECT_EQ(guardar(sub, forma.desde, forma.nombre), esperado);
            interaccion.pLimpiar();
            ASSERT_TRUE(fLeerCasoDeRuta((sub / esquema).string(), false));
            EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
            ServiciosGuardar sv = fServiciosGuardar();
            EXPECT_EQ(fGuardar(sv), ResultadoGuardar::Guardado);
            pCerrarCaso();
            // A second save from the full path must give the same bytes again.
            EXPECT_EQ(fArchivosDe(sub), esperado);
        }
    }
}

// A group is the zero-based rank of a priority among the distinct ones of demands and plants
// together. Here 3, 1, 3 and 2 give the ranks 1→0, 2→1, 3→2, so both intakes of priority 3 share
// group 2 and the plant gets group 1.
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
    // The coefficients grow from one to three with the groups, and the 0.5 already read for group
    // 0 stays in place.
    ASSERT_EQ(gCoefRestGruposIso.ultimo(), 3);
    EXPECT_EQ(gCoefRestGruposIso[1], 0.5);
    // Nothing carries a priority: nothing changes.
    pReiniciarCaso();
    pArmarGruposIso();
    EXPECT_EQ(gNumGruposIsoFis, 0);
}

}  // namespace
}  // namespace velk
