/*
 * Tests the readers and writers of series files in both layouts: columns with one row per month
 * (pLeerAporColumnas, pEscribirApoConvertido) and tables with one row per year (pLeerAporTabla,
 * pEscribirAporSerie). Most tests build good lines, change some, write them to the fixture's
 * folder and check either the values read or the ErrorFormatoApo thrown, whose line counts from 1
 * while the vectors count from 0. Column rows start at index 5 and table rows at index 11. The
 * globals gMesInicial, gAnioInicial, gNumAnios and gAnioInicialSerie carry state between calls:
 * readers set the last one, and writers label their rows from it.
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

using prueba::fLeer;
using prueba::fLineasColumnas;
using prueba::fLineasTabla;
using prueba::fValorPrueba;
using prueba::pEscribir;

using Lineas = std::vector<std::string>;

// A damage done to the lines (0-based) of a file, the line (1-based) its refusal
// names and a part of what the refusal says.
struct DanioApo {
    const char* nombre;
    std::function<void(Lineas&)> hacer;
    long linea;
    const char* que;
};

// `lineas` damaged by `d` and written to `ruta`: `leer` refuses the file as `d` says.
void pComprobarDanio(const DanioApo& d, Lineas lineas, const std::filesystem::path& ruta,
                     const std::function<void()>& leer) {
    // `lineas` came in by value, so the damage touches a copy and the caller's base lines stay
    // whole for the next case.
    d.hacer(lineas);
    pEscribir(ruta, lineas);
    try {
        // `leer` has to throw: coming back normally is recorded as a failure under the damage's
        // name, and an exception of another type is not caught here.
        leer();
        ADD_FAILURE() << d.nombre;
    } catch (const ErrorFormatoApo& e) {
        EXPECT_EQ(e.linea, d.linea) << d.nombre;
        EXPECT_NE(std::string(e.what()).find(d.que), std::string::npos) << d.nombre << ": " << e.what();
    }
}

class SeriesApo : public prueba::PruebaVelk {
protected:
    std::string ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }
};

// The names hold a blank, so blanks can part them only when they are quoted. Single quotes, double
// quotes with TABs and a leading blank must all give the same two names, with the year and month
// labels left out of the count.
TEST_F(SeriesApo, LineaDeNombresSeparadaOEntreComillas) {
    for (const std::string linea : {"AÑO\tMES\tRio A\tRio B", "'AÑO' 'MES' 'Rio A' 'Rio B'",
                                    "\"AÑO\"\t\"MES\"\t\"Rio A\"\t\"Rio B\"", " 'AÑO' 'MES' 'Rio A' 'Rio B'"}) {
        auto l = fLineasColumnas({"x", "y"}, 1940, 10, 3);
        l[4] = linea;
        pEscribir(carpeta / "c.apo", l);
        std::int32_t n = 0;
        Arreglo<std::string> nombres;
        Matriz<double> v;
        // A start mark of 1 lets the reading begin at the first row of the start month, whatever
        // the case's year. The last argument gives that month; where it is left out, gMesInicial
        // serves.
        std::int16_t inicio = 1;
        ASSERT_TRUE(pLeerAporColumnas(ruta("c.apo"), 3, n, nombres, v, inicio, 10)) << linea;
        ASSERT_EQ(n, 2);
        EXPECT_EQ(nombres[1], "Rio A") << linea;
        EXPECT_EQ(nombres[2], "Rio B") << linea;
    }
}

// Both separators must give the same 48 values, two series of 24 months, with series and periods
// indexed from 1.
TEST_F(SeriesApo, FilasConBlancosOTabuladores) {
    for (char sep : {' ', '\t'}) {
        pEscribir(carpeta / "c.apo", fLineasColumnas({"A", "B"}, 1940, 10, 24, sep));
        std::int32_t n = 0;
        Arreglo<std::string> nombres;
        Matriz<double> v;
        std::int16_t inicio = 1;
        ASSERT_TRUE(pLeerAporColumnas(ruta("c.apo"), 24, n, nombres, v, inicio, 10));
        for (int p = 1; p <= 24; ++p)
            for (int j = 1; j <= 2; ++j) EXPECT_DOUBLE_EQ(v(j, p), fValorPrueba(j, p)) << p;
    }
}

TEST_F(SeriesApo, ConLaMarcaDeInicioEmpiezaEnElPrimerMesInicialYSeLimpia) {
    gMesInicial = 10;
    gAnioInicial = 1941;  // the case's own start does not restart the series
    pEscribir(carpeta / "c.apo", fLineasColumnas({"A"}, 1940, 1, 48));
    std::int32_t n = 0;
    Arreglo<std::string> nombres;
    Matriz<double> v;
    std::int16_t inicio = 1;
    ASSERT_TRUE(pLeerAporColumnas(ruta("c.apo"), 24, n, nombres, v, inicio));
    // The mark is cleared by the reading, so a second call with the same variable would look for
    // the case's year and month instead.
    EXPECT_EQ(inicio, 0);
    // Holds the year of the row where the reading began, not the 1941 of the case.
    EXPECT_EQ(gAnioInicialSerie, 1940);
    for (int p = 1; p <= 24; ++p) EXPECT_DOUBLE_EQ(v(1, p), fValorPrueba(1, p + 9)) << p;  // October 1940 on
}

TEST_F(SeriesApo, SinLaMarcaNecesitaElAnioYMesDelCaso) {
    gMesInicial = 10;
    gAnioInicial = 1942;
    pEscribir(carpeta / "c.apo", fLineasColumnas({"A"}, 1940, 1, 48));
    std::int32_t n = 0;
    Arreglo<std::string> nombres;
    Matriz<double> v;
    std::int16_t inicio = 0;
    ASSERT_TRUE(pLeerAporColumnas(ruta("c.apo"), 12, n, nombres, v, inicio));
    // Row 1 is January 1940, so October 1942 is row 2 * 12 + 10 = 34.
    EXPECT_DOUBLE_EQ(v(1, 1), fValorPrueba(1, 34));  // October 1942

    // Never reached: refused at the line after the last row, and nothing changes.
    gAnioInicial = 1960;
    try {
        pLeerAporColumnas(ruta("c.apo"), 12, n, nombres, v, inicio);
        ADD_FAILURE();
    } catch (const ErrorFormatoApo& e) {
        EXPECT_EQ(e.linea, 54);
        EXPECT_NE(std::string(e.what()).find("falta la fila del año 1960 y el mes 10"), std::string::npos) << e.what();
    }
    // The values of the earlier reading are still there: a refused file leaves the caller's matrix
    // as it was.
    EXPECT_DOUBLE_EQ(v(1, 1), fValorPrueba(1, 34));
}

TEST_F(SeriesApo, LasEtiquetasDelEscritorEmpiezanEnElAnioDelCaso) {
    // The conversion's column file in each year format, from October 1995 to
    // September 2005 (the two-digit labels go from 99 to 00): without the start
    // mark every one starts at the case's October, and one without it is refused
    // at the first row (the file starts after it) or after the last (it ends before).
    gMesInicial = 10;
    const int periodos = 120;
    Matriz<double> v(1, periodos);
    for (int p = 1; p <= periodos; ++p) v(1, p) = fValorPrueba(1, p);
    Arreglo<std::string> nombres{"A"};
    for (std::int16_t formato = 0; formato <= 4; ++formato) {
        SCOPED_TRACE(formato);
        OpcionesConvApo op{};
        op[1] = 10;
        op[2] = formato;
        gAnioInicialSerie = 1995;  // each reading sets it to its start row's year
        ASSERT_TRUE(pEscribirApoConvertido(ruta("c.apo"), periodos, 1, nombres, v, op, ""));
        struct Caso {
            std::int16_t anio;
            long rechazo;  // the line of the refusal; 0 when the case's October is read
        } casos[] = {{2001, 0}, {1995, 0}, {2004, 0}, {2010, 126}, {1990, 6}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.anio);
            gAnioInicial = c.anio;
            std::int32_t n = 0;
            Arreglo<std::string> leidos;
            Matriz<double> w;
            std::int16_t inicio = 0;
            try {
                ASSERT_TRUE(pLeerAporColumnas(ruta("c.apo"), 12, n, leidos, w, inicio, 10));
                // Together with the catch this covers both outcomes: a reading that succeeds where
                // a refusal was expected fails here, and a refusal where none was expected fails
                // there, because no line is 0.
                EXPECT_EQ(c.rechazo, 0);
                // For 2001 this is 72, so the values compared are periods 73 to 84; for 2004 they
                // are 109 to 120, the last twelve in the file.
                const int desde = (c.anio - 1995) * 12;
                for (int p = 1; p <= 12; ++p) EXPECT_DOUBLE_EQ(w(1, p), v(1, desde + p)) << p;
            } catch (const ErrorFormatoApo& e) {
                EXPECT_EQ(e.linea, c.rechazo) << e.what();
            }
        }
    }
    // The first argument is the label in the file and the second the case's year. A label of two
    // digits matches a year with the same last two digits.
    EXPECT_TRUE(fEsAnioDelCaso(1, 2001));
    EXPECT_TRUE(fEsAnioDelCaso(71, 71));
    EXPECT_TRUE(fEsAnioDelCaso(1, 101));  // a year below 200 is 1900 + year
    // Shortening works one way only: a label of three digits is not cut to two, and a case year of
    // 1 means 1901, which is not the 2001 of the label below.
    EXPECT_FALSE(fEsAnioDelCaso(101, 2001));
    EXPECT_FALSE(fEsAnioDelCaso(2001, 1));
}

// The empty line keeps its place in the sequence: December reads as 0 and January stays in period
// 4. Were it skipped, the later values would move up a month.
TEST_F(SeriesApo, UnaLineaVaciaEsUnPeriodoSinValores) {
    auto l = fLineasColumnas({"A"}, 1940, 10, 5);
    l[7] = "";  // December 1940
    pEscribir(carpeta / "c.apo", l);
    std::int32_t n = 0;
    Arreglo<std::string> nombres;
    Matriz<double> v;
    std::int16_t inicio = 1;
    ASSERT_TRUE(pLeerAporColumnas(ruta("c.apo"), 4, n, nombres, v, inicio, 10));
    EXPECT_DOUBLE_EQ(v(1, 2), fValorPrueba(1, 2));
    EXPECT_EQ(v(1, 3), 0);
    EXPECT_DOUBLE_EQ(v(1, 4), fValorPrueba(1, 4));  // the wanted count is reached
}

// The file declares two series, so a row needs exactly two values after its year and month. One
// with a single value and one with three are both refused.
TEST_F(SeriesApo, UnaFilaConOtraCantidadDeValoresSeRechazaNombrandoLaLinea) {
    for (const std::string fila : {"1940\t12\t5", "1940\t12\t5\t6\t7"}) {
        auto l = fLineasColumnas({"A", "B"}, 1940, 10, 4);
        l[7] = fila;  // line 8
        pEscribir(carpeta / "c.apo", l);
        std::int32_t n = 0;
        Arreglo<std::string> nombres;
        Matriz<double> v;
        std::int16_t inicio = 1;
        try {
            pLeerAporColumnas(ruta("c.apo"), 4, n, nombres, v, inicio, 10);
            ADD_FAILURE() << fila;
        } catch (const ErrorFormatoApo& e) {
            EXPECT_EQ(e.linea, 8);
        }
    }
}

TEST_F(SeriesApo, UnAnioQueNoEsUnEnteroDeCuatroCifrasSeRechazaNombrandoLaLinea) {
    // The byte \xB5 is no digit; the others are a fraction, a negative number, a number of five
    // digits and a year with a letter before it. The message must name the year as the field at
    // fault.
    for (const std::string anio : {"199\xB5", "1971.5", "-1", "10000", "x1971"}) {
        auto l = fLineasColumnas({"A"}, 1940, 10, 4);
        l[7] = anio + "\t12\t5";  // line 8
        pEscribir(carpeta / "c.apo", l);
        std::int32_t n = 0;
        Arreglo<std::string> nombres;
        Matriz<double> v;
        std::int16_t inicio = 1;
        try {
            pLeerAporColumnas(ruta("c.apo"), 4, n, nombres, v, inicio, 10);
            ADD_FAILURE() << anio;
        } catch (const ErrorFormatoApo& e) {
            EXPECT_EQ(e.linea, 8) << anio;
            EXPECT_NE(std::string(e.what()).find("año"), std::string::npos) << e.what();
        }
    }
}

// Rows of a column file stand one month apart. Legitimate forms: years of four
// digits or of two, or labels "1999/00", crossing 1999-2000, labels of hydrological
// years, an empty line standing for its month, a year or a month in another form of
// a whole number, and lines after the last period wanted (a note, a year being
// filled in), which are not read. Damage (a row doubled, left out or moved, a line
// inserted, a year's rows doubled or left out, a year skipped, a month out of range
// or with a fraction, also before the start row, the rows up to the start left out)
// is refused naming its line.
TEST_F(SeriesApo, CadaFilaSigueALaAnterior) {
    gMesInicial = 10;
    gAnioInicial = 1999;
    // The year field of every row rewritten by `etiqueta` (from the row's year).
    const auto conEtiquetas = [](Lineas l, const std::function<std::string(int)>& etiqueta) {
        // Swaps the text before the first TAB and keeps the month and the value, so the same
        // readings can be expected under each label form.
        for (std::size_t i = 5; i < l.size(); ++i) {
            const auto tab = l[i].find('\t');
            l[i] = etiqueta(std::stoi(l[i].substr(0, tab))) + l[i].substr(tab);
        }
        return l;
    };
    const Lineas base = fLineasColumnas({"A"}, 1999, 1, 36);  // January 1999 to December 2001
    // Labels of hydrological years: each year from October (lines 15 on) to September.
    Lineas hidrologico = base;
    for (std::size_t i = 5; i < hidrologico.size(); ++i) {
        // The + 3 moves the change of year from January to October: index 5 (January 1999) gives
        // 1998, and index 14 (October 1999) gives 1999 + 12 / 12 - 1 = 1999.
        const int anio = 1999 + (static_cast<int>(i) - 5 + 3) / 12 - 1;
        hidrologico[i].replace(0, 4, std::to_string(anio));
    }
    const auto conVacia = [](Lineas l, std::size_t i) {
        l[i] = "";
        return l;
    };
    struct Forma {
        const char* nombre;
        Lineas lineas;
        // Index 14 is October 1999, period 1, so an empty line at index 18 is period 5, February
        // 2000. 0 means that no period read is empty, as with the empty line at index 13, which
        // comes before the start.
        int sinValores = 0;  // the period (from October 1999) an empty line stands for
    };
    const std::vector<Forma> formas{
        {"años de cuatro cifras", base},
        {"años de dos cifras", conEtiquetas(base, [](int a) { return fmt::format("{:02d}", a % 100); })},
        {"etiquetas 1999/00", conEtiquetas(base, [](int a) { return fmt::format("{}/{:02d}", a, (a + 1) % 100); })},
        {"etiquetas 99-00", conEtiquetas(base, [](int a) { return fmt::format("{:02d}-{:02d}", a % 100, (a + 1) % 100); })},
        {"etiquetas de años hidrológicos", hidrologico},
        {"febrero vacío entre enero y marzo", conVacia(base, 18), 5},
        {"la fila de inicio vacía", conVacia(base, 14), 1},
        {"una línea vacía antes de un cambio de año hidrológico", conVacia(hidrologico, 13)},
        {"años de dos cifras con diciembre vacío",
         conVacia(conEtiquetas(base, [](int a) { return fmt::format("{:02d}", a % 100); }), 16), 3},
        {"una nota tras las filas", [&] {
             Lineas l = base;
             l.push_back("Fuente: aforos");
             return l;
         }()},
        {"el último año a medias", [&] {
             Lineas l = base;
             l.insert(l.end(), {"2002\t1\t4.5", "2002\t2\t"});
             return l;
         }()},
        {"año y mes en otras formas de entero", [&] {
             Lineas l = base;
             // Searching from position 5 passes the TAB after the four-digit year and finds the
             // one after the month, so the row keeps its value. 1999.0 and 02 are still whole
             // numbers, and so is 1.1e1 below, which is 11 for November.
             l[6] = "1999.0\t02" + l[6].substr(l[6].find('\t', 5));
             l[15] = "+1999\t1.1e1" + l[15].substr(l[15].find('\t', 5));
             return l;
         }()},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        pEscribir(carpeta / "c.apo", f.lineas);
        std::int32_t n = 0;
        Arreglo<std::string> nombres;
        Matriz<double> v;
        std::int16_t inicio = 0;
        // Starts without the mark, at the row of 1999 and month 10, after walking over the nine
        // rows from January to September.
        ASSERT_TRUE(pLeerAporColumnas(ruta("c.apo"), 12, n, nombres, v, inicio, 10));
        for (int p = 1; p <= 12; ++p)  // October 1999 on
            EXPECT_DOUBLE_EQ(v(1, p), p == f.sinValores ? 0.0 : fValorPrueba(1, p + 9)) << p;
    }
    const std::vector<DanioApo> danios{
        {"una fila repetida", [](Lineas& l) { l.insert(l.begin() + 17, l[17]); }, 19, "se esperaba el mes 2,"},
        {"una fila que falta", [](Lineas& l) { l.erase(l.begin() + 17); }, 18, "se esperaba el mes 1,"},
        {"dos filas cambiadas", [](Lineas& l) { std::swap(l[17], l[18]); }, 18, "se esperaba el mes 1,"},
        {"un año saltado", [](Lineas& l) { l[17].replace(0, 4, "2001"); }, 18, "el año 2001 no sigue al año 1999"},
        {"una línea insertada entre enero y febrero", [](Lineas& l) { l.insert(l.begin() + 18, ""); }, 20,
         "se esperaba el mes 3, el que sigue al de la línea vacía anterior"},
        {"los doce meses de un año repetidos",
         [](Lineas& l) {
             // A whole block of twelve keeps the months in order, December followed by January, so
             // the year alone gives the damage away. The copy is taken first because inserting
             // into `l` may invalidate iterators into it.
             const Lineas anio(l.begin() + 17, l.begin() + 29);
             l.insert(l.begin() + 29, anio.begin(), anio.end());
         },
         30,
         "el año 2000 no sigue al año 2000 de la fila anterior: se esperaba el año 2001 (el año de las filas cambia "
         "en el mes 1"},
        {"los doce meses de un año que faltan", [](Lineas& l) { l.erase(l.begin() + 17, l.begin() + 29); }, 18,
         "el año 2001 no sigue al año 1999 de la fila anterior: se esperaba el año 2000"},
        {"un año que no cambia tras doce filas", [](Lineas& l) { l[17].replace(0, 4, "1999"); }, 18,
         "se esperaba el año 2000"},
        {"el año cambia en otro mes", [](Lineas& l) { l[19].replace(0, 4, "2001"); }, 20,
         "el año 2001 no sigue al año 2000 de la fila anterior: se esperaba el año 2000"},
        {"un cambio de año en diciembre que no vuelve al año siguiente",
         [](Lineas& l) { l[16].replace(0, 4, "2000"); },  // December 1999
         29, "el año 2000 no sigue al año 2000 de la fila anterior: se esperaba el año 2001 (el año de las filas "
             "cambia en el mes 12"},
        {"el año cambia tras una línea vacía en otro mes",
         [](Lineas& l) {
             l[18] = "";
             l[19].replace(0, 4, "2001");
         },
         20, "el año 2001 no sigue al año 2000 de la línea 18"},
        {"una fila repetida antes del inicio", [](Lineas& l) { l.insert(l.begin() + 7, l[7]); }, 9,
         "se esperaba el mes 4,"},
        {"un mes fuera de rango", [](Lineas& l) { l[5] = "1999\t13\t1"; }, 6, "de 1 a 12"},
        {"un mes con decimales", [](Lineas& l) { l[6] = "1999\t2.5\t1"; }, 7, "se esperaba el mes"},
        {"las filas hasta la de inicio borradas", [](Lineas& l) { l.erase(l.begin() + 5, l.begin() + 15); }, 6,
         "se esperaba aquí la fila del año 1999 y el mes 10, con la que empieza el caso, en lugar de la del año 1999 "
         "y el mes 11"},
        {"una nota antes del último periodo", [](Lineas& l) { l.insert(l.begin() + 20, "Fuente: aforos"); }, 21,
         "faltan valores en la fila"},
        {"letras en el mes", [](Lineas& l) { l[6] = "1999\t2x\t1"; }, 7, "se esperaba el mes"},
        {"letras en un valor", [](Lineas& l) { l[8] = "1999\t4\t15.8x0"; }, 9, "se esperaba el valor de la serie 1"},
        {"un valor con coma decimal", [](Lineas& l) { l[20] = "2000\t4\t8,500"; }, 21,
         "se esperaba el valor de la serie 1"},
        {"sin las últimas filas", [](Lineas& l) { l.erase(l.begin() + 37, l.end()); }, 38,
         "falta la fila del año 2001 y el mes 9"},
    };
    // Reads 24 periods, October 1999 to September 2001, which are indexes 14 to 37. The rows
    // before index 14 are walked and checked as well, so damage from the first row on is reached.
    for (const auto& d : danios)
        pComprobarDanio(d, base, carpeta / "c.apo", [&] {
            std::int32_t n = 0;
            Arreglo<std::string> nombres;
            Matriz<double> v;
            std::int16_t inicio = 0;
            pLeerAporColumnas(ruta("c.apo"), 24, n, nombres, v, inicio, 10);
        });
}

// A missing file is no format error: the readers show a message and return false instead of
// throwing. The count and the names passed in keep their old contents. The empty name given to the
// table reader also produces a message, which makes two.
TEST_F(SeriesApo, UnArchivoQueFaltaSeAvisaYNoCambiaNada) {
    std::int32_t n = 7;
    Arreglo<std::string> nombres{"z"};
    Matriz<double> v(1, 1);
    std::int16_t inicio = 1;
    EXPECT_FALSE(pLeerAporColumnas(ruta("no.apo"), 4, n, nombres, v, inicio));
    std::int32_t cuenta = 0;
    EXPECT_FALSE(pLeerAporTabla("", cuenta, n, v, 1));
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + ruta("no.apo"));
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1350));
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Exclamacion);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(nombres[1], "z");
}

// The year is the number before the "/" or "-". Two digits stay as written, 71 and not 1971;
// matching them to a century is left to the comparison with the case's year.
TEST_F(SeriesApo, EtiquetasDeAnioDeLaTabla) {
    struct Caso {
        const char* etiqueta;
        int anio;
    } casos[] = {{"1940/41", 1940}, {"1940-41", 1940}, {"1940", 1940}, {"71/72", 71}, {"71-72", 71}};
    for (const auto& c : casos) EXPECT_EQ(fAnioDeEtiqueta(c.etiqueta), c.anio) << c.etiqueta;
}

// Eight dashes are not taken as the rule that stands above the rows, so the file is refused; nine
// are enough, and the three rows then give 36 periods.
TEST_F(SeriesApo, LaReglaNecesitaNueveGuiones) {
    auto l = fLineasTabla(1940, 3);
    l[10] = "--------";
    pEscribir(carpeta / "t.apo", l);
    std::int32_t cuenta = 0, n = 0;
    Matriz<double> v;
    EXPECT_THROW(pLeerAporTabla(ruta("t.apo"), cuenta, n, v, 1), ErrorFormatoApo);
    l[10] = "---------";
    pEscribir(carpeta / "t.apo", l);
    ASSERT_TRUE(pLeerAporTabla(ruta("t.apo"), cuenta, n, v, 1));
    EXPECT_EQ(cuenta, 36);
    EXPECT_EQ(n, 1);
}

TEST_F(SeriesApo, TablaDesdeLaPrimeraFilaODesdeElAnioDelCaso) {
    auto l = fLineasTabla(1940, 5);
    l[12] += "";  // 1941/42
    // A "-" also parts the years in labels such as 1942-43, so the negative values right after the
    // label check that they are not taken for a piece of it.
    l[13] = " 1942/43   -1   -2   3   4   5   6   7   8   9   10   11   12";  // negatives do not move the year
    pEscribir(carpeta / "t.apo", l);
    std::int32_t cuenta = 0, n = 0;
    Matriz<double> v;
    ASSERT_TRUE(pLeerAporTabla(ruta("t.apo"), cuenta, n, v, 1));
    EXPECT_EQ(cuenta, 60);
    EXPECT_EQ(gAnioInicialSerie, 1940);
    // Test tables hold month + last two digits of the year: 1 + 40 = 41 for the first month of
    // 1940.
    EXPECT_DOUBLE_EQ(v(1, 1), 41);

    gAnioInicial = 1942;
    gNumAnios = 2;
    // With 0 as last argument the reading starts at the row of gAnioInicial and takes gNumAnios
    // rows, two here, so 24 periods.
    ASSERT_TRUE(pLeerAporTabla(ruta("t.apo"), cuenta, n, v, 0));
    EXPECT_EQ(cuenta, 24);
    EXPECT_EQ(gAnioInicialSerie, 1942);
    EXPECT_DOUBLE_EQ(v(1, 1), -1);
    EXPECT_DOUBLE_EQ(v(1, 13), 44);  // 1943/44
}

// Table rows stand one year apart. Legitimate forms: labels "1997/98", "1997-98",
// "1997", two-digit years going from 99 to 00, an empty line standing for its year
// (values 0), empty lines after the last row and, read from the case's year, a row
// of means after the case's years, which is not read. Damage (a year row doubled,
// left out or moved, a two-digit year skipped, a row short of a month, a value that
// is not wholly a number) is refused naming its line, whether the reading starts at
// the first row or at the case's year; read from the case's year, so is a file
// without that year's row or without its last year, at the line where it was looked
// for.
TEST_F(SeriesApo, CadaFilaDeLaTablaEsElAnioSiguiente) {
    const Lineas base = fLineasTabla(1997, 5);  // 1997/98 to 2001/02, lines 12 to 16
    const auto conEtiquetas = [](Lineas l, const char* formato) {
        for (std::size_t i = 11; i < l.size(); ++i) {
            const int anio = 1997 + static_cast<int>(i) - 11;
            // The label runs from the leading blank to the next one; what follows is kept with its
            // values. The format arrives as an argument, so fmt::runtime is needed for a string
            // not known when compiling. Its fields are {0} the year, {1} its last two digits and
            // {2} those of the next.
            l[i] = " " + fmt::format(fmt::runtime(formato), anio, anio % 100, (anio + 1) % 100) + l[i].substr(l[i].find(' ', 1));
        }
        return l;
    };
    const Lineas dosCifras = conEtiquetas(base, "{1:02d}/{2:02d}");
    // The table writer labels row y with the series' first year + y - 1: from 97 the
    // labels count on past 99 (" 99/00", " 100/01", " 101/02"; " 99", " 100", " 101").
    const auto pasanDe99 = [&](bool conBarra) {
        Lineas l = base;
        for (std::size_t i = 11; i < l.size(); ++i) {
            // Not reduced modulo 100, so the rows are 97, 98, 99, 100 and 101; only the part after
            // the "/" wraps, giving 99/00 and 100/01.
            const int anio = 97 + static_cast<int>(i) - 11;
            l[i] = " " + std::to_string(anio) + (conBarra ? fmt::format("/{:02d}", (anio + 1) % 100) : "") +
                   l[i].substr(l[i].find(' ', 1));
        }
        return l;
    };
    struct Forma {
        const char* nombre;
        Lineas lineas;
        // -1 stands for none, because 0 is the first year of the file.
        int sinValores = -1;  // the year (from 0) an empty line stands for
        // Passed on to pLeerAporTabla: 1 reads from the first row to the end, 0 from the case's
        // year for the case's count of years. The row of means needs 0, as reading to the end
        // would take it for a year.
        std::int16_t primeraFila = 1;
    };
    const std::vector<Forma> formas{
        {"etiquetas 1997/98", base},
        {"etiquetas 1997-98", conEtiquetas(base, "{0}-{2:02d}")},
        {"años simples", fLineasTabla(1997, 5, false)},
        {"años de dos cifras de 97/98 a 01/02", dosCifras},
        {"años de dos cifras de 97/98 a 101/02", pasanDe99(true)},
        {"años de dos cifras de 97/98 a 101/02 desde el año del caso", pasanDe99(true), -1, 0},
        {"años simples de dos cifras de 97 a 101", pasanDe99(false)},
        {"un año vacío", [&] {
             Lineas l = base;
             l[13] = "";
             return l;
         }(), 2},
        {"líneas vacías tras la última fila", [&] {
             Lineas l = dosCifras;
             l.insert(l.end(), {"", "   "});
             return l;
         }()},
        {"una fila de medias tras los años del caso", [&] {
             Lineas l = base;
             l.push_back(" Media   1.5   2.5   3.5   4.5   5.5   6.5   7.5   8.5   9.5   10.5   11.5   12.5");
             return l;
         }(), -1, 0},
    };
    // The case covers exactly the five rows, so both ways of reading must give the same 60
    // periods.
    gAnioInicial = 1997;
    gNumAnios = 5;
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        pEscribir(carpeta / "t.apo", f.lineas);
        std::int32_t cuenta = 0, n = 0;
        Matriz<double> v;
        ASSERT_TRUE(pLeerAporTabla(ruta("t.apo"), cuenta, n, v, f.primeraFila));
        ASSERT_EQ(cuenta, 60);
        for (int y = 0; y < 5; ++y)
            for (int m = 1; m <= 12; ++m)
                EXPECT_DOUBLE_EQ(v(1, 12 * y + m), y == f.sinValores ? 0 : m + (1997 + y) % 100) << y << " " << m;
    }
    const std::vector<DanioApo> danios{
        {"una fila repetida", [](Lineas& l) { l.insert(l.begin() + 13, l[13]); }, 15,
         "el año 1999 no sigue al año 1999 de la fila anterior: se esperaba el año 2000"},
        {"una fila que falta", [](Lineas& l) { l.erase(l.begin() + 13); }, 14, "el año 2000 no sigue al año 1998"},
        {"dos filas cambiadas", [](Lineas& l) { std::swap(l[12], l[13]); }, 13, "el año 1999 no sigue al año 1997"},
        {"una línea insertada", [](Lineas& l) { l.insert(l.begin() + 13, ""); }, 15,
         "el año 1999 no sigue al año 1998 de la línea 13: se esperaba el año 2000"},
        {"la última fila repetida", [](Lineas& l) { l.push_back(l.back()); }, 17, "se esperaba el año 2002"},
        {"un año de dos cifras saltado",
         [&](Lineas& l) {
             // Replaces the usual lines with the two-digit ones before damaging them. The label 99
             // becomes 00, and 0 after 98 skips a year; after 99 it would be the right follower.
             l = dosCifras;
             l[13].replace(1, 2, "00");
         },
         14, "el año 0 no sigue al año 98"},
        {"un año de dos cifras saltado tras 99",
         [&](Lineas& l) {
             l = pasanDe99(true);
             l.erase(l.begin() + 13);
         },
         14, "el año 100 no sigue al año 98 de la fila anterior: se esperaba el año 99"},
        {"un año de tres cifras entre años de cuatro", [](Lineas& l) { l[13].replace(1, 7, "100/01"); }, 14,
         "el año 100 no sigue al año 1998"},
        {"once valores", [](Lineas& l) { l[13].erase(l[13].rfind("   ")); }, 14, "faltan valores en la fila"},
        {"letras en un valor", [](Lineas& l) { l[12].replace(l[12].find("   99"), 5, "   15.8x0"); }, 13,
         "se esperaba el valor del mes 1"},
        {"un valor con coma decimal", [](Lineas& l) { l[13].replace(l[13].find("   100"), 6, "   8,500"); }, 14,
         "se esperaba el valor del mes 1"},
    };
    // Reads the path that pComprobarDanio has just written, into fresh variables, so one damage
    // leaves nothing behind for the next.
    const auto leer = [&](std::int16_t primeraFila) {
        std::int32_t cuenta = 0, n = 0;
        Matriz<double> v;
        pLeerAporTabla(ruta("t.apo"), cuenta, n, v, primeraFila);
    };
    for (const auto& d : danios)
        for (std::int16_t primeraFila : {1, 0}) {
            // Read from the case's year, the rows after its five years are not read.
            if (primeraFila == 0 && d.linea > 16) continue;
            SCOPED_TRACE(primeraFila ? "desde la primera fila" : "desde el año del caso");
            pComprobarDanio(d, base, carpeta / "t.apo", [&] { leer(primeraFila); });
        }
    // These files are sound tables in themselves, one year after another, but they lack a year the
    // case needs. They are therefore tried from the case's year only, with 1997 as start and five
    // years wanted.
    const std::vector<DanioApo> sinAnioDelCaso{
        {"la fila del primer año borrada", [](Lineas& l) { l.erase(l.begin() + 11); }, 12,
         "se esperaba aquí la fila del año 1997, con el que empieza el caso, en lugar de la del año 1998"},
        {"las filas que terminan antes", [](Lineas& l) { l.erase(l.begin() + 11, l.end()); }, 12,
         "falta la primera fila de datos"},
        {"sin el último año", [](Lineas& l) { l.pop_back(); }, 16, "falta la fila del año 2001"},
    };
    for (const auto& d : sinAnioDelCaso) pComprobarDanio(d, base, carpeta / "t.apo", [&] { leer(0); });
    gAnioInicial = 2005;
    pComprobarDanio({"un caso que empieza tras la última fila", [](Lineas&) {}, 17,
                     "falta la fila del año 2005, con el que empieza el caso: la última es la del año 2001"},
                    base, carpeta / "t.apo", [&] { leer(0); });
}

TEST_F(SeriesApo, UnaFilaConTabuladoresAntesDelInicioLosFijaParaElResto) {
    // Rows passed over before the case's year with blanks, the rest with TABs.
    auto l = fLineasTabla(1940, 4);
    // Indexes 13 and 14 are 1942 and 1943, the two rows the case reads; 1940 and 1941 keep their
    // blanks and are passed over. The inner loop ends because each replacement removes one run of
    // three blanks.
    for (std::size_t i = 13; i < l.size(); ++i)
        for (auto pos = l[i].find("   "); pos != std::string::npos; pos = l[i].find("   ")) l[i].replace(pos, 3, "\t");
    pEscribir(carpeta / "t.apo", l);
    gAnioInicial = 1942;
    gNumAnios = 2;
    std::int32_t cuenta = 0, n = 0;
    Matriz<double> v;
    ASSERT_TRUE(pLeerAporTabla(ruta("t.apo"), cuenta, n, v, 0));
    ASSERT_EQ(cuenta, 24);
    for (int m = 1; m <= 12; ++m) {
        // The values follow month + last two digits of the year, so 1942 gives 43 to 54. A
        // separator settled on the rows passed over would break these.
        EXPECT_DOUBLE_EQ(v(1, m), m + 42) << m;
        EXPECT_DOUBLE_EQ(v(1, 12 + m), m + 43) << m;
    }
}

TEST_F(SeriesApo, EscritorDeTabla) {
    gAnioInicialSerie = 1940;
    Matriz<double> v(1, 24);
    v(1, 1) = 5.25;
    v(1, 2) = 12.5;
    Arreglo<std::string> nombres{"Rio"};
    // The month header in the interface language.
    struct Cabecera {
        std::int16_t idioma;
        const char* enero;
        const char* octubre;
    } cabeceras[] = {{1, "AÑO\\MES     ENE      FEB ", "AÑO\\MES     OCT      NOV "},
                     {2, "YEAR\\MONTH     JAN      FEB ", "YEAR\\MONTH     OCT      NOV "},
                     {3, "ANO\\MÊS     JAN      FEV ", "ANO\\MÊS     OUT      NOV "}};
    for (const auto& c : cabeceras) {
        gIdioma = c.idioma;
        for (std::int16_t mes : {1, 10}) {
            ASSERT_TRUE(pEscribirAporSerie(1, 24, nombres, v, "apo", carpetaTexto(), "", mes));
            const auto l = fLeer(carpeta / "Rio.apo");
            // Eleven lines come before the rows, and 24 months make two rows, hence 13.
            ASSERT_EQ(l.size(), 13u);
            EXPECT_EQ(l[9].rfind(mes == 1 ? c.enero : c.octubre, 0), 0u) << l[9];
        }
    }
    // The loop above ended in language 3, and the texts below are the Spanish ones.
    gIdioma = 1;
    for (std::int16_t mes : {1, 10}) {
        ASSERT_TRUE(pEscribirAporSerie(1, 24, nombres, v, "apo", carpetaTexto(), "", mes));
        auto l = fLeer(carpeta / "Rio.apo");
        ASSERT_EQ(l.size(), 13u);
        EXPECT_EQ(l[0], "Aportaciones");
        EXPECT_EQ(l[1].rfind("(archivo convertido por Velk el ", 0), 0u);
        EXPECT_EQ(l[2], "Rio");
        // The rule is far longer than the nine dashes that the table reader asks for.
        EXPECT_EQ(l[10], std::string(119, '-'));
        if (mes == 1) {
            EXPECT_EQ(l[9].rfind("AÑO\\MES     ENE      FEB ", 0), 0u) << l[9];
            // Values have three decimals. A start in January gives the plain year, while one in
            // October, below, gives 1940/41.
            EXPECT_EQ(l[11].substr(0, 27), " 1940    5.250   12.500    ");
            EXPECT_EQ(l[12].substr(0, 5), " 1941");
        } else {
            EXPECT_EQ(l[9].rfind("AÑO\\MES     OCT      NOV ", 0), 0u) << l[9];
            EXPECT_EQ(l[11].substr(0, 30), " 1940/41    5.250   12.500    ");
            EXPECT_EQ(l[12].substr(0, 8), " 1941/42");
        }
    }
}

TEST_F(SeriesApo, EscritorDeColumnas) {
    gAnioInicialSerie = 71;
    Matriz<double> v(2, 15);
    v(1, 1) = 5.25;
    v(2, 1) = 12.5;
    Arreglo<std::string> nombres{"Rio A", "Rio \"B\""};
    OpcionesConvApo op{};
    // Fifteen periods from November 1971: op[1] is the first month, op[2] = 3 the label form 71/72
    // and op[3] = 1 the TABs.
    op[1] = 11;
    op[2] = 3;
    op[3] = 1;
    op[4] = 1;
    ASSERT_TRUE(pEscribirApoConvertido(ruta("AportaCol.apo"), 15, 2, nombres, v, op, ""));
    auto l = fLeer(carpeta / "AportaCol.apo");
    ASSERT_EQ(l.size(), 20u);
    EXPECT_EQ(l[0], "\"Aportaciones\"");
    // 15 / 12 = 1.25 years; the whole year written further down appears as 1, without decimals.
    EXPECT_EQ(l[2], "\"Cantidad de años: 1.25\"");
    EXPECT_EQ(l[3], " 2");
    // The quotes inside the second name are dropped, since quotes delimit the names on this line
    // and the reader relies on them.
    EXPECT_EQ(l[4], "\"AÑO\" \"MES\"\t\"Rio A\"\t\"Rio B\"");
    EXPECT_EQ(l[5], "71/72\t11\t 5.25\t12.50");
    // The third row is January, and the label has moved to 72/73: labels follow the calendar year
    // even in the split form, and don't wait for the starting month to come round.
    EXPECT_EQ(l[7], "72/73\t 1\t 0.00\t 0.00");
    EXPECT_EQ(l[19], "73/74\t 1\t 0.00\t 0.00");

    op[3] = 0;
    op[2] = 0;
    ASSERT_TRUE(pEscribirApoConvertido(ruta("AportaCol.apo"), 12, 2, nombres, v, op, ""));
    l = fLeer(carpeta / "AportaCol.apo");
    EXPECT_EQ(l[2], "\"Cantidad de años: 1\"");
    // The year 71 is below 200 and is written in four digits as 1900 + 71.
    EXPECT_EQ(l[5], "1971   11    5.25   12.50");

    // Years of two digits go on from 1900 and the first year, never back below 200.
    gAnioInicialSerie = 198;
    ASSERT_TRUE(pEscribirApoConvertido(ruta("AportaCol.apo"), 36, 2, nombres, v, op, ""));
    // 198 becomes 2098 in November, 2099 in the next January and 2100 in the one after. The 1900
    // is added to the first year and the count goes on from there; judged row by row, the year 200
    // would no longer be below the limit.
    l = fLeer(carpeta / "AportaCol.apo");
    EXPECT_EQ(l[5].substr(0, 4), "2098");
    EXPECT_EQ(l[7].substr(0, 4), "2099");
    EXPECT_EQ(l[19].substr(0, 4), "2100");

    struct Caso {
        int formato;
        const char* etiqueta;
    } casos[] = {{0, "1971"}, {1, "1971/72"}, {2, "71"}, {3, "71/72"}, {4, "71-72"}};
    for (const auto& c : casos) EXPECT_EQ(fEtiquetaAnio(1971, static_cast<std::int16_t>(c.formato)), c.etiqueta);
    // The second part wraps and keeps its leading zero: 1999 is followed by 00, not 0 or 100.
    EXPECT_EQ(fEtiquetaAnio(1999, 1), "1999/00");

    // The count of years and the labels in the interface language.
    struct Rotulos {
        std::int16_t idioma;
        const char* anios;
        const char* cabecera;
    } rotulos[] = {{1, "\"Cantidad de años: 1\"", "\"AÑO\" \"MES\"   \"Rio A\"   \"Rio B\""},
                   {2, "\"Number of years: 1\"", "\"YEAR\" \"MONTH\"   \"Rio A\"   \"Rio B\""},
                   {3, "\"Quantidade de anos: 1\"", "\"ANO\" \"MÊS\"   \"Rio A\"   \"Rio B\""}};
    for (const auto& r : rotulos) {
        gIdioma = r.idioma;
        ASSERT_TRUE(pEscribirApoConvertido(ruta("AportaCol.apo"), 12, 2, nombres, v, op, ""));
        l = fLeer(carpeta / "AportaCol.apo");
        EXPECT_EQ(l[2], r.anios);
        EXPECT_EQ(l[4], r.cabecera);
    }
}

TEST_F(SeriesApo, LoQueLosEscritoresEscribenEnCadaIdiomaSeLeeEnCualquiera) {
    // Files written in one interface language are read, and recognised by the probes,
    // in every other.
    gAnioInicialSerie = 1940;
    // Stands in for the start month, since the column reader is called below without its last
    // argument.
    gMesInicial = 10;
    Matriz<double> v(2, 24);
    for (int p = 1; p <= 24; ++p) {
        v(1, p) = p;
        v(2, p) = 100 + p;
    }
    Arreglo<std::string> nombres{"Rio", "Arroyo"};
    OpcionesConvApo op{};
    op[1] = 10;
    op[4] = 2;
    for (std::int16_t escrito : {1, 2, 3}) {
        gIdioma = escrito;
        ASSERT_TRUE(pEscribirApoConvertido(ruta("AportaCol.apo"), 24, 2, nombres, v, op, ""));
        ASSERT_TRUE(pEscribirAporSerie(1, 24, nombres, v, "apo", carpetaTexto(), "", 10));
        // All nine pairs of languages are tried, the matching ones included. The files are written
        // once per language, and each reading begins at 1940, so gAnioInicialSerie still holds the
        // right year for the next writing.
        for (std::int16_t leido : {1, 2, 3}) {
            SCOPED_TRACE(std::to_string(escrito) + " read in " + std::to_string(leido));
            gIdioma = leido;
            gAnioInicial = 1940;
            gNumAnios = 2;
            std::int32_t n = 0, cuenta = 0;
            Arreglo<std::string> leidos;
            Matriz<double> c, t;
            std::int16_t inicio = 0;
            ASSERT_TRUE(pLeerAporColumnas(ruta("AportaCol.apo"), 24, n, leidos, c, inicio));
            ASSERT_EQ(n, 2);
            EXPECT_EQ(leidos[2], "Arroyo");
            // The last month of the second series is 100 + 24, which would show both a shifted
            // column and a lost row.
            EXPECT_DOUBLE_EQ(c(2, 24), 124);
            ASSERT_TRUE(pLeerAporTabla(ruta("Rio.apo"), cuenta, n, t, 0));
            ASSERT_EQ(cuenta, 24);
            EXPECT_DOUBLE_EQ(t(1, 24), 24);
            std::int16_t puntaje = 0;
            pLeerColumnasAportaciones(ruta("AportaCol.apo"), puntaje, 1);
            // 102 is a recognised column file that covers the case's two years, and 103 the same
            // for a table with split-year labels.
            EXPECT_EQ(puntaje, 102);
            EXPECT_EQ(fFormatoArchAportaciones(ruta("Rio.apo"), puntaje, 1), 103);
        }
    }
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(SeriesApo, AmbasDisposicionesIdaYVuelta) {
    gAnioInicialSerie = 1950;
    const int periodos = 36;
    Matriz<double> v(3, periodos);
    for (int j = 1; j <= 3; ++j)
        for (int p = 1; p <= periodos; ++p) v(j, p) = fValorPrueba(j, p) * (p % 5 == 0 ? -1 : 1);
    Arreglo<std::string> nombres{"Rio A", "Río Ñ", "C"};
    for (std::int16_t separador : {0, 1}) {
        OpcionesConvApo op{};
        op[1] = 10;
        op[2] = 1;
        op[3] = separador;
        op[4] = 0;
        ASSERT_TRUE(pEscribirApoConvertido(ruta("c.apo"), periodos, 3, nombres, v, op, ""));
        std::int32_t n = 0;
        Arreglo<std::string> leidos;
        Matriz<double> w;
        std::int16_t inicio = 1;
        // Cleared after writing, so the 1950 expected below can only come from the file. It is
        // also the year from which the table writer labels its rows further down.
        gAnioInicialSerie = 0;
        ASSERT_TRUE(pLeerAporColumnas(ruta("c.apo"), periodos, n, leidos, w, inicio, 10));
        EXPECT_EQ(gAnioInicialSerie, 1950);
        EXPECT_EQ(leidos, nombres);
        EXPECT_EQ(w, v) << separador;
    }
    for (const std::string separador : {"", "\t"}) {
        // Writes the second series alone, to a file named after it, which the reader then opens as
        // Río Ñ.apo. It comes back as series 1, hence w(1, p) against v(2, p).
        ASSERT_TRUE(pEscribirAporSerie(2, periodos, nombres, v, "apo", carpetaTexto(), separador, 10));
        std::int32_t cuenta = 0, n = 0;
        Matriz<double> w;
        ASSERT_TRUE(pLeerAporTabla(ruta("Río Ñ.apo"), cuenta, n, w, 1));
        ASSERT_EQ(cuenta, periodos);
        for (int p = 1; p <= periodos; ++p) EXPECT_DOUBLE_EQ(w(1, p), v(2, p)) << p;
    }
}

// 485 rows hold 40 whole years and five months, so 480 are counted. With 23 rows and an empty line
// the result is 12: counting that line would complete a second year that the file doesn't have.
TEST_F(SeriesApo, CuentaLosAniosEnterosDeUnArchivoDeColumnas) {
    // The whole years of periods from the first data row: empty lines at the end are
    // no periods (a file that lost its last rows is not filled with them); the lines
    // of an incomplete last year are not read (a note, a year being filled in).
    struct Caso {
        std::int32_t filas;
        int blancas;
        std::int32_t periodos;
        // Lines put after the rows and the empty ones. The 24 rows from April 1940 end in March
        // 1942, so the 1942 lines belong to a third year not yet complete.
        std::vector<std::string> tras = {};
    } casos[] = {{485, 0, 480}, {485, 1, 480}, {24, 0, 24}, {24, 12, 24}, {23, 1, 12},
                 {24, 0, 24, {"Fuente: aforos"}}, {24, 0, 24, {"1942\t4\t1\t2", "1942\t5"}}};
    for (const auto& c : casos)
        for (char sep : {'\t', ' '}) {
            auto l = fLineasColumnas({"A", "B"}, 1940, 4, c.filas, sep);
            for (int b = 0; b < c.blancas; ++b) l.push_back("");
            l.insert(l.end(), c.tras.begin(), c.tras.end());
            pEscribir(carpeta / "c.apo", l);
            std::int32_t periodos = 0;
            std::int16_t mes = 0;
            // The count finds the first row's month by itself and returns it in `mes`; the case's
            // own initial month must come out unchanged.
            const std::int16_t mesCaso = gMesInicial;
            ASSERT_TRUE(fContarPeriodosApo(ruta("c.apo"), periodos, mes));
            EXPECT_EQ(periodos, c.periodos) << c.filas << " + " << c.blancas;
            EXPECT_EQ(mes, 4);
            EXPECT_EQ(gMesInicial, mesCaso);
        }
    // A damaged row among those read is refused with its line.
    auto l = fLineasColumnas({"A"}, 1940, 4, 24);
    l.insert(l.begin() + 10, l[10]);
    pEscribir(carpeta / "c.apo", l);
    std::int32_t periodos = 0;
    std::int16_t mes = 0;
    try {
        fContarPeriodosApo(ruta("c.apo"), periodos, mes);
        ADD_FAILURE();
    } catch (const ErrorFormatoApo& e) {
        EXPECT_EQ(e.linea, 12);
    }
}

// Separators, colons and control characters become "_", runs of dots shrink to one, and blanks and
// dots at the ends are cut. In ../../etc/passwd this gives ._._etc_passwd and then _._etc_passwd.
// A name with nothing usable left, or one that Windows reserves for a device (CON, com1.txt), is
// replaced by serie_ and the series number; Console only begins like one and stays.
TEST_F(SeriesApo, NombresDeArchivoSeguros) {
    struct Caso {
        const char* nombre;
        const char* archivo;
    } casos[] = {
        {"Rio A", "Rio A"},       {"Río Ñ", "Río Ñ"},        {"../../etc/passwd", "_._etc_passwd"},
        {"a/b\\c", "a_b_c"},      {"C:\\x", "C__x"},         {"..", "serie_3"},
        {"", "serie_3"},          {"  .  ", "serie_3"},      {"///", "serie_3"},
        {"CON", "serie_3"},       {"com1.txt", "serie_3"},   {"a..b", "a.b"},
        {"x\ty\x01", "x_y_"},     {" nombre. ", "nombre"},   {"Console", "Console"},
    };
    for (const auto& c : casos) {
        const std::string r = fNombreArchivoSerie(c.nombre, 3);
        EXPECT_EQ(r, c.archivo) << c.nombre;
        EXPECT_TRUE(fNombreDentroDeCarpeta(r));
        EXPECT_EQ(r.find_first_of("/\\"), std::string::npos);
    }
    // The extension is treated like the name: ../x gives _x and ../apo gives _apo, and the two are
    // then joined with a dot.
    EXPECT_EQ(fRutaArchivoSerie("/d/", "../x", 1, "../apo"), "/d/_x._apo");
}

}  // namespace
}  // namespace velk
