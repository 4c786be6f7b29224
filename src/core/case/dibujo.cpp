#include "core/case/dibujo.h"

namespace velk {

TablasDibujo gTablasDibujo;

void pReiniciarTablasDibujo() { gTablasDibujo = TablasDibujo{}; }

}  // namespace velk
