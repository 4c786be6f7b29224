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

#include <QValidator>

class QLineEdit;

namespace velk {

class ValidadorNumero : public QValidator {
    Q_OBJECT
public:
    ValidadorNumero(bool conSigno, QObject* padre) : QValidator(padre), conSigno_(conSigno) {}
    State validate(QString& texto, int& pos) const override;
    void fixup(QString& texto) const override;
    // The box's text when it got the focus.
    const QString& fAnterior() const { return anterior_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    bool conSigno_;
    QString anterior_;
};

// Makes `caja` a number box (`conSigno`: a leading "-" is taken).
void pCampoNumero(QLineEdit* caja, bool conSigno = false);
// The box's number by the rule (0 for a text it refuses; for a group left
// unfinished, the number of the text the box gets back).
double fValorCampoNumero(const QLineEdit* caja);

}  // namespace velk
