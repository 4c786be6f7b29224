/*
 * Checks two text splitters, one yielding numbers and one yielding strings, and the sorting of
 * keys together with an index array. Outputs go into arrays passed by reference that count from 1,
 * and several tests reuse one array across calls, so a value left over from the call before would
 * show up as a failure. The delimiter of the number splitter is passed by reference too, and a
 * call may change it.
 */
#include <gtest/gtest.h>

#include "core/base/ordenar.h"
#include "core/base/separar.h"

namespace velk {
namespace {

TEST(SepararValores, BlancosYLaUltimaColumnaHastaElFinal) {
    Arreglo<double> v;
    char delim = ' ';
    pSepararValores(1, "1940  10 1.5 2.0", delim, 0, 4, v, 0);
    EXPECT_EQ(v.ultimo(), 4);
    EXPECT_DOUBLE_EQ(v[1], 1940);
    EXPECT_DOUBLE_EQ(v[2], 10);
    EXPECT_DOUBLE_EQ(v[3], 1.5);
    EXPECT_DOUBLE_EQ(v[4], 2.0);
    EXPECT_EQ(delim, ' ');

    // Only two values are asked of three: the second field is "2 3", and the blank between its
    // digits does not end the number, so it reads as 23.
    pSepararValores(1, "1 2 3", delim, 0, 2, v, 0);
    EXPECT_DOUBLE_EQ(v[1], 1);
    EXPECT_DOUBLE_EQ(v[2], 23);  // the last field is the rest of the text
}

TEST(SepararValores, CambiaATabuladorEnLaPrimeraFila) {
    Arreglo<double> v;
    char delim = ' ';
    // The text holds no blank, so the call splits at the tabs and hands the tab back through
    // delim, where a caller's next row would find it.
    pSepararValores(1, "1940\t10\t1.5\t2.0", delim, 0, 4, v, 0);
    EXPECT_EQ(delim, '\t');
    EXPECT_DOUBLE_EQ(v[1], 1940);
    EXPECT_DOUBLE_EQ(v[4], 2.0);
}

TEST(SepararValores, SinRedimensionarConservaLoQueNoSeEncuentra) {
    Arreglo<double> v{7, 8, 9};
    char delim = ' ';
    // With 2 as first argument the array is neither resized nor cleared: only v[1] is found in the
    // text, and 8 and 9 stay.
    pSepararValores(2, "42", delim, 0, 3, v, 0);
    EXPECT_EQ(delim, ' ');
    EXPECT_DOUBLE_EQ(v[1], 42);
    EXPECT_DOUBLE_EQ(v[2], 8);
    EXPECT_DOUBLE_EQ(v[3], 9);
}

TEST(SepararValores, UnSoloNumeroSinDelimitadorNiTabuladorTermina) {
    Arreglo<double> v;
    char delim = ' ';
    pSepararValores(1, "3.5", delim, 0, 3, v, 0);
    EXPECT_EQ(delim, ' ');
    EXPECT_DOUBLE_EQ(v[1], 3.5);
    EXPECT_DOUBLE_EQ(v[2], 0);
}

TEST(SepararValores, SaltaLaEtiquetaDelAnioYCompletaConCeros) {
    Arreglo<double> v;
    char delim = ' ';
    pSepararValores(1, "1950 1 2 3 4 5 6 7 8 9 10 11 12", delim, 0, 12, v, 1);
    for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(v[m], m);
    // v still holds 3 to 12 from the call before; the zeros expected from v[3] on show that a call
    // with 1 as first argument clears old values.
    pSepararValores(1, "1950 1 2", delim, 0, 12, v, 1);
    EXPECT_DOUBLE_EQ(v[2], 2);
    EXPECT_DOUBLE_EQ(v[3], 0);
    EXPECT_DOUBLE_EQ(v[12], 0);
}

TEST(SepararTextos, EntreApostrofosYSeparados) {
    Arreglo<std::string> t;
    // The last argument counts the leading fields to drop: two here, so t[1] is the third quoted
    // text. Blanks inside apostrophes belong to the field.
    pSepararTextos("'AÑO' 'MES' 'Rio A' 'Rio B'", '\'', 1, 2, t, 2);
    ASSERT_EQ(t.ultimo(), 2);
    EXPECT_EQ(t[1], "Rio A");
    EXPECT_EQ(t[2], "Rio B");

    pSepararTextos("periodo\taño\tmes\tE1\tC1", '\t', 0, 2, t, 3);
    EXPECT_EQ(t[1], "E1");
    EXPECT_EQ(t[2], "C1");

    pSepararTextos("", ' ', 0, 3, t, 0);
    EXPECT_EQ(t.ultimo(), 3);
    EXPECT_EQ(t[3], "");
    // The text has 3 characters and 3 fields are asked, so not even "a" is returned.
    pSepararTextos("a b", ' ', 0, 3, t, 0);  // no longer than n: all empty
    EXPECT_EQ(t[1], "");

    // Leading and repeated blanks make no empty fields. Unlike the last number field, the last
    // text field ends at its delimiter: t[2] is "dos", without "tres".
    pSepararTextos("  uno   dos tres", ' ', 0, 2, t, 0);
    EXPECT_EQ(t[1], "uno");
    EXPECT_EQ(t[2], "dos");
}

TEST(SepararTextos, TextoEntreComillasMalFormadoTermina) {
    Arreglo<std::string> t;
    pSepararTextos("'abierto sin cierre", '\'', 1, 2, t, 0);
    EXPECT_EQ(t[1], "abierto sin cierre");
    EXPECT_EQ(t[2], "");
}

TEST(Ordenar, CasosDocumentados) {
    struct Caso {
        std::vector<double> claves;
        Direccion dir;
        std::vector<double> esperadas;
        // Left empty when tied keys make the order of the indices open, as with the two 4s at
        // positions 1 and 5; the check of each index against its key still runs.
        std::vector<int> indices;
    };
    std::vector<Caso> casos = {
        {{3, 1, 2}, Direccion::MENaMAY, {1, 2, 3}, {2, 3, 1}},
        {{5, 5, 5}, Direccion::MENaMAY, {5, 5, 5}, {1, 2, 3}},
        {{7}, Direccion::MENaMAY, {7}, {1}},
        {{1, 3, 2}, Direccion::MAYaMEN, {3, 2, 1}, {2, 3, 1}},
        {{4, -1, 9, 0, 4, 2}, Direccion::MENaMAY, {-1, 0, 2, 4, 4, 9}, {}},
    };
    for (const auto& c : casos) {
        long n = static_cast<long>(c.claves.size());
        Arreglo<double> k(n);
        Arreglo<std::int32_t> ind(n);
        for (long i = 1; i <= n; ++i) {
            k[i] = c.claves[static_cast<std::size_t>(i - 1)];
            // Starts as 1..n, so after sorting ind[i] is the original position of the key now at
            // i: keys 3, 1, 2 give 2, 3, 1.
            ind[i] = static_cast<std::int32_t>(i);
        }
        pOrdenarRapido(k, ind, c.dir, 1, n);
        for (long i = 1; i <= n; ++i) {
            EXPECT_DOUBLE_EQ(k[i], c.esperadas[static_cast<std::size_t>(i - 1)]);
            if (!c.indices.empty()) {
                EXPECT_EQ(ind[i], c.indices[static_cast<std::size_t>(i - 1)]);
            }
            EXPECT_DOUBLE_EQ(c.claves[static_cast<std::size_t>(ind[i] - 1)], k[i]);  // index follows its key
        }
    }
}

TEST(Ordenar, DireccionSoloPorPalabraClave) {
    Direccion d;
    EXPECT_TRUE(fDireccionDeTexto("MENaMAY", d));
    EXPECT_EQ(d, Direccion::MENaMAY);
    EXPECT_TRUE(fDireccionDeTexto("MAYaMEN", d));
    EXPECT_FALSE(fDireccionDeTexto("menamay", d));
}

TEST(Ordenar, FilasDeLaListaYDeUnaTabla) {
    Arreglo<std::int16_t> lista{30, 10, 20}, resultado(3);
    Arreglo<std::int32_t> indice;
    std::int16_t t = 0;
    // Row 0 goes with the list, and the sorted values land in resultado. The index arrives empty
    // and is filled by the call; indice[1] is 2 because 10 stood second.
    pOrdenarFilas(3, 0, &lista, nullptr, &resultado, nullptr, indice, Direccion::MENaMAY, "", t);
    EXPECT_EQ(t, 1);
    EXPECT_EQ(resultado[1], 10);
    EXPECT_EQ(resultado[3], 30);
    EXPECT_EQ(indice[1], 2);

    Matriz<std::int16_t> tabla(2, 3);
    tabla(2, 1) = 3;
    tabla(2, 2) = 1;
    tabla(2, 3) = 2;
    // No result table is given and "S" is passed: row 2 itself is reordered, from 3, 1, 2 to 3, 2,
    // 1.
    pOrdenarFilas(3, 2, nullptr, &tabla, nullptr, nullptr, indice, Direccion::MAYaMEN, "S", t);
    EXPECT_EQ(tabla(2, 1), 3);
    EXPECT_EQ(tabla(2, 2), 2);
    EXPECT_EQ(tabla(2, 3), 1);
}

}  // namespace
}  // namespace velk
