// The per-class table reader, the result table reader with its indicator block, the
// summary reader and the risk readers, on small fixtures and damaged variants.

#include <cmath>
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <random>

#include "core/case/companeros.h"
#include "core/base/archivos.h"
#include "core/base/cadenas.h"
#include "core/base/textos.h"
#include "core/runs/lectores.h"
#include "core/runs/numeros_tabla.h"
#include "core/runs/resumen.h"
#include "core/runs/riesgo.h"
#include "core/runs/todoprn.h"
#include "runs_util.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

class Lectores : public PruebaVelk {
protected:
    void SetUp() override {
        PruebaVelk::SetUp();
        prueba::pCasoPequeno(carpetaTexto());
    }
};

TEST_F(Lectores, TablaPorClase) {
    struct Caso {
        const char* nombre;
        std::string texto;
        std::int32_t cuenta, filas;
        std::int16_t anios, cabecera;
        std::vector<std::string> nombres;
        std::vector<double> fila1;
        std::int32_t cuentaFinal;
    } casos[] = {
        {"comillas simples", "t\r\n'Embalse Norte' 'Embalse Sur'\r\n 1 2\r\n", 2, 1, 0, 0,
         {"Embalse Norte", "Embalse Sur"}, {1, 2}, 2},
        {"blanco y comillas dobles", "t\r\n \"A\" \"B\"\r\n 1 2\r\n", 2, 1, 0, 0, {"A", "B"}, {1, 2}, 2},
        {"nombres con TAB", "t\r\nEmbalse1\tEmbalse2\tEmbalse3\r\n1 2 3\r\n", 3, 1, 0, 0,
         {"Embalse1", "Embalse2", "Embalse3"}, {1, 2, 3}, 3},
        {"blancos repetidos", "t\r\n'a' 'b' 'c'\r\n     1    12.500     0.000\r\n", 3, 1, 0, 0, {"a", "b", "c"},
         {1, 12.5, 0}, 3},
        {"filas con TAB", "t\r\n'a' 'b'\r\n1\t2\r\n3\t4\r\n", 2, 2, 0, 0, {"a", "b"}, {1, 2}, 2},
        {"cabecera antes", "t\r\nx\r\ny\r\n'a'\r\n 7\r\n", 1, 1, 0, 2, {"a"}, {7}, 1},
        {"cabecera despues", "t\r\n'a'\r\nx\r\n 7\r\n", 1, 1, 0, -1, {"a"}, {7}, 1},
        {"columnas vacias al final", "t\r\n'a' 'b' 'c'\r\n 1 2 3 0 0\r\n", 5, 1, 0, 0, {"a", "b", "c", "", ""},
         {1, 2, 3, 0, 0}, 3},
        {"ultima con valor", "t\r\n'a' 'b' 'c'\r\n 1 2 3 0 0.5\r\n", 5, 1, 0, 0, {"a", "b", "c", "", ""},
         {1, 2, 3, 0, 0.5}, 5},
        {"cuarta con valor", "t\r\n'a' 'b' 'c'\r\n 1 2 3 4 0\r\n", 5, 1, 0, 0, {"a", "b", "c", "", ""},
         {1, 2, 3, 4, 0}, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::int32_t cuenta = c.cuenta;
        Arreglo<std::string> n;
        Matriz<double> v;
        RechazoLectura r;
        ASSERT_TRUE(fLeerArchPRNBytes(c.texto, c.filas, cuenta, n, v, c.anios, c.cabecera, r)) << r.que;
        EXPECT_EQ(cuenta, c.cuentaFinal);
        for (std::size_t k = 0; k < c.nombres.size(); ++k) EXPECT_EQ(n[static_cast<long>(k) + 1], c.nombres[k]);
        for (std::size_t k = 0; k < c.fila1.size(); ++k) EXPECT_DOUBLE_EQ(v(static_cast<long>(k) + 1, 1), c.fila1[k]);
    }
}

TEST_F(Lectores, TablaPorClasePasaAniosEnteros) {
    std::string texto = "t\r\n'a'\r\n";
    for (int i = 1; i <= 132; ++i) texto += " " + std::to_string(i) + "\r\n";
    std::int32_t cuenta = 1;
    Arreglo<std::string> n;
    Matriz<double> v;
    RechazoLectura r;
    ASSERT_TRUE(fLeerArchPRNBytes(texto, 120, cuenta, n, v, 1, 0, r));
    EXPECT_DOUBLE_EQ(v(1, 1), 13);
    EXPECT_DOUBLE_EQ(v(1, 120), 132);
}

TEST_F(Lectores, TablaPorClaseDanada) {
    // A table of 2 columns, 1 year (12 rows) passed over and 3 rows stored: lines 1
    // title, 2 names, 3 to 14 passed over, 15 to 17 stored.
    std::vector<std::string> bien = {"t", " \"a\" \"b\""};
    for (int k = 0; k < 12; ++k) bien.push_back("  0.000  0.000");
    for (const char* f : {"  1.000  2.000", "  3.000  4.000", "  5.000  6.000"}) bien.push_back(f);
    using Lineas = std::vector<std::string>;
    struct Caso {
        const char* nombre;
        std::function<void(Lineas&)> cambio;
        long linea;
        std::string que;
    } casos[] = {
        {"vacío", [](Lineas& l) { l.clear(); }, 1, "el archivo termina antes de la fila de nombres"},
        {"solo el título", [](Lineas& l) { l.resize(1); }, 2, "el archivo termina antes de la fila de nombres"},
        {"cortada", [](Lineas& l) { l.resize(16); }, 17, "el archivo termina antes de la fila 15 de las 15"},
        {"fila borrada", [](Lineas& l) { l.erase(l.begin() + 15); }, 17, "el archivo termina antes de la fila 15"},
        {"fila pasada borrada", [](Lineas& l) { l.erase(l.begin() + 4); }, 17, "el archivo termina antes de la fila 15"},
        {"línea en blanco", [](Lineas& l) { l.insert(l.begin() + 15, ""); }, 16,
         "la línea está vacía y se espera la fila 14 de las 15 filas de datos"},
        {"línea de un blanco", [](Lineas& l) { l[16] = " "; }, 17, "la línea está vacía y se espera la fila 15"},
        {"línea cortada", [](Lineas& l) { l[16] = "  5.000"; }, 17, "la fila 15 tiene 1 números y se esperan 2"},
        // Two rows run together, or a number more: the numbers past the last column
        // would be lost.
        {"dos filas en una", [](Lineas& l) { l[15] += l[16]; l.pop_back(); }, 16, "la fila 14 tiene 4 números y se esperan 2"},
        {"número de más", [](Lineas& l) { l[16] += "  56.268"; }, 17, "la fila 15 tiene 3 números y se esperan 2"},
        {"número de más en una fila pasada", [](Lineas& l) { l[4] += "  0.000"; }, 5, "la fila 3 tiene 3 números y se esperan 2"},
        {"número de más tras un TAB", [](Lineas& l) { l[16] += "\t7.000"; }, 17, "la fila 15 tiene 3 números y se esperan 2"},
        {"comilla quitada", [](Lineas& l) { l[1] = " \"a\" b\""; }, 2, "la fila de nombres tiene una comilla sin pareja"},
        {"comilla añadida", [](Lineas& l) { l[1] = " \"a\"\" \"b\""; }, 2, "la fila de nombres tiene una comilla sin pareja"},
        // A row doubled among the rows moves the last one under them; one doubled at
        // the end, before the models' empty line and totals, too.
        {"fila repetida", [](Lineas& l) { l.insert(l.begin() + 15, l[15]); }, 18,
         "hay una fila de números más que las 15 filas de datos que se esperan"},
        {"última fila repetida y totales", [](Lineas& l) { l.insert(l.end(), {l.back(), "", "  9.000  12.000"}); }, 18,
         "hay una fila de números más que las 15 filas de datos"},
        {"fila repetida sin su final", [](Lineas& l) { l.push_back("  5.000"); }, 18, "hay una fila de números más"},
        // The case has two elements of this table, so two names.
        {"nombre de menos", [](Lineas& l) { l[1] = " \"a\""; }, 2,
         "la fila de nombres tiene 1 nombres y se esperan 2, uno por elemento del caso"},
        {"primera comilla quitada", [](Lineas& l) { l[1] = " a\" \"b\""; }, 2,
         "la fila de nombres tiene 1 nombres y se esperan 2, uno por elemento del caso (falta la comilla que abre el "
         "primero)"},
        {"nombre de menos con TAB", [](Lineas& l) { l[1] = "a\t"; }, 2, "la fila de nombres tiene 1 nombres y se esperan 2"},
        // One name more, before the last: read, every later name would head the
        // next column and the last be lost.
        {"nombre de más", [](Lineas& l) { l[1] = " \"a\" \"Extra\" \"b\""; }, 2,
         "la fila de nombres tiene 3 nombres y se esperan 2, uno por elemento del caso"},
        {"nombre de más con TAB", [](Lineas& l) { l[1] = "a\tExtra\tb"; }, 2, "la fila de nombres tiene 3 nombres y se esperan 2"},
        // Quoted names between TABs whose first lost its opening quote.
        {"primera comilla quitada entre TABs", [](Lineas& l) { l[1] = "Norte\"\t\"Sur\""; }, 2,
         "la fila de nombres tiene una comilla sin pareja: falta la que abre el nombre 1 (\"Norte\"\")"},
        {"fila de nombres vacía", [](Lineas& l) { l[1] = ""; }, 2, "la fila de nombres tiene 0 nombres y se esperan 2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lineas l = bien;
        c.cambio(l);
        std::string texto;
        for (const auto& x : l) texto += x + "\r\n";
        std::int32_t cuenta = 2;
        Arreglo<std::string> n{"previo"};
        Matriz<double> v;
        RechazoLectura r;
        EXPECT_FALSE(fLeerArchPRNBytes(texto, 3, cuenta, n, v, 1, 0, r, nullptr, 2));
        EXPECT_EQ(r.linea, c.linea);
        EXPECT_EQ(r.que.rfind(c.que, 0), 0u) << r.que;
        EXPECT_EQ(cuenta, 2);
        EXPECT_EQ(n[1], "previo");
    }
    // A table of a single element: its name row damaged as above.
    struct Uno {
        const char* nombre;
        std::string fila;
        std::string que;
    } unos[] = {
        // The quoted form begins with a blank before its quote.
        {"primer apóstrofo quitado", " R\xEDo Fr\xEDo' ",
         "la fila de nombres tiene una comilla sin pareja: falta la que abre el nombre 1 (\"Río Frío'\")"},
        {"última comilla quitada", " \"R\xEDo Fr\xEDo", "la fila de nombres tiene una comilla sin pareja"},
    };
    for (const auto& u : unos) {
        SCOPED_TRACE(u.nombre);
        std::int32_t cuenta = 1;
        Arreglo<std::string> n{"previo"};
        Matriz<double> v;
        RechazoLectura r;
        EXPECT_FALSE(fLeerArchPRNBytes("t\r\n" + u.fila + "\r\n  1.000\r\n", 1, cuenta, n, v, 0, 0, r, nullptr, 1));
        EXPECT_EQ(r.linea, 2);
        EXPECT_EQ(r.que.rfind(u.que, 0), 0u) << r.que;
        EXPECT_EQ(n[1], "previo");
    }
    // A table of one column whose first row has no blank, so TABs separate its
    // numbers: a later row " 0     56.268" holds two, the second would be lost.
    {
        std::int32_t cuenta = 1;
        Arreglo<std::string> n{"previo"};
        Matriz<double> v;
        RechazoLectura r;
        EXPECT_FALSE(fLeerArchPRNBytes("t\r\n'R\xEDo Fr\xEDo'\r\n56.268\r\n 0     56.268\r\n", 2, cuenta, n, v, 0, 0, r,
                                       nullptr, 1));
        EXPECT_EQ(r.linea, 4);
        EXPECT_EQ(r.que, "la fila 2 tiene 2 números y se esperan 1");
        EXPECT_EQ(n[1], "previo");
    }
    // Letters in a number are read by the leading number and noted with their line.
    std::string texto;
    for (const auto& x : bien) texto += x + "\r\n";
    texto.replace(texto.find("3.000"), 5, "3.x00");
    std::int32_t cuenta = 2;
    Arreglo<std::string> n;
    Matriz<double> v;
    RechazoLectura r;
    long noNumero = 0;
    ASSERT_TRUE(fLeerArchPRNBytes(texto, 3, cuenta, n, v, 1, 0, r, &noNumero, 2)) << r.que;
    EXPECT_DOUBLE_EQ(v(1, 2), 3);
    EXPECT_EQ(noNumero, 16);
}

TEST_F(Lectores, TablaPorClaseFormasLegitimas) {
    // The table of `TablaPorClaseDanada` in the forms the models and the reading
    // allow: each is read to the numbers of the plain form, without a notice.
    std::vector<std::string> bien = {"t", " \"a\" \"b\""};
    for (int k = 0; k < 12; ++k) bien.push_back("  0.000  0.000");
    for (const char* f : {"  1.000  2.000", "  3.000  4.000", "  5.000  6.000"}) bien.push_back(f);
    auto leer = [](const std::string& texto, Matriz<double>& v, Arreglo<std::string>& n) {
        std::int32_t cuenta = 2;
        RechazoLectura r;
        long noNumero = 0;
        const bool ok = fLeerArchPRNBytes(texto, 3, cuenta, n, v, 1, 0, r, &noNumero, 2);
        EXPECT_TRUE(ok) << "línea " << r.linea << ": " << r.que;
        EXPECT_EQ(noNumero, 0);
        EXPECT_EQ(cuenta, 2);
    };
    auto unir = [](const std::vector<std::string>& l, const char* fin) {
        std::string t;
        for (const auto& x : l) t += x + fin;
        return t;
    };
    const std::string plano = unir(bien, "\r\n");
    Matriz<double> esperado;
    Arreglo<std::string> nombres;
    leer(plano, esperado, nombres);
    using Lineas = std::vector<std::string>;
    auto con = [&](const std::function<void(Lineas&)>& cambio) {
        Lineas l = bien;
        cambio(l);
        return unir(l, "\r\n");
    };
    struct Caso {
        const char* nombre;
        std::string texto;
    } casos[] = {
        // What the models write under the rows: an empty line and the totals.
        {"línea vacía y totales", plano + "\r\n      9.000     12.000\r\n"},
        {"totales con texto", plano + "\r\nTotal  9.000  12.000\r\n"},
        {"totales con texto sin línea vacía", plano + "Total  9.000  12.000\r\n"},
        {"línea vacía al final", plano + "\r\n"},
        {"línea de blancos al final", plano + "   \r\n"},
        {"fin de línea LF", unir(bien, "\n")},
        {"fin de línea CR", unir(bien, "\r")},
        {"sin fin en la última línea", plano.substr(0, plano.size() - 2)},
        {"filas con TAB", con([](Lineas& l) {
             for (std::size_t k = 2; k < l.size(); ++k) {
                 l[k] = fRecortar(l[k], " ");
                 l[k].replace(l[k].find("  "), 2, "\t");
             }
         })},
        {"comillas simples", con([](Lineas& l) { l[1] = "'a' 'b'"; })},
        {"nombres con TAB", con([](Lineas& l) { l[1] = "a\tb"; })},
        {"nombres con TAB al final", con([](Lineas& l) { l[1] = "a\tb\t"; })},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Matriz<double> v;
        Arreglo<std::string> n;
        leer(c.texto, v, n);
        EXPECT_EQ(v, esperado);
        EXPECT_EQ(n[1], "a");
        EXPECT_EQ(n[2], "b");
    }
    // A table of a single element, its name in each form the models write or the
    // reading takes (an apostrophe inside a name between TABs is the name's own).
    struct Uno {
        std::string fila, nombre;
    } unos[] = {
        {" \"R\xEDo Fr\xEDo\"", "Río Frío"},
        {"'R\xEDo Fr\xEDo'", "Río Frío"},
        {"R\xEDo Fr\xEDo", "Río Frío"},
        {"Canal d'Urgell\t", "Canal d'Urgell"},
        {"Pozo 'A'", "Pozo 'A'"},
        // A plain name's own quote or inch mark at its end.
        {"R\xEDo Fr\xEDo\"", "Río Frío\""},
        {"Tuber\xED" "a 12\"\t", "Tubería 12\""},
        {"Nudo 3'", "Nudo 3'"},
    };
    for (const auto& u : unos) {
        SCOPED_TRACE(u.fila);
        std::int32_t cuenta = 1;
        Arreglo<std::string> n;
        Matriz<double> v;
        RechazoLectura r;
        ASSERT_TRUE(fLeerArchPRNBytes("t\r\n" + u.fila + "\r\n  1.000\r\n", 1, cuenta, n, v, 0, 0, r, nullptr, 1))
            << r.que;
        EXPECT_EQ(n[1], u.nombre);
        EXPECT_DOUBLE_EQ(v(1, 1), 1);
    }
    // Two plain names, each ending in its own inch mark or quote.
    std::int32_t cuenta = 2;
    Arreglo<std::string> n;
    Matriz<double> v;
    RechazoLectura r;
    ASSERT_TRUE(fLeerArchPRNBytes("t\r\nTuber\xED" "a 12\"\tNudo 3'\r\n  1.000  2.000\r\n", 1, cuenta, n, v, 0, 0, r,
                                  nullptr, 2))
        << r.que;
    EXPECT_EQ(n[1], "Tubería 12\"");
    EXPECT_EQ(n[2], "Nudo 3'");
    EXPECT_DOUBLE_EQ(v(2, 1), 2);
}

std::string fTabla(long periodos, long columnas, long filas, const std::string& cola = "") {
    std::string s = "l1\r\nl2\r\nl3\r\nl4\r\n";
    s += "Nro de periodos: " + std::string(5 - std::to_string(periodos).size(), ' ') + std::to_string(periodos) +
         "    - Nro de columnas: " + std::string(5 - std::to_string(columnas).size(), ' ') +
         std::to_string(columnas) + "\r\n\r\nperiodo\t año\tmes";
    for (long c = 1; c <= columnas; ++c) s += "\tcol" + std::to_string(c) + "       ";
    s += "\r\n";
    for (long p = 1; p <= filas; ++p) {
        s += "     " + std::to_string(p) + "\t   1\t  1";
        for (long c = 1; c <= columnas; ++c) s += "\t    1.500";
        s += "\r\n";
    }
    return s + cola;
}

TEST_F(Lectores, TablaDeResultados) {
    LecturaTabla l;
    ASSERT_TRUE(fLeerTablaResultadosBytes(fTabla(120, 37, 120), false, 3, l));
    EXPECT_EQ(l.tabla.periodos, 120);
    EXPECT_EQ(l.tabla.columnas, 42);
    EXPECT_EQ(l.tabla.nombres[1], "col1");
    for (long v = 1; v <= 4; ++v) EXPECT_EQ(l.tabla.nombres[37 + v], "Suma  " + std::to_string(v));
    EXPECT_EQ(l.tabla.nombres[42], "Media");
    EXPECT_DOUBLE_EQ(l.tabla.valores(37, 120), 1.5);
    gIdioma = 2;
    ASSERT_TRUE(fLeerTablaResultadosBytes(fTabla(2, 1, 2), false, 3, l));
    EXPECT_EQ(l.tabla.nombres[6], "Mean");
}

// `fTabla` with its row lines (from line 8) changed by `cambio`.
std::string fTablaCambiada(long periodos, long columnas, const std::function<void(std::vector<std::string>&)>& cambio) {
    auto lineas = fPartirLineas(fTabla(periodos, columnas, periodos));
    std::vector<std::string> filas(lineas.begin() + 7, lineas.end());
    lineas.resize(7);
    cambio(filas);
    lineas.insert(lineas.end(), filas.begin(), filas.end());
    std::string s;
    for (const auto& l : lineas) s += l + "\r\n";
    return s;
}

TEST_F(Lectores, TablaDeResultadosDanada) {
    using Filas = std::vector<std::string>;
    std::string linea5 = fTabla(2, 2, 2);
    linea5.replace(linea5.find("    2    -"), 10, "    2x   -");
    struct Caso {
        const char* nombre;
        std::string texto;
        long linea;
        std::string que;  // the start of the reason
    } casos[] = {
        {"vacio", "", 1, "el archivo termina antes"},
        {"corta", "a\r\nb\r\nc\r\n", 4, "el archivo termina antes"},
        {"sin cantidades", "1\r\n2\r\n3\r\n4\r\nNro de periodos:   x\r\n", 5,
         "la cantidad de periodos no es un número entero"},
        {"cantidad con letras", linea5, 5, "la cantidad de periodos no es un número entero"},
        {"sin columnas", "1\r\n2\r\n3\r\n4\r\nNro de periodos:   3\r\n", 5, "falta la cantidad de columnas"},
        {"cero columnas", fTabla(2, 0, 2), 5, "la cantidad de columnas es menor que 1"},
        {"sin nombres", fTabla(2, 2, 0).substr(0, fTabla(2, 2, 0).find("periodo\t")), 7, "el archivo termina antes"},
        {"nombres de menos", fTabla(2, 3, 0).replace(fTabla(2, 3, 0).find("\tcol3"), 5, "") +
                                 "     1\t   1\t  1\t 1\t 1\t 1\r\n",
         7, "la fila de nombres tiene 5 campos y se esperan 6"},
        {"faltan filas", fTabla(240, 2, 200), 208, "el archivo termina antes de la fila del periodo 201"},
        {"fila corta", fTabla(2, 3, 1) + "     2\t   1\t  1\t 1\r\n", 9, "la fila tiene 4 campos y se esperan 6"},
        {"fila de un campo", fTabla(2, 3, 1) + "     2\r\n", 9, "la fila tiene 1 campos y se esperan 6"},
        {"fila larga", fTabla(2, 1, 1) + "     2\t   1\t  1\t 1\t 2\r\n", 9, "la fila tiene 5 campos y se esperan 4"},
        // A number more in a field, after a blank: it would be lost.
        {"dos números en un campo", fTabla(2, 2, 1) + "     2\t   1\t  1\t 0     56.268\t 1\r\n", 9,
         "el campo 4 de la fila tiene más de un número (\"0     56.268\")"},
        {"linea vacia entre filas", fTablaCambiada(3, 2, [](Filas& f) { f.insert(f.begin() + 1, ""); }), 9,
         "la línea está vacía y se espera la fila del periodo 2"},
        {"linea de un TAB", fTablaCambiada(3, 2, [](Filas& f) { f[1] = "\t"; }), 9,
         "la línea está vacía y se espera la fila del periodo 2"},
        {"fila repetida", fTablaCambiada(3, 2, [](Filas& f) { f[2] = f[1]; }), 10, "la fila no es la del periodo 3"},
        {"fila borrada", fTablaCambiada(3, 2, [](Filas& f) { f.erase(f.begin() + 1); }), 9,
         "la fila no es la del periodo 2"},
        {"periodo de 300000 cifras", fTablaCambiada(3, 2, [](Filas& f) { f[1].replace(5, 1, std::string(300000, '2')); }),
         9, "la fila no es la del periodo 2 (su primer campo es '" + std::string(40, '2') + "...')"},
        {"fila de mas", fTablaCambiada(3, 2, [](Filas& f) { f.push_back(f.back()); }), 11,
         "hay una fila más que los 3 periodos"},
        {"demasiado grande", fTabla(99999, 99999, 0) + std::string(1000, '\n'), 5, "la tabla es demasiado grande"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        LecturaTabla l;
        EXPECT_FALSE(fLeerTablaResultadosBytes(c.texto, false, 3, l));
        EXPECT_EQ(l.rechazo.linea, c.linea);
        EXPECT_EQ(l.rechazo.que.rfind(c.que, 0), 0u) << l.rechazo.que.substr(0, 200);
        EXPECT_LT(l.rechazo.que.size(), 200u);
    }
}

// "TodoPRN.wri" with an empty line 8 under its names row, as the rebuild and the
// models write it, and with period 1 on line 8, as the documented rebuild lays it
// out: line 8 is passed over unless it holds the row of period 1, and both read to
// the same periods; a row lost or doubled is refused either way.
TEST_F(Lectores, TablaGeneralConOSinLineaBajoLosNombres) {
    using Filas = std::vector<std::string>;
    // The last column of period p holds p.
    const auto numeradas = [](Filas& f) {
        for (std::size_t k = 0; k < f.size(); ++k) f[k].replace(f[k].rfind("1.500"), 5, std::to_string(k + 1) + ".000");
    };
    const auto con = [&](const std::function<void(Filas&)>& cambio) {
        return fTablaCambiada(3, 2, [&](Filas& f) {
            numeradas(f);
            cambio(f);
        });
    };
    const struct {
        const char* nombre;
        std::string texto;
    } formas[] = {
        {"el periodo 1 en la línea 8", con([](Filas&) {})},
        {"una línea vacía en la línea 8", con([](Filas& f) { f.insert(f.begin(), ""); })},
        {"un TAB en la línea 8", con([](Filas& f) { f.insert(f.begin(), "\t"); })},
        {"texto en la línea 8", con([](Filas& f) { f.insert(f.begin(), "unidades: hm3"); })},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(f.texto, true, 3, l)) << l.rechazo.linea << ": " << l.rechazo.que;
        ASSERT_EQ(l.tabla.periodos, 3);
        for (long p = 1; p <= 3; ++p) EXPECT_DOUBLE_EQ(l.tabla.valores(2, p), p) << p;
    }
    const struct {
        const char* nombre;
        std::string texto;
        long linea;
        std::string que;
    } danios[] = {
        {"sin el periodo 1", con([](Filas& f) { f.erase(f.begin()); }), 9, "la fila no es la del periodo 1"},
        {"el periodo 1 repetido", con([](Filas& f) { f.insert(f.begin(), f[0]); }), 9, "la fila no es la del periodo 2"},
        {"una línea vacía y una fila de más", con([](Filas& f) {
             f.insert(f.begin(), "");
             f.push_back(f.back());
         }),
         12, "hay una fila más que los 3 periodos"},
    };
    for (const auto& d : danios) {
        SCOPED_TRACE(d.nombre);
        LecturaTabla l;
        EXPECT_FALSE(fLeerTablaResultadosBytes(d.texto, true, 3, l));
        EXPECT_EQ(l.rechazo.linea, d.linea);
        EXPECT_EQ(l.rechazo.que.rfind(d.que, 0), 0u) << l.rechazo.que;
    }
}

TEST_F(Lectores, TablaDeResultadosCantidadesComoNumeros) {
    // The counts are the numbers after the colons, wherever they stand.
    struct Caso {
        const char* nombre;
        std::string linea5;
    } casos[] = {
        {"como se escribe", "Nro de periodos:    48    - Nro de columnas:    29"},
        {"un blanco de mas", "Nro de periodos:     48    - Nro de columnas:    29"},
        {"juntas", "Nro de periodos: 48 - Nro de columnas: 29"},
        {"con blancos al final", "Nro de periodos:48    - Nro de columnas:29   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = fTabla(48, 29, 48);
        const std::size_t a = texto.find("Nro de periodos");
        texto.replace(a, texto.find("\r\n", a) - a, c.linea5);
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(texto, false, 3, l)) << l.rechazo.que;
        EXPECT_EQ(l.tabla.periodos, 48);
        EXPECT_EQ(l.tabla.columnas, 29 + 5);
        EXPECT_DOUBLE_EQ(l.tabla.valores(29, 48), 1.5);
    }
}

TEST_F(Lectores, ValoresQueNoSonDelTodoNumeros) {
    // A value is read by its leading number (none: 0); the first line with one is noted.
    struct Caso {
        const char* campo;
        double valor;
    } casos[] = {{"4.5abc", 4.5}, {"******", 0}, {"-2.5e1x", -25}, {"+3", 3}, {"1,500", 1}, {"nan", 0}, {"1e999", 0},
                 {"--1", 0},      {".5.5", 0.5}, {"  7  ", 7}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        std::string texto = fTabla(3, 2, 3);
        texto.replace(texto.rfind("1.500"), 5, c.campo);  // the last value of period 3
        texto.replace(texto.find("1.500", texto.find("     2\t")), 5, c.campo);  // the first of period 2
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(texto, false, 3, l)) << l.rechazo.que;
        EXPECT_DOUBLE_EQ(l.tabla.valores(1, 2), c.valor);
        EXPECT_DOUBLE_EQ(l.tabla.valores(2, 2), 1.5);
        EXPECT_DOUBLE_EQ(l.tabla.valores(2, 3), c.valor);
        const bool entero = std::string(c.campo) == "+3" || std::string(c.campo) == "  7  ";
        EXPECT_EQ(l.lineaNoNumero, entero ? 0 : 9);

        std::int32_t cuenta = 2;
        Arreglo<std::string> n;
        Matriz<double> v;
        RechazoLectura r;
        long noNumero = -1;
        const std::string prn = std::string("t\r\n'a' 'b'\r\n 1 2\r\n 3 ") + c.campo + "\r\n";
        ASSERT_TRUE(fLeerArchPRNBytes(prn, 2, cuenta, n, v, 0, 0, r, &noNumero)) << r.que;
        EXPECT_DOUBLE_EQ(v(2, 2), c.valor);
        EXPECT_EQ(noNumero, entero ? 0 : 4);
    }
    // On a file: one notice naming the file and the first line, and the table is read.
    const std::string ruta = carpetaTexto() + "SalVEe.wri";
    std::string texto = fTabla(3, 2, 3);
    for (std::size_t p = texto.find("1.500", texto.find("     2\t")); p != std::string::npos; p = texto.find("1.500", p))
        texto.replace(p, 5, "******");
    prueba::pEscribir(ruta, texto);
    TablaLeida t;
    ASSERT_TRUE(pLeerTablaResultados(ruta, t, 3));
    EXPECT_DOUBLE_EQ(t.valores(1, 2), 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, ruta + "\r" + fTexto(kTextoNoNumero) + "9.");
}

TEST_F(Lectores, EntradasDanadasDeTablasYResumenes) {
    // The damaged inputs kept for the fuzz targets: each is refused on its line, or
    // read (0), with the first line of a value not wholly a number where there is one.
    struct Caso {
        const char* archivo;
        long linea, noNumero;
    } tablas[] = {
        {"fila-vacia-entre-periodos", 9, 0},
        {"fila-con-un-tab", 9, 0},
        {"fila-duplicada", 10, 0},
        {"fila-borrada", 9, 0},
        {"fila-de-mas", 11, 0},
        {"fila-con-campo-de-menos", 9, 0},
        {"fila-sin-valores", 9, 0},
        {"cantidad-no-entera", 5, 0},
        {"cantidades-con-un-blanco-de-mas", 0, 0},
        {"cantidades-en-cualquier-columna", 0, 0},
        {"valores-que-no-son-del-todo-numeros", 0, 9},
    };
    for (const auto& c : tablas) {
        SCOPED_TRACE(c.archivo);
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(prueba::fRutaFuente(std::string("tests/data/robustness/tabla_resultados/") + c.archivo), bytes));
        LecturaTabla l;
        EXPECT_EQ(fLeerTablaResultadosBytes(bytes, false, 3, l), c.linea == 0) << l.rechazo.que;
        EXPECT_EQ(l.rechazo.linea, c.linea);
        EXPECT_EQ(l.lineaNoNumero, c.noNumero);
        if (c.linea == 0) {
            EXPECT_DOUBLE_EQ(l.tabla.valores(2, 3), 32);
        }
    }
    // The per-class tables, read for a case of three elements and two rows.
    struct Prn {
        const char* archivo;
        long linea;
    } prns[] = {
        {"fila-repetida-tras-la-ultima", 5},
        {"primera-comilla-quitada", 2},
    };
    for (const auto& c : prns) {
        SCOPED_TRACE(c.archivo);
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(prueba::fRutaFuente(std::string("tests/data/robustness/prn/") + c.archivo), bytes));
        std::int32_t cuenta = 3;
        Arreglo<std::string> n;
        Matriz<double> v;
        RechazoLectura r;
        EXPECT_FALSE(fLeerArchPRNBytes(bytes, 2, cuenta, n, v, 0, 0, r, nullptr, 3));
        EXPECT_EQ(r.linea, c.linea) << r.que;
    }
    struct Resumen {
        const char* archivo;
        LecturaResumen fin;
    } resumenes[] = {
        {"numero-mas-ancho-que-su-columna", LecturaResumen::Leido},
        {"numero-que-no-cabe", LecturaResumen::Fallo},
        {"linea-repetida", LecturaResumen::Fallo},
        {"linea-que-no-es-un-numero", LecturaResumen::Fallo},
    };
    for (const auto& c : resumenes) {
        SCOPED_TRACE(c.archivo);
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(prueba::fRutaFuente(std::string("tests/data/robustness/resumen/") + c.archivo), bytes));
        Indicadores ind;
        long linea = 0;
        EXPECT_EQ(fLeerResumenBytes(bytes, ind, linea), c.fin);
        if (c.fin == LecturaResumen::Leido) {
            EXPECT_EQ(ind.usos[1].fallosMens, 32767);
        }
    }
}

TEST_F(Lectores, DecimalExactoComoElLectorGeneral) {
    // The plain decimals the model programs write, and random ones of up to 15
    // digits: the fast reading gives the very double of the general one.
    auto general = [](std::string_view t) {
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    };
    auto comparar = [&](const std::string& t) {
        double rapido = 0;
        ASSERT_TRUE(fDecimalExacto(t, rapido)) << t;
        const double g = general(t);
        ASSERT_EQ(std::memcmp(&rapido, &g, sizeof g), 0) << t;
    };
    for (const char* t : {"0", "-0", "0.000", "-0.000", "1.500", "-12.345", "123456789012345", "0.000000000000001",
                          "99999999999999.9", ".5", "3.", "0.1", "0.3", "2.675", "1234567.000", "000000000000001",
                          "0.0000000000000000000001", "-00123456789012.345"})
        comparar(t);
    std::mt19937_64 azar(20261213);
    for (int i = 0; i < 2'000'000; ++i) {
        const int digitos = 1 + static_cast<int>(azar() % 15);
        const int decimales = static_cast<int>(azar() % (digitos + 1));
        std::string t = (azar() & 1) ? "-" : "";
        for (int d = 0; d < digitos; ++d) {
            if (d == digitos - decimales) t += '.';
            t += static_cast<char>('0' + azar() % 10);
        }
        comparar(t);
    }
    // What is not a plain decimal of up to 15 digits goes to the general reader.
    for (const char* t : {"", "-", ".", "1e5", "+1", "1.2.3", "1234567890123456", "0.00000000000000000000001", " 1",
                          "1 ", "0x1", "inf", "1,5"}) {
        double v = 7;
        EXPECT_FALSE(fDecimalExacto(t, v)) << t;
        EXPECT_EQ(v, 7);
    }
}

TEST_F(Lectores, BloqueDeIndicadores) {
    gNumCondu1 = 3;
    gCondu1.redim(3);
    gCondu1[1].conVmin = 1;
    gCondu1[3].conVmin = 1;
    const std::string bloque =
        "\r\n\r\n\r\n\r\n\r\n\r\n"
        "emb\r\nEmbalse\t1\t2\t3\t4\r\n"
        "c\r\nc\r\nCanal\tV\t2\t91.5\r\nOtro\tV\t5\t80\r\n"
        "d\r\nd\r\nRiego\t3\t90\t95\t1.5\t2.5\t1\t50\tNO CUMPLE\t10\t12.5\t-9\r\n"
        "Abasto\t0\t100\t100\t0\t0\t0\t100\tCUMPLE\t0\t0\t0\r\n";
    gArchivosPrn[30] = "x";
    LecturaTabla l;
    // Line 8, after the names row, is passed over.
    ASSERT_TRUE(fLeerTablaResultadosBytes(fTabla(1, 1, 0, "\r\n     1\t   1\t  1\t 2\r\n") + bloque, true, 3, l));
    EXPECT_EQ(l.estado, EstadoIndicadores::Completo);
    EXPECT_DOUBLE_EQ(l.tabla.valores(1, 1), 2);
    EXPECT_DOUBLE_EQ(l.indicadores.conducciones[1][1].fallos, 2);
    EXPECT_DOUBLE_EQ(l.indicadores.conducciones[1][2].fallos, 0);
    EXPECT_DOUBLE_EQ(l.indicadores.conducciones[1][3].garantiaMens, 80);
    // Conduit 2 has no minimum volume and no line.
    EXPECT_TRUE(l.indicadores.conducciones[1][1].leido);
    EXPECT_FALSE(l.indicadores.conducciones[1][2].leido);
    EXPECT_TRUE(l.indicadores.conducciones[1][3].leido);
    const auto& u = l.indicadores.usos[1];
    EXPECT_EQ(u.fallosMens, 3);
    EXPECT_EQ(u.criterioUtah, "NO CUMPLE");
    EXPECT_DOUBLE_EQ(u.defMax2Anios, 12.5);
    EXPECT_DOUBLE_EQ(u.defMax10Anios, -9);
    EXPECT_EQ(l.indicadores.usos[2].criterioUtah, "CUMPLE");
    EXPECT_DOUBLE_EQ(l.indicadores.usos[2].garantiaAnu, 100);

    // Optimisation: a type-1 line of 7 fields, a demand line of 16.
    gModo = "Opti";
    const std::string opti = "\r\n\r\n\r\n\r\n\r\n\r\nemb\r\nE\t1\t2\t3\t4\r\nc\r\nc\r\nCanal\tV\t2\t0\t1\t0\t97.5\r\nOtro\tV\t0\t0\t0\t0\t100\r\n";
    const std::string demandas = "d\r\nd\r\nRiego\t3\t90\t95\t1.5\t2.5\t1\t50\tNO CUMPLE\t10\t12.5\t-9\t1\t2\t0\t0\r\n"
                                 "Abasto\t0\t100\t100\t0\t0\t0\t100\tCUMPLE\t0\t0\t0\t0\t0\t0\t0\r\n";
    ASSERT_TRUE(fLeerTablaResultadosBytes(fTabla(1, 1, 0, "\r\n     1\t   1\t  1\t 2\r\n") + opti + demandas, true, 3, l));
    EXPECT_EQ(l.estado, EstadoIndicadores::Completo) << l.rechazo.que;
    EXPECT_DOUBLE_EQ(l.indicadores.conducciones[1][1].fallos, 3);
    EXPECT_DOUBLE_EQ(l.indicadores.conducciones[1][1].garantiaMens, 97.5);
    EXPECT_EQ(l.indicadores.conducciones[1][1].detalleFallos, "2;0;1;0");
    EXPECT_EQ(l.indicadores.usos[1].textoFallos, "1;2;0;0");
    // The block stops at a line's end between its parts, before the demands: the
    // case has demands, so it is refused where their heading was due.
    ASSERT_TRUE(fLeerTablaResultadosBytes(fTabla(1, 1, 0, "\r\n     1\t   1\t  1\t 2\r\n") + opti, true, 3, l));
    EXPECT_EQ(l.estado, EstadoIndicadores::Ilegible);
    EXPECT_EQ(l.rechazo.linea, 22);
    EXPECT_EQ(l.rechazo.que, "el archivo termina antes de la cabecera de las demandas");

    // A field that is not a number.
    gModo = "Sim";
    std::string malo = bloque;
    malo.replace(malo.find("91.5"), 4, "abc");
    ASSERT_TRUE(fLeerTablaResultadosBytes(fTabla(1, 1, 0, "\r\n     1\t   1\t  1\t 2\r\n") + malo, true, 3, l));
    EXPECT_EQ(l.estado, EstadoIndicadores::Ilegible);
    EXPECT_EQ(l.rechazo.linea, 20);
    // On a file, the message names it with the line.
    gArchivosPrn[30] = carpetaTexto() + "TodoPRN.wri";
    prueba::pEscribir(gArchivosPrn[30], fTabla(1, 1, 0, "\r\n     1\t   1\t  1\t 2\r\n") + malo);
    TablaLeida t;
    ASSERT_TRUE(pLeerTablaResultados(gArchivosPrn[30], t, 3));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("\r" + gArchivosPrn[30] + "\rLínea 20: el campo 4 ('abc') no es un número."),
              std::string::npos)
        << interaccion.mostrados[0].texto;
}

TEST_F(Lectores, BloqueDeIndicadoresDanado) {
    // The block of the small case as the simulation stand-in writes it: a heading of
    // six lines (lines 33 to 38 after a table of 24 periods), the reservoir part, the
    // type-1 conduit part (only "Canal" has a minimum volume) and the demand part.
    const std::string tabla = fTabla(24, 1, 0, "");
    std::vector<std::string> bloque = {"", "INDICADORES DE EMBALSES, CONDUCCIONES Y DEMANDAS", "", "", "", "",
                                       "Embalse\tVol. inicial\tVol. final\tVol. minimo\tVol. maximo",
                                       "Embalse\t40.000\t50.000\t10.000\t90.000",
                                       "Conducción\t\tFallos\tGarantía", "", "Canal\tVmin\t2\t91.7",
                                       "Demanda\tFallos men.\tGar. men.\tGar. vol.\tDef. 1 mes\tDef. 2 meses\tFallos anu."
                                       "\tGar. anu.\tUtah\tDef. 1 año\tDef. 2 años\tDef. 10 años",
                                       "",
                                       "Riego\t3\t87.5\t95.0\t1.250\t2.500\t1\t50.0\tNO CUMPLE\t10.0\t12.5\t-9.0",
                                       "Abasto\t0\t100.0\t100.0\t0.000\t0.000\t0\t100.0\tCUMPLE\t0.0\t0.0\t-9.0"};
    // The tables' own lines: 7 heading and names lines, the empty line and the rows.
    const long primera = 7 + 1 + 24 + 1;
    auto texto = [&](const std::vector<std::string>& b) {
        std::string t = tabla + "\r\n";
        for (long p = 1; p <= 24; ++p) t += "     " + std::to_string(p) + "\t   1\t  1\t    1.500\r\n";
        for (const auto& l : b) t += l + "\r\n";
        return t;
    };
    gArchivosPrn[30] = "x";
    {
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(texto(bloque), true, 3, l));
        ASSERT_EQ(l.estado, EstadoIndicadores::Completo) << l.rechazo.que;
        EXPECT_EQ(l.indicadores.usos[2].criterioUtah, "CUMPLE");
        EXPECT_DOUBLE_EQ(l.indicadores.usos[2].defMax10Anios, -9);
        EXPECT_DOUBLE_EQ(l.indicadores.conducciones[1][1].garantiaMens, 91.7);
    }
    using Lineas = std::vector<std::string>;
    const long riego = primera + 13;  // the line of "Riego"
    const std::string masLineas = "el bloque de indicadores termina con los indicadores de la demanda 2 y sigue una línea más";
    struct Caso {
        const char* nombre;
        std::function<void(Lineas&)> cambio;
        long linea;
        std::string que;
    } casos[] = {
        // An empty line is an element's line: one put in moves the last line past
        // the block's end.
        {"línea en blanco entre demandas", [](Lineas& l) { l.insert(l.begin() + 14, ""); }, riego + 2, masLineas},
        {"línea en blanco tras la cabecera", [](Lineas& l) { l.insert(l.begin() + 12, ""); }, riego + 2, masLineas},
        {"demanda repetida", [](Lineas& l) { l.insert(l.begin() + 13, l[13]); }, riego + 2, masLineas},
        {"embalse repetido", [](Lineas& l) { l.insert(l.begin() + 7, l[7]); }, primera + 8,
         "la línea tiene los indicadores de un elemento y se espera la cabecera de las conducciones"},
        {"línea de blancos", [](Lineas& l) { l[14] = "   "; }, riego + 1,
         "la línea solo tiene blancos y se esperan los indicadores de la demanda 2"},
        {"conducción borrada", [](Lineas& l) { l.erase(l.begin() + 10); }, primera + 10,
         "el campo 3 ('Gar. men.') no es un número"},
        {"demandas cambiadas con la cabecera", [](Lineas& l) { std::swap(l[11], l[13]); }, primera + 11,
         "la línea tiene los indicadores de un elemento y se espera la cabecera de las demandas"},
        // A line of indicators swapped with an empty heading line would be passed over.
        {"demanda cambiada con la línea vacía bajo las filas", [](Lineas& l) { std::swap(l[0], l[13]); }, primera,
         "la línea tiene los indicadores de un elemento y se espera el encabezado del bloque de indicadores"},
        {"demanda cambiada con la línea vacía de su cabecera", [](Lineas& l) { std::swap(l[12], l[13]); }, riego - 1,
         "la línea tiene los indicadores de un elemento y se espera la cabecera de las demandas"},
        {"conducción cambiada con la línea vacía de su cabecera", [](Lineas& l) { std::swap(l[9], l[10]); },
         primera + 9, "la línea tiene los indicadores de un elemento y se espera la cabecera de las conducciones"},
        {"letras en un número", [](Lineas& l) { l[13].replace(l[13].find("87.5"), 4, "8x.5"); }, riego,
         "el campo 3 ('8x.5') no es un número"},
        {"número de 300000 cifras", [](Lineas& l) { l[13].replace(l[13].find("87.5"), 4, std::string(300000, '8')); },
         riego, "el campo 3 ('" + std::string(40, '8') + "...') no es "},
        {"fallos negativos", [](Lineas& l) { l[13].replace(l[13].find("\t3\t"), 3, "\t-3\t"); }, riego,
         "el campo 2 ('-3') no es una cantidad de fallos (un número entero de 0 a 32767)"},
        {"fallos con decimales", [](Lineas& l) { l[10] = "Canal\tVmin\t2.5\t91.7"; }, primera + 10,
         "el campo 3 ('2.5') no es una cantidad de fallos"},
        {"garantía fuera de rango", [](Lineas& l) { l[14].replace(l[14].find("100.0"), 5, "150.0"); }, riego + 1,
         "el campo 3 ('150.0') no es una garantía (un porcentaje de 0 a 100)"},
        {"línea cortada", [](Lineas& l) { l[14] = l[14].substr(0, 20); }, riego + 1,
         "faltan campos en los indicadores de la demanda 2 (se esperan 12)"},
        // The file ends after the heading, before the last line the counts call for:
        // between two parts, inside a part's heading, inside a part.
        {"cortado antes de las demandas", [](Lineas& l) { l.resize(11); }, primera + 11,
         "el archivo termina antes de la cabecera de las demandas"},
        {"cortado en la cabecera de las conducciones", [](Lineas& l) { l.resize(9); }, primera + 9,
         "el archivo termina antes de la cabecera de las conducciones"},
        {"cortado entre demandas", [](Lineas& l) { l.resize(14); }, primera + 14,
         "el archivo termina antes de los indicadores de la demanda 2"},
        {"solo la cabecera", [](Lineas& l) { l.resize(6); }, primera + 6,
         "el archivo termina antes de la cabecera de los embalses"},
        // Empty lines at the end of the file end the block: a block one element
        // short is not completed by them.
        {"demanda de menos y una línea vacía", [](Lineas& l) { l[14] = ""; }, riego + 1,
         "solo siguen líneas vacías y se esperan los indicadores de la demanda 2"},
        {"demanda de menos y líneas vacías", [](Lineas& l) { l[14] = "\t"; l.insert(l.end(), {"", "  "}); }, riego + 1,
         "solo siguen líneas vacías y se esperan los indicadores de la demanda 2"},
        {"demandas de menos", [](Lineas& l) { l[13] = ""; l[14] = ""; }, riego,
         "solo siguen líneas vacías y se esperan los indicadores de la demanda 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lineas b = bloque;
        c.cambio(b);
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(texto(b), true, 3, l));
        EXPECT_EQ(l.estado, EstadoIndicadores::Ilegible);
        EXPECT_EQ(l.rechazo.linea, c.linea);
        EXPECT_EQ(l.rechazo.que.rfind(c.que, 0), 0u) << l.rechazo.que.substr(0, 200);
        EXPECT_LT(l.rechazo.que.size(), 200u);
    }
    // A file whose lines after the rows hold no text has no block: the indicators
    // come from the summary file, as for a rebuilt table. One that ends inside the
    // heading after its line of text was cut in the block: refused at the line
    // that is missing, also when the cut falls inside that line.
    for (std::size_t n : {0u, 1u, 2u, 3u, 5u}) {
        SCOPED_TRACE(n);
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(texto(Lineas(bloque.begin(), bloque.begin() + static_cast<long>(n))),
                                              true, 3, l));
        EXPECT_EQ(l.estado, n < 2 ? EstadoIndicadores::SinBloque : EstadoIndicadores::Ilegible);
        if (n >= 2) {
            EXPECT_EQ(l.rechazo.linea, primera + static_cast<long>(n));
            EXPECT_EQ(l.rechazo.que,
                      "el archivo termina dentro del encabezado del bloque de indicadores, que tiene 6 líneas");
        }
    }
    {
        std::string cortado = texto({""}) + "INDICADORES DE ";
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(cortado, true, 3, l));
        EXPECT_EQ(l.estado, EstadoIndicadores::Ilegible);
        EXPECT_EQ(l.rechazo.linea, primera + 2);
        // Blanks and TABs after the rows are no heading.
        ASSERT_TRUE(fLeerTablaResultadosBytes(texto({"", " \t ", "\t"}), true, 3, l));
        EXPECT_EQ(l.estado, EstadoIndicadores::SinBloque);
    }
    // Legitimate forms, each read to the indicators of the plain block: an empty
    // line or a single TAB leaves its element the empty values and the next line
    // belongs to the next element.
    LecturaTabla plano;
    ASSERT_TRUE(fLeerTablaResultadosBytes(texto(bloque), true, 3, plano));
    const Indicadores vacios = Indicadores::fVacios();
    struct Forma {
        const char* nombre;
        std::function<void(Lineas&)> cambio;
        std::function<void(Indicadores&)> esperado;
        bool lf = false;
    } formas[] = {
        {"línea vacía de una demanda", [](Lineas& l) { l[13] = ""; },
         [&](Indicadores& i) { i.usos[1] = vacios.usos[1]; }},
        {"línea de un TAB de una demanda", [](Lineas& l) { l[13] = "\t"; },
         [&](Indicadores& i) { i.usos[1] = vacios.usos[1]; }},
        {"línea vacía de una demanda y líneas vacías tras el bloque", [](Lineas& l) {
             l[13] = "";
             l.insert(l.end(), {"", ""});
         },
         [&](Indicadores& i) { i.usos[1] = vacios.usos[1]; }},
        {"línea vacía de la conducción", [](Lineas& l) { l[10] = ""; },
         [&](Indicadores& i) { i.conducciones[1][1] = vacios.conducciones[1][1]; }},
        {"línea de un TAB del embalse", [](Lineas& l) { l[7] = "\t"; }, [](Indicadores&) {}},
        {"líneas vacías tras el bloque", [](Lineas& l) { l.insert(l.end(), {"", "\t", "  "}); }, [](Indicadores&) {}},
        {"encabezado con campos de texto", [](Lineas& l) { l[2] = "Elemento\tTipo\tFallos\tGarant\xED" "a"; },
         [](Indicadores&) {}},
        {"cuentas escritas con decimales cero", [](Lineas& l) {
             l[10] = "Canal\tVmin\t2.0\t91.7";
             l[13].replace(l[13].find("\t3\t"), 3, "\t3.\t");
         },
         [](Indicadores&) {}},
        {"fin de línea LF", [](Lineas&) {}, [](Indicadores&) {}, true},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        Lineas b = bloque;
        f.cambio(b);
        std::string t = texto(b);
        if (f.lf) t.erase(std::remove(t.begin(), t.end(), '\r'), t.end());
        LecturaTabla l;
        ASSERT_TRUE(fLeerTablaResultadosBytes(t, true, 3, l));
        ASSERT_EQ(l.estado, EstadoIndicadores::Completo) << "línea " << l.rechazo.linea << ": " << l.rechazo.que;
        Indicadores esperado = plano.indicadores;
        f.esperado(esperado);
        EXPECT_EQ(l.indicadores.usos, esperado.usos);
        EXPECT_EQ(l.indicadores.conducciones, esperado.conducciones);
        EXPECT_EQ(l.tabla.valores, plano.tabla.valores);
    }
    // On a file, through the reader the loader calls: a block that stops between its
    // parts, before the demands, is refused with the file and the line; the
    // indicators of the run before are cleared, and they are not taken from the
    // summary file.
    auto b = bloque;
    b.resize(11);
    gIndicadoresDelResumen = 0;
    const std::string ruta = carpetaTexto() + "TodoPRN.wri";
    prueba::pEscribir(ruta, texto(b));
    gArchivosPrn[30] = ruta;
    gIndicadoresUsos.redim(2);
    gIndicadoresUsos[2].criterioUtah = "previo";
    TablaLeida t;
    bool rechazados = false;
    ASSERT_TRUE(pLeerTablaResultados(ruta, t, 3, &rechazados));
    EXPECT_TRUE(rechazados);
    EXPECT_EQ(gIndicadoresUsos, Indicadores::fVacios().usos);
    EXPECT_EQ(gIndicadoresDelResumen, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("\r" + ruta + "\rLínea " + std::to_string(primera + 11) +
                                                  ": el archivo termina antes de la cabecera de las demandas."),
              std::string::npos)
        << interaccion.mostrados[0].texto;
}

TEST_F(Lectores, TablaGeneralCortadaEnElEncabezadoDeLosIndicadores) {
    // The conduit's indicators of a run, then the all-results table of the next
    // run cut inside its block's heading: the message names the file and the line,
    // and the earlier indicators are not kept as this run's.
    const std::string ruta = carpetaTexto() + "TodoPRN.wri";
    std::string t = fTabla(24, 1, 0, "") + "\r\n";
    for (long p = 1; p <= 24; ++p) t += "     " + std::to_string(p) + "\t   1\t  1\t    1.500\r\n";
    prueba::pEscribir(ruta, t + "\r\nINDICADORES DE ");
    gArchivosPrn[30] = ruta;
    Indicadores previos = Indicadores::fVacios();
    previos.conducciones[1][1].fallos = 2;
    previos.conducciones[1][1].garantiaMens = 95.8;
    pPonerIndicadores(std::move(previos));
    gIndicadoresDelResumen = 0;
    TablaLeida tabla;
    bool rechazados = false;
    ASSERT_TRUE(pLeerTablaResultados(ruta, tabla, 3, &rechazados));
    EXPECT_TRUE(rechazados);
    EXPECT_EQ(gIndicadoresConducciones, Indicadores::fVacios().conducciones);
    EXPECT_EQ(gIndicadoresDelResumen, 0);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_NE(interaccion.mostrados[0].texto.find("\r" + ruta + "\rLínea 35: el archivo termina dentro del encabezado"),
              std::string::npos)
        << interaccion.mostrados[0].texto;
    // The same table without anything after its rows (a rebuilt one) reads in
    // silence, its indicators then taken from the summary file.
    prueba::pEscribir(ruta, t);
    interaccion.pLimpiar();
    ASSERT_TRUE(pLeerTablaResultados(ruta, tabla, 3, &rechazados));
    EXPECT_FALSE(rechazados);
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gIndicadoresDelResumen, -1);
}

TEST_F(Lectores, FilaDeNombresBorradaYNombresRepetidos) {
    // The names row deleted from a table as the writers lay it out (the empty
    // line under it then stands in its place): refused at that line, in the
    // all-results table and in the other tables of its layout, in either mode.
    for (const char* modo : {"Sim", "Opti"})
        for (const bool todo : {true, false}) {
            SCOPED_TRACE(std::string(modo) + (todo ? " TodoPRN.wri" : " otra tabla"));
            gModo = modo;
            Arreglo<std::string> n(11);
            for (long i = 1; i <= 11; ++i) n[i] = "c" + std::to_string(i);
            Matriz<double> v(11, 24);
            auto lineas = fPartirLineas(fTextoTablaResultados("t ", 59, 11, n, v));
            lineas.erase(lineas.begin() + 6);
            std::string texto;
            for (const auto& x : lineas) texto += x + "\r\n";
            LecturaTabla l;
            EXPECT_FALSE(fLeerTablaResultadosBytes(texto, todo, 3, l));
            EXPECT_EQ(l.rechazo.linea, 7);
            EXPECT_EQ(l.rechazo.que, "la línea está vacía y se espera la fila de nombres de las 11 columnas de la línea 5");
        }
    // Two columns of one name: the notice names the file, the names row's line and
    // both columns.
    gModo = "Sim";
    const std::string ruta = carpetaTexto() + "SalVEe.wri";
    Arreglo<std::string> n(3);
    n[1] = "Canal";
    n[2] = "Riego";
    n[3] = "Canal";
    Matriz<double> v(3, 24);
    prueba::pEscribir(ruta, fTextoTablaResultados("t ", 54, 3, n, v));
    TablaLeida tabla;
    ASSERT_TRUE(pLeerTablaResultados(ruta, tabla, 3));
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    const std::string& m = interaccion.mostrados[0].texto;
    EXPECT_EQ(m.rfind("El encabezado  'Canal' está repetido", 0), 0u) << m;
    EXPECT_TRUE(m.ends_with("problema.\r" + ruta + "\rLínea 7: las columnas 1 y 3 tienen ese nombre.")) << m;
}

// A simulation summary with the block of the demands.
std::string fResumen(const std::string& tomaFinal = "   - toma 3") {
    std::string s = "Informe\r\nMANDAS USO fuera del bloque\r\n*************\r\nMANDAS USO sin regla\r\n";
    s += " *************\r\n RESULTADOS DE LAS DEMANDAS USO CONSUNTIVO\r\n\r\n\r\n";
    auto demanda = [&](int tomas, const std::string& ultima, const std::string& tercera) {
        for (int k = 0; k < 10; ++k) s += "\r\n";
        for (int k = 1; k <= tomas; ++k) s += (k == tomas ? ultima : "   - toma") + "\r\n";
        s += "\r\n";
        s += "FALLOS:    3  GARANTIA: 95.0  VOLUMETRICA: 97.5  DEF. MENS.:     1.250  2 MES (   2.500)\r\n";
        s += "FALLOS:     1  GARANTIA:  50.0\r\n";
        s += tercera + "\r\n";
    };
    demanda(0, "", "UTAH   CUMPLE      1:   5.0% 2:  12.5% 10:  -9.0%");
    demanda(3, tomaFinal, "UTAH   NO: CUMPLE  1:****   2:  12.5% 10:  *****");
    return s;
}

TEST_F(Lectores, ResumenDeSimulacion) {
    Indicadores ind;
    long linea = 0;
    ASSERT_EQ(fLeerResumenBytes(fResumen(), ind, linea), LecturaResumen::Leido);
    const auto& a = ind.usos[1];
    EXPECT_EQ(a.fallosMens, 3);
    EXPECT_DOUBLE_EQ(a.garantiaMens, 95);
    EXPECT_DOUBLE_EQ(a.garantiaVol, 97.5);
    EXPECT_DOUBLE_EQ(a.defMax1Mes, 1.25);
    EXPECT_DOUBLE_EQ(a.defMax2Meses, 2.5);
    EXPECT_EQ(a.fallosAnu, 1);
    EXPECT_DOUBLE_EQ(a.garantiaAnu, 50);
    EXPECT_EQ(a.criterioUtah, "CUMPLE");
    EXPECT_DOUBLE_EQ(a.defMax1Anio, 5);
    EXPECT_DOUBLE_EQ(a.defMax2Anios, 12.5);
    EXPECT_DOUBLE_EQ(a.defMax10Anios, -9);
    const auto& b = ind.usos[2];
    EXPECT_EQ(b.criterioUtah, " CUMPLE  1:");  // a ":" in the ten characters: the eleven from p+10
    EXPECT_DOUBLE_EQ(b.defMax1Anio, 0);     // asterisks: not read
    EXPECT_DOUBLE_EQ(b.defMax10Anios, 0);
    EXPECT_EQ(ind.conducciones[1].ultimo(), 2);

    // The last intake line without "-", and no block at all.
    EXPECT_EQ(fLeerResumenBytes(fResumen("   toma 3"), ind, linea), LecturaResumen::Fallo);
    EXPECT_EQ(fLeerResumenBytes("*************\r\nMANDAS USO\r\n", ind, linea), LecturaResumen::SinBloque);
    gArchSalRes = (carpeta / "SalRES.wri").string();
    prueba::pEscribir(gArchSalRes, fResumen("   toma 3"));
    gIndicadoresUsos.redim(2);
    gIndicadoresUsos[1].fallosMens = 7;
    pLeerArchResumen();
    EXPECT_EQ(gExito, 0);
    EXPECT_EQ(gIndicadoresUsos[1].fallosMens, 7);
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto.rfind(fTexto(1601) + "\r" + fTexto(1602), 0), 0u);
}

// The line (from 1) where `trozo` starts in `texto`.
long fLineaDe(const std::string& texto, const std::string& trozo) {
    const std::size_t p = texto.find(trozo);
    return 1 + static_cast<long>(std::count(texto.begin(), texto.begin() + static_cast<long>(p), '\n'));
}

TEST_F(Lectores, ResumenConNumerosEnterosTrasSusEtiquetas) {
    // Each indicator is the whole number after its label, however wide.
    struct Caso {
        const char* nombre;
        std::string de, a;
        std::int16_t fallosMens;
        double garantiaMens, defMax2Meses;
    } casos[] = {
        {"como se escribe", "", "", 3, 95, 2.5},
        {"mas ancho que su columna", "FALLOS:    3  GARANTIA: 95.0", "FALLOS: 32767  GARANTIA: 99.125", 32767, 99.125,
         2.5},
        {"sin blancos", "FALLOS:    3  GARANTIA: 95.0", "FALLOS:3 GARANTIA:95.0", 3, 95, 2.5},
        {"dos meses ancho", "(   2.500)", "(1234567.125)", 3, 95, 1234567.125},
        // The next label may begin with a figure past a wide value's columns.
        {"déficit ancho", "DEF. MENS.:     1.250", "DEF. MENS.: 1234567.250", 3, 95, 2.5},
        {"por ciento tras un blanco", "1:   5.0%", "1:  5.0 %", 3, 95, 2.5},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = fResumen();
        if (!c.de.empty()) texto.replace(texto.find(c.de), c.de.size(), c.a);
        Indicadores ind;
        long linea = 0;
        std::string que;
        ASSERT_EQ(fLeerResumenBytes(texto, ind, linea, &que), LecturaResumen::Leido) << que;
        EXPECT_EQ(ind.usos[1].fallosMens, c.fallosMens);
        EXPECT_DOUBLE_EQ(ind.usos[1].garantiaMens, c.garantiaMens);
        EXPECT_DOUBLE_EQ(ind.usos[1].defMax2Meses, c.defMax2Meses);
        EXPECT_DOUBLE_EQ(ind.usos[1].garantiaVol, 97.5);
    }
}

TEST_F(Lectores, ResumenDanado) {
    // A number that does not fit or is not one, and a line more or less in a
    // demand's block: refused with the line and the reason.
    const std::string bueno = fResumen();
    const std::string mensual = "FALLOS:    3  GARANTIA: 95.0  VOLUMETRICA: 97.5";
    const std::string anual = "FALLOS:     1  GARANTIA:  50.0\r\n";
    struct Caso {
        const char* nombre;
        std::string de, a;
        std::string lineaDe;  // the text that starts the line at fault
        std::string que;
    } casos[] = {
        {"no cabe", "FALLOS:    3", "FALLOS:    32768", mensual.substr(0, 8),
         "el valor '32768' de 'FALLOS:' no es una cantidad de fallos (un número entero de 0 a 32767)"},
        {"negativo", "FALLOS:    3", "FALLOS:   -3", mensual.substr(0, 8),
         "el valor '-3' de 'FALLOS:' no es una cantidad de fallos"},
        {"muy negativo", "FALLOS:    3", "FALLOS: -2147483649", mensual.substr(0, 8),
         "el valor '-2147483649' de 'FALLOS:' no es una cantidad de fallos"},
        {"garantia de mas de 100", "VOLUMETRICA: 97.5", "VOLUMETRICA: 197.5", mensual.substr(0, 8),
         "el valor '197.5' de 'VOLUMETRICA:' no es una garantía (un porcentaje de 0 a 100)"},
        {"etiqueta danada", "DEF. MENS.:", "DEF. MENS,:", mensual.substr(0, 8), "falta 'DEF. MENS.:'"},
        {"etiqueta de 10 anios danada", "10:  -9.0%", "1O:  -9.0%", "UTAH   CUMPLE", "falta '10:'"},
        {"sin criterio de Utah", "UTAH   CUMPLE  ", "UTAH           ", "UTAH    ",
         "falta el resultado del criterio de Utah de la demanda 1"},
        {"linea en blanco", anual, "\r\n" + anual, "\r\n\r\nFALLOS:     1", "falta 'FALLOS:'"},
        {"no es un numero", "GARANTIA: 95.0", "GARANTIA: 9x.0", mensual.substr(0, 8),
         "el valor '9x.0' de 'GARANTIA:' no es un número"},
        {"sin numero", "GARANTIA:  50.0", "GARANTIA:      ", "FALLOS:     1", "falta el número de 'GARANTIA:'"},
        {"fallos con decimales", "FALLOS:    3", "FALLOS:    3.5", mensual.substr(0, 8),
         "el valor '3.5' de 'FALLOS:' no es una cantidad de fallos"},
        // A stray figure in a value's columns: which is the value cannot be told.
        {"cifra de más", "GARANTIA:  50.0", "GARANTIA: 0 50.0", "FALLOS:     1",
         "el campo de 'GARANTIA:' tiene más de un número"},
        {"cifra de más en un déficit", "2:  12.5%", "2: 0 12.5%", "UTAH   CUMPLE",
         "el campo de '2:' tiene más de un número"},
        {"cifra de más en dos meses", "(   2.500)", "( 9 2.500)", mensual.substr(0, 8),
         "el campo de '2 MES' tiene más de un número"},
        {"linea repetida", anual, anual + anual, "UTAH   CUMPLE", "falta 'UTAH'"},
        {"linea borrada", anual, "", "UTAH   CUMPLE", "falta 'FALLOS:'"},
        // A damaged value of any length is quoted by its start.
        {"valor de 300000 cifras", "GARANTIA: 95.0", "GARANTIA: " + std::string(300000, '9'), mensual.substr(0, 8),
         "el valor '" + std::string(40, '9') + "...' de 'GARANTIA:' no es "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::string texto = bueno;
        texto.replace(texto.find(c.de), c.de.size(), c.a);
        Indicadores ind;
        ind.usos.redim(2);
        ind.usos[1].fallosMens = 7;
        long linea = 0;
        std::string que;
        ASSERT_EQ(fLeerResumenBytes(texto, ind, linea, &que), LecturaResumen::Fallo);
        const std::string nombre = c.nombre;
        EXPECT_EQ(linea, fLineaDe(texto, c.lineaDe) - (nombre == "linea repetida" ? 1 : 0) +
                             (nombre == "linea en blanco" ? 1 : 0));
        EXPECT_EQ(que.rfind(c.que, 0), 0u) << que.substr(0, 200);
        EXPECT_LT(que.size(), 200u);
        EXPECT_EQ(ind.usos[1].fallosMens, 7);
    }
    // The refusals name the file: text 1635 with the path, and 1601 with path, line and reason.
    gArchSalRes = (carpeta / "SalRES.wri").string();
    struct Mensaje {
        std::string texto, esperado;
    } mensajes[] = {
        {"*************\r\nnada\r\n", fTexto(1635) + gArchSalRes + "\r" + fTexto(1602)},
        {bueno.substr(0, bueno.find("FALLOS:     1")), fTexto(1601) + "\r" + fTexto(1602) + "\r" + gArchSalRes +
                                                          "\rLínea " + std::to_string(fLineaDe(bueno, "FALLOS:     1")) +
                                                          ": el archivo termina antes de los indicadores de la demanda 1."},
    };
    for (const auto& m : mensajes) {
        prueba::pEscribir(gArchSalRes, m.texto);
        interaccion.pLimpiar();
        pLeerArchResumen();
        EXPECT_EQ(gExito, 0);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_EQ(interaccion.mostrados[0].texto, m.esperado);
    }
}

TEST_F(Lectores, ResumenDeOptimizacion) {
    gModo = "Opti";
    gNumUsos = 1;
    std::string s = " *************\r\n DEMANDAS\r\n\r\n\r\n\r\n\r\n";
    s += "   3 FALLOS GAR.MENS.:  95.0 GAR.VOLUM.:  97.5 MAX.DEFIC.MENS.:  1.25 MAX.DEF.2 MES.CONS:  2.50\r\n";
    s += "   2 FALLOS) anual    50.0  UTAH   CUMPLE    10.0 POR 1  12.5 POR 2  -9.0 POR 10 \r\n";
    s += "     2 DE MAG. 1    1 DE MAG. 2\r\n";
    Indicadores ind;
    long linea = 0;
    ASSERT_EQ(fLeerResumenBytes(s, ind, linea), LecturaResumen::Leido);
    const auto& u = ind.usos[1];
    EXPECT_EQ(u.fallosMens, 3);
    EXPECT_DOUBLE_EQ(u.garantiaMens, 95);
    EXPECT_DOUBLE_EQ(u.defMax2Meses, 2.5);
    EXPECT_EQ(u.fallosAnu, 2);
    EXPECT_DOUBLE_EQ(u.garantiaAnu, 50);
    EXPECT_DOUBLE_EQ(u.defMax1Anio, 10);
    EXPECT_DOUBLE_EQ(u.defMax2Anios, 12.5);
    EXPECT_DOUBLE_EQ(u.defMax10Anios, -9);
    EXPECT_EQ(u.textoFallos, " 2;1;0;0");

    // Counts wider than four characters are read whole; one that is not a number is refused.
    std::string ancho = s;
    ancho.replace(ancho.find("   3 FALLOS"), 11, "12345 FALLOS");
    ancho.replace(ancho.find("     2 DE MAG."), 14, "  1234 DE MAG.");
    ASSERT_EQ(fLeerResumenBytes(ancho, ind, linea), LecturaResumen::Leido);
    EXPECT_EQ(ind.usos[1].fallosMens, 12345);
    EXPECT_EQ(ind.usos[1].textoFallos, " 1234;1;0;0");
    std::string malo = s;
    malo.replace(malo.find("  12.5 POR 2"), 12, "  1x.5 POR 2");
    std::string que;
    ASSERT_EQ(fLeerResumenBytes(malo, ind, linea, &que), LecturaResumen::Fallo);
    EXPECT_EQ(linea, 8);
    EXPECT_EQ(que, "el valor '1x.5' de ' POR 2 ' no es un número");
}

TEST_F(Lectores, ResumenDeOptimizacionDanado) {
    // The block of one demand as the optimisation stand-in writes it, each line
    // damaged: refused with its line and reason, the indicators as they were.
    gModo = "Opti";
    gNumUsos = 1;
    const std::vector<std::string> bueno = {
        "  RESUMEN DE RESULTADOS DE LA OPTIMIZACION (sustituto)", "  Caso: X", "", " " + std::string(50, '*'),
        " INDICADORES DE LAS DEMANDAS", " Demanda 1: Riego", "", "", "",
        "   3 FALLOS  GAR.MENS.:  95.0  GAR.VOLUM.:  97.5  MAX.DEFIC.MENS.:    1.2  MAX.DEF.2 MES.CONS:    2.5",
        " (  1 FALLOS) GARANTIA anual:    50.0  UTAH  CUMPLE        10 POR 1 AÑO;   12 POR 2 AÑOS;  -9.0 POR 10 AÑOS",
        "    2 DE MAG. >10%    1 DE MAG. >25%    0 DE MAG. >50%    0 DE MAG. >75%"};
    auto texto = [](const std::vector<std::string>& l) {
        std::string t;
        for (const auto& x : l) t += x + "\r\n";
        return t;
    };
    {
        Indicadores ind;
        long linea = 0;
        std::string que;
        ASSERT_EQ(fLeerResumenBytes(texto(bueno), ind, linea, &que), LecturaResumen::Leido) << que;
        EXPECT_EQ(ind.usos[1].criterioUtah, "CUMPLE");
        EXPECT_DOUBLE_EQ(ind.usos[1].defMax10Anios, -9);
        EXPECT_EQ(ind.usos[1].textoFallos, " 2;1;0;0");
    }
    using Lineas = std::vector<std::string>;
    auto cambiar = [](const std::string& de, const std::string& a) {
        return [de, a](Lineas& l) {
            for (auto& x : l)
                if (const auto p = x.find(de); p != std::string::npos) {
                    x.replace(p, de.size(), a);
                    return;
                }
        };
    };
    struct Caso {
        const char* nombre;
        std::function<void(Lineas&)> cambio;
        long linea;
        std::string que;
    } casos[] = {
        {"POR x AÑOS", cambiar(" POR 10 ", " POR x0 "), 11, "falta ' POR 10 ' en la línea de la demanda 1"},
        {"POR 1 dañado", cambiar(" POR 1 ", " POR l "), 11, "falta ' POR 1 '"},
        {"UTAH dañado", cambiar(" UTAH", " UTAX"), 11, "falta 'UTAH'"},
        {"criterio vacío", cambiar("UTAH  CUMPLE    ", "UTAH            "), 11,
         "falta el resultado del criterio de Utah de la demanda 1"},
        {"fallos negativos", cambiar("   3 FALLOS", "  -3 FALLOS"), 10,
         "el valor '-3' de 'FALLOS' no es una cantidad de fallos (un número entero de 0 a 32767)"},
        {"fallos anuales negativos", cambiar("(  1 FALLOS)", "( -1 FALLOS)"), 11,
         "el valor '-1' de 'FALLOS)' no es una cantidad de fallos"},
        {"magnitud negativa", cambiar("    1 DE MAG.", "   -1 DE MAG."), 12,
         "el valor '-1' de 'DE MAG.' no es una cantidad de fallos"},
        {"garantía de más de 100", cambiar("anual:    50.0", "anual:   150.0"), 11,
         "el valor '150.0' de 'anual' no es una garantía"},
        {"cifra de más en la garantía anual", cambiar("anual:    50.0", "anual:  0 50.0"), 11,
         "el campo de 'anual' tiene más de un número"},
        {"cifra de más en los fallos anuales", cambiar("(  1 FALLOS)", "( 9 1 FALLOS)"), 11,
         "el campo de 'FALLOS)' tiene más de un número"},
        {"cifra de más en una magnitud", cambiar("    1 DE MAG.", "  7 1 DE MAG."), 12,
         "el campo de 'DE MAG.' tiene más de un número"},
        {"letras en un número", cambiar("GAR.MENS.:  95.0", "GAR.MENS.:  9x.0"), 10,
         "el valor '9x.0' de 'GAR.MENS.:' no es un número"},
        {"línea en blanco", [](Lineas& l) { l.insert(l.begin() + 10, ""); }, 11, "falta 'FALLOS)'"},
        {"línea borrada", [](Lineas& l) { l.erase(l.begin() + 10); }, 11, "falta 'FALLOS)'"},
        {"línea repetida", [](Lineas& l) { l.insert(l.begin() + 9, l[9]); }, 11, "falta 'FALLOS)'"},
        {"líneas cambiadas", [](Lineas& l) { std::swap(l[9], l[10]); }, 10, "falta 'GAR.MENS.:'"},
        {"línea cortada", [](Lineas& l) { l[10] = l[10].substr(0, 50); }, 11, "falta ' POR 1 '"},
        {"magnitudes en blanco", [](Lineas& l) { l[11] = "  "; }, 12,
         "la línea de los fallos por magnitud de la demanda 1 está vacía"},
        {"cortado", [](Lineas& l) { l.resize(11); }, 12, "el archivo termina antes de los indicadores de la demanda 1"},
        {"valor de 300000 cifras", cambiar("GAR.VOLUM.:  97.5", "GAR.VOLUM.:  " + std::string(300000, '7')), 10,
         "el valor '" + std::string(40, '7') + "...' de 'GAR.VOLUM.:' no es "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Lineas l = bueno;
        c.cambio(l);
        Indicadores ind;
        ind.usos.redim(1);
        ind.usos[1].fallosMens = 7;
        long linea = 0;
        std::string que;
        ASSERT_EQ(fLeerResumenBytes(texto(l), ind, linea, &que), LecturaResumen::Fallo);
        EXPECT_EQ(linea, c.linea);
        EXPECT_EQ(que.rfind(c.que, 0), 0u) << que.substr(0, 200);
        EXPECT_LT(que.size(), 200u);
        EXPECT_EQ(ind.usos[1].fallosMens, 7);
    }
}

TEST_F(Lectores, CamposDeRiesgo) {
    // Blanks separate the fields; a TAB is no separator, so a line written with one
    // gives a field that is no number (NaN here), which the readers refuse; a TAB at a
    // field's edge is passed over as a blank.
    const double no = std::nan("");
    struct Caso {
        std::string linea;
        std::int16_t cuenta;
        std::string sinBlancos;
        std::vector<double> valores;
    } casos[] = {
        {"  10   20  35 ", 3, "10   20  35 ", {10, 20, 35}},
        {"  10   20  35 ", 2, "10   20  35 ", {10, 20}},
        {" 10\t20 35", 2, "10\t20 35", {no, 35}},
        {"\t10 20", 2, "\t10 20", {10, 20}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linea);
        std::string linea = c.linea;
        Arreglo<std::string> campos;
        pSepararCamposRiesgo(linea, c.cuenta, campos);
        EXPECT_EQ(linea, c.sinBlancos);
        for (std::size_t k = 0; k < c.valores.size(); ++k) {
            const std::string& campo = campos[static_cast<long>(k) + 1];
            double v = 0;
            if (std::isnan(c.valores[k])) {
                EXPECT_FALSE(fNumeroCampo(campo, v)) << campo;
            } else {
                ASSERT_TRUE(fNumeroCampo(campo, v)) << campo;
                EXPECT_EQ(v, c.valores[k]);
            }
        }
    }
}

TEST_F(Lectores, DatosDeRiesgoLeidosComoSeEscribieron) {
    for (std::int16_t grupos : {0, 2}) {
        SCOPED_TRACE(grupos);
        gArchFisico = carpetaTexto() + "Caso.rhs";
        gArchRiesgo = carpetaTexto() + "Caso.rsk";
        gArchVolIniEmb = carpetaTexto() + "VolIniEmb.rsk";
        gMesIniRiesgo = 10, gAnioIniRiesgo = 1990, gMesFinRiesgo = 9, gAnioFinRiesgo = 1999, gNumSeriesRiesgo = 50;
        gNumGruposIsoRiesgo = grupos;
        pDimensionarRiesgo();
        for (long g = 1; g <= grupos; ++g) gGruposIso[g] = static_cast<std::int16_t>(g + 1), gCoefRestGruposIso[g] = 0.5;
        gNumIntervalosEmb[1] = 3;
        gIntervalosEmb(1, 1) = 10, gIntervalosEmb(1, 2) = 50, gIntervalosEmb(1, 3) = 100;
        for (long j = 1; j <= 9; ++j) gNivelesRiesgoEmb(1, j) = static_cast<std::int16_t>(j * 10);
        gCoefRestUso[2] = 0.25;
        for (long j = 1; j <= 4; ++j) gVolNivelesUso(2, j) = static_cast<std::int16_t>(j * 20), gProbNivelesUso(2, j) = 90;
        gUsos[2].tomas[3].coefRestriccion = 0.75;
        gVolIniRiesgo[1] = 42.5;
        std::string separador = " ";
        ASSERT_TRUE(pCrearArchRiesgo(separador));
        auto antes = gTablasCompaneros;
        pDimensionarRiesgo();
        gNumIntervalosEmb[1] = 0;
        gVolIniRiesgo[1] = 0;
        gUsos[2].tomas[3].coefRestriccion = 0;
        ASSERT_TRUE(pLeerDatosRiesgo());
        EXPECT_EQ(gNumGruposIsoRiesgo, grupos);
        EXPECT_EQ(gNumIntervalosEmb, antes.gNumIntervalosEmb);
        EXPECT_EQ(gIntervalosEmb, antes.gIntervalosEmb);
        EXPECT_EQ(gNivelesRiesgoEmb, antes.gNivelesRiesgoEmb);
        EXPECT_EQ(gVolNivelesUso, antes.gVolNivelesUso);
        EXPECT_EQ(gProbNivelesUso, antes.gProbNivelesUso);
        EXPECT_EQ(gCoefRestUso, antes.gCoefRestUso);
        EXPECT_DOUBLE_EQ(gUsos[2].tomas[3].coefRestriccion, 0.75);
        EXPECT_DOUBLE_EQ(gVolIniRiesgo[1], 42.5);
        EXPECT_EQ(gNumSeriesRiesgo, 50);
        // A file cut short is refused and the data read before stay.
        std::string bytes;
        ASSERT_TRUE(fLeerBytes(gArchRiesgo, bytes));
        ASSERT_TRUE(fEscribirBytes(gArchRiesgo, bytes.substr(0, bytes.size() / 2)));
        interaccion.pLimpiar();
        EXPECT_FALSE(pLeerDatosRiesgo());
        EXPECT_EQ(gIntervalosEmb, antes.gIntervalosEmb);
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        EXPECT_NE(interaccion.mostrados[0].texto.find("Línea"), std::string::npos);
    }
}

// Two intakes of a demand named alike but for letter case ("Toma", "toma"): a line
// goes to the intake of its exact name before one that matches it letter case aside,
// in its own place or not, so a file listing them in the other order does not trade
// their coefficients.
TEST_F(Lectores, TomasQueDifierenEnMayusculas) {
    gArchFisico = carpetaTexto() + "Caso.rhs";
    gArchRiesgo = carpetaTexto() + "Caso.rsk";
    gArchVolIniEmb = carpetaTexto() + "VolIniEmb.rsk";
    gAnioIniRiesgo = gAnioFinRiesgo = 1990, gNumSeriesRiesgo = 5;
    pDimensionarRiesgo();
    gUsos[2].tomas[1].nombre = "Toma";
    gUsos[2].tomas[2].nombre = "toma";
    std::string separador = " ";
    ASSERT_TRUE(pCrearArchRiesgo(separador));
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(gArchRiesgo, bytes));
    const auto lineas = fPartirLineas(bytes);
    const auto donde = std::find(lineas.begin(), lineas.end(), "'Toma'");
    ASSERT_NE(donde, lineas.end());
    const auto i = static_cast<std::size_t>(donde - lineas.begin());
    ASSERT_EQ(lineas[i + 2], "'toma'");
    // The two name lines, with 0.9 on the first and 0.3 on the second, and the
    // coefficients "Toma" and "toma" then have.
    const struct {
        const char* primera;
        const char* segunda;
        double mayuscula, minuscula;
    } casos[] = {
        {"'toma'", "'Toma'", 0.3, 0.9}, {"'Toma'", "'toma'", 0.9, 0.3}, {"'TOMA'", "'Toma'", 0.3, 0.9},
        {"'toma'", "'TOMA'", 0.3, 0.9}, {"'TOMA'", "'TOMA'", 0.9, 0.3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.primera) + " " + c.segunda);
        auto l = lineas;
        l[i] = c.primera;
        l[i + 1] = " .9 ";
        l[i + 2] = c.segunda;
        l[i + 3] = " .3 ";
        std::string texto;
        for (const auto& x : l) texto += x + "\r\n";
        ASSERT_TRUE(fEscribirBytes(gArchRiesgo, texto));
        ASSERT_TRUE(pLeerDatosRiesgo());
        EXPECT_DOUBLE_EQ(gUsos[2].tomas[1].coefRestriccion, c.mayuscula);
        EXPECT_DOUBLE_EQ(gUsos[2].tomas[2].coefRestriccion, c.minuscula);
    }
}

// The plants' coefficient is a whole number: a fraction in the file (as older files
// hold it) goes to the nearest, a half to the even neighbour.
TEST_F(Lectores, CoeficienteDeCentralesEntero) {
    gArchFisico = carpetaTexto() + "Caso.rhs";
    gArchRiesgo = carpetaTexto() + "Caso.rsk";
    gArchVolIniEmb = carpetaTexto() + "VolIniEmb.rsk";
    gAnioIniRiesgo = gAnioFinRiesgo = 1990, gNumSeriesRiesgo = 5;
    pDimensionarRiesgo();
    std::string separador = " ";
    ASSERT_TRUE(pCrearArchRiesgo(separador));
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(gArchRiesgo, bytes));
    auto lineas = fPartirLineas(bytes);
    ASSERT_GE(lineas.size(), 7u);
    EXPECT_EQ(lineas[6], " 0 ");
    const std::vector<std::pair<const char*, std::int16_t>> casos{
        {" .49 ", 0}, {" .5 ", 0}, {" .75 ", 1}, {" 1.5 ", 2}, {" 2.5 ", 2}, {" 1 ", 1}, {"-.5", 0}, {" 3.5", 4},
    };
    for (const auto& [campo, esperado] : casos) {
        SCOPED_TRACE(campo);
        lineas[6] = campo;
        std::string texto;
        for (const auto& l : lineas) texto += l + "\r\n";
        ASSERT_TRUE(fEscribirBytes(gArchRiesgo, texto));
        gCoefRestCentrales = 9;
        ASSERT_TRUE(pLeerDatosRiesgo());
        EXPECT_EQ(gCoefRestCentrales, esperado);
    }
    // Written back as the whole number.
    ASSERT_TRUE(pCrearArchRiesgo(separador));
    ASSERT_TRUE(fLeerBytes(gArchRiesgo, bytes));
    EXPECT_EQ(fPartirLineas(bytes)[6], " 4 ");
}

// The whole numbers of the risk data file (months, years, counts, group numbers,
// intervals and levels) read in any form of a whole number; a fraction is refused
// with the file and the line, never rounded to a neighbour.
TEST_F(Lectores, EnterosDeLosDatosDeRiesgo) {
    gArchFisico = carpetaTexto() + "Caso.rhs";
    gArchRiesgo = carpetaTexto() + "Caso.rsk";
    gArchVolIniEmb = carpetaTexto() + "VolIniEmb.rsk";
    gMesIniRiesgo = 10, gAnioIniRiesgo = 1990, gMesFinRiesgo = 9, gAnioFinRiesgo = 1999, gNumSeriesRiesgo = 50;
    gNumGruposIsoRiesgo = 2;
    pDimensionarRiesgo();
    gGruposIso[1] = 2, gGruposIso[2] = 3;
    gNumIntervalosEmb[1] = 3;
    gIntervalosEmb(1, 1) = 10, gIntervalosEmb(1, 2) = 50, gIntervalosEmb(1, 3) = 100;
    for (long j = 1; j <= 9; ++j) gNivelesRiesgoEmb(1, j) = static_cast<std::int16_t>(j * 10);
    std::string separador = " ";
    ASSERT_TRUE(pCrearArchRiesgo(separador));
    const auto escritos = gTablasCompaneros;
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(gArchRiesgo, bytes));
    const auto lineas = fPartirLineas(bytes);
    // Lines (0-based): 2 the dates and series, 3 the group count, 4 the groups, 8 the
    // first reservoir's interval count, 9 its intervals, 10 its levels.
    ASSERT_EQ(lineas[2], "10 1990 9 1999 50");
    ASSERT_EQ(lineas[9], "10 50 100 ");
    auto con = [&](std::vector<std::pair<std::size_t, std::string>> cambios) {
        auto l = lineas;
        for (const auto& [i, t] : cambios) l.at(i) = t;
        std::string texto;
        for (const auto& x : l) texto += x + "\r\n";
        return texto;
    };
    const struct {
        const char* nombre;
        std::string texto;
    } formas[] = {
        {"con punto, ceros delante y signo más",
         con({{2, "10.0 +1990 09 1999. 5e1"}, {3, " 02. "}, {4, "+2 3.0 "}, {8, " 3.0 "}, {9, "010 +50 100.00 "},
              {10, "10 20 30 40 50 60 70 80 9E1"}})},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.nombre);
        ASSERT_TRUE(fEscribirBytes(gArchRiesgo, f.texto));
        pDimensionarRiesgo();
        gNumIntervalosEmb[1] = 0;
        interaccion.pLimpiar();
        ASSERT_TRUE(pLeerDatosRiesgo());
        EXPECT_TRUE(interaccion.mostrados.empty());
        EXPECT_EQ(gMesIniRiesgo, 10);
        EXPECT_EQ(gAnioFinRiesgo, 1999);
        EXPECT_EQ(gNumSeriesRiesgo, 50);
        EXPECT_EQ(gGruposIso[1], 2);
        EXPECT_EQ(gGruposIso[2], 3);
        EXPECT_EQ(gIntervalosEmb, escritos.gIntervalosEmb);
        EXPECT_EQ(gNivelesRiesgoEmb, escritos.gNivelesRiesgoEmb);
    }
    const struct {
        const char* nombre;
        std::string texto;
        long linea;
        const char* campo;
    } danios[] = {
        {"mes con fracción", con({{2, "10.5 1990 9 1999 50"}}), 3, "10.5"},
        {"cantidad de series con fracción", con({{2, "10 1990 9 1999 50.5"}}), 3, "50.5"},
        {"cantidad de grupos con fracción", con({{3, " 1.5 "}}), 4, "1.5"},
        {"número de grupo con fracción", con({{4, "2 3.5 "}}), 5, "3.5"},
        {"cantidad de intervalos con fracción", con({{8, " 2.5 "}}), 9, "2.5"},
        {"límite de intervalo con fracción", con({{9, "10 50.5 100 "}}), 10, "50.5"},
        {"nivel con fracción", con({{10, "10 20 30 40 50 60 70 80 90.5"}}), 11, "90.5"},
    };
    for (const auto& d : danios) {
        SCOPED_TRACE(d.nombre);
        ASSERT_TRUE(fEscribirBytes(gArchRiesgo, d.texto));
        interaccion.pLimpiar();
        EXPECT_FALSE(pLeerDatosRiesgo());
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& m = interaccion.mostrados[0].texto;
        EXPECT_NE(m.find(gArchRiesgo + "\rLínea " + std::to_string(d.linea) +
                         ": se esperaba un número entero en lugar de \"" + d.campo + "\"."),
                  std::string::npos)
            << m;
    }
}

// A number split by a blank, or one more on its line, and values on a line whose
// count is 0, are refused with the file and the line: read as the first part, the
// next save wrote the damage. What the program writes reads back.
TEST_F(Lectores, DatosDeRiesgoConUnNumeroPartido) {
    gArchFisico = carpetaTexto() + "Caso.rhs";
    gArchRiesgo = carpetaTexto() + "Caso.rsk";
    gArchVolIniEmb = carpetaTexto() + "VolIniEmb.rsk";
    gMesIniRiesgo = 10, gAnioIniRiesgo = 1990, gMesFinRiesgo = 9, gAnioFinRiesgo = 1999, gNumSeriesRiesgo = 20;
    gNumGruposIsoRiesgo = 0;
    pDimensionarRiesgo();
    gNumIntervalosEmb[1] = 3;
    gIntervalosEmb(1, 1) = 10, gIntervalosEmb(1, 2) = 50, gIntervalosEmb(1, 3) = 100;
    for (long j = 1; j <= 9; ++j) gNivelesRiesgoEmb(1, j) = static_cast<std::int16_t>(j * 10);
    gCoefRestUso[1] = 0.25;
    gVolIniRiesgo[1] = 42.5;
    std::string separador = " ";
    ASSERT_TRUE(pCrearArchRiesgo(separador));
    const auto escritos = gTablasCompaneros;
    std::string riesgo, volIni;
    ASSERT_TRUE(fLeerBytes(gArchRiesgo, riesgo));
    ASSERT_TRUE(fLeerBytes(gArchVolIniEmb, volIni));
    const auto lineas = fPartirLineas(riesgo), lineasVol = fPartirLineas(volIni);
    // Lines (0-based): 2 the dates and series, 4 and 5 the groups (none), 8 the first
    // reservoir's interval count, 9 its intervals, 12 the first demand's coefficient.
    ASSERT_EQ(lineas[2], "10 1990 9 1999 20");
    ASSERT_EQ(lineas[4], "");
    ASSERT_EQ(lineas[8], " 3 ");
    ASSERT_EQ(lineas[12], " .25 ");
    ASSERT_EQ(lineasVol[1], " 42.5 ");
    auto con = [](std::vector<std::string> l, std::size_t i, const std::string& t) {
        l.at(i) = t;
        std::string texto;
        for (const auto& x : l) texto += x + "\r\n";
        return texto;
    };
    // Forms that read: blanks around, a TAB at a field's edge.
    for (const auto& [i, t] : std::vector<std::pair<std::size_t, std::string>>{
             {2, " 10  1990 9 1999   20  "}, {4, "   "}, {12, ".25"}, {12, "\t0.25\t"}}) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(fEscribirBytes(gArchRiesgo, con(lineas, i, t)));
        interaccion.pLimpiar();
        ASSERT_TRUE(pLeerDatosRiesgo());
        EXPECT_TRUE(interaccion.mostrados.empty());
        EXPECT_EQ(gNumSeriesRiesgo, 20);
        EXPECT_DOUBLE_EQ(gCoefRestUso[1], 0.25);
    }
    const struct {
        const char* nombre;
        bool enVolIni;
        std::size_t i;
        const char* texto;
        const char* que;
    } danios[] = {
        {"coeficiente partido", false, 12, " .2 5 ", "el valor 1 de las demandas tiene más de un número (\".2 5\")"},
        {"coeficiente con un número más", false, 12, "0.7 5", "el valor 1 de las demandas tiene más de un número (\"0.7 5\")"},
        // Of a line of several numbers, which one is split the line cannot tell: the
        // line is shown whole, never its last value as the split one.
        {"cantidad de series partida", false, 2, "10 1990 9 1999 2 0",
         "se esperaban 5 números para las fechas y la línea tiene 6 (\"10 1990 9 1999 2 0\")"},
        {"año partido", false, 2, "10 19 90 9 1999 20",
         "se esperaban 5 números para las fechas y la línea tiene 6 (\"10 19 90 9 1999 20\")"},
        {"intervalo partido", false, 9, "10 5 0 100 ",
         "se esperaban 3 números para los intervalos y la línea tiene 4 (\"10 5 0 100\")"},
        {"nivel de más", false, 10, "10 20 30 40 50 60 70 80 90 95",
         "se esperaban 9 números para los niveles de riesgo y la línea tiene 10 (\"10 20 30 40 50 60 70 80 90 95\")"},
        {"texto tras un número", false, 12, " .25 x", "el valor 1 de las demandas no es un número"},
        {"intervalos con la cantidad 0", false, 8, " 0 ",
         "se esperaba una línea vacía para los intervalos, cuya cantidad es 0, en lugar de \"10 50 100\""},
        {"volumen inicial partido", true, 1, "42 .5", "el valor 1 de los embalses tiene más de un número (\"42 .5\")"},
    };
    for (const auto& d : danios) {
        SCOPED_TRACE(d.nombre);
        ASSERT_TRUE(fEscribirBytes(gArchRiesgo, d.enVolIni ? riesgo : con(lineas, d.i, d.texto)));
        ASSERT_TRUE(fEscribirBytes(gArchVolIniEmb, d.enVolIni ? con(lineasVol, d.i, d.texto) : volIni));
        // What the count of 0 leaves: the interval line is the one after it.
        const long linea = static_cast<long>(d.i) + (std::string(d.nombre) == "intervalos con la cantidad 0" ? 2 : 1);
        gCoefRestUso[1] = 9;
        gVolIniRiesgo[1] = 9;
        interaccion.pLimpiar();
        EXPECT_FALSE(pLeerDatosRiesgo());
        ASSERT_EQ(interaccion.mostrados.size(), 1u);
        const std::string& m = interaccion.mostrados[0].texto;
        const std::string& ruta = d.enVolIni ? gArchVolIniEmb : gArchRiesgo;
        EXPECT_NE(m.find(ruta + "\rLínea " + std::to_string(linea) + ": " + d.que + "."), std::string::npos) << m;
        EXPECT_DOUBLE_EQ(gCoefRestUso[1], 9);
        EXPECT_DOUBLE_EQ(gVolIniRiesgo[1], 9);
    }
    ASSERT_TRUE(fEscribirBytes(gArchRiesgo, riesgo));
    ASSERT_TRUE(fEscribirBytes(gArchVolIniEmb, volIni));
    ASSERT_TRUE(pLeerDatosRiesgo());
    EXPECT_EQ(gIntervalosEmb, escritos.gIntervalosEmb);
    EXPECT_DOUBLE_EQ(gVolIniRiesgo[1], 42.5);
}

TEST_F(Lectores, TablasDeResultadosDeRiesgo) {
    gNumEmbalses = 2;
    gNumIntervalosEmb.redim(2);
    gNumIntervalosEmb[1] = 3;
    gNumIntervalosEmb[2] = 2;
    auto tabla = [](long pasos, const std::vector<long>& filas) {
        std::string s = "riesgo\r\n 1 2 " + std::to_string(pasos) + " 4 5\r\n";
        double v = 0;
        for (long r : filas) {
            s += "elemento\r\n\r\n";
            for (long t = 1; t <= pasos; ++t) {
                for (long k = 1; k <= r; ++k) s += " " + std::to_string(++v);
                s += "\r\n";
            }
        }
        return s;
    };
    Matriz<double> m;
    std::int16_t pasos = 0, filas = 0;
    RechazoLectura r;
    ASSERT_TRUE(fLeerTablaRiesgoBytes(tabla(2, {3, 2}), 4, m, pasos, filas, r)) << r.que;
    EXPECT_EQ(filas, 5);
    EXPECT_EQ(pasos, 2);
    EXPECT_DOUBLE_EQ(m(4, 1), 7);  // the second reservoir's rows follow the first's three
    // Another table with its own step count; two demands of four rows.
    ASSERT_TRUE(fLeerTablaRiesgoBytes(tabla(3, {4, 4}), 2, m, pasos, filas, r)) << r.que;
    EXPECT_EQ(filas, 8);
    EXPECT_EQ(pasos, 3);
    // Shorter than the elements need, and over 20 intervals.
    EXPECT_FALSE(fLeerTablaRiesgoBytes(tabla(3, {4}), 2, m, pasos, filas, r));
    EXPECT_GT(r.linea, 0);
    gNumIntervalosEmb[2] = 21;
    EXPECT_FALSE(fLeerTablaRiesgoBytes(tabla(2, {3, 21}), 4, m, pasos, filas, r));
    EXPECT_EQ(pasos, 3);

    // The step count of the header: a whole number in any form; a fraction is not
    // rounded to a neighbour, and a count beyond 16 bits is none.
    gNumIntervalosEmb[2] = 2;
    auto conPasos = [&](const std::string& cuenta) {
        std::string t = tabla(2, {3, 2});
        t.replace(t.find(" 2 4 5"), 3, " " + cuenta + " ");
        return t;
    };
    for (const char* cuenta : {"2.0", "+2", "02", "2E0"}) {
        pasos = 0;
        EXPECT_TRUE(fLeerTablaRiesgoBytes(conPasos(cuenta), 4, m, pasos, filas, r)) << cuenta << r.que;
        EXPECT_EQ(pasos, 2) << cuenta;
    }
    const struct {
        const char* cuenta;
        const char* que;
    } malos[] = {
        {"2.4", "se esperaba un número entero en lugar de \"2.4\""},
        {"1.6", "se esperaba un número entero en lugar de \"1.6\""},
        {"0", "la cantidad de pasos no es válida"},
        {"32768", "la cantidad de pasos no es válida"},
        {"9223372036854775807", "la cantidad de pasos no es válida"},
    };
    for (const auto& c : malos) {
        pasos = 9;
        EXPECT_FALSE(fLeerTablaRiesgoBytes(conPasos(c.cuenta), 4, m, pasos, filas, r)) << c.cuenta;
        EXPECT_EQ(r.linea, 2) << c.cuenta;
        EXPECT_EQ(r.que, c.que) << c.cuenta;
        EXPECT_EQ(pasos, 9) << c.cuenta;
    }

    // A step count split by a blank ("4 8" for 48) makes a sixth number: refused,
    // not read as 4 steps from the wrong lines; so is a value split in a row.
    pasos = 9;
    EXPECT_FALSE(fLeerTablaRiesgoBytes(conPasos("1 2"), 4, m, pasos, filas, r));
    EXPECT_EQ(r.linea, 2);
    // Which value is split the line cannot tell: it is shown whole, not its last value.
    EXPECT_EQ(r.que, "se esperaban 5 números para la cabecera y la línea tiene 6 (\"1 2 1 2 4 5\")");
    EXPECT_EQ(pasos, 9);
    {
        std::string t = tabla(2, {3, 2});
        t.replace(t.find(" 3.000000\r\n"), 9, " 3.000000 0");
        EXPECT_FALSE(fLeerTablaRiesgoBytes(t, 4, m, pasos, filas, r));
        EXPECT_EQ(r.linea, 5);
        EXPECT_EQ(r.que, "se esperaban 3 números para los elementos del caso y la línea tiene 4 "
                         "(\"1.000000 2.000000 3.000000 0\")");
    }
    // A reservoir of no intervals has empty lines for its steps, as the model
    // stand-in writes them; a value there is refused.
    gNumIntervalosEmb[2] = 0;
    std::string sinIntervalos = tabla(2, {3, 0});
    ASSERT_TRUE(fLeerTablaRiesgoBytes(sinIntervalos, 4, m, pasos, filas, r)) << r.que;
    EXPECT_EQ(filas, 3);
    sinIntervalos.replace(sinIntervalos.rfind("\r\n\r\n"), 4, "\r\n 7\r\n");
    EXPECT_FALSE(fLeerTablaRiesgoBytes(sinIntervalos, 4, m, pasos, filas, r));
    EXPECT_EQ(r.linea, 10);
    EXPECT_EQ(r.que, "se esperaba una línea vacía para los elementos del caso, cuya cantidad es 0, en lugar de \"7\"");
}

}  // namespace
}  // namespace velk
