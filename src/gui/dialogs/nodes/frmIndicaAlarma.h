#pragma once
// `frmIndicaAlarma`: the editor of the restriction indicators of the case. It uses
// the element dialog frame in part (the name combo with the new name over it,
// "Aceptar", "Cancelar", Esc, captions, the grid editor and its pop-up): no number,
// no drawn element, no "Visible" box. The logic is `EditorIndicaAlarma`.
//
// Shown modally from "Editar &ind. de restricción" and from the conduit and intake
// dialogs ("Nuevo indicador", `fNuevoIndicadorAlarma`), without modality from the
// node-class menu.
//
// It hears every command that changes the case (`OyenteCaso`): before it, the number
// being typed in the table ends, read in the language it was typed in and checked as
// leaving its cell checks it; after it, the reservoir lists show the same reservoirs,
// carried by the command's own account of where each went, without those that are
// gone, under the names they have now; the periods' names, the captions and the
// table's headings follow the case and the language. An editor whose indicator is gone
// closes.

#include "core/case/cambio_caso.h"
#include "core/dialogs/nodes/indica_alarma.h"
#include "gui/dialogs/common/frmElementoBase.h"

class QListWidget;

namespace velk {

class frmIndicaAlarma : public frmElementoBase, public OyenteCaso {
    Q_OBJECT
public:
    explicit frmIndicaAlarma(QWidget* padre = nullptr);

    QGroupBox* frEmbalsesAlarma;
    QLabel* Ldisponibles;
    QLabel* Lseleccionados;
    QListWidget* lbElemDisp;
    QListWidget* lbElemSelec;
    QPushButton* cbElegir[4];
    QGroupBox* frRestricciones;
    QRadioButton* OBmeses[2];
    QComboBox* CBmeses;
    Grilla* MSFlexGrid2;
    QGroupBox* frInterpolacion;
    QComboBox* cbVariable;
    QLineEdit* tbX;
    QLabel* lValor;
    QPushButton* CBnuevoIndicador;
    QPushButton* cbEliminar;

    EditorIndicaAlarma editor;

    // Shows the editor, modally or not; the activation runs by `gModoDialogo`.
    void pMostrar(bool modal);
    // The activation of every showing.
    void pActivar();
    void pNombresIdioma() override;
    void reject() override;
    void pAntesDeCambiar() override;
    void pDespuesDeCambiar() override;
    // The editor shown without modality ends its work before the case closes or a new
    // indicator takes it: with nothing pending (the number being typed ended first), or
    // not shown, true. With work pending the planner is asked (text 3732): "Sí" stores
    // it as "Aceptar" does, with its checks (a refusal shows its message and answers
    // false, the editor open); "No" drops it as "Cancelar" does; "Cancelar" answers
    // false. A number being typed that its cell refuses answers false too.
    bool fTerminarTrabajo();

protected:
    FormElemento& fForm() override { return editor.form; }
    std::vector<std::string> fNombresClase() const override;
    void pCargarRegistro(std::int16_t) override {}
    bool fGuardarRegistro(std::int16_t) override { return false; }
    std::int16_t fClaseDibujo() const override { return 0; }
    long fDibujadoDe(std::int16_t, int) const override { return 0; }
    void pAmpliarMenuGrilla(QMenu& menu, Grilla& grilla) override;

private:
    void pRefrescar();
    void pAjustarGrilla();
    void pAceptar();
    // "Aceptar": true when stored (the editor closed).
    bool fAceptarYCerrar();
    // After a command, in a case that can hold no indicator (an optimisation case): the
    // editor closes, and work it held unaccepted is named (text 3731). True when closed.
    bool fCerrarSinIndicadores();
    // The number being typed in the table ended as leaving its cell ends it (read and
    // checked by the cell's own check): false when the cell refused it (its message
    // shown, the cell back to what it held).
    bool fTerminarNumero();
    void pMoverElegidos(bool aSeleccion);

    // Whether the editor held work not accepted when the command under way began.
    bool pendienteAlCambiar_ = false;
    // The captions and the table's headings in the language of the moment.
    void pSeguirIdioma();
};

// The editor when it has been made (none: nullptr); it is never made for the asking.
frmIndicaAlarma* fFrmIndicaAlarmaHecho();

// The editor of the open case (created on first use, a child of the scheme window).
frmIndicaAlarma& fFrmIndicaAlarma();

// A new indicator from another dialog: shows the editor modally in "Agregar" (as
// the caller set `gModoDialogo`, which it leaves so) and answers the accepted new
// indicator's number, 0 when it was cancelled.
std::int16_t fNuevoIndicadorAlarma();

}  // namespace velk
