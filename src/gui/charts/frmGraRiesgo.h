#pragma once
// The element dialog of the risk charts `frmGraRiesgo`: the user picks the demand
// (kinds 1 and 2) or the reservoir (kinds 3 and 4) whose risk results the chart
// shows. Modal; created on first use, hidden by "Aceptar" and "Cancelar", unloaded
// by Esc. The choice comes back in `gElemGraficoRiesgo` and `gExito`.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace velk {

class frmGraRiesgo : public QDialog {
    Q_OBJECT
public:
    explicit frmGraRiesgo(QWidget* padre = nullptr);

    void pNombresIdioma();
    // The names of the class of `gTipoGraficoRiesgo`, in number order, the first
    // one selected.
    void pLlenarNombres();

    QComboBox* CBnombre;
    QLabel* Lelemento;
    QPushButton* CBaceptar;
    QPushButton* CBcancelar;

public slots:
    void CBaceptar_Click();
    void CBcancelar_Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
};

// The dialog, created on first use.
frmGraRiesgo& fFrmGraRiesgo(QWidget* padre = nullptr);

// Shows the dialog modally for the kind in `gTipoGraficoRiesgo`; answers whether it
// was accepted (`gExito` 1; the caller sets it to 0 before).
bool fElegirElementoRiesgo(QWidget* padre = nullptr);

}  // namespace velk
