/*
 * Builds the aquifer dialog's widgets once, binds them to the fields of `form`, and leaves the
 * rules of each model kind to core functions that work on `form` alone. A user action reads the
 * widgets into `form`, lets one core function change it and applies `form` back to the widgets, so
 * the layout follows from flags in `form`. Loading and saving pass through
 * `kTransferenciaAcuifero`. The bindings must all be in place before the constructor's closing
 * `pAplicarForm`.
 */
#include "gui/dialogs/nodes/frmAcuifero.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/base/interaccion.h"
#include "core/app/general.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/common/controles.h"

namespace velk {

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmAcuifero::frmAcuifero(QWidget* padre) : frmElementoBase(padre, "frmAcuifero") {
    // The parameters shown or hidden stay as the planner left them.
    pFormCopiable(form, [](FormAcuifero& f, const FormAcuifero& dejado) {
        f.parametrosVisibles = dejado.parametrosVisibles;
    });
    pCentrarEnPantalla();
    frTipoAcu = fMarcoNombrado(this, "frTipoAcu");
    CBtipoAcuifero = new QComboBox(frTipoAcu);
    CBtipoAcuifero->setObjectName("CBtipoAcuifero");
    CBtipoAcuifero->setMinimumWidth(160);
    CBtipoAcuifero->setToolTip("Clase de modelo de acuífero.");
    Cpropiedades = new QPushButton(frTipoAcu);
    Cpropiedades->setObjectName("Cpropiedades");
    auto* tipo = new QHBoxLayout(frTipoAcu);
    tipo->addWidget(CBtipoAcuifero);
    tipo->addWidget(Cpropiedades);

    frColumnas = fMarcoNombrado(this, "frColumnas");
    for (int i = 0; i < 2; ++i) {
        OBdatosAcui[static_cast<std::size_t>(i)] = new QRadioButton(frColumnas);
        OBdatosAcui[static_cast<std::size_t>(i)]->setObjectName(fNombreItem("OBdatosAcui", i));
    }
    Carchivo = new QPushButton(frColumnas);
    Carchivo->setObjectName("Carchivo");
    LarchAporta = fEtiquetaNombrada(frColumnas, "LarchAporta");
    auto* datos = new QGridLayout(frColumnas);
    datos->addWidget(OBdatosAcui[0], 0, 0);
    datos->addWidget(OBdatosAcui[1], 0, 1);
    datos->addWidget(Carchivo, 0, 2);
    datos->addWidget(LarchAporta, 1, 0, 1, 3);

    frParametrosAcu = fMarcoNombrado(this, "frParametrosAcu");
    auto* cajas = new QGridLayout;
    // The volumes fill columns 0 and 1 of rows 0 to 2. The alfas take columns 2 and 3 of rows 0
    // and 1 only, which leaves row 2 there for the cells box.
    for (int i = 0; i < 3; ++i) {
        LvolIni[static_cast<std::size_t>(i)] = fEtiquetaNombrada(frParametrosAcu, fNombreItem("LvolIni", i));
        TBvolIni[static_cast<std::size_t>(i)] = fCajaNumero(frParametrosAcu, fNombreItem("TBvolIni", i));
        cajas->addWidget(LvolIni[static_cast<std::size_t>(i)], i, 0);
        cajas->addWidget(TBvolIni[static_cast<std::size_t>(i)], i, 1);
    }
    for (int i = 0; i < 2; ++i) {
        Lalfa[static_cast<std::size_t>(i)] = fEtiquetaNombrada(frParametrosAcu, fNombreItem("Lalfa", i));
        TBalfa[static_cast<std::size_t>(i)] = fCajaNumero(frParametrosAcu, fNombreItem("TBalfa", i));
        cajas->addWidget(Lalfa[static_cast<std::size_t>(i)], i, 2);
        cajas->addWidget(TBalfa[static_cast<std::size_t>(i)], i, 3);
    }
    lCeldas = fEtiquetaNombrada(frParametrosAcu, "lCeldas");
    lCeldas->setText("Celdas:");
    tbCeldas = fCajaNumero(frParametrosAcu, "tbCeldas");
    cajas->addWidget(lCeldas, 2, 2);
    cajas->addWidget(tbCeldas, 2, 3);
    lMsgAcuifero = fEtiquetaNombrada(frParametrosAcu, "lMsgAcuifero");
    lMsgAcuifero->setWordWrap(true);
    lMsgAcuifero->setText(
        "Luego de guardar el archivo de datos físicos, debe editarlo e introducir en él las acciones exteriores "
        "sobre éste acuífero y sus coef. de reparto entre las 2 celdas.");

    frControlBombeo = fMarcoNombrado(frParametrosAcu, "frControlBombeo");
    auto* control = new QGridLayout(frControlBombeo);
    for (int i = 0; i < 5; ++i) {
        // A reference to the array slot, so assigning `b` fills the member itself.
        auto*& b = OBcontrolBombeos[static_cast<std::size_t>(i)];
        b = new QRadioButton(frControlBombeo);
        b->setObjectName(fNombreItem("OBcontrolBombeos", i));
        // Three options to a row: 0 to 2 fill row 0, and option 4 lands at row 4 / 3 = 1, column 4
        // % 3 = 1. Row 2 is left for the threshold.
        control->addWidget(b, i / 3, i % 3);
        // `clicked` comes from the user and not from `setChecked`, so applying the form does not
        // call the handler again. The index is captured by value because the loop variable is gone
        // by then.
        connect(b, &QRadioButton::clicked, this, [this, i] { OBcontrolBombeos_Click(i); });
    }
    OBcontrolBombeos[0]->setToolTip("Siempre se permite bombear del acuífero.");
    Lumbral = fEtiquetaNombrada(frControlBombeo, "Lumbral");
    TBvolUmbral = fCajaNumero(frControlBombeo, "TBvolUmbral");
    control->addWidget(Lumbral, 2, 0, 1, 2, Qt::AlignRight);
    control->addWidget(TBvolUmbral, 2, 2);

    frVolumen = fMarcoNombrado(frParametrosAcu, "frVolumen");
    MSFlexGrid1 = new Grilla(frVolumen);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    // Row 0 and column 0 hold captions; rows 1 and 2 hold values for columns 1 to 12, one per
    // month.
    MSFlexGrid1->pFijarRows(3);
    MSFlexGrid1->pFijarCols(13);
    MSFlexGrid1->pFijarColWidth(0, 1200);
    for (int c = 1; c <= 12; ++c) MSFlexGrid1->pFijarColWidth(c, 540);
    // Without scroll bars the grid has to be as large as its visible cells, hence the call to
    // `pAjustarGrillaAlContenido` whenever rows are hidden or shown.
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    (new QVBoxLayout(frVolumen))->addWidget(MSFlexGrid1);

    auto* parametros = new QVBoxLayout(frParametrosAcu);
    // `cajas` was created without a parent; adding it here gives it an owner. Its widgets are
    // already children of `frParametrosAcu`.
    parametros->addLayout(cajas);
    parametros->addWidget(lMsgAcuifero);
    parametros->addWidget(frControlBombeo);
    parametros->addWidget(frVolumen);

    lArchivoDecide = fEtiquetaNombrada(this, "lArchivoDecide");
    lArchivoDecide->setWordWrap(true);
    lArchivoDecide->setVisible(false);

    auto* arriba = new QHBoxLayout;
    arriba->addWidget(frTipoAcu);
    arriba->addWidget(frColumnas, 1);
    fCuerpo()->addLayout(arriba);
    fCuerpo()->addWidget(lArchivoDecide);
    fCuerpo()->addWidget(frParametrosAcu);

    // The bindings take the addresses of members of `form`, which lives as long as the dialog.
    // Change its fields in place and never bind to a temporary copy.
    pEnlazar(CBtipoAcuifero, &form.CBtipoAcuifero);
    for (int i = 0; i < 3; ++i) pEnlazar(TBvolIni[static_cast<std::size_t>(i)], &form.TBvolIni[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 2; ++i) pEnlazar(TBalfa[static_cast<std::size_t>(i)], &form.TBalfa[static_cast<std::size_t>(i)]);
    pEnlazar(tbCeldas, &form.tbCeldas);
    pEnlazar(TBvolUmbral, &form.TBvolUmbral);
    // The order of the buttons matters: each position equals the index that
    // `OBcontrolBombeos_Click` receives for that button.
    pEnlazar({OBcontrolBombeos[0], OBcontrolBombeos[1], OBcontrolBombeos[2], OBcontrolBombeos[3], OBcontrolBombeos[4]},
             &form.OBcontrolBombeos);
    pEnlazar({OBdatosAcui[0], OBdatosAcui[1]}, &form.OBdatosAcui);
    pEnlazar(LarchAporta, &form.LarchAporta);
    // The monthly rows (recharge, gauged volume, the three levels' alfa and recharge)
    // are kept with three decimals.
    EditorCeldas& e = pAgregarGrilla(MSFlexGrid1, &form.MSFlexGrid1, false, 1, false);
    e.decimalesFila = [](int) { return 3; };
    // The alfa boxes of "3 niveles" follow its table's "Alfa" row.
    e.alSalir = [this] {
        // Only model 11 derives its alfas from the table; for the other kinds the boxes keep what
        // was typed in them.
        if (fModeloAcuifero(form.codigo) != 11) return;
        pConCeldas(0, [this](CeldasGrilla& g) { pAlfasDeTabla(form, g); });
        // Just these two boxes are written, not the whole form, so text typed elsewhere and not
        // yet read into `form` is kept.
        for (std::size_t i = 0; i < 2; ++i) TBalfa[i]->setText(fQ(form.TBalfa[i].texto));
    };
    // What the layout of the kind shows, and the dialog's size with it.
    pEnlazar(frParametrosAcu, [this] {
        Cpropiedades->setEnabled(form.propiedadesHabilitado);
        // The caption depends on whether the parameters are shown, which is why `pNombresIdioma`
        // does not list this button.
        Cpropiedades->setText(fTextoQt(form.parametrosVisibles ? 624 : 604));
        frParametrosAcu->setTitle(fQ(form.frParametrosAcu));
        frParametrosAcu->setVisible(form.parametrosVisibles);
        // A label follows the visible flag of its box, so the pair appears and disappears
        // together.
        for (std::size_t i = 0; i < 3; ++i) LvolIni[i]->setVisible(form.TBvolIni[i].visible);
        for (std::size_t i = 0; i < 2; ++i) Lalfa[i]->setVisible(form.TBalfa[i].visible);
        lCeldas->setVisible(form.tbCeldas.visible);
        lMsgAcuifero->setVisible(form.tbCeldas.visible);
        for (std::size_t i = 0; i < 5; ++i) OBcontrolBombeos[i]->setVisible(form.opcionVisible[i]);
        Lumbral->setEnabled(form.TBvolUmbral.habilitada);
        // `textoVolumen` does two jobs: 0 means the kind has no monthly table, and another value
        // is the text number of the frame's title.
        frVolumen->setVisible(form.textoVolumen != 0);
        if (form.textoVolumen != 0) frVolumen->setTitle(fTextoQt(form.textoVolumen));
        // `filasGrilla` counts the caption row too: with 2, row 1 is shown and row 2 hidden; with
        // 3 both are shown; with 1 neither is.
        for (int f = 1; f < 3; ++f) MSFlexGrid1->setRowHidden(f, f >= form.filasGrilla);
        pAjustarGrillaAlContenido(*MSFlexGrid1);
        Carchivo->setEnabled(form.archivoHabilitado);
        LarchAporta->setVisible(form.etiquetaArchivoVisible);
        lArchivoDecide->setVisible(form.notaArchivoVisible);
        // Must stay last, as the size depends on everything shown or hidden above.
        pFijarTamano();
    });

    for (QLineEdit* c : {TBvolIni[0], TBvolIni[1], TBvolIni[2], TBalfa[0], TBalfa[1], TBvolUmbral})
        pCampoNumero(c);
    pValidarAlSalir(TBvolUmbral, [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1419); });
    pCampoNumero(tbCeldas, fCampoEnteroControlado());
    pValidarAlSalir(tbCeldas, fValidarCeldasAcuifero);
    // The initial volumes are kept with three decimals, but for the multi-cell
    // spring's, kept as typed.
    for (QLineEdit* c : TBvolIni) pDecimalesArchivo(c, [this] { return fModeloAcuifero(form.codigo) == 7 ? -1 : 3; });
    // Their checks answer a negative number; the volumes and coefficients take none.
    for (QLineEdit* c : {TBvolUmbral, tbCeldas}) pNegativoAlControl(c);

    // `activated` is sent for a choice by the user, even of the item already chosen, and not for
    // an index set by code. The handler can therefore run with the kind unchanged.
    connect(CBtipoAcuifero, &QComboBox::activated, this, &frmAcuifero::CBtipoAcuifero_Click);
    connect(Cpropiedades, &QPushButton::clicked, this, &frmAcuifero::Cpropiedades_Click);
    connect(OBdatosAcui[0], &QRadioButton::clicked, this, [this] { OBdatosAcui_Click(0); });
    connect(OBdatosAcui[1], &QRadioButton::clicked, this, [this] { OBdatosAcui_Click(1); });
    connect(Carchivo, &QPushButton::clicked, this, &frmAcuifero::Carchivo_Click);
    // Push buttons in a dialog are auto-default, so Enter in a number box could press one of these
    // and toggle the parameters or open the file chooser.
    for (QPushButton* b : {Cpropiedades, Carchivo}) b->setAutoDefault(false);

    form.CBnombre.texto = "Acuífero";
    form.TBnombre.texto = "Acuífero";
    form.lNum = "lNum";
    for (auto& c : form.TBvolIni) c.pCargar(0);
    form.tbCeldas.pCargar(2);
    form.TBvolUmbral.pCargar(0);
    form.TBvolUmbral.habilitada = false;
    form.frParametrosAcu = " Parámetros del acuífero ";
    // `gIdioma` is shared by the whole program, so the captions are taken in language 1 and the
    // language in force is put back at once.
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    // Comes after every binding and starting value, so that the first display already shows them.
    pAplicarForm();
}

// Fixed captions go straight to the widgets, found by object name, such as "Lalfa(0)". Texts that
// live in `form` are only rewritten there and reach the screen with the next `pAplicarForm`.
void frmAcuifero::pNombresIdioma() {
    pRotularMarco();
    pRotularControles(this, {{"frTipoAcu", 603},
                             {"frColumnas", 605},
                             {"Carchivo", 644},
                             {"OBdatosAcui(0)", 606},
                             {"OBdatosAcui(1)", 607},
                             {"frControlBombeo", 617},
                             {"LvolIni(0)", 612},
                             {"LvolIni(1)", 613},
                             {"LvolIni(2)", 614},
                             {"Lalfa(0)", 615},
                             {"Lalfa(1)", 616},
                             {"OBcontrolBombeos(0)", 618},
                             {"OBcontrolBombeos(1)", 619},
                             {"OBcontrolBombeos(2)", 620},
                             {"OBcontrolBombeos(3)", 621},
                             {"OBcontrolBombeos(4)", 622},
                             {"Lumbral", 623},
                             {"CBtipoAcuifero", 634, Rotulo::Ayuda},
                             {"TBvolUmbral", 635, Rotulo::Ayuda}});
    pFijarTitulo(600);
    lArchivoDecide->setText(fTextoQt(3200));
    // The kinds and the parameter area's caption follow the language.
    pListaTiposAcuifero(form);
    const int pos = form.CBtipoAcuifero.indice;
    // Runs after the list is refilled, so the kind's name is in the new language. With nothing
    // chosen the index is -1 and the caption is the prefix alone; indexing the items with it would
    // read out of range.
    form.frParametrosAcu = fTexto(611) + (pos >= 0 ? form.CBtipoAcuifero.items[static_cast<std::size_t>(pos)] : "");
    form.MSFlexGrid1.pFijarTexto(0, 0, fTexto(59));
    // The label is rebuilt from the stored file, since its wording depends on the language; while
    // it is hidden the text is left alone.
    if (form.etiquetaArchivoVisible)
        form.LarchAporta = fEtiquetaAcuifero(form.archivoDatos);
}

std::vector<std::string> frmAcuifero::fNombresClase() const {
    std::vector<std::string> nombres;
    // The table counts from 1 and the list from 0, so aquifer 1 is at position 0. The second bound
    // stops the loop at the table's last entry if the count is larger.
    for (long i = 1; i <= gNumAcuiferos && i <= gAcuiferos.ultimo(); ++i) nombres.push_back(gAcuiferos[i].nombre);
    return nombres;
}

void frmAcuifero::pCargarRegistro(std::int16_t n) {
    // Read-only is lifted before loading, whatever the previous record left, and set again
    // afterwards only in an optimisation case. The load thus works on an editable form.
    pSoloLecturaAcuifero(form, false);
    pCargarSegunModo(kTransferenciaAcuifero, n, form);
    pSoloLecturaAcuifero(form, gModo == "Opti");
}

bool frmAcuifero::fGuardarRegistro(std::int16_t n) {
    // The name has to be one that `fClaseDialogo` knows, since its result is dereferenced at once.
    return fGuardarSegunModo(*fClaseDialogo("frmAcuifero"), kTransferenciaAcuifero, n, form);
}

bool frmAcuifero::fControlesPropios() {
    // The check is told whether the aquifer is new. When it refuses, the focus goes to the list of
    // kinds.
    if (fAceptarAcuifero(form, gModoDialogo == "Agregar")) return true;
    CBtipoAcuifero->setFocus();
    return false;
}

void frmAcuifero::pReiniciarNuevo() {
    // Same order as in `pCargarRegistro`: unlock, fill with the values of a new aquifer, then lock
    // again for an optimisation case.
    pSoloLecturaAcuifero(form, false);
    pNuevoAcuifero(form);
    pSoloLecturaAcuifero(form, gModo == "Opti");
}

void frmAcuifero::pCambio(const std::function<void()>& paso) {
    // Without this read, `pAplicarForm` would write the old values of `form` over whatever the
    // user has typed since the last read.
    pLeerForm();
    paso();
    pAplicarForm();
}

void frmAcuifero::CBtipoAcuifero_Click(int indice) {
    // A number being typed in the grid belongs to the kind shown: it is read (or
    // refused) as leaving its cell reads it before the kind changes.
    pConCeldas(0, [this](CeldasGrilla& g) { fEditor(0).fSalir(g); });
    pEleccion(form.CBtipoAcuifero, [this, indice] { pElegirTipoAcuifero(form, indice); });
    // Reset only once the new kind is in place, because the cell that was being edited may now be
    // in a hidden row.
    fEditor(0).pReiniciar();
}

void frmAcuifero::Cpropiedades_Click() {
    // Only the flag in `form` changes here; the binding of `frParametrosAcu` then shows or hides
    // the area, changes the button's caption and resizes the dialog.
    pCambio([this] { pAlternarParametros(form); });
}

void frmAcuifero::OBcontrolBombeos_Click(int indice) {
    pCambio([this, indice] { pElegirControlAcuifero(form, indice); });
}

void frmAcuifero::OBdatosAcui_Click(int indice) {
    pCambio([this, indice] { pElegirDatosAcuifero(form, indice); });
    // Follows the apply step, which enables the button according to `archivoHabilitado`; a
    // disabled button cannot take the focus.
    if (indice == 1) Carchivo->setFocus();
}

void frmAcuifero::Carchivo_Click() {
    pLeerForm();
    PedidoArchivo pedido;
    pedido.titulo = fTexto(1720);
    pedido.filtro = "Archivos de aportaciones (*.acu)|*.acu;*.ACU";
    pedido.carpetaInicial = gCarpetaCaso;
    const auto ruta = fInteraccion().fElegirArchivoAbrir(pedido);
    // A cancelled chooser or a refused file leaves before `pAplicarForm`, so the widgets stay as
    // they were.
    if (!ruta || !fElegirArchivoAcuifero(form, *ruta)) return;
    pAplicarForm();
}

frmAcuifero& fFrmAcuifero() {
    // The pointer becomes null when the parent window destroys the dialog, so the next call builds
    // a new one; a plain pointer would be left dangling.
    static QPointer<frmAcuifero> dialogo;
    if (!dialogo) dialogo = new frmAcuifero(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
