#pragma once
// The demand transfer between the demand records and the form of `frmUso`.
//
// A simulation demand moves its monthly volumes, failure criteria, the aquifer its
// losses recharge, the aquifer it may pump from and, with multiple simulations on,
// its supply levels and restriction coefficient. An optimisation demand moves its
// annual volume split into monthly percentages, its priority, its return element
// and coefficient, its failure criteria and three level boundaries; its monthly
// volumes are derived from the annual volume on every store.

#include <array>
#include <cstdint>

#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The form of `frmUso`.
struct FormUso : FormElemento {
    // "ninguno" and the aquifers; "ninguna" and the chosen aquifer's actions.
    ListaOpciones CBacuiRecarga, CBaeRecarga;
    ListaOpciones CBacuiBombeo, CBaeBombeo;
    // "ninguno" and the pumped aquifer's output series.
    ListaOpciones CBpcBombeo;
    CajaTexto TBumbralBombeo, TBvolMaxBombeo;
    // Failure criteria 1..6.
    std::array<CajaTexto, 6> tbFallo;
    // Risk: the four supply levels, then their four probabilities; the coefficient.
    std::array<CajaTexto, 8> TBniveles;
    CajaTexto TBcoefRestriccionDem;
    // Optimisation: priority, annual volume (shown twice), return and coefficient,
    // level boundaries.
    CajaTexto TBprioridad, TBvolAnual, TBvolAnual2;
    ListaOpciones CBretorno;
    CajaTexto TBcoefRetorno;
    std::array<CajaTexto, 3> TBnivel;
    // Row 1 the monthly volumes (simulation) or percentages (optimisation), row 2
    // the derived monthly volumes (optimisation); last column the row's total.
    TablaTexto MSFlexGrid1{3, 13};
};

// The aquifer and return lists ("ninguno" first).
void pListasUso(FormUso& f);
// The recharge aquifer chosen at position k: its action list refilled ("ninguna"
// and the actions, item 0 selected), disabled for "ninguno".
void pElegirAcuiferoRecargaUso(FormUso& f, int k);
// The pumping aquifer chosen at position k: its action and parameter lists
// refilled, the pumping boxes enabled (the threshold only with a parameter), all
// disabled for "ninguno".
void pElegirAcuiferoBombeoUso(FormUso& f, int k);
// The control parameter chosen at position k: the threshold enabled from 1 on.
void pElegirParametroBombeoUso(FormUso& f, int k);
// The return chosen at position k: the coefficient emptied and disabled for
// "ninguno", else enabled.
void pElegirRetornoUso(FormUso& f, int k);

void pFISaFormUso(std::int16_t n, FormUso& f);
bool pFormAFISUso(std::int16_t n, const FormUso& f);
void pOPTaFormUso(std::int16_t n, FormUso& f);
bool pFormAoptUso(std::int16_t n, const FormUso& f);

inline constexpr Transferencia<FormUso> kTransferenciaUso{&pFISaFormUso, &pOPTaFormUso, &pFormAFISUso,
                                                          &pFormAoptUso};

}  // namespace velk
