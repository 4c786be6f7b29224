#pragma once
// The canvas of the scheme window (`Picture1`): a white surface that paints through
// `LienzoQt` in the drawing units of the view and reports the mouse and the keys in
// those units.
//
// The whole-scheme redraw plugs in through `gPintarEsquema` (or the canvas's own
// `pintor`): painting only reads the drawing tables.

#include <QWidget>
#include <functional>

#include "core/base/lienzo.h"
#include "core/scheme/vista.h"

namespace velk {

// Paints the scheme on a canvas whose scale is already the view.
using PintorEsquema = std::function<void(Lienzo&)>;
// The redraw used by every canvas without a painter of its own.
inline PintorEsquema gPintarEsquema;

class SuperficieEsquema : public QWidget {
    Q_OBJECT
public:
    explicit SuperficieEsquema(QWidget* padre = nullptr);

    // The view shown (drawing units).
    void pFijarEscala(const Escala& escala);
    const Escala& escala() const { return escala_; }

    // A pixel position in drawing units.
    double fXUnidades(double px) const;
    double fYUnidades(double py) const;
    // A position in drawing units in pixels.
    QPointF fAPixel(double x, double y) const;

    PintorEsquema pintor;

    // Mouse events in drawing units: the button (press and release) or the buttons held (move).
    std::function<void(Qt::MouseButton, Qt::MouseButtons, double, double)> alPulsar;
    std::function<void(Qt::MouseButton, Qt::MouseButtons, double, double)> alMover;
    std::function<void(Qt::MouseButton, Qt::MouseButtons, double, double)> alSoltar;
    // A key: its character code (27 for Esc).
    std::function<void(int)> alTecla;
    std::function<void()> alRedimensionar;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Escala escala_;
};

}  // namespace velk
