/*
 * Builds the inflow dialog around a series file, a column of it and a factor, with the values in
 * `form` and further data of the chosen inflow in `estado`. Both are handed together to the core
 * functions that adjust the mode, choose a file, find the file to view and accept the record.
 * `pAjustarModoAporta` has to run for the right inflow number before its record is loaded. Saving
 * goes through `pAceptarAporta`, while loading uses `kTransferenciaAporta`.
 */
#include "gui/dialogs/nodes/frmAporta.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/scheme/abrir_con.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/rotulos.h"

namespace velk {

frmAporta::frmAporta(QWidget* padre) : frmElementoBase(padre, "frmAporta") {
    pFormCopiable(form);
    frSerie = new QGroupBox(this);
    frSerie->setObjectName("frSerie");
    Carchivo = new QPushButton(frSerie);
    Carchivo->setObjectName("Carchivo");
    LarchAporta = new QLabel(frSerie);
    LarchAporta->setObjectName("LarchAporta");
    LarchAporta->setMinimumWidth(220);
    CBverArchAporta = new QPushButton(frSerie);
    CBverArchAporta->setObjectName("CBverArchAporta");
    LcolAporta = new QLabel(frSerie);
    LcolAporta->setObjectName("LcolAporta");
    CBcolAporta = new QComboBox(frSerie);
    CBcolAporta->setObjectName("CBcolAporta");
    CBcolAporta->setMinimumWidth(160);
    for (QPushButton* b : {Carchivo, CBverArchAporta}) b->setAutoDefault(false);
    auto* serie = new QGridLayout(frSerie);
    serie->addWidget(Carchivo, 0, 0);
    serie->addWidget(LarchAporta, 0, 1, 1, 2);
    serie->addWidget(CBverArchAporta, 1, 0);
    serie->addWidget(LcolAporta, 1, 1, Qt::AlignRight);
    serie->addWidget(CBcolAporta, 1, 2);
    serie->setColumnStretch(2, 1);

    frFactorApo = new QGroupBox(this);
    frFactorApo->setObjectName("frFactorApo");
    TBfactor = new QLineEdit(frFactorApo);
    TBfactor->setObjectName("TBfactor");
    TBfactor->setAlignment(Qt::AlignRight);
    TBfactor->setFixedWidth(60);
    Lfactor = new QLabel("de los valores del archivo:", frFactorApo);
    Lfactor->setObjectName("Lfactor");
    auto* factor = new QHBoxLayout(frFactorApo);
    factor->addWidget(Lfactor);
    factor->addWidget(TBfactor);
    factor->addStretch(1);
    fCuerpo()->addWidget(frSerie);
    fCuerpo()->addWidget(frFactorApo);
    // The parts that come and go with the case's mode and the file chosen keep their
    // place: the dialog has one layout at every opening, in both case modes, and
    // nothing shown later is squeezed into a size taken before.
    for (QWidget* w : {static_cast<QWidget*>(CBverArchAporta), static_cast<QWidget*>(LcolAporta),
                       static_cast<QWidget*>(CBcolAporta), static_cast<QWidget*>(frFactorApo)}) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
    }

    pEnlazar(CBcolAporta, &form.CBcolAporta);
    pEnlazar(TBfactor, &form.TBfactor);
    pEnlazar(LarchAporta, &form.LarchAporta);
    // One binding on the label serves three parts: the label goes with the column list, and the
    // view button and the factor frame follow flags of their own in `form`.
    pEnlazar(LcolAporta, [this] {
        LcolAporta->setVisible(form.CBcolAporta.visible);
        CBverArchAporta->setVisible(form.verArchivoVisible);
        frFactorApo->setVisible(form.factorVisible);
    });
    pCampoNumero(TBfactor);
    // The optimisation data keep the factor with two decimals.
    pDecimalesArchivo(TBfactor, [] { return gModo == "Opti" ? 2 : -1; });
    connect(Carchivo, &QPushButton::clicked, this, &frmAporta::Carchivo_Click);
    connect(CBverArchAporta, &QPushButton::clicked, this, &frmAporta::CBverArchAporta_Click);

    form.CBnombre.texto = "Aportación ";
    form.TBnombre.texto = "Aportación ";
    form.lNum = "lNum";
    // The number and its text are given separately, so the box shows "1.00" and not a bare 1.
    form.TBfactor.pCargar(1.0, "1.00");
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    // Last, once the bindings, starting values and captions are all set.
    pAplicarForm();
}

void frmAporta::pNombresIdioma() {
    pRotularMarco();
    pRotularControles(this, {{"frSerie", 643},
                             {"Carchivo", 644},
                             {"CBverArchAporta", 645},
                             {"frFactorApo", 647},
                             {"LcolAporta", 648},
                             {"CBcolAporta", 649, Rotulo::Ayuda}});
    pFijarTitulo(640);
    // This label is bound to `form`, so its text is renewed there and appears with the next
    // `pAplicarForm`.
    form.LarchAporta = fEtiquetaAporta(form.archivo);
}

std::vector<std::string> frmAporta::fNombresClase() const {
    std::vector<std::string> nombres;
    // Inflow numbers start at 1 and list positions at 0; the loop ends at the count or at the
    // table's last entry, whichever comes first.
    for (long i = 1; i <= gNumAportaciones && i <= gAportaciones.ultimo(); ++i) nombres.push_back(gAportaciones[i].nombre);
    return nombres;
}

void frmAporta::pCargarRegistro(std::int16_t n) {
    // Another inflow chosen: a file chosen for the previous one is forgotten. A paste
    // loads the copied inflow (its series file too) into the new inflow's dialog.
    pAjustarModoAporta(form, estado, gModoDialogo == "Agregar" ? fNumeroNuevo() : n);
    pCargarSegunModo(kTransferenciaAporta, n, form);
}

bool frmAporta::fGuardarRegistro(std::int16_t n) {
    // Takes `estado` as well as `form`, since the chosen file is kept there too. The answer is
    // false on every call.
    pAceptarAporta(form, estado, n);
    return false;
}

bool frmAporta::fControlesPropios() {
    // The optimisation data file has room for so many inflows.
    if (gModo == "Opti" && gModoDialogo == "Agregar" && fNumeroNuevo() > fMaxAportacionesOpt()) {
        fMensaje("Demasiadas aportaciones", Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    return true;
}

void frmAporta::pDisponerSegunModo() {
    std::int16_t n = 0;
    if (gModoDialogo == "Agregar") n = fNumeroNuevo();
    else n = static_cast<std::int16_t>((gIndiceElemDialogo >= 0 ? gIndiceElemDialogo : form.CBnombre.indice) + 1);
    pAjustarModoAporta(form, estado, n);
}

// Only the factor needs a starting value here.
void frmAporta::pReiniciarNuevo() { form.TBfactor.pCargar(1.0, "1.00"); }

void frmAporta::Carchivo_Click() {
    // Read first, so that a factor being typed is in `form` before `pAplicarForm` writes it back.
    pLeerForm();
    PedidoArchivo pedido;
    pedido.titulo = fTexto(1721);
    pedido.filtro = "Archivos de aportaciones (*.apo)|*.apo;*.APO|Todos los formatos (*.*)|*.*";
    pedido.carpetaInicial = gCarpetaCaso;
    const auto ruta = fInteraccion().fElegirArchivoAbrir(pedido);
    // On cancel or refusal nothing is applied and the dialog stays as it was.
    if (!ruta || !fElegirArchivoAporta(form, estado, *ruta)) return;
    pAplicarForm();
    // Visibility is settled by the apply step above, so the test comes after it; the column list
    // is not shown for every mode and file.
    if (CBcolAporta->isVisible()) CBcolAporta->setFocus();
}

void frmAporta::CBverArchAporta_Click() {
    // Override cursors are stacked, so this call needs its matching restore below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    pAbrirConPrograma(fArchivoVerAporta(form, estado), kEditorTexto);
    QApplication::restoreOverrideCursor();
}

frmAporta& fFrmAporta() {
    // Turns null when the scheme window destroys its child, and the next call then creates a fresh
    // dialog.
    static QPointer<frmAporta> dialogo;
    if (!dialogo) dialogo = new frmAporta(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
