#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "core/scheme/esquema.h"
#include "core/scheme/nombres_arch.h"
#include "core/session/abrir.h"
#include "core/session/guardar_caso.h"
#include "support/fixture.h"

namespace velk {
namespace {

namespace fs = std::filesystem;

class CopiaSeries : public prueba::PruebaVelk {
protected:
    std::string en(const std::string& r) const { return (carpeta / r).generic_string(); }
    std::string mostrados() const {
        std::string t;
        for (const auto& m : interaccion.mostrados) t += "[" + m.texto + "]\n";
        return t;
    }
    // Replaces line `n` (1-based) of file `r` by `linea`.
    void pCambiarLinea(const std::string& r, std::size_t n, const std::string& linea) {
        std::vector<std::string> l;
        ASSERT_TRUE(fLeerLineas(carpeta / r, l));
        ASSERT_GE(l.size(), n);
        l[n - 1] = linea;
        ASSERT_TRUE(fEscribirLineas(carpeta / r, l));
    }
    void pAbrir(const std::string& esquema) {
        ASSERT_TRUE(fLeerCasoDeRuta(en(esquema), false)) << mostrados();
        pSetearNombresArch();
        pPrepararEsquema();
    }
};

// A series file under the case folder, in a subfolder too (named by a relative name
// or by a full path of Windows that finds it there), goes with every copy to the same
// relative place: the copy, and the copy of the copy, read their own file, also once
// the original folder is gone. So do the evaporation file and an optimisation case's
// inflow files.
TEST_F(CopiaSeries, UnaSerieEnUnaSubcarpetaVaConLaCopia) {
    struct Caso {
        const char* que;
        bool opti;
        std::size_t linea;     // of "Datos.dat" or of the optimisation data file
        const char* nombre;    // as the case file names it
        const char* relativo;  // where the file lies under the case folder
    } casos[] = {
        {"inflows in a subfolder", false, 3, "sub\\Apo.apo", "sub/Apo.apo"},
        {"inflows by a Windows path", false, 3, "C:\\casos\\vega\\sub\\Apo.apo", "sub/Apo.apo"},
        {"evaporation in a subfolder", false, 4, "series\\Evap.apo", "series/Evap.apo"},
        {"optimisation inflows in a subfolder", true, 18, "sub\\Apo.apo", "sub/Apo.apo"},
    };
    int n = 0;
    for (const Caso& k : casos) {
        for (bool comoVentana : {true, false}) {
            SCOPED_TRACE(std::string(k.que) + (comoVentana ? ", Guardar como" : ", casecopy"));
            const std::string c = "c" + std::to_string(++n);
            const std::string esquema = std::string("Cuenca.") + (k.opti ? "rho" : "rhs");
            fs::create_directories(carpeta / c);
            for (const auto& e : fs::directory_iterator(
                     prueba::fRutaFuente(k.opti ? "samples/cuenca-optimizacion" : "samples/cuenca-demostracion")))
                fs::copy_file(e.path(), carpeta / c / e.path().filename());
            fs::create_directories((carpeta / c / k.relativo).parent_path());
            fs::copy_file(carpeta / c / "Apo.apo", carpeta / c / k.relativo);
            pCambiarLinea(c + "/" + (k.opti ? esquema : "Datos.dat"), k.linea, std::string("'") + k.nombre + "'");
            interaccion.pLimpiar();
            pAbrir(c + "/" + esquema);
            // A Windows path that finds the case folder's own file too names the one
            // it reads.
            if (fRutaDeWindows(k.nombre, ReglaNombre::ComoEscrito)) {
                ASSERT_EQ(interaccion.mostrados.size(), 1u) << mostrados();
                EXPECT_EQ(interaccion.mostrados[0].texto.rfind(
                              fTextoCon(2985, {k.nombre, "", en(c + "/" + k.relativo)}), 0),
                          0u)
                    << mostrados();
            } else {
                ASSERT_TRUE(interaccion.mostrados.empty()) << mostrados();
            }

            // The copy, then the copy of the copy.
            std::string origen = c;
            for (const char* sufijo : {"-copia", "-copia2"}) {
                const std::string destino = c + sufijo;
                fs::create_directories(carpeta / destino);
                if (comoVentana) {
                    ServiciosGuardar sv = fServiciosGuardar();
                    interaccion.archivos.push_back(en(destino + "/" + esquema));
                    ASSERT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado) << mostrados();
                } else {
                    ASSERT_EQ(fGuardarCasoEn(en(destino + "/" + esquema)), ResultadoGuardar::Guardado) << mostrados();
                }
                EXPECT_TRUE(fs::exists(carpeta / destino / k.relativo));
                // The original folder gone, the copy reads its own file.
                fs::rename(carpeta / origen, carpeta / (origen + "-fuera"));
                pReiniciarCaso();
                interaccion.pLimpiar();
                pAbrir(destino + "/" + esquema);
                EXPECT_TRUE(interaccion.mostrados.empty()) << mostrados();
                const std::string& leido =
                    k.opti ? gArchivosPrn[gAportacionesReservadas + 1] : k.linea == 3 ? gArchAportaciones : gArchEvaporacion;
                EXPECT_EQ(leido, en(destino + "/" + k.relativo));
                EXPECT_EQ(k.linea == 4 ? gNumSeriesEvapo : gNumSeriesApo, 2);
                fs::rename(carpeta / (origen + "-fuera"), carpeta / origen);
                origen = destino;
            }
            pReiniciarCaso();
        }
    }
}

// A file inside the case folder is named relative to it by every save ("Guardar",
// "Guardar como", casecopy), so that a case folder copied by hand reads its own
// file, never the old folder's; a file outside it keeps its full path.
TEST_F(CopiaSeries, UnaCarpetaCopiadaAManoLeeSuPropiaSerie) {
    enum class Guardado { EnSuSitio, GuardarComo, Casecopy };
    struct Caso {
        const char* que;
        bool opti;
        std::size_t linea;
        Guardado guardado;
    } casos[] = {
        {"simulation, Guardar", false, 3, Guardado::EnSuSitio},
        {"simulation, Guardar como", false, 3, Guardado::GuardarComo},
        {"simulation, casecopy", false, 3, Guardado::Casecopy},
        {"simulation evaporation, casecopy", false, 4, Guardado::Casecopy},
        {"optimisation, Guardar", true, 18, Guardado::EnSuSitio},
        {"optimisation, casecopy", true, 18, Guardado::Casecopy},
    };
    int n = 0;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.que);
        const std::string c = "m" + std::to_string(++n);
        const std::string esquema = std::string("Cuenca.") + (k.opti ? "rho" : "rhs");
        const std::string archivoNombres = k.opti ? esquema : "Datos.dat";
        fs::create_directories(carpeta / c / "series");
        for (const auto& e : fs::directory_iterator(
                 prueba::fRutaFuente(k.opti ? "samples/cuenca-optimizacion" : "samples/cuenca-demostracion")))
            fs::copy_file(e.path(), carpeta / c / e.path().filename());
        fs::copy_file(carpeta / c / "Apo.apo", carpeta / c / "series" / "Apo.apo");
        pCambiarLinea(c + "/" + archivoNombres, k.linea, "'series\\Apo.apo'");
        // The annual results, which the models write, in the same folder.
        if (!k.opti) pCambiarLinea(c + "/Datos.dat", 7, "'series\\SalANU.wri'");
        interaccion.pLimpiar();
        pAbrir(c + "/" + esquema);
        ASSERT_TRUE(interaccion.mostrados.empty()) << mostrados();
        std::string guardado = c;
        if (k.guardado == Guardado::EnSuSitio) {
            ServiciosGuardar sv = fServiciosGuardar();
            gModificado = -1;
            ASSERT_EQ(fGuardar(sv), ResultadoGuardar::Guardado) << mostrados();
        } else {
            guardado = c + "-d";
            fs::create_directories(carpeta / guardado);
            if (k.guardado == Guardado::GuardarComo) {
                ServiciosGuardar sv = fServiciosGuardar();
                interaccion.archivos.push_back(en(guardado + "/" + esquema));
                ASSERT_EQ(fGuardarComo(sv), ResultadoGuardar::Guardado) << mostrados();
            } else {
                ASSERT_EQ(fGuardarCasoEn(en(guardado + "/" + esquema)), ResultadoGuardar::Guardado) << mostrados();
            }
        }
        std::vector<std::string> lineas;
        ASSERT_TRUE(fLeerLineas(carpeta / guardado / archivoNombres, lineas));
        ASSERT_GE(lineas.size(), k.linea);
        EXPECT_EQ(lineas[k.linea - 1], "'series\\Apo.apo'");
        // The results a copy's models write go to its own folder.
        if (!k.opti) {
            EXPECT_EQ(lineas[6], k.guardado == Guardado::EnSuSitio ? "'series\\SalANU.wri'" : "'SalANU.wri'");
        }
        pReiniciarCaso();
        // Copied by hand; the saved folder's series file then changes.
        const std::string movido = c + "-movido";
        fs::copy(carpeta / guardado, carpeta / movido, fs::copy_options::recursive);
        std::vector<std::string> apo;
        ASSERT_TRUE(fLeerLineas(carpeta / guardado / "series" / "Apo.apo", apo));
        ASSERT_TRUE(fEscribirLineas(carpeta / guardado / "series" / "Apo.apo", {"otro"}));
        interaccion.pLimpiar();
        pAbrir(movido + "/" + esquema);
        EXPECT_TRUE(interaccion.mostrados.empty()) << mostrados();
        const std::string& leido =
            k.opti ? gArchivosPrn[gAportacionesReservadas + 1] : k.linea == 3 ? gArchAportaciones : gArchEvaporacion;
        EXPECT_EQ(leido, en(movido + "/series/Apo.apo"));
        EXPECT_EQ(k.linea == 4 ? gNumSeriesEvapo : gNumSeriesApo, 2);
        pReiniciarCaso();
    }
}

}  // namespace
}  // namespace velk
