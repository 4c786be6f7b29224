#pragma once
// Page of the series format dialog: the axes, their scales and the X labels (tab 1).

#include "gui/charts/gra_opciones_pagina.h"

namespace velk {

class GraOpcionesEjes : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesEjes(frmGraOpciones& dialogo, QWidget* padre);
};

}  // namespace velk
