#include "core/estado.h"

#include "core/app/general.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/tablas.h"

namespace velk {

void pReiniciarCaso() {
    pReiniciarTablasCaso();
    pReiniciarTablasDibujo();
    pReiniciarTablasPeriodos();
    pReiniciarTablasSeries();
    pReiniciarGeneral();
}

}  // namespace velk
