#pragma once
// A number box outside the element dialogs, read by the one typed-number rule
// (core/base/numero_tecleado.h): a validator that takes what the rule takes as it is
// typed or pasted (a comma typed while the comma is the decimal point goes in as ".",
// a second separator is refused), and on leaving the box (or Enter) its text is put
// in the form the program reads ("1,234.5" in English becomes "1234.5").

#include <QValidator>

class QLineEdit;

namespace velk {

class ValidadorNumero : public QValidator {
public:
    ValidadorNumero(bool conSigno, QObject* padre) : QValidator(padre), conSigno_(conSigno) {}
    State validate(QString& texto, int& pos) const override;

private:
    bool conSigno_;
};

// Makes `caja` a number box (`conSigno`: a leading "-" is taken).
void pCampoNumero(QLineEdit* caja, bool conSigno = false);
// The box's number by the rule (0 for a text it refuses).
double fValorCampoNumero(const QLineEdit* caja);

}  // namespace velk
