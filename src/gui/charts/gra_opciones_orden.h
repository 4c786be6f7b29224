#pragma once
// Page of the series format dialog: the choice of the series shown and the sums (tab 4).

#include "gui/charts/gra_opciones_pagina.h"

namespace velk {

class GraOpcionesOrden : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesOrden(frmGraOpciones& dialogo, QWidget* padre);
};

}  // namespace velk
