#include "core/estado.h"

#include "core/case/series.h"
#include "core/case/tablas.h"

namespace velk {

void pReiniciarCaso() {
    pReiniciarTablasCaso();
    pReiniciarTablasSeries();
}

}  // namespace velk
