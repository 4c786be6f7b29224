/*
 * Keeps the user scale in the base class and, for the recorder, turns drawing calls into text
 * lines in `llamadas`. Setters for pen, fill, font and text colour add no line of their own: their
 * values show in the next call that uses them. Several calls also move the current position, which
 * later text and `pLineaHasta` start from.
 */
#include "core/base/lienzo.h"

#include <fmt/format.h>

#include "core/base/codificacion.h"
#include "core/base/formato.h"

namespace velk {

void Lienzo::pEscala(double izquierda, double arriba, double ancho, double alto) {
    izquierda_ = izquierda;
    arriba_ = arriba;
    ancho_ = ancho;
    alto_ = alto;
}

namespace {
std::string g(double v) { return fFormaGeneral(v); }
}  // namespace

std::string LienzoGrabador::fEstado() const {
    return fmt::format("ancho={} estilo={}", anchoLapiz(), static_cast<int>(estiloTrazo()));
}

void LienzoGrabador::pEscala(double izquierda, double arriba, double ancho, double alto) {
    Lienzo::pEscala(izquierda, arriba, ancho, alto);
    llamadas.push_back(fmt::format("escala {} {} {} {}", g(izquierda), g(arriba), g(ancho), g(alto)));
}

// The corner comes from the scale in force, so `pEscala` has to come first: after a scale of 0 10
// 20 -10 the position becomes (0, 10).
void LienzoGrabador::pLimpiar() {
    pMoverA(escalaIzquierda(), escalaArriba());
    llamadas.push_back("limpiar");
}

void LienzoGrabador::pLinea(double x1, double y1, double x2, double y2, std::int32_t color) {
    llamadas.push_back(
        fmt::format("linea {} {} {} {} color={} {}", g(x1), g(y1), g(x2), g(y2), color, fEstado()));
    // Lets `pLineaHasta` chain: after a line ending at (10, 5), going to (20, 5) records "linea 10
    // 5 20 5".
    pMoverA(x2, y2);
}

void LienzoGrabador::pRectangulo(double x1, double y1, double x2, double y2, std::int32_t color, bool lleno) {
    llamadas.push_back(fmt::format("{} {} {} {} {} color={} {}", lleno ? "rectangulo-lleno" : "rectangulo", g(x1),
                                   g(y1), g(x2), g(y2), color, fEstado()));
    pMoverA(x2, y2);
}

// The fill comes from the drawing state, unlike rectangles and polygons, which are told by their
// arguments. The position ends at the centre.
void LienzoGrabador::pCirculo(double x, double y, double radio, std::int32_t color) {
    llamadas.push_back(fmt::format("circulo {} {} {} color={} relleno={} {}", g(x), g(y), g(radio), color,
                                   rellenoSolido() ? fmt::format("{}", colorRelleno()) : "no", fEstado()));
    pMoverA(x, y);
}

void LienzoGrabador::pArco(double x, double y, double radio, double desde, double hasta, std::int32_t color) {
    llamadas.push_back(fmt::format("arco {} {} {} {} {} color={} {}", g(x), g(y), g(radio), g(desde), g(hasta),
                                   color, fEstado()));
    pMoverA(x, y);
}

// Leaves the current position alone, and with no points still records a line.
void LienzoGrabador::pPoligono(const std::vector<PuntoLienzo>& puntos, std::int32_t color, bool lleno,
                               std::int32_t relleno) {
    std::string s = "poligono";
    for (const auto& p : puntos) s += fmt::format(" {},{}", g(p.x), g(p.y));
    s += fmt::format(" color={} relleno={} {}", color, lleno ? fmt::format("{}", relleno) : "no", fEstado());
    llamadas.push_back(s);
}

// Of the font only name and size are written, so a change of bold, italic or underline does not
// show in the record.
void LienzoGrabador::pImprimir(const std::string& texto) {
    llamadas.push_back(fmt::format("texto {} {} \"{}\" fuente={} {} color={}", g(posX()), g(posY()), texto,
                                   fuente().nombre, g(fuente().tam), colorTexto()));
    // Moves one text height down the surface, keeping x. With a negative scale height down means a
    // smaller y: size 10 printed at y 50 leaves y at 38.
    pMoverA(posX(), posY() + (escalaAlto() < 0 ? -1 : 1) * fAltoTexto(texto));
}

// Four plain letters at size 10 measure 0.6 * 10 * 4 = 24.
double LienzoGrabador::fAnchoTexto(const std::string& texto) const {
    return 0.6 * fuente().tam * static_cast<double>(fLargoUtf8(texto));
}

// The text is not looked at, so line breaks in it add no height.
double LienzoGrabador::fAltoTexto(const std::string&) const { return 1.2 * fuente().tam; }

void LienzoGrabador::pImagen(const std::string& ruta, double x, double y, double ancho, double alto) {
    llamadas.push_back(fmt::format("imagen \"{}\" {} {} {} {}", ruta, g(x), g(y), g(ancho), g(alto)));
}

}  // namespace velk
