#include "core/estado.h"

#include "core/case/tablas.h"

namespace velk {

void pReiniciarCaso() {
    pReiniciarTablasCaso();
}

}  // namespace velk
