#pragma once
// `frmAcuifero`: the property dialog of an aquifer: its model kind with the
// parameters laid out for it, the pumping control with its threshold, the monthly
// values of the kinds that have them and its data source and file. An optimisation
// case shows the aquifer read-only and stores its name only.

#include <array>

#include "core/dialogs/transfer/acuifero.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velk {

class frmAcuifero : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmAcuifero(QWidget* padre = nullptr);

    QGroupBox* frTipoAcu;
    QComboBox* CBtipoAcuifero;
    QPushButton* Cpropiedades;
    QGroupBox* frColumnas;
    std::array<QRadioButton*, 2> OBdatosAcui;
    QPushButton* Carchivo;
    QLabel* LarchAporta;
    // The note that the aquifer's own file decides its values.
    QLabel* lArchivoDecide;
    QGroupBox* frParametrosAcu;
    std::array<QLabel*, 3> LvolIni;
    std::array<QLineEdit*, 3> TBvolIni;
    std::array<QLabel*, 2> Lalfa;
    std::array<QLineEdit*, 2> TBalfa;
    QLabel* lCeldas;
    QLineEdit* tbCeldas;
    QLabel* lMsgAcuifero;
    QGroupBox* frControlBombeo;
    std::array<QRadioButton*, 5> OBcontrolBombeos;
    QLabel* Lumbral;
    QLineEdit* TBvolUmbral;
    QGroupBox* frVolumen;
    Grilla* MSFlexGrid1;

    FormAcuifero form;

    void pNombresIdioma() override;
    void CBtipoAcuifero_Click(int indice);
    void Cpropiedades_Click();
    void OBcontrolBombeos_Click(int indice);
    void OBdatosAcui_Click(int indice);
    void Carchivo_Click();

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    bool fControlesPropios() override;
    void pReiniciarNuevo() override;
    std::int16_t fClaseDibujo() const override { return 7; }

private:
    void pCambio(const std::function<void()>& paso);
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmAcuifero& fFrmAcuifero();

}  // namespace velk
