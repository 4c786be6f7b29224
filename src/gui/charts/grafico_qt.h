#pragma once
// The chart layer of the main window's chart panel and the spreadsheet window: a
// QCustomPlot that draws the chart model `MSChart1` of the core (gui never keeps
// chart data of its own). The model is first turned into a drawing description
// (`DibujoGrafico`, gui/charts/dibujo_grafico.h) and the chart draws that. Bars are
// `QCPBars` in a `QCPBarsGroup` (stacked: each above the previous one); lines are
// `QCPGraph`s (stacked: running sums of the slots drawn).
//
// The chart reports what the user does on it: a series clicked, a point of the
// series already chosen clicked, the right button, the Delete key and a double
// click. A change of the model asks for one redraw, made once the event loop runs.

#include <QPoint>
#include <qcustomplot.h>

#include "gui/charts/dibujo_grafico.h"

namespace velk {

// A chart text in its own layout cell (title, footnote, axis titles). A text laid
// along a band (the rows above and below the plot) takes the band's width and its
// own height; across it (the columns beside the plot) its own width.
class TextoGrafico : public QCPLayoutElement {
public:
    explicit TextoGrafico(QCustomPlot* grafico, bool deLado);
    void pFijar(const FormaTexto& f);
    const FormaTexto& fForma() const { return forma_; }
    // Laid beside the plot (a column) or above or below it (a row).
    void pDeLado(bool deLado) { deLado_ = deLado; }
    // Where the text is drawn, in pixels of the chart (empty for no text).
    QRect fRectTexto() const;

    QSize minimumOuterSizeHint() const override;
    QSize maximumOuterSizeHint() const override;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    // The text's own size, before turning, at the width it may take.
    QSize fTamano() const;
    int fFlags() const;
    FormaTexto forma_;
    bool deLado_ = false;
};

// An entry of the legend: its mark and its text, turned with the legend's text and
// placed in its share of the legend by the legend's alignment.
class RenglonLeyenda : public QCPPlottableLegendItem {
public:
    RenglonLeyenda(QCPLegend* leyenda, QCPAbstractPlottable* trazo, int orientacion, Qt::Alignment lugar);
    int fOrientacion() const { return orientacion_; }
    bool fVertical() const { return orientacion_ == 2 || orientacion_ == 3; }
    // Where the mark and the text are drawn, in pixels of the chart.
    QRect fRectContenido() const;

    QSize minimumOuterSizeHint() const override;

protected:
    void draw(QCPPainter* painter) override;

private:
    // The mark and the text side by side, before turning.
    QSize fContenido() const;
    int orientacion_ = 0;
    Qt::Alignment lugar_;
};

class GraficoQt : public QCustomPlot {
    Q_OBJECT
public:
    explicit GraficoQt(QWidget* padre = nullptr);

    // Draws `d` now.
    void pDibujar(const DibujoGrafico& d);
    // Draws the core's model now.
    void pDibujarModelo();
    // Asks for one redraw of the model once the event loop runs (many calls, one redraw).
    void pProgramarRedibujo();
    bool fRedibujoPendiente() const { return pendiente_; }
    // How many times the model was drawn.
    int fDibujos() const { return dibujos_; }

    // What is drawn now (for the copy of values and for tests).
    const DibujoGrafico& fDibujo() const { return dibujo_; }
    // The plottable that draws slot `slot` (null when the slot is not drawn).
    QCPAbstractPlottable* fTrazoDeSlot(int slot) const;
    // The slot a plottable draws (0 for none).
    static int fSlotDe(const QCPAbstractPlottable* p);
    // The slot last chosen by a click (0 none).
    int fSlotElegido() const { return slotElegido_; }
    // The texts around the plot.
    TextoGrafico* fTitulo() const { return titulo_; }
    TextoGrafico* fPie() const { return pie_; }
    TextoGrafico* fTituloEje(int eje) const { return eje == 0 ? tituloX_ : eje == 1 ? tituloY_ : tituloY2_; }
    // The bottom axis that writes the X labels (the X axis itself draws the line and
    // the ticks).
    QCPAxis* fEjeRotulosX() const { return rotulosX_; }

    // The values as text: TAB-separated, a heading row of legend texts and a row
    // per step led by its label.
    QString fTextoValores() const;

    // Simulates the clicks (used by the events and by tests).
    void pClicEnSerie(int slot, int fila);

signals:
    void serieElegida(int slot);
    void puntoElegido(int slot, int fila);
    void botonDerecho(QPoint global);
    void teclaSuprimir();
    void dobleClic();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void pDisponer(const DibujoGrafico& d);
    // Entries side by side above or below the plot: as many to a row as the chart's
    // width holds whole (at most eight); the others wrap to the next rows.
    void pAjustarFilasLeyenda();
    void pRotulos(const DibujoGrafico& d);
    void pEjeX(const DibujoGrafico& d);

    DibujoGrafico dibujo_;
    TextoGrafico* titulo_ = nullptr;
    TextoGrafico* pie_ = nullptr;
    TextoGrafico* tituloX_ = nullptr;
    TextoGrafico* tituloY_ = nullptr;
    TextoGrafico* tituloY2_ = nullptr;
    QCPAxis* rotulosX_ = nullptr;
    QCPAxisRect* rect_ = nullptr;
    // The plot with its axis titles; the row of it with the texts and legend beside.
    QCPLayoutGrid* centro_ = nullptr;
    QCPLayoutGrid* medio_ = nullptr;
    QCPLayoutGrid* cajaLeyenda_ = nullptr;
    // Room above and below the legend in its box, beside the plot.
    QCPLayoutElement* huecoArriba_ = nullptr;
    QCPLayoutElement* huecoAbajo_ = nullptr;
    bool pendiente_ = false;
    int dibujos_ = 0;
    int slotElegido_ = 0;
};

}  // namespace velk
