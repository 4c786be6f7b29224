#pragma once
// The hydro plant transfer and the checks of `frmCentral` without a window: the
// foot reservoir, the indicator, the monthly minimum and maximum, the head, the
// energy coefficient and the target volume of each period.
//
// Plants have no optimisation data: an optimisation case shows the plant read-only
// and stores only its name.

#include <cstdint>
#include <string>

#include "core/dialogs/common/marco.h"
#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

// The largest energy coefficient: a plant with an overall efficiency of 100 %.
inline constexpr double kCoefEnergiaMax = 0.002725;

// The form of `frmCentral`.
struct FormCentral : FormElemento {
    // "ninguno" and the reservoirs 1..gNumEmbalses; "ninguno" and the indicators.
    ListaOpciones CBnudoPie;
    ListaOpciones CBindicaAlarma;
    CajaTexto TBprioridad, TBvolMin, TBvolMax, TBsalto, TBcoefEnergia;
    // The minimum turbining head, enabled with a foot reservoir (with its label).
    CajaTexto TBcotaMinTurb;
    // The head's label and tool tip by the foot reservoir (fixed texts).
    std::string LsaltoBruto = "Salto bruto [m]=";
    std::string tipSalto = "Salto total de la central.";
    // Row 0 the period names and "suma", row 1 the targets, last column the total.
    TablaTexto MSFlexGrid1{2, 13};
};

// The lists of reservoirs and indicators ("ninguno" first).
void pListasCentral(FormCentral& f);
// The choice of foot reservoir entry `i` (0 "ninguno"): the minimum head enabled or
// not, the head's label and tool tip.
void pElegirNudoPie(FormCentral& f, int i);
// The total of the target row into its last column (plain form).
void pTotalCentral(CeldasGrilla& g);
// Every field read-only (an optimisation case) or editable.
void pSoloLecturaCentral(FormCentral& f, bool soloLectura);

void pFISaFormCentral(std::int16_t p, FormCentral& f);
// The form into plant `p` (simulation). In an optimisation case only the name is
// stored (a new plant gets an empty record with its name).
bool pFormAFISCentral(std::int16_t p, const FormCentral& f);
bool pFormAoptCentral(std::int16_t p, const FormCentral& f);

inline constexpr Transferencia<FormCentral> kTransferenciaCentral{&pFISaFormCentral, nullptr, &pFormAFISCentral,
                                                                  &pFormAoptCentral};

// Checks on leaving the maximum and the minimum volume (texts 1572/1574, then 1573).
ControlCampo fValidarVolMaxCentral(const std::string& maximo, const std::string& minimo);
ControlCampo fValidarVolMinCentral(const std::string& minimo, const std::string& maximo);
// The energy coefficient: 0 to 0.002725 (text 1575, the box takes "0.002725").
ControlCampo fValidarCoefEnergia(const std::string& texto);

// The checks of "Aceptar": a target above the maximum blocks (its message shown); a
// coefficient above 0.002725 only warns. Answers whether acceptance goes on.
bool fAceptarCentral(const FormCentral& f);

}  // namespace velk
