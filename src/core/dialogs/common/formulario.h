#pragma once
// The plain forms of the element property dialogs: one struct per dialog class that
// stands for its controls (text boxes, lists, option groups, check boxes, grids as
// text matrices, visible and enabled flags). The transfer procedures move a record
// into a form and back; the dialog window shows a form and reads it back (the Qt
// side binds each member to its control). The paste command and the placement of
// a node without its dialog use a form that no window shows.
//
// A box or a cell keeps its value behind the shorter text it shows: a box the value it
// was loaded with while its text is the text it was loaded with; a grid cell the value
// last given to it with its text (loaded, typed, multiplied, summed) until a text alone
// is set (12.3456 loaded and shown "12.3" stores 12.3456 again).

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velk {

// A text box.
struct CajaTexto {
    std::string texto;
    bool visible = true;
    bool habilitada = true;

    // Loads a number in the plain form.
    void pCargar(double valor);
    // Loads a number with the given text (a fixed number of decimals).
    void pCargar(double valor, std::string textoMostrado);
    // Loads a text that is no number (a name); no value is kept.
    void pCargarTexto(std::string t);
    // The value: the loaded one while the box shows the text it was loaded with and
    // no number was typed or pasted into it since (or every edit was undone), else
    // the text read by the typed-number rule (core/base/numero_tecleado.h): a number
    // typed is stored as typed, also when it equals the text shown ("0.13" typed over
    // a loaded 0.125 shown "0.13" is 0.13). A text the rule refuses is never read by
    // its leading number: it gives the loaded value (0 when none).
    double fValor() const;
    // The value as a 16-bit whole field (`fEnteroDeCampo`): a number the field
    // cannot hold gives the value the box was loaded with (0 when none), as the
    // box's check gives it back.
    std::int16_t fEntero() const;

    std::optional<double> valorCargado;
    std::string textoCargado;
    // A number was typed or pasted into the box since it was loaded (edits undone
    // back to the loaded text clear it).
    bool tecleada = false;
};

// A check box.
struct Marca {
    bool marcada = false;
    bool visible = true;
    bool habilitada = true;
};

// A list or combo box: its items, the selected item (-1 none), and for a combo with
// an editable part its text.
struct ListaOpciones {
    std::vector<std::string> items;
    int indice = -1;
    std::string texto;
    bool visible = true;
    bool habilitada = true;

    // Selects the stored index `i` when the list holds it. A stored index the list
    // lacks selects nothing and is kept, so that "Aceptar" writes it back unless the
    // user chooses an item.
    void pCargar(std::int16_t i);
    // The user's (or a handler's) choice; -1 clears the selection.
    void pElegir(int i);
    // The index to store: the selection, or the kept stored index.
    std::int16_t fValor() const;

    std::optional<std::int16_t> guardado;
};

// A group of option buttons, one of which (or none, -1) is chosen.
struct GrupoOpciones {
    int elegida = -1;
    bool visible = true;
    bool habilitada = true;
};

// An option group with option i chosen.
inline GrupoOpciones fOpcionElegida(int i) {
    GrupoOpciones g;
    g.elegida = i;
    return g;
}

// The cells of a grid and its current cell, as the cell editor sees them (the Qt
// grid of the dialogs implements it too).
class CeldasGrilla {
public:
    virtual ~CeldasGrilla() = default;
    virtual int fFilas() const = 0;
    virtual int fCols() const = 0;
    virtual int fFilasFijas() const = 0;
    virtual int fFila() const = 0;
    virtual int fCol() const = 0;
    virtual std::string fTexto(int fila, int col) const = 0;
    virtual void pFijarTexto(int fila, int col, const std::string& texto) = 0;
    // Makes another row current (the column stays).
    virtual void pFijarFila(int fila) = 0;
    // Makes cell (fila, col) current.
    virtual void pFijarCelda(int fila, int col) = 0;
    // The heading columns at the left.
    virtual int fColsFijas() const { return 0; }
    // Whether the grid hides row `fila` (a kind with fewer rows than the grid has).
    virtual bool fFilaOculta(int) const { return false; }
    // Whether the grid hides column `col`.
    virtual bool fColOculta(int) const { return false; }
    // The rows a page key moves over (the rows the grid shows at once).
    virtual int fFilasPagina() const { return fFilas(); }
    virtual void pAlinearDerecha(int, int) {}
    // A cell's alignment (as the grid codes it) and its restoring.
    virtual int fAlineacion(int, int) const { return 0; }
    virtual void pFijarAlineacion(int, int, int) {}
    // The value the cell keeps behind its text, if any.
    virtual std::optional<double> fValorGuardado(int, int) const { return std::nullopt; }
    // Shows `texto` in the cell and keeps `valor` behind it (a grid that keeps no
    // values only shows the text).
    virtual void pFijarValor(int fila, int col, double valor, const std::string& texto) { pFijarTexto(fila, col, texto); }
    // The cell's number: the value it keeps, else the leading number of its text.
    virtual double fValor(int fila, int col) const;
};

// The number a cell typed or pasted into holds: the value it keeps (the editor keeps
// what Enter finished), else its text read by the typed-number rule; none when the
// rule refuses the text.
std::optional<double> fValorTecleado(const CeldasGrilla& g, int fila, int col);

// The sum of the cells of row `fila`, columns `colIni` to `colFin`, as the case file
// keeps them: each cell's number (`fValorTecleado`, 0 for a text the rule refuses)
// rounded to `decimales` decimals as the writers round, then summed. Twelve months of
// 0.0006, written 0.001, sum to 0.012; twelve of 0.0004, written 0.000, to 0.
double fSumaComoArchivo(const CeldasGrilla& g, int fila, int colIni, int colFin, int decimales);

// A grid as a text matrix (row and column from 0; the heading rows are cells too),
// with the value each cell keeps behind its text.
class TablaTexto : public CeldasGrilla {
public:
    TablaTexto() = default;
    TablaTexto(int filas, int cols, int filasFijas = 1) { pDimensionar(filas, cols, filasFijas); }
    // New size; every cell empty, current cell at the first data row and column 0.
    void pDimensionar(int filas, int cols, int filasFijas = 1);

    int fFilas() const override { return filas_; }
    int fCols() const override { return cols_; }
    int fFilasFijas() const override { return filasFijas_; }
    int fFila() const override { return fila_; }
    int fCol() const override { return col_; }
    std::string fTexto(int fila, int col) const override;
    // A text set alone drops the value the cell kept.
    void pFijarTexto(int fila, int col, const std::string& texto) override;
    void pFijarFila(int fila) override;
    void pFijarCol(int col);
    void pFijarCelda(int fila, int col) override {
        pFijarFila(fila);
        pFijarCol(col);
    }
    int fColsFijas() const override { return colsFijas; }

    // The heading columns at the left (for the keys that move the current cell).
    int colsFijas = 0;

    // Loads a number formatted with the decimals of `fDecimalesSegunAncho`(width,
    // reduction) and keeps it as the cell's value.
    void pCargar(int fila, int col, double valor, std::int16_t ancho = 0, std::int16_t reduccion = 0);
    // Loads a number shown with the given text and keeps it as the cell's value.
    void pCargar(int fila, int col, double valor, std::string textoMostrado);
    void pFijarValor(int fila, int col, double valor, const std::string& texto) override {
        pCargar(fila, col, valor, texto);
    }
    std::optional<double> fValorGuardado(int fila, int col) const override;

    bool visible = true;
    bool habilitada = true;

private:
    struct Celda {
        std::string texto;
        std::optional<double> valor;
    };
    const Celda& fCelda(int fila, int col) const;
    Celda& fCelda(int fila, int col);

    int filas_ = 0, cols_ = 0, filasFijas_ = 1;
    int fila_ = 0, col_ = 0;
    std::vector<Celda> celdas_;
};

// A text box hidden and disabled.
inline CajaTexto fCajaOculta() {
    CajaTexto c;
    c.visible = c.habilitada = false;
    return c;
}

// What the controls that follow a choice (an aquifer's action list, a return's
// coefficient, an aquifer kind's own boxes and table rows) held for each entry of that
// choice, so that an entry chosen again after another was only looked at shows, and
// stores, what it held. Kept by choice name and entry; the frame forgets it whenever
// the dialog shows an element, or a new one. A control that is no follower (a box every
// entry shows for the same record field) keeps what it shows through the choice.
class MemoriaElecciones {
public:
    void pOlvidar() { recuerdos_.clear(); }
    // Choice `nombre` leaves entry `entrada` (below 0: none, nothing kept): what its
    // followers hold.
    void pGuardar(const std::string& nombre, int entrada, const std::vector<const ListaOpciones*>& listas,
                  const std::vector<const CajaTexto*>& cajas = {},
                  const std::vector<const GrupoOpciones*>& opciones = {},
                  const std::vector<const TablaTexto*>& tablas = {});
    // Entry `entrada` of choice `nombre` chosen and its followers laid out: they show
    // what they held for it when it was shown before (a list's entry it still holds; a
    // box's text and value, its enabling the layout's; a table's value cells, below its
    // heading rows and right of its title column, its titles the layout's). False when
    // it was not.
    bool fDevolver(const std::string& nombre, int entrada, const std::vector<ListaOpciones*>& listas,
                   const std::vector<CajaTexto*>& cajas = {}, const std::vector<GrupoOpciones*>& opciones = {},
                   const std::vector<TablaTexto*>& tablas = {}) const;

private:
    struct Recuerdo {
        std::vector<std::pair<int, std::optional<std::int16_t>>> indices;
        std::vector<CajaTexto> cajas;
        std::vector<int> opciones;
        std::vector<TablaTexto> tablas;
    };
    std::map<std::pair<std::string, int>, Recuerdo> recuerdos_;
};

// The controls every element dialog has: the name combo `CBnombre` (its list, its
// selection and its text), the new element's name `TBnombre`, the "Visible" box
// `ChBnombre` and the number label `lNum`.
struct FormElemento {
    ListaOpciones CBnombre;
    CajaTexto TBnombre = fCajaOculta();
    // Names are shown unless the user hides them.
    Marca ChBnombre{.marcada = true};
    std::string lNum;
    MemoriaElecciones memoria;
};

}  // namespace velk
