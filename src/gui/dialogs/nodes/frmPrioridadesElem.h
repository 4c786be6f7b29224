#pragma once
// `frmPrioridadesElem`: the tool window with the priorities of the elements of the
// open case (tab 0: one class or all of them, read-only, with sorting, hiding and
// copying of columns) and the elements each restriction indicator acts on (tab 1).
// Not modal; shown by "&Ver prioridades" and the tool bar's "VerPrioridades",
// unloaded with the case and when the main window is minimised or closed. It
// changes no data.

#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

#include "core/dialogs/nodes/prioridades.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;

namespace velk {

class Grilla;
class frmMain;

class frmPrioridadesElem : public QWidget {
    Q_OBJECT
public:
    explicit frmPrioridadesElem(QWidget* padre = nullptr);

    QTabWidget* SSTab1;
    QGroupBox* frResultados;
    QLabel* LtipoEle;
    QComboBox* CBtipoEle;
    QLabel* lCantidad;
    QCheckBox* chbVerTodasCols;
    Grilla* MSFlexGrid1;
    QLabel* Label1;
    QComboBox* CBnombre;
    Grilla* MSFlexGrid2;

    // The activation: captions, the class list after Esc or at first, the
    // restricted elements and tab 1's state.
    void pActivar();
    void pNombresIdioma();
    // The choice of class entry `i`.
    void CBtipoEle_Click(int i);
    // The choice of indicator entry `i` of tab 1.
    void CBnombre_Click(int i);
    // The pop-up menu on the table; `encabezado`: the click was on the heading row.
    // Its sorts take the last selected column, its hiding every selected column.
    void pMenu(bool encabezado);
    // A click on the heading of column `col`: the column's data selected (`extender`:
    // from the current column up to it).
    void pSeleccionarColumna(int col, bool extender);
    void pOrdenar(int col, bool descendente);
    void pOcultarColumnas(int colIni, int colFin);
    void pVerTodasLasColumnas();
    // The class code of the table shown.
    std::int16_t fCodigo() const { return codigo_; }

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void pLlenarClases();
    // The cells of the table; the widths are the class choice's.
    void pLlenarGrilla();
    void pDimensionarGrilla();
    void pAjustarTamano();
    void pElegirTab(int tab);

    std::vector<ClasePrioridad> clases_;
    std::int16_t codigo_ = 0;
    TablaPrioridades tabla_;
    std::vector<ElemRestringidos> restringidos_;
    bool recargarClases_ = true;
    // Captioned since it was built.
    bool rotulada_ = false;
};

// The window of the open case (created on first use); `fHayPrioridades` tells
// whether it exists.
frmPrioridadesElem& fFrmPrioridadesElem();
bool fHayPrioridades();
// Shows it without modality.
void pMostrarPrioridades();
// Unloads it (closing the case, the main window minimised or closed).
void pDescargarPrioridades();
// Connects its showing and unloading to the main window's hooks.
void pConectarPrioridades(frmMain& f);

}  // namespace velk
