#include "gui/app/frmGeneral.h"

#include <algorithm>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>

#include <QPointer>

#include "core/app/general.h"
#include "core/base/archivos.h"
#include "core/base/rutas_caso.h"
#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/archopt.h"
#include "core/case/cambio_caso.h"
#include "core/case/companeros.h"
#include "core/case/datos.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/series_sondas.h"
#include "core/case/tablas.h"
#include "core/runs/riesgo.h"
#include "core/scheme/nombres_arch.h"
#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/campo_numero.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/common/controles.h"

namespace velk {

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }
std::string fS(const QString& s) { return s.toStdString(); }
QString fT(int n) { return fQ(fTexto(n)); }

template <class W>
W* fNuevo(W* w, const QString& nombre) {
    w->setObjectName(nombre);
    return w;
}

QString fIdx(const char* nombre, int i) { return fNombreItem(nombre, i); }

// A box's number by the typed-number rule, whole or not. "Aceptar" first refuses,
// with the number message, a text the rule refuses or its field cannot hold, so that
// what is read here is the box's number.
std::int16_t fEnteroCaja(const QString& t) { return fEnteroDeCampo(fS(t)).value_or(0); }

// A field's digits, on every path into it (keys anywhere in the text, paste, drop): a
// change that would take it past them does not happen. A key typed past them never
// gets here (the box's key filter drops it, as the documented filter does); what does
// is a paste, a drop or an edit by the platform's keys, which the box refuses with the
// number message (`QLineEdit::inputRejected`).
class LimiteCifras : public QValidator {
public:
    LimiteCifras(FiltroCampo filtro, QObject* padre) : QValidator(padre), filtro_(filtro) {}
    State validate(QString& texto, int&) const override {
        return fCabeEnCampo(filtro_, fS(texto)) ? Acceptable : Invalid;
    }

private:
    FiltroCampo filtro_;
};

// A box with a digit limit, which tells the planner's edits from the program's: those
// reach it through its own events (a key, a paste, a drop, its menu's paste: the menu
// runs within the event that opens it), while the program's texts and the checks of
// the box come from elsewhere.
class CajaCifras : public QLineEdit {
public:
    bool fEditando() const { return editando_ > 0; }

protected:
    bool event(QEvent* e) override {
        ++editando_;
        const bool r = QLineEdit::event(e);
        --editando_;
        return r;
    }
    void contextMenuEvent(QContextMenuEvent* e) override {
        const std::unique_ptr<QMenu> menu(createStandardContextMenu());
        menu->exec(e->globalPos());
    }

private:
    int editando_ = 0;
};

const char* const kTitulosArchivo[4] = {
    "Seleccionar el archivo de datos de aportaciones.", "Seleccionar el archivo de datos de evaporaciones.",
    "Seleccionar el archivo de datos físicos.", "Seleccionar el archivo de costes ficticios (para la FO)."};
const char* const kFiltrosArchivo[4] = {
    "Archivo de aportaciones (*.apo)|*.apo|Todos los archivos (*.*)|*.*", "Archivo de evaporaciones (*.*)|*.*",
    "Archivo de datos físicos (*.rhs)|*.rhs|Todos los archivos (*.*)|*.*",
    "Archivo de costes ficticios (*.dat)|*.dat"};

constexpr const char* kMensajeMesInicial =
    "Al cambiar el mes inicial deberá corregir los volúmenes iniciales de los embalses y acuíferos.";
constexpr const char* kMensajeAnioFinRiesgo = "El año final para el análisis de riesgo está mal, revíselo.";
// The partition's rule: whole numbers of 1 or more, their product within 16 bits.
constexpr int kMensajeParticion = 1895;

// The evaporation file of the simulation case, probed as the run probes it, against
// the horizon the dialog will store.
std::int16_t fSondearEvaporacion(const std::string& ruta, const HorizonteCaso& h) {
    const HorizonteProvisional horizonte(h);
    std::int16_t puntaje = 0;
    try {
        pLeerColumnasAportaciones(ruta, puntaje, 1, SerieDelCaso::Evaporaciones);
    } catch (const std::exception&) {
        puntaje = 0;
    }
    return puntaje;
}

QPointer<frmGeneral> gFrmGeneral;
bool gDescargarGeneral = false;

}  // namespace

frmGeneral::frmGeneral(QWidget* padre) : QDialog(padre) {
    setObjectName("frmGeneral");
    setModal(true);
    SSTab1 = fNuevo(new QTabWidget(this), "SSTab1");
    CBaceptar = fNuevo(new QPushButton(this), "CBaceptar");
    CBcancelar = fNuevo(new QPushButton(this), "CBcancelar");
    CBaceptar->setAutoDefault(false);
    CBcancelar->setAutoDefault(false);

    // Tab 0: general information.
    auto* tab0 = new QWidget;
    frGeneral = fNuevo(new QGroupBox(tab0), "frGeneral");
    auto* g0 = new QGridLayout(frGeneral);
    for (int i = 0; i <= 5; ++i) LInf[i] = fNuevo(new QLabel, fIdx("LInf", i));
    for (int i = 0; i <= 1; ++i) TBtitulo[i] = fNuevo(new QLineEdit, fIdx("TBtitulo", i));
    TBanioIni = fNuevo(new CajaCifras, "TBanioIni");
    TBnAnios = fNuevo(new CajaCifras, "TBnAnios");
    g0->addWidget(LInf[0], 0, 0);
    g0->addWidget(TBtitulo[0], 0, 1, 1, 3);
    g0->addWidget(LInf[1], 1, 0);
    g0->addWidget(TBtitulo[1], 1, 1, 1, 3);
    g0->addWidget(LInf[2], 2, 0);
    g0->addWidget(TBanioIni, 2, 1);
    g0->addWidget(LInf[3], 2, 2);
    g0->addWidget(TBnAnios, 2, 3);
    frPeriodos = fNuevo(new QGroupBox, "frPeriodos");
    frPeriodos->setFlat(true);
    auto* gp = new QHBoxLayout(frPeriodos);
    for (int i = 0; i <= 1; ++i) {
        TBparticion[i] = fNuevo(new QLineEdit, fIdx("TBparticion", i));
        gp->addWidget(LInf[4 + i]);
        gp->addWidget(TBparticion[i]);
    }
    g0->addWidget(frPeriodos, 3, 0, 1, 4);
    (new QVBoxLayout(tab0))->addWidget(frGeneral);
    SSTab1->addTab(tab0, QString());

    // Tab 1: data files.
    auto* tab1 = new QWidget;
    frArchivosDatos = fNuevo(new QGroupBox(tab1), "frArchivosDatos");
    auto* g1 = new QGridLayout(frArchivosDatos);
    for (int i = 0; i <= 3; ++i) {
        Carchivo[i] = fNuevo(new QPushButton, fIdx("Carchivo", i));
        Carchivo[i]->setAutoDefault(false);
        Carchivo[i]->setToolTip("Buscar el archivo.");
        Larchivo[i] = fNuevo(new QLabel, fIdx("Larchivo", i));
        Larchivo[i]->setWordWrap(true);
        g1->addWidget(Carchivo[i], i, 0);
        g1->addWidget(Larchivo[i], i, 1);
        connect(Carchivo[i], &QPushButton::clicked, this, [this, i] { Carchivo_Click(i); });
    }
    frCoefK = fNuevo(new QGroupBox, "frCoefK");
    auto* gk = new QHBoxLayout(frCoefK);
    const char* const kEtiquetasK[3] = {"K alfa=", "K beta=", "K sigma="};
    for (int i = 0; i <= 2; ++i) {
        TBcoefK[i] = fNuevo(new QLineEdit, fIdx("TBcoefK", i));
        gk->addWidget(new QLabel(kEtiquetasK[i]));
        gk->addWidget(TBcoefK[i]);
    }
    g1->addWidget(frCoefK, 4, 0, 1, 2);
    (new QVBoxLayout(tab1))->addWidget(frArchivosDatos);
    SSTab1->addTab(tab1, QString());

    // Tab 2: result files.
    auto* tab2 = new QWidget;
    frArchivosSalida = fNuevo(new QGroupBox(tab2), "frArchivosSalida");
    auto* g2 = new QGridLayout(frArchivosSalida);
    for (int i = 0; i <= 3; ++i) {
        TBarchSal[i] = fNuevo(new QLineEdit, fIdx("TBarchSal", i));
        LarchSal[i] = fNuevo(new QLabel, fIdx("LarchSal", i));
        g2->addWidget(LarchSal[i], i, 0);
        g2->addWidget(TBarchSal[i], i, 1);
        if (i >= 2) {
            TBarchSal[i]->hide();
            TBarchSal[i]->setEnabled(false);
            LarchSal[i]->hide();
            LarchSal[i]->setEnabled(false);
        }
    }
    (new QVBoxLayout(tab2))->addWidget(frArchivosSalida);
    SSTab1->addTab(tab2, QString());

    // Tab 3: options.
    auto* tab3 = new QWidget;
    frOpcionesGC = fNuevo(new QGroupBox(" Opciones para los archivos que yo creo ", tab3), "frOpcionesGC");
    auto* g3 = new QVBoxLayout(frOpcionesGC);
    frSeparador = fNuevo(new QGroupBox, "frSeparador");
    obSeparador[0] = fNuevo(new QRadioButton, "obSeparador(0)");
    obSeparador[1] = fNuevo(new QRadioButton("TAB"), "obSeparador(1)");
    obSeparador[0]->setChecked(true);
    auto* gs = new QHBoxLayout(frSeparador);
    gs->addWidget(obSeparador[0]);
    gs->addWidget(obSeparador[1]);
    for (int i = 0; i <= 1; ++i)
        connect(obSeparador[i], &QRadioButton::clicked, this, [this, i] { obSeparador_Click(i); });
    g3->addWidget(frSeparador);
    auto* gm = new QHBoxLayout;
    LmesIni = fNuevo(new QLabel, "LmesIni");
    LBmesIni = fNuevo(new QComboBox, "LBmesIni");
    gm->addWidget(LmesIni);
    gm->addWidget(LBmesIni);
    g3->addLayout(gm);
    frSoloSim = fNuevo(new QGroupBox, "frSoloSim");
    cbOpRiesgo = fNuevo(new QCheckBox, "cbOpRiesgo");
    chbFactorApoSim =
        fNuevo(new QCheckBox("Permitir un factor de multiplicación en las aportaciones"), "chbFactorApoSim");
    auto* gss = new QVBoxLayout(frSoloSim);
    gss->addWidget(cbOpRiesgo);
    gss->addWidget(chbFactorApoSim);
    frSoloOpti = fNuevo(new QGroupBox(" Opciones sólo para optimización "), "frSoloOpti");
    chApoEnCol = fNuevo(new QCheckBox("Archivo de aportaciones único"), "chApoEnCol");
    (new QVBoxLayout(frSoloOpti))->addWidget(chApoEnCol);
    auto* l3 = new QVBoxLayout(tab3);
    l3->addWidget(frOpcionesGC);
    l3->addWidget(frSoloSim);
    l3->addWidget(frSoloOpti);
    SSTab1->addTab(tab3, QString());

    // Tab 4: risk data.
    auto* tab4 = new QWidget;
    frPeriodoRiesgo = fNuevo(new QGroupBox(tab4), "frPeriodoRiesgo");
    auto* g4 = new QGridLayout(frPeriodoRiesgo);
    Label4 = fNuevo(new QLabel, "Label4");
    Label5 = fNuevo(new QLabel, "Label5");
    g4->addWidget(Label4, 0, 1);
    g4->addWidget(Label5, 0, 2);
    for (int i = 0; i <= 1; ++i) {
        Label3[i] = fNuevo(new QLabel, fIdx("Label3", i));
        LBmesRiesgo[i] = fNuevo(new QComboBox, fIdx("LBmesRiesgo", i));
        TBanioRiesgo[i] = fNuevo(new CajaCifras, fIdx("TBanioRiesgo", i));
        auto* fila = new QHBoxLayout;
        fila->addWidget(LBmesRiesgo[i]);
        fila->addWidget(TBanioRiesgo[i]);
        g4->addWidget(Label3[i], 1, 1 + i);
        g4->addLayout(fila, 2, 1 + i);
    }
    LnSeries = fNuevo(new QLabel, "LnSeries");
    TBaniosRiesgo = fNuevo(new CajaCifras, "TBaniosRiesgo");
    g4->addWidget(LnSeries, 3, 1);
    g4->addWidget(TBaniosRiesgo, 3, 2);
    frGruposIso = fNuevo(new QGroupBox(tab4), "frGruposIso");
    auto* gg = new QHBoxLayout(frGruposIso);
    LBgruposIso = fNuevo(new QListWidget, "LBgruposIso");
    LcoefRestriccion = fNuevo(new QLabel, "LcoefRestriccion");
    TBcoefRestGruposIso = fNuevo(new QLineEdit, "TBcoefRestGruposIso");
    // A coefficient typed is stored as typed, also when it equals the text shown.
    pSeguirTecleo(TBcoefRestGruposIso);
    gg->addWidget(LBgruposIso);
    gg->addWidget(LcoefRestriccion);
    gg->addWidget(TBcoefRestGruposIso);
    LcoefRestCentrales = fNuevo(new QLabel, "LcoefRestCentrales");
    TBcoefRestCentrales = fNuevo(new QLineEdit, "TBcoefRestCentrales");
    auto* l4 = new QVBoxLayout(tab4);
    l4->addWidget(frPeriodoRiesgo);
    l4->addWidget(frGruposIso);
    auto* fc = new QHBoxLayout;
    fc->addWidget(LcoefRestCentrales);
    fc->addWidget(TBcoefRestCentrales);
    l4->addLayout(fc);
    SSTab1->addTab(tab4, QString());

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(CBaceptar);
    botones->addWidget(CBcancelar);
    auto* capas = new QVBoxLayout(this);
    // A dialog of fixed size (no resize handle under its buttons), wide enough for
    // every tab caption: no scroll arrows on the tab bar.
    capas->setSizeConstraint(QLayout::SetFixedSize);
    SSTab1->setUsesScrollButtons(false);
    capas->addWidget(SSTab1);
    capas->addLayout(botones);

    // Every number box is bound to its field (gui/base/campo_numero.h), with the
    // dialog's own checks after the field's and the digit-only filter of the years and
    // counts; the digits a box takes hold on every path into it.
    for (QLineEdit* e : fCamposNumero()) {
        CajaNumero& caja = pCampoNumero(e, fCampoGeneral(e));
        caja.pControl([this, e](const std::string& t, const std::string& anterior) { return fControlPropio(e, t, anterior); });
        if (fFiltro(e) != FiltroCampo::Decimal)
            caja.pFiltroTecla([this](QLineEdit* c, std::int16_t tecla) { return fTeclaCaja(c, tecla); });
        if (fCifrasCampo(fFiltro(e)) > 0) {
            e->setValidator(new LimiteCifras(fFiltro(e), e));
            // The platform says so also when the program sets a text past them (the
            // years the partition gives): only the planner's edits are answered.
            connect(e, &QLineEdit::inputRejected, this, [this, e] {
                if (const auto* c = dynamic_cast<const CajaCifras*>(e); c && c->fEditando()) pCifrasRechazadas(e);
            });
        }
    }
    // The partition box last changed: the one a refused partition gives the focus to.
    for (int i = 0; i <= 1; ++i)
        connect(TBparticion[i], &QLineEdit::textEdited, this, [this, i] { particionEditada_ = i; });

    connect(CBaceptar, &QPushButton::clicked, this, &frmGeneral::CBaceptar_Click);
    connect(CBcancelar, &QPushButton::clicked, this, &frmGeneral::CBcancelar_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmGeneral::SSTab1_Click);
    connect(LBmesIni, &QComboBox::currentIndexChanged, this, [this](int) { LBmesIni_Click(); });
    connect(LBgruposIso, &QListWidget::currentRowChanged, this, [this](int) { LBgruposIso_Click(); });
    connect(chApoEnCol, &QCheckBox::toggled, this, [this](bool on) { apoUnico = on ? -1 : 0; });
    connect(chbFactorApoSim, &QCheckBox::toggled, this, [this](bool on) { factorApo = on ? -1 : 0; });

    // Load: the K coefficients' start values, the month lists, tab 0.
    TBcoefK[0]->setText("10000");
    TBcoefK[1]->setText("10000");
    TBcoefK[2]->setText("1");
    pLlenarMeses();
    pHabilitarCoefGrupo();
    separador = " ";
    pNombresIdioma();
    SSTab1->setCurrentIndex(0);
}

void frmGeneral::pLlenarMeses() {
    if (gNombresMeses.ultimo() < gPeriodosAnio || gNombresMesesCalendario.ultimo() < gPeriodosAnio) pNombresPeriodos();
    llenando_ = true;
    for (int i = 0; i <= 1; ++i) {
        LBmesRiesgo[i]->clear();
        for (int j = 1; j <= gPeriodosAnio && j <= gNombresMeses.ultimo(); ++j) LBmesRiesgo[i]->addItem(fQ(gNombresMeses[j]));
    }
    LBmesIni->clear();
    for (int j = 1; j <= gPeriodosAnio && j <= gNombresMesesCalendario.ultimo(); ++j)
        LBmesIni->addItem(fQ(gNombresMesesCalendario[j]));
    LBmesIni->setCurrentIndex(gMesInicial - 1);
    mesIniElegido = gMesInicial;
    llenando_ = false;
}

void frmGeneral::pNombresIdioma() {
    setWindowTitle(fT(850) + "  ");
    CBaceptar->setText(fT(3));
    CBcancelar->setText(fT(4));
    SSTab1->setTabText(0, fT(851));
    QString t861 = fT(861);
    int p = t861.indexOf(" (");
    SSTab1->setTabText(1, p >= 0 ? t861.left(p) : t861);
    SSTab1->setTabText(2, fT(870));
    SSTab1->setTabText(3, fT(880));
    SSTab1->setTabText(4, fT(890));
    static const RotuloControl kTabla[] = {
        {"frGeneral", 852},         {"LInf(0)", 853},          {"LInf(1)", 854},          {"LInf(2)", 855},
        {"LInf(3)", 856},           {"LInf(4)", 857},          {"LInf(5)", 858},          {"frArchivosDatos", 861},
        {"Carchivo(0)", 862},       {"Carchivo(1)", 863},      {"Carchivo(2)", 864},      {"Carchivo(3)", 865},
        {"LarchSal(0)", 872},       {"LarchSal(1)", 873},      {"LarchSal(2)", 874},      {"LarchSal(3)", 875},
        {"frCoefK", 866},           {"frArchivosSalida", 871}, {"frSeparador", 881},      {"obSeparador(0)", 882},
        {"LmesIni", 883},           {"frSoloSim", 884},        {"cbOpRiesgo", 885},       {"frGruposIso", 891},
        {"LcoefRestriccion", 892},  {"frPeriodoRiesgo", 893},  {"Label4", 894},           {"Label5", 895},
        {"Label3(0)", 896},         {"Label3(1)", 896},        {"LnSeries", 898},         {"LcoefRestCentrales", 899},
    };
    pRotularControles(this, std::span<const RotuloControl>(kTabla));
    pAnotarRotulada(this);
}

std::int16_t frmGeneral::fAnioInicialDialogo() const { return fEnteroCaja(TBanioIni->text()); }

void frmGeneral::pActivar() {
    llenando_ = true;
    cbOpRiesgo->setChecked(gOpRiesgo == -1);
    rutaArchivo = {};
    apoAvisado_ = false;
    grupoIso = grupoIsoPrevio = 0;
    separador = gSeparador == "\t" ? "\t" : " ";
    obSeparador[separador == "\t" ? 1 : 0]->setChecked(true);
    if (gModo != "Opti") {
        frSoloOpti->hide();
        frSoloSim->show();
        pFISaFormGeneral(*this);
        archApoActivacion = gArchAportaciones;
        chbFactorApoSim->setChecked(gOpFactorApo == -1);
        factorApo = gOpFactorApo == -1 ? -1 : 0;
    } else {
        frSoloOpti->show();
        frSoloSim->hide();
        chApoEnCol->setChecked(gApoArchivoUnico == -1);
        apoUnico = gApoArchivoUnico == -1 ? -1 : 0;
        archApoActivacion = gApoArchivoUnico == -1 ? gArchAportaciones : std::string();
        pOPTaFormGeneral(*this);
    }
    llenando_ = false;
    pAjustarModoGeneral();
    if (fDebeRotular(this)) pNombresIdioma();
    // The month lists follow the case's first month as it stands now.
    pLlenarMeses();
    if (gOpRiesgo != 0 && gModo != "Opti") pRiesgoAForm();
    mesIniActivacion = gMesInicial;
    numAnios = gNumAnios;
    aniosActivacion_ = TBnAnios->text();
    particionEditada_ = 1;
    pAnotarAnteriores();
    SSTab1_Click(SSTab1->currentIndex());
}

std::vector<QLineEdit*> frmGeneral::fCamposEnteros() const {
    return {TBanioIni,     TBnAnios,            TBanioRiesgo[0], TBanioRiesgo[1],
            TBaniosRiesgo, TBcoefRestCentrales, TBparticion[0],  TBparticion[1]};
}

std::vector<QLineEdit*> frmGeneral::fCamposNumero() const {
    return {TBanioIni,           TBnAnios,            TBanioRiesgo[0], TBanioRiesgo[1], TBaniosRiesgo, TBcoefRestCentrales,
            TBcoefRestGruposIso, TBcoefK[0], TBcoefK[1], TBcoefK[2], TBparticion[0],  TBparticion[1]};
}

FiltroCampo frmGeneral::fFiltro(const QLineEdit* campo) const {
    if (campo == TBanioIni || campo == TBanioRiesgo[0] || campo == TBanioRiesgo[1]) return FiltroCampo::Anio;
    if (campo == TBnAnios || campo == TBaniosRiesgo) return FiltroCampo::Anios;
    return FiltroCampo::Decimal;
}

void frmGeneral::pAnotarAnteriores() {
    for (QLineEdit* e : fCamposNumero())
        if (CajaNumero* caja = CajaNumero::fDe(e)) caja->pDado();
}

CampoNumero frmGeneral::fCampoGeneral(const QLineEdit* campo) const {
    // The years, counts and the partition keep 16-bit whole numbers; the plants'
    // coefficient too, but its range message comes before the fraction's refusal (its
    // own check, as a negative coefficient's); the others are decimal.
    // The years, counts and the partition keep no negative number, but one is answered
    // by their own checks (on leaving, or on "Aceptar"), which say why.
    const auto enteros = fCamposEnteros();
    if (campo != TBcoefRestCentrales && std::find(enteros.begin(), enteros.end(), campo) != enteros.end())
        return fCampoEntero16(-32768);
    // The K coefficients take digits and "." only: no sign.
    if (campo == TBcoefK[0] || campo == TBcoefK[1] || campo == TBcoefK[2]) return fCampoDecimal();
    return fCampoDecimal(-1, true);
}

void frmGeneral::pMostrarCoefGrupo(double valor) {
    coefGrupo_.pCargar(valor, fFormaFija(valor, 2));
    TBcoefRestGruposIso->setText(fQ(coefGrupo_.texto));
    pFijarTecleada(TBcoefRestGruposIso, false);
}

double frmGeneral::fCoefGrupoEnCaja() const {
    // The risk file keeps the coefficient as typed ("0,125" is 0.125, not its "0.13"),
    // and the one it was shown with while the box shows its text again.
    CajaTexto caja = coefGrupo_;
    caja.texto = fS(TBcoefRestGruposIso->text());
    caja.tecleada = fTecleada(TBcoefRestGruposIso);
    return caja.fValor();
}

void frmGeneral::pHabilitarCoefGrupo() {
    const bool elegido = grupoIso > 0 && grupoIso <= static_cast<int>(coefGrupos.size());
    if (!elegido) TBcoefRestGruposIso->clear();
    TBcoefRestGruposIso->setEnabled(elegido);
    LcoefRestriccion->setEnabled(elegido);
}

int frmGeneral::pMostrar() {
    pActivar();
    return exec();
}

void frmGeneral::pAjustarModoGeneral() {
    SSTab1->setTabVisible(4, gOpRiesgo != 0);
    const bool opti = gModo == "Opti";
    frPeriodos->setVisible(opti);
    frCoefK->setVisible(opti);
    for (QWidget* w : {static_cast<QWidget*>(TBarchSal[0]), static_cast<QWidget*>(TBarchSal[1]),
                       static_cast<QWidget*>(TBnAnios), static_cast<QWidget*>(LInf[3])})
        w->setEnabled(!opti);
    for (int i = 0; i <= 3; ++i) {
        Carchivo[i]->setEnabled(!opti);
        Carchivo[i]->setVisible(!opti || (i != 1 && i != 2));
    }
    if (opti) return;
    if (gOpRiesgo == -1) {
        if (fGruposIsoNoCoinciden())
            fMensaje(fTexto(1486), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        llenando_ = true;
        LBgruposIso->clear();
        coefGrupos.clear();
        // The groups as "Aceptar" builds them, each with the coefficient the risk
        // data give its number; nothing of the case changes until then.
        for (std::int16_t g : fGruposIsoListados()) {
            LBgruposIso->addItem(fQ(fTextoEntero(g)));
            coefGrupos.push_back(fCoefGrupoIso(g));
        }
        LBgruposIso->setCurrentRow(-1);
        grupoIso = grupoIsoPrevio = 0;
        pHabilitarCoefGrupo();
        llenando_ = false;
    }
}

void frmGeneral::pRiesgoAForm() {
    const std::int16_t P = gPeriodosAnio;
    if (gNumSeriesRiesgo > 0) TBaniosRiesgo->setText(fQ(fTextoEntero(gNumSeriesRiesgo)));
    if (gAnioIniRiesgo > 0) TBanioRiesgo[0]->setText(fQ(fTextoEntero(gAnioIniRiesgo)));
    if (gAnioFinRiesgo > 0) TBanioRiesgo[1]->setText(fQ(fTextoEntero(gAnioFinRiesgo)));
    if (gMesIniRiesgo > 0) LBmesRiesgo[0]->setCurrentIndex(fPosicionMesRiesgo(gMesIniRiesgo, gMesInicial, P));
    if (gMesFinRiesgo > 0) LBmesRiesgo[1]->setCurrentIndex(fPosicionMesRiesgo(gMesFinRiesgo, gMesInicial, P));
    TBcoefRestCentrales->setText(fQ(fFormaFija(gCoefRestCentrales, 2)));
}

// ---------------------------------------------------------------- transfer

void pFISaFormGeneral(frmGeneral& f) {
    f.TBtitulo[0]->setText(fQ(gTituloCaso));
    f.TBtitulo[1]->setText(fQ(gSubtituloCaso));
    // A long title shows its start.
    for (int i = 0; i <= 1; ++i) f.TBtitulo[i]->setCursorPosition(0);
    if (gNumAnios > 0) f.TBnAnios->setText(fQ(fTextoEntero(gNumAnios)));
    if (gAnioInicial > 0) f.TBanioIni->setText(fQ(fTextoEntero(gAnioInicial)));
    const std::string* archivos[4] = {&gArchAportaciones, &gArchEvaporacion, &gArchFisico, &gArchCostos};
    for (int i = 0; i <= 3; ++i) {
        f.rutaArchivo[static_cast<std::size_t>(i)] = *archivos[i];
        f.Larchivo[i]->setText(fQ(pNombreDeRuta(*archivos[i])));
    }
    f.TBarchSal[0]->setText(fQ(fNombreArchivoSalida(gArchSalRes)));
    f.TBarchSal[1]->setText(fQ(fNombreArchivoSalida(gArchSalAnu)));
}

void pFormAFISGeneral(frmGeneral& f) {
    gTituloCaso = fS(f.TBtitulo[0]->text());
    gSubtituloCaso = fS(f.TBtitulo[1]->text());
    gNumAnios = fEnteroCaja(f.TBnAnios->text());
    gAnioInicial = fEnteroCaja(f.TBanioIni->text());
    // A label keeps the whole path of its file: a file outside the case folder keeps
    // its folder.
    auto ruta = [&f](int i) {
        const std::string& r = f.rutaArchivo[static_cast<std::size_t>(i)];
        return r.empty() ? gCarpetaCaso + fS(f.Larchivo[i]->text()) : r;
    };
    if (!f.Larchivo[0]->text().isEmpty()) gArchAportaciones = ruta(0);
    if (!f.Larchivo[1]->text().isEmpty()) gArchEvaporacion = ruta(1);
    if (!f.Larchivo[3]->text().isEmpty()) gArchCostos = ruta(3);
    if (gArchFisico.empty() && !f.Larchivo[2]->text().isEmpty()) gArchFisico = ruta(2);
    if (!f.TBarchSal[0]->text().isEmpty()) gArchSalRes = gCarpetaCaso + fS(f.TBarchSal[0]->text());
    if (!f.TBarchSal[1]->text().isEmpty()) gArchSalAnu = gCarpetaCaso + fS(f.TBarchSal[1]->text());
    if (gOpRiesgo == 0) return;
    const std::int16_t P = gPeriodosAnio;
    // The month lists are in the order of the case's first month when the dialog
    // was shown.
    const int posMesIni = f.mesIniActivacion - 1;
    gMesIniRiesgo = fMesDePosicion(f.LBmesRiesgo[0]->currentIndex(), posMesIni, P);
    gMesFinRiesgo = fMesDePosicion(f.LBmesRiesgo[1]->currentIndex(), posMesIni, P);
    gAnioIniRiesgo = fEnteroCaja(f.TBanioRiesgo[0]->text());
    gAnioFinRiesgo = fEnteroCaja(f.TBanioRiesgo[1]->text());
    if (!fPeriodoRiesgoCorrecto(gAnioIniRiesgo, gMesIniRiesgo, gAnioFinRiesgo, gMesFinRiesgo))
        fMensaje(fTexto(1596), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    gNumSeriesRiesgo = fEnteroCaja(f.TBaniosRiesgo->text());
    gNumGruposIsoRiesgo = static_cast<std::int16_t>(f.LBgruposIso->count());
    gGruposIso.redim(gNumGruposIsoRiesgo);
    for (int i = 0; i < f.LBgruposIso->count(); ++i)
        gGruposIso[i + 1] = fEnteroCaja(f.LBgruposIso->item(i)->text());
    // A whole number: the dialog refuses a fraction before it gets here.
    gCoefRestCentrales = fEnteroCaja(f.TBcoefRestCentrales->text());
}

void pOPTaFormGeneral(frmGeneral& f) {
    f.TBtitulo[0]->setText(fQ(gTituloCaso));
    f.TBtitulo[1]->setText(fQ(gSubtituloCaso));
    // A long title shows its start.
    for (int i = 0; i <= 1; ++i) f.TBtitulo[i]->setCursorPosition(0);
    if (gNumAnios > 0) f.TBnAnios->setText(fQ(fTextoEntero(gNumAnios)));
    if (gAnioInicial > 0) f.TBanioIni->setText(fQ(fTextoEntero(gAnioInicial)));
    std::string t;
    if (fTextoParticionAnios(gParticionOpti[0], t)) f.TBparticion[0]->setText(fQ(t));
    if (fTextoParticionPeriodos(gParticionOpti[1], t)) f.TBparticion[1]->setText(fQ(t));
    f.Larchivo[0]->setText(fT(900));
    f.Larchivo[3]->setText(fT(901));
    f.TBarchSal[0]->setText(fQ(pNombreDeRuta(gArchSalRes)));
    f.TBarchSal[1]->setText(fQ(pNombreDeRuta(gArchSalAnu)));
    for (int i = 0; i <= 2; ++i) f.TBcoefK[i]->setText(fQ(fFormaGeneral(gCoefK[i])));
}

void pFormAoptGeneral(frmGeneral& f) {
    gTituloCaso = fS(f.TBtitulo[0]->text());
    gSubtituloCaso = fS(f.TBtitulo[1]->text());
    gNumAnios = fEnteroCaja(f.TBnAnios->text());
    gAnioInicial = fEnteroCaja(f.TBanioIni->text());
    gParticionOpti[0] = fEnteroCaja(f.TBparticion[0]->text());
    gParticionOpti[1] = fEnteroCaja(f.TBparticion[1]->text());
    for (int i = 0; i <= 2; ++i) gCoefK[i] = fValorCampoNumero(f.TBcoefK[i]);
}

// ---------------------------------------------------------------- events

void frmGeneral::SSTab1_Click(int tab) {
    if (tab == 1) {
        if (gModo == "Opti" && apoUnico == 0 && gApoArchivoUnico == 0) {
            Carchivo[0]->setEnabled(false);
            Larchivo[0]->setText(fT(900));
        } else {
            // The file chosen in this visit, or the case's.
            const std::string& r = !rutaArchivo[0].empty() ? rutaArchivo[0] : gArchAportaciones;
            Larchivo[0]->setText(fQ(fEtiquetaArchivo(r, gCarpetaCaso)));
            Carchivo[0]->setEnabled(true);
        }
    } else if (tab == 3) {
        frOpcionesGC->setVisible(gTipoEsquema == "rho" || gTipoEsquema == "rhs");
        frSoloSim->setVisible(gModo != "Opti");
    }
}

void frmGeneral::Carchivo_Click(int i) {
    PedidoArchivo pedido;
    pedido.titulo = kTitulosArchivo[i];
    pedido.filtro = kFiltrosArchivo[i];
    pedido.carpetaInicial = gCarpetaCaso;
    std::optional<std::string> elegido =
        i == 2 ? fInteraccion().fElegirArchivoGuardar(pedido) : fInteraccion().fElegirArchivoAbrir(pedido);
    if (!elegido || elegido->empty()) return;
    rutaArchivo[static_cast<std::size_t>(i)] = *elegido;
    Larchivo[i]->setText(fQ(fEtiquetaArchivo(*elegido, gCarpetaCaso)));
    if (i < 3) Carchivo[i + 1]->setFocus();
    if (i == 0) pRevisarArchAportaciones(*elegido);
    if (i == 1) fRevisarArchEvaporacion(*elegido);
}

bool frmGeneral::fRevisarArchEvaporacion(const std::string& ruta) {
    // Every reservoir's evaporation column is one of its series (its message shown).
    // A file that is not there is left to the run, which goes without it.
    if (!fExisteArchivo(ruta)) return true;
    return fSondearEvaporacion(ruta, fHorizonte()) != kSondaRechazada;
}

HorizonteCaso frmGeneral::fHorizonte() const {
    HorizonteCaso h;
    h.anioInicial = fAnioInicialDialogo();
    h.mesInicial = mesIniElegido;
    if (gModo == "Opti") {
        // The years the partition gives, while its values are ones "Aceptar" takes.
        const long juntos = fEnteroCaja(TBparticion[0]->text());
        const long periodos = fEnteroCaja(TBparticion[1]->text());
        if (fParticionValida(juntos, periodos))
            h.anios = static_cast<std::int16_t>(juntos * periodos);
    } else {
        h.anios = std::max<std::int16_t>(fEnteroCaja(TBnAnios->text()), 0);
    }
    return h;
}

std::string frmGeneral::fArchApoAGuardar() const {
    // In both modes the file the label shows is the one "Aceptar" measures and
    // stores: the file chosen in this visit (whether its choice took it or refused
    // it), else the case's. An optimisation case names a common inflow file only with
    // the single-file option.
    if (gModo == "Opti" && apoUnico != -1) return std::string();
    return !rutaArchivo[0].empty() ? rutaArchivo[0] : gArchAportaciones;
}

void frmGeneral::pRevisarArchAportaciones(const std::string& ruta) {
    const RevisionApo r = fRevisarApoHorizonte(ruta, fHorizonte(), gModo == "Opti");
    if (r.veredicto != VeredictoApo::Cubre) {
        // The label keeps the file refused: "Aceptar" measures it again against the
        // horizon it will store, and stores it only when it holds that horizon.
        if (const std::string m = fMensajeRevisionApo(r, ruta); !m.empty())
            fMensaje(m, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        apoAvisado_ = false;
        return;
    }
    pAvisarNuevoApo(ruta);
}

void frmGeneral::pAvisarNuevoApo(const std::string& ruta) {
    apoAvisado_ = true;
    if (!gArchAportaciones.empty() && gArchAportaciones == ruta) return;
    fMensaje(fTexto(1443) + "\r" + fTexto(1444) + "\r" + fTexto(1445), Botones::Aceptar, Icono::Exclamacion,
             fTexto(1351));
}

void frmGeneral::LBmesIni_Click() {
    if (llenando_ || LBmesIni->currentIndex() < 0) return;
    mesIniElegido = static_cast<std::int16_t>(LBmesIni->currentIndex() + 1);
    if (mesIniElegido != gMesInicial)
        fMensaje(kMensajeMesInicial, Botones::Aceptar, Icono::Informacion, fTexto(1351));
}

void frmGeneral::LBgruposIso_Click() {
    if (llenando_) return;
    if (grupoIsoPrevio > 0 && grupoIsoPrevio <= static_cast<int>(coefGrupos.size()))
        coefGrupos[static_cast<std::size_t>(grupoIsoPrevio - 1)] = fCoefGrupoEnCaja();
    grupoIso = LBgruposIso->currentRow() + 1;
    if (grupoIso > 0 && grupoIso <= static_cast<int>(coefGrupos.size()))
        pMostrarCoefGrupo(coefGrupos[static_cast<std::size_t>(grupoIso - 1)]);
    grupoIsoPrevio = grupoIso;
    pHabilitarCoefGrupo();
    if (CajaNumero* caja = CajaNumero::fDe(TBcoefRestGruposIso)) caja->pDado();
}

void frmGeneral::obSeparador_Click(int i) { separador = i == 1 ? "\t" : " "; }

void frmGeneral::pParticionTomada(QLineEdit* campo, const std::string& texto) {
    // The box being checked shows `texto` once its check is over; the other box holds
    // the value it took.
    if (llenando_) return;
    const std::string juntos = campo == TBparticion[0] ? texto : fS(TBparticion[0]->text());
    const std::string periodos = campo == TBparticion[1] ? texto : fS(TBparticion[1]->text());
    TBnAnios->setText(fQ(fTextoProductoParticion(juntos, periodos)));
}

bool frmGeneral::pRevisarAlSalir(QLineEdit* campo) {
    CajaNumero* caja = CajaNumero::fDe(campo);
    if (!caja) return true;
    caja->pPendiente();
    return caja->fRevisar();
}

ControlCampo frmGeneral::fControlPropio(QLineEdit* campo, const std::string& t, const std::string& anterior) {
    // `t` is the text its field took, in the read form.
    const double v = campo == TBcoefRestGruposIso ? fCoefGrupoEnCaja() : fNumeroTecleado(t).value_or(0.0);
    const ControlCampo noCabe{MensajeCampo{kMensajeNumero}, anterior};
    const auto enteros = fCamposEnteros();
    const bool entero = campo != TBcoefRestCentrales && std::find(enteros.begin(), enteros.end(), campo) != enteros.end();
    // A box the planner types into keeps its digits (the product of the partition in
    // the disabled years box is not typed).
    if (entero && campo->isEnabled() && !fCabeEnCampo(fFiltro(campo), t)) return noCabe;
    ControlCampo c;
    // "1.0" and "1,0" are 1.
    if (entero && t.find('.') != std::string::npos) c.texto = fTextoEntero(static_cast<long>(v));
    if (campo == TBparticion[0] || campo == TBparticion[1]) {
        // A minus gets the partition's own reason: whole numbers of 1 or more.
        if (v < 0 || t.find('-') != std::string::npos) return ControlCampo{MensajeCampo{kMensajeParticion}, anterior};
        // The years show the partition once its value is taken.
        pParticionTomada(campo, c.texto ? *c.texto : t);
        return c;
    }
    if (campo == TBanioRiesgo[0] || campo == TBanioRiesgo[1]) {
        if (QString::fromStdString(t).trimmed().isEmpty() || (v >= 1900 && v <= 2200)) return c;
        // Emptied; the focus goes on.
        return {MensajeCampo{1483}, std::string(), false};
    }
    if (campo == TBaniosRiesgo) {
        if (v >= 0 && v <= 200) return c;
        return {MensajeCampo{1484}, std::string()};
    }
    if (campo == TBcoefRestCentrales || campo == TBcoefRestGruposIso) {
        const bool bien = v >= 0 && v <= 1;
        // A fraction the plants' coefficient cannot hold is refused, never rounded.
        if (bien && campo == TBcoefRestCentrales && !fEnteroDeCampo(t)) return {MensajeCampo{kMensajeEntero}, anterior};
        if (!bien) c.mensaje = MensajeCampo{1485};
        // The box then shows its value (zero when refused) with two decimals.
        if (campo == TBcoefRestGruposIso) {
            pMostrarCoefGrupo(bien ? v : 0.0);
            c.texto.reset();
        } else {
            c.texto = fFormaFija(bien ? v : 0.0, 2);
        }
    }
    return c;
}

std::int16_t frmGeneral::fTeclaCaja(QLineEdit* campo, std::int16_t tecla) {
    // The years and counts take digits alone, as `fTeclaCampoGeneral` says (an empty
    // year box only 1 or 2, four digits; backspace takes the last one).
    const FiltroCampo filtro = fFiltro(campo);
    std::string texto = fS(campo->text());
    // Where the key goes: over a selection it replaces it, and the filter sees the
    // text without it.
    QString resto = campo->text();
    int donde = campo->cursorPosition();
    if (tecla != kTeclaRetroceso && campo->hasSelectedText()) {
        donde = campo->selectionStart();
        resto.remove(donde, campo->selectedText().size());
        texto = fS(resto);
    }
    // A key that would take the box past its digits, wherever it is typed (in front of
    // a separator too), is dropped here, without a word, as the documented filter
    // drops it: the digit limit of the box refuses with the number message only what
    // no key typed brings (a paste, a drop).
    const auto cabe = [&](std::int16_t k) {
        return fCabeEnCampo(filtro, fS(QString(resto).insert(donde, QChar(k)))) ? k : std::int16_t{0};
    };
    if (fTeclaNumero(tecla) != tecla)
        // A decimal comma goes in as the point (a second one too: the field refuses it
        // when the box is left).
        return fTeclaCampoGeneral(filtro, texto, '.') ? cabe('.') : std::int16_t{0};
    const bool pasa = fTeclaCampoGeneral(filtro, texto, tecla);
    if (!pasa && tecla == kTeclaRetroceso) campo->setText(fQ(texto));
    if (!pasa) return 0;
    return tecla == kTeclaRetroceso ? tecla : cabe(tecla);
}

void frmGeneral::pCifrasRechazadas(QLineEdit* campo) {
    // The box kept its text; the message once the platform's edit is over (at once in
    // a window not shown), then the focus in the box, as a box refused on leaving gets
    // it.
    const auto decir = [campo] {
        pMostrarMensajeCampo(MensajeCampo{kMensajeNumero});
        pVolverACaja(campo);
    };
    if (!isVisible()) {
        decir();
        return;
    }
    QTimer::singleShot(0, campo, decir);
}

void frmGeneral::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        // Esc unloads the dialog: nothing is written back and the next showing
        // starts afresh.
        gDescargarGeneral = true;
        reject();
        if (gFrmOrugc && gFrmOrugc->fWidget()) gFrmOrugc->fWidget()->setFocus();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---------------------------------------------------------------- checks and "Aceptar"

void frmGeneral::pValidarDefiniciones(std::int16_t& ok) {
    ok = 0;
    const std::int16_t anio = fAnioInicialDialogo();
    if (anio < 1900 || anio > 2200) {
        fMensaje(fTexto(1480), Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1353));
        TBanioIni->clear();
        return;
    }
    if (gModo == "Opti" && !fParticionAdmitida()) return;
    const std::int16_t anios = fEnteroCaja(TBnAnios->text());
    if (anios < 1) {
        fMensaje(fTexto(1481), Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1353));
        TBnAnios->setText("1");
        return;
    }
    if (gOpRiesgo != 0) {
        if (fEnteroCaja(TBaniosRiesgo->text()) < 1) {
            fMensaje(fTexto(1482), Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1353));
            TBaniosRiesgo->setText("1");
            TBaniosRiesgo->setFocus();
            return;
        }
        const std::int16_t a0 = fEnteroCaja(TBanioRiesgo[0]->text());
        const std::int16_t a1 = fEnteroCaja(TBanioRiesgo[1]->text());
        if (a0 > a1 || (a0 == a1 && LBmesRiesgo[1]->currentIndex() < LBmesRiesgo[0]->currentIndex())) {
            fMensaje(fTexto(1596), Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1353));
            TBanioRiesgo[1]->setFocus();
            return;
        }
        if (a1 < 1) {
            fMensaje(kMensajeAnioFinRiesgo, Botones::AceptarCancelar, Icono::Exclamacion, fTexto(1353));
            TBanioRiesgo[1]->setFocus();
            return;
        }
    }
    // The evaporation file of the dialog (chosen in this visit, or the case's), as the
    // run probes it.
    const std::string evaporacion = !rutaArchivo[1].empty() ? rutaArchivo[1] : gArchEvaporacion;
    if (gModo == "Sim" && !fRevisarArchEvaporacion(evaporacion)) return;
    // The inflow file the dialog will store (chosen in this visit, or the case's).
    const std::string archivo = fArchApoAGuardar();
    if (archivo.empty() || gModo != "Sim") {
        ok = -1;
        return;
    }
    {
        // The dates of the file the dialog will store, from the first month it will
        // store, probed as on its choice (whether it covers the years is judged by
        // those dates below): the dates a probe noted before may be another file's, or
        // be counted from another first month.
        const RevisionApo r = fRevisarApoHorizonte(archivo, fHorizonte(), false);
        if (r.veredicto == VeredictoApo::Rechazado) return;  // its message was shown
        if (r.veredicto == VeredictoApo::SinFormato) {
            fMensaje(fMensajeRevisionApo(r, archivo), Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            return;
        }
    }
    const double P = gPeriodosAnio;
    const double inicio = mesIniElegido / P + anio;
    const double fin = inicio + anios;
    if (gMesIniArchApo / P + gAnioIniArchApo > inicio) {
        fMensaje("El archivo de aportaciones no tiene los datos del año y mes iniciales\r" + archivo,
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return;
    }
    if (gMesIniArchApo / P + gAnioFinArchApo < fin) {
        fMensaje(
            "El archivo de aportaciones no tiene un período de datos tan largo como el que pretente modelar.\r"
            " Corrija éste problema.\r" +
                archivo,
            Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
        return;
    }
    ok = -1;
}

bool frmGeneral::fParticionAdmitida() {
    // The years the partition gives, in the range the case file keeps them, and over
    // the common inflow file the dialog will store, which the opening reads whole: a
    // case is not stored with a horizon its opening refuses. A partition refused
    // leaves the years the case has in their box.
    const HorizonteCaso h = fHorizonte();
    bool admitida = true;
    if (h.anios < 1) {
        fMensaje(fTexto(kMensajeParticion), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
        admitida = false;
    } else if (const std::string apo = fArchApoAGuardar(); !apo.empty()) {
        // A file chosen in this visit is measured whatever it is; the case's own, when
        // it is on disk (a missing one is left to the run, which names it).
        const std::string leida = fRutaLeida(apo, gCarpetaCaso, ReglaNombre::ComoEscrito);
        if (!rutaArchivo[0].empty() || fExisteArchivo(leida)) {
            const RevisionApo r = fRevisarApoHorizonte(leida, h, true);
            // The check's own message says which periods the file lacks.
            const std::string m = r.mensaje.empty() ? fMensajeRevisionApo(r, leida) : r.mensaje;
            if (!m.empty()) fMensaje(m, Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
            admitida = r.veredicto == VeredictoApo::Cubre;
        }
    }
    if (!admitida) {
        TBnAnios->setText(aniosActivacion_);
        // The focus in the box refused: one below 1, else the one last changed.
        const long juntos = fEnteroCaja(TBparticion[0]->text());
        const long periodos = fEnteroCaja(TBparticion[1]->text());
        const int caja = juntos < 1 ? 0 : periodos < 1 ? 1 : particionEditada_;
        pVolverACaja(TBparticion[caja]);
    }
    return admitida;
}

void frmGeneral::CBaceptar_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    // Every number box once more: a check still due, then the field's check of a text
    // the dialog did not give it (a paste, a drop, a rewrite), refused as on leaving.
    for (QLineEdit* e : fCamposNumero())
        if (!fRevisarCampoNumero(e)) return;
    std::int16_t ok = 0;
    pValidarDefiniciones(ok);
    if (ok == 0) return;
    // The windows beside the scheme hear the definitions stored (the first month
    // renames the periods): their numbers being typed end first, on the periods they
    // were typed under.
    const CambioCaso cambio;
    // A file refused at its choice that "Aceptar" takes gets the notice its choice
    // would have given.
    if (!rutaArchivo[0].empty() && !apoAvisado_ && fArchApoAGuardar() == rutaArchivo[0])
        pAvisarNuevoApo(rutaArchivo[0]);
    const std::int16_t antes = gOpRiesgo;
    if (fCambiarOpcionRiesgo(cbOpRiesgo->isChecked()) == 0) cbOpRiesgo->setChecked(false);
    if (antes == 0) {
        if (gOpRiesgo != 0) {
            if (gFrmMain) {
                const int entradas[4] = {8, 9, 11, 12};
                for (int k = 0; k < 4; ++k)
                    gFrmMain->fItemGraficar(entradas[k])->setEnabled(gFrmOrugc && gFrmOrugc->fRiesgoExiste(k + 1));
            }
        }
        if (gOpRiesgo == 0 && gFrmMain) {
            for (int e : {8, 9, 11, 12}) gFrmMain->fItemGraficar(e)->setEnabled(false);
        }
        // Only the risk fields are filled from the case: the user's other edits stay.
        pAjustarModoGeneral();
        if (gOpRiesgo != 0 && gModo != "Opti") pRiesgoAForm();
    }
    gApoArchivoUnico = chApoEnCol->isChecked() ? -1 : 0;
    gOpFactorApo = chbFactorApoSim->isChecked() ? -1 : 0;
    if (grupoIso > 0 && grupoIso <= static_cast<int>(coefGrupos.size()))
        coefGrupos[static_cast<std::size_t>(grupoIso - 1)] = fCoefGrupoEnCaja();
    if (gOpRiesgo != 0 && gModo != "Opti") {
        // The groups of the elements and the physical data file's count; the risk
        // data take the dialog's list and its coefficients.
        pArmarGruposIso();
        gCoefRestGruposIso.redim(static_cast<long>(coefGrupos.size()));
        for (std::size_t i = 0; i < coefGrupos.size(); ++i) gCoefRestGruposIso[static_cast<long>(i) + 1] = coefGrupos[i];
    }
    gSeparador = separador;
    if (gModo != "Opti") {
        pFormAFISGeneral(*this);
        if (gOpRiesgo != 0 && gFrmOrugc) gFrmOrugc->pHabilitarRiesgo();
        gOpFactorApo = factorApo;
    } else {
        pFormAoptGeneral(*this);
        gApoArchivoUnico = apoUnico;
        // The common file measured above.
        if (apoUnico == -1 && !rutaArchivo[0].empty()) gArchAportaciones = rutaArchivo[0];
    }
    gExito = 1;
    hide();
    accept();
    gModificado = -1;
    if (!gArchAportaciones.empty() && gArchAportaciones != archApoActivacion) {
        pLeerNombresSeries();
        if (gNumSeriesApo == 0) pLeerNombresSeries();
    } else {
        gArchAportaciones = archApoActivacion;
    }
    pCambiarMesInicial(mesIniElegido, gArchEcuaPrecio);
}

void frmGeneral::CBcancelar_Click() {
    gExito = 0;
    hide();
    reject();
}

// ---------------------------------------------------------------- the program's dialog

frmGeneral& fFrmGeneral() {
    if (!gFrmGeneral || gDescargarGeneral) {
        delete gFrmGeneral.data();
        gDescargarGeneral = false;
        gFrmGeneral = new frmGeneral(gFrmMain);
    }
    return *gFrmGeneral;
}

void pMostrarGeneral() { fFrmGeneral().pMostrar(); }

}  // namespace velk
