/*
 * Checks the files that go with a case: costs, chart selection and risk. Most of it is about
 * Costos.dat, eight blocks of a title, a line of column names and a line of values, which is
 * written, read back, damaged and copied. Reading is all or nothing: a file with one bad line
 * leaves gCostos as it was and shows one message with the line's number. The paths and tables are
 * globals, so each test sets its gArch path, or opens a case that does, before it calls the
 * functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/base/archivos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/tablas.h"
#include "core/session/abrir.h"
#include "core/session/escribir_caso.h"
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
    // Two values are spoiled so that equality with the defaults proves the file was read. The
    // fifth block stands in the file as "1800." and has to come back as 1800.
    gCostos[1][1] = 1;
    gCostos[5][1] = 0;
    ASSERT_TRUE(pLeerCostos());
    EXPECT_EQ(gCostos, TablasCompaneros::fCostosPorDefecto());
}

TEST_F(PruebaVelk, CostosQueFaltanSeAvisanYNoCambianNada) {
    gArchCostos = carpetaTexto() + "Costos.dat";
    gCostos[1][1] = 7;
    EXPECT_FALSE(pLeerCostos());
    // The 7 is no default, so it shows that a missing file neither clears the table nor puts the
    // defaults in.
    EXPECT_EQ(gCostos[1][1], 7);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + gArchCostos + "(Costos.dat)");
}

// The default cost file, line by line (without the line ends).
std::vector<std::string> fLineasCostos() {
    return {"* COSTOS EMBALSES", "    KD      K4      K3      K2      K1      CV",
            "    2000   -700   -1000   -1100   -1700    2000", "* COSTOS CONDUCCIONES TIPO 1", "    KD", "   2000",
            "* COSTOS CONDUCCIONES TIPO 2", "    CFi    KD", "    2100    2000", "* COSTOS CONDUCCIONES TIPO 3",
            "    CFi    KD", "    2100    2000", "* COSTOS OTRAS CONDUCCIONES", "    CFi ", "   1800.",
            "* COSTOS DE USOS CONSUNTIVOS", "    CTC    CK     CDC", "    750    750     5", "* COSTOS DE CENTRALES",
            "    CKN   -CS     CDN", "   1500     -5     5", "* COSTOS DE RECARGA ARTIFICIAL", "    CR", "   -5"};
}

std::string fUnirCostos(const std::vector<std::string>& lineas) {
    std::string r;
    for (const auto& l : lineas) r += l + "\r\n";
    return r;
}

TEST_F(PruebaVelk, CostosDanadosSeRechazanConSuLineaYNoCambianNada) {
    gArchCostos = carpetaTexto() + "Costos.dat";
    using Lineas = std::vector<std::string>;
    struct Caso {
        const char* nombre;
        std::function<void(Lineas&)> cambio;
        long linea;
        std::string que;  // the start of what the message says of the line
    } casos[] = {
        {"línea de valores borrada", [](Lineas& l) { l.erase(l.begin() + 2); }, 3,
         "se esperaban 6 coeficientes enteros (KD K4 K3 K2 K1 CV) del bloque \"* COSTOS EMBALSES\" y la línea tiene 5"},
        {"título repetido", [](Lineas& l) { l.insert(l.begin() + 3, l[3]); }, 5,
         "se esperaban los nombres de las columnas (KD) del bloque \"* COSTOS CONDUCCIONES TIPO 1\""},
        {"columnas repetidas", [](Lineas& l) { l.insert(l.begin() + 1, l[1]); }, 3,
         "se esperaba un coeficiente entero de -32768 a 32767 en lugar de \"KD\""},
        {"valores repetidos", [](Lineas& l) { l.insert(l.begin() + 2, l[2]); }, 4,
         "se esperaba el título \"* COSTOS CONDUCCIONES TIPO 1\" (una línea que empieza por \"*\")"},
        {"título y columnas cambiados", [](Lineas& l) { std::swap(l[6], l[7]); }, 7,
         "se esperaba el título \"* COSTOS CONDUCCIONES TIPO 2\""},
        {"letras en un número", [](Lineas& l) { l[17] = "    750    7x0     5"; }, 18,
         "se esperaba un coeficiente entero de -32768 a 32767 en lugar de \"7x0\""},
        {"línea cortada", [](Lineas& l) { l[2] = "    2000   -700   -10"; }, 3,
         "se esperaban 6 coeficientes enteros (KD K4 K3 K2 K1 CV) del bloque \"* COSTOS EMBALSES\" y la línea tiene 3"},
        {"comilla añadida", [](Lineas& l) { l[5] = "   \"2000"; }, 6,
         "se esperaba un coeficiente entero de -32768 a 32767 en lugar de \"\"2000\""},
        {"línea en blanco", [](Lineas& l) { l.insert(l.begin() + 9, ""); }, 10, "se esperaba el título"},
        {"fuera de rango", [](Lineas& l) { l[20] = "   1500     -5     99999"; }, 21,
         "se esperaba un coeficiente entero de -32768 a 32767 en lugar de \"99999\""},
        {"con decimales", [](Lineas& l) { l[23] = "   -5.5"; }, 24,
         "se esperaba un coeficiente entero de -32768 a 32767 en lugar de \"-5.5\""},
        {"cortado", [](Lineas& l) { l.resize(22); }, 23, "el archivo termina antes de los nombres de las columnas (CR)"},
        {"línea de más", [](Lineas& l) { l.push_back("   -5"); }, 25, "el archivo termina tras el bloque"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto lineas = fLineasCostos();
        c.cambio(lineas);
        ASSERT_TRUE(fEscribirBytes(carpeta / "Costos.dat", fUnirCostos(lineas)));
        gCostos = TablasCompaneros::fCostosPorDefecto();
        // The default here is 2000, so the check below fails both if the reader falls back to the
        // defaults and if it stores the first block before finding the damage further on.
        gCostos[1][1] = 7;
        const auto antes = gCostos;
        // Drops the message of the previous case, since exactly one is expected for each.
        interaccion.pLimpiar();
        EXPECT_FALSE(pLeerCostos());
        EXPECT_EQ(gCostos, antes);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string inicio = "Error en el archivo " + gArchCostos + "\nlínea " + std::to_string(c.linea) + ": ";
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the text begins with the expected words; what follows them is left open.
        EXPECT_EQ(interaccion.mostrados[0].texto.rfind(inicio + c.que, 0), 0u) << interaccion.mostrados[0].texto;
    }
}

TEST_F(PruebaVelk, CostosEscritosSeLeenIgualEnCualquierForma) {
    gCarpetaCaso = carpetaTexto();
    gArchCostos = gCarpetaCaso + "Costos.dat";
    // Takes in both ends of the accepted range, -32768 and 32767, which must survive the writing
    // and the reading.
    gCostos[1] = {-32768, 0, 1, -1, 32767, 5};
    gCostos[3] = {12, -12};
    gCostos[7] = {0, 0, 0};
    ASSERT_TRUE(pEscribirCostos());
    const auto escritos = gCostos;
    // Puts other values in memory, so that the ones written can only come back from the file.
    gCostos = TablasCompaneros::fCostosPorDefecto();
    ASSERT_TRUE(pLeerCostos());
    // The fixed text of the fifth block.
    auto esperados = escritos;
    // This block is written as fixed text whatever the table holds, so reading gives 1800 again.
    esperados[5] = {1800};
    EXPECT_EQ(gCostos, esperados);
    // LF line ends, commas between the values, blank lines at the end.
    auto lineas = fLineasCostos();
    // A comma with blanks or a tab around it counts as one separator: "-1000 , -1100" is two
    // values, not three with an empty one between.
    lineas[2] = "2000,-700,-1000 , -1100,\t-1700, 2000";
    // Whole numbers with a point, zeros, a plus sign or an exponent.
    lineas[17] = "   750.0   +750    05";
    lineas[23] = "   -5.";
    // 15E2 is 1500 and +5 is 5, the default values again. What counts is that the value is whole:
    // -5.00 passes here, while -5.5 is refused in the test above.
    lineas[20] = "   15E2   -5.00   +5";
    // Blank lines are accepted only after the last block; the damaged files above include one
    // between two blocks, and it is refused.
    std::string texto = fUnirCostos(lineas) + "\r\n  \r\n";
    texto.erase(std::remove(texto.begin(), texto.end(), '\r'), texto.end());
    ASSERT_TRUE(fEscribirBytes(carpeta / "Costos.dat", texto));
    ASSERT_TRUE(pLeerCostos());
    EXPECT_EQ(gCostos, TablasCompaneros::fCostosPorDefecto());
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(PruebaVelk, UnArchivoDeCostosRechazadoPasaTalCualAOtraCarpeta) {
    // The other coefficients of a refused file are not lost in the defaults: a copy
    // of the case takes the file as it stands.
    const auto origen = carpeta / "origen";
    prueba::pCopiarCasoDemostracion(origen);
    auto lineas = fLineasCostos();
    // A valid value that differs from the default 2000. It comes before the bad line, so it shows
    // whether part of a refused file gets into the table.
    lineas[2] = "    2500   -700   -1000   -1100   -1700    2000";
    lineas[20] = "   1500     -5     40000";
    const std::string danado = fUnirCostos(lineas);
    ASSERT_TRUE(fEscribirBytes(origen / "Costos.dat", danado));
    ASSERT_TRUE(fAbrirCaso(origen.generic_string() + "/Cuenca.rhs"));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto.rfind("Error en el archivo " + origen.generic_string() +
                                                       "/Costos.dat\nlínea 21: se esperaba un coeficiente entero",
                                                   0),
              0u)
        << interaccion.mostrados[0].texto;
    // The case opens all the same, but with the default costs: the 2500 read before the bad line
    // is not kept.
    EXPECT_EQ(gCostos, TablasCompaneros::fCostosPorDefecto());
    ASSERT_TRUE(fEscribirArchivosCasoComo(carpetaTexto() + "copia/Cuenca.rhs"));
    // Writing the table would have given the defaults and lost the 2500; the copy has to match the
    // refused file byte for byte.
    EXPECT_EQ(fLeer(carpeta / "copia" / "Costos.dat"), danado);
    // Saved where it is, the file stays as it was too.
    ASSERT_TRUE(fEscribirArchivosCaso());
    EXPECT_EQ(fLeer(carpeta / "copia" / "Costos.dat"), danado);
    // A new default file is the program's own again.
    gArchCostos = carpetaTexto() + "Costos.dat";
    ASSERT_TRUE(pCrearCostos());
    EXPECT_EQ(fLeer(carpeta / "Costos.dat"), fUnirCostos(fLineasCostos()));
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
    // Compares only what comes before the third heading. If that heading were missing, find would
    // give npos, substr the whole text, and the comparison would fail.
    EXPECT_EQ(b.substr(0, b.find("CONDUCCIONES TIPO 2")),
              "EMBALSES\r\n 3 \r\n 1 2 3\r\nCONDUCCIONES TIPO 1\r\n 1 \r\n 1\r\n");
    // A class without elements still gets its list line, with a single 0 in it.
    EXPECT_NE(b.find("CONDUCCIONES TIPO 4\r\n 0 \r\n 0 \r\n"), std::string::npos);
    // The count says 2 though the list has three entries: the 0 in front is not counted. The list
    // of total pumping has no such entry.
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
    // Four series are refused and five accepted. The refusal has to come before the file is
    // created, so no Caso.rsk may exist after it.
    gNumSeriesRiesgo = 4;
    std::string sep;
    EXPECT_FALSE(pCrearArchRiesgo(sep));
    EXPECT_FALSE(std::filesystem::exists(carpeta / "Caso.rsk"));
    gNumSeriesRiesgo = 5;
    // Called once the counts of reservoirs and uses are set, and before the risk tables are
    // indexed below.
    pDimensionarRiesgo();
    gCoefRestUso[1] = 0.25;
    gVolIniRiesgo[1] = 12.5;
    ASSERT_TRUE(pCrearArchRiesgo(sep));
    EXPECT_EQ(sep, " ");
    // The title's í is the single byte ED, as in Latin-1, not the two bytes of UTF-8. Numbers
    // below one go without the leading zero, so 0.25 is written as .25, and the three intakes of
    // the use follow it by name, each with its own value.
    EXPECT_EQ(fLeer(carpeta / "Caso.rsk"),
              "'T\xEDtulo'\r\n''\r\n0 2000 0 2000 5\r\n 0 \r\n\r\n\r\n 0 \r\n"
              "'Embalse'\r\n 0 \r\n\r\n0 0 0 0 0 0 0 0 0\r\n"
              "'Riego'\r\n .25 \r\n0 0 0 0\r\n0 0 0 0\r\n'T1'\r\n 0 \r\n'T2'\r\n 0 \r\n'T3'\r\n 0 \r\n");
    EXPECT_EQ(fLeer(carpeta / "VolIniEmb.rsk"), "'Embalse'\r\n 12.5 \r\n");
}

}  // namespace
}  // namespace velk
