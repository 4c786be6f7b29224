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
    // Esc on "Cancelar", or the window's close box: cancelled.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    // Esc acts only while "Cancelar" holds the focus.
    void keyPressEvent(QKeyEvent* e) override;
};

}  // namespace velk
