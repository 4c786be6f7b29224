#pragma once
// The intake transfer between the flat intake list and the form of `frmToma`.
// Intakes are loaded in both case modes and stored in simulation cases only; an
// existing intake's store is copied into its demand's record at once.

#include <cstdint>

#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The form of `frmToma`.
struct FormToma : FormElemento {
    // The elevation, enabled only for an intake that starts at a reservoir.
    CajaTexto TBcotaToma;
    CajaTexto TBvolMaxAnual, TBprioridad, TBcoefRetorno, TBcoefConsumo;
    // "ninguno" and the restriction indicators; "ninguno" and the returns.
    ListaOpciones CBindicaAlarma, CBretorno;
    // What the indicator restricts: 0 the monthly volume, 1 "Volumen anual".
    GrupoOpciones OBActuaIndicador;
    // The stored choice when it is neither option (kept unless one is chosen).
    std::int16_t periodoIndicadorGuardado = 0;
    CajaTexto TBcoefRestriccionTom;
    // Row 1 the monthly volumes; last column their total.
    TablaTexto MSFlexGrid1{2, 13};
};

// The indicator and return lists ("ninguno" first).
void pListasToma(FormToma& f);
// The indicator chosen at position k: the two options enabled only for one.
void pElegirIndicadorToma(FormToma& f, int k);
// The return chosen at position k: the coefficient emptied and disabled for
// "ninguno", else enabled.
void pElegirRetornoToma(FormToma& f, int k);

void pFISaFormToma(std::int16_t i, FormToma& f);
// The form into entry `i` of the flat list; in "Mostrar" that intake is then stored
// into its demand's record (a new one, in "Agregar", belongs to no demand yet).
bool pFormAFISToma(std::int16_t i, const FormToma& f);

inline constexpr Transferencia<FormToma> kTransferenciaToma{&pFISaFormToma, nullptr, &pFormAFISToma, nullptr};

}  // namespace velk
