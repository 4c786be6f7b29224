#pragma once
// The charts and printing module. The chart widgets (QCustomPlot) and printing (Qt
// PrintSupport) live in a module of their own, "libvelk_graficos.so" beside the
// program, loaded the first time a chart is built, the demand-curves dialog opens
// or something is printed: start-up neither maps nor relocates those libraries.
// The program reaches the module only through the interfaces and the table of
// functions below; the module needs nothing of the program but what is passed to
// it here (the core's chart model as a drawing description, the painting of a page).

#include <QPixmap>
#include <QString>
#include <QVector>
#include <functional>
#include <string>

class QCustomPlot;
class QPainter;
class QPen;
class QPoint;
class QWidget;

namespace velk {

struct DibujoGrafico;
class GraficoQt;

// What the user does on a chart.
struct EventosGrafico {
    std::function<void(int slot)> serieElegida;          // a series clicked
    std::function<void(int slot, int fila)> puntoElegido;  // a point of the chosen series clicked
    std::function<void(QPoint global)> botonDerecho;
    std::function<void()> teclaSuprimir;
    std::function<void()> dobleClic;
};

// A chart as the program sees it (the chart panel, the spreadsheet window).
class Grafico {
public:
    virtual ~Grafico() = default;
    virtual QWidget* fWidget() = 0;
    // The module's widget (null for the stand-in); only tests look into it.
    virtual GraficoQt* fGraficoQt() = 0;
    // Draws `d` now.
    virtual void pDibujar(const DibujoGrafico& d) = 0;
    // Draws the core's model now.
    virtual void pDibujarModelo() = 0;
    // Asks for one redraw of the model once the event loop runs (many calls, one redraw).
    virtual void pProgramarRedibujo() = 0;
    virtual bool fRedibujoPendiente() const = 0;
    // How many times the model was drawn.
    virtual int fDibujos() const = 0;
    // What is drawn now.
    virtual const DibujoGrafico& fDibujo() const = 0;
    // The values as text: TAB-separated, a heading row of legend texts and a row per
    // step led by its label.
    virtual QString fTextoValores() const = 0;
    // The chart drawn at `ancho` by `alto` pixels.
    virtual QPixmap fImagen(int ancho, int alto) = 0;
    virtual void pEventos(EventosGrafico e) = 0;
};

// The plot of the demand-curves dialog: curves of (x, y) points.
class GraficoCurvas {
public:
    virtual ~GraficoCurvas() = default;
    virtual QWidget* fWidget() = 0;
    // The module's widget; only tests look into it.
    virtual QCustomPlot* fPlot() = 0;
    virtual int fCurvas() const = 0;
    virtual void pVaciar() = 0;
    virtual void pAgregarCurva() = 0;
    // Curve i (0-based), which exists.
    virtual void pNombre(int i, const QString& nombre) = 0;
    virtual void pPluma(int i, const QPen& pluma) = 0;
    virtual void pPuntos(int i, const QVector<double>& xs, const QVector<double>& ys) = 0;
    virtual void pLeyenda(bool visible) = 0;
    // Both axes to the points drawn.
    virtual void pAjustarEjes() = 0;
    virtual void pRedibujar() = 0;
    virtual QPixmap fImagen() = 0;
    // Per curve its name, then a line "x TAB y" per point; CR after each line.
    virtual QString fTextoValores() const = 0;
};

// Paints onto a painter whose printable area is `ancho` by `alto` device pixels.
using PintarImpresion = std::function<void(QPainter&, double ancho, double alto)>;

// The module's functions. The module answers for the build it belongs to: the
// version tells a module of another build.
struct ModuloGraficos {
    int version;
    // Sets where the charts take the core's chart model from (once, on loading).
    void (*pFijarModelo)(DibujoGrafico (*modelo)());
    // A chart or a curves plot, a child of `padre` (owned by it), or with no parent.
    Grafico* (*fCrearGrafico)(QWidget* padre);
    GraficoCurvas* (*fCrearCurvas)(QWidget* padre);
    // Printing: whether the system has a printer, the print chooser on the program's
    // printer (true when accepted), and the painting onto that printer or into a PDF
    // file (with a margin of 12 mm); false when the page could not be painted.
    bool (*fHayImpresora)();
    bool (*fElegirImpresora)(QWidget* padre);
    bool (*fImprimir)(const PintarImpresion& pintar);
    bool (*fImprimirPdf)(const std::string& ruta, const PintarImpresion& pintar);
};

inline constexpr int kVersionModuloGraficos = 1;

// The module's one exported symbol.
inline constexpr const char* kEntradaModuloGraficos = "velk_modulo_graficos";
using EntradaModuloGraficos = const ModuloGraficos* (*)();

// The module, loaded on the first call (from the program's folder); null when it
// cannot be loaded, and then `fErrorModuloGraficos` says why. It is tried once.
const ModuloGraficos* fModuloGraficos();
std::string fErrorModuloGraficos();
// The same, but a failure is shown to the user (title 1350, `antes` as its first
// line when given) before the null answer: the caller then gives up its operation.
const ModuloGraficos* fModuloGraficosAvisando(const std::string& antes = {});

// Where the module is looked for: `libvelk_graficos.so` in the folder of the running
// program.
std::string fRutaModuloGraficos();
// For tests: a module already linked in (no loading), or none to load it again from
// `ruta` (empty: the program's folder).
void pUsarModuloGraficos(const ModuloGraficos* modulo);
void pCargarModuloGraficosDe(const std::string& ruta);

// A chart for `padre`: the module's, or, when the module cannot be loaded, a blank
// stand-in after the message (the rest of the window goes on working).
Grafico* fCrearGrafico(QWidget* padre);

}  // namespace velk
