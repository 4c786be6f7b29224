// The "Series" and "Ejes" pages of the series format dialog, offscreen, on a chart of
// ten years with two series shown: the list codes written into the chart, the
// options and the secondary scale, the chosen-series entry, the colour boxes, the
// scale fields as typed (with their refusals), the year window and the captions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "core/base/textos.h"
#include "core/charts/datos_grafico.h"
#include "core/charts/grafico_prueba.h"
#include "core/charts/panel_grafico.h"
#include "gui/base/rotulos.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/gra_opciones_ejes.h"
#include "gui/charts/gra_opciones_series.h"

namespace velk {
namespace {

class GraOpcionesSeriesPrueba : public prueba::PruebaGrafico {
protected:
    void SetUp() override {
        PruebaGrafico::SetUp();
        pPrepararGrafico(10, 3);
        a = fAgregar(1);
        b = fAgregar(2);
        MSChart1.tipo = kTipoLineas2D;
        gSerieElegida = 0;
        gSerieActual = 0;
        d = &fFrmGraOpciones();
    }
    void TearDown() override {
        pDescargarGraOpciones();
        PruebaGrafico::TearDown();
    }
    template <typename T>
    T* fC(const QString& nombre) {
        T* c = d->findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    QComboBox* fLista(const char* nombre, int i) { return fC<QComboBox>(fNombreItem(nombre, i)); }
    QCheckBox* fCasilla(const char* nombre, int i) { return fC<QCheckBox>(fNombreItem(nombre, i)); }
    QLineEdit* fCampo(int i) { return fC<QLineEdit>(fNombreItem("tbEscala", i)); }
    // Types into a scale field as the keyboard does, then leaves it.
    void pTeclear(QLineEdit* campo, const QString& teclas, bool salir = true) {
        for (const QChar c : teclas) {
            const int tecla = c == '\b' ? static_cast<int>(Qt::Key_Backspace) : static_cast<int>(c.unicode());
            QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &e);
        }
        if (!salir) return;
        QFocusEvent f(QEvent::FocusOut);
        QApplication::sendEvent(campo, &f);
    }
    void pPagina(int tab) { d->SSTab1->setCurrentIndex(tab); }

    std::int16_t a = 0, b = 0;
    frmGraOpciones* d = nullptr;
};

TEST_F(GraOpcionesSeriesPrueba, CodigosDeLasListas) {
    // Without a chosen slot the page leaves the chart alone.
    pPagina(frmGraOpciones::kSeries);
    const SerieGrafico antes = MSChart1.serie(a);
    fLista("cbLin1", 2)->setCurrentIndex(6);
    fLista("cbLin2", 0)->setCurrentIndex(5);
    EXPECT_EQ(MSChart1.serie(a).pluma, antes.pluma);
    EXPECT_EQ(MSChart1.serie(a).marcador, antes.marcador);

    auto* cbSerie = fC<QComboBox>("cbSerie");
    ASSERT_EQ(cbSerie->count(), gNumSeriesGrafico);
    EXPECT_EQ(cbSerie->itemText(0), QString::fromStdString(gNombresSeries[1]));
    EXPECT_EQ(cbSerie->itemText(2), QString());
    cbSerie->setCurrentIndex(a - 1);
    EXPECT_EQ(gSerieElegida, a);
    EXPECT_EQ(gSerieActual, 1);
    EXPECT_EQ(d->lserieElegida->text().toStdString(), fCaptionSerie(1));
    EXPECT_EQ(gPanelGrafico.serieElegida, fCaptionSerie(1));

    const SerieGrafico& s = MSChart1.serie(a);
    auto* ancho = fLista("cbLin1", 2);
    ancho->setCurrentIndex(0);
    EXPECT_EQ(s.pluma.ancho, 0);
    ancho->setCurrentIndex(6);
    EXPECT_EQ(s.pluma.ancho, 90);
    fLista("cbLin1", 0)->setCurrentIndex(3);
    EXPECT_EQ(s.pluma.estilo, 4);
    auto* tamano = fLista("cbLin2", 2);
    tamano->setCurrentIndex(0);
    EXPECT_EQ(s.marcador.tamano, 0);
    EXPECT_FALSE(s.marcador.visible);
    tamano->setCurrentIndex(6);
    EXPECT_EQ(s.marcador.tamano, 180);
    EXPECT_TRUE(s.marcador.visible);

    auto* estilo = fLista("cbLin2", 0);
    auto* relleno = fC<QCheckBox>("chbRelleno");
    estilo->setCurrentIndex(0);
    EXPECT_EQ(s.marcador.estilo, -1);
    estilo->setCurrentIndex(5);  // "círculo"
    EXPECT_EQ(s.marcador.estilo, 4);
    EXPECT_FALSE(relleno->isHidden());
    relleno->setChecked(true);
    EXPECT_EQ(s.marcador.estilo, 9);
    estilo->setCurrentIndex(1);  // "raya"
    EXPECT_TRUE(relleno->isHidden());
    EXPECT_EQ(s.marcador.estilo, 0);

    // Another slot chosen: the lists and options keep the positions last chosen and
    // write nothing. Its markers shown clear "Sacar marcadores", whose reaction selects
    // "Personalizado" (the marker style taken from the list) and puts the markers
    // back at size 100.
    MSChart1.serie(b).pluma.estilo = 3;
    MSChart1.serie(b).pluma.ancho = 30;
    MSChart1.serie(b).mostrarMarcadores = true;
    MSChart1.serie(b).marcador.estilo = 10;  // filled square
    MSChart1.serie(b).marcador.tamano = 120;
    MSChart1.serie(b).marcador.visible = true;
    const auto plumaB = MSChart1.serie(b).pluma;
    cbSerie->setCurrentIndex(b - 1);
    EXPECT_EQ(gSerieElegida, b);
    EXPECT_EQ(fLista("cbLin1", 0)->currentIndex(), 3);
    EXPECT_EQ(ancho->currentIndex(), 6);
    EXPECT_EQ(estilo->currentIndex(), 1);
    EXPECT_EQ(tamano->currentIndex(), 6);
    EXPECT_EQ(MSChart1.serie(b).pluma, plumaB);
    EXPECT_TRUE(fC<QRadioButton>("obMarPer2")->isChecked());
    EXPECT_EQ(MSChart1.serie(b).marcador.estilo, 0);
    EXPECT_EQ(MSChart1.serie(b).marcador.tamano, 100);
    // The entry shown, chosen again, applies to the slot now chosen.
    emit ancho->activated(6);
    EXPECT_EQ(MSChart1.serie(b).pluma.ancho, 90);
    // And back: the first slot is shown with the same positions.
    cbSerie->setCurrentIndex(a - 1);
    EXPECT_EQ(fLista("cbLin1", 0)->currentIndex(), 3);
    EXPECT_EQ(estilo->currentIndex(), 1);
    EXPECT_EQ(MSChart1.serie(a).pluma.estilo, 4);
    cbSerie->setCurrentIndex(b - 1);

    // A free slot: no series, the format controls keep acting on the slot before.
    cbSerie->setCurrentIndex(4);
    EXPECT_EQ(d->lserieElegida->text().toStdString(), fTexto(968));
    EXPECT_EQ(gSerieActual, 0);
    EXPECT_EQ(gSerieElegida, b);
    EXPECT_FALSE(gPanelGrafico.serieElegidaVisible);
    fLista("cbLin1", 0)->setCurrentIndex(1);
    EXPECT_EQ(MSChart1.serie(b).pluma.estilo, 2);
}

TEST_F(GraOpcionesSeriesPrueba, OpcionesYEjeSecundario) {
    pPagina(frmGraOpciones::kSeries);
    auto* cbSerie = fC<QComboBox>("cbSerie");
    auto* y2 = fCasilla("chbSeries", 0);
    auto* ocultar = fCasilla("chbSeries", 1);
    auto* sacar = fCasilla("chbSeries", 2);
    auto* sinMarcas = fCasilla("chbSeries", 3);
    cbSerie->setCurrentIndex(a - 1);
    y2->setChecked(true);
    EXPECT_TRUE(MSChart1.serie(a).ejeSecundario);
    EXPECT_FALSE(MSChart1.ejes[2].escalaOculta);
    // The other slot is not on Y2: choosing it clears the box, whose reaction acts
    // on that slot and keeps the scale for the first one.
    cbSerie->setCurrentIndex(b - 1);
    EXPECT_FALSE(y2->isChecked());
    EXPECT_FALSE(MSChart1.ejes[2].escalaOculta);
    EXPECT_TRUE(MSChart1.serie(a).ejeSecundario);
    // Hiding the only series on Y2 hides the scale.
    cbSerie->setCurrentIndex(a - 1);
    EXPECT_TRUE(y2->isChecked());
    ocultar->setChecked(true);
    EXPECT_TRUE(MSChart1.serie(a).oculta);
    EXPECT_TRUE(MSChart1.ejes[2].escalaOculta);
    ocultar->setChecked(false);
    EXPECT_FALSE(MSChart1.ejes[2].escalaOculta);

    // A slot whose markers are off checks "Sacar marcadores" when chosen: the marker
    // group off and "Ninguno". Cleared, the markers come back at size 100.
    EXPECT_TRUE(sinMarcas->isChecked());
    EXPECT_FALSE(fC<QWidget>(fNombreItem("fraLinea", 1))->isEnabled());
    EXPECT_TRUE(fC<QRadioButton>("obNinguno")->isChecked());
    sinMarcas->setChecked(false);
    EXPECT_TRUE(MSChart1.serie(a).mostrarMarcadores);
    EXPECT_TRUE(fC<QRadioButton>("obMarPer2")->isChecked());
    EXPECT_EQ(MSChart1.serie(a).marcador.tamano, 100);
    sinMarcas->setChecked(true);
    EXPECT_FALSE(MSChart1.serie(a).mostrarMarcadores);

    // Taking out both shown series hides the chart; one back shows it.
    sacar->setChecked(true);
    cbSerie->setCurrentIndex(b - 1);
    sacar->setChecked(true);
    EXPECT_TRUE(gPanelGrafico.graficoOculto);
    sacar->setChecked(false);
    EXPECT_FALSE(gPanelGrafico.graficoOculto);
}

TEST_F(GraOpcionesSeriesPrueba, ColoresPorElElegidor) {
    pPagina(frmGraOpciones::kSeries);
    fC<QComboBox>("cbSerie")->setCurrentIndex(a - 1);
    auto* caja = fLista("cbLin1", 1);
    const ColorGrafico antes = MSChart1.serie(a).pluma.color;
    caja->showPopup();  // cancelled: nothing changes
    EXPECT_EQ(MSChart1.serie(a).pluma.color, antes);
    interaccion.colores.push_back(0x0000FF);
    caja->showPopup();
    EXPECT_EQ(MSChart1.serie(a).pluma.color, (ColorGrafico{255, 0, 0}));
    EXPECT_EQ(d->ScolorSerie->palette().color(QPalette::Window), QColor(255, 0, 0));
    interaccion.colores.push_back(0x00FF00);
    fLista("cbLin2", 1)->showPopup();
    EXPECT_EQ(MSChart1.serie(a).marcador.pluma.color, (ColorGrafico{0, 255, 0}));
    EXPECT_EQ(MSChart1.serie(a).marcador.relleno, (ColorGrafico{0, 255, 0}));
    // An axis pen on the axes page.
    pPagina(frmGraOpciones::kEjes);
    fC<QComboBox>("cbEje")->setCurrentIndex(1);
    interaccion.colores.push_back(0x808080);
    fLista("cbLin1", 6)->showPopup();
    EXPECT_EQ(MSChart1.ejes[1].plumaMayor, (ColorGrafico{128, 128, 128}));
}

TEST_F(GraOpcionesSeriesPrueba, EjesCarga) {
    // 120 periods: one X tick per year.
    EXPECT_EQ(fCampo(3)->text(), "12");
    EXPECT_EQ(MSChart1.ejes[0].escalaCategorias.divisionesPorMarca, 12);
    EXPECT_EQ(fCampo(1)->text(), "10");
    EXPECT_EQ(fC<QLabel>(fNombreItem("lEscala", 1))->text(), QString::fromStdString(fTexto(1029)));
    EXPECT_TRUE(MSChart1.ejes[2].escalaOculta);
}

TEST_F(GraOpcionesSeriesPrueba, VentanaDeAniosTecleada) {
    pPagina(frmGraOpciones::kEjes);
    auto* cbEje = fC<QComboBox>("cbEje");
    cbEje->setCurrentIndex(1);
    cbEje->setCurrentIndex(0);
    fCasilla("chbEscala", 1)->setChecked(false);
    auto* inicio = fCampo(0);
    auto* fin = fCampo(1);
    EXPECT_EQ(inicio->text(), "0");
    EXPECT_EQ(fin->text(), "10");
    // Leaving a field without a key applies nothing.
    fin->setText("5");
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(fin, &salida);
    EXPECT_EQ(gAnioFinalGrafico, 10);

    fin->clear();
    pTeclear(fin, "15");
    EXPECT_EQ(gAnioFinalGrafico, 10);
    EXPECT_EQ(fin->text(), " 10");
    inicio->clear();
    pTeclear(inicio, "12");
    EXPECT_EQ(gAnioInicialGrafico, 0);
    EXPECT_EQ(inicio->text(), "0");
    inicio->clear();
    pTeclear(inicio, "3");
    EXPECT_EQ(gPasoInicialGrafico, 36);
    EXPECT_EQ(gNumPasosGrafico, 84);
    EXPECT_EQ(MSChart1.filas(), 84);
    // Equal years are refused: the field shows the year in force, the window stays.
    fin->clear();
    pTeclear(fin, "3");
    EXPECT_EQ(fin->text(), "10");
    EXPECT_EQ(gNumPasosGrafico, 84);
    // Backspace is discarded; the minus sign reaches the field, whose year refuses it
    // on leaving with the number message.
    fin->setText("8");
    pTeclear(fin, "\b-", false);
    EXPECT_EQ(fin->text(), "8-");
    fin->clear();
    interaccion.mostrados.clear();
    pTeclear(fin, "-8");
    EXPECT_EQ(fin->text(), "10");
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(kMensajeNumero));
    EXPECT_EQ(gAnioFinalGrafico, 10);
}

TEST_F(GraOpcionesSeriesPrueba, CamposDeAniosConLaVentanaEnVigor) {
    pPagina(frmGraOpciones::kEjes);
    auto* eje = fC<QComboBox>("cbEje");
    auto* inicio = fCampo(0);
    auto* fin = fCampo(1);
    auto* automatica = fCasilla("chbEscala", 1);
    automatica->setChecked(true);
    automatica->setChecked(false);
    // The window moved by the chart tool bar, the X axis chosen again: both fields
    // show the years in force, and a year typed keeps the other one in force.
    pFijarVentanaGrafico(2, 5);
    pMoverVentanaGrafico(1);
    eje->setCurrentIndex(1);
    eje->setCurrentIndex(0);
    EXPECT_EQ(inicio->text(), "3");
    EXPECT_EQ(fin->text(), "6");
    fin->clear();
    pTeclear(fin, "8");
    EXPECT_EQ(gAnioInicialGrafico, 3);
    EXPECT_EQ(gAnioFinalGrafico, 8);
    EXPECT_EQ(gPasoInicialGrafico, 36);
    // Clearing "Escala automática" fills them with the window in force too.
    automatica->setChecked(true);
    automatica->setChecked(false);
    EXPECT_EQ(inicio->text(), "3");
    EXPECT_EQ(fin->text(), "8");
    inicio->clear();
    pTeclear(inicio, "1");
    EXPECT_EQ(gAnioInicialGrafico, 1);
    EXPECT_EQ(gAnioFinalGrafico, 8);
}

TEST_F(GraOpcionesSeriesPrueba, TotalesAnualesEligenElAnioConLosTotales) {
    // A month mode in force; ticking "Totales anuales" selects "Número del año" once
    // the totals are on, whose reaction makes the X categories automatic.
    pPagina(frmGraOpciones::kEjes);
    fC<QComboBox>("cbEje")->setCurrentIndex(0);
    fC<QRadioButton>(fNombreItem("obEscala", 4))->setChecked(true);
    MSChart1.ejes[0].categoriasAutomatica = false;
    fC<QCheckBox>("chbAnual")->setChecked(true);
    EXPECT_TRUE(fC<QRadioButton>(fNombreItem("obEscala", 0))->isChecked());
    EXPECT_NE(gGraficoTotalesAnuales, 0);
    EXPECT_TRUE(MSChart1.ejes[0].categoriasAutomatica);
    fC<QCheckBox>("chbAnual")->setChecked(false);
    EXPECT_TRUE(fC<QRadioButton>(fNombreItem("obEscala", 3))->isChecked());
    EXPECT_FALSE(MSChart1.ejes[0].categoriasAutomatica);
}

TEST_F(GraOpcionesSeriesPrueba, EscalaTecleadaTalCual) {
    pPagina(frmGraOpciones::kEjes);
    fC<QComboBox>("cbEje")->setCurrentIndex(1);
    EXPECT_EQ(fC<QLabel>(fNombreItem("lEscala", 0))->text(), QString::fromStdString(fTexto(1051)));
    EXPECT_TRUE(fC<QWidget>("frEscalaX")->isHidden());
    fCasilla("chbEscala", 1)->setChecked(false);
    EXPECT_FALSE(MSChart1.ejes[1].escalaValores.automatica);
    auto& v = MSChart1.ejes[1].escalaValores;
    v.minimo = 0;
    v.maximo = 100;
    v.divisionMayor = 5;
    fCampo(0)->setText("0");
    fCampo(0)->clear();
    pTeclear(fCampo(0), "200");  // above the maximum: taken as typed
    EXPECT_EQ(fCampo(0)->text(), "200");
    EXPECT_EQ(v.minimo, 200);
    fCampo(2)->clear();
    pTeclear(fCampo(2), "0");  // no divisions: taken too
    EXPECT_EQ(fCampo(2)->text(), "0");
    EXPECT_EQ(v.divisionMayor, 0);
    // A text that is not wholly a number is refused with the number message, never
    // read as the number before the slash: the field shows the count in force again.
    fCampo(3)->clear();
    interaccion.mostrados.clear();
    pTeclear(fCampo(3), "3/4");
    EXPECT_EQ(fCampo(3)->text(), "0");
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1362));
    EXPECT_EQ(v.divisionMenor, 0);
    fCampo(3)->clear();
    pTeclear(fCampo(3), "3");
    EXPECT_EQ(MSChart1.ejes[1].escalaCategorias.divisionesPorMarca, 3);
    EXPECT_EQ(v.divisionMenor, 3);
    fCampo(2)->clear();
    pTeclear(fCampo(2), "4");
    EXPECT_EQ(v.divisionMayor, 4);
    EXPECT_EQ(MSChart1.ejes[1].escalaCategorias.divisionesPorRotulo, 4);

    // Scale shown off: ticks box and labels frame hidden, only "Div. x etiq." off.
    auto* escala = fCasilla("chbEscala", 0);
    escala->setChecked(false);
    EXPECT_TRUE(MSChart1.ejes[1].escalaOculta);
    EXPECT_TRUE(fCasilla("chbEscala", 2)->isHidden());
    EXPECT_FALSE(fCampo(2)->isEnabled());
    EXPECT_TRUE(fCampo(3)->isEnabled());
    // A width off the list's steps shows the nearest position.
    MSChart1.ejes[2].anchoPlumaEje = 44;
    fC<QComboBox>("cbEje")->setCurrentIndex(2);
    EXPECT_EQ(fLista("cbLin1", 3)->currentIndex(), 3);
}

TEST_F(GraOpcionesSeriesPrueba, EscalaConComaDecimal) {
    pPagina(frmGraOpciones::kEjes);
    fC<QComboBox>("cbEje")->setCurrentIndex(1);
    fCasilla("chbEscala", 1)->setChecked(false);
    auto& v = MSChart1.ejes[1].escalaValores;
    struct Caso {
        int idioma;
        const char* teclas;
        const char* mostrado;  // after leaving the field
        double maximo;
    };
    // Typed keys; in English a comma that groups nothing, and a pasted text with two
    // separators, put the value back.
    const Caso casos[] = {{1, "55,5", "55.5", 55.5}, {3, "60,25", "60.25", 60.25}, {2, "5,5", "60.25", 60.25},
                          {1, "", "60.25", 60.25}};
    for (const Caso& c : casos) {
        gIdioma = static_cast<std::int16_t>(c.idioma);
        fCampo(1)->clear();
        if (*c.teclas) {
            pTeclear(fCampo(1), c.teclas);
        } else {
            QApplication::clipboard()->setText("1,2,3");
            QKeyEvent pegar(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16");
            QApplication::sendEvent(fCampo(1), &pegar);
            EXPECT_EQ(fCampo(1)->text(), "1,2,3");
            pTeclear(fCampo(1), "");
        }
        EXPECT_EQ(fCampo(1)->text(), c.mostrado) << c.teclas;
        EXPECT_EQ(v.maximo, c.maximo) << c.teclas;
    }
    gIdioma = 1;
}

// Opened on a chosen series, the window's lists show that series' line and marker,
// the title's size and alignment, and the X-label option in force; none is empty.
TEST_F(GraOpcionesSeriesPrueba, ListasAlAbrir) {
    pDescargarGraOpciones();
    gSerieElegida = a;
    gSerieActual = 1;
    MSChart1.serie(a).pluma.estilo = 2;
    MSChart1.serie(a).pluma.ancho = 45;
    MSChart1.titulo.tamanoFuente = 12;
    MSChart1.titulo.alineacionHorizontal = 2;
    MSChart1.titulo.alineacionVertical = 0;
    d = &fFrmGraOpciones();
    d->show();
    QApplication::processEvents();
    // Every list holds its items.
    for (const char* lista : {"cbLin1(0)", "cbLin1(2)", "cbLin2(0)", "cbLin2(2)", "cbLin1(3)", "cbLin1(5)",
                              "cbLin1(7)", "cbEje", "cbTexto", "cbTamFuente", "cbAlineacion(0)", "cbAlineacion(1)",
                              "cbGrafico", "cbDecimalesGrilla"}) {
        auto* l = fC<QComboBox>(lista);
        EXPECT_EQ(l->count(), fListaFija(lista).size()) << lista;
        for (int i = 0; i < l->count(); ++i) EXPECT_EQ(l->itemText(i), fListaFija(lista)[i]) << lista;
    }
    // The style, width, marker and size lists start without a choice, whatever the
    // chosen series shows, and showing the page writes nothing.
    pPagina(frmGraOpciones::kSeries);
    for (const char* lista : {"cbLin1(0)", "cbLin1(2)", "cbLin2(0)", "cbLin2(2)"})
        EXPECT_EQ(fC<QComboBox>(lista)->currentIndex(), -1) << lista;
    EXPECT_EQ(MSChart1.serie(a).pluma.estilo, 2);
    EXPECT_EQ(MSChart1.serie(a).pluma.ancho, 45);
    // So do the size and alignment lists of the texts page; a size chosen for one
    // text stays shown when another is chosen, and acts only when changed.
    pPagina(frmGraOpciones::kTextos);
    auto* cbTexto = fC<QComboBox>("cbTexto");
    auto* cbTamFuente = fC<QComboBox>("cbTamFuente");
    EXPECT_EQ(cbTexto->currentIndex(), 0);
    EXPECT_EQ(cbTamFuente->currentIndex(), -1);
    EXPECT_EQ(fLista("cbAlineacion", 0)->currentIndex(), -1);
    EXPECT_EQ(fLista("cbAlineacion", 1)->currentIndex(), -1);
    cbTamFuente->setCurrentIndex(cbTamFuente->findText(" 20"));
    EXPECT_EQ(MSChart1.titulo.tamanoFuente, 20);
    const double rotulosY = MSChart1.ejes[1].rotulo.tamanoFuente;
    cbTexto->setCurrentIndex(7);  // "Etiq. eje Y"
    EXPECT_EQ(cbTamFuente->currentText().trimmed(), "20");
    EXPECT_EQ(MSChart1.ejes[1].rotulo.tamanoFuente, rotulosY);
    EXPECT_EQ(MSChart1.titulo.alineacionHorizontal, 2);
    pPagina(frmGraOpciones::kEjes);
    EXPECT_TRUE(fC<QRadioButton>(fNombreItem("obEscala", 0))->isChecked());
    // A mode chosen is the one shown when the window comes back.
    fC<QRadioButton>(fNombreItem("obEscala", 5))->setChecked(true);
    pDescargarGraOpciones();
    d = &fFrmGraOpciones();
    d->show();
    pPagina(frmGraOpciones::kEjes);
    EXPECT_TRUE(fC<QRadioButton>(fNombreItem("obEscala", 5))->isChecked());
    EXPECT_EQ(gModoEtiquetaMes, 3);
}

TEST_F(GraOpcionesSeriesPrueba, ModoDeEtiquetasYRotulos) {
    pPagina(frmGraOpciones::kEjes);
    fC<QComboBox>("cbEje")->setCurrentIndex(0);
    fC<QRadioButton>(fNombreItem("obEscala", 7))->setChecked(true);
    EXPECT_EQ(gModoEtiquetaMes, 5);
    EXPECT_EQ(MSChart1.fRotuloFila(1), "oct/41");
    fC<QRadioButton>(fNombreItem("obEscala", 1))->setChecked(true);
    EXPECT_EQ(gEtiquetaMensual, 0);

    gIdioma = 2;
    d->paginaSeries->pIdioma();
    d->paginaEjes->pIdioma();
    EXPECT_EQ(fCasilla("chbSeries", 0)->text(), QString::fromStdString(fTexto(1095)));
    EXPECT_EQ(fCasilla("chbSeries", 0)->text(), "Secondary axis");
    EXPECT_EQ(fC<QLabel>(fNombreItem("lEscala", 0))->text(), "First year:");
    EXPECT_EQ(fC<QRadioButton>(fNombreItem("obEscala", 4))->text(), "First letter of the month");
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// The chart kind chosen only to look (bars, then lines again) leaves every series as
// it was, with the slot chosen shown with or without its line and markers.
TEST_F(GraOpcionesSeriesPrueba, TipoElegidoYDevueltoNoCambiaLasSeries) {
    const auto foto = [] {
        std::vector<std::tuple<bool, bool, bool, bool, PlumaGrafico, MarcadorGrafico>> v;
        for (std::int32_t k = 1; k <= MSChart1.columnas(); ++k) {
            const SerieGrafico& s = MSChart1.serie(k);
            v.emplace_back(s.mostrarLinea, s.mostrarMarcadores, s.marcadorAutomatico, s.excluida, s.pluma, s.marcador);
        }
        return std::tuple(v, MSChart1.tipo, MSChart1.apilado, MSChart1.leyenda.visible);
    };
    struct Caso {
        const char* nombre;
        bool sinLinea;
        bool conMarcadores;
    };
    for (const Caso& c : {Caso{"line and markers", false, true}, Caso{"markers only", true, true},
                          Caso{"line only", false, false}}) {
        SCOPED_TRACE(c.nombre);
        pPagina(frmGraOpciones::kSeries);
        fC<QComboBox>("cbSerie")->setCurrentIndex(a - 1);
        fCasilla("chbSeries", 3)->setChecked(!c.conMarcadores);
        if (c.sinLinea) fC<QRadioButton>("obNinguna")->click();
        else fC<QRadioButton>("obLinPer1")->click();
        const auto antes = foto();
        pPagina(frmGraOpciones::kGrafico);
        auto* tipo = fC<QComboBox>("cbGrafico");
        ASSERT_EQ(tipo->currentIndex(), 1);
        tipo->setCurrentIndex(0);
        tipo->setCurrentIndex(1);
        pPagina(frmGraOpciones::kSeries);
        EXPECT_TRUE(foto() == antes);
        EXPECT_EQ(fCasilla("chbSeries", 3)->isChecked(), !c.conMarcadores);
        EXPECT_EQ(fC<QRadioButton>("obNinguna")->isChecked(), c.sinLinea);
    }
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// Each check box of the chart page checked and taken back leaves the series as they were,
// with the two slots shown unlike.
TEST_F(GraOpcionesSeriesPrueba, CasillasDelGraficoDevueltasNoCambianLasSeries) {
    MSChart1.serie(a).mostrarMarcadores = true;
    MSChart1.serie(b).mostrarMarcadores = false;
    const auto foto = [] {
        std::vector<std::tuple<bool, bool, bool, PlumaGrafico, MarcadorGrafico>> v;
        for (std::int32_t k = 1; k <= MSChart1.columnas(); ++k) {
            const SerieGrafico& s = MSChart1.serie(k);
            v.emplace_back(s.mostrarLinea, s.mostrarMarcadores, s.excluida, s.pluma, s.marcador);
        }
        return std::tuple(v, MSChart1.tipo, MSChart1.apilado, MSChart1.leyenda.visible, MSChart1.leyenda.estiloMarco);
    };
    pPagina(frmGraOpciones::kGrafico);
    QWidget* pagina = d->SSTab1->widget(frmGraOpciones::kGrafico);
    for (QCheckBox* c : pagina->findChildren<QCheckBox*>()) {
        if (!c->isVisibleTo(d) || !c->isEnabled()) continue;
        SCOPED_TRACE(c->objectName().toStdString());
        const auto antes = foto();
        c->click();
        c->click();
        EXPECT_TRUE(foto() == antes);
    }
}

}  // namespace
}  // namespace velk
