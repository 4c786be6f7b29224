/*
 * Shows the results held by the core in one grid that two tabs share, demands at index 0 and
 * conduits at index 1. Activating the window or changing the tab runs pLlenarResultados, which
 * writes the rows and headings, widens the columns to their texts, and passes the wanted size
 * through pAjustarTamano to pAplicar, where the controls are placed. Column widths live in
 * gAnchoColumnas, outside the window, in twips, with 0 meaning hidden; sorting and hiding work on
 * the grid already filled. Sizes are reckoned in twips and become pixels when handed to Qt.
 * pVerResultadosUsos creates the single window and pDescargarResultadosUsos deletes it.
 */
#include "gui/runs/frmUsosResultados.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidgetItem>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "core/base/cadenas.h"
#include "core/base/interaccion.h"
#include "core/base/textos.h"
#include "core/base/ventana_principal.h"
#include "core/case/tablas.h"
#include "core/runs/resultados.h"
#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/pantalla.h"
#include "gui/base/rotulos.h"

namespace velk {

namespace {

// A QPointer turns null by itself when the window is deleted, whether by pDescargarResultadosUsos
// or together with its parent, so the next opening creates a new one.
QPointer<frmUsosResultados> gVentana;

QString fQ(const std::string& s) { return QString::fromStdString(s); }
// Rounds toward zero; used for positions and inner sizes, while the window's own size goes through
// fPxArriba.
int fPx(std::int32_t twips) { return twips / kTwipsPorPixel; }
// The window's own size is rounded up, so that reading it back never gives less
// than the rules asked for.
int fPxArriba(std::int32_t twips) { return (twips + kTwipsPorPixel - 1) / kTwipsPorPixel; }

// Decimals in the user's regional form; plain numbers carry no grouping.
std::string fDecimalRegional(double valor, int decimales) {
    // Handed as a callback to fFilasUsos and fFilasConducciones. fNumeroCelda reads texts back
    // with the same default QLocale, so both must keep to one locale or numeric sorting and right
    // alignment stop recognising the cells.
    return QLocale().toString(valor, 'f', decimales).toStdString();
}

// A cell's value for the generic sort: a number when the text reads as one in the
// regional form or with a point.
std::optional<double> fNumeroCelda(const QString& texto) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    // The regional reading is tried first, so a text that both forms accept takes its regional
    // value; the C locale is a fallback for texts such as "3.5" that the regional form rejects.
    double v = QLocale().toDouble(t, &ok);
    if (!ok) v = QLocale::c().toDouble(t, &ok);
    if (!ok) return std::nullopt;
    return v;
}

// The least width in pixels that shows a cell's text whole: a heading may wrap
// within its row's height, other cells keep to one line.
int fAnchoNecesario(const QTableWidgetItem* it, bool encabezado, int altoFila) {
    // A missing item or an empty text asks for no width at all, not even the margin, so a blank
    // cell never widens its column.
    if (!it) return 0;
    const QString t = it->text().trimmed();
    if (t.isEmpty()) return 0;
    const QFontMetrics m(it->font());
    constexpr int kMargen = 8;
    const int entero = m.horizontalAdvance(t);
    if (!encabezado) return entero + kMargen;
    int palabra = 0;
    for (const QString& p : t.split(' ', Qt::SkipEmptyParts)) palabra = std::max(palabra, m.horizontalAdvance(p));
    // The search starts at the longest word, since no narrower width could hold it, and grows by 2
    // pixels until the wrapped text is at least 4 pixels lower than the row. With a row of 36
    // pixels the limit is 32; if the longest word takes 40 and the text first fits at 54, the
    // result is 54 + 8 = 62. If nothing narrower fits, the one-line width is returned.
    for (int w = palabra; w < entero; w += 2)
        if (m.boundingRect(QRect(0, 0, w, 100000), Qt::TextWordWrap, t).height() <= altoFila - 4) return w + kMargen;
    return entero + kMargen;
}

// Accepts null because the grid may hold no item for a cell. It copies the item's own font and
// changes the weight alone, so size and family stay as they were.
void pNegritaIzquierda(QTableWidgetItem* it) {
    if (!it) return;
    QFont f = it->font();
    f.setBold(true);
    it->setFont(f);
    it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace

frmUsosResultados::frmUsosResultados(QWidget* padre)
    : QWidget(padre, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmUsosResultados");
    // Closing just hides the window: the object, its grid and gVentana stay until
    // pDescargarResultadosUsos or the parent deletes them.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(" Resultados");

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(new QWidget, QString());
    SSTab1->addTab(new QWidget, QString());
    // Chosen before currentChanged is connected further down, so no fill runs while the grid and
    // the menu actions do not exist yet.
    SSTab1->setCurrentIndex(1);
    chbVerTodasCols = new QCheckBox("Ver todas las columnas", SSTab1);
    chbVerTodasCols->setObjectName("chbVerTodasCols");
    chbVerTodasCols->move(fPx(4200), fPx(40));
    chbVerTodasCols->hide();
    CBcancelar = new QPushButton("&Cerrar", SSTab1);
    CBcancelar->setObjectName("CBcancelar");
    CBcancelar->hide();

    frResultados = new QGroupBox(" Indicadores tradicionales de satisfacción de los usos ", this);
    frResultados->setObjectName("frResultados");
    MSFlexGrid1 = new Grilla(frResultados);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setToolTip("Resultados de la aplicación de los modelos.");
    // Rows of 241 twips, as the size rules count them, in a font that fits them;
    // the headings wrap in their 540 twips.
    {
        QFont fuente = MSFlexGrid1->font();
        fuente.setPointSize(8);
        MSFlexGrid1->setFont(fuente);
        MSFlexGrid1->verticalHeader()->setMinimumSectionSize(1);
        MSFlexGrid1->verticalHeader()->setDefaultSectionSize(fPx(241));
        MSFlexGrid1->setTextElideMode(Qt::ElideNone);
    }
    // Two filters are needed because Qt delivers key presses to the table itself but mouse presses
    // to its viewport; eventFilter tells them apart by the object.
    MSFlexGrid1->installEventFilter(this);
    MSFlexGrid1->viewport()->installEventFilter(this);

    mnuEditar = new QMenu("&Editar", this);
    mnuEditar->setObjectName("mnuEditar");
    mnuEdCopiar = mnuEditar->addAction("&Copiar");
    mnuEdCopiar->setObjectName("mnuEdCopiar");
    mnuEdCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEdCopiar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut's context is relative to the widgets that own the action, so the action is
    // added to the window too; its menu alone would not make Ctrl+C work from the window and its
    // children.
    addAction(mnuEdCopiar);
    mnuOrdenarAZ[0] = mnuEditar->addSeparator();
    mnuOrdenarAZ[0]->setObjectName("mnuOrdenarAZ(0)");
    mnuOrdenarAZ[1] = mnuEditar->addAction("Ordenar columna (A a Z)");
    mnuOrdenarAZ[1]->setObjectName("mnuOrdenarAZ(1)");
    mnuOrdenarAZ[2] = mnuEditar->addAction("Ordenar columna (Z a A)");
    mnuOrdenarAZ[2]->setObjectName("mnuOrdenarAZ(2)");
    mnuBobo = mnuEditar->addSeparator();
    mnuBobo->setObjectName("mnuBobo");
    mnuOcultarCol = mnuEditar->addAction("O&cultar columna");
    mnuOcultarCol->setObjectName("mnuOcultarCol");
    mnuBob = mnuEditar->addSeparator();
    mnuBob->setObjectName("mnuBob");
    // This separator and mnuOcultarColNo stay hidden until mnuOcultarCol_Click hides columns. The
    // visible state of mnuOcultarColNo also serves pLlenarResultados as the sign that there are
    // columns to restore.
    mnuBob->setVisible(false);
    mnuOcultarColNo = mnuEditar->addAction("V&er todas las columnas");
    mnuOcultarColNo->setObjectName("mnuOcultarColNo");
    mnuOcultarColNo->setVisible(false);

    connect(mnuEdCopiar, &QAction::triggered, this, &frmUsosResultados::mnuEdCopiar_Click);
    connect(mnuOrdenarAZ[1], &QAction::triggered, this, [this] { mnuOrdenarAZ_Click(1); });
    connect(mnuOrdenarAZ[2], &QAction::triggered, this, [this] { mnuOrdenarAZ_Click(2); });
    connect(mnuOcultarCol, &QAction::triggered, this, &frmUsosResultados::mnuOcultarCol_Click);
    connect(mnuOcultarColNo, &QAction::triggered, this, &frmUsosResultados::mnuOcultarColNo_Click);
    // QCheckBox::clicked comes from the user and not from setChecked, so the handlers may tick and
    // untick the box in code without running this again.
    connect(chbVerTodasCols, &QCheckBox::clicked, this, [this](bool marcada) {
        if (marcada) chbVerTodasCols_Click();
    });
    connect(CBcancelar, &QPushButton::clicked, this, &QWidget::hide);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { pLlenarResultados(); });

    // Load.
    auto& estado = gEstadoVentanaResultados;
    ++estado.vecesCargada;
    const int columnas = fColumnasUsos();
    MSFlexGrid1->pFijarRows(gNumUsos + 1);
    MSFlexGrid1->pFijarCols(columnas);
    anchoDefecto = fAnchosDefectoUsos();
    MSFlexGrid1->setRowHeight(0, fPx(540));
    anchoTotal = 0;
    for (int c = 0; c < columnas; ++c) {
        pNegritaIzquierda(MSFlexGrid1->item(0, c));
        // The first load of the run seeds the shared widths with the defaults. A window created
        // later finds the count above 1 and takes over the widths left by the previous one.
        if (estado.vecesCargada == 1) gAnchoColumnas[c] = anchoDefecto[c];
        MSFlexGrid1->pFijarColWidth(c, gAnchoColumnas[c]);
        anchoTotal += gAnchoColumnas[c];
    }
    for (int f = 1; f <= gNumUsos; ++f) {
        pNegritaIzquierda(MSFlexGrid1->item(f, 0));
        for (int c = 1; c < columnas; ++c)
            if (auto* it = MSFlexGrid1->item(f, c)) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Starting heights before the first fill, in twips: with 10 demands the grid gets 10 * 241 +
    // 635 = 3045, the frame 3425 and the window 4245. pLlenarResultados replaces them with
    // measured ones.
    altoGrilla = gNumUsos * 241 + 635;
    medidas_.altoGrilla = altoGrilla;
    medidas_.altoMarco = altoGrilla + 380;
    resize(fPx(6500), fPx(medidas_.altoMarco + 820));
    // Last, because it writes to the controls, the menu actions and the heading row, all of which
    // must exist by now.
    pNombresIdioma();
}

void frmUsosResultados::pNombresIdioma() {
    setWindowTitle(fQ("  " + fTexto(1285)));
    frResultados->setTitle(fQ(fTexto(1286)));
    CBcancelar->setText(fQ(fTexto(19)));
    chbVerTodasCols->setText(fQ(fRecortar(fTexto(757))));
    chbVerTodasCols->adjustSize();
    if (SSTab1->currentIndex() == 0) {
        pEncabezadosUsos();
    } else {
        // The conduits tab has its own headings for columns 0 and 1; from column 2 on it shows the
        // demand headings.
        pEncabezadosConducciones();
        for (int c = 2; c < MSFlexGrid1->Cols(); ++c) MSFlexGrid1->pFijarTextMatrix(0, c, fQ(fEncabezadoUsos(c)));
    }
    MSFlexGrid1->setToolTip(QString());
    mnuEdCopiar->setText(fQ(fTexto(21)));
    mnuOrdenarAZ[1]->setText(fQ(fTexto(760)));
    mnuOrdenarAZ[2]->setText(fQ(fTexto(761)));
    mnuOcultarCol->setText(fQ(fTexto(762)));
    SSTab1->setTabText(0, fQ(fTexto(54)));
    const QString t44 = fQ(fTexto(44));
    // The tab takes text 44 without its last six characters: a text of 15 leaves 9, and one
    // shorter than six leaves nothing instead of a negative count.
    SSTab1->setTabText(1, "Vmin " + t44.left(std::max<qsizetype>(0, t44.size() - 6)));
    pAnotarRotulada(this);
}

// Opening the window can bring this twice, from the activation event and from pVerResultadosUsos,
// so the fill has to give the same result when repeated.
void frmUsosResultados::Form_Activate() {
    if (fDebeRotular(this)) pNombresIdioma();
    pLlenarResultados();
}

void frmUsosResultados::pEncabezadosUsos() {
    for (int c = 0; c < MSFlexGrid1->Cols(); ++c) MSFlexGrid1->pFijarTextMatrix(0, c, fQ(fEncabezadoUsos(c)));
}

void frmUsosResultados::pEncabezadosConducciones() {
    MSFlexGrid1->pFijarTextMatrix(0, 0, fQ(fTexto(1287)));
    MSFlexGrid1->pFijarTextMatrix(0, 1, "Nro.");
}

// The caller sizes the grid first. Data row i goes to grid row i + 1, since row 0 holds the
// headings, and each data row must have at least `columnas` texts.
void frmUsosResultados::pEscribirFilas(const FilasResultados& filas) {
    for (std::size_t i = 0; i < filas.filas.size(); ++i) {
        const int f = static_cast<int>(i) + 1;
        for (int c = 0; c < filas.columnas; ++c) {
            const QString texto = fQ(filas.filas[i][static_cast<std::size_t>(c)]);
            MSFlexGrid1->pFijarTextMatrix(f, c, texto);
            // The grid's general alignment: numbers to the right, texts to the left.
            if (auto* it = MSFlexGrid1->item(f, c); it && c > 0)
                it->setTextAlignment((fNumeroCelda(texto) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        if (auto* it = MSFlexGrid1->item(f, 0)) {
            QFont fuente = it->font();
            fuente.setBold(true);
            it->setFont(fuente);
        }
    }
}

void frmUsosResultados::pLlenarResultados() {
    const bool usos = SSTab1->currentIndex() == 0;
    std::size_t filas = 0;
    if (usos) {
        const FilasResultados r = fFilasUsos(fDecimalRegional);
        MSFlexGrid1->pFijarCols(r.columnas);
        MSFlexGrid1->pFijarRows(gNumUsos + 1);
        pEscribirFilas(r);
        filas = r.filas.size();
        // The reading warnings once for each load of the indicators, not at every
        // activation (each message box would activate the window again).
        auto& estado = gEstadoVentanaResultados;
        if (estado.cargaAvisada != gCargasIndicadores) {
            // Marked before the boxes are shown: closing a box activates this window again, and
            // the nested fill must already find the load as warned.
            estado.cargaAvisada = gCargasIndicadores;
            for (int i : fUsosConAviso()) fMensaje(fTextoAvisoUso(i), Botones::Aceptar, Icono::Exclamacion, fTexto(1351));
        }
        const std::int16_t ancho2 = gModo == "Opti" ? 1420 : 800;
        // The default and the current width change together, so that "Ver todas las columnas"
        // later restores the width that suits the mode.
        anchoDefecto[2] = ancho2;
        gAnchoColumnas[2] = ancho2;
        MSFlexGrid1->pFijarColWidth(2, ancho2);
        pEncabezadosUsos();
    } else {
        const FilasResultados r = fFilasConducciones(fDecimalRegional);
        MSFlexGrid1->pFijarCols(r.columnas);
        // With no conduits the grid keeps its previous row count; the frame around it is hidden
        // below, so the old rows are not seen.
        if (!r.filas.empty()) MSFlexGrid1->pFijarRows(static_cast<int>(r.filas.size()) + 1);
        pEscribirFilas(r);
        filas = r.filas.size();
        pEncabezadosConducciones();
    }
    frResultados->setVisible(filas > 0);
    chbVerTodasCols->setVisible(usos && mnuOcultarColNo->isVisible());

    altoGrilla = fAltoNaturalGrilla(MSFlexGrid1->Rows());
    medidas_.altoGrilla = altoGrilla;
    // For a grid of 3000 twips the frame is 3380 on the demands tab and 3390 on the conduits tab,
    // and the window asks for 820 more.
    medidas_.altoMarco = altoGrilla + 380 + (usos ? 0 : 10);
    const std::int32_t alto = medidas_.altoMarco + 820;
    // Must come before the size request, which uses the anchoTotal computed there. That total is
    // capped at 8230, so the width asked for is at most 8230 + 770 = 9000 twips.
    pFormatearEncabezado();
    pAjustarTamano(anchoTotal + 770, alto);
}

// Height and bold type are set before measuring, because pAnchosQueMuestranTodo reads the heading
// row's height and each item's font; the widths reach the grid after it has enlarged them.
void frmUsosResultados::pFormatearEncabezado() {
    MSFlexGrid1->setRowHeight(0, fPx(540));
    for (int c = 0; c < MSFlexGrid1->Cols(); ++c) pNegritaIzquierda(MSFlexGrid1->item(0, c));
    pAnchosQueMuestranTodo();
    std::int32_t suma = 0;
    for (int c = 0; c < MSFlexGrid1->Cols(); ++c) {
        MSFlexGrid1->pFijarColWidth(c, gAnchoColumnas[c]);
        suma += gAnchoColumnas[c];
    }
    anchoTotal = std::min<std::int32_t>(suma, 8230);
    // A maximized or minimized window would not take the size that pLlenarResultados requests
    // next, so it first returns to its normal state.
    if (isMaximized() || isMinimized()) showNormal();
}

void frmUsosResultados::pAnchosQueMuestranTodo() {
    // The design widths are the least: a column is widened to its heading (in the
    // lines the heading row holds) and its cells in this font and language; a hidden
    // column stays hidden. The frame's title fits over the grid: the names' column
    // takes what the others leave short.
    const int altoEncabezado = MSFlexGrid1->rowHeight(0);
    const int columnas = std::min(MSFlexGrid1->Cols(), kColumnasUsos);
    std::int32_t suma = 0;
    for (int c = 0; c < columnas; ++c) {
        if (gAnchoColumnas[c] <= 0) continue;
        int necesario = 0;
        for (int f = 0; f < MSFlexGrid1->Rows(); ++f)
            necesario = std::max(necesario, fAnchoNecesario(MSFlexGrid1->item(f, c), f == 0, altoEncabezado));
        // The shared widths are 16-bit, hence the ceiling of 32767. A width is replaced only by a
        // larger one, so a column does not shrink when its texts get shorter.
        const std::int32_t twips = std::min<std::int32_t>(necesario * kTwipsPorPixel, 32767);
        if (twips > gAnchoColumnas[c]) gAnchoColumnas[c] = static_cast<std::int16_t>(twips);
        suma += gAnchoColumnas[c];
    }
    const int titulo = QFontMetrics(frResultados->font()).horizontalAdvance(frResultados->title()) + 40;
    // What the title lacks, in twips. If the title with its 40 pixels comes to 6000 and the
    // columns add up to 5000, then 6000 + 430 - 770 - 5000 = 660 go to column 0; zero or less
    // changes nothing.
    const std::int32_t falta = titulo * kTwipsPorPixel + 430 - 770 - suma;
    if (falta > 0 && columnas > 0 && gAnchoColumnas[0] > 0)
        gAnchoColumnas[0] = static_cast<std::int16_t>(std::min<std::int32_t>(gAnchoColumnas[0] + falta, 32767));
}

std::int32_t frmUsosResultados::fAnchoTwips() const { return width() * kTwipsPorPixel; }
std::int32_t frmUsosResultados::fAltoTwips() const { return height() * kTwipsPorPixel; }

// Takes the column total afresh from gAnchoColumnas, so callers must store new widths there first.
// pAjustarMedidasResultados works on a copy that starts from the last measures and the scroll bar
// state; both are kept afterwards for the next call.
void frmUsosResultados::pAjustarTamano(std::int32_t ancho, std::int32_t alto) {
    std::int32_t suma = 0;
    for (int c = 0; c < MSFlexGrid1->Cols() && c < kColumnasUsos; ++c) suma += gAnchoColumnas[c];
    anchoTotal = suma;
    MedidasResultados m = medidas_;
    m.conBarraVertical = conBarraVertical;
    pAjustarMedidasResultados(ancho, alto, suma, altoGrilla, SSTab1->currentIndex() == 0, m);
    conBarraVertical = m.conBarraVertical;
    medidas_ = m;
    pAplicar(m);
}

void frmUsosResultados::pAplicar(const MedidasResultados& m) {
    // resize can call resizeEvent at once, which would start pAjustarTamano again in the middle of
    // the layout; the flag stops that, and must be cleared at the end for the user's own resizing
    // to work.
    ajustando_ = true;
    if (width() != fPxArriba(m.ancho) || height() != fPxArriba(m.alto)) resize(fPxArriba(m.ancho), fPxArriba(m.alto));
    SSTab1->setGeometry(2, 2, fPx(m.anchoTab), fPx(m.altoTab));
    // The frame is a sibling of the tab widget, laid over it, not a child of a page. It starts
    // below the tab bar, at 360 twips or lower if the bar's font makes it taller, and raise keeps
    // it on top.
    const int arriba = std::max(fPx(360), SSTab1->tabBar()->sizeHint().height() + 2);
    frResultados->setGeometry(2 + fPx(120), 2 + arriba, fPx(m.anchoMarco), fPx(m.altoMarco));
    frResultados->raise();
    MSFlexGrid1->setGeometry(fPx(120), fPx(270), std::max(0, fPx(m.anchoGrilla)), std::max(0, fPx(m.altoGrilla)));
    ajustando_ = false;
}

void frmUsosResultados::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!ajustando_) pAjustarTamano(fAnchoTwips(), fAltoTwips());
}

// copiarTodo comes from the last left press in the grid: -1 after a press in the top left corner,
// 0 after one elsewhere.
void frmUsosResultados::mnuEdCopiar_Click() { pCopiarBloqueGrilla(*MSFlexGrid1, 1, copiarTodo); }

void frmUsosResultados::mnuOrdenarAZ_Click(int indice) {
    Grilla& g = *MSFlexGrid1;
    const int col = g.ColSel();
    // Column 0, with the names, is not a sort key; it moves along with its row when another column
    // is sorted.
    if (col <= 0 || col >= g.Cols()) return;
    g.pFijarCol(col);
    std::vector<std::vector<QString>> filas;
    for (int f = 1; f < g.Rows(); ++f) {
        std::vector<QString> fila;
        for (int c = 0; c < g.Cols(); ++c) fila.push_back(g.TextMatrix(f, c));
        filas.push_back(std::move(fila));
    }
    auto menor = [col](const std::vector<QString>& a, const std::vector<QString>& b) {
        const auto na = fNumeroCelda(a[col]), nb = fNumeroCelda(b[col]);
        // Two numbers compare by value, so "9" comes before "10"; as texts "10" would come first.
        // If either cell is not a number, both compare as texts without regard to case.
        if (na && nb) return *na < *nb;
        return QString::compare(a[col], b[col], Qt::CaseInsensitive) < 0;
    };
    if (indice == 1) std::stable_sort(filas.begin(), filas.end(), menor);
    else std::stable_sort(filas.begin(), filas.end(), [&](const auto& a, const auto& b) { return menor(b, a); });
    // Only texts are written back. The result stores are untouched, so the next fill brings back
    // their order.
    for (std::size_t i = 0; i < filas.size(); ++i)
        for (int c = 0; c < g.Cols(); ++c) g.pFijarTextMatrix(static_cast<int>(i) + 1, c, filas[i][c]);
}

void frmUsosResultados::mnuOcultarCol_Click() {
    chbVerTodasCols->setVisible(SSTab1->currentIndex() == 0);
    mnuBob->setVisible(true);
    mnuOcultarColNo->setVisible(true);
    Grilla& g = *MSFlexGrid1;
    for (int c = g.Col(); c <= g.ColSel() && c < g.Cols() && c < kColumnasUsos; ++c) {
        // The names' column stays even when the selection includes it.
        if (c == 0) continue;
        gAnchoColumnas[c] = 0;
        g.pFijarColWidth(c, 0);
    }
    std::int32_t suma = 0;
    for (int c = 0; c < g.Cols() && c < kColumnasUsos; ++c) suma += gAnchoColumnas[c];
    anchoTotal = suma;
    // The height is kept and the width follows the columns left. The 260 twips are multiplied by
    // conBarraVertical, so they count for nothing while it is 0.
    pAjustarTamano(anchoTotal + 260 * conBarraVertical + 770, fAltoTwips());
}

void frmUsosResultados::mnuOcultarColNo_Click() {
    chbVerTodasCols->setChecked(true);
    // Called directly because setChecked does not emit clicked.
    chbVerTodasCols_Click();
}

// Works like a button: it restores the default widths, then unticks and hides the box and
// withdraws the menu entry. The next fill widens the columns again where texts need it.
void frmUsosResultados::chbVerTodasCols_Click() {
    std::int32_t suma = 0;
    for (int c = 0; c < MSFlexGrid1->Cols() && c < kColumnasUsos; ++c) {
        gAnchoColumnas[c] = anchoDefecto[c];
        MSFlexGrid1->pFijarColWidth(c, anchoDefecto[c]);
        suma += anchoDefecto[c];
    }
    anchoTotal = suma;
    chbVerTodasCols->setChecked(false);
    chbVerTodasCols->hide();
    mnuOcultarColNo->setVisible(false);
    mnuBob->setVisible(false);
    pAjustarTamano(suma + 770, fAltoTwips());
}

void frmUsosResultados::pEsc() {
    hide();
    if (gFrmOrugc) {
        QWidget* w = gFrmOrugc->fWidget();
        w->activateWindow();
        w->setFocus();
    }
}

// Escape is taken here before QWidget dispatches the key, for when the focus is outside the grid;
// eventFilter does the same for keys sent to the grid.
bool frmUsosResultados::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        pEsc();
        return true;
    }
    return QWidget::event(e);
}

bool frmUsosResultados::eventFilter(QObject* objeto, QEvent* e) {
    if (objeto == MSFlexGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Escape) {
            pEsc();
            return true;
        }
        // Taken before the table sees the key, since Qt's item views have a copy of their own that
        // puts just the current cell on the clipboard.
        if (k->matches(QKeySequence::Copy)) {
            mnuEdCopiar_Click();
            return true;
        }
    }
    if (objeto == MSFlexGrid1->viewport() && e->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(e);
        const QPoint p = m->position().toPoint();
        if (m->button() == Qt::RightButton) {
            mnuEditar->popup(m->globalPosition().toPoint());
            // The press is consumed, so the grid does not move its selection and the menu's
            // commands act on the cells chosen before.
            return true;
        }
        if (m->button() == Qt::LeftButton) {
            copiarTodo = (p.x() < MSFlexGrid1->columnWidth(0) && p.y() < MSFlexGrid1->rowHeight(0)) ? -1 : 0;
            // A click in the corner selects the whole table, as on the platform's grid.
            if (copiarTodo != 0 && MSFlexGrid1->Rows() > 1 && MSFlexGrid1->Cols() > 1) {
                MSFlexGrid1->pFijarRow(1);
                MSFlexGrid1->pFijarCol(1);
                MSFlexGrid1->pFijarRowSel(MSFlexGrid1->Rows() - 1);
                MSFlexGrid1->pFijarColSel(MSFlexGrid1->Cols() - 1);
            }
        }
    }
    return QWidget::eventFilter(objeto, e);
}

frmUsosResultados* fVentanaResultadosUsos() { return gVentana.data(); }

void pVerResultadosUsos(bool barra) {
    if (!fAbrirResultadosUsos(barra)) return;
    if (!gVentana) {
        gVentana = new frmUsosResultados(gFrmMain);
        pCentrarSobre(gVentana, gFrmMain);
        pMantenerEnPantalla(gVentana);
    }
    gVentana->show();
    gVentana->raise();
    gVentana->activateWindow();
    // Called explicitly because a window that is already active gets no activation event, and the
    // results may have been loaded anew.
    gVentana->Form_Activate();
}

// Deleting null does nothing, so this may be called with no window loaded.
void pDescargarResultadosUsos() { delete gVentana.data(); }

}  // namespace velk
