#pragma once
// The renumbering dialog `frmReordenarElem`: the user chooses a class, builds a
// proposed order out of the existing one and renumbers the class to it. Created on
// first use and hidden (not closed) after each use.

#include <QDialog>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace velk {

class frmReordenarElem : public QDialog {
    Q_OBJECT
public:
    explicit frmReordenarElem(QWidget* padre = nullptr);

    void pNombresIdioma();
    // Fills the class list anew (header "elija una clase" selected, lists empty).
    void pLlenarClases();

    QGroupBox* frElemSelec;
    QComboBox* CBtipoEle;
    QGroupBox* frEleOrden;
    QRadioButton* OBeleOrden0;  // "OBeleOrden(0)": numeric
    QRadioButton* OBeleOrden1;  // "OBeleOrden(1)": alphabetic
    QLabel* Label1;
    QLabel* Label2;
    QListWidget* CBele0;       // "CBele(0)": existing order by number
    QListWidget* CBele1;       // "CBele(1)": existing order by name
    QPushButton* cbElegir[4];  // "cbElegir(0)".."cbElegir(3)"
    QListWidget* lbElemSelec;
    QPushButton* CBaceptar;
    QPushButton* CBcancelar;

    std::int16_t ListaVisible = 0;
    std::int16_t NumElemExistentes = 0;
    std::int16_t NumElemPropuestos = 0;

signals:
    // The scheme changed and is to be redrawn (symbol size 12).
    void esquemaCambiado();

public slots:
    void CBtipoEle_Click();
    void OBeleOrden_Click();
    void cbElegir_Click(int indice);
    void CBaceptar_Click();
    void CBcancelar_Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QListWidget* fListaVisible() const;
    QListWidget* fListaOculta() const;
    void pProponer(QListWidgetItem* item);
    void pDevolver(int fila);
    void pQuitarDeLista(std::int16_t numero);
    void pContar();
    // At least as large as its title, its class list and the names of the case's
    // elements need to show whole.
    void pTamanoParaSusTextos();
};

// The dialog, created on first use.
frmReordenarElem& fFrmReordenarElem(QWidget* padre = nullptr);

}  // namespace velk
