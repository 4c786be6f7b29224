#pragma once
// Sizes of the main window and its bands, in twips (15 twips a pixel).

#include <optional>
#include <string>
#include <vector>

namespace velk {

inline constexpr int kTwipsPorPixel = 15;

// The placement of the main window kept in the per-user settings.
struct ColocacionVentana {
    int izquierda = 1000;
    int arriba = 1000;
    int ancho = 6500;
    int alto = 6500;
    bool operator==(const ColocacionVentana&) const = default;
};

// The placement from the four stored texts ("MainLeft", "MainTop", "MainWidth",
// "MainHeight"); a missing text takes its default. A text that is not a whole
// number, or a width or height that is not above 0, takes its default too, and
// `problemas`, when given, gets a line for it: its key and what was expected.
ColocacionVentana fColocacionDeTextos(const std::optional<std::string>& izquierda,
                                      const std::optional<std::string>& arriba,
                                      const std::optional<std::string>& ancho,
                                      const std::optional<std::string>& alto,
                                      std::vector<std::string>* problemas = nullptr);

// The side panel's width after the vertical splitter was dropped `d` twips away:
// nothing when the width would not be above 0; otherwise at most 0.4 of the
// window's width, and then at least 2745.
std::optional<int> fAnchoPanelLateral(int ancho, int d, int anchoVentana);
// The chart panel's height after the horizontal splitter was dropped `d` twips
// lower: nothing when the height would not be above 0; otherwise at most 0.6 of
// the window's height.
std::optional<int> fAltoPanelGrafico(int alto, int d, int altoVentana);

// The resize rule of the main window: a window exactly 2400 wide is left alone
// (`cerrarSatelites` is set); otherwise a height below 4400 becomes 4400.
struct AjusteVentana {
    bool cerrarSatelites = false;
    std::optional<int> alto;
};
AjusteVentana fAjusteVentana(int ancho, int alto);

// Widths of the five status bar panels after a resize of the bar (width `total`):
// panel 4 becomes 1000; panel 2 80 a character of its text when panel 3 has a
// text; panel 3 takes the room left over, less 1800, on a bar wider than 7350.
struct PanelesEstado {
    int ancho[6] = {0, 0, 0, 0, 0, 0};  // 1..5
};
PanelesEstado fPanelesEstado(const PanelesEstado& actuales, int total, std::size_t largoTexto2, bool hayTexto3);

}  // namespace velk
