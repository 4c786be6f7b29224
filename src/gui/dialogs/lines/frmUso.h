#pragma once
// `frmUso`: the property dialog of the demands (drawing node class 5). Five tabs:
// the general data (failure criteria; in simulation the recharged and the pumped
// aquifer; in optimisation the priority, annual volume, level boundaries and the
// return), the monthly table (volumes in simulation; percentages and the volumes
// they give in optimisation), the risk data (simulation with the risk option) and
// two tabs that are never enabled. Below them the node's colour.

#include <cstdint>

#include "core/dialogs/transfer/uso.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace velk {

class Grilla;

class frmUso : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmUso(QWidget* padre = nullptr);

    QTabWidget* SSTab1;
    QGroupBox *frFallos, *frRecarga, *frBombeo, *frVmin, *frNiveles, *frReparto, *frVolumen, *frMultiplicar,
        *frIntervalosEstado, *frNivelesRiesgoDem;
    QLabel *Lfallo[3], *LfalloPct[6], *LacuiRec, *LaeRec, *LcoefInf[5], *Lprioridad, *LvolumenAnual, *Lnivel[4],
        *Lnivel0, *LelemRetorno, *LcoefRetorno, *Lmultiplicar, *LvolTotal, *Label1, *Lasterisco, *LcoefRestUso,
        *LnivelRiesgoDem[8], *Lcolor;
    QLineEdit *tbFallo[6], *TBumbralBombeo, *TBvolMaxBombeo, *TBprioridad, *TBvolAnual, *TBnivel[3],
        *TBcoefRetorno, *TBmultiplicador, *TBvolAnual2, *TBcoefRestriccionDem, *TBniveles[8];
    QComboBox *CBacuiRecarga, *CBaeRecarga, *CBacuiBombeo, *CBaeBombeo, *CBpcBombeo, *CBretorno;
    QCheckBox* chValRecom;
    QPushButton *Cmultiplicar, *CBcolor;
    Grilla* MSFlexGrid1;

    FormUso form;
    // A colour was chosen (-1), and which.
    std::int16_t ColorCambiado = 0;
    std::int32_t colorElegido = -1;

    void pNombresIdioma() override;
    // A new or pasted demand (the scheme window's dispatch point).
    bool fMostrarNueva(ElementoNuevo& e);

    // The handlers (as a click of the user).
    void CBacuiRecarga_Click(int i);
    void CBacuiBombeo_Click(int i);
    void CBpcBombeo_Click(int i);
    void CBretorno_Click(int i);
    void chValRecom_Click();
    void CBcolor_Click();

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    bool fControlesPropios() override;
    void pDisponerSegunModo() override;
    void pLlenarListasRelacionadas() override;
    void pReiniciarNuevo() override;
    std::int16_t fClaseDibujo() const override { return 5; }

private:
    void pMostrarColor(std::int32_t color);
    void pVolumenesEnGrilla(std::int16_t ancho);
    long fNodo() const;
    long indiceNuevo_ = 0;
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmUso& fFrmUso();

}  // namespace velk
