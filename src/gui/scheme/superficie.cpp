#include "gui/scheme/superficie.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "gui/base/lienzo_qt.h"

namespace velk {

SuperficieEsquema::SuperficieEsquema(QWidget* padre) : QWidget(padre) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void SuperficieEsquema::pFijarEscala(const Escala& escala) {
    escala_ = escala;
    update();
}

double SuperficieEsquema::fXUnidades(double px) const {
    return width() > 0 ? escala_.izquierda + px / width() * escala_.ancho : escala_.izquierda;
}

double SuperficieEsquema::fYUnidades(double py) const {
    return height() > 0 ? escala_.arriba + py / height() * escala_.alto : escala_.arriba;
}

QPointF SuperficieEsquema::fAPixel(double x, double y) const {
    const double px = escala_.ancho != 0 ? (x - escala_.izquierda) / escala_.ancho * width() : 0;
    const double py = escala_.alto != 0 ? (y - escala_.arriba) / escala_.alto * height() : 0;
    return {px, py};
}

void SuperficieEsquema::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    LienzoQt lienzo(painter, width(), height());
    lienzo.pEscala(escala_.izquierda, escala_.arriba, escala_.ancho, escala_.alto);
    lienzo.pLimpiar();
    const PintorEsquema& p = pintor ? pintor : gPintarEsquema;
    if (p) p(lienzo);
}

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

void SuperficieEsquema::keyPressEvent(QKeyEvent* e) {
    int codigo = e->key() == Qt::Key_Escape ? 27 : (e->text().isEmpty() ? 0 : e->text().at(0).unicode());
    if (codigo != 0 && alTecla) {
        alTecla(codigo);
        return;
    }
    QWidget::keyPressEvent(e);
}

void SuperficieEsquema::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (alRedimensionar) alRedimensionar();
}

}  // namespace velk
