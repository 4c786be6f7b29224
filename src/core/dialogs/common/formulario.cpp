/*
 * Keeps numbers behind the texts that boxes, lists and grid cells show, so that a value loaded and
 * left alone is stored again at its full precision. Loading sets text and value together; reading
 * prefers the value kept and parses the text when there is none or, in a box, when the text was
 * edited. Grid cells lie in one flat vector, reached through a lookup that checks the range. The
 * memory of choices copies the followers of a choice entry and later puts them back by position,
 * so saving and restoring must pass the controls in the same order.
 */
#include "core/dialogs/common/formulario.h"

#include "core/base/formato.h"
#include "core/base/numero_tecleado.h"
#include "core/dialogs/common/reglas.h"

namespace velk {

void CajaTexto::pCargar(double valor) { pCargar(valor, fFormaGeneral(valor)); }

void CajaTexto::pCargar(double valor, std::string textoMostrado) {
    texto = std::move(textoMostrado);
    textoCargado = texto;
    valorCargado = valor;
    tecleada = false;
}

// With no loaded value left, fValor always parses the text, and answers 0 where the typed-number
// rule refuses it.
void CajaTexto::pCargarTexto(std::string t) {
    texto = std::move(t);
    textoCargado.clear();
    valorCargado.reset();
    tecleada = false;
}

double CajaTexto::fValor() const {
    if (valorCargado && texto == textoCargado && !tecleada) return *valorCargado;
    // A box is left through its field's check, which refuses what the typed-number
    // rule refuses; a text it refuses is never read by its leading number: the box
    // holds the value it was loaded with, as its check gives it back.
    if (const auto v = fNumeroTecleado(texto)) return *v;
    return valorCargado.value_or(0.0);
}

// The conversion is tried on the current value, then on the loaded one; when neither fits the
// field the result is 0.
std::int16_t CajaTexto::fEntero() const {
    if (const auto n = fEnteroDeCampo(fValor())) return *n;
    // A number the field cannot hold never reaches the record: the box's check
    // refuses it when the box is left, and the box keeps the value it was loaded with.
    return valorCargado ? fEnteroDeCampo(*valorCargado).value_or(0) : 0;
}

// With 3 items, a stored 5 leaves indice at -1 and guardado at 5, and fValor answers 5. A stored
// -1 is kept the same way and comes back as -1.
void ListaOpciones::pCargar(std::int16_t i) {
    if (i >= 0 && i < static_cast<int>(items.size())) {
        indice = i;
        guardado.reset();
    } else {
        indice = -1;
        guardado = i;
    }
}

// Dropping guardado makes the choice replace the stored index: after pElegir(-1), fValor answers
// 0, not the index loaded before.
void ListaOpciones::pElegir(int i) {
    indice = (i >= 0 && i < static_cast<int>(items.size())) ? i : -1;
    guardado.reset();
}

std::int16_t ListaOpciones::fValor() const {
    if (indice >= 0) return static_cast<std::int16_t>(indice);
    return guardado.value_or(0);
}

double CeldasGrilla::fValor(int fila, int col) const {
    // Without a kept value this reads the leading number of the text, whereas fValorTecleado
    // answers none for a text the typed-number rule refuses.
    if (const auto v = fValorGuardado(fila, col)) return *v;
    return fNumeroInicial(fTexto(fila, col));
}

std::optional<double> fValorTecleado(const CeldasGrilla& g, int fila, int col) {
    if (const auto v = g.fValorGuardado(fila, col)) return v;
    return fNumeroTecleado(g.fTexto(fila, col));
}

double fSumaComoArchivo(const CeldasGrilla& g, int fila, int colIni, int colFin, int decimales) {
    double suma = 0;
    for (int c = colIni; c <= colFin; ++c) suma += fRedondear(fValorTecleado(g, fila, c).value_or(0.0), decimales);
    // Values of that many decimals sum to one of as many, free of a binary remainder.
    return fRedondear(suma, decimales);
}

void TablaTexto::pDimensionar(int filas, int cols, int filasFijas) {
    filas_ = filas < 0 ? 0 : filas;
    cols_ = cols < 0 ? 0 : cols;
    filasFijas_ = filasFijas;
    celdas_.assign(static_cast<std::size_t>(filas_) * static_cast<std::size_t>(cols_), Celda{});
    // The first row below the headings becomes current, or row 0 when the headings fill the whole
    // grid.
    fila_ = filasFijas_ < filas_ ? filasFijas_ : 0;
    col_ = 0;
}

const TablaTexto::Celda& TablaTexto::fCelda(int fila, int col) const {
    // One shared empty cell answers every read outside the grid, so fTexto gives an empty text and
    // fValorGuardado no value there.
    static const Celda vacia;
    if (fila < 0 || col < 0 || fila >= filas_ || col >= cols_) return vacia;
    // Cells are stored row after row: with 5 columns, cell (2, 3) is element 2 * 5 + 3 = 13.
    return celdas_[static_cast<std::size_t>(fila) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col)];
}

// A caller that writes must check the range first, as pFijarTexto and pCargar do: outside the grid
// this refers to the shared empty cell, which must stay empty.
TablaTexto::Celda& TablaTexto::fCelda(int fila, int col) {
    return const_cast<Celda&>(static_cast<const TablaTexto*>(this)->fCelda(fila, col));
}

std::string TablaTexto::fTexto(int fila, int col) const { return fCelda(fila, col).texto; }

void TablaTexto::pFijarTexto(int fila, int col, const std::string& texto) {
    if (fila < 0 || col < 0 || fila >= filas_ || col >= cols_) return;
    Celda& c = fCelda(fila, col);
    c.texto = texto;
    c.valor.reset();
}

void TablaTexto::pFijarFila(int fila) {
    // A row outside the grid leaves the current one as it is; pFijarCelda sets row and column
    // separately, so one can move while the other stays.
    if (fila >= 0 && fila < filas_) fila_ = fila;
}

void TablaTexto::pFijarCol(int col) {
    if (col >= 0 && col < cols_) col_ = col;
}

void TablaTexto::pCargar(int fila, int col, double valor, std::int16_t ancho, std::int16_t reduccion) {
    pCargar(fila, col, valor, fTextoCeldaSegunAncho(valor, ancho, reduccion));
}

void TablaTexto::pCargar(int fila, int col, double valor, std::string textoMostrado) {
    if (fila < 0 || col < 0 || fila >= filas_ || col >= cols_) return;
    Celda& c = fCelda(fila, col);
    c.texto = std::move(textoMostrado);
    c.valor = valor;
}

std::optional<double> TablaTexto::fValorGuardado(int fila, int col) const { return fCelda(fila, col).valor; }

void MemoriaElecciones::pGuardar(const std::string& nombre, int entrada,
                                 const std::vector<const ListaOpciones*>& listas,
                                 const std::vector<const CajaTexto*>& cajas,
                                 const std::vector<const GrupoOpciones*>& opciones,
                                 const std::vector<const TablaTexto*>& tablas) {
    if (entrada < 0) return;
    // An entry saved before is reused, which is why its vectors are emptied before they are filled
    // again.
    Recuerdo& r = recuerdos_[{nombre, entrada}];
    r.indices.clear();
    r.cajas.clear();
    r.opciones.clear();
    r.tablas.clear();
    for (const TablaTexto* t : tablas) r.tablas.push_back(*t);
    for (const GrupoOpciones* o : opciones) r.opciones.push_back(o->elegida);
    for (const ListaOpciones* l : listas) r.indices.push_back({l->indice, l->guardado});
    for (const CajaTexto* c : cajas) r.cajas.push_back(*c);
}

bool MemoriaElecciones::fDevolver(const std::string& nombre, int entrada, const std::vector<ListaOpciones*>& listas,
                                  const std::vector<CajaTexto*>& cajas,
                                  const std::vector<GrupoOpciones*>& opciones,
                                  const std::vector<TablaTexto*>& tablas) const {
    const auto it = recuerdos_.find({nombre, entrada});
    // Nothing was saved for this entry: the controls stay untouched.
    if (it == recuerdos_.end()) return false;
    const Recuerdo& r = it->second;
    // A list's entry, or the stored one it lacks, as it was.
    for (std::size_t i = 0; i < listas.size() && i < r.indices.size(); ++i)
        if (r.indices[i].first < static_cast<int>(listas[i]->items.size())) {
            // An index past the end of the present list is skipped together with its guardado. A
            // saved -1 always passes the test, so a stored index the list lacked returns too.
            listas[i]->indice = r.indices[i].first;
            listas[i]->guardado = r.indices[i].second;
        }
    for (std::size_t i = 0; i < opciones.size() && i < r.opciones.size(); ++i) opciones[i]->elegida = r.opciones[i];
    for (std::size_t i = 0; i < cajas.size() && i < r.cajas.size(); ++i) {
        // The copy below replaces the whole box, so the two flags the layout has just set are held
        // aside and put back.
        const bool visible = cajas[i]->visible, habilitada = cajas[i]->habilitada;
        *cajas[i] = r.cajas[i];
        cajas[i]->visible = visible;
        cajas[i]->habilitada = habilitada;
    }
    for (std::size_t i = 0; i < tablas.size() && i < r.tablas.size(); ++i) {
        const TablaTexto& g = r.tablas[i];
        TablaTexto& t = *tablas[i];
        // The loops stop at the smaller of the two sizes, since the table may have been resized
        // between saving and restoring.
        for (int f = t.fFilasFijas(); f < g.fFilas() && f < t.fFilas(); ++f)
            for (int c = 1; c < g.fCols() && c < t.fCols(); ++c) {
                // A cell saved without a value is set by text alone, which also clears any value
                // the target cell kept from another entry.
                if (const auto v = g.fValorGuardado(f, c)) t.pCargar(f, c, *v, g.fTexto(f, c));
                else t.pFijarTexto(f, c, g.fTexto(f, c));
            }
    }
    return true;
}

}  // namespace velk
