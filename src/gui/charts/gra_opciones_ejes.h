#pragma once
// Page of the series format dialog: the axes, their scales and the X labels (tab 1).
// The controls act on the axis chosen in `cbEje` (`gEjeElegido`) through
// core/charts/formato_ejes.h.

#include <cstdint>
#include <string>

#include "core/base/numero_tecleado.h"
#include "gui/charts/gra_opciones_pagina.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace velk {

class CajaColorOpciones;

class GraOpcionesEjes : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesEjes(frmGraOpciones& dialogo, QWidget* padre);

    void pCargar(int paso) override;
    void pIdioma() override;
    // The X axis title shown or not, as the chart draws it.
    void pReflejar(std::uint32_t cambios) override;
    // A scale field being typed in applies its number.
    void pAlSalir() override;

    QLabel* lEje;
    QComboBox* cbEje;
    // Index 3, 5, 7: width lists; 4, 6, 8: colour boxes (0..2 are the series page's).
    QComboBox* cbLin1[9] = {};
    QLabel* lLin1[9] = {};
    QGroupBox* fraLinea4;
    QGroupBox* fraLinea5;
    QGroupBox* fraLinea8;
    QGroupBox* fraLinea9;
    QGroupBox* frEscalaX;
    QCheckBox* chbEscala[6];
    QLabel* lEscala[4];
    QLineEdit* tbEscala[4];
    QRadioButton* obEscala[8];
    QLabel* lScale;
    QComboBox* cbTipoEsc;

    // 1 after a key went down in a scale field; 1 after the X window's texts changed.
    std::int16_t EscalaTecleada = 0;
    std::int16_t VentanaXModificada = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void cbEje_Click(int posicion);
    void cbLin1_DropDown(int indice);
    void chbEscala_Click(int indice, bool marcada);
    void tbEscala_Change(int indice);
    // The check of scale field `indice` as it is left (or Enter, or the dialog
    // closed): `texto` in the form the program reads. Applies it when a key went
    // down in a scale field or its text was edited.
    ControlCampo tbEscala_LostFocus(int indice, const std::string& texto);
    // Binds scale field `i` to its number field, keys and check.
    void pCampoEscala(int i);
    // The program gives scale field `i` its text (the one a refusal puts back).
    void pDarTextoEscala(int i, const QString& texto);
    // After a field's text was refused: the focus back into the field.
    void pVolverAlCampo(int indice);
    void pCamposHabilitados(bool habilitados);
    void pRotularAnios();

    bool llenando_ = false;
};

}  // namespace velk
