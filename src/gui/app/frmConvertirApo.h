#pragma once
// The options of an inflow conversion's column file: first month, year format,
// column separator and decimals. Created on first use and only hidden when it
// closes, so a later showing offers the choices last made.

#include <string>

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace velk {

class frmConvertirApo : public QDialog {
    Q_OBJECT
public:
    explicit frmConvertirApo(QWidget* padre = nullptr);

    // Captions that follow the interface language.
    void pNombresIdioma();

    QLabel* LmesIni;
    QComboBox* LBmesIni;
    QLabel* lDecimales;
    QComboBox* cbDecimales;
    QLabel* lFormatoAnio;  // objectName "lFormatoAño"
    QComboBox* cbFormatoAnio;  // objectName "cbFormatoAño"
    QLabel* Lseparador;
    QComboBox* cbSeparador;
    QPushButton* CBcontinuar;
    QPushButton* CBcancelar;

public slots:
    void CBcontinuar_Click();
    void CBcancelar_Click();
    // Esc and the window's close button cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent* evento) override;
};

// The dialog, created on first use (owned by `padre` when it is created).
frmConvertirApo& fFrmConvertirApo(QWidget* padre = nullptr);
// Shows the dialog modally; answers true when it was accepted (`gExito` = 1).
bool fMostrarConvertirApo(QWidget* padre = nullptr);

// The scheme window's conversion entries (index 1: one file to several, 2: several
// files to one, 3: the separator): the options dialog first, then the conversion.
void mnuHerrConvertirApo1_Click(int indice, QWidget* ventana, const std::string& separadorCaso);
// The main window's conversion entries: the conversion at once, with the options
// last accepted (or the dialog's defaults).
void pConvertirApoMenuPrincipal(int indice, QWidget* ventana, const std::string& separadorCaso);

}  // namespace velk
