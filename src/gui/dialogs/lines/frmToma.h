#pragma once
// `frmToma`: the property dialog of the intakes (drawing line class 10), in
// simulation cases only. Three tabs: the general data (the return and its
// coefficient, the consumption, the priority, the maximum annual volume, the
// elevation of an intake at a reservoir, the restriction indicator), the monthly
// volumes with "Ver uso", which opens the demand of the intake, and the risk data.
// Below them the line's colour.

#include <cstdint>

#include "core/dialogs/transfer/toma.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace velk {

class Grilla;

class frmToma : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmToma(QWidget* padre = nullptr);

    QTabWidget* SSTab1;
    QGroupBox *frReparto, *frOtros, *frAlarma, *frActuaIndicador, *frVolumen;
    QLabel *Lretorno, *LcoefInf[2], *Lprioridad, *LvolumenAnual, *LcotaToma, *Lmultiplicar, *LcoefRestToma, *Lcolor;
    QLineEdit *TBcoefRetorno, *TBcoefConsumo, *TBprioridad, *TBvolMaxAnual, *TBcotaToma, *TBmultiplicador,
        *TBcoefRestriccionTom;
    QComboBox *CBretorno, *CBindicaAlarma;
    QRadioButton* OBActuaIndicador[2];
    QPushButton *CBnuevoIndicador, *Cmultiplicar, *cbUso, *CBcolor;
    Grilla* MSFlexGrid1;

    FormToma form;
    std::int16_t ColorCambiado = 0;
    std::int32_t colorElegido = -1;
    std::int16_t RetornoTocado = 0;

    void pNombresIdioma() override;
    // A new or pasted intake, and an existing one (the scheme window's dispatch
    // point); an existing one is not shown while an intake of the flat list is in
    // no demand record yet.
    bool fMostrarNueva(ElementoNuevo& e);
    bool fMostrarToma(long indice, std::int16_t posicion);

    // The handlers (as a click of the user).
    void CBretorno_Click(int i);
    void CBindicaAlarma_Click(int i);
    void CBnuevoIndicador_Click();
    void cbUso_Click();
    void CBcolor_Click();

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    // The name list stands in demand order, the flat intake list in the order the
    // lines were drawn: a position names its intake's entry and line through the
    // intake pairing.
    std::int16_t fNumeroEnLista(int indice) const override;
    long fDibujadoDe(std::int16_t n, int indice) const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    bool fControlesPropios() override;
    void pDisponerSegunModo() override;
    void pLlenarListasRelacionadas() override;
    void pReiniciarNuevo() override;
    std::int16_t fNumeroNuevo() const override;
    std::int16_t fClaseDibujo() const override { return 10; }

private:
    void pMostrarColor(std::int32_t color);
    std::int32_t fColorDeClase() const;
    std::int16_t numeroNuevo_ = 0;
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmToma& fFrmToma();

}  // namespace velk
