#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/archivos.h"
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
    for (const std::string nombre : {"../fuera.rsk", "/tmp/fuera.rsk", "C:\\fuera.rsk"}) {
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
}

}  // namespace
}  // namespace velk
