#pragma once
// The options of the scheme EPS file: letter and element sizes, line widths, filled
// symbols and names on conduits. "Aceptar" stores them (and the cut radius) and sets
// `gExito` 1; "Cancelar" hides the dialog and stores nothing; Esc unloads it, so the
// next use shows the defaults again.

#include <QDialog>

#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velk {

class frmEps : public QDialog {
    Q_OBJECT
public:
    explicit frmEps(QWidget* padre = nullptr);

    // The one dialog, the main window's, loaded (with its defaults) when it is not.
    static frmEps* fInstancia();
    // Unloads the one dialog.
    static void pDescargar();

    void pNombresIdioma();
    void CBaceptar_Click();
    void CBcancelar_Click();
    // Whether box i keeps a whole number (the sizes and the positions).
    static bool fCampoEntero(int i);

    QGroupBox* frOpciones;
    std::array<QLabel*, 7> lOpciones1{};
    std::array<QLineEdit*, 7> tOpciones1{};
    QLabel* Label2;
    QCheckBox* Check1;
    QGroupBox* frNombreCondu;
    std::array<QRadioButton*, 2> obNombre{};
    QPushButton* CBaceptar;
    QPushButton* CBcancelar;
    QGroupBox* frSalidas;
    QFrame* Line1;
    QLabel* Label1;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace velk
