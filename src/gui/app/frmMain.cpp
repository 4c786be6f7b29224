/*
 * Builds the main window and routes its commands. Construction runs from menus and tool bar to
 * panels, stored placement and outside connections, and later steps use objects made earlier. The
 * side and chart panels start as bare frames whose widgets are built on first showing. Commands go
 * on to the open scheme window through gFrmOrugc or to a hook in ganchos, mostly wrapped so that a
 * standard exception ends one step and not the program. gNumDocumentos keeps it to one open case,
 * while CasoNuevo, gExito and gTipoEsquema carry choices and outcomes between steps. Closing asks
 * the scheme window first, and its refusal cancels the close.
 */
#include "gui/app/frmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QScreen>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/app/historial.h"
#include "core/app/programas.h"
#include "core/base/archivos.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/base/ventana_principal.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/charts/tabla_valores.h"
#include "gui/app/frmAboutVelk.h"
#include "gui/app/frmConvertirApo.h"
#include "gui/app/panel_elementos.h"
#include "gui/app/frmPaths.h"
#include "gui/app/frmSimOpti.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/iconos.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/grafico_qt.h"
#include "gui/charts/panel_grafico_qt.h"
#include "gui/base/pantalla.h"
#include "gui/base/rotulos.h"
#include "gui/dialogs/dialogos_elementos.h"
#include "gui/dialogs/nodes/frmPrioridadesElem.h"
#include "gui/scheme/edicion_esquema.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/runs/ejecutar_qt.h"

namespace velk {

frmMain* gFrmMain = nullptr;
// Null until pCrearVentanaEsquema stores the window it got from the hook, so the code here tests
// it before calling through it.
VentanaEsquema* gFrmOrugc = nullptr;

namespace {

// Sizes and positions are written in twips and divided by this for Qt, which works in pixels. The
// division is of integers, so any remainder is dropped.
constexpr int kTw = kTwipsPorPixel;
// QRgb reads as red, green, blue, so this is 80, 80, FF, a light blue. The empty top byte does not
// make it transparent, because QColor built from a QRgb ignores the alpha part.
constexpr QRgb kColorSeparador = 0x8080FF;  // &H00FF8080& (blue, green, red)

// Runs one action of a command; an error skips that action and the command goes on.
template <class F>
void pProteger(F&& accion) {
    // Catches std::exception and what derives from it; anything else thrown still leaves this
    // function. Whatever the action had changed before the error stays changed, so callers preset
    // their result variables and test them afterwards.
    try {
        accion();
    } catch (const std::exception&) {
    }
}

// F is deduced from the hook, so the first argument must be a std::function itself and not a bare
// lambda. A hook that was not set is skipped silently, which lets the window run with some parts
// not connected.
template <class F, class... A>
void pLlamar(const std::function<F>& gancho, A&&... args) {
    if (gancho) pProteger([&] { gancho(std::forward<A>(args)...); });
}

// Gives the object names of indexed controls: fIndice("Panel", 3) is "Panel(3)".
QString fIndice(const char* nombre, int i) { return QString(nombre) + "(" + QString::number(i) + ")"; }

// Null when there is no configuration folder, so callers test the pointer and go on without stored
// settings. The group stays open for the life of the returned object: keys such as MainLeft are
// read and written inside "Settings" without naming it.
std::unique_ptr<QSettings> fAjustes() {
    if (gCarpetaConfig.empty()) return nullptr;
    auto s = std::make_unique<QSettings>(QString::fromStdString(gCarpetaConfig + "/velk.conf"), QSettings::IniFormat);
    s->beginGroup("Settings");
    return s;
}

// One row of the tool bar table. A row's position is also its index in botones_, and other code
// uses those numbers directly (14 search panel, 15 chart panel, 28 chart options), so inserting a
// row in the middle means renumbering them.
struct Boton {
    // The key that a click hands to Toolbar1_ButtonClick, which compares it as text: a key changed
    // here must be changed there too. Separators carry an empty one.
    const char* clave;
    bool separador;
    bool marcable;
    const char* tema;    // a standard command: its freedesktop icon name
    // When this is not empty it wins over `tema`. Row 0 of the table leaves the pointers null, so
    // loops that read the first character here must start at 1.
    const char* propio;  // a command of this system: its own icon (resources/iconos)
};

// The 34 buttons of the main tool bar, by index.
const Boton kBotones[35] = {
    {},
    {"Nuevo", false, false, "document-new", ""},
    {"Abrir", false, false, "document-open", ""},
    {"", true, false, "", ""},
    {"Guardar", false, false, "document-save", ""},
    {"Imprimir", false, false, "document-print", ""},
    {"", true, false, "", ""},
    {"ZoomMas", false, false, "zoom-in", ""},
    {"ZoomTotal", false, false, "zoom-fit-best", ""},
    {"ZoomPann", false, true, "", "desplazar"},
    {"ZoomMenos", false, false, "zoom-out", ""},
    {"ZoomPrevio", false, false, "go-previous", ""},
    {"ZoomSiguiente", false, false, "go-next", ""},
    {"", true, false, "", ""},
    {"BarraBusqueda", false, true, "edit-find", ""},
    {"BarraGraficos", false, true, "", "graficos"},
    {"", true, false, "", ""},
    {"OpcionesEsquema", false, false, "", "opciones_esquema"},
    {"", true, false, "", ""},
    {"PropEconomicas", false, false, "", "prop_economicas"},
    {"", true, false, "", ""},
    {"ImagenFondo", false, false, "", "imagen_fondo"},
    {"", true, false, "", ""},
    {"PropGenerales", false, false, "", "prop_generales"},
    {"", true, false, "", ""},
    {"VerPrioridades", false, false, "", "prioridades"},
    {"VerIndicadores", false, false, "", "indicadores"},
    {"", true, false, "", ""},
    {"VerOpGrafico", false, false, "", "editar_grafico"},
    {"", true, false, "", ""},
    {"Explorador", false, false, "system-file-manager", ""},
    {"", true, false, "", ""},
    {"Calculadora", false, false, "accessories-calculator", ""},
    {"", true, false, "", ""},
    {"CopiarImagen", false, false, "edit-copy", ""},
};

}  // namespace

// ---------------------------------------------------------------- splitter bars

BarraSeparadora::BarraSeparadora(Qt::Orientation orientacion, QWidget* padre) : QFrame(padre) {
    // A plain child widget does not paint its palette's window colour unless it is told to fill
    // its background, so the bar would stay invisible without this.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(kColorSeparador));
    setPalette(p);
    if (orientacion == Qt::Vertical) {
        setFixedWidth(90 / kTw);
        setCursor(Qt::SizeHorCursor);
    } else {
        // No cursor is set for the horizontal bar: pSeparadorH chooses it while the pointer moves,
        // since it depends on whether the chart panel is shown.
        setFixedHeight(90 / kTw);
    }
    // Without tracking, Qt sends move events only while a button is held, and the horizontal bar
    // needs them on plain hovering to choose its cursor.
    setMouseTracking(true);
}

void BarraSeparadora::mousePressEvent(QMouseEvent* e) {
    if (alPulsar) alPulsar(e->button(), e->position().toPoint());
}
void BarraSeparadora::mouseMoveEvent(QMouseEvent* e) {
    // For a move event Qt reports no button here, whichever is held down, so a handler cannot use
    // this argument to tell a drag from a hover.
    if (alMover) alMover(e->button(), e->position().toPoint());
}
void BarraSeparadora::mouseReleaseEvent(QMouseEvent* e) {
    if (alSoltar) alSoltar(e->button(), e->position().toPoint());
}

// ---------------------------------------------------------------- construction

namespace {

// The menu ticks and tool bar buttons that say whether a panel is shown follow the
// panel itself: whatever shows or hides it (its own close button, the side panel
// closed around it, the tool bar's context menu), the tick says what the planner
// sees. A window minimised or covered changes none.
class MarcasDePaneles : public QObject {
public:
    explicit MarcasDePaneles(frmMain& f) : QObject(&f) {}
    // `panel` is followed by the scheme window's menu item `menu` and, when given,
    // the main tool bar's button `boton`.
    void pSeguir(QWidget* panel, const char* menu, int boton) {
        // The menu name is kept as a pointer and not copied, so it must outlive this object; the
        // callers pass string literals. A `boton` of 0 means the panel has no tool bar button.
        seguidos_.push_back({panel, menu, boton});
        panel->installEventFilter(this);
    }
    // Answers false on every path, so the panel still handles its own event. The ticks are set
    // with setChecked, which raises toggled and not triggered; the tool bar commands are connected
    // to triggered, so correcting a button here does not run its command again.
    bool eventFilter(QObject* o, QEvent* e) override {
        // Spontaneous events come from the window system, as when the window is minimised or
        // restored. They are passed over because the panel is still open as far as the planner is
        // concerned.
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || e->spontaneous()) return false;
        // Nothing while the main window is being taken down (its panels hide then).
        auto* f = qobject_cast<frmMain*>(parent());
        // The cast fails once the frmMain destructor has finished and Qt is deleting the children:
        // the parent then no longer identifies itself as frmMain, and its members must not be
        // touched.
        if (!f) return false;
        const bool visto = e->type() == QEvent::Show;
        for (const Seguido& s : seguidos_) {
            if (s.panel != o) continue;
            if (s.boton > 0 && f->fBoton(s.boton)->isCheckable()) f->fBoton(s.boton)->setChecked(visto);
            if (!gFrmOrugc) continue;
            const QString menu = QString::fromLatin1(s.menu);
            // The search and chart ticks go through the scheme window's own methods, which
            // pBarraBusqueda and pBarraGraficos also use to read them back. Other names are looked
            // up as actions inside its widget, and a name that is not found changes nothing.
            if (menu == "mnuBarraHerr2")
                gFrmOrugc->pMarcarBarraBusqueda(visto);
            else if (menu == "mnuBarraGrafico")
                gFrmOrugc->pMarcarBarraGrafico(visto);
            else if (QWidget* w = gFrmOrugc->fWidget())
                if (auto* a = w->findChild<QAction*>(menu)) a->setChecked(visto);
        }
        return false;
    }

private:
    struct Seguido {
        QObject* panel;
        const char* menu;
        int boton;
    };
    std::vector<Seguido> seguidos_;
};

}  // namespace

// The order matters. The chart panel's actions use the copy action made with the menus, pCargar
// needs the tool bar buttons and both panels, and the panel followers are installed after pCargar
// has put the panels in their starting state.
frmMain::frmMain(QWidget* padre) : QMainWindow(padre) {
    setObjectName("frmMain");
    pCrearMenus();
    pCrearBarra();

    auto* central = new QWidget(this);
    central->setObjectName("central");
    pCrearPanelLateral();
    // The frame was created as a child of the main window. It moves under the central widget so
    // that it shares coordinates with the splitter bars and guide lines.
    PictureHerr->setParent(central);
    picSplitterV = new BarraSeparadora(Qt::Vertical, central);
    picSplitterV->setObjectName("picSplitterV");
    mdiArea = new QMdiArea(central);
    mdiArea->setObjectName("mdiArea");
    picSplitterH = new BarraSeparadora(Qt::Horizontal, central);
    picSplitterH->setObjectName("picSplitterH");
    pCrearPanelGrafico();
    PictureGrafico->setParent(central);

    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(0);
    fila->addWidget(PictureHerr);
    fila->addWidget(picSplitterV);
    fila->addWidget(mdiArea, 1);
    auto* columna = new QVBoxLayout(central);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addLayout(fila, 1);
    columna->addWidget(picSplitterH);
    columna->addWidget(PictureGrafico);
    setCentralWidget(central);

    // Guide lines shown while a splitter is dragged.
    LVsplitter = new QFrame(central);
    LVsplitter->setObjectName("LVsplitter");
    LVsplitter->setFrameShape(QFrame::VLine);
    LVsplitter->setLineWidth(10 / kTw + 1);
    LVsplitter->hide();
    Lsplitter = new QFrame(central);
    Lsplitter->setObjectName("Lsplitter");
    Lsplitter->setFrameShape(QFrame::HLine);
    Lsplitter->setLineWidth(10 / kTw + 1);
    Lsplitter->hide();

    // The vertical bar gets no move handler, because its cursor is fixed in the BarraSeparadora
    // constructor. The number passed is the phase: 0 pressed, 1 moved, 2 released.
    picSplitterV->alPulsar = [this](Qt::MouseButton b, QPoint p) { pSeparadorV(0, b, p); };
    picSplitterV->alSoltar = [this](Qt::MouseButton b, QPoint p) { pSeparadorV(2, b, p); };
    picSplitterH->alPulsar = [this](Qt::MouseButton b, QPoint p) { pSeparadorH(0, b, p); };
    picSplitterH->alMover = [this](Qt::MouseButton b, QPoint p) { pSeparadorH(1, b, p); };
    picSplitterH->alSoltar = [this](Qt::MouseButton b, QPoint p) { pSeparadorH(2, b, p); };

    // Status bar: mode, pointer position, prompt and two more texts.
    statusBar()->setObjectName("sbStatusBar");
    statusBar()->setFixedHeight(270 / kTw + 4);
    // The labels are numbered from 1, and the numbers are used elsewhere. The third holds the
    // prompts and takes the stretch, so it gets the width the others leave.
    for (int i = 1; i <= 5; ++i) {
        paneles_[i] = new QLabel(this);
        paneles_[i]->setObjectName(fIndice("Panel", i));
        paneles_[i]->setFrameShape(QFrame::StyledPanel);
        statusBar()->addWidget(paneles_[i], i == 3 ? 1 : 0);
    }
    pCargar();
    // The ticks of the panels and bars follow what is shown.
    auto* marcas = new MarcasDePaneles(*this);
    marcas->pSeguir(PictureHerr, "mnuBarraHerr2", 14);
    marcas->pSeguir(PictureGrafico, "mnuBarraGrafico", 15);
    marcas->pSeguir(Toolbar1, "mnuBarraHerr", 0);
    marcas->pSeguir(statusBar(), "mnuBarraEstado", 0);
    // frVMR does not exist until the side panel is built, so following it waits in the queue and
    // the pointer is read when the step runs, not now.
    pAlConstruirPanelLateral([this, marcas] { marcas->pSeguir(frVMR.get(), "mnuBarraVMR", 0); });
    // New and opened cases get a scheme window.
    pConectarVentanaEsquema(*this);
    // Placing, drawing, selecting and the element commands in that window.
    pConectarEdicionEsquema();
    // The element property dialogs.
    pConectarDialogosElementos();
    // The element priorities window.
    pConectarPrioridades(*this);
    // The chart series format dialog.
    pConectarGraOpciones(*this);
    // The model runs of the "Modelos" menu.
    pConectarEjecucion();

    // Every language change re-captions the main window at once; should the
    // language have changed without it (a case whose drawing section switched the
    // language but could not be opened), it catches up when it is shown or activated.
    pMantenerEnPantalla(this);

    pRotularAlMostrar(this, [this] {
        if (fIdiomaRotulado(this) != gIdioma) pNombresIdiomaMDI(*this, false);
    });
}

frmMain::~frmMain() {
    // Clears the global only when it points at this window, so destroying one window cannot blank
    // a pointer that already belongs to another.
    if (gFrmMain == this) gFrmMain = nullptr;
}

void frmMain::pCrearMenus() {
    // Entries are made without text: captions depend on the language and are put on later. The
    // object name is the identity that does not change with the language.
    auto accion = [this](QMenu* menu, const char* nombre) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(nombre);
        return a;
    };
    // File.
    mnuArchivo = menuBar()->addMenu(QString());
    mnuArchivo->setObjectName("mnuArchivo");
    mnuArchNuevo = accion(mnuArchivo, "mnuArchNuevo");
    mnuArchNuevo->setShortcut(QKeySequence("Ctrl+N"));
    mnuArchAbrir = accion(mnuArchivo, "mnuArchAbrir");
    mnuArchAbrir->setShortcut(QKeySequence("Ctrl+A"));
    mnuArchivo->addSeparator();
    mnuImportar = mnuArchivo->addMenu(QString());
    mnuImportar->setObjectName("mnuImportar");
    mnuImportarATsim = accion(mnuImportar, "mnuImportarATsim");
    mnuImportarATopti = accion(mnuImportar, "mnuImportarATopti");
    mnuImportarAVsep = mnuImportar->addSeparator();
    mnuImportarAV = accion(mnuImportar, "mnuImportarAV");
    mnuImportarAVsep->setVisible(false);
    mnuImportarAV->setVisible(false);
    mnuArchivo->addSeparator();
    // The recent-case slots are created once and hidden. pCargarHistorial gives them text and
    // shows as many as the history holds, so the number captured here stays the row in that
    // history.
    for (int i = 1; i <= 6; ++i) {
        mnuArchLista[i] = mnuArchivo->addAction(QString());
        mnuArchLista[i]->setObjectName(fIndice("mnuArchLista", i));
        mnuArchLista[i]->setVisible(false);
        connect(mnuArchLista[i], &QAction::triggered, this, [this, i] { mnuArchLista_Click(i); });
    }
    mnuArchivo->addSeparator();
    mnuArchSalir = accion(mnuArchivo, "mnuArchSalir");
    mnuArchSalir->setShortcut(QKeySequence("Ctrl+S"));
    connect(mnuArchNuevo, &QAction::triggered, this, &frmMain::mnuArchNuevo_Click);
    connect(mnuArchAbrir, &QAction::triggered, this, &frmMain::mnuArchAbrir_Click);
    connect(mnuImportarATsim, &QAction::triggered, this, &frmMain::mnuImportarATsim_Click);
    connect(mnuImportarATopti, &QAction::triggered, this, &frmMain::mnuImportarATopti_Click);
    connect(mnuImportarAV, &QAction::triggered, this, &frmMain::mnuImportarAV_Click);
    connect(mnuArchSalir, &QAction::triggered, this, &frmMain::mnuArchSalir_Click);

    // Tools.
    mnuHerr = menuBar()->addMenu(QString());
    mnuHerr->setObjectName("mnuHerr");
    // The language menu is the shared one, so that the scheme window's menu marks
    // the chosen language on both windows.
    mnuHerrIdiomas = fCrearMenuIdiomas(this, [this](int i) { mnuHerrIdioma_Click(i); });
    mnuHerr->addMenu(mnuHerrIdiomas);
    // These are found by object name inside the shared menu, not created here. The names must
    // match what fNombreItem builds, otherwise findChild leaves a null pointer in the array.
    for (int i = 1; i <= 5; ++i)
        mnuHerrIdioma[i] = mnuHerrIdiomas->findChild<QAction*>(fNombreItem("mnuHerrIdioma", i));
    mnuHerrConvertirApo = mnuHerr->addMenu(QString());
    mnuHerrConvertirApo->setObjectName("mnuHerrConvertirApo");
    for (int i = 1; i <= 2; ++i) {
        mnuHerrConvertirApo1[i] = mnuHerrConvertirApo->addAction(QString());
        mnuHerrConvertirApo1[i]->setObjectName(fIndice("mnuHerrConvertirApo1", i));
        connect(mnuHerrConvertirApo1[i], &QAction::triggered, this, [this, i] { mnuHerrConvertirApo1_Click(i); });
    }
    mnuHerrPaths = accion(mnuHerr, "mnuHerrPaths");
    connect(mnuHerrPaths, &QAction::triggered, this, &frmMain::mnuHerrPaths_Click);

    // Help.
    mnuAyuda = menuBar()->addMenu(QString());
    mnuAyuda->setObjectName("mnuAyuda");
    for (int i = 1; i <= 3; ++i) {
        mnuAyudaContenido[i] = mnuAyuda->addAction(QString());
        mnuAyudaContenido[i]->setObjectName(fIndice("mnuAyudaContenido", i));
        connect(mnuAyudaContenido[i], &QAction::triggered, this, [this, i] { mnuAyudaContenido_Click(i); });
    }
    mnuAyudaContenido[3]->setVisible(false);
    mnuAyuda->addSeparator();
    mnuAyudaUso = accion(mnuAyuda, "mnuAyudaUso");
    mnuAyudaLicencia = accion(mnuAyuda, "mnuAyudaLicencia");
    mnuAyudaWeb = accion(mnuAyuda, "mnuAyudaWeb");
    mnuAyuda->addSeparator();
    mnuAyudaAcercaDe = accion(mnuAyuda, "mnuAyudaAcercaDe");
    connect(mnuAyudaUso, &QAction::triggered, this, &frmMain::mnuAyudaUso_Click);
    connect(mnuAyudaLicencia, &QAction::triggered, this, &frmMain::mnuAyudaLicencia_Click);
    connect(mnuAyudaWeb, &QAction::triggered, this, &frmMain::mnuAyudaWeb_Click);
    connect(mnuAyudaAcercaDe, &QAction::triggered, this, &frmMain::mnuAyudaAcercaDe_Click);

    // Hidden pop-ups of the chart panel.
    mnuEdicion = new QMenu(this);
    mnuEdicion->setObjectName("mnuEdicion");
    mnuEdCopiar = accion(mnuEdicion, "mnuEdCopiar");
    mnuEdCopiar->setShortcut(QKeySequence("Ctrl+C"));
    connect(mnuEdCopiar, &QAction::triggered, this, &frmMain::mnuEdCopiar_Click);
    mnuGraficoPopup = new QMenu(this);
    mnuGraficoPopup->setObjectName("mnuGrafico");
    mnuGraficoSacar = accion(mnuGraficoPopup, "mnuGraficoSacar");
    mnubobq = mnuGraficoPopup->addSeparator();
    mnubobq->setObjectName("mnubobq");
    mnuGraficoValor = accion(mnuGraficoPopup, "mnuGraficoValor");
    mnuGraficoValor->setText(QStringLiteral("Valor"));
}

void frmMain::pCrearBarra() {
    Toolbar1 = addToolBar(QString());
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(20, 20));
    // Starts at 1 because row 0 is a blank filler. The same index reaches botones_ and the object
    // name, so kBotones[14], botones_[14] and "Toolbar1(14)" are one button.
    for (int i = 1; i <= 34; ++i) {
        const Boton& b = kBotones[i];
        QAction* a;
        if (b.separador) {
            a = Toolbar1->addSeparator();
        } else {
            const QIcon icono = b.propio[0] != '\0' ? fIconoPropio(QString::fromLatin1(b.propio))
                                                     : fIconoTema(QString::fromLatin1(b.tema));
            a = Toolbar1->addAction(icono, QString(b.clave));
            a->setCheckable(b.marcable);
            const QString clave(b.clave);
            // The signal comes after Qt has toggled a checkable button, so the handler sees the
            // new state in isChecked(). The key is captured by value because the action outlives
            // this loop.
            connect(a, &QAction::triggered, this, [this, clave] { Toolbar1_ButtonClick(clave); });
        }
        // fBotonPorClave finds buttons by this value, not by their text, which captions may
        // replace.
        a->setData(QString(b.clave));
        a->setObjectName(fIndice("Toolbar1", i));
        botones_[i] = a;
    }
    // Frames carried by the tool bar.
    frMensajes = new QGroupBox(Toolbar1);
    frMensajes->setObjectName("frMensajes");
    Lmensajes = new QLabel(frMensajes);
    Lmensajes->setObjectName("Lmensajes");
    (new QHBoxLayout(frMensajes))->addWidget(Lmensajes);
    frModo = new QGroupBox(Toolbar1);
    frModo->setObjectName("frModo");
    OBsim = new QRadioButton(frModo);
    OBsim->setObjectName("OBsim");
    OBopti = new QRadioButton(frModo);
    OBopti->setObjectName("OBopti");
    auto* modo = new QHBoxLayout(frModo);
    modo->addWidget(OBsim);
    modo->addWidget(OBopti);
    frAccion = new QGroupBox(Toolbar1);
    frAccion->setObjectName("frAccion");
    CBaccion = new QComboBox(frAccion);
    CBaccion->setObjectName("CBaccion");
    (new QHBoxLayout(frAccion))->addWidget(CBaccion);
    for (QGroupBox* g : {frMensajes, frModo, frAccion}) g->layout()->setContentsMargins(4, 0, 4, 0);
    Toolbar1->addWidget(frAccion);
    Toolbar1->addWidget(frMensajes);
    // The mode options are set by code only.
    QAction* modoEnBarra = Toolbar1->addWidget(frModo);
    // The two radio buttons hold the mode but take no clicks, being both hidden and disabled.
    // pCrearVentanaEsquema enables the frame for the moment in which it sets them.
    modoEnBarra->setVisible(false);
    frModo->setEnabled(false);
}

namespace {

// A panel's frame whose widgets are built just before it is first shown.
class MarcoPanel final : public QWidget {
public:
    MarcoPanel(frmMain* f, void (frmMain::*construir)()) : QWidget(f), f_(f), construir_(construir) {}
    // show() and hide() both come through this virtual method, so the widgets exist before the
    // panel is first seen, whoever shows it. Hiding builds nothing. The build method is called on
    // every showing and must itself return at once when its work is done.
    void setVisible(bool visible) override {
        if (visible) (f_->*construir_)();
        QWidget::setVisible(visible);
    }

private:
    frmMain* f_;
    void (frmMain::*construir_)();
};

}  // namespace

void frmMain::pCrearPanelLateral() {
    PictureHerr = new MarcoPanel(this, &frmMain::pConstruirPanelLateral);
    PictureHerr->setObjectName("PictureHerr");
    PictureHerr->setFixedWidth(2745 / kTw);
}

// For steps that need the side panel's widgets: run now if they exist, otherwise kept and run in
// the order given at the end of pConstruirPanelLateral. Callers need not know which case applies,
// but must not count on the step having run on return.
void frmMain::pAlConstruirPanelLateral(std::function<void()> paso) {
    if (panelLateralConstruido_)
        paso();
    else
        alConstruirPanelLateral_.push_back(std::move(paso));
}

void frmMain::pConstruirPanelLateral() {
    if (panelLateralConstruido_) return;
    // Set before the work and not after it: pAjustarAnchoPanelLateral, called near the end,
    // returns without doing anything while this is false. It also stops a second showing from
    // building everything again.
    panelLateralConstruido_ = true;
    auto nuevo = [](auto* w, const QString& nombre) {
        w->setObjectName(nombre);
        return w;
    };
    // What the panel holds, one frame under the other.
    auto* contenido = nuevo(new QWidget, "PictureHerrContenido");
    contenidoHerr_ = contenido;
    LBarraHerr.p_ = nuevo(new QLabel(contenido), "LBarraHerr");
    CBcerrarSelec.p_ = nuevo(new QPushButton("x", contenido), "CBcerrarSelec");
    CBcerrarSelec->setFixedWidth(20);
    frSeleccionar.p_ = nuevo(new QGroupBox(contenido), "frSeleccionar");
    LtipoEle.p_ = nuevo(new QLabel(frSeleccionar), "LtipoEle");
    CBtipoEle.p_ = nuevo(new QComboBox(frSeleccionar), "CBtipoEle");
    frEleOrden.p_ = nuevo(new QGroupBox(frSeleccionar), "frEleOrden");
    OBeleOrden.p_[0] = nuevo(new QRadioButton(frEleOrden), "OBeleOrden(0)");
    OBeleOrden.p_[1] = nuevo(new QRadioButton(frEleOrden), "OBeleOrden(1)");
    // One of the two orders is chosen from the start, so code that reads the pair finds a
    // selection.
    OBeleOrden[0]->setChecked(true);
    // One above the other: the panel is narrow and the captions must show whole.
    auto* orden = new QVBoxLayout(frEleOrden);
    orden->addWidget(OBeleOrden[0]);
    orden->addWidget(OBeleOrden[1]);
    Lelemento.p_ = nuevo(new QLabel(frSeleccionar), "Lelemento");
    CBele.p_[0] = nuevo(new QComboBox(frSeleccionar), "CBele(0)");
    CBele.p_[1] = nuevo(new QComboBox(frSeleccionar), "CBele(1)");
    CBele[1]->hide();
    lCantidad.p_ = nuevo(new QLabel(frSeleccionar), "lCantidad");
    CBactualizarListaElem.p_ = nuevo(new QPushButton(frSeleccionar), "CBactualizarListaElem");
    cbIrAlElem.p_ = nuevo(new QPushButton(frSeleccionar), "cbIrAlElem");
    auto* sel = new QVBoxLayout(frSeleccionar);
    sel->addWidget(LtipoEle);
    sel->addWidget(CBtipoEle);
    sel->addWidget(frEleOrden);
    sel->addWidget(Lelemento);
    sel->addWidget(CBele[0]);
    sel->addWidget(CBele[1]);
    sel->addWidget(lCantidad);
    // One above the other, each as wide as the panel, so that their captions fit.
    sel->addWidget(CBactualizarListaElem);
    sel->addWidget(cbIrAlElem);

    Line1.p_ = nuevo(new QFrame(contenido), "Line1");
    Line1->setFrameShape(QFrame::HLine);

    frVMR.p_ = nuevo(new QGroupBox(contenido), "frVMR");
    LBarraVMR.p_ = nuevo(new QLabel(frVMR), "LBarraVMR");
    cbCerrarVMR.p_ = nuevo(new QPushButton("x", frVMR), "cbCerrarVMR");
    cbCerrarVMR->setFixedWidth(20);
    fraVMR.p_ = nuevo(new QGroupBox(frVMR), "fraVMR");
    for (int i = 0; i <= 2; ++i) LelemVMR.p_[i] = nuevo(new QLabel(fraVMR), fIndice("LelemVMR", i));
    cbClaseCalculo.p_ = nuevo(new QComboBox(fraVMR), "cbClaseCalculo");
    tbNodosSel.p_ = nuevo(new QLineEdit(fraVMR), "tbNodosSel");
    tbDelta.p_ = nuevo(new QLineEdit(fraVMR), "tbDelta");
    CBfinalVMR.p_ = nuevo(new QPushButton(fraVMR), "CBfinalVMR");
    auto* vmr = new QVBoxLayout(fraVMR);
    vmr->addWidget(LelemVMR[0]);
    vmr->addWidget(cbClaseCalculo);
    vmr->addWidget(LelemVMR[1]);
    vmr->addWidget(tbNodosSel);
    vmr->addWidget(LelemVMR[2]);
    vmr->addWidget(tbDelta);
    vmr->addWidget(CBfinalVMR);
    auto* vmrTitulo = new QHBoxLayout;
    vmrTitulo->addWidget(LBarraVMR, 1);
    vmrTitulo->addWidget(cbCerrarVMR);
    auto* vmrCapas = new QVBoxLayout(frVMR);
    vmrCapas->addLayout(vmrTitulo);
    vmrCapas->addWidget(fraVMR);
    // An explicit hide keeps the frame closed when the panel around it is shown; Qt would
    // otherwise show it together with its parent.
    frVMR->hide();

    auto* titulo = new QHBoxLayout;
    titulo->addWidget(LBarraHerr, 1);
    titulo->addWidget(CBcerrarSelec);
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(2, 2, 2, 2);
    capas->addLayout(titulo);
    capas->addWidget(frSeleccionar);
    capas->addWidget(Line1);
    capas->addWidget(frVMR);
    capas->addStretch();
    // The panel scrolls when the window is lower than its frames (the resource-value
    // steps under the search), so it never makes the main window taller than the screen.
    auto* desplazar = nuevo(new QScrollArea(PictureHerr), "scrollHerr");
    desplazar->setFrameShape(QFrame::NoFrame);
    desplazar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    desplazar->setWidgetResizable(true);
    // `contenido` was created without a parent; the scroll area takes ownership here and deletes
    // it with itself.
    desplazar->setWidget(contenido);
    auto* panel = new QVBoxLayout(PictureHerr);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(desplazar);
    // While the scroll bar shows, the panel is wider by it, so the frames keep their width.
    struct Barra : QObject {
        Barra(QWidget* panel, QScrollBar* barra) : QObject(barra), panel(panel), barra(barra) {}
        bool eventFilter(QObject* o, QEvent* e) override {
            if (o != barra || (e->type() != QEvent::Show && e->type() != QEvent::Hide)) return false;
            const bool ver = e->type() == QEvent::Show;
            // Guards against adding the width twice when two show events arrive without a hide
            // between them. With a panel fixed at 183 pixels and a bar of 16, showing gives 199
            // and hiding goes back to 183.
            if (ver != ensanchado) {
                const int ancho = barra->sizeHint().width();
                // minimumWidth() is the width in force because setFixedWidth sets minimum and
                // maximum alike. A width set by other code while the bar shows must therefore
                // include the bar, as pAjustarAnchoPanelLateral does.
                panel->setFixedWidth(panel->minimumWidth() + (ver ? ancho : -ancho));
                ensanchado = ver;
            }
            return false;
        }
        QWidget* panel;
        QScrollBar* barra;
        bool ensanchado = false;
    };
    desplazar->verticalScrollBar()->installEventFilter(new Barra(PictureHerr, desplazar->verticalScrollBar()));
    barraHerr_ = desplazar->verticalScrollBar();
    // The width follows what the panel holds once its layouts have settled (a list
    // filled, the captions of another language, the resource-value steps shown): the
    // frames ask their parents for room only as each is laid out.
    struct Contenido : QObject {
        Contenido(frmMain* f, QWidget* contenido) : QObject(contenido), f(f) {}
        bool eventFilter(QObject*, QEvent* e) override {
            // A change of contents can raise many layout requests in a row. The flag lets the
            // first one queue a single adjustment, which runs from the event loop after the
            // current event has been handled.
            if (e->type() == QEvent::LayoutRequest && !pendiente) {
                pendiente = true;
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // Cleared before the adjustment, so a layout request that the new width
                        // itself causes can queue another pass. The call is bound to this object,
                        // and Qt drops it if the contents are destroyed first.
                        pendiente = false;
                        f->pAjustarAnchoPanelLateral();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        }
        frmMain* f;
        bool pendiente = false;
    };
    contenido->installEventFilter(new Contenido(this, contenido));
    // The closed lists show their longest item whole (see pAjustarAnchoPanelLateral).
    for (QComboBox* c : {CBtipoEle.p_, CBele.p_[0], CBele.p_[1]}) pListaAnchaComoSusTextos(c);
    connect(CBcerrarSelec.p_, &QPushButton::clicked, this, &frmMain::CBcerrarSelec_Click);
    connect(cbCerrarVMR.p_, &QPushButton::clicked, this, &frmMain::cbCerrarVMR_Click);

    // What was kept while the widgets were not there: the captions of the current
    // language, the class list as last filled, the width they need; then the steps
    // that waited for them (the handlers, the resource-value steps).
    pRotularPanelLateral(*this);
    pPonerClasesPendientes(*this);
    pAjustarAnchoPanelLateral();
    // The list is moved out before it is walked, so the waiting steps run once and the member is
    // left empty. A step that registers another finds the panel already built, and the new one
    // runs immediately without touching the list being walked.
    for (auto& paso : std::exchange(alConstruirPanelLateral_, {})) paso();
}

void frmMain::pCrearPanelGrafico() {
    PictureGrafico = new MarcoPanel(this, &frmMain::pConstruirPanelGrafico);
    PictureGrafico->setObjectName("PictureGrafico");
    PictureGrafico->setFixedHeight(kAltoPanelGrafico / kTw);
    PictureGrafico->setAutoFillBackground(true);
    {
        QPalette blanco = PictureGrafico->palette();
        blanco.setColor(QPalette::Window, Qt::white);
        PictureGrafico->setPalette(blanco);
    }
    // The actions are made now although their widgets wait for the first showing, so code can
    // enable, tick or caption them while the panel has never been opened.
    pCrearAccionesGrafico();
}

// The actions of the chart panel's tool bars and drop-down menus: they keep their
// state and captions while the panel's widgets are not built.
void frmMain::pCrearAccionesGrafico() {
    auto separador = [this] {
        auto* a = new QAction(this);
        a->setSeparator(true);
        return a;
    };
    // Chart tool bar: chart styles, value table, edit, EPS, clipboard, mean,
    // spreadsheet, years. Their icons are set when the tool bar is built.
    static const char* const kClaves4[19] = {"",          "BarrasApi",    "Barras", "LineasApi",     "Lineas",
                                             "",          "VerTabla",     "",       "EditarGrafico", "",
                                             "ExportarEPS", "",           "CopiarImagen", "Media",   "",
                                             "HojaExcel", "Atras",        "Adelante", ""};
    auto* tipos = new QActionGroup(this);
    // At most one chart style is ticked, and clicking the ticked one clears it, so there can be no
    // style chosen. A plain exclusive group would not allow that.
    tipos->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    // The index ties together the key here, the icon in pConstruirPanelGrafico and the slot in
    // botonesGrafico_. An entry with an empty key becomes a separator; positions 1 to 4 are the
    // styles and 6 is the value table switch.
    for (int i = 1; i <= 18; ++i) {
        const QString clave = QString::fromLatin1(kClaves4[i]);
        QAction* a;
        if (clave.isEmpty()) {
            a = separador();
        } else {
            a = new QAction(clave, this);
            connect(a, &QAction::triggered, this, [this, clave] {
                // The handler is looked up at the click and not when connecting, so it may be set
                // after the window is built, and a click before that does nothing.
                if (alPulsarBotonGrafico) pProteger([&] { alPulsarBotonGrafico(clave); });
            });
        }
        if (i <= 4) {
            a->setCheckable(true);
            tipos->addAction(a);
        }
        if (i == 6) a->setCheckable(true);
        a->setData(clave);
        a->setObjectName(fIndice("Toolbar4", i));
        botonesGrafico_[i] = a;
    }

    static const char* const kGraficar[13] = {"",       "Flujos", "Economicos", "EconomicosVM", "Calidad",
                                              "ValorRecurso", "Riesgo", "", "EstadoUsos", "ProbUsos",
                                              "",       "EstadoEmb", "ProbEmb"};
    for (int i = 1; i <= 12; ++i) {
        // Positions 7 and 10 are separators but still take an index, so that the numbers in the
        // loops below match the rows of kGraficar.
        itemsGraficar_[i] = (i == 7 || i == 10) ? separador() : new QAction(this);
        itemsGraficar_[i]->setData(QString(kGraficar[i]));
        itemsGraficar_[i]->setObjectName(fIndice("TgraficoItem", i));
    }
    // "Calidad" and "Riesgo" have no working behaviour: hidden and disabled always.
    for (int i : {4, 6}) {
        itemsGraficar_[i]->setVisible(false);
        itemsGraficar_[i]->setEnabled(false);
    }
    // These are the state and probability entries on both sides of the second separator; they
    // start disabled and, unlike the kinds 1, 2, 3 and 5, take no check mark.
    for (int i : {8, 9, 11, 12}) itemsGraficar_[i]->setEnabled(false);
    // The kind shown carries the check mark.
    for (int i : {1, 2, 3, 5}) itemsGraficar_[i]->setCheckable(true);
    // This item gets no data, so choosing it hands alElegirItemTgrafico an empty key, which the
    // handler must accept.
    itemTipo_ = new QAction(QStringLiteral("trilobite"), this);
    itemTipo_->setObjectName("TgraficoTipo(1)");
    static const char* const kUtilidades[8] = {"", "Minimos", "Medias", "Maximos", "Objetivos", "", "Valores", "Tabla"};
    for (int i = 1; i <= 7; ++i) {
        itemsUtilidades_[i] = i == 5 ? separador() : new QAction(this);
        itemsUtilidades_[i]->setData(QString(kUtilidades[i]));
        itemsUtilidades_[i]->setObjectName(fIndice("TgraficoUtil", i));
    }
    // Ctrl+C then acts only where the action has been added and the focus lies within, so it does
    // not take the key from text fields elsewhere in the window. The value table receives the
    // action in pConstruirPanelGrafico.
    mnuEdCopiar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// Runs on the first showing of the panel and puts widgets around actions that already exist.
// Captions are applied at the end, followed by the outside hook, because both need the finished
// widgets.
void frmMain::pConstruirPanelGrafico() {
    if (panelConstruido_) return;
    panelConstruido_ = true;
    QWidget* const panel = PictureGrafico;
    LBarraGrafico.p_ = new QLabel(panel);
    LBarraGrafico.p_->setObjectName("LBarraGrafico");
    QFont negrita = LBarraGrafico.p_->font();
    negrita.setBold(true);
    LBarraGrafico.p_->setFont(negrita);

    // The chart tool bar, own icons or freedesktop ones (after "=").
    static const char* const kIconos4[19] = {"",         "barras_apiladas", "barras", "lineas_apiladas", "lineas",
                                             "",         "tabla_valores",   "",       "editar_grafico",  "",
                                             "exportar_eps", "",            "=edit-copy", "media",       "",
                                             "hoja_calculo", "=go-previous", "=go-next", ""};
    QToolBar* barra4 = new QToolBar(panel);
    Toolbar4.p_ = barra4;
    barra4->setObjectName("Toolbar4");
    barra4->setIconSize(QSize(16, 16));
    for (int i = 1; i <= 18; ++i) {
        QAction* a = botonesGrafico_[i];
        const QString icono = QString::fromLatin1(kIconos4[i]);
        // For example "=go-next" loses its first character and is asked from the icon theme as
        // "go-next", while "media" is loaded as an own icon. Separators have an empty entry and
        // are left without one.
        if (!icono.isEmpty()) a->setIcon(icono.startsWith('=') ? fIconoTema(icono.mid(1)) : fIconoPropio(icono));
        barra4->addAction(a);
    }

    // Chart-kind tool bar: "Graficar ...", "Tipo", a gap, "Utilidades ...", "Exportar"
    // and "Imagen"; only the choice of a drop-down item does anything.
    QToolBar* tgrafico = new QToolBar(panel);
    Tgrafico.p_ = tgrafico;
    tgrafico->setObjectName("Tgrafico");
    tgrafico->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Makes one button of this bar and, when asked, its menu. The menu is connected once as a
    // whole: whichever item is chosen, its data is passed on as the key, so items added later need
    // no connection of their own.
    auto boton = [this, tgrafico](int i, const char* clave, bool desplegable) {
        auto* t = new QToolButton(tgrafico);
        t->setObjectName(fIndice("Tgrafico", i));
        t->setProperty("clave", QString(clave));
        t->setAutoRaise(true);
        if (desplegable) {
            t->setPopupMode(QToolButton::InstantPopup);
            auto* menu = new QMenu(t);
            t->setMenu(menu);
            connect(menu, &QMenu::triggered, this, [this](QAction* a) {
                if (alElegirItemTgrafico) pProteger([&] { alElegirItemTgrafico(a->data().toString()); });
            });
        }
        botonesTgrafico_[i] = t;
        return t;
    };
    TgraficoGraficar.p_ = boton(1, "Graficar", true);
    TgraficoMenu.p_ = TgraficoGraficar.p_->menu();
    for (int i = 1; i <= 12; ++i) TgraficoMenu.p_->addAction(itemsGraficar_[i]);
    tgrafico->addWidget(TgraficoGraficar.p_);
    QToolButton* tipo = boton(2, "Tipo", true);
    tipo->menu()->addAction(itemTipo_);
    tgrafico->addWidget(tipo);
    // Position 3 is the gap between the groups. The slot is null, so a loop over botonesTgrafico_
    // has to test for it.
    botonesTgrafico_[3] = nullptr;
    tgrafico->addSeparator();
    TgraficoUtilidades.p_ = boton(4, "Utilidades", true);
    TgraficoUtilMenu.p_ = TgraficoUtilidades.p_->menu();
    for (int i = 1; i <= 7; ++i) TgraficoUtilMenu.p_->addAction(itemsUtilidades_[i]);
    tgrafico->addWidget(TgraficoUtilidades.p_);
    tgrafico->addWidget(boton(5, "Exportar", true));
    tgrafico->addWidget(boton(6, "Imagen", false));

    LserieElegida.p_ = new QLabel(panel);
    LserieElegida.p_->setObjectName("LserieElegida");
    LserieElegida.p_->hide();
    CBcerrarGrafico.p_ = new QPushButton(QStringLiteral("x"), panel);
    CBcerrarGrafico.p_->setObjectName("CBcerrarGrafico");
    CBcerrarGrafico.p_->setFixedSize(kLadoCerrarGrafico / kTw, kLadoCerrarGrafico / kTw);
    connect(CBcerrarGrafico.p_, &QPushButton::clicked, this, &frmMain::CBcerrarGrafico_Click);

    MSChart1.p_ = new GraficoQt(panel);
    MSChart1.p_->hide();
    Grilla* grilla = new Grilla(panel);
    MSFlexGrid1.p_ = grilla;
    grilla->setObjectName("MSFlexGrid1");
    grilla->hide();
    grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilla->setTextElideMode(Qt::ElideNone);
    grilla->setWordWrap(false);
    QFont letraTabla = grilla->font();
    letraTabla.setPointSizeF(8);
    grilla->setFont(letraTabla);
    grilla->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as this grid Qt gives the click position relative to the viewport,
    // not to the outer widget. Mapping from the grid would misplace the menu by the size of the
    // headers.
    connect(grilla, &QWidget::customContextMenuRequested, this,
            [this, grilla](QPoint p) { mnuEdicion->popup(grilla->viewport()->mapToGlobal(p)); });
    grilla->addAction(mnuEdCopiar);

    auto* barras = new QHBoxLayout;
    barras->setContentsMargins(120 / kTw, 0, 90 / kTw, 0);
    barras->setSpacing(6);
    barras->addWidget(LBarraGrafico.p_);
    barras->addWidget(barra4);
    barras->addWidget(tgrafico);
    barras->addWidget(LserieElegida.p_, 1);
    barras->addStretch();
    barras->addWidget(CBcerrarGrafico.p_);
    auto* capas = new QVBoxLayout(panel);
    capas->setContentsMargins(0, 0, 81 / kTw, 45 / kTw);
    capas->setSpacing(0);
    capas->addLayout(barras);
    capas->addWidget(MSChart1.p_, 1);
    capas->addWidget(grilla);

    // The captions of the current language, then what the chart part keeps.
    pRotularWidgetsPanelGrafico(*this);
    // Runs last and once, so whatever the hook puts into the panel finds the chart, table and
    // captions in place.
    if (alConstruirPanelGrafico) alConstruirPanelGrafico();
}

QAction* frmMain::fBotonGraficoPorClave(const QString& clave) const {
    // Separators carry an empty key, so an empty `clave` is refused instead of matching the first
    // of them. Null means that no button has the key, and callers must test for it.
    for (int i = 1; i <= 18; ++i)
        if (!clave.isEmpty() && botonesGrafico_[i]->data().toString() == clave) return botonesGrafico_[i];
    return nullptr;
}

// The load step.
void frmMain::pCargar() {
    // The stored placement, or 1000, 1000, 6500 x 6500 on the first start.
    ColocacionVentana c;
    // Without a configuration folder nothing is read, and the window takes the default placement
    // held by `c`.
    if (auto s = fAjustes()) {
        // A key that is absent gives no value at all, which is different from a key whose text is
        // empty: the reader can tell a first start from a damaged entry.
        auto leer = [&s](const char* clave) -> std::optional<std::string> {
            if (!s->contains(clave)) return std::nullopt;
            return s->value(clave).toString().toStdString();
        };
        std::vector<std::string> problemas;
        c = fColocacionDeTextos(leer("MainLeft"), leer("MainTop"), leer("MainWidth"), leer("MainHeight"),
                                &problemas);
        // A value that does not read takes its default, and the planner is told
        // which, in which file.
        if (!problemas.empty()) {
            std::string texto = fTexto(1870) + s->fileName().toStdString() + fTexto(1871);
            for (const auto& p : problemas) texto += "\n" + p;
            fMensaje(texto + "\n" + fTexto(1873), Botones::Aceptar,
                     Icono::Exclamacion, fTexto(1350));
        }
    }
    // Dropping the remainder can shift the first stored value slightly. With 15 twips to the
    // pixel, 1000 becomes 66 pixels, and closeEvent would store 66 x 15 = 990; from then on the
    // value comes back unchanged.
    move(c.izquierda / kTw, c.arriba / kTw);
    resize(c.ancho / kTw, c.alto / kTw);
    // A placement stored on a larger screen, or on one no longer there.
    pMeterEnPantalla(this);

    frMensajes->hide();
    // Disables the commands that work on a case, with a few separators among the numbers. New,
    // open, file explorer, calculator and copy image (1, 2, 30, 32, 34) are left out because they
    // make sense with nothing open.
    for (int i : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 26}) botones_[i]->setEnabled(false);
    // The side panel, its splitter and the chart panel are shown on demand.
    PictureHerr->hide();
    picSplitterV->hide();
    PictureGrafico->hide();
}

QAction* frmMain::fBotonPorClave(const QString& clave) const {
    // Unlike the chart lookup this does not refuse an empty key, which would match the first
    // separator, position 3. Pass a key from kBotones; an unknown one gives null.
    for (int i = 1; i <= 34; ++i)
        if (botones_[i]->data().toString() == clave) return botones_[i];
    return nullptr;
}

frmSimOpti& frmMain::fFrmSimOpti() {
    // Created on first use and then kept, so the same dialog object serves each later showing. The
    // main window is its parent as well, but the owning member is destroyed before Qt deletes the
    // children, so it is freed once.
    if (!frmSimOpti_) frmSimOpti_ = std::make_unique<frmSimOpti>(this);
    return *frmSimOpti_;
}

frmPaths& frmMain::fFrmPaths() {
    if (!frmPaths_) frmPaths_ = std::make_unique<frmPaths>(this);
    return *frmPaths_;
}

// ---------------------------------------------------------------- window events

void frmMain::closeEvent(QCloseEvent* e) {
    // Leaving by the menu sets salir_, and then none of this happens: the scheme window is not
    // asked, the placement is not stored and the satellite windows are not unloaded by the hook.
    // The event is accepted directly.
    if (!salir_) {
        // The scheme window goes first; it may keep the case open.
        if (gFrmOrugc) {
            // Raised only around the call, so code reached from fCerrar can tell that the whole
            // program is closing and not just the case. It drops again even on refusal, because
            // the window then stays in use.
            cerrandose_ = true;
            const bool cerrada = gFrmOrugc->fCerrar();
            cerrandose_ = false;
            if (!cerrada) {
                e->ignore();
                return;
            }
        }
        // A minimised window is not a placement worth coming back to, so the values stored earlier
        // are kept.
        if (!isMinimized()) {
            if (auto s = fAjustes()) {
                // Only a placement that moved is written: an unchanged one leaves the
                // file alone.
                bool cambio = false;
                auto poner = [&](const char* clave, int valor) {
                    const QString texto = QString::number(valor);
                    // Compares the text and not the number, so a stored value that is written
                    // differently counts as changed and is rewritten.
                    if (s->contains(clave) && s->value(clave).toString() == texto) return;
                    s->setValue(clave, texto);
                    cambio = true;
                };
                poner("MainLeft", pos().x() * kTw);
                poner("MainTop", pos().y() * kTw);
                poner("MainWidth", width() * kTw);
                poner("MainHeight", height() * kTw);
                // Qt flushes the file before it takes the name; the folder's name
                // goes to the disk here, as every file the program writes.
                if (cambio) {
                    s->sync();
                    fVolcarCarpetaADisco(gCarpetaConfig);
                }
            }
        }
        pLlamar(ganchos.pDescargarSatelites);
    }
    e->accept();
    // Sent only on the path where the close was accepted; a refusal by the scheme window returns
    // earlier.
    emit terminado();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The sizes go over in twips. The answer may ask for the satellite windows to be closed, for
    // another height, or for neither.
    AjusteVentana a = fAjusteVentana(width() * kTw, height() * kTw);
    if (a.cerrarSatelites) pLlamar(ganchos.pDescargarSatelites);
    // Rounds up: with 15 twips to the pixel, 6500 gives 434 pixels and not 433. Rounding down
    // would leave the window short of the height asked for, and this resize raises a new event
    // that measures it again.
    if (a.alto && !isMinimized() && !isMaximized()) resize(width(), *a.alto / kTw + (*a.alto % kTw ? 1 : 0));
    pAjustarPaneles();
}

void frmMain::pAjustarPaneles() {
    PanelesEstado p;
    // The present widths go in, and the rule in fPanelesEstado decides from them, the length of
    // the second text and whether there is a prompt. Only the widths of labels 4 and 2 are taken
    // back.
    for (int i = 1; i <= 5; ++i) p.ancho[i] = paneles_[i]->width() * kTw;
    p = fPanelesEstado(p, statusBar()->width() * kTw, static_cast<std::size_t>(paneles_[2]->text().size()),
                       !paneles_[3]->text().isEmpty());
    paneles_[4]->setMinimumWidth(p.ancho[4] / kTw);
    // The second label is changed only while the third shows a prompt; otherwise it keeps the
    // minimum width it had from before.
    if (!paneles_[3]->text().isEmpty()) paneles_[2]->setMinimumWidth(p.ancho[2] / kTw);
}

void frmMain::pSeparadorV(int fase, Qt::MouseButton boton, QPoint p) {
    if (fase == 0) {
        LVsplitter->setGeometry(picSplitterV->x(), 0, picSplitterV->width(), centralWidget()->height());
        LVsplitter->show();
        LVsplitter->raise();
        MoviendoSeparador = true;
        // The press position is relative to the bar. The bar does not move during the drag, so the
        // release position minus this one is the distance dragged.
        InicioSeparadorX = static_cast<std::int16_t>(p.x());
        return;
    }
    if (fase != 2 || boton != Qt::LeftButton) return;
    // Pressed at 2 and released at 42 is 40 pixels to the right, turned into twips for the rule.
    // Qt keeps sending events to the bar while the button is held, so positions outside it,
    // negative ones too, are valid.
    int d = (p.x() - InicioSeparadorX) * kTw;
    // An empty answer means that the rule does not take this drag, and the panel keeps its width.
    // The width now set also becomes the least that pAjustarAnchoPanelLateral starts from, so a
    // widened panel is not pulled back to the design width.
    if (auto w = fAnchoPanelLateral(PictureHerr->width() * kTw, d, width() * kTw)) PictureHerr->setFixedWidth(*w / kTw);
    LVsplitter->hide();
    MoviendoSeparador = false;
}

void frmMain::pSeparadorH(int fase, Qt::MouseButton boton, QPoint p) {
    if (fase == 0) {
        Lsplitter->setGeometry(0, picSplitterH->y(), centralWidget()->width(), picSplitterH->height());
        Lsplitter->show();
        Lsplitter->raise();
        MoviendoSeparador = true;
        InicioSeparadorY = static_cast<std::int16_t>(p.y());
        return;
    }
    if (fase == 1) {
        // This bar stays visible even when the chart panel is hidden, so the resize cursor appears
        // only while button 15 says there is a panel to resize. The phase returns before the
        // button test below, which a move event could not pass.
        picSplitterH->setCursor(botones_[15]->isChecked() ? Qt::SizeVerCursor : Qt::ArrowCursor);
        return;
    }
    if (boton != Qt::LeftButton) return;
    int d = (p.y() - InicioSeparadorY) * kTw;
    if (auto h = fAltoPanelGrafico(PictureGrafico->height() * kTw, d, height() * kTw))
        PictureGrafico->setFixedHeight(*h / kTw);
    Lsplitter->hide();
    MoviendoSeparador = false;
}

// ---------------------------------------------------------------- file menu

void frmMain::pCrearVentanaEsquema() {
    // Checked here as well as in the menu commands, because this is the point where the second
    // window would be created.
    if (gNumDocumentos > 0) {
        fMensaje(fTexto(84));
        return;
    }
    std::int16_t r = 0;
    // Only a new case asks for its mode; importing sets CasoNuevo to 0 and goes straight to the
    // window.
    if (CasoNuevo == 1) {
        frmSimOpti& dialogo = fFrmSimOpti();
        // Preset to a value that is neither answer, so a dialog closed in some other way counts as
        // cancelled. 6 is simulation and 7 optimisation. gExito is then put back to 0 because
        // other commands read it too.
        gExito = 2;
        dialogo.exec();
        r = gExito;
        gExito = 0;
        if (r != 6 && r != 7) return;
    }
    if (!ganchos.fCrearVentanaEsquema) return;
    VentanaEsquema* v = nullptr;
    // A hook that fails leaves `v` null. The document count and gFrmOrugc are changed only after
    // this test, so a failed creation does not block the next attempt.
    pProteger([&] { v = ganchos.fCrearVentanaEsquema(); });
    if (!v) return;
    gNumDocumentos = static_cast<std::int16_t>(gNumDocumentos + 1);
    gFrmOrugc = v;
    QWidget* w = v->fWidget();
    w->setWindowTitle("Document " + QString::number(gNumDocumentos));
    // The hook may already have placed the window in a parent; only a loose one is put into the
    // MDI area.
    if (!w->parentWidget()) mdiArea->addSubWindow(w);
    w->show();
    if (CasoNuevo == 1) {
        frModo->setEnabled(true);
        // A pair of exclusive radio buttons cannot be cleared by setChecked(false), since one of
        // them must stay on. Exclusion is lifted to clear both and restored before the chosen one
        // is set.
        OBsim->setAutoExclusive(false);
        OBopti->setAutoExclusive(false);
        OBsim->setChecked(false);
        OBopti->setChecked(false);
        OBsim->setAutoExclusive(true);
        OBopti->setAutoExclusive(true);
        (r == 6 ? OBsim : OBopti)->setChecked(true);
        frModo->setEnabled(false);
    }
    Toolbar1->show();
}

void frmMain::pDescargarVentanaEsquema() {
    // The answer is not looked at, so callers cannot assume that the window has gone.
    if (gFrmOrugc) gFrmOrugc->fCerrar();
}

void frmMain::mnuArchNuevo_Click() {
    // Tested before CasoNuevo and gModificado are written: they describe the open case, and a
    // refused command must leave them as they are.
    if (gNumDocumentos > 0) {
        fMensaje(fTexto(84));
        return;
    }
    CasoNuevo = 1;
    gModificado = 0;
    pCrearVentanaEsquema();
    // The count tells whether a window was really created. If the mode dialog was cancelled it is
    // still 0, and there are no menus to enable.
    if (gNumDocumentos == 1 && gFrmOrugc) pProteger([] { gFrmOrugc->pHabilitarMenus(); });
}

void frmMain::mnuArchAbrir_Click() {
    if (gNumDocumentos > 0) {
        fMensaje(fTexto(84));
        return;
    }
    pLlamar(ganchos.pAbrirCaso);
}

void frmMain::mnuArchLista_Click(int indice) {
    if (gNumDocumentos > 0) {
        fMensaje(fTexto(84));
        return;
    }
    pLlamar(ganchos.pReabrirCaso, indice);
}

void frmMain::mnuArchSalir_Click() {
    // Ends the program at once: the placement is not stored.
    salir_ = true;
    close();
}

void frmMain::pCargarHistorial() {
    std::string problema;
    LecturaHistorial r = fCargarHistorial(&problema);
    // On a read error the menu keeps the entries it already shows, since the loop below is not
    // reached.
    if (r == LecturaHistorial::Error) {
        fMensaje(fTexto(1415) + fArchHistorial(), Botones::Aceptar, Icono::Critico);
        return;
    }
    // The list keeps the cases a damaged file names, and the next update writes it
    // whole.
    // Said once for the file as it stands: its problem reads in the language of the
    // moment, so the file's bytes tell whether it was said.
    std::string bytes;
    // If the damaged file cannot be read at this point, the problem text stands in for its
    // contents, so the notice is still given once and not on each load.
    if (!problema.empty() && !fLeerBytes(fArchHistorial(), bytes)) bytes = problema;
    if (problema.empty()) {
        // A file that reads well again clears the memory, so the same damage coming back later is
        // reported anew.
        historialAvisado_.clear();
    } else if (bytes != historialAvisado_) {
        historialAvisado_ = bytes;
        fMensaje(fTexto(1870) + fArchHistorial() + "\n" + problema + ".\n" + fTexto(1872),
                 Botones::Aceptar, Icono::Exclamacion, fTexto(1350));
    }
    for (int i = 1; i <= 6; ++i) {
        bool hay = i <= gNumHistorial;
        // The ampersand makes the digit the entry's access key: the third case reads "3-" and its
        // name, and is chosen by pressing 3 while the menu is open. Slots past gNumHistorial are
        // hidden, not emptied.
        if (hay) mnuArchLista[i]->setText("&" + QString::number(i) + "-" + QString::fromStdString(gHistorial[i]));
        mnuArchLista[i]->setVisible(hay);
    }
}

namespace {

// The outside scheme to import; empty when the chooser was cancelled.
std::string fElegirEsquemaImportar(bool opti) {
    PedidoArchivo pedido;
    pedido.titulo = fTexto(1727);
    // The extension decides what can be picked: .red for optimisation schemes, .re2 for simulation
    // ones.
    pedido.filtro = opti ? "Esquema de ZovUvi (*.red)|*.red" : "Esquema de ZovUvi (*.re2)|*.re2";
    pedido.carpetaInicial = gCarpetaCaso;
    const std::optional<std::string> elegido = fInteraccion().fElegirArchivoAbrir(pedido);
    // The path is made absolute so that it does not depend on the working directory when it is
    // read later.
    return elegido ? fRutaAbsoluta(*elegido) : std::string();
}

}  // namespace

void frmMain::mnuImportarATsim_Click() {
    if (gNumDocumentos > 0) {
        fMensaje(fTexto(84));
        return;
    }
    // The file first: a cancelled chooser leaves no window behind it.
    const std::string ruta = fElegirEsquemaImportar(false);
    if (ruta.empty()) return;
    CasoNuevo = 0;
    // The type and gExito are emptied so that they prove the result: the import must fill both to
    // count as done. An exception swallowed by pProteger before that leaves them empty and so
    // falls into the failure path.
    gTipoEsquema.clear();
    gExito = 0;
    gModificado = 0;
    pCrearVentanaEsquema();
    // The window may not have been created, and then there is nothing to import into or to close.
    if (!gFrmOrugc) return;
    pProteger([&ruta] { gFrmOrugc->mnuImportarATsim_Click(ruta); });
    pLlamar(ganchos.pIniciarEstadoGrafico);
    // Both marks are needed to keep the window. With a type but gExito at 0 the window is closed
    // and the failure told; with no type but gExito set it is closed without a message.
    if (!gTipoEsquema.empty() && gExito != 0) return;
    // Closing the window resets the case: the outcome is taken first.
    const bool fallo = gExito == 0;
    pDescargarVentanaEsquema();
    if (fallo) fMensaje(fTexto(1606));
}

void frmMain::mnuImportarATopti_Click() {
    if (gNumDocumentos > 0) {
        fMensaje(fTexto(84));
        return;
    }
    const std::string ruta = fElegirEsquemaImportar(true);
    if (ruta.empty()) return;
    CasoNuevo = 0;
    gTipoEsquema.clear();
    gExito = 0;
    gModificado = 0;
    pCrearVentanaEsquema();
    if (!gFrmOrugc) return;
    pProteger([&ruta] { gFrmOrugc->mnuImportarATopti_Click(ruta); });
    pLlamar(ganchos.pIniciarEstadoGrafico);
    // A scheme that could not be imported has been reported by its reader; this
    // import adds no message of its own.
    if (gTipoEsquema.empty()) pDescargarVentanaEsquema();
}

void frmMain::mnuImportarAV_Click() { pLlamar(ganchos.pLeerArchSHP); }

// ---------------------------------------------------------------- tools and help menus

void frmMain::mnuHerrConvertirApo1_Click(int indice) {
    // The case's column separator: gSeparador once the general case definitions exist.
    pProteger([&] { pConvertirApoMenuPrincipal(indice, this, " "); });
}

void frmMain::mnuHerrPaths_Click() { fFrmPaths().exec(); }

void frmMain::mnuHerrIdioma_Click(int indice) {
    // Only the main window is re-captioned; the marker stays, so the scheme window
    // follows at its next activation.
    if (fElegirIdiomaPrincipal(mnuHerrIdiomas, indice)) pNombresIdiomaMDI(*this, true);
}

void frmMain::mnuAyudaContenido_Click(int indice) { pAbrirAyuda(indice); }

void frmMain::mnuAyudaLicencia_Click() {
    // Qt stacks override cursors, so this one has to be matched by the restore below or the wait
    // cursor would remain.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fAbrirDocumento(gArchLicenciaPdf);
    QApplication::restoreOverrideCursor();
}

void frmMain::mnuAyudaUso_Click() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fAbrirDocumento(gArchManual);
    QApplication::restoreOverrideCursor();
}

void frmMain::mnuAyudaWeb_Click() { pAbrirSitioWeb(); }

void frmMain::mnuAyudaAcercaDe_Click() {
    // Made on the stack, so it is built afresh each time and gone when exec() returns, unlike the
    // options dialogs kept by fFrmPaths and fFrmSimOpti.
    frmAboutVelk acerca(this);
    acerca.exec();
}

void frmMain::mnuEdCopiar_Click() { pLlamar(ganchos.pCopiarBloqueGrilla); }

// ---------------------------------------------------------------- side and chart panels

void frmMain::CBcerrarSelec_Click() {
    // The splitter goes with the panel, as it has nothing to resize without it. Unticking button
    // 14 here does not come back as a command, because only triggered is connected.
    PictureHerr->hide();
    picSplitterV->hide();
    botones_[14]->setChecked(false);
    if (gNumDocumentos > 0 && gFrmOrugc) gFrmOrugc->pMarcarBarraBusqueda(false);
}

void frmMain::cbCerrarVMR_Click() { frVMR->hide(); }

void frmMain::pAjustarAnchoPanelLateral() {
    // Widgets not built yet take their width when they are.
    if (!panelLateralConstruido_) return;
    // The design width, wider when a list's longest item or a caption of this language
    // needs it, but never more than half the window.
    const int disenio = 2745 / kTw;
    // The fixed width already includes the scroll bar while it shows. It is taken off for the
    // calculation and added again at the end, otherwise each pass would widen the frames by one
    // bar.
    const int barra = barraHerr_ && barraHerr_->isVisible() ? barraHerr_->sizeHint().width() : 0;
    // The panel grows by itself but does not shrink below the width it has, except for the limit
    // of half the window set next.
    int ancho = std::max(PictureHerr->minimumWidth() - barra, disenio);
    ancho = std::max(ancho, contenidoHerr_->minimumSizeHint().width());
    // With a design width of 183, contents needing 210 and a window of 1000, the result is 210. In
    // a window of 380 it is cut to 190, and in one of 300 it stays at 183, because the design
    // width wins over the half.
    ancho = std::min(ancho, std::max(disenio, width() / 2));
    PictureHerr->setFixedWidth(ancho + barra);
}

void frmMain::pDeshabilitarBarraGrafico() {
    // The full qualification picks the free function of the same name; the bare name inside the
    // class would call this method again.
    pProteger([] { ::velk::pDeshabilitarBarraGrafico(); });
    pReflejarPanelGrafico(*this);
}

void frmMain::CBcerrarGrafico_Click() {
    PictureGrafico->hide();
    // The shared chart state is closed first and then pReflejarPanelGrafico is called. An error in
    // the first step is swallowed, so the buttons below are still brought into line with the
    // hidden panel.
    pProteger([] { pCerrarPanelGrafico(); });
    pReflejarPanelGrafico(*this);
    botones_[15]->setChecked(false);
    botones_[28]->setEnabled(false);
    if (gNumDocumentos > 0 && gFrmOrugc) gFrmOrugc->pMarcarBarraGrafico(false);
}

void frmMain::pBotonEditarGrafico(bool habilitado) {
    // The shared state is written before the notice goes out, so a listener that reads
    // gPanelGrafico finds the new value.
    gPanelGrafico.habilitado[kBotonEditarGrafico] = habilitado;
    pAvisarCambioGrafico(kCambioPanel);
    pReflejarPanelGrafico(*this);
}

void frmMain::pCopiarImagen() {
    // This may be a dialog and not the main window, and it is null when the program has no active
    // window, in which case the main window is copied. The picture is the widget drawn by Qt, so
    // other programs lying over it do not appear.
    QWidget* activa = QApplication::activeWindow();
    if (!activa) activa = this;
    QApplication::clipboard()->setPixmap(activa->grab());
    pIndicarEnPanel(*this, 131);
}

// ---------------------------------------------------------------- main tool bar

void frmMain::pAccion(int indice) {
    // An index past the end is ignored: with three entries, 0 to 2, pAccion(3) leaves the choice
    // as it is. The list may be empty or short without harm to the commands that call this first.
    if (indice < CBaccion->count()) CBaccion->setCurrentIndex(indice);
}

void frmMain::pBarraBusqueda() {
    bool marcado;
    // With a scheme window its menu tick is the state that counts: it is flipped and read back,
    // whatever the button shows. Without one the button, already toggled by the click, decides.
    if (gFrmOrugc) {
        gFrmOrugc->pMarcarBarraBusqueda(!gFrmOrugc->fBarraBusquedaMarcada());
        marcado = gFrmOrugc->fBarraBusquedaMarcada();
    } else {
        marcado = botones_[14]->isChecked();
    }
    PictureHerr->setVisible(marcado);
    picSplitterV->setVisible(marcado);
    // Called after the panel is shown, since the first showing is what creates the lists to be
    // filled. It is also called when the panel is being closed.
    pLlamar(ganchos.pLlenarComboElementos);
}

void frmMain::pBarraGraficos() {
    pAccion(2);
    bool marcado;
    if (gFrmOrugc) {
        gFrmOrugc->pMarcarBarraGrafico(!gFrmOrugc->fBarraGraficoMarcada());
        marcado = gFrmOrugc->fBarraGraficoMarcada();
    } else {
        marcado = botones_[15]->isChecked();
    }
    PictureGrafico->setVisible(marcado);
    if (marcado) {
        // Stays 0 when the hook is missing or fails, which is treated as having no chart: the
        // chart tools are disabled and editing is switched off.
        int tipo = 0;
        if (ganchos.fTipoGrafico) pProteger([&] { tipo = ganchos.fTipoGrafico(); });
        if (tipo < 1) {
            pDeshabilitarBarraGrafico();
            pBotonEditarGrafico(false);
        } else {
            botones_[28]->setEnabled(true);
            pBotonEditarGrafico(true);
        }
    } else {
        // The chart options window goes with the panel, and button 28, which opens it, is disabled
        // so that it cannot be opened for a chart that is not on view.
        pLlamar(ganchos.pOcultarGraOpciones);
        botones_[28]->setEnabled(false);
        pBotonEditarGrafico(false);
    }
}

void frmMain::Toolbar1_ButtonClick(const QString& clave) {
    // Takes a pointer to a scheme window method, so each branch below names its command without
    // repeating the null test and the error guard. With no scheme window the command is dropped
    // silently.
    auto esquema = [](void (VentanaEsquema::*comando)()) {
        if (gFrmOrugc) pProteger([&] { (gFrmOrugc->*comando)(); });
    };
    if (clave == "Nuevo") {
        mnuArchNuevo_Click();
    } else if (clave == "Abrir") {
        mnuArchAbrir_Click();
    } else if (clave == "Guardar") {
        esquema(&VentanaEsquema::mnuArchGuardar_Click);
    } else if (clave == "Imprimir") {
        fMensaje("No implementado aun.", Botones::Aceptar, Icono::Informacion, fTexto(1351));
    } else if (clave == "ZoomMas") {
        esquema(&VentanaEsquema::mnuZoomMas_Click);
        paneles_[3]->setText(QString::fromStdString(fTexto(1776)));
    } else if (clave == "ZoomTotal") {
        // The action list is set before the zoom command runs, so what the command reads there is
        // already up to date. ZoomMas leaves the list alone.
        pAccion(3);
        esquema(&VentanaEsquema::mnuZoomTotal_Click);
    } else if (clave == "ZoomPann") {
        // The button's pressed state has already been toggled by the click.
        pAccion(3);
        esquema(&VentanaEsquema::mnuZoomPan_Click);
        paneles_[3]->setText(QString::fromStdString(fTexto(1777)));
    } else if (clave == "ZoomMenos") {
        pAccion(3);
        esquema(&VentanaEsquema::mnuZoomMenos_Click);
    } else if (clave == "ZoomPrevio") {
        pAccion(3);
        esquema(&VentanaEsquema::mnuZoomPrevio_Click);
    } else if (clave == "ZoomSiguiente") {
        pAccion(3);
        esquema(&VentanaEsquema::mnuZoomSiguiente_Click);
    } else if (clave == "BarraBusqueda") {
        pBarraBusqueda();
    } else if (clave == "BarraGraficos") {
        pBarraGraficos();
    } else if (clave == "OpcionesEsquema") {
        pLlamar(ganchos.pMostrarOpEsquema);
    } else if (clave == "PropEconomicas") {
        esquema(&VentanaEsquema::mnuDefPropEco_Click);
    } else if (clave == "ImagenFondo") {
        pLlamar(ganchos.pMostrarImagen);
    } else if (clave == "PropGenerales") {
        pLlamar(ganchos.pMostrarGeneral);
    } else if (clave == "VerPrioridades") {
        pLlamar(ganchos.pMostrarPrioridades);
    } else if (clave == "VerIndicadores") {
        pLlamar(ganchos.pVerIndicadores);
    } else if (clave == "VerOpGrafico") {
        pAccion(2);
        pLlamar(ganchos.pMostrarGraOpciones);
    } else if (clave == "Explorador") {
        pAbrirExplorador();
    } else if (clave == "Calculadora") {
        pAbrirCalculadora();
    } else if (clave == "CopiarImagen") {
        pCopiarImagen();
    }
    Toolbar1->update();
}

}  // namespace velk
