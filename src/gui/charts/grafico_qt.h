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

struct ModeloGrafico;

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
};

struct DibujoGrafico {
    int tipo = 3;  // the control's chart type: 1 bars, 3 lines
    bool apilado = false;
    int filas = 0;
    std::vector<std::string> etiquetasX;  // by row, index 0 is row 1
    int cadaRotulo = 1;  // rows between X labels
    std::vector<SerieDibujo> series;
    std::string titulo;
    std::string pie;
    bool pieVisible = false;
    bool leyendaVisible = true;
    int ubicacionLeyenda = 4;  // 0 top, 1 top left, 2 top right, 3 left, 4 right, 5 bottom, 6 bottom left, 7 bottom right
    int anchoLeyenda = 0;      // pixels; 0 = by its contents
    int decimalesRotulos = 2;
    EjeDibujo ejeX, ejeY, ejeY2;
    QColor fondo = Qt::white;
    QFont fuenteTitulo = QFont("Times New Roman", 10, QFont::Bold);
    QFont fuentePie = QFont("Arial", 8);
    QFont fuenteLeyenda = QFont("Arial", 8);
};

// The drawing description of the chart model.
DibujoGrafico fDibujoDesdeModelo(const ModeloGrafico& modelo);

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
    void pColocarLeyenda(const DibujoGrafico& d);
    void pRotulos(const DibujoGrafico& d);

    DibujoGrafico dibujo_;
    QCPTextElement* titulo_ = nullptr;
    QCPTextElement* pie_ = nullptr;
    QCPLayoutGrid* cajaLeyenda_ = nullptr;
    bool pendiente_ = false;
    int dibujos_ = 0;
    int slotElegido_ = 0;
};

}  // namespace velk
