#pragma once
// The chart page ("&Gráfico") of the series format dialog: the options of the result
// chart as a whole inside the frame `fraLinea(3)`: annual totals, background colour,
// decimals of the value table (a list that takes its three entries only), the plot's
// right edge, the panel's height, markers, stacking and chart type (in step with the
// chart tool bar), and the legend with its eight location buttons. Every handler writes the chart model through
// core/charts/opciones_grafico.h; a value set from code runs the control's reaction.

#include <QComboBox>

#include "core/base/arreglo.h"
#include "gui/charts/gra_opciones_pagina.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QGroupBox;
class QLabel;

#include <optional>
#include <utility>
#include <vector>

#include "core/charts/modelo_grafico.h"

class QAbstractButton;

namespace velk {

class GraOpcionesGrafico : public PaginaGraOpciones {
    Q_OBJECT
public:
    GraOpcionesGrafico(frmGraOpciones& dialogo, QWidget* padre);

    // Load: stacking for a chart that is not of lines and the type (step 13), the
    // legend (14), the decimals (23).
    void pCargar(int paso) override;
    // Activation: the plot edge box (step 2), the height box (7), annual totals (9).
    void pActivar(int paso) override;
    void pIdioma() override;
    // Type and stacking follow the chart (the tool bar's buttons change them too).
    void pReflejar(std::uint32_t cambios) override;

    QGroupBox* fraOpciones = nullptr;  // fraLinea(3)
    QCheckBox* chbAnual = nullptr;
    CajaColorOpciones* cbColorFondo = nullptr;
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
    // What choosing bars took from the chosen slot's line and markers (the slot, its
    // series before and after, the series page's options), given back when lines are
    // chosen again with nothing changed between.
    struct LineaDejada {
        std::int16_t slot = 0;
        SerieGrafico antes, despues;
        std::vector<std::pair<QAbstractButton*, bool>> marcas;
        std::vector<std::pair<QWidget*, bool>> habilitados;
    };
    std::optional<LineaDejada> lineaDejada_;
    // The series' markers before "Marcadores" set them all, and as it set them: its
    // check taken back with nothing changed between gives each series its own again.
    struct MarcadoresDejados {
        std::vector<bool> antes, despues;
    };
    std::optional<MarcadoresDejados> marcadoresDejados_;
    static std::vector<bool> fMarcadoresSeries();
    // A control of the dialog by name (null when that page has none).
    template <class T>
    T* fControl(const char* nombre) const;
};

}  // namespace velk
