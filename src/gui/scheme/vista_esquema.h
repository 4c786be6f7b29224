#pragma once
// The drawing surface of the scheme window (`Picture1`): paints the whole scheme
// through the QPainter canvas, then the name labels, the free texts and the handles
// of the selected element, and answers which node, line or label lies under a point.
//
// Painting reads the tables only; a change of the drawing calls `pRedibujar`, which
// runs the redraw's preparation once (its messages shown once) and repaints.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/scheme/etiquetas.h"

class QPainter;

namespace velk {

class Lienzo;
class LienzoQt;

// What is selected, for the handles.
enum class TipoSeleccion { Ninguno, Nudo, Linea, Texto };

class VistaEsquema : public QWidget {
    Q_OBJECT
public:
    explicit VistaEsquema(QWidget* parent = nullptr);

    // The part of the drawing shown: left and top edge, width and height, in drawing
    // units (y upwards, so the bottom edge is top - height).
    void pFijarVista(double izquierda, double arriba, double ancho, double alto);
    double izquierda() const { return izquierda_; }
    double arriba() const { return arriba_; }
    double ancho() const { return ancho_; }
    double alto() const { return alto_; }
    // Shows every drawn node with a margin and every visible name and free text,
    // keeping the window's proportions.
    void pVistaTotal(double margen = 60.0);

    // After a change of the drawing: the redraw's preparation, then a repaint.
    void pRedibujar();
    // While a scheme is being read into the tables the view paints its background
    // only: a drawing half built (a refused import) never shows.
    void pEnPreparacion(bool enPreparacion);
    bool fEnPreparacion() const { return enPreparacion_; }

    // Window pixels and drawing units.
    QPointF fAUnidades(const QPointF& pixel) const;
    QPointF fAPixeles(double x, double y) const;

    // The drawn node nearest to a pixel within `tolerancia` drawing units (0 none).
    std::int16_t fNudoEn(const QPointF& pixel, double tolerancia) const;
    // The drawn line whose inner points lie nearest to a pixel (0 none).
    std::int16_t fLineaEn(const QPointF& pixel) const;
    // Runs `medir` with a surface that measures texts as this view paints them (its
    // scale at one unit a pixel of the view).
    void pMedir(const std::function<void(Lienzo&)>& medir) const;
    // The name label or free text under a pixel.
    std::optional<EtiquetaEsquema> fEtiquetaEn(const QPointF& pixel) const;

    // The element whose handles are painted.
    void pSeleccionar(TipoSeleccion tipo, long indice);
    TipoSeleccion tipoSeleccion() const { return tipoSel_; }
    long indiceSeleccion() const { return indiceSel_; }

    // The scheme as the window paints it, into an image of the given size
    // (`suavizado` false paints without antialiasing, every stroke in its exact colour).
    QImage fImagen(const QSize& tamano, bool suavizado = true) const;
    // The scheme for the printer: the whole scheme with its names and free texts, fitted
    // with its proportions to a painter whose printable area is anchoPx by altoPx device
    // pixels, drawn as the screen draws it (a page as big as the paper at the screen's
    // resolution, scaled onto the device).
    void pImprimir(QPainter& painter, double anchoPx, double altoPx, bool suavizado = true) const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool enPreparacion_ = false;
    void pPintar(QPainter& painter, double anchoPx, double altoPx, bool suavizado = true) const;
    void pPintarManijas(LienzoQt& lienzo) const;

    double izquierda_ = 0, arriba_ = 6000, ancho_ = 8000, alto_ = 6000;
    TipoSeleccion tipoSel_ = TipoSeleccion::Ninguno;
    long indiceSel_ = 0;
};

}  // namespace velk
