#include "gui/charts/frmHojaExcel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QSplitter>

#include <algorithm>

#include "core/base/ventana_principal.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/ventana_anual.h"
#include "gui/app/frmMain.h"
#include "gui/base/grilla.h"
#include "gui/base/pantalla.h"
#include "gui/charts/grafico_qt.h"

namespace velk {

namespace {

constexpr int kTw = kTwipsPorPixel;
// The sheet shows at least this many rows and columns (A..G), as an empty worksheet would.
constexpr int kFilasMinimas = 20;
constexpr int kColumnasMinimas = 7;
// At most this many X labels along the chart.
constexpr int kRotulosX = 10;

// The line colour of sheet column c (B = 1): the default colours of the chart slots.
QColor fColorColumna(int c) {
    static const QColor kReserva[] = {Qt::blue, Qt::red, Qt::darkGreen, Qt::magenta, Qt::darkCyan, Qt::darkYellow};
    if (c >= 1 && c <= gColoresSeries.ultimo2()) {
        const QColor q(gColoresSeries(1, c) & 255, gColoresSeries(2, c) & 255, gColoresSeries(3, c) & 255);
        if (q != QColor(0, 0, 0)) return q;
    }
    return kReserva[(c - 1) % 6];
}

QString fNumero(double v) { return QString::number(v, 'g', 12); }

}  // namespace

frmHojaExcel::frmHojaExcel(QWidget* padre) : QWidget(padre, Qt::Window) {
    setObjectName("frmHojaExcel");
    setWindowTitle("frmHojaExcel");
    resize(9540 / kTw, 5430 / kTw);

    hoja = new Grilla;
    hoja->setObjectName("hoja");
    hoja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    hoja->pFijarFixedRows(1);
    hoja->pFijarFixedCols(1);
    auto* copiar = new QAction(hoja);
    copiar->setShortcut(QKeySequence::Copy);
    copiar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    hoja->addAction(copiar);
    connect(copiar, &QAction::triggered, this, &frmHojaExcel::pCopiar);

    chtExcel = new GraficoQt;
    chtExcel->setObjectName("chtExcel");

    division_ = new QSplitter(Qt::Horizontal);
    division_->addWidget(hoja);
    division_->addWidget(chtExcel);
    division_->setChildrenCollapsible(false);
    division_->setStretchFactor(0, 2);
    division_->setStretchFactor(1, 3);
    // The chart takes the larger share, so that its labels have room.
    division_->setSizes({2 * width() / 5, 3 * width() / 5});
    auto* caja = new QHBoxLayout(this);
    caja->setContentsMargins(120 / kTw, 120 / kTw, 120 / kTw, 120 / kTw);
    caja->addWidget(division_);
}

bool frmHojaExcel::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) pLlenar();
    return QWidget::event(e);
}

void frmHojaExcel::pLlenar() {
    const BloqueHoja b = fBloqueHoja();
    const int columnas = static_cast<int>(b.series.size());

    // The sheet: grid row r is sheet row r, grid column c sheet column c (A = 1).
    Grilla& g = *hoja;
    g.setUpdatesEnabled(false);
    g.pFijarRows(std::max(b.filas + 1, kFilasMinimas) + 1);
    g.pFijarCols(std::max(columnas + 1, kColumnasMinimas) + 1);
    for (int c = 1; c < g.Cols(); ++c) g.pFijarTextMatrix(0, c, QString::fromStdString(fLetraColumna(c)));
    for (int r = 1; r < g.Rows(); ++r) {
        g.pFijarTextMatrix(r, 0, QString::number(r));
        // Nothing of an earlier fill stays.
        for (int c = 1; c < g.Cols(); ++c) g.pFijarTextMatrix(r, c, QString());
    }
    for (int c = 0; c < columnas; ++c)
        for (int r = 1; r <= b.filas; ++r)
            if (const auto& v = b.valores[static_cast<std::size_t>(c)][static_cast<std::size_t>(r - 1)])
                g.pFijarTextMatrix(r + 1, c + 2, fNumero(*v));
    for (int r = 1; r < g.Rows(); ++r)
        for (int c = 1; c < g.Cols(); ++c)
            if (QTableWidgetItem* it = g.item(r, c)) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g.pFijarColWidth(0, 480);
    for (int c = 1; c < g.Cols(); ++c) g.pFijarColWidth(c, 900);
    g.setUpdatesEnabled(true);

    // The chart of the block B2 .. (last column, last row): series by columns, as lines.
    DibujoGrafico d;
    d.tipo = 3;
    d.filas = b.filas;
    for (int r = 1; r <= b.filas; ++r) d.etiquetasX.push_back(std::to_string(r));
    d.cadaRotulo = std::max(1, (b.filas + kRotulosX - 1) / kRotulosX);
    d.leyendaVisible = true;
    d.ubicacionLeyenda = 4;
    d.ejeY2.escalaOculta = true;
    for (int c = 0; c < columnas; ++c) {
        SerieDibujo s;
        s.slot = c + 1;
        s.leyenda = fLetraColumna(c + 2);
        s.valores = b.valores[static_cast<std::size_t>(c)];
        s.color = fColorColumna(c + 1);
        s.colorMarcador = s.color;
        d.series.push_back(std::move(s));
    }
    chtExcel->pDibujar(d);
}

void frmHojaExcel::pCopiar() { QApplication::clipboard()->setText(hoja->Clip()); }

frmHojaExcel& fHojaExcel(frmMain& f) {
    if (auto* w = f.findChild<frmHojaExcel*>("frmHojaExcel", Qt::FindDirectChildrenOnly)) return *w;
    auto* w = new frmHojaExcel(&f);
    // Centred on the screen when first shown, by its frame; placed so, it opens where
    // it was last hidden at every later showing.
    pCentrarSobre(w, nullptr);
    return *w;
}

void pMostrarHojaExcel(frmMain& f) {
    frmHojaExcel& w = fHojaExcel(f);
    w.show();
    w.raise();
    w.activateWindow();
    w.pLlenar();
}

}  // namespace velk
