#include "core/estado.h"

#include "core/case/dibujo.h"
#include "core/case/tablas.h"

namespace velk {

void pReiniciarCaso() {
    pReiniciarTablasCaso();
    pReiniciarTablasDibujo();
}

}  // namespace velk
