#pragma once
// `frmNudo`: the property dialog of the plain nodes of the network (the network
// nodes that are no reservoir): the name, its "Visible" flag and how the node is
// drawn and counted: "nudo", "azud" (weir) or "nudo final" (drawn, no model node).
// `lNum` shows the node's network number.

#include "core/dialogs/transfer/nudo.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QGroupBox;
class QRadioButton;

namespace velk {

class frmNudo : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmNudo(QWidget* padre = nullptr);

    QGroupBox* frDibujarComo;
    QRadioButton* OBazud[3];  // "OBazud(0)" nudo, "OBazud(1)" azud, "OBazud(2)" nudo final

    FormNudo form;

    void pNombresIdioma() override;

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    bool fControlesPropios() override;
    std::int16_t fClaseDibujo() const override { return 10; }
    std::string fNumeroMostradoNuevo() const override;
    std::string fNumeroMostrado(int indice) const override;
    long fDibujadoDe(std::int16_t n, int indice) const override;
    void pAlOcultar() override;
};

// The network number of node number `p` (the p-th network node of kind 1 or 4);
// 0 when there is none.
std::int16_t fNumeroRedDeNudo(std::int16_t p);

// The dialog of the open case (created on first use, a child of the scheme window).
frmNudo& fFrmNudo();

}  // namespace velk
