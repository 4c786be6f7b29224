/*
 * Carries out the core's drawing calls on a QPainter that it borrows and that must outlive it.
 * Positions go from user units to pixels through one mapping, while radii and text measures use
 * the size of a pixel in user units. Pen style, fill and font are read from the base class at each
 * call, so a change there shows in the next drawing. Text is printed at the current position,
 * which lines, shapes other than polygons, and clearing also move.
 */
#include "gui/base/lienzo_qt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "core/base/colores.h"

namespace velk {

QColor fColorQt(std::int32_t color) { return QColor(fRojo(color), fVerde(color), fAzul(color)); }

std::int32_t fColorDeQt(const QColor& color) { return fRGB(color.red(), color.green(), color.blue()); }

LienzoQt::LienzoQt(QPainter& painter, double anchoPx, double altoPx, std::int32_t fondo)
    : p_(painter), anchoPx_(anchoPx), altoPx_(altoPx), fondo_(fondo) {
    p_.setRenderHint(QPainter::Antialiasing, true);
    // Until a scale is set, one user unit is one pixel with y growing downwards.
    Lienzo::pEscala(0, 0, anchoPx, altoPx);
}

void LienzoQt::pEscala(double izquierda, double arriba, double ancho, double alto) {
    // `fAPixel` divides by both extents, so a zero becomes 1. Negative ones are kept: they turn
    // the axis round.
    Lienzo::pEscala(izquierda, arriba, ancho == 0 ? 1 : ancho, alto == 0 ? 1 : alto);
}

double LienzoQt::fUnidadesPorPixelX() const { return std::fabs(escalaAncho()) / anchoPx_; }
double LienzoQt::fUnidadesPorPixelY() const { return std::fabs(escalaAlto()) / altoPx_; }

QPointF LienzoQt::fAPixel(double x, double y) const {
    // With top 10, height -10 and 400 pixels, y = 10 falls on pixel 0 and y = 0 on pixel 400, so y
    // grows upwards.
    return QPointF((x - escalaIzquierda()) / escalaAncho() * anchoPx_, (y - escalaArriba()) / escalaAlto() * altoPx_);
}

QPen LienzoQt::fLapiz(std::int32_t color) const {
    QPen lapiz(fColorQt(color));
    // The width is handed over unconverted: it is in the painter's units, not in those of the user
    // scale.
    lapiz.setWidthF(anchoLapiz());
    switch (estiloTrazo()) {
        case EstiloTrazo::Solido: lapiz.setStyle(Qt::SolidLine); break;
        case EstiloTrazo::Rayas: lapiz.setStyle(Qt::DashLine); break;
        case EstiloTrazo::Puntos: lapiz.setStyle(Qt::DotLine); break;
        case EstiloTrazo::RayaPunto: lapiz.setStyle(Qt::DashDotLine); break;
        case EstiloTrazo::RayaPuntoPunto: lapiz.setStyle(Qt::DashDotDotLine); break;
        case EstiloTrazo::Invisible: lapiz.setStyle(Qt::NoPen); break;
    }
    return lapiz;
}

QFont LienzoQt::fFuenteQt() const {
    QFont f(QString::fromStdString(fuente().nombre));
    // Qt takes only sizes above zero, so a missing one counts as 1 before the factor is applied.
    f.setPointSizeF((fuente().tam > 0 ? fuente().tam : 1) * factorFuente_);
    f.setBold(fuente().negrita);
    f.setItalic(fuente().cursiva);
    f.setUnderline(fuente().subrayado);
    return f;
}

void LienzoQt::pLimpiar() {
    p_.fillRect(QRectF(0, 0, anchoPx_, altoPx_), fColorQt(fondo_));
    pMoverA(escalaIzquierda(), escalaArriba());
}

void LienzoQt::pLinea(double x1, double y1, double x2, double y2, std::int32_t color) {
    p_.setPen(fLapiz(color));
    p_.drawLine(fAPixel(x1, y1), fAPixel(x2, y2));
    pMoverA(x2, y2);
}

void LienzoQt::pRectangulo(double x1, double y1, double x2, double y2, std::int32_t color, bool lleno) {
    QRectF r(fAPixel(x1, y1), fAPixel(x2, y2));
    // Corners given in reverse, or a negative scale extent, make a rectangle of negative width or
    // height; this puts its sides in order.
    r = r.normalized();
    if (lleno) {
        p_.fillRect(r, fColorQt(color));
    } else {
        p_.setPen(fLapiz(color));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(r);
    }
    pMoverA(x2, y2);
}

void LienzoQt::pCirculo(double x, double y, double radio, std::int32_t color) {
    QPointF c = fAPixel(x, y);
    double rx = radio / fUnidadesPorPixelX();
    double ry = radio / fUnidadesPorPixelX();  // circles stay round in x units
    p_.setPen(fLapiz(color));
    p_.setBrush(rellenoSolido() ? QBrush(fColorQt(colorRelleno())) : QBrush(Qt::NoBrush));
    p_.drawEllipse(c, rx, ry);
    // The brush is cleared so that the fill does not stay set on the shared painter.
    p_.setBrush(Qt::NoBrush);
    pMoverA(x, y);
}

void LienzoQt::pArco(double x, double y, double radio, double desde, double hasta, std::int32_t color) {
    QPointF c = fAPixel(x, y);
    double r = radio / fUnidadesPorPixelX();
    // Angles count counter-clockwise in user units; y up on screen when the scale
    // height is negative.
    bool yArriba = escalaAlto() < 0;
    double a0 = desde * 180.0 / std::numbers::pi, a1 = hasta * 180.0 / std::numbers::pi;
    // An end before the start is taken one turn further on: from 270 to 90 degrees becomes 270 to
    // 450, a sweep of 180.
    if (a1 < a0) a1 += 360.0;
    double barrido = a1 - a0;
    // Qt counts angles counter-clockwise as seen on the screen. With y downwards the user's
    // direction looks reversed, so start and sweep change sign: 0 to 90 degrees is drawn as a
    // sweep of -90.
    if (!yArriba) {
        a0 = -a0;
        barrido = -barrido;
    }
    p_.setPen(fLapiz(color));
    p_.setBrush(Qt::NoBrush);
    // Qt wants sixteenths of a degree: 90 degrees are 1440.
    p_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), static_cast<int>(a0 * 16), static_cast<int>(barrido * 16));
    pMoverA(x, y);
}

void LienzoQt::pPoligono(const std::vector<PuntoLienzo>& puntos, std::int32_t color, bool lleno,
                         std::int32_t relleno) {
    QPolygonF poli;
    for (const auto& pt : puntos) poli << fAPixel(pt.x, pt.y);
    p_.setPen(fLapiz(color));
    p_.setBrush(lleno ? QBrush(fColorQt(relleno)) : QBrush(Qt::NoBrush));
    // Qt joins the last point to the first, so the caller need not repeat it. The current position
    // stays where it was.
    p_.drawPolygon(poli);
    p_.setBrush(Qt::NoBrush);
}

void LienzoQt::pImprimir(const std::string& texto) {
    QFont f = fFuenteQt();
    p_.setFont(f);
    p_.setPen(fColorQt(colorTexto()));
    // Measured for the painter's own device, since the same point size takes more pixels on a
    // printer than on a screen.
    QFontMetricsF m(f, p_.device());
    QPointF arriba = fAPixel(posX(), posY());
    // The current position is the top of the line, while Qt draws from the baseline, hence the
    // ascent.
    p_.drawText(QPointF(arriba.x(), arriba.y() + m.ascent()), QString::fromStdString(texto));
    pMoverA(posX(), posY() + (escalaAlto() < 0 ? -1 : 1) * m.height() * fUnidadesPorPixelY());
}

double LienzoQt::fAnchoTexto(const std::string& texto) const {
    QFontMetricsF m(fFuenteQt(), p_.device());
    return m.horizontalAdvance(QString::fromStdString(texto)) * fUnidadesPorPixelX();
}

// The height of one line in the current font, whatever the text.
double LienzoQt::fAltoTexto(const std::string&) const {
    QFontMetricsF m(fFuenteQt(), p_.device());
    return m.height() * fUnidadesPorPixelY();
}

void LienzoQt::pImagen(const std::string& ruta, double x, double y, double ancho, double alto) {
    QImage imagen(QString::fromStdString(ruta));
    // A picture that cannot be read draws nothing and reports nothing.
    if (imagen.isNull()) return;
    QRectF r(fAPixel(x, y), fAPixel(x + ancho, y + alto));
    // The picture is stretched to the rectangle without keeping its proportions, and stays upright
    // when y grows upwards because the sides are put in order first.
    p_.drawImage(r.normalized(), imagen);
}

}  // namespace velk
