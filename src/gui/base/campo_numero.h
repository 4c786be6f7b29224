#pragma once
// A number box outside the element dialogs, read by the one typed-number rule
// (core/base/numero_tecleado.h): a validator that lets in every key that can belong
// to a number as it is typed or pasted (a comma typed while the comma is the decimal
// point goes in as "."; a second separator, a sign and an exponent's letter too,
// other characters are refused), and on leaving the box (or Enter) its text is put
// in the form the program reads ("1,234.5" in English becomes "1234.5", "1e3"
// "1000"). A box left (or ended with Enter) with a text the rule refuses ("12,5" in
// English, "1.000,5", a minus sign where the box takes no negative number) gets back
// the text it had when it got the focus, with the rule's message (text 1362).
// What the box takes is its number field (`CampoNumero`, core/base/numero_tecleado.h):
// a box whose option keeps a 16-bit whole number refuses likewise a fraction and a
// number beyond 16 bits, one whose file keeps some decimals a number with more: it
// shows what its option keeps, never a number rounded or cut to fit.

#include <QString>
#include <QValidator>

#include <utility>

#include "core/base/numero_tecleado.h"

class QLineEdit;

namespace velk {

class ValidadorNumero : public QValidator {
    Q_OBJECT
public:
    ValidadorNumero(CampoNumero campo, QString anterior, QObject* padre)
        : QValidator(padre), campo_(campo), anterior_(std::move(anterior)) {}
    State validate(QString& texto, int& pos) const override;
    void fixup(QString& texto) const override;
    // The box's text when it got the focus (or was shown, or made a number box).
    const QString& fAnterior() const { return anterior_; }
    // Whether the box takes `texto` as it stands.
    bool fToma(const QString& texto) const;
    const CampoNumero& fCampo() const { return campo_; }
    // Whether a text was refused (and the box given its text back) whose message has
    // not shown yet: a dialog's Enter reaches "Aceptar" before it does.
    bool fRechazoPendiente() const { return rechazoPendiente_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    CampoNumero campo_;
    QString anterior_;
    mutable bool rechazoPendiente_ = false;
};

// Makes `caja` a box of number field `campo`. Its text when it is made is its earlier
// text until it gets the focus.
void pCampoNumero(QLineEdit* caja, CampoNumero campo);
// The same for a decimal field (`conSigno`: a leading "-" is taken) or, with
// `entero`, a 16-bit whole one.
void pCampoNumero(QLineEdit* caja, bool conSigno = false, bool entero = false);
// The box's number by the rule (0 for a text it refuses; for a text it does not
// take, the number of the text the box gets back).
double fValorCampoNumero(const QLineEdit* caja);
// A box checked as it stands, as when it is left: a text it does not take is
// refused with the number message and the box gets back its earlier text. False
// then, and when such a refusal is still to be shown ("Aceptar" stops).
bool fRevisarCampoNumero(QLineEdit* caja);

}  // namespace velk
