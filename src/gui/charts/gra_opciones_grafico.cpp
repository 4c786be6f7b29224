#include "gui/charts/gra_opciones_grafico.h"

namespace velk {

GraOpcionesGrafico::GraOpcionesGrafico(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginagrafico");
}

}  // namespace velk
