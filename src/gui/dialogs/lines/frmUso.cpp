/*
 * Builds and runs the dialog that edits a demand in both kinds of case, simulation and
 * optimisation ("Opti"). The constructor creates the controls of both kinds once and binds them to
 * `form`; pDisponerSegunModo then shows or hides them each time for the mode in force. Values
 * travel from the record into `form`, from there to the widgets, and back the same way on saving.
 * A handler that changes several fields reads the widgets into `form`, applies a rule from the
 * core to it, and writes it out again. The colour stays outside `form`: it waits in colorElegido
 * with ColorCambiado as its flag until the record is saved.
 */
#include "gui/dialogs/lines/frmUso.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/base/colores.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/dibujo.h"
#include "core/case/dibujo_esquema.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/dialogs/lines/demandas_dialogo.h"
#include "core/dialogs/common/reglas.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/modos.h"
#include "gui/dialogs/lines/color_elemento.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/common/controles.h"

namespace velk {

namespace {

// The object name matters beyond debugging: pNombresIdioma refers to the controls by these names
// when it sets their captions and tips.
QComboBox* fLista(QWidget* padre, const char* nombre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    c->setMinimumWidth(150);
    return c;
}

// Asked afresh at each use instead of being stored, because one dialog object is kept and reused
// while the mode is a global that can differ between openings.
bool fOpti() { return gModo == "Opti"; }

}  // namespace

// The order of the sections counts: the controls must exist before they are bound, and the
// bindings, checks and handlers stand before the design values, which are loaded into `form` and
// sent to the widgets by the pAplicarForm at the end.
frmUso::frmUso(QWidget* padre) : frmElementoBase(padre, "frmUso") {
    pFormCopiable(form);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    QWidget* tab[5];
    for (auto& t : tab) {
        t = new QWidget;
        SSTab1->addTab(t, QString());
    }

    // ---- Tab 0: failure criteria
    frFallos = fMarcoNombrado(tab[0], "frFallos");
    auto* gFallos = new QGridLayout(frFallos);
    static const char* const kLabels[6] = {"Label6", "Label7", "Label8", "Label9", "Label10", "Label11"};
    for (int k = 0; k < 3; ++k) Lfallo[k] = fEtiquetaNombrada(frFallos, fNombreItem("Lfallo", k));
    Lfallo[2]->setText("UTAH-DWR:");
    // Here only the sign is used: a row with a value of 0 or more gets a title, taken from
    // kTitulo. Rows 0, 1 and 3 thus carry Lfallo 0, 1 and 2, so row 2 stands under the second
    // title and rows 4 and 5 under the third, "UTAH-DWR:".
    static const int kFilaTitulo[6] = {0, 1, -1, 3, -1, -1};
    static const int kTitulo[6] = {0, 1, -1, 2, -1, -1};
    for (int k = 0; k < 6; ++k) {
        LfalloPct[k] = fEtiquetaNombrada(frFallos, kLabels[k]);
        tbFallo[k] = fCajaNumero(frFallos, fNombreItem("tbFallo", k));
        tbFallo[k]->setFixedWidth(50);
        if (kFilaTitulo[k] >= 0) gFallos->addWidget(Lfallo[kTitulo[k]], k, 0);
        gFallos->addWidget(LfalloPct[k], k, 1);
        gFallos->addWidget(tbFallo[k], k, 2);
    }

    // ---- Tab 0: recharged aquifer (simulation)
    frRecarga = fMarcoNombrado(tab[0], "frRecarga");
    LacuiRec = fEtiquetaNombrada(frRecarga, "LacuiRec");
    LaeRec = fEtiquetaNombrada(frRecarga, "LaeRec");
    CBacuiRecarga = fLista(frRecarga, "CBacuiRecarga");
    CBaeRecarga = fLista(frRecarga, "CBaeRecarga");
    auto* gRec = new QGridLayout(frRecarga);
    gRec->addWidget(LacuiRec, 0, 0);
    gRec->addWidget(CBacuiRecarga, 0, 1);
    gRec->addWidget(LaeRec, 1, 0);
    gRec->addWidget(CBaeRecarga, 1, 1);

    // ---- Tab 0: pumped aquifer (simulation)
    frBombeo = fMarcoNombrado(tab[0], "frBombeo");
    for (int k = 0; k < 5; ++k) LcoefInf[k] = fEtiquetaNombrada(frBombeo, fNombreItem("LcoefInf", k));
    CBacuiBombeo = fLista(frBombeo, "CBacuiBombeo");
    CBaeBombeo = fLista(frBombeo, "CBaeBombeo");
    CBpcBombeo = fLista(frBombeo, "CBpcBombeo");
    TBumbralBombeo = fCajaNumero(frBombeo, "TBumbralBombeo");
    TBvolMaxBombeo = fCajaNumero(frBombeo, "TBvolMaxBombeo");
    auto* gBom = new QGridLayout(frBombeo);
    gBom->addWidget(LcoefInf[0], 0, 0);
    gBom->addWidget(CBacuiBombeo, 0, 1);
    gBom->addWidget(LcoefInf[4], 1, 0);
    gBom->addWidget(CBaeBombeo, 1, 1);
    gBom->addWidget(LcoefInf[3], 2, 0);
    gBom->addWidget(CBpcBombeo, 2, 1);
    gBom->addWidget(LcoefInf[2], 3, 0);
    gBom->addWidget(TBumbralBombeo, 3, 1, Qt::AlignLeft);
    gBom->addWidget(LcoefInf[1], 4, 0);
    gBom->addWidget(TBvolMaxBombeo, 4, 1, Qt::AlignLeft);

    // ---- Tab 0: priority and annual volume, levels, return (optimisation)
    frVmin = fMarcoNombrado(tab[0], "frVmin");
    Lprioridad = fEtiquetaNombrada(frVmin, "Lprioridad");
    LvolumenAnual = fEtiquetaNombrada(frVmin, "LvolumenAnual");
    TBprioridad = fCajaNumero(frVmin, "TBprioridad", "0");
    TBvolAnual = fCajaNumero(frVmin, "TBvolAnual", "100");
    auto* gVmin = new QGridLayout(frVmin);
    gVmin->addWidget(Lprioridad, 0, 0);
    gVmin->addWidget(TBprioridad, 0, 1);
    gVmin->addWidget(LvolumenAnual, 1, 0);
    gVmin->addWidget(TBvolAnual, 1, 1);

    frNiveles = fMarcoNombrado(tab[0], "frNiveles");
    frNiveles->setTitle(" Niveles del uso ");
    auto* gNiv = new QGridLayout(frNiveles);
    for (int k = 0; k < 4; ++k) {
        Lnivel[k] = fEtiquetaNombrada(frNiveles, fNombreItem("Lnivel", k));
        Lnivel[k]->setAlignment(Qt::AlignCenter);
        // Each level caption takes two grid columns, so that the boxes of the next loop can sit
        // across the border between two captions. Caption 0 covers columns 0 and 1, caption 1
        // columns 2 and 3, up to caption 3 in 6 and 7.
        gNiv->addWidget(Lnivel[k], 0, 2 * k, 1, 2);
    }
    for (int k = 0; k < 3; ++k) {
        TBnivel[k] = fCajaNumero(frNiveles, fNombreItem("TBnivel", k));
        TBnivel[k]->setFixedWidth(40);
        // Starting at an odd column, box k straddles captions k and k + 1: box 0 covers columns 1
        // and 2, box 2 covers columns 5 and 6. Three boxes therefore mark the limits between four
        // levels.
        gNiv->addWidget(TBnivel[k], 1, 2 * k + 1, 1, 2, Qt::AlignHCenter);
    }
    Lnivel0 = fEtiquetaNombrada(frNiveles, "Lnivel0");
    Lnivel0->setText("0 %  -             -            -            -  100 %");
    Lnivel0->setAlignment(Qt::AlignCenter);
    gNiv->addWidget(Lnivel0, 2, 0, 1, 8);

    frReparto = fMarcoNombrado(tab[0], "frReparto");
    LelemRetorno = fEtiquetaNombrada(frReparto, "LelemRetorno");
    LcoefRetorno = fEtiquetaNombrada(frReparto, "LcoefRetorno");
    CBretorno = fLista(frReparto, "CBretorno");
    TBcoefRetorno = fCajaNumero(frReparto, "TBcoefRetorno");
    auto* gRep = new QGridLayout(frReparto);
    gRep->addWidget(LelemRetorno, 0, 0);
    gRep->addWidget(CBretorno, 0, 1);
    gRep->addWidget(LcoefRetorno, 1, 0);
    gRep->addWidget(TBcoefRetorno, 1, 1, Qt::AlignLeft);

    // One grid serves both modes. The simulation frames stand in column 1 and the optimisation
    // ones in column 2 and below the failure criteria; a hidden widget takes no room in a Qt
    // layout, so the frames that stay visible close up.
    auto* g0 = new QGridLayout(tab[0]);
    g0->addWidget(frFallos, 0, 0, 2, 1, Qt::AlignTop);
    g0->addWidget(frRecarga, 0, 1, Qt::AlignTop);
    g0->addWidget(frBombeo, 1, 1, Qt::AlignTop);
    g0->addWidget(frVmin, 2, 0, Qt::AlignTop);
    g0->addWidget(frNiveles, 0, 2, Qt::AlignTop);
    g0->addWidget(frReparto, 1, 2, Qt::AlignTop);
    g0->setRowStretch(3, 1);

    // ---- Tab 1: the monthly table
    frVolumen = fMarcoNombrado(tab[1], "frVolumen");
    MSFlexGrid1 = new Grilla(frVolumen);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    // Two rows of 13 columns is the simulation shape, and it must agree with the size given to
    // form.MSFlexGrid1 among the design values. pDisponerSegunModo changes both together when the
    // mode needs three rows.
    pFormarGrillaMeses(MSFlexGrid1, 2, 13, "00000.00");
    Lasterisco = fEtiquetaNombrada(frVolumen, "Lasterisco");
    Lasterisco->setText("*");
    Label1 = fEtiquetaNombrada(frVolumen, "Label1");
    auto* gVol = new QGridLayout(frVolumen);
    gVol->addWidget(MSFlexGrid1, 0, 0);
    gVol->addWidget(Lasterisco, 0, 1, Qt::AlignBottom);
    gVol->addWidget(Label1, 1, 0);
    frMultiplicar = fMarcoNombrado(tab[1], "frMultiplicar");
    Lmultiplicar = fEtiquetaNombrada(frMultiplicar, "Lmultiplicar");
    TBmultiplicador = fCajaNumero(frMultiplicar, "TBmultiplicador", "1.0");
    Cmultiplicar = new QPushButton(frMultiplicar);
    Cmultiplicar->setObjectName("Cmultiplicar");
    auto* hMul = new QHBoxLayout(frMultiplicar);
    hMul->addWidget(Lmultiplicar);
    hMul->addWidget(TBmultiplicador);
    hMul->addWidget(Cmultiplicar);
    LvolTotal = fEtiquetaNombrada(tab[1], "LvolTotal");
    TBvolAnual2 = fCajaNumero(tab[1], "TBvolAnual2", "100");
    auto* g1 = new QGridLayout(tab[1]);
    g1->addWidget(frVolumen, 0, 0, 1, 3);
    g1->addWidget(frMultiplicar, 1, 0, Qt::AlignLeft);
    g1->addWidget(LvolTotal, 1, 1, Qt::AlignRight);
    g1->addWidget(TBvolAnual2, 1, 2);
    g1->setRowStretch(2, 1);

    // ---- Tab 2: risk
    LcoefRestUso = fEtiquetaNombrada(tab[2], "LcoefRestUso");
    TBcoefRestriccionDem = fCajaNumero(tab[2], "TBcoefRestriccionDem");
    chValRecom = new QCheckBox(tab[2]);
    chValRecom->setObjectName("chValRecom");
    frIntervalosEstado = fMarcoNombrado(tab[2], "frIntervalosEstado");
    frNivelesRiesgoDem = fMarcoNombrado(tab[2], "frNivelesRiesgoDem");
    auto* gIe = new QGridLayout(frIntervalosEstado);
    auto* gNr = new QGridLayout(frNivelesRiesgoDem);
    for (int k = 0; k < 8; ++k) {
        // The eight boxes are one array to the checks but two frames on screen: 0 to 3 go to the
        // state intervals and 4 to 7 to the risk levels. Box 5, for instance, lands in the second
        // frame at row 5 % 4 = 1.
        QGroupBox* m = k < 4 ? frIntervalosEstado : frNivelesRiesgoDem;
        QGridLayout* g = k < 4 ? gIe : gNr;
        LnivelRiesgoDem[k] = fEtiquetaNombrada(m, fNombreItem("LnivelRiesgoDem", k));
        TBniveles[k] = fCajaNumero(m, fNombreItem("TBniveles", k));
        TBniveles[k]->setFixedWidth(40);
        // No length limit: a fraction typed must reach the check whole ("100.5" cut
        // to "100." would read 100).
        g->addWidget(LnivelRiesgoDem[k], k % 4, 0);
        g->addWidget(TBniveles[k], k % 4, 1);
    }
    auto* g2 = new QGridLayout(tab[2]);
    g2->addWidget(LcoefRestUso, 0, 0);
    g2->addWidget(TBcoefRestriccionDem, 0, 1, Qt::AlignLeft);
    g2->addWidget(chValRecom, 0, 2);
    g2->addWidget(frIntervalosEstado, 1, 0, 1, 2, Qt::AlignTop);
    g2->addWidget(frNivelesRiesgoDem, 1, 2, Qt::AlignTop);
    g2->setRowStretch(2, 1);

    // ---- Colour
    auto* color = fFilaColor(this, CBcolor, Lcolor);
    fCuerpo()->addWidget(SSTab1);
    fCuerpo()->addLayout(color);

    // ---- Bindings
    for (std::size_t k = 0; k < 6; ++k) pEnlazar(tbFallo[k], &form.tbFallo[k]);
    for (std::size_t k = 0; k < 8; ++k) pEnlazar(TBniveles[k], &form.TBniveles[k]);
    for (std::size_t k = 0; k < 3; ++k) pEnlazar(TBnivel[k], &form.TBnivel[k]);
    pEnlazar(CBacuiRecarga, &form.CBacuiRecarga);
    pEnlazar(CBaeRecarga, &form.CBaeRecarga);
    pEnlazar(CBacuiBombeo, &form.CBacuiBombeo);
    pEnlazar(CBaeBombeo, &form.CBaeBombeo);
    pEnlazar(CBpcBombeo, &form.CBpcBombeo);
    pEnlazar(TBumbralBombeo, &form.TBumbralBombeo);
    pEnlazar(TBvolMaxBombeo, &form.TBvolMaxBombeo);
    pEnlazar(TBcoefRestriccionDem, &form.TBcoefRestriccionDem);
    pEnlazar(TBprioridad, &form.TBprioridad);
    pEnlazar(TBvolAnual, &form.TBvolAnual);
    pEnlazar(TBvolAnual2, &form.TBvolAnual2);
    pEnlazar(CBretorno, &form.CBretorno);
    pEnlazar(TBcoefRetorno, &form.TBcoefRetorno);
    pEnlazar(frBombeo, [this] {
        // The labels follow their fields.
        LaeRec->setEnabled(form.CBaeRecarga.habilitada);
        LcoefInf[4]->setEnabled(form.CBaeBombeo.habilitada);
        LcoefInf[3]->setEnabled(form.CBpcBombeo.habilitada);
        LcoefInf[2]->setEnabled(form.TBumbralBombeo.habilitada);
        LcoefInf[1]->setEnabled(form.TBvolMaxBombeo.habilitada);
        LcoefRetorno->setEnabled(form.TBcoefRetorno.habilitada);
    });

    // ---- The monthly table
    EditorCeldas& e = pAgregarGrilla(MSFlexGrid1, &form.MSFlexGrid1, true, 0, true);
    // Rows count from 0, so the row of month names and the row typed by the user are left to the
    // other rules, and the third row, present in optimisation alone, cannot be edited:
    // pVolumenesEnGrilla fills it.
    e.filaBloqueada = [](int fila) { return fila >= 2; };
    // Both files keep the monthly row with three decimals (volumes, or the
    // optimisation file's percentages).
    e.decimalesFila = [](int) { return 3; };
    // A simulation case takes any value here, since its row holds volumes. In optimisation the row
    // holds percentages, and a value that fAdmitirPorcentaje turns down is refused with a message.
    e.admitir = [](double v) {
        if (!fOpti() || fAdmitirPorcentaje(v)) return true;
        fMensaje(kPorcentajeMayor100, Botones::Aceptar, Icono::Informacion, fTexto(1351));
        return false;
    };
    // Returns the value the cell is to keep. In optimisation 120 becomes 100 after the message,
    // while 100 itself passes unchanged; in simulation 120 is a volume and stays 120.
    e.controlar = [](CeldasGrilla&, int, int, double v) {
        if (!fOpti() || v <= 100) return v;
        fMensaje(fMensajePorcentajeSuperior100(), Botones::Aceptar, Icono::Informacion, fTexto(1351));
        return 100.0;
    };
    // Leaving the grid brings the derived cells up to date: the sum over the months first, then,
    // in optimisation, the row of volumes, which also depends on the annual volume in TBvolAnual2.
    e.alSalir = [this] {
        pConCeldas(0, [](CeldasGrilla& g) { pSumarMesesUso(g); });
        if (fOpti()) pVolumenesEnGrilla(4);
    };
    pAgregarMultiplicar(TBmultiplicador, Cmultiplicar, 0, 1, 0, gPeriodosAnio);
    // textChanged is emitted for text set by code as well as for typing. That is what refreshes
    // the volumes row when the annual volume is edited in the other box, TBvolAnual, whose check
    // copies its text here.
    connect(TBvolAnual2, &QLineEdit::textChanged, this, [this] {
        if (fOpti()) pVolumenesEnGrilla(5);
    });

    // ---- Keys and checks
    for (int k = 0; k < 6; ++k) {
        pCampoNumero(tbFallo[k], fCampoCriterioFallo(), false);
        // k is captured by value because the check runs long after the loop variable is gone.
        pValidarAlSalir(tbFallo[k], [k](const std::string& t, const std::string& anterior) {
            return fValidarCriterioFallo(t, k, anterior);
        });
        pNegativoAlControl(tbFallo[k]);
    }
    // As in the pumping dialog: number boxes, read by the typed-number rule.
    pCampoNumero(TBumbralBombeo);
    pValidarAlSalir(TBumbralBombeo, [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1419); });
    pCampoNumero(TBvolMaxBombeo);
    pValidarAlSalir(TBvolMaxBombeo, [](const std::string& t, const std::string&) { return fValidarNoNegativo(t, 1450); });
    pCampoNumero(TBprioridad, fCampoPrioridad());
    pValidarAlSalir(TBprioridad, fValidarPrioridad);
    // Their checks answer a negative number (the pumping boxes take the minus key);
    // the volumes and coefficients take none.
    for (QLineEdit* c : {TBumbralBombeo, TBvolMaxBombeo, TBprioridad}) pNegativoAlControl(c);
    pCampoNumero(TBvolAnual);
    // The annual volume is shown on two tabs, and each box copies its text to the other when it is
    // left. This does not go round in circles, as setText does not make the other box lose the
    // focus. The empty ControlCampo carries no message.
    pValidarAlSalir(TBvolAnual, [this](const std::string& t, const std::string&) {
        TBvolAnual2->setText(QString::fromStdString(t));
        return ControlCampo{};
    });
    pCampoNumero(TBvolAnual2);
    pValidarAlSalir(TBvolAnual2, [this](const std::string& t, const std::string&) {
        TBvolAnual->setText(QString::fromStdString(t));
        return ControlCampo{};
    });
    for (QLineEdit* c : {TBcoefRetorno, TBcoefRestriccionDem}) pCampoNumero(c);
    // The pumping volume (simulation file), the annual volumes and the return
    // coefficient (optimisation file) are kept with three decimals.
    pDecimalesArchivo(TBvolMaxBombeo, [] { return fOpti() ? -1 : 3; });
    for (QLineEdit* c : {TBvolAnual, TBvolAnual2, TBcoefRetorno})
        pDecimalesArchivo(c, [] { return fOpti() ? 3 : -1; });
    for (int k = 0; k < 3; ++k) {
        pCampoNumero(TBnivel[k]);
        pValidarAlSalir(TBnivel[k], [this, k](const std::string& texto, const std::string&) {
            // The three levels are checked together, since one limit has to be judged beside its
            // neighbours. The array is read from the boxes, and then entry k is replaced by the
            // text handed to the check, which is the one to be judged.
            std::array<std::string, 3> t;
            for (std::size_t j = 0; j < 3; ++j) t[j] = TBnivel[j]->text().toStdString();
            t[static_cast<std::size_t>(k)] = texto;
            const ControlSucesivo c = fValidarNivelUso(t, k);
            // A check can give several messages in a row. All but the last are shown here and the
            // last is returned for the caller to handle: with three messages, 0 and 1 are shown in
            // the loop. Writing i + 1 < size() also covers an empty list, where size() - 1 would
            // wrap round to a huge number.
            for (std::size_t i = 0; i + 1 < c.mensajes.size(); ++i) pMostrarMensajeCampo(c.mensajes[i]);
            return c.fUltimo();
        });
        pNegativoAlControl(TBnivel[k]);
    }
    for (int k = 0; k < 8; ++k) {
        // The risk file keeps whole levels.
        pCampoNumero(TBniveles[k], fCampoEnteroControlado());
        // textEdited comes from the user's typing and not from setText, so filling in the
        // recommended values does not clear the mark. In turn setChecked does not emit clicked, so
        // clearing it does not run chValRecom_Click and the other typed levels stay as they are.
        connect(TBniveles[k], &QLineEdit::textEdited, chValRecom, [this] { chValRecom->setChecked(false); });
        pValidarAlSalir(TBniveles[k], [this, k](const std::string& texto, const std::string& anterior) {
            std::array<std::string, 8> t;
            for (std::size_t j = 0; j < 8; ++j) t[j] = TBniveles[j]->text().toStdString();
            // The box left as the typed-number rule reads it ("0,5" pasted is 0.5).
            t[static_cast<std::size_t>(k)] = texto;
            const ControlSucesivo c = fValidarNivelRiesgo(t, k, anterior);
            for (std::size_t i = 0; i + 1 < c.mensajes.size(); ++i) pMostrarMensajeCampo(c.mensajes[i]);
            return c.fUltimo();
        });
        pNegativoAlControl(TBniveles[k]);
    }

    // ---- Handlers
    connect(CBacuiRecarga, &QComboBox::activated, this, &frmUso::CBacuiRecarga_Click);
    connect(CBacuiBombeo, &QComboBox::activated, this, &frmUso::CBacuiBombeo_Click);
    connect(CBpcBombeo, &QComboBox::activated, this, &frmUso::CBpcBombeo_Click);
    connect(CBretorno, &QComboBox::activated, this, &frmUso::CBretorno_Click);
    connect(chValRecom, &QCheckBox::clicked, this, &frmUso::chValRecom_Click);
    connect(CBcolor, &QPushButton::clicked, this, &frmUso::CBcolor_Click);

    // ---- The design values
    form.CBnombre.texto = "Uso ";
    form.TBnombre.texto = "Uso ";
    static constexpr double kFallos[6] = {2, 30, 15, 50, 75, 100};
    for (std::size_t k = 0; k < 6; ++k) form.tbFallo[k].pCargar(kFallos[k]);
    static constexpr double kNiveles[3] = {50, 78, 92};
    for (std::size_t k = 0; k < 3; ++k) form.TBnivel[k].pCargar(kNiveles[k]);
    form.TBprioridad.pCargar(0);
    form.TBvolAnual.pCargar(100);
    form.TBvolAnual2.pCargar(100);
    form.MSFlexGrid1.pDimensionar(2, 13);
    pLlenarCombosUso(form);
    // The design captions are Spanish.
    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    pAplicarForm();
}

void frmUso::pNombresIdioma() {
    pRotularMarco();
    // Each pair joins the object name a control received in the constructor to a text number;
    // entries with Rotulo::Ayuda set the help text instead of the caption. A control renamed in
    // the constructor has to be renamed here too, as the compiler cannot notice a mismatch between
    // two strings.
    static const RotuloControl kRotulos[] = {
        {"Lprioridad", 7},
        {"LvolumenAnual", 1207},
        {"frFallos", 1231},
        {"Lfallo(0)", 1232},
        {"Lfallo(1)", 1233},
        {"Label6", 1235},
        {"Label7", 1235},
        {"Label8", 1236},
        {"Label9", 1237},
        {"Label10", 1238},
        {"Label11", 1239},
        {"frRecarga", 1240},
        {"LacuiRec", 724},
        {"LaeRec", 654},
        {"frBombeo", 1241},
        {"LcoefInf(0)", 724},
        {"LcoefInf(4)", 654},
        {"LcoefInf(3)", 655},
        {"LcoefInf(2)", 656},
        {"LcoefInf(1)", 657},
        {"frReparto", 1202},
        {"LelemRetorno", 1203},
        {"LcoefRetorno", 1204},
        {"frMultiplicar", 685},
        {"Lmultiplicar", 683},
        {"Cmultiplicar", 684},
        {"LvolTotal", 1242},
        {"Label1", 1213},
        {"LcoefRestUso", 1251},
        {"frIntervalosEstado", 1253},
        {"frNivelesRiesgoDem", 1258},
        {"LnivelRiesgoDem(0)", 1254},
        {"LnivelRiesgoDem(1)", 1255},
        {"LnivelRiesgoDem(2)", 1256},
        {"LnivelRiesgoDem(3)", 1257},
        {"LnivelRiesgoDem(4)", 1259},
        {"LnivelRiesgoDem(5)", 1260},
        {"LnivelRiesgoDem(6)", 1261},
        {"LnivelRiesgoDem(7)", 1262},
        {"chValRecom", 817},
        {"CBcolor", 1109},
        {"tbFallo(0)", 1263, Rotulo::Ayuda},
        {"tbFallo(1)", 1264, Rotulo::Ayuda},
        {"tbFallo(2)", 1265, Rotulo::Ayuda},
        {"tbFallo(3)", 1266, Rotulo::Ayuda},
        {"tbFallo(4)", 1267, Rotulo::Ayuda},
        {"tbFallo(5)", 1268, Rotulo::Ayuda},
        {"TBprioridad", 688, Rotulo::Ayuda},
        {"CBretorno", 1222, Rotulo::Ayuda},
        {"TBcoefRetorno", 1223, Rotulo::Ayuda},
        {"CBacuiRecarga", 1269, Rotulo::Ayuda},
        {"TBumbralBombeo", 664, Rotulo::Ayuda},
        {"TBvolMaxBombeo", 665, Rotulo::Ayuda},
        {"MSFlexGrid1", 1270, Rotulo::Ayuda},
    };
    pRotularControles(this, kRotulos);
    // One caption for each of the five pages made in the constructor; the array, the loop and the
    // number of pages must change together.
    static const int kPestanas[5] = {1201, 1210, 815, 1280, 925};
    for (int t = 0; t < 5; ++t) SSTab1->setTabText(t, fTextoQt(kPestanas[t]));
    static const char* const kOrdinales[] = {"1° ", "2° ", "3° ", "4° "};
    for (int k = 0; k < 4; ++k) Lnivel[k]->setText(QString::fromUtf8(kOrdinales[k]) + fTextoQt(706));
    // This title stands apart from the table because it depends on the mode. pDisponerSegunModo
    // sets it again, since the mode can change without a change of language.
    frVolumen->setTitle(fTextoQt(fOpti() ? 1212 : 1211));
    pFijarTitulo(1230);
}

// ---------------------------------------------------------------- hooks

std::vector<std::string> frmUso::fNombresClase() const {
    std::vector<std::string> n;
    // The demands are numbered from 1 and the returned list from 0, so entry 0 is the name of
    // demand 1. The second bound keeps the reading inside the array if the count is ahead of its
    // size.
    for (long i = 1; i <= gNumUsos && i <= gUsos.ultimo(); ++i) n.push_back(gUsos[i].nombre);
    return n;
}

// Index of the node whose colour is read or written: the one stored by fMostrarNueva while adding,
// otherwise the current item of the scheme.
long frmUso::fNodo() const { return gModoDialogo == "Agregar" ? indiceNuevo_ : gItemActual; }

void frmUso::pCargarRegistro(std::int16_t n) {
    pCargarSegunModo(kTransferenciaUso, n, form);
    // A demand being added has no colour of its own to read yet, and gItemActual need not refer to
    // it.
    if (gModoDialogo == "Agregar") return;
    const long i = gItemActual;
    // A negative value means that the node has no colour of its own, and an index outside the
    // array is treated alike. In both cases the colour of the class is shown, from column 5 of
    // gColoresNudos.
    const std::int32_t propio = (i >= 1 && i <= gColorNudo.ultimo()) ? gColorNudo[i] : -1;
    pMostrarColor(propio >= 0 ? propio : fRGB(gColoresNudos(1, 5), gColoresNudos(2, 5), gColoresNudos(3, 5)));
}

bool frmUso::fGuardarRegistro(std::int16_t n) {
    fGuardarSegunModo(*fClaseDialogo("frmUso"), kTransferenciaUso, n, form);
    const long i = fNodo();
    // The colour is written just when the user has picked one. A node that merely shows its class
    // colour thus keeps its negative mark and goes on following the class if that colour changes.
    if (ColorCambiado && i >= 1 && i <= gColorNudo.ultimo()) gColorNudo[i] = colorElegido;
    // For an existing demand the result is true when its colour was changed or gVerRelacionesSec
    // is set; while adding it is always false.
    return gModoDialogo != "Agregar" && (ColorCambiado != 0 || gVerRelacionesSec != 0);
}

bool frmUso::fControlesPropios() {
    // The check stops the acceptance at the message it returns, and no message means that the form
    // may be saved. The risk data count in a simulation case with gOpRiesgo set, the same
    // condition that enables their tab.
    if (const auto m = fControlarAceptarUso(form, gOpRiesgo != 0 && !fOpti(), fOpti())) {
        pMostrarMensajeCampo(*m);
        return false;
    }
    return true;
}

void frmUso::pDisponerSegunModo() {
    const bool opti = fOpti();
    // The failure criteria are kept whole in a simulation case only.
    for (QLineEdit* c : tbFallo) CajaNumero::fDe(c)->pFijarCampo(fCampoCriterioFallo());
    // The dialog object survives from one demand to the next, so the flag has to be cleared here;
    // otherwise a colour picked for one demand would be saved into the following one.
    ColorCambiado = 0;
    chValRecom->setChecked(false);
    // Tabs 2 to 4 are closed first, and the risk tab is then opened again for a simulation case
    // with risk. The first two tabs are not touched, which is why page 0 can serve as the fallback
    // for a current page that ended up disabled.
    for (int t = 2; t <= 4; ++t) SSTab1->setTabEnabled(t, false);
    if (!opti) SSTab1->setTabEnabled(2, gOpRiesgo != 0);
    if (!SSTab1->isTabEnabled(SSTab1->currentIndex())) SSTab1->setCurrentIndex(0);
    frRecarga->setVisible(!opti);
    frBombeo->setVisible(!opti);
    frMultiplicar->setVisible(!opti);
    for (QWidget* w : {static_cast<QWidget*>(frReparto), static_cast<QWidget*>(frVmin),
                       static_cast<QWidget*>(frNiveles), static_cast<QWidget*>(LvolTotal),
                       static_cast<QWidget*>(Label1), static_cast<QWidget*>(Lasterisco)})
        w->setVisible(opti);
    // This box is bound to `form`, so its visibility goes through the form field instead of a
    // direct setVisible like the frames above.
    form.TBvolAnual2.visible = opti;
    frVolumen->setTitle(fTextoQt(opti ? 1212 : 1211));
    // Optimisation adds a row of volumes under the names and the percentages. The resizing is
    // skipped when the shape already fits, and otherwise the form's grid and the widget's grid are
    // changed alike.
    const int filas = opti ? 3 : 2;
    if (form.MSFlexGrid1.fFilas() != filas) {
        form.MSFlexGrid1.pDimensionar(filas, 13);
        // Month names count from 1 and columns from 0. With 12 periods m runs to 13, filling
        // columns 0 to 12: the last one is the column that follows the periods.
        for (int m = 1; m <= gPeriodosAnio + 1 && m <= gNombresMeses.ultimo(); ++m)
            form.MSFlexGrid1.pFijarTexto(0, m - 1, gNombresMeses[m]);
        pFormarGrillaMeses(MSFlexGrid1, filas, 13, "00000.00");
    }
    // In simulation there is no row 2 and item() returns null, hence the test. In optimisation the
    // button colour marks the row as one that cannot be edited.
    for (int c = 0; c < 13; ++c)
        if (QTableWidgetItem* it = MSFlexGrid1->item(2, c)) it->setBackground(palette().button());
    // A new demand that is not a copy starts with the class colour; an existing one gets its
    // colour in pCargarRegistro.
    if (gModoDialogo == "Agregar" && fCopiaDe() == 0)
        pMostrarColor(fRGB(gColoresNudos(1, 5), gColoresNudos(2, 5), gColoresNudos(3, 5)));
    CBcancelar->setFocus(Qt::OtherFocusReason);
}

void frmUso::pLlenarListasRelacionadas() {
    pLlenarCombosUso(form);
}

void frmUso::pReiniciarNuevo() {
    pNuevoUso(form, fOpti());
}

bool frmUso::fMostrarNueva(ElementoNuevo& e) {
    // Must be stored before the dialog is shown, because fNodo relies on it for the colour button
    // and for saving while that call runs.
    indiceNuevo_ = e.indice;
    return fMostrarNuevo(e);
}

// ---------------------------------------------------------------- handlers

void frmUso::CBacuiRecarga_Click(int i) {
    pEleccion(form.CBacuiRecarga, [this, i] { pElegirAcuiferoRecargaUso(form, i); });
}

void frmUso::CBacuiBombeo_Click(int i) {
    pEleccion(form.CBacuiBombeo, [this, i] { pElegirAcuiferoBombeoUso(form, i); });
}

void frmUso::CBpcBombeo_Click(int i) {
    // The widgets are read first so that what the user has typed and not yet saved is in `form`;
    // pAplicarForm would otherwise overwrite it with older values.
    pLeerForm();
    pElegirParametroBombeoUso(form, i);
    pAplicarForm();
    // The focus moves after pAplicarForm, as the rule may just have enabled the threshold box and
    // Qt ignores setFocus on a disabled widget. The first entry of the list, index 0, leaves the
    // focus where it is.
    if (i > 0) TBumbralBombeo->setFocus(Qt::OtherFocusReason);
}

void frmUso::CBretorno_Click(int i) {
    pEleccion(form.CBretorno, [this, i] { pElegirRetornoUso(form, i); });
}

void frmUso::chValRecom_Click() {
    // Marking the box fills in the recommended levels and clearing it by hand withdraws them.
    // Clearing caused by typing in a level does not pass through here.
    pLeerForm();
    if (chValRecom->isChecked()) pValoresRecomendadosUso(form);
    else pQuitarRecomendadosUso(form);
    pAplicarForm();
}

void frmUso::CBcolor_Click() {
    const long i = fNodo();
    // The picker receives both the node's own colour, or -1 if it has none, and the class colour.
    const std::int32_t guardado = (i >= 1 && i <= gColorNudo.ultimo()) ? gColorNudo[i] : -1;
    const std::int32_t clase = fRGB(gColoresNudos(1, 5), gColoresNudos(2, 5), gColoresNudos(3, 5));
    const std::optional<std::int32_t> color = fElegirColorElemento(guardado, clase);
    // No colour returned means that nothing was chosen, and an earlier choice in the same session
    // of the dialog stays valid. A choice is just remembered and shown; gColorNudo changes in
    // fGuardarRegistro, so cancelling leaves the scheme as it was.
    if (!color) return;
    ColorCambiado = -1;
    colorElegido = *color;
    pMostrarColor(*color);
}

// ---------------------------------------------------------------- helpers

void frmUso::pVolumenesEnGrilla(std::int16_t ancho) {
    // The volume is read from the box and not from `form`, because this also runs at each change
    // of the text, when `form` may still hold the previous value.
    const double v = fValorCampoNumero(TBvolAnual2);
    pConCeldas(0, [v, ancho](CeldasGrilla& g) { pVolumenesUso(g, v, ancho); });
}

void frmUso::pMostrarColor(std::int32_t color) {
    pPintarMuestraColor(Lcolor, color);
}

frmUso& fFrmUso() {
    // The dialog is a child of the scheme window, if there is one, and is deleted with it.
    // QPointer then turns null by itself and the next call builds a new dialog, where a plain
    // static pointer would be left dangling.
    static QPointer<frmUso> dialogo;
    if (!dialogo) dialogo = new frmUso(gFrmOrugc ? gFrmOrugc->fWidget() : nullptr);
    return *dialogo;
}

}  // namespace velk
