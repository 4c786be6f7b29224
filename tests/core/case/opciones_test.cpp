#include <gtest/gtest.h>

#include "core/base/archivos.h"
#include "core/case/opciones.h"
#include "core/case/periodos.h"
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

class Opciones : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        gCarpetaCaso = carpetaTexto();
        gArchOpciones = gCarpetaCaso + "ArchOpVelk.txt";
    }
    void pEscribirArchivo(const std::string& bytes) { fEscribirBytes(carpeta / "ArchOpVelk.txt", bytes); }
};

TEST_F(Opciones, ConTodoPorDefectoSeEscribeIgualYTapaUnArchivoViejo) {
    pEscribirArchivo("Archivo de opciones del Trem Velk\r\n\r\n\r\nSgrToma\t1\tx\r\n\r\nfin\t0\r\n");
    ASSERT_TRUE(pEscribirArchOp());
    EXPECT_EQ(fLeer(carpeta / "ArchOpVelk.txt"), "Archivo de opciones del Trem Velk\r\n\r\n\r\n\r\nfin\t0\r\n");
    ASSERT_TRUE(pLeerArchOp());
    EXPECT_EQ(gOpTomasGraf, 0);
}

TEST_F(Opciones, LasRanurasSeEscribenEnOrdenYSeLeenDeVuelta) {
    gMesInicial = 11;
    gOpTomasGraf = -1;
    gOpAnualHtm = -1;
    gOpFallosIndicador = -1;
    gOpFactorApo = -1;
    gOpSinArchUnico = 0;
    ASSERT_TRUE(pEscribirArchOp());
    EXPECT_EQ(fLeer(carpeta / "ArchOpVelk.txt"),
              "Archivo de opciones del Trem Velk\r\n\r\n\r\n"
              "SanuHtm\t1\tEl archivo anual es en formato htm.\r\n"
              "SarTodo\t1\tCrea un \xFAnico archivo para gr\xE1" "ficos o 1 archivo por cada tipo de elemento.\r\n"
              "SgrToma\t1\tIncluye en el archivo de gr\xE1" "ficos los valores de las tomas.\r\n"
              "CmesIni\t11\tMes inicial de la simulaci\xF3n.\r\n"
              "CmulApo\t1\tPermite usar un factor de multiplicaci\xF3n para cada aportaci\xF3n.\r\n"
              "CfallCR\t1\tCalcula los fallos considerando los indicadores de restricci\xF3n.\r\n"
              "\r\nfin\t0\r\n");
    pReiniciarCaso();
    gCarpetaCaso = carpetaTexto();
    gArchSalAnu = gCarpetaCaso + "SalANU.wri";
    ASSERT_TRUE(pLeerArchOp());
    EXPECT_EQ(gMesInicial, 11);
    EXPECT_EQ(gOpTomasGraf, -1);
    EXPECT_EQ(gOpAnualHtm, -1);
    EXPECT_EQ(gOpFallosIndicador, -1);
    EXPECT_EQ(gOpFactorApo, -1);
    EXPECT_EQ(gOpSinArchUnico, 0);
    EXPECT_EQ(gArchSalAnu, gCarpetaCaso + "SalANU.htm");
    EXPECT_EQ(gNombresMeses[1], gNombresMesesCalendario[11]);
}

TEST_F(Opciones, ValoresLeidosSegunLasColumnas) {
    struct Caso {
        std::string linea;
        std::int16_t mes, periodos, dias;
        std::int16_t tomas;
    };
    const Caso casos[] = {
        {"CmesIni\t4\tMes inicial", 4, 12, 30, 0},
        {"CnMeses\t52\tx", 10, 52, 7, 0},
        {"CnMeses\t4\tx", 10, 4, 30, 0},
        {"CnMeses\t1\tx", 10, 1, 365, 0},
        {"SgrToma\t0\tx", 10, 12, 30, 0},
        {"SgrToma 1\tx", 10, 12, 30, -1},
        {"SgrafAT\t1\tx", 10, 12, 30, 0},
        {"sgrToma\t1\tx", 10, 12, 30, 0},
    };
    for (const auto& c : casos) {
        pReiniciarCaso();
        gCarpetaCaso = carpetaTexto();
        pEscribirArchivo("Archivo de opciones del Trem Velk\r\n\r\n" + c.linea + "\r\nfin\t0\r\nSgrToma\r\n");
        ASSERT_TRUE(pLeerArchOp()) << c.linea;
        EXPECT_EQ(gMesInicial, c.mes) << c.linea;
        EXPECT_EQ(gPeriodosAnio, c.periodos) << c.linea;
        EXPECT_EQ(gDiasPeriodo, c.dias) << c.linea;
        EXPECT_EQ(gOpTomasGraf, c.tomas) << c.linea;
    }
}

TEST_F(Opciones, SinArchivoQuedanLosValoresPorDefecto) {
    gOpSinArchUnico = 0;
    ASSERT_TRUE(pLeerArchOp());
    EXPECT_EQ(gOpSinArchUnico, -1);
    EXPECT_EQ(gArchOpciones, gCarpetaCaso + "ArchOpVelk.txt");
}

}  // namespace
}  // namespace velk
