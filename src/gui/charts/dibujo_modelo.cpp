// The drawing description of the core's chart model.

#include "core/charts/modelo_grafico.h"
#include "gui/charts/grafico_qt.h"

namespace velk {

namespace {

QColor fColor(const ColorGrafico& c) { return QColor(c.r & 255, c.g & 255, c.b & 255); }

EjeDibujo fEje(const EjeGrafico& e) {
    EjeDibujo r;
    r.titulo = e.titulo.texto;
    r.escalaOculta = e.escalaOculta;
    r.automatica = e.escalaValores.automatica;
    r.colorRejilla = fColor(e.plumaMayor);
    r.colorTexto = fColor(e.rotulo.colorFuente);
    return r;
}

}  // namespace

DibujoGrafico fDibujoDesdeModelo(const ModeloGrafico& m) {
    DibujoGrafico d;
    d.tipo = m.tipo;
    d.titulo = m.titulo.texto;
    d.pie = m.pie.texto;
    d.pieVisible = m.pie.visible;
    d.leyendaVisible = m.leyenda.visible;
    d.ejeX = fEje(m.ejes[0]);
    d.ejeY = fEje(m.ejes[1]);
    d.ejeY2 = fEje(m.ejes[2]);
    d.cadaRotulo = std::max<int>(1, m.ejes[0].escalaCategorias.divisionesPorRotulo);
    return d;
}

}  // namespace velk
