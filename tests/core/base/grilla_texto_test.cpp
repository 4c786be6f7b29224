#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/base/formato.h"
#include "core/base/grilla_texto.h"
#include "core/base/textos.h"
#include "support/fixture.h"

namespace velk {
namespace {

using PruebaGrillaTexto = prueba::PruebaVelk;

TEST_F(PruebaGrillaTexto, LaCopiaLlevaLasCabecerasYElBloque) {
    EXPECT_EQ(fTextoCopiaGrilla({{"Ene", "Feb"}}, {{"1", "2"}, {"3", "4"}}), "Ene\tFeb\r1\t2\r3\t4");
}

TEST_F(PruebaGrillaTexto, PegarUnaCopiaPropiaSaltaLaCabecera) {
    std::string copia = fTextoCopiaGrilla({{"Ene", "Feb"}}, {{"1", "2"}, {"3", "4"}});
    auto r = fLeerPegadoGrilla(copia, 2, 2);
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(r.filas, (FilasTexto{{"1", "2"}, {"3", "4"}}));
    // Three columns: the rows have too few fields, nothing is written.
    r = fLeerPegadoGrilla(copia, 2, 3);
    EXPECT_FALSE(r.aceptado);
    EXPECT_TRUE(r.filas.empty());
    EXPECT_EQ(r.motivo, fTexto(1576));
    // One column: a row of two fields does not fit.
    r = fLeerPegadoGrilla(copia, 2, 1);
    EXPECT_FALSE(r.aceptado);
    EXPECT_EQ(r.motivo, fTexto(1576));
}

TEST_F(PruebaGrillaTexto, PegarAceptaTodosLosFinesDeLineaSignosYExponentes) {
    for (std::string texto : {"-3\t2.5\r\n1e3\t+4\r\n", "-3\t2.5\n1e3\t+4", "-3\t2.5\r1e3\t+4\r"}) {
        auto r = fLeerPegadoGrilla(texto, 5, 2);
        ASSERT_TRUE(r.aceptado) << texto;
        EXPECT_EQ(r.filas, (FilasTexto{{"-3", "2.5"}, {"1e3", "+4"}})) << texto;
    }
    // A header line with CR LF line ends is skipped and the data follow.
    auto r = fLeerPegadoGrilla("Ene\tFeb\r\n5\t6\r\n", 3, 2);
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(r.filas, (FilasTexto{{"5", "6"}}));
}

TEST_F(PruebaGrillaTexto, PegarRevisaTodoElBloqueAntesDeAceptar) {
    // The second row holds a value that is not a number: nothing is accepted, and
    // the reason names it.
    auto r = fLeerPegadoGrilla("1\t2\r3\t4x\r", 2, 2);
    EXPECT_FALSE(r.aceptado);
    EXPECT_TRUE(r.filas.empty());
    EXPECT_NE(r.motivo.find("4x"), std::string::npos);
    r = fLeerPegadoGrilla("1\t2\r3.5.1\t4\r", 2, 2);
    EXPECT_FALSE(r.aceptado);
    // Rows beyond the selection are not examined.
    r = fLeerPegadoGrilla("1\t2\rxx\t4\r", 1, 2);
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(r.filas.size(), 1u);
}

// The fields are read by the typed-number rule of the interface language, and each
// keeps its number whole.
TEST_F(PruebaGrillaTexto, PegarLeeCadaCampoPorLaReglaDelIdioma) {
    struct Caso {
        std::int16_t idioma;
        const char* texto;
        std::vector<std::optional<double>> valores;  // empty: refused
    };
    const std::vector<Caso> casos = {
        {1, "2,5\t-0,000123\t1e3\r", {2.5, -0.000123, 1000.0}},
        {3, "12,34567\t\t7\r", {12.34567, std::nullopt, 7.0}},
        {2, "1,234.5\t12.34567\t1,000,000\r", {1234.5, 12.34567, 1e6}},
        {1, "1,5,0\t1\t2\r", {}},
        {1, "1.234,5\t1\t2\r", {}},
        {2, "12,5\t1\t2\r", {}},
        {2, "1,0\t1\t2\r", {}},
        {3, "1.234,5\t1\t2\r", {}},
    };
    // The refusal, in the interface language, names the field and its row.
    const char* const rechazos[] = {"", "El valor \"{}\" de la fila 1 del texto a pegar no es un número.  La acción se aborta.",
                                    "The value \"{}\" in row 1 of the text to paste is not a number.  The action is aborted.",
                                    "O valor \"{}\" da linha 1 do texto a colar não é um número.  A ação é abortada."};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        gIdioma = c.idioma;
        const auto r = fLeerPegadoGrilla(c.texto, 1, 3);
        EXPECT_EQ(r.aceptado, !c.valores.empty());
        if (c.valores.empty()) {
            const std::string campo(c.texto, std::string_view(c.texto).find('\t'));
            EXPECT_EQ(r.motivo, fmt::format(fmt::runtime(rechazos[c.idioma]), campo));
            continue;
        }
        ASSERT_EQ(r.valores.size(), 1u);
        EXPECT_EQ(r.valores[0], c.valores);
    }
    // A first line of numbers with decimal commas is data, not a heading.
    gIdioma = 1;
    const auto r = fLeerPegadoGrilla("1,5\t2\r3\t4,25\r", 2, 2);
    ASSERT_TRUE(r.aceptado);
    EXPECT_EQ(r.valores, (std::vector<std::vector<std::optional<double>>>{{1.5, 2.0}, {3.0, 4.25}}));
}

TEST_F(PruebaGrillaTexto, UnValorSoloLlenaLaFilaTambienSinFinDeLinea) {
    // After a header line, or alone as a box's copy leaves it: one row.
    for (const char* texto : {"Cab\r5", "5", "5\r"}) {
        const auto r = fLeerPegadoGrilla(texto, 4, 3);
        ASSERT_TRUE(r.aceptado) << texto;
        EXPECT_EQ(r.filas, (FilasTexto{{"5", "5", "5"}})) << texto;
    }
    auto r = fLeerPegadoGrilla("Cab\r", 4, 3);
    EXPECT_FALSE(r.aceptado);
    EXPECT_TRUE(r.motivo.empty());
    // Extra fields are dropped.
    r = fLeerPegadoGrilla("1\t2\t3\r", 1, 2);
    EXPECT_EQ(r.filas, (FilasTexto{{"1", "2"}}));
}

// A number with a blank before it is read as a box reads it (" 12" is 12, " ,5" a
// half where the comma is the decimal point), never taken for a header and dropped;
// a grid's own copy says how many header lines it holds, and those are skipped
// whatever they hold (the reservoir's curve points are headed " 1", " 2"); a text
// with a letter first is a header still, and a field no box reads is refused.
TEST_F(PruebaGrillaTexto, UnNumeroConUnBlancoDelanteSeLeeComoEnUnaCaja) {
    gIdioma = 1;
    struct Caso {
        const char* texto;
        int cabeceras;
        std::vector<std::vector<std::optional<double>>> valores;  // empty: refused
    };
    const std::vector<Caso> casos = {
        {" 12", -1, {{12.0, 12.0}}},
        {" ,5", -1, {{0.5, 0.5}}},
        {" 12\t ,5\r 3\t4", -1, {{12.0, 0.5}, {3.0, 4.0}}},
        {" 1\t 2\r5\t6", 1, {{5.0, 6.0}}},
        {"1\t2\r5\t6", 1, {{5.0, 6.0}}},
        {"orden\t1\r\t2\r5\t6", 2, {{5.0, 6.0}}},
        {"Ene\tFeb\r 5\t6", -1, {{5.0, 6.0}}},
        {" 12x", -1, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const auto r = fLeerPegadoGrilla(c.texto, 3, 2, c.cabeceras);
        EXPECT_EQ(r.aceptado, !c.valores.empty());
        if (c.valores.empty()) {
            EXPECT_NE(r.motivo.find("\"12x\""), std::string::npos);
            continue;
        }
        EXPECT_EQ(r.valores, c.valores);
    }
}

// A first line is a heading, skipped, when its first field, blanks aside, begins with
// a letter of any alphabet, whatever the other fields hold (a spreadsheet heading that
// labels its columns by numbers); any other first line is a row like the others, so
// that a field of it that is not a number refuses the paste by name, in every
// language, and never lets the next line take its place.
TEST_F(PruebaGrillaTexto, LaPrimeraLineaEsUnaCabeceraSiEmpiezaPorUnaLetra) {
    struct Caso {
        const char* texto;
        const char* campo;  // the field the refusal names; empty: accepted
        std::vector<std::vector<std::optional<double>>> valores;
    };
    const std::vector<Caso> casos = {
        {"Mes\t1\t2\r\n7\t8", "", {{7.0, 8.0}}},
        {"A\xc3\xb1o\t2001\t2002\r\n7\t8", "", {{7.0, 8.0}}},
        {"Nivel\t1\t2\r7\t8", "", {{7.0, 8.0}}},
        {"N/A\t96\r\n59\t60", "", {{59.0, 60.0}}},
        {"x\t5\n7\t8", "", {{7.0, 8.0}}},
        {" zona\t Volumen \r\n7\t8", "", {{7.0, 8.0}}},
        {"\xc3\x89poca\tVolumen\r\n7\t8", "", {{7.0, 8.0}}},
        {"\xc3\xa1rea\t5\r\n7\t8", "", {{7.0, 8.0}}},
        {"\xce\xa9\t\xd0\xb6\r\n7\t8", "", {{7.0, 8.0}}},
        {" 5\t6\r\n7\t8", "", {{5.0, 6.0}, {7.0, 8.0}}},
        {"-5\t9,5\r\n7\t8", "", {{-5.0, 9.5}, {7.0, 8.0}}},
        {"#N/A\r\n59\t60", "#N/A", {}},
        {"(5)\r\n59\t60", "(5)", {}},
        {"$5\r\n59\t60", "$5", {}},
        {"\xe2\x82\xac" "5\r\n59\t60", "\xe2\x82\xac" "5", {}},
        {"\xe2\x88\x92" "5\r\n59\t60", "\xe2\x88\x92" "5", {}},
        {"\xe2\x80\x94\r\n59\t60", "\xe2\x80\x94", {}},
        {"5\tx\r\n7\t8", "x", {}},
        {" 5\tx\r\n7\t8", "x", {}},
        {"5x\tVol\r\n7\t8", "5x", {}},
        {"\tEne\r\n7\t8", "Ene", {}},
        {"-\tVol\r\n7\t8", "-", {}},
    };
    for (const std::int16_t idioma : {1, 2, 3}) {
        gIdioma = idioma;
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.texto) + " language " + std::to_string(idioma));
            // "9,5" is a number where the comma is the decimal point; in English "9.5".
            std::string texto = c.texto;
            if (idioma == 2)
                if (const auto p = texto.find("9,5"); p != std::string::npos) texto[p + 1] = '.';
            const auto r = fLeerPegadoGrilla(texto, 2, 2);
            if (*c.campo != 0) {
                EXPECT_FALSE(r.aceptado);
                EXPECT_TRUE(r.filas.empty());
                EXPECT_EQ(r.motivo, fTexto(1909) + "\"" + c.campo + "\"" + fTexto(1910) + "1" + fTexto(1911));
                continue;
            }
            ASSERT_TRUE(r.aceptado);
            EXPECT_EQ(r.valores, c.valores);
        }
    }
    gIdioma = 1;
}

TEST_F(PruebaGrillaTexto, OrdenDeLaTabla) {
    // Along a row (mode 0) and down a column (mode 1).
    auto fila = [](std::vector<double> v) { return [v](int, int c) { return v[static_cast<std::size_t>(c)]; }; };
    auto col = [](std::vector<double> v) { return [v](int f, int) { return v[static_cast<std::size_t>(f)]; }; };
    EXPECT_TRUE(fOrdenTablaCorrecto(fila({1, 2, 3, 0, 0}), 0, 1, 1, 0, 4, false));
    EXPECT_TRUE(fOrdenTablaCorrecto(fila({5, 0, 7}), 0, 1, 1, 0, 2, false));
    EXPECT_FALSE(fOrdenTablaCorrecto(fila({1, 3, 2}), 0, 1, 1, 0, 2, false));
    EXPECT_TRUE(fOrdenTablaCorrecto(col({100, 80, 80, 20}), 1, 0, 3, 1, 1, false));
    EXPECT_FALSE(fOrdenTablaCorrecto(col({100, 120, 80, 20}), 1, 0, 3, 1, 1, false));
    // In an optimisation case rows 3 and 4 are not compared; row 2 with 3 still is.
    EXPECT_TRUE(fOrdenTablaCorrecto(col({0, 0, 90, 50, 70, 10}), 1, 2, 5, 1, 1, true));
    EXPECT_FALSE(fOrdenTablaCorrecto(col({0, 0, 90, 50, 70, 10}), 1, 2, 5, 1, 1, false));
    EXPECT_FALSE(fOrdenTablaCorrecto(col({0, 0, 40, 50, 30, 10}), 1, 2, 5, 1, 1, true));
}

TEST_F(PruebaGrillaTexto, DecimalesSegunAncho) {
    struct Caso {
        double valor;
        std::int16_t reduccion, ancho, esperado;
    };
    for (Caso c : {Caso{0, 0, 0, 1}, {5, 0, 0, 1}, {0.25, 0, 0, 2}, {2.5, 0, 0, 1}, {150.25, 0, 0, 0},
                   {0.1000001, 0, 0, 1}, {1500, 0, 0, 0}, {12.5, 0, 0, 1}, {0.05, 0, 0, 2}, {-0.125, 0, 0, 3},
                   {2.125, 1, 0, 1}, {0.0123, 5, 0, 4}, {12, 0, 5, 1}, {12345, 0, 5, 0}, {1.2345, 0, 10, 4},
                   {1.23456789, 0, 5, 3}, {-0.5, 0, 3, 1}, {-0.25, 0, 4, 2}}) {
        std::int16_t d = -7;
        EXPECT_EQ(fDecimalesSegunAncho(c.valor, d, c.reduccion, c.ancho), c.esperado) << c.valor << " " << c.ancho;
        EXPECT_EQ(d, c.esperado);
    }
}

// A key moves the current cell only onto a cell that takes keys, the nearest in its
// direction, and leaves it where it is when there is none. The grid: heading row 0 and
// column 0, row 3 hidden, column 4 the row total; the values in rows 1, 2 and 4,
// columns 1 to 3.
TEST(CeldaDestino, CadaTeclaVaALaCeldaConTeclasMasCercanaOSeQueda) {
    using M = MovimientoCelda;
    const auto toma = [](int f, int c) { return f >= 1 && f != 3 && c >= 1 && c <= 3; };
    struct Caso {
        int fila, col;
        M m;
        int pagina;
        int filaEsperada, colEsperada;
    };
    const Caso casos[] = {
        // Against the headings: nowhere to go.
        {1, 1, M::Arriba, 4, 1, 1}, {1, 1, M::Izquierda, 4, 1, 1}, {1, 1, M::Inicio, 4, 1, 1},
        {1, 1, M::PrimeraCelda, 4, 1, 1}, {1, 1, M::Anterior, 4, 1, 1}, {1, 1, M::PaginaArriba, 4, 1, 1},
        {1, 1, M::PrimeraFila, 4, 1, 1},
        // Against the last row and the total: nowhere to go.
        {4, 3, M::Abajo, 4, 4, 3}, {4, 3, M::Derecha, 4, 4, 3}, {4, 3, M::Fin, 4, 4, 3},
        {4, 3, M::Siguiente, 4, 4, 3}, {4, 3, M::UltimaCelda, 4, 4, 3}, {4, 3, M::PaginaAbajo, 4, 4, 3},
        {4, 3, M::UltimaFila, 4, 4, 3},
        // Over the hidden row, to the row's ends short of the total, on to the next row.
        {2, 1, M::Abajo, 4, 4, 1}, {4, 1, M::Arriba, 4, 2, 1}, {1, 1, M::Fin, 4, 1, 3}, {1, 3, M::Inicio, 4, 1, 1},
        {1, 3, M::Siguiente, 4, 2, 1}, {2, 1, M::Anterior, 4, 1, 3}, {2, 2, M::PrimeraCelda, 4, 1, 1},
        {1, 2, M::UltimaCelda, 4, 4, 3}, {4, 2, M::PrimeraFila, 4, 1, 2}, {1, 2, M::UltimaFila, 4, 4, 2},
        // Enter: down, else up.
        {2, 1, M::Enter, 4, 4, 1}, {4, 1, M::Enter, 4, 2, 1}, {1, 2, M::Enter, 4, 2, 2},
        // A page: as far as it reaches, at least to the next cell of the column.
        {1, 2, M::PaginaAbajo, 2, 2, 2}, {2, 2, M::PaginaAbajo, 1, 4, 2}, {1, 2, M::PaginaAbajo, 9, 4, 2},
        {4, 2, M::PaginaArriba, 1, 2, 2}, {4, 2, M::PaginaArriba, 9, 1, 2},
        // From a heading (a click put it there) into the values.
        {0, 2, M::Abajo, 4, 1, 2}, {2, 0, M::Derecha, 4, 2, 1}, {1, 4, M::Izquierda, 4, 1, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(fmt::format("from ({}, {}) key {} page {}", c.fila, c.col, static_cast<int>(c.m), c.pagina));
        EXPECT_EQ(fCeldaDestino(c.fila, c.col, 5, 5, c.pagina, c.m, toma), std::pair(c.filaEsperada, c.colEsperada));
    }
}

}  // namespace
}  // namespace velk
