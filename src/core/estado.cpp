#include "core/estado.h"

#include "core/case/periodos.h"
#include "core/case/tablas.h"

namespace velk {

void pReiniciarCaso() {
    pReiniciarTablasCaso();
    pReiniciarTablasPeriodos();
}

}  // namespace velk
