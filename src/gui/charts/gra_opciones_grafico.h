#pragma once
// The chart page ("&Gráfico") of the series format dialog: the options of the result
// chart as a whole inside the frame `fraLinea(3)`: annual totals, background colour,
// decimals of the value table, the plot's right edge, the panel's height, markers,
// stacking and chart type (in step with the chart tool bar), and the legend with its
// eight location buttons. Every handler writes the chart model through
// core/charts/opciones_grafico.h; a value set from code runs the control's reaction.

#include <QComboBox>
#include <QWidget>

#include "core/base/arreglo.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QLabel;

namespace velk {

// A locked list without entries that stands for a colour: opening it asks for one.
class CajaColorGrafico : public QComboBox {
    Q_OBJECT
public:
    explicit CajaColorGrafico(QWidget* padre = nullptr);
    void showPopup() override;
    // Shows a colour (red + 256 × green + 65536 × blue) as the box's background.
    void pMostrarColor(std::int32_t color);
signals:
    void desplegada();
};

class GraOpcionesGrafico : public QWidget {
    Q_OBJECT
public:
    // `dialogo`: the series format dialog, where the controls of the other pages are
    // found by name.
    explicit GraOpcionesGrafico(QWidget* dialogo, QWidget* padre = nullptr);
    ~GraOpcionesGrafico() override;

    // The dialog's load: stacking (non-line charts), type, legend, decimals.
    void pCargar();
    // The dialog's activation: the plot edge and panel height boxes, annual totals.
    void pActivar();

    QGroupBox* fraOpciones = nullptr;  // fraLinea(3)
    QCheckBox* chbAnual = nullptr;
    CajaColorGrafico* cbColorFondo = nullptr;
    QComboBox* cbDecimalesGrilla = nullptr;
    QLineEdit* tbPlotMaxX = nullptr;
    QLineEdit* tbAltoArea = nullptr;
    QComboBox* cbGrafico = nullptr;
    QLabel* lUbiLey = nullptr;
    ArregloFijo<QCheckBox*, 3> chbGrafico{};   // 0..3
    ArregloFijo<QPushButton*, 8> cbUbiLey{};   // 0..8

    // The handlers, as the controls run them.
    void chbAnual_Click();
    void cbColorFondo_DropDown();
    void cbDecimalesGrilla_Click();
    void tbPlotMaxX_LostFocus();
    void tbAltoArea_LostFocus();
    void cbGrafico_Click();
    void chbGrafico_Click(int indice);
    void cbUbiLey_Click(int indice);

private:
    // A control of the dialog by name (null when that page has none).
    template <class T>
    T* fControl(const char* nombre) const;
    // The type list and the stacking box after the chart (the tool bar's buttons).
    void pSeguirGrafico();

    QWidget* dialogo_;
    int suscripcion_ = 0;
};

}  // namespace velk
