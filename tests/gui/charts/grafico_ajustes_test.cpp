// What the pages of the series format dialog set, as the screen's chart draws it:
// the legend's frame, the annual switch, the divisions of the axes, the texts'
// orientation, alignment and place, the legend's text layout and font; and the
// screen and the chart's EPS export placing their ticks alike.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "core/base/archivos.h"
#include "core/base/formato.h"
#include "core/base/lienzo.h"
#include "core/charts/configurar_grafico.h"
#include "core/charts/formato_ejes.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/opciones_grafico.h"
#include "core/charts/panel_grafico.h"
#include "core/eps/grafico_eps.h"
#include "core/eps/grafico_eps_modelo.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/gra_opciones_ejes.h"
#include "gui/charts/gra_opciones_grafico.h"
#include "gui/charts/gra_opciones_textos.h"
#include "gui/charts/grafico_qt.h"
#include "support/ghostscript.h"

namespace velk {
namespace {

class AjustesGrafico : public prueba::PruebaGrafico {
protected:
    // Ten years of twelve periods, the default look of a flows chart, two series.
    void SetUp() override {
        PruebaGrafico::SetUp();
        pPrepararGrafico(10, 3);
        pConfigurarGraficoInicial();
        gTipoConfigGrafico = 1;
        pConfigurarGraficoResultados();
        pPanel(900, 360);
        fAgregar(1);
        fAgregar(2);
        grafico = std::make_unique<GraficoQt>();
        grafico->resize(900, 360);
    }
    void TearDown() override {
        dialogo.reset();
        grafico.reset();
        PruebaGrafico::TearDown();
    }
    // The dialog, created (and loaded) on first use, as the program does.
    frmGraOpciones& fDialogo() {
        if (!dialogo) dialogo = std::make_unique<frmGraOpciones>();
        return *dialogo;
    }
    template <class T>
    T* fDe(const QString& nombre) {
        T* w = fDialogo().findChild<T*>(nombre);
        EXPECT_NE(w, nullptr) << nombre.toStdString();
        return w;
    }
    // The chart as drawn now.
    GraficoQt& fDibujado() {
        // Laid out at its size although never shown.
        grafico->setViewport(grafico->rect());
        grafico->pDibujarModelo();
        grafico->replot();
        return *grafico;
    }
    QImage fImagen() { return fDibujado().toPixmap(900, 360).toImage(); }
    // Types a scale field of the axes page and leaves it.
    void pEscala(int i, const QString& texto) {
        QLineEdit* t = fDe<QLineEdit>(QString("tbEscala(%1)").arg(i));
        t->setText(texto);
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(t, &tecla);
        QFocusEvent fuera(QEvent::FocusOut);
        QApplication::sendEvent(t, &fuera);
    }
    // The axis chosen on the axes page, its scale set by hand.
    void pEjeManual(int eje) {
        fDe<QComboBox>("cbEje")->setCurrentIndex(eje);
        fDe<QCheckBox>("chbEscala(0)")->setChecked(true);
        fDe<QCheckBox>("chbEscala(1)")->setChecked(false);
    }
    // The ticks, small marks and labels an axis of the drawn chart holds.
    struct Marcas {
        QVector<double> marcas, menores;
        QVector<QString> rotulos;
    };
    static Marcas fMarcas(QCPAxis* eje) {
        Marcas m;
        eje->ticker()->generate(eje->range(), QLocale(), 'g', 6, m.marcas, &m.menores, &m.rotulos);
        return m;
    }
    // Whether the picture holds a pixel of colour `c` inside `r`.
    static int fPixeles(const QImage& imagen, const QRect& r, const std::function<bool(QColor)>& es) {
        int n = 0;
        for (int y = std::max(0, r.top()); y <= std::min(imagen.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(imagen.width() - 1, r.right()); ++x)
                n += es(imagen.pixelColor(x, y));
        return n;
    }
    static bool fOscuro(QColor c) { return c.lightness() < 100; }
    // The box around what is drawn inside `r` (any pixel not near white).
    static QRect fTinta(const QImage& imagen, const QRect& r) {
        QRect t;
        for (int y = std::max(0, r.top()); y <= std::min(imagen.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(imagen.width() - 1, r.right()); ++x)
                if (imagen.pixelColor(x, y).lightness() < 200) t |= QRect(x, y, 1, 1);
        return t;
    }
    // The legend's entries as drawn now.
    std::vector<RenglonLeyenda*> fRenglones() {
        std::vector<RenglonLeyenda*> r;
        for (int i = 0; i < grafico->legend->itemCount(); ++i)
            r.push_back(dynamic_cast<RenglonLeyenda*>(grafico->legend->item(i)));
        return r;
    }
    // The texts page with the legend chosen.
    GraOpcionesTextos& fTextosLeyenda() {
        GraOpcionesTextos& t = *fDialogo().paginaTextos;
        t.cbTexto->setCurrentIndex(5);
        return t;
    }

    std::unique_ptr<frmGraOpciones> dialogo;
    std::unique_ptr<GraficoQt> grafico;
};

TEST_F(AjustesGrafico, LineaAlrededorDeLaLeyenda) {
    QCheckBox* marco = fDe<QCheckBox>("chbGrafico(3)");
    struct Caso {
        bool marcada;
        bool linea;
    };
    for (const Caso c : {Caso{false, false}, Caso{true, true}}) {
        SCOPED_TRACE(c.marcada);
        marco->setChecked(c.marcada);
        const QImage imagen = fImagen();
        const QRect r = grafico->legend->outerRect();
        EXPECT_EQ(grafico->legend->borderPen().style() != Qt::NoPen, c.linea);
        // The frame's top edge: a dark line across the legend, or nothing there.
        const int linea = fPixeles(imagen, QRect(r.left() + 4, r.top(), r.width() - 8, 1), fOscuro);
        if (c.linea)
            EXPECT_GE(linea, r.width() - 8);
        else
            EXPECT_EQ(linea, 0);
    }
}

TEST_F(AjustesGrafico, TotalesAnualesDesmarcadosRotulanPorAnio) {
    QCheckBox* anual = fDe<QCheckBox>("chbAnual");
    anual->setChecked(true);
    EXPECT_EQ(fDibujado().fDibujo().filas, 10);
    anual->setChecked(false);
    // The automatic category scale off, a tick and a label per year, each year's
    // number at its first period.
    EXPECT_FALSE(MSChart1.ejes[0].categoriasAutomatica);
    GraficoQt& g = fDibujado();
    ASSERT_EQ(g.fDibujo().filas, 120);
    const Marcas x = fMarcas(g.xAxis);
    const Marcas rotulos = fMarcas(g.fEjeRotulosX());
    ASSERT_EQ(x.marcas.size(), 10);
    ASSERT_EQ(rotulos.marcas.size(), 10);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(x.marcas[k], 1 + 12 * k);
        EXPECT_EQ(rotulos.marcas[k], 1 + 12 * k);
        EXPECT_EQ(rotulos.rotulos[k], QString::number(k + 1));
    }
}

TEST_F(AjustesGrafico, DivisionesDelEjeY) {
    fDialogo();
    pEjeManual(1);
    pEscala(1, "5000");
    pEscala(0, "1000");
    pEscala(2, "4");
    pEscala(3, "8");
    const Marcas y = fMarcas(fDibujado().yAxis);
    EXPECT_EQ(fDibujado().yAxis->range(), QCPRange(1000, 5000));
    EXPECT_EQ(y.marcas, (QVector<double>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(y.menores, (QVector<double>{1500, 2500, 3500, 4500}));
    EXPECT_EQ(y.rotulos.front(), QLocale().toString(1000.0, 'g', 6));
    // Back to the automatic scale: ticks by the chart's height again.
    fDe<QCheckBox>("chbEscala(1)")->setChecked(true);
    EXPECT_TRUE(fDibujado().yAxis->ticker().dynamicCast<QCPAxisTickerText>().isNull());
    EXPECT_NE(fDibujado().yAxis->range(), QCPRange(1000, 5000));
}

TEST_F(AjustesGrafico, DivisionesDelEjeX) {
    // A 120-period case: the dialog's load puts 12 into "Div. x tips", one tick a year.
    fDialogo();
    EXPECT_EQ(fDe<QLineEdit>("tbEscala(3)")->text().trimmed(), "12");
    Marcas x = fMarcas(fDibujado().xAxis);
    ASSERT_EQ(x.marcas.size(), 10);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(x.marcas[k], 1 + 12 * k);
    EXPECT_TRUE(x.menores.isEmpty());

    // Ticks every 5 periods, labels every 12: a small mark at a label between ticks.
    pEjeManual(0);
    pEscala(3, "5");
    pEscala(2, "12");
    x = fMarcas(fDibujado().xAxis);
    const Marcas rotulos = fMarcas(fDibujado().fEjeRotulosX());
    EXPECT_EQ(x.marcas.size(), 24);
    EXPECT_EQ(x.marcas[1], 6);
    EXPECT_EQ(rotulos.marcas.size(), 10);
    EXPECT_EQ(x.menores, (QVector<double>{13, 25, 37, 49, 73, 85, 97, 109}));
}

TEST_F(AjustesGrafico, OrientacionDeLosTextos) {
    GraOpcionesTextos& t = *fDialogo().paginaTextos;
    // The Y axis title reads upwards by default; "Horizontal" lays it flat.
    QRect r = fDibujado().fTituloEje(1)->fRectTexto();
    EXPECT_GT(r.height(), r.width());
    t.cbTexto->setCurrentIndex(2);
    t.obOrientacion[0]->setChecked(true);
    r = fDibujado().fTituloEje(1)->fRectTexto();
    EXPECT_GT(r.width(), r.height());
    // The chart title "Vertical": upright, its ink inside its upright place.
    t.cbTexto->setCurrentIndex(0);
    t.obOrientacion[1]->setChecked(true);
    const QImage imagen = fImagen();
    r = grafico->fTitulo()->fRectTexto();
    EXPECT_GT(r.height(), r.width());
    EXPECT_GT(fPixeles(imagen, r, fOscuro), 20);
    // "Horizontal" again.
    t.obOrientacion[1]->setChecked(false);
    t.obOrientacion[0]->setChecked(true);
    r = fDibujado().fTitulo()->fRectTexto();
    EXPECT_GT(r.width(), r.height());
}

TEST_F(AjustesGrafico, UbicacionDelTituloYAjuste) {
    GraOpcionesTextos& t = *fDialogo().paginaTextos;
    t.cbTexto->setCurrentIndex(0);
    struct Caso {
        int boton;
        const char* donde;
    };
    for (const Caso c : {Caso{0, "arriba izquierda"}, Caso{2, "arriba derecha"}, Caso{3, "izquierda"},
                         Caso{5, "derecha"}, Caso{7, "abajo"}, Caso{8, "abajo derecha"}}) {
        SCOPED_TRACE(c.donde);
        t.cbUbicacion[c.boton]->click();
        GraficoQt& g = fDibujado();
        const QRect r = g.fTitulo()->fRectTexto();
        const QRect plot = g.axisRect()->outerRect();
        const int u = c.boton < 4 ? c.boton : c.boton - 1;
        if (u <= 2) {
            EXPECT_LE(r.bottom(), plot.top());
        }
        if (u >= 5) {
            EXPECT_GE(r.top(), plot.bottom());
        }
        if (u == 3) {
            EXPECT_LE(r.right(), plot.left());
        }
        if (u == 4) {
            EXPECT_GE(r.left(), plot.right());
        }
        if (u == 0 || u == 5) {
            EXPECT_LT(r.left(), 10);
        }
        if (u == 2 || u == 7) {
            EXPECT_GT(r.right(), g.width() - 10);
        }
    }
    // "Aj. Título" puts the title in its own place above the plot: centred in its
    // rectangle, which runs from 700 twips right of the plot's left edge to the plot's
    // right edge (15 twips a pixel).
    MSChart1.titulo.rectangulo.izquierda = 700;
    MSChart1.titulo.rectangulo.derecha = 9700;
    t.cbTitulo->click();
    EXPECT_EQ(MSChart1.titulo.ubicacion, kUbicacionPersonalizada);
    GraficoQt& g = fDibujado();
    const QRect r = g.fTitulo()->fRectTexto();
    EXPECT_LE(r.bottom(), g.axisRect()->outerRect().top());
    EXPECT_GE(r.left(), 46);
    EXPECT_NEAR(r.center().x(), (46 + 646) / 2, 2);
}

TEST_F(AjustesGrafico, UbicacionDeLaNotaAlPie) {
    // The footnote shows only where the chart shows it.
    MSChart1.pie.visible = true;
    GraOpcionesTextos& t = *fDialogo().paginaTextos;
    t.cbTexto->setCurrentIndex(4);
    EXPECT_GT(fDibujado().fPie()->fRectTexto().left(), 450);
    t.cbUbicacion[0]->click();
    GraficoQt& g = fDibujado();
    const QRect r = g.fPie()->fRectTexto();
    EXPECT_LE(r.bottom(), g.axisRect()->outerRect().top());
    EXPECT_LT(r.left(), 10);
}

TEST_F(AjustesGrafico, AlineacionesDeLosTextos) {
    GraOpcionesTextos& t = *fDialogo().paginaTextos;
    // A long title in a large size wraps; its last, shorter line goes left or right.
    MSChart1.titulo.texto = "Caudales de la cuenca alta y de la cuenca baja, con sus embalses y sus tomas de riego";
    t.cbTexto->setCurrentIndex(0);
    t.cbTamFuente->setCurrentIndex(t.cbTamFuente->findText("24", Qt::MatchContains));
    ASSERT_TRUE(MSChart1.titulo.ajusteLinea);
    auto ultimaLinea = [&](int posicion) {
        t.cbAlineacion[0]->setCurrentIndex(posicion);
        const QImage imagen = fImagen();
        const QRect r = grafico->fTitulo()->fRectTexto();
        const QFontMetrics m(grafico->fTitulo()->fForma().fuente);
        const QRect banda(r.left(), r.bottom() - m.height() + 4, r.width(), m.height() - 8);
        int izquierda = imagen.width(), derecha = -1;
        for (int y = banda.top(); y <= banda.bottom(); ++y)
            for (int x = banda.left(); x <= banda.right(); ++x)
                if (fOscuro(imagen.pixelColor(x, y))) {
                    izquierda = std::min(izquierda, x);
                    derecha = std::max(derecha, x);
                }
        EXPECT_GT(r.height(), 2 * m.height() - 4);
        return std::pair{izquierda - r.left(), r.right() - derecha};
    };
    const auto izquierda = ultimaLinea(0);
    const auto derecha = ultimaLinea(1);
    EXPECT_LT(izquierda.first, 6);
    EXPECT_GT(izquierda.second, 40);
    EXPECT_LT(derecha.second, 6);
    EXPECT_GT(derecha.first, 40);
    // The Y axis title at the top, the bottom or the middle of its side.
    t.cbTexto->setCurrentIndex(2);
    const QRect plot = fDibujado().axisRect()->outerRect();
    for (auto [posicion, arriba] : {std::pair{0, true}, std::pair{1, false}}) {
        t.cbAlineacion[1]->setCurrentIndex(posicion);
        const QRect r = fDibujado().fTituloEje(1)->fRectTexto();
        if (arriba)
            EXPECT_LE(std::abs(r.top() - plot.top()), 3);
        else
            EXPECT_LE(std::abs(r.bottom() - plot.bottom()), 3);
    }
}

TEST_F(AjustesGrafico, OrientacionDeLaLeyenda) {
    MSChart1.serie(1).leyenda = "Embalse alto";
    GraOpcionesTextos& t = fTextosLeyenda();
    struct Caso {
        int opcion;
        std::int16_t orientacion;
    };
    // Across: the entries one under the other, each wider than high; "Vertical": each
    // reads upwards, higher than wide, side by side; "Horizontal" again.
    for (const Caso c : {Caso{1, 2}, Caso{0, 0}}) {
        SCOPED_TRACE(c.opcion);
        t.obOrientacion[c.opcion]->setChecked(true);
        EXPECT_EQ(MSChart1.leyenda.orientacion, c.orientacion);
        const QImage imagen = fImagen();
        const auto renglones = fRenglones();
        ASSERT_EQ(renglones.size(), 2u);
        ASSERT_TRUE(renglones[0] && renglones[1]);
        const bool vertical = c.orientacion == 2;
        for (RenglonLeyenda* r : renglones) {
            EXPECT_EQ(r->fVertical(), vertical);
            const QRect tinta = fTinta(imagen, r->fRectContenido());
            ASSERT_FALSE(tinta.isEmpty());
            EXPECT_TRUE(r->rect().contains(tinta));
            if (vertical)
                EXPECT_GT(tinta.height(), 2 * tinta.width());
            else
                EXPECT_GT(tinta.width(), 2 * tinta.height());
        }
        const QRect a = renglones[0]->outerRect(), b = renglones[1]->outerRect();
        if (vertical) {
            EXPECT_EQ(a.top(), b.top());
            EXPECT_GE(b.left(), a.right());
        } else {
            EXPECT_EQ(a.left(), b.left());
            EXPECT_GE(b.top(), a.bottom());
        }
        // The legend keeps its place beside the plot.
        EXPECT_GE(grafico->legend->outerRect().left(), grafico->axisRect()->outerRect().right());
    }
    // Upwards: the mark at the foot of the text.
    t.obOrientacion[1]->setChecked(true);
    const QImage imagen = fImagen();
    const QRect r = fRenglones()[0]->fRectContenido();
    const int ancho = grafico->legend->iconSize().width();
    const auto trazo = [](QColor c) { return c.lightness() < 200; };
    EXPECT_GE(fPixeles(imagen, QRect(r.left(), r.bottom() - ancho + 1, r.width(), ancho), trazo), ancho - 2);
}

TEST_F(AjustesGrafico, AlineacionesDeLaLeyenda) {
    GraOpcionesTextos& t = fTextosLeyenda();
    // Each entry at the left, right or centre of its share of the legend, and at its
    // top, bottom or middle; the drawn ink where the entry says.
    struct Caso {
        int lista, posicion;
        const char* donde;
    };
    for (const Caso c : {Caso{0, 1, "derecha"}, Caso{0, 2, "centrada"}, Caso{0, 0, "izquierda"}, Caso{1, 1, "abajo"},
                         Caso{1, 2, "centro"}, Caso{1, 0, "arriba"}}) {
        SCOPED_TRACE(c.donde);
        t.cbAlineacion[c.lista]->setCurrentIndex(c.posicion);
        EXPECT_EQ(c.lista == 0 ? MSChart1.leyenda.alineacionHorizontal : MSChart1.leyenda.alineacionVertical, c.posicion);
        const QImage imagen = fImagen();
        for (RenglonLeyenda* r : fRenglones()) {
            ASSERT_NE(r, nullptr);
            const QRect celda = r->rect();
            const QRect tinta = fTinta(imagen, celda);
            ASSERT_FALSE(tinta.isEmpty());
            ASSERT_GT(celda.width(), tinta.width() + 40);
            ASSERT_GT(celda.height(), tinta.height() + 40);
            const int izquierda = tinta.left() - celda.left(), derecha = celda.right() - tinta.right();
            const int arriba = tinta.top() - celda.top(), abajo = celda.bottom() - tinta.bottom();
            if (c.lista == 0 && c.posicion == 0) {
                EXPECT_LE(izquierda, 3);
            }
            if (c.lista == 0 && c.posicion == 1) {
                EXPECT_LE(derecha, 4);
            }
            if (c.lista == 0 && c.posicion == 2) {
                EXPECT_LE(std::abs(izquierda - derecha), 4);
            }
            if (c.lista == 1 && c.posicion == 0) {
                EXPECT_LE(arriba, 4);
            }
            if (c.lista == 1 && c.posicion == 1) {
                EXPECT_LE(abajo, 5);
            }
            if (c.lista == 1 && c.posicion == 2) {
                EXPECT_LE(std::abs(arriba - abajo), 5);
            }
        }
    }
}

TEST_F(AjustesGrafico, EntradasLargasCabenEnLaLeyenda) {
    // A name wider than the legend's place widens the legend: nothing cut, whichever
    // the alignment and the size.
    MSChart1.serie(1).leyenda = "Embalse La Laguna: volumen almacenado";
    GraOpcionesTextos& t = fTextosLeyenda();
    for (const auto& [posicion, tamano] : {std::pair{1, "8"}, std::pair{0, "8"}, std::pair{1, "14"}}) {
        SCOPED_TRACE(posicion);
        t.cbAlineacion[0]->setCurrentIndex(posicion);
        t.cbTamFuente->setCurrentIndex(t.cbTamFuente->findText(tamano, Qt::MatchContains));
        const QImage imagen = fImagen();
        RenglonLeyenda* r = fRenglones()[0];
        EXPECT_TRUE(r->rect().contains(r->fRectContenido()));
        const QRect tinta = fTinta(imagen, r->fRectContenido());
        EXPECT_GE(tinta.left(), r->fRectContenido().left());
        EXPECT_LE(tinta.right(), r->fRectContenido().right());
        EXPECT_GE(grafico->legend->outerRect().left(), grafico->axisRect()->outerRect().right());
        EXPECT_LE(grafico->legend->outerRect().right(), grafico->width());
    }
}

TEST_F(AjustesGrafico, LeyendaArribaOAbajoMuestraSusEntradasEnteras) {
    // Above or below the plot the entries stand side by side as many as the width
    // holds whole; the others go to the next row. None is cut or drawn over another.
    fAgregar(3);
    for (int s = 1; s <= 3; ++s) MSChart1.serie(s).leyenda = "Embalse La Laguna: volumen " + std::to_string(s);
    MSChart1.leyenda.visible = true;
    for (std::int16_t ubicacion : {std::int16_t{1}, std::int16_t{6}}) {
        MSChart1.leyenda.ubicacion = ubicacion;
        for (int ancho : {900, 420, 250}) {
            SCOPED_TRACE(std::to_string(ubicacion) + " at " + std::to_string(ancho));
            grafico->resize(ancho, 360);
            fDibujado();
            std::vector<RenglonLeyenda*> r;
            for (RenglonLeyenda* e : fRenglones())
                if (e) r.push_back(e);
            ASSERT_GE(r.size(), 3u);
            for (std::size_t i = 0; i < r.size(); ++i) {
                EXPECT_TRUE(r[i]->rect().contains(r[i]->fRectContenido())) << i;
                EXPECT_GE(r[i]->outerRect().width(), r[i]->minimumOuterSizeHint().width()) << i;
                for (std::size_t j = i + 1; j < r.size(); ++j) EXPECT_FALSE(r[i]->outerRect().intersects(r[j]->outerRect()));
            }
            EXPECT_LE(grafico->legend->outerRect().right(), grafico->width());
            // Above or below the plot, not beside it.
            const QRect trazado = grafico->axisRect()->outerRect();
            EXPECT_TRUE(ubicacion == 1 ? grafico->legend->outerRect().bottom() <= trazado.top()
                                       : grafico->legend->outerRect().top() >= trazado.bottom());
        }
    }
    grafico->resize(900, 360);
}

TEST_F(AjustesGrafico, FuenteDeLaLeyenda) {
    GraOpcionesTextos& t = fTextosLeyenda();
    const int alto = fDibujado().legend->item(0)->minimumOuterSizeHint().height();
    // "Estilo": the name and the size chosen, never the bold.
    interaccion.fuentes.push_back(FuenteLienzo{"Liberation Serif", 12.4, true, false, false});
    t.cbtFuente->click();
    QFont f = fDibujado().legend->item(0)->font();
    EXPECT_EQ(f.family(), "Liberation Serif");
    EXPECT_EQ(f.pointSize(), 12);
    EXPECT_FALSE(f.bold());
    // A size from the list.
    t.cbTamFuente->setCurrentIndex(t.cbTamFuente->findText("14", Qt::MatchContains));
    const QImage imagen = fImagen();
    RenglonLeyenda* r = fRenglones()[0];
    EXPECT_EQ(r->font().pointSize(), 14);
    EXPECT_GT(r->minimumOuterSizeHint().height(), alto + 4);
    // The text's ink as high as the larger size draws it.
    const int iconos = grafico->legend->iconSize().width() + grafico->legend->iconTextPadding();
    const QRect texto = fTinta(imagen, r->fRectContenido().adjusted(iconos, 0, 0, 0));
    EXPECT_GE(texto.height(), QFontMetrics(r->font()).capHeight() - 1);
    EXPECT_GT(texto.height(), alto - 2);
}

TEST_F(AjustesGrafico, UbicacionDeLaLeyenda) {
    GraOpcionesTextos& t = fTextosLeyenda();
    const QRect antes = fDibujado().legend->outerRect();
    // The location buttons move the title and the footnote only.
    t.cbUbicacion[0]->click();
    EXPECT_EQ(fDibujado().legend->outerRect(), antes);
    // "Aj. Título": the legend in its own place beside the plot, as wide as that place.
    t.cbTitulo->click();
    EXPECT_EQ(MSChart1.leyenda.ubicacion, kUbicacionPersonalizada);
    GraficoQt& g = fDibujado();
    const auto& l = MSChart1.leyenda.rectangulo;
    EXPECT_GE(g.legend->outerRect().left(), g.axisRect()->outerRect().right());
    EXPECT_NEAR(g.legend->outerRect().width(), (l.derecha - l.izquierda) / 15.0, 1);
}

// Each location button of the chart page (a plain button) moves the legend where it
// says. Beside the plot the legend is as tall as its entries, at the top, the middle
// or the bottom; its own place (after "Aj. Título") is as tall as the plot's row.
TEST_F(AjustesGrafico, CadaUbicacionDeLaLeyendaLaLlevaAllí) {
    GraOpcionesGrafico& p = *fDialogo().paginaGrafico;
    p.chbGrafico[0]->setChecked(true);
    fDialogo().paginaTextos->cbTitulo->click();
    ASSERT_EQ(MSChart1.leyenda.ubicacion, kUbicacionPersonalizada);
    for (int i = 0; i <= 8; ++i) EXPECT_FALSE(p.cbUbiLey[i]->isCheckable()) << i;
    const QRect propia = fDibujado().legend->outerRect();
    enum Lado { Izquierda, Derecha, Encima, Debajo };
    enum Alto { Arriba, Medio, Abajo, Ninguno };
    struct Caso {
        int boton;
        Lado lado;
        Alto alto;
    };
    std::map<int, QRect> vistos;
    for (const Caso c : {Caso{0, Izquierda, Arriba}, {1, Encima, Ninguno}, {2, Derecha, Arriba}, {3, Izquierda, Medio},
                         {5, Derecha, Medio}, {6, Izquierda, Abajo}, {7, Debajo, Ninguno}, {8, Derecha, Abajo}}) {
        SCOPED_TRACE(c.boton);
        p.cbUbiLey[c.boton]->click();
        GraficoQt& g = fDibujado();
        const QRect l = g.legend->outerRect();
        const QRect t = g.axisRect()->outerRect();
        switch (c.lado) {
        case Izquierda: EXPECT_LE(l.right(), t.left()); break;
        case Derecha: EXPECT_GE(l.left(), t.right()); break;
        case Encima: EXPECT_LE(l.bottom(), t.top()); break;
        case Debajo: EXPECT_GE(l.top(), t.bottom()); break;
        }
        if (c.alto != Ninguno) {
            // Its entries' height, in the third of the chart's height its place says.
            EXPECT_LT(l.height(), propia.height() / 3);
            EXPECT_EQ(l.center().y() * 3 / g.height(), static_cast<int>(c.alto)) << l.center().y();
        }
        for (const auto& [otro, r] : vistos) EXPECT_NE(r, l) << "as button " << otro;
        vistos[c.boton] = l;
    }
    // Its own place again: the right side, as tall as the plot's row.
    fDialogo().paginaTextos->cbTitulo->click();
    EXPECT_EQ(fDibujado().legend->outerRect(), propia);
}

// "Mostrar título del eje" shows whether the X axis title is drawn, and sets it.
TEST_F(AjustesGrafico, TituloDelEjeXComoSeDibuja) {
    fDialogo();
    QCheckBox* titulo = fDe<QCheckBox>("chbEscala(5)");
    ASSERT_FALSE(MSChart1.ejes[0].titulo.texto.empty());
    EXPECT_TRUE(titulo->isChecked());
    EXPECT_EQ(fDibujado().fDibujo().ejeX.titulo, MSChart1.ejes[0].titulo.texto);
    titulo->setChecked(false);
    EXPECT_TRUE(fDibujado().fDibujo().ejeX.titulo.empty());
    titulo->setChecked(true);
    EXPECT_EQ(fDibujado().fDibujo().ejeX.titulo, MSChart1.ejes[0].titulo.texto);
    // Whatever else hides it, the box follows.
    MSChart1.ejes[0].titulo.visible = false;
    pAvisarCambioGrafico(kCambioEstilo);
    EXPECT_FALSE(titulo->isChecked());
    EXPECT_TRUE(fDibujado().fDibujo().ejeX.titulo.empty());
}

// ---------------------------------------------------------------- screen and EPS

// The X and Y ticks of the chart's EPS export: offsets of the X ticks from the
// window's first step (major and minor), and the values of the Y ticks.
struct MarcasEps {
    std::set<long> x, xMenores;
    std::vector<double> y, yMenores;
};

MarcasEps fMarcasEps(const std::string& eps, long pasos, double minimo, double maximo) {
    MarcasEps r;
    std::istringstream in(eps);
    std::string linea, seccion;
    struct Segmento {
        double x1, y1, x2, y2;
    };
    std::map<std::string, std::vector<Segmento>> segmentos;
    double x1 = 0, y1 = 0;
    while (std::getline(in, linea)) {
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        if (linea.rfind("%   EJE", 0) == 0) seccion = linea;
        else if (linea.rfind("%", 0) == 0 && linea.size() > 2) seccion.clear();
        std::istringstream l(linea);
        std::string a;
        double x = 0, y = 0;
        std::string op, op2;
        if (linea.rfind("n ", 0) == 0) {
            l >> a >> x1 >> y1 >> op;
        } else if (linea.find(" l s") != std::string::npos && !seccion.empty()) {
            l >> x >> y;
            segmentos[seccion].push_back({x1, y1, x, y});
        }
    }
    // X: the axis line first; ticks hang from the axis, the lowest end the major ones.
    const auto& sx = segmentos["%   EJE X"];
    if (sx.empty()) return r;
    const double xa0 = sx[0].x1, xa1 = sx[0].x2, ya = sx[0].y1;
    std::map<double, std::vector<double>> porFin;
    for (const auto& s : sx)
        if (s.x1 == s.x2 && s.y2 < ya) porFin[s.y2].push_back(s.x1);
    auto paso = [&](double x) { return std::lround((x - xa0) / (xa1 - xa0) * static_cast<double>(pasos)); };
    if (!porFin.empty()) {
        for (double x : porFin.begin()->second) r.x.insert(paso(x));
        if (porFin.size() > 1)
            for (double x : std::next(porFin.begin())->second) r.xMenores.insert(paso(x));
    }
    // Y: the axis line first; ticks reach left of the axis, the farthest the major ones.
    const auto& sy = segmentos["%   EJE Y"];
    if (sy.empty()) return r;
    const double xe = sy[0].x1, yb0 = sy[0].y2, yb1 = sy[0].y1;
    std::map<double, std::vector<double>> porIzquierda;
    for (const auto& s : sy)
        if (s.y1 == s.y2 && s.x2 < xe) porIzquierda[s.x2].push_back(s.y1);
    auto valor = [&](double y) { return minimo + (y - yb0) / (yb1 - yb0) * (maximo - minimo); };
    if (!porIzquierda.empty()) {
        for (double y : porIzquierda.begin()->second) r.y.push_back(valor(y));
        if (porIzquierda.size() > 1)
            for (double y : std::next(porIzquierda.begin())->second) r.yMenores.push_back(valor(y));
    }
    return r;
}

TEST_F(AjustesGrafico, PantallaYEpsMarcanLoMismo) {
    struct Caso {
        const char* nombre;
        std::int32_t anioInicial, anioFinal;
        std::int16_t porMarca, porRotulo;
        bool anual;
        double minimo, maximo;
        std::int16_t mayores, menores;
    };
    const Caso casos[] = {
        {"defecto, 10 años", 0, 10, 12, 12, false, 0, 8000, 4, 8},
        {"marcas cada 6", 0, 10, 6, 12, false, 1000, 4000, 3, 6},
        {"marcas cada 4, rótulos cada 6", 0, 5, 4, 6, false, 0, 4000, 5, 10},
        {"ventana desde el año 2", 2, 6, 12, 24, false, 2000, 3000, 2, 8},
        {"totales anuales", 0, 10, 1, 2, true, 0, 50000, 5, 0},
        // No divisions: the chart's own, alike on both.
        {"sin divisiones", 0, 2, 0, 0, false, 0, 7000, 0, 0},
    };
    const std::filesystem::path ruta = carpeta / "grafico.eps";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        pFijarVentanaGrafico(c.anioInicial, c.anioFinal);
        if ((gGraficoTotalesAnuales != 0) != c.anual) pTotalesAnualesGrafico(c.anual);
        auto& x = MSChart1.ejes[0];
        x.escalaCategorias.divisionesPorMarca = c.porMarca;
        x.escalaCategorias.divisionesPorRotulo = c.porRotulo;
        auto& y = MSChart1.ejes[1].escalaValores;
        y.automatica = false;
        y.minimo = c.minimo;
        y.maximo = c.maximo;
        y.divisionMayor = c.mayores;
        y.divisionMenor = c.menores;

        GraficoQt& g = fDibujado();
        const long pasos = g.fDibujo().filas;
        std::set<long> marcas, menores;
        const Marcas mx = fMarcas(g.xAxis);
        for (double v : mx.marcas) marcas.insert(std::lround(v) - 1);
        for (double v : mx.menores) menores.insert(std::lround(v) - 1);
        const Marcas my = fMarcas(g.yAxis);

        ASSERT_TRUE(pExportarGraficoMostradoEPS(ruta.string()));
        std::string eps;
        ASSERT_TRUE(fLeerBytes(ruta.string(), eps));
        MarcasEps e = fMarcasEps(eps, pasos, c.minimo, c.maximo);
        // The export closes the axis with a tick at its end, past the last step.
        e.x.erase(pasos);
        EXPECT_EQ(marcas, e.x);
        EXPECT_EQ(menores, e.xMenores);
        ASSERT_EQ(my.marcas.size(), static_cast<qsizetype>(e.y.size()));
        std::sort(e.y.begin(), e.y.end());
        for (std::size_t i = 0; i < e.y.size(); ++i)
            EXPECT_NEAR(my.marcas[static_cast<qsizetype>(i)], e.y[i], (c.maximo - c.minimo) / 200);
        ASSERT_EQ(my.menores.size(), static_cast<qsizetype>(e.yMenores.size()));
        std::sort(e.yMenores.begin(), e.yMenores.end());
        for (std::size_t i = 0; i < e.yMenores.size(); ++i)
            EXPECT_NEAR(my.menores[static_cast<qsizetype>(i)], e.yMenores[i], (c.maximo - c.minimo) / 200);
    }
}

// A value scale set by hand with no divisions is labelled by the chart: the EPS
// writes the values the screen labels its Y axis with (Ghostscript reads them), and
// an X axis of no divisions per label labels every step in both.
TEST_F(AjustesGrafico, SinDivisionesElEpsRotulaComoLaPantalla) {
    pFijarVentanaGrafico(0, 1);
    // The X axis labelled by month number.
    pElegirEje(0);
    pModoEtiquetasX(3);
    auto& x = MSChart1.ejes[0].escalaCategorias;
    x.divisionesPorMarca = 0;
    x.divisionesPorRotulo = 0;
    auto& y = MSChart1.ejes[1].escalaValores;
    y.automatica = false;
    y.minimo = -2000;
    y.maximo = 5000;
    y.divisionMayor = 0;
    y.divisionMenor = 0;
    GraficoQt& g = fDibujado();
    const Marcas my = fMarcas(g.yAxis);
    std::vector<double> esperadas;
    for (double v = -2000; v <= 5000; v += 1000) esperadas.push_back(v);
    EXPECT_EQ(std::vector<double>(my.marcas.begin(), my.marcas.end()), esperadas);
    const std::filesystem::path ruta = carpeta / "sin_divisiones.eps";
    ASSERT_TRUE(pExportarGraficoMostradoEPS(ruta.string()));
    EXPECT_EQ(prueba::fErroresGhostscript(ruta), "");
    // Each value a number of its own in what Ghostscript reads.
    const std::string texto = prueba::fTextoGhostscript(ruta);
    const auto hay = [&texto](const std::string& numero) {
        return std::regex_search(texto, std::regex("(^|[^0-9.])" + std::regex_replace(numero, std::regex("[.]"), "[.]") +
                                                   "($|[^0-9])"));
    };
    for (double v : esperadas) EXPECT_TRUE(hay(fFormaFija(v, 1))) << v;
    // Every step labelled: the month numbers 1 to 12 on screen and on paper.
    const DibujoGrafico d = g.fDibujo();
    EXPECT_EQ(d.cadaRotulo, 1);
    ASSERT_EQ(d.etiquetasX.size(), 12u);
    for (std::size_t i = 0; i < d.etiquetasX.size(); ++i) {
        EXPECT_EQ(QString::fromStdString(d.etiquetasX[i]).trimmed().toStdString(), std::to_string(i + 1));
        EXPECT_TRUE(hay(std::to_string(i + 1))) << i + 1;
    }
}

}  // namespace
}  // namespace velk
