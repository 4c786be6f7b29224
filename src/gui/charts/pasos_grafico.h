#pragma once
// What the chart windows' handlers share: a step that may fail without stopping the
// handler, the hourglass while a command works, and the named frames and labels of
// the series format dialog's pages.

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <exception>

#include "core/base/arreglo.h"
#include "core/base/ventana_principal.h"
#include "gui/base/rotulos.h"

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

// The nine location buttons "nombre(0)" .. "nombre(8)", 495 × 375 twips, in a 3 × 3
// grid numbered row by row from the top left; the centre one hidden and disabled,
// keeping its room.
inline QGridLayout* fRejillaUbicacion(const char* nombre, ArregloFijo<QPushButton*, 8>& botones) {
    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(0);
    for (int i = 0; i <= 8; ++i) {
        botones[i] = new QPushButton;
        botones[i]->setObjectName(fNombreItem(nombre, i));
        botones[i]->setFixedSize(495 / kTwipsPorPixel, 375 / kTwipsPorPixel);
        rejilla->addWidget(botones[i], i / 3, i % 3);
    }
    auto sitio = botones[4]->sizePolicy();
    sitio.setRetainSizeWhenHidden(true);
    botones[4]->setSizePolicy(sitio);
    botones[4]->setVisible(false);
    botones[4]->setEnabled(false);
    return rejilla;
}

}  // namespace velk
