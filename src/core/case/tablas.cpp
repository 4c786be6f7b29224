#include "core/case/tablas.h"

namespace velk {

TablasCaso gTablasCaso;

void pReiniciarTablasCaso() { gTablasCaso = TablasCaso{}; }

}  // namespace velk
