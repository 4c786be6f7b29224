#pragma once
// `frmEmbalse`: the property dialog of a reservoir. Three tabs: "&Datos simples"
// (priority, initial volume, maximum releases, spill node, seepage to an aquifer
// with its calculator, columns of the series files), "&Tabla" (monthly volumes,
// elevation-area-volume curve, evaporation; the curve calculator below the tabs)
// and "Datos &riesgo" (risk levels, state intervals, initial volume of risk runs;
// enabled only in a simulation case with risk runs). The rules live in
// core/dialogs/transfer/embalse.h.

#include "core/dialogs/transfer/embalse.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace velk {

class Grilla;

class frmEmbalse : public frmElementoBase {
    Q_OBJECT
public:
    explicit frmEmbalse(QWidget* padre = nullptr);

    QTabWidget* SSTab1;
    // Tab 0.
    QGroupBox *frVobj, *frVertidos, *frInfiltracion, *frColumnas, *frInterpolaFiltra;
    QLineEdit *TBprioridad, *TBvolIni, *TBVolMaxSueltas;
    QLabel *Lprioridad, *LvolumenIni, *LvolMaxSueltas;
    QComboBox* CBnudoVertidos;
    QLineEdit* TBcoefInf[3];
    QLabel* LcoefInf[3];
    QComboBox *CBacuiInfiltra, *CBaeInfiltra;
    QLabel *LacuInfiltra, *LaeInfiltra;
    QLineEdit* tbVolFiltra;
    QLabel* Lfiltra;
    QComboBox *CBcolAporta, *CBcolEvapo;
    QLabel *LcolAporta, *LcolEvapo;
    // Tab 1.
    QGroupBox *frVolumen, *frCotas, *frEvaporacion;
    Grilla *MSFlexGrid1, *MSFlexGrid2, *MSFlexGrid3;
    // Below the tabs, with tab 1 only.
    QGroupBox* frInterpolacion;
    QComboBox* cbVariable;
    QLineEdit* tbX;
    QLabel* lValor;
    // Tab 2.
    QGroupBox *frNivelesRiesgo, *frIntervalosEstado, *frVolIniRiesgo;
    Grilla* MSFlexGrid4;
    QCheckBox* chValRecom;
    QLabel *lPorcentajeV, *Lintervalos;
    QLineEdit *TBintervalos, *TBvolIniRiesgo;
    QPushButton* CBintervalos[3];
    QListWidget* LBintervalos;

    FormEmbalse form;

    void pNombresIdioma() override;

protected:
    FormElemento& fForm() override { return form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t n) override;
    bool fGuardarRegistro(std::int16_t n) override;
    bool fControlesPropios() override;
    void pDisponerSegunModo() override;
    void pLlenarListasRelacionadas() override;
    void pReiniciarNuevo() override;
    std::int16_t fClaseDibujo() const override { return 10; }
    std::int16_t fNumeroNuevo() const override;
    std::string fNumeroMostradoNuevo() const override;
    std::string fNumeroMostrado(int indice) const override;
    long fDibujadoDe(std::int16_t n, int indice) const override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pTabla(Grilla* g, TablaTexto* t, int tabla, int colPrimerMes);
    void pMostrarPestana(int pestana);
};

// The dialog of the open case (created on first use, a child of the scheme window).
frmEmbalse& fFrmEmbalse();

}  // namespace velk
