#pragma once
// The scheme window: the one window of the open case, in which its scheme is drawn
// and edited. It carries the menus of the open case (shown in the main window's
// menu bar while it is open), drives the main tool bar and status bar, keeps the
// view with its zoom history, and the action mode and case type.
//
// Control arrays keep their index in the object name: "mnuHerrAcciones(2)".
// Commands that belong to other parts of the program are reached through
// `frmOrugc::ganchos` (each does nothing, or fails, until it is connected).

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/base/arreglo.h"
#include "core/scheme/modos.h"
#include "core/scheme/vista.h"
#include "core/scheme/nombres_arch.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/rotulos.h"

class QAction;
class QFrame;
class QGroupBox;
class QMenu;
class QMenuBar;
class QRadioButton;
class QScrollBar;

namespace velk {

class frmMain;
class SuperficieEsquema;
class frmOrugc;

// Commands of other parts that the scheme window starts.
struct GanchosEsquema {
    // "Guardar": answers true only when every file of the case was written. When it
    // is not connected the save counts as failed.
    std::function<bool(frmOrugc&)> fGuardar;
    // The economic properties editor, for every element (empty name) or for one.
    std::function<void(const std::string&)> pMostrarPropEco;
    // Before the case closes: unsaved economic functions are saved, discarded or keep
    // the case open (false).
    std::function<bool()> fPreguntarGuardarEco;
    // Before the case closes: the work the restriction indicator editor holds
    // unaccepted is stored, dropped or keeps the case open (false).
    std::function<bool()> fTerminarIndicaAlarma;
    // The restriction indicator editor: modal, and without modality (from the
    // node-class menu).
    std::function<void()> pMostrarIndicaAlarma;
    std::function<void()> pMostrarIndicaAlarmaNoModal;
    // The name of the selected element (empty without a selection).
    std::function<std::string()> fNombreSeleccion;
    // The canvas events outside the zoom tools (placing, drawing lines, selecting):
    // button, buttons held, x and y in drawing units.
    std::function<void(frmOrugc&, Qt::MouseButton, Qt::MouseButtons, double, double)> pPulsarLienzo;
    std::function<void(frmOrugc&, Qt::MouseButton, Qt::MouseButtons, double, double)> pMoverLienzo;
    std::function<void(frmOrugc&, Qt::MouseButton, Qt::MouseButtons, double, double)> pSoltarLienzo;
    // A press outside the action Select on a name label or free text: the label
    // becomes the current one and answers true; the press and its release then go no
    // further (no node is placed, no line drawn, no zoom started).
    std::function<bool(frmOrugc&, double, double)> fPulsarEtiqueta;
    // A double click on the canvas: answers true when it took it (a label opened in
    // the label editor); otherwise the double click counts as a plain press.
    std::function<bool(frmOrugc&, Qt::MouseButton, Qt::MouseButtons, double, double)> fDobleClicLienzo;
    // Drops a line that has its start but no end, with its prompt or without it (a
    // change of mode). Without it the window drops the line it keeps in `linea`,
    // of the class `fClaseLineaEnCurso` answers.
    std::function<void(frmOrugc&, bool conIndicacion)> pCancelarLinea;
    std::function<std::int16_t()> fClaseLineaEnCurso;
    // "Guardar como" and "Imprimir".
    std::function<bool(frmOrugc&)> fGuardarComo;
    std::function<void(frmOrugc&)> pImprimir;
    // Run once each window has loaded: other parts connect their commands to the
    // window's menu items (found by object name) here.
    std::vector<std::function<void(frmOrugc&)>> alCargar;
};

class frmOrugc : public QWidget, public VentanaEsquema {
    Q_OBJECT
public:
    // Creates and loads the window (`Form_Load`).
    explicit frmOrugc(QWidget* padre = nullptr);
    ~frmOrugc() override;

    static inline GanchosEsquema ganchos;

    // ---- VentanaEsquema
    QWidget* fWidget() override { return this; }
    void mnuArchGuardar_Click() override;
    void pSetearNombresArch() override { velk::pSetearNombresArch(); }
    void pHabilitarMenus() override { velk::fHabilitarMenus(); }
    void mnuZoomMas_Click() override;
    void mnuZoomTotal_Click() override;
    void mnuZoomPan_Click() override;
    void mnuZoomMenos_Click() override;
    void mnuZoomPrevio_Click() override;
    void mnuZoomSiguiente_Click() override;
    void mnuDefPropEco_Click() override;
    // The imports of outside schemes (gui/exchange/importar_esquema.cpp).
    void mnuImportarATsim_Click(const std::string& ruta) override;
    void mnuImportarATopti_Click(const std::string& ruta) override;
    bool fBarraBusquedaMarcada() const override;
    void pMarcarBarraBusqueda(bool marcada) override;
    bool fBarraGraficoMarcada() const override;
    void pMarcarBarraGrafico(bool marcada) override;
    bool fArchResultadoHabilitado(int i) const override;
    // The element search and "Ir al elem." (defined with the scheme editing,
    // gui/scheme/edicion_esquema.cpp).
    void pBuscarElem(std::int16_t& clase, std::int16_t& numero) override;
    void pCentrarEnElemento() override;
    // Asks about unsaved changes (Yes, No, Cancel); Yes closes only after a save that
    // succeeded. Then the close-window reset, and the window goes.
    bool fCerrar() override;

    // ---- Lifecycle
    void Form_Activate();
    void Form_Resize();
    // The captions of the window in the current language (and of the main window).
    // The captions table runs once per language and case type: after a case was read
    // in the language and type of the window's last captions, only what follows the
    // case (period names, mode items, the main window and its class list) is set.
    void pNombresIdiomaFRMd() override;
    bool fLlenaClasesMain() const override { return true; }
    // The captions table of the window (control object name, text number) for the
    // current case type.
    static std::vector<RotuloControl> fTablaRotulos();
    void mnuArchCerrar_Click();
    // Asks about unsaved changes as "Cerrar" does and ends the program without the
    // close-window reset; answers false when the user stayed.
    bool mnuArchSalir_Click();

    // Drops a line that has its start but no end.
    void pCancelarLinea(bool conIndicacion);

    // ---- View
    void pActualizarZooms();
    void pOcultarMarcas();
    void pRedibujar();
    // Applies the view kept in `vista` to the canvas.
    void pAplicarVista();
    // After a zoom or a pan: the view applied and repainted, the selection's handles
    // placed on it.
    void pVistaCambiada();
    void Picture1_MouseDown(Qt::MouseButton boton, Qt::MouseButtons botones, double x, double y);
    void Picture1_MouseMove(Qt::MouseButton boton, Qt::MouseButtons botones, double x, double y);
    void Picture1_MouseUp(Qt::MouseButton boton, Qt::MouseButtons botones, double x, double y);
    void Picture1_DblClick(Qt::MouseButton boton, Qt::MouseButtons botones, double x, double y);
    void Picture1_KeyPress(int codigo);
    void HScroll1_Change();
    void VScroll1_Change();

    // ---- What the main window asks of the open case's window
    // The window's part of the main window's action list: the option `OBaccion(accion)`,
    // the arrow pointer, the marks of `mnuHerrAcciones` and the edit items.
    void pFijarAccion(int accion) override;
    // The case type chosen in the main window; the window's handler runs even when
    // the option was already on.
    void pFijarModo(bool optimizacion) override;
    // The whole-scheme redraw.
    void pDibujarEsquema() override;
    // Shows `escala` and makes it slot 1 of the zoom history (an opened case's view).
    void pAplicarVista(const Escala& escala);
    // An opened case: the view kept in its screen options (on a reopen also the main
    // window's size), the scroll bars as they were saved, and the zoom history
    // started from that view.
    void pAplicarVistaGuardada(bool reapertura) override;
    // Notes the view, the scroll bars and the main window's size for the drawing
    // section of the next save.
    void pAnotarPantalla();

    // ---- Action modes and case type
    void OBaccion_Click(int indice);
    void mnuHerrAcciones_Click(int indice);
    // What the main window's action list does on entry `indice` (without a main
    // window the window's part only).
    void CBaccion_Click(int indice);
    // Enables the risk run of the models menu.
    void pHabilitarRiesgo() override;
    void OBsim_Click();
    void OBopti_Click();
    // The action mode whose option is on (0 to 4).
    int fAccion() const;

    // ---- Help menu, bars and other menus
    void mnuAyudaContenido_Click(int indice);
    void mnuAyudaLicencia_Click();
    void mnuAyudaUso_Click();
    void mnuAyudaAcercaDe_Click();
    void mnuAyudaWeb_Click();
    void mnuBarraDesplaza_Click();
    void mnuBarraEstado_Click();
    void mnuBarraHerr_Click();
    void mnuBarraGrafico_Click();
    void mnuBarraHerr2_Click();
    void mnuPropEco_Click(int indice);
    void mnuEditarAlarmas_Click();
    void mnuPropGenerales_Click();
    void mnuHerrPaths_Click();
    void mnuHerrIdioma_Click(int indice);

    // The view, the zoom tools and the scroll origins.
    ZoomEsquema vista;
    // The line being drawn.
    LineaEnCurso linea;

    // ---- Controls
    SuperficieEsquema* Picture1;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;
    QFrame* Shape1;
    QFrame* frNudo;
    ArregloFijo<QFrame*, 5> frLinea{};  // 0..5
    QFrame* frTexto;
    QGroupBox* Frame4;
    ArregloFijo<QRadioButton*, 4> OBaccion{};  // 0..4
    QGroupBox* frModo;
    QRadioButton* OBsim;
    QRadioButton* OBopti;

    // ---- Menus
    QMenuBar* barraMenus;
    QMenu* mnuArchivo;
    QAction* mnuArchNuevo;
    QAction* mnuArchAbrir;
    QAction* mnuArchGuardar;
    QAction* mnuArchGuardarComo;
    QAction* mnuArchVer;
    QAction* mnuArchCerrar;
    QAction* mnuArchImprimir;
    QMenu* mnuImportar;
    QAction* mnuImportarATsim;
    QAction* mnuImportarATopti;
    QAction* mnuImportarAV;
    QMenu* mnuExportar;
    QMenu* mnuExportarEsq;
    QAction* mnuExportarEPS;
    QAction* mnuExportarDXF;
    QAction* mnuExportarExcel;
    QMenu* mnuExportarAT;
    QAction* mnuExportarATsim;
    QAction* mnuExportarATopti;
    QAction* mnuExportarAV;
    QAction* mnuExportarAVact;
    QAction* mnuExportarEcuaciones;
    QAction* mnuConvertir;
    QAction* mnuArchSalir;

    QMenu* mnuEditar;
    QAction* mnuEditarBorrar;
    QAction* mnuEditarCopiar;
    QAction* mnuDefPropEco;
    QAction* mnuEditarAlarmas;

    QMenu* mnuHerr;
    QAction* mnuBarraEstado;
    QAction* mnuBarraHerr;
    QAction* mnuBarraHerr2;
    QAction* mnuBarraGrafico;
    QAction* mnuBarraVMR;
    QAction* mnuBarraDesplaza;
    QMenu* mnuHerrAccion;
    ArregloFijo<QAction*, 3> mnuHerrAcciones{};  // 0..3
    QAction* mnuPropGenerales;
    QAction* mnuHerrRenumerar;
    QAction* mnuHerrOpciones;
    QMenu* mnuHerrConvertirApo;
    ArregloFijo<QAction*, 4> mnuHerrConvertirApo1{};  // 1..4
    QAction* mnuHerrImagen;
    QMenu* mnuHerrIdiomas;
    ArregloFijo<QAction*, 5> mnuHerrIdioma{};  // 1..5
    QAction* mnuHerrPaths;

    QMenu* mnuEjecutar;
    ArregloFijo<QAction*, 8> mnuEjeProg{};  // 0..8

    QMenu* mnuResultados;
    QAction* mnuResGraficos;
    QAction* mnuResGraficosFlu;
    QAction* mnuResGraficosFluCrear;
    QAction* mnuResGraficosEco;
    QAction* mnuResGraficosPVM;
    QAction* mnuResGraficosVM;
    QMenu* mnuResGraficosRiesgo;
    ArregloFijo<QAction*, 4> mnuResGraficosRiesgo1{};  // 0..4
    QAction* mnuResGraficosCalidad;
    QAction* mnuResAnuales;
    QAction* mnuResResumidos;
    QAction* mnuResEspeciales;
    QAction* mnuResTodo;

    QMenu* mnuZoom;
    QAction* mnuZoomMas;
    QAction* mnuZoomTotal;
    QAction* mnuZoomPan;
    QAction* mnuZoomMenos;
    QAction* mnuZoomSel;
    QAction* mnuZoomPrevio;
    QAction* mnuZoomSiguiente;

    QMenu* mnuClaseNudo;
    QAction* mnuClaNuNudo;
    QAction* mnuClaNuEmbalse;
    QAction* mnuClaNuCentral;
    QAction* mnuClaNuNudoF;
    QAction* mnuClaNuUso;
    QAction* mnuClaNuRetorno;
    QAction* mnuClaNuAcuifero;
    QAction* mnuClaNuAportacion;
    QAction* mnuClaNuIndicadorAlarma;
    QAction* mnuClaNuTexto;

    QMenu* mnuClaseLineas;
    ArregloFijo<QAction*, 5> mnuClaLiCondu{};  // 1..5 (mnuClaLiCondu1..5)
    QAction* mnuClaLiRetorno;
    QAction* mnuClaLiToma;
    QAction* mnuClaLiRecarga;
    QAction* mnuClaLiBombeoAdi;
    QAction* mnuClaLiConexion;

    QMenu* mnuFunciones;
    QAction* mnuFunEditar;
    QAction* mnuFunBorrar;
    QAction* mnuFunCopiar;
    QAction* mnuFunPegar;
    QAction* mnuFunAlinear;
    QAction* mnuBoba;
    QMenu* mnuFunCambiarCond;
    ArregloFijo<QAction*, 5> mnuFunCambiarCondu{};  // 1..5
    ArregloFijo<QAction*, 1> mnuGrafico{};          // 0 separator, 1 "Gráficos"
    QMenu* mnuGraficoFlujo;
    ArregloFijo<QAction*, 8> mnuGraficoFlujoVol{};   // 1..8
    ArregloFijo<QAction*, 3> mnuGraficoEconomico{};  // 0 separator, 1..3
    ArregloFijo<QAction*, 1> mnuPropEco{};           // 0 separator, 1

    QMenu* mnuVR;
    ArregloFijo<QAction*, 3> mnuValRec{};  // 1..3
    QMenu* mnuVerArchDat;
    ArregloFijo<QAction*, 11> mnuVerArchDatos{};  // 0..11
    QAction* mnuVerPrioridades;
    QMenu* mnuVerArchRes;
    ArregloFijo<QAction*, 7> mnuVerArchResultados{};  // 0..7
    QAction* mnuVerResultUsos;

    QMenu* mnuAyuda;
    ArregloFijo<QAction*, 4> mnuAyudaContenido{};  // 1..4 (4 a separator)
    QAction* mnuAyudaLicencia;
    QAction* mnuAyudaUso;
    QAction* mnuAyudaWeb;
    QAction* mnuAyudaAcercaDe;

    QMenu* mnuTexto;
    QAction* mnuTextoOcultar;
    QAction* mnuTextoBorrar;
    QMenu* mnuLineaCancela;
    QAction* mnuLineaCancelar;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void pCrearControles();
    void pCrearMenus();
    void Form_Load();
    void pCerrarEsquema();
    // Yes, No or Cancel on unsaved changes; false when the window stays.
    bool fPreguntarGuardar();
    bool fGuardar();
    void pSoltarBotonesZoom(int desde, int hasta);
    void pPuntero(Qt::CursorShape forma);
    void pColocarBarras();
    void pMenusEnPrincipal(bool poner);

    bool cerrada_ = false;
    // The language (0: none yet) and the case type of the captions table's last run.
    int idiomaTabla_ = 0;
    bool optiTabla_ = false;
    // The element the economic properties editor opens on (empty: every element).
    std::string elemElegido_;
    // Button 7 (zoom window) of the main tool bar is pressed.
    bool boton7Pulsado_ = false;
    // The last press went to a label: its release is the label's too.
    bool etiquetaPulsada_ = false;
};

// Creates the scheme window for the main window (its `ganchos.fCrearVentanaEsquema`).
VentanaEsquema* fCrearVentanaEsquema();
// Connects the main window's hooks that create this window.
void pConectarVentanaEsquema(frmMain& principal);

}  // namespace velk
