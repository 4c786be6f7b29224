/*
 * Builds the plant dialog, binds its controls to `form` and moves records between `form` and the
 * case. The constructor lays out the widgets, registers bindings, checks and the volume grid, and
 * ends by applying `form` to the screen. After that `form` is the shared state: `pLeerForm` brings
 * the typed values into it, the rule functions change it, and `pAplicarForm` writes it back to the
 * controls. `pCargarRegistro` and `fGuardarRegistro` pass it to the transfer functions, and the
 * mode in `gModo` decides whether it is locked and checked. One instance, handed out by
 * `fFrmCentral`, serves the whole program.
 */
#include "gui/dialogs/nodes/frmCentral.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/base/formato.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/reglas.h"
#include "core/scheme/modos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/common/controles.h"

namespace velk {

frmCentral::frmCentral(QWidget* padre) : frmElementoBase(padre, "frmCentral") {
    pFormCopiable(form);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    auto* fisicos = new QWidget(SSTab1);
    // The tabs start without a caption; `pNombresIdioma` gives them one at the end of the
    // constructor and again at each later call.
    SSTab1->addTab(fisicos, QString());
    SSTab1->addTab(new QWidget(SSTab1), QString());
    SSTab1->addTab(new QWidget(SSTab1), QString());
    // No economic or water-quality data for plants.
    SSTab1->setTabEnabled(1, false);
    SSTab1->setTabEnabled(2, false);

    frEmbalsePie = fMarcoNombrado(fisicos, "frEmbalsePie");
    CBnudoPie = new QComboBox(frEmbalsePie);
    CBnudoPie->setObjectName("CBnudoPie");
    CBnudoPie->setMinimumWidth(150);
    (new QHBoxLayout(frEmbalsePie))->addWidget(CBnudoPie);
    frAlarma = fMarcoNombrado(fisicos, "frAlarma");
    CBindicaAlarma = new QComboBox(frAlarma);
    CBindicaAlarma->setObjectName("CBindicaAlarma");
    CBindicaAlarma->setMinimumWidth(150);
    (new QHBoxLayout(frAlarma))->addWidget(CBindicaAlarma);

    frOtros = fMarcoNombrado(fisicos, "frOtros");
    TBprioridad = fCajaNumero(frOtros, "TBprioridad", "0");
    TBvolMin = fCajaNumero(frOtros, "TBvolMin", "0");
    TBvolMax = fCajaNumero(frOtros, "TBvolMax", "0");
    TBsalto = fCajaNumero(frOtros, "TBsalto", "0");
    TBcotaMinTurb = fCajaNumero(frOtros, "TBcotaMinTurb", "0");
    TBcoefEnergia = fCajaNumero(frOtros, "TBcoefEnergia", "0.0027");
    Lprioridad = fEtiquetaNombrada(frOtros, "Lprioridad");
    LvolMinimo = fEtiquetaNombrada(frOtros, "LvolMinimo");
    LvolMaximo = fEtiquetaNombrada(frOtros, "LvolMaximo");
    LsaltoBruto = fEtiquetaNombrada(frOtros, "LsaltoBruto");
    LcotaMinTurb = fEtiquetaNombrada(frOtros, "LcotaMinTurb");
    LcoefEnergia = fEtiquetaNombrada(frOtros, "LcoefEnergia");
    auto* otros = new QGridLayout(frOtros);
    // Each pair fills one row of the grid layout, label in column 0 and box in column 1. The row
    // advances in the second `addWidget`, so `Lprioridad` and `TBprioridad` take row 0 and the
    // energy coefficient takes row 5.
    const std::pair<QLabel*, QLineEdit*> filas[] = {{Lprioridad, TBprioridad}, {LvolMinimo, TBvolMin},
                                                    {LvolMaximo, TBvolMax},   {LsaltoBruto, TBsalto},
                                                    {LcotaMinTurb, TBcotaMinTurb}, {LcoefEnergia, TBcoefEnergia}};
    int f = 0;
    for (const auto& [l, c] : filas) {
        otros->addWidget(l, f, 0);
        otros->addWidget(c, f++, 1);
    }

    frVolumenObj = fMarcoNombrado(fisicos, "frVolumenObj");
    MSFlexGrid1 = new Grilla(frVolumenObj);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->pFijarFixedCols(0);
    MSFlexGrid1->pFijarRows(2);
    // Columns 0 to 11 are the twelve cells of equal width, and column 12 is wider because it holds
    // the total that `pTotalCentral` keeps up to date.
    MSFlexGrid1->pFijarCols(13);
    for (int c = 0; c < 12; ++c) MSFlexGrid1->pFijarColWidth(c, 540);
    MSFlexGrid1->pFijarColWidth(12, 660);
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSFlexGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lmultiplicar = fEtiquetaNombrada(frVolumenObj, "Lmultiplicar");
    TBmultiplicador = fCajaNumero(frVolumenObj, "TBmultiplicador", "1.0");
    TBmultiplicador->setFixedWidth(45);
    Cmultiplicar = new QPushButton(frVolumenObj);
    Cmultiplicar->setObjectName("Cmultiplicar");
    auto* volumen = new QVBoxLayout(frVolumenObj);
    volumen->addWidget(MSFlexGrid1);
    auto* multiplicar = new QHBoxLayout;
    multiplicar->addWidget(Lmultiplicar);
    multiplicar->addWidget(TBmultiplicador);
    multiplicar->addWidget(Cmultiplicar);
    multiplicar->addStretch(1);
    volumen->addLayout(multiplicar);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(frEmbalsePie);
    izquierda->addWidget(frAlarma);
    izquierda->addStretch(1);
    auto* arriba = new QHBoxLayout;
    arriba->addLayout(izquierda);
    arriba->addWidget(frOtros);
    auto* pagina = new QVBoxLayout(fisicos);
    pagina->addLayout(arriba);
    pagina->addWidget(frVolumenObj);
    fCuerpo()->addWidget(SSTab1);

    pEnlazar(CBnudoPie, &form.CBnudoPie);
    pEnlazar(CBindicaAlarma, &form.CBindicaAlarma);
    pEnlazar(TBprioridad, &form.TBprioridad);
    pEnlazar(TBvolMin, &form.TBvolMin);
    pEnlazar(TBvolMax, &form.TBvolMax);
    pEnlazar(TBsalto, &form.TBsalto);
    pEnlazar(TBcotaMinTurb, &form.TBcotaMinTurb);
    pEnlazar(TBcoefEnergia, &form.TBcoefEnergia);
    // This binding hangs on the label but carries several states that have no binding of their
    // own: the tooltip of the head, the label of the minimum turbining head, and the multiplier
    // with its button. The last two follow `TBvolMax`, so locking the maximum volume also stops
    // the grid from being multiplied.
    pEnlazar(LsaltoBruto, [this] {
        LsaltoBruto->setText(QString::fromStdString(form.LsaltoBruto));
        TBsalto->setToolTip(QString::fromStdString(form.tipSalto));
        LcotaMinTurb->setEnabled(form.TBcotaMinTurb.habilitada);
        const bool editable = form.TBvolMax.habilitada;
        TBmultiplicador->setEnabled(editable);
        Cmultiplicar->setEnabled(editable);
    });

    for (QLineEdit* c : {TBcoefEnergia, TBcotaMinTurb, TBsalto, TBvolMax, TBvolMin})
        pCampoNumero(c);
    pCampoNumero(TBprioridad, fCampoPrioridad(), false);
    pValidarAlSalir(TBprioridad, fValidarPrioridad);
    // The minimum and the maximum are checked against each other. The partner's value is taken
    // from its box at the moment of the check and not from `form`, which may still hold what was
    // there before the last typing.
    pValidarAlSalir(TBvolMax, [this](const std::string& t, const std::string&) {
        return fValidarVolMaxCentral(t, TBvolMin->text().toStdString());
    });
    pValidarAlSalir(TBvolMin, [this](const std::string& t, const std::string&) {
        return fValidarVolMinCentral(t, TBvolMax->text().toStdString());
    });
    pValidarAlSalir(TBcotaMinTurb, [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1573); });
    pValidarAlSalir(TBcoefEnergia, [](const std::string& t, const std::string&) { return fValidarCoefEnergia(t); });
    // Their checks answer a negative number; the head and the factor take none.
    for (QLineEdit* c : {TBcoefEnergia, TBcotaMinTurb, TBvolMax, TBvolMin}) pNegativoAlControl(c);

    // The simulation file keeps the plant's volumes with three decimals.
    for (QLineEdit* c : {TBvolMax, TBvolMin}) pDecimalesArchivo(c, [] { return 3; });
    // `e` is a reference to the editor kept for this grid, so the settings below act on the
    // registered grid. It is the first and only grid here, hence the index 0 passed to
    // `pConCeldas` and `pAgregarMultiplicar`.
    EditorCeldas& e = pAgregarGrilla(MSFlexGrid1, &form.MSFlexGrid1, true, 0, true);
    e.decimalesFila = [](int) { return 3; };
    // The total follows every cell that is left and every paste.
    e.alSalir = [this] { pConCeldas(0, [](CeldasGrilla& g) { pTotalCentral(g); }); };
    pAgregarMultiplicar(TBmultiplicador, Cmultiplicar, 0, 1, 0, 12);
    pEnlazar(MSFlexGrid1, [this] { pAjustarGrillaAlContenido(*MSFlexGrid1); });
    connect(CBnudoPie, &QComboBox::activated, this, &frmCentral::CBnudoPie_Click);

    form.CBnombre.texto = "Central ";
    form.TBnombre.texto = "Central ";
    form.lNum = "lNum";
    // These are the same defaults that were given to the boxes above. `pAplicarForm` at the end
    // writes `form` over the controls, so a default changed in one place has to change in the
    // other too.
    for (CajaTexto* c : {&form.TBprioridad, &form.TBvolMin, &form.TBvolMax, &form.TBsalto, &form.TBcotaMinTurb})
        c->pCargar(0);
    form.TBcoefEnergia.pCargarTexto("0.0027");
    // The minimum turbining head starts locked; the binding on `LsaltoBruto` greys its label from
    // this same flag.
    form.TBcotaMinTurb.habilitada = false;
    // The first captions are set with language 1 whatever the current language is. The global is
    // put back straight after, since the rest of the program reads it.
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pAplicarForm();
}

// The strings are the object names given in the constructor, so renaming a control means renaming
// it here as well. `LsaltoBruto` is absent on purpose of the binding above: its text and the
// tooltip of its box come from `form`.
void frmCentral::pNombresIdioma() {
    pRotularMarco();
    pRotularControles(this, {{"Lprioridad", 7},
                             {"LvolMinimo", 675},
                             {"LvolMaximo", 676},
                             {"LcotaMinTurb", 678},
                             {"LcoefEnergia", 679},
                             {"frEmbalsePie", 680},
                             {"frAlarma", 681},
                             {"frVolumenObj", 682},
                             {"Lmultiplicar", 683},
                             {"Cmultiplicar", 684},
                             {"CBnudoPie", 686, Rotulo::Ayuda},
                             {"CBindicaAlarma", 687, Rotulo::Ayuda},
                             {"TBprioridad", 688, Rotulo::Ayuda},
                             {"TBvolMin", 689, Rotulo::Ayuda},
                             {"TBvolMax", 690, Rotulo::Ayuda},
                             {"TBcotaMinTurb", 692, Rotulo::Ayuda},
                             {"TBcoefEnergia", 693, Rotulo::Ayuda},
                             {"MSFlexGrid1", 694, Rotulo::Ayuda}});
    // Tabs 0, 1 and 2 take texts 10, 11 and 12.
    for (int t = 0; t < 3; ++t) SSTab1->setTabText(t, fTextoQt(10 + t));
    pFijarTitulo(670);
}

std::vector<std::string> frmCentral::fNombresClase() const {
    std::vector<std::string> nombres;
    // Plants are numbered from 1. The loop stops at the smaller of the counter and the last index
    // of the table, so a count of 3 over a table ending at 2 gives two names and no access past
    // the end.
    for (long i = 1; i <= gNumCentrales && i <= gCentrales.ultimo(); ++i) nombres.push_back(gCentrales[i].nombre);
    return nombres;
}

void frmCentral::pCargarRegistro(std::int16_t n) {
    // The dialog is reused between records and modes, so a lock left by an earlier optimisation
    // case is lifted before loading and set again afterwards if the mode still asks for it.
    pSoloLecturaCentral(form, false);
    pCargarSegunModo(kTransferenciaCentral, n, form);
    pSoloLecturaCentral(form, gModo == "Opti");
}

bool frmCentral::fGuardarRegistro(std::int16_t n) {
    return fGuardarSegunModo(*fClaseDialogo("frmCentral"), kTransferenciaCentral, n, form);
}

// In an optimisation case the fields are locked, so the form is accepted without running
// `fAceptarCentral`; the short circuit skips it altogether.
bool frmCentral::fControlesPropios() { return gModo == "Opti" || fAceptarCentral(form); }

void frmCentral::pLlenarListasRelacionadas() {
    // The choices are kept before the lists are rebuilt and restored by position, not by text. An
    // entry inserted ahead of the chosen one would therefore shift the choice.
    const int pie = form.CBnudoPie.indice, indicador = form.CBindicaAlarma.indice;
    pListasCentral(form);
    form.CBnudoPie.pElegir(pie);
    form.CBindicaAlarma.pElegir(indicador);
}

void frmCentral::pReiniciarNuevo() {
    form.CBnudoPie.pElegir(0);
    form.CBindicaAlarma.pElegir(0);
    // Choosing an entry in `form` emits no widget signal, so the effects of the foot node have to
    // be applied here by hand, as `CBnudoPie_Click` does for the user.
    pElegirNudoPie(form, 0);
    pSoloLecturaCentral(form, gModo == "Opti");
}

void frmCentral::CBnudoPie_Click(int indice) {
    // The boxes are read first because `pAplicarForm` rewrites them all from `form`; without this,
    // values typed but not yet read would be lost when the foot node changes.
    pLeerForm();
    pElegirNudoPie(form, indice);
    pAplicarForm();
}

frmCentral& fFrmCentral() {
    // The pointer turns null by itself when the parent window destroys the dialog, and the next
    // call then builds a new one instead of returning a dangling reference.
    static QPointer<frmCentral> dialogo;
    if (!dialogo) dialogo = new frmCentral(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
