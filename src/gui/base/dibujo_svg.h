#pragma once
// How an icon's SVG becomes a picture: shared by the program, which draws those not
// drawn beforehand, and by the build step that draws the program's own icons at the
// sizes it shows them (tools/dibujar_iconos), so that both give the same pixels.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>

namespace velk {

// Draws an SVG as a square picture of `lado` pixels; a null image when it cannot.
inline QImage fDibujarSvg(const QByteArray& svg, int lado) {
    QBuffer buffer;
    buffer.setData(svg);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, "svg");
    // Only the SVG reader is loaded: guessing would load every image plugin first.
    lector.setAutoDetectImageFormat(false);
    lector.setScaledSize(QSize(lado, lado));
    return lector.read();
}

}  // namespace velk
