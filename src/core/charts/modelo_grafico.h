#pragma once
// The result chart as data: what the chart control of the main window's chart panel
// shows, in the control's own codes and chart units (twips). The routines of the
// result charts write into it; the chart layer of the windows draws it and maps chart
// units to pixels; the value table, the spreadsheet window and the chart EPS export
// read it. It holds no widget.
//
// What the windows call: they read `MSChart1` (data grid through `fDato`, `filas()`,
// `columnas()`, labels, the style of each slot in `series`), subscribe with
// `fSuscribirGrafico` and redraw on each notice, and tell the model of their own
// changes with `pAvisarCambioGrafico`. X labels come from `fEtiquetaPaso`
// (core/charts/datos_grafico.h), by time step, for the screen and the EPS alike;
// the row labels of the grid are written from it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/arreglo.h"

namespace velk {

struct ColorGrafico {
    std::int16_t r = 0, g = 0, b = 0;
    bool operator==(const ColorGrafico&) const = default;
};

// red + 256 × green + 65536 × blue and back.
std::int32_t fValorColor(const ColorGrafico& c);
ColorGrafico fColorDeValor(std::int32_t valor);

// A rectangle in chart units, y growing upwards (left, top = max y, right, bottom =
// min y).
struct RectGrafico {
    std::int32_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    bool operator==(const RectGrafico&) const = default;
};

// A pen in the control's codes: style 0 none, 1 solid, 2 dashed, 3 dotted, 4 dash-dot,
// 5 dash-dot-dot, 6 ditted; width in twips (0 the thinnest line).
struct PlumaGrafico {
    std::int16_t estilo = 1;
    std::int32_t ancho = 0;
    ColorGrafico color;
    bool operator==(const PlumaGrafico&) const = default;
};

struct EscalaValoresGrafico {
    bool automatica = true;
    double minimo = 0;
    double maximo = 100;
    std::int16_t divisionMayor = 0;
    std::int16_t divisionMenor = 0;
};

// The major divisions a value scale set by hand is drawn with, on the screen and in
// the chart EPS alike: its own count, or, where it has none (0), the count from 2 to
// 10 nearest five that parts minimum..maximum into steps of 1, 2 or 5 times a power
// of ten (five when none does). A scale without a range keeps its count.
std::int16_t fDivisionesMayoresDibujadas(const EscalaValoresGrafico& e);

struct EscalaCategoriasGrafico {
    std::int16_t divisionesPorMarca = 1;
    std::int16_t divisionesPorRotulo = 1;
};

// Label item 1 of an axis.
struct RotuloEjeGrafico {
    bool automatico = true;
    std::int16_t orientacion = 0;           // 0 horizontal, 1 vertical, 2 upwards, 3 downwards
    std::int16_t alineacionHorizontal = 2;  // 0 left, 1 right, 2 centre
    ColorGrafico colorFuente;
    double tamanoFuente = 8;
    std::string fuente = "Arial";
};

struct TituloEjeGrafico {
    std::string texto;
    std::int16_t orientacion = 0;  // text layout: 2 reads upwards
    ColorGrafico colorFuente;
    double tamanoFuente = 10;
    bool visible = true;
    std::string fuente = "Arial";
    std::int16_t alineacionHorizontal = 2;  // 0 left, 1 right, 2 centre
    std::int16_t alineacionVertical = 2;    // 0 top, 1 bottom, 2 centre
};

struct EjeGrafico {
    ColorGrafico plumaMayor;  // grid lines of the major divisions
    ColorGrafico plumaMenor;  // grid lines of the minor divisions
    std::int16_t estiloPlumaMayor = 1;  // 0: no major grid lines
    std::int16_t estiloPlumaMenor = 0;  // 0: no minor grid lines
    ColorGrafico plumaEje;
    std::int32_t anchoPlumaEje = 0;
    EscalaValoresGrafico escalaValores;
    EscalaCategoriasGrafico escalaCategorias;
    bool escalaOculta = false;
    RotuloEjeGrafico rotulo;
    TituloEjeGrafico titulo;
    // Widths of the grid pens (twips); the category scale chosen by the control;
    // ticks: style 0 none, 3 shown, their length in chart units.
    std::int32_t anchoPlumaMayor = 0;
    std::int32_t anchoPlumaMenor = 0;
    bool categoriasAutomatica = true;
    std::int16_t estiloMarca = 3;
    std::int32_t largoMarca = 100;
};

// Location types of the title, footnote and legend: 0 top left, 1 top, 2 top right,
// 3 left, 4 right, 5 bottom left, 6 bottom, 7 bottom right, 8 custom (`rectangulo`).
inline constexpr std::int16_t kUbicacionPersonalizada = 8;

struct LeyendaGrafico {
    bool visible = false;
    double tamanoFuente = 8;
    std::int16_t estiloMarco = 0;  // backdrop frame: 0 none, 1 single line
    std::int16_t ubicacion = 4;
    RectGrafico rectangulo;
    std::string fuente = "Arial";
    // The entries' text layout: each entry starts at the left and the top of its
    // share of the legend until the texts page says otherwise.
    std::int16_t orientacion = 0;
    std::int16_t alineacionHorizontal = 0;  // 0 left, 1 right, 2 centre
    std::int16_t alineacionVertical = 0;    // 0 top, 1 bottom, 2 centre
};

struct TituloGrafico {
    std::string texto;
    std::string fuente = "Arial";
    double tamanoFuente = 12;
    std::int16_t ubicacion = 1;
    RectGrafico rectangulo;
    std::int16_t orientacion = 0;
    std::int16_t alineacionHorizontal = 2;
    std::int16_t alineacionVertical = 2;
    bool ajusteLinea = false;  // word wrap
};

struct PieGrafico {
    std::string texto;
    std::int16_t ubicacion = 0;  // location type (7: bottom right)
    bool visible = true;
    std::string fuente = "Arial";
    double tamanoFuente = 8;
    std::int16_t orientacion = 0;
    std::int16_t alineacionHorizontal = 2;
    std::int16_t alineacionVertical = 2;
};

// The marker of every point of a series (its default data point): style −1 none,
// 0 dash, 1 plus, 2 cross, 3 star, 4 circle, 5 square, 6 diamond, 7 up triangle,
// 8 down triangle, 9 filled circle, 10 filled square, 11 filled diamond, 12 filled up
// triangle, 13 filled down triangle; size in twips (the line buttons write 7 and 40
// in the control's own unit, which stays as written).
struct MarcadorGrafico {
    bool visible = false;
    std::int16_t estilo = -1;
    std::int32_t tamano = 0;
    ColorGrafico relleno;
    PlumaGrafico pluma;
    bool operator==(const MarcadorGrafico&) const = default;
};

// One series of the chart (one column of the data grid, one slot).
struct SerieGrafico {
    std::string leyenda;          // legend text; empty: no legend entry
    bool excluida = true;         // not drawn, no legend entry, no room taken
    bool oculta = false;          // not drawn, room and legend kept
    bool ejeSecundario = false;   // against the secondary value axis (axis 2)
    bool mostrarLinea = true;     // draw the line of a line chart
    PlumaGrafico pluma;           // the line (the outline of a bar)
    ColorGrafico relleno;         // the bar colour
    std::int16_t estiloRelleno = 1;  // brush of the bars: 1 solid, 0 none (outline only)
    bool mostrarMarcadores = false;  // the series marker shown (lines)
    bool marcadorAutomatico = true;
    MarcadorGrafico marcador;
    // Label location of every data point: 0 no labels, 6 outside the points.
    std::int16_t ubicacionRotulos = 0;
};

// Chart types in the control's codes.
inline constexpr std::int16_t kTipoBarras2D = 1;
inline constexpr std::int16_t kTipoLineas2D = 3;

class ModeloGrafico {
public:
    // Chart type (1 2-D bars, 3 2-D lines).
    std::int16_t tipo = 1;
    bool apilado = false;
    LeyendaGrafico leyenda;
    // Axis 0 the categories (X), 1 the values (Y), 2 the secondary values.
    ArregloFijo<EjeGrafico, 2> ejes;
    TituloGrafico titulo;
    PieGrafico pie;
    // Where the plot lies (chart units from the lower left corner).
    RectGrafico rectanguloTrazado;
    // Size of the chart control in twips (set by the panel's layout).
    std::int32_t ancho = 13095;
    std::int32_t alto = 3375;
    ColorGrafico fondo{255, 255, 255};

    // Series by slot 1..columnas() (position 0 unused). Grows with the column count.
    std::vector<SerieGrafico> series = std::vector<SerieGrafico>(1);

    // --- Data grid: rows 1..filas(), columns 1..columnas().
    std::int32_t filas() const { return filas_; }
    std::int32_t columnas() const { return columnas_; }
    // Row and column counts; values and labels at positions that remain are kept,
    // new cells hold no value. Negative counts are taken as 0.
    void pFilas(std::int32_t n);
    void pColumnas(std::int32_t n);
    // The value at (row, column), or nothing; outside the grid nothing.
    std::optional<double> fDato(std::int32_t fila, std::int32_t columna) const;
    // Writes a value (or clears it with nothing); outside the grid nothing happens.
    void pDato(std::int32_t fila, std::int32_t columna, std::optional<double> valor);
    // Fills every row of a column with nothing.
    void pVaciarColumna(std::int32_t columna);
    const std::string& fRotuloFila(std::int32_t fila) const;
    void pRotuloFila(std::int32_t fila, std::string texto);
    const std::string& fRotuloColumna(std::int32_t columna) const;
    void pRotuloColumna(std::int32_t columna, std::string texto);
    // The series of a slot; a slot outside the grid answers a spare record.
    SerieGrafico& serie(std::int32_t columna);
    const SerieGrafico& serie(std::int32_t columna) const;

private:
    std::int32_t filas_ = 0;
    std::int32_t columnas_ = 0;
    // [column][row], both from 1 (position 0 unused).
    std::vector<std::vector<std::optional<double>>> datos_ = std::vector<std::vector<std::optional<double>>>(1);
    std::vector<std::string> rotulosFila_ = std::vector<std::string>(1);
    std::vector<std::string> rotulosColumna_ = std::vector<std::string>(1);
    SerieGrafico sobrante_;
};

// The chart control of the main window's chart panel.
extern ModeloGrafico MSChart1;

// --- Change notices. The chart routines tell every listener once per change; the
// windows redraw on them (one queued repaint per burst is enough).
enum CambioGrafico : std::uint32_t {
    kCambioDatos = 1,     // data grid, row or column labels
    kCambioEstilo = 2,    // type, stacking, series styles, axes, legend, titles
    kCambioDiseno = 4,    // rectangles and size
    kCambioTabla = 8,     // the value table under the chart (`gTablaValores`)
    kCambioPanel = 16,    // the panel state (`gPanelGrafico`): buttons, captions, check marks
    kCambioTodo = 31,
};
using OyenteGrafico = std::function<void(std::uint32_t cambios)>;
// Adds a listener; the answer identifies it for `pDesuscribirGrafico`.
int fSuscribirGrafico(OyenteGrafico oyente);
void pDesuscribirGrafico(int id);
// Tells every listener. Listeners outlive the chart reset (they are not part of
// the model).
void pAvisarCambioGrafico(std::uint32_t cambios = kCambioTodo);

}  // namespace velk
