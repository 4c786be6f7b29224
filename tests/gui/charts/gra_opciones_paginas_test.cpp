// The chart and texts pages of the series format dialog, offscreen, on a chart of
// made-up series. Controls of the other pages that these pages drive are stood in
// for by named widgets where the dialog has none yet.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include <memory>

#include "core/base/numero_tecleado.h"
#include "core/base/textos.h"
#include "core/case/tablas.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/opciones_grafico.h"
#include "core/charts/textos_grafico.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/gra_opciones_grafico.h"
#include "gui/charts/gra_opciones_textos.h"

namespace velk {
namespace {

class PaginasGraOpciones : public prueba::PruebaGrafico {
protected:
    void SetUp() override {
        PruebaGrafico::SetUp();
        pPrepararGrafico(10, 3);
        fAgregar(1);
        fAgregar(2);
    }
    void TearDown() override {
        dialogo.reset();
        PruebaGrafico::TearDown();
    }
    // The dialog, created (and loaded) on first use, as the program does.
    frmGraOpciones& fDialogo() {
        if (!dialogo) {
            dialogo = std::make_unique<frmGraOpciones>();
            for (int i : {0, 3}) pSuplente<QRadioButton>("obEscala", i);
            for (int i : {2, 3}) pSuplente<QLineEdit>("tbEscala", i);
            pSuplente<QGroupBox>("fraLinea", 0);
            pSuplente<QCheckBox>("chbSeries", 3);
        }
        return *dialogo;
    }
    GraOpcionesGrafico& fGrafico() { return *fDialogo().paginaGrafico; }
    GraOpcionesTextos& fTextos() { return *fDialogo().paginaTextos; }
    template <class T>
    void pSuplente(const char* nombre, int i) {
        const QString n = QString("%1(%2)").arg(nombre).arg(i);
        if (!dialogo->findChild<T*>(n)) (new T(dialogo.get()))->setObjectName(n);
    }
    template <class T>
    T* fDe(const char* nombre) {
        return fDialogo().findChild<T*>(nombre);
    }
    static void pTeclear(QWidget* w, Qt::Key tecla, const QString& texto) {
        QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
        QApplication::sendEvent(w, &e);
    }
    // Types into a box and leaves it.
    static void pDejar(QLineEdit* t, const QString& texto) {
        t->setText(texto);
        pSalir(t);
    }
    static void pSalir(QLineEdit* t) {
        QFocusEvent salida(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t, &salida);
    }

    std::unique_ptr<frmGraOpciones> dialogo;
};

TEST_F(PaginasGraOpciones, CargaSobreBarrasApilaAntesDeElegirElTipo) {
    // The buttons pressed while the dialog loads: stacking first, so "Barras" never.
    std::vector<int> pulsados;
    const int oyente = fSuscribirGrafico([&](std::uint32_t c) {
        if ((c & kCambioPanel) && (pulsados.empty() || pulsados.back() != gPanelGrafico.tipoPresionado))
            pulsados.push_back(gPanelGrafico.tipoPresionado);
    });
    MSChart1.tipo = kTipoBarras2D;
    MSChart1.apilado = false;
    MSChart1.leyenda.visible = true;
    GraOpcionesGrafico& p = fGrafico();
    pDesuscribirGrafico(oyente);
    EXPECT_EQ(pulsados, (std::vector<int>{kBotonBarrasApi}));
    EXPECT_TRUE(p.chbGrafico[2]->isChecked());
    EXPECT_EQ(p.cbGrafico->currentIndex(), 0);
    EXPECT_EQ(p.cbGrafico->currentText(), QString::fromStdString(fTexto(1113)));
    EXPECT_TRUE(MSChart1.apilado);
    EXPECT_TRUE(p.chbGrafico[0]->isChecked());
    EXPECT_EQ(p.cbDecimalesGrilla->currentText(), "2");
    EXPECT_EQ(gDecimalesGrilla, 0);
    // Decimals by list position.
    p.cbDecimalesGrilla->setCurrentIndex(2);
    EXPECT_EQ(gDecimalesGrilla, 2);

    // Over a line chart the stacking box is left as it is.
    dialogo.reset();
    MSChart1.tipo = kTipoLineas2D;
    MSChart1.apilado = false;
    GraOpcionesGrafico& q = fGrafico();
    EXPECT_FALSE(q.chbGrafico[2]->isChecked());
    EXPECT_EQ(q.cbGrafico->currentIndex(), 1);
    EXPECT_EQ(gPanelGrafico.tipoPresionado, kBotonLineas);
}

// The decimals list takes only its entries: a key that is none ("5", "0", "-")
// changes neither what it shows nor the decimals in force; one that is takes it.
TEST_F(PaginasGraOpciones, DecimalesSoloSusEntradas) {
    GraOpcionesGrafico& p = fGrafico();
    QComboBox* lista = p.cbDecimalesGrilla;
    EXPECT_FALSE(lista->isEditable());
    EXPECT_EQ(lista->lineEdit(), nullptr);
    ASSERT_EQ(lista->count(), 3);
    for (const char* teclas : {"3", "5", "0", "-"}) {
        SCOPED_TRACE(teclas);
        const int antes = lista->currentIndex();
        QTest::keyClicks(lista, teclas);
        QTest::keyClick(lista, Qt::Key_Return);
        const int ahora = teclas[0] == '3' ? 1 : antes;
        EXPECT_EQ(lista->currentIndex(), ahora);
        EXPECT_EQ(lista->currentText().toStdString(), std::to_string(ahora + 2));
        EXPECT_EQ(gDecimalesGrilla, ahora);
    }
}

TEST_F(PaginasGraOpciones, TipoYApiladoAlPasoDeLaBarra) {
    MSChart1.tipo = kTipoLineas2D;
    GraOpcionesGrafico& p = fGrafico();
    gSerieActual = 1;
    // Bars with stacking press "BarrasApi"; unstacking then "Barras".
    p.chbGrafico[2]->setChecked(true);
    p.cbGrafico->setCurrentIndex(0);
    EXPECT_EQ(gPanelGrafico.tipoPresionado, kBotonBarrasApi);
    EXPECT_TRUE(fDe<QCheckBox>("chbSeries(3)")->isChecked());
    p.chbGrafico[2]->setChecked(false);
    EXPECT_EQ(gPanelGrafico.tipoPresionado, kBotonBarras);
    EXPECT_EQ(MSChart1.tipo, kTipoBarras2D);
    EXPECT_EQ(fDe<QGroupBox>("fraLinea(0)")->title(), "Barra");
    // The tool bar's buttons move the list and the box.
    pBotonTipoGrafico("LineasApi");
    EXPECT_EQ(p.cbGrafico->currentIndex(), 1);
    EXPECT_TRUE(p.chbGrafico[2]->isChecked());
    EXPECT_EQ(fDe<QGroupBox>("fraLinea(0)")->title(), "Línea");
    pBotonTipoGrafico("Barras");
    EXPECT_EQ(p.cbGrafico->currentIndex(), 0);
    EXPECT_FALSE(p.chbGrafico[2]->isChecked());
    EXPECT_EQ(gPanelGrafico.tipoPresionado, kBotonBarras);
}

TEST_F(PaginasGraOpciones, TotalesAnualesDesdeLaCasilla) {
    GraOpcionesGrafico& p = fGrafico();
    MSChart1.ejes[0].escalaCategorias.divisionesPorMarca = 12;
    fDe<QLineEdit>("tbEscala(3)")->setText("12");
    ASSERT_EQ(MSChart1.filas(), 120);
    p.chbAnual->setChecked(true);
    EXPECT_EQ(MSChart1.filas(), 10);
    EXPECT_TRUE(fDe<QRadioButton>("obEscala(0)")->isChecked());
    EXPECT_EQ(fDe<QLineEdit>("tbEscala(3)")->text(), " 1");
    EXPECT_EQ(fDe<QLineEdit>("tbEscala(2)")->text(), "1");
    p.chbAnual->setChecked(false);
    EXPECT_EQ(MSChart1.filas(), 120);
    EXPECT_DOUBLE_EQ(fDato(1, 1), 1001);
    EXPECT_TRUE(fDe<QRadioButton>("obEscala(3)")->isChecked());
    EXPECT_EQ(fDe<QLineEdit>("tbEscala(3)")->text(), " 12");
    // An activation with the totals still on ticks the box again.
    gGraficoTotalesAnuales = -1;
    p.pActivar(9);
    EXPECT_TRUE(p.chbAnual->isChecked());
    EXPECT_EQ(MSChart1.filas(), 10);
}

// What is pasted into the plot-edge and height boxes is read by their number field:
// English "4,500" is 4500 twips; Spanish "4,500" is four and a half, no whole number
// of twips, refused with the whole-number message; a minus is no height, refused with
// the number message, and no edge, refused with the message that names the edges
// the plot takes: the box gets its text from before and nothing is applied.
TEST_F(PaginasGraOpciones, LoPegadoEnLasCajasDeNumerosSeLeePorSuCampo) {
    GraOpcionesGrafico& p = fGrafico();
    constexpr int bordes = 2950;
    struct Caso {
        int idioma;
        bool alto;  // the height box, else the plot edge's
        const char* pegado;
        std::int32_t valor;  // the height or the edge afterwards
        const char* queda;   // what the box shows
        int mensaje = 0;     // the refusal's message
    };
    const Caso casos[] = {{2, true, "4,500", 4500, "4500"},
                          {1, true, "4,500", 3000, " 3000", kMensajeEntero},
                          {2, false, "6,500", 6500, "6500"},
                          {1, false, "6,500", 7000, " 7000", kMensajeEntero},
                          {3, true, "-5", 3000, " 3000", kMensajeNumero},
                          {3, false, " -5", 7000, " 7000", bordes},
                          {2, false, "5e3", 5000, "5000"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pegado) + " language " + std::to_string(c.idioma));
        gIdioma = static_cast<std::int16_t>(c.idioma);
        MSChart1.ancho = 9000;
        MSChart1.rectanguloTrazado.izquierda = 500;
        MSChart1.rectanguloTrazado.derecha = 7000;
        gPanelGrafico.alto = 3000;
        for (int paso = 1; paso <= 9; ++paso) p.pActivar(paso);
        QLineEdit* caja = c.alto ? p.tbAltoArea : p.tbPlotMaxX;
        interaccion.mostrados.clear();
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(caja, &entra);
        caja->selectAll();
        QApplication::clipboard()->setText(c.pegado);
        caja->paste();
        pSalir(caja);
        EXPECT_EQ(c.alto ? gPanelGrafico.alto : MSChart1.rectanguloTrazado.derecha, c.valor);
        EXPECT_EQ(caja->text(), c.queda);
        EXPECT_EQ(interaccion.mostrados.size(), c.mensaje == 0 ? 0u : 1u);
        if (!interaccion.mostrados.empty()) {
            EXPECT_EQ(interaccion.mostrados[0].texto,
                      c.mensaje == bordes ? fTextoCon(bordes, {"4500", "9000"}) : fTexto(c.mensaje));
        }
    }
    gIdioma = 1;
}

// The plot edge is the number its box shows, or that number is refused and the box
// shows the edge from before, pasted or typed, never another edge in silence: a
// fraction with the whole-number message; a number that leaves the plot less than
// half the chart or lies past it ("007" is 7), a minus too, with the message that
// names the edges the plot takes. Every key of a number reaches the box: "5e3" typed
// is 5000, "2.5" a fraction, never 25.
TEST_F(PaginasGraOpciones, BordeDelTrazadoNuncaCambiaEnSilencio) {
    GraOpcionesGrafico& p = fGrafico();
    constexpr int bordes = 2950;
    constexpr int entero = kMensajeEntero;
    struct Caso {
        int idioma;
        bool pegado;  // else typed key by key
        const char* texto;
        std::int32_t borde;  // the edge afterwards
        const char* queda;   // what the box shows
        int mensaje = 0;     // a refusal's
    };
    const Caso casos[] = {{1, true, ",5", 7000, " 7000", entero},  {2, true, "2.5", 7000, " 7000", entero},
                          {2, true, "5e3", 5000, "5000"},          {1, true, "007", 7000, " 7000", bordes},
                          {2, true, "1e3", 7000, " 7000", bordes}, {1, true, "4499", 7000, " 7000", bordes},
                          {1, true, "4500", 4500, "4500"},         {1, true, "9001", 7000, " 7000", bordes},
                          {1, true, "9000", 9000, "9000"},         {1, false, "2.5", 7000, " 7000", entero},
                          {2, false, "5e3", 5000, "5000"},         {1, false, "-5", 7000, " 7000", bordes},
                          {1, false, "6500", 6500, "6500"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + (c.pegado ? " pasted" : " typed") + " language " +
                     std::to_string(c.idioma));
        gIdioma = static_cast<std::int16_t>(c.idioma);
        MSChart1.ancho = 9000;
        MSChart1.rectanguloTrazado.izquierda = 500;
        MSChart1.rectanguloTrazado.derecha = 7000;
        for (int paso = 1; paso <= 9; ++paso) p.pActivar(paso);
        QLineEdit* caja = p.tbPlotMaxX;
        interaccion.mostrados.clear();
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(caja, &entra);
        caja->selectAll();
        if (c.pegado) {
            QApplication::clipboard()->setText(c.texto);
            caja->paste();
        } else {
            for (QChar ch : QString(c.texto)) pTeclear(caja, Qt::Key_0, QString(ch));
        }
        pSalir(caja);
        EXPECT_EQ(MSChart1.rectanguloTrazado.derecha, c.borde);
        EXPECT_EQ(caja->text(), c.queda);
        ASSERT_EQ(interaccion.mostrados.size(), c.mensaje == 0 ? 0u : 1u);
        if (c.mensaje != 0) {
            EXPECT_EQ(interaccion.mostrados[0].texto,
                      c.mensaje == bordes ? fTextoCon(bordes, {"4500", "9000"}) : fTexto(c.mensaje));
        }
    }
    gIdioma = 1;
}

// Tab leaves the plot-edge and height boxes as any other box: their key filter takes
// only the keys that write into them.
TEST_F(PaginasGraOpciones, TabuladorSaleDeLasCajasDeNumeros) {
    frmGraOpciones& d = fDialogo();
    MSChart1.ancho = 9000;
    MSChart1.rectanguloTrazado.izquierda = 500;
    MSChart1.rectanguloTrazado.derecha = 7000;
    gPanelGrafico.alto = 3000;
    for (int paso = 1; paso <= 9; ++paso) d.paginaGrafico->pActivar(paso);
    d.SSTab1->setCurrentWidget(d.paginaGrafico);
    d.show();
    QApplication::setActiveWindow(&d);
    for (QLineEdit* caja : {d.paginaGrafico->tbPlotMaxX, d.paginaGrafico->tbAltoArea}) {
        SCOPED_TRACE(caja->objectName().toStdString());
        caja->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), caja);
        const QString antes = caja->text();
        QTest::keyClick(caja, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_NE(QApplication::focusWidget(), caja);
        EXPECT_EQ(caja->text(), antes);
    }
    d.hide();
}

TEST_F(PaginasGraOpciones, CajasDeNumerosYColorDeFondo) {
    GraOpcionesGrafico& p = fGrafico();
    MSChart1.ancho = 9000;
    MSChart1.rectanguloTrazado.izquierda = 500;
    MSChart1.rectanguloTrazado.derecha = 7000;
    gPanelGrafico.alto = 3000;
    for (int paso = 1; paso <= 9; ++paso) p.pActivar(paso);
    EXPECT_EQ(p.tbPlotMaxX->text(), " 7000");
    EXPECT_EQ(p.tbAltoArea->text(), " 3000");
    // The keys of a number; a letter and the backspace do nothing.
    p.tbAltoArea->setText("12");
    p.tbAltoArea->end(false);
    pTeclear(p.tbAltoArea, Qt::Key_Backspace, "\b");
    pTeclear(p.tbAltoArea, Qt::Key_A, "a");
    pTeclear(p.tbAltoArea, Qt::Key_3, "3");
    EXPECT_EQ(p.tbAltoArea->text(), "123");
    pDejar(p.tbAltoArea, "7000");
    EXPECT_EQ(p.tbAltoArea->text(), "5000");
    EXPECT_EQ(gPanelGrafico.alto, 5000);
    pDejar(p.tbAltoArea, "100");
    EXPECT_EQ(p.tbAltoArea->text(), "100");
    EXPECT_EQ(gPanelGrafico.alto, 2332);
    // The plot edge stays inside the chart: an edge past it is refused with the
    // message that names the edges it takes, the box showing the edge from before.
    pDejar(p.tbPlotMaxX, "6000");
    EXPECT_EQ(MSChart1.rectanguloTrazado.derecha, 6000);
    EXPECT_EQ(MSChart1.leyenda.rectangulo.izquierda, 6050);
    interaccion.mostrados.clear();
    pDejar(p.tbPlotMaxX, "99999");
    EXPECT_EQ(MSChart1.rectanguloTrazado.derecha, 6000);
    EXPECT_EQ(p.tbPlotMaxX->text(), "6000");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTextoCon(2950, {"4500", "9000"}));
    // Leaving the box applies it, changed or not: the legend goes back beside the
    // plot. Enter applies it too.
    MSChart1.leyenda.rectangulo.izquierda = 100;
    pSalir(p.tbPlotMaxX);
    EXPECT_EQ(MSChart1.leyenda.rectangulo.izquierda, 6050);
    p.tbPlotMaxX->setText("8000");
    pTeclear(p.tbPlotMaxX, Qt::Key_Return, "\r");
    EXPECT_EQ(MSChart1.rectanguloTrazado.derecha, 8000);
    // Background: a chosen colour reaches the chart; a cancel changes nothing.
    interaccion.colores.push_back(0x0000FF);
    p.cbColorFondo->showPopup();
    EXPECT_EQ(MSChart1.fondo, (ColorGrafico{255, 0, 0}));
    interaccion.colores.push_back(std::nullopt);
    p.cbColorFondo->showPopup();
    EXPECT_EQ(MSChart1.fondo, (ColorGrafico{255, 0, 0}));
}

TEST_F(PaginasGraOpciones, LeyendaYSusUbicaciones) {
    MSChart1.leyenda.visible = false;
    GraOpcionesGrafico& p = fGrafico();
    p.chbGrafico[0]->setChecked(true);
    EXPECT_TRUE(MSChart1.leyenda.visible);
    p.chbGrafico[0]->setChecked(false);
    EXPECT_FALSE(MSChart1.leyenda.visible);
    for (int i = 0; i <= 8; ++i) EXPECT_TRUE(p.cbUbiLey[i]->isHidden()) << i;
    EXPECT_TRUE(p.chbGrafico[3]->isHidden());
    p.chbGrafico[0]->setChecked(true);
    for (int i = 0; i <= 8; ++i) EXPECT_EQ(p.cbUbiLey[i]->isHidden(), i == 4) << i;
    const std::int16_t ubicaciones[] = {0, 1, 2, 3, -1, 4, 5, 6, 7};
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8}) {
        p.cbUbiLey[i]->click();
        EXPECT_EQ(MSChart1.leyenda.ubicacion, ubicaciones[i]) << i;
    }
    p.chbGrafico[3]->setChecked(false);
    EXPECT_EQ(MSChart1.leyenda.estiloMarco, 0);
    p.chbGrafico[1]->setChecked(true);
    EXPECT_TRUE(MSChart1.serie(2).mostrarMarcadores);
}

// Enter confirms nothing in the dialog: no button is its default, and the legend
// stays where it was put.
TEST_F(PaginasGraOpciones, IntroNoMueveLaLeyenda) {
    MSChart1.leyenda.visible = true;
    frmGraOpciones& d = fDialogo();
    GraOpcionesGrafico& p = fGrafico();
    d.SSTab1->setCurrentWidget(&p);
    d.show();
    QApplication::processEvents();
    p.cbUbiLey[5]->click();
    const std::int16_t derecha = MSChart1.leyenda.ubicacion;
    p.chbGrafico[3]->click();
    p.chbGrafico[3]->click();
    p.chbGrafico[3]->setFocus();
    for (Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter}) {
        pTeclear(p.chbGrafico[3], tecla, "\r");
        pTeclear(p.cbUbiLey[0], tecla, "\r");
    }
    EXPECT_EQ(MSChart1.leyenda.ubicacion, derecha);
    for (const QPushButton* b : d.findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();
    d.hide();
}

TEST_F(PaginasGraOpciones, TextosElegidosYSusFormatos) {
    MSChart1.titulo.texto = "Caudales";
    GraOpcionesTextos& t = fTextos();
    EXPECT_EQ(t.tbTexto->text(), "Caudales");
    EXPECT_FALSE(t.fraTexLoc->isHidden());
    // "Etiq. eje Y": no wording, no place; a size reaches the Y axis labels.
    MSChart1.titulo.ubicacion = kUbicacionPersonalizada;
    t.cbTexto->setCurrentIndex(7);
    EXPECT_TRUE(t.tbTexto->isHidden());
    EXPECT_FALSE(t.tbTexto->isEnabled());
    EXPECT_TRUE(t.fraTexLoc->isHidden());
    EXPECT_EQ(MSChart1.titulo.ubicacion, 1);
    t.cbTamFuente->setCurrentIndex(t.cbTamFuente->findText(" 14"));
    EXPECT_EQ(MSChart1.ejes[1].rotulo.tamanoFuente, 14);
    // The footnote: its wording on leaving the box, its place by the buttons 5 and 8.
    t.cbTexto->setCurrentIndex(4);
    EXPECT_FALSE(t.tbTexto->isHidden());
    pDejar(t.tbTexto, "Fuente: modelo");
    EXPECT_EQ(MSChart1.pie.texto, "Fuente: modelo");
    t.cbUbicacion[5]->click();
    EXPECT_EQ(MSChart1.pie.ubicacion, 4);
    t.cbUbicacion[8]->click();
    EXPECT_EQ(MSChart1.pie.ubicacion, 7);
    // "Vertical" writes 2 into the Y axis title.
    t.cbTexto->setCurrentIndex(2);
    t.obOrientacion[1]->setChecked(true);
    EXPECT_EQ(MSChart1.ejes[1].titulo.orientacion, 2);
    t.cbAlineacion[1]->setCurrentIndex(1);
    EXPECT_EQ(MSChart1.ejes[1].titulo.alineacionVertical, 1);
    // A bold font arrives in its regular style; a cancel changes nothing.
    FuenteLienzo negrita{"Courier New", 13.4, true, true, false};
    interaccion.fuentes.push_back(negrita);
    t.cbtFuente->click();
    EXPECT_EQ(MSChart1.ejes[1].titulo.fuente, "Courier New");
    EXPECT_EQ(MSChart1.ejes[1].titulo.tamanoFuente, 13);
    interaccion.fuentes.push_back(std::nullopt);
    t.cbtFuente->click();
    EXPECT_EQ(MSChart1.ejes[1].titulo.fuente, "Courier New");
    // A new chart title shows in the box only while the title is chosen.
    MSChart1.titulo.texto = "Otro";
    pAvisarCambioGrafico(kCambioEstilo);
    EXPECT_EQ(t.tbTexto->text(), QString::fromStdString(MSChart1.ejes[1].titulo.texto));
    t.cbTexto->setCurrentIndex(0);
    EXPECT_EQ(t.tbTexto->text(), "Otro");
    MSChart1.titulo.texto = "Tercero";
    pAvisarCambioGrafico(kCambioEstilo);
    EXPECT_EQ(t.tbTexto->text(), "Tercero");
    // Leaving the wording box applies it, changed or not: the title is centred again.
    MSChart1.titulo.alineacionHorizontal = 0;
    pSalir(t.tbTexto);
    EXPECT_EQ(MSChart1.titulo.texto, "Tercero");
    EXPECT_EQ(MSChart1.titulo.alineacionHorizontal, 2);
}

}  // namespace
}  // namespace velk
