#pragma once
// `frmRetorno`: the property dialog of the returns (drawing node class 6): the name
// and its "Visible" flag, the same in simulation and optimisation cases.

#include "core/dialogs/transfer/retorno.h"
#include "gui/dialogs/common/frmElementoBase.h"

namespace velk {

class frmRetorno : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmRetorno(QWidget* padre = nullptr);

    FormRetorno form;

    void pNombresIdioma() override;

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    std::int16_t fClaseDibujo() const override { return 6; }
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmRetorno& fFrmRetorno();

}  // namespace velk
