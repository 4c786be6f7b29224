// The workbook of the case data: worksheets, rows and value forms (recorded), and
// the .xlsx file that replaces an old one only when it was written.

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/exchange/excel.h"
#include "support/fixture.h"

namespace velk::prueba {
namespace {

// Fills small cases in the global arrays, lets pCrearExcel put the workbook into an in-memory
// LibroGrabado, and compares single cells by sheet, row and column. The counts are set first, then
// pDimensionarElementos runs, and only then are the elements filled. The helpers turn a missing
// cell, or one of another type, into a marker value, so that the mismatch appears in the
// comparison. The last test writes real .xlsx files instead and looks at what stays in the folder
// after a failure.
class Excel : public PruebaVelk {
protected:
    static std::string fTextoCelda(const LibroGrabado& l, const std::string& h, int f, int c) {
        const auto* v = l.fCelda(h, f, c);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<no es texto>";
    }
    using Numero = std::pair<double, std::string>;
    // A number cell with its number format.
    static Numero fNumeroCelda(const LibroGrabado& l, const std::string& h, int f, int c) {
        // Only a double cell counts here. A whole number stored as long gives the marker pair,
        // which keeps the two numeric forms apart.
        const auto* v = l.fCelda(h, f, c);
        if (!v || !std::holds_alternative<double>(*v)) return {-12345, "<no es número>"};
        const auto hoja = l.formatos.find(h);
        // The lookup comes before at(), which would throw for a cell without a recorded format;
        // such a cell returns its number with empty text.
        if (hoja == l.formatos.end() || !hoja->second.count({f, c})) return {std::get<double>(*v), ""};
        return {std::get<double>(*v), hoja->second.at({f, c})};
    }
    // Accepts long cells only, so a whole value stored as a double, such as 4.0, gives -12345.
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
    // Sheets appear in this order, and the aquifer, pumping and alarm sheets are not expected
    // because this case sets none of those counts.
    EXPECT_EQ(libro.hojas, (std::vector<std::string>{"embalses", "condu1", "demandas", "aportaciones"}));
    EXPECT_EQ(fTextoCelda(libro, "embalses", 1, 1), "Nro.");
    // Row 1 holds the headings, so element i is in row i + 1 and the third reservoir is in row 4.
    EXPECT_EQ(fEnteroCelda(libro, "embalses", 4, 1), 3);
    EXPECT_EQ(fTextoCelda(libro, "embalses", 4, 2), "E3");
    // The monthly maxima start at column 5, after volMaxSueltas in column 4, so volMaxMes[2] falls
    // in column 6.
    EXPECT_EQ(fNumeroCelda(libro, "embalses", 2, 5), (Numero{2.5, kFormato3}));
    EXPECT_EQ(fNumeroCelda(libro, "embalses", 2, 6), (Numero{1000, kFormato3}));
    EXPECT_EQ(std::get<double>(*libro.fCelda("embalses", 2, 4)), 7.25);
    // Column 40 is the last one of this sheet: a value nobody set is still written as a formatted
    // 0, while column 41 has no cell at all.
    EXPECT_EQ(fNumeroCelda(libro, "embalses", 2, 40), (Numero{0, kFormato3}));
    EXPECT_EQ(libro.fCelda("embalses", 2, 41), nullptr);
    EXPECT_EQ(fEnteroCelda(libro, "condu1", 3, 3), 4);
    EXPECT_EQ(libro.fCelda("condu1", 4, 1), nullptr);
    // A demand with three intakes: the values of its first intake only, as numbers.
    EXPECT_EQ(fEnteroCelda(libro, "demandas", 2, 3), 3);
    // Unlike the priority of condu1, which is a long cell, the intake values are doubles, shown
    // with kFormato0 or kFormato3.
    EXPECT_EQ(fNumeroCelda(libro, "demandas", 2, 4), (Numero{2, kFormato0}));
    EXPECT_EQ(fNumeroCelda(libro, "demandas", 2, 5), (Numero{0.3, kFormato3}));
    EXPECT_EQ(fNumeroCelda(libro, "demandas", 2, 6), (Numero{1, kFormato0}));
    EXPECT_EQ(fNumeroCelda(libro, "demandas", 2, 7), (Numero{15, kFormato3}));
    EXPECT_EQ(libro.fCelda("aportaciones", 2, 1), nullptr);  // empty, but kept
}

TEST_F(Excel, LosNumerosGuardanLoQueMuestranSusDecimales) {
    gNumUsos = 1;
    pDimensionarElementos();
    struct Caso {
        double valor, mostrado;
    };
    // Values are rounded to three decimals before they are stored, not just displayed that way:
    // 0.1506 becomes 0.151. NaN becomes 0, and a large value keeps its whole part.
    const Caso casos[] = {{2.0004, 2.0}, {0.1506, 0.151}, {-0.0001, 0.0}, {1234567.4, 1234567.4}, {std::nan(""), 0.0}};
    for (const Caso& c : casos) {
        gUsos[1].volMes[1] = c.valor;
        gUsos[1].criteriosFallo[1] = c.valor;
        LibroGrabado libro;
        pCrearExcel(libro);
        EXPECT_EQ(fNumeroCelda(libro, "demandas", 2, 8), (Numero{c.mostrado, kFormato3})) << c.valor;
        EXPECT_EQ(fNumeroCelda(libro, "demandas", 2, 7), (Numero{c.mostrado, kFormato3})) << c.valor;
        // Equality treats -0.0 and 0.0 as the same, so only the sign bit shows that -0.0001 was
        // stored as a plain zero.
        EXPECT_FALSE(std::signbit(std::get<double>(*libro.fCelda("demandas", 2, 8)))) << c.valor;
    }
}

TEST_F(Excel, AcuiferosEIndicadores) {
    gNumEmbalses = 5;
    gNumAcuiferos = 3;
    gNumIndicadores = 1;
    gNumBombeos = 1;
    pDimensionarElementos();
    for (long i = 1; i <= 5; ++i) gEmbalses[i].nombre = "Embalse " + std::to_string(i);
    // The type selects the text in column 3: 102 and 11 have one, while 9 leaves the cell absent.
    gAcuiferos[1].tipo = 102;
    gAcuiferos[2].tipo = 9;
    gAcuiferos[3].tipo = 11;
    gIndicadoresAlarma[1].nombre = "Alarma";
    gIndicadoresAlarma[1].numEmbalses = 2;
    // The list has room for all five reservoirs, but numEmbalses says that only the first two
    // entries are used.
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
    // The stored entries are reservoir indexes and the sheet shows their names: entry 1 holds 2
    // and goes to column 4, entry 2 holds 5 and goes to column 5.
    EXPECT_EQ(fTextoCelda(libro, "indicaAlarma", 2, 4), "Embalse 2");
    EXPECT_EQ(fTextoCelda(libro, "indicaAlarma", 2, 5), "Embalse 5");
    // This is a heading, numbered by position in the list, so column 5 reads "Embalse 2" although
    // the cell below names reservoir 5.
    EXPECT_EQ(fTextoCelda(libro, "indicaAlarma", 1, 5), "Embalse 2");
    EXPECT_EQ(std::get<double>(*libro.fCelda("bombeosAdi", 2, 6)), 40.5);
}

TEST_F(Excel, ArchivoEscritoOViejoQueQueda) {
    gNumEmbalses = 1;
    pDimensionarElementos();
    gArchFisico = carpetaTexto() + "rio.rhs";
    // Without an argument the target is gArchFisico with .xlsx added after its own extension.
    ASSERT_TRUE(fCrearExcel());
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(carpetaTexto() + "rio.rhs.xlsx", bytes));
    // An .xlsx file is a ZIP archive, and those start with these two letters.
    EXPECT_EQ(bytes.substr(0, 2), "PK");

    // A workbook that cannot be written leaves the old file and no temporary one.
    ASSERT_TRUE(fEscribirBytes(carpetaTexto() + "viejo.xlsx", "viejo"));
    auto libro = fLibroXlsx(carpetaTexto() + "viejo.xlsx");
    // A slash is not allowed in a worksheet name, which is what makes fCerrar fail.
    libro->pAgregarHoja("a/b");
    EXPECT_FALSE(libro->fCerrar());
    ASSERT_TRUE(fLeerBytes(carpetaTexto() + "viejo.xlsx", bytes));
    EXPECT_EQ(bytes, "viejo");
    // The two entries are rio.rhs.xlsx and viejo.xlsx; a leftover temporary file would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta), {}), 2);

    // Nor does one whose bytes cannot be flushed to the disk before they take its name.
    pUsarFallaVolcado([](const std::filesystem::path& r) { return r.extension() == ".tmp" ? EIO : 0; });
    libro = fLibroXlsx(carpetaTexto() + "viejo.xlsx");
    // The name is valid this time, so the injected EIO is the only cause of failure.
    libro->pAgregarHoja("hoja");
    EXPECT_FALSE(libro->fCerrar());
    // Removes the injected failure so that it cannot affect the writes that follow.
    pUsarFallaVolcado({});
    ASSERT_TRUE(fLeerBytes(carpetaTexto() + "viejo.xlsx", bytes));
    EXPECT_EQ(bytes, "viejo");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta), {}), 2);

    EXPECT_FALSE(fCrearExcel(carpetaTexto() + "no-existe/rio.rhs.xlsx"));
    // The only message of the whole test comes from fCrearExcel; the two failed fCerrar calls
    // reported through their result alone.
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, "Error abriendo el archivo " + carpetaTexto() + "no-existe/rio.rhs.xlsx");
}

}  // namespace
}  // namespace velk::prueba
