#pragma once
// Page of the series format dialog: the chart as a whole: type, legend, background, decimals (tab 2).

#include "gui/charts/gra_opciones_pagina.h"

namespace velk {

class GraOpcionesGrafico : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesGrafico(frmGraOpciones& dialogo, QWidget* padre);
};

}  // namespace velk
