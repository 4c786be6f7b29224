#pragma once
// `frmAporta`: the property dialog of an inflow: its series file ("Elegir archivo",
// "Ver archivo"), its column in a common file and its multiplication factor.

#include "core/dialogs/transfer/aporta.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velk {

class frmAporta : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmAporta(QWidget* padre = nullptr);

    QGroupBox* frSerie;
    QPushButton* Carchivo;
    QLabel* LarchAporta;
    QPushButton* CBverArchAporta;
    QLabel* LcolAporta;
    QComboBox* CBcolAporta;
    QGroupBox* frFactorApo;
    QLineEdit* TBfactor;
    QLabel* Lfactor;

    FormAporta form;
    EstadoAporta estado;

    void pNombresIdioma() override;
    void Carchivo_Click();
    void CBverArchAporta_Click();

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    bool fControlesPropios() override;
    void pDisponerSegunModo() override;
    void pReiniciarNuevo() override;
    std::int16_t fClaseDibujo() const override { return 8; }
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmAporta& fFrmAporta();

}  // namespace velk
