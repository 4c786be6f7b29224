/*
 * Builds and runs the editor of restriction indicators on the element dialog frame: the
 * constructor creates the widgets and binds them to `editor.form`, while the rules stay in
 * `editor`. Most handlers follow one path: end the number being typed, bring the widgets into the
 * form with pLeerForm, call the editor, show the form again with pRefrescar. That order matters,
 * because pRefrescar writes the form over the widgets and loses whatever was not read first. The
 * two reservoir lists are not bound and are refilled by hand. One instance is kept behind a
 * QPointer and shown modally or beside the scheme, where it also answers the calls before and
 * after each command on the case.
 */
#include "gui/dialogs/nodes/frmIndicaAlarma.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"

namespace velk {

namespace {

// Auto-default is switched off because Qt turns it on for push buttons inside a dialog, and Enter
// in a text box could then press one of these.
QPushButton* fBoton(QWidget* padre, const QString& nombre) {
    auto* b = new QPushButton(padre);
    b->setObjectName(nombre);
    b->setAutoDefault(false);
    return b;
}

// Row i of the widget is entry i of the list in the form, so a row number can be handed to
// `editor.pMover` as it is. Clearing deletes the old items: neither the selection nor a pointer to
// an item outlives a refill. Each item also carries its reservoir's number under Qt::UserRole.
void pLlenarLista(QListWidget* l, const ListaEmbalses& e) {
    l->clear();
    const auto nombres = e.fNombres();
    for (std::size_t i = 0; i < nombres.size(); ++i) {
        auto* it = new QListWidgetItem(QString::fromStdString(nombres[i]), l);
        it->setData(Qt::UserRole, static_cast<int>(e.numeros[i]));
    }
}

}  // namespace

frmIndicaAlarma::frmIndicaAlarma(QWidget* padre) : frmElementoBase(padre, "frmIndicaAlarma") {
    ChBnombre->hide();
    lNum->hide();

    // Reservoirs of the indicator.
    frEmbalsesAlarma = new QGroupBox(this);
    frEmbalsesAlarma->setObjectName("frEmbalsesAlarma");
    auto* embalses = new QGridLayout(frEmbalsesAlarma);
    Ldisponibles = new QLabel(frEmbalsesAlarma);
    Ldisponibles->setObjectName("Ldisponibles");
    Lseleccionados = new QLabel(frEmbalsesAlarma);
    Lseleccionados->setObjectName("Lseleccionados");
    lbElemDisp = new QListWidget(frEmbalsesAlarma);
    lbElemDisp->setObjectName("lbElemDisp");
    lbElemSelec = new QListWidget(frEmbalsesAlarma);
    lbElemSelec->setObjectName("lbElemSelec");
    for (QListWidget* l : {lbElemDisp, lbElemSelec}) {
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Design measures are in twips, 15 to the pixel, with integer division: 1900 / 15 gives
        // 126 and 1500 / 15 gives 100.
        l->setMinimumSize(1900 / 15, 1500 / 15);
    }
    auto* botones = new QVBoxLayout;
    botones->addStretch(1);
    // The index fixes what each button does when it is connected below: 0 moves the chosen
    // reservoirs into the selection, 1 moves them all in, 2 takes the chosen ones out, 3 takes
    // them all out.
    for (int i = 0; i < 4; ++i) {
        cbElegir[i] = fBoton(frEmbalsesAlarma, fNombreItem("cbElegir", i));
        botones->addWidget(cbElegir[i]);
    }
    botones->addStretch(1);
    embalses->addWidget(Ldisponibles, 0, 0);
    embalses->addWidget(Lseleccionados, 0, 2);
    embalses->addWidget(lbElemDisp, 1, 0);
    embalses->addLayout(botones, 1, 1);
    embalses->addWidget(lbElemSelec, 1, 2);
    fCuerpo()->addWidget(frEmbalsesAlarma);

    // The table.
    frRestricciones = new QGroupBox(this);
    frRestricciones->setObjectName("frRestricciones");
    auto* tabla = new QVBoxLayout(frRestricciones);
    for (int i = 0; i < 2; ++i) {
        OBmeses[i] = new QRadioButton(frRestricciones);
        OBmeses[i]->setObjectName(fNombreItem("OBmeses", i));
        tabla->addWidget(OBmeses[i]);
    }
    CBmeses = new QComboBox(frRestricciones);
    CBmeses->setObjectName("CBmeses");
    tabla->addWidget(CBmeses);
    MSFlexGrid2 = new Grilla(frRestricciones);
    MSFlexGrid2->setObjectName("MSFlexGrid2");
    MSFlexGrid2->pFijarRows(11);
    MSFlexGrid2->pFijarCols(3);
    MSFlexGrid2->setWordWrap(false);
    // Both scroll bars can stay off because pAjustarGrilla fixes the grid at the size of all its
    // rows and columns; a change in the number of rows needs that method again.
    MSFlexGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tabla->addWidget(MSFlexGrid2);

    // The calculator and the indicator buttons.
    frInterpolacion = new QGroupBox(this);
    frInterpolacion->setObjectName("frInterpolacion");
    auto* calculo = new QGridLayout(frInterpolacion);
    cbVariable = new QComboBox(frInterpolacion);
    cbVariable->setObjectName("cbVariable");
    tbX = new QLineEdit(frInterpolacion);
    tbX->setObjectName("tbX");
    tbX->setMaximumWidth(1200 / 15);
    lValor = new QLabel(frInterpolacion);
    lValor->setObjectName("lValor");
    calculo->addWidget(cbVariable, 0, 0);
    calculo->addWidget(tbX, 0, 1);
    calculo->addWidget(lValor, 1, 0, 1, 2);
    CBnuevoIndicador = fBoton(this, "CBnuevoIndicador");
    cbEliminar = fBoton(this, "cbEliminar");
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(frInterpolacion);
    derecha->addStretch(1);
    derecha->addWidget(CBnuevoIndicador);
    derecha->addWidget(cbEliminar);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(frRestricciones);
    abajo->addLayout(derecha);
    fCuerpo()->addLayout(abajo);

    FormIndicaAlarma& f = editor.form;
    // These pairs are what pLeerForm and pAplicarForm carry between widgets and form. The
    // reservoir lists are not among them, so pRefrescar has to fill them itself.
    pEnlazar({OBmeses[0], OBmeses[1]}, &f.OBmeses);
    pEnlazar(CBmeses, &f.CBmeses);
    pEnlazar(cbVariable, &f.cbVariable);
    pEnlazar(tbX, &f.tbX);
    pEnlazar(lValor, &f.lValor);
    pCampoNumero(tbX);
    EditorCeldas& celdas = pAgregarGrilla(MSFlexGrid2, &f.MSFlexGrid2, false, -1, false);
    celdas.rechazar = &EditorIndicaAlarma::fRechazoCelda;

    // The frame's own choice and acceptance give way to the editor's.
    disconnect(CBnombre, &QComboBox::activated, this, nullptr);
    // Disconnecting with a null slot removes every connection of that signal to this dialog, so it
    // has to come before the new connections below, which it would remove as well.
    disconnect(CBaceptar, &QPushButton::clicked, this, nullptr);
    // `activated` is emitted for the user's choice only, so the index that pRefrescar sets in the
    // combo does not come back here. The cell editor is restarted because the table now belongs to
    // another indicator.
    connect(CBnombre, &QComboBox::activated, this, [this](int i) {
        pLeerForm();
        editor.pMostrar(i);
        fEditor(0).pReiniciar();
        pRefrescar();
    });
    connect(CBaceptar, &QPushButton::clicked, this, &frmIndicaAlarma::pAceptar);
    // The reservoir lists read no cell; the form is read first so that showing it
    // again keeps the table as the grid shows it.
    connect(lbElemDisp, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        // The row is taken from the item before pRefrescar runs: the refill deletes the item, and
        // `it` must not be used after it.
        pLeerForm();
        editor.pMover(true, {lbElemDisp->row(it)});
        pRefrescar();
    });
    connect(lbElemSelec, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) {
        pLeerForm();
        editor.pMover(false, {lbElemSelec->row(it)});
        pRefrescar();
    });
    connect(cbElegir[0], &QPushButton::clicked, this, [this] { pMoverElegidos(true); });
    connect(cbElegir[2], &QPushButton::clicked, this, [this] { pMoverElegidos(false); });
    for (int i : {1, 3})
        connect(cbElegir[i], &QPushButton::clicked, this, [this, i] {
            pLeerForm();
            editor.pMoverTodos(i == 1);
            pRefrescar();
        });
    // Every control that reads the table ends the number being typed first, checked
    // as leaving its cell checks it: a number the cell refuses is refused there (its
    // message, the cell back to what it held) and the control does nothing more, its
    // choice back where it was.
    for (int i = 0; i < 2; ++i)
        connect(OBmeses[i], &QRadioButton::clicked, this, [this, i] {
            // The clicked button is already checked when this runs, so pLeerForm brings the new
            // option into the form. The former one is put back for the editor to make the change
            // itself: with option 0 held and a click on 1, the form reads 1, returns to 0, and
            // pElegirOpcion(1) takes it from there. When the number was refused, pRefrescar simply
            // shows option 0 again.
            const int antes = editor.form.OBmeses.elegida;
            const bool tomado = fTerminarNumero();
            pLeerForm();
            editor.form.OBmeses.elegida = antes;
            if (tomado) editor.pElegirOpcion(i);
            pRefrescar();
        });
    connect(CBmeses, &QComboBox::activated, this, [this](int i) {
        // Periods count from 1 and the combo from 0: the third entry, i = 2, asks for period 3.
        // After a refusal the editor is still in its former period, and the combo goes back to
        // that period less one.
        const bool tomado = fTerminarNumero();
        pLeerForm();
        if (tomado) editor.fCambiarPeriodo(i + 1);
        else editor.form.CBmeses.pElegir(editor.fPeriodo() - 1);
        fEditor(0).pReiniciar();
        pRefrescar();
    });
    connect(cbVariable, &QComboBox::activated, this, [this](int i) {
        // The former index is noted before pLeerForm replaces it with the one just chosen; it is
        // what the combo returns to when the number is refused.
        const int antes = editor.form.cbVariable.indice;
        const bool tomado = fTerminarNumero();
        pLeerForm();
        if (tomado) editor.pElegirVariable(i);
        else editor.form.cbVariable.pElegir(antes);
        pRefrescar();
    });
    connect(tbX, &QLineEdit::textChanged, this, [this] {
        // The box's text is changed already: the value follows the table as the
        // number being typed leaves it, taken or given back.
        fTerminarNumero();
        pLeerForm();
        editor.pCalcular();
        // Only the label is written. A full pRefrescar would also apply the form to the box in
        // which the planner is typing.
        lValor->setText(QString::fromStdString(editor.form.lValor));
    });
    connect(CBnuevoIndicador, &QPushButton::clicked, this, [this] {
        const bool tomado = fTerminarNumero();
        pLeerForm();
        // With a refused number the editor is not even called, and the cell editor restarts only
        // when a new indicator was really made.
        if (tomado && editor.fNuevoIndicador()) fEditor(0).pReiniciar();
        pRefrescar();
    });
    connect(cbEliminar, &QPushButton::clicked, this, [this] {
        const bool tomado = fTerminarNumero();
        pLeerForm();
        if (tomado && editor.fEliminar()) fEditor(0).pReiniciar();
        pRefrescar();
    });

    // The form is loaded, then shown, and only then is the grid measured: pAjustarGrilla takes its
    // widths from the heading texts already in the cells.
    editor.pCargar();
    pAplicarForm();
    pAjustarGrilla();
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    // The language is a global of the whole program, so it is changed just for this call and put
    // back at once. The captions in the current language come with pActivar, when fDebeRotular
    // asks for them.
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pRefrescar();
}

void frmIndicaAlarma::pNombresIdioma() {
    pRotularMarco();
    // The names, with their index in brackets, must match the object names given in the
    // constructor; a control renamed in one place only would no longer be found by its caption.
    pRotularControles(this, {{"frRestricciones", 1001},
                             {"OBmeses(0)", 1002},
                             {"OBmeses(1)", 1003},
                             {"frEmbalsesAlarma", 1004},
                             {"Ldisponibles", 1005},
                             {"Lseleccionados", 1006},
                             {"cbElegir(0)", 1007},
                             {"cbElegir(1)", 1008},
                             {"cbElegir(2)", 1009},
                             {"cbElegir(3)", 1010},
                             {"CBnuevoIndicador", 715},
                             {"cbEliminar", 716},
                             {"MSFlexGrid2", 1015, Rotulo::Ayuda}});
    lbElemDisp->setToolTip({});
    lbElemSelec->setToolTip({});
    pFijarTitulo(1000);
}

std::vector<std::string> frmIndicaAlarma::fNombresClase() const { return editor.form.CBnombre.items; }

void frmIndicaAlarma::pAmpliarMenuGrilla(QMenu& menu, Grilla& grilla) {
    QAction* eliminar = menu.addAction(fTextoQt(17));
    eliminar->setObjectName("mnuEdEliminar");
    // The form is read after the block is emptied; without that, the next pRefrescar would put the
    // erased numbers back. `grilla` is held by reference, so the grid must outlive the menu.
    connect(eliminar, &QAction::triggered, this, [this, &grilla] {
        pBorrarBloqueGrilla(grilla);
        pLeerForm();
    });
}

// Takes each column at the largest of its design width, its bold heading plus 12 pixels and,
// except for column 0, eight bold zeros plus 12. The design widths come to 38, 60 and 51 pixels.
// Measuring with the bold font matters, since the normal one would give headings too little room.
void frmIndicaAlarma::pAjustarGrilla() {
    // The design widths (570, 900 and 770 twips), wider where the headings or an
    // eight-character number need it; every row in sight.
    Grilla& g = *MSFlexGrid2;
    QFont negrita = g.font();
    negrita.setBold(true);
    const QFontMetrics m(negrita);
    const int diseno[3] = {570, 900, 770};
    int ancho = 0;
    for (int c = 0; c < 3; ++c) {
        if (QTableWidgetItem* it = g.item(0, c)) it->setFont(negrita);
        int w = std::max(diseno[c] / 15, m.horizontalAdvance(g.TextMatrix(0, c)) + 12);
        if (c > 0) w = std::max(w, m.horizontalAdvance(QStringLiteral("00000000")) + 12);
        g.setColumnWidth(c, w);
        ancho += w;
    }
    for (int f = 1; f < g.Rows(); ++f)
        if (QTableWidgetItem* it = g.item(f, 0)) {
            it->setFont(negrita);
            it->setTextAlignment(Qt::AlignCenter);
        }
    // Row heights are settled before they are added up, as the fixed size of the grid is their sum
    // plus the frame on both sides.
    g.resizeRowsToContents();
    int alto = 0;
    for (int f = 0; f < g.Rows(); ++f) alto += g.rowHeight(f);
    g.setFixedSize(ancho + 2 * g.frameWidth(), alto + 2 * g.frameWidth());
}

// Shows the form in the widgets and is the last step of nearly every handler. Anything typed but
// not yet read with pLeerForm is overwritten here. Deleting is offered only for an indicator with
// a number above 0.
void frmIndicaAlarma::pRefrescar() {
    pAplicarForm();
    pLlenarLista(lbElemDisp, editor.form.lbElemDisp);
    pLlenarLista(lbElemSelec, editor.form.lbElemSelec);
    cbEliminar->setEnabled(editor.fNumero() > 0);
    // The box for a new name lies over the name combo and has to be brought to the front to stay
    // in sight.
    if (TBnombre->isVisibleTo(this)) TBnombre->raise();
}

// Answers true at once when no cell is being edited. Otherwise the cell editor leaves its cell
// through fSalir, whose answer the lambda passes out in `tomado`. Callers still read the form
// after a refusal, because the cell has gone back to its former content.
bool frmIndicaAlarma::fTerminarNumero() {
    EditorCeldas& celdas = fEditor(0);
    if (!celdas.fIniciado()) return true;
    bool tomado = true;
    pConCeldas(0, [&celdas, &tomado](CeldasGrilla& g) { tomado = celdas.fSalir(g); });
    return tomado;
}

// Collects the selected rows in rising order, for example {0, 2} when the first and third are
// chosen, before anything changes the list. With no row selected it leaves the form and the table
// alone.
void frmIndicaAlarma::pMoverElegidos(bool aSeleccion) {
    QListWidget* l = aSeleccion ? lbElemDisp : lbElemSelec;
    std::vector<int> filas;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) filas.push_back(i);
    if (filas.empty()) return;
    pLeerForm();
    editor.pMover(aSeleccion, filas);
    pRefrescar();
}

// Prepares the editor for a showing: the form is read, `editor.pActivar` sets it up, the cell
// editor restarts, and captions are renewed only if the language asks for it. pRefrescar comes
// after all of these, so that it shows their result.
void frmIndicaAlarma::pActivar() {
    pLeerForm();
    editor.pActivar();
    fEditor(0).pReiniciar();
    if (fDebeRotular(this)) {
        pNombresIdioma();
        pAnotarRotulada(this);
    }
    pRefrescar();
    if (editor.fAgregando()) CBcancelar->setFocus(Qt::OtherFocusReason);
}

void frmIndicaAlarma::pMostrar(bool modal) {
    // A dialog already on screen is only brought forward. Activating it again would set the editor
    // up anew over the work it holds.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    pActivar();
    pFijarTamano();
    if (modal) {
        // exec returns only when the dialog closes, which lets fNuevoIndicadorAlarma look at the
        // result right after this call.
        exec();
        return;
    }
    setWindowModality(Qt::NonModal);
    setModal(false);
    show();
    raise();
    activateWindow();
}

void frmIndicaAlarma::pAceptar() { fAceptarYCerrar(); }

// Stores in two stages: the frame's check first, then the editor's acceptance on the form just
// read. A refusal in the second leaves the dialog open, refreshed, with the focus on CBcancelar
// when no reservoir is selected. The dialog closes only after the editor has accepted.
bool frmIndicaAlarma::fAceptarYCerrar() {
    if (!fRevisarAlAceptar()) return false;
    pLeerForm();
    if (!editor.fAceptar()) {
        if (editor.form.lbElemSelec.numeros.empty()) CBcancelar->setFocus(Qt::OtherFocusReason);
        pRefrescar();
        return false;
    }
    pRefrescar();
    QDialog::accept();
    return true;
}

bool frmIndicaAlarma::fTerminarTrabajo() {
    if (!isVisible()) return true;
    // The form is read even when the number is refused, so that it holds the content the cell went
    // back to. Only after that does the refusal stop the closing.
    const bool tomado = fTerminarNumero();
    pLeerForm();
    if (!tomado) return false;
    if (!editor.fHayTrabajoPendiente()) return true;
    raise();
    const Respuesta r = fMensaje(fTextoCon(3732, {editor.fNombreEnEdicion()}), Botones::SiNoCancelar, Icono::Pregunta,
                                 fTexto(1351));
    if (r == Respuesta::Cancelar) return false;
    // The editor's store reads the dialog mode as the editor's own: a new indicator is
    // named from its name box, one shown from the list.
    gModoDialogo = editor.fAgregando() ? "Agregar" : "Mostrar";
    if (r == Respuesta::No) {
        reject();
        return true;
    }
    return fAceptarYCerrar();
}

bool frmIndicaAlarma::fCerrarSinIndicadores() {
    // The flag is taken and cleared on every call, even when nothing closes, so that pending work
    // noted for one command is not reported after a later one.
    const bool pendiente = pendienteAlCambiar_;
    pendienteAlCambiar_ = false;
    if (gModo != "Opti" || !isVisible()) return false;
    // The name is taken before reject, which cancels the editing; the message that uses it appears
    // once the dialog is closed.
    const std::string nombre = editor.fNombreEnEdicion();
    reject();
    if (pendiente) fMensaje(fTextoCon(3731, {nombre}), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
    return true;
}

// The editor drops its work before the frame closes. The refresh of the hidden dialog is needed
// too: pActivar starts by reading the widgets, and would otherwise bring the dropped values back
// into the form.
void frmIndicaAlarma::reject() {
    editor.pCancelar();
    frmElementoBase::reject();
    pRefrescar();
}

// A refused number does not stop the command: its cell has already gone back. The pending state is
// noted before the editor gets its own notice, and fCerrarSinIndicadores uses it after the
// command.
void frmIndicaAlarma::pAntesDeCambiar() {
    fTerminarNumero();
    pLeerForm();
    pendienteAlCambiar_ = isVisible() && editor.fHayTrabajoPendiente();
    editor.pAntesDeCambiar();
}

void frmIndicaAlarma::pDespuesDeCambiar() {
    // The kind of case is looked at first, since closing there ends the matter. After that, an
    // editor whose indicator is gone closes only if it is visible; a hidden one goes on to renew
    // its captions and lists.
    if (fCerrarSinIndicadores()) return;
    if (!editor.fDespuesDeCambiar() && isVisible()) {
        reject();
        return;
    }
    pSeguirIdioma();
    pRefrescar();
}

void frmIndicaAlarma::pSeguirIdioma() {
    if (!fDebeRotular(this)) return;
    pNombresIdioma();
    pAnotarRotulada(this);
    // The form is applied and the grid measured again after the captions, because headings in
    // another language need other widths.
    pAplicarForm();
    pAjustarGrilla();
}

namespace {

// The QPointer turns null when the parent window deletes the dialog, so fFrmIndicaAlarma then
// makes a new one instead of using a dead pointer.
QPointer<frmIndicaAlarma>& fDialogo() {
    static QPointer<frmIndicaAlarma> dialogo;
    return dialogo;
}

}  // namespace

frmIndicaAlarma* fFrmIndicaAlarmaHecho() { return fDialogo().data(); }

frmIndicaAlarma& fFrmIndicaAlarma() {
    QPointer<frmIndicaAlarma>& dialogo = fDialogo();
    if (!dialogo) dialogo = new frmIndicaAlarma(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

std::int16_t fNuevoIndicadorAlarma() {
    frmIndicaAlarma& d = fFrmIndicaAlarma();
    if (d.isVisible()) {
        // Open without modality beside the scheme: it ends its own work first (a
        // question when it holds some), then gives way to the new indicator. Work kept
        // open, or refused, leaves no new indicator.
        const std::string modo = gModoDialogo;
        if (!d.fTerminarTrabajo()) {
            gModoDialogo = modo;
            return 0;
        }
        // fTerminarTrabajo may answer true and leave the dialog open, when nothing was pending. It
        // has to be hidden here, or pMostrar would only raise it and return at once. The mode is
        // put back afterwards, as ending the work may have changed it.
        if (d.isVisible()) d.reject();
        gModoDialogo = modo;
    }
    const std::int16_t antes = gNumIndicadores;
    d.pMostrar(true);
    // Acceptance is seen by the count: with 4 indicators before, an accepted one makes 5 and 5 is
    // returned; a cancelled one leaves 4 and gives 0.
    return gNumIndicadores > antes ? gNumIndicadores : std::int16_t{0};
}

}  // namespace velk
