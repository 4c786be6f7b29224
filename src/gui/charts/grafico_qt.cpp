#include "gui/charts/grafico_qt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

#include "core/charts/modelo_grafico.h"

namespace velk {

namespace {

constexpr double kAnchoGrupo = 0.8;  // share of a step that the bars of a step take

QString fQ(const std::string& s) { return QString::fromStdString(s); }

Qt::PenStyle fEstiloPluma(int estilo) {
    switch (estilo) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    case 6: return Qt::CustomDashLine;
    default: return Qt::SolidLine;
    }
}

QPen fPluma(const SerieDibujo& s) {
    QPen p(s.color);
    p.setWidthF(std::max(1.0, s.grosorPluma));
    p.setStyle(fEstiloPluma(s.estiloPluma));
    if (s.estiloPluma == 6) p.setDashPattern({1, 2});
    return p;
}

// The control's marker codes: -1 none, 0 dash, 1 plus, 2 cross, 3 star, 4 circle,
// 5 square, 6 diamond, 7 up triangle, 8 down triangle, 9 to 13 the filled forms of
// 4 to 8.
QCPScatterStyle fMarcador(const SerieDibujo& s) {
    if (!s.marcadorVisible || s.marcador < 0 || s.marcador > 13) return QCPScatterStyle(QCPScatterStyle::ssNone);
    const double t = std::max(2.0, s.tamanoMarcador);
    const QColor c = s.colorMarcador;
    switch (s.marcador) {
    case 0: {
        QPainterPath raya;
        raya.moveTo(-0.5, 0);
        raya.lineTo(0.5, 0);
        return QCPScatterStyle(raya, QPen(c, 2), Qt::NoBrush, t);
    }
    case 1: return QCPScatterStyle(QCPScatterStyle::ssPlus, c, t);
    case 2: return QCPScatterStyle(QCPScatterStyle::ssCross, c, t);
    case 3: return QCPScatterStyle(QCPScatterStyle::ssStar, c, t);
    case 4: return QCPScatterStyle(QCPScatterStyle::ssCircle, c, t);
    case 5: return QCPScatterStyle(QCPScatterStyle::ssSquare, c, t);
    case 6: return QCPScatterStyle(QCPScatterStyle::ssDiamond, c, t);
    case 7: return QCPScatterStyle(QCPScatterStyle::ssTriangle, c, t);
    case 8: return QCPScatterStyle(QCPScatterStyle::ssTriangleInverted, c, t);
    case 9: return QCPScatterStyle(QCPScatterStyle::ssDisc, c, c, t);
    case 10: return QCPScatterStyle(QCPScatterStyle::ssSquare, c, c, t);
    case 11: return QCPScatterStyle(QCPScatterStyle::ssDiamond, c, c, t);
    case 12: return QCPScatterStyle(QCPScatterStyle::ssTriangle, c, c, t);
    default: return QCPScatterStyle(QCPScatterStyle::ssTriangleInverted, c, c, t);
    }
}

void pEstiloEje(QCPAxis* eje, const EjeDibujo& e) {
    eje->setLabel(fQ(e.titulo));
    eje->setLabelColor(e.colorTexto);
    eje->setTickLabelColor(e.colorTexto);
    eje->setTickLabels(!e.escalaOculta);
    eje->setBasePen(QPen(e.colorEje, e.anchoEje, Qt::SolidLine, Qt::SquareCap));
    eje->setTickPen(QPen(e.colorEje, e.anchoEje));
    eje->setSubTickPen(QPen(e.colorEje, e.anchoEje));
    eje->setTickLength(e.largoMarca, 0);
    eje->setSubTickLength(e.largoSubMarca, 0);
    eje->grid()->setVisible(e.rejilla);
    eje->grid()->setPen(QPen(e.colorRejilla, e.anchoRejilla, Qt::DotLine));
    eje->grid()->setSubGridVisible(e.subRejilla);
    eje->grid()->setSubGridPen(QPen(e.colorSubRejilla, e.anchoSubRejilla, Qt::DotLine));
    eje->setLabelFont(e.fuenteTitulo);
    eje->setTickLabelFont(e.fuenteRotulos);
    eje->setTickLabelRotation(e.giroRotulos);
}

}  // namespace

GraficoQt::GraficoQt(QWidget* padre) : QCustomPlot(padre) {
    setObjectName("MSChart1");
    setFocusPolicy(Qt::ClickFocus);
    setNoAntialiasingOnDrag(true);
    setPlottingHint(QCP::phCacheLabels, true);

    // Rows: title, the plot with its legend, the footnote.
    plotLayout()->setRowSpacing(0);
    titulo_ = new QCPTextElement(this, QString(), QFont("Times New Roman", 10, QFont::Bold));
    plotLayout()->insertRow(0);
    plotLayout()->addElement(0, 0, titulo_);
    pie_ = new QCPTextElement(this, QString(), QFont("Arial", 8));
    plotLayout()->insertRow(2);
    plotLayout()->addElement(2, 0, pie_);
    legend->setVisible(true);
    legend->setFont(QFont("Arial", 8));
    legend->setIconSize(18, 9);
    legend->setRowSpacing(0);
    axisRect()->insetLayout()->take(legend);
    cajaLeyenda_ = new QCPLayoutGrid;
    cajaLeyenda_->setMargins(QMargins(2, 2, 6, 2));
    plotLayout()->addElement(1, 1, cajaLeyenda_);
    plotLayout()->setColumnStretchFactor(1, 0.001);
    cajaLeyenda_->addElement(0, 0, legend);
    xAxis->grid()->setVisible(true);
    yAxis->grid()->setVisible(true);
    xAxis->setTicker(QSharedPointer<QCPAxisTickerText>(new QCPAxisTickerText));

    connect(this, &QCustomPlot::plottableClick, this, [this](QCPAbstractPlottable* p, int indice, QMouseEvent*) {
        const int slot = fSlotDe(p);
        if (slot <= 0 || !p->interface1D()) return;
        const int fila = static_cast<int>(std::lround(p->interface1D()->dataMainKey(indice)));
        pClicEnSerie(slot, fila);
    });
    connect(this, &QCustomPlot::plottableDoubleClick, this, [this] { emit dobleClic(); });
}

int GraficoQt::fSlotDe(const QCPAbstractPlottable* p) { return p ? p->property("slot").toInt() : 0; }

QCPAbstractPlottable* GraficoQt::fTrazoDeSlot(int slot) const {
    auto* yo = const_cast<GraficoQt*>(this);
    for (int i = 0; i < yo->plottableCount(); ++i)
        if (fSlotDe(yo->plottable(i)) == slot) return yo->plottable(i);
    return nullptr;
}

void GraficoQt::pClicEnSerie(int slot, int fila) {
    // The first click chooses the series, another click on it chooses a point.
    if (slot != slotElegido_) {
        slotElegido_ = slot;
        emit serieElegida(slot);
    } else {
        emit puntoElegido(slot, fila);
    }
}

void GraficoQt::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Delete) {
        emit teclaSuprimir();
        e->accept();
        return;
    }
    QCustomPlot::keyPressEvent(e);
}

void GraficoQt::mousePressEvent(QMouseEvent* e) {
    QCustomPlot::mousePressEvent(e);
    if (e->button() == Qt::RightButton) emit botonDerecho(e->globalPosition().toPoint());
}

void GraficoQt::mouseDoubleClickEvent(QMouseEvent* e) {
    QCustomPlot::mouseDoubleClickEvent(e);
    // A double click on a series also reports itself through the plot's signal.
    if (!plottableAt(e->position(), true)) emit dobleClic();
}

void GraficoQt::pProgramarRedibujo() {
    if (pendiente_) return;
    pendiente_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!pendiente_) return;
            pendiente_ = false;
            pDibujarModelo();
        },
        Qt::QueuedConnection);
}

void GraficoQt::pDibujarModelo() {
    pendiente_ = false;
    ++dibujos_;
    pDibujar(fDibujoDesdeModelo(::velk::MSChart1));
}

void GraficoQt::pColocarLeyenda(const DibujoGrafico& d) {
    legend->setVisible(d.leyendaVisible);
    // The legend's box beside the plot: left, right, above or below it.
    if (auto* l = legend->layout()) l->take(legend);
    plotLayout()->take(cajaLeyenda_);
    plotLayout()->simplify();
    const int u = d.ubicacionLeyenda;
    const bool lado = u == 1 || u == 2 || u == 3 || u == 4 || u == 6 || u == 7;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (u == 1 || u == 2) vertical = Qt::AlignTop;
    if (u == 6 || u == 7) vertical = Qt::AlignBottom;
    // Row 1 holds the plot (the title row is 0).
    auto* fila = qobject_cast<QCPLayoutGrid*>(plotLayout());
    if (lado) {
        const bool izquierda = u == 1 || u == 3 || u == 6;
        if (izquierda) {
            plotLayout()->insertColumn(0);
            plotLayout()->addElement(1, 0, cajaLeyenda_);
        } else {
            plotLayout()->addElement(1, plotLayout()->columnCount(), cajaLeyenda_);
        }
        cajaLeyenda_->addElement(0, 0, legend);
        cajaLeyenda_->setRowStretchFactor(0, 1);
        legend->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (d.anchoLeyenda > 0) legend->setMinimumSize(d.anchoLeyenda, 0);
        cajaLeyenda_->setMinimumSize(d.anchoLeyenda > 0 ? d.anchoLeyenda : 0, 0);
        legend->setFillOrder(QCPLayoutGrid::foRowsFirst);
        (void)vertical;
    } else {
        const int filaDestino = u == 5 ? 2 : 1;
        plotLayout()->insertRow(filaDestino);
        plotLayout()->addElement(filaDestino, 0, cajaLeyenda_);
        cajaLeyenda_->addElement(0, 0, legend);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
        legend->setWrap(8);
        cajaLeyenda_->setMinimumSize(0, 0);
    }
    (void)fila;
    for (int c = 0; c < plotLayout()->columnCount(); ++c)
        plotLayout()->setColumnStretchFactor(c, plotLayout()->element(1, c) == axisRect() ? 1 : 0.001);
}

void GraficoQt::pDibujar(const DibujoGrafico& d) {
    dibujo_ = d;
    clearPlottables();
    clearItems();
    for (auto* g : findChildren<QCPBarsGroup*>(QString(), Qt::FindDirectChildrenOnly)) delete g;

    setBackground(QBrush(d.fondo));
    titulo_->setFont(d.fuenteTitulo);
    pie_->setFont(d.fuentePie);
    legend->setFont(d.fuenteLeyenda);
    titulo_->setText(fQ(d.titulo));
    titulo_->setMaximumSize(QWIDGETSIZE_MAX, d.titulo.empty() ? 0 : QWIDGETSIZE_MAX);
    pie_->setText(fQ(d.pie));
    pie_->setMaximumSize(QWIDGETSIZE_MAX, d.pieVisible && !d.pie.empty() ? QWIDGETSIZE_MAX : 0);

    // X: one category per row, labelled every `cadaRotulo` rows.
    auto rotulos = QSharedPointer<QCPAxisTickerText>(new QCPAxisTickerText);
    const int cada = std::max(1, d.cadaRotulo);
    for (int r = 1; r <= d.filas; ++r)
        if ((r - 1) % cada == 0 && r - 1 < static_cast<int>(d.etiquetasX.size()))
            rotulos->addTick(r, fQ(d.etiquetasX[static_cast<std::size_t>(r - 1)]).trimmed());
    xAxis->setTicker(rotulos);
    xAxis->setRange(0.5, std::max(1, d.filas) + 0.5);
    pEstiloEje(xAxis, d.ejeX);
    // The categories have no major grid lines on screen.
    xAxis->grid()->setVisible(false);
    pEstiloEje(yAxis, d.ejeY);
    pEstiloEje(yAxis2, d.ejeY2);

    const bool barras = d.tipo == 1;
    const bool hayEje2 = std::any_of(d.series.begin(), d.series.end(), [](const SerieDibujo& s) {
        return s.ejeSecundario && !s.oculta;
    });
    yAxis2->setVisible(hayEje2 || !d.ejeY2.escalaOculta);

    // Drawn series, with their stacking per axis.
    std::vector<double> suma1(static_cast<std::size_t>(d.filas), 0.0), suma2 = suma1;
    QCPBars* anterior1 = nullptr;
    QCPBars* anterior2 = nullptr;
    QCPBarsGroup* grupo = nullptr;
    const int nBarras = barras ? static_cast<int>(d.series.size()) : 0;
    if (barras && !d.apilado && nBarras > 1) grupo = new QCPBarsGroup(this);
    for (const auto& s : d.series) {
        QCPAxis* ejeValor = s.ejeSecundario ? yAxis2 : yAxis;
        QVector<double> claves, valores;
        auto& suma = s.ejeSecundario ? suma2 : suma1;
        for (int r = 1; r <= d.filas; ++r) {
            const std::size_t i = static_cast<std::size_t>(r - 1);
            if (i >= s.valores.size() || !s.valores[i]) continue;
            double v = *s.valores[i];
            if (d.apilado && !barras && !s.oculta) {
                suma[i] += v;
                v = suma[i];
            }
            claves << r;
            valores << v;
        }
        QCPAbstractPlottable* p;
        if (barras) {
            auto* b = new QCPBars(xAxis, ejeValor);
            b->setData(claves, valores, true);
            b->setPen(QPen(s.color.darker(130), 0));
            if (s.sinRelleno)
                b->setBrush(Qt::NoBrush);
            else
                b->setBrush(s.color);
            if (grupo) {
                b->setWidth(kAnchoGrupo / nBarras);
                b->setBarsGroup(grupo);
            } else {
                b->setWidth(kAnchoGrupo);
            }
            if (d.apilado && !s.oculta) {
                QCPBars*& anterior = s.ejeSecundario ? anterior2 : anterior1;
                if (anterior) b->moveAbove(anterior);
                anterior = b;
            }
            p = b;
        } else {
            auto* g = new QCPGraph(xAxis, ejeValor);
            g->setData(claves, valores, true);
            g->setPen(fPluma(s));
            g->setLineStyle(s.estiloPluma == 0 ? QCPGraph::lsNone : QCPGraph::lsLine);
            g->setScatterStyle(fMarcador(s));
            p = g;
        }
        p->setName(fQ(s.leyenda).trimmed());
        p->setProperty("slot", s.slot);
        p->setVisible(!s.oculta);
        if (!s.enLeyenda || s.leyenda.empty() || s.oculta) p->removeFromLegend();
    }
    pColocarLeyenda(d);
    pRotulos(d);
    // As many value ticks as the plot's height holds.
    const int marcas = std::clamp((height() - 70) / 30, 2, 6);
    yAxis->ticker()->setTickCount(marcas);
    yAxis2->ticker()->setTickCount(marcas);

    if (d.ejeY.automatica)
        yAxis->rescale(true);
    else
        yAxis->setRange(d.ejeY.minimo, d.ejeY.maximo);
    if (d.ejeY2.automatica)
        yAxis2->rescale(true);
    else
        yAxis2->setRange(d.ejeY2.minimo, d.ejeY2.maximo);
    // Room above and below the values; bars start from zero.
    for (QCPAxis* e : {yAxis, yAxis2}) {
        QCPRange r = e->range();
        if (barras) {
            r.lower = std::min(0.0, r.lower);
            r.upper = std::max(0.0, r.upper);
        }
        if (r.size() <= 0) r = QCPRange(r.lower - 1, r.upper + 1);
        const bool automatica = e == yAxis ? d.ejeY.automatica : d.ejeY2.automatica;
        if (automatica) e->setRange(r.lower - (r.lower < 0 ? r.size() * 0.05 : 0), r.upper + r.size() * 0.05);
    }
    // The redraw itself is already queued: the plot is replotted at once.
    replot(QCustomPlot::rpRefreshHint);
}

void GraficoQt::pRotulos(const DibujoGrafico& d) {
    for (const auto& s : d.series) {
        if (!s.rotulos || s.oculta) continue;
        QCPAbstractPlottable* p = fTrazoDeSlot(s.slot);
        if (!p || !p->interface1D()) continue;
        auto* datos = p->interface1D();
        for (int i = 0; i < datos->dataCount(); ++i) {
            auto* t = new QCPItemText(this);
            t->setClipToAxisRect(true);
            t->position->setAxes(xAxis, p->valueAxis());
            t->position->setCoords(datos->dataMainKey(i), datos->dataMainValue(i));
            t->setPositionAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            t->setPadding(QMargins(0, 0, 0, 3));
            t->setFont(QFont("Arial", 7));
            t->setText(QLocale().toString(datos->dataMainValue(i), 'f', d.decimalesRotulos));
        }
    }
}

QString GraficoQt::fTextoValores() const {
    QString texto;
    for (const auto& s : dibujo_.series) texto += "\t" + fQ(s.leyenda).trimmed();
    texto += "\r\n";
    for (int r = 1; r <= dibujo_.filas; ++r) {
        const std::size_t i = static_cast<std::size_t>(r - 1);
        texto += i < dibujo_.etiquetasX.size() ? fQ(dibujo_.etiquetasX[i]).trimmed() : QString::number(r);
        for (const auto& s : dibujo_.series) {
            texto += "\t";
            if (i < s.valores.size() && s.valores[i]) texto += QString::number(*s.valores[i], 'g', 12);
        }
        texto += "\r\n";
    }
    return texto;
}

}  // namespace velk
