/*
 * Checks that a preposition and the article after it merge when a message is put together from
 * pieces, as in "de " and "os nomes" giving "dos nomes". The rule is tried at three levels:
 * joining two pieces directly, filling the marks of the text table, and the messages that readers
 * show for damaged files. The language comes from the global gIdioma (1 Spanish, 2 English, 3
 * Portuguese), which has to be set before a text is built. The reader checks also depend on the
 * global case paths and on the list of messages kept by `interaccion`.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/series.h"
#include "core/case/series_util.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

TEST_F(PruebaVelk, UnaPreposicionSeContraeConElArticuloQueLaSigue) {
    const struct {
        std::int16_t idioma;
        const char* antes;
        const char* despues;
        const char* junto;
    } casos[] = {
        {3, "faltam as linhas de ", "os nomes de arquivo", "faltam as linhas dos nomes de arquivo"},
        {3, "o valor 1 de ", "as demandas", "o valor 1 das demandas"},
        {3, "O nó inicial de ", "a condução 3 de tipo 1", "O nó inicial da condução 3 de tipo 1"},
        {3, "antes de ", "o título", "antes do título"},
        {3, "o erro está em ", "o arquivo", "o erro está no arquivo"},
        {3, "em ", "a linha 4", "na linha 4"},
        {3, "nos ", "os", "nos os"},
        {3, "limitado por ", "os reservatórios", "limitado pelos reservatórios"},
        {3, "por ", "as tomadas", "pelas tomadas"},
        {3, "De ", "o arquivo", "Do arquivo"},
        {3, "Em ", "as linhas", "Nas linhas"},
        // No preposition of its own (the end of another word), no article (a word
        // that starts like one, a capital, a number), no blank before the value.
        {3, "onde ", "o arquivo", "onde o arquivo"},
        {3, "tem ", "as linhas", "tem as linhas"},
        {3, "de ", "ossos", "de ossos"},
        {3, "de ", "O Rio", "de O Rio"},
        {3, "de ", "1 a 5", "de 1 a 5"},
        {3, "de", "o x", "deo x"},
        {3, "", "o x", "o x"},
        {3, "de ", "", "de "},
        // Spanish "del" and "al"; "de la" stays.
        {1, "el archivo termina antes de ", "el título", "el archivo termina antes del título"},
        {1, "no sigue ", "el año", "no sigue el año"},
        {1, "el que sigue a ", "el de la fila", "el que sigue al de la fila"},
        {1, "antes de ", "la fila anterior", "antes de la fila anterior"},
        {1, "para ", "el caso", "para el caso"},
        // Portuguese rules do not apply to Spanish and English, nor Spanish ones to
        // Portuguese.
        {1, "de ", "os nombres", "de os nombres"},
        {2, "de ", "o x", "de o x"},
        {2, "a ", "el", "a el"},
        {3, "a ", "el título", "a el título"},
    };
    // fUnirTextos is not told the language, so it is set for each row. The preposition keeps its
    // capital ("De " gives "Do"), and what follows the article is left as it was.
    for (const auto& c : casos) {
        gIdioma = c.idioma;
        EXPECT_EQ(fUnirTextos(c.antes, c.despues), c.junto) << c.antes << "|" << c.despues;
    }
}

// Every entry whose mark stands after a preposition contracts it with the article of
// a piece of the table that fills the mark, in each language where the rule applies;
// a value from elsewhere (a name) stands as given.
TEST_F(PruebaVelk, CadaMarcaTrasUnaPreposicionSeContrae) {
    // Group 2 is the preposition and group 3 the digit of the mark. The start, blank or
    // parenthesis before it keeps out words that merely end that way, such as "onde %1".
    const std::regex tras(R"((^|[ (])(de|em|por) %([1-9]))");
    int vistas = 0;
    gIdioma = 3;
    for (int n : fNumerosTextos()) {
        const std::string texto = fTexto(n);
        // The match points into this string, so it needs a name and must live as long as `m` is
        // used.
        std::smatch m;
        if (!std::regex_search(texto, m, tras)) continue;
        ++vistas;
        // Marks count from 1 and the values from 0: %3 is filled by v[2].
        const auto k = static_cast<std::size_t>(std::stoi(m[3].str()) - 1);
        for (const bool deTabla : {true, false}) {
            // All nine values are given, so whichever other marks the text has are filled too;
            // only the one after the preposition gets the piece with an article.
            std::vector<ValorMarca> v(9, ValorMarca("9"));
            v[k] = deTabla ? ValorMarca(TextoDeTabla{"os elementos"}) : ValorMarca("os elementos");
            const std::string lleno = fTextoCon(n, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]});
            SCOPED_TRACE("text " + std::to_string(n) + ": " + lleno);
            // For "de %1" the text "de os elementos" must be gone when the piece comes from the
            // table, and must be there when it is a plain value.
            EXPECT_EQ(lleno.find(m[2].str() + " os elementos") == std::string::npos, deTabla);
            // Without this, a text that lost its value altogether would pass the check above for
            // the table piece.
            EXPECT_NE(lleno.find("elementos"), std::string::npos);
        }
    }
    // Guards against a loop that matched nothing and so checked nothing.
    EXPECT_GT(vistas, 5);
    // The value of a mark is not read again: a mark in it stays.
    EXPECT_EQ(fTextoCon(2645, {"1", TextoDeTabla{"as demandas"}}), "o valor 1 das demandas não é um número");
    gIdioma = 2;
    EXPECT_EQ(fTextoCon(2645, {"1", "the demands"}), "value 1 of the demands is not a number");
    // Spanish: an element the table words contracts, one named "el Salto" stays as
    // named.
    gIdioma = 1;
    // The inner text is built first, in Spanish, and marked as a table piece; that mark is what
    // lets its leading "el" merge into "del".
    EXPECT_EQ(fTextoCon(2537, {TextoDeTabla{fTextoCon(2525, {"3"})}}), "El nudo inicial del retorno 3");
    EXPECT_EQ(fTextoCon(2537, {"el Salto"}), "El nudo inicial de el Salto");
}

// The messages of the readers that join a preposition and the piece after it.
TEST_F(PruebaVelk, LosMensajesDeLosLectoresContraenEnPortugues) {
    // File names are added to the folder by plain concatenation, so the folder text has to end in
    // a separator to name the same files that the cases write under `carpeta`.
    gCarpetaCaso = carpetaTexto();
    gArchDatos = gCarpetaCaso + "Datos.dat";
    gArchCostos = gCarpetaCaso + "Costos.dat";
    struct Caso {
        const char* que;
        // Writes the damaged file and reads it in one go, so each language starts from the same
        // file. A failed ASSERT inside returns only from this function; the count of messages
        // afterwards then fails as well.
        std::function<void()> leer;
        std::string portugues, espanol;
    };
    const std::vector<Caso> casos{
        {"Datos.dat cortado",
         [&] {
             ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat", {"'V 2.40'", "'Cuenca.rhs'", "'Apo.apo'", "''"}));
             pLeerArchDatos();
         },
         "faltam as linhas dos nomes de arquivo que são lidos (até a linha 8, ou a 13 com os dados de risco).",
         "faltan las líneas de los nombres de archivo que se leen (hasta la línea 8, o la 13 con los datos de "
         "riesgo)."},
        {"riesgo cortado",
         [&] {
             // Eleven lines: enough for the 8 that are always read, but short of the 13 that the
             // risk files need, so the other message appears.
             ASSERT_TRUE(fEscribirLineas(carpeta / "Datos.dat",
                                         {"'V 2.40'", "'Cuenca.rhs'", "'Apo.apo'", "''", "'Costos.dat'", "'EcoDatos.wri'",
                                          "'SalANU.wri'", "'SalRES.wri'", "'DatGraf.txt'", "' '", "''"}));
             pLeerArchDatos();
         },
         "faltam as linhas dos arquivos de risco.", "faltan las líneas de los archivos de riesgo."},
        {"costos cortados antes de un título",
         [&] {
             // Only the first block is there, a title, its headings and one row; the reader runs
             // out of lines while looking for the next title.
             ASSERT_TRUE(fEscribirLineas(carpeta / "Costos.dat", {"* COSTOS EMBALSES", "    KD      K4      K3      K2      K1      CV",
                                                                   "    2000   -700   -1000   -1100   -1700    2000"}));
             pLeerCostos();
         },
         "o arquivo termina antes do título \"* COSTOS CONDUCCIONES TIPO 1\"",
         "el archivo termina antes del título \"* COSTOS CONDUCCIONES TIPO 1\""},
        {"serie con dos filas cambiadas",
         [&] {
             auto l = prueba::fLineasColumnas({"A", "B"}, 1940, 10, 24);
             // Two neighbouring rows trade places, so every row is well formed and only the order
             // is wrong.
             std::swap(l[8], l[9]);
             ASSERT_TRUE(fEscribirLineas(carpeta / "a.apo", l));
             // This check reports by throwing, unlike the readers above, so the case turns the
             // exception into a message itself to be judged in the same way.
             try {
                 fComprobarApoColumnas(gCarpetaCaso + "a.apo");
             } catch (const ErrorFormatoApo& e) {
                 pMensaje(fMensajeApoColumnas(gCarpetaCaso + "a.apo", e), Botones::Aceptar, Icono::Exclamacion);
             }
         },
         ", o que segue ao da linha anterior", ", el que sigue al de la fila anterior"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        for (const std::int16_t idioma : {3, 1}) {
            gIdioma = idioma;
            // Emptied before each reading, so that the one message expected below can only come
            // from this case in this language.
            interaccion.pLimpiar();
            c.leer();
            ASSERT_EQ(interaccion.mostrados.size(), 1u);
            const std::string& texto = interaccion.mostrados[0].texto;
            // Only the part around the contraction is compared; paths and other details in the
            // message are free to differ.
            EXPECT_NE(texto.find(idioma == 3 ? c.portugues : c.espanol), std::string::npos) << texto;
        }
    }
    gIdioma = 1;
}

}  // namespace
}  // namespace velk
