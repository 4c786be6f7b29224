#include "gui/charts/gra_opciones_ejes.h"

namespace velk {

GraOpcionesEjes::GraOpcionesEjes(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginaejes");
}

}  // namespace velk
