#pragma once
// The logic of the conduit dialog `frmCondu` without a window: the type shown, the
// frames each type and case mode shows, the lists it fills, the values of a new
// conduit, the elevation boxes by the line's end nodes, and the checks made when a
// box or a table cell is left and on "Aceptar". The checks answer the message to
// show (title 1353) and the text or value to put back.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/dialogs/common/marco.h"
#include "core/dialogs/transfer/condu.h"

namespace velk {

struct TablasCondu {
    // The conduit type (1 to 5) of the conduit whose dialog is open.
    std::int16_t gTipoConduEditada = 1;
};

extern TablasCondu gTablasCondu;

inline auto& gTipoConduEditada = gTablasCondu.gTipoConduEditada;

void pReiniciarTablasCondu();

// The maximum monthly volume and head difference a new conduit's tables start with.
inline constexpr double gQmaxDefecto = 1000.0;

// ---- Layout -------------------------------------------------------------------

// The frames shown for a type and case mode; `TBcosteUsuario` shown, hidden, or
// left as it is (none: types without a cost).
struct DisposicionCondu {
    bool frVmin = false, frVolMax = false, frCostos = false, frAlarma = false, frNiveles = false,
         frFiltraciones = false, frFiltra3 = false, frCotas = false, frVolumen = false, frCondiHidraulicas = false;
    std::optional<bool> TBcosteUsuario;
};
DisposicionCondu fDisposicionCondu(std::int16_t tipo, bool optimizacion);
// Applies the layout to the form (the k table stays as the cost option left it;
// `frNiveles` is enabled where it shows).
void pDisponerCondu(FormCondu& f, std::int16_t tipo, bool optimizacion);

// ---- Lists --------------------------------------------------------------------

// Text 36 "ninguno" and the names of indicators 1..`gNumIndicadores`.
std::vector<std::string> fListaIndicadores();
// Text 36 "ninguno" and the names of aquifers 1..`gNumAcuiferos`.
std::vector<std::string> fListaAcuiferos();
// The type's own lists, filled before a record is loaded: type 1 the indicators
// ("ninguno" chosen), types 2 and 3 the aquifers.
void pLlenarListasCondu(FormCondu& f, std::int16_t tipo);
// After the indicator editor opened for a new indicator closed (`nuevo`: the number of
// the indicator accepted there, 0 none): the list refilled; the new indicator chosen, as
// a choice of the user, or else the choice kept on the entry it was on.
void pElegirIndicadorTrasEditor(FormCondu& f, std::int16_t nuevo);

// ---- A new conduit --------------------------------------------------------------

// The lists of a new conduit of types 2 and 3: no aquifer, "ninguna", "ninguno".
void pListasNuevaCondu(FormCondu& f, std::int16_t tipo);
// `pValoresInicialesCondu`: the minimum-volume controls disabled, the monthly
// maximums `gQmaxDefecto` and minimums "0.00", the hydraulic table 10 points of
// `gQmaxDefecto` and "0.00".
void pValoresInicialesCondu(FormCondu& f);
// The elevation boxes of types 4 and 5 by the drawn line's nodes: an end at a
// reservoir gets an empty, disabled box; another end an enabled one ("0" when it is
// empty). `inicio`, `fin`: drawn node indices (0: that end is not known yet, its
// box enabled with "0").
void pCotasPorNudos(FormCondu& f, long inicio, long fin);

// ---- Checks on leaving a box ----------------------------------------------------

// "% V. mín. mens. para fallo": 0 to 100 (text 1551, the box emptied).
ControlCampo fValidarFallo(const std::string& texto);
// The user's cost: a whole number within the 16-bit field (a fraction: text 2860, a
// value outside: text 1362; the previous text back); otherwise the box shows the
// whole number that is stored.
ControlCampo fValidarCosteUsuario(const std::string& texto, const std::string& anterior);
// Level box k (0 to 2) of the levels `textos`: at least the box before it (0 for the
// first), at most the box after it (100 for the last); text 1362, the box emptied.
ControlCampo fValidarNivel(const std::array<std::string, 3>& textos, int k);
// The elevations, when both boxes are enabled: the outlet may not be above the
// inlet (text 1460; both values stay, the focus goes to the outlet box).
std::optional<MensajeCampo> fControlarCotas(const FormCondu& f);
// The annual limit box left: its messages in turn (1451 for a negative value, 1452
// when it is below the sum of the minimums, the limit at the 2 decimals the file
// keeps and each minimum at its 3 before they are summed; the box then takes the
// least limit of 2 decimals not below that sum), the text it takes afterwards, and
// whether the indicator's annual option is enabled.
struct ControlLimiteAnual {
    std::vector<MensajeCampo> mensajes;
    std::optional<std::string> texto;
    bool habilitarOpcionAnual = false;
};
ControlLimiteAnual fControlarLimiteAnual(const FormCondu& f);

// ---- Tables ---------------------------------------------------------------------

// A value typed or pasted into cell (fila, col) of table `grilla` (1 volumes, 2
// coefficients k, 3 hydraulic table) of a conduit of type `tipo` when the cell is
// left: the value it keeps and the message to show first. A maximum below its
// month's minimum takes the minimum, as a value its row holds: the least whole number
// not below it where the file keeps the row whole (a type-4 conduit; types 1 to 3 in
// a simulation case with every maximum above 100), so that the save never writes a
// maximum below its minimum. Where no value the row holds may stand there (the row
// kept whole would round another month's fraction), `rechazada` says so and
// `mensaje` is the refusal (`fRechazoMaximosCondu`): the number typed is refused.
struct ControlCelda {
    double valor = 0;
    std::optional<MensajeCampo> mensaje;
    bool rechazada = false;
};
ControlCelda fControlarCeldaCondu(int grilla, const CeldasGrilla& g, int fila, int col, double valor,
                                  std::int16_t tipo = gTipoConduEditada);
// The maxima row (row 1) of a conduit of type `tipo` 1 to 3 in a simulation case,
// which the simulation file keeps as whole numbers when every month's exceeds 100 (the
// optimisation file keeps three decimals: there the rule does not hold): number
// `valor` in cell (fila, col) is refused where, with it, the row would be kept whole
// and hold a fraction the file would round: a fraction typed says that the row keeps
// whole numbers since every maximum is above 100 (text 2861); a whole number that
// takes the row over 100 while other months hold a fraction says so too and names
// those months by their headings, each with its value (text 2862): the cells show
// them by their width, 150.5 as "151". None when the cell takes it.
inline constexpr int kMensajeFraccionFilaEntera = 2861;
inline constexpr int kMensajeFilaEnteraCondu = 2862;
std::optional<MensajeCampo> fRechazoMaximosCondu(const CeldasGrilla& g, std::int16_t tipo, int fila, int col,
                                                 double valor);
// Whether every minimum (row 2) of the volume table is 0.
bool fMinimosEnCero(const CeldasGrilla& g);
// Whether key `tecla` typed into row `fila` of the volume table enables the
// minimum-volume controls (a digit 1 to 9 in the minimum row).
bool fTeclaHabilitaVmin(int fila, std::int16_t tecla);
// The order checks of "Aceptar" on the tables the type shows (text 1363).
std::optional<MensajeCampo> fControlarTablasCondu(const FormCondu& f, std::int16_t tipo);

}  // namespace velk
