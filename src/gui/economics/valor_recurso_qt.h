#pragma once
// The resource-value calculation on the windows: the main window's panel (three
// steps that appear in order, the final button that writes "DatosValRec.txt"), the
// scheme window's bar command that shows the panel and fills it back from the file,
// the delta dialog of the resource-value menu, and the conversion command of the
// file menu.

#include <QDialog>
#include <QValidator>

class QLabel;
class QLineEdit;
class QPushButton;

namespace velk {

class frmMain;
class frmOrugc;

// Accepts a text made only of the given characters, with at most `puntos` points
// (typed or pasted alike).
class FiltroCaracteres : public QValidator {
public:
    FiltroCaracteres(QString admitidos, int puntos, QObject* padre) : QValidator(padre), admitidos_(std::move(admitidos)), puntos_(puntos) {}
    State validate(QString& texto, int& pos) const override;

private:
    QString admitidos_;
    int puntos_;
};

// The delta dialog: one process-wide instance; "Cancelar" hides it, Esc unloads it.
class frmSeleccionarNudos : public QDialog {
    Q_OBJECT
public:
    explicit frmSeleccionarNudos(QWidget* padre = nullptr);
    static frmSeleccionarNudos* fInstancia();
    static void pDescargar();

    void cbAceptar_Click();
    void cbCancelar_Click();

    QLabel* lNudosSel;
    QLabel* LvalorDelta;
    QLabel* Lnegativo;
    QLineEdit* tbDelta;
    QPushButton* cbAceptar;
    QPushButton* cbCancelar;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
};

// The panel's handlers on the main window (once), set when its widgets are built.
void pConectarPanelVMR(frmMain& f);
// The bar command: shows or hides the panel and reads the data file back.
void pBarraVMR(frmOrugc& w);
// Connects the scheme window's resource-value items and the conversion command.
void pConectarValorRecurso(frmMain& f);

}  // namespace velk
