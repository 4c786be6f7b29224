#pragma once
// Controls the element dialogs build many of: a right-aligned number box, a label
// and a frame, each with its object name. A box's number binding is
// gui/base/campo_numero.h.

#include <QString>

#include <cstdint>

// Whether a box was typed into (`pSeguirTecleo`, `fTecleada`) is its number binding's.
#include "gui/base/campo_numero.h"

class QGroupBox;
namespace velk { class Grilla; }
class QLabel;
class QLineEdit;
class QWidget;

namespace velk {

QLineEdit* fCajaNumero(QWidget* padre, const QString& nombre, const QString& texto = QString());
QLabel* fEtiquetaNombrada(QWidget* padre, const QString& nombre);
QGroupBox* fMarcoNombrado(QWidget* padre, const QString& nombre);
// A monthly grid with one heading row and no heading column, `filas` rows of `cols`
// columns each as wide as `muestra` (the last a little wider), sized to show every
// cell without scroll bars.
void pFormarGrillaMeses(Grilla* g, int filas, int cols, const QString& muestra);

}  // namespace velk
