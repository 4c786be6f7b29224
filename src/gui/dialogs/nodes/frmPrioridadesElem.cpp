/*
 * Shows the priorities of the case's elements in a tool window: tab 0 lists them by class, tab 1
 * the elements each restriction indicator acts on. Choosing a class copies its table into
 * `tabla_`, and filling, widths, sorting and the count all work from that copy. An activation
 * reads tab 0's table again when `recargarClases_` asks for it, and renews the texts behind tab 1
 * whenever there are indicators. The one instance is made on demand, hidden by Esc and deleted
 * through the hook that pConectarPrioridades adds to the main window.
 */
#include "gui/dialogs/nodes/frmPrioridadesElem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "gui/app/frmMain.h"
#include "gui/app/ventana_esquema.h"
#include "gui/base/grilla.h"
#include "gui/base/pantalla.h"
#include "gui/base/rotulos.h"
#include "gui/scheme/edicion_esquema.h"

namespace velk {

namespace {

QString fQ(const std::string& s) { return QString::fromStdString(s); }

// A column at its design width in twips, or wider when its texts need it; 0 hides it.
void pFijarAncho(Grilla& g, int col, int twips) {
    // The column is shown again before it is measured, because a hidden one reports a width of 0.
    // The result is the larger of the text width plus 4 and the design width: 1700 twips are 113
    // pixels, so a text width of 130 gives 134.
    g.setColumnHidden(col, twips <= 0);
    if (twips <= 0) return;
    g.resizeColumnToContents(col);
    g.setColumnWidth(col, std::max(g.columnWidth(col) + 4, twips / 15));
}

// The QPointer turns null whenever the window is deleted, by its parent or by
// pDescargarPrioridades, so callers can test it before use.
QPointer<frmPrioridadesElem>& fVentana() {
    static QPointer<frmPrioridadesElem> ventana;
    return ventana;
}

}  // namespace

frmPrioridadesElem::frmPrioridadesElem(QWidget* padre) : QWidget(padre, Qt::Tool | Qt::WindowCloseButtonHint) {
    setObjectName("frmPrioridadesElem");
    // Closing only hides the window, so the same instance can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");

    // Tab 0: the priorities table.
    auto* tab0 = new QWidget(SSTab1);
    frResultados = new QGroupBox(tab0);
    frResultados->setObjectName("frResultados");
    LtipoEle = new QLabel(frResultados);
    LtipoEle->setObjectName("LtipoEle");
    CBtipoEle = new QComboBox(frResultados);
    CBtipoEle->setObjectName("CBtipoEle");
    CBtipoEle->setMinimumWidth(1755 / 15);
    lCantidad = new QLabel(frResultados);
    lCantidad->setObjectName("lCantidad");
    chbVerTodasCols = new QCheckBox(frResultados);
    chbVerTodasCols->setObjectName("chbVerTodasCols");
    // The box stays out of sight until pOcultarColumnas hides something. CBtipoEle_Click reads its
    // visibility as the sign that columns may have to be brought back.
    chbVerTodasCols->hide();
    MSFlexGrid1 = new Grilla(frResultados);
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->pFijarFixedCols(0);
    MSFlexGrid1->setWordWrap(false);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse presses on the cells reach the viewport and not the grid itself, so the filter has to
    // sit there.
    MSFlexGrid1->viewport()->installEventFilter(this);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(LtipoEle);
    cabecera->addWidget(CBtipoEle);
    cabecera->addWidget(lCantidad);
    cabecera->addStretch(1);
    cabecera->addWidget(chbVerTodasCols);
    auto* resultados = new QVBoxLayout(frResultados);
    resultados->addLayout(cabecera);
    resultados->addWidget(MSFlexGrid1, 1);
    auto* capa0 = new QVBoxLayout(tab0);
    capa0->addWidget(frResultados);
    SSTab1->addTab(tab0, QString());

    // Tab 1: the elements each indicator acts on.
    auto* tab1 = new QWidget(SSTab1);
    Label1 = new QLabel(tab1);
    Label1->setObjectName("Label1");
    CBnombre = new QComboBox(tab1);
    CBnombre->setObjectName("CBnombre");
    CBnombre->setMinimumWidth(1815 / 15);
    MSFlexGrid2 = new Grilla(tab1);
    MSFlexGrid2->setObjectName("MSFlexGrid2");
    MSFlexGrid2->pFijarFixedCols(0);
    MSFlexGrid2->setWordWrap(false);
    MSFlexGrid2->pFijarCols(3);
    MSFlexGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* capa1 = new QVBoxLayout(tab1);
    capa1->addWidget(CBnombre, 0, Qt::AlignLeft);
    capa1->addWidget(Label1);
    capa1->addWidget(MSFlexGrid2, 0, Qt::AlignLeft);
    capa1->addStretch(1);
    SSTab1->addTab(tab1, QString());
    // Both tabs' captions show whole: the window is as wide as they need.
    SSTab1->setUsesScrollButtons(false);
    pListaAnchaComoSusTextos(CBtipoEle);

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(2, 2, 2, 2);
    todo->addWidget(SSTab1);

    connect(CBtipoEle, &QComboBox::activated, this, &frmPrioridadesElem::CBtipoEle_Click);
    connect(CBnombre, &QComboBox::activated, this, &frmPrioridadesElem::CBnombre_Click);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmPrioridadesElem::pElegirTab);
    connect(chbVerTodasCols, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada) pVerTodasLasColumnas();
    });

    const std::int16_t idioma = gIdioma;
    gIdioma = 1;
    pNombresIdioma();
    gIdioma = idioma;
    // The design tool tips; the first captions in another language empty the table's.
    const QString ayuda = QString::fromUtf8("Datos de prioridades de Vmín, Vobj o tomas.");
    MSFlexGrid1->setToolTip(ayuda);
    MSFlexGrid2->setToolTip(ayuda);
    // The captioning done just above does not count as the first. So a first showing in Spanish
    // keeps the tool tips set here, while one in another language, or any later captioning,
    // empties the one of the priorities table.
    rotulada_ = false;
    resize(6345 / 15, 4545 / 15);
}

void frmPrioridadesElem::pNombresIdioma() {
    LtipoEle->setText(fQ(fTexto(756)).trimmed());
    chbVerTodasCols->setText(fQ(fTexto(757)).trimmed());
    setWindowTitle(QStringLiteral("  ") + fTextoQt(758));
    // The design captions are Spanish: the first showing in Spanish keeps the table's
    // design tool tip, any other captioning empties it.
    if (rotulada_ || gIdioma != 1) MSFlexGrid1->setToolTip({});
    rotulada_ = true;
    SSTab1->setTabText(0, fTextoQt(758));
    SSTab1->setTabText(1, fTextoQt(209));
    Label1->setText(QString::fromUtf8("Elementos sobre los que actúa:"));
    for (int c = 0; c < 3; ++c) MSFlexGrid2->pFijarTextMatrix(0, c, fTextoQt(c == 0 ? 44 : c == 1 ? 53 : 43));
    // The class list and the headings follow the language.
    if (!clases_.empty()) {
        // Refilling the class list loses the current entry, so its index is kept and set again.
        // This block is skipped while the classes have not been loaded, as in the constructor.
        const int i = CBtipoEle->currentIndex();
        pLlenarClases();
        if (i >= 0 && i < CBtipoEle->count()) CBtipoEle->setCurrentIndex(i);
        // Only the headings are taken from the new table. The rows stay as they are in `tabla_`,
        // in whatever order the planner sorted them.
        tabla_.encabezados = fTablaPrioridades(codigo_).encabezados;
        for (std::size_t c = 0; c < tabla_.encabezados.size(); ++c)
            MSFlexGrid1->pFijarTextMatrix(0, static_cast<int>(c), fQ(tabla_.encabezados[c]));
        lCantidad->setText(fQ(fTexto(85) + " " + std::to_string(tabla_.filas.size())));
    }
}

// ---------------------------------------------------------------- activation

void frmPrioridadesElem::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    pActivar();
}

void frmPrioridadesElem::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Coming back to this window renews its texts, as the case may have changed while another
    // window was active. One showing can pass through here and through showEvent; the second pass
    // finds `recargarClases_` already cleared and does not reload the classes.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) pActivar();
}

// Brings the window up to date in order: captions, then the classes and their table if a reload is
// due, then the indicators' elements. A reload starts at the first class, or at index -1, which
// gives code 0, when there are none.
void frmPrioridadesElem::pActivar() {
    if (fDebeRotular(this)) {
        pNombresIdioma();
        pAnotarRotulada(this);
    }
    if (recargarClases_) {
        recargarClases_ = false;
        pLlenarClases();
        CBtipoEle_Click(CBtipoEle->count() > 0 ? 0 : -1);
    }
    const bool indicadores = gNumIndicadores > 0;
    SSTab1->setTabEnabled(1, indicadores);
    // Tab 1's list and grid show the new texts when the tab or an indicator is chosen.
    restringidos_ = indicadores ? pPonerRestriccion() : std::vector<ElemRestringidos>{};
    // Without indicators tab 1 cannot be used. Going back to tab 0 passes through pElegirTab,
    // which fits the window to the priorities table again.
    if (!indicadores && SSTab1->currentIndex() == 1) SSTab1->setCurrentIndex(0);
}

// The combo keeps the order of `clases_`, so an index in one is valid in the other;
// CBtipoEle_Click depends on that. Signals are blocked while the list is emptied and filled.
void frmPrioridadesElem::pLlenarClases() {
    clases_ = fClasesPrioridad(true);
    const QSignalBlocker b(CBtipoEle);
    CBtipoEle->clear();
    for (const auto& c : clases_) CBtipoEle->addItem(fQ(c.texto));
}

// ---------------------------------------------------------------- tab 0

void frmPrioridadesElem::CBtipoEle_Click(int i) {
    {
        // pActivar calls this as well as the user, so the combo is set here to agree with the
        // class shown.
        const QSignalBlocker b(CBtipoEle);
        CBtipoEle->setCurrentIndex(i);
    }
    // An index outside the list, such as -1 for no classes, gives code 0.
    codigo_ = i >= 0 && i < static_cast<int>(clases_.size()) ? clases_[static_cast<std::size_t>(i)].codigo
                                                              : std::int16_t{0};
    // Columns hidden by the planner come back before the table is replaced, while `tabla_` still
    // holds the widths that belong to the columns in the grid.
    if (chbVerTodasCols->isVisible()) pVerTodasLasColumnas();
    tabla_ = fTablaPrioridades(codigo_);
    // The texts go in first because pDimensionarGrilla measures them.
    pLlenarGrilla();
    pDimensionarGrilla();
    lCantidad->setText(fQ(fTexto(85) + " " + std::to_string(tabla_.filas.size())));
}

// Writes `tabla_` into the grid, row f of the table going to grid row f + 1 under the headings.
// `anchos` decides the number of columns, so the headings, the alignments and each row must have
// at least as many entries. Widths and hidden columns are not touched, which lets pOrdenar use it
// after a sort.
void frmPrioridadesElem::pLlenarGrilla() {
    Grilla& g = *MSFlexGrid1;
    const int cols = static_cast<int>(tabla_.anchos.size());
    g.pFijarRows(static_cast<int>(tabla_.filas.size()) + 1);
    g.pFijarCols(cols);
    QFont negrita = g.font();
    negrita.setBold(true);
    for (int c = 0; c < cols; ++c) {
        g.pFijarTextMatrix(0, c, fQ(tabla_.encabezados[static_cast<std::size_t>(c)]));
        if (QTableWidgetItem* it = g.item(0, c)) it->setFont(negrita);
    }
    for (std::size_t f = 0; f < tabla_.filas.size(); ++f)
        for (int c = 0; c < cols; ++c) {
            const int fila = static_cast<int>(f) + 1;
            g.pFijarTextMatrix(fila, c, fQ(tabla_.filas[f][static_cast<std::size_t>(c)]));
            // Each class's own: a cell of another class's table kept its item.
            if (QTableWidgetItem* it = g.item(fila, c))
                it->setTextAlignment((tabla_.derecha[static_cast<std::size_t>(c)] ? Qt::AlignRight : Qt::AlignLeft) |
                                     Qt::AlignVCenter);
        }
    g.resizeRowsToContents();
}

void frmPrioridadesElem::pDimensionarGrilla() {
    Grilla& g = *MSFlexGrid1;
    for (int c = 0; c < g.Cols() && c < static_cast<int>(tabla_.anchos.size()); ++c)
        pFijarAncho(g, c, tabla_.anchos[static_cast<std::size_t>(c)]);
    // The class column of the all-classes view is as wide as the longest class name
    // of the three languages: none is cut ("centrales hidroelé."), and the column
    // keeps its width when the language changes.
    if (g.Cols() > 1 && !g.isColumnHidden(1)) {
        const QFontMetrics m(g.font());
        // The text number is made of language, base and class code: class 3 is 10042 in the first
        // language and 20042 in the second. A new class code has to be added to this list to count
        // in the width.
        int ancho = 0;
        for (int idioma = 1; idioma <= 3; ++idioma)
            for (int codigo : {3, 4, 5, 6, 7, 8, 10, 14, 15})
                ancho = std::max(ancho, m.horizontalAdvance(fQ(fTextoId(idioma * 10000 + 39 + codigo))));
        // The style's focus margin plus one pixel goes on each side, the room an item view leaves
        // around a cell's text; without it the longest name would still be cut.
        ancho += 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &g) + 1) + 4;
        g.setColumnWidth(1, std::max(g.columnWidth(1), ancho));
    }
    // Narrow columns: the last one shown (column 0 when no other is) takes up what
    // is missing to 3902 twips.
    int ancho = 0, ultima = 0;
    for (int c = 0; c < g.Cols(); ++c)
        if (!g.isColumnHidden(c)) {
            ancho += g.columnWidth(c);
            if (c > 0) ultima = c;
        }
    // 3902 twips are 260 pixels: visible columns adding up to 200 make the last one 60 wider.
    if (ancho < 3902 / 15) g.setColumnWidth(ultima, g.columnWidth(ultima) + 3902 / 15 - ancho);
    pAjustarTamano();
}

// Fits the grid to its visible columns and to 30 rows at most, the heading included; a table of 50
// elements is scrolled. Minimum and maximum width are the same, so only the height can be
// enlarged. The width never goes below 2864 twips, 190 pixels, plus the scroll bar and 4 more.
void frmPrioridadesElem::pAjustarTamano() {
    Grilla& g = *MSFlexGrid1;
    int ancho = 0;
    for (int c = 0; c < g.Cols(); ++c)
        if (!g.isColumnHidden(c)) ancho += g.columnWidth(c);
    const int filas = std::min(g.Rows(), 30);
    int alto = 0;
    for (int f = 0; f < filas; ++f) alto += g.rowHeight(f);
    g.setMinimumSize(std::max(ancho, 2864 / 15) + g.verticalScrollBar()->sizeHint().width() + 4, alto + 4);
    g.setMaximumWidth(g.minimumWidth());
    adjustSize();
}

void frmPrioridadesElem::pMenu(bool encabezado) {
    QMenu menu(this);
    menu.setObjectName("mnuEditar");
    QAction* copiar = menu.addAction(fTextoQt(21));
    copiar->setObjectName("mnuEdCopiar");
    connect(copiar, &QAction::triggered, this, [this] {
        std::int16_t todaTabla = 0;
        const int f = MSFlexGrid1->Row(), fs = MSFlexGrid1->RowSel(), c = MSFlexGrid1->Col(),
                  cs = MSFlexGrid1->ColSel();
        pCopiarBloqueGrilla(*MSFlexGrid1, 0, todaTabla);
        // The selection stays.
        MSFlexGrid1->pFijarRow(f);
        MSFlexGrid1->pFijarCol(c);
        MSFlexGrid1->pFijarRowSel(fs);
        MSFlexGrid1->pFijarColSel(cs);
    });
    // Sorting and hiding act on whole columns, so they are offered only when the heading row was
    // clicked.
    if (encabezado) {
        menu.addSeparator();
        QAction* az = menu.addAction(fTextoQt(760));
        az->setObjectName("mnuOrdenarAZ(1)");
        QAction* za = menu.addAction(fTextoQt(761));
        za->setObjectName("mnuOrdenarAZ(2)");
        menu.addSeparator();
        QAction* ocultar = menu.addAction(fTextoQt(762));
        ocultar->setObjectName("mnuOcultarCol");
        // The sorts take the last column selected, the hiding every selected column.
        connect(az, &QAction::triggered, this, [this] { pOrdenar(MSFlexGrid1->ColSel(), false); });
        connect(za, &QAction::triggered, this, [this] { pOrdenar(MSFlexGrid1->ColSel(), true); });
        connect(ocultar, &QAction::triggered, this,
                [this] { pOcultarColumnas(MSFlexGrid1->fColIni(), MSFlexGrid1->fColFin()); });
    }
    // The menu lives on this method's stack, so a function set in the hook must be done with it
    // before returning, as exec is.
    if (gMostrarMenuEmergente) gMostrarMenuEmergente(&menu);
    else menu.exec(QCursor::pos());
}

void frmPrioridadesElem::pOrdenar(int col, bool descendente) {
    // The sorted column becomes the current one; hidden columns stay hidden.
    pOrdenarFilas(tabla_.filas, col, descendente);
    // The selected rows are noted before the grid is refilled and set again afterwards. They are
    // positions, not elements: after the sort the same rows may hold other elements.
    const int filaSel = MSFlexGrid1->RowSel(), fila = MSFlexGrid1->Row();
    pLlenarGrilla();
    MSFlexGrid1->pFijarRow(fila);
    MSFlexGrid1->pFijarCol(col);
    MSFlexGrid1->pFijarRowSel(filaSel);
}

void frmPrioridadesElem::pOcultarColumnas(int colIni, int colFin) {
    chbVerTodasCols->show();
    Grilla& g = *MSFlexGrid1;
    // Column 0 is never hidden, so something always remains in sight: a selection of columns 0 to
    // 2 hides only 1 and 2.
    for (int c = std::max(colIni, 1); c <= colFin && c < g.Cols(); ++c) g.setColumnHidden(c, true);
    // Fewer than 2864 twips left: column 0 makes them up.
    int ancho = 0;
    for (int c = 0; c < g.Cols(); ++c)
        if (!g.isColumnHidden(c)) ancho += g.columnWidth(c);
    // With 120 pixels left in view, column 0 grows by 70 to reach 190.
    if (ancho < 2864 / 15) g.setColumnWidth(0, g.columnWidth(0) + 2864 / 15 - ancho);
    pAjustarTamano();
}

// Selects a column from its first data row to the last, or the heading alone when there are no
// rows. With `extender` the starting column stays and only the far end moves: a click on column 2
// and then Shift and a click on 4 select 2 to 4.
void frmPrioridadesElem::pSeleccionarColumna(int col, bool extender) {
    Grilla& g = *MSFlexGrid1;
    if (!extender) g.pFijarCol(col);
    g.pFijarRow(g.Rows() > 1 ? 1 : 0);
    g.pFijarRowSel(g.Rows() - 1);
    g.pFijarColSel(col);
}

void frmPrioridadesElem::pVerTodasLasColumnas() {
    // Every column back at the width the class choice gave it.
    for (int c = 0; c < MSFlexGrid1->Cols() && c < static_cast<int>(tabla_.anchos.size()); ++c)
        pFijarAncho(*MSFlexGrid1, c, tabla_.anchos[static_cast<std::size_t>(c)]);
    const QSignalBlocker b(chbVerTodasCols);
    // The box is unticked before it hides, so that it can be ticked again the next time a column
    // is hidden.
    chbVerTodasCols->setChecked(false);
    chbVerTodasCols->hide();
    pAjustarTamano();
}

bool frmPrioridadesElem::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == MSFlexGrid1->viewport() && evento->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(evento);
        const QModelIndex celda = MSFlexGrid1->indexAt(m->position().toPoint());
        if (m->button() == Qt::RightButton) {
            // A click outside the cells gives row -1, which opens the menu without the heading's
            // entries. Returning true keeps the press from the grid, whose selection the menu's
            // actions are about to use.
            pMenu(celda.row() == 0);
            return true;
        }
        if (m->button() == Qt::LeftButton && celda.row() == 0) {
            // The press stops here, as the grid's own handling would replace the column selection
            // with a single cell.
            pSeleccionarColumna(celda.column(), m->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void frmPrioridadesElem::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        hide();
        // After Esc the next activation loads the classes again and starts at the first one; the
        // focus goes to the scheme.
        recargarClases_ = true;
        if (gFrmOrugc) gFrmOrugc->fWidget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    QWidget::keyPressEvent(e);
}

// ---------------------------------------------------------------- tab 1

void frmPrioridadesElem::pElegirTab(int tab) {
    // Leaving tab 1 only needs the window fitted to the priorities table again.
    if (tab != 1) {
        pAjustarTamano();
        return;
    }
    {
        const QSignalBlocker b(CBnombre);
        CBnombre->clear();
        // Indicators count from 1 and the combo from 0: entry 0 is indicator 1, and CBnombre_Click
        // looks up `restringidos_` with the same index.
        for (long i = 1; i <= gNumIndicadores && i <= gIndicadoresAlarma.ultimo(); ++i)
            CBnombre->addItem(fQ(gIndicadoresAlarma[i].nombre));
    }
    if (CBnombre->count() > 0) CBnombre_Click(0);
}

void frmPrioridadesElem::CBnombre_Click(int i) {
    {
        const QSignalBlocker b(CBnombre);
        CBnombre->setCurrentIndex(i);
    }
    Grilla& g = *MSFlexGrid2;
    // With no elements known for that index the grid is hidden rather than left with those of
    // another indicator.
    if (i < 0 || i >= static_cast<int>(restringidos_.size())) {
        g.hide();
        return;
    }
    const ElemRestringidos& e = restringidos_[static_cast<std::size_t>(i)];
    // The three lists stand side by side, so the longest sets the number of rows. Lists of 3, 0
    // and 2 texts give four rows with the heading, hide the middle column and leave the last cell
    // of the third blank. Blanks are written on purpose, as the grid is reused and would keep
    // older texts.
    std::size_t n = 0;
    for (const auto& k : e) n = std::max(n, k.size());
    g.setVisible(n != 0);
    g.pFijarRows(static_cast<int>(n) + 1);
    QFont negrita = g.font();
    negrita.setBold(true);
    for (int k = 0; k < 3; ++k) {
        const auto& textos = e[static_cast<std::size_t>(k)];
        if (QTableWidgetItem* it = g.item(0, k)) it->setFont(negrita);
        for (std::size_t f = 0; f < n; ++f)
            g.pFijarTextMatrix(static_cast<int>(f) + 1, k, f < textos.size() ? fQ(textos[f]) : QString());
        pFijarAncho(g, k, textos.empty() ? 0 : 1700);
    }
    g.resizeRowsToContents();
    // As large as its rows and columns.
    int ancho = 0, alto = 0;
    for (int k = 0; k < 3; ++k)
        if (!g.isColumnHidden(k)) ancho += g.columnWidth(k);
    // The heading and up to 30 rows are added up; beyond that the grid scrolls, and the width of
    // the scroll bar is added below so that it covers no column.
    for (int f = 0; f < g.Rows() && f <= 30; ++f) alto += g.rowHeight(f);
    g.setFixedSize(ancho + 2 * g.frameWidth() + (g.Rows() > 31 ? g.verticalScrollBar()->sizeHint().width() : 0),
                   alto + 2 * g.frameWidth());
}

// ---------------------------------------------------------------- showing and unloading

frmPrioridadesElem& fFrmPrioridadesElem() {
    auto& v = fVentana();
    if (!v) {
        v = new frmPrioridadesElem(gFrmMain);
        // At the top right of the main window's work area, below its menus and tool
        // bar, and always whole on the screen; for the size it shows with, so its table
        // is filled first (placed for its design size, it stood wider than the corner
        // given).
        if (gFrmMain && gFrmMain->centralWidget()) {
            // The style and its fonts are applied before anything is measured, because pActivar
            // takes the column widths from the texts.
            v->ensurePolished();
            v->pActivar();
            // The size it shows with: the widgets of a window never shown keep the
            // sizes they had when first measured until they are told to measure again.
            for (QWidget* w : v->findChildren<QWidget*>()) w->updateGeometry();
            v->adjustSize();
            const QWidget* zona = gFrmMain->centralWidget();
            const QRect marco = fMarcoVentana(v);
            // The window stands 8 pixels in from the top and right edges: in a work area 1000
            // wide, a frame of 430 starts at 562.
            pColocarEn(v, zona->mapToGlobal(QPoint(zona->width() - marco.width() - 8, 8)));
        }
        pMantenerEnPantalla(v);
    }
    return *v;
}

// Asks without creating the window, unlike fFrmPrioridadesElem.
bool fHayPrioridades() { return !fVentana().isNull(); }

void pMostrarPrioridades() {
    frmPrioridadesElem& v = fFrmPrioridadesElem();
    // A window already visible gets no show event from show(), so it is brought up to date here; a
    // hidden one is activated by showEvent.
    if (v.isVisible()) v.pActivar();
    v.show();
    v.raise();
    v.activateWindow();
}

void pDescargarPrioridades() {
    // The delete takes effect at once and clears the QPointer, so a later request makes a new
    // window.
    if (auto& v = fVentana()) delete v.data();
}

void pConectarPrioridades(frmMain& f) {
    f.ganchos.pMostrarPrioridades = pMostrarPrioridades;
    // The unloading hook set earlier is kept by value and called first, so connecting this window
    // does not cut off the others that unload through it.
    auto antes = f.ganchos.pDescargarSatelites;
    f.ganchos.pDescargarSatelites = [antes] {
        if (antes) antes();
        pDescargarPrioridades();
    };
}

}  // namespace velk
