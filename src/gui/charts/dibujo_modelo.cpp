// The drawing description of the core's chart model.

#include <algorithm>
#include <cmath>

#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "gui/charts/dibujo_grafico.h"

namespace velk {

namespace {

// Divides twips into the pixels that `DibujoGrafico` uses: 1440 twips to the inch over 96 pixels
// is 15, so a pen of 30 twips is 2 pixels wide.
constexpr double kTwipsPorPunto = 15.0;

// The masks keep each channel within 0..255, outside which `QColor` would be invalid.
QColor fColor(const ColorGrafico& c) { return QColor(c.r & 255, c.g & 255, c.b & 255); }

// Qt accepts only point sizes above zero, so a size of 0 or less becomes 8.
QFont fFuente(const std::string& nombre, double puntos) {
    QFont f(QString::fromStdString(nombre));
    f.setPointSizeF(puntos > 0 ? puntos : 8);
    return f;
}

// Translates one axis of the model; the X, Y and second Y axes all pass through here. `EjeDibujo`
// has no flag for a hidden title, so a hidden one is handed over as an empty text.
EjeDibujo fEje(const EjeGrafico& e) {
    EjeDibujo r;
    r.titulo = e.titulo.visible ? e.titulo.texto : std::string();
    r.escalaOculta = e.escalaOculta;
    r.automatica = e.escalaValores.automatica;
    r.minimo = e.escalaValores.minimo;
    r.maximo = e.escalaValores.maximo;
    r.colorRejilla = fColor(e.plumaMayor);
    r.colorEje = fColor(e.plumaEje);
    r.anchoEje = e.anchoPlumaEje / kTwipsPorPunto;
    r.rejilla = e.estiloPlumaMayor != 0;
    r.anchoRejilla = e.anchoPlumaMayor / kTwipsPorPunto;
    r.subRejilla = e.estiloPlumaMenor != 0;
    r.colorSubRejilla = fColor(e.plumaMenor);
    r.anchoSubRejilla = e.anchoPlumaMenor / kTwipsPorPunto;
    // The standard length (100) draws the chart's usual 5 and 2 pixel marks.
    const std::int32_t largo = e.estiloMarca != 0 ? std::clamp<std::int32_t>(e.largoMarca, 0, 1000) : 0;
    // A length of 50 gives 2.5 and 1.0, rounded to 3 and 1 pixels; the clamp at 1000 stops the
    // marks at 50 and 20.
    r.largoMarca = static_cast<int>(std::lround(5.0 * largo / 100));
    r.largoSubMarca = static_cast<int>(std::lround(2.0 * largo / 100));
    r.colorTexto = fColor(e.rotulo.colorFuente);
    r.fuenteTitulo = fFuente(e.titulo.fuente, e.titulo.tamanoFuente);
    r.fuenteRotulos = fFuente(e.rotulo.fuente, e.rotulo.tamanoFuente);
    r.giroRotulos = e.rotulo.orientacion == 2 ? -90 : e.rotulo.orientacion == 3 ? 90 : 0;
    r.orientacionTitulo = e.titulo.orientacion;
    r.alineacionTitulo = e.titulo.alineacionHorizontal;
    r.verticalTitulo = e.titulo.alineacionVertical;
    // Divisions are handed over only for a scale set by hand. An automatic scale keeps both at 0,
    // which means none, and a negative count is also brought to 0.
    if (!e.escalaValores.automatica) {
        r.divisionesMayores = std::max<int>(0, fDivisionesMayoresDibujadas(e.escalaValores));
        r.divisionesMenores = std::max<int>(0, e.escalaValores.divisionMenor);
    }
    return r;
}

// Marker sizes: the dialog writes twips (30 a step); the chart-type buttons write
// the control's own small unit (7, 40), taken as pixels up to 15.
double fTamanoMarcador(std::int32_t t) {
    // 7 stays 7 pixels and 150 twips become 10; 40 gives 2.67 and is raised to 3, while 300 gives
    // 20 and is cut to 15.
    if (t <= 0) return 6;
    const double px = t <= 15 ? t : t / kTwipsPorPunto;
    return std::clamp(px, 3.0, 15.0);
}

}  // namespace

// Copies the model into a description that stands by itself. Model rows and columns count from 1
// and the vectors from 0, so row r is found at index r - 1.
DibujoGrafico fDibujoDesdeModelo(const ModeloGrafico& m) {
    DibujoGrafico d;
    d.tipo = m.tipo;
    d.apilado = m.apilado;
    d.filas = std::max<std::int32_t>(0, m.filas());
    for (std::int32_t r = 1; r <= d.filas; ++r) d.etiquetasX.push_back(m.fRotuloFila(r));
    // Both intervals are at least one row, even when the model holds 0 or less.
    d.cadaRotulo = std::max<int>(1, m.ejes[0].escalaCategorias.divisionesPorRotulo);
    d.cadaMarca = std::max<int>(1, m.ejes[0].escalaCategorias.divisionesPorMarca);
    // Every type other than 2D lines takes its colour from the fill instead of the pen.
    const bool barras = m.tipo != kTipoLineas2D;
    for (std::int32_t k = 1; k <= m.columnas(); ++k) {
        const SerieGrafico& s = m.serie(k);
        // An excluded column leaves no entry, so positions in `series` are not column numbers:
        // with column 2 of 4 excluded, `series[1].slot` is 3. A hidden series does get an entry,
        // with `oculta` set.
        if (s.excluida) continue;
        SerieDibujo e;
        e.slot = k;
        e.leyenda = s.leyenda;
        e.enLeyenda = !s.leyenda.empty();
        e.valores.reserve(static_cast<std::size_t>(d.filas));
        for (std::int32_t r = 1; r <= d.filas; ++r) e.valores.push_back(m.fDato(r, k));
        e.color = fColor(barras ? s.relleno : s.pluma.color);
        e.sinRelleno = barras && s.estiloRelleno == 0;
        e.estiloPluma = s.mostrarLinea ? s.pluma.estilo : 0;
        // Series pens are at least one pixel wide, whereas axis pens may be 0, the thinnest line.
        e.grosorPluma = std::max(1.0, s.pluma.ancho / kTwipsPorPunto);
        e.marcadorVisible = s.mostrarMarcadores && s.marcador.visible;
        e.marcador = s.marcador.estilo;
        e.tamanoMarcador = fTamanoMarcador(s.marcador.tamano);
        // An automatic marker repeats `e.color`, which must therefore be set before this.
        e.colorMarcador = s.marcadorAutomatico ? e.color : fColor(s.marcador.pluma.color);
        e.ejeSecundario = s.ejeSecundario;
        e.oculta = s.oculta;
        e.rotulos = s.ubicacionRotulos != 0;
        d.series.push_back(std::move(e));
    }
    d.titulo = m.titulo.texto;
    d.pie = m.pie.texto;
    d.pieVisible = m.pie.visible;
    d.ubicacionTitulo = m.titulo.ubicacion;
    d.orientacionTituloGrafico = m.titulo.orientacion;
    d.alineacionTituloGrafico = m.titulo.alineacionHorizontal;
    d.verticalTituloGrafico = m.titulo.alineacionVertical;
    d.ajusteTitulo = m.titulo.ajusteLinea;
    // The rectangle counts only at the title's own place and with a positive width: 1500 to 6000
    // twips gives the edges 100 and 400.
    if (m.titulo.ubicacion == kUbicacionPersonalizada && m.titulo.rectangulo.derecha > m.titulo.rectangulo.izquierda) {
        d.franjaTitulo = true;
        d.franjaTituloIzquierda = static_cast<int>(m.titulo.rectangulo.izquierda / kTwipsPorPunto);
        d.franjaTituloDerecha = static_cast<int>(m.titulo.rectangulo.derecha / kTwipsPorPunto);
    }
    d.ubicacionPie = m.pie.ubicacion;
    d.orientacionPie = m.pie.orientacion;
    d.alineacionPie = m.pie.alineacionHorizontal;
    d.verticalPie = m.pie.alineacionVertical;
    d.leyendaVisible = m.leyenda.visible;
    d.marcoLeyenda = m.leyenda.estiloMarco != 0;
    // The drawing numbers the places from the top (0 top, 1 top left); the control
    // from the top left (0 top left, 1 top). The custom place is the legend's own.
    static constexpr int kLugarLeyenda[] = {1, 0, 2, 3, 4, 6, 5, 7, 8};
    const int u = m.leyenda.ubicacion;
    // The control's 5 (bottom left) becomes 6 here, and a value out of range falls to 4, the
    // right. The upper bound must not pass the table's last index, 8.
    d.ubicacionLeyenda = u >= 0 && u <= kUbicacionPersonalizada ? kLugarLeyenda[u] : 4;
    const std::int32_t anchoLeyenda = m.leyenda.rectangulo.derecha - m.leyenda.rectangulo.izquierda;
    // Without a positive width the field stays 0 and the legend is sized by its contents; 1800
    // twips give 120 pixels.
    if (anchoLeyenda > 0) d.anchoLeyenda = static_cast<int>(anchoLeyenda / kTwipsPorPunto);
    d.orientacionLeyenda = m.leyenda.orientacion;
    d.alineacionLeyenda = m.leyenda.alineacionHorizontal;
    d.verticalLeyenda = m.leyenda.alineacionVertical;
    // This comes from a global and not from the model: a `gDecimalesGrilla` of 1 writes values
    // with 3 decimals.
    d.decimalesRotulos = gDecimalesGrilla + 2;
    d.ejeX = fEje(m.ejes[0]);
    d.ejeY = fEje(m.ejes[1]);
    d.ejeY2 = fEje(m.ejes[2]);
    d.fondo = fColor(m.fondo);
    d.fuenteTitulo = fFuente(m.titulo.fuente, m.titulo.tamanoFuente);
    // `fFuente` carries only family and size, so the bold of the title is set again here.
    d.fuenteTitulo.setBold(true);
    d.fuentePie = fFuente(m.pie.fuente, m.pie.tamanoFuente);
    d.fuenteLeyenda = fFuente(m.leyenda.fuente, m.leyenda.tamanoFuente);
    return d;
}

}  // namespace velk
