/*
 * Turns a failed index check into an `ErrorIndice` naming both limits.
 */
#include "core/base/arreglo.h"

#include <fmt/format.h>

namespace velk {

void pFallaIndice(long indice, long minimo, long maximo) {
    throw ErrorIndice(fmt::format("índice {} fuera de {}..{}", indice, minimo, maximo));
}

}  // namespace velk
