#pragma once
// Controls the element dialogs build many of: a right-aligned number box, a label
// and a frame, each with its object name.

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace velk {

QLineEdit* fCajaNumero(QWidget* padre, const QString& nombre, const QString& texto = QString());
QLabel* fEtiquetaNombrada(QWidget* padre, const QString& nombre);
QGroupBox* fMarcoNombrado(QWidget* padre, const QString& nombre);

}  // namespace velk
