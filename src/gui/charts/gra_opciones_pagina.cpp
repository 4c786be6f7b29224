/*
 * Gives the dialog's pages a common base whose steps do nothing until overridden, except leaving,
 * which settles number boxes in progress, and supplies the colour box and the Enter filter.
 */
#include "gui/charts/gra_opciones_pagina.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "core/charts/modelo_grafico.h"
#include "gui/base/campo_numero.h"

namespace velk {

namespace {

struct SinEnter : QObject {
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        // True stops the key here, for Return and the keypad's Enter alike; other keys go on to
        // the box.
        return k == Qt::Key_Return || k == Qt::Key_Enter;
    }
};

}  // namespace

// The box owns the filter. Qt runs the filter installed last first, hence the order of
// installation.
void pSinEnter(QLineEdit* caja) { caja->installEventFilter(new SinEnter(caja)); }

CajaColorOpciones::CajaColorOpciones(QWidget* padre) : QComboBox(padre) {
    setAutoFillBackground(true);
    setMinimumWidth(60);
}

// The base method is not called, so no list opens; `abierta` is the only effect.
void CajaColorOpciones::showPopup() { emit abierta(); }

void CajaColorOpciones::pMostrarColor(std::int32_t color) {
    color_ = color;
    const ColorGrafico c = fColorDeValor(color);
    QPalette p = palette();
    p.setColor(QPalette::Base, QColor(c.r, c.g, c.b));
    p.setColor(QPalette::Button, QColor(c.r, c.g, c.b));
    p.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    setPalette(p);
    setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(%1, %2, %3); }").arg(c.r).arg(c.g).arg(c.b));
}

PaginaGraOpciones::PaginaGraOpciones(frmGraOpciones& dialogo, QWidget* padre) : QWidget(padre), dialogo_(dialogo) {}

void PaginaGraOpciones::pCargar(int) {}
void PaginaGraOpciones::pActivar(int) {}
void PaginaGraOpciones::pAlEntrar() {}
void PaginaGraOpciones::pAlSalir() { fRevisarCajasEnCurso(this); }

void PaginaGraOpciones::pIdioma() {}
void PaginaGraOpciones::pReflejar(std::uint32_t) {}

}  // namespace velk
