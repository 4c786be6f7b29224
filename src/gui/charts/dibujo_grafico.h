#pragma once
// What a chart draws, independent of the widget that draws it: the slots to draw
// with their values, styles and legend texts, the row labels, titles, axes and
// legend place. The program turns the core's chart model `MSChart1` into it
// (`fDibujoDesdeModelo`); the chart widget draws it (gui/charts/grafico_qt.h).

#include <QColor>
#include <QFont>
#include <optional>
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
    // A text with a place of its own across the chart: its left and right edges, in
    // pixels from the chart's left edge (the title laid out for the result charts).
    bool conFranja = false;
    int franjaIzquierda = 0, franjaDerecha = 0;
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
    // At its own place, the title's left and right edges from the chart's left edge,
    // in pixels, when its rectangle has a width.
    bool franjaTitulo = false;
    int franjaTituloIzquierda = 0, franjaTituloDerecha = 0;
    int ubicacionPie = 7;
    int orientacionPie = 0, alineacionPie = 2, verticalPie = 2;
    bool leyendaVisible = true;
    bool marcoLeyenda = true;  // a frame line around the legend
    // 0 top, 1 top left, 2 top right, 3 left, 4 right, 5 bottom, 6 bottom left, 7 bottom
    // right, 8 its own place at the right (as tall as the plot's row)
    int ubicacionLeyenda = 4;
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

}  // namespace velk
