#pragma once
// The economic properties editor: the elements' economic functions, one for all
// months, one per month or one annual function, with their curves, equation and
// evaluation, saved to the price-equation file of the case. One modeless window per
// open case (a child of the scheme window, so that closing the case unloads it),
// created on first use and hidden by Esc, "Save" and "Salir". It holds the element
// shown and those chosen by class and number (`ElementoSeguido`) and hears every
// command that changes the case (`OyenteCaso`): the number being typed ends on its
// element first; after it each is carried by the command's own account of where it
// went and shown again, or let go when it is gone, and the captions, the months' names
// and the layout follow the language, the first month and the mode of the case.

#include <QWidget>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/arreglo.h"
#include "core/base/grilla_texto.h"
#include "core/case/cambio_caso.h"
#include "core/economics/editor_celda_eco.h"
#include "core/economics/seguir_lista.h"

class QAction;
class QCheckBox;
class QComboBox;
class QCustomPlot;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolBar;

namespace velk {

class Grilla;
class frmMain;

class frmCurvasDemanda : public QWidget, public OyenteCaso {
    Q_OBJECT
public:
    explicit frmCurvasDemanda(QWidget* padre);
    ~frmCurvasDemanda() override;

    // The window of the open case, created (and the functions read) on first use;
    // null when the file was refused.
    static frmCurvasDemanda* fInstancia(QWidget* esquema);
    static frmCurvasDemanda* fActual();

    // Shows the window on the element named `elegido` (empty: none chosen).
    void pMostrarEn(const std::string& elegido);
    // The activation steps: layout by mode, grid and curve refreshed, captions in
    // the current language, class list refilled, the chosen element selected.
    void pActivar();

    // Tool bar commands.
    bool fGuardar();
    void pGuardarComo();
    void pSalir();
    void pCopiarImagen();
    void pVerValores();

    // Ends the number being typed: it is stored in its cell for the element shown,
    // with the cell's check, as leaving the cell stores it; the next key starts a new
    // number. Hiding the window, its losing the focus to another window and every
    // command that changes the case end it so.
    void pTerminarNumero();

    // The notice of a command that changes the case: before it the number being typed
    // ends on its element; after it the element shown (and those chosen together) are
    // carried by the command's account and shown again, or the editor shows none when
    // it is gone; the class listed stays the planner's.
    void pAntesDeCambiar() override;
    void pDespuesDeCambiar() override;

    // Paste into the grid from the clipboard, committing every pasted cell.
    void pPegar();
    void pCopiar();

    long fElementoActual() const { return actual_; }
    int fMesActual() const { return mes_; }

    QToolBar* Toolbar1;
    QAction *Save, *SaveAs, *Salir, *CopiarImagen, *VerValores;
    QLineEdit *tbNombreElem, *Label1;
    QFrame* fraContenedor;
    QComboBox* CBtipoEle;
    QLabel* LtipoEle;
    QGroupBox* frElemento;
    QListWidget* lbElementos;
    QCheckBox* chbNoNulos;
    QGroupBox* frEjesGraf;
    QLabel *lMaximo, *lMinimo;
    QLineEdit *tbMaximo, *tbMinimo;
    QGroupBox* frInterpolacion;
    QComboBox* cbEcu;
    QLineEdit* tbX;
    QLabel* lValor;
    QCustomPlot* MSChart2;
    QFrame* fr2;
    QCheckBox *chbExpandir, *chbValAnuales;
    QPushButton *cbMensualizar, *cbCopiar;
    QGroupBox* fraMeses;
    ArregloFijo<QRadioButton*, 12> obMes{};
    QLabel *lmes, *lAdvertencia, *lEcuacion2, *lnro;
    Grilla* MSFlexGrid1;
    QMenu* mnuEditar;
    QAction *mnEdCopiar, *mnuEdPegar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    // Hidden by any path (Esc, the close button, a command): the number being typed
    // is stored on its element at once.
    void hideEvent(QHideEvent* evento) override;

private:
    void pConstruir();
    void pNombresIdioma();
    // The months' names on their buttons and the grid's headings, as the case calls its
    // periods now (the first month chosen in the general definitions).
    void pNombresMeses();
    void pLlenarListaElementos();
    // The flat list is rebuilt when elements are drawn, renamed or deleted: the
    // element shown follows its entry (none when it went), and a list or class list
    // that no longer matches the case is filled again. Answers whether it was.
    bool pSeguirListaCaso();
    bool fListaAlDia() const;
    // The class list and the element list filled again (in the language of the
    // moment), the class chosen kept.
    void pRellenarListas();
    // The layout of the case's mode (annual values only in simulation).
    void pSeguirModo();
    // The element shown, and the grid, chart, equation and evaluation with it,
    // cleared: no element is shown.
    void pVaciar();
    // The class list on the class of the element at `posicion` when it lists one class
    // and another (a conduit whose type changed); "todos" lists it.
    void pClaseDe(long posicion);
    // The entries at flat-list positions `elegidas` chosen in the list, the element
    // shown among them and shown.
    void pMostrarElegidas(const std::vector<long>& elegidas);
    // A control of the window that reads or refills the grid ends the number being
    // typed first, with the cell's check: false when the number was refused (its
    // message shown), and the control then does nothing more.
    bool fNumeroAceptado();
    // The class list, the "sólo no nulos" box or the element list changed by the
    // planner: the number being typed ends first; refused, the control goes back.
    void pCambioClase();
    void pCambioNoNulos();
    // The list filled again by the planner: the element shown stays shown when listed,
    // else none is shown (its grid, equation and evaluation empty).
    void pSeguirListado();
    void pFijarActual(long posicion);
    // Selects the entry named `elegido_`; false when none.
    bool pElegirPorNombre();
    void pMostrarSeleccion();
    void pMostrarElemento();
    void pPonerValoresEnGrillaNuevo();
    void pActualizarValoresGrafico(int serie);
    void pEvaluarFuncion();
    void pAjustarGrillaMeses(int n);
    void pDisposicion(int modo);
    // The caption of the period the grid's cell stands for, by the layout: the month
    // chosen, all months in one function, or the year.
    QString fRotuloMes() const;
    void chbExpandir_Click();
    void chbValAnuales_Click();
    void cbMensualizar_Click();
    void obMes_Click(int i);
    void cbCopiar_Click();
    void pEntrarCelda(int fila, int col);
    // Commits cell (fila, col) when the commit is armed. A refused non-linear value
    // shows its message unless `avisar` is false; answers whether it was refused. A
    // typed text the typed-number rule refuses sets `ilegible`.
    bool pConfirmarCelda(int fila, int col, bool avisar = true, bool* ilegible = nullptr);
    // Whether cell (fila, col) takes keys: a coefficient of a month shown.
    bool fTomaTeclas(int fila, int col) const;
    // Enter or another key that moves the current cell: the number typed ends as Enter
    // ends it, then the current cell moves by the grids' one rule (or, with
    // `extender`, the selection's corner).
    void pMoverCelda(MovimientoCelda m, bool extender);
    // Gives cell (fila, col) back what it showed and kept before it was typed into.
    void pReponerCelda(int fila, int col);
    void pConfirmarTecleada();
    void pOcultarVentana(bool focoEsquema);
    bool fEscribirYGuardar();
    // Checks a box now through its number binding: false when it was refused.
    bool fCajaLeida(QLineEdit* caja);

    long actual_ = 0;
    // The element shown, by class and number.
    ElementoSeguido seguido_;
    // The entries chosen in the list when a command began, and the name of the element
    // shown then.
    std::vector<ElementoSeguido> elegidosAntes_;
    std::string nombreAntes_;
    // The class list's entry whose elements the list shows, and its class code (kept
    // across a change of language, which changes the entries' texts).
    int claseIndice_ = -1;
    std::int16_t claseListada_ = 0;
    int mes_ = 1;
    int filaCoef_ = 1;
    int anchoDisposicion_ = 6900;
    int modoDisposicion_ = 0;  // the layout's mode (`pDisposicion`)
    bool valoresOcultos_ = false;
    bool mostrando_ = false;
    bool rotulando_ = false;
    std::int16_t todaTabla_ = 0;
    std::string elegido_;
    EditorCeldaEco editor_;
    // The cell being typed into, with its text and the value it kept before the first key.
    struct CeldaPrevia {
        int fila = -1, col = -1;
        QString texto;
        std::optional<double> valor;
    } previa_;
};

// Connects the scheme window's menu command, the element pop-up, the main tool
// bar's button and the close-case question.
void pConectarPropEco(frmMain& principal);

}  // namespace velk
