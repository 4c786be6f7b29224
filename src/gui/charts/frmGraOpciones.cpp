/*
 * Runs the modeless chart options dialog: a single instance, built on first use, with five tab
 * pages, a hidden label that holds the chosen series and a colour sample. Loading and activation
 * are sequences of numbered steps, and each step reaches all five pages in tab order before the
 * next begins. Chart changes arrive through a subscription as a bit mask and are passed on to the
 * pages. Closing only hides the dialog, so its pages and current tab last until it is unloaded or
 * its parent is destroyed.
 */
#include "gui/charts/frmGraOpciones.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/base/ventana_principal.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/tabla_valores.h"
#include "core/charts/panel_grafico.h"
#include "gui/app/frmMain.h"
#include "gui/base/campo_numero.h"
#include "gui/base/pantalla.h"
#include "gui/charts/gra_opciones_ejes.h"
#include "gui/charts/gra_opciones_grafico.h"
#include "gui/charts/gra_opciones_orden.h"
#include "gui/charts/gra_opciones_series.h"
#include "gui/charts/gra_opciones_textos.h"
#include "gui/charts/gra_opciones_pagina.h"
#include "gui/charts/pasos_grafico.h"

namespace velk {

namespace {

// Design measures are in twips and are divided by this before they reach Qt, which takes pixels.
constexpr int kTw = kTwipsPorPixel;
constexpr int kAnchoDialogo = 5055;
constexpr int kAltoDialogo = 5595;
// The pages receive `pCargar(1)` to `pCargar(23)`, and `pActivar(1)` to `pActivar(9)` on
// activation; a page step numbered beyond these would not run.
constexpr int kPasosCarga = 23;
constexpr int kPasosActivacion = 9;

// The `QPointer` becomes null by itself when the dialog is destroyed, whether by
// `pDescargarGraOpciones` or with its parent window, so the next request builds a new one.
QPointer<frmGraOpciones>& fInstancia() {
    static QPointer<frmGraOpciones> v;
    return v;
}

const RotuloControl kRotulosSeries[] = {
    {"fraLinea(0)", 1094}, {"fraLinea(1)", 1093}, {"fraLinea(2)", 1061},
    {"lLin1(1)", 1042},    {"lLin2(1)", 1042},    {"lLin1(2)", 1043},
    {"chbSeries(0)", 1095}, {"chbSeries(1)", 1096}, {"chbSeries(2)", 1097},
    {"chbSeries(3)", 1098}, {"chbRelleno", 1099},  {"lLin1(0)", 1083},
    {"lLin2(0)", 1083},    {"lLin2(2)", 1084},    {"obNinguna", 1057},
    {"obLinPer1", 1058},   {"obNinguno", 1059},   {"obMarPer2", 1068},
    {"lSerie", 3191},
};
// A control may appear twice, once for its caption and once for its tool tip: `lEscala(2)` takes
// text 1053 as caption and 3193 as tip.
const RotuloControl kRotulosEjes[] = {
    {"lEscala(0)", 1051},  {"lEscala(1)", 1052},  {"lEscala(2)", 1053},  {"lEscala(3)", 1054},
    {"fraLinea(4)", 1041}, {"lLin1(4)", 1042},    {"lLin1(5)", 1042},    {"lLin1(8)", 1042},
    {"lLin1(3)", 1043},    {"lLin1(6)", 1043},    {"lLin1(7)", 1043},    {"lEje", 1044},
    {"frEscalaX", 1045},   {"fraLinea(5)", 1048}, {"chbEscala(0)", 1049}, {"chbEscala(1)", 1050},
    {"chbEscala(2)", 1047}, {"chbEscala(3)", 1160}, {"chbEscala(5)", 1150}, {"fraLinea(8)", 1055},
    {"fraLinea(9)", 1056}, {"obEscala(0)", 1151}, {"obEscala(1)", 1152}, {"obEscala(2)", 1153},
    {"obEscala(3)", 1154}, {"obEscala(4)", 1155}, {"obEscala(5)", 1156}, {"obEscala(6)", 1157},
    {"obEscala(7)", 1158}, {"chbEscala(4)", 3192}, {"lScale", 1072},
    {"lEscala(2)", 3193, Rotulo::Ayuda}, {"tbEscala(2)", 3193, Rotulo::Ayuda},
    {"lEscala(3)", 3194, Rotulo::Ayuda}, {"tbEscala(3)", 3194, Rotulo::Ayuda},
};
const RotuloControl kRotulosGrafico[] = {
    {"fraLinea(3)", 1061},   {"chbAnual", 1062},     {"fraColorFondo", 1063}, {"fraLeyenda", 1064},
    {"chbGrafico(0)", 1065}, {"chbGrafico(1)", 1076}, {"chbGrafico(2)", 1077}, {"chbGrafico(3)", 1066},
    {"lUbiLey", 1067},       {"fraOpVarios", 1075},  {"lGrafico", 940},       {"frDecimalesGrilla", 1070},
    {"frPlot", 3189},        {"Label1", 3190},       {"frAlto", 3187},        {"Label2", 3188},
};
const RotuloControl kRotulosTextos[] = {
    {"lTexto", 1081},         {"fraLinea(10)", 1082},   {"cbtFuente", 1083},   {"lTamFuente", 1084},
    {"fraTexLoc", 1085},      {"fraLinea(7)", 1086},    {"lAlineacion", 1087}, {"obOrientacion(0)", 1088},
    {"obOrientacion(1)", 1089}, {"lOtientacion", 1090},   {"cbTitulo", 3195},
};
const RotuloControl kRotulosOrden[] = {
    {"fraOrdenar", 1032},  {"Ldisponibles", 1033}, {"Lseleccionados", 1034}, {"frSuma", 1035},
    {"cbElegir(0)", 1007}, {"cbElegir(1)", 1008},  {"cbElegir(2)", 1009},    {"cbElegir(3)", 1010},
    {"cbElegir(4)", 1038}, {"cbElegir(5)", 1037},  {"cbElegir(6)", 1036},    {"cbElegir(7)", 1026},
    {"cbElegir(8)", 1039}, {"LtipoEle", 756},
};

// The entries are " 1" to " 7"; the leading space is part of the text, so a comparison must count
// it.
QStringList fNumerosUnoASiete() {
    QStringList l;
    for (int i = 1; i <= 7; ++i) l << QStringLiteral(" %1").arg(i);
    return l;
}

}  // namespace

// Gives the entries of a combo box by its object name. `pNombresIdioma` calls it again to
// translate a filled list, so the number and order of the entries must not depend on the language.
QStringList fListaFija(const QString& lista) {
    // The worded lists by text number, in the language in force.
    static const std::map<QString, std::vector<int>> kTextos = {
        {"cbLin1(0)", {3240, 3241, 3242, 3243, 3244, 3245}},
        {"cbLin2(0)", {3246, 3247, 3248, 3249, 3250, 3251, 3252, 3253, 3254, 3255}},
        {"cbEje", {3256, 3257, 3258}},
        {"cbGrafico", {1113, 1114}},
        {"cbTexto", {3259, 3260, 3261, 3262, 3263, 3264, 3265, 3266, 3267}},
        {"cbAlineacion(0)", {3268, 3269, 3270}},
        {"cbAlineacion(1)", {3271, 3272, 3273}},
    };
    // Only the text numbers are static; the texts are looked up on each call and so follow a
    // change of language.
    if (const auto t = kTextos.find(lista); t != kTextos.end()) {
        QStringList l;
        for (int n : t->second) l << fTextoQt(n);
        return l;
    }
    static const QStringList numerados = {"cbLin1(2)", "cbLin2(2)", "cbLin1(3)", "cbLin1(5)", "cbLin1(7)"};
    if (numerados.contains(lista)) return fNumerosUnoASiete();
    if (lista == "cbDecimalesGrilla") return {"2", "3", "4"};
    if (lista == "cbTamFuente") {
        QStringList l;
        // Sizes up to 28 carry a leading space while 36, 48 and 72 do not, so code that searches
        // by text must allow for both.
        for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28}) l << QStringLiteral(" %1").arg(t);
        return l << "36" << "48" << "72";
    }
    // An unknown name gives an empty list, which `pNombresIdioma` takes as a sign to leave a
    // filled combo box alone.
    return {};
}

// The spans point at constant tables that live as long as the program, so a caller may keep them.
// An unknown tab gives an empty span.
std::span<const RotuloControl> fRotulosPagina(int tab) {
    switch (tab) {
    case frmGraOpciones::kSeries: return kRotulosSeries;
    case frmGraOpciones::kEjes: return kRotulosEjes;
    case frmGraOpciones::kGrafico: return kRotulosGrafico;
    case frmGraOpciones::kTextos: return kRotulosTextos;
    case frmGraOpciones::kOrden: return kRotulosOrden;
    default: return {};
    }
}

// Applies a page's table from the texts at a fixed offset of 10000, so number 1094 reads id 11094,
// where `fTextoQt` would take the current language.
void pRotularDiseno(QObject* ventana, std::span<const RotuloControl> tabla) {
    for (const RotuloControl& r : tabla) {
        const QString texto = QString::fromStdString(fTextoId(10000 + r.texto));
        // `fControl` throws when the name does not exist; the entries before it are already
        // applied and the rest are not.
        QObject* c = fControl(ventana, r.control);
        if (r.como == Rotulo::Ayuda)
            pFijarAyuda(c, texto);
        else
            pFijarTexto(c, r.como == Rotulo::SinMarcador ? fSinMarcador(texto) : texto);
    }
}

frmGraOpciones::frmGraOpciones(QWidget* padre) : QDialog(padre) {
    setObjectName("frmGraOpciones");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("  ") + QString::fromUtf8(" Formato de la serie de datos"));
    setModal(false);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    // The pages receive the dialog while it is still being built: the close button, the
    // chosen-series label and the colour sample do not exist yet, so page constructors must not
    // use them.
    paginaSeries = new GraOpcionesSeries(*this, SSTab1);
    paginaEjes = new GraOpcionesEjes(*this, SSTab1);
    paginaGrafico = new GraOpcionesGrafico(*this, SSTab1);
    paginaTextos = new GraOpcionesTextos(*this, SSTab1);
    paginaOrden = new GraOpcionesOrden(*this, SSTab1);
    // The tab order must match `kSeries` to `kOrden`, since tab indexes are passed straight to
    // `fPagina` and the tab captions are set by position.
    SSTab1->addTab(paginaSeries, "&Series");
    SSTab1->addTab(paginaEjes, "&Ejes");
    SSTab1->addTab(paginaGrafico, QString::fromUtf8("&Gráfico"));
    SSTab1->addTab(paginaTextos, "&Textos");
    SSTab1->addTab(paginaOrden, "&Orden");
    SSTab1->setMinimumSize(4935 / kTw, 4935 / kTw);

    cbtCancelar = new QPushButton("&Cerrar", this);
    cbtCancelar->setObjectName("cbtCancelar");
    // A number box left for the close button is checked by the click (below), so that
    // what it shows applies, or its refusal keeps the dialog open, before it hides.
    cbtCancelar->setProperty(kRevisaCajas, true);
    // Enter confirms nothing here: no button of the dialog, on any page, is its
    // default (Enter would otherwise press the first one, a legend location).
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // This label is never shown; its text is the dialog's record of the chosen series, against
    // which `pFijarSerieElegida` compares. With no series chosen it starts with text 968.
    lserieElegida = new QLabel(QString::fromStdString(
                                   gPanelGrafico.serieElegida.empty() ? fTexto(968) : gPanelGrafico.serieElegida),
                               this);
    lserieElegida->setObjectName("lserieElegida");
    lserieElegida->hide();
    ScolorSerie = new QLabel(this);
    ScolorSerie->setObjectName("ScolorSerie");
    ScolorSerie->setFixedSize(24, 12);
    ScolorSerie->setAutoFillBackground(true);
    ScolorSerie->setFrameShape(QFrame::Box);
    pColorMuestra(std::nullopt);

    auto* pie = new QHBoxLayout;
    pie->addWidget(ScolorSerie);
    pie->addStretch(1);
    pie->addWidget(cbtCancelar);
    auto* caja = new QVBoxLayout(this);
    caja->addWidget(SSTab1, 1);
    caja->addLayout(pie);
    // The layout fixes the dialog at its size hint, so the user cannot resize it.
    caja->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumSize(kAnchoDialogo / kTw, kAltoDialogo / kTw);

    connect(cbtCancelar, &QPushButton::clicked, this, [this] { cbtCancelar_Click(); });
    // The tab the dialog is created on is "Orden"; afterwards it stays where the
    // user leaves it.
    SSTab1->setCurrentIndex(kOrden);
    // The signal brings only the new index, so `tabAnterior_` remembers the page being left. That
    // page's `pAlSalir` runs before the new one is entered. Connecting after the first
    // `setCurrentIndex` keeps that initial selection from running either step.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int actual) {
        const int anterior = tabAnterior_;
        if (PaginaGraOpciones* p = fPagina(anterior)) pPasoGrafico([p] { p->pAlSalir(); });
        tabAnterior_ = actual;
        SSTab1_Click(anterior);
    });
    // The listener captures `this`, so its handle is kept for the destructor to withdraw it.
    oyente_ = fSuscribirGrafico([this](std::uint32_t cambios) { pReflejar(cambios); });

    Form_Load();
}

// Without this a later chart change would call into a destroyed dialog.
frmGraOpciones::~frmGraOpciones() { pDesuscribirGrafico(oyente_); }

// Answers null for an index outside the five pages, so callers that pass a tab index test the
// result.
PaginaGraOpciones* frmGraOpciones::fPagina(int i) const {
    switch (i) {
    case kSeries: return paginaSeries;
    case kEjes: return paginaEjes;
    case kGrafico: return paginaGrafico;
    case kTextos: return paginaTextos;
    case kOrden: return paginaOrden;
    default: return nullptr;
    }
}

// Goes through the load steps across the pages, not page by page: step 2 of the last page runs
// before step 3 of the first. A page may therefore rely on the lower steps of every other page.
void frmGraOpciones::Form_Load() {
    for (int paso = 1; paso <= kPasosCarga; ++paso) {
        if (paso == 1) {
            // Placement of the frame from the main window's frame, as the window
            // system gives it.
            if (QWidget* m = gFrmMain) {
                const QRect g = fMarcoVentana(m);
                const int arriba = g.top() / 2;
                // Lines up the dialog's right edge with the main window's, less a small inset: a
                // frame at 100 that is 1200 wide and a dialog of 340 give 960 before the inset.
                // The design width serves while the dialog has none, and negative positions become
                // 0.
                const int izquierda = g.left() + g.width() - (width() > 0 ? width() : kAnchoDialogo / kTw) - 200 / kTw;
                pColocarEn(this, QPoint(std::max(0, izquierda), std::max(0, arriba)));
            }
            pMantenerEnPantalla(this);
        }
        for (int i = kSeries; i <= kOrden; ++i) {
            PaginaGraOpciones* p = fPagina(i);
            pPasoGrafico([p, paso] { p->pCargar(paso); });
        }
    }
    // Set last, so that chart notices raised while the pages load are ignored by `pReflejar`.
    cargado_ = true;
}

// In each step the dialog's own part comes first and then the pages' part of the same number.
// Steps without a case here belong to the pages alone.
void frmGraOpciones::Form_Activate() {
    ++activaciones_;
    for (int paso = 1; paso <= kPasosActivacion; ++paso) {
        switch (paso) {
        case 1:
            // Captions are set only when the language requires it; noting the window afterwards
            // lets the next activation skip this.
            if (fDebeRotular(this)) {
                pPasoGrafico([this] { pNombresIdioma(); });
                pAnotarRotulada(this);
            }
            break;
        // The argument is ignored: this enters again whichever tab is current.
        case 3: SSTab1_Click(3); break;
        case 5:
            // The chart cannot hold more series than are available: with 3 available and 5 noted,
            // the count drops to 3. This must come before step 6, which sizes `gColumnaDeSerie` by
            // it.
            if (gNumSeriesDisp < gNumSeriesGrafico) gNumSeriesGrafico = static_cast<std::int16_t>(gNumSeriesDisp);
            break;
        case 6:
            pPasoGrafico([] {
                gSerieEnGrafico.redimPreservar(gNumSeriesDisp);
                gColumnaDeSerie.redimPreservar(gNumSeriesGrafico);
            });
            break;
        default: break;
        }
        for (int i = kSeries; i <= kOrden; ++i) {
            PaginaGraOpciones* p = fPagina(i);
            pPasoGrafico([p, paso] { p->pActivar(paso); });
        }
    }
}

// Runs the entry work of the current tab and ignores the previous index it receives. The chart and
// texts pages have none.
void frmGraOpciones::SSTab1_Click(int) {
    switch (SSTab1->currentIndex()) {
    // The series list of page 0 serves the axes page too.
    case kSeries:
    case kEjes: pPasoGrafico([this] { paginaSeries->pAlEntrar(); }); break;
    case kOrden: pPasoGrafico([this] { paginaOrden->pAlEntrar(); }); break;
    default: break;
    }
}

// The button, Escape and the title bar's close box all end here. The dialog is hidden and not
// destroyed, so the next showing finds it as it was left.
void frmGraOpciones::cbtCancelar_Click() {
    // A box being typed into applies what it shows first; a refused one keeps the
    // dialog open with the focus in it.
    if (!fRevisarCajasEnCurso(this)) return;
    // The chart toolbar is left enabled only if at least one series is selected.
    pPasoGrafico([this] {
        if (NumSeleccionados < 1)
            pDeshabilitarBarraGrafico();
        else
            pHabilitarBarraGrafico();
    });
    // Gives back the button that opens this dialog, in the window through the hook, which may be
    // unset, and in the panel state; the notice then tells the listeners.
    pPasoGrafico([] {
        if (gGanchosGrafico.pBotonOpcionesGrafico) gGanchosGrafico.pBotonOpcionesGrafico(true);
        gPanelGrafico.habilitado[kBotonEditarGrafico] = true;
        pAvisarCambioGrafico(kCambioPanel);
    });
    // Hiding leads to `hideEvent`, where the current page does its leaving work.
    hide();
}

// `QDialog` calls this for Escape and for the title bar's close box, so both also check the number
// box and may leave the dialog open.
void frmGraOpciones::reject() { cbtCancelar_Click(); }

void frmGraOpciones::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Every showing activates it (captions in the language in force, lists of the
    // chart shown). The window system's activation does it; where none comes (the
    // window was still the active one, or the platform activates nothing), it runs
    // once the event loop is back, after the command that showed it.
    mostrada_ = Mostrada::Esperando;
    // The dialog is the context of the queued call, so Qt drops the call if the dialog is
    // destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Nothing is left to do if the system's activation came first or the dialog was hidden
            // again. If it was hidden and shown twice before the loop returned, the first queued
            // call activates and the second finds the state already changed.
            if (mostrada_ != Mostrada::Esperando || !isVisible()) return;
            Form_Activate();
            mostrada_ = Mostrada::ActivadaSinSistema;
        },
        Qt::QueuedConnection);
}

// Every way of hiding passes here, including `pOcultarGraOpciones`, so the current page is left
// just as on a change of tab.
void frmGraOpciones::hideEvent(QHideEvent* e) {
    if (PaginaGraOpciones* p = fPagina(SSTab1->currentIndex())) pPasoGrafico([p] { p->pAlSalir(); });
    QDialog::hideEvent(e);
}

void frmGraOpciones::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if (e->type() != QEvent::ActivationChange) return;
    // The event comes both on gaining and on losing activation, and either one resets the state. A
    // late activation is thus absorbed only once: when the user later returns to the dialog,
    // `Form_Activate` runs again.
    const Mostrada antes = mostrada_;
    mostrada_ = Mostrada::Nada;
    // A late activation of a showing already activated runs nothing more.
    if (isActiveWindow() && isVisible() && antes != Mostrada::ActivadaSinSistema) Form_Activate();
}

// Sets the dialog's own captions first, then each page's, and last the entries of the combo boxes,
// found at any depth below the dialog.
void frmGraOpciones::pNombresIdioma() {
    pFijarTexto(this, QStringLiteral("  ") + fTextoQt(1030));
    pFijarTexto(cbtCancelar, fTextoQt(19));
    // The position is the tab index, so this order must follow that of the `addTab` calls.
    static constexpr std::array<int, 5> kTabs = {1091, 1040, 1060, 1080, 1031};
    for (int i = 0; i < 5; ++i) SSTab1->setTabText(i, fTextoQt(kTabs[i]));
    for (int i = kSeries; i <= kOrden; ++i) {
        PaginaGraOpciones* p = fPagina(i);
        pPasoGrafico([p] { p->pIdioma(); });
    }
    // The worded lists in the language in force; an entry keeps its place, which is
    // what a choice stores.
    for (QComboBox* l : findChildren<QComboBox*>()) {
        const QStringList textos = fListaFija(l->objectName());
        // Entries are replaced by position, which needs equal lengths; a list of another size
        // keeps its texts.
        if (textos.size() != l->count()) continue;
        for (int i = 0; i < l->count(); ++i) l->setItemText(i, textos[i]);
    }
}

// `QLabel` has no signal for a changed text, so the series page is told by hand. An equal caption
// returns at once, so repeated panel notices do not run the page's change work again.
void frmGraOpciones::pFijarSerieElegida(const QString& caption) {
    if (lserieElegida->text() == caption) return;
    lserieElegida->setText(caption);
    pPasoGrafico([this] { paginaSeries->lserieElegida_Change(); });
}

// Without a colour the sample takes the application's button colour and looks empty. The
// background role shows because the constructor turned on `setAutoFillBackground`.
void frmGraOpciones::pColorMuestra(std::optional<std::int32_t> color) {
    QPalette pal = ScolorSerie->palette();
    if (color) {
        const ColorGrafico c = fColorDeValor(*color);
        pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    } else {
        pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    }
    ScolorSerie->setPalette(pal);
}

std::optional<std::int32_t> frmGraOpciones::fElegirColor(std::int32_t inicial) {
    return fInteraccion().fElegirColor(inicial);
}

std::optional<FuenteLienzo> frmGraOpciones::fElegirFuente(const FuenteLienzo& inicial) {
    return fInteraccion().fElegirFuente(inicial);
}

// `cambios` is a mask of change bits. For a panel change the dialog updates its sample and chosen
// series first, so the pages find them current when they receive the same mask.
void frmGraOpciones::pReflejar(std::uint32_t cambios) {
    if (!cargado_) return;
    if (cambios & kCambioPanel) {
        pColorMuestra(gPanelGrafico.hayColorMuestra ? std::optional<std::int32_t>(gPanelGrafico.colorMuestra)
                                                    : std::nullopt);
        // An empty name does not clear the label; the last chosen series stays in it.
        if (!gPanelGrafico.serieElegida.empty()) pFijarSerieElegida(QString::fromStdString(gPanelGrafico.serieElegida));
    }
    for (int i = kSeries; i <= kOrden; ++i) {
        PaginaGraOpciones* p = fPagina(i);
        pPasoGrafico([p, cambios] { p->pReflejar(cambios); });
    }
}

// ---------------------------------------------------------------- the instance

frmGraOpciones& fFrmGraOpciones() {
    // The reference matters: the new dialog must be stored in the shared pointer, not in a copy.
    // Any caller creates the dialog if it does not exist, though without showing it.
    auto& v = fInstancia();
    if (!v) v = new frmGraOpciones(gFrmMain);
    return *v;
}

// Asks without creating, for callers that have work only when the dialog already exists.
bool fHayGraOpciones() { return !fInstancia().isNull(); }

// On a dialog already visible `show` does nothing, and the other two calls bring it to the front.
void pMostrarGraOpciones() {
    frmGraOpciones& v = fFrmGraOpciones();
    v.show();
    v.raise();
    v.activateWindow();
}

void pMostrarGraOpcionesEnOrden() {
    // The tab is chosen before showing, so the activation that follows already works on the order
    // page.
    fFrmGraOpciones().SSTab1->setCurrentIndex(frmGraOpciones::kOrden);
    pMostrarGraOpciones();
}

// Hides without the number box check or the toolbar changes of `cbtCancelar_Click`, and does not
// create a dialog just to hide it.
void pOcultarGraOpciones() {
    if (auto& v = fInstancia()) v->hide();
}

void pDescargarGraOpciones() {
    // The deletion is immediate and sets the shared pointer to null, so a second call does
    // nothing.
    if (auto& v = fInstancia()) delete v.data();
}

// Connects the dialog to the main window and the chart core through their hooks, so neither has to
// call this file's functions directly.
void pConectarGraOpciones(frmMain& f) {
    f.ganchos.pMostrarGraOpciones = pMostrarGraOpciones;
    f.ganchos.pOcultarGraOpciones = pOcultarGraOpciones;
    f.ganchos.pPaginaGraOpciones = [](int pagina) {
        // Asking for a page creates the dialog if needed but does not show it; an index outside
        // the tabs changes nothing.
        QTabWidget* tabs = fFrmGraOpciones().SSTab1;
        if (pagina >= 0 && pagina < tabs->count()) tabs->setCurrentIndex(pagina);
    };
    // The unload hook is chained: the earlier one is kept by value and runs first, so other
    // windows registered there are still unloaded.
    auto antes = f.ganchos.pDescargarSatelites;
    f.ganchos.pDescargarSatelites = [antes] {
        if (antes) antes();
        pDescargarGraOpciones();
    };
    // "Sacar serie" and Delete give the series' entry back to the available list.
    gGanchosGrafico.pDevolverSerieLista = [](int serie) {
        // With no dialog there is no available list to update, and one is not built for this.
        if (fHayGraOpciones()) fFrmGraOpciones().paginaOrden->pDevolverSerie(static_cast<std::int16_t>(serie));
    };
}

}  // namespace velk
