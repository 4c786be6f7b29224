#pragma once
// The canvas of the scheme window (`Picture1`): the scheme view, which paints the
// whole scheme with its labels and handles, with the view kept as a scale (left,
// top, width, negative height) and the mouse and the keys reported in drawing units.

#include <functional>

#include "core/scheme/vista.h"
#include "gui/scheme/vista_esquema.h"

namespace velk {

class SuperficieEsquema : public VistaEsquema {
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

    // Mouse events in drawing units: the button (press and release) or the buttons held (move).
    std::function<void(Qt::MouseButton, Qt::MouseButtons, double, double)> alPulsar;
    std::function<void(Qt::MouseButton, Qt::MouseButtons, double, double)> alMover;
    std::function<void(Qt::MouseButton, Qt::MouseButtons, double, double)> alSoltar;
    // The second press of a double click (without it, a plain press).
    std::function<void(Qt::MouseButton, Qt::MouseButtons, double, double)> alDobleClic;
    // A key: its character code (27 for Esc).
    std::function<void(int)> alTecla;
    std::function<void()> alRedimensionar;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    Escala escala_;
};

}  // namespace velk
