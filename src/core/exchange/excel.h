#pragma once
// The workbook of the case data: one worksheet per element class, a header row of
// fixed titles and one row per element below it.

#include <string>

#include "core/exchange/libro.h"

namespace velk {

// The values of the monthly columns, the thresholds and the return coefficient are
// number cells rounded to three decimals and shown with the number format "0.000";
// the priority and the indicator of the first intake are whole numbers shown with
// "#,##0". The spreadsheet shows them with the user's own decimal and grouping
// separators, and they can be summed and charted.
inline constexpr const char* kFormato3 = "0.000";
inline constexpr const char* kFormato0 = "#,##0";
// The aquifer model type as the workbook names it (empty for an unknown type).
std::string fTipoAcuiferoExcel(int tipo);

// Writes the case's worksheets into `libro` in their order; a worksheet of an empty
// class is left out, but for "embalses", "condu1", "demandas" and "aportaciones".
void pCrearExcel(Libro& libro);

// The workbook's path: `gArchFisico` + ".xlsx".
std::string fRutaExcel();

// Writes the workbook at `ruta` (by default `fRutaExcel()`). When it cannot be
// written, text 1415 and the path are shown and an old workbook stays. Answers
// whether it was written.
bool fCrearExcel(const std::string& ruta = {});

}  // namespace velk
