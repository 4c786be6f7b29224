/*
 * Runs the scheme window: its menus, canvas, view and action modes, and the saving and closing of
 * its case. Construction creates the controls and menus, then Form_Load sets up the drawing model,
 * the view and the main tool bar. Mouse and key events become zooms and pans through `vista` or go
 * to the hooks in `ganchos`, and view changes pass through pAplicarVista. The hidden OBaccion
 * buttons hold the action mode that the mouse handlers consult. The window can also run without a
 * main window, so gFrmMain is tested before use.
 */
#include "gui/scheme/frmOrugc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <span>
#include <vector>

#include "core/app/aplicacion.h"
#include "core/app/programas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/base/ventana_principal.h"
#include "core/case/cambio_caso.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/charts/tabla_valores.h"
#include "core/economics/economia.h"
#include "core/session/reiniciar_caso.h"
#include "core/scheme/dibujo.h"
#include "core/session/abrir.h"
#include "gui/app/abrir.h"
#include "gui/app/frmAboutVelk.h"
#include "gui/app/frmConvertirApo.h"
#include "gui/app/frmGeneral.h"
#include "gui/app/frmMain.h"
#include "gui/app/frmPaths.h"
#include "gui/app/panel_elementos.h"
#include "gui/base/rotulos.h"
#include "gui/scheme/edicion_esquema.h"
#include "gui/scheme/superficie.h"

namespace velk {

namespace {

QString fT(int n) { return QString::fromStdString(fTexto(n)); }
QString fU(const char* texto) { return QString::fromUtf8(texto); }

// Runs one action of a command; an error skips that action and the command goes on.
template <class F>
void pProteger(F&& accion) {
    // Only exceptions derived from std::exception stop here. What the action changed before
    // failing stays changed, so callers give their result variables a default first, such as
    // `hecho` false or `clase` 0.
    try {
        accion();
    } catch (const std::exception&) {
    }
}

// A hook that is not connected is skipped, so a command without its other half does nothing. The
// arguments are captured by reference, which works because the lambda runs before this function
// returns.
template <class F, class... A>
void pLlamar(const std::function<F>& gancho, A&&... args) {
    if (gancho) pProteger([&] { gancho(std::forward<A>(args)...); });
}

// Gives null when there is no main window, so the callers test the result before they use the
// button.
QAction* fBotonPrincipal(int i) { return gFrmMain ? gFrmMain->fBoton(i) : nullptr; }

void pHabilitarBoton(int i, bool habilitado) {
    if (QAction* b = fBotonPrincipal(i)) b->setEnabled(habilitado);
}

void pPanel(int i, const QString& texto) {
    if (gFrmMain) gFrmMain->fPanel(i)->setText(texto);
}

// The main window's action list: its handler runs this window's part.
void pElegirEnLista(frmOrugc& v, int indice) {
    // The list must already hold the entry: index 3 needs at least four items. Without a main
    // window, or with a list not yet filled, this window's part is called directly and the mode
    // still changes.
    if (gFrmMain && gFrmMain->CBaccion->count() > indice) {
        pElegirAccion(*gFrmMain, indice);
    } else {
        v.CBaccion_Click(indice);
    }
}

}  // namespace

// ---------------------------------------------------------------- construction

frmOrugc::frmOrugc(QWidget* padre) : QWidget(padre) {
    setObjectName("frmOrugc");
    // Closing must not delete the window by itself: fCerrar decides whether it may close and then
    // deletes it, together with its frame in the document area.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(800, 500);
    // The order matters: Form_Load sizes, enables and captions what these two calls create, and
    // would meet unset pointers if it ran earlier.
    pCrearControles();
    pCrearMenus();
    Form_Load();
    // Activation: the captions follow the language.
    pRotularAlMostrar(this, [this] { pNombresIdiomaFRMd(); });
    // The hooks come last, so each one gets a loaded window. An error in one does not keep the
    // next from running.
    for (const auto& conectar : ganchos.alCargar) pLlamar(conectar, *this);
}

frmOrugc::~frmOrugc() {
    // A window destroyed without passing through fCerrar still has its menus in the main window's
    // bar, and they must leave it before they are destroyed.
    if (!cerrada_) pMenusEnPrincipal(false);
    // Another window may have taken this pointer in the meantime, so it is cleared only if it
    // still points here.
    if (gFrmOrugc == this) gFrmOrugc = nullptr;
}

void frmOrugc::pCrearControles() {
    auto* capas = new QVBoxLayout(this);
    capas->setContentsMargins(0, 0, 0, 0);
    capas->setSpacing(0);
    barraMenus = new QMenuBar(this);
    barraMenus->setObjectName("barraMenus");
    capas->addWidget(barraMenus);
    // The window's own bar is shown only when pMenusEnPrincipal finds no main window to carry the
    // menus.
    barraMenus->hide();

    Picture1 = new SuperficieEsquema(this);
    Picture1->setObjectName("Picture1");
    capas->addWidget(Picture1, 1);
    // The coordinates arrive in the units of the scheme, not in pixels; a handler that places a
    // widget converts them with fAPixel.
    Picture1->alPulsar = [this](Qt::MouseButton b, Qt::MouseButtons bs, double x, double y) {
        Picture1_MouseDown(b, bs, x, y);
    };
    Picture1->alMover = [this](Qt::MouseButton b, Qt::MouseButtons bs, double x, double y) {
        Picture1_MouseMove(b, bs, x, y);
    };
    Picture1->alSoltar = [this](Qt::MouseButton b, Qt::MouseButtons bs, double x, double y) {
        Picture1_MouseUp(b, bs, x, y);
    };
    Picture1->alDobleClic = [this](Qt::MouseButton b, Qt::MouseButtons bs, double x, double y) {
        Picture1_DblClick(b, bs, x, y);
    };
    Picture1->alTecla = [this](int codigo) { Picture1_KeyPress(codigo); };
    Picture1->alRedimensionar = [this] { Form_Resize(); };

    // The scroll bars are children of the canvas and lie over it, outside any layout, so
    // pColocarBarras has to place them after each resize.
    HScroll1 = new QScrollBar(Qt::Horizontal, Picture1);
    HScroll1->setObjectName("HScroll1");
    VScroll1 = new QScrollBar(Qt::Vertical, Picture1);
    VScroll1->setObjectName("VScroll1");
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });

    // Shape1 is the rectangle dragged in a window zoom. It ignores the mouse, since otherwise it
    // would take the events meant for the canvas as soon as it lay under the pointer.
    Shape1 = new QFrame(Picture1);
    Shape1->setObjectName("Shape1");
    Shape1->setStyleSheet("QFrame#Shape1 { border: 1px solid #00C000; background: transparent; }");
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->hide();

    auto marca = [this](const QString& nombre, const QString& color) {
        auto* f = new QFrame(Picture1);
        f->setObjectName(nombre);
        f->setStyleSheet("QFrame { background: " + color + "; }");
        f->hide();
        return f;
    };
    frNudo = marca("frNudo", "#FF8080");
    frNudo->setProperty("tag", "rosa");
    // The first handle is green, the last cyan and those between red, which tells the two ends of
    // a line apart. Their size is set in Form_Load, once the symbol size is known.
    for (int k = 0; k <= 5; ++k) {
        frLinea[k] = marca(fNombreItem("frLinea", k), k == 0 ? "#00FF00" : (k == 5 ? "#00FFFF" : "#FF0000"));
        frLinea[k]->setProperty("tag", QString::number(k));
    }
    frTexto = marca("frTexto", "#FF80FF");
    frTexto->setProperty("tag", "texto");

    // Hidden frames holding the action mode and the case type.
    Frame4 = new QGroupBox(this);
    Frame4->setObjectName("Frame4");
    static const char* const kAcciones[5] = {"&Nudos", "&Lineas", "Selec&t", "&Zoom", "&Nombre"};
    auto* acciones = new QVBoxLayout(Frame4);
    // Radio buttons under one parent exclude each other, so at most one is checked and fAccion can
    // take the first it finds. None is checked until Form_Load chooses the node mode.
    for (int i = 0; i <= 4; ++i) {
        OBaccion[i] = new QRadioButton(fU(kAcciones[i]), Frame4);
        OBaccion[i]->setObjectName(fNombreItem("OBaccion", i));
        acciones->addWidget(OBaccion[i]);
    }
    Frame4->hide();
    frModo = new QGroupBox(fU(" Modo (cambiar sólo al inicio) "), this);
    frModo->setObjectName("frModo");
    OBsim = new QRadioButton(fU("Simulación"), frModo);
    OBsim->setObjectName("OBsim");
    OBopti = new QRadioButton(fU("Optimización"), frModo);
    OBopti->setObjectName("OBopti");
    auto* modo = new QVBoxLayout(frModo);
    modo->addWidget(OBsim);
    modo->addWidget(OBopti);
    frModo->hide();
    // toggled fires both for the button going on and for the one going off; only the first may run
    // the handler.
    connect(OBsim, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OBsim_Click();
    });
    connect(OBopti, &QRadioButton::toggled, this, [this](bool on) {
        if (on) OBopti_Click();
    });
}

void frmOrugc::pCrearMenus() {
    // The menus belong to this window and not to the bar that shows them, so they can be taken out
    // of a bar and put into another without changing owner.
    auto menu = [this](const char* nombre, const char* texto) {
        auto* m = new QMenu(fU(texto), this);
        m->setObjectName(nombre);
        return m;
    };
    auto sub = [this](QMenu* padre, const char* nombre, const char* texto) {
        auto* m = new QMenu(fU(texto), this);
        m->setObjectName(nombre);
        padre->addMenu(m);
        return m;
    };
    // The object names carry meaning: the caption table finds actions by name, and so do
    // OBsim_Click and OBopti_Click for the names in kClasesSoloSimulacion. A renamed action would
    // be passed over without any message.
    auto accion = [](QMenu* m, const QString& nombre, const char* texto) {
        QAction* a = m->addAction(fU(texto));
        a->setObjectName(nombre);
        return a;
    };
    auto separador = [](QMenu* m, const QString& nombre = {}) {
        QAction* a = m->addSeparator();
        if (!nombre.isEmpty()) a->setObjectName(nombre);
        return a;
    };
    auto clic = [this](QAction* a, auto&& f) { connect(a, &QAction::triggered, this, std::forward<decltype(f)>(f)); };
    // The returned function looks up gFrmMain at the moment of the click, so the menus can be
    // built before a main window exists.
    auto principal = [](void (frmMain::*comando)()) {
        return [comando] {
            if (gFrmMain) pProteger([&] { (gFrmMain->*comando)(); });
        };
    };
    // It takes a pointer to the hook member and reads the hook when clicked, so a hook connected
    // after the menus were built is still found.
    auto ganchoMain = [](std::function<void()> GanchosMain::*gancho) {
        return [gancho] {
            if (gFrmMain) pLlamar(gFrmMain->ganchos.*gancho);
        };
    };

    // File.
    mnuArchivo = menu("mnuArchivo", "&Archivo");
    mnuArchNuevo = accion(mnuArchivo, "mnuArchNuevo", "&Nuevo");
    mnuArchNuevo->setShortcut(QKeySequence("Ctrl+N"));
    mnuArchAbrir = accion(mnuArchivo, "mnuArchAbrir", "&Abrir");
    mnuArchAbrir->setShortcut(QKeySequence("Ctrl+A"));
    mnuArchGuardar = accion(mnuArchivo, "mnuArchGuardar", "&Guardar");
    mnuArchGuardar->setShortcut(QKeySequence("Ctrl+G"));
    mnuArchGuardarComo = accion(mnuArchivo, "mnuArchGuardarComo", "Guardar c&omo ...");
    mnuArchVer = accion(mnuArchivo, "mnuArchVer", "&Ver (con Notepad)");
    mnuArchVer->setEnabled(false);
    mnuArchCerrar = accion(mnuArchivo, "mnuArchCerrar", "&Cerrar");
    separador(mnuArchivo);
    mnuArchImprimir = accion(mnuArchivo, "mnuArchImprimir", "Im&primir");
    mnuArchImprimir->setShortcut(QKeySequence("Ctrl+P"));
    separador(mnuArchivo)->setVisible(false);
    mnuImportar = sub(mnuArchivo, "mnuImportar", "&Importar");
    mnuImportar->menuAction()->setVisible(false);
    mnuImportarATsim = accion(mnuImportar, "mnuImportarATsim", "AT &Simulación");
    mnuImportarATopti = accion(mnuImportar, "mnuImportarATopti", "AT &Optimización");
    separador(mnuImportar);
    mnuImportarAV = accion(mnuImportar, "mnuImportarAV", "Arc&View");
    mnuImportarAV->setEnabled(false);
    separador(mnuArchivo);
    mnuExportar = sub(mnuArchivo, "mnuExportar", "&Exportar");
    mnuExportarEsq = sub(mnuExportar, "mnuExportarEsq", "&Esquema (dibujo)");
    mnuExportarEPS = accion(mnuExportarEsq, "mnuExportarEPS", "En formato *.&eps");
    mnuExportarDXF = accion(mnuExportarEsq, "mnuExportarDXF", "En formato *.&dxf");
    mnuExportarExcel = accion(mnuExportar, "mnuExportarExcel", "Datos a E&xcel");
    separador(mnuExportar)->setVisible(false);
    mnuExportarAT = sub(mnuExportar, "mnuExportarAT", "A&quatool");
    mnuExportarAT->menuAction()->setVisible(false);
    mnuExportarATsim = accion(mnuExportarAT, "mnuExportarATsim", "&Simulación");
    mnuExportarATopti = accion(mnuExportarAT, "mnuExportarATopti", "&Optimización");
    mnuExportarATsim->setEnabled(false);
    mnuExportarATopti->setEnabled(false);
    separador(mnuExportar);
    mnuExportarAV = accion(mnuExportar, "mnuExportarAV", "Arc&View 3.x");
    mnuExportarAVact = accion(mnuExportar, "mnuExportarAVact", "Actualizar AV 3.x &usos");
    mnuExportarAVact->setEnabled(false);
    separador(mnuExportar)->setVisible(false);
    mnuExportarEcuaciones = accion(mnuExportar, "mnuExportarEcuaciones", "Ecuaciones del problema");
    mnuExportarEcuaciones->setVisible(false);
    separador(mnuArchivo);
    mnuConvertir = accion(mnuArchivo, "mnuConvertir", "Convertir Sim-Opti");
    // Shown disabled until their commands are connected (the DXF export's by
    // gui/exchange); the others have no writer yet.
    for (QAction* a : {mnuExportarEPS, mnuExportarDXF, mnuExportarExcel, mnuExportarAV, mnuConvertir})
        a->setEnabled(false);
    separador(mnuArchivo);
    mnuArchSalir = accion(mnuArchivo, "mnuArchSalir", "&Salir");
    mnuArchSalir->setShortcut(QKeySequence("Ctrl+S"));
    clic(mnuArchNuevo, principal(&frmMain::mnuArchNuevo_Click));
    clic(mnuArchAbrir, principal(&frmMain::mnuArchAbrir_Click));
    clic(mnuArchGuardar, [this] { mnuArchGuardar_Click(); });
    clic(mnuArchCerrar, [this] { mnuArchCerrar_Click(); });
    clic(mnuArchSalir, [this] { mnuArchSalir_Click(); });
    clic(mnuArchGuardarComo, [this] {
        if (ganchos.fGuardarComo) pProteger([&] { ganchos.fGuardarComo(*this); });
    });
    // With no printing hook the user gets a message, as fGuardar does for saving, while "save as"
    // without its hook does nothing.
    clic(mnuArchImprimir, [this] {
        if (ganchos.pImprimir) {
            pProteger([&] { ganchos.pImprimir(*this); });
        } else {
            fMensaje("No implementado aun.", Botones::Aceptar, Icono::Informacion, fTexto(1351));
        }
    });

    // Edit.
    mnuEditar = menu("mnuEditar", "&Editar elem.");
    mnuEditarBorrar = accion(mnuEditar, "mnuEditarBorrar", "&Borrar");
    mnuEditarCopiar = accion(mnuEditar, "mnuEditarCopiar", "&Copiar");
    // Both entries follow the action mode: pFijarAccion enables them in select mode and disables
    // them in the other modes.
    mnuEditarBorrar->setEnabled(false);
    mnuEditarCopiar->setEnabled(false);
    separador(mnuEditar);
    mnuDefPropEco = accion(mnuEditar, "mnuDefPropEco", "Def. &prop. económicas");
    mnuEditarAlarmas = accion(mnuEditar, "mnuEditarAlarmas", "Editar &ind. de restricción");
    clic(mnuDefPropEco, [this] { mnuDefPropEco_Click(); });
    clic(mnuEditarAlarmas, [this] { mnuEditarAlarmas_Click(); });

    // Tools.
    mnuHerr = menu("mnuHerr", "&Herramientas");
    mnuBarraEstado = accion(mnuHerr, "mnuBarraEstado", "Barra de estado");
    mnuBarraHerr = accion(mnuHerr, "mnuBarraHerr", "Barra de herramientas");
    mnuBarraHerr2 = accion(mnuHerr, "mnuBarraHerr2", "Barra de búsqueda");
    mnuBarraGrafico = accion(mnuHerr, "mnuBarraGrafico", "Barra de gráficos");
    mnuBarraVMR = accion(mnuHerr, "mnuBarraVMR", "Barra de cálculo del VMR");
    mnuBarraDesplaza = accion(mnuHerr, "mnuBarraDesplaza", "Barras de desplazamiento");
    for (QAction* a : {mnuBarraEstado, mnuBarraHerr, mnuBarraHerr2, mnuBarraGrafico, mnuBarraVMR, mnuBarraDesplaza})
        a->setCheckable(true);
    // The mark has to agree with the scroll bars, which start out shown.
    mnuBarraDesplaza->setChecked(true);
    separador(mnuHerr);
    mnuHerrAccion = sub(mnuHerr, "mnuHerrAccion", "Accio&n");
    static const char* const kAcciones[4] = {"&Nudos", "&Lineas", "&Selecc.", "&Zoom"};
    // Only modes 0 to 3 have an entry here. The fifth radio button, OBaccion[4], has none, and
    // pFijarAccion refuses its index.
    for (int i = 0; i <= 3; ++i) {
        mnuHerrAcciones[i] = accion(mnuHerrAccion, fNombreItem("mnuHerrAcciones", i), kAcciones[i]);
        mnuHerrAcciones[i]->setCheckable(true);
        clic(mnuHerrAcciones[i], [this, i] { mnuHerrAcciones_Click(i); });
    }
    // Each tool stands apart from the next.
    separador(mnuHerr);
    mnuPropGenerales = accion(mnuHerr, "mnuPropGenerales", "&Prop. generales");
    separador(mnuHerr);
    mnuHerrRenumerar = accion(mnuHerr, "mnuHerrRenumerar", "&Renumerar elementos");
    separador(mnuHerr);
    mnuHerrOpciones = accion(mnuHerr, "mnuHerrOpciones", "&Opciones del dibujo");
    separador(mnuHerr);
    mnuHerrConvertirApo = sub(mnuHerr, "mnuHerrConvertirApo", "&Convertir archivos de aportaciones");
    // The entries are numbered from 1 and slot 0 is not filled here, so loops over this array must
    // start at 1. Only entries 1 and 2 are connected to a command.
    mnuHerrConvertirApo1[1] = accion(mnuHerrConvertirApo, fNombreItem("mnuHerrConvertirApo1", 1),
                                     "De un único archivo a &varios");
    mnuHerrConvertirApo1[2] = accion(mnuHerrConvertirApo, fNombreItem("mnuHerrConvertirApo1", 2),
                                     "De varios archivos a &uno sólo");
    mnuHerrConvertirApo1[3] = separador(mnuHerrConvertirApo, fNombreItem("mnuHerrConvertirApo1", 3));
    mnuHerrConvertirApo1[3]->setVisible(false);
    mnuHerrConvertirApo1[4] = accion(mnuHerrConvertirApo, fNombreItem("mnuHerrConvertirApo1", 4),
                                     "Multiplicar valores por ctte.");
    mnuHerrConvertirApo1[4]->setVisible(false);
    separador(mnuHerr);
    mnuHerrImagen = accion(mnuHerr, "mnuHerrImagen", "&Imágen de fondo");
    separador(mnuHerr);
    mnuHerrIdiomas = fCrearMenuIdiomas(this, [this](int i) { mnuHerrIdioma_Click(i); });
    mnuHerrIdiomas->setTitle(fU("Idioma"));
    mnuHerr->addMenu(mnuHerrIdiomas);
    separador(mnuHerr);
    // The language entries were created by fCrearMenuIdiomas; here they are only looked up by
    // name, and a slot is null if the menu has no entry of that name.
    for (int i = 1; i <= 5; ++i)
        mnuHerrIdioma[i] = mnuHerrIdiomas->findChild<QAction*>(fNombreItem("mnuHerrIdioma", i));
    mnuHerrPaths = accion(mnuHerr, "mnuHerrPaths", "Paths de pro&g. auxiliares");
    // The click itself must not toggle the marks: the handlers do.
    auto marca = [this](QAction* a, void (frmOrugc::*manejador)()) {
        // Qt flips a checkable action before it emits triggered, so the flip is undone first. With
        // the bar on, a click gives `marcado` false, the mark goes back on, and the handler then
        // turns it off and hides the bar. The handler therefore does the same when it is called
        // without a click.
        connect(a, &QAction::triggered, this, [this, a, manejador](bool marcado) {
            a->setChecked(!marcado);
            (this->*manejador)();
        });
    };
    marca(mnuBarraEstado, &frmOrugc::mnuBarraEstado_Click);
    marca(mnuBarraHerr, &frmOrugc::mnuBarraHerr_Click);
    marca(mnuBarraHerr2, &frmOrugc::mnuBarraHerr2_Click);
    marca(mnuBarraGrafico, &frmOrugc::mnuBarraGrafico_Click);
    marca(mnuBarraDesplaza, &frmOrugc::mnuBarraDesplaza_Click);
    clic(mnuPropGenerales, [this] { mnuPropGenerales_Click(); });
    clic(mnuHerrOpciones, ganchoMain(&GanchosMain::pMostrarOpEsquema));
    clic(mnuHerrImagen, ganchoMain(&GanchosMain::pMostrarImagen));
    clic(mnuHerrPaths, [this] { mnuHerrPaths_Click(); });
    for (int i = 1; i <= 2; ++i)
        clic(mnuHerrConvertirApo1[i], [this, i] { pProteger([&] { velk::mnuHerrConvertirApo1_Click(i, this, " "); }); });

    // Models.
    mnuEjecutar = menu("mnuEjecutar", "&Modelos");
    static const char* const kProgramas[9] = {"Crear &archivo", "&Simulación", "&Optimización", "&Riesgo",
                                              "&RizaZur",       "&RUrovAva",   "Opt. eco&nómica", "Sim. económica",
                                              "&Calidad del agua"};
    for (int i = 0; i <= 8; ++i) {
        mnuEjeProg[i] = accion(mnuEjecutar, fNombreItem("mnuEjeProg", i), kProgramas[i]);
        mnuEjeProg[i]->setCheckable(true);
        // Entries 1 to 7 wait for the case type: OBsim_Click and OBopti_Click enable them as
        // fEstadosProgramas says. Entries 0 and 8 are enabled but hidden just below.
        mnuEjeProg[i]->setEnabled(i == 0 || i == 8);
    }
    mnuEjeProg[0]->setVisible(false);
    mnuEjeProg[8]->setVisible(false);

    // Results.
    mnuResultados = menu("mnuResultados", "&Resultados");
    mnuResGraficos = accion(mnuResultados, "mnuResGraficos", "&Gráficos");
    mnuResGraficos->setVisible(false);
    mnuResGraficosFlu = accion(mnuResultados, "mnuResGraficosFlu", "Gráficos &flujo");
    mnuResGraficosFluCrear = accion(mnuResultados, "mnuResGraficosFluCrear", "&Crear con arch. exist.");
    mnuResGraficosFlu->setEnabled(false);
    mnuResGraficosFluCrear->setEnabled(false);
    separador(mnuResultados);
    mnuResGraficosEco = accion(mnuResultados, "mnuResGraficosEco", "Gráficos &económicos");
    mnuResGraficosPVM = accion(mnuResultados, "mnuResGraficosPVM", "Gráficos &p.v.m. elem.");
    mnuResGraficosVM = accion(mnuResultados, "mnuResGraficosVM", "Gráficos &v.m. recurso");
    mnuResGraficosRiesgo = sub(mnuResultados, "mnuResGraficosRiesgo", "Gráficos de &riesgo");
    static const char* const kRiesgo[5] = {"Estados &usos", "Prob. us&os", "", "Estados &embalses", "Prob. em&balses"};
    for (int i = 0; i <= 4; ++i) {
        // Index 2 is a separator, and the caption table skips it, so the texts for 3 and 4 stay on
        // the right entries.
        mnuResGraficosRiesgo1[i] = i == 2 ? separador(mnuResGraficosRiesgo, fNombreItem("mnuResGraficosRiesgo1", 2))
                                          : accion(mnuResGraficosRiesgo, fNombreItem("mnuResGraficosRiesgo1", i),
                                                   kRiesgo[i]);
    }
    for (QAction* a : {mnuResGraficosEco, mnuResGraficosPVM, mnuResGraficosVM, mnuResGraficosRiesgo->menuAction()})
        a->setEnabled(false);
    QAction* s1 = separador(mnuResultados);
    mnuResGraficosCalidad = accion(mnuResultados, "mnuResGraficosCalidad", "Gráficos ind. &calidad");
    QAction* s2 = separador(mnuResultados);
    mnuResAnuales = accion(mnuResultados, "mnuResAnuales", "&Anuales");
    mnuResResumidos = accion(mnuResultados, "mnuResResumidos", "&Resumidos");
    mnuResEspeciales = accion(mnuResultados, "mnuResEspeciales", "&Especiales");
    mnuResTodo = accion(mnuResultados, "mnuResTodo", "&Todos graf.");
    for (QAction* a : {s1, mnuResGraficosCalidad, s2, mnuResAnuales, mnuResResumidos, mnuResEspeciales, mnuResTodo})
        a->setVisible(false);
    mnuResGraficosCalidad->setEnabled(false);
    mnuResEspeciales->setEnabled(false);

    // Zooms.
    mnuZoom = menu("mnuZoom", "&Zooms");
    mnuZoomMas = accion(mnuZoom, "mnuZoomMas", "Zoom &+");
    mnuZoomTotal = accion(mnuZoom, "mnuZoomTotal", "Zoom &Total");
    mnuZoomPan = accion(mnuZoom, "mnuZoomPan", "&Pan");
    mnuZoomMenos = accion(mnuZoom, "mnuZoomMenos", "Zoom &-");
    mnuZoomSel = accion(mnuZoom, "mnuZoomSel", "Seleccionar");
    mnuZoomSel->setVisible(false);
    mnuZoomPrevio = accion(mnuZoom, "mnuZoomPrevio", "Zoom p&revio");
    mnuZoomSiguiente = accion(mnuZoom, "mnuZoomSiguiente", "Zoom &siguiente");
    clic(mnuZoomMas, [this] { mnuZoomMas_Click(); });
    clic(mnuZoomTotal, [this] { mnuZoomTotal_Click(); });
    clic(mnuZoomPan, [this] { mnuZoomPan_Click(); });
    clic(mnuZoomMenos, [this] { mnuZoomMenos_Click(); });
    clic(mnuZoomPrevio, [this] { mnuZoomPrevio_Click(); });
    clic(mnuZoomSiguiente, [this] { mnuZoomSiguiente_Click(); });

    // Pop-up: node class.
    mnuClaseNudo = menu("mnuClaseNudo", "Clase de nudo:");
    mnuClaNuNudo = accion(mnuClaseNudo, "mnuClaNuNudo", "&Nudo");
    mnuClaNuEmbalse = accion(mnuClaseNudo, "mnuClaNuEmbalse", "&Embalse");
    mnuClaNuCentral = accion(mnuClaseNudo, "mnuClaNuCentral", "&Central Hidroelec.");
    mnuClaNuNudoF = accion(mnuClaseNudo, "mnuClaNuNudoF", "Nudo &Final");
    mnuClaNuNudoF->setVisible(false);
    mnuClaNuNudoF->setEnabled(false);
    mnuClaNuUso = accion(mnuClaseNudo, "mnuClaNuUso", "&Uso (antes dem.)");
    mnuClaNuRetorno = accion(mnuClaseNudo, "mnuClaNuRetorno", "&Retorno");
    mnuClaNuAcuifero = accion(mnuClaseNudo, "mnuClaNuAcuifero", "&Acuífero");
    mnuClaNuAportacion = accion(mnuClaseNudo, "mnuClaNuAportacion", "Apor&tación");
    mnuClaNuIndicadorAlarma = accion(mnuClaseNudo, "mnuClaNuIndicadorAlarma", "&Indicador Alarma");
    mnuClaNuTexto = accion(mnuClaseNudo, "mnuClaNuTexto", "&Texto");

    // Pop-up: line class.
    mnuClaseLineas = menu("mnuClaseLineas", "Clase de lineas:");
    static const char* const kCondu[6] = {"", "Conducción tipo &1", "Conducción tipo &2", "Conducción tipo &3",
                                          "Conducción tipo &4", "Conducción tipo &5"};
    for (int i = 1; i <= 5; ++i)
        mnuClaLiCondu[i] = accion(mnuClaseLineas, "mnuClaLiCondu" + QString::number(i), kCondu[i]);
    mnuClaLiCondu[5]->setVisible(false);
    mnuClaLiCondu[5]->setEnabled(false);
    mnuClaLiRetorno = accion(mnuClaseLineas, "mnuClaLiRetorno", "Descarga &retorno");
    mnuClaLiToma = accion(mnuClaseLineas, "mnuClaLiToma", "&Toma");
    mnuClaLiRecarga = accion(mnuClaseLineas, "mnuClaLiRecarga", "Re&carga acui.");
    mnuClaLiBombeoAdi = accion(mnuClaseLineas, "mnuClaLiBombeoAdi", "&Bombeo adi.");
    mnuClaLiConexion = accion(mnuClaseLineas, "mnuClaLiConexion", "Cone&xión s/c");

    // Pop-up: element functions.
    mnuFunciones = menu("mnuFunciones", "FuncionesElem");
    mnuFunEditar = accion(mnuFunciones, "mnuFunEditar", "&Editar elem.");
    separador(mnuFunciones);
    mnuFunBorrar = accion(mnuFunciones, "mnuFunBorrar", "&Borrar elem.");
    mnuFunCopiar = accion(mnuFunciones, "mnuFunCopiar", "&Copiar elem.");
    mnuFunPegar = accion(mnuFunciones, "mnuFunPegar", "&Pegar elem.");
    mnuFunPegar->setEnabled(false);
    separador(mnuFunciones);
    mnuFunAlinear = accion(mnuFunciones, "mnuFunAlinear", "&Alinear ptos");
    mnuFunAlinear->setVisible(false);
    mnuBoba = separador(mnuFunciones, "mnuBoba");
    mnuBoba->setVisible(false);
    mnuFunCambiarCond = sub(mnuFunciones, "mnuFunCambiarCond", "Cambiar &tipo de cond.");
    // Hidden at first; pNombresIdiomaFRMd shows it when the case is not an optimisation one and
    // hides it again when it is.
    mnuFunCambiarCond->menuAction()->setVisible(false);
    mnuFunCambiarCond->menuAction()->setEnabled(false);
    for (int i = 1; i <= 5; ++i) {
        const std::string texto = "tipo &" + std::to_string(i);
        mnuFunCambiarCondu[i] = accion(mnuFunCambiarCond, fNombreItem("mnuFunCambiarCondu", i), texto.c_str());
    }
    mnuFunCambiarCondu[5]->setVisible(false);
    mnuFunCambiarCondu[5]->setEnabled(false);
    mnuGrafico[0] = separador(mnuFunciones, fNombreItem("mnuGrafico", 0));
    mnuGrafico[1] = accion(mnuFunciones, fNombreItem("mnuGrafico", 1), "Gráficos");
    mnuGrafico[1]->setVisible(false);
    mnuGrafico[1]->setEnabled(false);
    mnuGraficoFlujo = sub(mnuFunciones, "mnuGraficoFlujo", "Gráfico de &flujo");
    static const char* const kFlujo[9] = {"",          "&Volumen", "&Evaporación", "&Filtraciones", "&Suministro sup.",
                                          "&Déficit", "&Bombeos", "&Recarga",     "&Caudal sal."};
    for (int i = 1; i <= 8; ++i)
        mnuGraficoFlujoVol[i] = accion(mnuGraficoFlujo, fNombreItem("mnuGraficoFlujoVol", i), kFlujo[i]);
    mnuGraficoEconomico[0] = separador(mnuGraficoFlujo, fNombreItem("mnuGraficoEconomico", 0));
    mnuGraficoEconomico[0]->setVisible(false);
    static const char* const kEco[4] = {"", "Gráfico &económico", "Gráfico económico V&M", "Gráfico &valor del recurso"};
    for (int i = 1; i <= 3; ++i)
        mnuGraficoEconomico[i] = accion(mnuGraficoFlujo, fNombreItem("mnuGraficoEconomico", i), kEco[i]);
    mnuPropEco[0] = separador(mnuFunciones, fNombreItem("mnuPropEco", 0));
    mnuPropEco[1] = accion(mnuFunciones, fNombreItem("mnuPropEco", 1), "&Propiedades Económicas");
    // Slot 0 is the separator above this entry, so 1 is the only index that mnuPropEco_Click
    // accepts.
    clic(mnuPropEco[1], [this] { mnuPropEco_Click(1); });

    // Resource value.
    mnuVR = menu("mnuVR", "Valor re&curso");
    static const char* const kValRec[4] = {"", "1- &Seleccionar nudos", "2- Establecer &delta", "3- Ejecutar &ZUdovUre"};
    for (int i = 1; i <= 3; ++i) mnuValRec[i] = accion(mnuVR, fNombreItem("mnuValRec", i), kValRec[i]);

    // Data files.
    mnuVerArchDat = menu("mnuVerArchDat", "Ver Arch. &datos");
    static const char* const kDatos[12] = {"Archivo de &datos (Datos.dat)",
                                           "Archivo de datos &adicionales",
                                           "Archivo de &opciones",
                                           "Archivo de datos &físicos",
                                           "Archivo de prop. &económicas",
                                           "Archivo de cálculo con &ZUdovUre",
                                           "Archivo de datos de &riesgo",
                                           "Archivo de &Vol. Ini. riesgo",
                                           "Archivo de datos de a&portaciones",
                                           "Archivo de datos de e&vaporaciones",
                                           "Archivo de costos fic&ticios (Costos.dat)",
                                           "Archivo de indic. de restricción mensuales"};
    for (int i = 0; i <= 11; ++i) mnuVerArchDatos[i] = accion(mnuVerArchDat, fNombreItem("mnuVerArchDatos", i), kDatos[i]);
    separador(mnuVerArchDat);
    mnuVerPrioridades = accion(mnuVerArchDat, "mnuVerPrioridades", "&Ver prioridades");
    clic(mnuVerPrioridades, ganchoMain(&GanchosMain::pMostrarPrioridades));

    // Result files.
    mnuVerArchRes = menu("mnuVerArchRes", "Ver Arch. re&sul.");
    static const char* const kResultados[8] = {"Archivo de &control",   "Resultados &anuales",     "Resultados &resumidos",
                                               "Resultados p/&gráficos", "Beneficios &económicos", "Valor marginal en &nudos",
                                               "Valor &marginal en elem.", "&Diferencias base-modif."};
    for (int i = 0; i <= 7; ++i)
        mnuVerArchResultados[i] = accion(mnuVerArchRes, fNombreItem("mnuVerArchResultados", i), kResultados[i]);
    separador(mnuVerArchRes);
    mnuVerResultUsos = accion(mnuVerArchRes, "mnuVerResultUsos", "Ver &indicadores usos");
    clic(mnuVerResultUsos, ganchoMain(&GanchosMain::pVerIndicadores));

    // Help.
    mnuAyuda = menu("mnuAyuda", "Ay&uda");
    static const char* const kAyuda[4] = {"", "&Contenido", "Í&ndice", "&Búsqueda ..."};
    for (int i = 1; i <= 3; ++i) {
        mnuAyudaContenido[i] = accion(mnuAyuda, fNombreItem("mnuAyudaContenido", i), kAyuda[i]);
        clic(mnuAyudaContenido[i], [this, i] { mnuAyudaContenido_Click(i); });
    }
    mnuAyudaContenido[3]->setVisible(false);
    mnuAyudaContenido[4] = separador(mnuAyuda, fNombreItem("mnuAyudaContenido", 4));
    mnuAyudaLicencia = accion(mnuAyuda, "mnuAyudaLicencia", "Ver &licencia (pdf)");
    separador(mnuAyuda);
    mnuAyudaUso = accion(mnuAyuda, "mnuAyudaUso", "Manual de &usuario (pdf)");
    mnuAyudaWeb = accion(mnuAyuda, "mnuAyudaWeb", "&Visitar el sitio web");
    mnuAyudaAcercaDe = accion(mnuAyuda, "mnuAyudaAcercaDe", "&Aceca de Oru ...");
    clic(mnuAyudaLicencia, [this] { mnuAyudaLicencia_Click(); });
    clic(mnuAyudaUso, [this] { mnuAyudaUso_Click(); });
    clic(mnuAyudaWeb, [this] { mnuAyudaWeb_Click(); });
    clic(mnuAyudaAcercaDe, [this] { mnuAyudaAcercaDe_Click(); });

    // Pop-ups: free text and unfinished line.
    mnuTexto = menu("mnuTexto", "Texto");
    mnuTextoOcultar = accion(mnuTexto, "mnuTextoOcultar", "&Ocultar");
    mnuTextoBorrar = accion(mnuTexto, "mnuTextoBorrar", "&Borrar");
    mnuTextoBorrar->setVisible(false);
    mnuLineaCancela = menu("mnuLineaCancela", "Linea");
    mnuLineaCancelar = accion(mnuLineaCancela, "mnuLineaCancelar", "Cancelar línea");
    // This goes through pCancelarLinea, as Esc does, so both ways drop the unfinished line in the
    // same manner.
    clic(mnuLineaCancelar, [this] { pCancelarLinea(true); });
}

// The window's menus, in the menu bar of the main window while the window is open.
void frmOrugc::pMenusEnPrincipal(bool poner) {
    // The order of this list is the order of the menus in the bar. The pop-up menus for classes,
    // functions, texts and unfinished lines are left out of it.
    const QList<QMenu*> propios = {mnuArchivo, mnuEditar, mnuHerr,       mnuEjecutar,   mnuResultados,
                                   mnuZoom,    mnuVR,     mnuVerArchDat, mnuVerArchRes, mnuAyuda};
    if (!gFrmMain) {
        // Without a main window the menus go into the window's own bar. Taking them out needs no
        // work then, because that bar is destroyed with the window.
        if (poner) {
            for (QMenu* m : propios) barraMenus->addMenu(m);
            barraMenus->show();
        }
        return;
    }
    QMenuBar* barra = gFrmMain->menuBar();
    const QList<QMenu*> principales = {gFrmMain->mnuArchivo, gFrmMain->mnuHerr, gFrmMain->mnuAyuda};
    if (poner) {
        // removeAction takes the entry out of the bar but leaves the menu itself alive, so it can
        // be put back when the scheme closes.
        for (QMenu* m : principales) barra->removeAction(m->menuAction());
        for (QMenu* m : propios) barra->addMenu(m);
    } else {
        for (QMenu* m : propios) barra->removeAction(m->menuAction());
        // A menu that is already in the bar keeps its place; only the missing ones are added at
        // the end.
        for (QMenu* m : principales)
            if (!barra->actions().contains(m->menuAction())) barra->addAction(m->menuAction());
    }
}

// ---------------------------------------------------------------- lifecycle

void frmOrugc::Form_Load() {
    // 1. Size and scroll bars.
    layout()->activate();
    // The layout was activated just before so that Picture1 has its real size here and when
    // vista.pCargar reads it below.
    Form_Resize();
    pMenusEnPrincipal(true);
    // 2. Main tool bar.
    for (int i = 3; i <= 11; ++i) pHabilitarBoton(i, true);
    for (int i : {1, 2, 14, 15}) pHabilitarBoton(i, false);
    for (int i : {17, 19, 21, 23, 25, 26, 30, 32, 34}) pHabilitarBoton(i, true);
    // Button 7 goes with the window zoom and must be able to stay down; mnuZoomMas_Click sets its
    // state.
    if (QAction* b = fBotonPrincipal(7)) b->setCheckable(true);
    if (gFrmMain) {
        gFrmMain->frAccion->setEnabled(true);
        gFrmMain->frMensajes->setEnabled(true);
        gFrmMain->frMensajes->show();
    }

    // 3. This window's file menu.
    mnuArchNuevo->setEnabled(false);
    // New and open stay off while this window holds a case; pCerrarEsquema switches them on again.
    mnuArchAbrir->setEnabled(false);
    mnuImportar->menuAction()->setEnabled(false);

    // 4. Language marks; the design captions are Spanish.
    pMarcarIdioma(mnuHerrIdiomas, gIdioma);
    // Zero means that no language has been applied yet. It is taken as 1, the language of the
    // design captions, so the comparison in step 15 starts from what the controls really show.
    if (gIdiomaAplicado == 0) gIdiomaAplicado = 1;

    // 5, 9, 11, 13, 14. The drawing model: no drawn node, the drawing tables anew, the
    // pick tolerance, the class maps, the label defaults, the default colours, the
    // symbol sizes and an empty zoom history.
    pIniciarModeloDibujo();

    // 6. Calendar of the case.
    gPeriodosAnio = 12;
    // Twelve periods starting in month 10 make October the first period of the year. Both values
    // are set before the period names are made.
    gMesInicial = 10;
    gMaxElemDibujo = 510;
    pNombresPeriodos();

    // 7. Canvas scale, scroll origins, aspect ratio, zoom factor, symbol sizes; 10. the
    // zoom history with the initial view in slot 1.
    vista.pCargar(Picture1->width(), Picture1->height());
    // The loaded view reaches the canvas, and the record of the screen state, only through this
    // call.
    pAplicarVista();

    // 8. Handles.
    for (int k = 0; k <= 5; ++k) {
        // A line handle is a third of the symbol size, so a symbol of 12 gives a side of 4, a node
        // handle of 16.8 rounded to 17 and a text handle of 7.2 rounded to 7. The size must
        // therefore be known, which is why the model is started first.
        const int lado = static_cast<int>(std::lround(gTamSimbolo / 3));
        frLinea[k]->resize(lado, lado);
    }
    const int ladoNudo = static_cast<int>(std::lround(1.4 * gTamSimbolo));
    frNudo->resize(ladoNudo, ladoNudo);

    // 9. The bar marks.
    mnuBarraHerr->setChecked(true);
    mnuBarraEstado->setChecked(true);

    // 12. Case dimensions and defaults.
    gMaxTomasUso = 5;
    // These are global values that outlive the window, so each new window sets them again instead
    // of inheriting those of the case before.
    gDimAcuiferoA = 10;
    gDimAcuiferoB = 10;
    gDiasPeriodo = 30;
    gNumNivelesUso = 4;
    gMaxPuntosCurva = 10;
    gAportacionesReservadas = 9;
    gMaxPuntosCondu = 10;
    gMaxCeldasAcuifero = 40;
    gParamAcuiferos = fParamAcuiferosInicial();

    // 13. The text handle.
    const int ladoTexto = static_cast<int>(std::lround(0.6 * gTamSimbolo));
    frTexto->resize(ladoTexto, ladoTexto);

    // 15. Captions when the language differs from the one applied, or from the
    // window's own (design) captions: a window loaded after a case was closed in
    // another language is captioned in that language.
    if (fDebeRotular(this)) {
        pNombresIdiomaFRMd();
        pAnotarRotulada(this);
    }

    // 16. The main window's action list, in node mode. Its handler reaches this
    // window only once the main window holds it, so the window's part runs here.
    if (gFrmMain) {
        QComboBox* cb = gFrmMain->CBaccion;
        {
            // Clearing and filling the list would run its handler for entries the user did not
            // choose. The inner braces end the blocking before the index is set to 0 below.
            QSignalBlocker bloqueo(cb);
            cb->clear();
            // The first character of each text is cut for the list; the same texts, uncut, caption
            // the radio buttons and the action menu.
            for (int n = 533; n <= 536; ++n) cb->addItem(fT(n).mid(1));
            // Adding the first item to an empty list selects it. Going back to -1 makes the later
            // setCurrentIndex(0) a real change, which emits the signal.
            cb->setCurrentIndex(-1);
        }
        cb->setCurrentIndex(0);
    }
    CBaccion_Click(0);

    // 17. Result features.
    if (gFrmMain) {
        gFrmMain->fBotonGrafico(10)->setEnabled(true);
        gFrmMain->fItemGraficar(6)->setEnabled(true);
        gFrmMain->mnuImportar->menuAction()->setEnabled(true);
    }
    mnuResGraficosRiesgo->menuAction()->setEnabled(true);

    // 18.
    mnuVR->menuAction()->setVisible(false);
    mnuResultados->menuAction()->setVisible(true);
}

void frmOrugc::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Shown maximised in the main window's document area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && !sub->isMaximized()) sub->showMaximized();
}

// Activation re-captions through the captions filter installed at construction.
void frmOrugc::Form_Activate() {
    if (fDebeRotular(this)) pNombresIdiomaFRMd();
}

void frmOrugc::Form_Resize() {
    // The view, the bars and the repaint are protected apart, so a failure in one does not leave
    // the others undone.
    pProteger([&] {
        const double ancho = Picture1->width(), alto = Picture1->height();
        // Until a view has been loaded there is nothing to fit to the new size, and only the
        // scroll bars are placed.
        if (gZoomActual > 0 && vista.anchoLienzo > 0) {
            vista.pRedimensionar(ancho, alto);
            pAplicarVista();
        }
    });
    pProteger([&] { pColocarBarras(); });
    pProteger([&] {
        if (vista.anchoLienzo > 0 && (gNumNudosDibujo > 0 || gNumLineasDibujo > 0)) pRedibujar();
    });
}

void frmOrugc::pColocarBarras() {
    const int w = Picture1->width(), h = Picture1->height();
    const int grueso = HScroll1->sizeHint().height();
    const int gruesoV = VScroll1->sizeHint().width();
    // The bars meet in the lower right corner without overlapping: on a canvas of 800 by 500 with
    // bars 17 thick, the horizontal one starts at y 483 and the vertical one at x 783 is 483 high.
    HScroll1->setGeometry(0, h - grueso, w, grueso);
    VScroll1->setGeometry(w - gruesoV, 0, gruesoV, h - grueso);
    const RangoScroll rh = fRangoScroll(w), rv = fRangoScroll(h);
    // A smaller range can force a bar's value down and emit valueChanged, and HScroll1_Change or
    // VScroll1_Change would then move the view and drop the selection on a mere resize.
    QSignalBlocker bh(HScroll1), bv(VScroll1);
    HScroll1->setRange(0, rh.maximo);
    HScroll1->setPageStep(rh.grande);
    HScroll1->setSingleStep(rh.pequeno);
    VScroll1->setRange(0, rv.maximo);
    VScroll1->setPageStep(rv.grande);
    VScroll1->setSingleStep(rv.pequeno);
}

// True only when the hook reports that the case was written. With no hook, with an error or with a
// save given up the answer is false, and the closing that asked for it must stop.
bool frmOrugc::fGuardar() {
    if (!ganchos.fGuardar) {
        fMensaje("No implementado aun.", Botones::Aceptar, Icono::Informacion, fTexto(1351));
        return false;
    }
    bool hecho = false;
    // `hecho` starts as false, so an exception inside the hook counts as a case not saved.
    pProteger([&] { hecho = ganchos.fGuardar(*this); });
    return hecho;
}

void frmOrugc::mnuArchGuardar_Click() { fGuardar(); }

// Answers whether the case may be left. The checks run in a fixed order: the indicator editor,
// then the joint question for case and economic functions, or else the economic question followed
// by that of the case. The first refusal ends it with false, and the callers then leave the window
// open.
bool frmOrugc::fPreguntarGuardar() {
    // A number being typed in a window beside the scheme is an edit of the case: the
    // closing's notice ended it on its element (`fCerrar`, `mnuArchSalir_Click`).
    // The indicator editor's work not accepted is the planner's to store or drop first:
    // what it stores is then part of the case the save question covers.
    if (ganchos.fTerminarIndicaAlarma && !ganchos.fTerminarIndicaAlarma()) return false;
    // Elements changed numbers since the case was saved, and economic functions were
    // edited: the price-equation file can only go with the case, so one answer
    // covers both.
    if (fEcoEsperaAlCaso() && fHayCambiosEco()) {
        const Respuesta r = fMensaje(fTexto(1747), Botones::SiNoCancelar, Icono::Informacion, fTexto(1351));
        if (r == Respuesta::Cancelar) return false;
        // No gives up both kinds of change: the economic functions go back and the case counts as
        // unmodified, so a later call does not ask about it again.
        if (r == Respuesta::No) {
            pRestaurarOri();
            gModificado = 0;
            return true;
        }
        // The edited functions are written by the case's save; a save that writes
        // nothing leaves them edited, not saved.
        const TablasEco antes = gTablasEco;
        pCopiarMes1ATodos();
        pPongoEnMzOriMzActual();
        if (fGuardar()) return true;
        // The whole copy goes back, undoing what the two calls before the save did to the tables.
        gTablasEco = antes;
        return false;
    }
    if (ganchos.fPreguntarGuardarEco && !ganchos.fPreguntarGuardarEco()) return false;
    // An unmodified case closes without a question.
    if (gModificado == 0) return true;
    Respuesta r = fMensaje(fTexto(1747), Botones::SiNoCancelar, Icono::Informacion, fTexto(1351));
    // Yes leads on only if the save succeeds. Any answer other than yes or no falls through to
    // false and keeps the window open.
    if (r == Respuesta::Si) return fGuardar();
    if (r == Respuesta::No) {
        gModificado = 0;
        return true;
    }
    return false;
}

// Both the menu command and closeEvent come here. The order is question, case reset, menus, and
// only then removal of the window; a refusal at the question leaves everything as it was.
bool frmOrugc::fCerrar() {
    // A window already closed is still alive until its delayed deletion, and a close event
    // arriving in that time must neither ask nor reset the case again.
    if (cerrada_) return true;
    // This must exist before the question is asked: its notice ends a number still being typed in
    // another window, and that number is an edit the question has to count.
    const CambioCaso cambio;
    if (!fPreguntarGuardar()) return false;
    pCerrarEsquema();
    // From here on the destructor leaves the menus alone, as they are dealt with in the next step.
    cerrada_ = true;
    // The main window's menus go back, unless that window is closing.
    if (!(gFrmMain && gFrmMain->fCerrandose())) pMenusEnPrincipal(false);
    if (gFrmOrugc == this) gFrmOrugc = nullptr;
    // Inside the document area the frame around this widget is what has to go, and this widget is
    // deleted with it. Elsewhere the widget itself is the window.
    QWidget* ventana = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    ventana->hide();
    // The call may come from one of this window's own menus or from its close event, so the
    // deletion waits until control is back in the event loop.
    ventana->deleteLater();
    return true;
}

void frmOrugc::mnuArchCerrar_Click() { fCerrar(); }

// Asks the same question as fCerrar, with the same notice before it. False means the user chose to
// stay or a save did not succeed.
bool frmOrugc::mnuArchSalir_Click() {
    const CambioCaso cambio;
    if (!fPreguntarGuardar()) return false;
    // The program ends without the close-window reset.
    if (gFrmMain) gFrmMain->mnuArchSalir_Click();
    return true;
}

void frmOrugc::closeEvent(QCloseEvent* e) {
    // Ignoring the event is what keeps the window open after a refusal; accepting it is right also
    // for a window that fCerrar has closed before.
    if (fCerrar()) {
        e->accept();
    } else {
        e->ignore();
    }
}

void frmOrugc::pCerrarEsquema() {
    // This window's file menu.
    mnuArchNuevo->setEnabled(true);
    mnuArchAbrir->setEnabled(true);
    // The count stops at zero: 1 becomes 0, and 0 stays 0 instead of turning negative.
    gNumDocumentos = static_cast<std::int16_t>(gNumDocumentos > 0 ? gNumDocumentos - 1 : 0);
    if (gFrmMain) {
        // The main window back to no case: tool bar, action list, mode options,
        // panels, chart and search panels, the windows of the case, and the
        // close-case reset.
        pCerrarCasoMain(*gFrmMain);
    } else {
        // Without a main window only the case is reset, and the language in use is noted as the
        // one applied.
        pCerrarCaso();
        gIdiomaAplicado = gIdioma;
    }
}

// ---------------------------------------------------------------- captions

std::vector<RotuloControl> frmOrugc::fTablaRotulos() {
    // Each row ties an object name to a text number. The case type matters to one row,
    // mnuConvertir, whose text depends on the direction of the conversion, so the table must be
    // built again when the type changes.
    const bool opti = gModo == "Opti";
    std::vector<RotuloControl> t = {
        // File.
        {"mnuArchivo", 101}, {"mnuArchNuevo", 128}, {"mnuArchAbrir", 102}, {"mnuArchGuardar", 103},
        {"mnuArchGuardarComo", 104}, {"mnuArchVer", 105}, {"mnuArchCerrar", 106}, {"mnuArchImprimir", 107},
        {"mnuImportar", 108}, {"mnuImportarATsim", 109}, {"mnuImportarATopti", 110}, {"mnuImportarAV", 111},
        {"mnuExportarAVact", 123}, {"mnuExportar", 112}, {"mnuExportarEsq", 113}, {"mnuExportarEPS", 114},
        {"mnuExportarDXF", 115}, {"mnuExportarATsim", 117}, {"mnuExportarATopti", 118}, {"mnuExportarAV", 111},
        {"mnuConvertir", fTextoConvertir(!opti)}, {"mnuArchSalir", 127},
        // Edit.
        {"mnuEditar", 133}, {"mnuEditarBorrar", 18}, {"mnuEditarCopiar", 134}, {"mnuDefPropEco", 135},
        {"mnuEditarAlarmas", 136},
        // Tools.
        {"mnuHerr", 150}, {"mnuBarraHerr", 157}, {"mnuBarraEstado", 158}, {"mnuBarraHerr2", 159},
        {"mnuBarraGrafico", 148}, {"mnuBarraDesplaza", 146}, {"mnuBarraVMR", 149}, {"mnuPropGenerales", 151},
        {"mnuHerrRenumerar", 152}, {"mnuHerrOpciones", 153}, {"mnuHerrConvertirApo", 147},
        {fNombreItem("mnuHerrConvertirApo1", 1), 144}, {fNombreItem("mnuHerrConvertirApo1", 2), 145},
        {"mnuHerrImagen", 155}, {"mnuHerrIdiomas", 156}, {"mnuHerrPaths", 138},
        // Models.
        {"mnuEjecutar", 160},
        // Results.
        {"mnuResultados", 170}, {"mnuResGraficosFlu", 171}, {"mnuResGraficosFluCrear", 172},
        {"mnuResGraficosEco", 173}, {"mnuResGraficosPVM", 174}, {"mnuResGraficosVM", 175},
        {"mnuResGraficosRiesgo", 176}, {fNombreItem("mnuResGraficosRiesgo1", 0), 928},
        {fNombreItem("mnuResGraficosRiesgo1", 1), 929}, {fNombreItem("mnuResGraficosRiesgo1", 3), 930},
        {fNombreItem("mnuResGraficosRiesgo1", 4), 931}, {"mnuResAnuales", 177}, {"mnuResEspeciales", 178},
        {"mnuResResumidos", 179}, {"mnuResTodo", 180},
        // Zooms.
        {"mnuZoom", 273}, {"mnuZoomMas", 274}, {"mnuZoomMenos", 275}, {"mnuZoomPan", 276}, {"mnuZoomTotal", 277},
        {"mnuZoomPrevio", 278}, {"mnuZoomSiguiente", 279},
        // Node classes.
        {"mnuClaNuNudo", 201}, {"mnuClaNuEmbalse", 202}, {"mnuClaNuCentral", 203}, {"mnuClaNuNudoF", 204},
        {"mnuClaNuUso", 205}, {"mnuClaNuRetorno", 206}, {"mnuClaNuAcuifero", 207}, {"mnuClaNuAportacion", 208},
        {"mnuClaNuIndicadorAlarma", 209}, {"mnuClaNuTexto", 210},
        // Line classes.
        {"mnuClaLiRetorno", 226}, {"mnuClaLiToma", 227}, {"mnuClaLiRecarga", 228}, {"mnuClaLiBombeoAdi", 229},
        {"mnuClaLiConexion", 230},
        // Element functions.
        {"mnuFunEditar", 241}, {"mnuFunBorrar", 242}, {"mnuFunCopiar", 243}, {"mnuFunPegar", 244},
        {"mnuFunAlinear", 245},
        // Resource value.
        {"mnuVR", 250}, {fNombreItem("mnuValRec", 1), 251}, {fNombreItem("mnuValRec", 2), 252},
        {fNombreItem("mnuValRec", 3), 253},
        // Data and result files.
        {"mnuVerArchDat", 257}, {"mnuVerPrioridades", 272}, {"mnuVerArchRes", 280}, {"mnuVerResultUsos", 289},
        // Help.
        {"mnuAyuda", 500}, {"mnuAyudaUso", 501}, {"mnuAyudaAcercaDe", 502}, {fNombreItem("mnuAyudaContenido", 1), 505},
        {fNombreItem("mnuAyudaContenido", 2), 506}, {fNombreItem("mnuAyudaContenido", 3), 507}, {"mnuAyudaWeb", 508},
        {"mnuAyudaLicencia", 509},
        // Free text and line pop-ups.
        {"mnuTextoOcultar", 511}, {"mnuTextoBorrar", 18}, {"mnuLineaCancelar", 28},
        // Hidden action and mode frames.
        {"Frame4", 532}, {"OBsim", 161}, {"OBopti", 162},
        // Element pop-up charts.
        {fNombreItem("mnuGrafico", 1), 520}, {"mnuGraficoFlujo", 171}, {fNombreItem("mnuPropEco", 1), 135},
    };
    // These runs use consecutive texts: mnuEjeProg(1) takes 161 and mnuEjeProg(8) takes 168.
    // Arrays that start at 0 have their base one higher, as with mnuVerArchDatos, which goes from
    // 258 to 269. An entry inserted in the middle would shift the captions after it.
    for (int i = 1; i <= 8; ++i) t.push_back({fNombreItem("mnuEjeProg", i), 160 + i});
    for (int i = 1; i <= 5; ++i) t.push_back({"mnuClaLiCondu" + QString::number(i), 220 + i});
    for (int i = 0; i <= 11; ++i) t.push_back({fNombreItem("mnuVerArchDatos", i), 258 + i});
    for (int i = 0; i <= 7; ++i) t.push_back({fNombreItem("mnuVerArchResultados", i), 281 + i});
    for (int i = 0; i <= 4; ++i) t.push_back({fNombreItem("OBaccion", i), 533 + i});
    for (int i = 1; i <= 8; ++i) t.push_back({fNombreItem("mnuGraficoFlujoVol", i), 570 + i});
    for (int i = 0; i <= 3; ++i) t.push_back({fNombreItem("mnuHerrAcciones", i), 533 + i});
    return t;
}

void frmOrugc::pNombresIdiomaFRMd() {
    const bool opti = gModo == "Opti";
    // The table is applied only when the language or the case type differs from the last time,
    // because nothing else changes it. What follows this block runs at each call.
    if (idiomaTabla_ != gIdioma || optiTabla_ != opti) {
        const std::vector<RotuloControl> t = fTablaRotulos();
        pRotularControles(this, std::span<const RotuloControl>(t));
        idiomaTabla_ = gIdioma;
        optiTabla_ = opti;
    }

    // Period names, and the headings of the chart's value table that show them.
    pNombresPeriodos();
    pRotularTablaValores();

    // Conduit type change: simulation cases only.
    if (!opti) {
        mnuFunCambiarCond->menuAction()->setVisible(true);  // shown again after an optimisation case
        mnuFunCambiarCond->setTitle(fT(560));
        // One text serves the five types, with the number added to it.
        for (int i = 1; i <= 5; ++i) mnuFunCambiarCondu[i]->setText(fT(561) + QString::number(i));
    } else {
        mnuFunCambiarCond->menuAction()->setVisible(false);
        mnuBoba->setVisible(false);
    }
    // Economic chart entries copy the results menu.
    mnuGraficoEconomico[1]->setText(mnuResGraficosEco->text());
    // The copying has to come after the table was applied, or these entries would keep the
    // captions of the language before.
    mnuGraficoEconomico[2]->setText(mnuResGraficosPVM->text());
    mnuGraficoEconomico[3]->setText(mnuResGraficosVM->text());
    mnuHerrAccion->setTitle(fT(532).trimmed());

    pAnotarRotulada(this);
    // The language may have come from the case just read: the check marks of both
    // language menus follow it with the texts.
    pMarcarIdiomaEnTodos(gIdioma);
    // The main window, and its class list with every option on.
    if (gFrmMain) {
        pNombresIdiomaMDI(*gFrmMain, true);
        pLlenarComboClasesMain(*gFrmMain, false);
    }
}

// ---------------------------------------------------------------- view

void frmOrugc::pAplicarVista() {
    // Handing over the scale does not repaint; callers that need it ask for it. The screen record
    // is written in the same step so that it does not lag behind the view.
    Picture1->pFijarEscala(vista.escala);
    pAnotarPantalla();
}

// The view changed: a repaint (painting only reads the tables).
void frmOrugc::pRedibujar() { Picture1->update(); }

// A zoom or a pan: the view applied, a repaint, and the handles of the element
// selected moved onto it (they are widgets over the canvas, placed in pixels).
void frmOrugc::pVistaCambiada() {
    pAplicarVista();
    pRedibujar();
    // A visible node or line handle shows that an element is selected. The text handle is not part
    // of this test and only sets the flag passed to pColocarMarcas.
    bool marcas = frNudo->isVisible();
    for (int k = 0; k <= 5; ++k) marcas = marcas || frLinea[k]->isVisible();
    if (marcas && fAccion() == kAccionSelec) pColocarMarcas(*this, !frTexto->isVisible());
}

void frmOrugc::pActualizarZooms() { vista.pActualizarZooms(); }

void frmOrugc::pOcultarMarcas() {
    // The canvas must forget its selection as well; hiding the widgets alone would leave the
    // element selected there.
    Picture1->pSeleccionar(TipoSeleccion::Ninguno, 0);
    for (int k = 0; k <= 5; ++k) frLinea[k]->hide();
    frNudo->hide();
    frTexto->hide();
}

void frmOrugc::pSoltarBotonesZoom(int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i) {
        // The flag is cleared even if there is no main window or the button cannot be checked, so
        // that the flag and button 7 agree whenever the button exists.
        if (i == 7) boton7Pulsado_ = false;
        if (QAction* b = fBotonPrincipal(i); b && b->isCheckable()) b->setChecked(false);
    }
}

void frmOrugc::pPuntero(Qt::CursorShape forma) { Picture1->setCursor(forma); }

void frmOrugc::mnuZoomMas_Click() {
    pSoltarBotonesZoom(8, 11);
    // The command only readies the tool. The zoom itself happens when a rectangle drawn on the
    // canvas is released, in Picture1_MouseUp.
    vista.HerramientaZoom = kZoomVentana;
    pElegirEnLista(*this, 3);
    // After the action list's handler, which sets the arrow.
    pPuntero(Qt::CrossCursor);
    // CBaccion_Click releases buttons 7 to 11, so after it has run the flag is false and this line
    // leaves the button down. The state is then written to the button, over whatever its own click
    // did.
    boton7Pulsado_ = !boton7Pulsado_;
    if (QAction* b = fBotonPrincipal(7)) {
        b->setCheckable(true);
        b->setChecked(boton7Pulsado_);
    }
}

void frmOrugc::mnuZoomPan_Click() {
    // Button 9 keeps its state here, unlike in the other zoom commands that release a range. Only
    // the tool is set; the mouse handlers use it while the action mode is zoom.
    for (int i : {7, 8, 10, 11}) pSoltarBotonesZoom(i, i);
    vista.HerramientaZoom = kZoomPan;
    pPuntero(Qt::SizeAllCursor);
}

void frmOrugc::mnuZoomMenos_Click() {
    pSoltarBotonesZoom(7, 11);
    // False means the view did not change, so there is nothing to apply and the pointer stays. The
    // buttons have been released in either case.
    if (!vista.fZoomMenos()) return;
    pVistaCambiada();
    pPuntero(Qt::ArrowCursor);
}

void frmOrugc::mnuZoomTotal_Click() {
    if (!vista.fZoomTotal()) return;
    pVistaCambiada();
    pPuntero(Qt::ArrowCursor);
}

void frmOrugc::mnuZoomPrevio_Click() {
    pSoltarBotonesZoom(7, 11);
    if (!vista.fZoomPrevio()) return;
    pVistaCambiada();
    pPuntero(Qt::ArrowCursor);
    // After a step back there is a view ahead to return to, so the button for the next zoom
    // becomes available.
    pHabilitarBoton(12, true);
}

void frmOrugc::mnuZoomSiguiente_Click() {
    pSoltarBotonesZoom(7, 11);
    // `hay` tells whether views remain ahead in the history. It is tested apart from the result,
    // so button 12 goes off on reaching the last view and also when there was none to go to.
    bool hay = true;
    if (vista.fZoomSiguiente(hay)) {
        pVistaCambiada();
        pPuntero(Qt::ArrowCursor);
    }
    if (!hay) pHabilitarBoton(12, false);
}

void frmOrugc::Picture1_MouseDown(Qt::MouseButton boton, Qt::MouseButtons botones, double x, double y) {
    etiquetaPulsada_ = false;
    // Outside select mode a name label gets the press first. If it takes it, the flag makes the
    // moves and the release of the same gesture pass the other tools by.
    if (fAccion() != kAccionSelec && ganchos.fPulsarEtiqueta) {
        pProteger([&] { etiquetaPulsada_ = ganchos.fPulsarEtiqueta(*this, x, y); });
        if (etiquetaPulsada_) return;
    }
    if (fAccion() == kAccionZoom) {
        if (vista.HerramientaZoom == kZoomVentana || vista.HerramientaZoom == kZoomPan) {
            // The start is kept twice: in scheme units by `vista`, for the zoom or pan itself, and
            // in pixels as the corner of the hidden rectangle, which Picture1_MouseMove reads
            // back.
            vista.pPulsar(x, y);
            const QPointF p = Picture1->fAPixel(x, y);
            Shape1->setGeometry(static_cast<int>(p.x()), static_cast<int>(p.y()), 0, 0);
            Shape1->hide();
        }
        // In zoom mode a press goes no further, so the editing hook cannot change the scheme
        // during a zoom.
        return;
    }
    if (ganchos.pPulsarLienzo) pProteger([&] { ganchos.pPulsarLienzo(*this, boton, botones, x, y); });
}

void frmOrugc::Picture1_MouseMove(Qt::MouseButton boton, Qt::MouseButtons botones, double x, double y) {
    // The position is shown before any of the exits below, so it follows the pointer in each mode
    // and during a label's gesture too.
    if (gFrmMain) pMostrarPosicion(*gFrmMain, x, y);
    if (etiquetaPulsada_ && (botones & Qt::LeftButton)) return;
    if (fAccion() == kAccionZoom) {
        if ((botones & Qt::LeftButton) && vista.HerramientaZoom == kZoomVentana) {
            const QPointF p = Picture1->fAPixel(x, y);
            const QPoint esquina = Shape1->pos();
            // The rectangle grows only to the right and down from its corner. From (100, 80) a
            // pointer at (160, 120) gives 60 by 40, while one at (90, 120) leaves the last
            // rectangle as it was.
            if (p.x() > esquina.x() && p.y() > esquina.y()) {
                Shape1->setGeometry(esquina.x(), esquina.y(), static_cast<int>(p.x()) - esquina.x(),
                                    static_cast<int>(p.y()) - esquina.y());
                Shape1->show();
                // The rectangle has to lie above the handles and scroll bars, which are children
                // of the same canvas.
                Shape1->raise();
            }
        }
        return;
    }
    if (ganchos.pMoverLienzo) pProteger([&] { ganchos.pMoverLienzo(*this, boton, botones, x, y); });
}

void frmOrugc::Picture1_MouseUp(Qt::MouseButton boton, Qt::MouseButtons botones, double x, double y) {
    // The release ends the label's gesture and clears the flag, so the next press starts afresh.
    if (etiquetaPulsada_) {
        etiquetaPulsada_ = false;
        return;
    }
    if (fAccion() == kAccionZoom) {
        // Only the left button completes a zoom or a pan; the release of another one leaves the
        // gesture as it is.
        if (boton != Qt::LeftButton) return;
        if (vista.HerramientaZoom == kZoomVentana) {
            Shape1->hide();
            // This completes the gesture begun with vista.pPulsar. Mode and tool stay as they are,
            // so another rectangle can be drawn straight away.
            vista.fSoltarVentana(x, y);
            pVistaCambiada();
        } else if (vista.HerramientaZoom == kZoomPan) {
            // Names and free texts are painted at their scheme positions: they follow the view.
            vista.fSoltarPan(x, y);
            pVistaCambiada();
        }
        return;
    }
    if (ganchos.pSoltarLienzo) pProteger([&] { ganchos.pSoltarLienzo(*this, boton, botones, x, y); });
}

void frmOrugc::Picture1_DblClick(Qt::MouseButton boton, Qt::MouseButtons botones, double x, double y) {
    bool tomado = false;
    // In zoom mode the editing hook is not asked, and the double click counts as an ordinary
    // press.
    if (fAccion() != kAccionZoom && ganchos.fDobleClicLienzo)
        pProteger([&] { tomado = ganchos.fDobleClicLienzo(*this, boton, botones, x, y); });
    // Qt sends a double click in place of the second press, so a click nobody took is passed on as
    // a press; otherwise two quick clicks would count as one.
    if (!tomado) Picture1_MouseDown(boton, botones, x, y);
}

void frmOrugc::Picture1_KeyPress(int codigo) {
    // Code 27 is Esc, and other keys are ignored. Esc drops the selection and the unfinished line
    // but leaves the action mode as it is.
    if (codigo != 27) return;
    pOcultarMarcas();
    pCancelarLinea(true);
    // The main window's list is asked first and can answer -1 when nothing is chosen; without that
    // window the mode comes from the radio buttons.
    const int entrada = gFrmMain ? gFrmMain->CBaccion->currentIndex() : fAccion();
    pPanel(3, fT(fTextoIndicacionAccion(entrada)));
    if (entrada >= 3 || entrada < 0) {
        pSoltarBotonesZoom(7, 11);
        if (gFrmMain) gFrmMain->Toolbar1->update();
    }
    pPuntero(Qt::ArrowCursor);
}

// Scrolling drops the handles and the selection, whereas pVistaCambiada moves the handles along
// with the element.
void frmOrugc::HScroll1_Change() {
    vista.pScrollHorizontal(HScroll1->value());
    pAplicarVista();
    pRedibujar();
    pOcultarMarcas();
}

void frmOrugc::VScroll1_Change() {
    vista.pScrollVertical(VScroll1->value());
    pAplicarVista();
    pRedibujar();
    pOcultarMarcas();
}

// ---------------------------------------------------------------- action modes and case type

int frmOrugc::fAccion() const {
    // The result is -1 while no button is checked, which matches none of the modes, so callers
    // must not use it as an index untested.
    for (int i = 0; i <= 4; ++i)
        if (OBaccion[i]->isChecked()) return i;
    return -1;
}

void frmOrugc::OBaccion_Click(int indice) {
    // The class stays 0 when there is no hook or the hook fails.
    std::int16_t clase = 0;
    if (ganchos.fClaseLineaEnCurso) pProteger([&] { clase = ganchos.fClaseLineaEnCurso(); });
    // Any change of mode, to select as well, drops an unfinished line.
    if (ganchos.pCancelarLinea) pProteger([&] { ganchos.pCancelarLinea(*this, false); });
    else if (indice == kAccionSelec) fSoltarLineaInconclusa(linea, clase);
    // The unfinished line is dropped before the mode is changed, and the result says whether the
    // handles of the old selection must go as well.
    if (fElegirAccion(static_cast<std::int16_t>(indice), linea, clase)) pOcultarMarcas();
}

void frmOrugc::pCancelarLinea(bool conIndicacion) {
    // A connected hook does the whole job, including the message that `conIndicacion` asks for.
    // Only without one is the line held by this window released here.
    if (ganchos.pCancelarLinea) {
        pProteger([&] { ganchos.pCancelarLinea(*this, conIndicacion); });
        return;
    }
    std::int16_t clase = 0;
    if (ganchos.fClaseLineaEnCurso) pProteger([&] { clase = ganchos.fClaseLineaEnCurso(); });
    fSoltarLineaInconclusa(linea, clase);
}

void frmOrugc::CBaccion_Click(int indice) {
    // A list with nothing chosen reports -1, and that must not reach the arrays of modes.
    if (indice < 0 || indice > 3) return;
    pSoltarBotonesZoom(7, 11);
    if (gFrmMain) gFrmMain->Toolbar1->update();
    pFijarAccion(indice);
    pPanel(3, fT(fTextoIndicacionAccion(indice)));
}

// This holds until the case type is applied again, when fEstadosProgramas may set entry 3 anew.
void frmOrugc::pHabilitarRiesgo() { mnuEjeProg[3]->setEnabled(true); }


void frmOrugc::pFijarAccion(int accion) {
    if (accion < 0 || accion > 3) return;
    // Checking a radio button in code does not run OBaccion_Click, so it is called by hand, and
    // only for a real change. Choosing the present mode again therefore does not drop an
    // unfinished line.
    if (!OBaccion[accion]->isChecked()) {
        OBaccion[accion]->setChecked(true);
        OBaccion_Click(accion);
    }
    pPuntero(Qt::ArrowCursor);
    const bool seleccion = accion == kAccionSelec;
    mnuEditarBorrar->setEnabled(seleccion);
    mnuEditarCopiar->setEnabled(seleccion);
    // A paste in progress belongs to select mode and ends on leaving it.
    if (!seleccion) gPegando = 0;
    for (int i = 0; i <= 3; ++i) mnuHerrAcciones[i]->setChecked(i == accion);
}

void frmOrugc::pFijarModo(bool optimizacion) {
    QRadioButton* opcion = optimizacion ? OBopti : OBsim;
    // Checking a button that is already checked emits no toggled, so the handler is called
    // directly. In the other branch the signal runs it, and either way it runs once.
    if (opcion->isChecked()) {
        optimizacion ? OBopti_Click() : OBsim_Click();
    } else {
        opcion->setChecked(true);
    }
}

// The drawing changed: the redraw's preparation, then a repaint.
void frmOrugc::pDibujarEsquema() { Picture1->pRedibujar(); }

void frmOrugc::pAplicarVista(const Escala& escala) {
    // The given scale becomes the starting view, so the zoom factor goes back to 1 and the symbols
    // to their base size. Both are set before the view is applied.
    vista.pFijarVistaInicial(escala);
    gFactorZoom = 1.0;
    gTamSimbolo = gTamSimboloBase;
    pAplicarVista();
}

void frmOrugc::pAplicarVistaGuardada(bool reapertura) {
    // As used here, places 1 to 4 are the left, top, width and height of the stored view, and 9
    // and 10 the height and width of the main window in twips.
    const auto& o = gOpcionesPantalla;
    Escala e = vista.escala;
    // The stored place counts only if a view size was stored with it. Without `reapertura` the
    // present scale is kept and only the place is taken.
    if (o[4] != 0 && o[3] > 0) {
        e.izquierda = o[1];
        e.arriba = o[2];
    }
    if (reapertura) {
        // What the canvas still has to grow or shrink by when the window system gives
        // the main window its stored size later.
        double faltaAncho = 0, faltaAlto = 0;
        // A maximised main window keeps its size, and nothing is missing then. A stored size of
        // zero or less leaves that dimension as it is.
        if (gFrmMain && !gFrmMain->isMaximized()) {
            // Twips are turned into pixels: at 15 twips a pixel, 9000 would make 600.
            const int alto = o[9] > 0 ? o[9] / kTwipsPorPixel : gFrmMain->height();
            const int ancho = o[10] > 0 ? o[10] / kTwipsPorPixel : gFrmMain->width();
            gFrmMain->resize(ancho, alto);
            // The layout is brought up to date now, so that the canvas size held in `vista` is
            // that of the resized window when it is used below.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            // This is zero when the new size took effect at once. If 1000 was asked for and the
            // window still measures 800, the missing 200 are added to the canvas width expected
            // later.
            faltaAncho = ancho - gFrmMain->width();
            faltaAlto = alto - gFrmMain->height();
        }
        // The stored view's place and scale, in the proportions of this canvas.
        if (o[9] >= 1 && o[10] >= 1 && o[3] > 0 && o[4] != 0)
            e = fVistaGuardada({e.izquierda, e.arriba, static_cast<double>(o[3]), static_cast<double>(o[4])},
                               vista.anchoLienzo, vista.altoLienzo, vista.anchoLienzo + faltaAncho,
                               vista.altoLienzo + faltaAlto);
    }
    const bool barras = gBarrasDesplazamiento != 0;
    mnuBarraDesplaza->setChecked(barras);
    HScroll1->setVisible(barras);
    VScroll1->setVisible(barras);
    // The view goes last because applying it records the screen state, which includes whether the
    // scroll bars are shown.
    pAplicarVista(e);
}

void frmOrugc::pAnotarPantalla() {
    EstadoPantalla& e = gEstadoPantalla;
    e.vigente = true;
    e.escalaIzquierda = vista.escala.izquierda;
    e.escalaArriba = vista.escala.arriba;
    e.escalaAncho = vista.escala.ancho;
    e.escalaAlto = vista.escala.alto;
    e.escalaAltoSinGrafico = 0;
    // isHidden tells whether the bar itself was hidden. isVisible would also be false while the
    // window has not been shown yet, and the record would then be wrong.
    e.barrasVisibles = !VScroll1->isHidden();
    if (gFrmMain) {
        // Stored in twips, the unit that pAplicarVistaGuardada divides back into pixels.
        e.altoVentana = gFrmMain->height() * kTwipsPorPixel;
        e.anchoVentana = gFrmMain->width() * kTwipsPorPixel;
        // The height the canvas would have without the chart panel.
        QWidget* panel = gFrmMain->PictureGrafico;
        // The height in scheme units grows in the proportion of the pixels: 100 units on a canvas
        // 400 high, with a panel of 100, would be 125. The height test avoids a division by zero,
        // and the value stays 0 when the panel is hidden.
        if (!panel->isHidden() && vista.altoLienzo > 0)
            e.escalaAltoSinGrafico = vista.escala.alto * (vista.altoLienzo + panel->height()) / vista.altoLienzo;
    }
}

void frmOrugc::mnuHerrAcciones_Click(int indice) {
    pElegirEnLista(*this, indice);
    if (gFrmMain) gFrmMain->setFocus();
    // Qt has flipped the mark of the clicked entry, so choosing the present mode would leave it
    // unmarked. Writing all four restores one mark.
    for (int i = 0; i <= 3; ++i) mnuHerrAcciones[i]->setChecked(i == indice);
}

void frmOrugc::OBsim_Click() {
    // The handler can be called directly as well as by the signal, and must not apply a type that
    // is not the one chosen.
    if (!OBsim->isChecked()) return;
    pFijarTipoCaso(true);
    for (const char* nombre : kClasesSoloSimulacion)
        if (auto* a = findChild<QAction*>(nombre)) a->setEnabled(true);
    mnuGraficoFlujoVol[3]->setVisible(false);
    // A program without a value in this table keeps the state it had; the others are enabled or
    // disabled by it. The marks are cleared for all of them.
    const EstadosProgramas e = fEstadosProgramas(true, gOpRiesgo != 0);
    for (int i = 1; i <= 8; ++i) {
        mnuEjeProg[i]->setChecked(false);
        if (e[i]) mnuEjeProg[i]->setEnabled(*e[i]);
    }
    pProteger([&] { mnuConvertir->setText(fT(fTextoConvertir(true))); });
    mnuBarraVMR->setVisible(true);
}

void frmOrugc::OBopti_Click() {
    if (!OBopti->isChecked()) return;
    pFijarTipoCaso(false);
    // This is the counterpart of OBsim_Click: the same named actions are switched off here, so a
    // new simulation-only class needs only its name in kClasesSoloSimulacion.
    for (const char* nombre : kClasesSoloSimulacion)
        if (auto* a = findChild<QAction*>(nombre)) a->setEnabled(false);
    mnuGraficoFlujoVol[3]->setVisible(false);
    mnuVR->menuAction()->setEnabled(false);
    const EstadosProgramas e = fEstadosProgramas(false, gOpRiesgo != 0);
    for (int i = 1; i <= 8; ++i) {
        mnuEjeProg[i]->setChecked(false);
        if (e[i]) mnuEjeProg[i]->setEnabled(*e[i]);
    }
    // No multiple simulations in an optimisation case.
    if (gFrmMain) pProteger([] { fFrmGeneral().cbOpRiesgo->setChecked(false); });
    pProteger([&] { mnuConvertir->setText(fT(fTextoConvertir(false))); });
    mnuBarraVMR->setVisible(false);
}

// ---------------------------------------------------------------- help menu and bars

void frmOrugc::mnuAyudaContenido_Click(int indice) { pProteger([&] { pAbrirAyuda(indice); }); }

void frmOrugc::mnuAyudaLicencia_Click() {
    // The waiting pointer lasts only as long as the call that opens the document, not until the
    // viewer has appeared.
    setCursor(Qt::WaitCursor);
    fAbrirDocumento(gArchLicenciaPdf);
    unsetCursor();
}

void frmOrugc::mnuAyudaUso_Click() {
    setCursor(Qt::WaitCursor);
    fAbrirDocumento(gArchManual);
    unsetCursor();
}

void frmOrugc::mnuAyudaAcercaDe_Click() {
    // The dialog lives on the stack, so it must run with exec, which does not return until it is
    // closed.
    frmAboutVelk acerca(gFrmMain ? static_cast<QWidget*>(gFrmMain) : this);
    acerca.exec();
}

void frmOrugc::mnuAyudaWeb_Click() { pAbrirSitioWeb(); }

void frmOrugc::mnuBarraDesplaza_Click() {
    // The new state comes from the bar and not from the menu mark, so mark and bars agree
    // afterwards even if they did not before.
    const bool ver = VScroll1->isHidden();
    mnuBarraDesplaza->setChecked(ver);
    VScroll1->setVisible(ver);
    HScroll1->setVisible(ver);
    // The visibility of the bars is part of the recorded screen state, so it is noted again.
    pAnotarPantalla();
}

void frmOrugc::mnuBarraEstado_Click() {
    // The handler turns the mark itself, because the connection made in pCrearMenus has undone the
    // turn made by the click. The bar then follows the mark.
    mnuBarraEstado->setChecked(!mnuBarraEstado->isChecked());
    if (gFrmMain) gFrmMain->statusBar()->setVisible(mnuBarraEstado->isChecked());
}

void frmOrugc::mnuBarraHerr_Click() {
    mnuBarraHerr->setChecked(!mnuBarraHerr->isChecked());
    if (gFrmMain) gFrmMain->Toolbar1->setVisible(mnuBarraHerr->isChecked());
}

void frmOrugc::mnuBarraGrafico_Click() {
    mnuBarraGrafico->setChecked(!mnuBarraGrafico->isChecked());
    const bool ver = mnuBarraGrafico->isChecked();
    if (gFrmMain) {
        gFrmMain->PictureGrafico->setVisible(ver);
        if (ver) {
            gFrmMain->fBoton(15)->setChecked(true);
        } else {
            // The chart options go away together with the chart panel; showing the panel does not
            // bring them back here.
            pLlamar(gFrmMain->ganchos.pOcultarGraOpciones);
            gFrmMain->fBoton(15)->setChecked(false);
        }
        // Both showing and hiding the chart leave the scheme in select mode, the entry with index
        // 2.
        pElegirEnLista(*this, 2);
    }
}

void frmOrugc::mnuBarraHerr2_Click() {
    mnuBarraHerr2->setChecked(!mnuBarraHerr2->isChecked());
    const bool ver = mnuBarraHerr2->isChecked();
    // Without a main window there is no search bar, and only the mark changes.
    if (!gFrmMain) return;
    gFrmMain->PictureHerr->setVisible(ver);
    gFrmMain->picSplitterV->setVisible(ver);
    gFrmMain->fBoton(14)->setChecked(ver);
    // The list of elements is filled again at each showing, so it takes in what was added or
    // removed while the bar was hidden.
    if (ver) pLlamar(gFrmMain->ganchos.pLlenarComboElementos);
}

bool frmOrugc::fBarraBusquedaMarcada() const { return mnuBarraHerr2->isChecked(); }
// Only the mark is set: setChecked does not emit triggered, so mnuBarraHerr2_Click does not run
// and the bar is not touched.
void frmOrugc::pMarcarBarraBusqueda(bool marcada) { mnuBarraHerr2->setChecked(marcada); }
bool frmOrugc::fBarraGraficoMarcada() const { return mnuBarraGrafico->isChecked(); }
void frmOrugc::pMarcarBarraGrafico(bool marcada) { mnuBarraGrafico->setChecked(marcada); }

// An index outside 0 to 7 answers false, and the range test comes first so that the array is not
// read beyond its ends.
bool frmOrugc::fArchResultadoHabilitado(int i) const {
    return i >= 0 && i <= 7 && mnuVerArchResultados[i]->isEnabled();
}

// ---------------------------------------------------------------- other menus

void frmOrugc::mnuDefPropEco_Click() {
    const long total = static_cast<long>(gNumCondu1) + gNumCondu2 + gNumCondu3 + gNumCondu4 + gNumCondu5 +
                       gNumEmbalses + gNumAportaciones + gNumUsos + gNumCentrales + gNumRecargas + gNumAcuiferos +
                       gNumBombeos + gNumRetornos;
    // With no element of these classes there is nothing to give economic properties to, so the
    // user is told and the editor is not opened.
    if (total == 0) {
        fMensaje(fTexto(1404), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return;
    }
    // No element preselected.
    elemElegido_.clear();
    pLlamar(ganchos.pMostrarPropEco, elemElegido_);
}

void frmOrugc::mnuPropEco_Click(int indice) {
    // Index 0 of this group is a separator; 1 is its only command.
    if (indice != 1) return;
    // Without a selection the element chosen last stays chosen.
    std::string nombre;
    if (ganchos.fNombreSeleccion) pProteger([&] { nombre = ganchos.fNombreSeleccion(); });
    if (!nombre.empty()) elemElegido_ = nombre;
    pLlamar(ganchos.pMostrarPropEco, elemElegido_);
}

void frmOrugc::mnuEditarAlarmas_Click() {
    // Select mode comes first, which also drops an unfinished line if the mode changes.
    pElegirEnLista(*this, 2);
    pLlamar(ganchos.pMostrarIndicaAlarma);
}

void frmOrugc::mnuPropGenerales_Click() {
    if (gFrmMain) pLlamar(gFrmMain->ganchos.pMostrarGeneral);
}

void frmOrugc::mnuHerrPaths_Click() {
    if (gFrmMain) gFrmMain->fFrmPaths().exec();
}

void frmOrugc::mnuHerrIdioma_Click(int indice) {
    // The captions are redone only if the choice was taken up; otherwise the window stays as it
    // is.
    if (fElegirIdiomaEsquema(mnuHerrIdiomas, indice)) pNombresIdiomaFRMd();
}

// ---------------------------------------------------------------- creation

VentanaEsquema* fCrearVentanaEsquema() { return new frmOrugc; }

// The hook hands the window over as a VentanaEsquema, so the code that calls it need not know
// frmOrugc. The window is created without a parent.
void pConectarVentanaEsquema(frmMain& principal) { principal.ganchos.fCrearVentanaEsquema = [] { return fCrearVentanaEsquema(); }; }

}  // namespace velk
