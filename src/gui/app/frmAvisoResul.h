#pragma once
// The stale-results notice: the results about to be shown are older than the case's
// data files. "Continuar" leaves `gExito` 1, "Cancelar" (or Esc) 0.

#include <QDialog>

class QLabel;
class QPushButton;

namespace velk {

class frmAvisoResul : public QDialog {
    Q_OBJECT
public:
    explicit frmAvisoResul(QWidget* padre = nullptr);

    void pNombresIdioma();
    void CBsim_Click();
    void CBcancelar_Click();

    QLabel* Lelija;
    QPushButton* CBsim;
    QPushButton* CBcancelar;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace velk
