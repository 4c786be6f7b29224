#pragma once
// The frame every element property dialog is built on (`frmNudo`, `frmEmbalse`,
// `frmCondu`, ...): the name selector `CBnombre` with the new element's name
// `TBnombre` laid over it, the "Visible" box `ChBnombre`, the number label `lNum`,
// "Aceptar" `CBaceptar` and "Cancelar" `CBcancelar` (Esc and the close box are
// "Cancelar"), the activation sequence, the element choice, the acceptance steps,
// the number boxes (each on the one box binding `CajaNumero`, gui/base/campo_numero.h,
// with the dialog's own checks on top), and the monthly grids with their cell editor
// (the one cell binding; "Aceptar" reads the number being typed in a cell as leaving
// the cell does), pop-up "Copiar"/"Pegar" and "Multiplicar".
//
// A dialog keeps its controls' values in a plain form (core/dialogs/common/formulario.h):
// a struct derived from `FormElemento` with one member per control. The transfer
// procedures of its class move a record into that form and back; the frame shows
// the form in the controls (`pAplicarForm`, signals blocked, so that no handler runs
// on values set by code) and reads the controls back into it (`pLeerForm`). The
// dialog binds each own control to its form member once (`pEnlazar`).
//
// Nothing of the case changes before "Aceptar"; "Cancelar" hides the dialog and
// writes nothing. A dialog is one instance per open case (its parent is the scheme
// window, which destroys it when the case closes); between two showings its
// controls keep what they showed last: what "Aceptar" stored, or after "Cancelar"
// (Esc, the close box) the form as the showing's loading left it (`pFormCopiable`),
// so that nothing typed and not accepted reaches the next showing (a new element's
// dialog starts from the controls as they stand).
//
// How a dialog is built on the frame:
//   1. a form struct `Form<Class> : FormElemento` and the transfer procedures of the
//      class in core/dialogs/transfer, with a `Transferencia<Form<Class>>`;
//   2. a class derived from `frmElementoBase` that creates its own controls in
//      `fCuerpo()`, binds them with `pEnlazar`, makes its number boxes number fields
//      and sets their checks (`pCampoNumero`, `pValidarAlSalir`) and grids (`pAgregarGrilla`), and fills
//      the hooks below (at least `fForm`, `fNombresClase`, `pCargarRegistro`,
//      `fGuardarRegistro`, `pNombresIdioma`);
//   3. its registration with the scheme window's dispatch point
//      (gui/dialogs/dialogos_elementos.cpp).

#include <QDialog>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/dialogs/common/editor_celdas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/common/formulario.h"
#include "core/dialogs/common/reglas.h"
#include "core/scheme/elementos.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace velk {

class CajaNumero;
class Grilla;

class frmElementoBase : public QDialog {
    Q_OBJECT
public:
    ~frmElementoBase() override;

    // ---- The frame's controls (object names as the fields)
    QGroupBox* frNombre;
    QComboBox* CBnombre;
    QLineEdit* TBnombre;
    QCheckBox* ChBnombre;
    QLabel* lNum;
    QPushButton* CBaceptar;
    QPushButton* CBcancelar;

    // ---- Showing (the scheme window's dispatch point)
    // A new element ("Agregar"): `TBnombre` takes the proposed name; a paste first
    // loads record `copiaDe` into the form. Modal; answers whether it was accepted.
    bool fMostrarNuevo(ElementoNuevo& e);
    // An existing element ("Mostrar"): drawn index `indice`, zero-based position in
    // the name list `posicion`. Modal; answers whether it was accepted. Afterwards
    // `gIndiceElemDialogo` is -99.
    bool fMostrarExistente(long indice, std::int16_t posicion);

    // ---- The frame's handlers
    // The activation sequence: the layout by case mode, related lists, the name list and the element shown
    // ("Mostrar") or the new element's name box ("Agregar"), "1.0" in the factor
    // box, the captions when the language changed, the month headings when the
    // first month changed. A dialog re-activated after a nested dialog calls it too.
    void Form_Activate();
    // The choice of entry `indice` of `CBnombre` (as by the user): loads that element.
    void CBnombre_Click(int indice);
    void CBaceptar_Click();
    void CBcancelar_Click();
    // Esc and the close box: the same as "Cancelar".
    void reject() override;

    // ---- Form and controls
    void pAplicarForm();
    void pLeerForm();
    // The number within its class of the element shown (0 none).
    std::int16_t fNumeroElemento() const { return numero_; }
    // The editor of grid `i` (in the order added).
    EditorCeldas& fEditor(int i);
    // The editor of grid `g` (nullptr for a grid the frame does not edit).
    const EditorCeldas* fEditorDe(const Grilla* g) const;
    // The form member bound to box `c` (nullptr for a box bound to none).
    const CajaTexto* fCajaDe(const QLineEdit* c) const;

protected:
    // `nombre` is the dialog's object name and its entry in the class table
    // (`fClaseDialogo`).
    frmElementoBase(QWidget* padre, const char* nombre);

    // The area below the name frame where the dialog puts its own controls.
    QVBoxLayout* fCuerpo() const { return cuerpo_; }

    // ---- Hooks each dialog fills
    virtual FormElemento& fForm() = 0;
    // The names listed in `CBnombre`, element 1 first.
    virtual std::vector<std::string> fNombresClase() const = 0;
    // Record `n` into the form by `gModo` (`pCargarSegunModo`).
    virtual void pCargarRegistro(std::int16_t n) = 0;
    // The form into record `n` by `gModo` (`fGuardarSegunModo`); answers whether the
    // drawing changed.
    virtual bool fGuardarRegistro(std::int16_t n) = 0;
    // The dialog's captions (call `pRotularMarco` and set the window title with
    // `pFijarTitulo`).
    virtual void pNombresIdioma() = 0;
    // The dialog's own checks on "Aceptar": false blocks (the message shown).
    virtual bool fControlesPropios() { return true; }
    // Lays the dialog out for the case mode `gModo` (first step of the activation).
    virtual void pDisponerSegunModo() {}
    // Refills the related-element lists of the form (reservoirs, indicators...).
    virtual void pLlenarListasRelacionadas() {}
    // What the dialog sets for a new element (not for a paste, which keeps every value
    // copied).
    virtual void pReiniciarNuevo() {}
    // The record a paste copies while its dialog is shown (0: a new element, or an
    // existing one shown). The frame loads it into the form before the activation and
    // again once the related lists are refilled.
    std::int16_t fCopiaDe() const { return copiaDe_; }
    // The new element's number within its class: the count of its drawing class.
    virtual std::int16_t fNumeroNuevo() const;
    // `lNum` for a new element and for the element at list position `indice`.
    virtual std::string fNumeroMostradoNuevo() const;
    virtual std::string fNumeroMostrado(int indice) const;
    // The number within its class of the element at zero-based position `indice` of
    // the name list in "Mostrar": position 0 is element 1.
    virtual std::int16_t fNumeroEnLista(int indice) const;
    // The drawn element of element `n` (list position `indice`), 0 to keep the
    // current one: the first drawn element of `fClaseDibujo` numbered n.
    virtual long fDibujadoDe(std::int16_t n, int indice) const;
    virtual std::int16_t fClaseDibujo() const = 0;
    // The class-list code for the element search (the class table's by default).
    virtual std::int16_t fCodigoLista() const;
    // Items of the dialog's own added to a grid's pop-up menu before it shows.
    virtual void pAmpliarMenuGrilla(QMenu&, Grilla&) {}
    // After "Cancelar" (before `pAlOcultar`).
    virtual void pAlCancelar() {}
    // After the dialog was hidden by "Aceptar" or "Cancelar".
    virtual void pAlOcultar() {}

    // ---- Tools for the dialogs
    // Makes the dialog's form `form` the one "Cancelar" (Esc, the close box) gives
    // back: as the element's loading left it at the showing (or at the choice of
    // another element in the name list), whatever the checks and choices read into
    // it since; `conservar` takes from the form left what only shows the dialog (a
    // part unfolded), which stays. Called once by the dialog's constructor.
    template <class F>
    void pFormCopiable(F& form, std::type_identity_t<std::function<void(F&, const F&)>> conservar = {}) {
        auto copia = std::make_shared<F>(form);
        pGuardarForm_ = [&form, copia] { *copia = form; };
        pDevolverForm_ = [&form, copia, conservar] {
            const F dejado = form;
            form = *copia;
            if (conservar) conservar(form, dejado);
        };
    }
    void pRotularMarco();
    // The window caption: two blanks and text n.
    void pFijarTitulo(int texto);
    // Binds a control to its form member (applied and read with the form).
    void pEnlazar(QLineEdit* c, CajaTexto* m);
    void pEnlazar(QCheckBox* c, Marca* m);
    void pEnlazar(QComboBox* c, ListaOpciones* m);
    void pEnlazar(std::vector<QRadioButton*> c, GrupoOpciones* m);
    void pEnlazar(QLabel* c, std::string* m);
    // Any other binding (visibility of labels and frames, captions set by handlers):
    // `aplicar` shows the form in `c`, `leer` reads it back.
    void pEnlazar(QWidget* c, std::function<void()> aplicar, std::function<void()> leer = {});
    // Makes `c` a box of number field `campo` (core/base/numero_tecleado.h) through the
    // one box binding `CajaNumero` (gui/base/campo_numero.h): every key of a number
    // reaches it (`fFiltrarTeclaNumero`; backspace too unless `retroceso` is false),
    // and the field checks its text on every path that changes it (a key, Enter,
    // leaving it, a paste, a drop, an undo, and again on "Aceptar"), before the box's
    // own check: a text it refuses gives the number message and the earlier text back.
    // The frame keeps only what is its own on top: the backspace choice, the boxes'
    // own checks and the buttons that check the boxes themselves.
    // A box takes a negative number only where its field says so: the boxes' key
    // filters take no minus, so a minus pasted or dropped into one (and one typed, which
    // reaches the field) is refused with the number message and the earlier text back,
    // never stored in silence.
    void pCampoNumero(QLineEdit* c, CampoNumero campo = fCampoDecimal(), bool retroceso = true);
    // The box's own check, made after its field's whenever the binding checks it (its
    // previous text is the last one that passed). A refused value shows the message
    // after the focus moved, puts the answered text into the box and gives it the focus
    // back; "Aceptar" runs a check still pending first and stops on a refusal.
    using Control = std::function<ControlCampo(const std::string& texto, const std::string& anterior)>;
    void pValidarAlSalir(QLineEdit* c, Control control);
    // A box whose own check answers a negative number itself, with its own message and
    // correction (a priority shown "0", a bound, a value that may not be negative, the
    // box emptied): its field lets the sign through to that check.
    void pNegativoAlControl(QLineEdit* c);
    // A button whose click reads the boxes itself: a box left for it is checked when
    // it is clicked, before `accion`, and a refusal stops the click, so that the
    // refusal is shown once.
    void pRevisarAlPulsar(QAbstractButton* boton, std::function<void()> accion);
    // A box whose file line keeps the decimals `decimales` answers (below 0: any): the
    // decimals of its field, which refuses a number typed with more (text 1362),
    // never rounded by the save into another one.
    void pDecimalesArchivo(QLineEdit* c, std::function<int()> decimales);
    // A box of a 16-bit field: 0 to 32767 (a fraction: text 2860, else text 1362; the
    // previous text put back).
    void pCampoEntero16(QLineEdit* c) { pCampoNumero(c, fCampoEntero16()); }
    // A monthly grid bound to its form table, with the cell editor, the pop-up
    // "Copiar"/"Pegar" (Ctrl+C, Ctrl+V), the whole-grid mark of the fixed corner and,
    // when `colPrimerMes` is 0 or more, the period names of `gNombresMeses` in row 0
    // from that column (with "suma" after them when `conSuma`). Answers its editor.
    EditorCeldas& pAgregarGrilla(Grilla* g, TablaTexto* t, bool columnaTotal, int colPrimerMes, bool conSuma);
    // "Multiplicar": `Cmultiplicar` multiplies row `fila`, columns `colIni` to
    // `colFin` of grid `grilla` by `TBmultiplicador` ("1.0" at every activation).
    void pAgregarMultiplicar(QLineEdit* TBmultiplicador, QPushButton* Cmultiplicar, int grilla, int fila,
                             int colIni, int colFin);

    // What "Aceptar" checks before it reads the form: every number box (a check still
    // pending, then every box changed since the form gave it), then the number being
    // typed in every grid, read as leaving its cell reads it (the cell rewritten, the
    // grid's checks and totals run). False on a refusal (its message shown).
    bool fRevisarAlAceptar();
    // The planner's choice in list `lista`: the form read back with the list still on
    // the entry it showed (so that `paso`, which chooses, knows the entry left and keeps
    // what its followers held), then `paso`, then the form shown.
    void pEleccion(ListaOpciones& lista, const std::function<void()>& paso);
    // Runs `f` on the cells of grid `i` as the window shows them.
    void pConCeldas(int i, const std::function<void(CeldasGrilla&)>& f);

    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Fixes the dialog's size to the size its shown parts need, measured anew: before
    // every showing, and when a choice shows or hides parts of it.
    void pFijarTamano();
    // Whether the element shown has its drawn item (a new one has; a line element that
    // no line draws has none: no label, "Visible" flag or colour of its own).
    static bool fConLinea();
    // The dialog opens centred on the screen the first time, not over the window it
    // belongs to (set by the dialog's constructor).
    void pCentrarEnPantalla() { enPantalla_ = true; }

private:
    struct Enlace;
    struct GrillaEnlazada;

    void pElegir(int indice);
    // Every showing starts with no number being typed in any grid.
    void pReiniciarEditores();
    bool fRevisarPendientes();
    // The pending checks, then every number box changed since the form gave it.
    bool fRevisarTodos();
    // The number binding of box `c` (gui/base/campo_numero.h), made when it has none.
    CajaNumero& fEnlaceNumero(QLineEdit* c);
    bool fTeclaGrilla(GrillaEnlazada& g, QEvent* evento);
    void pMenuGrilla(GrillaEnlazada& g);
    // Pastes into a grid; the cells written show the numbers pasted in the grid's form.
    static void pPegar(GrillaEnlazada& g);
    void pEncabezadosMeses();
    // Puts the dialog, before each showing, where it opens: the first time over the
    // window it belongs to (or on the screen's centre), then where its frame stood
    // when it was last hidden.
    void pColocar();

    // The form's copy of `pFormCopiable`: taken, given back.
    std::function<void()> pGuardarForm_, pDevolverForm_;
    const ClaseDialogo* clase_ = nullptr;
    std::int16_t numero_ = 0;
    // The position in the name list of the element shown.
    int posicion_ = -1;
    std::int16_t copiaDe_ = 0;
    // The number within its class of the new line whose dialog is shown, 0 none.
    std::int16_t numeroLineaNueva_ = 0;
    QVBoxLayout* cuerpo_ = nullptr;
    std::vector<Enlace> enlaces_;
    std::vector<std::unique_ptr<GrillaEnlazada>> grillas_;
    // The number boxes, in the order they were bound.
    std::vector<CajaNumero*> cajas_;
    QLineEdit* multiplicador_ = nullptr;
    bool tamanoFijo_ = false;
    bool enPantalla_ = false;
    // Placed once: later showings open where it was last hidden.
    bool colocado_ = false;
};

}  // namespace velk
