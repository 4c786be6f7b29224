#pragma once
// `frmCondu`: the property dialog of the conduits of the five types (drawing classes
// 1 to 5; `gTipoConduEditada`). It shows the frames of the type and case mode: the
// minimum volume with its priority and failure, the annual maximum, the cost, the
// restriction indicator (type 1, simulation), the levels of the minimum volume and
// the coefficients k (type 1, optimisation), the seepage aquifer (type 2), the
// interacting aquifer (type 3), the elevations and the hydraulic table (types 4 and
// 5), and the monthly maximum and minimum volumes (types 1 to 4).

#include <cstdint>
#include <optional>

#include "core/dialogs/transfer/condu.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velk {

class Grilla;

class frmCondu : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmCondu(QWidget* padre = nullptr);

    QGroupBox *frVmin, *frVolMax, *frCostos, *frAlarma, *frActuaIndicador, *frNiveles, *frFiltraciones, *frFiltra3,
        *frCotas, *frVolumen, *frCoefK, *frCondiHidraulicas;
    QLabel *Lprioridad, *LporcentajeFallo, *Lhm3, *Lnivel0, *Lnivel[4], *LacuInfiltra, *LaeInfiltra, *LcoefInf[3],
        *LacuInfiltra3, *LaeInfiltra3, *LpcInfiltra3, *Lentrada, *Lsalida, *Lcolor;
    QLineEdit *TBprioridad, *TBfallo, *TBlimiteAnual, *TBcosteUsuario, *TBnivel[3], *TBcoefInf[3], *TBcota[2];
    QRadioButton *OBlimiteAnual[2], *OBcoste[3], *OBActuaIndicador[3];
    QComboBox *CBindicaAlarma, *CBacuiInfiltra, *CBaeInfiltra, *CBacuiInfiltra3, *CBaeInfiltra3, *CBpcInfiltra3;
    QPushButton *CBnuevoIndicador, *CBcolor;
    QFrame* LineNivel[3];
    Grilla *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3;

    FormCondu form;
    // A colour was chosen (-1), and which.
    std::int16_t ColorCambiado = 0;
    std::int32_t colorElegido = -1;
    // The dialog shows a pasted conduit: the new-conduit values are not set.
    std::int16_t DatosPegados = 0;

    void pNombresIdioma() override;


    // The handlers (as a click of the user).
    void OBlimiteAnual_Click(int i);
    void OBcoste_Click(int i);
    void CBindicaAlarma_Click(int i);
    void CBacuiInfiltra_Click(int i);
    void CBacuiInfiltra3_Click(int i);
    void CBnuevoIndicador_Click();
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
    std::int16_t fClaseDibujo() const override;
    std::int16_t fCodigoLista() const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pMostrarColor(std::int32_t color);
    std::int32_t fColorDeClase() const;
    void pAplicarVmin();
    bool activando_ = false;
    bool minimoEditado_ = false;
    // The form as it was before a key typed into a minimum enabled the minimum-volume
    // controls, until the number typed is taken or refused.
    std::optional<FormCondu> antesDeVmin_;
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmCondu& fFrmCondu();

}  // namespace velk
