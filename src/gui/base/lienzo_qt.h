#pragma once
// The drawing surface over QPainter: the scheme window, the printer and images.

#include <QPainter>
#include <QTransform>

#include "core/base/lienzo.h"

namespace velk {

QColor fColorQt(std::int32_t color);
std::int32_t fColorDeQt(const QColor& color);

class LienzoQt : public Lienzo {
public:
    // Paints on `painter`, whose device is `anchoPx` by `altoPx` pixels.
    LienzoQt(QPainter& painter, double anchoPx, double altoPx, std::int32_t fondo = 0xFFFFFF);

    void pEscala(double izquierda, double arriba, double ancho, double alto) override;
    void pLimpiar() override;
    void pLinea(double x1, double y1, double x2, double y2, std::int32_t color) override;
    void pRectangulo(double x1, double y1, double x2, double y2, std::int32_t color, bool lleno) override;
    void pCirculo(double x, double y, double radio, std::int32_t color) override;
    void pArco(double x, double y, double radio, double desde, double hasta, std::int32_t color) override;
    void pPoligono(const std::vector<PuntoLienzo>& puntos, std::int32_t color, bool lleno,
                   std::int32_t relleno) override;
    void pImprimir(const std::string& texto) override;
    double fAnchoTexto(const std::string& texto) const override;
    double fAltoTexto(const std::string& texto) const override;
    void pImagen(const std::string& ruta, double x, double y, double ancho, double alto) override;

    // Fonts drawn at `factor` times their point size: a painter scaled up from a
    // screen-sized page onto a finer device (the printer) keeps the screen's text size.
    void pFactorFuente(double factor) { factorFuente_ = factor; }

    // User units to device pixels.
    QPointF fAPixel(double x, double y) const;
    double fUnidadesPorPixelX() const;
    double fUnidadesPorPixelY() const;

private:
    QPen fLapiz(std::int32_t color) const;
    QFont fFuenteQt() const;

    QPainter& p_;
    double anchoPx_, altoPx_;
    std::int32_t fondo_;
    double factorFuente_ = 1.0;
};

}  // namespace velk
