#pragma once
// Page of the series format dialog: the chart texts and their fonts (tab 3).

#include "gui/charts/gra_opciones_pagina.h"

namespace velk {

class GraOpcionesTextos : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesTextos(frmGraOpciones& dialogo, QWidget* padre);
};

}  // namespace velk
