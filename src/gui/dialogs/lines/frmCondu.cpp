/*
 * Edits a conduit of types 1 to 5 in a single dialog that shows different frames according to
 * `gTipoConduEditada` and the case mode. `form` holds the values and states; bindings move them to
 * and from the widgets, and handlers follow a read, change, apply cycle around rules kept outside
 * the widget code. `pDisponerSegunModo` resets the flags of an opening, which `pCargarRegistro`
 * and `pReiniciarNuevo` then consult, so it must run before them. The type has to be set before
 * the dialog is built or shown. A chosen colour waits in `colorElegido` until `fGuardarRegistro`
 * stores it.
 */
#include "gui/dialogs/lines/frmCondu.h"

#include <algorithm>

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/colores.h"
#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/condu_dialogo.h"
#include "core/dialogs/common/marco.h"
#include "core/scheme/edicion.h"
#include "core/scheme/modos.h"
#include "gui/dialogs/lines/color_elemento.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/lines/nuevo_indicador.h"

namespace velk {

namespace {

// The parent owns the widget. The object name is what `pRotularControles` matches captions
// against, so a control created without it would stay unlabelled.
template <class T>
T* fCrear(QWidget* padre, const QString& nombre) {
    auto* w = new T(padre);
    w->setObjectName(nombre);
    return w;
}

QGroupBox* fMarco(QWidget* padre, const char* nombre) { return fCrear<QGroupBox>(padre, nombre); }

// A grid of `filas` rows, its heading column as wide as `cabecera` and its value
// columns as wide as `valor` (never narrower than the given twips), sized to show
// every cell.
void pFormarGrilla(Grilla* g, int filas, int cols, const QString& cabecera, int anchoCabecera,
                   const QString& valor, int anchoColumna) {
    g->pFijarRows(filas);
    g->pFijarCols(cols);
    g->pFijarFixedRows(1);
    g->pFijarFixedCols(1);
    const QFontMetrics fm(g->font());
    const int alto = fm.height() + 4;
    // The given widths are in twips, and 15 of them make a pixel at 96 dots per inch. A heading
    // width of 718 gives 718 / 15 = 47 pixels by whole division, and the larger of that and the
    // measured text plus margin is used, so wide fonts are not cut.
    g->setColumnWidth(0, std::max(anchoCabecera / 15, fm.horizontalAdvance(cabecera) + 10));
    for (int c = 1; c < cols; ++c) g->setColumnWidth(c, std::max(anchoColumna / 15, fm.horizontalAdvance(valor) + 8));
    for (int f = 0; f < filas; ++f) g->setRowHeight(f, alto);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int ancho = 2 * g->frameWidth();
    for (int c = 0; c < cols; ++c) ancho += g->columnWidth(c);
    // With the scroll bars off, a cell outside this size could not be reached, so the frame is
    // added on both sides. Three rows of 20 pixels and a frame of 1 give a height of 62.
    g->setFixedSize(ancho, filas * alto + 2 * g->frameWidth());
}

// Visibility and enabling are set separately because a frame can be shown yet disabled.
void pEstado(QWidget* w, const EstadoControl& e) {
    w->setVisible(e.visible);
    w->setEnabled(e.habilitada);
}

// The drawn line whose colour the dialog shows and stores: the new line (the last
// one) in "Agregar", whatever item a paste loaded the copied conduit from.
long fLineaDelDialogo() { return gModoDialogo == "Agregar" ? gNumLineasDibujo : gItemActual; }

}  // namespace

// The steps build on each other: widgets and layouts first, then bindings and table editors, then
// checks and handlers, and last the initial form contents. The table editors are reached by number
// in the order they were added, so `fEditor(0)`, `fEditor(1)` and `fEditor(2)` belong to
// `MSFlexGrid1`, `MSFlexGrid2` and `MSFlexGrid3`; adding a table between them would shift those
// numbers.
frmCondu::frmCondu(QWidget* padre) : frmElementoBase(padre, "frmCondu") {
    pFormCopiable(form);
    // ---- Minimum volume
    frVmin = fMarco(this, "frVmin");
    Lprioridad = fCrear<QLabel>(frVmin, "Lprioridad");
    LporcentajeFallo = fCrear<QLabel>(frVmin, "LporcentajeFallo");
    TBprioridad = fCrear<QLineEdit>(frVmin, "TBprioridad");
    TBfallo = fCrear<QLineEdit>(frVmin, "TBfallo");
    auto* gVmin = new QGridLayout(frVmin);
    gVmin->addWidget(Lprioridad, 0, 0);
    gVmin->addWidget(TBprioridad, 0, 1);
    gVmin->addWidget(LporcentajeFallo, 1, 0);
    gVmin->addWidget(TBfallo, 1, 1);
    for (QLineEdit* c : {TBprioridad, TBfallo}) c->setFixedWidth(50);

    // ---- Annual maximum
    frVolMax = fMarco(this, "frVolMax");
    for (int i = 0; i < 2; ++i) OBlimiteAnual[i] = fCrear<QRadioButton>(frVolMax, fNombreItem("OBlimiteAnual", i));
    TBlimiteAnual = fCrear<QLineEdit>(frVolMax, "TBlimiteAnual");
    TBlimiteAnual->setFixedWidth(60);
    Lhm3 = fCrear<QLabel>(frVolMax, "Lhm3");
    auto* gMax = new QGridLayout(frVolMax);
    gMax->addWidget(OBlimiteAnual[0], 0, 0, 1, 3);
    gMax->addWidget(OBlimiteAnual[1], 1, 0);
    gMax->addWidget(TBlimiteAnual, 1, 1);
    gMax->addWidget(Lhm3, 1, 2);

    // ---- Cost
    frCostos = fMarco(this, "frCostos");
    for (int i = 0; i < 3; ++i) OBcoste[i] = fCrear<QRadioButton>(frCostos, fNombreItem("OBcoste", i));
    TBcosteUsuario = fCrear<QLineEdit>(frCostos, "TBcosteUsuario");
    TBcosteUsuario->setFixedWidth(60);
    auto* gCoste = new QGridLayout(frCostos);
    gCoste->addWidget(OBcoste[0], 0, 0);
    gCoste->addWidget(OBcoste[1], 1, 0);
    gCoste->addWidget(OBcoste[2], 2, 0);
    gCoste->addWidget(TBcosteUsuario, 2, 1);

    // ---- Restriction indicator
    frAlarma = fMarco(this, "frAlarma");
    CBindicaAlarma = fCrear<QComboBox>(frAlarma, "CBindicaAlarma");
    CBindicaAlarma->setMinimumWidth(150);
    CBnuevoIndicador = fCrear<QPushButton>(frAlarma, "CBnuevoIndicador");
    CBnuevoIndicador->setAutoDefault(false);
    frActuaIndicador = fMarco(frAlarma, "frActuaIndicador");
    auto* hActua = new QHBoxLayout(frActuaIndicador);
    for (int i = 0; i < 3; ++i) {
        OBActuaIndicador[i] = fCrear<QRadioButton>(frActuaIndicador, fNombreItem("OBActuaIndicador", i));
        hActua->addWidget(OBActuaIndicador[i]);
    }
    auto* gAlarma = new QGridLayout(frAlarma);
    gAlarma->addWidget(CBindicaAlarma, 0, 0);
    gAlarma->addWidget(CBnuevoIndicador, 0, 1);
    gAlarma->addWidget(frActuaIndicador, 1, 0, 1, 2);

    // ---- Levels of the minimum volume
    frNiveles = fMarco(this, "frNiveles");
    auto* gNiveles = new QGridLayout(frNiveles);
    for (int k = 0; k < 4; ++k) {
        Lnivel[k] = fCrear<QLabel>(frNiveles, fNombreItem("Lnivel", k));
        Lnivel[k]->setAlignment(Qt::AlignCenter);
        // Each level label spans two of eight columns: label 0 takes columns 0 and 1, label 1
        // takes 2 and 3, and so on.
        gNiveles->addWidget(Lnivel[k], 0, 2 * k, 1, 2);
    }
    for (int k = 0; k < 3; ++k) {
        LineNivel[k] = fCrear<QFrame>(frNiveles, fNombreItem("LineNivel", k));
        LineNivel[k]->setFixedSize(2, 14);
        LineNivel[k]->setAutoFillBackground(true);
        // Starting at an odd column places each marker across the border of two labels: marker 0
        // spans columns 1 and 2, the last column of label 0 and the first of label 1. The box
        // below uses the same columns, so a limit stands between the levels it separates.
        gNiveles->addWidget(LineNivel[k], 1, 2 * k + 1, 1, 2, Qt::AlignHCenter);
        TBnivel[k] = fCrear<QLineEdit>(frNiveles, fNombreItem("TBnivel", k));
        TBnivel[k]->setFixedWidth(40);
        gNiveles->addWidget(TBnivel[k], 2, 2 * k + 1, 1, 2, Qt::AlignHCenter);
    }
    Lnivel0 = fCrear<QLabel>(frNiveles, "Lnivel0");
    Lnivel0->setText("0 %  -               -               -              -  100 %");
    Lnivel0->setAlignment(Qt::AlignCenter);
    gNiveles->addWidget(Lnivel0, 3, 0, 1, 8);

    // ---- Seepage to an aquifer (type 2)
    frFiltraciones = fMarco(this, "frFiltraciones");
    LacuInfiltra = fCrear<QLabel>(frFiltraciones, "LacuInfiltra");
    LaeInfiltra = fCrear<QLabel>(frFiltraciones, "LaeInfiltra");
    CBacuiInfiltra = fCrear<QComboBox>(frFiltraciones, "CBacuiInfiltra");
    CBaeInfiltra = fCrear<QComboBox>(frFiltraciones, "CBaeInfiltra");
    auto* gFil = new QGridLayout(frFiltraciones);
    gFil->addWidget(LacuInfiltra, 0, 0);
    gFil->addWidget(CBacuiInfiltra, 0, 1, 1, 5);
    gFil->addWidget(LaeInfiltra, 1, 0);
    gFil->addWidget(CBaeInfiltra, 1, 1, 1, 5);
    for (int k = 0; k < 3; ++k) {
        LcoefInf[k] = fCrear<QLabel>(frFiltraciones, fNombreItem("LcoefInf", k));
        TBcoefInf[k] = fCrear<QLineEdit>(frFiltraciones, fNombreItem("TBcoefInf", k));
        TBcoefInf[k]->setFixedWidth(60);
        gFil->addWidget(LcoefInf[k], 2, 2 * k);
        gFil->addWidget(TBcoefInf[k], 2, 2 * k + 1);
    }

    // ---- Interaction with an aquifer (type 3)
    frFiltra3 = fMarco(this, "frFiltra3");
    LacuInfiltra3 = fCrear<QLabel>(frFiltra3, "LacuInfiltra3");
    LaeInfiltra3 = fCrear<QLabel>(frFiltra3, "LaeInfiltra3");
    LpcInfiltra3 = fCrear<QLabel>(frFiltra3, "LpcInfiltra3");
    CBacuiInfiltra3 = fCrear<QComboBox>(frFiltra3, "CBacuiInfiltra3");
    CBaeInfiltra3 = fCrear<QComboBox>(frFiltra3, "CBaeInfiltra3");
    CBpcInfiltra3 = fCrear<QComboBox>(frFiltra3, "CBpcInfiltra3");
    auto* gFil3 = new QGridLayout(frFiltra3);
    gFil3->addWidget(LacuInfiltra3, 0, 0);
    gFil3->addWidget(CBacuiInfiltra3, 0, 1);
    gFil3->addWidget(LaeInfiltra3, 1, 0);
    gFil3->addWidget(CBaeInfiltra3, 1, 1);
    gFil3->addWidget(LpcInfiltra3, 2, 0);
    gFil3->addWidget(CBpcInfiltra3, 2, 1);
    for (QComboBox* c : {CBacuiInfiltra, CBaeInfiltra, CBacuiInfiltra3, CBaeInfiltra3, CBpcInfiltra3})
        c->setMinimumWidth(170);

    // ---- Elevations (types 4 and 5)
    frCotas = fMarco(this, "frCotas");
    Lentrada = fCrear<QLabel>(frCotas, "Lentrada");
    Lsalida = fCrear<QLabel>(frCotas, "Lsalida");
    auto* gCotas = new QGridLayout(frCotas);
    for (int i = 0; i < 2; ++i) {
        TBcota[i] = fCrear<QLineEdit>(frCotas, fNombreItem("TBcota", i));
        TBcota[i]->setFixedWidth(70);
    }
    gCotas->addWidget(Lentrada, 0, 0);
    gCotas->addWidget(TBcota[0], 0, 1);
    gCotas->addWidget(Lsalida, 1, 0);
    gCotas->addWidget(TBcota[1], 1, 1);

    // ---- Tables
    frVolumen = fMarco(this, "frVolumen");
    MSFlexGrid1 = fCrear<Grilla>(frVolumen, "MSFlexGrid1");
    // Row 0 and column 0 hold headings, and the other twelve columns are the months. Row 1 holds
    // the maximum volumes and row 2 the minimum ones; the editor callbacks below test these row
    // numbers.
    pFormarGrilla(MSFlexGrid1, 3, 13, "Vol. máx.", 718, "0000.00", 474);
    (new QVBoxLayout(frVolumen))->addWidget(MSFlexGrid1);
    frCoefK = fMarco(this, "frCoefK");
    MSFlexGrid2 = fCrear<Grilla>(frCoefK, "MSFlexGrid2");
    pFormarGrilla(MSFlexGrid2, 2, 13, "Coef. k", 758, "0000.00", 460);
    (new QVBoxLayout(frCoefK))->addWidget(MSFlexGrid2);
    frCondiHidraulicas = fMarco(this, "frCondiHidraulicas");
    MSFlexGrid3 = fCrear<Grilla>(frCondiHidraulicas, "MSFlexGrid3");
    // The hydraulic table: its heading row, the head difference and the volume.
    pFormarGrilla(MSFlexGrid3, 3, 11, "Delta h [m]", 910, "0000.00", 532);
    (new QVBoxLayout(frCondiHidraulicas))->addWidget(MSFlexGrid3);

    // ---- Layout: the rows of frames; hidden frames take no room.
    auto* fila1 = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(frVmin), static_cast<QWidget*>(frFiltraciones),
                       static_cast<QWidget*>(frFiltra3), static_cast<QWidget*>(frVolMax),
                       static_cast<QWidget*>(frCostos)})
        fila1->addWidget(w, 0, Qt::AlignTop);
    fila1->addStretch(1);
    auto* fila2 = new QHBoxLayout;
    fila2->addWidget(frAlarma, 0, Qt::AlignTop);
    fila2->addWidget(frNiveles, 0, Qt::AlignTop);
    fila2->addWidget(frCotas, 0, Qt::AlignTop);
    fila2->addStretch(1);
    fila2->addLayout(fFilaColor(this, CBcolor, Lcolor));
    fCuerpo()->addLayout(fila1);
    fCuerpo()->addLayout(fila2);
    fCuerpo()->addWidget(frVolumen, 0, Qt::AlignLeft);
    fCuerpo()->addWidget(frCoefK, 0, Qt::AlignLeft);
    fCuerpo()->addWidget(frCondiHidraulicas, 0, Qt::AlignLeft);

    // ---- Bindings
    pEnlazar(TBprioridad, &form.TBprioridad);
    pEnlazar(TBfallo, &form.TBfallo);
    // A group of option buttons shares one field holding the index of the chosen button, so the
    // order in the list must match the numbers the click handlers pass on.
    pEnlazar({OBlimiteAnual[0], OBlimiteAnual[1]}, &form.OBlimiteAnual);
    pEnlazar(TBlimiteAnual, &form.TBlimiteAnual);
    pEnlazar({OBcoste[0], OBcoste[1], OBcoste[2]}, &form.OBcoste);
    pEnlazar(TBcosteUsuario, &form.TBcosteUsuario);
    pEnlazar(CBindicaAlarma, &form.CBindicaAlarma);
    pEnlazar({OBActuaIndicador[0], OBActuaIndicador[1], OBActuaIndicador[2]}, &form.OBActuaIndicador);
    for (int k = 0; k < 3; ++k) {
        pEnlazar(TBnivel[k], &form.TBnivel[static_cast<std::size_t>(k)]);
        pEnlazar(TBcoefInf[k], &form.TBcoefInf[static_cast<std::size_t>(k)]);
    }
    pEnlazar(CBacuiInfiltra, &form.CBacuiInfiltra);
    pEnlazar(CBaeInfiltra, &form.CBaeInfiltra);
    pEnlazar(CBacuiInfiltra3, &form.CBacuiInfiltra3);
    pEnlazar(CBaeInfiltra3, &form.CBaeInfiltra3);
    pEnlazar(CBpcInfiltra3, &form.CBpcInfiltra3);
    pEnlazar(TBcota[0], &form.TBcota[0]);
    pEnlazar(TBcota[1], &form.TBcota[1]);
    // These widgets carry no value to read back, so one bound function sets just their visible and
    // enabled states from the form. A rule that changes a state in the form shows on screen at the
    // next `pAplicarForm`, and a label or frame added to the form needs a row here to follow it.
    pEnlazar(this, [this] {
        const FormCondu& f = form;
        const std::pair<QWidget*, const EstadoControl*> estados[] = {
            {frVmin, &f.frVmin},
            {Lprioridad, &f.Lprioridad},
            {LporcentajeFallo, &f.LporcentajeFallo},
            {frVolMax, &f.frVolMax},
            {Lhm3, &f.Lhm3},
            {frCostos, &f.frCostos},
            {frAlarma, &f.frAlarma},
            {frActuaIndicador, &f.frActuaIndicador},
            {CBnuevoIndicador, &f.CBnuevoIndicador},
            {frNiveles, &f.frNiveles},
            {Lnivel0, &f.Lnivel0},
            {frFiltraciones, &f.frFiltraciones},
            {LaeInfiltra, &f.LaeInfiltra},
            {frFiltra3, &f.frFiltra3},
            {LaeInfiltra3, &f.LaeInfiltra3},
            {LpcInfiltra3, &f.LpcInfiltra3},
            {frCotas, &f.frCotas},
            {Lentrada, &f.Lentrada},
            {Lsalida, &f.Lsalida},
            {frVolumen, &f.frVolumen},
            {frCoefK, &f.frCoefK},
            {frCondiHidraulicas, &f.frCondiHidraulicas},
        };
        for (const auto& [w, e] : estados) pEstado(w, *e);
        for (int k = 0; k < 4; ++k) pEstado(Lnivel[k], f.Lnivel[static_cast<std::size_t>(k)]);
        for (int k = 0; k < 3; ++k) pEstado(LcoefInf[k], f.LcoefInf[static_cast<std::size_t>(k)]);
        for (int i = 0; i < 3; ++i) OBActuaIndicador[i]->setEnabled(f.OBActuaHabilitada[static_cast<std::size_t>(i)]);
        // The colours of the marker lines also depend on the form, so they are refreshed with the
        // states.
        pAplicarVmin();
    });
    // The callback answers the value that the check leaves for the cell, which may differ from the
    // one typed. It reads the type when it runs, not when it is set, because the same window is
    // reused for conduits of other types.
    pAgregarGrilla(MSFlexGrid1, &form.MSFlexGrid1, false, 1, false).controlar =
        [this](CeldasGrilla& g, int fila, int col, double v) {
            const ControlCelda c = fControlarCeldaCondu(1, g, fila, col, v, gTipoConduEditada);
            // A correction no value of the row can hold is refused by the cell editor,
            // with its own message.
            if (c.mensaje && !c.rechazada) pMostrarMensajeCampo(*c.mensaje);
            return c.valor;
        };
    // A type-4 conduit's file keeps its maximum volumes as whole numbers, the other
    // monthly volumes and the elevation-volume table three decimals.
    fEditor(0).filaEntera = [](int fila) { return fila == 1 && gTipoConduEditada == 4; };
    fEditor(0).decimalesFila = [](int) { return 3; };
    // A minimum refused gives back the minimum-volume controls its keys enabled.
    fEditor(0).alRechazar = [this](int, int) {
        // A snapshot exists only if a key in the minimum row enabled the controls during this
        // edit; without one there is nothing to give back.
        if (!antesDeVmin_) return;
        // Reading the widgets first keeps what was typed elsewhere in the dialog. The snapshot
        // then serves `pReponerVmin` as the source of the earlier state, instead of replacing the
        // whole form.
        pLeerForm();
        pReponerVmin(form, *antesDeVmin_);
        antesDeVmin_.reset();
        pAplicarForm();
    };
    // Types 1 to 3 of a simulation case write their maxima as whole numbers when every
    // month's exceeds 100: a number that would leave a fraction in such a row is
    // refused, whatever edit or paste brings it and in whatever order, never rounded
    // by the save.
    fEditor(0).rechazar = [](const CeldasGrilla& g, int fila, int col, double v) {
        return fRechazoMaximosCondu(g, gTipoConduEditada, fila, col, v);
    };
    // A minimum left edited, a number typed or pasted or the cell emptied: an emptied
    // minimum holds nothing, and the controls follow it as they follow a typed 0.
    fEditor(0).alSalirEditada = [this](int fila, int) {
        // Row 2 is the minimum row. The edit is just noted here; `alSalir` acts on the flag and
        // clears it.
        if (fila == 2) minimoEditado_ = true;
    };
    fEditor(0).alSalir = [this] {
        // Leaving the cell ends the edit the snapshot belonged to. If it were kept, a later
        // refusal would bring back a state from before an edit already accepted.
        antesDeVmin_.reset();
        // An edited minimum left with every minimum at 0 disables the minimum-volume
        // controls.
        if (!minimoEditado_) return;
        // Cleared before the test below, so that a later visit without an edit does not switch off
        // controls that were enabled in the meantime.
        minimoEditado_ = false;
        pLeerForm();
        // A single month above 0 keeps the controls as they are: eleven zeros and one 5 end here.
        if (!fMinimosEnCero(form.MSFlexGrid1)) return;
        pHabilitarVmin(form, false);
        pAplicarForm();
    };
    // The reference answered by `pAgregarGrilla` is used directly to restrict this table to whole
    // numbers, both for typing and for pasting.
    EditorCeldas& k = pAgregarGrilla(MSFlexGrid2, &form.MSFlexGrid2, false, 1, false);
    k.soloEnteros = true;
    // A pasted fraction is refused, not rounded.
    k.enteros = true;
    // The 3 passed to the check selects the rules of the hydraulic table, as the 1 above selects
    // those of the volumes. No conduit type is passed here, and a message is shown whenever the
    // check answers one.
    pAgregarGrilla(MSFlexGrid3, &form.MSFlexGrid3, false, -1, false).controlar =
        [](CeldasGrilla& g, int fila, int col, double v) {
            const ControlCelda c = fControlarCeldaCondu(3, g, fila, col, v);
            if (c.mensaje) pMostrarMensajeCampo(*c.mensaje);
            return c.valor;
        };
    // A whole-table copy takes the row headings along.
    for (int i = 0; i < 3; ++i) fEditor(i).desplazamientoCopia = 1;
    fEditor(2).decimalesFila = [](int) { return 3; };
    // The minimum-volume controls follow a minimum typed (this filter runs before the
    // frame's cell editor).
    MSFlexGrid1->installEventFilter(this);
    // Pasting into the k table only in an optimisation case.
    MSFlexGrid2->installEventFilter(this);

    // ---- Keys and checks
    pCampoNumero(TBprioridad, fCampoPrioridad(), false);
    pValidarAlSalir(TBprioridad, fValidarPrioridad);
    pCampoNumero(TBfallo, fCampoDecimal(-1, true), false);
    pValidarAlSalir(TBfallo, [](const std::string& t, const std::string&) { return fValidarFallo(t); });
    for (int i = 0; i < 3; ++i) {
        pCampoNumero(TBcoefInf[i]);
        pCampoNumero(TBnivel[i]);
        // The validator ignores the text it is given and collects all three boxes, because a level
        // is judged together with its neighbours; `i` says which one was left. It is captured by
        // value, as the loop has ended by the time a box is left.
        pValidarAlSalir(TBnivel[i], [this, i](const std::string&, const std::string&) {
            std::array<std::string, 3> t;
            for (int j = 0; j < 3; ++j) t[static_cast<std::size_t>(j)] = TBnivel[j]->text().toStdString();
            return fValidarNivel(t, i);
        });
        pNegativoAlControl(TBnivel[i]);
    }
    // The annual limit and the end levels are written with two decimals.
    for (QLineEdit* c : {TBlimiteAnual, TBcota[0], TBcota[1]}) pDecimalesArchivo(c, [] { return 2; });
    // A type-2 conduit's infiltration coefficients: three decimals.
    for (QLineEdit* c : TBcoefInf) pDecimalesArchivo(c, [] { return 3; });
    for (int i = 0; i < 2; ++i) {
        pCampoNumero(TBcota[i]);
        // Leaving either box checks the pair, so the form is read to have the current text of
        // both. The empty `ControlCampo` answered afterwards carries no message, since it has been
        // shown already.
        pValidarAlSalir(TBcota[i], [this](const std::string&, const std::string&) {
            pLeerForm();
            if (const auto m = fControlarCotas(form)) {
                // Both values stay; the focus goes to the outlet.
                pMostrarMensajeCampo(*m);
                TBcota[1]->setFocus(Qt::OtherFocusReason);
            }
            return ControlCampo{};
        });
    }
    pCampoNumero(TBlimiteAnual);
    pValidarAlSalir(TBlimiteAnual, [this](const std::string&, const std::string&) {
        pLeerForm();
        const ControlLimiteAnual c = fControlarLimiteAnual(form);
        // The option is enabled in both places on purpose. The form needs it so that the next
        // `pAplicarForm` does not disable the button again, and the widget needs it because no
        // `pAplicarForm` follows in this check.
        if (c.habilitarOpcionAnual) {
            form.OBActuaHabilitada[1] = true;
            OBActuaIndicador[1]->setEnabled(true);
        }
        ControlCampo r;
        r.texto = c.texto;
        for (std::size_t i = 0; i < c.mensajes.size(); ++i) {
            // The answer has room for one message, so the earlier ones are shown here and the last
            // is handed to the caller. With two messages, index 0 is shown at once and index 1 is
            // returned; with none, the loop does nothing.
            if (i + 1 < c.mensajes.size()) pMostrarMensajeCampo(c.mensajes[i]);
            else r.mensaje = c.mensajes[i];
        }
        return r;
    });
    // Their checks answer a negative number; the coefficients and elevations take none.
    for (QLineEdit* c : {TBfallo, TBlimiteAnual}) pNegativoAlControl(c);
    // The user's cost: "-", digits and one separator (backspace refused); read by the
    // typed-number rule and checked on leaving, where a fraction is refused.
    pCampoNumero(TBcosteUsuario, fCampoEntero16(-32768), false);
    pValidarAlSalir(TBcosteUsuario, fValidarCosteUsuario);

    // ---- Handlers
    for (int i = 0; i < 2; ++i)
        connect(OBlimiteAnual[i], &QRadioButton::clicked, this, [this, i] { OBlimiteAnual_Click(i); });
    // `clicked` comes from the user's click and not from `setChecked`, so writing the form back to
    // the buttons does not call the handler again.
    for (int i = 0; i < 3; ++i) connect(OBcoste[i], &QRadioButton::clicked, this, [this, i] { OBcoste_Click(i); });
    // `activated` is likewise sent for the user's choice alone, so refilling a list or setting its
    // index from code does not start these handlers. It is also sent when the same entry is picked
    // again.
    connect(CBindicaAlarma, &QComboBox::activated, this, &frmCondu::CBindicaAlarma_Click);
    connect(CBacuiInfiltra, &QComboBox::activated, this, &frmCondu::CBacuiInfiltra_Click);
    connect(CBacuiInfiltra3, &QComboBox::activated, this, &frmCondu::CBacuiInfiltra3_Click);
    connect(CBnuevoIndicador, &QPushButton::clicked, this, &frmCondu::CBnuevoIndicador_Click);
    connect(CBcolor, &QPushButton::clicked, this, &frmCondu::CBcolor_Click);

    // The dialog takes the size of the frames the type and mode show.
    pEnlazar(this, [this] {
        // The layout has to be recalculated before its size is asked for, or the hint could still
        // count frames that have just been hidden. The window is fixed at that size, so any
        // binding that shows or hides a frame should come before this one.
        layout()->activate();
        setFixedSize(sizeHint());
    });

    form.CBnombre.texto = "Conducción";
    form.TBnombre.texto = "Conducción T2-";
    // The aquifer list is filled once here so that the box has entries from the start;
    // `pLlenarListasRelacionadas` fills the lists again for the type being edited.
    form.CBacuiInfiltra.items = fListaAcuiferos();
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    // Temporary change of the global language for the captions set by the next call. It has to be
    // undone before anything else reads it.
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    // Type 1 outside optimisation is just a starting arrangement. `pDisponerSegunModo` arranges
    // the frames again for the actual type and mode.
    pDisponerCondu(form, 1, false);
    pAplicarForm();
}

// Gives the captions, help texts, title and table headings in the current language. A control may
// appear twice in the table, once for each purpose: `frVmin` takes text 6 as its caption and text
// 745 as its help. The indexed names, such as `OBcoste(2)`, must match those given in the
// constructor.
void frmCondu::pNombresIdioma() {
    pRotularMarco();
    static const RotuloControl kRotulos[] = {
        {"frVolumen", 5},
        {"frVmin", 6},
        {"frVmin", 745, Rotulo::Ayuda},
        {"Lprioridad", 7},
        {"LporcentajeFallo", 8},
        {"TBprioridad", 734, Rotulo::Ayuda},
        {"TBfallo", 733, Rotulo::Ayuda},
        {"frVolMax", 25},
        {"OBlimiteAnual(0)", 26},
        {"OBlimiteAnual(1)", 27},
        {"TBlimiteAnual", 732, Rotulo::Ayuda},
        {"frCostos", 701},
        {"OBcoste(0)", 702},
        {"OBcoste(1)", 703},
        {"OBcoste(2)", 704},
        {"TBcosteUsuario", 735, Rotulo::Ayuda},
        {"frNiveles", 705},
        {"frNiveles", 745, Rotulo::Ayuda},
        {"frCoefK", 710},
        {"frAlarma", 711},
        {"frActuaIndicador", 712},
        {"OBActuaIndicador(0)", 781},
        {"OBActuaIndicador(1)", 780},
        {"OBActuaIndicador(2)", 3180},
        {"Lhm3", 3186},
        {"OBActuaIndicador(0)", 718, Rotulo::Ayuda},
        {"OBActuaIndicador(1)", 719, Rotulo::Ayuda},
        {"CBindicaAlarma", 717, Rotulo::Ayuda},
        {"CBnuevoIndicador", 715},
        {"frFiltraciones", 720},
        {"LcoefInf(0)", 721},
        {"LcoefInf(1)", 722},
        {"LcoefInf(2)", 723},
        {"TBcoefInf(0)", 725, Rotulo::Ayuda},
        {"TBcoefInf(1)", 726, Rotulo::Ayuda},
        {"TBcoefInf(2)", 727, Rotulo::Ayuda},
        {"LacuInfiltra", 724},
        {"LaeInfiltra", 654},
        {"CBacuiInfiltra", 738, Rotulo::Ayuda},
        {"CBaeInfiltra", 739, Rotulo::Ayuda},
        {"frFiltra3", 730},
        {"LacuInfiltra3", 724},
        {"LaeInfiltra3", 654},
        {"LpcInfiltra3", 731},
        {"CBacuiInfiltra3", 744, Rotulo::Ayuda},
        {"CBaeInfiltra3", 729, Rotulo::Ayuda},
        {"CBpcInfiltra3", 728, Rotulo::Ayuda},
        {"frCotas", 740},
        {"Lentrada", 741},
        {"Lsalida", 742},
        {"TBcota(0)", 736, Rotulo::Ayuda},
        {"TBcota(1)", 737, Rotulo::Ayuda},
        {"frCondiHidraulicas", 743},
        {"CBcolor", 1109},
        {"MSFlexGrid1", 707, Rotulo::Ayuda},
        {"MSFlexGrid2", 708, Rotulo::Ayuda},
        {"MSFlexGrid3", 709, Rotulo::Ayuda},
    };
    pRotularControles(this, kRotulos);
    static const char* const kOrdinales[] = {"1° ", "2° ", "3° ", "4° "};
    // The ordinal and the shared word are joined for each level, so one text number serves the
    // four labels. `fromUtf8` is needed for the degree sign, which takes more than one byte.
    for (int k = 0; k < 4; ++k) Lnivel[k]->setText(QString::fromUtf8(kOrdinales[k]) + fTextoQt(706));
    // The title carries the type number, so it is also set in `pDisponerSegunModo`, where the type
    // may differ from that of the last opening.
    setWindowTitle(QStringLiteral("  ") + fTextoQt(700) + QString::number(gTipoConduEditada));
    // The corner headings go into the form's tables and not straight into the grids, so a
    // `pAplicarForm` has to follow before they are seen; the constructor ends with one.
    form.MSFlexGrid1.pFijarTexto(0, 0, fTexto(59));
    form.MSFlexGrid2.pFijarTexto(0, 0, fTexto(59));
    form.pRotularTablas();
}

// ---------------------------------------------------------------- hooks

std::vector<std::string> frmCondu::fNombresClase() const {
    std::vector<std::string> n;
    // A generic lambda, because the five tables are separate variables with their own record
    // types. Both bounds apply: counting stops at the stated number or at the last index of the
    // table, whichever is smaller.
    auto poner = [&n](const auto& a, std::int16_t cuenta) {
        for (long i = 1; i <= cuenta && i <= a.ultimo(); ++i) n.push_back(a[i].nombre);
    };
    switch (gTipoConduEditada) {
        case 1: poner(gCondu1, gNumCondu1); break;
        case 2: poner(gCondu2, gNumCondu2); break;
        case 3: poner(gCondu3, gNumCondu3); break;
        case 4: poner(gCondu4, gNumCondu4); break;
        case 5: poner(gCondu5, gNumCondu5); break;
        // A type outside 1 to 5 gives an empty list.
        default: break;
    }
    return n;
}

// Fills the form from record `n` and then adjusts what depends on the drawing. The snapshot of the
// minimum controls is dropped first, since it describes the conduit shown before and would restore
// foreign values.
void frmCondu::pCargarRegistro(std::int16_t n) {
    antesDeVmin_.reset();
    pCargarCondu(gTipoConduEditada, n, form);
    // Applies to the first load after an opening on an existing conduit of type 4 or 5. Later
    // loads in the same opening find `activando_` false and keep the elevations read from the
    // record.
    if (activando_ && gModoDialogo != "Agregar" && gTipoConduEditada >= 4) {
        // Opened on a conduit: its elevation boxes follow the drawn line's nodes.
        const long l = gNroElemActual;
        // Both end nodes of the line are passed, the first index selecting start (1) or end (2).
        // An item number outside the drawn lines leaves the elevations as loaded.
        if (l >= 1 && l <= gNumLineasDibujo) pCotasPorNudos(form, gMzInciLineasDibujo(1, l), gMzInciLineasDibujo(2, l));
    }
    activando_ = false;
    // A conduit that no line draws has no colour of its own to show or change.
    CBcolor->setEnabled(fConLinea());
    if (!fConLinea()) {
        pMostrarColor(kSinColor);
    } else if (gModoDialogo != "Agregar" || !DatosPegados) {
        const long l = gItemActual;
        // A stored colour of -1 means that the line has none of its own, and the same value covers
        // an index outside the table. The sample then shows the class colour.
        const std::int32_t propio = (l >= 1 && l <= gColorLinea.ultimo()) ? gColorLinea[l] : -1;
        pMostrarColor(propio != -1 ? propio : fColorDeClase());
    }
}

// Saves the conduit and, if one was chosen, its line colour. The answer is false for a new
// conduit; for an existing one it is true when the colour changed or the type is 2 or 3. An edited
// type 1 with its colour untouched therefore answers false, while the same edit on a type 2
// answers true.
bool frmCondu::fGuardarRegistro(std::int16_t n) {
    fGuardarCondu(gTipoConduEditada, n, form);
    const long l = fLineaDelDialogo();
    // Without the flag, `colorElegido` could still hold a choice from an earlier opening and would
    // be written to the wrong line.
    if (ColorCambiado && l >= 1 && l <= gColorLinea.ultimo()) gColorLinea[l] = colorElegido;
    return gModoDialogo != "Agregar" && (ColorCambiado != 0 || gTipoConduEditada == 2 || gTipoConduEditada == 3);
}

// An empty answer from the table check means that nothing is wrong. Otherwise its message is shown
// and false is answered.
bool frmCondu::fControlesPropios() {
    if (const auto m = fControlarTablasCondu(form, gTipoConduEditada)) {
        pMostrarMensajeCampo(*m);
        return false;
    }
    return true;
}

// Prepares an opening for the current type and mode. The window is reused, so whatever the last
// opening left behind, the colour choice, the pasted-data flag and the title, is set again here.
void frmCondu::pDisponerSegunModo() {
    activando_ = true;
    ColorCambiado = 0;
    CBcolor->setEnabled(true);
    DatosPegados = 0;
    // -1 serves as true, and the code tests it just for being nonzero. It marks a new conduit
    // whose data come from a paste or a copy, which `pReiniciarNuevo` must then leave alone.
    if (gModoDialogo == "Agregar" && (gPegando != 0 || fCopiaDe() != 0)) DatosPegados = -1;
    setWindowTitle(QStringLiteral("  ") + fTextoQt(700) + QString::number(gTipoConduEditada));
    pDisponerCondu(form, gTipoConduEditada, gModo == "Opti");
    // Set after `pDisponerCondu`, so that the button's state depends on whether an indicator
    // editor is registered, whatever the arrangement chose.
    form.CBnuevoIndicador.habilitada = fHayEditorIndicadorNuevo();
    CBcancelar->setFocus(Qt::OtherFocusReason);
    if (gModoDialogo == "Agregar" && !DatosPegados) pMostrarColor(fColorDeClase());
    else if (gModoDialogo != "Agregar") {
        const long l = gItemActual;
        const std::int32_t propio = (l >= 1 && l <= gColorLinea.ultimo()) ? gColorLinea[l] : -1;
        pMostrarColor(propio != -1 ? propio : fColorDeClase());
    }
}

void frmCondu::pLlenarListasRelacionadas() {
    pLlenarListasCondu(form, gTipoConduEditada);
}

// Gives a new conduit its lists and starting values. Pasted or copied data are already in the form
// and would be overwritten, hence the early return; the opening mark is cleared before it so that
// both paths end the opening.
void frmCondu::pReiniciarNuevo() {
    activando_ = false;
    if (DatosPegados) return;
    pListasNuevaCondu(form, gTipoConduEditada);
    pValoresInicialesCondu(form);
    // The end node is passed as 0, so just the node where the traced line began is given. An
    // existing conduit passes both nodes in `pCargarRegistro`.
    if (gTipoConduEditada >= 4) pCotasPorNudos(form, gTablasEdicion.trazado.NudoInicioLinea, 0);
}

// For conduits the drawing class and the type are the same number, which matches the line classes
// 1 to 5 the dialog is registered for.
std::int16_t frmCondu::fClaseDibujo() const { return gTipoConduEditada; }

// List codes follow the type at a distance of 4: type 1 gives 5 and type 5 gives 9.
std::int16_t frmCondu::fCodigoLista() const { return static_cast<std::int16_t>(gTipoConduEditada + 4); }

// ---------------------------------------------------------------- handlers

void frmCondu::OBlimiteAnual_Click(int i) {
    // The option left is known to the choice, which keeps what followed it.
    const int antes = form.OBlimiteAnual.elegida;
    // Reading the widgets stores the option just clicked, so the earlier one is put back
    // afterwards. Going from option 0 to 1, the form holds 1 after the read and 0 again before
    // `pElegirLimiteAnual` receives 1, which lets that function see a change.
    pLeerForm();
    form.OBlimiteAnual.elegida = antes;
    pElegirLimiteAnual(form, i);
    pAplicarForm();
    if (i == 1) TBlimiteAnual->setFocus(Qt::OtherFocusReason);
}

// The widgets are read before the rule runs; applying the form without that would replace typed
// text with older values.
void frmCondu::OBcoste_Click(int i) {
    pLeerForm();
    pElegirCoste(form, i);
    pAplicarForm();
}

void frmCondu::CBindicaAlarma_Click(int i) {
    pLeerForm();
    // The choice is put into the form before the rule runs, so that the rule finds the list and
    // its argument in agreement.
    form.CBindicaAlarma.pElegir(i);
    pElegirIndicador(form, i);
    pAplicarForm();
}

// The rule is handed to `pEleccion` along with the field it concerns, and the index is captured by
// value. `CBacuiInfiltra3_Click` does the same for the type 3 list.
void frmCondu::CBacuiInfiltra_Click(int i) {
    pEleccion(form.CBacuiInfiltra, [this, i] { pElegirAcuiferoInfiltra(form, i); });
}

void frmCondu::CBacuiInfiltra3_Click(int i) {
    pEleccion(form.CBacuiInfiltra3, [this, i] { pElegirAcuiferoInfiltra3(form, i); });
}

void frmCondu::CBnuevoIndicador_Click() {
    // Repeats the condition that enables the button, so a call from elsewhere does nothing when no
    // editor is registered.
    if (!fHayEditorIndicadorNuevo()) return;
    // The form takes in the current entries before the editor opens, because the `pAplicarForm`
    // below writes all of it back.
    pLeerForm();
    const std::int16_t nuevo = fAbrirIndicadorNuevo();
    // Only the indicator list is refilled: the new indicator chosen, or the choice kept.
    pElegirIndicadorTrasEditor(form, nuevo);
    pAplicarForm();
    CBindicaAlarma->setFocus(Qt::OtherFocusReason);
}

// The choice is remembered and shown but not yet stored in `gColorLinea`, so closing the dialog
// without saving leaves the drawing's colour as it was. A cancelled or unchanged choice returns
// early and does not set the flag.
void frmCondu::CBcolor_Click() {
    const long l = fLineaDelDialogo();
    const std::int32_t guardado = (l >= 1 && l <= gColorLinea.ultimo()) ? gColorLinea[l] : -1;
    const std::optional<std::int32_t> color = fElegirColorElemento(guardado, fColorDeClase());
    if (!color) return;
    ColorCambiado = -1;
    colorElegido = *color;
    pMostrarColor(*color);
}

// Looks at key presses before the watched widgets do. Answering true swallows the key, false lets
// it reach the widget, and everything not settled here goes to the base class, which has filters
// of its own.
bool frmCondu::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (objeto == MSFlexGrid1) {
            const QString t = k->text();
            // Keys that give no single character, such as the arrows, become 0, so
            // `fTeclaHabilitaVmin` is told that no character was typed.
            const std::int16_t tecla = t.size() == 1 ? static_cast<std::int16_t>(t[0].unicode()) : std::int16_t{0};
            if (fTeclaHabilitaVmin(MSFlexGrid1->Row(), tecla)) {
                pLeerForm();
                // The snapshot is taken at the first key of the edit and kept for the following
                // ones. Typing 12 saves it at the 1; if the 2 saved it again, it would hold the
                // controls already enabled and a refusal could not undo that.
                if (!antesDeVmin_) antesDeVmin_ = form;
                pHabilitarVmin(form, true);
                pAplicarForm();
            }
            return frmElementoBase::eventFilter(objeto, evento);
        }
        // Answering true drops the paste before the grid sees it.
        if (objeto == MSFlexGrid2 && k->matches(QKeySequence::Paste) && gModo != "Opti") return true;
        if (objeto == TBcosteUsuario) {
            const QString t = k->text();
            // Leaving, closing and textless keys are passed on at once, so they keep their usual
            // effect in the cost box.
            if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter ||
                k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || t.isEmpty())
                return frmElementoBase::eventFilter(objeto, evento);
            // The sign goes in; the frame's whole-number filter takes the rest.
            if (t == u"-") return false;
        }
    }
    return frmElementoBase::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- helpers

std::int32_t frmCondu::fColorDeClase() const {
    const long c = gTipoConduEditada;
    // A type without a column in the colour table answers 0, which keeps the reads below within
    // its bounds.
    if (c < 1 || c > gColoresLineas.ultimo2()) return 0;
    // The rows 1 to 3 hold red, green and blue, and the column is the line class.
    return fRGB(gColoresLineas(1, c), gColoresLineas(2, c), gColoresLineas(3, c));
}

// Accepts `kSinColor` too, which leaves the sample empty.
void frmCondu::pMostrarColor(std::int32_t color) {
    pPintarMuestraColor(Lcolor, color);
}

void frmCondu::pAplicarVmin() {
    // The marker lines between the levels: window text while active, the inactive
    // border colour otherwise.
    for (int k = 0; k < 3; ++k) {
        // The present palette is copied and one role changed, so the others stay. The role is
        // `Window` because the constructor made these frames fill their background, and that fill
        // is what appears as the line.
        QPalette p = LineNivel[k]->palette();
        const QColor c = form.LineNivelActiva[static_cast<std::size_t>(k)]
                             ? palette().color(QPalette::WindowText)
                             : palette().color(QPalette::Disabled, QPalette::WindowText);
        p.setColor(QPalette::Window, c);
        LineNivel[k]->setPalette(p);
    }
}

// `gTipoConduEditada` should be set before this call, since building the dialog already reads it
// for the title. As a child of the scheme window the dialog is destroyed with it; the pointer then
// becomes null and the next call builds another. Without a scheme window it has no parent.
frmCondu& fFrmCondu() {
    static QPointer<frmCondu> dialogo;
    if (!dialogo) dialogo = new frmCondu(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
