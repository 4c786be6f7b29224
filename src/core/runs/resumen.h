#pragma once
// The summary results file ("SalRES.wri" of a simulation, "Resumen.opt" of an
// optimisation): the block of demand indicators in it.

#include <string_view>

#include "core/runs/lectores.h"
#include "core/runs/resultados.h"

namespace velk {

// How a summary read ended.
enum class LecturaResumen { Leido, SinBloque, Fallo };

// Reads the indicator block of a summary file's bytes into `ind` (re-created at the
// case's counts). Each indicator is the whole number that stands next to its label
// (after it, or before it where the report writes the label after the number); the
// lines of each demand must hold every label (in one of its two forms), failure
// counts are whole numbers of 0 and up, guarantees percentages of 0 to 100, and the
// Utah criterion is not empty. `linea` tells where a failure stopped and `que`,
// when given, what was wrong there.
LecturaResumen fLeerResumenBytes(std::string_view bytes, Indicadores& ind, long& linea, std::string* que = nullptr);

// Reads `gArchSalRes` into the demand indicators (the conduit records come back
// empty); `gExito` 1 when the whole block was read. Missing file: text 1557; no
// block: text 1635 with the path, and 1602; a block that cannot be read: texts 1601
// and 1602 with the path, the line and the reason, and the indicators stay as they
// were.
void pLeerArchResumen();

}  // namespace velk
