#pragma once
// `frmBombeo`: the property dialog of the additional pumpings (drawing line class
// 8): the name, its "Visible" flag, the elementary action and control parameter of
// the pumped aquifer with the threshold, the maximum monthly volume, the
// isopriority group served and the supply percentage that starts the pumping. A new
// pumping lists the actions of the aquifer its line starts at. An optimisation case
// stores only the name: there the fields are read-only.

#include "core/dialogs/transfer/retorno.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace velk {

class frmBombeo : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmBombeo(QWidget* padre = nullptr);

    QGroupBox *frOtros, *frBombeo;
    QLabel *Label1, *Lprioridad, *LporcentajeFallo, *LcoefInf[5];
    QLineEdit *TBprioridad, *TBfallo, *TBumbralBombeo, *TBvolMaxBombeo;
    QComboBox *CBaeBombeo, *CBpcBombeo;

    FormBombeo form;

    void pNombresIdioma() override;
    void CBpcBombeo_Click(int i);

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    void pReiniciarNuevo() override;
    std::int16_t fClaseDibujo() const override { return 8; }

private:
    std::int16_t acuiferoNuevo_ = 0;
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmBombeo& fFrmBombeo();

}  // namespace velk
