#pragma once
// The workbook of the case data: one worksheet per element class, a header row of
// fixed titles and one row per element below it.

#include <string>

#include "core/exchange/libro.h"

namespace velk {

// The user's number settings, passed in by the windows: the decimal separator and
// the digit-grouping separator.
struct FormaNumerosExcel {
    std::string decimal = ".";
    std::string grupo = ",";
};

// A double with three decimals, no grouping.
std::string fTexto3(double v, const FormaNumerosExcel& forma);
// A value rounded to a whole number, with digit grouping.
std::string fTexto0(double v, const FormaNumerosExcel& forma);
// The aquifer model type as the workbook names it (empty for an unknown type).
std::string fTipoAcuiferoExcel(int tipo);

// Writes the case's worksheets into `libro` in their order; a worksheet of an empty
// class is left out, but for "embalses", "condu1", "demandas" and "aportaciones".
void pCrearExcel(Libro& libro, const FormaNumerosExcel& forma = {});

// The workbook's path: `gArchFisico` + ".xlsx".
std::string fRutaExcel();

// Writes the workbook at `ruta` (by default `fRutaExcel()`). When it cannot be
// written, text 1415 and the path are shown and an old workbook stays. Answers
// whether it was written.
bool fCrearExcel(const FormaNumerosExcel& forma = {}, const std::string& ruta = {});

}  // namespace velk
