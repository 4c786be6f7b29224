#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/base/textos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "support/fixture.h"

namespace velk {
namespace {

using prueba::PruebaVelk;

std::string fBordeIzquierdo(const std::string& s) {
    auto primero = s.find_first_not_of(' ');
    return primero == std::string::npos ? s : s.substr(0, primero);
}
std::string fBordeDerecho(const std::string& s) {
    auto ultimo = s.find_last_not_of(' ');
    return ultimo == std::string::npos ? s : s.substr(ultimo + 1);
}
long fMarcadores(const std::string& s) { return std::count(s.begin(), s.end(), '&'); }

TEST(TablaTextos, SeLeeSinFallasYEnElRangoDeNumeros) {
    EXPECT_TRUE(fFallasTablaTextos().empty()) << fFallasTablaTextos().front();
    auto numeros = fNumerosTextos();
    ASSERT_FALSE(numeros.empty());
    EXPECT_EQ(numeros.front(), 1);
    // An id is language * 10000 + number.
    EXPECT_LT(numeros.back(), 10000);
}

TEST(TablaTextos, LasTresLenguasConservanMarcadoresYBlancos) {
    for (int n : fNumerosTextos()) {
        const std::string es = fTextoId(10000 + n);
        for (int idioma : {2, 3}) {
            const std::string otro = fTextoId(idioma * 10000 + n);
            SCOPED_TRACE("text " + std::to_string(n) + " language " + std::to_string(idioma));
            EXPECT_EQ(fMarcadores(otro), fMarcadores(es)) << otro;
            EXPECT_EQ(fBordeIzquierdo(otro), fBordeIzquierdo(es)) << "[" << otro << "]";
            EXPECT_EQ(fBordeDerecho(otro), fBordeDerecho(es)) << "[" << otro << "]";
            EXPECT_EQ(otro.empty(), es.empty()) << otro;
            EXPECT_EQ(otro.find('\t'), std::string::npos);
        }
    }
}

TEST(TablaTextos, TextosEspanolesExactos) {
    const std::pair<int, const char*> casos[] = {
        {1, " &Nombre "},
        {25, "  Volumen máximo anual "},
        {92, "Caso: "},
        {100, "Trem Velk"},
        {167, "S&im.  económica"},
        {180, "Archivo \"&TodoPRN\""},
        {530, " Posición "},
        {532, " Acció&n "},
        {550, " Modo "},
        {595, ""},
        {896, "   mes:                 año:"},
        {1153, "Palabra \"año\" y año"},
        {1287, " Uso \\ Indicador"},
        {1590, "El programa no admite que la cantidad de períodos anuales sea distinta de 12.  Consulte a su proveedor."},
        {1651, " "},
        {1750, "Escriba los números de los elementos separados por coma y espacio (\"2, 3, ...\")."},
        {1779, "Seleccione un elemento."},
    };
    for (const auto& [n, texto] : casos) EXPECT_EQ(fTextoId(10000 + n), texto) << "text " << n;
}

TEST_F(PruebaVelk, TextoSegunElIdiomaEnCurso) {
    EXPECT_EQ(fTexto(533), "&Nudos");
    EXPECT_EQ(fTextoSinMarcador(533), "Nudos");
    gIdioma = 2;
    const char* ingles[] = {"Nodes", "Lines", "Select", "Zoom"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(fTextoSinMarcador(533 + i), ingles[i]);
    EXPECT_EQ(fTextoSinMarcador(161), "Simulation");
    EXPECT_EQ(fTextoSinMarcador(162), "Optimization");
    EXPECT_EQ(fTexto(23), "New case");
    EXPECT_EQ(fTexto(73), "Mean");
    EXPECT_EQ(fTextoSinMarcador(101), "File");
    EXPECT_EQ(fTexto(646), "File:");
    gIdioma = 3;
    EXPECT_EQ(fTexto(31), "Não");
    EXPECT_EQ(fTextoId(10031), "No");
    // The drop of the first character takes a whole character.
    EXPECT_EQ(fSinPrimerCaracter("Índice"), "ndice");
    EXPECT_EQ(fSinPrimerCaracter(""), "");
}

TEST_F(PruebaVelk, LasMarcasDeUnTextoTomanSusValores) {
    EXPECT_EQ(fTextoCon(2557, {"/c/a.re2", "x"}), "El archivo /c/a.re2 no es un esquema válido (x). No se importó nada.");
    gIdioma = 3;
    EXPECT_EQ(fTextoCon(2557, {"/c/a.re2", "x"}), "O arquivo /c/a.re2 não é um esquema válido (x). Nada foi importado.");
    // A value that holds a mark is not read again, and a mark without its value stays.
    gIdioma = 2;
    EXPECT_EQ(fTextoCon(2557, {"%2"}), "The file %2 is not a valid scheme (%2). Nothing was imported.");
    gIdioma = 1;
}

TEST_F(PruebaVelk, NumeroAusenteEsDetectable) {
    // 29 is a gap of the numbering and 9999 lies past the table; ids outside the
    // three languages do not exist.
    for (int id : {10029, 20029, 19999, 40001, 1, 0, -10001}) {
        EXPECT_FALSE(fHayTexto(id)) << id;
        EXPECT_EQ(fTextoId(id), "#" + std::to_string(id));
    }
    EXPECT_EQ(fTexto(29), "#10029");
    EXPECT_TRUE(fHayTexto(31780));
}

// The first argument of a call whose "(" stands at `abre`: the text up to the first
// "," or the ")" that closes the call, outside inner brackets.
std::string fPrimerArgumento(const std::string& texto, std::size_t abre) {
    int nivel = 0;
    for (std::size_t i = abre + 1; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '(' || c == '{' || c == '[') ++nivel;
        else if ((c == ')' || c == '}' || c == ']') && nivel-- == 0) return texto.substr(abre + 1, i - abre - 1);
        else if (c == ',' && nivel == 0) return texto.substr(abre + 1, i - abre - 1);
    }
    return std::string();
}

// The numbers an argument names: the whole argument when it is a number, and each
// branch of a choice that is one (`a ? 12 : 13`, `a ? 12 : b ? 13 : 14`); nothing
// for a name or a sum.
std::vector<int> fNumerosDelArgumento(std::string argumento) {
    static const std::regex solo(R"(^\s*(\d+)\s*$)");
    static const std::regex rama(R"([?:]\s*(\d+)\s*(?=:|$))");
    std::vector<int> r;
    std::smatch m;
    if (std::regex_match(argumento, m, solo)) return {std::stoi(m[1].str())};
    if (argumento.find('?') == std::string::npos) return r;
    // A scope ("std::") is no branch.
    for (auto p = argumento.find("::"); p != std::string::npos; p = argumento.find("::")) argumento.replace(p, 2, "..");
    for (std::sregex_iterator it(argumento.begin(), argumento.end(), rama), fin; it != fin; ++it)
        r.push_back(std::stoi((*it)[1].str()));
    return r;
}

TEST(TablaTextos, LosNumerosDeUnArgumento) {
    EXPECT_EQ(fNumerosDelArgumento(" 12 "), std::vector<int>{12});
    EXPECT_EQ(fNumerosDelArgumento("a ? 12 : 13"), (std::vector<int>{12, 13}));
    EXPECT_EQ(fNumerosDelArgumento("!entero ? 1877 : positivo ? 1878 : 1879"), (std::vector<int>{1877, 1878, 1879}));
    EXPECT_EQ(fNumerosDelArgumento("std::size(x) == 1 ? 2316 : 2317"), (std::vector<int>{2316, 2317}));
    EXPECT_EQ(fNumerosDelArgumento("39 + codigo"), std::vector<int>{});
    EXPECT_EQ(fNumerosDelArgumento("kTexto"), std::vector<int>{});
    const std::string llamada = "fTexto(n == 1 ? 2120 : 2121) + fTextoCon(c.re2() ? 2529 : 2530, {n})";
    EXPECT_EQ(fPrimerArgumento(llamada, llamada.find('(')), "n == 1 ? 2120 : 2121");
    EXPECT_EQ(fPrimerArgumento(llamada, llamada.find('(', 10)), "c.re2() ? 2529 : 2530");
}

// Every text number written in the program must be in the table, and so must each
// number a choice in the call picks: a missing number would show its marker text to
// the user.
TEST(TablaTextos, CadaNumeroUsadoEnElProgramaExiste) {
    const std::regex llamada(R"(\b(fTexto(?:SinMarcador|Qt|Con)?|fTextoId)\s*\()");
    const auto raiz = prueba::fRutaFuente("src");
    int llamadas = 0, elegidos = 0;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(raiz)) {
        const auto ext = entrada.path().extension();
        if (!entrada.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream archivo(entrada.path());
        std::stringstream contenido;
        contenido << archivo.rdbuf();
        const std::string texto = contenido.str();
        for (std::sregex_iterator it(texto.begin(), texto.end(), llamada), fin; it != fin; ++it) {
            const std::size_t abre = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
            const std::string argumento = fPrimerArgumento(texto, abre);
            const bool id = (*it)[1].str() == "fTextoId";
            const std::vector<int> numeros = fNumerosDelArgumento(argumento);
            if (numeros.size() > 1) elegidos += static_cast<int>(numeros.size());
            for (int n : numeros) {
                ++llamadas;
                EXPECT_TRUE(fHayTexto(id ? n : 10000 + n)) << entrada.path() << ": " << (id ? "id " : "text ") << n;
            }
        }
    }
    EXPECT_GT(llamadas, 0);
    EXPECT_GT(elegidos, 0);
}

TEST_F(PruebaVelk, NombresDePeriodosSiguenElMesInicial) {
    gMesInicial = 10;
    pNombresPeriodos();
    const Arreglo<std::string> hidrologico{"oct", "nov", "dic", "ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "set", "suma"};
    EXPECT_EQ(gNombresMeses, hidrologico);
    EXPECT_EQ(gNombresMesesCalendario[1], "ene");
    EXPECT_EQ(gNombresMesesCalendario[13], "suma");

    gMesInicial = 1;
    pNombresPeriodos();
    EXPECT_EQ(gNombresMeses, gNombresMesesCalendario);

    gIdioma = 2;
    gMesInicial = 10;
    pNombresPeriodos();
    EXPECT_EQ(gNombresMeses[1], "oct");
    EXPECT_EQ(gNombresMeses[4], "jan");
    EXPECT_EQ(gNombresMeses[13], "sum");
}

TEST_F(PruebaVelk, NombresDePeriodosConOtraCantidad) {
    gPeriodosAnio = 4;
    gMesInicial = 3;
    pNombresPeriodos();
    EXPECT_EQ(gNombresMesesCalendario, (Arreglo<std::string>{"p 1", "p 2", "p 3", "p 4", "suma"}));
    EXPECT_EQ(gNombresMeses, (Arreglo<std::string>{"p 3", "p 4", "p 1", "p 2", "suma"}));
    // The default first month (10) lies past the 4 periods: the rotation wraps
    // at once and starts with the first period.
    gMesInicial = 10;
    pNombresPeriodos();
    EXPECT_EQ(gNombresMeses, gNombresMesesCalendario);
    // A first month below 1 is taken as the first period, never position 0.
    gMesInicial = 0;
    pNombresPeriodos();
    EXPECT_EQ(gNombresMeses, gNombresMesesCalendario);

    pReiniciarCaso();
    EXPECT_EQ(gNombresMeses.ultimo(), 0);
}

}  // namespace
}  // namespace velk
