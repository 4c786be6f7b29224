#include "gui/charts/gra_opciones_series.h"

namespace velk {

GraOpcionesSeries::GraOpcionesSeries(frmGraOpciones& dialogo, QWidget* padre) : PaginaGraOpciones(dialogo, padre) {
    setObjectName("paginaseries");
}

void GraOpcionesSeries::lserieElegida_Change() {}

}  // namespace velk
