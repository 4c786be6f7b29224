/*
 * Shows a rectangle of the drawing in the window, in an image or on a printed page, and finds what
 * lies under a pixel. The stored left, top, width and height drive both the painting and the
 * conversions between pixels and units, so hits match what is seen. Window and image share one
 * painting path; printing ignores the stored view and fits the whole scheme to the page. Text is
 * measured on a canvas with the window's resolution, so that label extents agree with the painted
 * ones.
 */
#include "gui/scheme/vista_esquema.h"

#include <QPainter>
#include <algorithm>

#include "core/case/dibujo.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/esquema.h"
#include "core/scheme/geometria.h"
#include "core/scheme/opciones_esquema.h"
#include "gui/base/lienzo_qt.h"

namespace velk {

namespace {

constexpr std::int32_t kFondo = 0xFFFFFF;
constexpr double kLadoManija = 5.0;  // pixels

// The name labels and free texts. Free texts always hide what lies under them; the
// node and line names too when the drawing options ask for opaque labels.
void pPintarEtiquetas(Lienzo& l) { pDibujarEtiquetas(l, kFondo, gEtiquetasOpacas != 0); }

}  // namespace

VistaEsquema::VistaEsquema(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    // Qt no longer clears the widget before a paint, so painting has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void VistaEsquema::pFijarVista(double izquierda, double arriba, double ancho, double alto) {
    izquierda_ = izquierda;
    arriba_ = arriba;
    // A zero size becomes 1 because fAPixeles divides by both.
    ancho_ = ancho == 0 ? 1 : ancho;
    alto_ = alto == 0 ? 1 : alto;
    update();
}

// Measures the drawing with its labels, then enlarges one side to match the window. When there is
// nothing to show, the present view stays. Sides are at least 1 unit, so a single point cannot
// give a zero division below.
void VistaEsquema::pVistaTotal(double margen) {
    double iz = 0, ar = 0, de = 0, ab = 0;
    bool hay = false;
    pMedir([&](Lienzo& l) {
        hay = fExtensionConEtiquetas(iz, ar, de, ab, margen, l, std::max(1, width()), std::max(1, height()));
    });
    if (!hay) return;
    double an = std::max(de - iz, 1.0), al = std::max(ar - ab, 1.0);
    // Keep the window's proportions: widen the narrower side around its centre.
    double proporcion = height() > 0 ? static_cast<double>(width()) / height() : 1.0;
    // In an 800 by 400 window (proportion 2), a 1000 by 1000 drawing gets width 2000 and its left
    // edge moves 500 to the left. A 4000 by 1000 one gets height 2000 and its top rises 500.
    if (an / al < proporcion) {
        double nuevo = al * proporcion;
        iz -= (nuevo - an) / 2;
        an = nuevo;
    } else {
        double nuevo = an / proporcion;
        ar += (nuevo - al) / 2;
        al = nuevo;
    }
    pFijarVista(iz, ar, an, al);
}

void VistaEsquema::pRedibujar() {
    pPrepararEsquema();
    update();
}

// Pixel y grows downward and drawing y upward, hence the subtraction. With the initial view in an
// 800 by 600 window, pixel (400, 150) is (4000, 4500). fAPixeles is the exact inverse, so change
// both together.
QPointF VistaEsquema::fAUnidades(const QPointF& pixel) const {
    double w = std::max(1, width()), h = std::max(1, height());
    return {izquierda_ + pixel.x() / w * ancho_, arriba_ - pixel.y() / h * alto_};
}

QPointF VistaEsquema::fAPixeles(double x, double y) const {
    double w = std::max(1, width()), h = std::max(1, height());
    return {(x - izquierda_) / ancho_ * w, (arriba_ - y) / alto_ * h};
}

std::int16_t VistaEsquema::fNudoEn(const QPointF& pixel, double tolerancia) const {
    QPointF u = fAUnidades(pixel);
    double xs = 0, ys = 0, d = 0;
    std::int16_t encontrado = 0, nudo = 0;
    pBuscarNudoCercano(tolerancia, u.x(), u.y(), xs, ys, gCoordNudos, gNumNudosDibujo, encontrado, nudo, d);
    return encontrado ? nudo : 0;
}

std::int16_t VistaEsquema::fLineaEn(const QPointF& pixel) const {
    if (gNumLineasDibujo < 1) return 0;
    QPointF u = fAUnidades(pixel);
    PuntosLinea puntos;
    double d = 0;
    std::int16_t encontrado = 0, linea = 0;
    pBuscarLineaCercana(ToleranciaSeleccion, u.x(), u.y(), gNumLineasDibujo, encontrado, linea, puntos, d);
    return encontrado ? linea : 0;
}

// One pixel is enough, as only text metrics matter and nothing painted is kept. The canvas lives
// on local objects, so `medir` must not keep a reference to it.
void VistaEsquema::pMedir(const std::function<void(Lienzo&)>& medir) const {
    // On an image with the window's resolution, as the labels are painted.
    QImage medida(1, 1, QImage::Format_RGB32);
    // Dots per metre from dots per inch: 96 / 0.0254 gives 3779.
    medida.setDotsPerMeterX(static_cast<int>(logicalDpiX() / 0.0254));
    medida.setDotsPerMeterY(static_cast<int>(logicalDpiY() / 0.0254));
    QPainter p(&medida);
    LienzoQt l(p, std::max(1, width()), std::max(1, height()), kFondo);
    medir(l);
}

std::optional<EtiquetaEsquema> VistaEsquema::fEtiquetaEn(const QPointF& pixel) const {
    std::optional<EtiquetaEsquema> hallada;
    pMedir([&](Lienzo& l) {
        // The search compares in drawing units, so the canvas needs the view's scale first; the
        // negative height makes y grow upward.
        l.pEscala(izquierda_, arriba_, ancho_, -alto_);
        QPointF u = fAUnidades(pixel);
        hallada = velk::fEtiquetaEn(l, u.x(), u.y());
    });
    return hallada;
}

void VistaEsquema::pSeleccionar(TipoSeleccion tipo, long indice) {
    // Type and index are cleared together: a node with index 0 is stored as Ninguno and 0.
    tipoSel_ = indice > 0 ? tipo : TipoSeleccion::Ninguno;
    indiceSel_ = tipoSel_ == TipoSeleccion::Ninguno ? 0 : indice;
    update();
}

// Half the side is converted to units, so handles keep their pixel size at any zoom: at 10 units a
// pixel, h is 25. An index beyond its table, as after a deletion, paints no handle.
void VistaEsquema::pPintarManijas(LienzoQt& l) const {
    const double h = kLadoManija / 2 * l.fUnidadesPorPixelX();
    const double v = kLadoManija / 2 * l.fUnidadesPorPixelY();
    auto manija = [&](double x, double y) { l.pRectangulo(x - h, y - v, x + h, y + v, 0, true); };
    switch (tipoSel_) {
        case TipoSeleccion::Nudo:
            if (indiceSel_ <= gNumNudosDibujo) manija(gCoordNudos(1, indiceSel_), gCoordNudos(2, indiceSel_));
            break;
        case TipoSeleccion::Linea:
            // Each line has six points, x in the odd rows and y in the even ones: k = 3 reads rows
            // 5 and 6.
            if (indiceSel_ <= gNumLineasDibujo)
                for (long k = 1; k <= 6; ++k)
                    manija(gPuntosLineas(2 * k - 1, indiceSel_), gPuntosLineas(2 * k, indiceSel_));
            break;
        case TipoSeleccion::Texto:
            if (indiceSel_ <= gNumTextos && indiceSel_ <= gTextoPos.ultimo2())
                manija(gTextoPos(1, indiceSel_), gTextoPos(2, indiceSel_));
            break;
        case TipoSeleccion::Ninguno: break;
    }
}

// Order matters: labels go over the drawing, and the handles last so that nothing hides them.
void VistaEsquema::pPintar(QPainter& painter, double anchoPx, double altoPx, bool suavizado) const {
    LienzoQt l(painter, anchoPx, altoPx, kFondo);
    painter.setRenderHint(QPainter::Antialiasing, suavizado);
    l.pEscala(izquierda_, arriba_, ancho_, -alto_);
    pDibujarEsquema(gTamSimbolo, l, 1.0, -1);
    pPintarEtiquetas(l);
    pPintarManijas(l);
}

void VistaEsquema::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The tables may be half filled here, so they are not read.
    if (enPreparacion_) {
        p.fillRect(rect(), QColor(static_cast<QRgb>(kFondo)));
        return;
    }
    pPintar(p, width(), height());
}

void VistaEsquema::pEnPreparacion(bool enPreparacion) {
    enPreparacion_ = enPreparacion;
    update();
}

QImage VistaEsquema::fImagen(const QSize& tamano, bool suavizado) const {
    QImage imagen(tamano, QImage::Format_RGB32);
    // With the window's resolution, fonts sized in points come out as in the window.
    imagen.setDotsPerMeterX(static_cast<int>(logicalDpiX() / 0.0254));
    imagen.setDotsPerMeterY(static_cast<int>(logicalDpiY() / 0.0254));
    QPainter p(&imagen);
    // The view's proportions are those of the window; the image takes the same part
    // of the drawing.
    pPintar(p, tamano.width(), tamano.height(), suavizado);
    return imagen;
}

void VistaEsquema::pImprimir(QPainter& painter, double anchoPx, double altoPx, bool suavizado) const {
    // The page is painted as a screen of the page's size in inches would show it, then
    // scaled onto the device: symbols, numbers, names and free texts keep the
    // proportions they have on screen.
    const double dpiPantalla = std::max(1, logicalDpiX());
    const double dpiDispositivo = painter.device() ? std::max(1, painter.device()->logicalDpiX()) : dpiPantalla;
    // For a 96 dpi screen and a 1200 dpi printer k is 12.5, so a page 9600 pixels wide is laid out
    // as 768.
    const double k = dpiDispositivo / dpiPantalla;
    const double ancho = anchoPx / k, alto = altoPx / k;
    painter.save();
    painter.scale(k, k);
    painter.setRenderHint(QPainter::Antialiasing, suavizado);
    LienzoQt l(painter, ancho, alto, kFondo);
    // Offsets the painter's scaling for fonts, which would otherwise be enlarged by k on top of
    // the device's own resolution.
    l.pFactorFuente(1.0 / k);
    l.pLimpiar();
    // The whole scheme with its names and title, centred with the page's proportions.
    double iz = 0, ar = -kSinExtension, de = -kSinExtension, ab = 0;
    if (fExtensionConEtiquetas(iz, ar, de, ab, 2 * gTamSimbolo, l, ancho, alto)) {
        // Units per pixel, taking the tighter direction so that both fit: 8000 by 3000 units on
        // 800 by 600 gives max(10, 5) = 10, a view of 8000 by 6000 around the centre.
        const double upp = std::max((de - iz) / ancho, (ar - ab) / alto);
        const double cx = (iz + de) / 2, cy = (ar + ab) / 2;
        l.pEscala(cx - upp * ancho / 2, cy + upp * alto / 2, upp * ancho, -upp * alto);
        pDibujarEsquema(gTamSimbolo, l, 1.0, 0);
        pPintarEtiquetas(l);
    }
    // Gives the caller back its painter without the scaling and hints set here.
    painter.restore();
}

}  // namespace velk
