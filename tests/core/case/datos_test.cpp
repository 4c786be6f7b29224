#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/opciones.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;
namespace fs = std::filesystem;

std::string fLeer(const fs::path& p) {
    std::string b;
    fLeerBytes(p, b);
    return b;
}

class ArchivoDatos : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gCarpetaCaso = carpetaTexto();
        gArchDatos = gCarpetaCaso + "Datos.dat";
        gArchFisico = gCarpetaCaso + "Cuenca.rhs";
        gArchAportaciones = gCarpetaCaso + "Apo.apo";
    }
    void pPrepararLectura() {
        const std::string carpetaCaso = gCarpetaCaso;
        pReiniciarCaso();
        gCarpetaCaso = carpetaCaso;
        gArchDatos = gCarpetaCaso + "Datos.dat";
        gArchFisico = gCarpetaCaso + "Cuenca.rhs";
    }
};

TEST_F(ArchivoDatos, SeEscribeYSeLeeConNombresRelativosALaCarpeta) {
    gArchEvaporacion = "/otra/carpeta/Evapo.apo";
    ASSERT_TRUE(pCrearArchDatos());
    const std::string esperado =
        "'V 2.40'\r\n'Cuenca.rhs'\r\n'Apo.apo'\r\n'/otra/carpeta/Evapo.apo'\r\n'Costos.dat'\r\n'EcoDatos.wri'\r\n"
        "'SalANU.wri'\r\n'SalRES.wri'\r\n'DatGraf.txt'\r\n' '\r\n";
    EXPECT_EQ(fLeer(carpeta / "Datos.dat"), esperado);
    EXPECT_TRUE(fs::exists(carpeta / "Costos.dat"));
    EXPECT_FALSE(fs::exists(carpeta / "DatGraf.txt"));  // one chart file per kind by default

    pPrepararLectura();
    ASSERT_TRUE(pLeerArchDatos());
    EXPECT_EQ(gExito, 1);
    EXPECT_EQ(gArchAportaciones, "Apo.apo");
    EXPECT_EQ(gArchEvaporacion, "/otra/carpeta/Evapo.apo");
    EXPECT_EQ(gArchCostos, gCarpetaCaso + "Costos.dat");
    EXPECT_EQ(gArchSalAnu, gCarpetaCaso + "SalANU.wri");
    EXPECT_TRUE(interaccion.mostrados.empty());
    ASSERT_TRUE(pCrearArchDatos());
    EXPECT_EQ(fLeer(carpeta / "Datos.dat"), esperado);
}

// A file in a folder of the case folder (series, risk files) is named relative to
// it, with "\\" as the readers read it, so that the case folder copied elsewhere
// reads its own; a name that climbs out of it is written as the case held it.
TEST_F(ArchivoDatos, UnArchivoDeUnaSubcarpetaSeNombraRelativoALaCarpeta) {
    fs::create_directories(carpeta / "series");
    fs::create_directories(carpeta / "riesgo");
    gArchAportaciones = gCarpetaCaso + "series/Apo.apo";
    gArchEvaporacion = gCarpetaCaso + "../fuera/Evapo.apo";
    gArchRiesgo = gCarpetaCaso + "riesgo/Cuenca.rsk";
    gArchVolIniEmb = gCarpetaCaso + "riesgo/VolIniEmb.rsk";
    gOpRiesgo = -1;
    ASSERT_TRUE(pCrearArchDatos());
    EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    EXPECT_EQ(fLeer(carpeta / "Datos.dat"),
              "'V 2.40'\r\n'Cuenca.rhs'\r\n'series\\Apo.apo'\r\n'"
              "..\\fuera\\Evapo.apo'\r\n'Costos.dat'\r\n'EcoDatos.wri'\r\n'SalANU.wri'\r\n'SalRES.wri'\r\n"
                  "'DatGraf.txt'\r\n' '\r\n''\r\n'riesgo\\Cuenca.rsk'\r\n'riesgo\\VolIniEmb.rsk'\r\n");
    pPrepararLectura();
    ASSERT_TRUE(pLeerArchDatos());
    EXPECT_EQ(fRutaDeCaso(gArchAportaciones, gCarpetaCaso, ReglaNombre::ComoEscrito), gCarpetaCaso + "series/Apo.apo");
    EXPECT_EQ(gArchRiesgo, gCarpetaCaso + "riesgo/Cuenca.rsk");
    EXPECT_EQ(gArchVolIniEmb, gCarpetaCaso + "riesgo/VolIniEmb.rsk");
}

TEST_F(ArchivoDatos, SinArchivoDeAportacionesSeEscribeApoApo) {
    gArchAportaciones.clear();
    ASSERT_TRUE(pCrearArchDatos());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1591));
    EXPECT_NE(fLeer(carpeta / "Datos.dat").find("\r\n'Apo.apo'\r\n''\r\n"), std::string::npos);
}

TEST_F(ArchivoDatos, SinArchivoFisicoNoSeEscribeNada) {
    gArchFisico.clear();
    EXPECT_FALSE(pCrearArchDatos());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1593));
    EXPECT_FALSE(fs::exists(carpeta / "Datos.dat"));
}

TEST_F(ArchivoDatos, UnArchivoDeSoloLecturaNoSeTocaYSeInforma) {
    fEscribirBytes(carpeta / "Datos.dat", "viejo");
    fs::permissions(carpeta / "Datos.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(pCrearArchDatos());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1637) + gArchDatos + fTexto(1638));
    EXPECT_EQ(fLeer(carpeta / "Datos.dat"), "viejo");
    fs::permissions(carpeta / "Datos.dat", fs::perms::owner_all);
}

TEST_F(ArchivoDatos, LosNombresDeRiesgoQueSalenDeLaCarpetaNoSeEscriben) {
    gOpRiesgo = -1;
    for (const std::string nombre : {"../fuera.rsk", "/tmp/fuera.rsk", "\\..\\fuera.rsk"}) {
        fEscribirBytes(carpeta / "Datos.dat",
                       "'V 2.40'\r\n'Cuenca.rhs'\r\n'Apo.apo'\r\n''\r\n'Costos.dat'\r\n'EcoDatos.wri'\r\n"
                       "'SalANU.wri'\r\n'SalRES.wri'\r\n'DatGraf.txt'\r\n' '\r\n''\r\n'" +
                           nombre + "'\r\n'VolIniEmb.rsk'\r\n");
        pPrepararLectura();
        gOpRiesgo = -1;
        ASSERT_TRUE(pLeerArchDatos());
        EXPECT_EQ(gHayRiesgo, "SI");
        interaccion.mostrados.clear();
        ASSERT_TRUE(pCrearArchDatos());
        EXPECT_EQ(interaccion.mostrados.size(), 1u) << nombre;
        EXPECT_NE(fLeer(carpeta / "Datos.dat").find("\r\n''\r\n'Cuenca.rsk'\r\n'VolIniEmb.rsk'\r\n"),
                  std::string::npos)
            << nombre;
        gNumSeriesRiesgo = 5;
        std::string sep;
        gArchRiesgo = gCarpetaCaso + nombre;
        interaccion.mostrados.clear();
        ASSERT_TRUE(pCrearArchRiesgo(sep));
        EXPECT_EQ(interaccion.mostrados.size(), 1u) << nombre;
        EXPECT_EQ(gArchRiesgo, gCarpetaCaso + "Cuenca.rsk");
        EXPECT_TRUE(fs::exists(carpeta / "Cuenca.rsk"));
        EXPECT_FALSE(fs::exists(carpeta.parent_path() / "fuera.rsk"));
    }
}

TEST_F(ArchivoDatos, SinLineasDeRiesgoLosNombresQuedanVacios) {
    gArchRiesgo = gCarpetaCaso + "x.rsk";
    gArchVolIniEmb = gCarpetaCaso + "VolIniEmb.rsk";
    ASSERT_TRUE(pCrearArchDatos());  // no risk option: ten lines
    pPrepararLectura();
    gArchRiesgo = gCarpetaCaso + "viejo.rsk";
    ASSERT_TRUE(pLeerArchDatos());
    EXPECT_EQ(gArchRiesgo, "");
    EXPECT_EQ(gArchVolIniEmb, "");
}

TEST_F(ArchivoDatos, OtroArchivoFisicoSeAvisaYSeConservaElAbierto) {
    ASSERT_TRUE(pCrearArchDatos());
    pPrepararLectura();
    gArchFisico = gCarpetaCaso + "Otro.rhs";
    ASSERT_TRUE(pLeerArchDatos());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1603) + "\n" + fTexto(1604) + "\n" + fTexto(1605) + "\n");
    EXPECT_EQ(gArchFisico, gCarpetaCaso + "Otro.rhs");
}

TEST_F(ArchivoDatos, SinArchivoDeControlSeAvisa) {
    EXPECT_FALSE(pLeerArchDatos());
    EXPECT_EQ(gExito, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + gArchDatos);
}

TEST_F(ArchivoDatos, NombresDeSeries) {
    fEscribirLineas(carpeta / "Apo.apo", {"t", "x", "y", " 2 ", "\"a\" \"b\" \" Río Alto\" \"Arroyo\""});
    gArchAportaciones = "Apo.apo";
    gArchEvaporacion = "";
    pLeerNombresSeries();
    EXPECT_TRUE(interaccion.mostrados.empty());
    ASSERT_EQ(gNumSeriesApo, 2);
    EXPECT_EQ(gNombresSeriesApo[1], "Río Alto");
    EXPECT_EQ(gNombresSeriesApo[2], "Arroyo");
    gArchEvaporacion = "NoEsta.apo";
    pLeerNombresSeries();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1570) + "\n" + gCarpetaCaso + "NoEsta.apo");

    // The count in the other forms of a whole number, and followed by words.
    gArchEvaporacion = "";
    for (const char* cuenta : {"2.0", "02", "+2", " 2 series"}) {
        SCOPED_TRACE(cuenta);
        fEscribirLineas(carpeta / "Apo.apo", {"t", "x", "y", cuenta, "\"a\" \"b\" \"Uno\" \"Dos\" \"Tres\""});
        interaccion.pLimpiar();
        pLeerNombresSeries();
        EXPECT_TRUE(interaccion.mostrados.empty());
        ASSERT_EQ(gNumSeriesApo, 2);
        EXPECT_EQ(gNombresSeriesApo[2], "Dos");
    }
    // A count with a fraction is no count: the file and its line are named, and the
    // names read before stay.
    fEscribirLineas(carpeta / "Apo.apo", {"t", "x", "y", " 2.5 ", "\"a\" \"b\" \"Otro\" \"Nombre\" \"Más\""});
    interaccion.pLimpiar();
    pLeerNombresSeries();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("Error en el archivo " + gCarpetaCaso + "Apo.apo\nlínea 4: se esperaba "
                                                  "la cantidad de series (un número entero de 1 a 32767) al comienzo "
                                                  "de la línea en lugar de \"2.5\"."),
              std::string::npos)
        << interaccion.mostrados[0].texto;
    ASSERT_EQ(gNumSeriesApo, 2);
    EXPECT_EQ(gNombresSeriesApo[2], "Dos");
}

// The ten lines the writer writes for the case of the fixture, one per element.
std::vector<std::string> fDiezLineas() {
    return {"'V 2.40'",     "'Cuenca.rhs'", "'Apo.apo'",    "''", "'Costos.dat'", "'EcoDatos.wri'",
            "'SalANU.wri'", "'SalRES.wri'", "'DatGraf.txt'", "' '"};
}
std::vector<std::string> fConRiesgo(std::vector<std::string> l) {
    l.insert(l.end(), {"''", "'Cuenca.rsk'", "'VolIniEmb.rsk'"});
    return l;
}
std::vector<std::string> fCambiada(std::vector<std::string> l, std::size_t linea, const std::string& texto) {
    l.at(linea - 1) = texto;
    return l;
}
std::vector<std::string> fInsertada(std::vector<std::string> l, std::size_t antesDe, const std::string& texto) {
    l.insert(l.begin() + static_cast<long>(antesDe - 1), texto);
    return l;
}

TEST_F(ArchivoDatos, UnArchivoQueNoCorrespondeASuDisposicionSeRechazaConArchivoYLinea) {
    const auto diez = fDiezLineas();
    struct Caso {
        const char* que;
        std::vector<std::string> lineas;
        std::string mensaje;  // after "Error en el archivo <path>\n"
    } casos[] = {
        {"la serie escrita dos veces más", fInsertada(fInsertada(diez, 3, "'Apo.apo'"), 3, "'Apo.apo'"),
         "línea 7: se esperaba el archivo de resultados anuales (un nombre terminado en \".wri\" o \".htm\")."},
        {"la serie escrita una vez más", fInsertada(diez, 3, "'Apo.apo'"),
         "línea 12: el archivo termina antes de lo esperado; faltan las líneas de los archivos de riesgo."},
        {"los resultados económicos sobre el archivo de datos físicos", fCambiada(diez, 6, "'cuenca.RHS'"),
         "línea 6: el archivo de resultados económicos es el mismo que el archivo de datos físicos (línea 2)."},
        {"una línea en blanco", fInsertada(diez, 5, ""),
         "línea 5: se esperaba el archivo de costos entre comillas simples."},
        {"un nombre sin comillas", fCambiada(diez, 8, "SalRES.wri"),
         "línea 8: se esperaba el archivo de resumen de resultados entre comillas simples."},
        {"sin archivo de datos físicos", fCambiada(diez, 2, "''"), "línea 2: se esperaba el archivo de datos físicos."},
        {"los resultados anuales sobre los costos", fCambiada(diez, 7, "'Costos.dat'"),
         "línea 7: se esperaba el archivo de resultados anuales (un nombre terminado en \".wri\" o \".htm\")."},
        {"los resultados anuales sobre la serie", fCambiada(fCambiada(diez, 3, "'Serie.wri'"), 7, "'serie.WRI'"),
         "línea 7: el archivo de resultados anuales es el mismo que el archivo de aportaciones (línea 3)."},
        {"el resumen sobre los resultados anuales", fCambiada(diez, 8, "'./SalANU.wri'"),
         "línea 8: el archivo de resumen de resultados es el mismo que el archivo de resultados anuales (línea 7)."},
        {"el resumen sobre los costos", fCambiada(fCambiada(diez, 8, "'x.wri'"), 5, "'X.wri'"),
         "línea 8: el archivo de resumen de resultados es el mismo que el archivo de costos (línea 5)."},
        {"un archivo de riesgo de otra clase", fCambiada(fConRiesgo(diez), 12, "'Cuenca.rhs'"),
         "línea 12: se esperaba el archivo de datos de riesgo (un nombre terminado en \".rsk\")."},
        {"los dos archivos de riesgo en uno", fCambiada(fConRiesgo(diez), 13, "'Cuenca.rsk'"),
         "línea 13: el archivo de volúmenes iniciales de riesgo es el mismo que el archivo de datos de riesgo "
         "(línea 12)."},
        {"siete líneas, sin la del resumen de resultados", std::vector<std::string>(diez.begin(), diez.end() - 3),
         "línea 8: el archivo termina antes de lo esperado; faltan las líneas de los nombres de archivo que se leen "
         "(hasta la línea 8, o la 13 con los datos de riesgo)."},
        // Eight lines that lost the economic output rather than the last two: the
        // lines after it moved up.
        {"ocho líneas sin la de los resultados económicos",
         {diez[0], diez[1], diez[2], diez[3], diez[4], diez[6], diez[7], diez[8]},
         "línea 8: se esperaba el archivo de resumen de resultados (un nombre terminado en \".wri\")."},
        {"once líneas", fInsertada(diez, 11, "''"),
         "línea 12: el archivo termina antes de lo esperado; faltan las líneas de los archivos de riesgo."},
        {"doce líneas", fInsertada(fInsertada(diez, 11, "''"), 12, "'Cuenca.rsk'"),
         "línea 13: el archivo termina antes de lo esperado; faltan las líneas de los archivos de riesgo."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", c.lineas));
        pPrepararLectura();
        gArchSalAnu = "previo";
        EXPECT_FALSE(pLeerArchDatos());
        EXPECT_EQ(gExito, 0);
        EXPECT_EQ(gArchSalAnu, "previo");  // nothing taken
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, "Error en el archivo " + gArchDatos + "\n" + c.mensaje);
        interaccion.pLimpiar();
    }
    // The layout as written, blank lines after it and one-character names read.
    for (const auto& l : {diez, fConRiesgo(diez), fInsertada(diez, 11, "  "), fCambiada(diez, 4, "'e'")}) {
        ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", l));
        pPrepararLectura();
        EXPECT_TRUE(pLeerArchDatos()) << (interaccion.mostrados.empty() ? "" : interaccion.mostrados[0].texto);
        EXPECT_TRUE(interaccion.mostrados.empty());
    }
}

TEST_F(ArchivoDatos, LasFormasQueSeLeenDanLosMismosNombres) {
    // The lines the reader does not take may hold anything, and lines after the
    // thirteenth are not read: each form gives the names of the plain form, without
    // a message.
    struct Nombres {
        std::string aportaciones, evaporacion, costos, anual, resumen, riesgo, volIni, hayRiesgo;
        bool operator==(const Nombres&) const = default;
    };
    auto leer = [&](const std::vector<std::string>& lineas) {
        EXPECT_TRUE(fEscribirLineas(carpeta / "Datos.dat", lineas));
        pPrepararLectura();
        interaccion.pLimpiar();
        EXPECT_TRUE(pLeerArchDatos());
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        return Nombres{gArchAportaciones, gArchEvaporacion, gArchCostos, gArchSalAnu, gArchSalRes,
                       gArchRiesgo,       gArchVolIniEmb,   gHayRiesgo};
    };
    const auto diez = fDiezLineas();
    const auto trece = fConRiesgo(diez);
    const Nombres simple = leer(diez), conRiesgo = leer(trece);
    EXPECT_EQ(conRiesgo.riesgo, gCarpetaCaso + "Cuenca.rsk");
    const struct {
        const char* que;
        std::vector<std::string> lineas;
        const Nombres& esperado;
    } formas[] = {
        {"otra versión", fCambiada(diez, 1, "'2.40'"), simple},
        {"una versión sin comillas", fCambiada(diez, 1, "Datos del caso"), simple},
        {"otro archivo de resultados económicos", fCambiada(diez, 6, "'Economia.txt'"), simple},
        {"otro archivo de selección de gráficos", fCambiada(diez, 9, "graficos"), simple},
        {"otra separación", fCambiada(diez, 10, "'x'"), simple},
        {"otra separación de riesgo", fCambiada(trece, 11, "' '"), conRiesgo},
        {"líneas tras la decimotercera", fInsertada(fInsertada(trece, 14, "'otro.rsk'"), 15, "nota"), conRiesgo},
        // Line 10, a separator, is never used: a file that ends before it is whole.
        {"nueve líneas, sin la separación", std::vector<std::string>(diez.begin(), diez.end() - 1), simple},
        // Nor is line 9: the last name read is the summary results' on line 8.
        {"ocho líneas, sin la selección de gráficos", std::vector<std::string>(diez.begin(), diez.end() - 2), simple},
        {"ocho líneas y dos en blanco", fCambiada(fCambiada(diez, 9, ""), 10, " "), simple},
        {"nueve líneas y una en blanco", fCambiada(diez, 10, ""), simple},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.que);
        EXPECT_EQ(leer(f.lineas), f.esperado);
    }
}

TEST_F(ArchivoDatos, UnNombreEnOtraCajaSeHallaEnLaCarpeta) {
    // Cases made on Windows name their files in any letter case: each is found when
    // no file has its name exactly.
    ASSERT_TRUE(fEscribirLineas(carpeta / "apo.apo", {"t", "x", "y", " 1 ", "\"A\" \"M\" \"Rio\""}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "costos.DAT", {"x"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", fCambiada(fCambiada(fDiezLineas(), 3, "'APO.APO'"), 5,
                                                                  "'COSTOS.DAT'")));
    pPrepararLectura();
    ASSERT_TRUE(pLeerArchDatos());
    EXPECT_EQ(gArchCostos, gCarpetaCaso + "costos.DAT");
    pLeerNombresSeries();
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gArchAportaciones, gCarpetaCaso + "apo.apo");
    ASSERT_EQ(gNumSeriesApo, 1);
    EXPECT_EQ(gNombresSeriesApo[1], "Rio");
}

// A name with ":" past its first characters is a name relative to the case folder,
// as this platform allows it; a full path starts at "/" or a drive.
TEST_F(ArchivoDatos, UnNombreConDosPuntosEsRelativoALaCarpeta) {
    fs::create_directories(carpeta / "cuenca:2026");
    ASSERT_TRUE(fEscribirLineas(carpeta / "cuenca:2026" / "Costos.dat", {"x"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", fCambiada(fCambiada(fDiezLineas(), 5, "'cuenca:2026\\Costos.dat'"),
                                                                  7, "'anual:2026.wri'")));
    pPrepararLectura();
    ASSERT_TRUE(pLeerArchDatos());
    EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    EXPECT_EQ(gArchCostos, gCarpetaCaso + "cuenca:2026/Costos.dat");
    EXPECT_EQ(gArchSalAnu, gCarpetaCaso + "anual:2026.wri");
}

TEST_F(ArchivoDatos, LasSalidasQueSalenDeLaCarpetaSeLeenYSeEscribenDentro) {
    for (const std::string nombre : {"../fuera/SalANU.wri", "/tmp/SalANU.wri", "\\..\\fuera\\SalANU.wri",
                                     "sub/../../SalANU.wri"}) {
        SCOPED_TRACE(nombre);
        ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat",
                                    fCambiada(fCambiada(fDiezLineas(), 7, "'" + nombre + "'"), 8, "'" + nombre + "'")));
        pPrepararLectura();
        ASSERT_TRUE(pLeerArchDatos());
        EXPECT_EQ(gArchSalAnu, gCarpetaCaso + "SalANU.wri");
        EXPECT_EQ(gArchSalRes, gCarpetaCaso + "SalRES.wri");
        ASSERT_EQ(interaccion.mostrados.size(), 2u);
        const std::string aviso = interaccion.mostrados[0].texto;
        EXPECT_EQ(aviso.rfind("El archivo de resultados ", 0), 0u) << aviso;
        EXPECT_TRUE(aviso.ends_with("SalANU.wri no está en la carpeta del caso; se usa " + gCarpetaCaso + "SalANU.wri"))
            << aviso;
        interaccion.pLimpiar();
        // On writing too, whatever put the name there.
        gArchAportaciones = "Apo.apo";
        gArchSalAnu = gCarpetaCaso + nombre;
        gArchSalRes = "/otra/SalRES.wri";
        ASSERT_TRUE(pCrearArchDatos());
        EXPECT_EQ(interaccion.mostrados.size(), 2u);
        EXPECT_EQ(fLeer(carpeta / "Datos.dat"), "'V 2.40'\r\n'Cuenca.rhs'\r\n'Apo.apo'\r\n''\r\n'Costos.dat'\r\n"
                                                    "'EcoDatos.wri'\r\n'SalANU.wri'\r\n'SalRES.wri'\r\n'DatGraf.txt'\r\n"
                                                    "' '\r\n");
        EXPECT_FALSE(fs::exists(carpeta.parent_path() / "fuera"));
        interaccion.pLimpiar();
    }
}

// Each line joins its name to the case folder by its own rule: the series files'
// names (lines 3 and 4) are paths as written when they hold "\", every other name
// follows the case folder; a full path of Windows (on lines 3 and 4 a name from "\"
// too) is the file its trailing parts name under the case folder, longest first, on
// every line; a name that finds no file is never replaced by a file of the same name.
TEST_F(ArchivoDatos, CadaLineaHallaSuArchivoPorSuRegla) {
    fs::create_directories(carpeta / "datos");
    ASSERT_TRUE(fEscribirLineas(carpeta / "Apo.apo", {"t", "x", "y", " 1 ", "\"A\" \"M\" \"Caso\""}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "datos" / "Apo.apo", {"t", "x", "y", " 1 ", "\"A\" \"M\" \"Datos\""}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "Costos.dat", {"caso"}));
    ASSERT_TRUE(fEscribirLineas(carpeta / "datos" / "Costos.dat", {"datos"}));
    const std::string c = gCarpetaCaso;
    const struct {
        std::string apo, costos, anual, riesgo;  // as written on lines 3, 5, 7 and 12
        std::string serie, rutaCostos, rutaAnual, rutaRiesgo;
    } casos[] = {
        {"\\datos\\Apo.apo", "\\datos\\Costos.dat", "\\datos\\SalANU.wri", "\\datos\\Cuenca.rsk", "Datos",
         c + "datos/Costos.dat", c + "datos/SalANU.wri", c + "datos/Cuenca.rsk"},
        {"datos\\Apo.apo", "datos\\Costos.dat", "datos\\SalANU.wri", "datos\\Cuenca.rsk", "Datos",
         c + "datos/Costos.dat", c + "datos/SalANU.wri", c + "datos/Cuenca.rsk"},
        {"C:\\casos\\vega\\Apo.apo", "C:\\casos\\vega\\Costos.dat", "C:\\casos\\SalANU.wri", "C:\\Cuenca.rsk", "Caso",
         c + "Costos.dat", c + "SalANU.wri", c + "Cuenca.rsk"},
        {"\\\\servidor\\casos\\APO.APO", "\\\\servidor\\casos\\Costos.dat", "\\\\servidor\\SalANU.wri",
         "\\\\servidor\\Cuenca.rsk", "Caso", c + "Costos.dat", c + "SalANU.wri", c + "Cuenca.rsk"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.apo);
        auto l = fConRiesgo(fDiezLineas());
        l = fCambiada(fCambiada(fCambiada(fCambiada(l, 3, "'" + k.apo + "'"), 5, "'" + k.costos + "'"), 7,
                                "'" + k.anual + "'"),
                      12, "'" + k.riesgo + "'");
        ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", l));
        pPrepararLectura();
        interaccion.pLimpiar();
        ASSERT_TRUE(pLeerArchDatos());
        pLeerNombresSeries();
        // The inflow name from "\" (a drive's root) finds both inflow files: the
        // deeper is read, and named.
        if (k.apo[0] == '\\' && k.apo[1] != '\\') {
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTextoCon(2985, {k.apo, "", c + "datos/Apo.apo"}), 0), 0u)
                << interaccion.mostrados[0].texto;
        } else {
            EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        }
        ASSERT_EQ(gNumSeriesApo, 1);
        EXPECT_EQ(gNombresSeriesApo[1], k.serie);
        EXPECT_EQ(gArchCostos, k.rutaCostos);
        EXPECT_EQ(gArchSalAnu, k.rutaAnual);
        EXPECT_EQ(gArchRiesgo, k.rutaRiesgo);
    }
    // A name that finds no file is named with its line, as the line gives it (a
    // blank before its closing quote too); the file of the same name in the case
    // folder is not read in its place.
    for (const std::string nombre :
         {"sub/../../Apo.apo", "otra\\..\\..\\Apo.apo", "/nada/Apo.apo", "Apo.apo ", "sub\\Apo.apo "}) {
        SCOPED_TRACE(nombre);
        ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", fCambiada(fDiezLineas(), 3, "'" + nombre + "'")));
        pPrepararLectura();
        ASSERT_TRUE(pLeerArchDatos());
        pLeerNombresSeries();
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(1569) + "\n", 0), 0u);
        EXPECT_TRUE(interaccion.mostrados[0].texto.ends_with(fTexto(1900) + "3: " + fTexto(1902) + "\"" + nombre + "\"."))
            << interaccion.mostrados[0].texto;
        EXPECT_EQ(gNumSeriesApo, 0);
        interaccion.pLimpiar();
    }
}

// A case moved from Windows with its folders: each line that names a file of a folder
// of the case by its full path of Windows (the form the control file's writer gives
// such a file) reads that folder's file, not the file of the same name the case
// folder also holds, and a save writes a name that reads the same file back. Moved
// without its folders, each line reads the case folder's file of that name.
TEST_F(ArchivoDatos, UnaRutaDeWindowsHallaSuSubcarpetaEnCadaLinea) {
    fs::create_directories(carpeta / "sub");
    const char* const archivos[] = {"Apo.apo", "Evap.apo", "Costos.dat", "SalANU.wri",
                                    "SalRES.wri", "Cuenca.rsk", "VolIniEmb.rsk"};
    const long lineas[] = {3, 4, 5, 7, 8, 12, 13};
    for (const fs::path& d : {carpeta, carpeta / "sub"}) {
        const std::string cual = d == carpeta ? "Caso" : "Sub";
        for (const char* a : archivos)
            ASSERT_TRUE(fEscribirLineas(d / a, {"t", "x", "y", " 1 ", "\"A\" \"M\" \"" + cual + a + "\""}));
    }
    auto l = fConRiesgo(fDiezLineas());
    for (std::size_t i = 0; i < std::size(archivos); ++i)
        l = fCambiada(l, static_cast<std::size_t>(lineas[i]), std::string("'C:\\casos\\vega\\sub\\") + archivos[i] + "'");
    ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", l));
    auto leidas = [] {
        return std::vector<std::string>{gArchAportaciones, gArchEvaporacion, gArchCostos,   gArchSalAnu,
                                        gArchSalRes,       gArchRiesgo,      gArchVolIniEmb};
    };
    for (const bool conCarpeta : {true, false}) {
        SCOPED_TRACE(conCarpeta ? "con su carpeta" : "sin su carpeta");
        if (!conCarpeta) {
            fs::remove_all(carpeta / "sub");
            ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", l));
        }
        const std::string donde = gCarpetaCaso + (conCarpeta ? "sub/" : "");
        // The results a model writes (lines 7 and 8) are not looked for: their file
        // name in the case folder, whatever is on disk.
        std::vector<std::string> esperadas;
        for (std::size_t i = 0; i < std::size(archivos); ++i)
            esperadas.push_back((lineas[i] == 7 || lineas[i] == 8 ? gCarpetaCaso : donde) + archivos[i]);
        pPrepararLectura();
        interaccion.pLimpiar();
        ASSERT_TRUE(pLeerArchDatos());
        pLeerNombresSeries();
        // Each file read that has a namesake in the case folder is named, with the
        // one read.
        if (conCarpeta) {
            std::size_t avisos = 0;
            for (const auto& m : interaccion.mostrados)
                for (std::size_t i = 0; i < std::size(archivos); ++i)
                    avisos += m.texto.rfind(fTextoCon(2985, {std::string("C:\\casos\\vega\\sub\\") + archivos[i], "",
                                                              donde + archivos[i]}),
                                            0) == 0;
            EXPECT_EQ(avisos, 5u);
            EXPECT_EQ(interaccion.mostrados.size(), 5u);
        } else {
            EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        }
        interaccion.pLimpiar();
        EXPECT_EQ(leidas(), esperadas);
        ASSERT_EQ(gNumSeriesApo, 1);
        ASSERT_EQ(gNumSeriesEvapo, 1);
        EXPECT_EQ(gNombresSeriesApo[1], (conCarpeta ? "Sub" : "Caso") + std::string("Apo.apo"));
        EXPECT_EQ(gNombresSeriesEvapo[1], (conCarpeta ? "Sub" : "Caso") + std::string("Evap.apo"));
        // Saved and read back: the same files.
        ASSERT_TRUE(pCrearArchDatos());
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        pPrepararLectura();
        ASSERT_TRUE(pLeerArchDatos());
        pLeerNombresSeries();
        // The risk files, whose data were not read, keep their lines as they stood,
        // and their namesakes are named again.
        EXPECT_EQ(interaccion.mostrados.size(), conCarpeta ? 2u : 0u);
        EXPECT_EQ(leidas(), esperadas);
    }
}

// A name whose second character is ":" is a name of the case folder ("A:Apo.apo"),
// not a drive: what a save writes reads back, and a file without the "A:" is never
// read in its place.
TEST_F(ArchivoDatos, UnNombreConDosPuntosSegundoSeLeeComoSeGuardo) {
    for (const char* a : {"A:Apo.apo", "Apo.apo"})
        ASSERT_TRUE(fEscribirLineas(carpeta / a, {"t", "x", "y", " 1 ", std::string("\"A\" \"M\" \"") + a + "\""}));
    gArchAportaciones = gCarpetaCaso + "A:Apo.apo";
    gArchRiesgo = gCarpetaCaso + "B:Cuenca.rsk";
    gArchVolIniEmb = gCarpetaCaso + "V:Ini.rsk";
    gHayRiesgo = "SI";
    ASSERT_TRUE(pCrearArchDatos());
    EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    EXPECT_EQ(fLeer(carpeta / "Datos.dat"), "'V 2.40'\r\n'Cuenca.rhs'\r\n'A:Apo.apo'\r\n''\r\n'Costos.dat'\r\n"
                                                "'EcoDatos.wri'\r\n'SalANU.wri'\r\n'SalRES.wri'\r\n'DatGraf.txt'\r\n"
                                                "' '\r\n''\r\n'B:Cuenca.rsk'\r\n'V:Ini.rsk'\r\n");
    pPrepararLectura();
    ASSERT_TRUE(pLeerArchDatos());
    pLeerNombresSeries();
    EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
    ASSERT_EQ(gNumSeriesApo, 1);
    EXPECT_EQ(gNombresSeriesApo[1], "A:Apo.apo");
    EXPECT_EQ(gArchAportaciones, gCarpetaCaso + "A:Apo.apo");
    EXPECT_EQ(gArchRiesgo, gCarpetaCaso + "B:Cuenca.rsk");
    EXPECT_EQ(gArchVolIniEmb, gCarpetaCaso + "V:Ini.rsk");
    // Gone, it is named as missing; "Apo.apo" is not read in its place.
    fs::remove(carpeta / "A:Apo.apo");
    pPrepararLectura();
    ASSERT_TRUE(pLeerArchDatos());
    pLeerNombresSeries();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(1569) + "\n" + gCarpetaCaso + "A:Apo.apo\n", 0), 0u)
        << interaccion.mostrados[0].texto;
    EXPECT_EQ(gNumSeriesApo, 0);
}

// A save never writes the default costs over a cost file of the case folder that the
// case did not read: a case from Windows finds its own by its name; one that named
// another file keeps the case folder's as it stands, and says so.
TEST_F(ArchivoDatos, UnGuardadoNoEscribeCostosPorDefectoSobreLosDelCaso) {
    gArchCostos = gCarpetaCaso + "Costos.dat";
    ASSERT_TRUE(pCrearCostos());
    std::vector<std::string> propios;
    ASSERT_TRUE(fLeerLineas(gArchCostos, propios));
    const auto kd = propios[2].find("2000");
    ASSERT_NE(kd, std::string::npos) << propios[2];
    propios[2].replace(kd, 4, "4321");
    ASSERT_TRUE(fEscribirLineas(carpeta / "Costos.dat", propios));
    const std::string bytes = fLeer(carpeta / "Costos.dat");
    for (const std::string nombre : {"C:\\casos\\vega\\Costos.dat", "sub/Costos.dat"}) {
        SCOPED_TRACE(nombre);
        ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", fCambiada(fDiezLineas(), 5, "'" + nombre + "'")));
        pPrepararLectura();
        ASSERT_TRUE(pLeerArchDatos());
        const bool leido = pLeerCostos();
        EXPECT_EQ(leido, nombre[0] == 'C');
        EXPECT_EQ(gCostos[1][1], leido ? 4321 : 2000);
        interaccion.pLimpiar();
        gArchAportaciones = "Apo.apo";
        ASSERT_TRUE(pCrearArchDatos());
        EXPECT_EQ(fLeer(carpeta / "Costos.dat"), bytes);
        EXPECT_EQ(fLeer(carpeta / "Datos.dat"), "'V 2.40'\r\n'Cuenca.rhs'\r\n'Apo.apo'\r\n''\r\n'Costos.dat'\r\n"
                                                    "'EcoDatos.wri'\r\n'SalANU.wri'\r\n'SalRES.wri'\r\n'DatGraf.txt'\r\n"
                                                    "' '\r\n");
        if (leido) {
            EXPECT_TRUE(interaccion.mostrados.empty());
        } else {
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1930) + gCarpetaCaso + "Costos.dat" + fTexto(1931));
            // The file taken up is the case's own: a save elsewhere carries it as it is.
            gArchCostos = gCarpetaCaso + "Copia.dat";
            ASSERT_TRUE(pEscribirCostos());
            EXPECT_EQ(fLeer(carpeta / "Copia.dat"), bytes);
        }
    }
}

TEST_F(ArchivoDatos, DosPapelesEnUnArchivoNoSeEscriben) {
    ASSERT_TRUE(pCrearArchDatos());
    const std::string antes = fLeer(carpeta / "Datos.dat");
    interaccion.pLimpiar();
    gArchAportaciones = "SalRES.wri";  // the inflow series chosen where the summary goes
    EXPECT_FALSE(pCrearArchDatos());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1637) + "\n" + gArchDatos +
                                                  "\nel archivo de resumen de resultados es el mismo que el archivo "
                                                  "de aportaciones (línea 3).");
    EXPECT_EQ(fLeer(carpeta / "Datos.dat"), antes);
}

}  // namespace
}  // namespace velk
