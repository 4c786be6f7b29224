#include "gui/charts/grafico_qt.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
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
    // The axis titles are texts of their own beside the plot.
    eje->setLabel(QString());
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
    eje->setTickLabelFont(e.fuenteRotulos);
    eje->setTickLabelRotation(e.giroRotulos);
}

// Ticks where the chart says: the major ones with their labels (numbers, or the
// texts of a text ticker) and the minor ones, given as they stand.
class MarcasFijas : public QCPAxisTickerText {
public:
    QVector<double> menores;
    bool numeros = false;  // labels are the numbers of the ticks

protected:
    QVector<double> createSubTickVector(int, const QVector<double>&) override { return menores; }
    QVector<QString> createLabelVector(const QVector<double>& marcas, const QLocale& locale, QChar formato,
                                       int precision) override {
        if (!numeros) return QCPAxisTickerText::createLabelVector(marcas, locale, formato, precision);
        QVector<QString> r;
        for (double v : marcas) r << QCPAxisTicker::getTickLabel(std::fabs(v) < 1e-12 ? 0 : v, locale, formato, precision);
        return r;
    }
};

// The ticks of a value scale set by hand: a major tick (with its label) at the
// minimum and every (maximum − minimum) / major divisions, a minor one every
// (maximum − minimum) / minor divisions where no major one stands.
QSharedPointer<MarcasFijas> fMarcasValores(const EjeDibujo& e) {
    auto m = QSharedPointer<MarcasFijas>(new MarcasFijas);
    m->numeros = true;
    const double alto = e.maximo - e.minimo;
    const double mayor = e.divisionesMayores > 0 ? alto / e.divisionesMayores : 0;
    const double menor = e.divisionesMenores > 0 ? alto / e.divisionesMenores : 0;
    const double tolerancia = 1e-9 * std::max(1.0, std::fabs(alto));
    for (int k = 0; mayor > 0 && k <= e.divisionesMayores; ++k) m->addTick(e.minimo + k * mayor, QString());
    for (int k = 1; menor > 0 && k < e.divisionesMenores; ++k) {
        const double v = e.minimo + k * menor;
        const double q = mayor > 0 ? (v - e.minimo) / mayor : 0.5;
        if (mayor > 0 && std::fabs(q - std::round(q)) * mayor <= tolerancia) continue;
        m->menores << v;
    }
    return m;
}

QString fTextoDe(const std::string& t) {
    QString q = QString::fromStdString(t);
    q.replace("\r\n", "\n");
    q.replace('\r', '\n');
    return q;
}

}  // namespace

// ---------------------------------------------------------------- chart texts

TextoGrafico::TextoGrafico(QCustomPlot* grafico, bool deLado) : QCPLayoutElement(grafico), deLado_(deLado) {
    setMargins(QMargins(2, 2, 2, 2));
}

void TextoGrafico::pFijar(const FormaTexto& f) {
    forma_ = f;
    setMargins(f.texto.empty() ? QMargins() : QMargins(2, 2, 2, 2));
}

int TextoGrafico::fFlags() const {
    const int a = forma_.alineacion;
    return (a == 0 ? Qt::AlignLeft : a == 1 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter |
           (forma_.ajuste ? Qt::TextWordWrap : 0);
}

QSize TextoGrafico::fTamano() const {
    if (forma_.texto.empty()) return {};
    const QFontMetrics m(forma_.fuente);
    // A wrapped text takes at most the chart's width.
    int ancho = 100000;
    if (forma_.ajuste && mParentPlot) ancho = std::max(40, mParentPlot->viewport().width() - 8);
    QSize t = m.boundingRect(QRect(0, 0, ancho, 100000), fFlags(), fTextoDe(forma_.texto)).size();
    return t;
}

QSize TextoGrafico::minimumOuterSizeHint() const {
    if (forma_.texto.empty()) return {0, 0};
    QSize t = fTamano();
    if (forma_.orientacion == 2 || forma_.orientacion == 3) t.transpose();
    return t + QSize(mMargins.left() + mMargins.right(), mMargins.top() + mMargins.bottom());
}

QSize TextoGrafico::maximumOuterSizeHint() const {
    const QSize m = minimumOuterSizeHint();
    if (forma_.texto.empty()) return deLado_ ? QSize(0, QWIDGETSIZE_MAX) : QSize(QWIDGETSIZE_MAX, 0);
    return deLado_ ? QSize(m.width(), QWIDGETSIZE_MAX) : QSize(QWIDGETSIZE_MAX, m.height());
}

QRect TextoGrafico::fRectTexto() const {
    if (forma_.texto.empty()) return {};
    QSize t = fTamano();
    if (forma_.orientacion == 2 || forma_.orientacion == 3) t.transpose();
    QRect lugar = mRect;
    // A text with its own place across the chart keeps to it while it fits there.
    if (forma_.conFranja) {
        QRect franja = lugar;
        franja.setLeft(std::max(lugar.left(), forma_.franjaIzquierda));
        franja.setRight(std::min(lugar.right(), forma_.franjaDerecha));
        if (franja.width() >= t.width()) lugar = franja;
    }
    return QStyle::alignedRect(Qt::LeftToRight, forma_.lugar, t, lugar);
}

void TextoGrafico::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    applyAntialiasingHint(painter, mAntialiased, QCP::aeOther);
}

void TextoGrafico::draw(QCPPainter* painter) {
    const QRect r = fRectTexto();
    if (r.isEmpty()) return;
    painter->setFont(forma_.fuente);
    painter->setPen(QPen(forma_.color));
    const int o = forma_.orientacion;
    if (o == 2 || o == 3) {
        painter->save();
        // Upwards: the text's top edge along the left of its place; downwards: along
        // its right.
        if (o == 2) {
            painter->translate(r.left(), r.bottom() + 1);
            painter->rotate(-90);
        } else {
            painter->translate(r.right() + 1, r.top());
            painter->rotate(90);
        }
        painter->drawText(QRect(0, 0, r.height(), r.width()), fFlags(), fTextoDe(forma_.texto));
        painter->restore();
    } else {
        painter->drawText(r, fFlags(), fTextoDe(forma_.texto));
    }
}

// ---------------------------------------------------------------- legend entries

RenglonLeyenda::RenglonLeyenda(QCPLegend* leyenda, QCPAbstractPlottable* trazo, int orientacion, Qt::Alignment lugar)
    : QCPPlottableLegendItem(leyenda, trazo), orientacion_(orientacion), lugar_(lugar) {}

QSize RenglonLeyenda::fContenido() const {
    const QSize m = QCPPlottableLegendItem::minimumOuterSizeHint();
    if (m.isEmpty()) return {};
    return m - QSize(mMargins.left() + mMargins.right(), mMargins.top() + mMargins.bottom());
}

QSize RenglonLeyenda::minimumOuterSizeHint() const {
    QSize c = fContenido();
    if (fVertical()) c.transpose();
    return c + QSize(mMargins.left() + mMargins.right(), mMargins.top() + mMargins.bottom());
}

QRect RenglonLeyenda::fRectContenido() const {
    QSize c = fContenido();
    if (c.isEmpty()) return {};
    if (fVertical()) c.transpose();
    return QStyle::alignedRect(Qt::LeftToRight, lugar_, c, mRect);
}

void RenglonLeyenda::draw(QCPPainter* painter) {
    const QRect r = fRectContenido();
    if (r.isEmpty()) return;
    // The entry draws itself at the top left of its rectangle: that rectangle is, for
    // the time of the drawing, the place of its contents (turned about its corner).
    const QRect propio = mRect;
    painter->save();
    if (orientacion_ == 2) {
        painter->translate(r.left(), r.bottom() + 1);
        painter->rotate(-90);
        mRect = QRect(0, 0, r.height(), r.width());
    } else if (orientacion_ == 3) {
        painter->translate(r.right() + 1, r.top());
        painter->rotate(90);
        mRect = QRect(0, 0, r.height(), r.width());
    } else {
        mRect = r;
    }
    QCPPlottableLegendItem::draw(painter);
    mRect = propio;
    painter->restore();
}

GraficoQt::GraficoQt(QWidget* padre) : QCustomPlot(padre) {
    setObjectName("MSChart1");
    setFocusPolicy(Qt::ClickFocus);
    setNoAntialiasingOnDrag(true);
    setPlottingHint(QCP::phCacheLabels, true);

    // The texts around the plot and the legend's box; `pDisponer` puts them in
    // their places at every drawing.
    titulo_ = new TextoGrafico(this, false);
    pie_ = new TextoGrafico(this, false);
    tituloX_ = new TextoGrafico(this, false);
    tituloY_ = new TextoGrafico(this, true);
    tituloY2_ = new TextoGrafico(this, true);
    // The drawing puts the entries of the legend, with their layout, itself.
    setAutoAddPlottableToLegend(false);
    legend->setVisible(true);
    legend->setFont(QFont("Arial", 8));
    legend->setIconSize(18, 9);
    legend->setRowSpacing(0);
    axisRect()->insetLayout()->take(legend);
    rect_ = axisRect();
    plotLayout()->take(rect_);
    plotLayout()->simplify();
    // The grids join the chart once, so that they and what they hold belong to it.
    cajaLeyenda_ = new QCPLayoutGrid;
    cajaLeyenda_->setMargins(QMargins(2, 2, 6, 2));
    cajaLeyenda_->setRowSpacing(0);
    // (Empty elements of the chart's own, put in the legend's box by `pDisponer`.)
    huecoArriba_ = new QCPLayoutElement(this);
    huecoAbajo_ = new QCPLayoutElement(this);
    centro_ = new QCPLayoutGrid;
    medio_ = new QCPLayoutGrid;
    plotLayout()->addElement(0, 0, medio_);
    plotLayout()->addElement(1, 0, cajaLeyenda_);
    medio_->addElement(0, 0, centro_);
    cajaLeyenda_->addElement(0, 0, legend);
    xAxis->grid()->setVisible(true);
    yAxis->grid()->setVisible(true);
    xAxis->setTicker(QSharedPointer<MarcasFijas>(new MarcasFijas));
    // The X labels lie on an axis of their own under the X axis, which draws the
    // line and the ticks: a label may stand between two ticks.
    xAxis->setTickLabels(false);
    xAxis->setPadding(0);
    rotulosX_ = rect_->addAxis(QCPAxis::atBottom);
    rotulosX_->setBasePen(Qt::NoPen);
    rotulosX_->setTickPen(Qt::NoPen);
    rotulosX_->setSubTickPen(Qt::NoPen);
    rotulosX_->setTickLength(0, 0);
    rotulosX_->setSubTickLength(0, 0);
    rotulosX_->grid()->setVisible(false);
    rotulosX_->setOffset(0);
    connect(xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), rotulosX_,
            qOverload<const QCPRange&>(&QCPAxis::setRange));
    pDisponer(DibujoGrafico{});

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

namespace {

// The place of a title or footnote: 0 top left, 1 top, 2 top right, 3 left, 4 right,
// 5 bottom left, 6 bottom, 7 bottom right; its own place (8) is above the plot.
enum class Banda { Arriba, Izquierda, Derecha, Abajo };
Banda fBanda(int ubicacion) {
    switch (ubicacion) {
    case 3: return Banda::Izquierda;
    case 4: return Banda::Derecha;
    case 5:
    case 6:
    case 7: return Banda::Abajo;
    default: return Banda::Arriba;
    }
}

Qt::Alignment fVertical(int v) { return v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignBottom : Qt::AlignVCenter; }

// Where a text lies in its cell: along a band, left, centre or right by its
// location, across one, at the top, bottom or middle by its vertical alignment.
Qt::Alignment fLugar(int ubicacion, int vertical) {
    const Banda b = fBanda(ubicacion);
    if (b == Banda::Izquierda || b == Banda::Derecha) return Qt::AlignHCenter | fVertical(vertical);
    if (ubicacion == 0 || ubicacion == 5) return Qt::AlignLeft | Qt::AlignVCenter;
    if (ubicacion == 2 || ubicacion == 7) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignHCenter | Qt::AlignVCenter;
}

FormaTexto fFormaEje(const EjeDibujo& e, Qt::Alignment lugar) {
    FormaTexto f;
    f.texto = e.titulo;
    f.fuente = e.fuenteTitulo;
    f.color = e.colorTexto;
    f.orientacion = e.orientacionTitulo;
    f.alineacion = e.alineacionTitulo;
    f.lugar = lugar;
    return f;
}

void pEstirar(QCPLayoutGrid* g, QCPLayoutElement* principal) {
    const auto en = [g](int r, int c) { return g->elementAt(g->rowColToIndex(r, c)); };
    for (int r = 0; r < g->rowCount(); ++r) {
        bool es = false;
        for (int c = 0; c < g->columnCount(); ++c) es = es || en(r, c) == principal;
        g->setRowStretchFactor(r, es ? 1 : 0.001);
    }
    for (int c = 0; c < g->columnCount(); ++c) {
        bool es = false;
        for (int r = 0; r < g->rowCount(); ++r) es = es || en(r, c) == principal;
        g->setColumnStretchFactor(c, es ? 1 : 0.001);
    }
}

}  // namespace

void GraficoQt::pDisponer(const DibujoGrafico& d) {
    // Every element out of its place (they are kept), then each into its band.
    for (QCPLayoutElement* e : {static_cast<QCPLayoutElement*>(titulo_), static_cast<QCPLayoutElement*>(pie_),
                                static_cast<QCPLayoutElement*>(tituloX_), static_cast<QCPLayoutElement*>(tituloY_),
                                static_cast<QCPLayoutElement*>(tituloY2_), static_cast<QCPLayoutElement*>(cajaLeyenda_),
                                static_cast<QCPLayoutElement*>(centro_), static_cast<QCPLayoutElement*>(medio_),
                                static_cast<QCPLayoutElement*>(rect_)})
        if (e->layout()) e->layout()->take(e);
    for (QCPLayoutGrid* g : {plotLayout(), medio_, centro_}) {
        g->simplify();
        g->setRowSpacing(0);
        g->setColumnSpacing(0);
    }

    // The plot with its axis titles.
    centro_->addElement(0, 1, rect_);
    centro_->addElement(0, 0, tituloY_);
    centro_->addElement(0, 2, tituloY2_);
    centro_->addElement(1, 1, tituloX_);
    pEstirar(centro_, rect_);

    // The legend: above or below the plot, or beside it (the corners beside it).
    const int u = d.ubicacionLeyenda;
    const bool conLeyenda = d.leyendaVisible;
    const bool leyendaArriba = conLeyenda && u == 0;
    const bool leyendaAbajo = conLeyenda && u == 5;
    const bool leyendaIzquierda = conLeyenda && (u == 1 || u == 3 || u == 6);
    const bool leyendaDerecha = conLeyenda && !leyendaArriba && !leyendaAbajo && !leyendaIzquierda;
    // Beside the plot the legend stands at the top, in the middle or at the bottom by
    // its corner or side; its own place is as tall as the plot's row.
    enum class Alto { Lleno, Arriba, Medio, Abajo };
    const Alto alto = !(leyendaIzquierda || leyendaDerecha) || u == 8 ? Alto::Lleno
                      : u == 1 || u == 2                               ? Alto::Arriba
                      : u == 6 || u == 7                               ? Alto::Abajo
                                                                       : Alto::Medio;
    for (QCPLayoutElement* e : {static_cast<QCPLayoutElement*>(legend), static_cast<QCPLayoutElement*>(huecoArriba_),
                                static_cast<QCPLayoutElement*>(huecoAbajo_)})
        if (e->layout()) e->layout()->take(e);
    cajaLeyenda_->simplify();
    {
        int fila = 0;
        const auto poner = [&](QCPLayoutElement* e, double estirar) {
            cajaLeyenda_->addElement(fila, 0, e);
            cajaLeyenda_->setRowStretchFactor(fila++, estirar);
        };
        if (alto == Alto::Medio || alto == Alto::Abajo) poner(huecoArriba_, 1);
        poner(legend, alto == Alto::Lleno ? 1 : 0.001);
        if (alto == Alto::Medio || alto == Alto::Arriba) poner(huecoAbajo_, 1);
    }
    legend->setVisible(conLeyenda);
    legend->setBorderPen(d.marcoLeyenda ? QPen(Qt::black, 0) : QPen(Qt::NoPen));
    // Each entry has an equal share of the legend. Entries read across lie one under
    // the other beside the plot and side by side (eight to a row) above or below it;
    // turned ones always side by side.
    const bool vueltas = d.orientacionLeyenda == 2 || d.orientacionLeyenda == 3;
    if (leyendaIzquierda || leyendaDerecha) {
        legend->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        legend->setWrap(0);
        legend->setFillOrder(vueltas ? QCPLayoutGrid::foColumnsFirst : QCPLayoutGrid::foRowsFirst);
        // The width the chart gives the legend, or more where its entries need it.
        const int necesario = legend->minimumOuterSizeHint().width();
        const int margenes = legend->margins().left() + legend->margins().right();
        const int ancho = std::max(0, d.anchoLeyenda);
        legend->setMinimumSize(ancho > 0 ? std::max(ancho, necesario - margenes) : 0, 0);
        cajaLeyenda_->setMinimumSize(ancho > 0 ? std::max(ancho, necesario) : 0, 0);
        // At a corner or a side, as tall as its entries.
        if (alto != Alto::Lleno)
            legend->setMaximumSize(QWIDGETSIZE_MAX, std::max(0, legend->minimumOuterSizeHint().height() -
                                                                    legend->margins().top() -
                                                                    legend->margins().bottom()));
    } else {
        legend->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        legend->setMinimumSize(0, 0);
        legend->setWrap(vueltas ? 0 : 8);
        legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
        cajaLeyenda_->setMinimumSize(0, 0);
    }
    pAjustarFilasLeyenda();

    const Banda bTitulo = fBanda(d.ubicacionTitulo);
    const Banda bPie = fBanda(d.ubicacionPie);
    const bool conTitulo = !d.titulo.empty();
    const bool conPie = d.pieVisible && !d.pie.empty();
    titulo_->pDeLado(bTitulo == Banda::Izquierda || bTitulo == Banda::Derecha);
    pie_->pDeLado(bPie == Banda::Izquierda || bPie == Banda::Derecha);

    // The row of the plot: legend, title and footnote beside it.
    int c = 0;
    if (leyendaIzquierda) medio_->addElement(0, c++, cajaLeyenda_);
    if (conTitulo && bTitulo == Banda::Izquierda) medio_->addElement(0, c++, titulo_);
    if (conPie && bPie == Banda::Izquierda) medio_->addElement(0, c++, pie_);
    medio_->addElement(0, c++, centro_);
    if (conPie && bPie == Banda::Derecha) medio_->addElement(0, c++, pie_);
    if (conTitulo && bTitulo == Banda::Derecha) medio_->addElement(0, c++, titulo_);
    if (leyendaDerecha) medio_->addElement(0, c++, cajaLeyenda_);
    pEstirar(medio_, centro_);

    // The bands above and below.
    int f = 0;
    if (conTitulo && bTitulo == Banda::Arriba) plotLayout()->addElement(f++, 0, titulo_);
    if (conPie && bPie == Banda::Arriba) plotLayout()->addElement(f++, 0, pie_);
    if (leyendaArriba) plotLayout()->addElement(f++, 0, cajaLeyenda_);
    plotLayout()->addElement(f++, 0, medio_);
    if (leyendaAbajo) plotLayout()->addElement(f++, 0, cajaLeyenda_);
    if (conTitulo && bTitulo == Banda::Abajo) plotLayout()->addElement(f++, 0, titulo_);
    if (conPie && bPie == Banda::Abajo) plotLayout()->addElement(f++, 0, pie_);
    pEstirar(plotLayout(), medio_);
    // Texts not laid out are not drawn.
    for (TextoGrafico* t : {titulo_, pie_}) t->setVisible(t->layout() != nullptr);
}

void GraficoQt::pAjustarFilasLeyenda() {
    // Entries read across, above (place 0) or below (5) the plot.
    const DibujoGrafico& d = dibujo_;
    const bool vueltas = d.orientacionLeyenda == 2 || d.orientacionLeyenda == 3;
    if (!d.leyendaVisible || vueltas || (d.ubicacionLeyenda != 0 && d.ubicacionLeyenda != 5)) return;
    int ancho = 0;
    for (int i = 0; i < legend->itemCount(); ++i)
        ancho = std::max(ancho, legend->item(i)->minimumOuterSizeHint().width());
    const QMargins m = legend->margins(), c = cajaLeyenda_->margins();
    const int libre = width() - m.left() - m.right() - c.left() - c.right();
    const int caben = ancho > 0 ? std::clamp((libre + legend->columnSpacing()) / (ancho + legend->columnSpacing()), 1, 8) : 8;
    if (legend->wrap() == caben) return;
    legend->setWrap(caben);
    legend->setFillOrder(QCPLayoutGrid::foColumnsFirst);
}

void GraficoQt::resizeEvent(QResizeEvent* e) {
    pAjustarFilasLeyenda();
    QCustomPlot::resizeEvent(e);
}

void GraficoQt::pEjeX(const DibujoGrafico& d) {
    // One category per row: a tick every `cadaMarca` rows from the first, a label
    // every `cadaRotulo` rows, and a small mark at a label where no tick stands.
    auto marcas = QSharedPointer<MarcasFijas>(new MarcasFijas);
    auto rotulos = QSharedPointer<QCPAxisTickerText>(new QCPAxisTickerText);
    const int cadaMarca = std::max(1, d.cadaMarca);
    const int cada = std::max(1, d.cadaRotulo);
    for (int r = 1; r <= d.filas; ++r) {
        const bool marca = (r - 1) % cadaMarca == 0;
        if (marca) marcas->addTick(r, QString());
        if ((r - 1) % cada != 0 || r - 1 >= static_cast<int>(d.etiquetasX.size())) continue;
        rotulos->addTick(r, fQ(d.etiquetasX[static_cast<std::size_t>(r - 1)]).trimmed());
        if (!marca) marcas->menores << r;
    }
    xAxis->setTicker(marcas);
    xAxis->setTickLabels(false);
    xAxis->setRange(0.5, std::max(1, d.filas) + 0.5);
    rotulosX_->setTicker(rotulos);
    rotulosX_->setRange(xAxis->range());
    rotulosX_->setTickLabels(!d.ejeX.escalaOculta);
    rotulosX_->setTickLabelColor(d.ejeX.colorTexto);
    rotulosX_->setTickLabelFont(d.ejeX.fuenteRotulos);
    rotulosX_->setTickLabelRotation(d.ejeX.giroRotulos);
    rotulosX_->setTickLabelPadding(xAxis->tickLabelPadding());
}

void GraficoQt::pDibujar(const DibujoGrafico& d) {
    dibujo_ = d;
    clearPlottables();
    clearItems();
    for (auto* g : findChildren<QCPBarsGroup*>(QString(), Qt::FindDirectChildrenOnly)) delete g;

    setBackground(QBrush(d.fondo));
    legend->setFont(d.fuenteLeyenda);
    FormaTexto t;
    t.texto = d.titulo;
    t.fuente = d.fuenteTitulo;
    t.orientacion = d.orientacionTituloGrafico;
    t.alineacion = d.alineacionTituloGrafico;
    t.lugar = fLugar(d.ubicacionTitulo, d.verticalTituloGrafico);
    t.ajuste = d.ajusteTitulo;
    t.conFranja = d.franjaTitulo;
    t.franjaIzquierda = d.franjaTituloIzquierda;
    t.franjaDerecha = d.franjaTituloDerecha;
    titulo_->pFijar(t);
    FormaTexto p;
    p.texto = d.pie;
    p.fuente = d.fuentePie;
    p.orientacion = d.orientacionPie;
    p.alineacion = d.alineacionPie;
    p.lugar = fLugar(d.ubicacionPie, d.verticalPie);
    pie_->pFijar(p);
    tituloX_->pFijar(fFormaEje(d.ejeX, Qt::AlignCenter));
    tituloY_->pFijar(fFormaEje(d.ejeY, Qt::AlignHCenter | fVertical(d.ejeY.verticalTitulo)));
    tituloY2_->pFijar(fFormaEje(d.ejeY2, Qt::AlignHCenter | fVertical(d.ejeY2.verticalTitulo)));

    pEstiloEje(xAxis, d.ejeX);
    pEjeX(d);
    // The categories have no major grid lines on screen.
    xAxis->grid()->setVisible(false);
    pEstiloEje(yAxis, d.ejeY);
    pEstiloEje(yAxis2, d.ejeY2);

    const bool barras = d.tipo == 1;
    const bool hayEje2 = std::any_of(d.series.begin(), d.series.end(), [](const SerieDibujo& s) {
        return s.ejeSecundario && !s.oculta;
    });
    yAxis2->setVisible(hayEje2 || !d.ejeY2.escalaOculta);

    const Qt::Alignment lugarLeyenda =
        (d.alineacionLeyenda == 1   ? Qt::AlignRight
         : d.alineacionLeyenda == 2 ? Qt::AlignHCenter
                                    : Qt::AlignLeft) |
        (d.verticalLeyenda == 1 ? Qt::AlignBottom : d.verticalLeyenda == 2 ? Qt::AlignVCenter : Qt::AlignTop);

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
        if (s.enLeyenda && !s.leyenda.empty() && !s.oculta)
            legend->addItem(new RenglonLeyenda(legend, p, d.orientacionLeyenda, lugarLeyenda));
    }
    if (!yAxis2->visible()) tituloY2_->pFijar(FormaTexto{});
    pDisponer(d);
    pRotulos(d);
    // A scale set by hand has its divisions; an automatic one as many value ticks as
    // the plot's height holds.
    const int marcas = std::clamp((height() - 70) / 30, 2, 6);
    for (auto [eje, e] : {std::pair{yAxis, &d.ejeY}, std::pair{yAxis2, &d.ejeY2}}) {
        if (!e->automatica && e->divisionesMayores > 0 && e->maximo > e->minimo) {
            eje->setTicker(fMarcasValores(*e));
        } else {
            if (eje->ticker().dynamicCast<MarcasFijas>()) eje->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
            eje->ticker()->setTickCount(marcas);
        }
    }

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
