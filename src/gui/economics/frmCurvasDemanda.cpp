/*
 * Builds and runs the window that edits each element's economic function: class and element lists,
 * a chart, an evaluation box and a grid of seven coefficients per month. Choosing list entries
 * leads through pMostrarSeleccion to the chart, and with a single entry also to the grid, filled
 * from gCoefEco at position actual_. A typed number stays in editor_ until pConfirmarCelda stores
 * it, so code that changes element, month or mode first calls fNumeroAceptado or pTerminarNumero.
 * gEstadoEdicionEco tells pActivar whether to keep what is on screen (1) or to start afresh.
 * Saving and leaving set it to 0, and the hooks at the end connect the window to the scheme.
 */
#include "gui/economics/frmCurvasDemanda.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>

#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/lista_elementos.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/economics/economia.h"
#include "core/economics/seguir_lista.h"
#include "core/scheme/nombres_arch.h"
#include "gui/app/frmMain.h"
#include "gui/app/panel_elementos.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/campo_numero.h"
#include "gui/base/grilla.h"
#include "gui/base/iconos.h"
#include "gui/base/rotulos.h"
#include "gui/scheme/frmOrugc.h"

namespace velk {

namespace {

// The evaluation's label with no value: direction 1 "Y to X", else "X to Y".
QString fRotuloValor(int direccion) { return direccion == 1 ? "Y=                  X= " : "X=                  Y= "; }

// A guarded pointer: the window is a child of the scheme and goes with it, and this then reads as
// null, so that fInstancia builds a new one instead of returning a dead object.
QPointer<frmCurvasDemanda> gFrmCurvasDemanda;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Numbers shown in the equation and the evaluation take the regional form.
std::string fRegional(double v, int decimales) { return QLocale().toString(v, 'f', decimales).toStdString(); }

constexpr int kGris = 120;
// An entry of the element list keeps its flat-list position (`Qt::UserRole`) and its
// class and number.
constexpr int kRolClave = Qt::UserRole + 1;

// Shown by pEvaluarFuncion when fEvaluarYaX cannot give an X for the Y typed.
const char* const kNoLineal = "Sólo implementado para f.e. lineal";
const char* const kAdvertencia = "Atención: la f.e. en las centrales corresponde a Energía, y no a volumen.";

}  // namespace

frmCurvasDemanda* frmCurvasDemanda::fActual() { return gFrmCurvasDemanda.data(); }

// Returns the one window, building it on the first call. Later calls ignore `esquema` and do not
// check the file again. The result is null when the economic file is refused, so callers must test
// it.
frmCurvasDemanda* frmCurvasDemanda::fInstancia(QWidget* esquema) {
    if (gFrmCurvasDemanda) return gFrmCurvasDemanda.data();
    // The load reads the file: a damaged one is refused and the editor does not open,
    // so that no save overwrites it.
    if (!fAsegurarEco(gArchEcuaPrecio)) return nullptr;
    gFrmCurvasDemanda = new frmCurvasDemanda(esquema);
    return gFrmCurvasDemanda.data();
}

frmCurvasDemanda::frmCurvasDemanda(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName("frmCurvasDemanda");
    // Closing the window hides it and keeps the object, so the element shown and the captions are
    // still there when pMostrarEn brings it back.
    setAttribute(Qt::WA_DeleteOnClose, false);
    pConstruir();
    // The list: an imported scheme's names would come first; then every named element.
    pColoresElementos();
    cbEcu->addItems({"X", "Y"});
    cbEcu->setCurrentIndex(0);
    pNombresIdioma();
}

frmCurvasDemanda::~frmCurvasDemanda() = default;

// Builds the controls, then connects them. The object names matter: pNombresIdioma finds the
// controls to caption by them, so a renamed control loses its caption.
void frmCurvasDemanda::pConstruir() {
    auto* principal = new QVBoxLayout(this);
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName("Toolbar1");
    auto accion = [this](const char* nombre, const QString& texto) {
        QAction* a = Toolbar1->addAction(texto);
        a->setObjectName(nombre);
        return a;
    };
    Save = accion("Save", "Guardar");
    SaveAs = accion("SaveAs", "Guardar como");
    Salir = accion("Salir", "Salir");
    CopiarImagen = accion("CopiarImagen", "Copiar");
    VerValores = accion("VerValores", "Valores");
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Save->setIcon(fIconoTema("document-save"));
    SaveAs->setIcon(fIconoTema("document-save-as"));
    Salir->setIcon(fIconoTema("window-close"));
    CopiarImagen->setIcon(fIconoTema("edit-copy"));
    // Shows or hides the value table (the theme has no "view-list-details").
    VerValores->setIcon(fIconoTema("x-office-spreadsheet"));
    tbNombreElem = new QLineEdit(this);
    tbNombreElem->setObjectName("tbNombreElem");
    tbNombreElem->setReadOnly(true);
    QFont negrita = tbNombreElem->font();
    negrita.setBold(true);
    tbNombreElem->setFont(negrita);
    Label1 = new QLineEdit(this);
    Label1->setObjectName("Label1");
    Label1->setReadOnly(true);
    Toolbar1->addWidget(tbNombreElem);
    Toolbar1->addWidget(Label1);
    principal->addWidget(Toolbar1);

    fraContenedor = new QFrame(this);
    fraContenedor->setObjectName("fraContenedor");
    auto* contenedor = new QVBoxLayout(fraContenedor);
    principal->addWidget(fraContenedor, 1);

    // Upper frame: classes and elements, axes, evaluation, chart.
    auto* fr1 = new QFrame(fraContenedor);
    fr1->setObjectName("fr1");
    auto* arriba = new QHBoxLayout(fr1);
    auto* izquierda = new QVBoxLayout;
    LtipoEle = new QLabel("Clase de elem.:", fr1);
    LtipoEle->setObjectName("LtipoEle");
    CBtipoEle = new QComboBox(fr1);
    CBtipoEle->setObjectName("CBtipoEle");
    izquierda->addWidget(LtipoEle);
    izquierda->addWidget(CBtipoEle);
    frElemento = new QGroupBox("Elementos ", fr1);
    frElemento->setObjectName("frElemento");
    auto* elementos = new QVBoxLayout(frElemento);
    lbElementos = new QListWidget(frElemento);
    lbElementos->setObjectName("lbElementos");
    lbElementos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Six rows at least (the list scrolls): the per-month view, its grid whole, fits
    // a screen of 768 rows without a scroll bar of its own.
    lbElementos->setMinimumHeight(6 * lbElementos->fontMetrics().height() + 2 * lbElementos->frameWidth());
    chbNoNulos = new QCheckBox("sólo no nulos", frElemento);
    chbNoNulos->setObjectName("chbNoNulos");
    elementos->addWidget(lbElementos);
    elementos->addWidget(chbNoNulos);
    izquierda->addWidget(frElemento, 1);
    frEjesGraf = new QGroupBox("Ejes", fr1);
    frEjesGraf->setObjectName("frEjesGraf");
    auto* ejes = new QGridLayout(frEjesGraf);
    lMaximo = new QLabel(frEjesGraf);
    lMaximo->setObjectName("lMaximo");
    lMinimo = new QLabel(frEjesGraf);
    lMinimo->setObjectName("lMinimo");
    tbMaximo = new QLineEdit("200", frEjesGraf);
    tbMaximo->setObjectName("tbMaximo");
    tbMinimo = new QLineEdit("0", frEjesGraf);
    tbMinimo->setObjectName("tbMinimo");
    ejes->addWidget(lMaximo, 0, 0);
    ejes->addWidget(tbMaximo, 0, 1);
    ejes->addWidget(lMinimo, 1, 0);
    ejes->addWidget(tbMinimo, 1, 1);
    izquierda->addWidget(frEjesGraf);
    frInterpolacion = new QGroupBox(fr1);
    frInterpolacion->setObjectName("frInterpolacion");
    auto* interp = new QHBoxLayout(frInterpolacion);
    cbEcu = new QComboBox(frInterpolacion);
    cbEcu->setObjectName("cbEcu");
    tbX = new QLineEdit("0", frInterpolacion);
    tbX->setObjectName("tbX");
    tbX->setMaximumWidth(80);
    lValor = new QLabel(fRotuloValor(0), frInterpolacion);
    lValor->setObjectName("lValor");
    interp->addWidget(cbEcu);
    interp->addWidget(tbX);
    interp->addWidget(lValor, 1);
    izquierda->addWidget(frInterpolacion);
    arriba->addLayout(izquierda);
    MSChart2 = new QCustomPlot(fr1);
    MSChart2->setObjectName("MSChart2");
    MSChart2->setMinimumSize(360, 240);
    const QPen gris(QColor(kGris, kGris, kGris));
    for (QCPAxis* eje : {MSChart2->xAxis, MSChart2->yAxis}) {
        eje->setBasePen(gris);
        eje->setTickPen(gris);
        eje->setSubTickPen(gris);
        eje->grid()->setPen(QPen(QColor(kGris, kGris, kGris), 0, Qt::DotLine));
    }
    MSChart2->yAxis2->setVisible(false);
    arriba->addWidget(MSChart2, 1);
    contenedor->addWidget(fr1, 1);

    // Editing frame: modes, months, grid.
    fr2 = new QFrame(fraContenedor);
    fr2->setObjectName("fr2");
    auto* edicion = new QVBoxLayout(fr2);
    auto* modos = new QHBoxLayout;
    chbExpandir = new QCheckBox(fr2);
    chbExpandir->setObjectName("chbExpandir");
    chbValAnuales = new QCheckBox(fr2);
    chbValAnuales->setObjectName("chbValAnuales");
    cbMensualizar = new QPushButton("m --> A", fr2);
    cbMensualizar->setObjectName("cbMensualizar");
    lmes = new QLabel(fr2);
    lmes->setObjectName("lmes");
    lnro = new QLabel(fr2);
    lnro->setObjectName("lnro");
    lnro->hide();
    lEcuacion2 = new QLabel(fr2);
    lEcuacion2->setObjectName("lEcuacion2");
    lEcuacion2->hide();
    modos->addWidget(chbExpandir);
    modos->addWidget(chbValAnuales);
    modos->addWidget(cbMensualizar);
    modos->addStretch(1);
    modos->addWidget(lmes);
    edicion->addLayout(modos);
    fraMeses = new QGroupBox(fr2);
    fraMeses->setObjectName("fraMeses");
    auto* meses = new QGridLayout(fraMeses);
    meses->setContentsMargins(6, 2, 6, 2);
    // Indexes run from 1 so that obMes[i] is month i. Six buttons fit a row: month 8 goes to row
    // (8-1)/6 = 1, column (8-1)%6 = 1.
    for (int i = 1; i <= 12; ++i) {
        obMes[i] = new QRadioButton(fraMeses);
        obMes[i]->setObjectName(fNombreItem("obMes", i));
        meses->addWidget(obMes[i], (i - 1) / 6, (i - 1) % 6);
        connect(obMes[i], &QRadioButton::toggled, this, [this, i](bool si) {
            // A change of month toggles two buttons, the one going off and the one coming on; the
            // second alone is acted on, so the month is loaded once.
            if (!si) return;
            // The button is already on when this runs, so a refused number has to turn the old one
            // on again, with both signals blocked or the handler would run again. The clamp keeps
            // the index valid when mes_ is 0 or above 12.
            if (!fNumeroAceptado()) {
                // The month shown stays chosen.
                const QSignalBlocker b1(obMes[i]), b2(obMes[std::clamp(mes_, 1, 12)]);
                obMes[std::clamp(mes_, 1, 12)]->setChecked(true);
                return;
            }
            obMes_Click(i);
        });
    }
    cbCopiar = new QPushButton(fraMeses);
    cbCopiar->setObjectName("cbCopiar");
    meses->addWidget(cbCopiar, 0, 6, 2, 1);
    edicion->addWidget(fraMeses);
    lAdvertencia = new QLabel(kAdvertencia, fr2);
    lAdvertencia->setObjectName("lAdvertencia");
    lAdvertencia->setStyleSheet("color: #c00000");
    edicion->addWidget(lAdvertencia);
    MSFlexGrid1 = new Grilla(fr2);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    edicion->addWidget(MSFlexGrid1);
    contenedor->addWidget(fr2);

    // The grid: 8 rows, the months, rows c to g grey.
    Grilla& g = *MSFlexGrid1;
    // The grid's columns are counted once, here. pNombresMeses and pPonerValoresEnGrillaNuevo also
    // stop at Cols(), so that a larger gPeriodosAnio does not take them past the last column.
    const int periodos = std::max<int>(1, gPeriodosAnio);
    g.pFijarRows(8);
    g.pFijarCols(periodos + 1);
    g.pFijarFixedRows(1);
    g.pFijarFixedCols(1);
    static const char* const kLetras[8] = {"", "a", "b", "c", "d", "e", "f", "g"};
    QFont fuente = g.font();
    fuente.setBold(true);
    for (int f = 1; f <= 7; ++f) {
        g.pFijarTextMatrix(f, 0, kLetras[f]);
        g.item(f, 0)->setTextAlignment(Qt::AlignCenter);
        g.item(f, 0)->setFont(fuente);
        for (int c = 1; c <= periodos; ++c) {
            g.pFijarTextMatrix(f, c, QString());
            g.item(f, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (f >= 3) g.item(f, c)->setBackground(QColor(0xC0, 0xC0, 0xC0));
        }
    }
    // Design measures are divided by 15 to give pixels, in whole numbers: 260 / 15 is 17.
    // pFijarColWidth below takes the undivided measure.
    for (int f = 0; f <= 7; ++f) g.setRowHeight(f, 260 / 15);
    g.pFijarColWidth(0, 500);
    for (int c = 1; c <= periodos; ++c) g.pFijarColWidth(c, 700);
    // Every coefficient row whole: the design height, or the rows' own height where
    // the style makes them taller.
    const int filas = g.verticalHeader()->length() + 2 * g.frameWidth();
    // The least height is 2120 / 15 = 141 pixels. With more than 12 periods the columns do not all
    // fit, and 250 / 15 = 16 more pixels leave room for the horizontal scroll bar.
    g.setFixedHeight(std::max(2120 / 15, filas) + (periodos > 12 ? 250 / 15 : 0));
    g.setHorizontalScrollBarPolicy(periodos > 12 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    g.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    mnuEditar = new QMenu("Editar", this);
    mnuEditar->setObjectName("mnuEditar");
    mnEdCopiar = mnuEditar->addAction("&Copiar");
    mnEdCopiar->setObjectName("mnEdCopiar");
    mnEdCopiar->setShortcut(QKeySequence("Ctrl+C"));
    mnuEdPegar = mnuEditar->addAction("&Pegar");
    mnuEdPegar->setObjectName("mnuEdPegar");
    mnuEdPegar->setShortcut(QKeySequence("Ctrl+V"));
    // The clipboard can change at any moment, so whether there is text to paste is asked each time
    // the menu opens.
    connect(mnuEditar, &QMenu::aboutToShow, this,
            [this] { mnuEdPegar->setEnabled(QApplication::clipboard()->mimeData()->hasText()); });
    connect(mnEdCopiar, &QAction::triggered, this, [this] { pCopiar(); });
    connect(mnuEdPegar, &QAction::triggered, this, [this] { pPegar(); });

    // Reactions.
    connect(Save, &QAction::triggered, this, [this] { fGuardar(); });
    connect(SaveAs, &QAction::triggered, this, [this] { pGuardarComo(); });
    connect(Salir, &QAction::triggered, this, [this] { pSalir(); });
    connect(CopiarImagen, &QAction::triggered, this, [this] { pCopiarImagen(); });
    connect(VerValores, &QAction::triggered, this, [this] { pVerValores(); });
    connect(CBtipoEle, &QComboBox::currentIndexChanged, this, [this] { pCambioClase(); });
    connect(chbNoNulos, &QCheckBox::toggled, this, [this] { pCambioNoNulos(); });
    connect(lbElementos, &QListWidget::itemSelectionChanged, this, [this] { pMostrarSeleccion(); });
    connect(lbElementos, &QListWidget::itemDoubleClicked, this, [this] { pMostrarElemento(); });
    connect(cbEcu, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The direction alone: the next value typed is evaluated.
        lValor->setText(fRotuloValor(i));
    });
    connect(tbX, &QLineEdit::textChanged, this, [this] { pEvaluarFuncion(); });
    connect(chbExpandir, &QCheckBox::clicked, this, [this] { chbExpandir_Click(); });
    connect(chbValAnuales, &QCheckBox::clicked, this, [this] { chbValAnuales_Click(); });
    connect(cbMensualizar, &QPushButton::clicked, this, [this] { cbMensualizar_Click(); });
    connect(cbCopiar, &QPushButton::clicked, this, [this] { cbCopiar_Click(); });
    connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this, [this](int f, int c, int fa, int ca) {
        // The cell left is stored before the new one is entered, because pEntrarCelda changes
        // mes_. A previous row or column of -1 means there was no current cell and so nothing to
        // store.
        if (fa >= 0 && ca >= 0) pConfirmarCelda(fa, ca);
        if (f >= 0 && c >= 0) pEntrarCelda(f, c);
    });
    // The table gets the keys and its viewport the mouse presses, so both are watched.
    for (QObject* o : {static_cast<QObject*>(tbMaximo), static_cast<QObject*>(tbMinimo), static_cast<QObject*>(tbX),
                       static_cast<QObject*>(MSFlexGrid1), static_cast<QObject*>(MSFlexGrid1->viewport()),
                       static_cast<QObject*>(lbElementos), static_cast<QObject*>(CBtipoEle),
                       static_cast<QObject*>(MSChart2)})
        o->installEventFilter(this);
    // The boxes' number binding: only the least value of the chart's scale takes a
    // negative number. It sees their keys before the window does.
    for (QLineEdit* caja : {tbMaximo, tbMinimo, tbX}) pCampoNumero(caja, fCampoDecimal(-1, caja == tbMinimo));

    // With no element chosen there is nothing to draw or edit, so the chart and the editing frame
    // stay hidden until pMostrarSeleccion or pMostrarElemento shows them.
    lmes->hide();
    MSChart2->hide();
    fr2->hide();
    setMinimumWidth(6900 / 15);
    resize(10000 / 15 + 60, 800);
}

// Sets every caption in the current language. It can run again at any time: the tool tip of
// VerValores follows valoresOcultos_, and the month headings are redone for the layout in use.
// pAnotarRotulada at the end pairs with the fDebeRotular test that pActivar and pDespuesDeCambiar
// make before calling this.
void frmCurvasDemanda::pNombresIdioma() {
    pRotularControles(this, {{"frmCurvasDemanda", 750},
                             {"chbExpandir", 751},
                             {"chbValAnuales", 3460},
                             {"cbCopiar", 752},
                             {"lMaximo", 753},
                             {"lMinimo", 768},
                             {"frElemento", 754},
                             {"Save", 765, Rotulo::Ayuda},
                             {"SaveAs", 766, Rotulo::Ayuda},
                             {"Salir", 767, Rotulo::Ayuda},
                             {"CopiarImagen", 975, Rotulo::Ayuda},
                             {"VerValores", valoresOcultos_ ? 967 : 957, Rotulo::Ayuda},
                             {"frEjesGraf", 1040},
                             {"frInterpolacion", 764}});
    setWindowTitle(fTextoQt(750) + "  ");
    chbNoNulos->setText(Q(fRecortar(fTexto(769))));
    LtipoEle->setText(Q(fRecortar(fTexto(756))));
    frEjesGraf->setTitle(fSinMarcador(fTextoQt(1040)));
    pNombresPeriodos();
    pNombresMeses();
    pAnotarRotulada(this);
}

void frmCurvasDemanda::pNombresMeses() {
    for (int i = 1; i <= 12; ++i) {
        // A month button is shown if the case has that period and a name exists for it. With
        // gPeriodosAnio at 4 and names for all of them, buttons 5 to 12 are hidden.
        const bool hay = i <= gPeriodosAnio && i <= gNombresMeses.ultimo();
        obMes[i]->setText(hay ? Q(gNombresMeses[i]) : QString());
        obMes[i]->setVisible(hay);
    }
    for (int c = 1; c <= gPeriodosAnio && c <= gNombresMeses.ultimo() && c < MSFlexGrid1->Cols(); ++c)
        MSFlexGrid1->pFijarTextMatrix(0, c, Q(gNombresMeses[c]));
    // The corner cell tells the kind of layout: text 58 for an annual function, 59 otherwise.
    // pDisposicion writes the same texts when the mode changes.
    MSFlexGrid1->pFijarTextMatrix(0, 0, fTextoQt(chbValAnuales->isChecked() ? 58 : 59));
    // Column 1 of the one-column layouts: "todos" over one function, none over an
    // annual one.
    if (anchoDisposicion_ == 6900)
        MSFlexGrid1->pFijarTextMatrix(0, 1, chbValAnuales->isChecked() ? QString() : fTextoQt(39));
    lmes->setText(fRotuloMes());
}

bool frmCurvasDemanda::fCajaLeida(QLineEdit* caja) {
    // The box's binding checks it now: a text its field refuses gives text 1362 and
    // the text the box had when it got the focus.
    CajaNumero* b = CajaNumero::fDe(caja);
    if (!b) return true;
    // The pending text is handed over first, so that fRevisar judges what the box holds now. A box
    // without a binding has nothing to check and counts as read.
    b->pPendiente();
    return b->fRevisar();
}

// ---------------------------------------------------------------------------------
// Showing and activation.

void frmCurvasDemanda::pMostrarEn(const std::string& elegido) {
    // The number being typed stays with the element shown, whichever is chosen now.
    pTerminarNumero();
    // Set after the number being typed was stored and before pActivar, whose pElegirPorNombre
    // looks for this name in the list. An empty name chooses nothing and leaves the element shown
    // as it is.
    elegido_ = elegido;
    show();
    raise();
    activateWindow();
    pActivar();
}

// Annual functions are not offered in "Opti". The box answers to clicks and not to toggles, so
// unchecking it here does not run chbValAnuales_Click and leaves the element's stored mode alone.
void frmCurvasDemanda::pSeguirModo() {
    const bool sim = gModo != "Opti";
    chbValAnuales->setVisible(sim);
    if (!sim) {
        chbValAnuales->setChecked(false);
        cbMensualizar->setEnabled(false);
    }
}

// Brings the window up to date each time it is shown. With gEstadoEdicionEco at 1 (the window lost
// the focus while open) the screen is kept, and the lists are filled again if the case's list
// changed. With any other value the state becomes 2, and the class combo and the element list
// start from their first entry.
void frmCurvasDemanda::pActivar() {
    pSeguirModo();
    // Captions follow a change of language whatever the edit state.
    if (fDebeRotular(this)) pNombresIdioma();
    // Runs before anything reads actual_, since the element shown may sit at another position by
    // now. The result tells whether the entries on screen still match the case.
    const bool cambio = pSeguirListaCaso();
    if (gEstadoEdicionEco == 1) {
        // Coming back to the open editor keeps everything; an element chosen on the
        // scheme is still shown.
        if (!cambio) {
            pElegirPorNombre();
            return;
        }
        // The lists filled again: the element shown is shown again, unless one was
        // chosen on the scheme.
        pRellenarListas();
        // When actual_ is 0 no entry matches it, so pMostrarElegidas just clears the selection and
        // the chart stays hidden.
        if (!pElegirPorNombre()) pMostrarElegidas({actual_});
        return;
    }
    gEstadoEdicionEco = 2;
    if (actual_ > 0) {
        pPonerValoresEnGrillaNuevo();
        pActualizarValoresGrafico(0);
    }
    const bool noNulos = chbNoNulos->isChecked();
    {
        // Signals are held while the combo is filled, or pCambioClase would run for a half-filled
        // combo. The element list is filled once, below.
        const QSignalBlocker b(CBtipoEle);
        pLlenarComboClases(*CBtipoEle, 1, 1, 0, 1, 0);
    }
    CBtipoEle->setCurrentIndex(0);
    pLlenarListaElementos();
    if (!pElegirPorNombre()) lbElementos->setFocus();
    if (noNulos) chbNoNulos->setChecked(true);
}

// Fills both lists again and stays on the class listed. The class is taken before the combo is
// emptied and looked up by code, not by text, because the texts may have changed language. A class
// no longer offered falls back to the first entry.
void frmCurvasDemanda::pRellenarListas() {
    const std::int16_t clase = claseListada_;
    {
        const QSignalBlocker b(CBtipoEle);
        pLlenarComboClases(*CBtipoEle, 1, 1, 0, 1, 0);
    }
    int indice = 0;
    for (int i = 0; i < CBtipoEle->count(); ++i)
        if (fClaseDeTextoEco(CBtipoEle->itemText(i).toStdString()) == clase) {
            indice = i;
            break;
        }
    {
        const QSignalBlocker b(CBtipoEle);
        CBtipoEle->setCurrentIndex(indice);
    }
    pLlenarListaElementos();
}

// First half of following a command that moves or renumbers elements; pDespuesDeCambiar is the
// second. Positions do not survive such a command, so the chosen entries are noted by class and
// number. The typed number is stored first, while actual_ still points to its element.
void frmCurvasDemanda::pAntesDeCambiar() {
    pTerminarNumero();
    // The entries chosen together, by class and number.
    elegidosAntes_.clear();
    // The old name lets pDespuesDeCambiar see whether the element shown is the one chosen on the
    // scheme, and carry a new name over to elegido_.
    nombreAntes_ = actual_ > 0 ? gListaElementos[actual_].nombre : std::string();
    // A hidden window has no selection worth keeping: its next showing fills the lists again.
    if (!isVisible()) return;
    for (const QListWidgetItem* it : lbElementos->selectedItems()) {
        const QPoint clave = it->data(kRolClave).toPoint();
        elegidosAntes_.push_back({static_cast<std::int16_t>(clave.x()), static_cast<std::int16_t>(clave.y())});
    }
}

// Second half of following a command: finds the shown and the chosen elements at their new
// positions and rebuilds the lists around them. Chosen elements that are gone give no position and
// drop out. If the shown element itself is gone, the window is emptied.
void frmCurvasDemanda::pDespuesDeCambiar() {
    // Each element where the command's own account says it went.
    pFijarActual(fPosicionSeguida(fSeguidoTrasCambio(seguido_)));
    std::vector<long> elegidas;
    for (const ElementoSeguido& e : elegidosAntes_)
        if (const long q = fPosicionSeguida(fSeguidoTrasCambio(e)); q > 0) elegidas.push_back(q);
    elegidosAntes_.clear();
    // The element chosen on the scheme keeps being chosen under its new name.
    if (actual_ > 0 && !elegido_.empty() && elegido_ == nombreAntes_) elegido_ = gListaElementos[actual_].nombre;
    // The captions and the months' names as the case and the language have them now.
    if (fDebeRotular(this)) pNombresIdioma();
    else pNombresMeses();
    pSeguirModo();
    // Hidden, its next showing fills the lists again and shows the element.
    if (!isVisible()) {
        if (actual_ == 0) pVaciar();
        return;
    }
    // Must come before pRellenarListas, which picks the combo's entry from claseListada_.
    // Otherwise an element that changed class would be missing from the list.
    if (actual_ > 0) pClaseDe(actual_);
    pRellenarListas();
    if (actual_ > 0) pMostrarElegidas(elegidas);
    else pVaciar();
}

// Selects the given positions plus the element shown, with signals held so that the drawing is
// done once at the end. If actual_ is not in the list, nothing is drawn, and the caller has to
// have emptied or hidden the display.
void frmCurvasDemanda::pMostrarElegidas(const std::vector<long>& elegidas) {
    QListWidgetItem* actual = nullptr;
    {
        const QSignalBlocker b(lbElementos);
        lbElementos->clearSelection();
        for (int i = 0; i < lbElementos->count(); ++i) {
            QListWidgetItem* it = lbElementos->item(i);
            const long q = it->data(Qt::UserRole).toLongLong();
            if (q == actual_) actual = it;
            it->setSelected(std::find(elegidas.begin(), elegidas.end(), q) != elegidas.end());
        }
        if (actual) {
            // This moves the current entry without replacing the selection made in the loop.
            // pMostrarElemento prefers the current entry, so it has to be the element shown.
            lbElementos->setCurrentItem(actual, QItemSelectionModel::Current);
            actual->setSelected(true);
        }
    }
    if (actual) pMostrarSeleccion();
}

// Changes the field alone; the combo follows when pRellenarListas runs next. A listed class of 0
// is kept as it is.
void frmCurvasDemanda::pClaseDe(long posicion) {
    const std::int16_t clase = gListaElementos[posicion].clase;
    if (claseListada_ == 0 || clase == claseListada_) return;
    claseListada_ = clase;
}

// Leaves the window with no element. actual_ becomes 0, which makes the grid, chart and evaluation
// methods return at once, so no later edit can land on an element that is no longer shown.
void frmCurvasDemanda::pVaciar() {
    pFijarActual(0);
    {
        const QSignalBlocker b(lbElementos);
        lbElementos->clearSelection();
    }
    tbNombreElem->clear();
    Label1->clear();
    lEcuacion2->clear();
    lValor->setText(fRotuloValor(cbEcu->currentIndex()));
    for (int f = 1; f <= 7; ++f)
        for (int c = 1; c < MSFlexGrid1->Cols(); ++c) MSFlexGrid1->pFijarTextMatrix(f, c, QString());
    MSChart2->clearGraphs();
    MSChart2->hide();
    fr2->hide();
}

// The gate before any step that would change element, month or mode: stores the number being typed
// and returns false if it was unreadable or failed the linearity check. The number is closed in
// both cases, so the next key starts a new one. Callers answer false by putting their control
// back. While an element is being loaded there is nothing to ask, and the answer is true.
bool frmCurvasDemanda::fNumeroAceptado() {
    if (mostrando_) return true;
    bool ilegible = false;
    const bool noLineal = pConfirmarCelda(MSFlexGrid1->Row(), MSFlexGrid1->Col(), true, &ilegible);
    editor_.pCerrarNumero();
    return !noLineal && !ilegible;
}

// The combo has already changed when this runs, so going back needs claseIndice_, the entry that
// pLlenarListaElementos noted when it last filled the list.
void frmCurvasDemanda::pCambioClase() {
    if (!fNumeroAceptado()) {
        const QSignalBlocker b(CBtipoEle);
        CBtipoEle->setCurrentIndex(claseIndice_);
        return;
    }
    pLlenarListaElementos();
    pSeguirListado();
}

void frmCurvasDemanda::pCambioNoNulos() {
    if (!fNumeroAceptado()) {
        const QSignalBlocker b(chbNoNulos);
        // The box has already flipped when its signal arrives; flipping it again, with signals
        // held, restores the state the list was filled with.
        chbNoNulos->setChecked(!chbNoNulos->isChecked());
        return;
    }
    pLlenarListaElementos();
    pSeguirListado();
}

// Filling the list hides the chart and grid but leaves actual_ set. This settles the matter: an
// element still listed is shown again, and one filtered out is dropped through pVaciar.
void frmCurvasDemanda::pSeguirListado() {
    for (int i = 0; i < lbElementos->count(); ++i)
        if (actual_ > 0 && lbElementos->item(i)->data(Qt::UserRole).toLongLong() == actual_) {
            pMostrarElegidas({actual_});
            return;
        }
    pVaciar();
}

// Sets the position and its class and number together, which keeps the two in step: the position
// is used to reach the data, the pair to find the element again after the list moved. A position
// with no element behind it (class 0) gives actual_ = 0.
void frmCurvasDemanda::pFijarActual(long posicion) {
    seguido_ = fElementoSeguido(posicion);
    actual_ = seguido_.clase != 0 ? posicion : 0;
}

// Compares what the list would hold now with what it holds, entry by entry, in position and in
// name. A rename alone is therefore enough to answer false.
bool frmCurvasDemanda::fListaAlDia() const {
    const auto posiciones =
        fElementosListados(fClaseDeTextoEco(CBtipoEle->currentText().toStdString()), chbNoNulos->isChecked());
    if (static_cast<int>(posiciones.size()) != lbElementos->count()) return false;
    for (int i = 0; i < lbElementos->count(); ++i) {
        const long p = posiciones[static_cast<std::size_t>(i)];
        const QListWidgetItem* it = lbElementos->item(i);
        if (it->data(Qt::UserRole).toLongLong() != p || it->text() != Q(gListaElementos[p].nombre)) return false;
    }
    return true;
}

bool frmCurvasDemanda::pSeguirListaCaso() {
    // Outside a command the list changes by renames and the like, which keep every
    // element's class and number: the element shown is found by them, under the name
    // it has now.
    if (actual_ > 0) {
        // The bound is tested first because the list may have become shorter, and reading past its
        // end has to be avoided. An element still in place keeps its position; otherwise it is
        // looked up by class and number, and actual_ becomes 0 if it is gone.
        const bool igual = actual_ <= std::min<long>(gNumElemLista, gListaElementos.ultimo()) &&
                           gListaElementos[actual_].clase == seguido_.clase &&
                           gListaElementos[actual_].numero == seguido_.numero;
        const std::int16_t p = igual ? static_cast<std::int16_t>(actual_) : fPosicionEnLista(seguido_.clase, seguido_.numero);
        pFijarActual(p > 0 ? p : 0);
    }
    return !fListaAlDia();
}

// Chooses the first entry whose name equals elegido_ exactly, and tells whether there was one. The
// drawing is not done here: the change of selection triggers pMostrarSeleccion.
bool frmCurvasDemanda::pElegirPorNombre() {
    if (elegido_.empty()) return false;
    for (int i = 0; i < lbElementos->count(); ++i)
        if (lbElementos->item(i)->text().toStdString() == elegido_) {
            // Without this, an entry already selected would give no selection change, and the
            // element would not be drawn again after the list was filled or its data changed.
            lbElementos->clearSelection();
            lbElementos->setCurrentRow(i);
            return true;
        }
    return false;
}

void frmCurvasDemanda::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange || isActiveWindow()) return;
    // Another window (the scheme) took the focus: the number being typed is stored.
    pTerminarNumero();
    // A state of 0 is left alone, so that after a save or "Salir" the next activation starts
    // afresh. Both 1 and 2 become 1, which makes pActivar keep the screen.
    if (gEstadoEdicionEco > 0) gEstadoEdicionEco = 1;
}

// Fills the element list for the class and filter chosen, and notes both the combo entry and the
// class code for later. It leaves actual_ untouched and hides the chart and grid, so callers must
// then choose an entry or call pVaciar.
void frmCurvasDemanda::pLlenarListaElementos() {
    claseIndice_ = CBtipoEle->currentIndex();
    const QSignalBlocker b(lbElementos);
    lbElementos->clear();
    const std::int16_t clase = fClaseDeTextoEco(CBtipoEle->currentText().toStdString());
    claseListada_ = clase;
    for (long i : fElementosListados(clase, chbNoNulos->isChecked())) {
        auto* it = new QListWidgetItem(Q(gListaElementos[i].nombre), lbElementos);
        it->setData(Qt::UserRole, static_cast<qlonglong>(i));
        it->setData(kRolClave, QPoint(gListaElementos[i].clase, gListaElementos[i].numero));
    }
    // No element shown: its name, equation and evaluation go.
    tbNombreElem->clear();
    Label1->clear();
    lValor->setText(fRotuloValor(cbEcu->currentIndex()));
    MSChart2->hide();
    fr2->hide();
}

void frmCurvasDemanda::pConfirmarTecleada() {
    // A number being typed lands on the element it was typed for, before another is
    // shown.
    if (!mostrando_) pConfirmarCelda(MSFlexGrid1->Row(), MSFlexGrid1->Col());
}

// Stores and closes the typed number where the step cannot be stopped: hiding, losing the focus,
// or a command about to run. Unlike fNumeroAceptado it does not report a refusal.
void frmCurvasDemanda::pTerminarNumero() {
    pConfirmarTecleada();
    editor_.pCerrarNumero();
}

// Draws what is selected. One entry gives the full editor with equation, evaluation and grid;
// several give one curve each with a legend, and no editing. An empty selection changes nothing,
// which also covers the moment when pElegirPorNombre clears it.
void frmCurvasDemanda::pMostrarSeleccion() {
    if (!fNumeroAceptado()) {
        // The element shown stays chosen.
        if (actual_ > 0) pMostrarElegidas({actual_});
        return;
    }
    const auto elegidos = lbElementos->selectedItems();
    const int n = static_cast<int>(elegidos.size());
    if (n == 0) return;
    if (n == 1) {
        MSChart2->clearGraphs();
        MSChart2->addGraph();
        pMostrarElemento();
        MSChart2->legend->setVisible(false);
        frInterpolacion->show();
        if (!valoresOcultos_) {
            fr2->show();
            tbNombreElem->show();
            Label1->show();
            // This caption is more than a label: cbMensualizar_Click reads it to know which way to
            // convert, so it has to match the mode of the element shown.
            if (anchoDisposicion_ == 6900)
                cbMensualizar->setText(actual_ > 0 && gModoMesesEco[actual_] == -1 ? "A --> m" : "m --> A");
            else
                cbMensualizar->setText("m --> A");
            cbMensualizar->setVisible(actual_ > 0 && gListaElementos[actual_].clase == 8 && gModo == "Sim");
        }
        MSChart2->replot();
        return;
    }
    fr2->hide();
    tbNombreElem->hide();
    Label1->hide();
    MSChart2->clearGraphs();
    // The list's order, whatever order the user picked them in.
    int k = 0;
    for (int i = 0; i < lbElementos->count(); ++i) {
        QListWidgetItem* it = lbElementos->item(i);
        if (!it->isSelected()) continue;
        // The drawing method works on actual_, so each selected element becomes the current one in
        // turn, and the last in list order stays so. Series k uses graph k - 1, since 0 is kept
        // for the single-element view.
        pFijarActual(it->data(Qt::UserRole).toLongLong());
        MSChart2->addGraph();
        pActualizarValoresGrafico(++k);
        MSChart2->graph(k - 1)->setName(Q(fRecortar(gListaElementos[actual_].nombre)));
    }
    MSChart2->legend->setVisible(true);
    MSChart2->show();
    frInterpolacion->hide();
    MSChart2->replot();
}

void frmCurvasDemanda::pMostrarElemento() {
    pConfirmarTecleada();
    MSChart2->show();
    fr2->show();
    // While this is set, filling the grid is not taken for typing: cells are not confirmed, and
    // pEntrarCelda and pEvaluarFuncion return early. Every way out of this method must clear it.
    mostrando_ = true;
    // The number typed was stored above for the old element; whatever the editor still holds must
    // not be stored on the new one.
    editor_.pDesarmar();
    QListWidgetItem* it = lbElementos->currentItem();
    // The current entry may be unselected, for example after a Ctrl+click that removed it from the
    // selection. The first selected entry is taken then.
    if (!it || !it->isSelected()) {
        const auto s = lbElementos->selectedItems();
        it = s.isEmpty() ? nullptr : s.first();
    }
    if (!it) {
        mostrando_ = false;
        return;
    }
    tbNombreElem->setText(it->text());
    pFijarActual(it->data(Qt::UserRole).toLongLong());
    const tElementoLista& e = gListaElementos[actual_];
    lAdvertencia->setVisible(e.clase == 9);
    lnro->setText(Q(fFormaConSigno(static_cast<std::int64_t>(e.clase)) + " / " +
                    fFormaConSigno(static_cast<std::int64_t>(std::abs(e.numero)))));
    const std::int16_t modo = gModoMesesEco[actual_];
    {
        const QSignalBlocker b1(chbExpandir), b2(chbValAnuales);
        chbExpandir->setChecked(modo == 1);
        chbValAnuales->setChecked(modo == -1);
    }
    pDisposicion(modo);
    if (mes_ < 1) mes_ = 1;
    if (MSChart2->graphCount() == 0) MSChart2->addGraph();
    const int fila = lbElementos->row(it) + 1;
    // Colours are counted from 1 and follow the row in the list. Rows past the end of the palette
    // share its last colour instead of reading outside it.
    const long colorFila = std::min<long>(fila, gColoresEco.ultimo1());
    MSChart2->graph(0)->setPen(QPen(QColor(gColoresEco(colorFila, 1), gColoresEco(colorFila, 2), gColoresEco(colorFila, 3)), 2));
    pPonerValoresEnGrillaNuevo();
    pActualizarValoresGrafico(0);
    // Cleared before the evaluation, which does nothing while the flag is set.
    mostrando_ = false;
    pEvaluarFuncion();
}

// The layout of a mode: 1 per month, -1 annual, 0 one function.
void frmCurvasDemanda::pDisposicion(int modo) {
    const bool sim = gModo != "Opti";
    // anchoDisposicion_ also serves as the mark of the layout in use: 10000 means a column per
    // month and 6900 a single column. Several methods compare it with these values, so a change of
    // width has to be made there too.
    if (modo == 1) {
        pAjustarGrillaMeses(gPeriodosAnio);
        anchoDisposicion_ = 10000;
        fraMeses->show();
        chbValAnuales->setVisible(sim);
        if (mes_ >= 1 && mes_ <= 12) {
            // The button is set without its signal, because the caller fills the grid and draws
            // the curve after the layout is ready.
            const QSignalBlocker b(obMes[mes_]);
            obMes[mes_]->setChecked(true);
        }
    } else {
        pAjustarGrillaMeses(1);
        anchoDisposicion_ = 6900;
        fraMeses->hide();
        chbValAnuales->setVisible(sim);
        if (modo == -1) {
            MSFlexGrid1->pFijarTextMatrix(0, 0, fTextoQt(58));
            MSFlexGrid1->pFijarTextMatrix(0, 1, QString());
        } else {
            MSFlexGrid1->pFijarTextMatrix(0, 0, fTextoQt(59));
        }
    }
    modoDisposicion_ = modo;
    lmes->setText(fRotuloMes());
    lmes->show();
    setMinimumWidth(anchoDisposicion_ / 15);
    // The window grows to fit the layout (10000 / 15 = 666 pixels, 6900 / 15 = 460) but is not
    // narrowed, so a size the user gave it is kept.
    if (width() < anchoDisposicion_ / 15) resize(anchoDisposicion_ / 15, height());
}

QString frmCurvasDemanda::fRotuloMes() const {
    if (modoDisposicion_ == -1) return fTextoQt(58);
    if (modoDisposicion_ != 1) return fTextoQt(59) + ": " + fTextoQt(39);
    return fTextoQt(59) + ": " + Q(fFormaConSigno(static_cast<std::int64_t>(mes_)));
}

void frmCurvasDemanda::pAjustarGrillaMeses(int n) {
    const int c = n == 0 ? 2 : n + 1;
    // Columns past `n` are hidden, not removed, so their cells and formats survive a change of
    // layout. At least one month column stays visible.
    for (int col = 1; col < MSFlexGrid1->Cols(); ++col) MSFlexGrid1->setColumnHidden(col, col > std::max(n, 1));
    // Widths are in design units until the division by 15. For n = 1, c is 2 and the width 700 +
    // 10 + 585 = 1295, or 86 pixels; for n = 12, c is 13 and the width 9050, or 603 pixels.
    const int ancho = c > 12 ? 700 * 12 + 650 : (c - 1) * 700 + 5 * c + 585;
    MSFlexGrid1->setFixedWidth(ancho / 15);
    if (n == 1) MSFlexGrid1->pFijarTextMatrix(0, 1, fTextoQt(39));
    // The one-column layouts overwrite the heading of column 1, so the name of the first month has
    // to be put back on returning to the monthly layout.
    if (n == gPeriodosAnio && n > 1 && gMesInicial <= gNombresMesesCalendario.ultimo())
        MSFlexGrid1->pFijarTextMatrix(0, 1, Q(gNombresMesesCalendario[gMesInicial]));
}

void frmCurvasDemanda::pPonerValoresEnGrillaNuevo() {
    if (actual_ < 1) return;
    // Any mode but 0 fills all the periods. For an annual function the columns after the first are
    // hidden, but they hold the stored values.
    const bool todos = gModoMesesEco[actual_] != 0;
    const int meses = todos ? gPeriodosAnio : 1;
    for (int m = 1; m <= meses && m < MSFlexGrid1->Cols(); ++m)
        for (int k = 1; k <= 7; ++k) {
            const double v = gCoefEco(actual_, m, k);
            MSFlexGrid1->pFijarValueMatrix(k, m, v, Q(fTextoCeldaAgrupado(v)));
        }
}

// Draws the function of actual_ for month mes_. Series 0 is the single-element view: it redraws
// graph 0, keeps its pen and rewrites the equation. Series 1 and up go to graph `serie` - 1,
// coloured by the element's position in the flat list.
void frmCurvasDemanda::pActualizarValoresGrafico(int serie) {
    if (actual_ < 1) return;
    const int columna = serie == 0 ? 0 : serie - 1;
    while (MSChart2->graphCount() <= columna) MSChart2->addGraph();
    const double minimo = fValorCampoNumero(tbMinimo);
    QVector<double> xs, ys;
    for (const PuntoCurva& p : fCurva(actual_, static_cast<std::int16_t>(mes_), fValorCampoNumero(tbMaximo))) {
        xs.push_back(p.x);
        // Points under the chosen minimum are raised to it: with a minimum of 0, a value of -5 is
        // drawn at 0. The stored function is not touched.
        ys.push_back(std::max(p.y, minimo));
    }
    QCPGraph* g = MSChart2->graph(columna);
    // The last argument tells QCustomPlot that the points already come in ascending x and need no
    // sorting. The drawing relies on fCurva giving them in that order.
    g->setData(xs, ys, true);
    if (serie > 0)
        g->setPen(QPen(QColor(gColoresEco(actual_, 1), gColoresEco(actual_, 2), gColoresEco(actual_, 3)), 2));
    MSChart2->rescaleAxes();
    if (serie == 0) {
        lEcuacion2->setText(Q(pEscribirEcuacion(actual_, static_cast<std::int16_t>(mes_), fRegional)));
        Label1->setText(lEcuacion2->text());
    }
    MSChart2->replot();
}

// Evaluates the number in tbX with the function shown: direction 0 gives Y for an X, direction 1
// gives X for a Y. It runs at each change of the text and also after changes of month, mode or
// coefficient, so the result follows the function on screen.
void frmCurvasDemanda::pEvaluarFuncion() {
    if (actual_ < 1 || mostrando_) return;
    const double v = fValorCampoNumero(tbX);
    if (cbEcu->currentIndex() == 1) {
        double x = 0;
        if (!fEvaluarYaX(actual_, static_cast<std::int16_t>(mes_), v, x)) {
            lValor->setText("Y=                   X= ");
            fMensaje(kNoLineal, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
            return;
        }
        lValor->setText(fRotuloValor(1) + Q(fRegional(x, 3)));
    } else {
        lValor->setText(fRotuloValor(0) +
                        Q(fRegional(fEvaluarXaY(actual_, static_cast<std::int16_t>(mes_), v), 3)));
    }
}

// ---------------------------------------------------------------------------------
// Month modes.

void frmCurvasDemanda::chbExpandir_Click() {
    if (actual_ < 1) return;
    // The click has already changed the box, so a refused number has to change it back.
    if (!fNumeroAceptado()) {
        const QSignalBlocker b(chbExpandir);
        chbExpandir->setChecked(!chbExpandir->isChecked());
        return;
    }
    if (chbExpandir->isChecked()) {
        // A function cannot be monthly and annual at once: turning months on clears the annual
        // mark, both on screen and in gValAnualesEco.
        if (chbValAnuales->isChecked()) {
            const QSignalBlocker b(chbValAnuales);
            chbValAnuales->setChecked(false);
            gValAnualesEco[actual_] = 0;
        }
        gModoMesesEco[actual_] = 1;
        pDisposicion(1);
        pPonerValoresEnGrillaNuevo();
        // Checking a button that is already on gives no signal, and pDisposicion may have just
        // checked it with signals held. The handler is then called directly, or the curve would
        // stay that of the previous mode.
        if (obMes[1]->isChecked()) obMes_Click(1);
        else obMes[1]->setChecked(true);
    } else {
        gModoMesesEco[actual_] = 0;
        pDisposicion(0);
        pPonerValoresEnGrillaNuevo();
        // One function for all months is the one stored in month 1, so the chart and equation read
        // that month. The other months' coefficients are left as they are here.
        mes_ = 1;
        pActualizarValoresGrafico(0);
    }
    cbMensualizar->setText("m --> A");
}

void frmCurvasDemanda::chbValAnuales_Click() {
    if (actual_ < 1) return;
    if (!fNumeroAceptado()) {
        const QSignalBlocker b(chbValAnuales);
        chbValAnuales->setChecked(!chbValAnuales->isChecked());
        return;
    }
    if (chbExpandir->isChecked()) {
        const QSignalBlocker b(chbExpandir);
        chbExpandir->setChecked(false);
    }
    const bool anual = chbValAnuales->isChecked();
    // -1 marks an annual function in both arrays and 0 a single one. gModoMesesEco also has the
    // value 1, for monthly functions, which chbExpandir_Click sets.
    gValAnualesEco[actual_] = anual ? -1 : 0;
    gModoMesesEco[actual_] = anual ? -1 : 0;
    cbMensualizar->setText(anual ? "A --> m" : "m --> A");
    cbMensualizar->setVisible(gListaElementos[actual_].clase == 8 && gModo == "Sim");
    pDisposicion(gModoMesesEco[actual_]);
    pPonerValoresEnGrillaNuevo();
    mes_ = 1;
    pActualizarValoresGrafico(0);
    pEvaluarFuncion();
}

// Converts the function between annual and monthly values, for class 8 alone. The typed number is
// stored first, so that the conversion works on what the user sees.
void frmCurvasDemanda::cbMensualizar_Click() {
    if (actual_ < 1 || gListaElementos[actual_].clase != 8) return;
    if (!fNumeroAceptado()) return;
    const bool aMeses = cbMensualizar->text() == "A --> m";
    // The conversion answers with the reason it could not be done, or with an empty text when it
    // was. On a refusal, boxes, layout and caption stay as they were.
    const std::string no = aMeses ? fAnualAMensual(actual_) : fMensualAAnual(actual_);
    if (!no.empty()) {
        fMensaje(no, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return;
    }
    {
        const QSignalBlocker b1(chbExpandir), b2(chbValAnuales);
        chbExpandir->setChecked(aMeses);
        chbValAnuales->setChecked(!aMeses);
    }
    mes_ = 1;
    // This method does not set the mode itself: it relies on the conversion having left the new
    // one in gModoMesesEco. The caption then offers the way back.
    pDisposicion(gModoMesesEco[actual_]);
    cbMensualizar->setText(aMeses ? "m --> A" : "A --> m");
    pPonerValoresEnGrillaNuevo();
    if (aMeses) {
        const QSignalBlocker b(obMes[1]);
        obMes[1]->setChecked(true);
    }
    gEstadoEdicionEco = 2;
    pEvaluarFuncion();
    pActualizarValoresGrafico(0);
}

void frmCurvasDemanda::obMes_Click(int i) {
    if (i < 1) return;
    mes_ = i;
    if (actual_ < 1) return;
    lmes->setText(fRotuloMes());
    pActualizarValoresGrafico(0);
    pEvaluarFuncion();
}

void frmCurvasDemanda::cbCopiar_Click() {
    if (actual_ < 1) return;
    // The month copied takes the number being typed first.
    if (!fNumeroAceptado()) return;
    // Every period takes the seven coefficients of the month shown, that month included. With
    // month 3 shown, the values of the other months are replaced by those of month 3.
    for (int m = 1; m <= gPeriodosAnio; ++m)
        for (int k = 1; k <= 7; ++k) gCoefEco(actual_, m, k) = gCoefEco(actual_, mes_, k);
    gEstadoEdicionEco = 2;
    pPonerValoresEnGrillaNuevo();
    pActualizarValoresGrafico(0);
}

// ---------------------------------------------------------------------------------
// The grid.

void frmCurvasDemanda::pEntrarCelda(int fila, int col) {
    filaCoef_ = fila;
    // Column 0 holds the row letters, so entering it counts as month 1. In the monthly layout the
    // column number is the month.
    const int mes = std::max(col, 1);
    if (anchoDisposicion_ == 6900 && mes > 1) return;
    mes_ = mes;
    if (mostrando_) return;
    lmes->setText(fRotuloMes());
    if (anchoDisposicion_ == 10000 && mes <= 12) {
        // As in chbExpandir_Click, a button already on gives no signal, so its handler is called
        // directly; moving down within one month takes this branch.
        if (obMes[mes]->isChecked()) obMes_Click(mes);
        else obMes[mes]->setChecked(true);
    } else {
        pActualizarValoresGrafico(0);
        pEvaluarFuncion();
    }
}

// Tells whether a cell takes typing: below and to the right of the headings, inside the year's
// periods and not hidden. pMoverCelda passes it to fCeldaDestino as well, so that moves are judged
// by the same rule, with the hidden months of the one-column layouts left out.
bool frmCurvasDemanda::fTomaTeclas(int fila, int col) const {
    const Grilla& g = *MSFlexGrid1;
    return fila >= g.FixedRows() && fila < g.Rows() && col >= g.FixedCols() && col < g.Cols() &&
           col <= gPeriodosAnio && !g.isRowHidden(fila) && !g.isColumnHidden(col);
}

void frmCurvasDemanda::pMoverCelda(MovimientoCelda m, bool extender) {
    Grilla& g = *MSFlexGrid1;
    const int f = g.Row(), c = g.Col();
    // The number typed into the current cell ends as Enter ends it.
    if (fTomaTeclas(f, c) && editor_.fArmado() && previa_.fila == f && previa_.col == c) {
        // 13 is the Enter key's code: the editor ends the number as if Enter had been typed,
        // whichever key moves the cell.
        const auto r = editor_.fTecla(13, c, f, g.TextMatrix(f, c).toStdString());
        if (r.accion == EditorCeldaEco::Accion::Rechazo) {
            // A text the typed-number rule refuses: the stored value stays, and so
            // does the current cell.
            pReponerCelda(f, c);
            fMensaje(fTexto(1362), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
            return;
        }
        // The cell shows the number by the decimals rule and keeps it whole.
        if (r.accion == EditorCeldaEco::Accion::Enter && r.valor) g.pFijarValueMatrix(f, c, *r.valor, Q(r.texto));
    }
    // Extending the selection leaves the current cell where it is, so there is no cell change to
    // store the number.
    if (extender) {
        pExtenderSeleccion(g, m);
        return;
    }
    const auto [fd, cd] = fCeldaDestino(f, c, g.Rows(), g.Cols(), g.fFilasPagina(), m,
                                        [this](int fila, int col) { return fTomaTeclas(fila, col); });
    // The cell left is stored as a click away stores it; where the key cannot move, at
    // once, and the next key starts a new number.
    if (fd != f || cd != c) g.pFijarCelda(fd, cd);
    else pConfirmarCelda(f, c);
}

// Puts back what the cell showed before its first key was typed, as a number if it had one and as
// plain text otherwise. A snapshot taken for another cell is ignored.
void frmCurvasDemanda::pReponerCelda(int fila, int col) {
    if (previa_.fila != fila || previa_.col != col) return;
    if (previa_.valor) MSFlexGrid1->pFijarValueMatrix(fila, col, *previa_.valor, previa_.texto);
    else MSFlexGrid1->pFijarTextMatrix(fila, col, previa_.texto);
}

// Stores the number typed into a cell and redraws the curve and evaluation. The result is true
// just when the linearity check refused the value. False covers nothing typed, a number stored,
// and an unreadable text, which `ilegible` tells apart. `avisar` off lets pPegar give a single
// message for many cells.
bool frmCurvasDemanda::pConfirmarCelda(int fila, int col, bool avisar, bool* ilegible) {
    // The column is the month in gCoefEco, so the letters' column and columns past the year's
    // periods must not reach it.
    if (actual_ < 1 || col < 1 || col > gPeriodosAnio) return false;
    const auto c =
        editor_.fSalirCelda(fila, MSFlexGrid1->TextMatrix(fila, col).toStdString(), MSFlexGrid1->ValueMatrix(fila, col));
    if (c.ilegible) {
        // A typed text the typed-number rule refuses: the stored value stays.
        if (ilegible) *ilegible = true;
        pReponerCelda(fila, col);
        fMensaje(fTexto(1362), Botones::Aceptar, Icono::Exclamacion, fTexto(1353));
        return false;
    }
    if (!c.confirmar) return false;
    gEstadoEdicionEco = 2;
    if (c.rechazado) {
        if (avisar) fMensaje(fMensajeNoLineal(), Botones::Aceptar, Icono::Informacion, fTexto(1351));
        gEstadoEdicionEco = 1;
    }
    // The grid's row is the coefficient and its column the month, so a change in the order of
    // either has to be made in both places. Grid and array get the same value, the cell with a
    // formatted text.
    gCoefEco(actual_, col, fila) = c.valor;
    MSFlexGrid1->pFijarValueMatrix(fila, col, c.valor, Q(fTextoCeldaAgrupado(c.valor)));
    pActualizarValoresGrafico(0);
    pEvaluarFuncion();
    return c.rechazado;
}

void frmCurvasDemanda::pCopiar() { pCopiarBloqueGrilla(*MSFlexGrid1, 0, todaTabla_); }

void frmCurvasDemanda::pPegar() {
    // A paste ends the number being typed: the cell typed into is stored first (a
    // refused one stops the paste). Every cell the paste wrote stores the number
    // pasted, with the linearity check.
    if (!fNumeroAceptado()) return;
    Grilla& g = *MSFlexGrid1;
    // The block is read before the paste, together with the number of rows it wrote, to know which
    // cells to store afterwards.
    const int filaIni = g.fFilaIni(), colIni = g.fColIni(), colFin = g.fColFin();
    const int filas = pPegarBloqueGrilla(g);
    bool rechazados = false;
    for (int f = filaIni; f < filaIni + filas; ++f)
        for (int c = colIni; c <= colFin; ++c) {
            // pConfirmarCelda passes over cells nobody typed into, so the editor is armed again
            // for each pasted cell.
            editor_.pArmar();
            // The call stands first so that it runs for every cell. With `rechazados` first, the
            // first refusal would short-circuit the rest and leave the later cells shown but not
            // stored.
            rechazados = pConfirmarCelda(f, c, false) || rechazados;
        }
    // One linearity message for the whole paste, not one per cell.
    if (rechazados) fMensaje(fMensajeNoLineal(), Botones::Aceptar, Icono::Informacion, fTexto(1351));
}

// Watches keys, focus and mouse of the controls registered in pConstruir. Returning true keeps the
// event from the control, which is how the grid's own reaction to typing and moving is replaced;
// anything not handled goes on as usual.
bool frmCurvasDemanda::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        const QString t = k->text();
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool borrar = k->key() == Qt::Key_Backspace;
        if (k->key() == Qt::Key_Escape) {
            // The element list and the grid give the focus back to the scheme; the
            // class list and the chart only hide.
            pOcultarVentana(objeto == lbElementos || objeto == MSFlexGrid1);
            return true;
        }
        if (objeto == MSFlexGrid1) {
            if (k->matches(QKeySequence::Copy)) {
                pCopiar();
                return true;
            }
            if (k->matches(QKeySequence::Paste)) {
                pPegar();
                return true;
            }
            // Enter and the keys that move the current cell end the number typed first.
            bool extender = false;
            const auto movimiento = enter ? std::optional{MovimientoCelda::Enter} : fMovimientoDeTecla(k, extender);
            if (movimiento) {
                pMoverCelda(*movimiento, extender);
                return true;
            }
            char tecla = 0;
            // Backspace is passed as code 8 and other keys when they give one ASCII character from
            // 32 up. Everything else, such as function keys, goes on to the grid.
            if (borrar) tecla = 8;
            else if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 128)
                tecla = static_cast<char>(t[0].unicode());
            if (tecla == 0) return false;
            const int f = MSFlexGrid1->Row(), c = MSFlexGrid1->Col();
            // The headings take no typing.
            if (!fTomaTeclas(f, c)) return true;
            // The cell is noted at the first key of a number and not at the later ones, because by
            // then it shows the partly typed text. pReponerCelda needs the value from before.
            if (!editor_.fArmado() || previa_.fila != f || previa_.col != c)
                previa_ = {f, c, MSFlexGrid1->TextMatrix(f, c), MSFlexGrid1->ValueMatrix(f, c)};
            const auto r = editor_.fTecla(tecla, c, f, MSFlexGrid1->TextMatrix(f, c).toStdString());
            // Typing changes the cell's text alone. gCoefEco keeps the old value until
            // pConfirmarCelda stores the new one.
            if (r.accion == EditorCeldaEco::Accion::Texto) MSFlexGrid1->pFijarTextMatrix(f, c, Q(r.texto));
            return true;
        }
        if (objeto == tbMaximo || objeto == tbMinimo || objeto == tbX) {
            // The keys are the box's binding's (gui/base/campo_numero.h), which checks
            // the box on Enter and keeps a refused one's Enter from here.
            if (!enter) return false;
            if (objeto != tbX) pActualizarValoresGrafico(0);
            return true;
        }
    } else if (evento->type() == QEvent::FocusOut && objeto == MSFlexGrid1) {
        // Another control took the focus: a key typed on coming back starts a new
        // number (a pop-up menu does not; another window stores it, changeEvent).
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) editor_.pCerrarNumero();
    } else if (evento->type() == QEvent::FocusOut && (objeto == tbMaximo || objeto == tbMinimo)) {
        fCajaLeida(static_cast<QLineEdit*>(objeto));
        // A new limit applies to every curve drawn, so the whole selection is drawn again and not
        // just one series.
        pMostrarSeleccion();
    } else if (evento->type() == QEvent::FocusOut && objeto == tbX) {
        fCajaLeida(tbX);
        pEvaluarFuncion();
    } else if (evento->type() == QEvent::MouseButtonPress && objeto == MSFlexGrid1->viewport()) {
        auto* m = static_cast<QMouseEvent*>(evento);
        if (m->button() == Qt::RightButton) {
            mnuEditar->popup(m->globalPosition().toPoint());
            // The press stops here, so the table does not move its current cell and the selected
            // block is still there for copying or pasting.
            return true;
        }
        const QPoint p = m->position().toPoint();
        // A press on the corner cell marks the whole table for the next copy (-1), and a press
        // anywhere else in the grid ends that (0). pCopiar hands the mark on.
        todaTabla_ = (p.x() < MSFlexGrid1->columnWidth(0) && p.y() < MSFlexGrid1->rowHeight(0)) ? -1 : 0;
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmCurvasDemanda::keyPressEvent(QKeyEvent* evento) {
    if (evento->key() == Qt::Key_Escape) {
        pOcultarVentana(true);
        return;
    }
    QWidget::keyPressEvent(evento);
}

// Every way of hiding passes here, so a half-typed number is stored whether the window is closed,
// hidden with Esc or hidden by code.
void frmCurvasDemanda::hideEvent(QHideEvent* evento) {
    pTerminarNumero();
    QWidget::hideEvent(evento);
}

// Hides the window without saving or dropping anything: the edits stay in memory and
// gEstadoEdicionEco is not reset, so the next showing carries on. The scheme may be gone, hence
// the test.
void frmCurvasDemanda::pOcultarVentana(bool focoEsquema) {
    hide();
    if (focoEsquema && gFrmOrugc) gFrmOrugc->fWidget()->setFocus();
}

// ---------------------------------------------------------------------------------
// Tool bar.

bool frmCurvasDemanda::fEscribirYGuardar() {
    // Functions that are one for all months are edited in month 1, so its values are spread before
    // the file is written.
    pCopiarMes1ATodos();
    return pEscribirArchEcuaPrecio(gArchEcuaPrecio);
}

// Saves to the case's own file and hides the window. It returns false, with the window open and
// the edits kept, when a number is refused, the case has no file yet, the file has to wait for the
// case's save, or the writing fails.
bool frmCurvasDemanda::fGuardar() {
    // The cell being typed into is stored first; a refused number stops the save.
    if (!fNumeroAceptado()) return false;
    // A case never saved has no folder for its file: the editor stays open, edits kept.
    if (gArchEcuaPrecio.empty()) {
        fMensaje(fTexto(1795), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    // Elements changed numbers, or the first month changed, since the case was saved:
    // the file goes with the case's save, which keys it as the case on disk; the edits
    // stay here meanwhile.
    if (fEcoEsperaAlCaso()) {
        fMensaje(fTexto(gTablasEco.gEcoRenumerado ? 3490 : 3730), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    if (!fEscribirYGuardar()) return false;
    // Done once the file is written: the values saved become the ones that "Salir" goes back to.
    // After a failed write the earlier ones must stay.
    pPongoEnMzOriMzActual();
    hide();
    gEstadoEdicionEco = 0;
    return true;
}

void frmCurvasDemanda::pGuardarComo() {
    if (!fNumeroAceptado()) return;
    PedidoArchivo pedido;
    pedido.filtro = "Propiedades económicas (*.txt)|*.txt";
    pedido.preguntarSobrescribir = true;
    // Takes the four characters of the extension off to propose a second name: "eco.txt" gives
    // "eco2.txt". A name of four characters or fewer is kept whole.
    const std::string base = gArchEcuaPrecio.size() > 4 ? gArchEcuaPrecio.substr(0, gArchEcuaPrecio.size() - 4) : gArchEcuaPrecio;
    pedido.nombreInicial = base + "2.txt";
    pedido.carpetaInicial = gCarpetaCaso;
    auto elegido = fInteraccion().fElegirArchivoGuardar(pedido);
    // A cancelled or empty choice writes nothing. The window is hidden and the edits stay as they
    // are.
    if (!elegido || elegido->empty()) {
        hide();
        return;
    }
    std::string ruta = *elegido;
    // The extension is compared without regard to case, so "curvas.TXT" is kept and "curvas"
    // becomes "curvas.txt". The length is tested first because substr would otherwise start before
    // the text.
    if (ruta.size() < 4 || fMinusculasAscii(ruta.substr(ruta.size() - 4)) != ".txt") ruta += ".txt";
    // Choosing the case's own file is an ordinary save and has to pass fGuardar's checks on
    // renumbered elements and changed months.
    if (ruta == gArchEcuaPrecio) {
        fGuardar();
        return;
    }
    pCopiarMes1ATodos();
    if (!pEscribirArchEcuaPrecio(ruta)) return;
    // The case's own file stays that of the last "Save": so do the functions of one
    // function for all months; functions per month or annual keep their edits.
    pPongoEnMzActualMzOri();
    gEstadoEdicionEco = 0;
    hide();
}

void frmCurvasDemanda::pSalir() {
    // A number still being typed goes with the edits "Salir" drops.
    editor_.pDesarmar();
    pPongoEnMzActualMzOri();
    // Hiding runs pTerminarNumero through hideEvent. With the editor disarmed above, it cannot
    // write a number over the values just put back.
    hide();
    gEstadoEdicionEco = 0;
}

// Puts the chart on the clipboard in two forms at once, so that the program pasted into can take
// either: an image, and a text with each curve's name followed by lines of x, tab, y. The
// clipboard takes over the data object, so it is not deleted here.
void frmCurvasDemanda::pCopiarImagen() {
    auto* datos = new QMimeData;
    datos->setImageData(MSChart2->toPixmap().toImage());
    QString valores;
    for (int s = 0; s < MSChart2->graphCount(); ++s) {
        QCPGraph* g = MSChart2->graph(s);
        valores += g->name() + "\r";
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
            valores += QString::number(it->key) + "\t" + QString::number(it->value) + "\r";
    }
    datos->setText(valores);
    QApplication::clipboard()->setMimeData(datos);
}

void frmCurvasDemanda::pVerValores() {
    // The grid it hides ends its number first.
    if (!fNumeroAceptado()) return;
    valoresOcultos_ = !valoresOcultos_;
    // The grid edits one element, so with several selected it stays hidden whatever the button
    // says.
    fr2->setVisible(!valoresOcultos_ && lbElementos->selectedItems().size() == 1);
    VerValores->setToolTip(fSinMarcador(fTextoQt(valoresOcultos_ ? 967 : 957)));
}

// ---------------------------------------------------------------------------------

void pConectarPropEco(frmMain& principal) {
    (void)principal;
    // The scheme reaches this editor through these hooks. If there is no scheme, or fInstancia
    // refuses a damaged file, the request ends without a window.
    frmOrugc::ganchos.pMostrarPropEco = [](const std::string& elegido) {
        if (!gFrmOrugc) return;
        QWidget* esquema = gFrmOrugc->fWidget();
        if (frmCurvasDemanda* f = frmCurvasDemanda::fInstancia(esquema)) f->pMostrarEn(elegido);
    };
    // Asks about unsaved functions and tells the caller whether to go on. False means that the
    // user cancelled or that the file could not be written; true means there was nothing to save,
    // or the changes were saved or dropped.
    frmOrugc::ganchos.fPreguntarGuardarEco = [] {
        if (!fHayCambiosEco()) return true;
        const Respuesta r = fMensaje(fTexto(1747), Botones::SiNoCancelar, Icono::Pregunta, fTexto(750));
        if (r == Respuesta::Cancelar) return false;
        if (r == Respuesta::No) {
            // "No" drops the edits through pRestaurarOri, so that they are not asked about again.
            pRestaurarOri();
            return true;
        }
        pCopiarMes1ATodos();
        if (!pEscribirArchEcuaPrecio(gArchEcuaPrecio)) return false;
        pPongoEnMzOriMzActual();
        return true;
    };
}

}  // namespace velk
