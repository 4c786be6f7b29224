#include "gui/base/campo_numero.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include "core/base/interaccion.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"

namespace velk {

QValidator::State ValidadorNumero::validate(QString& texto, int&) const {
    // Typed or pasted commas that are the decimal point turn into the point in place
    // (the cursor keeps its place: one character for one).
    QString t = texto;
    if (fComaDecimal()) t.replace(u',', u'.');
    // Every key that can belong to a number stays in the box (a second separator, a
    // sign, an exponent's letter): the rule reads the whole text once the box is
    // left, or refuses it; no key of a number is dropped to make another one.
    bool signo = false;
    for (const QChar c : t) {
        if (c.unicode() > 0x7F || !fTeclaDeNumero(static_cast<std::int16_t>(c.unicode()))) return Invalid;
        if (c == u'-') signo = true;
    }
    texto = t;
    // A box that takes no negative number refuses one when it is left.
    if (signo && !conSigno_) return Intermediate;
    if (fTextoNumeroTecleado(t.toStdString()))
        // A whole box's fraction or too large a number may stand while it is typed
        // ("1." on its way to "1.0", "4000" to "400"), never once it is left.
        return fToma(t) ? Acceptable : Intermediate;
    return Intermediate;
}

void ValidadorNumero::fixup(QString& texto) const {
    // Called when the box is left or Enter is pressed on a text the rule refuses
    // ("12,5" in English): the box gets back its text, with the rule's message once
    // the focus has moved.
    texto = anterior_;
    auto* caja = qobject_cast<QLineEdit*>(parent());
    if (!caja || !caja->window()->isVisible()) return;
    rechazoPendiente_ = true;
    QTimer::singleShot(0, caja, [this] {
        fMensaje(fTexto(1362), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
        rechazoPendiente_ = false;
    });
}

bool ValidadorNumero::fToma(const QString& texto) const {
    // A box that takes no negative number never takes one, whatever path the text came by.
    if (!conSigno_ && texto.contains(u'-')) return false;
    const std::string t = texto.toStdString();
    return entero_ ? fEnteroDeCampo(t).has_value() : fTextoNumeroTecleado(t).has_value();
}

bool ValidadorNumero::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::Show)
        if (auto* caja = qobject_cast<QLineEdit*>(objeto)) anterior_ = caja->text();
    return false;
}

void pCampoNumero(QLineEdit* caja, bool conSigno, bool entero) {
    auto* validador = new ValidadorNumero(conSigno, entero, caja->text(), caja);
    caja->setValidator(validador);
    caja->installEventFilter(validador);
    QObject::connect(caja, &QLineEdit::editingFinished, caja, [caja] {
        const auto t = fTextoNumeroTecleado(caja->text().toStdString());
        if (!t || QString::fromStdString(*t) == caja->text()) return;
        const QSignalBlocker b(caja);
        caja->setText(QString::fromStdString(*t));
    });
}

double fValorCampoNumero(const QLineEdit* caja) {
    const auto* validador = qobject_cast<const ValidadorNumero*>(caja->validator());
    if (const auto v = fNumeroTecleado(caja->text().toStdString()))
        if (!validador || validador->fToma(caja->text())) return *v;
    // A group left unfinished, a whole box's fraction: the text the box gets back.
    if (validador) return fNumeroTecleado(validador->fAnterior().toStdString()).value_or(0.0);
    return 0.0;
}

bool fRevisarCampoNumero(QLineEdit* caja) {
    const auto* validador = qobject_cast<const ValidadorNumero*>(caja->validator());
    if (!validador) return true;
    if (validador->fRechazoPendiente()) return false;
    if (validador->fToma(caja->text())) return true;
    {
        const QSignalBlocker b(caja);
        caja->setText(validador->fAnterior());
    }
    fMensaje(fTexto(1362), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
    return false;
}

}  // namespace velk
