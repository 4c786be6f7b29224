// The scheme window: load, view, action modes, case type, language, help and bars,
// and closing with the save question.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <sstream>

#include "core/base/archivos.h"
#include "core/base/codificacion.h"
#include "core/case/dibujo.h"
#include "core/case/periodos.h"
#include "core/case/series.h"
#include "core/case/series_conversion.h"
#include "core/case/tablas.h"
#include "core/scheme/comandos.h"
#include "core/scheme/dibujo.h"
#include "core/scheme/trazado.h"
#include "gui/app/abrir.h"
#include "gui/app/frmConvertirApo.h"
#include "gui/app/frmGeneral.h"
#include "gui/app/frmSimOpti.h"
#include <QCheckBox>
#include "gui/app/prueba_app.h"
#include "gui/base/rotulos.h"
#include "gui/scheme/frmOrugc.h"
#include "gui/scheme/superficie.h"

namespace velk::prueba {
namespace {

QString fT(int n) { return QString::fromStdString(fTexto(n)); }
QString fTId(int id) { return QString::fromStdString(fTextoId(id)); }

class PruebaEsquema : public PruebaApp {
protected:
    void SetUp() override {
        PruebaApp::SetUp();
        frmOrugc::ganchos = {};
    }
    void TearDown() override {
        frmOrugc::ganchos = {};
        PruebaApp::TearDown();
    }
    // Starts the program and creates a new case of the kind chosen.
    frmOrugc* fNuevo(bool simulacion = true) {
        f = fIniciar("", pConectarShell);
        pAlMostrarse([this, simulacion] {
            (simulacion ? f->fFrmSimOpti().CBsim : f->fFrmSimOpti().CBopti)->click();
        });
        f->mnuArchNuevo_Click();
        return dynamic_cast<frmOrugc*>(gFrmOrugc);
    }
    static void pVaciarEliminados() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    bool fBoton(int i) const { return f->fBoton(i)->isEnabled(); }
    void pNudo(double x, double y) {
        ++gNumNudosDibujo;
        gCoordNudos(1, gNumNudosDibujo) = x;
        gCoordNudos(2, gNumNudosDibujo) = y;
    }

    frmMain* f = nullptr;
};

// Every control of the captions table shows its text in the current language.
void pComprobarRotulos(frmOrugc& e) {
    for (const auto& fila : frmOrugc::fTablaRotulos()) {
        QObject* control = fControl(&e, fila.control);
        QString visto;
        if (auto* menu = qobject_cast<QMenu*>(control)) visto = menu->title();
        else if (auto* accion = qobject_cast<QAction*>(control)) visto = accion->text();
        else continue;
        EXPECT_EQ(visto, fT(fila.texto)) << fila.control.toStdString();
    }
}

TEST_F(PruebaEsquema, RotulosSegunElIdiomaAplicado) {
    // A new case in the language already applied keeps the design captions; an opened
    // one is captioned from the table.
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mnuZoomMas->text(), "Zoom &+");
    gModificado = 0;
    pCerrar(f);
    pVaciarEliminados();

    const auto destino = carpeta / "cuenca";
    std::filesystem::copy(fRutaFuente("samples/cuenca-demostracion"), destino,
                          std::filesystem::copy_options::recursive);
    f = fIniciar("", pConectarShell);
    interaccion.archivos.push_back((destino / "Cuenca.rhs").string());
    f->mnuArchAbrir->trigger();
    auto* abierto = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(abierto, nullptr);
    pComprobarRotulos(*abierto);
    EXPECT_EQ(abierto->mnuVerArchRes->title(), fT(280));

    // English chosen in the window, then the case closed: the language counts as
    // applied, yet the next window is captioned in English, not left in the design
    // captions.
    abierto->mnuHerrIdioma[2]->trigger();
    ASSERT_EQ(gIdioma, 2);
    gModificado = 0;
    abierto->mnuArchCerrar_Click();
    pVaciarEliminados();
    ASSERT_EQ(gFrmOrugc, nullptr);
    ASSERT_EQ(gIdiomaAplicado, 2);
    pAlMostrarse([this] { f->fFrmSimOpti().CBsim->click(); });
    f->mnuArchNuevo_Click();
    auto* nuevo = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(nuevo, nullptr);
    pComprobarRotulos(*nuevo);
    EXPECT_EQ(nuevo->mnuZoomMas->text(), fTId(20274));
}

// "Zoom total" keeps the scheme true to scale (one unit the same number of pixels
// across as down) in the first case opened and in every later one of the run: the
// opening of a case resets the case's tables after the window took its canvas's
// shape, and must leave that shape to the window.
TEST_F(PruebaEsquema, ZoomTotalALaEscalaEnCadaCasoAbierto) {
    const auto destino = carpeta / "cuenca";
    std::filesystem::copy(fRutaFuente("samples/cuenca-demostracion"), destino,
                          std::filesystem::copy_options::recursive);
    f = fIniciar("", pConectarShell);
    f->resize(1000, 600);
    for (int vez = 1; vez <= 3; ++vez) {
        SCOPED_TRACE(vez);
        interaccion.archivos.push_back((destino / "Cuenca.rhs").string());
        f->mnuArchAbrir->trigger();
        auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
        ASSERT_NE(e, nullptr);
        QApplication::processEvents();
        e->mnuZoomTotal->trigger();
        const Escala vista = e->Picture1->escala();
        const double ancho = e->Picture1->width(), alto = e->Picture1->height();
        ASSERT_GT(ancho, 0);
        ASSERT_GT(alto, 0);
        ASSERT_NE(ancho, alto);
        // Whole units: the two may differ by the rounding of one unit.
        const double porX = vista.ancho / ancho, porY = -vista.alto / alto;
        EXPECT_NEAR(porX / porY, 1.0, 2.0 / std::min(std::abs(vista.ancho), std::abs(vista.alto)))
            << porX << " " << porY;
        gModificado = 0;
        e->mnuArchCerrar_Click();
        pVaciarEliminados();
        ASSERT_EQ(gFrmOrugc, nullptr);
    }
}

// A case whose screen options hold another language switches it as it is read: the
// window, captioned before the reading, gets every caption of the table again, and
// the main window too; the case of the same language keeps them (the test above).
TEST_F(PruebaEsquema, CasoGuardadoEnOtroIdiomaRotulaAlLeerse) {
    const auto destino = carpeta / "cuenca";
    std::filesystem::copy(fRutaFuente("samples/cuenca-demostracion"), destino,
                          std::filesystem::copy_options::recursive);
    const std::string ruta = (destino / "Cuenca.rhs").string();
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(ruta, bytes));
    // The last line holds the screen options; the fifth is the language.
    const std::size_t ultima = bytes.rfind("Opciones de pantalla\r\n");
    ASSERT_NE(ultima, std::string::npos);
    const std::size_t inicio = ultima + std::string("Opciones de pantalla\r\n").size();
    std::istringstream campos(bytes.substr(inicio));
    std::vector<std::string> opciones;
    for (std::string campo; campos >> campo;) opciones.push_back(campo);
    ASSERT_GE(opciones.size(), 5u);
    ASSERT_EQ(opciones[4], "1");
    opciones[4] = "2";
    std::string linea;
    for (const auto& campo : opciones) linea += campo + "  ";
    ASSERT_TRUE(fEscribirBytes(ruta, bytes.substr(0, inicio) + linea + "\r\n"));

    f = fIniciar("", pConectarShell);
    ASSERT_EQ(gIdioma, 1);
    interaccion.archivos.push_back(ruta);
    f->mnuArchAbrir->trigger();
    auto* abierto = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(abierto, nullptr);
    ASSERT_EQ(gIdioma, 2);
    pComprobarRotulos(*abierto);
    EXPECT_EQ(abierto->mnuZoomTotal->text(), fTId(20277));
    EXPECT_EQ(f->mnuArchivo->title(), fTId(20101));
    EXPECT_EQ(f->LBarraHerr->text(), fTId(20081));
    EXPECT_EQ(f->CBtipoEle->itemText(0), fTId(20039));
}

// A case whose drawing lists background pictures that do not load (a file gone, a
// file that is no picture) names them once, in one message, as it is opened; one that
// loads is not named, and the case opens all the same.
TEST_F(PruebaEsquema, ImagenesDeFondoQueNoCarganSeNombranAlAbrir) {
    const auto destino = carpeta / "cuenca";
    std::filesystem::copy(fRutaFuente("samples/cuenca-demostracion"), destino,
                          std::filesystem::copy_options::recursive);
    const std::string ruta = (destino / "Cuenca.rhs").string();
    const std::string mapa = (destino / "mapa.png").string();
    const std::string roto = (destino / "roto.png").string();
    const std::string falta = (destino / "falta.png").string();
    ASSERT_TRUE(QImage(8, 6, QImage::Format_RGB32).save(QString::fromStdString(mapa)));
    ASSERT_TRUE(fEscribirBytes(roto, "no picture"));
    std::string bytes;
    ASSERT_TRUE(fLeerBytes(ruta, bytes));
    const std::string sinImagenes = "genes de fondo\r\n 0 \r\n";
    const std::size_t donde = bytes.find(sinImagenes);
    ASSERT_NE(donde, std::string::npos);
    std::string imagenes = "genes de fondo\r\n 3 \r\n";
    int k = 0;
    for (const std::string& archivo : {falta, mapa, roto}) {
        ++k;
        imagenes += " " + std::to_string(k) + " \t " + (k == 2 ? "1" : "0") + " \t 10 \t 20 \t 1 \t 6 \t 8 \t" +
                    archivo + "\r\n";
    }
    bytes.replace(donde, sinImagenes.size(), imagenes);
    ASSERT_TRUE(fEscribirBytes(ruta, bytes));

    f = fIniciar("", pConectarShell);
    interaccion.archivos.push_back(ruta);
    f->mnuArchAbrir->trigger();
    auto* abierto = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(abierto, nullptr);
    ASSERT_EQ(gNumImagenes, 3);
    EXPECT_EQ(gImagenActual, 2);
    std::vector<std::string> avisos;
    for (const auto& m : interaccion.mostrados)
        if (m.texto.find(".png") != std::string::npos) avisos.push_back(m.texto);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], fTexto(1500) + "\n" + falta + "\n" + fTexto(1415) + roto);
    // Drawn again, nothing more is said.
    abierto->pDibujarEsquema();
    QCoreApplication::processEvents();
    EXPECT_EQ(std::count_if(interaccion.mostrados.begin(), interaccion.mostrados.end(),
                            [](const auto& m) { return m.texto.find(".png") != std::string::npos; }),
              1);
}

TEST_F(PruebaEsquema, NuevoCasoCargaLaVentana) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(gNumDocumentos, 1);
    EXPECT_EQ(e->windowTitle(), "Document 1");
    // Tool bar.
    EXPECT_FALSE(fBoton(1));
    EXPECT_FALSE(fBoton(2));
    for (int i : {4, 5, 7, 8, 9, 10, 11, 17, 19, 21, 23, 25, 26, 30, 32, 34}) EXPECT_TRUE(fBoton(i)) << i;
    EXPECT_FALSE(fBoton(14));
    EXPECT_FALSE(fBoton(15));
    EXPECT_TRUE(f->frAccion->isEnabled());
    // Its menus take the place of the main window's.
    const QList<QAction*> barra = f->menuBar()->actions();
    EXPECT_TRUE(barra.contains(e->mnuZoom->menuAction()));
    EXPECT_FALSE(barra.contains(f->mnuArchivo->menuAction()));
    EXPECT_FALSE(e->mnuArchNuevo->isEnabled());
    EXPECT_FALSE(e->mnuVR->menuAction()->isVisible());
    // Entries whose commands are not there yet are disabled, not silent.
    for (QAction* a : {e->mnuExportarAVact, e->mnuImportarAV})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : {e->mnuConvertir, e->mnuExportarDXF, e->mnuExportarEPS, e->mnuExportarExcel, e->mnuExportarAV})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // Node mode, chosen through the main window's action list.
    ASSERT_EQ(f->CBaccion->count(), 4);
    EXPECT_EQ(f->CBaccion->itemText(1), fT(534).mid(1));
    EXPECT_EQ(f->CBaccion->currentIndex(), 0);
    EXPECT_TRUE(e->OBaccion[0]->isChecked());
    EXPECT_TRUE(e->mnuHerrAcciones[0]->isChecked());
    EXPECT_EQ(gModoDialogo, "Agregar");
    EXPECT_EQ(f->fPanel(3)->text(), fT(1771));
    // The case type mirrored from the main window.
    EXPECT_TRUE(e->OBsim->isChecked());
    EXPECT_EQ(gModo, "Sim");
    EXPECT_EQ(f->fPanel(1)->text(), fT(161).mid(1));
    EXPECT_TRUE(e->mnuClaNuAcuifero->isEnabled());
    // Calendar, view, tolerance and class maps.
    EXPECT_EQ(gNombresMeses[1], "oct");
    EXPECT_EQ(gNombresMeses[12], fTexto(68));
    EXPECT_EQ(gNombresMeses[13], "suma");
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_EQ(fVistaZoom(1).factor, 1.0);
    EXPECT_EQ(ToleranciaSeleccion, 90000.0);
    EXPECT_EQ(ClaseNudoDeClase[11], 10);
    EXPECT_EQ(ClaseLineaDeClase[14], 10);
    EXPECT_EQ(ClaseLineaDeClase[1], 0);
    // Loaded with the language already applied: the design captions stay.
    EXPECT_EQ(gIdiomaAplicado, 1);
    EXPECT_EQ(e->mnuZoomMas->text(), "Zoom &+");
    EXPECT_TRUE(e->mnuBarraDesplaza->isChecked());
    EXPECT_TRUE(e->mnuBarraHerr->isChecked());
    EXPECT_TRUE(e->mnuBarraEstado->isChecked());
}

TEST_F(PruebaEsquema, ZoomsDesdeLosMenusYElRaton) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    const Escala inicial = e->vista.escala;
    EXPECT_EQ(e->Picture1->escala(), inicial);

    for (int i = 0; i < 3; ++i) e->mnuZoomMenos->trigger();
    EXPECT_NEAR(gTamSimbolo, 12 * std::sqrt(0.4), 1e-9);
    e->mnuZoomMenos->trigger();  // refused
    EXPECT_NEAR(gFactorZoom, 0.4, 1e-12);
    for (int i = 0; i < 3; ++i) e->mnuZoomPrevio->trigger();
    EXPECT_DOUBLE_EQ(gFactorZoom, 1.0);
    EXPECT_NEAR(e->Picture1->escala().izquierda, inicial.izquierda, 1e-9);
    EXPECT_NEAR(e->Picture1->escala().ancho, inicial.ancho, 1e-9);
    EXPECT_TRUE(fBoton(12));
    // Forward through the ring, and the button goes off at its end.
    for (int i = 0; i < 3; ++i) e->mnuZoomSiguiente->trigger();
    EXPECT_NEAR(gFactorZoom, 0.4, 1e-12);
    EXPECT_FALSE(fBoton(12));

    // Zoom window: the tool, the zoom action, then a drag.
    e->mnuZoomMas_Click();
    EXPECT_EQ(f->CBaccion->currentIndex(), 3);
    EXPECT_TRUE(e->OBaccion[3]->isChecked());
    EXPECT_EQ(e->vista.HerramientaZoom, kZoomVentana);
    EXPECT_TRUE(f->fBoton(7)->isChecked());
    const double a = gRelacionAspecto;
    const Escala antes = e->vista.escala;
    e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, 100, 400);
    e->Picture1_MouseMove(Qt::NoButton, Qt::LeftButton, 300, 350);
    EXPECT_TRUE(f->fPanel(2)->text().startsWith(fT(530) + ": x= "));
    e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, 300, 350);
    EXPECT_FALSE(e->Shape1->isVisible());
    EXPECT_DOUBLE_EQ(e->Picture1->escala().izquierda, 100);
    EXPECT_DOUBLE_EQ(e->Picture1->escala().arriba, 400);
    EXPECT_DOUBLE_EQ(e->Picture1->escala().abajo(), std::min(350.0, 400 - std::nearbyint(200 / a)));
    EXPECT_NEAR(gFactorZoom, std::hypot(antes.ancho, antes.alto) / gDiagonalInicial, 1e-12);

    // Zoom total of the scheme's nodes, then a pan.
    pNudo(0, 0);
    pNudo(500, 200);
    const double margen = 5 * gTamSimbolo;
    e->mnuZoomTotal->trigger();
    EXPECT_DOUBLE_EQ(gFactorZoom, 1.0);
    EXPECT_DOUBLE_EQ(gTamSimbolo, 12.0);
    EXPECT_DOUBLE_EQ(e->Picture1->escala().izquierda, -margen);
    EXPECT_EQ(e->vista.HerramientaZoom, kZoomNinguna);
    e->mnuZoomPan->trigger();
    EXPECT_EQ(e->vista.HerramientaZoom, kZoomPan);
    const Escala total = e->vista.escala;
    e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, 10, 10);
    e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, 40, 10);
    EXPECT_DOUBLE_EQ(e->Picture1->escala().izquierda, total.izquierda - 30);
    e->mnuZoomPrevio->trigger();
    EXPECT_DOUBLE_EQ(e->Picture1->escala().izquierda, total.izquierda);

    // Scroll bars move the view without storing it.
    const int ranura = gZoomActual;
    e->HScroll1->setValue(e->HScroll1->maximum());
    EXPECT_DOUBLE_EQ(e->Picture1->escala().izquierda, e->vista.OrigenScrollX + e->HScroll1->maximum());
    EXPECT_EQ(gZoomActual, ranura);
}

TEST_F(PruebaEsquema, CasoDeDemostracionEnLaVentana) {
    // The demonstration case, copied into the test's folder.
    const auto origen = fRutaFuente("samples/cuenca-demostracion");
    const auto destino = carpeta / "cuenca";
    std::filesystem::copy(origen, destino, std::filesystem::copy_options::recursive);
    f = fIniciar("", pConectarShell);
    interaccion.archivos.push_back((destino / "Cuenca.rhs").string());
    f->mnuArchAbrir->trigger();
    auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    ASSERT_GT(gNumNudosDibujo, 3);
    EXPECT_TRUE(e->windowTitle().startsWith(fT(92)));
    EXPECT_EQ(gModo, "Sim");
    EXPECT_TRUE(e->OBsim->isChecked());
    // Opened in select mode.
    EXPECT_TRUE(e->OBaccion[2]->isChecked());
    EXPECT_EQ(gModoDialogo, "Mostrar");
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_EQ(fVistaZoom(1).factor, 1.0);

    // Zoom total shows every node.
    e->mnuZoomTotal->trigger();
    const Escala total = e->Picture1->escala();
    for (long i = 1; i <= gNumNudosDibujo; ++i) {
        EXPECT_GE(gCoordNudos(1, i), total.izquierda);
        EXPECT_LE(gCoordNudos(1, i), total.derecha());
        EXPECT_LE(gCoordNudos(2, i), total.arriba);
        EXPECT_GE(gCoordNudos(2, i), total.abajo());
    }
    EXPECT_EQ(gZoomActual, 2);
    // In on the first node, out, back and forward.
    f->CBaccion->setCurrentIndex(3);
    e->mnuZoomMas_Click();
    const double x = gCoordNudos(1, 1), y = gCoordNudos(2, 1);
    e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, x - 50, y + 50);
    e->Picture1_MouseUp(Qt::LeftButton, Qt::NoButton, x + 50, y - 50);
    EXPECT_EQ(gZoomActual, 3);
    EXPECT_LT(e->Picture1->escala().ancho, total.ancho);
    e->mnuZoomMenos->trigger();
    EXPECT_EQ(gZoomActual, 4);
    e->mnuZoomPrevio->trigger();
    e->mnuZoomPrevio->trigger();
    EXPECT_EQ(e->Picture1->escala(), total);
    e->mnuZoomSiguiente->trigger();
    EXPECT_EQ(gZoomActual, 3);
    EXPECT_TRUE(fBoton(12));

    // The view goes into the drawing section of the next save.
    EXPECT_TRUE(gEstadoPantalla.vigente);
    EXPECT_EQ(gEstadoPantalla.escalaIzquierda, e->Picture1->escala().izquierda);

    // Modified and closed: the question, answered No.
    gModificado = -1;
    interaccion.respuestas = {Respuesta::No};
    EXPECT_TRUE(e->fCerrar());
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(gNumNudosDibujo, 0);
    EXPECT_EQ(gFrmOrugc, nullptr);
}

TEST_F(PruebaEsquema, ConvertirAportacionesPideSusOpcionesYEscribeLasElegidas) {
    const auto destino = carpeta / "cuenca";
    frmOrugc* e = fAbrirDemostracion(destino, f, pConectarShell);
    gCarpetaModelos.clear();
    ASSERT_NE(e, nullptr);
    const std::string apo = (destino / "Apo.apo").string();
    interaccion.pLimpiar();
    // The options dialog, answered as the planner would, once it is shown.
    auto responder = [](const char* boton, int decimales = -1) {
        pAlMostrarse([boton, decimales] {
            auto* d = qobject_cast<frmConvertirApo*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            if (decimales >= 0) d->findChild<QComboBox*>("cbDecimales")->setCurrentIndex(decimales);
            d->findChild<QPushButton*>(boton)->click();
        });
    };

    // Cancelled: nothing is asked for, nothing converted.
    responder("CBcancelar");
    e->mnuHerrConvertirApo1[1]->trigger();
    EXPECT_TRUE(interaccion.pedidosArchivo.empty());

    // One file to several, then those files back to one with three decimals.
    responder("CBcontinuar");
    interaccion.archivos.push_back(apo);
    e->mnuHerrConvertirApo1[1]->trigger();
    ASSERT_EQ(interaccion.pedidosArchivo.size(), 1u);
    std::vector<std::string> series;
    for (const auto& a : std::filesystem::directory_iterator(destino))
        if (a.path().extension() == ".apo" && a.path().filename() != "Apo.apo") series.push_back(a.path().string());
    std::sort(series.begin(), series.end());
    ASSERT_EQ(series.size(), 2u);
    // The order of the columns: that of the file they came from.
    if (series[0].find("Arroyo") != std::string::npos) std::swap(series[0], series[1]);
    responder("CBcontinuar", 2);
    interaccion.archivos.push_back(series[0]);
    interaccion.archivos.push_back(series[1]);
    interaccion.respuestas = {Respuesta::Si, Respuesta::No};
    e->mnuHerrConvertirApo1[2]->trigger();
    EXPECT_EQ(gOpcionesConvApo[4], 2);

    auto leer = [](const std::string& ruta) {
        std::int32_t periodos = 0, n = 0;
        std::int16_t mes = 0, inicio = 1;
        Arreglo<std::string> nombres;
        Matriz<double> valores;
        EXPECT_TRUE(fContarPeriodosApo(ruta, periodos, mes));
        EXPECT_TRUE(pLeerAporColumnas(ruta, periodos, n, nombres, valores, inicio, mes));
        std::vector<std::vector<double>> r(static_cast<std::size_t>(n));
        for (std::int32_t s = 1; s <= n; ++s)
            for (std::int32_t p = 1; p <= periodos; ++p) r[static_cast<std::size_t>(s - 1)].push_back(valores(s, p));
        return r;
    };
    const auto original = leer(apo);
    const auto vuelta = leer((destino / "AportaCol.apo").string());
    ASSERT_EQ(original.size(), 2u);
    ASSERT_EQ(original[1].size(), 48u);
    EXPECT_DOUBLE_EQ(original[1][0], 3.024);
    EXPECT_EQ(vuelta, original);
    pReiniciarOpcionesConvApo();
}

TEST_F(PruebaEsquema, VistaGuardadaDelCaso) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    f->showNormal();
    gOpcionesPantalla[1] = -100;
    gOpcionesPantalla[2] = 900;
    gOpcionesPantalla[3] = 1600;
    gOpcionesPantalla[4] = -1000;
    // A main window size that fits the suite's screen (a larger one is brought into it).
    gOpcionesPantalla[9] = 7500;
    gOpcionesPantalla[10] = 10500;
    gBarrasDesplazamiento = 0;
    const Escala antes = e->vista.escala;
    e->pAplicarVistaGuardada(false);
    EXPECT_EQ(e->Picture1->escala(), (Escala{-100, 900, antes.ancho, antes.alto}));
    EXPECT_TRUE(e->VScroll1->isHidden());
    EXPECT_TRUE(e->HScroll1->isHidden());
    EXPECT_FALSE(e->mnuBarraDesplaza->isChecked());
    // A reopen also takes the size of the main window, and the stored view's place
    // and scale in the canvas's proportions: one unit size across and down, the
    // stored width and height shown whole.
    auto verdadera = [e] {
        const Escala v = e->Picture1->escala();
        EXPECT_EQ(v.izquierda, -100);
        EXPECT_EQ(v.arriba, 900);
        EXPECT_NEAR(v.ancho / e->Picture1->width(), -v.alto / e->Picture1->height(), 1e-9);
        EXPECT_GE(v.ancho, 1600 - 1e-9);
        EXPECT_LE(v.alto, -1000 + 1e-9);
        EXPECT_TRUE(std::abs(v.ancho - 1600) < 1e-9 || std::abs(v.alto + 1000) < 1e-9);
        return v;
    };
    e->pAplicarVistaGuardada(true);
    EXPECT_EQ(f->width(), 700);
    EXPECT_EQ(f->height(), 500);
    const Escala v = verdadera();
    EXPECT_EQ(fVistaZoom(1), (tVistaZoom{-100, 900, -100 + v.ancho, 900 + v.alto, 1.0, e->vista.anchoLienzo,
                                         e->vista.altoLienzo}));
    EXPECT_EQ(gZoomActual, 1);
    EXPECT_FALSE(gEstadoPantalla.barrasVisibles);
    // A maximised main window stays so: the stored size is for a window of normal
    // size, and the view is taken all the same.
    f->showMaximized();
    QApplication::processEvents();
    const QSize maximizada = f->size();
    e->pAplicarVistaGuardada(true);
    EXPECT_TRUE(f->isMaximized());
    EXPECT_EQ(f->size(), maximizada);
    verdadera();
}

TEST_F(PruebaEsquema, ModosDeAccion) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    // A line with its start node is dropped when the select mode is chosen.
    e->mnuHerrAcciones[1]->trigger();
    EXPECT_EQ(gModoLineas, -1);
    EXPECT_EQ(f->fPanel(3)->text(), fT(1770));
    gNumLineasDibujo = 1;
    gNumLineasPorClase[3] = 1;
    e->linea = {1, 1};
    frmOrugc::ganchos.fClaseLineaEnCurso = [] { return std::int16_t{3}; };
    frmOrugc::ganchos.pCancelarLinea = {};  // the window keeps the line itself
    e->mnuHerrAcciones[2]->trigger();
    EXPECT_EQ(gNumLineasDibujo, 0);
    EXPECT_EQ(gNumLineasPorClase[3], 0);
    EXPECT_EQ(e->linea.EstadoLinea, 0);
    EXPECT_EQ(gModoDialogo, "Mostrar");
    EXPECT_TRUE(e->mnuEditarBorrar->isEnabled());
    EXPECT_TRUE(e->mnuEditarCopiar->isEnabled());
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(e->mnuHerrAcciones[i]->isChecked(), i == 2) << i;
    e->mnuHerrAcciones[3]->trigger();
    EXPECT_EQ(gNumLineasDibujo, 0);
    EXPECT_FALSE(e->mnuEditarBorrar->isEnabled());
    EXPECT_EQ(f->CBaccion->currentIndex(), 3);

    // Esc in the zoom action: prompt 1778, zoom buttons released, the tool stays.
    f->Toolbar1_ButtonClick("ZoomPann");
    e->mnuZoomMas_Click();
    ASSERT_TRUE(f->fBoton(7)->isChecked());
    e->Picture1_KeyPress(27);
    EXPECT_EQ(f->fPanel(3)->text(), fT(1778));
    EXPECT_FALSE(f->fBoton(7)->isChecked());
    EXPECT_FALSE(f->fBoton(9)->isChecked());
    EXPECT_EQ(e->vista.HerramientaZoom, kZoomVentana);
    // Other keys do nothing.
    f->fPanel(3)->clear();
    e->Picture1_KeyPress('a');
    EXPECT_TRUE(f->fPanel(3)->text().isEmpty());

    // Outside the zoom action the canvas presses go to the editing hooks.
    int pulsaciones = 0;
    frmOrugc::ganchos.pPulsarLienzo = [&](frmOrugc&, Qt::MouseButton, Qt::MouseButtons, double, double) {
        ++pulsaciones;
    };
    e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, 1, 1);
    EXPECT_EQ(pulsaciones, 0);
    f->CBaccion->setCurrentIndex(0);
    e->Picture1_MouseDown(Qt::LeftButton, Qt::LeftButton, 1, 1);
    EXPECT_EQ(pulsaciones, 1);
}

TEST_F(PruebaEsquema, CasoDeOptimizacion) {
    frmOrugc* e = fNuevo(false);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(gModo, "Opti");
    for (const char* nombre : kClasesSoloSimulacion)
        EXPECT_FALSE(e->findChild<QAction*>(nombre)->isEnabled()) << nombre;
    for (QAction* a : {e->mnuClaNuNudo, e->mnuClaNuEmbalse, e->mnuClaNuUso, e->mnuClaLiCondu[1], e->mnuClaLiConexion})
        EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(e->mnuEjeProg[1]->isEnabled());
    EXPECT_TRUE(e->mnuEjeProg[2]->isEnabled());
    EXPECT_TRUE(e->mnuEjeProg[6]->isEnabled());
    EXPECT_FALSE(e->mnuEjeProg[3]->isEnabled());
    EXPECT_EQ(e->mnuConvertir->text(), fT(121));
    EXPECT_FALSE(e->mnuBarraVMR->isVisible());
    EXPECT_FALSE(e->mnuVR->menuAction()->isEnabled());
    EXPECT_EQ(fLimiteEntradaUso(), 1);
    EXPECT_FALSE(fFrmGeneral().cbOpRiesgo->isChecked());
    // Captions of an optimisation case leave out the conduit type change.
    e->mnuHerrIdioma[2]->trigger();
    EXPECT_FALSE(e->mnuFunCambiarCond->menuAction()->isVisible());
    EXPECT_EQ(e->mnuConvertir->text(), fTId(20121));
}

TEST_F(PruebaEsquema, RiesgoSinSimulacionesMultiplesQuedaComoEstaba) {
    frmOrugc* e = fNuevo(true);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->mnuEjeProg[3]->isEnabled());
    EXPECT_TRUE(e->mnuEjeProg[1]->isEnabled());
    EXPECT_FALSE(e->mnuEjeProg[2]->isEnabled());
    EXPECT_TRUE(e->mnuEjeProg[7]->isEnabled());
    EXPECT_EQ(fLimiteEntradaUso(), 5);
}

TEST_F(PruebaEsquema, CambioDeIdioma) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    e->mnuHerrIdioma[2]->trigger();
    EXPECT_EQ(gIdioma, 2);
    EXPECT_EQ(gIdiomaAplicado, 1);
    EXPECT_EQ(e->mnuZoomMas->text(), fTId(20274));
    EXPECT_EQ(e->mnuHerrAcciones[2]->text(), fTId(20535));
    EXPECT_EQ(e->mnuHerrAccion->title(), fTId(20532).trimmed());
    EXPECT_EQ(e->mnuFunCambiarCondu[3]->text(), fTId(20561) + "3");
    EXPECT_TRUE(f->windowTitle().startsWith(fTId(20100)));
    EXPECT_EQ(f->CBaccion->itemText(0), fTId(20533).mid(1));
    EXPECT_TRUE(f->mnuHerrIdioma[2]->isChecked());
    EXPECT_FALSE(f->mnuHerrIdioma[1]->isChecked());
    EXPECT_EQ(gNombresMeses[3], fTextoId(20071));
    // The same language again: nothing but the marks.
    e->mnuZoomMas->setText("sin cambiar");
    e->mnuHerrIdioma[2]->trigger();
    EXPECT_EQ(e->mnuZoomMas->text(), "sin cambiar");
    // Every caption exists in the third language too.
    e->mnuHerrIdioma[3]->trigger();
    EXPECT_EQ(e->mnuArchivo->title(), fTId(30101));
}

// The pointer's position in the status bar takes the number form of the interface
// language, whatever the system's settings.
TEST_F(PruebaEsquema, LaPosicionSigueLaFormaDelIdioma) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    const struct {
        int idioma;
        const char* posicion;
    } casos[] = {{1, ": x= 1238,200 ; y= -5,250"},
                 {2, ": x= 1,238.200 ; y= -5.250"},
                 {3, ": x= 1238,200 ; y= -5,250"}};
    for (const auto& c : casos) {
        e->mnuHerrIdioma[c.idioma]->trigger();
        e->Picture1_MouseMove(Qt::NoButton, Qt::NoButton, 1238.2, -5.25);
        EXPECT_EQ(f->fPanel(2)->text(), fT(530) + c.posicion) << c.idioma;
    }
    e->mnuHerrIdioma[1]->trigger();
}

TEST_F(PruebaEsquema, VentanaCreadaConOtroIdiomaSeRotula) {
    f = fIniciar("", pConectarShell);
    gIdioma = 2;
    gIdiomaAplicado = 2;
    pAlMostrarse([this] { f->fFrmSimOpti().CBsim->click(); });
    f->mnuArchNuevo_Click();
    auto* e = dynamic_cast<frmOrugc*>(gFrmOrugc);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mnuZoomTotal->text(), fTId(20277));
}

// Closing the main window closes the scheme window first; the menu bar, which goes
// with the main window, is not given its own menus back on the way.
TEST_F(PruebaEsquema, CerrarLaPrincipalCierraElEsquemaSinRehacerLaBarra) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    struct Contador : QObject {
        int cambios = 0;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::ActionAdded || ev->type() == QEvent::ActionRemoved) ++cambios;
            return false;
        }
    } contador;
    QPointer<frmMain> principal(f);
    f->menuBar()->installEventFilter(&contador);
    EXPECT_TRUE(f->close());
    f->menuBar()->removeEventFilter(&contador);
    EXPECT_EQ(contador.cambios, 0);
    EXPECT_EQ(gFrmOrugc, nullptr);
    EXPECT_EQ(gNumDocumentos, 0);
    EXPECT_FALSE(f->fCerrandose());
    pVaciarEliminados();
    EXPECT_TRUE(principal.isNull());
    f = nullptr;
}

TEST_F(PruebaEsquema, CerrarSinCambiosNoPregunta) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    QPointer<frmOrugc> p(e);
    gIdioma = 1;
    e->mnuArchCerrar->trigger();
    pVaciarEliminados();
    EXPECT_TRUE(p.isNull());
    EXPECT_TRUE(interaccion.mostrados.empty());
    EXPECT_EQ(gFrmOrugc, nullptr);
    EXPECT_EQ(gNumDocumentos, 0);
    // Only Nuevo and Abrir stay enabled.
    for (int i = 1; i <= 34; ++i) {
        if (f->fBoton(i)->data().toString().isEmpty()) continue;
        EXPECT_EQ(fBoton(i), i == 1 || i == 2) << i;
    }
    EXPECT_FALSE(f->frAccion->isEnabled());
    EXPECT_EQ(f->CBaccion->count(), 0);
    EXPECT_FALSE(f->OBsim->isChecked());
    EXPECT_EQ(f->fPanel(2)->text(), fT(530) + ": x=    ; y=            ");
    EXPECT_TRUE(f->menuBar()->actions().contains(f->mnuArchivo->menuAction()));
    EXPECT_EQ(gIdiomaAplicado, gIdioma);
    EXPECT_EQ(fVistaZoom(1), tVistaZoom{});
    // A new case may be created again.
    pAlMostrarse([this] { f->fFrmSimOpti().CBopti->click(); });
    f->mnuArchNuevo_Click();
    EXPECT_NE(gFrmOrugc, nullptr);
    EXPECT_EQ(gModo, "Opti");
}

// A node deletion refused (lines end on it) changes nothing, the modified mark
// neither: closing right after asks nothing.
TEST_F(PruebaEsquema, BorradoRechazadoNoPreguntaAlCerrar) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    QPointer<frmOrugc> p(e);
    OpcionesNuevoElemento op = fOpcionesDibujo();
    op.preguntarAntesDeNudo = false;
    ASSERT_EQ(fColocarNudo(100, 100, 10, 1, op), 1);
    ASSERT_EQ(fColocarNudo(300, 100, 10, 1, op), 2);
    // A line drawn between them, straight into the drawing tables.
    gNumLineasDibujo = 1;
    gClaseLinea[1] = 1;
    gNroLineaEnClase[1] = 1;
    gNumLineasPorClase[1] = 1;
    gMzInciLineasDibujo(1, 1) = 1;
    gMzInciLineasDibujo(2, 1) = 2;
    pFijarPuntosLinea(1, 100, 100, 300, 100);
    gModificado = 0;
    interaccion.pLimpiar();
    pSeleccionar(2, 1);
    interaccion.respuestas = {Respuesta::Si};
    e->mnuFunBorrar->setEnabled(true);
    e->mnuFunBorrar->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[1].texto, fTexto(1413));
    EXPECT_EQ(gNumNudosDibujo, 2);
    EXPECT_EQ(gModificado, 0);
    interaccion.pLimpiar();
    e->mnuArchCerrar->trigger();
    pVaciarEliminados();
    EXPECT_TRUE(p.isNull());
    EXPECT_TRUE(interaccion.mostrados.empty());
}

TEST_F(PruebaEsquema, CerrarConCambiosPreguntaSiNoCancelar) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    QPointer<frmOrugc> p(e);
    int guardados = 0;
    bool exito = false;
    frmOrugc::ganchos.fGuardar = [&](frmOrugc&) {
        ++guardados;
        if (exito) gModificado = 0;
        return exito;
    };
    gModificado = -1;

    // Cancel: the window stays.
    interaccion.respuestas = {Respuesta::Cancelar};
    e->mnuArchCerrar_Click();
    pVaciarEliminados();
    ASSERT_FALSE(p.isNull());
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1747));
    EXPECT_EQ(interaccion.mostrados[0].botones, Botones::SiNoCancelar);
    EXPECT_EQ(interaccion.mostrados[0].icono, Icono::Informacion);
    EXPECT_EQ(interaccion.mostrados[0].titulo, fTexto(1351));
    EXPECT_EQ(guardados, 0);

    // Yes with a save that fails: the window stays, the case stays modified.
    interaccion.respuestas = {Respuesta::Si};
    EXPECT_FALSE(e->fCerrar());
    EXPECT_EQ(guardados, 1);
    EXPECT_EQ(gModificado, -1);
    EXPECT_EQ(gFrmOrugc, e);

    // The main window's closing goes through the same question.
    interaccion.respuestas = {Respuesta::Cancelar};
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(gFrmOrugc, e);

    // Yes with a save that succeeds: closed once, asked once.
    exito = true;
    interaccion.pLimpiar();
    interaccion.respuestas = {Respuesta::Si};
    e->mnuArchCerrar_Click();
    pVaciarEliminados();
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(guardados, 2);
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(gNumDocumentos, 0);
}

TEST_F(PruebaEsquema, CerrarConCambiosRespondiendoNoNoGuarda) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    QPointer<frmOrugc> p(e);
    int guardados = 0;
    frmOrugc::ganchos.fGuardar = [&](frmOrugc&) { return ++guardados > 0; };
    gModificado = -1;
    interaccion.respuestas = {Respuesta::No};
    // The window's own close box.
    e->close();
    pVaciarEliminados();
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(guardados, 0);
    EXPECT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(gModificado, 0);
}

TEST_F(PruebaEsquema, GuardarSinGuardadoConectadoFalla) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    gModificado = -1;
    interaccion.respuestas = {Respuesta::Si};
    EXPECT_FALSE(e->fCerrar());
    ASSERT_EQ(interaccion.mostrados.size(), 2u);
    EXPECT_EQ(interaccion.mostrados[1].texto, "No implementado aun.");
    EXPECT_EQ(gFrmOrugc, e);
}

TEST_F(PruebaEsquema, SalirPreguntaYTerminaSinReiniciar) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    gModificado = -1;
    interaccion.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(e->mnuArchSalir_Click());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(gModificado, -1);

    QPointer<frmMain> principal(f);
    bool terminado = false;
    QObject::connect(f, &frmMain::terminado, [&] { terminado = true; });
    interaccion.respuestas = {Respuesta::No};
    EXPECT_TRUE(e->mnuArchSalir_Click());
    EXPECT_TRUE(terminado);
    // No close-window reset: the case count is left as it was.
    EXPECT_EQ(gNumDocumentos, 1);
    pVaciarEliminados();
    EXPECT_TRUE(principal.isNull());
    EXPECT_EQ(gFrmOrugc, nullptr);
}

TEST_F(PruebaEsquema, AyudaYBarras) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    // Missing documents are reported; the web site goes to the desktop's opener.
    e->mnuAyudaLicencia->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1557) + "\n" + gArchLicenciaPdf);
    e->mnuAyudaWeb->trigger();
    ASSERT_EQ(lanzador.pedidos.size(), 1u);
    EXPECT_EQ(lanzador.pedidos[0], std::string("direccion ") + kSitioWeb);
    ASSERT_TRUE(fEscribirLineas(gArchManual, {"pdf"}, Codificacion::Utf8));
    e->mnuAyudaUso->trigger();
    ASSERT_EQ(lanzador.pedidos.size(), 2u);
    EXPECT_EQ(lanzador.pedidos[1], "ruta " + gArchManual);

    // Scroll bars follow the vertical one.
    e->HScroll1->hide();
    e->mnuBarraDesplaza->trigger();
    EXPECT_TRUE(e->VScroll1->isHidden());
    EXPECT_TRUE(e->HScroll1->isHidden());
    EXPECT_FALSE(e->mnuBarraDesplaza->isChecked());
    e->mnuBarraDesplaza->trigger();
    EXPECT_FALSE(e->HScroll1->isHidden());
    EXPECT_TRUE(e->mnuBarraDesplaza->isChecked());

    // Status bar and tool bar.
    e->mnuBarraEstado->trigger();
    EXPECT_FALSE(e->mnuBarraEstado->isChecked());
    EXPECT_TRUE(f->statusBar()->isHidden());
    e->mnuBarraEstado->trigger();
    EXPECT_FALSE(f->statusBar()->isHidden());
    e->mnuBarraHerr->trigger();
    EXPECT_TRUE(f->Toolbar1->isHidden());
    e->mnuBarraHerr->trigger();
    EXPECT_FALSE(f->Toolbar1->isHidden());

    // Chart panel: shown, then hidden, which also chooses the select mode.
    e->mnuBarraGrafico->trigger();
    EXPECT_TRUE(e->mnuBarraGrafico->isChecked());
    EXPECT_FALSE(f->PictureGrafico->isHidden());
    EXPECT_TRUE(f->fBoton(15)->isChecked());
    f->CBaccion->setCurrentIndex(0);
    e->mnuBarraGrafico->trigger();
    EXPECT_TRUE(f->PictureGrafico->isHidden());
    EXPECT_FALSE(f->fBoton(15)->isChecked());
    EXPECT_EQ(f->CBaccion->currentIndex(), 2);
    EXPECT_TRUE(e->OBaccion[2]->isChecked());

    // Search panel.
    int llenados = 0;
    f->ganchos.pLlenarComboElementos = [&] { ++llenados; };
    e->mnuBarraHerr2->trigger();
    EXPECT_FALSE(f->PictureHerr->isHidden());
    EXPECT_TRUE(f->fBoton(14)->isChecked());
    EXPECT_EQ(llenados, 1);
    f->CBcerrarSelec_Click();
    EXPECT_FALSE(e->mnuBarraHerr2->isChecked());
}

// The entries of a menu by object name ("|" a visible separator, hidden ones left out).
std::vector<std::string> fEntradas(const QMenu* m) {
    std::vector<std::string> v;
    for (const QAction* a : m->actions()) {
        if (!a->isVisible()) continue;
        if (a->isSeparator()) {
            v.push_back("|");
        } else {
            v.push_back((a->menu() ? a->menu()->objectName() : a->objectName()).toStdString());
        }
    }
    return v;
}

TEST_F(PruebaEsquema, MenusHerramientasYFuncionesComoSeDisenaron) {
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(fEntradas(e->mnuHerr),
              (std::vector<std::string>{"mnuBarraEstado", "mnuBarraHerr", "mnuBarraHerr2", "mnuBarraGrafico",
                                        "mnuBarraVMR", "mnuBarraDesplaza", "|", "mnuHerrAccion", "|",
                                        "mnuPropGenerales", "|", "mnuHerrRenumerar", "|", "mnuHerrOpciones", "|",
                                        "mnuHerrConvertirApo", "|", "mnuHerrImagen", "|", "mnuHerrIdiomas", "|",
                                        "mnuHerrPaths"}));
    EXPECT_TRUE(e->mnuBarraDesplaza->isChecked());
    EXPECT_TRUE(e->mnuBarraHerr->isChecked());
    EXPECT_TRUE(e->mnuBarraEstado->isChecked());
    EXPECT_FALSE(e->mnuHerrIdioma[4]->isEnabled());
    EXPECT_FALSE(e->mnuHerrIdioma[5]->isEnabled());
    // The economic charts of the element pop-up sit in its flow-chart submenu.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_TRUE(e->mnuGraficoFlujo->actions().contains(e->mnuGraficoEconomico[i])) << i;
        EXPECT_FALSE(e->mnuFunciones->actions().contains(e->mnuGraficoEconomico[i])) << i;
    }
    EXPECT_EQ(e->mnuGraficoFlujo->actions().size(), 12);
}

TEST_F(PruebaEsquema, OtrosMenus) {
    // Other parts connect their commands once the window has loaded.
    int guardadosComo = 0;
    frmOrugc::ganchos.alCargar.push_back([&](frmOrugc& v) {
        QObject::connect(v.findChild<QAction*>("mnuArchGuardarComo"), &QAction::triggered, [&] { ++guardadosComo; });
    });
    frmOrugc* e = fNuevo();
    ASSERT_NE(e, nullptr);
    e->mnuArchGuardarComo->trigger();
    EXPECT_EQ(guardadosComo, 1);
    std::vector<std::string> editores;
    frmOrugc::ganchos.pMostrarPropEco = [&](const std::string& n) { editores.push_back(n); };
    e->mnuDefPropEco->trigger();
    ASSERT_EQ(interaccion.mostrados.size(), 1u);
    EXPECT_EQ(interaccion.mostrados[0].texto, fTexto(1404));
    EXPECT_TRUE(editores.empty());
    gNumUsos = 1;
    e->mnuDefPropEco->trigger();
    ASSERT_EQ(editores.size(), 1u);
    EXPECT_EQ(editores[0], "");
    std::string seleccion = "U-1";
    frmOrugc::ganchos.fNombreSeleccion = [&] { return seleccion; };
    e->mnuPropEco[1]->trigger();
    ASSERT_EQ(editores.size(), 2u);
    EXPECT_EQ(editores[1], "U-1");
    // Without a selection the element chosen last stays chosen, until the command
    // for every element clears it.
    seleccion.clear();
    e->mnuPropEco[1]->trigger();
    e->mnuDefPropEco->trigger();
    e->mnuPropEco[1]->trigger();
    e->mnuPropEco_Click(0);
    EXPECT_EQ(editores, (std::vector<std::string>{"", "U-1", "U-1", "", ""}));

    int generales = 0, alarmas = 0;
    f->ganchos.pMostrarGeneral = [&] { ++generales; };
    frmOrugc::ganchos.pMostrarIndicaAlarma = [&] { ++alarmas; };
    e->mnuPropGenerales->trigger();
    EXPECT_EQ(generales, 1);
    e->mnuEditarAlarmas->trigger();
    EXPECT_EQ(alarmas, 1);
    EXPECT_EQ(f->CBaccion->currentIndex(), 2);
}

}  // namespace
}  // namespace velk::prueba
