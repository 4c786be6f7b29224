#pragma once
// Page of the series format dialog: the chosen series' line, marker and options (tab 0).
// The controls act on the chosen slot `gSerieElegida` of the chart model through
// core/charts/formato_series.h; without a chosen slot they leave the chart alone.

#include <QComboBox>

#include <cstdint>

#include "gui/charts/gra_opciones_pagina.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace velk {

// A label named `nombre` with a design caption, and a control named `nombre`.
QLabel* fEtiquetaOpciones(QWidget* padre, const QString& nombre, const QString& texto);
template <typename T>
T* fNombradoOpciones(T* control, const QString& nombre) {
    control->setObjectName(nombre);
    return control;
}

// Fills a list of the dialog with `entradas`, leaving no entry selected and
// running no reaction (as adding entries selects none).
void pLlenarListaOpciones(QComboBox* lista, const QStringList& entradas, bool& llenando);

class GraOpcionesSeries : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesSeries(frmGraOpciones& dialogo, QWidget* padre);

    // The reaction to a new caption of the dialog's hidden label `lserieElegida`
    // (the dialog runs it whenever the caption changes).
    void lserieElegida_Change();

    void pCargar(int paso) override;
    // Pages 0 and 1 selected: the series list refilled, the chosen slot shown.
    void pAlEntrar() override;
    void pIdioma() override;

    QLabel* lSerie;
    QComboBox* cbSerie;
    QGroupBox* fraLinea0;
    QGroupBox* fraLinea1;
    QGroupBox* fraLinea2;
    QRadioButton* obNinguna;
    QRadioButton* obLinPer1;
    QRadioButton* obNinguno;
    QRadioButton* obMarPer2;
    QComboBox* cbLin1[3];
    QLabel* lLin1[3];
    QComboBox* cbLin2[3];
    QLabel* lLin2[3];
    CajaColorOpciones* cajaLinea;     // cbLin1(1)
    CajaColorOpciones* cajaMarcador;  // cbLin2(1)
    QCheckBox* chbRelleno;
    QCheckBox* chbSeries[4];

private:
    void cbSerie_Click(int posicion);
    void pMostrarEstadoSerie();
    void pLineaHabilitada(bool habilitada);
    void pMarcadorHabilitado(bool habilitado);
    void cbLin1_DropDown();
    void cbLin2_DropDown();
    void cbLin2_Click(int indice, int posicion);
    void chbSeries_Click(int indice, bool marcada);
    void pFocoCerrar();

    bool llenando_ = false;
};

}  // namespace velk
