#include "gui/base/campo_numero.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "core/base/numero_tecleado.h"

namespace velk {

QValidator::State ValidadorNumero::validate(QString& texto, int&) const {
    // Typed or pasted commas that are the decimal point turn into the point in place
    // (the cursor keeps its place: one character for one).
    QString t = texto;
    if (fComaDecimal()) t.replace(u',', u'.');
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        const bool signo = conSigno_ && i == 0 && c == u'-';
        if (!c.isDigit() && c != u'.' && c != u',' && !signo) return Invalid;
        if (c.isDigit() && c.unicode() > '9') return Invalid;
    }
    if (!fTextoNumeroTecleado(t.toStdString())) return Invalid;
    texto = t;
    return Acceptable;
}

void pCampoNumero(QLineEdit* caja, bool conSigno) {
    caja->setValidator(new ValidadorNumero(conSigno, caja));
    QObject::connect(caja, &QLineEdit::editingFinished, caja, [caja] {
        const auto t = fTextoNumeroTecleado(caja->text().toStdString());
        if (!t || QString::fromStdString(*t) == caja->text()) return;
        const QSignalBlocker b(caja);
        caja->setText(QString::fromStdString(*t));
    });
}

double fValorCampoNumero(const QLineEdit* caja) {
    return fNumeroTecleado(caja->text().toStdString()).value_or(0.0);
}

}  // namespace velk
