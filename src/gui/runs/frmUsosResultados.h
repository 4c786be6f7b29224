#pragma once
// The demand results window: a modeless tool window with two tabs (demands,
// conduits with a minimum volume) over one grid, refilled from the indicator stores
// on every activation and tab change. Its pop-up menu copies, sorts and hides
// columns; the column widths last for the whole run of the program.

#include <QWidget>

#include <array>
#include <cstdint>

#include "core/base/arreglo.h"
#include "core/runs/resultados_usos.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QTabWidget;

namespace velk {

class Grilla;

class frmUsosResultados : public QWidget {
    Q_OBJECT
public:
    explicit frmUsosResultados(QWidget* padre = nullptr);

    void pNombresIdioma();
    // Captions when the language changed, then the fill of the current tab.
    void Form_Activate();
    void pLlenarResultados();
    void mnuEdCopiar_Click();
    // Index 1 ascending, 2 descending, on the selection's end column.
    void mnuOrdenarAZ_Click(int indice);
    void mnuOcultarCol_Click();
    void mnuOcultarColNo_Click();
    void chbVerTodasCols_Click();
    // Fits the window asked for (twips) to its content and lays the controls out.
    void pAjustarTamano(std::int32_t ancho, std::int32_t alto);
    std::int32_t fAnchoTwips() const;
    std::int32_t fAltoTwips() const;

    QTabWidget* SSTab1;
    QGroupBox* frResultados;
    Grilla* MSFlexGrid1;
    QCheckBox* chbVerTodasCols;
    QPushButton* CBcancelar;
    QMenu* mnuEditar;
    QAction* mnuEdCopiar;
    ArregloFijo<QAction*, 2> mnuOrdenarAZ{};  // 0 a separator, 1 and 2 the sorts
    QAction* mnuBobo;
    QAction* mnuOcultarCol;
    QAction* mnuBob;
    QAction* mnuOcultarColNo;

    std::array<std::int16_t, kColumnasUsos> anchoDefecto{};
    std::int32_t anchoTotal = 0;
    std::int32_t altoGrilla = 0;
    std::int16_t conBarraVertical = 0;
    std::int16_t copiarTodo = 0;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void pEncabezadosUsos();
    void pEncabezadosConducciones();
    void pFormatearEncabezado();
    // Widens the columns whose texts the design widths cut.
    void pAnchosQueMuestranTodo();
    void pEscribirFilas(const FilasResultados& filas);
    void pEsc();
    void pAplicar(const MedidasResultados& m);

    MedidasResultados medidas_;
    bool ajustando_ = false;
};

// The window while it is loaded (null otherwise).
frmUsosResultados* fVentanaResultadosUsos();
// The opening command of the scheme window's menu (`barra` false) or of the main tool
// bar's button (`barra` true): the checks and loads of the core, then the window,
// created on first use, shown modeless.
void pVerResultadosUsos(bool barra);
// Unloads the window (a run, the closing of the scheme window).
void pDescargarResultadosUsos();

}  // namespace velk
