#pragma once
// The case kind dialog: simulation or optimisation for a new case. It leaves its
// answer in `gExito`: 6 simulation, 7 optimisation, 2 cancelled.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velk {

class frmSimOpti : public QDialog {
    Q_OBJECT
public:
    explicit frmSimOpti(QWidget* padre = nullptr);

    void pNombresIdioma();
    void CBsim_Click();
    void CBopti_Click();
    void CBcancelar_Click();

    QLabel* Lelija;
    QPushButton* CBsim;
    QPushButton* CBopti;
    QPushButton* CBcancelar;

public slots:
    // Esc or the window's close box: cancelled.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace velk
