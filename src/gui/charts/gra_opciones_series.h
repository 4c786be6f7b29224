#pragma once
// Page of the series format dialog: the chosen series' line, marker and options (tab 0).

#include "gui/charts/gra_opciones_pagina.h"

namespace velk {

class GraOpcionesSeries : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesSeries(frmGraOpciones& dialogo, QWidget* padre);

    // The reaction to a new caption of the dialog's hidden label `lserieElegida`
    // (the dialog runs it whenever the caption changes).
    void lserieElegida_Change();
};

}  // namespace velk
