#include "gui/charts/gra_opciones_pagina.h"

namespace velk {

PaginaGraOpciones::PaginaGraOpciones(frmGraOpciones& dialogo, QWidget* padre) : QWidget(padre), dialogo_(dialogo) {}

void PaginaGraOpciones::pCargar(int) {}
void PaginaGraOpciones::pActivar(int) {}
void PaginaGraOpciones::pAlEntrar() {}
void PaginaGraOpciones::pAlSalir() {}
void PaginaGraOpciones::pIdioma() {}
void PaginaGraOpciones::pReflejar(std::uint32_t) {}

}  // namespace velk
