#pragma once
// The logic of the frame that every element property dialog shares, without a
// window: the frame's process-wide state, the element choice, the acceptance steps
// on the label tables and the name list, the key filters of the text boxes and the
// checks made when a box is left.
//
// The Qt frame (gui/dialogs/common/frmElementoBase.h) calls these; each dialog adds
// its own controls, checks and transfer procedures.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/numero_tecleado.h"
#include "core/dialogs/common/formulario.h"

namespace velk {

struct TablasDialogos {
    // 1 when a key was pressed in the open dialog's name combo since its activation.
    std::int16_t gNombreEditado = 0;
    // Zero-based position, in the dialog's name list, of the element to show; -99
    // when the scheme window set none.
    std::int16_t gIndiceElemDialogo = -99;
    // Drawn index of the element whose dialog is open, and of the selected item
    // (whose label flag the "Visible" box shows).
    std::int16_t gNroElemActual = 0;
    std::int16_t gItemActual = 0;
};

extern TablasDialogos gTablasDialogos;

inline auto& gNombreEditado = gTablasDialogos.gNombreEditado;
inline auto& gIndiceElemDialogo = gTablasDialogos.gIndiceElemDialogo;
inline auto& gNroElemActual = gTablasDialogos.gNroElemActual;
inline auto& gItemActual = gTablasDialogos.gItemActual;

void pReiniciarTablasDialogos();

// ---- Element choice and acceptance -------------------------------------------

// The first drawn node (tipo 2) or line (tipo 1) of drawing class `clase` whose
// number within the class is `numero`; 0 when none.
long fDibujadoDeElemento(std::int16_t tipo, std::int16_t clase, std::int16_t numero);
// Makes drawn element `indice` the current one (`gNroElemActual`, `gItemActual`);
// 0 leaves both as they are.
void pFijarElementoActual(long indice);

// The name list after "Aceptar" renamed element `numero` (list position numero - 1)
// to `nombre`; positions beyond the list are left alone.
std::vector<std::string> fNombresRefrescados(std::vector<std::string> nombres, std::int16_t numero,
                                             const std::string& nombre);

// The label text and flag (-1 shown, 0 hidden) of drawn node (tipo 2) or line
// (tipo 1) `indice`.
void pEscribirEtiqueta(std::int16_t tipo, long indice, const std::string& nombre, bool visible);

// The last steps of every accepted dialog: the case is modified, the dialog succeeded.
void pTerminarAceptacion();

// ---- Key filters ---------------------------------------------------------------
// A key is a character code as a key press delivers it (8 backspace, 13 Enter,
// 27 Esc, 46 "."); a filter answers the key, or 0 to refuse it.

inline constexpr std::int16_t kTeclaRetroceso = 8;
inline constexpr std::int16_t kTeclaEnter = 13;
inline constexpr std::int16_t kTeclaEscape = 27;

// The one key filter of every number box: it leaves every key that can belong to a
// number to the number field (core/base/numero_tecleado.h, `CampoNumero`), which
// reads the box's whole text when it is left: digits, "." and ",", a sign, an
// exponent's letter and backspace pass, whatever the box holds (a second separator,
// a minus in a box that takes no negative number, a fraction in a whole box and
// "1e3" are the field's to refuse or read, never a key dropped to make another
// number). While the interface's decimal point is the comma a comma is answered as
// "."; where the comma groups thousands it goes in as typed. Other keys are refused,
// and backspace too where `retroceso` is false (the priority and failure boxes).
std::int16_t fFiltrarTeclaNumero(std::int16_t tecla, bool retroceso = true);

// ---- Checks on leaving a box ---------------------------------------------------

// A message of a check: its text and title numbers and its icon.
struct MensajeCampo {
    int texto = 0;
    int titulo = 1353;
    Icono icono = Icono::Exclamacion;
};

// What a check answers: the message to show (none: the value is accepted) and the
// text the box takes afterwards (none: the box keeps its text). A box that was
// refused gets the focus back unless `foco` says otherwise.
struct ControlCampo {
    std::optional<MensajeCampo> mensaje;
    std::optional<std::string> texto;
    bool foco = true;
    bool fRechazado() const { return mensaje.has_value(); }
};

// A negative value is refused with the field's own message and the box emptied.
ControlCampo fValidarNoNegativo(const std::string& texto, int textoMensaje);
// A priority: a negative one is refused (text 1360) and the box shows "0"; a
// fraction is rounded on the screen ("2.5" shows "3"), and the box shows the whole
// number that is stored ("1.0" shows "1"); one beyond the 16-bit field (above 32767)
// is refused (text 1362) and the previous text put back.
ControlCampo fValidarPrioridad(const std::string& texto, const std::string& anterior);
// A value outside [minimo, maximo] is refused with the field's message and the box
// takes `reinicio` (empty, or the maximum where the field says so).
ControlCampo fValidarEnRango(const std::string& texto, double minimo, double maximo, int textoMensaje,
                             const std::string& reinicio);
// The number field's check on a box that is left (`CampoNumero::fRevisar`): a text it
// refuses gives the number message (text 1362) and the previous text back; an
// accepted text with a decimal or grouping comma or an exponent is rewritten in the
// read form ("4,5" in Spanish: "4.5").
ControlCampo fControlarCampo(const CampoNumero& campo, const std::string& texto, const std::string& anterior);

// Shows a check's message (through `fMensaje`).
void pMostrarMensajeCampo(const MensajeCampo& m);

// ---- "Multiplicar" -------------------------------------------------------------

// Every cell of row `fila`, columns `colIni` to `colFin` (the total column
// included), multiplied by the factor read by the typed-number rule and shown with
// the decimals of `fDecimalesSegunAncho`. A factor the rule refuses changes nothing
// and answers false.
bool pMultiplicarMensuales(CeldasGrilla& g, const std::string& factor, int fila, int colIni, int colFin);

}  // namespace velk
