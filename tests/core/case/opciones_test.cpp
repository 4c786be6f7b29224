/*
 * Exercises the options file in both directions: pEscribirArchOp turns the option globals into
 * tab-separated lines between a heading and a "fin" line, and pLeerArchOp turns such lines back
 * into globals. The tests put a file in the case folder or set globals, call one or both, then
 * look at the globals, the bytes or the messages shown. Since the options are global, tests that
 * read several files restart the case and set its folder before each read. An active option is -1
 * in memory and 1 in the file, with SarTodo reversed.
 */
#include <gtest/gtest.h>

#include "core/base/archivos.h"
#include "core/base/textos.h"
#include "core/case/opciones.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

// Hands back raw bytes, so a comparison also covers the CRLF line ends and the single-byte
// accented letters.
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
        // Folder and name are joined without a separator, so the folder text has to end in one;
        // otherwise this path would differ from the one pEscribirArchivo writes to.
        gArchOpciones = gCarpetaCaso + "ArchOpVelk.txt";
    }
    // Callers supply the heading, the CRLF ends and the "fin" line themselves, which lets a test
    // leave out or damage any of them.
    void pEscribirArchivo(const std::string& bytes) { fEscribirBytes(carpeta / "ArchOpVelk.txt", bytes); }
};

TEST_F(Opciones, ConTodoPorDefectoSeEscribeIgualYTapaUnArchivoViejo) {
    // The old file has SgrToma active while the option in memory is off. An option at its default
    // gets no line, so if the writer kept anything of the old file, the read below would give -1
    // instead of 0.
    pEscribirArchivo("Archivo de opciones del Trem Velk\r\n\r\n\r\nSgrToma\t1\tx\r\n\r\nfin\t0\r\n");
    ASSERT_TRUE(pEscribirArchOp());
    EXPECT_EQ(fLeer(carpeta / "ArchOpVelk.txt"), "Archivo de opciones del Trem Velk\r\n\r\n\r\n\r\nfin\t0\r\n");
    ASSERT_TRUE(pLeerArchOp());
    EXPECT_EQ(gOpTomasGraf, 0);
}

TEST_F(Opciones, LasRanurasSeEscribenEnOrdenYSeLeenDeVuelta) {
    // Assigned in a different order from the lines expected below: the writer's order is fixed.
    // gOpSinArchUnico at 0 is what produces "SarTodo 1".
    gMesInicial = 11;
    gOpTomasGraf = -1;
    gOpAnualHtm = -1;
    gOpFallosIndicador = -1;
    gOpFactorApo = -1;
    gOpSinArchUnico = 0;
    ASSERT_TRUE(pEscribirArchOp());
    // The literals are split after \xE1 because the next letter, f, is a hexadecimal digit and
    // would be taken into the escape.
    EXPECT_EQ(fLeer(carpeta / "ArchOpVelk.txt"),
              "Archivo de opciones del Trem Velk\r\n\r\n\r\n"
              "SanuHtm\t1\tEl archivo anual es en formato htm.\r\n"
              "SarTodo\t1\tCrea un \xFAnico archivo para gr\xE1" "ficos o 1 archivo por cada tipo de elemento.\r\n"
              "SgrToma\t1\tIncluye en el archivo de gr\xE1" "ficos los valores de las tomas.\r\n"
              "CmesIni\t11\tMes inicial de la simulaci\xF3n.\r\n"
              "CmulApo\t1\tPermite usar un factor de multiplicaci\xF3n para cada aportaci\xF3n.\r\n"
              "CfallCR\t1\tCalcula los fallos considerando los indicadores de restricci\xF3n.\r\n"
              "\r\nfin\t0\r\n");
    // Restarting between the write and the read means the values checked below have to come from
    // the file and not from the assignments above.
    pReiniciarCaso();
    gCarpetaCaso = carpetaTexto();
    // Starts as .wri so that the .htm ending checked below shows the effect of reading SanuHtm.
    gArchSalAnu = gCarpetaCaso + "SalANU.wri";
    ASSERT_TRUE(pLeerArchOp());
    EXPECT_EQ(gMesInicial, 11);
    EXPECT_EQ(gOpTomasGraf, -1);
    EXPECT_EQ(gOpAnualHtm, -1);
    EXPECT_EQ(gOpFallosIndicador, -1);
    EXPECT_EQ(gOpFactorApo, -1);
    EXPECT_EQ(gOpSinArchUnico, 0);
    EXPECT_EQ(gArchSalAnu, gCarpetaCaso + "SalANU.htm");
    // With 11 as the initial month, period 1 of the year takes the name of calendar month 11.
    EXPECT_EQ(gNombresMeses[1], gNombresMesesCalendario[11]);
}

TEST_F(Opciones, ValoresLeidosSegunLasColumnas) {
    // State expected after a file with this single option. A line that sets nothing leaves month
    // 10, 12 periods of 30 days and 0 for the intakes.
    struct Caso {
        std::string linea;
        std::int16_t mes, periodos, dias;
        std::int16_t tomas;
    };
    // CnMeses sets the days of a period too: 52 gives 7 and 1 gives 365. A space can stand for the
    // tab after the key, but the key's case counts, so "sgrToma" leaves the option at 0.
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
        // Reading stops at "fin", so the SgrToma after it must not disturb any expected value.
        pEscribirArchivo("Archivo de opciones del Trem Velk\r\n\r\n" + c.linea + "\r\nfin\t0\r\nSgrToma\r\n");
        ASSERT_TRUE(pLeerArchOp()) << c.linea;
        EXPECT_EQ(gMesInicial, c.mes) << c.linea;
        EXPECT_EQ(gPeriodosAnio, c.periodos) << c.linea;
        EXPECT_EQ(gDiasPeriodo, c.dias) << c.linea;
        EXPECT_EQ(gOpTomasGraf, c.tomas) << c.linea;
    }
}

TEST_F(Opciones, ValoresIlegiblesSeAvisanConSuLineaYNoCambianLaOpcion) {
    // The sample's options with one line changed: the option of a value that cannot
    // be read keeps what it has without the line, and the message names the file
    // and the line. The other lines are read.
    const std::string cabeza = "Archivo de opciones del Trem Velk\r\n\r\n\r\n";
    // Placed after the line under test, so gOpTomasGraf at -1 shows that reading went on past an
    // unreadable value.
    const std::string toma = "SgrToma\t1\tIncluye los valores de las tomas.\r\n";
    struct Caso {
        const char* nombre;
        // A key is recognised by its first seven letters: "SanuHtmm" counts as SanuHtm with an
        // unreadable value, and is reported instead of being skipped as an unknown line.
        std::string lineas;  // after the heading, before "SgrToma"
        // The heading and two blank lines take numbers 1 to 3, which makes the first option line
        // number 4.
        long linea;          // 0: no line is named
        std::string que;
        // Without a readable line of their own these stay at 0, -1 and 10. A valid SarTodo of 1
        // turns sinUnico to 0, as in the first row.
        std::int16_t htm, sinUnico, mes;
        std::string cola = "\r\nfin\t0\r\n";  // after "SgrToma"; empty: the file ends before "fin"
    } casos[] = {
        {"como se escribe", "SanuHtm\t1\tx\r\nSarTodo\t1\tx\r\nCmesIni\t4\tx\r\n", 0, "", -1, 0, 4},
        {"letra O por cero", "SanuHtm\tO1\tx\r\n", 4,
         "se esperaba 1 para activar la opción o 0 (un número entero) tras \"SanuHtm\" en lugar de \"O1\"", 0, -1, 10},
        {"letra", "SarTodo\tx\tx\r\n", 4, "se esperaba 1 para activar la opción o 0", 0, -1, 10},
        {"infinito", "SarTodo\tinf\tx\r\n", 4, "se esperaba 1 para activar la opción o 0", 0, -1, 10},
        {"decimales", "SanuHtm\t1.5\tx\r\n", 4, "se esperaba 1 para activar la opción o 0", 0, -1, 10},
        {"valor vacío", "SarTodo\t\tx\r\n", 4, "se esperaba 1 para activar la opción o 0 (un número entero) tras "
                                                "\"SarTodo\" en lugar de nada", 0, -1, 10},
        {"sin valor", "SanuHtm\r\n", 4, "se esperaba 1 para activar la opción o 0 (un número entero) tras \"SanuHtm\" "
                                        "en lugar de nada", 0, -1, 10},
        {"clave con una letra de más", "SanuHtmm\t1\tx\r\n", 4, "se esperaba 1 para activar la opción o 0", 0, -1, 10},
        {"mes fuera del año", "CmesIni\t13\tx\r\n", 4, "el mes inicial \"13\" no es uno de los 12 períodos del año", 0,
         -1, 10},
        {"mes con letras", "CmesIni\t1O\tx\r\n", 4, "se esperaba el mes inicial", 0, -1, 10},
        {"mes con fracción", "CmesIni\t4.5\tx\r\n", 4,
         "se esperaba el mes inicial del año hidrológico (un número entero) tras \"CmesIni\" en lugar de \"4.5\"", 0,
         -1, 10},
        {"mes demasiado grande", "CmesIni\t99999\tx\r\n", 4, "se esperaba el mes inicial", 0, -1, 10},
        {"periodos con letras", "CnMeses\t1e\tx\r\n", 4, "se esperaba la cantidad de períodos del año", 0, -1, 10},
        {"línea repetida", "SanuHtm\t1\tx\r\nSanuHtm\t1\tx\r\n", 0, "", -1, -1, 10},
        {"línea en blanco", "\r\nSanuHtm\t1\tx\r\n", 0, "", -1, -1, 10},
        // A cut file is read as far as it goes, and the planner is told once.
        {"cortado antes de fin", "SanuHtm\t1\tx\r\n", 0, "", -1, -1, 10, ""},
        {"cortado y con un valor ilegible", "SanuHtm\tO1\tx\r\n", 4, "se esperaba 1 para activar la opción o 0", 0,
         -1, 10, ""},
        {"cortado con una última línea que no es fin", "SanuHtm\t1\tx\r\n", 0, "", -1, -1, 10, "\r\nfinal\t0\r\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        pReiniciarCaso();
        gCarpetaCaso = carpetaTexto();
        // Emptied for each row, because the number of messages is part of what is checked.
        interaccion.pLimpiar();
        pEscribirArchivo(cabeza + c.lineas + toma + c.cola);
        ASSERT_TRUE(pLeerArchOp());
        EXPECT_EQ(gOpAnualHtm, c.htm);
        EXPECT_EQ(gOpSinArchUnico, c.sinUnico);
        EXPECT_EQ(gMesInicial, c.mes);
        EXPECT_EQ(gPeriodosAnio, 12);
        EXPECT_EQ(gOpTomasGraf, -1);
        // The tab belongs to the search: it keeps "final\t0" from passing for the closing line, so
        // that row counts as cut, like the rows with an empty tail.
        const bool cortado = c.cola.find("fin\t0") == std::string::npos;
        if (c.linea == 0 && !cortado) {
            EXPECT_TRUE(interaccion.mostrados.empty());
            continue;
        }
        // A file that is both cut and holds a bad value still gives one message, with the two
        // notices joined.
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& texto = interaccion.mostrados[0].texto;
        if (c.linea == 0) {
            EXPECT_EQ(texto, fTexto(1790) + "\n" + gArchOpciones);
            continue;
        }
        const std::string esperado =
            "Error en el archivo " + gArchOpciones + "\nlínea " + std::to_string(c.linea) + ": " + c.que;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the rows may give just the beginning of the reason.
        EXPECT_EQ(texto.rfind(esperado, 0), 0u) << texto;
        // Compared with cortado rather than simply expected, so the cut notice must also be absent
        // when the file is complete.
        EXPECT_EQ(texto.ends_with("\n" + fTexto(1790)), cortado) << texto;
    }
    // An emptied file: every option at its default, and the same notice.
    for (const std::string bytes : {"", "Archivo de opciones del Trem Velk\r\n"}) {
        pReiniciarCaso();
        gCarpetaCaso = carpetaTexto();
        interaccion.pLimpiar();
        pEscribirArchivo(bytes);
        ASSERT_TRUE(pLeerArchOp());
        EXPECT_EQ(gOpSinArchUnico, -1);
        EXPECT_EQ(gMesInicial, 10);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1790) + "\n" + gArchOpciones);
    }
}

TEST_F(Opciones, FormasQueSeLeenComoLaFormaSimple) {
    // The options as the writer puts them, and the same options in every form the
    // reading takes: each gives the same options, and none is shown.
    const std::string cabeza = "Archivo de opciones del Trem Velk\r\n\r\n\r\n";
    const std::string simple = "SanuHtm\t1\tx\r\nSgrToma\t1\tx\r\nCmesIni\t4\tx\r\nCnMeses\t52\tx\r\n";
    const std::string fin = "\r\nfin\t0\r\n";
    struct Leido {
        std::int16_t htm, tomas, sinUnico, mes, periodos, dias;
        // Compares every field, so one added to the struct joins the check of all the forms.
        bool operator==(const Leido&) const = default;
    };
    // Restarts the case on each call, so a form that fails to set an option cannot pass on the
    // value left by the previous one.
    auto leer = [&](const std::string& cuerpo) {
        pReiniciarCaso();
        gCarpetaCaso = carpetaTexto();
        interaccion.pLimpiar();
        pEscribirArchivo(cabeza + cuerpo);
        EXPECT_TRUE(pLeerArchOp());
        // The streamed text is evaluated only when the expectation fails, that is, when there is a
        // message; front() on an empty list would be undefined.
        EXPECT_TRUE(interaccion.mostrados.empty()) << interaccion.mostrados.front().texto;
        return Leido{gOpAnualHtm, gOpTomasGraf, gOpSinArchUnico, gMesInicial, gPeriodosAnio, gDiasPeriodo};
    };
    const Leido esperado = leer(simple + fin);
    // No SarTodo line leaves the third value at -1, and the 7 days follow from the 52 periods.
    EXPECT_EQ(esperado, (Leido{-1, -1, -1, 4, 52, 7}));
    const struct {
        const char* nombre;
        std::string cuerpo;
    } formas[] = {
        {"enteros con punto",
         "SanuHtm\t1.\tx\r\nSgrToma\t1.0\tx\r\nCmesIni\t4.\tx\r\nCnMeses\t52.0\tx\r\n" + fin},
        {"blancos alrededor del valor", "SanuHtm \t 1 \tx\r\nSgrToma 1\tx\r\nCmesIni\t04\r\nCnMeses\t52" + fin},
        {"enteros con signo más", "SanuHtm\t+1\tx\r\nSgrToma\t01\tx\r\nCmesIni\t+4.0\tx\r\nCnMeses\t+052\tx\r\n" + fin},
        {"valores mayores que 1", "SanuHtm\t2\tx\r\nSgrToma\t10\tx\r\nCmesIni\t4\tx\r\nCnMeses\t52\tx\r\n" + fin},
        {"líneas tras fin", simple + fin + "Esto no es una opción\r\nfin\r\n\r\n"},
        {"una línea que no es opción", "nota: opciones de la cuenca\r\n" + simple + "SarTo\r\n--\r\n" + fin},
        {"claves en otra caja", simple + "sarTodo\t1\tx\r\nCMESINI\t7\tx\r\n" + fin},
        {"claves que el programa no lee", simple + "Eriesgo\t1\tx\r\nCiteMax\t500\tx\r\n" + fin},
        {"valores que no activan nada",
         simple + "SarTodo\t0\tx\r\nScotaEm\t-1\tx\r\nCmesIni\t0\tx\r\nCnMeses\t-4\tx\r\n" + fin},
        {"líneas repetidas y vacías", "\r\n" + simple + simple + "\r\n\r\n" + fin},
        {"fin sin su valor ni fin de línea", simple + "\r\nfin"},
        {"fin con blancos", simple + "fin \t 0 \r\n"},
        {"fin en otra caja y con blancos delante", simple + "FIN\r\n Fin\t0\r\n"},
        {"fin en mayúsculas", simple + "\r\nFIN\r\n"},
        {"fin tras blancos", simple + "\r\n \tfin\r\n"},
    };
    // The forms also fix what is ignored without a message: "CMESINI 7" is no key, although "FIN"
    // does close the file, and a month of 0 or -4 periods leaves the earlier 4 and 52, whereas
    // month 13 in the test above is reported.
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        EXPECT_EQ(leer(f.cuerpo), esperado);
    }
}

TEST_F(Opciones, UnArchivoQueNoSeLeeSeNombra) {
    pEscribirArchivo("Archivo de opciones del Trem Velk\r\n\r\n\r\nSgrToma\t1\tx\r\n\r\nfin\t0\r\n");
    // The file holds a 1 for this option, so a 0 at the end shows that the failed read applied
    // nothing from it.
    gOpTomasGraf = 0;
    // Makes the read fail for this file name alone while the file itself exists and is well
    // formed.
    pUsarFallaLectura([](const std::filesystem::path& r) { return r.filename() == "ArchOpVelk.txt"; });
    EXPECT_FALSE(pLeerArchOp());
    // Removed before the ASSERT, which leaves the test when it fails and would otherwise skip this
    // step.
    pUsarFallaLectura({});
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1415) + gCarpetaCaso + "ArchOpVelk.txt");
    EXPECT_EQ(gOpTomasGraf, 0);
}

TEST_F(Opciones, SinArchivoQuedanLosValoresPorDefecto) {
    // Set away from its default on purpose: the read has to put -1 back itself. A missing file
    // counts as success, unlike one that exists but cannot be read.
    gOpSinArchUnico = 0;
    ASSERT_TRUE(pLeerArchOp());
    EXPECT_EQ(gOpSinArchUnico, -1);
    EXPECT_EQ(gArchOpciones, gCarpetaCaso + "ArchOpVelk.txt");
}

}  // namespace
}  // namespace velk
