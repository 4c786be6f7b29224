#pragma once
// The drawing surface. The scheme redraw, its symbols, lines and labels draw on a
// `Lienzo`: the scheme window, the printer and images implement it with QPainter,
// and tests use `LienzoGrabador`, which records every call as a line of text.
//
// Coordinates are user units set by `pEscala` (left, top, width, height; a negative
// height makes y grow upwards). Angles are radians counted counter-clockwise from
// the positive x direction. Colours are in the form of colores.h.

#include <cstdint>
#include <string>
#include <vector>

namespace velk {

struct PuntoLienzo {
    double x = 0, y = 0;
};

struct FuenteLienzo {
    std::string nombre = "Arial";
    double tam = 8.0;  // points
    bool negrita = false;
    bool cursiva = false;
    bool subrayado = false;
    bool operator==(const FuenteLienzo&) const = default;
};

// Line styles, as the drawing options number them.
enum class EstiloTrazo : std::int16_t { Solido = 0, Rayas = 1, Puntos = 2, RayaPunto = 3, RayaPuntoPunto = 4, Invisible = 5 };

class Lienzo {
public:
    virtual ~Lienzo() = default;

    // User scale of the surface.
    virtual void pEscala(double izquierda, double arriba, double ancho, double alto);
    double escalaIzquierda() const { return izquierda_; }
    double escalaArriba() const { return arriba_; }
    double escalaAncho() const { return ancho_; }
    double escalaAlto() const { return alto_; }

    // Clears the surface (and the current position goes to the top-left corner).
    virtual void pLimpiar() = 0;

    // Drawing state. A pen width below 1 draws with width 1.
    virtual void pAnchoLapiz(int ancho) { anchoLapiz_ = ancho < 1 ? 1 : ancho; }
    int anchoLapiz() const { return anchoLapiz_; }
    virtual void pEstiloTrazo(EstiloTrazo estilo) { estiloTrazo_ = estilo; }
    EstiloTrazo estiloTrazo() const { return estiloTrazo_; }
    // Solid (true) or transparent (false) filling of circles and polygons.
    virtual void pRellenoSolido(bool solido) { rellenoSolido_ = solido; }
    bool rellenoSolido() const { return rellenoSolido_; }
    virtual void pColorRelleno(std::int32_t color) { colorRelleno_ = color; }
    std::int32_t colorRelleno() const { return colorRelleno_; }

    // A line between two points; the current position moves to the end.
    virtual void pLinea(double x1, double y1, double x2, double y2, std::int32_t color) = 0;
    // A line from the current position.
    void pLineaHasta(double x, double y, std::int32_t color) { pLinea(x_, y_, x, y, color); }
    // A rectangle between two corners, outlined or filled with its colour.
    virtual void pRectangulo(double x1, double y1, double x2, double y2, std::int32_t color, bool lleno) = 0;
    // A full circle, filled by the fill style and colour.
    virtual void pCirculo(double x, double y, double radio, std::int32_t color) = 0;
    // An arc between two angles.
    virtual void pArco(double x, double y, double radio, double desde, double hasta, std::int32_t color) = 0;
    // A closed polygon, outlined, or filled with `relleno` when `lleno`.
    virtual void pPoligono(const std::vector<PuntoLienzo>& puntos, std::int32_t color, bool lleno,
                           std::int32_t relleno) = 0;

    // Text.
    virtual void pFuente(const FuenteLienzo& fuente) { fuente_ = fuente; }
    const FuenteLienzo& fuente() const { return fuente_; }
    void pTamFuente(double tam) {
        FuenteLienzo f = fuente_;
        f.tam = tam;
        pFuente(f);
    }
    virtual void pColorTexto(std::int32_t color) { colorTexto_ = color; }
    std::int32_t colorTexto() const { return colorTexto_; }
    // The current position (where the next text is printed, its top-left corner).
    void pPosicion(double x, double y) {
        x_ = x;
        y_ = y;
    }
    double posX() const { return x_; }
    double posY() const { return y_; }
    // Prints a text at the current position.
    virtual void pImprimir(const std::string& texto) = 0;
    // Width and height of a text in user units, in the current font.
    virtual double fAnchoTexto(const std::string& texto) const = 0;
    virtual double fAltoTexto(const std::string& texto) const = 0;

    // A picture file stretched into a rectangle (x, y top-left corner).
    virtual void pImagen(const std::string& ruta, double x, double y, double ancho, double alto) = 0;

protected:
    void pMoverA(double x, double y) {
        x_ = x;
        y_ = y;
    }

private:
    double izquierda_ = 0, arriba_ = 0, ancho_ = 1, alto_ = 1;
    int anchoLapiz_ = 1;
    EstiloTrazo estiloTrazo_ = EstiloTrazo::Solido;
    bool rellenoSolido_ = false;
    std::int32_t colorRelleno_ = 0;
    FuenteLienzo fuente_;
    std::int32_t colorTexto_ = 0;
    double x_ = 0, y_ = 0;
};

// Records every drawing call as one text line, for tests.
// Numbers are written in general form: "linea 0 0 10 5 color=255 ancho=1 estilo=0".
class LienzoGrabador : public Lienzo {
public:
    void pEscala(double izquierda, double arriba, double ancho, double alto) override;
    void pLimpiar() override;
    void pLinea(double x1, double y1, double x2, double y2, std::int32_t color) override;
    void pRectangulo(double x1, double y1, double x2, double y2, std::int32_t color, bool lleno) override;
    void pCirculo(double x, double y, double radio, std::int32_t color) override;
    void pArco(double x, double y, double radio, double desde, double hasta, std::int32_t color) override;
    void pPoligono(const std::vector<PuntoLienzo>& puntos, std::int32_t color, bool lleno,
                   std::int32_t relleno) override;
    void pImprimir(const std::string& texto) override;
    // Text metrics of a plain proportional font: 0.6 of the size per character,
    // 1.2 of the size in height, in points converted to user units at 1 unit a point.
    double fAnchoTexto(const std::string& texto) const override;
    double fAltoTexto(const std::string& texto) const override;
    void pImagen(const std::string& ruta, double x, double y, double ancho, double alto) override;

    std::vector<std::string> llamadas;

private:
    std::string fEstado() const;
};

}  // namespace velk
