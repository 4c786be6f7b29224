#pragma once
// `frmCentral`: the property dialog of a hydro plant: its foot reservoir, the
// restriction indicator acting on it, priority, monthly minimum and maximum, head,
// minimum turbining head, energy coefficient and the target volume of each period.
// An optimisation case shows the plant read-only and stores its name only.

#include "core/dialogs/transfer/central.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velk {

class frmCentral : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmCentral(QWidget* padre = nullptr);

    QTabWidget* SSTab1;
    QGroupBox *frEmbalsePie, *frAlarma, *frOtros, *frVolumenObj;
    QComboBox *CBnudoPie, *CBindicaAlarma;
    QLineEdit *TBprioridad, *TBvolMin, *TBvolMax, *TBsalto, *TBcotaMinTurb, *TBcoefEnergia;
    QLabel *Lprioridad, *LvolMinimo, *LvolMaximo, *LsaltoBruto, *LcotaMinTurb, *LcoefEnergia;
    Grilla* MSFlexGrid1;
    QLabel* Lmultiplicar;
    QLineEdit* TBmultiplicador;
    QPushButton* Cmultiplicar;

    FormCentral form;

    void pNombresIdioma() override;
    void CBnudoPie_Click(int indice);

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    bool fControlesPropios() override;
    void pLlenarListasRelacionadas() override;
    void pReiniciarNuevo() override;
    std::int16_t fClaseDibujo() const override { return 3; }
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmCentral& fFrmCentral();

}  // namespace velk
