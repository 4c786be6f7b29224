/*
 * Works out sizes and positions for the main window and its bands as plain arithmetic, with no
 * window at hand. Stored texts become a placement, with defaults for what cannot be used, and the
 * other functions turn a proposed size into an allowed one. An empty optional tells the caller
 * that there is no new size to apply.
 */
#include "core/base/ventana_principal.h"

#include <cmath>

#include "core/base/cadenas.h"
#include "core/base/campo_entero.h"
#include "core/base/textos.h"

namespace velk {
namespace {

int fValorOPorDefecto(const char* clave, const std::optional<std::string>& texto, int porDefecto, bool positivo,
                      std::vector<std::string>* problemas) {
    if (!texto) return porDefecto;
    long long v = 0;
    const CampoEntero leido = fLeerCampoEntero(*texto, v);
    // The limits also keep the cast to int in range.
    if (leido == CampoEntero::Entero && v >= -1000000 && v <= 1000000 && (!positivo || v > 0))
        return static_cast<int>(v);
    // A number too large to hold is still a whole number, so it gets the text for a value out of
    // range, not the one for a text that is no number.
    const bool entero = leido == CampoEntero::Entero || leido == CampoEntero::NoCabe;
    if (problemas)
        problemas->push_back(std::string(clave) + ": " + fTexto(!entero ? 1877 : positivo ? 1878 : 1879) + "\"" +
                             fCita(*texto) + "\"");
    return porDefecto;
}

}  // namespace

ColocacionVentana fColocacionDeTextos(const std::optional<std::string>& izquierda,
                                      const std::optional<std::string>& arriba,
                                      const std::optional<std::string>& ancho,
                                      const std::optional<std::string>& alto, std::vector<std::string>* problemas) {
    ColocacionVentana c;
    c.izquierda = fValorOPorDefecto("MainLeft", izquierda, c.izquierda, false, problemas);
    c.arriba = fValorOPorDefecto("MainTop", arriba, c.arriba, false, problemas);
    c.ancho = fValorOPorDefecto("MainWidth", ancho, c.ancho, true, problemas);
    c.alto = fValorOPorDefecto("MainHeight", alto, c.alto, true, problemas);
    return c;
}

std::optional<int> fAnchoPanelLateral(int ancho, int d, int anchoVentana) {
    int w = ancho + d;
    if (w <= 0) return std::nullopt;
    if (w > 0.4 * anchoVentana) w = static_cast<int>(0.4 * anchoVentana);
    // The floor comes after the cap and wins: in a window 5000 wide the cap gives 2000 and the
    // panel still gets 2745.
    if (w < 2745) w = 2745;
    return w;
}

std::optional<int> fAltoPanelGrafico(int alto, int d, int altoVentana) {
    int h = alto - d;
    if (h <= 0) return std::nullopt;
    if (h > 0.6 * altoVentana) h = static_cast<int>(0.6 * altoVentana);
    return h;
}

AjusteVentana fAjusteVentana(int ancho, int alto) {
    AjusteVentana a;
    if (ancho == 2400) {
        a.cerrarSatelites = true;
    } else if (alto < 4400) {
        a.alto = 4400;
    }
    return a;
}

PanelesEstado fPanelesEstado(const PanelesEstado& actuales, int total, std::size_t largoTexto2, bool hayTexto3) {
    PanelesEstado p = actuales;
    if (total <= 0) return p;
    p.ancho[4] = 1000;
    if (hayTexto3) p.ancho[2] = static_cast<int>(80 * largoTexto2);
    // Uses the widths just set for panels 2 and 4. With a total of 10000 and panels 1, 2 and 5 at
    // 2000, 800 and 500, panel 3 gets 10000 - 2000 - 800 - 1000 - 500 - 1800 = 3900.
    int resto = total - p.ancho[1] - p.ancho[2] - p.ancho[4] - p.ancho[5] - 1800;
    if (total > 7350 && resto > 0) p.ancho[3] = resto;
    return p;
}

}  // namespace velk
