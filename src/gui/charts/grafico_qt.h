#pragma once
// The chart layer of the main window's chart panel: a QCustomPlot that draws the
// chart model `MSChart1` of the core (gui never keeps chart data of its own). The
// model is first turned into a drawing description (`DibujoGrafico`): the slots to
// draw with their values, styles and legend texts, the row labels, titles, axes and
// legend place. Bars are `QCPBars` in a `QCPBarsGroup` (stacked: each above the
// previous one); lines are `QCPGraph`s (stacked: running sums of the slots drawn).
//
// The chart reports what the user does on it: a series clicked, a point of the
// series already chosen clicked, the right button, the Delete key and a double
// click. A change of the model asks for one redraw, made once the event loop runs.

#include <QPoint>
#include <optional>
#include <qcustomplot.h>
#include <string>
#include <vector>

namespace velk {

class ModeloGrafico;

// One drawn slot.
struct SerieDibujo {
    int slot = 0;  // chart column 1..n
    std::string leyenda;
    bool enLeyenda = true;
    std::vector<std::optional<double>> valores;  // by row 1..filas (index 0 is row 1)
    QColor color = Qt::blue;
    bool sinRelleno = false;  // bars drawn as outlines
    int estiloPluma = 1;     // 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 fine dots; 0 none
    double grosorPluma = 1;  // pixels
    int marcador = -1;       // -1 none, 0 dash .. 8 down triangle, 9..13 filled forms
    bool marcadorVisible = false;
    double tamanoMarcador = 7;  // pixels
    QColor colorMarcador = Qt::blue;
    bool ejeSecundario = false;
    bool oculta = false;  // takes its room but is not drawn
    bool rotulos = false;  // values written beside the points
};

struct EjeDibujo {
    std::string titulo;
    bool escalaOculta = false;
    bool automatica = true;
    double minimo = 0, maximo = 1;
    QColor colorRejilla = QColor(120, 120, 120);
    // Pens in pixels (0: the thinnest line): the base line, the major grid (drawn
    // dotted) and the minor grid (shown with `subRejilla`).
    QColor colorEje = Qt::black;
    double anchoEje = 0;
    bool rejilla = true;
    double anchoRejilla = 0;
    bool subRejilla = false;
    QColor colorSubRejilla = QColor(160, 160, 160);
    double anchoSubRejilla = 0;
    // Tick marks inside the plot, in pixels (0: none); the minor ones are shorter.
    int largoMarca = 5;
    int largoSubMarca = 2;
    QColor colorTexto = Qt::black;
    QFont fuenteTitulo = QFont("Arial", 10);
    QFont fuenteRotulos = QFont("Arial", 8);
    double giroRotulos = 0;  // degrees, clockwise (−90 reads upwards)
    // The title's text layout: orientation (0 horizontal, 2 reads upwards, 3
    // downwards), its lines left (0), right (1) or centred (2), its place in its
    // band at the top (0), bottom (1) or middle (2).
    int orientacionTitulo = 0;
    int alineacionTitulo = 2;
    int verticalTitulo = 2;
    // A scale set by hand: the number of major divisions between minimum and maximum
    // (a label at each) and of minor divisions (a small mark where no major one
    // stands); 0: none.
    int divisionesMayores = 0;
    int divisionesMenores = 0;
};

// A text of the chart with its layout: orientation (0 horizontal, 2 reads upwards,
// 3 downwards), its lines left (0), right (1) or centred (2), the place of the text
// in its cell, word wrap at the chart's width.
struct FormaTexto {
    std::string texto;
    QFont fuente = QFont("Arial", 8);
    QColor color = Qt::black;
    int orientacion = 0;
    int alineacion = 2;
    Qt::Alignment lugar = Qt::AlignCenter;
    bool ajuste = false;
};

struct DibujoGrafico {
    int tipo = 3;  // the control's chart type: 1 bars, 3 lines
    bool apilado = false;
    int filas = 0;
    std::vector<std::string> etiquetasX;  // by row, index 0 is row 1
    int cadaRotulo = 1;  // rows between X labels
    int cadaMarca = 1;   // rows between X ticks (a small mark at a label between them)
    std::vector<SerieDibujo> series;
    std::string titulo;
    std::string pie;
    bool pieVisible = false;
    // Title and footnote: location (0 top left, 1 top, 2 top right, 3 left, 4 right,
    // 5 bottom left, 6 bottom, 7 bottom right, 8 its own place above the plot), text
    // layout as the axis titles'; the title wraps at the chart's width.
    int ubicacionTitulo = 1;
    int orientacionTituloGrafico = 0, alineacionTituloGrafico = 2, verticalTituloGrafico = 2;
    bool ajusteTitulo = false;
    int ubicacionPie = 7;
    int orientacionPie = 0, alineacionPie = 2, verticalPie = 2;
    bool leyendaVisible = true;
    bool marcoLeyenda = true;  // a frame line around the legend
    int ubicacionLeyenda = 4;  // 0 top, 1 top left, 2 top right, 3 left, 4 right, 5 bottom, 6 bottom left, 7 bottom right
    int anchoLeyenda = 0;      // pixels; 0 = by its contents
    // The legend's text layout: its entries read across (0), upwards (2) or downwards
    // (3); each entry at the left (0), right (1) or centre (2) of its share of the
    // legend and at its top (0), bottom (1) or middle (2).
    int orientacionLeyenda = 0;
    int alineacionLeyenda = 0;
    int verticalLeyenda = 0;
    int decimalesRotulos = 2;
    EjeDibujo ejeX, ejeY, ejeY2;
    QColor fondo = Qt::white;
    QFont fuenteTitulo = QFont("Times New Roman", 10, QFont::Bold);
    QFont fuentePie = QFont("Arial", 8);
    QFont fuenteLeyenda = QFont("Arial", 8);
};

// The drawing description of the chart model.
DibujoGrafico fDibujoDesdeModelo(const ModeloGrafico& modelo);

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

private:
    void pDisponer(const DibujoGrafico& d);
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
    bool pendiente_ = false;
    int dibujos_ = 0;
    int slotElegido_ = 0;
};

}  // namespace velk
