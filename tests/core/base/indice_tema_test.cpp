// An icon theme's index read by its sections and the keys asked for.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/indice_tema.h"

namespace velk {
namespace {

// Each section as "name: key=value, key=value".
std::vector<std::string> fPlano(std::string_view texto) {
    std::vector<std::string> r;
    // Just these three keys are asked for, so Name, Directories and Context in the cases below
    // must be missing from the result.
    for (const auto& s : fLeerIndiceTema(texto, {"Size", "Type", "Inherits"})) {
        // A section with an empty name gives a line that starts with the colon, as in ": Size=2".
        std::string linea = s.nombre + ":";
        for (const auto& [clave, valor] : s.claves) linea += " " + clave + "=" + valor;
        r.push_back(linea);
    }
    return r;
}

TEST(IndiceTema, SeccionesYClavesPedidas) {
    struct Caso {
        const char* que;
        std::string texto;
        std::vector<std::string> esperado;
    };
    // The order of the expected lines counts: in a, b, a the repeated section keeps its first
    // place, so "a: Size=48 Type=Fixed" comes before b. A line splits at its first '=', so
    // "Type==x" gives Type the value "=x".
    const std::vector<Caso> casos = {
        {"empty", "", {}},
        {"sections in order, keys asked for only",
         "[Icon Theme]\nName=Adwaita\nInherits=hicolor\nDirectories=16x16/actions,24x24/actions\n"
         "[16x16/actions]\nSize=16\nType=Fixed\nContext=Actions\n[24x24/actions]\nSize=24\n",
         {"Icon Theme: Inherits=hicolor", "16x16/actions: Size=16 Type=Fixed", "24x24/actions: Size=24"}},
        {"comments, blank lines and blanks around everything, CR LF",
         "# a theme\r\n; another comment\r\n\r\n  [ a ]  \r\n  Size =  16 \r\n\tType\t=\tScalable\r\n",
         {"a: Size=16 Type=Scalable"}},
        {"a section named twice is one, a key given twice keeps its last value",
         "[a]\nSize=16\n[b]\nSize=32\n[a]\nSize=48\nType=Fixed\n", {"a: Size=48 Type=Fixed", "b: Size=32"}},
        {"keys before any section, lines with no key or no '=' are skipped",
         "Size=8\n[a]\n=16\nSize\nType==x\n", {"a: Type==x"}},
        {"a last line with no end of line", "[a]\nSize=16", {"a: Size=16"}},
        {"a bracket alone is no section", "[\nSize=16\n[]\nSize=2\n", {": Size=2"}},
        {"a key is matched whole and by case", "[a]\nsize=16\nSizes=2\nSize=3\n", {"a: Size=3"}},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch, and the label tells which one
    // failed.
    for (const auto& c : casos) EXPECT_EQ(fPlano(c.texto), c.esperado) << c.que;
}

TEST(IndiceTema, ValorDeUnaClave) {
    // Type is asked for but absent from the text, which must give a null pointer below.
    const auto secciones = fLeerIndiceTema("[a]\nSize=16\n", {"Size", "Type"});
    // The ASSERT checks end the test before a missing section is indexed or a null value is
    // dereferenced.
    ASSERT_EQ(secciones.size(), 1u);
    ASSERT_NE(secciones[0].fValor("Size"), nullptr);
    EXPECT_EQ(*secciones[0].fValor("Size"), "16");
    EXPECT_EQ(secciones[0].fValor("Type"), nullptr);
}

}  // namespace
}  // namespace velk
