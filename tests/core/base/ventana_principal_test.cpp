/*
 * Checks the arithmetic of the main window's layout without opening a window: reading its saved
 * position and size from texts, limiting panel sizes while they are dragged, adjusting a small
 * window and sharing out the status bar's width. The functions take plain numbers or texts and
 * return their result, with an empty optional where nothing is to change. The one shared state is
 * the interface language, which the messages follow.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/textos.h"
#include "core/base/ventana_principal.h"

namespace velk {
namespace {

TEST(VentanaPrincipal, ColocacionYLimites) {
    EXPECT_EQ(fColocacionDeTextos(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
              (ColocacionVentana{1000, 1000, 6500, 6500}));
    EXPECT_EQ(fColocacionDeTextos("-30", "200", "9000", "7000"), (ColocacionVentana{-30, 200, 9000, 7000}));
    // A whole number may be written with a sign, leading zeros or an empty fraction; only its
    // value counts.
    EXPECT_EQ(fColocacionDeTextos("-30.0", "+200", "9000.", "07000"), (ColocacionVentana{-30, 200, 9000, 7000}));
    EXPECT_EQ(fColocacionDeTextos("abc", "1.5", "0", "-4"), (ColocacionVentana{1000, 1000, 6500, 6500}));
    // The first text is 2^63, one more than a signed 64-bit integer holds. Each rejected text
    // falls back to its own default.
    EXPECT_EQ(fColocacionDeTextos("9223372036854775808", "1e300", "2.5e3x", "7000.5"),
              (ColocacionVentana{1000, 1000, 6500, 6500}));
    // What does not read is named by its key, with what was expected.
    std::vector<std::string> problemas;
    // An absent value takes its default without a message; only a text that is present and
    // unusable is reported.
    EXPECT_EQ(fColocacionDeTextos("-30", std::nullopt, "9000", "7000", &problemas),
              (ColocacionVentana{-30, 1000, 9000, 7000}));
    EXPECT_TRUE(problemas.empty());
    EXPECT_EQ(fColocacionDeTextos("abc", "1.5", "0", "9223372036854775808", &problemas),
              (ColocacionVentana{1000, 1000, 6500, 6500}));
    EXPECT_EQ(problemas, (std::vector<std::string>{
                             "MainLeft: se esperaba un número entero en lugar de \"abc\"",
                             "MainTop: se esperaba un número entero en lugar de \"1.5\"",
                             "MainWidth: se esperaba un entero de 1 a 1000000 en lugar de \"0\"",
                             "MainHeight: se esperaba un entero de 1 a 1000000 en lugar de \"9223372036854775808\"",
                         }));
    // Said in the interface language, as every message at start-up.
    struct Idioma {
        std::int16_t idioma;
        std::vector<std::string> problemas;
    } idiomas[] = {
        {2,
         {"MainLeft: expected a whole number instead of \"x\"",
          "MainTop: expected a whole number from -1000000 to 1000000 instead of \"2000000\"",
          "MainWidth: expected a whole number from 1 to 1000000 instead of \"0\""}},
        {3,
         {"MainLeft: esperava-se um número inteiro em vez de \"x\"",
          "MainTop: esperava-se um inteiro de -1000000 a 1000000 em vez de \"2000000\"",
          "MainWidth: esperava-se um inteiro de 1 a 1000000 em vez de \"0\""}},
    };
    // The language is global and this test has no fixture to reset it, so it is put back by hand
    // after the loop.
    const auto idiomaAntes = gIdioma;
    for (const auto& c : idiomas) {
        gIdioma = c.idioma;
        problemas.clear();
        // The absent height adds no message, which leaves three per language.
        fColocacionDeTextos("x", "2000000", "0", std::nullopt, &problemas);
        EXPECT_EQ(problemas, c.problemas);
    }
    gIdioma = idiomaAntes;

    // Side panel: 40 % of the window at most, but never below 2745; a drop to 0 or less changes nothing.
    EXPECT_EQ(fAnchoPanelLateral(2745, 6000, 15000), 6000);
    // 3000 + 1000 = 4000, under the cap of 6000 (40 % of 15000).
    EXPECT_EQ(fAnchoPanelLateral(3000, 1000, 15000), 4000);
    EXPECT_EQ(fAnchoPanelLateral(3000, -1000, 15000), 2745);
    EXPECT_EQ(fAnchoPanelLateral(3000, 3000, 5000), 2745);  // 2745 wins over the cap
    EXPECT_EQ(fAnchoPanelLateral(2745, -2745, 15000), std::nullopt);
    // Chart panel: dragging up enlarges it, up to 60 % of the window; no lower bound.
    EXPECT_EQ(fAltoPanelGrafico(2370, -1000, 10000), 3370);
    // 2370 + 9000 = 11370, cut to 60 % of 10000.
    EXPECT_EQ(fAltoPanelGrafico(2370, -9000, 10000), 6000);
    EXPECT_EQ(fAltoPanelGrafico(2370, 2300, 10000), 70);
    EXPECT_EQ(fAltoPanelGrafico(2370, 2370, 10000), std::nullopt);

    EXPECT_TRUE(fAjusteVentana(2400, 1000).cerrarSatelites);
    EXPECT_EQ(fAjusteVentana(2400, 1000).alto, std::nullopt);
    // A height of 1000 is raised to 4400 here, while at 2400 no height is proposed; a height of
    // exactly 4400 is left alone.
    EXPECT_EQ(fAjusteVentana(2415, 1000).alto, 4400);
    EXPECT_EQ(fAjusteVentana(9000, 4400).alto, std::nullopt);

    PanelesEstado p;
    p.ancho[1] = 1500;
    p.ancho[5] = 1000;
    PanelesEstado r = fPanelesEstado(p, 12000, 10, true);
    EXPECT_EQ(r.ancho[4], 1000);
    EXPECT_EQ(r.ancho[2], 800);
    // Panel 3 takes what the other four panels and a fixed 1800 leave: 5900 of 12000. With a bar
    // of 7000 the same sum would leave 900, yet the panel is not given it.
    EXPECT_EQ(r.ancho[3], 12000 - 1500 - 800 - 1000 - 1000 - 1800);
    EXPECT_EQ(fPanelesEstado(p, 7000, 10, true).ancho[3], 0);  // narrow bar: panel 3 unchanged
}

}  // namespace
}  // namespace velk
