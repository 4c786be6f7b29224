#include "gui/charts/gra_opciones_orden.h"

namespace velk {

GraOpcionesOrden::GraOpcionesOrden(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginaorden");
}

}  // namespace velk
