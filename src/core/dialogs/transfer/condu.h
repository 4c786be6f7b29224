#pragma once
// The conduit transfer: conduits of types 1 to 5 between their records
// (`gCondu1`..`gCondu5`) and the form of `frmCondu`, the one dialog of every
// conduit type. Type 1 has a second pair for optimisation cases (levels of the
// minimum volume, coefficients k per period); types 2 to 5 exist in simulation
// cases only.
//
// The loaders select list entries and options through the dialog's own handlers
// (`pElegirAcuiferoInfiltra`, `pElegirIndicador`...), as a choice by the user would:
// an aquifer refills its action and parameter lists before their stored positions
// are selected, the annual maximum is shown before the indicator.

#include <array>
#include <cstdint>

#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// A label, a frame or a line of a form: shown or hidden, enabled or disabled.
struct EstadoControl {
    bool visible = true;
    bool habilitada = true;
};

// The form of `frmCondu`.
struct FormCondu : FormElemento {
    // Minimum volume: priority and admissible failure (types 1 to 4).
    EstadoControl frVmin, Lprioridad, LporcentajeFallo;
    CajaTexto TBprioridad, TBfallo;
    // Annual maximum (type 1 in a simulation case, type 4): 0 "No limitado", 1 "Limitado a ...".
    EstadoControl frVolMax, Lhm3;
    GrupoOpciones OBlimiteAnual = fOpcionElegida(0);
    CajaTexto TBlimiteAnual;
    // Cost (types 1 and 4): 0 "No coste", 1 "Coste unitario", 2 "Coste elegido por el usuario".
    EstadoControl frCostos;
    GrupoOpciones OBcoste = fOpcionElegida(0);
    CajaTexto TBcosteUsuario;
    // Restriction indicator (type 1, simulation): item 0 "ninguno", item k indicator k;
    // what it restricts: 0 the monthly volume, 1 the annual maximum, 2 the monthly minimum.
    EstadoControl frAlarma, frActuaIndicador;
    ListaOpciones CBindicaAlarma;
    GrupoOpciones OBActuaIndicador = fOpcionElegida(0);
    std::array<bool, 3> OBActuaHabilitada{false, false, false};
    // "Nuevo indicador ...": enabled while the indicator editor can be opened.
    EstadoControl CBnuevoIndicador;
    // Levels of the minimum volume (type 1, optimisation): box k bounds level k + 1
    // in %; the marker lines are drawn active (window text) or inactive.
    EstadoControl frNiveles, Lnivel0;
    std::array<EstadoControl, 4> Lnivel;
    std::array<CajaTexto, 3> TBnivel;
    std::array<bool, 3> LineNivelActiva{true, true, true};
    // Seepage to an aquifer (type 2): aquifer, elementary action, coefficients A, B, C.
    EstadoControl frFiltraciones, LaeInfiltra;
    ListaOpciones CBacuiInfiltra, CBaeInfiltra;
    std::array<CajaTexto, 3> TBcoefInf;
    std::array<EstadoControl, 3> LcoefInf;
    // Interaction with an aquifer (type 3): aquifer, action, control parameter.
    EstadoControl frFiltra3, LaeInfiltra3, LpcInfiltra3;
    ListaOpciones CBacuiInfiltra3, CBaeInfiltra3, CBpcInfiltra3;
    // Elevations at the inlet (box 0) and the outlet (box 1), types 4 and 5.
    EstadoControl frCotas, Lentrada, Lsalida;
    std::array<CajaTexto, 2> TBcota;
    // The tables: monthly maximum (row 1) and minimum (row 2); coefficients k (row 1,
    // optimisation); hydraulic table, points 1 to 10 (row 1 head difference, row 2
    // volume).
    EstadoControl frVolumen, frCoefK, frCondiHidraulicas;
    TablaTexto MSFlexGrid1{3, 13};
    TablaTexto MSFlexGrid2{2, 13};
    TablaTexto MSFlexGrid3{3, 11};

    // The controls as designed: the tables shaped and headed, "No limitado" and "No
    // coste" chosen, the level boxes 50, 78 and 92, the k table hidden.
    FormCondu();
    // The headings of the rows of the three tables, in the current language.
    void pRotularTablas();
};

// The form's own handlers, run by the loaders as by a choice of the user.

// `pLlenarAccionesAcuifero`: the action list gets text 35 "ninguna" and the
// elementary actions of aquifer k, the parameter list (when given) text 36
// "ninguno" and its output series; both select their first entry.
void pLlenarAccionesAcuifero(std::int16_t k, ListaOpciones& acciones, ListaOpciones* parametros);
// The aquifer of a type-2 conduit chosen at position k.
void pElegirAcuiferoInfiltra(FormCondu& f, int k);
// The aquifer of a type-3 conduit chosen at position k.
void pElegirAcuiferoInfiltra3(FormCondu& f, int k);
// The restriction indicator chosen at position k.
void pElegirIndicador(FormCondu& f, int k);
// Option i of the annual maximum chosen.
void pElegirLimiteAnual(FormCondu& f, int i);
// Option i of the cost chosen (in the case mode `gModo`).
void pElegirCoste(FormCondu& f, int i);
// The minimum-volume controls enabled (a minimum was typed) or disabled (every
// minimum is 0; the level boxes then show "0").
void pHabilitarVmin(FormCondu& f, bool habilitar);
// The minimum-volume controls of `f` put back as `antes` holds them (what
// `pHabilitarVmin` changes): a minimum typed that was refused enables nothing.
void pReponerVmin(FormCondu& f, const FormCondu& antes);

// Record to form (C1 to C6, E1, E2, T1): element `n` of its type; nothing when n
// exceeds the type's count.
void pFISaFormCondu1(std::int16_t n, FormCondu& f);
void pFISaFormCondu2(std::int16_t n, FormCondu& f);
void pFISaFormCondu3(std::int16_t n, FormCondu& f);
void pFISaFormCondu4(std::int16_t n, FormCondu& f);
void pFISaFormCondu5(std::int16_t n, FormCondu& f);
void pOPTaFormCondu1(std::int16_t n, FormCondu& f);

// Form to record (W1 to W4, E3, T2): element `n`, the type grown to n when it is
// beyond the count. The name comes from `TBnombre` in "Agregar", else from the text
// of `CBnombre`. None changes the drawing (answers false).
bool pFormAFISCondu1(std::int16_t n, const FormCondu& f);
bool pFormAFISCondu2(std::int16_t n, const FormCondu& f);
bool pFormAFISCondu3(std::int16_t n, const FormCondu& f);
bool pFormAFISCondu4(std::int16_t n, const FormCondu& f);
bool pFormAFISCondu5(std::int16_t n, const FormCondu& f);
bool pFormAoptCondu1(std::int16_t n, const FormCondu& f);

// The procedures of conduit type t (1 to 5); types 2 to 5 have no optimisation pair
// (they exist in simulation cases only, and are not stored in an optimisation case).
const Transferencia<FormCondu>& fTransferenciaCondu(std::int16_t tipo);
// Record `n` of type `tipo` into the form by `gModo`.
void pCargarCondu(std::int16_t tipo, std::int16_t n, FormCondu& f);
// The form into record `n` of type `tipo` by `gModo` (nothing for types 2 to 5 in an
// optimisation case).
bool fGuardarCondu(std::int16_t tipo, std::int16_t n, const FormCondu& f);

}  // namespace velk
