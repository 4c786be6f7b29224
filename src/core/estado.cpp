/*
 * Clears the case state by running the resets of six modules in turn; a new module holding case
 * state needs its reset added here.
 */
#include "core/estado.h"

#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/tablas.h"
#include "core/scheme/nombres_arch.h"
#include "core/scheme/topologia.h"

namespace velk {

void pReiniciarCaso() {
    pReiniciarTablasCaso();
    pReiniciarTablasDibujo();
    pReiniciarTablasPeriodos();
    pReiniciarTablasSeries();
    pReiniciarNombresArch();
    pReiniciarTopologia();
}

}  // namespace velk
