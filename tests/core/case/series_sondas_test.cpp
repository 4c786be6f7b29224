/*
 * Tests the probes that score a series file before it is read: fFormatoArchAportaciones for tables
 * with one row per year, and pLeerColumnasAportaciones for columns with one row per month. The
 * tests write lines into the fixture's folder, call a probe and compare its score. The case being
 * matched lives in globals (gMesInicial, gAnioInicial, gNumAnios), which must be set before the
 * call; the column probe also leaves the span it found in gMesIniArchApo, gAnioIniArchApo and
 * gAnioFinArchApo. With 1 as last argument, a recognised file that covers the case's years scores
 * 100 more. Messages shown by a probe collect in interaccion.mostrados.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/base/textos.h"
#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/series_util.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::fLineasColumnas;
using prueba::fLineasTabla;
using prueba::pEscribir;

class SondasApo : public prueba::PruebaVelk {
protected:
    std::string ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }
};

TEST_F(SondasApo, TablaEscritaPorElProgramaEnCualquierIdioma) {
    gAnioInicialSerie = 1940;
    // 480 months make 40 yearly rows, labelled from gAnioInicialSerie on, so 1940 to 1979.
    Matriz<double> v(1, 480);
    Arreglo<std::string> nombres{"Rio"};
    // Its month header in the language it was written in, read in another; calendar-year
    // rows carry no "/".
    for (std::int16_t escrito : {1, 2, 3}) {
        // A series starting in October gets labels such as 1940/41 and scores 3; one starting in
        // January gets plain years and scores 2.
        for (std::int16_t mes : {10, 1}) {
            gIdioma = escrito;
            ASSERT_TRUE(pEscribirAporSerie(1, 480, nombres, v, "apo", carpetaTexto(), "", mes));
            // Moves to the next language (1 to 2, 2 to 3, 3 to 1), so the reading language differs
            // from the writing one in each round.
            gIdioma = static_cast<std::int16_t>(escrito % 3 + 1);
            // No expected score is -1, so the second check proves that the probe stores its result
            // in the argument as well as returning it.
            std::int16_t puntaje = -1;
            EXPECT_EQ(fFormatoArchAportaciones(ruta("Rio.apo"), puntaje, 0), mes == 10 ? 3 : 2) << escrito << " " << mes;
            EXPECT_EQ(puntaje, mes == 10 ? 3 : 2);
        }
    }
    // A header in lower case, as the documented files may hold it.
    auto l = fLineasTabla(1940, 2);
    for (const char* cabecera : {"año\\mes   oct   nov   dic   ene", "year\\month   oct   nov   dec   jan"}) {
        // Index 9 is the month header; the rule of dashes follows at index 10 and the year rows
        // start at index 11.
        l[9] = cabecera;
        pEscribir(carpeta / "t.apo", l);
        std::int16_t puntaje = 0;
        EXPECT_EQ(fFormatoArchAportaciones(ruta("t.apo"), puntaje, 0), 3) << cabecera;
    }
}

// The 61 rows run from 1940 to 2000. Forty years from 1960 end in 1999, inside them, so the
// layout's 3 becomes 103. Forty years from 1990 would need rows up to 2029, and a case from 1930
// starts before the first row, so both stay at 3.
TEST_F(SondasApo, TablaQueCubreLosAniosDelCaso) {
    auto l = fLineasTabla(1940, 61);
    l[9] = "AÑO\\MES   OCT   NOV   DIC   ENE   FEB";
    pEscribir(carpeta / "t.apo", l);
    struct Caso {
        int anio, anios, puntaje;
    } casos[] = {{1960, 40, 103}, {1990, 40, 3}, {1930, 10, 3}};
    for (const auto& c : casos) {
        gAnioInicial = static_cast<std::int16_t>(c.anio);
        gNumAnios = static_cast<std::int16_t>(c.anios);
        std::int16_t puntaje = 0;
        EXPECT_EQ(fFormatoArchAportaciones(ruta("t.apo"), puntaje, 1), c.puntaje) << c.anio;
    }
}

// A missing file and an empty name both score 0 without a message, unlike the column probe, which
// announces a file it can't find.
TEST_F(SondasApo, TablaCortaOQueFaltaNoFalla) {
    gNumAnios = 10;
    std::int16_t puntaje = 5;
    EXPECT_EQ(fFormatoArchAportaciones(ruta("no.apo"), puntaje, 1), 0);
    EXPECT_EQ(fFormatoArchAportaciones("", puntaje, 1), 0);
    auto l = fLineasTabla(1940, 1);
    // Cuts the file just after the month header, leaving no rule and no year rows. A single month
    // name there still scores 1.
    l.resize(10);
    l[9] = "ene";
    pEscribir(carpeta / "t.apo", l);
    EXPECT_EQ(fFormatoArchAportaciones(ruta("t.apo"), puntaje, 1), 1);
    EXPECT_TRUE(interaccion.mostrados.empty());
    // The table probe wants the name as it is on disk.
    EXPECT_EQ(fFormatoArchAportaciones(ruta("T.apo"), puntaje, 0), 0);
}

// With October as the initial month, a file starting in January is walked on to October 1940. One
// starting in November or December is taken from its first row, not from the following October.
TEST_F(SondasApo, ColumnasBuscaLaFilaDeInicio) {
    gMesInicial = 10;
    struct Caso {
        int mesPrimera;
        int mesInicio, anioInicio;
    } casos[] = {{10, 10, 1940}, {1, 10, 1940}, {11, 11, 1940}, {12, 12, 1940}};
    for (const auto& c : casos) {
        pEscribir(carpeta / "c.apo", fLineasColumnas({"A", "B"}, 1940, c.mesPrimera, 60));
        std::int16_t puntaje = 0;
        pLeerColumnasAportaciones(ruta("c.apo"), puntaje, 0);
        EXPECT_EQ(puntaje, 2) << c.mesPrimera;
        EXPECT_EQ(gMesIniArchApo, c.mesInicio);
        EXPECT_EQ(gAnioIniArchApo, c.anioInicio);
        // With 0 as last argument the end takes in the start row alone: one month after 1940,
        // although the file holds 60 rows.
        EXPECT_DOUBLE_EQ(gAnioFinArchApo, 1940 + 1.0 / 12);
    }
}

// The 240 rows from October 1940 end at 1960. Ten years from 1945 fit and score 102; sixteen would
// run to 1961 and leave the score at 2. The end found is 1960 both times, since it describes the
// file and not the case.
TEST_F(SondasApo, ColumnasConLosAniosDelCaso) {
    gMesInicial = 10;
    gAnioInicial = 1945;
    pEscribir(carpeta / "c.apo", fLineasColumnas({"A"}, 1940, 10, 240, ' '));
    struct Caso {
        int anios, puntaje;
    } casos[] = {{10, 102}, {16, 2}};
    for (const auto& c : casos) {
        gNumAnios = static_cast<std::int16_t>(c.anios);
        std::int16_t puntaje = 0;
        pLeerColumnasAportaciones(ruta("c.apo"), puntaje, 1);
        EXPECT_EQ(puntaje, c.puntaje) << c.anios;
        EXPECT_DOUBLE_EQ(gAnioFinArchApo, 1940 + 240.0 / 12);
    }
}

TEST_F(SondasApo, ColumnasEscritasPorElProgramaEnCualquierIdioma) {
    gMesInicial = 10;
    gAnioInicialSerie = 1940;
    Matriz<double> v(1, 24);
    Arreglo<std::string> nombres{"A"};
    OpcionesConvApo op{};
    // op[1] is the month of the first row and op[3] = 1 puts TABs between the fields.
    op[1] = 10;
    op[3] = 1;
    for (std::int16_t escrito : {1, 2, 3}) {
        gIdioma = escrito;
        ASSERT_TRUE(pEscribirApoConvertido(ruta("AportaCol.apo"), 24, 1, nombres, v, op, ""));
        gIdioma = static_cast<std::int16_t>(escrito % 3 + 1);
        std::int16_t puntaje = 0;
        pLeerColumnasAportaciones(ruta("AportaCol.apo"), puntaje, 0);
        EXPECT_EQ(puntaje, 2) << escrito;
    }
    // Each label alone, as written or in lower case, marks the header; a line with
    // neither scores for its start row alone.
    struct Caso {
        const char* cabecera;
        int puntaje;
    } casos[] = {{"AÑO\tx\tA", 2}, {"x\tmes\tA", 2}, {"YEAR\tx\tA", 2}, {"x\tmonth\tA", 2},
                 {"ANO\tx\tA", 2}, {"x\tmês\tA", 2},  {"periodo\tx\tA", 1}};
    for (const auto& c : casos) {
        auto l = fLineasColumnas({"A"}, 1940, 10, 24);
        // Index 4 is the names line. The rows below it stay intact, so a difference in score can
        // come from the labels alone.
        l[4] = c.cabecera;
        pEscribir(carpeta / "c.apo", l);
        std::int16_t puntaje = 0;
        pLeerColumnasAportaciones(ruta("c.apo"), puntaje, 0);
        EXPECT_EQ(puntaje, c.puntaje) << c.cabecera;
    }
}

// The column probe finds a file whose name differs in letter case, where the table probe scores 0
// for such a name.
TEST_F(SondasApo, ColumnasAceptaOtraCajaYAvisaDeUnArchivoQueFalta) {
    gMesInicial = 10;
    pEscribir(carpeta / "Datos.apo", fLineasColumnas({"A"}, 1940, 10, 24));
    std::int16_t puntaje = 0;
    pLeerColumnasAportaciones(ruta("DATOS.APO"), puntaje, 0);
    EXPECT_EQ(puntaje, 2);
    EXPECT_TRUE(interaccion.mostrados.empty());

    // The argument still holds the 2 of the call before, so this also checks that a missing file
    // sets it back to 0.
    pLeerColumnasAportaciones(ruta("otro.apo"), puntaje, 0);
    EXPECT_EQ(puntaje, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto,
              "No existe el archivo " + ruta("otro.apo") + " que pretende abrir.  Corrija este error.");
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));
}

// The rows go from January to May 1940 and never reach October, and the header has no known label,
// so nothing scores. The month global is left at 5, the month of the last row walked.
TEST_F(SondasApo, ColumnasSinFilaDeInicioTerminaEnElFinal) {
    gMesInicial = 10;
    auto l = fLineasColumnas({"A"}, 1940, 1, 5);
    l[4] = "Y\tM\tA";
    pEscribir(carpeta / "c.apo", l);
    std::int16_t puntaje = 7;
    pLeerColumnasAportaciones(ruta("c.apo"), puntaje, 1);
    EXPECT_EQ(puntaje, 0);
    EXPECT_EQ(gMesIniArchApo, 5);
}

// The probe reads the rows as far as the readers read them: up to the case's last
// period. What stands after them (a note, a year being filled in, a row of means,
// empty lines) leaves the file taken, as the readers take it; a file that ends before
// the case's last period does not cover the case, without a message of its own.
TEST_F(SondasApo, ColumnasLeidasHastaDondeLeenLosLectores) {
    gMesInicial = 10;
    gAnioInicial = 1940;
    gNumAnios = 2;
    const std::vector<std::string> base = fLineasColumnas({"A"}, 1940, 10, 24);
    // Appends to a copy of `base`, so each case starts from the same 24 whole rows.
    const auto con = [&](std::vector<std::string> tras) {
        auto l = base;
        l.insert(l.end(), tras.begin(), tras.end());
        return l;
    };
    struct Caso {
        const char* que;
        std::vector<std::string> lineas;
        std::int16_t puntaje;
    } casos[] = {
        {"el archivo justo", base, 102},
        {"una nota tras las filas", con({"Fuente: aforos"}), 102},
        {"un año que se está llenando", con({"1942	10	4.5", "1942	11"}), 102},
        {"una fila de medias", con({"Media		12.5"}), 102},
        {"líneas vacías tras las filas", con({"", "	"}), 102},
        {"sin la última fila", [&] {
             auto l = base;
             l.pop_back();
             return l;
         }(), 2},
        {"sin la última fila y con una línea vacía en su lugar", [&] {
             // An empty line at the end does not stand for a month: the file has 23 periods where
             // the case needs 24.
             auto l = base;
             l.back() = "";
             return l;
         }(), 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        pEscribir(carpeta / "c.apo", c.lineas);
        interaccion.pLimpiar();
        std::int16_t puntaje = 0;
        pLeerColumnasAportaciones(ruta("c.apo"), puntaje, 1);
        EXPECT_EQ(puntaje, c.puntaje);
        EXPECT_TRUE(interaccion.mostrados.empty());
        EXPECT_EQ(gAnioIniArchApo, 1940);
        EXPECT_EQ(gMesIniArchApo, 10);
    }
}

// The probe walks the rows as the readers do: a column file the run would refuse is
// refused when it is chosen, with the reader's message, and only once; a file of
// another layout is left to the caller's message.
TEST_F(SondasApo, ColumnasDanadasSeRechazanAlElegirlas) {
    gMesInicial = 10;
    gAnioInicial = 1940;
    gNumAnios = 1;
    struct Caso {
        const char* que;
        std::function<void(std::vector<std::string>&)> danar;
        // Whether the header still carries a known label. With one, damage is reported as damage
        // to a column file; without one, the same doubled row only means another layout, scored 0
        // in silence.
        bool cabecera;
    } casos[] = {
        {"una fila repetida", [](auto& l) { l.insert(l.begin() + 8, l[8]); }, true},
        {"una fila borrada", [](auto& l) { l.erase(l.begin() + 8); }, true},
        {"sin cantidad de series", [](auto& l) { l[3] = "x"; }, true},
        {"un valor con letras", [](auto& l) { l[7] = "1940\t12\t15.8x0"; }, true},
        {"un valor con coma decimal", [](auto& l) { l[7] = "1940\t12\t8,500"; }, true},
        {"una nota antes del último periodo del caso", [](auto& l) { l.insert(l.begin() + 12, "Fuente: aforos"); }, true},
        {"otra disposicion", [](auto& l) { l.insert(l.begin() + 8, l[8]); l[4] = "Y\tM\tA"; }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        auto l = fLineasColumnas({"A"}, 1940, 10, 24);
        c.danar(l);
        pEscribir(carpeta / "c.apo", l);
        // Drops the messages of the case before, so the count checked below belongs to this file
        // alone.
        interaccion.pLimpiar();
        std::int16_t puntaje = 0;
        pLeerColumnasAportaciones(ruta("c.apo"), puntaje, 1);
        if (c.cabecera) {
            EXPECT_EQ(puntaje, kSondaRechazada);
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            EXPECT_NE(interaccion.mostrados[0].texto.find(ruta("c.apo")), std::string::npos);
            EXPECT_NE(interaccion.mostrados[0].texto.find("línea "), std::string::npos);
        } else {
            EXPECT_EQ(puntaje, 0);
            EXPECT_TRUE(interaccion.mostrados.empty());
        }
    }
    // The same file whole is taken.
    pEscribir(carpeta / "c.apo", fLineasColumnas({"A"}, 1940, 10, 24));
    interaccion.pLimpiar();
    std::int16_t puntaje = 0;
    pLeerColumnasAportaciones(ruta("c.apo"), puntaje, 1);
    EXPECT_EQ(puntaje, 102);
    EXPECT_TRUE(interaccion.mostrados.empty());
}

}  // namespace
}  // namespace velk
