/*
 * Turns the mouse, key and resize events of the scheme canvas into calls to functions its owner
 * sets, with positions already in drawing units. A function left unset is skipped. The scale is
 * kept with its signed height for the owner, while the base view holds the same rectangle with the
 * height positive and does the pixel conversions.
 */
#include "gui/scheme/superficie.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace velk {

SuperficieEsquema::SuperficieEsquema(QWidget* padre) : VistaEsquema(padre) {
    setFocusPolicy(Qt::StrongFocus);
    // Hands the initial scale to the view, so the two agree before the owner sets one.
    pFijarEscala(escala_);
}

void SuperficieEsquema::pFijarEscala(const Escala& escala) {
    // A height of -6000 is returned unchanged by escala() but reaches the view as 6000.
    escala_ = escala;
    // The view takes its height positive, y upward.
    pFijarVista(escala.izquierda, escala.arriba, escala.ancho, -escala.alto);
}

double SuperficieEsquema::fXUnidades(double px) const { return fAUnidades(QPointF(px, 0)).x(); }

double SuperficieEsquema::fYUnidades(double py) const { return fAUnidades(QPointF(0, py)).y(); }

QPointF SuperficieEsquema::fAPixel(double x, double y) const { return fAPixeles(x, y); }

void SuperficieEsquema::mousePressEvent(QMouseEvent* e) {
    setFocus();
    if (alPulsar) alPulsar(e->button(), e->buttons(), fXUnidades(e->position().x()), fYUnidades(e->position().y()));
}

void SuperficieEsquema::mouseMoveEvent(QMouseEvent* e) {
    if (alMover) alMover(Qt::NoButton, e->buttons(), fXUnidades(e->position().x()), fYUnidades(e->position().y()));
}

void SuperficieEsquema::mouseReleaseEvent(QMouseEvent* e) {
    if (alSoltar) alSoltar(e->button(), e->buttons(), fXUnidades(e->position().x()), fYUnidades(e->position().y()));
}

// Qt sends this event in place of the second press, so without the fallback a quick second click
// would be lost.
void SuperficieEsquema::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!alDobleClic) {
        mousePressEvent(e);
        return;
    }
    setFocus();
    alDobleClic(e->button(), e->buttons(), fXUnidades(e->position().x()), fYUnidades(e->position().y()));
}

void SuperficieEsquema::keyPressEvent(QKeyEvent* e) {
    // Code 0 marks a key without text, such as an arrow, which goes on to the base class.
    const int codigo = e->key() == Qt::Key_Escape ? 27 : (e->text().isEmpty() ? 0 : e->text().at(0).unicode());
    if (codigo != 0 && alTecla) {
        alTecla(codigo);
        return;
    }
    VistaEsquema::keyPressEvent(e);
}

void SuperficieEsquema::resizeEvent(QResizeEvent* e) {
    VistaEsquema::resizeEvent(e);
    if (alRedimensionar) alRedimensionar();
}

}  // namespace velk
