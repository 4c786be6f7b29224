#pragma once
// The inflow transfer and the logic of `frmAporta` without a window: the series
// file an inflow reads, its column in a common file and its multiplication factor.
//
// In a simulation case every inflow reads a column of the case's common series file
// `gArchAportaciones`. In an optimisation case either all inflows read columns of one
// common file (`gApoArchivoUnico` not 0), or each inflow has a single-series file of
// its own, kept in slot `gAportacionesReservadas` + n of `gArchivosPrn` (full path).
//
// A file chosen in the dialog stays in the dialog (`EstadoAporta`) with its series
// names until "Aceptar"; "Cancelar" and Esc change nothing of the case.

#include <cstdint>
#include <string>
#include <vector>

#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The form of `frmAporta`.
struct FormAporta : FormElemento {
    // "por determinar" and the series names; the index is the inflow's column. Its
    // visible flag is the one of `LcolAporta` too.
    ListaOpciones CBcolAporta;
    // The multiplication factor, two decimals ("1.00"), and `frFactorApo` shown.
    CajaTexto TBfactor;
    bool factorVisible = false;
    // The label: text 646 and the file (`fEtiquetaAporta`).
    std::string LarchAporta = "Archivo:";
    // "Ver archivo" shown.
    bool verArchivoVisible = false;
    // The full path of the series file the inflow reads, as shown.
    std::string archivo;
};

// What the dialog keeps between its activation and "Aceptar" or "Cancelar".
struct EstadoAporta {
    // The inflow's series file at activation: `gArchAportaciones`, or in an
    // optimisation case with one file per inflow the inflow's slot.
    std::string archivoActivacion;
    // The file accepted by "Elegir archivo" in this opening (full path; empty: none)
    // and its series names.
    std::string elegido;
    std::vector<std::string> seriesElegidas;
};

// The most inflows an optimisation case holds (its data file has room for them).
std::int16_t fMaxAportacionesOpt();

// The file label: text 646, a blank and the file, by its name when it lies in the
// case folder, else by its full path.
std::string fEtiquetaAporta(const std::string& ruta);
// The label right after a file is chosen: text 646, a blank and the file's name,
// whichever folder it lies in.
std::string fEtiquetaAportaElegido(const std::string& ruta);

// The column list: "por determinar" and the names.
std::vector<std::string> fItemsColumnas(const std::vector<std::string>& series);
// The series names of the case's common file.
std::vector<std::string> fSeriesDelCaso();

// Record to form and back (the rules of the element transfers). `n`: the inflow's
// number within its class. The stores answer false (the drawing never changes).
void pFISaFormAporta(std::int16_t n, FormAporta& f);
void pOPTaFormAporta(std::int16_t n, FormAporta& f);
bool pFormAFISAporta(std::int16_t n, const FormAporta& f);
bool pFormAoptAporta(std::int16_t n, const FormAporta& f);

inline constexpr Transferencia<FormAporta> kTransferenciaAporta{&pFISaFormAporta, &pOPTaFormAporta,
                                                                &pFormAFISAporta, &pFormAoptAporta};

// The layout by case mode at every activation, for inflow `n` (the new inflow's
// number in "Agregar"): what is shown, the file at activation, the label; a choice
// of an earlier opening is forgotten.
void pAjustarModoAporta(FormAporta& f, EstadoAporta& e, std::int16_t n);

// "Elegir archivo" with the file `ruta` the chooser answered (empty: cancelled).
// The file is probed (column layout for a common file, single-series table for one
// file per inflow, with the case's years); a refused file shows its message and
// changes nothing. An accepted one goes into the dialog's state and the form (label,
// column list, "Ver archivo"). Answers whether it was accepted.
bool fElegirArchivoAporta(FormAporta& f, EstadoAporta& e, const std::string& ruta);

// "Aceptar" of inflow `n`: the file chosen goes into the case (in a simulation case
// a new common file resets every inflow's column), the record is written by the case
// mode, then the missing column (1446) or file (1447) is shown as a warning.
void pAceptarAporta(FormAporta& f, const EstadoAporta& e, std::int16_t n);

// The file "Ver archivo" opens for inflow `n` (the one chosen in this opening first).
std::string fArchivoVerAporta(const FormAporta& f, const EstadoAporta& e);

}  // namespace velk
