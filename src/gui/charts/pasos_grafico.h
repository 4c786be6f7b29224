#pragma once
// What the chart windows' handlers share: a step that may fail without stopping the
// handler, the hourglass while a command works, and the named frames and labels of
// the series format dialog's pages.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>

#include <exception>

namespace velk {

// Runs one step of a handler; a failing step is skipped without a message and the
// handler goes on.
template <class F>
void pPasoGrafico(F&& paso) {
    try {
        paso();
    } catch (const std::exception&) {
    }
}

// The hourglass while a chart command works.
struct CursorEsperaGrafico {
    CursorEsperaGrafico() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEsperaGrafico() { QApplication::restoreOverrideCursor(); }
    CursorEsperaGrafico(const CursorEsperaGrafico&) = delete;
    CursorEsperaGrafico& operator=(const CursorEsperaGrafico&) = delete;
};

// A frame and a label with their design captions, named as the form names them.
inline QGroupBox* fMarcoPagina(const char* nombre, const QString& titulo) {
    auto* g = new QGroupBox(titulo);
    g->setObjectName(nombre);
    return g;
}
inline QLabel* fEtiquetaPagina(const char* nombre, const QString& texto) {
    auto* l = new QLabel(texto);
    l->setObjectName(nombre);
    return l;
}

}  // namespace velk
