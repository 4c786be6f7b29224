#pragma once
// The transfers of returns, artificial recharges and additional pumpings between
// their records and the forms of `frmRetorno`, `frmRecarga` and `frmBombeo`.
//
// A return holds only its name (its delivery node comes from the drawing on
// saving) and is the same in both case modes. A recharge and a pumping are loaded
// in both modes and stored in simulation cases only. Their aquifer is kept as
// stored: the save's topology step sets it from the drawn line, so the forms never
// write a placeholder aquifer, and loading a pumping writes nothing. A recharge's
// action list follows the aquifer its drawn line ends on.

#include <cstdint>

#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The form of `frmRetorno`: name and "Visible" only.
struct FormRetorno : FormElemento {};

// The form of `frmRecarga`.
struct FormRecarga : FormElemento {
    // "por determinar" and the elementary actions of the recharge's aquifer.
    ListaOpciones CBaeInfiltra;
    // Maximum monthly recharge, hm³.
    CajaTexto TBvolMaxRecarga;
};

// The form of `frmBombeo`.
struct FormBombeo : FormElemento {
    // "ninguna" and the aquifer's actions; "ninguno" and its output series.
    ListaOpciones CBaeBombeo;
    ListaOpciones CBpcBombeo;
    // Threshold of the control parameter, maximum monthly pumping (hm³), the
    // isopriority group served and the supply percentage that starts the pumping.
    CajaTexto TBumbralBombeo, TBvolMaxBombeo, TBprioridad, TBfallo;
};

// The action list of a recharge on aquifer `a`: "por determinar" and its actions,
// the first entry selected.
void pLlenarAccionesRecarga(std::int16_t a, ListaOpciones& acciones);
// The aquifer of recharge `n` as the scheme shows it: the aquifer node at the end of
// its drawn line, which the next save's topology step writes into the record; the
// recorded aquifer when the line does not end on one (a pasted line not yet
// attached). A recharge just drawn offers its aquifer's actions at once.
std::int16_t fAcuiferoRecarga(std::int16_t n);

void pFISaFormRetorno(std::int16_t n, FormRetorno& f);
void pOPTaFormRetorno(std::int16_t n, FormRetorno& f);
bool pFormAFISRetorno(std::int16_t n, const FormRetorno& f);
bool pFormAoptRetorno(std::int16_t n, const FormRetorno& f);

void pFISaFormRecarga(std::int16_t n, FormRecarga& f);
bool pFormAFISRecarga(std::int16_t n, const FormRecarga& f);

void pFISaFormBombeo(std::int16_t n, FormBombeo& f);
bool pFormAFISBombeo(std::int16_t n, const FormBombeo& f);

inline constexpr Transferencia<FormRetorno> kTransferenciaRetorno{&pFISaFormRetorno, &pOPTaFormRetorno,
                                                                  &pFormAFISRetorno, &pFormAoptRetorno};
inline constexpr Transferencia<FormRecarga> kTransferenciaRecarga{&pFISaFormRecarga, nullptr, &pFormAFISRecarga,
                                                                  nullptr};
inline constexpr Transferencia<FormBombeo> kTransferenciaBombeo{&pFISaFormBombeo, nullptr, &pFormAFISBombeo,
                                                                nullptr};

}  // namespace velk
