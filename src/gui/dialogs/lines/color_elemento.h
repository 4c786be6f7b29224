#pragma once
// The colour row of the element dialogs: the "Color" button with its sample, the
// chooser that ends only the choice when it fails, and the sample's paint.

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "core/base/colores.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "gui/dialogs/common/controles.h"

namespace velk {

// Creates `CBcolor` and `Lcolor` on `padre` and answers the right-aligned row
// holding them.
inline QHBoxLayout* fFilaColor(QWidget* padre, QPushButton*& CBcolor, QLabel*& Lcolor) {
    CBcolor = new QPushButton(padre);
    CBcolor->setObjectName("CBcolor");
    CBcolor->setAutoDefault(false);
    Lcolor = fEtiquetaNombrada(padre, "Lcolor");
    Lcolor->setFixedSize(40, 20);
    Lcolor->setAutoFillBackground(true);
    Lcolor->setFrameShape(QFrame::Box);
    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    fila->addWidget(Lcolor);
    fila->addWidget(CBcolor);
    return fila;
}

// The colour chosen from `guardado` (the element's, −1 when it has none: then the
// class colour `deClase` is offered); nothing when the choice is cancelled, keeps
// the stored colour or the chooser fails (its message shown).
inline std::optional<std::int32_t> fElegirColorElemento(std::int32_t guardado, std::int32_t deClase) {
    std::optional<std::int32_t> color;
    try {
        color = fInteraccion().fElegirColor(guardado >= 0 ? guardado : deClase);
    } catch (const std::exception& e) {
        fMensaje(std::string("pElegirColor: ") + e.what(), Botones::Aceptar, Icono::Critico, fTexto(1350));
        return std::nullopt;
    }
    if (!color || *color == guardado) return std::nullopt;
    return color;
}

// The sample of an element that has no colour of its own to show (no drawn line).
inline constexpr std::int32_t kSinColor = -1;

// The sample painted in `color`; `kSinColor` leaves it empty, the dialog's own
// background inside its frame.
inline void pPintarMuestraColor(QLabel* muestra, std::int32_t color) {
    muestra->setAutoFillBackground(color != kSinColor);
    if (color == kSinColor) return;
    QPalette p = muestra->palette();
    p.setColor(QPalette::Window, QColor(fRojo(color), fVerde(color), fAzul(color)));
    muestra->setPalette(p);
}

}  // namespace velk
