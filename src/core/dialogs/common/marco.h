#pragma once
// The logic of the frame that every element property dialog shares, without a
// window: the frame's process-wide state, the element choice, the acceptance steps
// on the label tables and the name list, the key filters of the text boxes and the
// checks made when a box is left.
//
// The Qt frame (gui/dialogs/common/frmElementoBase.h) calls these; each dialog adds
// its own controls, checks and transfer procedures.

#include <cstdint>
#include <functional>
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

// ---- Checks on leaving a box ---------------------------------------------------
// What a check answers (`ControlCampo`) and its message are the number field's
// (core/base/numero_tecleado.h); these are the frame's own checks.

// A negative value is refused with the field's own message and the box emptied.
ControlCampo fValidarNoNegativo(const std::string& texto, int textoMensaje);
// A priority: a negative one is refused (text 1360) and the box shows "0"; the box
// shows the whole number that is stored ("1.0" shows "1"); a fraction (text 2860),
// or a number beyond the 16-bit field (above 32767, text 1362), is refused and the
// previous text put back, never rounded.
ControlCampo fValidarPrioridad(const std::string& texto, const std::string& anterior);
// The field of a box whose file keeps a whole number and whose own check bounds it,
// with its own message: whole, with or without a sign, no bound of the field's.
CampoNumero fCampoEnteroControlado(bool conSigno = false);
// The field of a priority box: a whole number, as every file keeps it, taking a sign
// so that the check above answers a negative one.
CampoNumero fCampoPrioridad();
// A value outside [minimo, maximo] is refused with the field's message and the box
// takes `reinicio` (empty, or the maximum where the field says so).
ControlCampo fValidarEnRango(const std::string& texto, double minimo, double maximo, int textoMensaje,
                             const std::string& reinicio);
// ---- "Multiplicar" -------------------------------------------------------------

// Every cell of row `fila`, columns `colIni` to `colFin` (the total column
// included), multiplied by the factor read by the typed-number rule and shown with
// the decimals of `fDecimalesSegunAncho`. A factor the rule refuses changes nothing
// and answers false.
bool pMultiplicarMensuales(CeldasGrilla& g, const std::string& factor, int fila, int colIni, int colFin);

// ---- Order of a table on "Aceptar" ---------------------------------------------

// The order check of a table on "Aceptar", the one every element dialog runs (the
// reservoir's volumes, curve and risk levels, the conduit's volumes and hydraulic
// table): `valor(fila, columna)` gives a cell's number, and the block is checked in
// mode `modo` by `fOrdenTablaCorrecto` (core/base/grilla_texto.h). A block out of
// order answers text 1363 (title 1353), which stops "Aceptar"; one in order, none.
std::optional<MensajeCampo> fControlarOrdenTabla(const std::function<double(int, int)>& valor, std::int16_t modo,
                                                 int filaIni, int filaFin, int colIni, int colFin,
                                                 bool optimizacion);

}  // namespace velk
