#pragma once
// The all-results chart table "TodoPRN.wri": its writers and its rebuilding from
// the per-class result tables and the inflow series of the case.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/arreglo.h"
#include "core/runs/columnas.h"

namespace velk {

// The moment written on line 4 (tests set a fixed one; empty: the clock).
void pUsarRelojTodoPRN(std::function<std::chrono::system_clock::time_point()> reloj);

// The text of a table in the all-results layout: line 1 `titulo` (followed by text
// 92 and the case title), a ruler of `regla` asterisks, the date, the counts, the
// names row, an empty line and one row per period of the horizon. Names are
// 1..columnas, values [column, period].
std::string fTextoTablaResultados(const std::string& titulo, int regla, std::int32_t columnas,
                                  const Arreglo<std::string>& nombres, const Matriz<double>& valores);

void pEscribirTodoPRNsim(const std::string& ruta, std::int32_t columnas, const Arreglo<std::string>& nombres,
                         const Matriz<double>& valores);
void pEscribirTodoPRNopt(const std::string& ruta, std::int32_t columnas, const Arreglo<std::string>& nombres,
                         const Matriz<double>& valores);

// The rebuilds of a simulation and of an optimisation case. Each answers whether
// the table was written; a per-class table that was refused, or that is not there
// while another is, stops it and the old table stays. The tables of the losses
// ("Embfilt.prn", "Cond2fil.prn", "Cond3fil.prn"; in optimisation "Evapo.prn") are
// the exception: one not there leaves out its columns, and one notice before the
// table is written names every such table. The simulation rebuild reports a table
// written; `pCrearTodoPRNsimSinAnuncio` does not (the rebuild command reports it
// itself).
bool pCrearTodoPRNsim();
bool pCrearTodoPRNsimSinAnuncio();
bool pCrearTodoPRNopt();

// The groups of the columns the last rebuild wrote, in order, with the counts it
// wrote (a per-class table gives fewer columns when its last ones have no name and
// hold only zeros).
const std::vector<GrupoColumnas>& fGruposEscritos();

// The text of that notice (the case folder follows it).
inline constexpr int kTextoPerdidasAusentes = 2971;

// The two title lines' texts.
inline constexpr const char* kTituloTodoSim = "Salida con los resultados de simulación para graficar.   ";
inline constexpr const char* kTituloTodoOpt = "Salida con los resultados de la optimización para graficar.   ";

}  // namespace velk
