#pragma once
// Controls the element dialogs build many of: a right-aligned number box, a label
// and a frame, each with its object name.

#include <QString>

class QGroupBox;
namespace velk { class Grilla; }
class QLabel;
class QLineEdit;
class QWidget;

namespace velk {

QLineEdit* fCajaNumero(QWidget* padre, const QString& nombre, const QString& texto = QString());
QLabel* fEtiquetaNombrada(QWidget* padre, const QString& nombre);
QGroupBox* fMarcoNombrado(QWidget* padre, const QString& nombre);
// Whether a number was typed or pasted into `caja` since its text was last set by
// the program (`CajaTexto::tecleada`): every edit marks it while an undo step
// remains, so that edits undone back to the loaded text clear it.
void pSeguirTecleo(QLineEdit* caja);
bool fTecleada(const QLineEdit* caja);
void pFijarTecleada(QLineEdit* caja, bool tecleada);
// A monthly grid with one heading row and no heading column, `filas` rows of `cols`
// columns each as wide as `muestra` (the last a little wider), sized to show every
// cell without scroll bars.
void pFormarGrillaMeses(Grilla* g, int filas, int cols, const QString& muestra);

}  // namespace velk
