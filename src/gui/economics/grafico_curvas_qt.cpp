/*
 * Gives the curves plot its grey axes and dotted grid, and writes its curves as text, one block
 * after another in graph order.
 */
#include "gui/economics/grafico_curvas_qt.h"

namespace velk {

namespace {

constexpr int kGris = 120;

}  // namespace

GraficoCurvasQt::GraficoCurvasQt(QWidget* padre) : QCustomPlot(padre) {
    const QPen gris(QColor(kGris, kGris, kGris));
    for (QCPAxis* eje : {xAxis, yAxis}) {
        eje->setBasePen(gris);
        eje->setTickPen(gris);
        eje->setSubTickPen(gris);
        eje->grid()->setPen(QPen(QColor(kGris, kGris, kGris), 0, Qt::DotLine));
    }
    yAxis2->setVisible(false);
}

QString GraficoCurvasQt::fTextoValores() const {
    QString valores;
    for (int s = 0; s < graphCount(); ++s) {
        QCPGraph* g = graph(s);
        valores += g->name() + "\r";
        // Numbers take QString::number's default of six significant digits, so 1234567 is written
        // as 1.23457e+06; a tab parts key and value.
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it)
            valores += QString::number(it->key) + "\t" + QString::number(it->value) + "\r";
    }
    return valores;
}

}  // namespace velk
