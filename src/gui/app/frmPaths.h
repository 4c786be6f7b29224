#pragma once
// The auxiliary program paths dialog: five paths (text editor, word processor, web
// browser, file explorer, calculator) kept in "Trem-Velk.ini".

#include <QDialog>

#include "core/base/arreglo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velk {

class frmPaths : public QDialog {
    Q_OBJECT
public:
    explicit frmPaths(QWidget* padre = nullptr);

    void pNombresIdioma();
    void cbExplo_Click(int i);
    void CBaceptar_Click();
    void CBcancelar_Click();

    ArregloFijo<QLabel*, 4> Label1{};  // rows 0..4
    ArregloFijo<QLineEdit*, 4> Text1{};
    ArregloFijo<QToolButton*, 4> cbExplo{};
    QPushButton* CBaceptar;
    QPushButton* CBcancelar;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace velk
