/*
 * Shows and edits one additional pumping through `form`, a plain copy of what the widgets hold.
 * Bindings made in the constructor tie widgets to form fields; handlers then read the widgets into
 * the form, apply a rule to it and write it back. Loading and saving go through the same form, by
 * a route that depends on `gModo`. For a new pumping, `pReiniciarNuevo` finds the aquifer at the
 * start of the drawn line and keeps it in `acuiferoNuevo_`, which `fGuardarRegistro` later writes
 * to the record, so the reset must come before the save.
 */
#include "gui/dialogs/lines/frmBombeo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/scheme/edicion.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/common/controles.h"

namespace velk {

frmBombeo::frmBombeo(QWidget* padre) : frmElementoBase(padre, "frmBombeo") {
    pFormCopiable(form);
    frOtros = fMarcoNombrado(this, "frOtros");
    Label1 = fEtiquetaNombrada(frOtros, "Label1");
    Lprioridad = fEtiquetaNombrada(frOtros, "Lprioridad");
    LporcentajeFallo = fEtiquetaNombrada(frOtros, "LporcentajeFallo");
    TBprioridad = fCajaNumero(frOtros, "TBprioridad");
    TBfallo = fCajaNumero(frOtros, "TBfallo");
    auto* gOtros = new QGridLayout(frOtros);
    gOtros->addWidget(Label1, 0, 0);
    gOtros->addWidget(Lprioridad, 1, 0);
    gOtros->addWidget(TBprioridad, 1, 1);
    gOtros->addWidget(LporcentajeFallo, 2, 0);
    gOtros->addWidget(TBfallo, 2, 1);

    frBombeo = fMarcoNombrado(this, "frBombeo");
    // Slots 1 to 4 are used so that the index matches the number in the control's name, which
    // `pNombresIdioma` relies on. Slot 0 has no label and is set to null, so a loop over the array
    // must start at 1.
    for (int k = 1; k <= 4; ++k) LcoefInf[k] = fEtiquetaNombrada(frBombeo, fNombreItem("LcoefInf", k));
    LcoefInf[0] = nullptr;
    CBaeBombeo = new QComboBox(frBombeo);
    CBaeBombeo->setObjectName("CBaeBombeo");
    CBpcBombeo = new QComboBox(frBombeo);
    CBpcBombeo->setObjectName("CBpcBombeo");
    for (QComboBox* c : {CBaeBombeo, CBpcBombeo}) c->setMinimumWidth(150);
    TBumbralBombeo = fCajaNumero(frBombeo, "TBumbralBombeo");
    TBvolMaxBombeo = fCajaNumero(frBombeo, "TBvolMaxBombeo");
    for (QLineEdit* c : {TBprioridad, TBfallo, TBumbralBombeo, TBvolMaxBombeo}) c->setFixedWidth(60);
    auto* gBombeo = new QGridLayout(frBombeo);
    // The label numbers run against the rows: label 4 heads row 0 and label 1 heads row 3.
    gBombeo->addWidget(LcoefInf[4], 0, 0);
    gBombeo->addWidget(CBaeBombeo, 0, 1);
    gBombeo->addWidget(LcoefInf[3], 1, 0);
    gBombeo->addWidget(CBpcBombeo, 1, 1);
    gBombeo->addWidget(LcoefInf[2], 2, 0);
    gBombeo->addWidget(TBumbralBombeo, 2, 1, Qt::AlignLeft);
    gBombeo->addWidget(LcoefInf[1], 3, 0);
    gBombeo->addWidget(TBvolMaxBombeo, 3, 1, Qt::AlignLeft);

    auto* fila = new QHBoxLayout;
    fila->addWidget(frOtros, 0, Qt::AlignTop);
    fila->addWidget(frBombeo, 0, Qt::AlignTop);
    fCuerpo()->addLayout(fila);

    pEnlazar(TBprioridad, &form.TBprioridad);
    pEnlazar(TBfallo, &form.TBfallo);
    pEnlazar(TBumbralBombeo, &form.TBumbralBombeo);
    pEnlazar(TBvolMaxBombeo, &form.TBvolMaxBombeo);
    pEnlazar(CBaeBombeo, &form.CBaeBombeo);
    pEnlazar(CBpcBombeo, &form.CBpcBombeo);
    // The labels have no field of their own in the form, so a bound function copies the enabled
    // flag of the field each one describes.
    pEnlazar(frBombeo, [this] {
        // The labels follow their fields.
        LcoefInf[4]->setEnabled(form.CBaeBombeo.habilitada);
        LcoefInf[3]->setEnabled(form.CBpcBombeo.habilitada);
        LcoefInf[2]->setEnabled(form.TBumbralBombeo.habilitada);
        LcoefInf[1]->setEnabled(form.TBvolMaxBombeo.habilitada);
    });

    pCampoNumero(TBumbralBombeo);
    pValidarAlSalir(TBumbralBombeo,
                    [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1449); });
    pCampoNumero(TBvolMaxBombeo);
    pValidarAlSalir(TBvolMaxBombeo,
                    [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1450); });
    // The simulation file keeps the threshold and the volume with three decimals.
    for (QLineEdit* c : {TBumbralBombeo, TBvolMaxBombeo}) pDecimalesArchivo(c, [] { return 3; });
    // Their checks answer a negative number.
    for (QLineEdit* c : {TBumbralBombeo, TBvolMaxBombeo}) pNegativoAlControl(c);
    pCampoNumero(TBprioridad, fCampoPrioridad(), false);
    pValidarAlSalir(TBprioridad, fValidarPrioridad);
    pCampoNumero(TBfallo, fCampoEnteroControlado(true), false);
    pValidarAlSalir(TBfallo, fValidarFalloBombeo);
    connect(CBpcBombeo, &QComboBox::activated, this, &frmBombeo::CBpcBombeo_Click);

    form.CBnombre.texto = "Bombeo ";
    form.TBnombre.texto = "Uso ";
    form.ChBnombre.marcada = false;
    // Aquifer 0 stands for none, as no line is known while the dialog is being built;
    // `pReiniciarNuevo` repeats the call with the real one.
    pNuevoBombeo(form, 0);
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    // `pNombresIdioma` takes its language from this global, so the value is swapped for the call
    // and put back at once; otherwise the whole program would stay in language 1.
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    // Comes last, so that the widgets receive the texts and defaults put into the form above.
    pAplicarForm();
}

// Controls are matched by object name, so renaming one in the constructor means changing its entry
// here too. Entries marked `Rotulo::Ayuda` set the help text instead of the caption.
void frmBombeo::pNombresIdioma() {
    pRotularMarco();
    static const RotuloControl kRotulos[] = {
        {"frBombeo", 653},
        {"LcoefInf(4)", 654},
        {"LcoefInf(3)", 655},
        {"LcoefInf(2)", 656},
        {"LcoefInf(1)", 657},
        {"frOtros", 658},
        {"Label1", 659},
        {"Lprioridad", 660},
        {"LporcentajeFallo", 661},
        {"CBaeBombeo", 662, Rotulo::Ayuda},
        {"CBpcBombeo", 663, Rotulo::Ayuda},
        {"TBumbralBombeo", 664, Rotulo::Ayuda},
        {"TBvolMaxBombeo", 665, Rotulo::Ayuda},
        {"TBprioridad", 666, Rotulo::Ayuda},
        {"TBfallo", 667, Rotulo::Ayuda},
    };
    pRotularControles(this, kRotulos);
    pFijarTitulo(650);
}

// Records count from 1, so record 1 becomes element 0 of the answer. The second bound guards
// against a count larger than the table: with a count of 3 and a last index of 2, two names are
// answered.
std::vector<std::string> frmBombeo::fNombresClase() const {
    std::vector<std::string> n;
    for (long i = 1; i <= gNumBombeos && i <= gBombeos.ultimo(); ++i) n.push_back(gBombeos[i].nombre);
    return n;
}

void frmBombeo::pCargarRegistro(std::int16_t n) {
    pCargarSegunModo(kTransferenciaBombeo, n, form);
    pSoloLecturaBombeo(form, gModo == "Opti");
}

// The aquifer is written after the general save so that it has the last word. It applies to a new
// pumping of a simulation case that is not a copy; a copy keeps what the save stored, and an
// aquifer of 0 leaves the record alone.
bool frmBombeo::fGuardarRegistro(std::int16_t n) {
    const bool r = fGuardarSegunModo(*fClaseDialogo("frmBombeo"), kTransferenciaBombeo, n, form);
    // A new pumping takes the aquifer its line starts at.
    if (gModo == "Sim" && gModoDialogo == "Agregar" && fCopiaDe() == 0 && acuiferoNuevo_ != 0 && n >= 1 &&
        n <= gBombeos.ultimo())
        gBombeos[n].acuifero = acuiferoNuevo_;
    return r;
}

void frmBombeo::pReiniciarNuevo() {
    const long l = gNumLineasDibujo;
    long inicio = l >= 1 ? gMzInciLineasDibujo(1, l) : 0;
    // A start node of 0, from a missing line or one without a start node, falls back on the node
    // where the line being traced began.
    if (inicio == 0) inicio = gTablasEdicion.trazado.NudoInicioLinea;
    acuiferoNuevo_ = fAcuiferoDeNudo(inicio);
    pNuevoBombeo(form, acuiferoNuevo_);
    pSoloLecturaBombeo(form, gModo == "Opti");
}

// The form is read first, so that text typed in the other boxes survives `pAplicarForm`. Entry 0
// leaves the focus where it is; a later one moves it to the threshold.
void frmBombeo::CBpcBombeo_Click(int i) {
    pLeerForm();
    pElegirParametroBombeo(form, i);
    pAplicarForm();
    if (i > 0) TBumbralBombeo->setFocus(Qt::OtherFocusReason);
}

frmBombeo& fFrmBombeo() {
    static QPointer<frmBombeo> dialogo;
    // `QPointer` turns null when the scheme window deletes its child, so the next call builds a
    // fresh dialog. Callers should not keep the reference beyond that window's life.
    if (!dialogo) dialogo = new frmBombeo(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
