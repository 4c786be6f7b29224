#include <gtest/gtest.h>

#include "core/base/archivos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

std::string fLeer(const std::filesystem::path& p) {
    std::string b;
    fLeerBytes(p, b);
    return b;
}

TEST_F(PruebaVelk, CostosPorDefectoSeEscribenYSeLeen) {
    gCarpetaCaso = carpetaTexto();
    gArchCostos = gCarpetaCaso + "Costos.dat";
    ASSERT_TRUE(pCrearCostos());
    EXPECT_EQ(fLeer(carpeta / "Costos.dat"),
              "* COSTOS EMBALSES\r\n    KD      K4      K3      K2      K1      CV\r\n"
              "    2000   -700   -1000   -1100   -1700    2000\r\n"
              "* COSTOS CONDUCCIONES TIPO 1\r\n    KD\r\n   2000\r\n"
              "* COSTOS CONDUCCIONES TIPO 2\r\n    CFi    KD\r\n    2100    2000\r\n"
              "* COSTOS CONDUCCIONES TIPO 3\r\n    CFi    KD\r\n    2100    2000\r\n"
              "* COSTOS OTRAS CONDUCCIONES\r\n    CFi \r\n   1800.\r\n"
              "* COSTOS DE USOS CONSUNTIVOS\r\n    CTC    CK     CDC\r\n    750    750     5\r\n"
              "* COSTOS DE CENTRALES\r\n    CKN   -CS     CDN\r\n   1500     -5     5\r\n"
              "* COSTOS DE RECARGA ARTIFICIAL\r\n    CR\r\n   -5\r\n");
    gCostos[1][1] = 1;
    gCostos[5][1] = 0;
    ASSERT_TRUE(pLeerCostos());
    EXPECT_EQ(gCostos, TablasCompaneros::fCostosPorDefecto());
}

TEST_F(PruebaVelk, CostosQueFaltanSeAvisanYNoCambianNada) {
    gArchCostos = carpetaTexto() + "Costos.dat";
    gCostos[1][1] = 7;
    EXPECT_FALSE(pLeerCostos());
    EXPECT_EQ(gCostos[1][1], 7);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + gArchCostos + "(Costos.dat)");
}

TEST_F(PruebaVelk, SeleccionDeGraficos) {
    gArchDatGraf = carpetaTexto() + "DatGraf.txt";
    gNumEmbalses = 3;
    gNumCondu1 = 1;
    gNumAcuiferos = 2;
    gAcuiferos.redim(2);
    gCuentasEspeciales[6] = 1;
    ASSERT_TRUE(pCrearDatGraf());
    const std::string b = fLeer(carpeta / "DatGraf.txt");
    EXPECT_EQ(b.substr(0, b.find("CONDUCCIONES TIPO 2")),
              "EMBALSES\r\n 3 \r\n 1 2 3\r\nCONDUCCIONES TIPO 1\r\n 1 \r\n 1\r\n");
    EXPECT_NE(b.find("CONDUCCIONES TIPO 4\r\n 0 \r\n 0 \r\n"), std::string::npos);
    EXPECT_NE(b.find("RECARGA NETA DE ACUIFERO\r\n 2 \r\n 0  1  2 \r\n"), std::string::npos);
    EXPECT_NE(b.find("BOMBEOS TOTALES\r\n 2 \r\n 1  2 \r\n"), std::string::npos);
}

TEST_F(PruebaVelk, ArchivosDeRiesgo) {
    gCarpetaCaso = carpetaTexto();
    gArchFisico = gCarpetaCaso + "Caso.rhs";
    gTituloCaso = "Título";
    gNumEmbalses = 1;
    gEmbalses.redim(1);
    gEmbalses[1].nombre = "Embalse";
    gNumUsos = 1;
    gUsos.redim(1);
    gUsos[1].nombre = "Riego";
    gUsos[1].numTomas = 3;
    for (long k = 1; k <= 3; ++k) gUsos[1].tomas[k].nombre = "T" + std::to_string(k);
    gAnioIniRiesgo = gAnioFinRiesgo = 2000;
    gNumSeriesRiesgo = 4;
    std::string sep;
    EXPECT_FALSE(pCrearArchRiesgo(sep));
    EXPECT_FALSE(std::filesystem::exists(carpeta / "Caso.rsk"));
    gNumSeriesRiesgo = 5;
    pDimensionarRiesgo();
    gCoefRestUso[1] = 0.25;
    gVolIniRiesgo[1] = 12.5;
    ASSERT_TRUE(pCrearArchRiesgo(sep));
    EXPECT_EQ(sep, " ");
    EXPECT_EQ(fLeer(carpeta / "Caso.rsk"),
              "'T\xEDtulo'\r\n''\r\n0 2000 0 2000 5\r\n 0 \r\n\r\n\r\n 0 \r\n"
              "'Embalse'\r\n 0 \r\n\r\n0 0 0 0 0 0 0 0 0\r\n"
              "'Riego'\r\n .25 \r\n0 0 0 0\r\n0 0 0 0\r\n'T1'\r\n 0 \r\n'T2'\r\n 0 \r\n'T3'\r\n 0 \r\n");
    EXPECT_EQ(fLeer(carpeta / "VolIniEmb.rsk"), "'Embalse'\r\n 12.5 \r\n");
}

}  // namespace
}  // namespace velk
