/*
 * Runs the editor of alarm indicators, each a list of reservoirs and a table of volumes and
 * coefficients, either common to all periods or one per period. The grid holds only the table on
 * show; the other periods wait in `form.tablasEdicion`, and changing period checks the grid,
 * stores it there and loads the next one. `pCargar` prepares the lists, then `pActivar` leads to a
 * stored indicator or a new one. The case records change only in `fAceptar` and `fEliminar`. If
 * the case changes while the editor is open, `pAntesDeCambiar` and `fDespuesDeCambiar` must
 * enclose that change so the working copy can follow it.
 */
#include "core/dialogs/nodes/indica_alarma.h"

#include <algorithm>
#include <cmath>

#include "core/base/cadenas.h"
#include "core/base/formato.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/case/cambio_caso.h"
#include "core/case/periodos.h"
#include "core/case/tablas.h"
#include "core/dialogs/common/marco.h"
#include "core/dialogs/common/reglas.h"
#include "core/scheme/modos.h"
#include "core/scheme/registros_borrar.h"

namespace velk {

namespace {

// Points stand in rows 1 to `kFilas`; row 0 holds the headings.
constexpr int kFilas = static_cast<int>(kMaxPuntosIndicador);

void pError(const std::string& texto) { pMensaje(texto, Botones::Aceptar, Icono::Exclamacion, fTexto(1353)); }

// Held between 1 and the size of the period arrays, so loops over periods stay inside them
// whatever count the case holds.
long fPeriodos() { return std::clamp<long>(gPeriodosAnio, 1, kMaxPeriodosAnio); }

// Looks at the text and not the value, because a typed 0 is an entry and an empty cell is not.
bool fVacia(const TablaTexto& g, int fila, int col) { return fRecortar(g.fTexto(fila, col)).empty(); }

// The X letter, "=", 17 blanks, the Y letter and "= ".
std::string fRotuloCalculo(int direccion) {
    return std::string(direccion == 0 ? "V" : "I") + "=" + std::string(17, ' ') + (direccion == 0 ? "I" : "V") + "= ";
}

// The number now of reservoir `j` as the command just ended moved it (0 when it is
// gone): the command's own account, never a name or data found again.
std::int16_t fEmbalseTrasCambio(std::int16_t j) {
    // The destination is a pair of kind and number. An answer of another kind counts as gone, like
    // no answer.
    const auto destino = fDestinoTrasCambio({1, j});
    return destino && destino->first == 1 ? destino->second : std::int16_t{0};
}

}  // namespace

void EditorIndicaAlarma::pCargar() {
    TablaTexto& g = form.MSFlexGrid2;
    pRotularTabla();
    for (int i = 1; i <= kFilas; ++i) g.pFijarTexto(i, 0, std::to_string(i));
    // The list must have its entries before the first one can be chosen, and `periodo_` is set to
    // 1 below to agree with that choice.
    pListarPeriodos();
    form.CBmeses.pElegir(0);
    // The period selector has a use only with option 1, a table for each period.
    form.CBmeses.visible = form.CBmeses.habilitada = form.OBmeses.elegida == 1;
    form.lbElemDisp.numeros.clear();
    form.lbElemSelec.numeros.clear();
    periodo_ = 1;
    form.cbVariable.items = {"VI", "IV"};
    pElegirVariable(0);
}

void EditorIndicaAlarma::pActivar() {
    // `fAceptar` takes the name box as a rename only while this is 1, so a mark left from an
    // earlier session must not survive.
    gNombreEditado = 0;
    seCambioSolo_ = false;
    form.CBnombre.items.clear();
    for (long i = 1; i <= gNumIndicadores && i <= gIndicadoresAlarma.ultimo(); ++i)
        form.CBnombre.items.push_back(gIndicadoresAlarma[i].nombre);
    if (gModoDialogo == "Agregar") {
        pPrepararNuevo();
        return;
    }
    agregando_ = false;
    form.TBnombre.visible = form.TBnombre.habilitada = false;
    const int n = static_cast<int>(form.CBnombre.items.size());
    // The indicator asked for from outside goes first, then the one last chosen. An index outside
    // the list falls back to the first entry, or to -1 when the list is empty, which `pMostrar`
    // takes as nothing to show.
    int indice = gIndiceElemDialogo >= 0 ? gIndiceElemDialogo : form.CBnombre.indice;
    if (indice < 0 || indice >= n) indice = n > 0 ? 0 : -1;
    pMostrar(indice);
}

// Used where no record gives a selection: a new indicator, or a case without indicators.
void EditorIndicaAlarma::pListarTodosDisponibles() {
    form.lbElemDisp.numeros.clear();
    form.lbElemSelec.numeros.clear();
    for (std::int16_t j = 1; j <= gNumEmbalses; ++j) form.lbElemDisp.numeros.push_back(j);
}

void EditorIndicaAlarma::pMostrar(int indice) {
    form.CBnombre.pElegir(indice);
    if (form.CBnombre.indice < 0) {
        numero_ = 0;
        pListarTodosDisponibles();
        return;
    }
    // List positions start at 0 and indicator numbers at 1, so the list must keep the order of the
    // records.
    numero_ = static_cast<std::int16_t>(form.CBnombre.indice + 1);
    if (form.CBmeses.indice < 0 && !form.CBmeses.items.empty()) form.CBmeses.pElegir(0);
    // An indicator with one table for all periods shows it as period 1's, whatever
    // period the selector was left on: the selector and the period shown agree.
    if (numero_ <= gNumIndicadores && numero_ <= gIndicadoresAlarma.ultimo() &&
        gIndicadoresAlarma[numero_].puntosComun != 0 && !form.CBmeses.items.empty())
        form.CBmeses.pElegir(0);
    // Without a chosen entry the index is -1, which would give period 0; it is raised to 1.
    periodo_ = static_cast<std::int16_t>(std::max(form.CBmeses.indice + 1, 1));
    pFISaFormIndicaAlarma(numero_, form);
    // Set after the form is filled, so that the selector agrees with the option the form holds by
    // then.
    form.CBmeses.visible = form.CBmeses.habilitada = form.OBmeses.elegida == 1;
    pCargarCopia();
}

// Editing works on this copy, so changing period or cancelling leaves the record as it was.
void EditorIndicaAlarma::pCargarCopia() {
    const tIndicadorAlarma& ind = gIndicadoresAlarma[numero_];
    CopiaTablasIndicador& c = form.tablasEdicion;
    // Each period's points, and zeros after them (what the record keeps there is no point).
    for (long m = 1; m <= kMaxPeriodosAnio; ++m) {
        // The count is copied as stored; only the value used to separate points from zeros is held
        // within the table.
        c.puntos[m] = ind.puntosMes[m];
        const long puntos = std::clamp<long>(ind.puntosMes[m], 0, kMaxPuntosIndicador);
        for (long fila = 1; fila <= 2; ++fila)
            for (long p = 1; p <= kMaxPuntosIndicador; ++p) c.tablas[fila][m][p] = p <= puntos ? ind.tablasMes[fila][m][p] : 0.0;
    }
}

void EditorIndicaAlarma::pPrepararNuevo() {
    agregando_ = true;
    // There is no record behind a new indicator; `fAceptar` gives it its number.
    numero_ = 0;
    form.TBnombre.pCargarTexto(fTexto(1011) + fFormaConSigno(static_cast<std::int64_t>(gNumIndicadores) + 1));
    form.TBnombre.visible = form.TBnombre.habilitada = true;
    form.CBnombre.pElegir(-1);
    form.CBnombre.texto.clear();
    pListarTodosDisponibles();
    // A new indicator has no table in any period yet: the grid keeps what it showed,
    // the periods it does not show are never the indicator shown before.
    form.tablasEdicion = CopiaTablasIndicador{};
    // Noted down last, once the name, lists and copy are in place. `fHayTrabajoPendiente` compares
    // against these values, so a grid still showing the previous indicator does not count as work
    // to save.
    opcionAlPreparar_ = form.OBmeses.elegida;
    tablasAlPreparar_ = fTablasEnEdicion();
    nombreAlPreparar_ = form.TBnombre.texto;
}

bool EditorIndicaAlarma::fNuevoIndicador() {
    // `fAceptar` repeats this test, since `pActivar` can start a new indicator without passing
    // through here.
    if (gNumIndicadores >= kMaxIndicadores) {
        pMensaje(fTexto(1766), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return false;
    }
    // Remembers that the mode was switched here, so that `fAceptar` and `pCancelar` can put
    // "Mostrar" back. It must be tested before the assignment below, which would hide the
    // difference.
    if (gModoDialogo != "Agregar") seCambioSolo_ = true;
    gModoDialogo = "Agregar";
    pPrepararNuevo();
    return true;
}

// ---------------------------------------------------------------- reservoirs

void EditorIndicaAlarma::pMover(bool aSeleccion, std::vector<int> posiciones) {
    // The positions refer to the list before the move, so nothing is erased while looping and the
    // numbers that stay are gathered apart. From 4, 7, 9 with positions 2, 0, 0 the clean
    // positions are 0 and 2: 4 and 9 move, 7 stays.
    auto& desde = (aSeleccion ? form.lbElemDisp : form.lbElemSelec).numeros;
    auto& hacia = (aSeleccion ? form.lbElemSelec : form.lbElemDisp).numeros;
    // Both `unique` and `binary_search` need sorted positions. The moved numbers therefore arrive
    // in list order, whatever order they were picked in.
    std::sort(posiciones.begin(), posiciones.end());
    posiciones.erase(std::unique(posiciones.begin(), posiciones.end()), posiciones.end());
    std::vector<std::int16_t> quedan;
    for (int i = 0; i < static_cast<int>(desde.size()); ++i) {
        if (std::binary_search(posiciones.begin(), posiciones.end(), i)) hacia.push_back(desde[static_cast<std::size_t>(i)]);
        else quedan.push_back(desde[static_cast<std::size_t>(i)]);
    }
    desde = std::move(quedan);
}

void EditorIndicaAlarma::pMoverTodos(bool aSeleccion) {
    const auto n = (aSeleccion ? form.lbElemDisp : form.lbElemSelec).numeros.size();
    std::vector<int> todas(n);
    for (std::size_t i = 0; i < n; ++i) todas[i] = static_cast<int>(i);
    pMover(aSeleccion, std::move(todas));
}

// ---------------------------------------------------------------- the table

std::optional<MensajeCampo> EditorIndicaAlarma::fRechazoCelda(const CeldasGrilla& g, int fila, int col, double v) {
    // The heading row and rows outside the table are not judged.
    if (fila < 1 || fila > kFilas) return std::nullopt;
    const auto vacia = [&g](int f, int c) { return fRecortar(g.fTexto(f, c)).empty(); };
    int texto = 0;
    // The first rule broken gives the only message. With volumes 10 above and 30 below, 5 and 40
    // are refused and 10 passes, since equal volumes are allowed. The row below is compared only
    // when filled: read as 0, an empty one would refuse any positive volume.
    if (col == 2 && (v < 0 || v > 1)) texto = 1512;
    else if (col == 1 && v < 0) texto = 1513;
    else if (col == 1 && fila >= 2 && g.fValor(fila - 1, 1) > v) texto = 1760;
    else if (col == 1 && fila < kFilas && !vacia(fila + 1, 1) && g.fValor(fila + 1, 1) < v) texto = 1760;
    if (texto == 0) return std::nullopt;
    return MensajeCampo{texto};
}

// Each of the first two rows needs at least one value other than 0: a row 0 and 0.5 passes, a row
// of two zeros does not.
bool EditorIndicaAlarma::fDosPuntos() const {
    const TablaTexto& g = form.MSFlexGrid2;
    for (int i = 1; i <= 2; ++i)
        if (g.fValor(i, 1) == 0.0 && g.fValor(i, 2) == 0.0) return false;
    return true;
}

bool EditorIndicaAlarma::fOrdenCorrecto() const {
    // The rows the point count takes, and no other: an emptied row ends the table, a
    // volume 0 inside it is a point.
    const TablaTexto& g = form.MSFlexGrid2;
    const int puntos = fPuntosGrilla();
    // Starts at row 2 because each row is compared with the one before. Equal volumes are in
    // order: 0, 50, 50, 80 passes.
    for (int i = 2; i <= puntos; ++i)
        if (g.fValor(i, 1) < g.fValor(i - 1, 1)) return false;
    return true;
}

// The order check, the search for stray rows, the saving and the calculator all rest on this same
// count, so they agree on where the table ends.
int EditorIndicaAlarma::fPuntosGrilla() const { return fPuntosIndicador(form.MSFlexGrid2); }

// Answers the first row after the counted points with something in either cell, or 0. With rows 1
// to 3 filled, row 4 empty and row 5 filled, it answers 5.
int EditorIndicaAlarma::fFilaSuelta() const {
    const TablaTexto& g = form.MSFlexGrid2;
    for (int i = fPuntosGrilla() + 1; i <= kFilas; ++i)
        if (!fVacia(g, i, 1) || !fVacia(g, i, 2)) return i;
    return 0;
}

bool EditorIndicaAlarma::fSinFilasSueltas() const {
    const int fila = fFilaSuelta();
    if (fila == 0) return true;
    pError(fTextoCon(1768, {std::to_string(fila)}));
    return false;
}

void EditorIndicaAlarma::pGuardarPeriodo(int periodo, int puntos) {
    // The rows after the points hold no stale point of an earlier, longer table.
    CopiaTablasIndicador& c = form.tablasEdicion;
    // Only the working copy is written here; the record waits for `fAceptar`.
    c.puntos[periodo] = static_cast<std::int16_t>(puntos);
    for (int i = 1; i <= kFilas; ++i) {
        c.tablas[1][periodo][i] = i <= puntos ? form.MSFlexGrid2.fValor(i, 1) : 0.0;
        c.tablas[2][periodo][i] = i <= puntos ? form.MSFlexGrid2.fValor(i, 2) : 0.0;
    }
}

void EditorIndicaAlarma::pMostrarPeriodo(int periodo) {
    TablaTexto& g = form.MSFlexGrid2;
    const CopiaTablasIndicador& c = form.tablasEdicion;
    const int puntos = std::clamp<int>(c.puntos[periodo], 0, kFilas);
    // Rows after the points get empty text and not "0", or `fFilaSuelta` would report them as
    // filled.
    for (int i = 1; i <= kFilas; ++i) {
        g.pFijarTexto(i, 1, i <= puntos ? fFormaGeneral(c.tablas[1][periodo][i]) : "");
        g.pFijarTexto(i, 2, i <= puntos ? fFormaGeneral(c.tablas[2][periodo][i]) : "");
    }
    // The grid, `periodo_` and the selector must change together: with an old `periodo_` the next
    // save would put this table under another period.
    periodo_ = static_cast<std::int16_t>(periodo);
    form.CBmeses.pElegir(periodo - 1);
}

bool EditorIndicaAlarma::fCambiarPeriodo(int nuevo) {
    // The selector may already stand on the new entry, so each refusal sets it back to the period
    // the grid shows. Choosing the same period again counts as success and reloads nothing, which
    // keeps unsaved entries in the grid.
    if (nuevo < 1 || nuevo > fPeriodos() || nuevo == periodo_) {
        form.CBmeses.pElegir(periodo_ - 1);
        return nuevo == periodo_;
    }
    // As "Aceptar" checks them: a row filled in part or below an empty row is named,
    // and a table of fewer than 2 points is refused keeping what the grid shows, for
    // correction.
    if (!fSinFilasSueltas()) {
        form.CBmeses.pElegir(periodo_ - 1);
        return false;
    }
    if (!fDosPuntos()) {
        pError(fTexto(1510) + "\r" + fTexto(1511));
        form.CBmeses.pElegir(periodo_ - 1);
        return false;
    }
    if (!fOrdenCorrecto()) {
        pError(fTexto(1760));
        form.CBmeses.pElegir(periodo_ - 1);
        return false;
    }
    // The table on show is stored before the next line overwrites the grid, while `periodo_` still
    // names the period it belongs to.
    if (const int puntos = fPuntosGrilla(); puntos >= 2) pGuardarPeriodo(periodo_, puntos);
    pMostrarPeriodo(nuevo);
    return true;
}

void EditorIndicaAlarma::pElegirOpcion(int opcion) {
    // Choosing the current option again must do nothing; otherwise it could copy period 1 over the
    // others or move the grid to another period.
    if (opcion == form.OBmeses.elegida) return;
    form.OBmeses.elegida = opcion;
    form.CBmeses.visible = form.CBmeses.habilitada = opcion == 1;
    if (opcion == 1) {
        // The grid's table becomes period 1's through the period change, whose
        // refusal keeps the option as it was.
        if (periodo_ != 1 && !fCambiarPeriodo(1)) {
            // The option and the selector were changed before the check, so a refusal has to undo
            // both.
            form.OBmeses.elegida = 0;
            form.CBmeses.visible = form.CBmeses.habilitada = false;
            return;
        }
        form.CBmeses.pElegir(0);
        periodo_ = 1;
        return;
    }
    // One table for all periods: period 1's table over every other period; the grid
    // shows it (the entries of period 1 stay as typed).
    if (periodo_ != 1) pMostrarPeriodo(1);
    CopiaTablasIndicador& c = form.tablasEdicion;
    // The source is the working copy of period 1, which may be older than the grid. `fAceptar`
    // stores the grid under period 1 with this option, whatever `periodo_` says.
    for (long m = 2; m <= fPeriodos(); ++m) {
        c.puntos[m] = c.puntos[1];
        for (long fila = 1; fila <= 2; ++fila)
            for (long p = 1; p <= kMaxPuntosIndicador; ++p) c.tablas[fila][m][p] = c.tablas[fila][1][p];
    }
}

// ---------------------------------------------------------------- accept, cancel, delete

bool EditorIndicaAlarma::fAceptar() {
    // All the checks run before anything is written, so a refusal leaves the name list, the
    // records and the mode untouched. Their order decides which message the user sees first.
    if (form.lbElemSelec.numeros.empty()) {
        pError(fTexto(1758));
        return false;
    }
    if (!fSinFilasSueltas()) return false;
    if (!fDosPuntos()) {
        pError(fTexto(1759));
        return false;
    }
    if (!fOrdenCorrecto()) {
        pError(fTexto(1760));
        return false;
    }
    const int puntosGrilla = fPuntosGrilla();
    if (form.OBmeses.elegida == 1) {
        for (long m = 1; m <= fPeriodos(); ++m) {
            // The period on show is judged by the grid, whose copy may be older, and the others by
            // their stored counts. One period without points is enough to refuse, and the message
            // names its number.
            const int puntos = m == periodo_ ? puntosGrilla : form.tablasEdicion.puntos[m];
            if (puntos == 0) {
                pError(fTexto(1761) + fFormaConSigno(static_cast<std::int64_t>(m)));
                return false;
            }
        }
    }
    if (agregando_) {
        // The case files hold a fixed number of indicators.
        if (gNumIndicadores >= kMaxIndicadores) {
            pMensaje(fTexto(1766), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
            return false;
        }
        // The place in the list gives the new number: after 3 names the new one is the fourth, so
        // `numero_` becomes 4.
        form.CBnombre.items.push_back(form.TBnombre.texto);
        form.CBnombre.pElegir(static_cast<int>(form.CBnombre.items.size()) - 1);
        form.CBnombre.texto = form.TBnombre.texto;
        numero_ = static_cast<std::int16_t>(form.CBnombre.items.size());
    } else if (gNombreEditado == 1 && numero_ > 0 && numero_ <= static_cast<int>(form.CBnombre.items.size())) {
        form.CBnombre.items[static_cast<std::size_t>(numero_ - 1)] = form.CBnombre.texto;
    }
    gMarcaIndicadores = "SI";
    if (numero_ > 0) {
        // The grid is stored under the period it shows, or under period 1 when one table serves
        // them all.
        const int periodo = form.OBmeses.elegida == 1 ? periodo_ : 1;
        CopiaTablasIndicador& c = form.tablasEdicion;
        c.puntos[periodo] = static_cast<std::int16_t>(puntosGrilla);
        for (int i = 1; i <= kFilas; ++i) {
            c.tablas[1][periodo][i] = form.MSFlexGrid2.fValor(i, 1);
            c.tablas[2][periodo][i] = form.MSFlexGrid2.fValor(i, 2);
        }
        // Comes after the grid was copied, because the form handed over carries the tables of
        // every period in `tablasEdicion`.
        if (gNumEmbalses > 0) pFormAFISIndicaAlarma(numero_, form);
    }
    if (agregando_) {
        agregando_ = false;
        form.TBnombre.visible = form.TBnombre.habilitada = false;
    }
    // The mode goes back only if `fNuevoIndicador` changed it; an editor opened to add keeps
    // "Agregar".
    if (seCambioSolo_) gModoDialogo = "Mostrar";
    seCambioSolo_ = false;
    gModificado = -1;
    return true;
}

void EditorIndicaAlarma::pCancelar() {
    form.TBnombre.visible = form.TBnombre.habilitada = false;
    if (seCambioSolo_) gModoDialogo = "Mostrar";
    seCambioSolo_ = false;
    // Only an unfinished new indicator loses its number. A stored one stays chosen, and its record
    // needs no undoing because the edits were in the form.
    if (agregando_) {
        agregando_ = false;
        numero_ = 0;
    }
}

bool EditorIndicaAlarma::fEliminar() {
    // A new indicator has no record to remove, and neither has a number outside 1 to
    // `gNumIndicadores`.
    if (agregando_ || numero_ < 1 || numero_ > gNumIndicadores) return false;
    pQuitarIndicadorAlarma(numero_);
    gModificado = -1;
    numero_ = 0;
    // The names are read again from the records, since list positions and indicator numbers must
    // agree after the removal.
    form.CBnombre.items.clear();
    for (long i = 1; i <= gNumIndicadores; ++i) form.CBnombre.items.push_back(gIndicadoresAlarma[i].nombre);
    form.CBnombre.texto.clear();
    // With no indicator left, -1 makes `pMostrar` offer every reservoir as available.
    pMostrar(form.CBnombre.items.empty() ? -1 : 0);
    return true;
}

// ---------------------------------------------------------------- work not accepted

namespace {

using TablaComoTexto = std::vector<std::string>;

// Rows 1..10 of a table given by its points: the volume and the coefficient of each
// point in the general form, and empty cells after the points.
template <class Valor>
TablaComoTexto fTablaDePuntos(int puntos, Valor valor) {
    // Gives the same layout and number format as `fTablaDeGrilla`, two texts for each row, so the
    // two results can be compared directly.
    TablaComoTexto t;
    for (int i = 1; i <= kFilas; ++i)
        for (int col = 1; col <= 2; ++col) t.push_back(i <= puntos ? fFormaGeneral(valor(col, i)) : std::string());
    return t;
}

// Numbers are written again in the general form, so another spelling of the same value is not
// taken as a change, while an empty cell stays different from 0.
TablaComoTexto fTablaDeGrilla(const TablaTexto& g) {
    TablaComoTexto t;
    for (int i = 1; i <= kFilas; ++i)
        for (int col = 1; col <= 2; ++col) t.push_back(fVacia(g, i, col) ? std::string() : fFormaGeneral(g.fValor(i, col)));
    return t;
}

}  // namespace

std::vector<std::vector<std::string>> EditorIndicaAlarma::fTablasEnEdicion() const {
    // With the common option there is a single table, the one in the grid; otherwise there is one
    // for each period, in period order.
    if (form.OBmeses.elegida != 1) return {fTablaDeGrilla(form.MSFlexGrid2)};
    std::vector<TablaComoTexto> r;
    const CopiaTablasIndicador& c = form.tablasEdicion;
    for (long m = 1; m <= fPeriodos(); ++m) {
        // The copy of the period on show may lag behind what was typed, so the grid stands in for
        // it.
        if (m == periodo_) {
            r.push_back(fTablaDeGrilla(form.MSFlexGrid2));
            continue;
        }
        const int puntos = std::clamp<int>(c.puntos[m], 0, kFilas);
        r.push_back(fTablaDePuntos(puntos, [&c, m](int col, int i) { return c.tablas[col][m][i]; }));
    }
    return r;
}

bool EditorIndicaAlarma::fHayTrabajoPendiente() const {
    // A new indicator is compared with what `pPrepararNuevo` noted down, a stored one with its
    // record.
    if (agregando_)
        return !form.lbElemSelec.numeros.empty() || form.OBmeses.elegida != opcionAlPreparar_ ||
               form.TBnombre.texto != nombreAlPreparar_ || fTablasEnEdicion() != tablasAlPreparar_;
    if (numero_ < 1 || numero_ > gNumIndicadores || numero_ > gIndicadoresAlarma.ultimo()) return false;
    const tIndicadorAlarma& ind = gIndicadoresAlarma[numero_];
    if (gNombreEditado == 1 && form.CBnombre.texto != ind.nombre) return true;
    std::vector<std::int16_t> elegidos = form.lbElemSelec.numeros, guardados;
    for (long p = 1; p <= std::min<long>(ind.numEmbalses, ind.embalses.ultimo()); ++p) guardados.push_back(ind.embalses[p]);
    // Sorted and without repeats, the two lists are compared as sets, so moving a reservoir out
    // and back in is no change.
    for (auto* v : {&elegidos, &guardados}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    if (elegidos != guardados) return true;
    // A nonzero `puntosComun` means one table for all periods, as `pMostrar` reads it too.
    const int opcion = ind.puntosComun != 0 ? 0 : 1;
    if (form.OBmeses.elegida != opcion) return true;
    std::vector<TablaComoTexto> registro;
    if (opcion == 0) {
        registro.push_back(fTablaDePuntos(std::clamp<int>(ind.puntosComun, 0, kFilas),
                                          [&ind](int col, int i) { return ind.tablaComun[col][i]; }));
    } else {
        for (long m = 1; m <= fPeriodos(); ++m)
            registro.push_back(fTablaDePuntos(std::clamp<int>(ind.puntosMes[m], 0, kFilas),
                                              [&ind, m](int col, int i) { return ind.tablasMes[col][m][i]; }));
    }
    return fTablasEnEdicion() != registro;
}

std::string EditorIndicaAlarma::fNombreEnEdicion() const {
    return agregando_ ? form.TBnombre.texto : form.CBnombre.texto;
}

// ---------------------------------------------------------------- the case changed under the editor

void EditorIndicaAlarma::pAntesDeCambiar() {
    // Must run before the case changes, because `fDespuesDeCambiar` can tell what moved only by
    // comparing these values with the new ones.
    cambiando_ = true;
    mesAntes_ = gMesInicial;
    periodosAntes_ = gPeriodosAnio;
}

void EditorIndicaAlarma::pSeguirMesInicial() {
    const std::int16_t p = gPeriodosAnio;
    // Turns the tables only when the first month alone changed. With another number of periods the
    // old and new positions no longer pair off, so the tables stay where they are.
    if (mesAntes_ == gMesInicial || periodosAntes_ != p || p < 1 || p > kMaxPeriodosAnio) return;
    if (mesAntes_ < 1 || mesAntes_ > p || gMesInicial < 1 || gMesInicial > p) return;
    // Every period's table stays on its calendar month, the one the grid shows too.
    const auto s = fPosicionesRotadas(mesAntes_, gMesInicial, p);
    CopiaTablasIndicador& c = form.tablasEdicion;
    // Volumes, coefficients and counts must turn by the same positions, or a table would end up
    // with the point count of another period.
    pRotarPeriodos(c.tablas[1], s);
    pRotarPeriodos(c.tablas[2], s);
    pRotarPeriodos(c.puntos, s);
    // The grid needs no reload: its table is still the one on show and only its period number
    // changes. With the common option it stands for all periods and keeps its number.
    if (form.OBmeses.elegida == 1)
        if (const std::int16_t q = fPosicionRotada(s, periodo_); q >= 1) periodo_ = q;
}

bool EditorIndicaAlarma::fDespuesDeCambiar() {
    // Without an earlier `pAntesDeCambiar` the reservoir lists stay as they are.
    if (cambiando_) {
        cambiando_ = false;
        // Entry k tells whether reservoir k is already in one of the lists. Numbers start at 1,
        // hence the extra place.
        std::vector<bool> listado(static_cast<std::size_t>(std::max<std::int16_t>(gNumEmbalses, 0)) + 1, false);
        for (ListaEmbalses* l : {&form.lbElemDisp, &form.lbElemSelec}) {
            std::vector<std::int16_t> quedan;
            for (const std::int16_t j : l->numeros) {
                const std::int16_t k = fEmbalseTrasCambio(j);
                // Leaves out reservoirs that are gone, numbers beyond the case and repeats. The
                // available list is handled first, so a reservoir named in both would stay there.
                if (k < 1 || static_cast<std::size_t>(k) >= listado.size() || listado[static_cast<std::size_t>(k)]) continue;
                listado[static_cast<std::size_t>(k)] = true;
                quedan.push_back(k);
            }
            l->numeros = std::move(quedan);
        }
        // Reservoirs in neither list, such as one the change added, become available.
        for (std::int16_t k = 1; k < static_cast<std::int16_t>(listado.size()); ++k)
            if (!listado[static_cast<std::size_t>(k)]) form.lbElemDisp.numeros.push_back(k);
    }
    // The periods and the table's headings as the case and the language call them now.
    pListarPeriodos();
    if (mesAntes_ != 0) {
        pSeguirMesInicial();
        // 0 means nothing was noted down; clearing it keeps a later call from turning the tables a
        // second time.
        mesAntes_ = 0;
        if (form.OBmeses.elegida == 1) form.CBmeses.pElegir(periodo_ - 1);
    }
    pRotularTabla();
    // The indicator shown may have gone with the change; `false` tells the caller that its number
    // no longer exists.
    if (numero_ > gNumIndicadores) {
        numero_ = 0;
        return false;
    }
    return true;
}

void EditorIndicaAlarma::pListarPeriodos() {
    // Kept by position across the refill, and chosen again only if the new list still reaches that
    // far.
    const int elegido = form.CBmeses.indice;
    form.CBmeses.items.clear();
    for (long m = 1; m <= fPeriodos() && m <= gNombresMeses.ultimo(); ++m) form.CBmeses.items.push_back(gNombresMeses[m]);
    if (elegido >= 0 && elegido < static_cast<int>(form.CBmeses.items.size())) form.CBmeses.pElegir(elegido);
}

void EditorIndicaAlarma::pRotularTabla() {
    TablaTexto& g = form.MSFlexGrid2;
    g.pFijarTexto(0, 0, fTexto(1012));
    g.pFijarTexto(0, 1, fTexto(1013));
    g.pFijarTexto(0, 2, fTexto(1014));
}

// ---------------------------------------------------------------- calculator

double fInterpolarIndicador(const TablaTexto& g, int columnaX, bool ultimoTramo, double x) {
    // Works in both directions, so either column can be X. With points (0, 1), (100, 0.5), (200,
    // 0) and a volume of 150, the segment from 100 to 200 holds it, the slope is -0.005, and
    // -0.005 * 150 + 1 gives 0.25.
    const int columnaY = columnaX == 1 ? 2 : 1;
    const int n = fPuntosIndicador(g);
    if (n < 2) return 0.0;
    auto X = [&](int i) { return g.fValor(i, columnaX); };
    auto Y = [&](int i) { return g.fValor(i, columnaY); };
    // The segment from point i to point i + d where x lies above X(i) and up to
    // X(i + d): the first with "VI", the last with "IV". A segment runs between two
    // points of the table, never to the heading or an empty row.
    const int d = X(2) >= X(1) ? 1 : -1;
    int tramo = 0;
    for (int i = 1; i <= n; ++i) {
        const int j = i + d;
        if (j < 1 || j > n || !(X(i) < x && x <= X(j))) continue;
        // When X falls from row to row, `j` is the row before `i`; the smaller index is the start
        // of the segment either way, as the slope below needs.
        tramo = std::min(i, j);
        if (!ultimoTramo) break;
    }
    if (tramo == 0) {
        // At the first point, its value; beyond the last point, and with all 10 points
        // wherever no segment holds x, the last segment; elsewhere (before the first
        // point) nothing: 0.
        if (x == X(1)) return Y(1);
        // X may rise or fall along the table, so which side lies beyond the last point depends on
        // the first and last values.
        const bool trasElUltimo = X(n) >= X(1) ? x >= X(n) : x <= X(n);
        if (!trasElUltimo && n < kFilas) return 0.0;
        tramo = n - 1;
    }
    const double dx = X(tramo + 1) - X(tramo);
    // Two points with the same X have no slope; 0 avoids the division and gives the Y of the first
    // of them.
    const double s = dx == 0.0 ? 0.0 : (Y(tramo + 1) - Y(tramo)) / dx;
    return s * x + (Y(tramo) - X(tramo) * s);
}

void EditorIndicaAlarma::pElegirVariable(int direccion) {
    form.cbVariable.pElegir(direccion);
    // The label is written without a result, so a number calculated for the other direction does
    // not stay on show.
    form.lValor = fRotuloCalculo(direccion == 1 ? 1 : 0);
}

void EditorIndicaAlarma::pCalcular() {
    const int direccion = form.cbVariable.indice == 1 ? 1 : 0;
    // Uses the grid as it stands, entries not yet accepted included. "VI" looks x up among the
    // volumes and "IV" among the coefficients.
    const double y = fInterpolarIndicador(form.MSFlexGrid2, direccion == 0 ? 1 : 2, direccion == 1,
                                          form.tbX.fValor());
    form.lValor = fRotuloCalculo(direccion) + fFormaFija(y, 2);
}

}  // namespace velk
