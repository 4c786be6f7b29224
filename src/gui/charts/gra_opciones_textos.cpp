#include "gui/charts/gra_opciones_textos.h"

namespace velk {

GraOpcionesTextos::GraOpcionesTextos(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginatextos");
}

}  // namespace velk
