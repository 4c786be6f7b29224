#pragma once
// The drawing options dialog `frmOpEsquema`: symbol and number sizes, line width and
// arrows, default colours of the element classes, the font of the name labels,
// opaque or hidden name labels, and the shift of the whole scheme. Loaded on first
// use and kept, hidden, across cases; Esc unloads it.

#include <QDialog>
#include <optional>

#include "core/base/lienzo.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velk {

class frmOpEsquema : public QDialog {
    Q_OBJECT
public:
    explicit frmOpEsquema(QWidget* padre = nullptr);

    void pNombresIdioma();

    QGroupBox* frSimbolos;
    QComboBox* CBtamSimbolo;
    QComboBox* CBtamNroSimbolo;
    QGroupBox* frLineas;
    QComboBox* CBgrosorLineasSimbolo;
    QLabel* lLargoFlechas;
    QComboBox* cbLargoFlechas;
    QCheckBox* chSiempreFlechas;
    QLabel* Label1[4];  // "Label1(0)".."Label1(3)"
    QGroupBox* frFonts;
    QPushButton* CBfuente;
    QComboBox* CBtamTextos;
    QGroupBox* frTodosTextos;
    QCheckBox* chTodosTextos;  // hidden
    QCheckBox* ChFondoOpaco;
    QCheckBox* chOcultar;
    QGroupBox* frColoresDefecto;
    QComboBox* CBtipoEle;
    QPushButton* CBcolor;
    QLabel* Lcolor;
    QGroupBox* frOpciones;
    QCheckBox* chbUsosLlenos;
    QCheckBox* chbVerRelaSec;
    QCheckBox* chbPreguntaPorNudos;
    QGroupBox* frDeaplazar;
    QLineEdit* TBcoord[2];  // "TBcoord(0)", "TBcoord(1)"
    QPushButton* CBaceptar;
    QPushButton* CBcancelar;

signals:
    // The scheme is to be redrawn with the symbol size in use.
    void esquemaCambiado();

public slots:
    void CBtipoEle_Click();
    void CBcolor_Click();
    void CBfuente_Click();
    void CBaceptar_Click();
    void CBcancelar_Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void pMostrarColor();
    // What was done since the dialog was opened.
    bool fuenteElegida_ = false;
    bool opacoPulsado_ = false;
    bool ocultarPulsado_ = false;
    bool desplazamientoTecleado_ = false;
    // The dialog's font, kept while it is loaded (also when the opening in which it
    // was chosen was cancelled); until a font is chosen, the default label font.
    FuenteLienzo fuente_;
    bool fuenteCargada_ = false;
};

// The dialog, loaded on first use (again after Esc unloaded it).
frmOpEsquema& fFrmOpEsquema(QWidget* padre = nullptr);

}  // namespace velk
