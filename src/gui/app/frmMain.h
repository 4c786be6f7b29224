#pragma once
// The main window: menus, the main tool bar, the side panel (element search and
// resource-value calculation), the document area that holds the scheme window, the
// chart panel, the two splitter bars and the status bar.
//
// Control arrays keep their index in the object name: "mnuHerrIdioma(1)".
// Commands that belong to other windows are reached through `ganchos` (each does
// nothing until its window connects it) and through the scheme window's interface
// `VentanaEsquema` (`gFrmOrugc`).

#include <QFrame>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/arreglo.h"
#include "core/scheme/panel_elementos.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QToolBar;
class QToolButton;

namespace velk {

class frmSimOpti;
class frmPaths;
class GraficoQt;
class Grilla;

// A splitter bar that reports the press and the release of the pointer.
class BarraSeparadora : public QFrame {
    Q_OBJECT
public:
    BarraSeparadora(Qt::Orientation orientacion, QWidget* padre);
    std::function<void(Qt::MouseButton, QPoint)> alPulsar;
    std::function<void(Qt::MouseButton, QPoint)> alMover;
    std::function<void(Qt::MouseButton, QPoint)> alSoltar;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class frmMain;

// The main window's panels whose widgets are built when first shown or reached.
enum class PanelDiferido { Lateral, Grafico };

// A widget of such a panel: reaching it builds the panel's widgets first
// (frmMain::pConstruirPanelLateral, frmMain::pConstruirPanelGrafico), so that it is
// never null.
template <typename T, PanelDiferido P>
class ParteDiferida {
public:
    explicit ParteDiferida(frmMain* f) : f_(f) {}
    ParteDiferida(const ParteDiferida&) = delete;
    ParteDiferida& operator=(const ParteDiferida&) = delete;
    T* get() const;
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    friend class frmMain;
    frmMain* f_;
    T* p_ = nullptr;
};

template <typename T>
using ParteGrafico = ParteDiferida<T, PanelDiferido::Grafico>;
template <typename T>
using ParteLateral = ParteDiferida<T, PanelDiferido::Lateral>;

// A control array of the side panel (positions 0..N), built as one of its widgets.
template <typename T, long N>
class ParteLateralArreglo {
public:
    explicit ParteLateralArreglo(frmMain* f) : f_(f) {}
    ParteLateralArreglo(const ParteLateralArreglo&) = delete;
    ParteLateralArreglo& operator=(const ParteLateralArreglo&) = delete;
    T* operator[](long i) const;

private:
    friend class frmMain;
    frmMain* f_;
    ArregloFijo<T*, N> p_{};
};

// The chart series format dialog's page with the choice of the series ("Orden").
inline constexpr int kPaginaSeriesGraOpciones = 4;

// Commands of other windows that the main window starts.
struct GanchosMain {
    // Creates the scheme window (null when it could not be created).
    std::function<class VentanaEsquema*()> fCrearVentanaEsquema;
    // File > "Abrir" (with the command-line case on the open made by start-up).
    std::function<void()> pAbrirCaso;
    // Reopens entry i (1 to 6) of the recent-files list.
    std::function<void(int)> pReabrirCaso;
    // Resets the chart state for a newly opened or imported case.
    std::function<void()> pIniciarEstadoGrafico;
    // The type of the chart drawn (below 1: none yet).
    std::function<int()> fTipoGrafico;
    // Reads the ArcView node layer of the case folder.
    std::function<void()> pLeerArchSHP;
    // Copies the selection of the chart value table.
    std::function<void()> pCopiarBloqueGrilla;
    // Refills the element lists of the side panel.
    std::function<void()> pLlenarComboElementos;
    // Dialogs and windows of the open case.
    std::function<void()> pMostrarOpEsquema;     // drawing options (modal)
    std::function<void()> pMostrarImagen;        // background images (modal)
    std::function<void()> pMostrarGeneral;       // general case definitions (modal)
    std::function<void()> pMostrarPrioridades;   // element priorities (modeless)
    std::function<void()> pVerIndicadores;       // demand results, after the stale-results check
    std::function<void()> pMostrarGraOpciones;   // chart series format (modeless)
    // Makes page `pagina` (0..4 of `SSTab1`) the chart series format dialog's
    // current page; the risk chart opens it on the choice of series.
    std::function<void(int pagina)> pPaginaGraOpciones;
    std::function<void()> pOcultarGraOpciones;
    // Unloads the chart series format dialog, the priorities window and the demand
    // results window.
    std::function<void()> pDescargarSatelites;
    // The spreadsheet chart window (modeless).
    std::function<void()> pMostrarHojaExcel;
};

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* padre = nullptr);
    ~frmMain() override;

    // Button i (1 to 34) of the main tool bar, by index; its key is `data()`.
    QAction* fBoton(int i) const { return botones_[i]; }
    QAction* fBotonPorClave(const QString& clave) const;
    // Panel i (1 to 5) of the status bar.
    QLabel* fPanel(int i) const { return paneles_[i]; }

    // Commands.
    void Toolbar1_ButtonClick(const QString& clave);
    void mnuArchNuevo_Click();
    void mnuArchAbrir_Click();
    void mnuArchLista_Click(int indice);
    void mnuArchSalir_Click();
    void mnuImportarATsim_Click();
    void mnuImportarATopti_Click();
    void mnuImportarAV_Click();
    void mnuHerrConvertirApo1_Click(int indice);
    void mnuHerrPaths_Click();
    void mnuHerrIdioma_Click(int indice);
    void mnuAyudaContenido_Click(int indice);
    void mnuAyudaLicencia_Click();
    void mnuAyudaUso_Click();
    void mnuAyudaWeb_Click();
    void mnuAyudaAcercaDe_Click();
    void mnuEdCopiar_Click();
    void CBcerrarSelec_Click();
    void cbCerrarVMR_Click();

    // Creates the scheme window for a new, opened or imported case (`CasoNuevo`
    // says which); a new case first asks its kind.
    void pCrearVentanaEsquema();
    // Closes the scheme window of a case that was not read (asks nothing when unmodified).
    void pDescargarVentanaEsquema();
    // Reads "Historial.txt" into the list and the recent-files items of the File menu.
    void pCargarHistorial();
    // Widens the side panel so that its lists and captions show whole (at most half
    // the window); called when its lists are filled and its captions set.
    void pAjustarAnchoPanelLateral();
    // Hides the value table and disables the chart tool bar's buttons.
    void pDeshabilitarBarraGrafico();
    // The chart tool bar's "EditarGrafico" button on or off.
    void pBotonEditarGrafico(bool habilitado);
    // Puts an image of the active window on the clipboard.
    void pCopiarImagen();

    // The case kind dialog and the paths dialog (created on first use).
    frmSimOpti& fFrmSimOpti();
    frmPaths& fFrmPaths();

    GanchosMain ganchos;

    // 1 while a new case is being created, 0 while one is opened or imported.
    std::int16_t CasoNuevo = 0;
    bool MoviendoSeparador = false;
    std::int16_t InicioSeparadorX = 0;
    std::int16_t InicioSeparadorY = 0;

    // Menus.
    QMenu* mnuArchivo;
    QAction* mnuArchNuevo;
    QAction* mnuArchAbrir;
    QMenu* mnuImportar;
    QAction* mnuImportarATsim;
    QAction* mnuImportarATopti;
    QAction* mnuImportarAVsep;
    QAction* mnuImportarAV;
    ArregloFijo<QAction*, 6> mnuArchLista{};  // 1..6
    QAction* mnuArchSalir;
    QMenu* mnuHerr;
    QMenu* mnuHerrIdiomas;
    ArregloFijo<QAction*, 5> mnuHerrIdioma{};  // 1..5
    QMenu* mnuHerrConvertirApo;
    ArregloFijo<QAction*, 2> mnuHerrConvertirApo1{};  // 1..2
    QAction* mnuHerrPaths;
    QMenu* mnuAyuda;
    ArregloFijo<QAction*, 3> mnuAyudaContenido{};  // 1..3
    QAction* mnuAyudaUso;
    QAction* mnuAyudaLicencia;
    QAction* mnuAyudaWeb;
    QAction* mnuAyudaAcercaDe;
    QMenu* mnuEdicion;  // pop-up of the chart value table
    QAction* mnuEdCopiar;
    QMenu* mnuGraficoPopup;  // pop-up of the chart ("mnuGrafico")
    QAction* mnuGraficoSacar;
    QAction* mnubobq;  // separator before the point's value
    QAction* mnuGraficoValor;

    // Main tool bar and its frames.
    QToolBar* Toolbar1;
    QGroupBox* frMensajes;
    QLabel* Lmensajes;
    QGroupBox* frModo;
    QRadioButton* OBsim;
    QRadioButton* OBopti;
    QGroupBox* frAccion;
    QComboBox* CBaccion;

    // Side panel. `PictureHerr` is always there; the widgets inside it are built when it
    // is first shown or when one of them is first reached (below). Until then the
    // captions, the class list and the panel's width wait: the widgets take the
    // captions of the current language, the class list as last filled
    // (`clasesPendientes`) and the steps queued by `pAlConstruirPanelLateral`.
    QWidget* PictureHerr;
    ParteLateral<QLabel> LBarraHerr{this};
    ParteLateral<QGroupBox> frSeleccionar{this};
    ParteLateral<QLabel> LtipoEle{this};
    ParteLateral<QComboBox> CBtipoEle{this};              // the class list
    ParteLateralArreglo<QComboBox, 1> CBele{this};        // element lists: 0 by number, 1 alphabetical (hidden at start)
    ParteLateral<QGroupBox> frEleOrden{this};
    ParteLateralArreglo<QRadioButton, 1> OBeleOrden{this};
    ParteLateral<QLabel> Lelemento{this};
    ParteLateral<QLabel> lCantidad{this};
    ParteLateral<QPushButton> CBactualizarListaElem{this};
    ParteLateral<QPushButton> cbIrAlElem{this};
    ParteLateral<QPushButton> CBcerrarSelec{this};
    ParteLateral<QFrame> Line1{this};
    ParteLateral<QGroupBox> frVMR{this};
    ParteLateral<QLabel> LBarraVMR{this};
    ParteLateral<QGroupBox> fraVMR{this};
    ParteLateralArreglo<QLabel, 2> LelemVMR{this};
    ParteLateral<QComboBox> cbClaseCalculo{this};
    ParteLateral<QLineEdit> tbNodosSel{this};
    ParteLateral<QLineEdit> tbDelta{this};
    ParteLateral<QPushButton> CBfinalVMR{this};
    ParteLateral<QPushButton> cbCerrarVMR{this};

    // Whether the side panel's widgets are built; `pConstruirPanelLateral` builds them
    // (once).
    bool fPanelLateralConstruido() const { return panelLateralConstruido_; }
    void pConstruirPanelLateral();
    // Runs `paso` on the side panel's widgets: at once when they are built, otherwise
    // right after they are.
    void pAlConstruirPanelLateral(std::function<void()> paso);
    // The class list's items as last filled while the side panel's widgets were not
    // built (`pPonerClasesPendientes` puts them in).
    std::optional<std::vector<ItemClase>> clasesPendientes;

    // Splitters and document area.
    BarraSeparadora* picSplitterV;
    BarraSeparadora* picSplitterH;
    QFrame* LVsplitter;
    QFrame* Lsplitter;
    QMdiArea* mdiArea;

    // Chart panel. `PictureGrafico` is always there; the widgets inside it are built
    // when it is first shown or when one of them is first reached (below), and then
    // take the captions and the state kept meanwhile in their actions and in the
    // core's panel state. The actions of its tool bars and drop-down menus exist
    // from the start.
    QWidget* PictureGrafico;
    // Height of the chart panel at start and after a case is closed, in twips.
    static constexpr int kAltoPanelGrafico = 2370;
    ParteGrafico<QLabel> LBarraGrafico{this};
    // Chart-kind tool bar: buttons 1 "Graficar", 2 "Tipo", 3 a gap, 4 "Utilidades",
    // 5 "Exportar", 6 "Imagen".
    ParteGrafico<QToolBar> Tgrafico{this};
    ParteGrafico<QToolButton> TgraficoGraficar{this};    // button 1, "Graficar ..."
    ParteGrafico<QMenu> TgraficoMenu{this};              // its drop-down items 1..12
    ParteGrafico<QToolButton> TgraficoUtilidades{this};  // button 4, "Utilidades ..."
    ParteGrafico<QMenu> TgraficoUtilMenu{this};          // its drop-down items 1..7
    ParteGrafico<QToolBar> Toolbar4{this};
    ParteGrafico<QLabel> LserieElegida{this};
    ParteGrafico<QPushButton> CBcerrarGrafico{this};
    // Side of the close button, in twips.
    static constexpr int kLadoCerrarGrafico = 300;
    ParteGrafico<GraficoQt> MSChart1{this};
    ParteGrafico<Grilla> MSFlexGrid1{this};

    // Whether the chart panel's widgets are built; `pConstruirPanelGrafico` builds them
    // (once) and runs `alConstruirPanelGrafico`.
    bool fPanelGraficoConstruido() const { return panelConstruido_; }
    // While the window is closing: the scheme window it closes on the way leaves the
    // menu bar as it is (the bar goes with the window, and a shown bar lays out all
    // its titles again after each menu put in or taken out).
    bool fCerrandose() const { return cerrandose_; }
    void pConstruirPanelGrafico();
    // Connects the new widgets and applies the kept captions and state (set by the
    // chart part).
    std::function<void()> alConstruirPanelGrafico;

    // Items of the drop-down menus of the chart-kind tool bar, by index.
    QAction* fItemGraficar(int i) const { return itemsGraficar_[i]; }
    QAction* fItemUtilidades(int i) const { return itemsUtilidades_[i]; }
    // Button i (1 to 18) of the chart tool bar (separators included); its key is `data()`.
    QAction* fBotonGrafico(int i) const { return botonesGrafico_[i]; }
    QAction* fBotonGraficoPorClave(const QString& clave) const;
    // Button i (1 to 6) of the chart-kind tool bar (builds the panel's widgets).
    QToolButton* fBotonTgrafico(int i) {
        pConstruirPanelGrafico();
        return botonesTgrafico_[i];
    }
    // The only item of button 2's drop-down.
    QAction* fItemTipo() const { return itemTipo_; }

    // Closes the chart panel (its close button).
    void CBcerrarGrafico_Click();
    // The chart's public method that does nothing.
    void pCurvaDuracion() {}

    // The chart panel's commands, connected by the chart part.
    std::function<void(const QString&)> alPulsarBotonGrafico;  // Toolbar4, by key
    std::function<void(const QString&)> alElegirItemTgrafico;  // Tgrafico's drop-down items, by key

signals:
    // The main window closed: the program ends.
    void terminado();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void pCrearMenus();
    void pCrearBarra();
    void pCrearPanelLateral();
    void pCrearPanelGrafico();
    void pCrearAccionesGrafico();
    void pCargar();
    void pSeparadorV(int fase, Qt::MouseButton boton, QPoint p);
    void pSeparadorH(int fase, Qt::MouseButton boton, QPoint p);
    void pAjustarPaneles();
    void pBarraBusqueda();
    void pBarraGraficos();
    void pAccion(int indice);

    ArregloFijo<QAction*, 34> botones_{};
    ArregloFijo<QLabel*, 5> paneles_{};
    ArregloFijo<QAction*, 12> itemsGraficar_{};
    ArregloFijo<QAction*, 7> itemsUtilidades_{};
    ArregloFijo<QAction*, 18> botonesGrafico_{};
    ArregloFijo<QToolButton*, 6> botonesTgrafico_{};
    QAction* itemTipo_ = nullptr;
    bool panelConstruido_ = false;
    bool panelLateralConstruido_ = false;
    std::vector<std::function<void()>> alConstruirPanelLateral_;
    QWidget* contenidoHerr_ = nullptr;
    QScrollBar* barraHerr_ = nullptr;
    std::unique_ptr<frmSimOpti> frmSimOpti_;
    std::unique_ptr<frmPaths> frmPaths_;
    bool salir_ = false;
    bool cerrandose_ = false;
    // The damaged recent-files list last told of (its file's bytes): said once, not at
    // every reload of the menu, in whichever language.
    std::string historialAvisado_;
};

template <typename T, PanelDiferido P>
T* ParteDiferida<T, P>::get() const {
    if (p_ == nullptr) {
        if constexpr (P == PanelDiferido::Lateral)
            f_->pConstruirPanelLateral();
        else
            f_->pConstruirPanelGrafico();
    }
    return p_;
}

template <typename T, long N>
T* ParteLateralArreglo<T, N>::operator[](long i) const {
    if (p_[i] == nullptr) f_->pConstruirPanelLateral();
    return p_[i];
}

// The main window (null before start-up).
extern frmMain* gFrmMain;

// Captions of the main window in the current language. `conCaso` is true when
// called from a language menu or from the scheme window's captions.
void pNombresIdiomaMDI(frmMain& f, bool conCaso);
// Captions of the side panel, the chart panel's title and the remaining tool tips.
void pNombresIdiomaBarras(frmMain& f);
// Captions of the side panel's widgets in the current language (run when they are
// built; the two above write them while they exist).
void pRotularPanelLateral(frmMain& f);

// Start-up: builds the paths, creates and shows the main window, sets the language,
// reads the auxiliary program paths, captions the window and, with a case on the
// command line, opens it. Folders are given without a trailing separator.
// `conectar` runs once the window exists, before the command-line case is opened:
// the other windows connect the main window's `ganchos` there.
frmMain* pIniciarPrograma(const std::string& carpetaPrograma, const std::string& carpetaConfig,
                          const std::string& lineaComandos,
                          const std::function<void(frmMain&)>& conectar = {});

}  // namespace velk
