/*
 * Builds small named widgets owned by the parent passed in; the caller still places each one in a
 * layout, and the object name is the key by which dialogs caption it through `pRotularControles`.
 */
#include "gui/dialogs/nodes/controles.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace velk {

QLineEdit* fCajaNumero(QWidget* padre, const QString& nombre, const QString& texto) {
    auto* c = new QLineEdit(texto, padre);
    c->setObjectName(nombre);
    c->setAlignment(Qt::AlignRight);
    c->setFixedWidth(70);
    return c;
}

QLabel* fEtiquetaNombrada(QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    return l;
}

QGroupBox* fMarcoNombrado(QWidget* padre, const QString& nombre) {
    auto* g = new QGroupBox(padre);
    g->setObjectName(nombre);
    return g;
}

}  // namespace velk
