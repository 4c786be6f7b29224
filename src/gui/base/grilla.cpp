/*
 * Keeps a table whose cells can hold a number behind a shorter text, whose fixed rows and columns
 * stay in sight while it scrolls, and whose selected block runs from an anchor cell to a far end.
 * The delegate shortens painted text to the column's width, while tool tips and block copies use
 * the kept number. Up to three extra views on the same model show the fixed cells, and
 * `pSincronizarCongeladas` places and scrolls them. The block lives in `fila_`, `col_`, `filaSel_`
 * and `colSel_`, written by the program's setters and by the user's selection; the copy, paste,
 * delete and key routines work on it.
 */
#include "gui/base/grilla.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

#include "core/base/formato.h"
#include "core/base/grilla_texto.h"
#include "core/base/interaccion.h"
#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/base/ventana_principal.h"

namespace velk {

namespace {

// The width a cell's text has inside the cell's rectangle.
int fAnchoTexto(const QStyleOptionViewItem& op) {
    const QStyle* estilo = op.widget ? op.widget->style() : QApplication::style();
    // The margin is taken off both sides, with one pixel more on each: with a style margin of 2, a
    // cell 60 wide leaves 60 - 2 * 3 = 54 for its text.
    return op.rect.width() - 2 * (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, op.widget) + 1);
}

// `texto` (a number with "." and maybe grouping commas) with `decimales` decimals of
// `valor`, grouped as it was.
QString fConDecimales(const QString& texto, double valor, int decimales) {
    QString t = QString::fromStdString(fFormaFija(valor, decimales));
    if (!texto.contains(u',')) return t;
    const int inicio = t.startsWith(u'-') ? 1 : 0;
    int fin = static_cast<int>(t.indexOf(u'.'));
    if (fin < 0) fin = static_cast<int>(t.size());
    // Commas go in from the right, so an insertion does not shift the positions still to come:
    // "1234567.9" has its point at 7, takes a comma at 4 and then at 1, and gives "1,234,567.9".
    // Stopping above `inicio` keeps "-123456.7" from becoming "-,123,456.7".
    for (int p = fin - 3; p > inicio; p -= 3) t.insert(p, u',');
    return t;
}

// A number as a cell's tool tip gives it: up to 15 significant digits, as the grid's
// own rule reads a value (a sum shows 18.3606, not the 18.360599999999994 its
// additions left), with the decimal comma where it is the decimal point.
QString fTextoAyuda(double valor) {
    std::string t = fFormaGeneral(valor);
    // A value whose general form has an exponent takes the exact form instead, and leaves before
    // the decimal comma is put in.
    if (t.find('E') != std::string::npos) return QString::fromStdString(fTextoNumeroExacto(valor));
    if (fComaDecimal())
        for (char& c : t)
            if (c == '.') c = ',';
    return QString::fromStdString(t);
}

// Paints a cell whose text is wider than its column readably (Qt would cut it to
// "0.…"): a cell that keeps a number shows it with as many decimals as fit (the
// number stays whole behind it, its tool tip gives it whole); any other text, a
// number being typed among them, is cut on the right: it shows from its first digit.
class DelegadoCeldas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text cell `indice` shows in `op`: its own when it fits.
    static QString fTextoVisible(const QStyleOptionViewItem& op, const QModelIndex& indice) {
        const int ancho = fAnchoTexto(op);
        // A column without width gets its text back untouched: there is nothing to fit it to, and
        // the loop below would try each number of decimals in vain.
        if (op.rect.width() <= 0 || op.text.isEmpty() || op.fontMetrics.horizontalAdvance(op.text) <= ancho)
            return op.text;
        // A text that wraps into its cell's height (a heading of a high row) shows whole.
        if ((op.features & QStyleOptionViewItem::WrapText) && op.text.contains(u' ')) {
            // The height given is far more than a cell needs, so that only the width decides where
            // lines break. A single word wider than the cell makes the rectangle wider than
            // `ancho`, and the text then goes on to be shortened.
            const QRect caja = op.fontMetrics.boundingRect(QRect(0, 0, ancho, 100000), Qt::TextWordWrap, op.text);
            if (caja.width() <= ancho && caja.height() <= op.rect.height()) return op.text;
        }
        const QVariant v = indice.data(Grilla::kRolValor);
        const int punto = static_cast<int>(op.text.indexOf(u'.'));
        if (v.isValid() && punto >= 0) {
            QString t;
            // Starts with one decimal fewer than the text has: "0.12346" has 7 characters and its
            // point at 1, so d starts at 7 - 1 - 2 = 4 and the tries are 0.1235, 0.123, 0.12 and
            // so on. Each try rounds the kept number afresh, not the try before it, so roundings
            // do not add up.
            for (int d = static_cast<int>(op.text.size()) - punto - 2; d >= 0; --d) {
                t = fConDecimales(op.text, v.toDouble(), d);
                if (op.fontMetrics.horizontalAdvance(t) <= ancho) return t;
            }
            // Not even the number without decimals fits: `t` holds that last try, and it is cut
            // like a text.
            return op.fontMetrics.elidedText(t, Qt::ElideRight, ancho);
        }
        return op.fontMetrics.elidedText(op.text, Qt::ElideRight, ancho);
    }

    // The whole number a cell keeps, when what it shows in `op` is not that number.
    static QString fAyuda(const QStyleOptionViewItem& op, const QModelIndex& indice) {
        const QVariant v = indice.data(Grilla::kRolValor);
        if (!v.isValid()) return {};
        const QString visible = fTextoVisible(op, indice);
        double mostrado = 0;
        // The grouping commas go before reading: "1,234.50" over a kept 1234.5 needs no tip, but
        // over 1234.5049 it does. A text shortened to fit gets a tip even when its digits still
        // equal the number.
        if (visible == op.text && fLeerDouble(QString(visible).remove(u',').toStdString(), mostrado) &&
            mostrado == v.toDouble())
            return {};
        return fTextoAyuda(v.toDouble());
    }

protected:
    void initStyleOption(QStyleOptionViewItem* op, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(op, indice);
        // The style then gets a text that already fits, so it has nothing left to cut by its own
        // rule.
        op->text = fTextoVisible(*op, indice);
    }

    bool helpEvent(QHelpEvent* evento, QAbstractItemView* vista, const QStyleOptionViewItem& opcion,
                   const QModelIndex& indice) override {
        if (evento->type() == QEvent::ToolTip) {
            QStyleOptionViewItem op = opcion;
            // The base class is called by name to get the cell's full text. Through the override,
            // "2.50" cut to "2.5" would arrive as if it were the cell's own text, and the tip
            // would be lost.
            QStyledItemDelegate::initStyleOption(&op, indice);
            const QString ayuda = fAyuda(op, indice);
            if (!ayuda.isEmpty()) {
                QToolTip::showText(evento->globalPos(), ayuda, vista);
                return true;
            }
        }
        return QStyledItemDelegate::helpEvent(evento, vista, opcion, indice);
    }
};

}  // namespace

namespace {

// Builds by hand the option a view would pass to its delegate, so that a cell's shown text and tip
// can be asked for without painting. The rectangle comes from the grid's own `visualRect`, which
// also knows the frozen views.
QStyleOptionViewItem fOpcionCelda(const Grilla& grilla, const QModelIndex& indice) {
    QStyleOptionViewItem op;
    op.initFrom(&grilla);
    op.widget = &grilla;
    op.rect = grilla.visualRect(indice);
    op.features |= QStyleOptionViewItem::HasDisplay;
    op.text = grilla.TextMatrix(indice.row(), indice.column());
    // As the view paints it: wrapped when the grid wraps, in the cell's own font.
    if (grilla.wordWrap()) op.features |= QStyleOptionViewItem::WrapText;
    if (const QVariant fuente = indice.data(Qt::FontRole); fuente.isValid()) {
        op.font = qvariant_cast<QFont>(fuente);
        op.fontMetrics = QFontMetrics(op.font);
    }
    return op;
}

}  // namespace

// Uses the same rule as the painting, so the answer follows the column's present width. A position
// outside the grid gives an empty text.
QString fTextoMostradoCelda(const Grilla& grilla, int fila, int col) {
    const QModelIndex indice = grilla.model()->index(fila, col);
    return DelegadoCeldas::fTextoVisible(fOpcionCelda(grilla, indice), indice);
}

QString fAyudaCelda(const Grilla& grilla, int fila, int col) {
    const QModelIndex indice = grilla.model()->index(fila, col);
    return DelegadoCeldas::fAyuda(fOpcionCelda(grilla, indice), indice);
}

Grilla::Grilla(QWidget* padre) : QTableWidget(padre) {
    setItemDelegate(new DelegadoCeldas(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setRowCount(2);
    setColumnCount(2);
    pPintarFijas();
    connect(this, &QTableWidget::itemSelectionChanged, this, &Grilla::pSeleccionDelUsuario);
    // The frozen views follow the sizes of the grid's rows and columns; a row or
    // column added or removed makes them anew.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int ancho) {
        for (int k = 0; k < 3; ++k)
            if (QTableView* v = congeladas_[k]; v && (k == kArriba || col < colsFijas_)) {
                // The header reports a hidden section as size 0, so the copy hides it too, and a
                // later size above 0 shows it again. The top view follows every column, the other
                // two only the fixed ones.
                v->setColumnHidden(col, ancho == 0);
                if (ancho > 0) v->setColumnWidth(col, ancho);
            }
        pSincronizarCongeladas();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int fila, int, int alto) {
        for (int k = 0; k < 3; ++k)
            if (QTableView* v = congeladas_[k]; v && (k == kIzquierda || fila < filasFijas_)) {
                v->setRowHidden(fila, alto == 0);
                if (alto > 0) v->setRowHeight(fila, alto);
            }
        pSincronizarCongeladas();
    });
    for (auto senal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                       &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(model(), senal, this, &Grilla::pDescartarCongeladas);
    connect(model(), &QAbstractItemModel::modelReset, this, &Grilla::pDescartarCongeladas);
}

Grilla::~Grilla() {
    // The model, destroyed after the grid, announces its clearing.
    disconnect(model(), nullptr, this, nullptr);
    // The headers outlive this destructor as well, being children of the widget; a resize
    // signalled by them afterwards would run the lambdas above on members already destroyed.
    disconnect(horizontalHeader(), nullptr, this, nullptr);
    disconnect(verticalHeader(), nullptr, this, nullptr);
}

// ---------------------------------------------------------------- frozen rows and columns

int Grilla::fAnchoFijas() const {
    int ancho = 0;
    // The fixed count may be larger than the grid, since it is set apart from the number of
    // columns; the smaller of the two is summed. A hidden column adds 0.
    for (int c = 0; c < std::min(colsFijas_, columnCount()); ++c) ancho += columnWidth(c);
    return ancho;
}

int Grilla::fAltoFijas() const {
    int alto = 0;
    for (int f = 0; f < std::min(filasFijas_, rowCount()); ++f) alto += rowHeight(f);
    return alto;
}

QTableView* Grilla::fCrearCongelada(Congelada cual) {
    auto* v = new QTableView(this);
    v->setObjectName(QString("congelada%1").arg(static_cast<int>(cual)));
    // The model goes in first, because `setModel` gives the view a selection model of its own,
    // which the next call replaces with the grid's. Sharing both makes edits and selection show in
    // the frozen view with nothing copied.
    v->setModel(model());
    v->setSelectionModel(selectionModel());
    v->setItemDelegate(itemDelegate());
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setFrameShape(QFrame::NoFrame);
    v->setFocusPolicy(Qt::NoFocus);
    // Clicks, wheel turns and tool tips reach the grid, which finds the fixed cell.
    v->setAttribute(Qt::WA_TransparentForMouseEvents);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(horizontalScrollMode());
    v->setVerticalScrollMode(verticalScrollMode());
    v->setWordWrap(wordWrap());
    v->setTextElideMode(textElideMode());
    v->setShowGrid(showGrid());
    v->setGridStyle(gridStyle());
    // The left view keeps all rows and only the fixed columns, the top view the reverse, and the
    // corner only what is fixed both ways. With one fixed row out of five, the top and corner
    // views hide rows 1 to 4.
    for (int f = 0; f < rowCount(); ++f) {
        if ((cual != kIzquierda && f >= filasFijas_) || isRowHidden(f)) v->setRowHidden(f, true);
        else v->setRowHeight(f, rowHeight(f));
    }
    for (int c = 0; c < columnCount(); ++c) {
        if ((cual != kArriba && c >= colsFijas_) || isColumnHidden(c)) v->setColumnHidden(c, true);
        else v->setColumnWidth(c, columnWidth(c));
    }
    return v;
}

void Grilla::pDescartarCongeladas() {
    for (QTableView*& v : congeladas_) {
        if (!v) continue;
        v->hide();
        // Deleted later, because this runs from signals of the model the view is itself connected
        // to. The pointer is cleared at once, so the synchronisation below builds a new view if
        // the scroll position still calls for one.
        v->deleteLater();
        v = nullptr;
    }
    pSincronizarCongeladas();
}

void Grilla::pSincronizarCongeladas() {
    // Shown only once the grid is scrolled away from its fixed cells: unscrolled,
    // they stand where they are.
    const bool izquierda = colsFijas_ > 0 && colsFijas_ < columnCount() && horizontalOffset() > 0;
    const bool arriba = filasFijas_ > 0 && filasFijas_ < rowCount() && verticalOffset() > 0;
    // The order must match the values of `Congelada`, as k indexes this array and `congeladas_`
    // and is cast to the enum. The corner is needed only when the grid is scrolled both ways.
    const std::array<bool, 3> mostrar{izquierda, arriba, izquierda && arriba};
    const QRect vista = viewport()->geometry();
    auto seguir = [](const QScrollBar* de, QScrollBar* a) {
        // The range goes before the value: a scroll bar clamps its value to the range it has at
        // that moment.
        a->setRange(de->minimum(), de->maximum());
        a->setPageStep(de->pageStep());
        a->setValue(de->value());
    };
    for (int k = 0; k < 3; ++k) {
        QTableView*& v = congeladas_[k];
        if (!mostrar[k]) {
            if (v) v->hide();
            continue;
        }
        if (!v) v = fCrearCongelada(static_cast<Congelada>(k));
        // With fixed columns of 80 and a fixed row of 20 in a 300 by 200 viewport, the left view
        // is 80 by 200, the top one 300 by 20 and the corner 80 by 20. Fixed cells larger than the
        // viewport are cut to it.
        const int ancho = k == kArriba ? vista.width() : std::min(fAnchoFijas(), vista.width());
        const int alto = k == kIzquierda ? vista.height() : std::min(fAltoFijas(), vista.height());
        v->setGeometry(vista.x(), vista.y(), ancho, alto);
        if (k == kIzquierda) seguir(verticalScrollBar(), v->verticalScrollBar());
        if (k == kArriba) seguir(horizontalScrollBar(), v->horizontalScrollBar());
        v->show();
        // The corner comes last in the loop and so ends on top. It must cover the crossing, where
        // the left view shows scrolled rows and the top view scrolled columns.
        v->raise();
    }
}

const QTableView* Grilla::fCongeladaEn(const QPoint& punto) const {
    // The corner is asked first, since the other two views also lie under its points. The point is
    // in viewport coordinates, which serve for each frozen view too because they share the
    // viewport's origin.
    for (int k : {kEsquina, kIzquierda, kArriba}) {
        const QTableView* v = congeladas_[k];
        if (v && !v->isHidden() && QRect(QPoint(0, 0), v->size()).contains(punto)) return v;
    }
    return nullptr;
}

QModelIndex Grilla::indexAt(const QPoint& punto) const {
    // The index found belongs to the shared model, so callers can use it as one of the grid's own.
    if (const QTableView* v = fCongeladaEn(punto)) return v->indexAt(punto);
    return QTableWidget::indexAt(punto);
}

QRect Grilla::visualRect(const QModelIndex& indice) const {
    const bool enCols = indice.column() < colsFijas_, enFilas = indice.row() < filasFijas_;
    if (indice.isValid() && (enCols || enFilas))
        for (int k : {kEsquina, kIzquierda, kArriba}) {
            const QTableView* v = congeladas_[k];
            // With one fixed row and one fixed column, cell (0,3) belongs to the top view, (3,0)
            // to the left one and (0,0) to the corner. While the grid is scrolled one way only,
            // (0,0) is found in the one view shown.
            const bool suya = k == kEsquina ? enCols && enFilas : k == kIzquierda ? enCols : enFilas;
            if (v && !v->isHidden() && suya) return v->visualRect(indice);
        }
    return QTableWidget::visualRect(indice);
}

void Grilla::scrollTo(const QModelIndex& indice, ScrollHint modo) {
    QTableWidget::scrollTo(indice, modo);
    if (!indice.isValid()) return;
    // A cell that would stay under the fixed columns or rows comes out from under them.
    auto sacar = [](QScrollBar* barra, bool porPixel, auto posicion, int fijo) {
        // The position is read again after each move. By pixels one step is enough: a column at 30
        // under fixed columns of 80 lowers the bar by 50. By items the bar counts sections of
        // varying width, so it goes back one at a time. The check on `antes` ends the loop if the
        // bar does not move.
        while (posicion() < fijo && barra->value() > barra->minimum()) {
            const int antes = barra->value();
            barra->setValue(porPixel ? antes - (fijo - posicion()) : antes - 1);
            if (barra->value() == antes) break;
        }
    };
    if (indice.column() >= colsFijas_ && !isColumnHidden(indice.column()))
        sacar(horizontalScrollBar(), horizontalScrollMode() == ScrollPerPixel,
              [&] { return columnViewportPosition(indice.column()); }, fAnchoFijas());
    if (indice.row() >= filasFijas_ && !isRowHidden(indice.row()))
        sacar(verticalScrollBar(), verticalScrollMode() == ScrollPerPixel,
              [&] { return rowViewportPosition(indice.row()); }, fAltoFijas());
}

void Grilla::updateGeometries() {
    // The base class goes first: it sets the ranges of the scroll bars, which the frozen views
    // copy.
    QTableWidget::updateGeometries();
    pSincronizarCongeladas();
}

void Grilla::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    pSincronizarCongeladas();
}

void Grilla::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags orden) {
    // A rectangle reaching into a frozen view selects the cells shown there, not those
    // scrolled under it.
    const QRect r = rect.normalized();
    if (!fCongeladaEn(r.topLeft()) && !fCongeladaEn(r.bottomRight())) {
        QTableWidget::setSelection(rect, orden);
        return;
    }
    const QModelIndex a = indexAt(r.topLeft()), b = indexAt(r.bottomRight());
    if (!a.isValid() || !b.isValid()) {
        QTableWidget::setSelection(rect, orden);
        return;
    }
    // The opposite corners are turned into cells and the whole range between them is selected,
    // cells scrolled out of sight included: from (2,0) in the frozen column to (4,6), columns 1 to
    // 6 are taken too, whichever of them are showing.
    const QModelIndex ini = model()->index(std::min(a.row(), b.row()), std::min(a.column(), b.column()));
    const QModelIndex fin = model()->index(std::max(a.row(), b.row()), std::max(a.column(), b.column()));
    selectionModel()->select(QItemSelection(ini, fin), orden);
}

void Grilla::pFijarRows(int n) {
    setRowCount(std::max(n, 0));
    pPintarFijas();
    if (fila_ >= n || filaSel_ >= n) {
        // A block with an end past the last row shrinks to the first row that is not fixed, or to
        // the last one left: with one fixed row, n = 5 gives row 1 and n = 1 gives row 0. With no
        // rows it stays at 0 and nothing is selected.
        fila_ = filaSel_ = std::max(std::min(filasFijas_, n - 1), 0);
        pMostrarSeleccion();
    }
}

void Grilla::pFijarCols(int n) {
    setColumnCount(std::max(n, 0));
    pPintarFijas();
    if (col_ >= n || colSel_ >= n) {
        col_ = colSel_ = std::max(std::min(colsFijas_, n - 1), 0);
        pMostrarSeleccion();
    }
}

void Grilla::pFijarFixedRows(int n) {
    const int antes = filasFijas_;
    filasFijas_ = std::max(n, 0);
    pPintarFijas();
    // Views built for another count hide the wrong rows and must go. Setting the same count again
    // only repaints, which `fCelda` relies on.
    if (filasFijas_ != antes) pDescartarCongeladas();
}

void Grilla::pFijarFixedCols(int n) {
    const int antes = colsFijas_;
    colsFijas_ = std::max(n, 0);
    pPintarFijas();
    if (colsFijas_ != antes) pDescartarCongeladas();
}

QString Grilla::TextMatrix(int fila, int col) const {
    const QTableWidgetItem* it = item(fila, col);
    return it ? it->text() : QString();
}

namespace {

QTableWidgetItem* fCelda(Grilla& g, int fila, int col) {
    // Outside the grid there is no cell, and the setters that get null do nothing.
    if (fila < 0 || col < 0 || fila >= g.rowCount() || col >= g.columnCount()) return nullptr;
    if (!g.item(fila, col)) {
        g.setItem(fila, col, new QTableWidgetItem);
        // Setting the count to what it already is gives the new item its flags and background, by
        // its place among fixed or data cells.
        g.pFijarFixedRows(g.FixedRows());
    }
    return g.item(fila, col);
}

}  // namespace

void Grilla::pFijarTextMatrix(int fila, int col, const QString& texto) {
    QTableWidgetItem* it = fCelda(*this, fila, col);
    if (!it) return;
    it->setText(texto);
    // The number kept before must go with its text; otherwise the tool tip and a block copy would
    // still give the old one.
    it->setData(kRolValor, QVariant());
}

std::optional<double> Grilla::ValueMatrix(int fila, int col) const {
    const QTableWidgetItem* it = item(fila, col);
    if (!it) return std::nullopt;
    const QVariant v = it->data(kRolValor);
    // No number is told apart from a kept 0: a cell that has only text answers nullopt.
    if (!v.isValid()) return std::nullopt;
    return v.toDouble();
}

void Grilla::pFijarValueMatrix(int fila, int col, double valor, const QString& texto) {
    QTableWidgetItem* it = fCelda(*this, fila, col);
    if (!it) return;
    it->setText(texto);
    // Text and number are stored side by side and nothing here compares them: a cell may show
    // "18.36" and keep 18.3606, and then a block copy takes 18.3606.
    it->setData(kRolValor, valor);
}

void Grilla::pPintarFijas() {
    QColor gris = palette().color(QPalette::Button);
    for (int f = 0; f < rowCount(); ++f)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(f, c);
            if (!it) {
                it = new QTableWidgetItem;
                setItem(f, c, it);
            }
            bool fija = f < filasFijas_ || c < colsFijas_;
            // Fixed cells can be neither selected nor edited. This pass visits the whole grid and
            // overwrites the flags and background of each cell, so a colour or a read-only flag
            // set on a cell has to be set again after it.
            it->setFlags(fija ? Qt::ItemIsEnabled : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
            it->setBackground(fija ? QBrush(gris) : QBrush());
        }
}

void Grilla::pFijarRow(int fila) {
    // Both ends move, so the block collapses to this row. A caller that wants several rows sets
    // the row first and `pFijarRowSel` after it.
    fila_ = filaSel_ = fila;
    pMostrarSeleccion();
}

void Grilla::pFijarCol(int col) {
    col_ = colSel_ = col;
    pMostrarSeleccion();
}

void Grilla::pFijarCelda(int fila, int col) {
    fila_ = filaSel_ = fila;
    col_ = colSel_ = col;
    pMostrarSeleccion();
}

int Grilla::fFilasPagina() const {
    const int fila = std::clamp(fila_, 0, std::max(rowCount() - 1, 0));
    const int alto = rowCount() > 0 ? rowHeight(fila) : 0;
    // The fixed rows take no part in a page: a viewport 200 high with 20 fixed and rows of 18
    // gives 180 / 18 = 10. A hidden current row or an empty grid gives 1, so a page move still
    // advances.
    return alto > 0 ? std::max(1, (viewport()->height() - fAltoFijas()) / alto) : 1;
}

void Grilla::pFijarRowSel(int fila) {
    filaSel_ = fila;
    pMostrarSeleccion();
}

void Grilla::pFijarColSel(int col) {
    colSel_ = col;
    pMostrarSeleccion();
}

void Grilla::pMostrarSeleccion() {
    // Clearing and selecting below emit `itemSelectionChanged`; the flag keeps
    // `pSeleccionDelUsuario` from overwriting the block with a half-made selection.
    aplicando_ = true;
    clearSelection();
    if (fila_ >= 0 && col_ >= 0 && fila_ < rowCount() && col_ < columnCount()) {
        setCurrentCell(fila_, col_, QItemSelectionModel::NoUpdate);
        // The far end is cut to the grid here, but `filaSel_` and `colSel_` keep what they were
        // given. With the anchor itself outside, nothing is selected.
        setRangeSelected(QTableWidgetSelectionRange(fFilaIni(), fColIni(), std::min(fFilaFin(), rowCount() - 1),
                                                    std::min(fColFin(), columnCount() - 1)),
                         true);
    }
    aplicando_ = false;
}

void Grilla::pSeleccionDelUsuario() {
    if (aplicando_) return;
    const auto rangos = selectedRanges();
    if (rangos.isEmpty()) return;
    const auto& r = rangos.first();
    int f = currentRow(), c = currentColumn();
    // The current cell is the anchor while it lies in the range; otherwise the top or left edge
    // is. The far end is the opposite edge: rows 2 to 5 dragged upwards leave the current row at
    // 5, so `fila_` is 5 and `filaSel_` is 2.
    if (f < r.topRow() || f > r.bottomRow()) f = r.topRow();
    if (c < r.leftColumn() || c > r.rightColumn()) c = r.leftColumn();
    fila_ = f;
    col_ = c;
    filaSel_ = f == r.topRow() ? r.bottomRow() : r.topRow();
    colSel_ = c == r.leftColumn() ? r.rightColumn() : r.leftColumn();
}

QString Grilla::Clip() const {
    QString s;
    for (int f = fFilaIni(); f <= fFilaFin(); ++f) {
        // Separators go between cells, not after the last: a block of two by two gives a, tab, b,
        // carriage return, c, tab, d. These are the cells' texts, not the numbers kept behind
        // them.
        if (f > fFilaIni()) s += '\r';
        for (int c = fColIni(); c <= fColFin(); ++c) {
            if (c > fColIni()) s += '\t';
            s += TextMatrix(f, c);
        }
    }
    return s;
}

int Grilla::ColWidth(int col) const { return columnWidth(col) * kTwipsPorPixel; }

// A fraction of a pixel is dropped, so `ColWidth` may answer a little less than the width set
// here.
void Grilla::pFijarColWidth(int col, int twips) { setColumnWidth(col, twips / kTwipsPorPixel); }

// ---------------------------------------------------------------- shared routines

void pCopiarBloqueGrilla(Grilla& grilla, std::int16_t desplazamiento, std::int16_t& todaTabla) {
    int colIni = grilla.fColIni();
    int colFin = grilla.fColFin();
    int filaIni = grilla.fFilaIni();
    int filaFin = grilla.fFilaFin();
    const bool toda = todaTabla != 0;
    if (toda) {
        // The whole table starts `desplazamiento` columns left of the selection, to take in label
        // columns that cannot be selected: from column 1 with an offset of 1 it starts at 0.
        colIni = std::max(colIni - desplazamiento, 0);
        colFin = grilla.Cols() - 1;
        filaIni = grilla.FixedRows();
        filaFin = grilla.Rows() - 1;
    }
    FilasTexto cabeceras, bloque;
    // Stopping at `filaIni` keeps a fixed row from being copied twice, as header and as block:
    // with two fixed rows and a block from row 1, only row 0 is a header.
    for (int f = 0; f < grilla.FixedRows() && f < filaIni; ++f) {
        std::vector<std::string> fila;
        for (int c = colIni; c <= colFin; ++c) fila.push_back(grilla.TextMatrix(f, c).toStdString());
        cabeceras.push_back(std::move(fila));
    }
    for (int f = filaIni; f <= filaFin; ++f) {
        std::vector<std::string> fila;
        // A cell that keeps a number behind a shorter text gives the number whole.
        for (int c = colIni; c <= colFin; ++c) {
            const auto v = grilla.ValueMatrix(f, c);
            fila.push_back(v ? fTextoNumeroExacto(*v) : grilla.TextMatrix(f, c).toStdString());
        }
        bloque.push_back(std::move(fila));
    }
    // The text, and how many of its lines are the header rows, for a paste to skip
    // them whatever they hold (a header of numbers, " 1" or "1", is no row).
    auto* datos = new QMimeData;
    datos->setText(QString::fromStdString(fTextoCopiaGrilla(cabeceras, bloque)));
    datos->setData(kFormatoCabecerasGrilla, QByteArray::number(static_cast<qlonglong>(cabeceras.size())));
    QClipboard* portapapeles = QApplication::clipboard();
    portapapeles->clear();
    // The clipboard takes ownership of `datos`, so it is not deleted here.
    portapapeles->setMimeData(datos);
    if (toda) {
        // Leaves the table selected from cell (1,1), or from 0 where there is a single row or
        // column. The anchor has to be set before the far end, since setting it collapses the
        // block. Clearing `todaTabla` makes the next copy take just the selection.
        grilla.pFijarRow(std::min(1, grilla.Rows() - 1));
        grilla.pFijarCol(std::min(1, grilla.Cols() - 1));
        grilla.pFijarRowSel(grilla.Rows() - 1);
        grilla.pFijarColSel(grilla.Cols() - 1);
        todaTabla = 0;
    }
}

int pPegarBloqueGrilla(Grilla& grilla) {
    const int filaIni = grilla.fFilaIni(), colIni = grilla.fColIni();
    const int filas = grilla.fFilaFin() - filaIni + 1, columnas = grilla.fColFin() - colIni + 1;
    // A copy of a grid says how many header lines it holds; any other text is read
    // by its lines.
    int cabeceras = -1;
    // The count stays at -1 unless the clipboard carries this format with a readable number of 0
    // or more, so 0 means a copy known to have no headers.
    if (const QMimeData* m = QApplication::clipboard()->mimeData(); m && m->hasFormat(kFormatoCabecerasGrilla)) {
        bool leido = false;
        const int n = m->data(kFormatoCabecerasGrilla).toInt(&leido);
        if (leido && n >= 0) cabeceras = n;
    }
    PegadoGrilla p =
        fLeerPegadoGrilla(QApplication::clipboard()->text().toStdString(), filas, columnas, cabeceras);
    // A refused paste changes no cell and answers 0; its reason is shown when it has one.
    if (!p.aceptado) {
        if (!p.motivo.empty()) fMensaje(p.motivo, Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        return 0;
    }
    for (std::size_t f = 0; f < p.filas.size(); ++f)
        for (std::size_t c = 0; c < p.filas[f].size(); ++c) {
            const int fila = filaIni + static_cast<int>(f), col = colIni + static_cast<int>(c);
            const QString texto = QString::fromStdString(p.filas[f][c]);
            // `valores` runs parallel to `filas`. A cell read as a number keeps it behind its
            // text; any other is set as text, which also clears a number kept there before.
            if (const auto& v = p.valores[f][c]) grilla.pFijarValueMatrix(fila, col, *v, texto);
            else grilla.pFijarTextMatrix(fila, col, texto);
        }
    return static_cast<int>(p.filas.size());
}

std::optional<MovimientoCelda> fMovimientoDeTecla(const QKeyEvent* k, bool& extender) {
    using M = MovimientoCelda;
    const bool ctrl = k->modifiers() & Qt::ControlModifier;
    // Set before the switch, so Tab, Backtab and keys that are no movement leave it false when
    // they return early; only the movements that reach the end take Shift as extending.
    extender = false;
    std::optional<M> m;
    switch (k->key()) {
    case Qt::Key_Up: m = ctrl ? M::PrimeraFila : M::Arriba; break;
    case Qt::Key_Down: m = ctrl ? M::UltimaFila : M::Abajo; break;
    case Qt::Key_Left: m = ctrl ? M::Inicio : M::Izquierda; break;
    case Qt::Key_Right: m = ctrl ? M::Fin : M::Derecha; break;
    case Qt::Key_Home: m = ctrl ? M::PrimeraCelda : M::Inicio; break;
    case Qt::Key_End: m = ctrl ? M::UltimaCelda : M::Fin; break;
    case Qt::Key_PageUp: m = M::PaginaArriba; break;
    case Qt::Key_PageDown: m = M::PaginaAbajo; break;
    // Shift here means going back, not extending. Qt usually delivers Shift+Tab as Backtab, and
    // both forms answer the same.
    case Qt::Key_Tab: return (k->modifiers() & Qt::ShiftModifier) ? M::Anterior : M::Siguiente;
    case Qt::Key_Backtab: return M::Anterior;
    default: return std::nullopt;
    }
    extender = k->modifiers() & Qt::ShiftModifier;
    return m;
}

void pExtenderSeleccion(Grilla& g, MovimientoCelda m) {
    const auto valor = [&g](int f, int c) {
        // Fixed and hidden cells are no valid stop for the far end.
        return f >= g.FixedRows() && c >= g.FixedCols() && f < g.Rows() && c < g.Cols() && !g.isRowHidden(f) &&
               !g.isColumnHidden(c);
    };
    const auto [f, c] = fCeldaDestino(g.RowSel(), g.ColSel(), g.Rows(), g.Cols(), g.fFilasPagina(), m, valor);
    // Only the far end moves: with the anchor on row 3 and the far end on 5, a step down to 6
    // selects rows 3 to 6. The current cell stays on the anchor, so the far end has to be scrolled
    // into view explicitly, after both setters.
    g.pFijarRowSel(f);
    g.pFijarColSel(c);
    g.scrollTo(g.model()->index(f, c));
}

void pBorrarBloqueGrilla(Grilla& grilla) {
    const int filaIni = grilla.fFilaIni(), filaFin = grilla.fFilaFin();
    const int colIni = grilla.fColIni(), colFin = grilla.fColFin();
    for (int f = filaIni; f <= filaFin; ++f)
        for (int c = colIni; c <= colFin; ++c) grilla.pFijarTextMatrix(f, c, QString());
    // Emitted once, after the last cell is empty, so a handler sees the whole block cleared and
    // gets its limits.
    emit grilla.bloqueBorrado(filaIni, filaFin, colIni, colFin);
}

void pAjustarGrillaAlContenido(Grilla& g) {
    for (int f = g.FixedRows(); f < g.Rows(); ++f)
        for (int c = g.FixedCols(); c < g.Cols(); ++c)
            if (QTableWidgetItem* it = g.item(f, c)) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The frame counts on both sides: a frame of 1 and two columns of 60 give a width of 122. The
    // size is fixed to the row and column sizes of this moment, so a later change to them needs
    // another call.
    int ancho = 2 * g.frameWidth(), alto = 2 * g.frameWidth();
    for (int c = 0; c < g.Cols(); ++c) ancho += g.isColumnHidden(c) ? 0 : g.columnWidth(c);
    for (int f = 0; f < g.Rows(); ++f) alto += g.isRowHidden(f) ? 0 : g.rowHeight(f);
    g.setFixedSize(ancho, alto);
}

}  // namespace velk
