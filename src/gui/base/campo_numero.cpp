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
    for (const QChar c : t)
        if (c.unicode() > 0x7F || !fTeclaDeNumero(static_cast<std::int16_t>(c.unicode()))) return Invalid;
    texto = t;
    // What the field refuses may stand while it is typed ("1." on its way to "1.0",
    // "4000" to "400", a minus the box refuses), never once it is left.
    return fToma(t) ? Acceptable : Intermediate;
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
    // Whatever path the text came by, the box takes what its field takes; the text it
    // had before is read by the rule alone (a loaded value keeps its digits).
    return campo_.fRevisar(texto.toStdString(), anterior_.toStdString()).has_value();
}

bool ValidadorNumero::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::Show)
        if (auto* caja = qobject_cast<QLineEdit*>(objeto)) anterior_ = caja->text();
    return false;
}

void pCampoNumero(QLineEdit* caja, bool conSigno, bool entero) {
    CampoNumero campo = entero ? fCampoEntero16(-32768) : fCampoDecimal(-1, conSigno);
    campo.conSigno = conSigno;
    if (entero && !conSigno) campo.minimo = 0;
    pCampoNumero(caja, campo);
}

void pCampoNumero(QLineEdit* caja, CampoNumero campo) {
    auto* validador = new ValidadorNumero(campo, caja->text(), caja);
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
    if (!validador) return fNumeroTecleado(caja->text().toStdString()).value_or(0.0);
    const std::string anterior = validador->fAnterior().toStdString();
    if (const auto l = validador->fCampo().fRevisar(caja->text().toStdString(), anterior)) return l->valor;
    // A group left unfinished, a whole box's fraction: the text the box gets back.
    return fNumeroTecleado(anterior).value_or(0.0);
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
