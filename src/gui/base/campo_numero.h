#pragma once
// The one binding of a number box to its number field (`CampoNumero`,
// core/base/numero_tecleado.h), for every dialog of the program: the element dialogs'
// frame (gui/dialogs/common/frmElementoBase.h) builds its boxes on it, and so do the
// general definitions, the EPS options, the resource-value panel, the economics
// editor, the scheme's drawing dialogs and the series format dialog. A grid cell has
// its own binding, the cell editor (core/dialogs/common/editor_celdas.h).
//
// The binding (`CajaNumero`, a child of its box) holds the field, the box's earlier
// text and whether the planner typed into it, and checks the box's text on every path
// that changes it (below). The earlier text is only ever a text that passed: the one
// the program last gave the box, the one its last check left in it, or the one it had
// when it got the focus with no check due (a box given the focus back before the
// check of its leaving ran, as when it was left toward a button that checks the boxes
// itself, keeps the earlier text it had). The paths:
// - a key: every key that can belong to a number reaches the box (`fFiltrarTeclaNumero`;
//   a comma that is the decimal point goes in as "."), or the box's own key filter;
// - Enter: the box is checked at once, and a refusal keeps the Enter from the dialog;
// - leaving it: the box is checked once the focus has moved (or with the click of a
//   button that checks the boxes itself, `kRevisaCajas`; at once in a window not
//   shown);
// - a paste, a drop or an undo into a box that has not the focus: checked at once, no
//   focus leaves it; with the focus, when it is left;
// - a rewrite by the program, or any path not seen: "Aceptar" checks every box whose
//   text differs from the one the program gave it (`fRevisarAlAceptar`).
// The field's check comes first (the number message, text 1362, and the earlier text
// back for what it refuses; an accepted text in the read form, "4,5" in Spanish as
// "4.5"), then the box's own check (a bound with its message, a priority shown whole).
// A box refused gets back the text its check answers, the message, and the focus.
// A handler that reads a box while it is typed into reads it through the binding
// (`fValor`, `fValorCampoNumero`): a text the field refuses reads as the earlier text,
// never by its leading number.
// A box of a window being destroyed is not checked: the focus leaving it then reaches
// no handler (the application's watch, gui/base/desmontaje.h), so that no check runs
// on what is left of its dialog.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/numero_tecleado.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace velk {

// The dynamic property of a button whose click checks the boxes itself: a box left
// for it is checked by the click, not by leaving it, so that a refusal shows once.
inline constexpr const char* kRevisaCajas = "velkRevisaCajas";

class CajaNumero : public QObject {
    Q_OBJECT
public:
    // The box's own check, after the field's: `texto` in the read form, `anterior` the
    // earlier text. Its message refuses; its text is put in the box.
    using Control = std::function<ControlCampo(const std::string& texto, const std::string& anterior)>;
    // The box's own key filter: key `tecla` (a character code; 8 backspace) answered
    // as the box takes it, 0 to drop it.
    using FiltroTecla = std::function<std::int16_t(QLineEdit* caja, std::int16_t tecla)>;

    CajaNumero(QLineEdit* caja, CampoNumero campo);
    // The binding of box `caja` (nullptr for a box that has none).
    static CajaNumero* fDe(const QLineEdit* caja);

    QLineEdit* fCaja() const { return caja_; }
    // The field, with the decimals its file line keeps now.
    CampoNumero fCampo() const;
    void pFijarCampo(const CampoNumero& campo) { campo_ = campo; }
    // A box whose file line keeps the decimals `decimales` answers (below 0: any).
    void pDecimalesArchivo(std::function<int()> decimales) { decimales_ = std::move(decimales); }
    void pControl(Control control) { control_ = std::move(control); }
    void pFiltroTecla(FiltroTecla filtro) { filtro_ = std::move(filtro); }
    // Whether backspace reaches the box (the default key filter).
    void pRetroceso(bool retroceso) { retroceso_ = retroceso; }
    // Runs after a refusal has given the box the focus back (a tool window left for
    // another window takes itself back to the front).
    void pAlRechazar(std::function<void()> f) { alRechazar_ = std::move(f); }

    // The program gave the box its text: it is the earlier text, and the one
    // "Aceptar" takes without a check.
    void pDado();
    // The box's number as its field reads it now; a text the field refuses reads as
    // the earlier text (the one the box gets back).
    double fValor() const;

    // A check is due (the box was left, or its text changed without the focus).
    void pPendiente(bool pendiente = true) { pendiente_ = pendiente; }
    // Runs a check that is due: false when the box was refused (its message shown).
    bool fRevisar();
    // The check of a text the program did not give the box, whatever path brought it
    // (the field's, then the box's own): false when refused.
    bool fRevisarCambiada();
    // "Aceptar": the check due, then that of a text the program did not give.
    bool fRevisarAlAceptar() { return fRevisar() && fRevisarCambiada(); }
    // The window closed or cancelled: a text its checks refuse (the field's, then the
    // box's own) goes back to the earlier text, with no message, and no check is due.
    // Answers whether it went back.
    bool fDescartarRechazado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pRechazar(const ControlCampo& r);
    void pRevisarLuego();

    QLineEdit* caja_;
    CampoNumero campo_;
    std::function<int()> decimales_;
    Control control_;
    FiltroTecla filtro_;
    std::function<void()> alRechazar_;
    bool retroceso_ = true;
    std::string anterior_;
    // Whether the box held a number typed when it got the focus: a refusal gives it
    // back with its text.
    bool anteriorTecleada_ = false;
    std::string aplicado_;
    bool pendiente_ = false;
    // A check is running: the focus its message takes starts no second one.
    bool revisando_ = false;
};

// Makes `caja` a box of number field `campo`; its text now is its earlier text.
CajaNumero& pCampoNumero(QLineEdit* caja, CampoNumero campo);
// The same for a decimal field (`conSigno`: a leading "-" is taken) or, with
// `entero`, a 16-bit whole one.
CajaNumero& pCampoNumero(QLineEdit* caja, bool conSigno = false, bool entero = false);
// The box's number through its binding (by the rule for a box that has none; 0 for a
// text it refuses).
double fValorCampoNumero(const QLineEdit* caja);
// "Aceptar" on a box: false when it was refused (its message shown).
bool fRevisarCampoNumero(QLineEdit* caja);
// The focus back in a box refused: at once, and again once the closing of the message
// has handed the focus on, to whichever window the window system picks (the box's
// window, still shown, comes to the front).
void pVolverACaja(QLineEdit* caja);
// A window closed or a page left while a box is typed into: the check due of every
// bound box under `raiz`, the one with the focus included. False when one was
// refused (its message shown, the box given the focus back).
bool fRevisarCajasEnCurso(QWidget* raiz);

// A window closed or cancelled keeps nothing its refused boxes showed: every bound
// box under `raiz` whose text its checks refuse gets its earlier text back, with no
// message (the window is gone), and no check is due. Answers the boxes given back.
std::vector<QLineEdit*> fDescartarRechazadas(QWidget* raiz);

// Whether a number was typed or pasted into `caja` since its text was last set by
// the program (`CajaTexto::tecleada`): every edit marks it while an undo step
// remains, so that edits undone back to the loaded text clear it.
void pSeguirTecleo(QLineEdit* caja);
bool fTecleada(const QLineEdit* caja);
void pFijarTecleada(QLineEdit* caja, bool tecleada);

// The character code a key press delivers (8 backspace, 13 Enter, 27 Esc; 0 for keys
// that deliver none, and for keys held with Ctrl, Alt or Meta).
std::int16_t fCodigoTecla(const QKeyEvent* k);

}  // namespace velk
