// The workbook of the case data: worksheets, rows and value forms (recorded), and
// the .xlsx file that replaces an old one only when it was written.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/exchange/excel.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

class Excel : public PruebaVelk {
protected:
    static std::string fTextoCelda(const LibroGrabado& l, const std::string& h, int f, int c) {
        const auto* v = l.fCelda(h, f, c);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<no es texto>";
    }
    static long fEnteroCelda(const LibroGrabado& l, const std::string& h, int f, int c) {
        const auto* v = l.fCelda(h, f, c);
        return v && std::holds_alternative<long>(*v) ? std::get<long>(*v) : -12345;
    }
};

TEST_F(Excel, HojasFilasYFormas) {
    gNumEmbalses = 3;
    gNumCondu1 = 2;
    gNumUsos = 1;
    pDimensionarElementos();
    for (long i = 1; i <= 3; ++i) gEmbalses[i].nombre = "E" + std::to_string(i);
    gEmbalses[1].volMaxMes[1] = 2.5;
    gEmbalses[1].volMaxMes[2] = 1000;
    gEmbalses[1].volMaxSueltas = 7.25;
    gCondu1[2].nombre = "Canal";
    gCondu1[2].prioridad = 4;
    tUso& u = gUsos[1];
    u.nombre = "Riego";
    u.numTomas = 3;
    u.tomas[1].prioridad = 2;
    u.tomas[1].coefRetorno = 0.3;
    u.tomas[1].indicadorAlarma = 1;
    u.tomas[2].prioridad = 9;
    u.criteriosFallo[1] = 15;
    LibroGrabado libro;
    pCrearExcel(libro);
    EXPECT_EQ(libro.hojas, (std::vector<std::string>{"embalses", "condu1", "demandas", "aportaciones"}));
    EXPECT_EQ(fTextoCelda(libro, "embalses", 1, 1), "Nro.");
    EXPECT_EQ(fEnteroCelda(libro, "embalses", 4, 1), 3);
    EXPECT_EQ(fTextoCelda(libro, "embalses", 4, 2), "E3");
    EXPECT_EQ(fTextoCelda(libro, "embalses", 2, 5), "2.500");
    EXPECT_EQ(fTextoCelda(libro, "embalses", 2, 6), "1000.000");
    EXPECT_EQ(std::get<double>(*libro.fCelda("embalses", 2, 4)), 7.25);
    EXPECT_EQ(fTextoCelda(libro, "embalses", 2, 40), "0.000");
    EXPECT_EQ(libro.fCelda("embalses", 2, 41), nullptr);
    EXPECT_EQ(fEnteroCelda(libro, "condu1", 3, 3), 4);
    EXPECT_EQ(libro.fCelda("condu1", 4, 1), nullptr);
    // A demand with three intakes: the values of its first intake only.
    EXPECT_EQ(fEnteroCelda(libro, "demandas", 2, 3), 3);
    EXPECT_EQ(fTextoCelda(libro, "demandas", 2, 4), "2");
    EXPECT_EQ(fTextoCelda(libro, "demandas", 2, 5), "0.300");
    EXPECT_EQ(fTextoCelda(libro, "demandas", 2, 6), "1");
    EXPECT_EQ(fTextoCelda(libro, "demandas", 2, 7), "15.000");
    EXPECT_EQ(libro.fCelda("aportaciones", 2, 1), nullptr);  // empty, but kept

    FormaNumerosExcel coma{",", "."};
    LibroGrabado otro;
    pCrearExcel(otro, coma);
    EXPECT_EQ(fTextoCelda(otro, "embalses", 2, 5), "2,500");
    EXPECT_EQ(fTexto0(1234567.4, coma), "1.234.567");
    EXPECT_EQ(fTexto0(-1234, {}), "-1,234");
    EXPECT_EQ(fTexto0(-0.2, {}), "0");
    EXPECT_EQ(fTexto3(-0.0001, {}), "0.000");
}

TEST_F(Excel, AcuiferosEIndicadores) {
    gNumEmbalses = 5;
    gNumAcuiferos = 3;
    gNumIndicadores = 1;
    gNumBombeos = 1;
    pDimensionarElementos();
    for (long i = 1; i <= 5; ++i) gEmbalses[i].nombre = "Embalse " + std::to_string(i);
    gAcuiferos[1].tipo = 102;
    gAcuiferos[2].tipo = 9;
    gAcuiferos[3].tipo = 11;
    gIndicadoresAlarma[1].nombre = "Alarma";
    gIndicadoresAlarma[1].numEmbalses = 2;
    gIndicadoresAlarma[1].embalses.redim(5);
    gIndicadoresAlarma[1].embalses[1] = 2;
    gIndicadoresAlarma[1].embalses[2] = 5;
    gBombeos[1].maxSI = 40.5;
    LibroGrabado libro;
    pCrearExcel(libro);
    EXPECT_EQ(libro.hojas,
              (std::vector<std::string>{"embalses", "condu1", "demandas", "aportaciones", "acuiferos", "bombeosAdi",
                                        "indicaAlarma"}));
    EXPECT_EQ(fTextoCelda(libro, "acuiferos", 2, 3), "unicelular");
    EXPECT_EQ(libro.fCelda("acuiferos", 3, 3), nullptr);
    EXPECT_EQ(fTextoCelda(libro, "acuiferos", 4, 3), "acuífero de 3 niveles");
    EXPECT_EQ(fEnteroCelda(libro, "indicaAlarma", 2, 3), 2);
    EXPECT_EQ(fTextoCelda(libro, "indicaAlarma", 2, 4), "Embalse 2");
    EXPECT_EQ(fTextoCelda(libro, "indicaAlarma", 2, 5), "Embalse 5");
    EXPECT_EQ(fTextoCelda(libro, "indicaAlarma", 1, 5), "Embalse 2");
    EXPECT_EQ(std::get<double>(*libro.fCelda("bombeosAdi", 2, 6)), 40.5);
}

TEST_F(Excel, ArchivoEscritoOViejoQueQueda) {
    gNumEmbalses = 1;
    pDimensionarElementos();
    gArchFisico = carpetaTexto() + "rio.rhs";
    ASSERT_TRUE(fCrearExcel());
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpetaTexto() + "rio.rhs.xlsx", bytes));
    EXPECT_EQ(bytes.substr(0, 2), "PK");

    // A workbook that cannot be written leaves the old file and no temporary one.
    ASSERT_TRUE(fEscribirBytes(carpetaTexto() + "viejo.xlsx", "viejo"));
    auto libro = fLibroXlsx(carpetaTexto() + "viejo.xlsx");
    libro->pAgregarHoja("a/b");
    EXPECT_FALSE(libro->fCerrar());
    ASSERT_TRUE(fLeerBytes(carpetaTexto() + "viejo.xlsx", bytes));
    EXPECT_EQ(bytes, "viejo");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta), {}), 2);

    EXPECT_FALSE(fCrearExcel({}, carpetaTexto() + "no-existe/rio.rhs.xlsx"));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Error abriendo el archivo " + carpetaTexto() + "no-existe/rio.rhs.xlsx");
}

}  // namespace
}  // namespace velk::prueba
