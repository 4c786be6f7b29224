#pragma once
// `frmRecarga`: the property dialog of the artificial recharges (drawing line class
// 7): the name, its "Visible" flag, the elementary action of the recharged aquifer
// and the maximum monthly volume. An optimisation case stores only the name: there
// the fields are read-only.

#include "core/dialogs/transfer/retorno.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace velk {

class frmRecarga : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmRecarga(QWidget* padre = nullptr);

    QLabel *LaeInfiltra, *LcoefInf1;
    QComboBox* CBaeInfiltra;
    QLineEdit* TBvolMaxRecarga;

    FormRecarga form;

    void pNombresIdioma() override;

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    void pDisponerSegunModo() override;
    void pReiniciarNuevo() override;
    std::int16_t fClaseDibujo() const override { return 7; }

private:
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmRecarga& fFrmRecarga();

}  // namespace velk
