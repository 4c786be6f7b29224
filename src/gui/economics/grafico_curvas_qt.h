#pragma once
// The plot of the demand-curves dialog, part of the charts module
// (gui/charts/modulo_graficos.h): a QCustomPlot of curves with grey axes and dotted
// grid lines, no right axis.

#include <qcustomplot.h>

#include "gui/charts/modulo_graficos.h"

namespace velk {

class GraficoCurvasQt : public QCustomPlot, public GraficoCurvas {
    Q_OBJECT
public:
    explicit GraficoCurvasQt(QWidget* padre = nullptr);

    QWidget* fWidget() override { return this; }
    QCustomPlot* fPlot() override { return this; }
    int fCurvas() const override { return graphCount(); }
    void pVaciar() override { clearGraphs(); }
    void pAgregarCurva() override { addGraph(); }
    void pNombre(int i, const QString& nombre) override { graph(i)->setName(nombre); }
    void pPluma(int i, const QPen& pluma) override { graph(i)->setPen(pluma); }
    void pPuntos(int i, const QVector<double>& xs, const QVector<double>& ys) override {
        graph(i)->setData(xs, ys, true);
    }
    void pLeyenda(bool visible) override { legend->setVisible(visible); }
    void pAjustarEjes() override { rescaleAxes(); }
    void pRedibujar() override { replot(); }
    QPixmap fImagen() override { return toPixmap(); }
    QString fTextoValores() const override;
};

}  // namespace velk
