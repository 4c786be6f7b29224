// The resource-value panel, the bar command and the delta dialog, and the conversion
// command, offscreen on the demonstration case.

#include <gtest/gtest.h>

#include <fstream>

#include "gui/base/campo_numero.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>
#include <QListWidget>
#include <filesystem>
#include <qcustomplot.h>

#include "core/base/archivos.h"
#include "core/case/tablas.h"
#include "core/charts/estado_grafico.h"
#include "core/charts/modelo_grafico.h"
#include "core/economics/valor_recurso.h"
#include "core/runs/ejecutar.h"
#include "core/runs/resultados.h"
#include "core/scheme/nombres_arch.h"
#include "gui/app/abrir.h"
#include "gui/app/prueba_app.h"
#include "gui/charts/frmGraOpciones.h"
#include "gui/charts/gra_opciones_orden.h"
#include "gui/charts/grafico_qt.h"
#include "gui/economics/valor_recurso_qt.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/guardar_esquema.h"

namespace velk::prueba {
namespace {

class PanelVMR : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
        pReiniciarValorRecurso();
        pCopiarCasoDemostracion(carpeta / "cuenca");
        // Connected as the program connects its windows.
        f = fIniciar("", [](frmMain& m) {
            pConectarShell(m);
            pConectarArchivoEsquema();
        });
        interaccion.archivos.push_back((carpeta / "cuenca/Cuenca.rhs").string());
        f->mnuArchAbrir_Click();
        e = dynamic_cast<frmOrugc*>(gFrmOrugc);
        ASSERT_NE(e, nullptr);
        interaccion.pLimpiar();
    }
    void TearDown() override {
        frmSeleccionarNudos::pDescargar();
        frmOrugc::ganchos = {};
        pReiniciarValorRecurso();
        PruebaApp::TearDown();
    }
    static void pTeclear(QWidget* w, const QString& teclas) {
        for (QChar c : teclas) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &k);
        }
    }
    frmMain* f = nullptr;
    frmOrugc* e = nullptr;
};

TEST_F(PanelVMR, PasosTeclasYArchivo) {
    ASSERT_FALSE(e->mnuBarraVMR->isChecked());
    e->mnuBarraVMR->trigger();
    EXPECT_TRUE(e->mnuBarraVMR->isChecked());
    EXPECT_TRUE(e->mnuBarraHerr2->isChecked());  // the side panel came first
    EXPECT_TRUE(f->frVMR->isVisibleTo(f));
    EXPECT_FALSE(f->tbNodosSel->isVisibleTo(f));
    // Steps appear in order.
    f->cbClaseCalculo->setCurrentIndex(5);
    emit f->cbClaseCalculo->activated(5);
    EXPECT_EQ(gClaseCalculoVMR, 11);
    emit f->cbClaseCalculo->activated(7);
    EXPECT_EQ(gClaseCalculoVMR, 13);
    f->cbClaseCalculo->setCurrentIndex(3);
    emit f->cbClaseCalculo->activated(3);
    EXPECT_TRUE(f->tbNodosSel->isVisibleTo(f));
    EXPECT_FALSE(f->tbDelta->isVisibleTo(f));
    pTeclear(f->tbNodosSel, "x-");
    EXPECT_EQ(f->tbNodosSel->text(), "");
    EXPECT_FALSE(f->tbDelta->isVisibleTo(f));
    pTeclear(f->tbNodosSel, "1, 2");
    EXPECT_EQ(f->tbNodosSel->text(), "1, 2");
    EXPECT_TRUE(f->tbDelta->isVisibleTo(f));
    // Pasted text passes the same filter.
    QApplication::clipboard()->setText("3x");
    f->tbNodosSel->paste();
    EXPECT_EQ(f->tbNodosSel->text(), "1, 2");
    f->tbDelta->selectAll();
    // A key that cannot belong to a number is dropped.
    pTeclear(f->tbDelta, "a0.5");
    EXPECT_EQ(f->tbDelta->text(), "0.5");
    EXPECT_TRUE(f->CBfinalVMR->isVisibleTo(f));
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(f->tbDelta, &salida);
    EXPECT_EQ(gDeltaVMR, 0.5);
    f->CBfinalVMR->click();
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, "Archivo " + gArchValRec + "\n  creado exitosamente. !!");
    EXPECT_TRUE(std::filesystem::exists(gArchValRec));

    // Closing unticks the item; the language change keeps the class.
    f->cbCerrarVMR->click();
    EXPECT_FALSE(e->mnuBarraVMR->isChecked());
    EXPECT_FALSE(f->frVMR->isVisibleTo(f));
    f->mnuHerrIdioma_Click(2);
    EXPECT_EQ(gClaseCalculoVMR, 3);
    EXPECT_EQ(f->cbClaseCalculo->currentIndex(), 3);
    f->mnuHerrIdioma_Click(1);

    // Shown again: the file fills the panel.
    pReiniciarValorRecurso();
    f->tbNodosSel->clear();
    e->mnuBarraVMR->trigger();
    EXPECT_TRUE(f->frVMR->isVisibleTo(f));
    EXPECT_EQ(f->tbNodosSel->text(), " 1,  2, ");
    EXPECT_EQ(f->tbDelta->text(), "0.500");
    EXPECT_EQ(f->cbClaseCalculo->currentIndex(), 3);
    EXPECT_TRUE(f->CBfinalVMR->isVisibleTo(f));
    f->grab().save(QString::fromStdString((carpeta / "panel.png").string()));

    // A damaged file: said, and the panel keeps what it held.
    ASSERT_TRUE(fEscribirBytes(gArchValRec, "corto\r\n"));
    interaccion.pLimpiar();
    e->mnuBarraVMR->trigger();
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto,
              "Los datos del archivo " + gArchValRec + " no se leyeron bien.\n Rehaga dicho archivo.");
    EXPECT_EQ(f->tbNodosSel->text(), " 1,  2, ");
}

// What the delta box shows is what "final VMR" writes, also for a number pasted into it
// while the focus was elsewhere (it never left the box).
TEST_F(PanelVMR, ElDeltaMostradoEsElEscrito) {
    e->mnuBarraVMR->trigger();
    f->cbClaseCalculo->setCurrentIndex(3);
    emit f->cbClaseCalculo->activated(3);
    pTeclear(f->tbNodosSel, "1, 2");
    f->tbDelta->selectAll();
    pTeclear(f->tbDelta, "0.5");
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(f->tbDelta, &salida);
    ASSERT_EQ(gDeltaVMR, 0.5);
    f->CBfinalVMR->setFocus();
    QApplication::clipboard()->setText("2.5");
    f->tbDelta->selectAll();
    f->tbDelta->paste();
    QApplication::processEvents();
    ASSERT_EQ(f->tbDelta->text(), "2.5");
    f->CBfinalVMR->click();
    EXPECT_EQ(gDeltaVMR, 2.5);
    std::ifstream archivo(gArchValRec);
    std::string linea;
    for (int i = 1; i <= 14; ++i) std::getline(archivo, linea);
    EXPECT_EQ(linea.substr(0, 5), "2.500");
}

// The study of the resource value as a planner makes it: the panel filled with the
// keys typed and its file written, the RUrovAva run on that file, and the resource
// value of a chosen element charted. Without the file the run does not start; with a
// file it cannot read, RUrovAva stops and says why.
TEST_F(PanelVMR, DelPanelAlGraficoDelValorDelRecurso) {
    struct Modelos {
        Modelos() { gCarpetaModelos = VELK_PROGRAM_DIR; }
        ~Modelos() { gCarpetaModelos.clear(); }
    } modelos;
    ASSERT_TRUE(e->mnuEjeProg[5]->isEnabled());
    ASSERT_FALSE(std::filesystem::exists(gArchValRec));
    interaccion.respuestas = {Respuesta::Aceptar};
    e->mnuEjeProg[5]->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1409) + " 8" + fTexto(1410));
    ASSERT_TRUE(fEscribirBytes(gArchValRec, "corto\r\n"));
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::Aceptar};
    e->mnuEjeProg[5]->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_NE(interaccion.mostrados[1].texto.find("código 2"), std::string::npos);
    EXPECT_NE(interaccion.mostrados[1].texto.find("DatosValRec.txt"), std::string::npos);
    EXPECT_FALSE(e->mnuEjeProg[5]->isChecked());
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(gCarpetaCaso) / "SalVMR.wri"));

    // The panel, step by step.
    e->mnuBarraVMR->trigger();
    ASSERT_TRUE(f->frVMR->isVisibleTo(f));
    f->cbClaseCalculo->setCurrentIndex(3);  // "c.m. de V en usos"
    emit f->cbClaseCalculo->activated(3);
    ASSERT_TRUE(f->tbNodosSel->isVisibleTo(f));
    pTeclear(f->tbNodosSel, "1, 2");
    ASSERT_TRUE(f->tbDelta->isVisibleTo(f));
    f->tbDelta->selectAll();
    pTeclear(f->tbDelta, "0.5");
    ASSERT_TRUE(f->CBfinalVMR->isVisibleTo(f));
    // Clicking the button leaves the delta box first.
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(f->tbDelta, &salida);
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::Si};  // the damaged file is replaced
    f->CBfinalVMR->click();
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1612) + "\n" + gArchValRec);
    EXPECT_EQ(interaccion.mostrados[1].texto, "Archivo " + gArchValRec + "\n  creado exitosamente. !!");
    ASSERT_TRUE(std::filesystem::exists(gArchValRec));

    // The run takes the file.
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::Aceptar, Respuesta::Si};
    ASSERT_TRUE(e->mnuEjeProg[5]->isEnabled());
    e->mnuEjeProg[5]->trigger();
    ASSERT_GE(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1405) + "RUrovAva ?");
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1412));
    EXPECT_TRUE(e->mnuEjeProg[5]->isChecked());
    // Result headings hold the first 11 characters of a name.
    auto encabezado = [](const std::string& n) { return QString::fromStdString(n).left(11).trimmed(); };
    ASSERT_EQ(gNumColumnasRes[3], 2 + gNumSeriesExtra);
    EXPECT_EQ(QString::fromStdString(gNombresRes[3][1]), encabezado(gUsos[1].nombre));
    EXPECT_EQ(QString::fromStdString(gNombresRes[3][2]), encabezado(gUsos[2].nombre));

    // The resource-value chart, and the first demand's series chosen in its list.
    ASSERT_TRUE(e->mnuResGraficosVM->isEnabled());
    e->mnuResGraficosVM->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(gTipoGrafico, 4);
    EXPECT_TRUE(e->mnuResGraficosVM->isChecked());
    ASSERT_TRUE(fHayGraOpciones());
    GraOpcionesOrden& orden = *fFrmGraOpciones().paginaOrden;
    QListWidget& disponibles = *orden.lbElemDisp;
    ASSERT_GE(disponibles.count(), 2);
    EXPECT_EQ(disponibles.item(0)->text(), encabezado(gUsos[1].nombre));
    disponibles.clearSelection();
    disponibles.item(0)->setSelected(true);
    orden.cbElegir[0]->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(gColumnaEnSlot[1], 1);
    EXPECT_FALSE(f->MSChart1->isHidden());
    auto* linea = qobject_cast<QCPGraph*>(f->MSChart1->fTrazoDeSlot(1));
    ASSERT_TRUE(linea);
    ASSERT_EQ(linea->data()->size(), gNumPasosGrafico);
    ASSERT_GT(gNumPasosGrafico, 0);
    bool algunoNoNulo = false;
    for (int p = 0; p < gNumPasosGrafico; ++p) {
        const double v = gValoresRes[3](gPasoInicialGrafico + p + 1, 1);
        EXPECT_DOUBLE_EQ(linea->data()->at(p)->value, v) << p;
        algunoNoNulo = algunoNoNulo || v != 0;
    }
    EXPECT_TRUE(algunoNoNulo);
    f->grab().save(QString::fromStdString((carpeta / "valor-recurso.png").string()));
}

// Every step shown, in each language: a wrapped step caption keeps its whole text
// and covers no other control of the panel.
TEST_F(PanelVMR, LosRotulosDeLosPasosNoTapanLosControles) {
    e->mnuBarraVMR->trigger();
    f->cbClaseCalculo->setCurrentIndex(3);
    emit f->cbClaseCalculo->activated(3);
    pTeclear(f->tbNodosSel, "1");
    pTeclear(f->tbDelta, "5");
    ASSERT_TRUE(f->CBfinalVMR->isVisibleTo(f));
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(f->tbDelta, &salida);
    f->CBfinalVMR->click();
    ASSERT_TRUE(std::filesystem::exists(gArchValRec));
    // The program started again on the case, as a planner finds it: the panel shows
    // every step from the file.
    gModificado = 0;
    pCerrar(f);
    f = fIniciar((carpeta / "cuenca/Cuenca.rhs").string(), [](frmMain& m) {
        pConectarShell(m);
        pConectarArchivoEsquema();
    });
    e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    QApplication::processEvents();
    e->mnuBarraVMR->trigger();
    ASSERT_TRUE(f->CBfinalVMR->isVisibleTo(f));
    auto rectangulo = [this](const QWidget* w) { return QRect(w->mapTo(f, QPoint(0, 0)), w->size()); };
    for (int idioma : {0, 2, 3, 1}) {
        SCOPED_TRACE(idioma);
        if (idioma > 0) f->mnuHerrIdioma_Click(idioma);
        QApplication::processEvents();
        const std::vector<QWidget*> controles{f->LelemVMR[0], f->cbClaseCalculo, f->LelemVMR[1], f->tbNodosSel,
                                              f->LelemVMR[2], f->tbDelta,        f->CBfinalVMR,  f->cbCerrarVMR,
                                              f->LBarraVMR};
        for (int i = 0; i <= 2; ++i) {
            const QLabel* rotulo = f->LelemVMR[i];
            ASSERT_TRUE(rotulo->isVisible()) << i;
            EXPECT_GE(rotulo->height(), rotulo->heightForWidth(rotulo->width())) << i;
            for (const QWidget* otro : controles) {
                if (otro == rotulo || !otro->isVisible()) continue;
                EXPECT_FALSE(rectangulo(rotulo).intersects(rectangulo(otro)))
                    << i << " " << otro->objectName().toStdString();
            }
        }
        // Nor is a frame of the side panel squeezed below what its content needs.
        for (const QGroupBox* marco : f->PictureHerr->findChildren<QGroupBox*>())
            if (marco->isVisible()) {
                EXPECT_GE(marco->height(), marco->minimumSizeHint().height()) << marco->objectName().toStdString();
            }
        f->grab().save(QString::fromStdString((carpeta / ("pasos-" + std::to_string(idioma) + ".png")).string()));
    }
    f->mnuHerrIdioma_Click(1);
}

TEST_F(PanelVMR, DialogoDelta) {
    frmSeleccionarNudos* d = frmSeleccionarNudos::fInstancia();
    f->tbNodosSel->clear();
    d->show();
    EXPECT_EQ(d->tbDelta->text(), "0.100");  // a delta of 0 is shown as 0.1
    EXPECT_FALSE(d->cbAceptar->isEnabled());
    EXPECT_EQ(d->windowTitle().toStdString(), fTexto(1128));
    d->grab().save(QString::fromStdString((carpeta / "delta.png").string()));
    d->tbDelta->clear();
    // Every key of a number stays for the rule to read or refuse (never "-1.25").
    pTeclear(d->tbDelta, "-1.2.5a");
    EXPECT_EQ(d->tbDelta->text(), "-1.2.5");
    d->tbDelta->setText("0");
    interaccion.pLimpiar();
    d->cbAceptar_Click();
    std::vector<std::string> textos;
    for (const auto& m : interaccion.mostrados) textos.push_back(m.texto);
    EXPECT_EQ(textos, (std::vector<std::string>{fTexto(1530), fTexto(1531), fTexto(1532)}));
    EXPECT_TRUE(d->isVisible());

    // Accepted: the file is written and the dialog hidden.
    d->hide();
    gClaseCalculoVMR = 0;
    f->tbNodosSel->setText("1");
    d->show();
    EXPECT_TRUE(d->cbAceptar->isEnabled());
    d->tbDelta->setText("2");
    d->cbAceptar_Click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(gDeltaVMR, 2);
    EXPECT_TRUE(std::filesystem::exists(gArchValRec));
    d->cbCancelar_Click();
    EXPECT_EQ(frmSeleccionarNudos::fInstancia(), d);  // "Cancelar" only hides
    d->show();
    d->reject();  // Esc unloads
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(frmSeleccionarNudos::fInstancia(), nullptr);
}

// The delta dialog's frame shows its whole title in each language: the title in the
// frame's bold face and, beside it, the frame's three buttons.
TEST_F(PanelVMR, ElDialogoDeltaMuestraSuTituloEntero) {
    for (std::int16_t idioma : {1, 2, 3}) {
        gIdioma = idioma;
        frmSeleccionarNudos* d = frmSeleccionarNudos::fInstancia();
        d->show();
        QApplication::processEvents();
        QFont negrita = d->font();
        negrita.setBold(true);
        EXPECT_EQ(d->windowTitle().toStdString(), fTexto(1128));
        EXPECT_GE(d->width(), QFontMetrics(negrita).horizontalAdvance(d->windowTitle()) + 3 * 24)
            << "language " << idioma << ": " << d->windowTitle().toStdString();
        d->hide();
    }
    gIdioma = 1;
}

// "Valor a introducir" of the panel and of the delta dialog read what is typed by
// the typed-number rule: a decimal comma in Spanish, a thousands comma in English.
TEST_F(PanelVMR, ElDeltaTecleadoSigueLaReglaDelIdioma) {
    e->mnuBarraVMR->trigger();
    frmSeleccionarNudos* d = frmSeleccionarNudos::fInstancia();
    d->show();
    struct Caso {
        std::int16_t idioma;
        const char* teclas;
        const char* texto;
        double valor;
    };
    for (const Caso& c : {Caso{1, "2,5", "2.5", 2.5}, Caso{3, "0,75", "0.75", 0.75}, Caso{2, "1,234.5", "1234.5", 1234.5},
                          Caso{2, "2.5", "2.5", 2.5}}) {
        gIdioma = c.idioma;
        for (QLineEdit* caja : {static_cast<QLineEdit*>(f->tbDelta), d->tbDelta}) {
            caja->clear();
            pTeclear(caja, c.teclas);
            // The box's check (leaving it, Enter, "Aceptar") puts the text in the
            // program's form.
            ASSERT_TRUE(fRevisarCampoNumero(caja));
            EXPECT_EQ(caja->text().toStdString(), c.texto) << c.teclas;
        }
        QFocusEvent salida(QEvent::FocusOut);
        QApplication::sendEvent(f->tbDelta, &salida);
        EXPECT_EQ(gDeltaVMR, c.valor) << c.teclas;
        gDeltaVMR = 0;
        gClaseCalculoVMR = 3;
        f->tbNodosSel->setText("1");
        d->cbAceptar_Click();
        EXPECT_EQ(gDeltaVMR, c.valor) << c.teclas;
        d->show();
    }
    gIdioma = 1;
}

// In English a comma stands only where a thousands group does: one on its way stays
// while the box is typed into, and a box left with a comma out of place gets back its
// text from before, never the number without the comma.
TEST_F(PanelVMR, UnaComaInglesaFueraDeGrupoNoSeLee) {
    e->mnuBarraVMR->trigger();
    frmSeleccionarNudos* d = frmSeleccionarNudos::fInstancia();
    d->show();
    gIdioma = 2;
    struct Caso {
        const char* teclas;
        const char* tecleado;  // what stands while the box has the focus
        const char* queda;     // after leaving it
        double valor;
    };
    for (const Caso& c : {Caso{"12,5", "12,5", "7", 7}, Caso{"1,0", "1,0", "7", 7}, Caso{"1,2345", "1,2345", "7", 7},
                          Caso{",5", ",5", "7", 7}, Caso{"1,234,567.5", "1,234,567.5", "1234567.5", 1234567.5}}) {
        SCOPED_TRACE(c.teclas);
        QLineEdit* caja = d->tbDelta;
        caja->setText("7");
        QFocusEvent entra(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(caja, &entra);
        caja->clear();
        pTeclear(caja, c.teclas);
        EXPECT_EQ(caja->text().toStdString(), c.tecleado);
        // "Aceptar" before the box is left checks it first: a comma out of a group is
        // refused, the box gets its text from before and nothing is read.
        gDeltaVMR = 0;
        d->cbAceptar_Click();
        EXPECT_EQ(caja->text().toStdString(), c.queda);
        EXPECT_EQ(gDeltaVMR, c.queda == std::string("7") ? 0 : c.valor);
        d->show();
        QFocusEvent sale(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(caja, &sale);
        EXPECT_EQ(caja->text().toStdString(), c.queda);
        d->cbAceptar_Click();
        EXPECT_EQ(gDeltaVMR, c.valor);
        d->show();
    }
    gIdioma = 1;
}

TEST_F(PanelVMR, ConvertirDesdeElMenu) {
    ASSERT_TRUE(e->mnuConvertir->isEnabled());
    interaccion.archivos.push_back((carpeta / "opti/Cuenca.rho").string());
    std::filesystem::create_directories(carpeta / "opti");
    e->mnuConvertir->trigger();
    ASSERT_FALSE(interaccion.mostrados.empty());
    EXPECT_EQ(interaccion.mostrados.back().texto, fTexto(1742) + "\r" + fTexto(1743));
    EXPECT_EQ(gModo, "Opti");
    EXPECT_TRUE(f->OBopti->isChecked());
    EXPECT_EQ(e->mnuConvertir->text().toStdString(), fTexto(121));
    EXPECT_TRUE(std::filesystem::exists(carpeta / "opti/Cuenca.rho"));
    e->grab().save(QString::fromStdString((carpeta / "convertido.png").string()));
}

}  // namespace
}  // namespace velk::prueba
